#include "platform/defaults.h"

#include <string>
#include <utility>

namespace platform {

uint16_t defaultCommandOf(const DialogTemplate& dialog) {
    for (std::size_t i = 0; i < dialog.controlCount; ++i) {
        if (dialog.controls[i].kind == ControlKind::DEFAULT_BUTTON) {
            return dialog.controls[i].id;
        }
    }
    return IDOK;
}

uint16_t firstTabStopOf(const DialogTemplate& dialog) {
    for (std::size_t i = 0; i < dialog.controlCount; ++i) {
        if ((dialog.controls[i].style & CONTROL_TAB_STOP) != 0) {
            return dialog.controls[i].id;
        }
    }
    return NO_CONTROL_ID;
}

intptr_t dialogWindowMessage(WindowHandle dialog, DialogProc proc,
                             const DialogTemplate& dialogTemplate, uint32_t message,
                             uintptr_t wParam, intptr_t lParam) {
    const intptr_t handled = proc(dialog, message, wParam, lParam);
    if (message == WM_INITDIALOG || handled != 0) {
        return handled;
    }
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == KEY_RETURN) {
            sendMessage(dialog, WM_COMMAND, defaultCommandOf(dialogTemplate), 0);
        } else if (wParam == KEY_ESCAPE) {
            sendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        }
        return 0;
    case WM_CLOSE:
        if ((dialogTemplate.style & DIALOG_SYSTEM_MENU) != 0) {
            sendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        }
        return 0;
    case WM_PAINT:
        endPaint(dialog, beginPaint(dialog));
        return 0;
    default:
        return 0;
    }
}

intptr_t defaultWindowProc(WindowHandle window, uint32_t message, uintptr_t, intptr_t) {
    switch (message) {
    case WM_CLOSE:
        destroyWindow(window);
        return 0;
    case WM_PAINT:
        endPaint(window, beginPaint(window));
        return 0;
    default:
        return 0;
    }
}

void setDlgItemText(WindowHandle dialog, uint16_t id, std::string_view text) {
    const WindowHandle control = getDlgItem(dialog, id);
    if (control != NO_WINDOW) {
        setWindowText(control, text);
    }
}

std::string getDlgItemText(WindowHandle dialog, uint16_t id, std::size_t maxChars) {
    const WindowHandle control = getDlgItem(dialog, id);
    return control == NO_WINDOW ? std::string() : getWindowText(control).substr(0, maxChars);
}

intptr_t sendDlgItemMessage(WindowHandle dialog, uint16_t id, uint32_t message, uintptr_t wParam,
                            intptr_t lParam) {
    return sendMessage(getDlgItem(dialog, id), message, wParam, lParam);
}

void checkRadioButton(WindowHandle dialog, uint16_t firstId, uint16_t lastId, uint16_t checkId) {
    for (uint16_t id = firstId; id <= lastId && id != NO_CONTROL_ID; ++id) {
        if (getDlgItem(dialog, id) != NO_WINDOW) {
            checkDlgButton(dialog, id, id == checkId);
        }
    }
}

void checkDlgButton(WindowHandle dialog, uint16_t id, bool checked) {
    sendDlgItemMessage(dialog, id, BM_SETCHECK, checked ? 1 : 0, 0);
}

bool isDlgButtonChecked(WindowHandle dialog, uint16_t id) {
    return sendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0) != 0;
}

FontHandle selectFont(DeviceContext context, FontHandle font) {
    return std::exchange(contextLook(context).font, font);
}

Color setTextColor(DeviceContext context, Color color) {
    return std::exchange(contextLook(context).textColor, color);
}

Color setBkColor(DeviceContext context, Color color) {
    return std::exchange(contextLook(context).bkColor, color);
}

int setBkMode(DeviceContext context, int mode) {
    return std::exchange(contextLook(context).bkMode, mode);
}

void drawText(DeviceContext context, Rect& rect, std::string_view text, uint32_t flags) {
    const Size extent = getTextExtent(context, text);
    if ((flags & TEXT_CALC_RECT) != 0) {
        rect.right = rect.left + extent.width;
        rect.bottom = rect.top + extent.height;
        return;
    }
    const int x =
        (flags & TEXT_CENTER) != 0 ? rect.left + (rect.width() - extent.width) / 2 : rect.left;
    textOutClipped(context, x, rect.top, text, rect);
}

} // namespace platform
