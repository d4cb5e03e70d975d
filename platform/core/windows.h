#pragma once
// The window core that both window systems stand on: the table of windows by handle,
// their procedures, the classes, mouse capture, the message queue, and the sequences
// that create and destroy windows and run dialogs. It implements the part of the
// interface that is the same everywhere; each window system derives its own record from
// Window and gives the surface functions at the end of this header.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace platform::core {

enum class WindowKind { TOP_LEVEL, DIALOG, CONTROL };

// What the core keeps of every window.
struct Window {
    virtual ~Window() = default;

    WindowKind kind = WindowKind::TOP_LEVEL;
    WindowProc proc = nullptr;
    WindowHandle parent = NO_WINDOW;
    uint32_t style = 0;
    bool doubleClicks = false;
    MenuHandle menu = NO_MENU;
    // A dialog.
    DialogProc dialogProc = nullptr;
    const DialogTemplate* dialogTemplate = nullptr;
    bool ended = false;
    intptr_t result = 0;
    std::vector<WindowHandle> controls;
    // A control.
    const DialogControl* control = nullptr;
    // What screen readers learn of the client area.
    AccessibleText accessibleText;
    std::vector<PictureButton> pictureButtons;
};

Window* findWindow(WindowHandle window);
Window& windowOf(WindowHandle window); // throws when there is no such window
// Every window, oldest first.
void forEachWindow(const std::function<void(WindowHandle, Window&)>& visit);

// Forgets every window, class and queued message and the capture, telling no procedure.
void reset();

// --- The message queue ------------------------------------------------------------------
// Posted messages, and input that waits while a peek loop looks, oldest first.
std::deque<Message>& messageQueue();
// Removes the first message into message; false when none waits or WM_QUIT is first,
// which stays for the message loop.
bool takeMessage(Message& message);
// Dispatches queued messages until none is left or WM_QUIT comes; result its exit code.
std::optional<int> dispatchQueued();

// --- Given by each window system --------------------------------------------------------
// A record of the window system's own kind, derived from Window.
std::unique_ptr<Window> newWindowRecord();
// The hidden surface of a new top-level window; its record is in the table already.
void buildTopLevel(WindowHandle window, const char* caption, int width, int height);
// The hidden surface of a dialog from its template, before its controls.
void buildDialog(WindowHandle dialog, const char* templateName);
// The surface of a dialog control; it sets the control's own procedure.
void buildControl(WindowHandle control);
// Shows the initialised dialog, gives focus (when not NO_WINDOW) the keyboard focus, and
// returns once the dialog has ended.
void runDialog(WindowHandle dialog, WindowHandle focus);
// endDialog was called.
void dialogEnded(WindowHandle dialog);
// Destroyed windows, out of the table already: the window destroyed first, then its
// controls.
void dropSurfaces(const std::vector<std::unique_ptr<Window>>& gone);
// setMenu attached a menu (or NO_MENU).
void menuAttached(WindowHandle window);
void grabMouse(WindowHandle window);
void releaseMouse(WindowHandle window);
// postMessage queued a message.
void messagePosted();

} // namespace platform::core
