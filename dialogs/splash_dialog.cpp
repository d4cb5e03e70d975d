// The splash dialog: the picture ECRAN for five seconds from its first paint, or until a key
// or a click dismisses it. The wait is a timer, so the processor stays idle.

#include "dialogs/bitmap_painter.h"
#include "dialogs/dialogs.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/draw.h"
#include "resources/resource_names.h"

namespace {

// State of the dialog, program-start values in resetSplashDialog.
bool painted = false;
uint32_t firstPaintTick = 0;
BitmapHeader pictureHeader;

void paint(platform::WindowHandle dialog) {
    const platform::DeviceContext dc = platform::beginPaint(dialog);
    paintBitmapResource(dc, 0, 0, resource::splashPicture, pictureHeader);
    platform::endPaint(dialog, dc);
    // Later paints (the dialog uncovered) draw again but do not restart the five seconds.
    if (!painted) {
        painted = true;
        firstPaintTick = platform::tickCount();
        platform::setTimer(dialog, SPLASH_TIMER_ID, SPLASH_DURATION_MS);
    }
}

void dismiss(platform::WindowHandle dialog) {
    platform::killTimer(dialog, SPLASH_TIMER_ID);
    platform::endDialog(dialog, 0);
}

// A timer may fire a little early, so the tick count decides; the unsigned difference
// stays right across the wrap of the counter.
void timer(platform::WindowHandle dialog) {
    const uint32_t elapsed = platform::tickCount() - firstPaintTick;
    if (elapsed < SPLASH_DURATION_MS) {
        platform::setTimer(dialog, SPLASH_TIMER_ID, SPLASH_DURATION_MS - elapsed);
        return;
    }
    dismiss(dialog);
}

} // namespace

intptr_t COMMENCEMENT(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                      intptr_t /*lParam*/) {
    switch (message) {
    case platform::WM_INITDIALOG:
        painted = false;
        return 0;
    case platform::WM_PAINT:
        paint(dialog);
        return 1;
    case platform::WM_TIMER:
        if (wParam == SPLASH_TIMER_ID && painted) {
            timer(dialog);
        }
        return 1;
    // Enter and Escape arrive as commands, other keys as key presses.
    case platform::WM_COMMAND:
    case platform::WM_KEYDOWN:
    case platform::WM_LBUTTONDOWN:
    case platform::WM_RBUTTONDOWN:
        dismiss(dialog);
        return 1;
    default:
        return 0;
    }
}

void resetSplashDialog() {
    painted = false;
    firstPaintTick = 0;
    pictureHeader = {};
}
