#pragma once
// What every dialog window does with the messages its dialog procedure leaves, in both
// window systems.

#include "platform/dialog.h"

namespace platform {

// The command of the Enter key: the default push button's id, IDOK when there is none.
uint16_t defaultCommandOf(const DialogTemplate& dialog);

// The first control with a tab stop; NO_CONTROL_ID when there is none.
uint16_t firstTabStopOf(const DialogTemplate& dialog);

// Enter and Escape (WM_KEYDOWN), the title bar's close button (WM_CLOSE) and WM_PAINT.
intptr_t defaultDialogMessage(WindowHandle dialog, const DialogTemplate& dialogTemplate,
                              uint32_t message, uintptr_t wParam);

} // namespace platform
