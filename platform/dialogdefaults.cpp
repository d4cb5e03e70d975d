#include "platform/dialogdefaults.h"

#include "platform/draw.h"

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

intptr_t defaultDialogMessage(WindowHandle dialog, const DialogTemplate& dialogTemplate,
                              uint32_t message, uintptr_t wParam) {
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

} // namespace platform
