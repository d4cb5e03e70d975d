#pragma once
// Inside the window core: adding and removing windows, and finding classes.

#include <memory>

#include "platform/core/windows.h"

namespace platform::core {

WindowHandle addWindow(std::unique_ptr<Window> window);
// Takes the window out of the table; null when there is none.
std::unique_ptr<Window> removeWindow(WindowHandle window);
// The class of that name, without regard to case; null when there is none.
const WindowClass* findClass(const char* name);

} // namespace platform::core
