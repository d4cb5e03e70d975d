#include "tests/platform/window_fixtures.h"

namespace fixtures {

intptr_t dialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    dialogLog.messages.push_back(message);
    switch (message) {
    case WM_KEYDOWN:
        dialogLog.keys.emplace_back(wParam, lParam);
        return dialogLog.keepKeys ? 1 : 0;
    case WM_LBUTTONDOWN:
        dialogLog.presses.push_back(pointFromLParam(lParam));
        if (dialogLog.focusOnPress != 0) {
            setFocus(getDlgItem(dialog, dialogLog.focusOnPress));
        }
        return 0;
    case WM_INITDIALOG:
        dialogLog.dialog = dialog;
        if (dialogLog.endDuringInit) {
            endDialog(dialog, 9);
        }
        return 1;
    case WM_COMMAND:
        dialogLog.commands.push_back(wParam);
        if (dialogLog.endOnCommand && wParam != englishRadio && wParam != frenchRadio) {
            endDialog(dialog, static_cast<intptr_t>(wParam));
        }
        return 1;
    default:
        return 0;
    }
}

intptr_t watchingProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    subclassSaw.push_back(message);
    return previousProc(window, message, wParam, lParam);
}

intptr_t swallowingProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    subclassSaw.push_back(message);
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
        return 0;
    }
    return previousProc(window, message, wParam, lParam);
}

intptr_t mainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    mainLog.messages.push_back(message);
    mainLog.calls.emplace_back(message, wParam);
    if (mainLog.onMessage) {
        mainLog.onMessage(window, message, wParam);
    }
    switch (message) {
    case WM_CREATE:
        return mainLog.failCreation ? -1 : 0;
    case WM_SIZE:
        mainLog.sizes.push_back(lParam);
        return 0;
    case WM_KEYDOWN:
        mainLog.keys.emplace_back(wParam, lParam);
        return 0;
    case WM_PAINT: {
        const DeviceContext dc = beginPaint(window);
        setTextColor(dc, rgb(0, 0, 55));
        textOut(dc, 2, 16, february);
        endPaint(window, dc);
        return 0;
    }
    default:
        return defaultWindowProc(window, message, wParam, lParam);
    }
}

void WindowSystemTest::SetUp() {
    driver::startFresh();
    registerDialogTemplate("paque", withSystemMenu);
    registerDialogTemplate("annee", withoutSystemMenu);
    registerDialogTemplate("langue", languages);
    registerDialogTemplate("suivi", watchedEdit);
    registerMenuTemplate("MENU_1", barTemplate);
    ASSERT_TRUE(registerWindowClass({mainClass, mainProc, "menu_1", true}));
    ASSERT_TRUE(registerWindowClass({plainClass, mainProc, nullptr, false}));
    dialogLog = DialogLog{};
    mainLog = MainLog{};
    subclassSaw.clear();
}

WindowHandle WindowSystemTest::createMainWindow(const char* className) {
    return createWindow(className, "DayGlass", WINDOW_VSCROLL | WINDOW_HSCROLL, 640, 480);
}

} // namespace fixtures
