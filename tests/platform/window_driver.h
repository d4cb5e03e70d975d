#pragma once
// Playing the user on the window system under test: each window system's test program
// links its own implementation (window_driver_testing.cpp, window_driver_qt.cpp), so that
// the same tests run on both.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/platform.h"

namespace driver {

using platform::DialogProc;
using platform::Point;
using platform::WindowHandle;

// No windows, classes or resources are left from the test before.
void startFresh();

// Shows the window and lets it settle: laid out, sized and exposed.
void show(WindowHandle window);

// What runDialog gives back for a dialog that whileOpen left open.
inline constexpr intptr_t LEFT_OPEN = -2;

// Runs the dialog modally; once it is shown, whileOpen plays the user. A dialog it leaves
// open is then ended with LEFT_OPEN.
intptr_t runDialog(const char* templateName, WindowHandle owner, DialogProc proc,
                   const std::function<void(WindowHandle dialog)>& whileOpen);

// Left button pressed and let go at a client point of a window, dialog or control.
void click(WindowHandle window, Point client);
void doubleClick(WindowHandle window, Point client);
// A click on the control with that id, where its text or mark is.
void clickControl(WindowHandle dialog, uint16_t id);
// Replaces the edit's text by typing.
void typeText(WindowHandle dialog, uint16_t id, std::string_view text);
// A key (KEY_RETURN, KEY_ESCAPE, a capital or a digit) with MK_SHIFT and MK_CONTROL held,
// typed into a top-level window or dialog.
void pressKey(WindowHandle window, uintptr_t key, uintptr_t modifiers = 0);
// The title bar's close button.
void closeWindow(WindowHandle window);
// The command of the window's menu bar with that id; false when it has none.
bool chooseMenuCommand(WindowHandle window, uint16_t id);

} // namespace driver
