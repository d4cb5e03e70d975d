#pragma once
// What both window systems do alike, written once on top of the interface: the default
// handling of window and dialog messages, dialog items by id, text in a rectangle.

#include <string_view>

#include "platform/dialog.h"
#include "platform/draw.h"

namespace platform {

// The command of the Enter key: the default push button's id, IDOK when there is none.
uint16_t defaultCommandOf(const DialogTemplate& dialog);

// The first control with a tab stop; NO_CONTROL_ID when there is none.
uint16_t firstTabStopOf(const DialogTemplate& dialog);

// A dialog window's message: first to the dialog procedure, then, when that leaves it,
// the default: Enter and Escape (WM_KEYDOWN), the title bar's close button (WM_CLOSE)
// and WM_PAINT.
intptr_t dialogWindowMessage(WindowHandle dialog, DialogProc proc,
                             const DialogTemplate& dialogTemplate, uint32_t message,
                             uintptr_t wParam, intptr_t lParam);

// How a device context draws text, as the program sets it.
struct ContextLook {
    FontHandle font = NO_FONT;
    Color textColor = rgb(0, 0, 0);
    Color bkColor = rgb(255, 255, 255);
    int bkMode = BACKGROUND_OPAQUE;
};

// Given by each window system: the look of a context.
ContextLook& contextLook(DeviceContext context);

// Given by each window system: textOut, clipped to a rectangle.
void textOutClipped(DeviceContext context, int x, int y, std::string_view text, const Rect& clip);

} // namespace platform
