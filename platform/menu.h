#pragma once
// Menus built from menu resources. A menu template is data: a list of items, each a
// command, a separator or a nested pull-down with items of its own. '&' in a text marks
// the mnemonic. Choosing a command sends WM_COMMAND (wParam the id, lParam 0) to the
// procedure of the window the menu bar belongs to.

#include <cstddef>
#include <cstdint>

#include "platform/window.h"

namespace platform {

enum class MenuItemKind : uint8_t { COMMAND, SEPARATOR, POPUP };

struct MenuItem {
    MenuItemKind kind = MenuItemKind::COMMAND;
    const char* text = "";           // code-page-1252 bytes
    uint16_t id = 0;                 // command id of a COMMAND
    bool checked = false;            // initial check mark of a COMMAND
    const MenuItem* items = nullptr; // the items of a POPUP
    std::size_t itemCount = 0;
    const char* keys = nullptr; // the keys that give a COMMAND, shown beside its text
};

// A menu bar: its items are the pull-downs.
struct MenuTemplate {
    const MenuItem* items = nullptr;
    std::size_t itemCount = 0;
};

enum class MenuHandle : uint32_t {};
inline constexpr MenuHandle NO_MENU{};

// A fresh menu from the menu resource of that name (without regard to case); NO_MENU when
// there is none.
MenuHandle loadMenu(const char* name);
// Destroys a menu and its pull-downs; a menu attached to a window leaves its menu bar.
void destroyMenu(MenuHandle menu);

// The pull-down or nested menu at a position (0 first, separators counted); NO_MENU when
// that item is no pull-down.
MenuHandle getSubMenu(MenuHandle menu, int position);

// Sets or clears the check mark of the command with this id in the menu and the menus
// nested in it. Result: the previous state (0 or 1), -1 when there is no such command.
int checkMenuItem(MenuHandle menu, uint16_t id, bool checked);
bool isMenuItemChecked(MenuHandle menu, uint16_t id);

// Attaches the menu as the window's menu bar (NO_MENU removes it); the menu attached
// before is not destroyed.
void setMenu(WindowHandle window, MenuHandle menu);
MenuHandle getMenu(WindowHandle window);

} // namespace platform
