#pragma once
// The menus that loadMenu made, shared by both window systems: the window system draws
// them and hears of every change of a check mark.

#include <functional>
#include <string>
#include <vector>

#include "platform/menu.h"

namespace platform::menutree {

struct Node {
    MenuItemKind kind = MenuItemKind::COMMAND;
    std::string text;
    std::string keys; // shown beside the text; empty when no keys give the command
    uint16_t id = 0;
    bool checked = false;
    MenuHandle handle = NO_MENU; // of a pull-down or of the menu bar itself
    std::vector<Node> items;     // of a pull-down or of the menu bar
};

// The menu bar or pull-down of a handle; null when it does not exist.
const Node* find(MenuHandle menu);

// The menu bar that holds the menu; NO_MENU when it does not exist.
MenuHandle rootOf(MenuHandle menu);

// The command with that id in the menu or its nested menus; null when there is none.
const Node* findCommand(const Node& menu, uint16_t id);

enum class Change { CHECK_MARK, DESTROYED };
// Hears of every change of the menu bar `root`, before a destroyed one disappears.
void setChangeHandler(std::function<void(MenuHandle root, Change change)> handler);

// Forgets every menu (for tests); no handler hears of it.
void clear();

} // namespace platform::menutree
