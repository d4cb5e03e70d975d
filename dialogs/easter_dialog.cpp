// The Easter dialog: the year in one field, its Easter Sunday in the other, two arrow
// pictures that step the year and an exit picture.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "cp1252/cp1252.h"
#include "dialogs/bitmap_painter.h"
#include "dialogs/click_area.h"
#include "dialogs/dialogs.h"
#include "dialogs/picture_names.h"
#include "dialogs/typed_number.h"
#include "engine/calendar.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/draw.h"
#include "resources/dialog_ids.h"
#include "resources/resource_names.h"

namespace {

using platform::Point;
using platform::WindowHandle;

// How much of the year field is read on OK.
constexpr std::size_t typedYearLength = 9;

constexpr ClickArea nextYearArea{178, 57, 192, 71};
constexpr ClickArea previousYearArea{178, 71, 192, 85};
constexpr ClickArea exitArea{160, 139, 260, 179};

constexpr NamedPicture pictureButtons[] = {
    {nextYearArea.rect(), "Next year", "Année suivante"_cp1252},
    {previousYearArea.rect(), "Previous year", "Année précédente"_cp1252},
    {exitArea.rect(), exitPictureEnglish, exitPictureFrench},
};

struct Picture {
    const char* name;
    Point topLeft;
};

// In painting order.
constexpr Picture pictures[] = {
    {resource::daisy, {17, 18}},         // a daisy
    {resource::upArrow, {178, 57}},      // next year
    {resource::downArrow, {178, 71}},    // previous year
    {resource::exitPicture, {160, 139}}, // exit
    {resource::leafyBranch, {105, 21}},  // a leafy branch
};

// --- State of the dialog, program-start values in resetEasterDialog. -------------------------
// The year shown; it outlives the dialog, though each opening sets it to the current year.
int16_t easterYear = 0;
BitmapHeader pictureHeader;

// " 16 APRIL 1995 ": Easter of the year just computed, month names in the language.
std::string easterLine() {
    return " " + std::to_string(dstDay) + " " + monthName(GREGORIAN_STANDARD, dstMonth, language) +
           " " + std::to_string(dstYear) + " ";
}

void showEaster(WindowHandle dialog) {
    easterSunday(easterYear);
    platform::setDlgItemText(dialog, EASTER_DATE_FIELD, easterLine());
}

void showYear(WindowHandle dialog) {
    platform::setDlgItemText(dialog, EASTER_YEAR_FIELD, std::to_string(easterYear));
    showEaster(dialog);
}

// The arrows hold the year to its bounds without a beep.
void stepYear(WindowHandle dialog, int step) {
    easterYear = static_cast<int16_t>(
        std::clamp(easterYear + step, int{firstEasterYear}, int{lastEasterYear}));
    showYear(dialog);
}

void focusYearField(WindowHandle dialog) {
    platform::setFocus(platform::getDlgItem(dialog, EASTER_YEAR_FIELD));
}

void initialise(WindowHandle dialog) {
    // Today's year as it stands: the marked day of the main window stays as it is.
    easterYear = static_cast<int16_t>(platform::today().year);
    showYear(dialog);
    platform::setWindowText(dialog, language == ENGLISH ? "EASTER" : "PAQUES");
    platform::setControlName(platform::getDlgItem(dialog, EASTER_YEAR_FIELD),
                             language == ENGLISH ? "Year of Easter" : "Année de Pâques"_cp1252);
    platform::setControlName(platform::getDlgItem(dialog, EASTER_DATE_FIELD),
                             language == ENGLISH ? "Easter Sunday" : "Dimanche de Pâques"_cp1252);
    namePictureButtons(dialog, pictureButtons);
    focusYearField(dialog);
}

void paint(WindowHandle dialog) {
    const platform::DeviceContext dc = platform::beginPaint(dialog);
    for (const Picture& picture : pictures) {
        paintBitmapResource(dc, picture.topLeft.x, picture.topLeft.y, picture.name, pictureHeader);
    }
    platform::endPaint(dialog, dc);
}

// After an arrow the keyboard stays in the year field, to type a year or press Enter.
void pressPictures(WindowHandle dialog, Point p) {
    if (nextYearArea.contains(p)) {
        stepYear(dialog, 1);
        focusYearField(dialog);
    }
    if (previousYearArea.contains(p)) {
        stepYear(dialog, -1);
        focusYearField(dialog);
    }
    if (exitArea.contains(p)) {
        platform::endDialog(dialog, 0);
    }
}

// Steps the year without pause while the right button stays down over the arrow, letting
// the other input through meanwhile. Gives the last point seen.
Point stepWhileHeld(WindowHandle dialog, Point p, const ClickArea& arrow, int step) {
    if (!arrow.contains(p)) {
        return p;
    }
    for (;;) {
        platform::Message message;
        if (platform::peekMessage(message)) {
            p = platform::screenToClient(dialog, message.cursor);
            if (!arrow.contains(p) || message.message == platform::WM_RBUTTONUP) {
                return p;
            }
            platform::dispatchMessage(message);
        }
        stepYear(dialog, step);
    }
}

// Sliding from the upper arrow onto the lower one goes on stepping, downwards.
void holdArrows(WindowHandle dialog, Point p) {
    p = stepWhileHeld(dialog, p, nextYearArea, 1);
    stepWhileHeld(dialog, p, previousYearArea, -1);
    focusYearField(dialog);
}

// A typed year out of bounds: a beep, and the bound in its place.
void holdTypedYearAt(WindowHandle dialog, int16_t bound) {
    platform::messageBeep(platform::BEEP_STANDARD);
    easterYear = bound;
    platform::setDlgItemText(dialog, EASTER_YEAR_FIELD, std::to_string(bound));
}

// An accepted year keeps its text as typed.
void takeTypedYear(WindowHandle dialog) {
    const TypedNumber number =
        leadingNumber(platform::getDlgItemText(dialog, EASTER_YEAR_FIELD, typedYearLength));
    const int64_t typed = number.negative ? -number.digits : number.digits;
    if (typed > lastEasterYear) {
        holdTypedYearAt(dialog, lastEasterYear);
    } else if (typed < firstEasterYear) {
        holdTypedYearAt(dialog, firstEasterYear);
    } else {
        easterYear = static_cast<int16_t>(typed);
    }
    showEaster(dialog);
}

// OK computes a freshly typed year; pressed again without an edit, it closes.
void pressOk(WindowHandle dialog) {
    if (platform::sendDlgItemMessage(dialog, EASTER_YEAR_FIELD, platform::EM_GETMODIFY, 0, 0) ==
        0) {
        platform::endDialog(dialog, 0);
        return;
    }
    platform::sendDlgItemMessage(dialog, EASTER_YEAR_FIELD, platform::EM_SETMODIFY, 0, 0);
    takeTypedYear(dialog);
}

} // namespace

intptr_t EASTER(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
    case platform::WM_INITDIALOG:
        initialise(dialog);
        break;
    case platform::WM_PAINT:
        paint(dialog);
        break;
    case platform::WM_LBUTTONDOWN:
        pressPictures(dialog, platform::pointFromLParam(lParam));
        break;
    case platform::WM_RBUTTONDOWN:
        holdArrows(dialog, platform::pointFromLParam(lParam));
        break;
    case platform::WM_COMMAND:
        // Escape and the close button give IDCANCEL: they leave as the exit picture does.
        if (wParam == EASTER_OK_BUTTON) {
            pressOk(dialog);
        } else if (wParam == platform::IDCANCEL) {
            platform::endDialog(dialog, 0);
        }
        break;
    default:
        break;
    }
    // Never handled: what the window system does by default follows every message.
    return 0;
}

void resetEasterDialog() {
    easterYear = 0;
    pictureHeader = {};
}
