// How windows, dialogs and their controls come into being and go, the same in every
// window system: the record first, then the surface, then the procedure is told.
#include <utility>

#include "platform/core/table.h"
#include "platform/defaults.h"

namespace platform {

namespace core {

namespace {

intptr_t dialogWindowProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                          intptr_t lParam) {
    const Window& window = windowOf(dialog);
    return dialogWindowMessage(dialog, window.dialogProc, *window.dialogTemplate, message, wParam,
                               lParam);
}

WindowHandle createDialog(const char* templateName, const DialogTemplate& dialogTemplate,
                          WindowHandle owner, DialogProc proc) {
    std::unique_ptr<Window> record = newWindowRecord();
    record->kind = WindowKind::DIALOG;
    record->proc = dialogWindowProc;
    record->parent = owner;
    record->dialogProc = proc;
    record->dialogTemplate = &dialogTemplate;
    const WindowHandle dialog = addWindow(std::move(record));
    buildDialog(dialog, templateName);
    for (std::size_t i = 0; i < dialogTemplate.controlCount; ++i) {
        std::unique_ptr<Window> control = newWindowRecord();
        control->kind = WindowKind::CONTROL;
        control->parent = dialog;
        control->control = &dialogTemplate.controls[i];
        const WindowHandle handle = addWindow(std::move(control));
        buildControl(handle);
        windowOf(dialog).controls.push_back(handle);
    }
    return dialog;
}

} // namespace

} // namespace core

using namespace core;

WindowHandle createWindow(const char* className, const char* caption, uint32_t style, int width,
                          int height) {
    const WindowClass* found = findClass(className);
    if (found == nullptr) {
        return NO_WINDOW;
    }
    const WindowClass windowClass = *found;
    std::unique_ptr<Window> record = newWindowRecord();
    record->proc = windowClass.proc;
    record->style = style;
    record->doubleClicks = windowClass.doubleClicks;
    const WindowHandle window = addWindow(std::move(record));
    buildTopLevel(window, caption, width, height);
    if (windowClass.menuName != nullptr) {
        setMenu(window, loadMenu(windowClass.menuName));
    }
    if (sendMessage(window, WM_CREATE, 0, 0) == -1) {
        destroyWindow(window);
        return NO_WINDOW;
    }
    return window;
}

void destroyWindow(WindowHandle window) {
    if (!isWindow(window)) {
        return;
    }
    sendMessage(window, WM_DESTROY, 0, 0);
    const Window* destroyed = findWindow(window);
    if (destroyed == nullptr) {
        return;
    }
    if (getCapture() == window) {
        releaseCapture();
    }
    std::vector<WindowHandle> owned{window};
    owned.insert(owned.end(), destroyed->controls.begin(), destroyed->controls.end());
    std::vector<std::unique_ptr<Window>> gone;
    for (const WindowHandle handle : owned) {
        if (std::unique_ptr<Window> record = removeWindow(handle)) {
            gone.push_back(std::move(record));
        }
    }
    dropSurfaces(gone);
}

intptr_t dialogBox(const char* templateName, WindowHandle owner, DialogProc proc) {
    const DialogTemplate* dialogTemplate = findDialogTemplate(templateName);
    if (dialogTemplate == nullptr) {
        return -1;
    }
    const WindowHandle dialog = createDialog(templateName, *dialogTemplate, owner, proc);
    const WindowHandle firstTabStop = getDlgItem(dialog, firstTabStopOf(*dialogTemplate));
    const intptr_t focusWanted =
        sendMessage(dialog, WM_INITDIALOG, static_cast<uintptr_t>(firstTabStop), 0);
    if (!windowOf(dialog).ended) {
        try {
            runDialog(dialog, focusWanted != 0 ? firstTabStop : NO_WINDOW);
        } catch (...) {
            destroyWindow(dialog);
            throw;
        }
    }
    const intptr_t result = windowOf(dialog).result;
    destroyWindow(dialog);
    return result;
}

void endDialog(WindowHandle dialog, intptr_t result) {
    Window& ended = windowOf(dialog);
    ended.ended = true;
    ended.result = result;
    dialogEnded(dialog);
}

WindowHandle getDlgItem(WindowHandle dialog, uint16_t id) {
    const Window* window = findWindow(dialog);
    if (window == nullptr || id == NO_CONTROL_ID) {
        return NO_WINDOW;
    }
    for (const WindowHandle control : window->controls) {
        if (windowOf(control).control->id == id) {
            return control;
        }
    }
    return NO_WINDOW;
}

} // namespace platform
