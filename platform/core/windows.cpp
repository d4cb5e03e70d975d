// The window table, classes, procedures, capture and the message queue.
#include "platform/core/windows.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/table.h"
#include "platform/menutree.h"
#include "platform/names.h"

namespace platform {

namespace core {

namespace {

struct State {
    uint32_t lastHandle = 0;
    std::map<WindowHandle, std::unique_ptr<Window>> windows;
    std::map<std::string, WindowClass> classes;
    std::deque<Message> queue;
    WindowHandle capture = NO_WINDOW;
};

State& state() {
    static State instance;
    return instance;
}

} // namespace

WindowHandle addWindow(std::unique_ptr<Window> window) {
    const WindowHandle handle{++state().lastHandle};
    state().windows[handle] = std::move(window);
    return handle;
}

std::unique_ptr<Window> removeWindow(WindowHandle window) {
    auto node = state().windows.extract(window);
    return node.empty() ? nullptr : std::move(node.mapped());
}

const WindowClass* findClass(const char* name) {
    const auto found = state().classes.find(foldName(name));
    return found == state().classes.end() ? nullptr : &found->second;
}

Window* findWindow(WindowHandle window) {
    const auto found = state().windows.find(window);
    return found == state().windows.end() ? nullptr : found->second.get();
}

Window& windowOf(WindowHandle window) {
    Window* found = findWindow(window);
    if (found == nullptr) {
        throw std::logic_error("no such window");
    }
    return *found;
}

void forEachWindow(const std::function<void(WindowHandle, Window&)>& visit) {
    for (const auto& [handle, window] : state().windows) {
        visit(handle, *window);
    }
}

void reset() {
    state() = State{};
}

std::deque<Message>& messageQueue() {
    return state().queue;
}

bool takeMessage(Message& message) {
    auto& queue = state().queue;
    if (queue.empty() || queue.front().message == WM_QUIT) {
        return false;
    }
    message = queue.front();
    queue.pop_front();
    return true;
}

std::optional<int> dispatchQueued() {
    auto& queue = state().queue;
    while (!queue.empty()) {
        const Message message = queue.front();
        queue.pop_front();
        if (message.message == WM_QUIT) {
            return static_cast<int>(message.wParam);
        }
        dispatchMessage(message);
    }
    return std::nullopt;
}

} // namespace core

using namespace core;

bool registerWindowClass(const WindowClass& windowClass) {
    return state().classes.emplace(foldName(windowClass.name), windowClass).second;
}

bool isWindow(WindowHandle window) {
    return findWindow(window) != nullptr;
}

WindowProc getWindowProc(WindowHandle window) {
    return windowOf(window).proc;
}

WindowProc setWindowProc(WindowHandle window, WindowProc proc) {
    return std::exchange(windowOf(window).proc, proc);
}

WindowHandle getParent(WindowHandle window) {
    return windowOf(window).parent;
}

intptr_t sendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    const Window* target = findWindow(window);
    if (target == nullptr) {
        return 0;
    }
    const WindowProc proc = target->proc;
    return proc(window, message, wParam, lParam);
}

intptr_t dispatchMessage(const Message& message) {
    return sendMessage(message.window, message.message, message.wParam, message.lParam);
}

void postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    state().queue.push_back({window, message, wParam, lParam, getCursorPos()});
    messagePosted();
}

void postQuitMessage(int exitCode) {
    postMessage(NO_WINDOW, WM_QUIT, static_cast<uintptr_t>(exitCode), 0);
}

WindowHandle setCapture(WindowHandle window) {
    const WindowHandle before = std::exchange(state().capture, window);
    grabMouse(window);
    return before;
}

void releaseCapture() {
    releaseMouse(state().capture);
    state().capture = NO_WINDOW;
}

WindowHandle getCapture() {
    return state().capture;
}

void setMenu(WindowHandle window, MenuHandle menu) {
    windowOf(window).menu = menu;
    menuAttached(window);
}

MenuHandle getMenu(WindowHandle window) {
    const MenuHandle menu = windowOf(window).menu;
    return menutree::find(menu) == nullptr ? NO_MENU : menu;
}

} // namespace platform
