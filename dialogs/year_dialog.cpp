// The year dialog: the user types the year to show. OK holds a year outside the range of the
// calendar shown to the nearer bound, with a message; the exit picture leaves without one.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "cp1252/cp1252.h"
#include "dialogs/bitmap_painter.h"
#include "dialogs/click_area.h"
#include "dialogs/dialogs.h"
#include "dialogs/picture_names.h"
#include "dialogs/typed_number.h"
#include "engine/calendar.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "resources/dialog_ids.h"
#include "resources/resource_names.h"

namespace {

using platform::Point;
using platform::WindowHandle;

// The background: ANNEE tiled in rows from the top, every other row shifted by one tile.
constexpr Point tileCorners[] = {
    {0, 0},     {128, 0}, {256, 0},   {64, 64},   {192, 64}, {320, 64},  {0, 128},   {128, 128},
    {256, 128}, {0, 192}, {128, 192}, {256, 192}, {0, 256},  {128, 256}, {256, 256},
};
constexpr Point yearPictureCorner{260, 45};
constexpr Point exitPictureCorner{202, 126};

// The exit picture's click area is fixed; it reaches a little below the 40-pixel picture.
constexpr ClickArea exitArea{202, 126, 302, 170};
constexpr NamedPicture exitButton{exitArea.rect(), exitPictureEnglish, exitPictureFrench};

// GetDlgItemText of the year field keeps at most this many characters.
constexpr std::size_t yearFieldMaxChars = 9;

// The state of the dialog, program-start value in resetYearDialog.
BitmapHeader pictureHeader;

bool isCivil(int16_t kind) {
    return kind >= GREGORIAN_STANDARD && kind <= JULIAN;
}
bool isHebrew(int16_t kind) {
    return kind == HEBREW;
}
bool isIslamic(int16_t kind) {
    return kind == ISLAMIC;
}
bool isRepublican(int16_t kind) {
    return kind == REPUBLICAN;
}
bool anyKind(int16_t /*kind*/) {
    return true;
}

// One end of the years a calendar kind shows, with the message OK gives for a year beyond it.
struct YearBound {
    bool (*appliesTo)(int16_t kind);
    bool isMaximum;
    int16_t year;
    const char* message;
};

const YearBound republicanMaximum{isRepublican, true, yearRangeOf(REPUBLICAN).last,
                                  "MAXIMUM :  14"};
const YearBound civilMaximum{isCivil, true, yearRangeOf(GREGORIAN_STANDARD).last, "MAXIMUM : 5000"};
const YearBound hebrewMaximum{isHebrew, true, yearRangeOf(HEBREW).last, "MAXIMUM : 8761"};
const YearBound islamicMaximum{isIslamic, true, yearRangeOf(ISLAMIC).last, "MAXIMUM : 4513"};
const YearBound hebrewMinimum{isHebrew, false, yearRangeOf(HEBREW).first, "MINIMUN : 3764"};
// No kind has a year 0; a year read is never negative, so below 1 means 0.
const YearBound firstYear{anyKind, false, 1, "MINIMUN : 1"};

// Each check compares what the one before it left, so a year gets at most one message per
// bound it crosses, in this order.
const YearBound* const boundsOfOk[] = {&republicanMaximum, &civilMaximum,  &hebrewMaximum,
                                       &islamicMaximum,    &hebrewMinimum, &firstYear};
const YearBound* const boundsOfExit[] = {&hebrewMinimum, &civilMaximum,      &islamicMaximum,
                                         &hebrewMaximum, &republicanMaximum, &firstYear};

bool isBeyond(const YearBound& bound, int64_t year) {
    return bound.isMaximum ? year > bound.year : year < bound.year;
}

// Holds year to the bounds of the calendar shown, in their order; viewYear takes every bound
// crossed. OK tells the user of each crossing, the exit does not.
void holdToBounds(int64_t year, std::span<const YearBound* const> bounds, WindowHandle dialog,
                  bool tellUser) {
    for (const YearBound* bound : bounds) {
        if (!bound->appliesTo(viewCalendar) || !isBeyond(*bound, year)) {
            continue;
        }
        if (tellUser) {
            platform::messageBox(dialog, bound->message, bound->isMaximum ? "MAXIMUM" : "MINIMUN",
                                 platform::MB_OK | platform::MB_ICONSTOP);
        }
        year = bound->year;
        viewYear = static_cast<uint16_t>(bound->year);
    }
}

bool hasNonDigit(std::string_view text) {
    for (const char c : text) {
        if (!cp1252::isDigit(c)) {
            return true;
        }
    }
    return false;
}

void focusYearField(WindowHandle dialog) {
    platform::setFocus(platform::getDlgItem(dialog, YEAR_FIELD));
}

void initialise(WindowHandle dialog) {
    const char* question = language == ENGLISH ? "WICH YEAR ?" : "QUELLE ANNÉE ?"_cp1252;
    platform::setDlgItemText(dialog, YEAR_QUESTION, question);
    platform::setWindowText(dialog, language == ENGLISH ? "YEAR" : "ANNÉE"_cp1252);
    // Readers hear the field by the question beside it.
    platform::setControlName(platform::getDlgItem(dialog, YEAR_FIELD), question);
    platform::setDlgItemText(dialog, YEAR_FIELD, std::to_string(viewYear));
    namePictureButtons(dialog, std::span(&exitButton, 1));
    focusYearField(dialog);
}

// The later calendars' own last years, told as the seven's are.
void holdToLaterKindBounds(WindowHandle dialog, bool tellUser) {
    if (!convertsByDayNumber(viewCalendar)) {
        return;
    }
    const int16_t last = yearRangeOf(viewCalendar).last;
    if (viewYear <= static_cast<uint16_t>(last)) {
        return;
    }
    if (tellUser) {
        const std::string message = "MAXIMUM : " + std::to_string(last);
        platform::messageBox(dialog, message, "MAXIMUM", platform::MB_OK | platform::MB_ICONSTOP);
    }
    viewYear = static_cast<uint16_t>(last);
}

// Why a text with anything but digits is refused.
std::string notAYearMessage(const std::string& text) {
    const std::string typed(cp1252::trimBlanks(text));
    return language == FRENCH ? "Une année s'écrit en chiffres seulement : « "_cp1252 + typed +
                                    " » n'en est pas une."_cp1252
                              : "A year is written in digits only: \"" + typed + "\" is not one.";
}

// A text with anything but digits is not a year: the dialog says so and stays, the text
// selected so that the next key typed replaces it, though viewYear has taken the number read.
void acceptTypedYear(WindowHandle dialog) {
    const std::string text = platform::getDlgItemText(dialog, YEAR_FIELD, yearFieldMaxChars);
    const int64_t year = leadingNumber(text).digits; // a sign is passed over, not applied
    viewYear = static_cast<uint16_t>(year);
    if (hasNonDigit(text)) {
        platform::messageBox(dialog, notAYearMessage(text),
                             language == FRENCH ? "ANNÉE"_cp1252 : "YEAR",
                             platform::MB_OK | platform::MB_ICONSTOP);
        focusYearField(dialog);
        platform::sendDlgItemMessage(dialog, YEAR_FIELD, platform::EM_SETSEL, 0,
                                     platform::SELECTION_END);
        return;
    }
    holdToBounds(year, boundsOfOk, dialog, true);
    holdToLaterKindBounds(dialog, true);
    platform::endDialog(dialog, 1);
}

void leave(WindowHandle dialog) {
    holdToBounds(viewYear, boundsOfExit, dialog, false);
    holdToLaterKindBounds(dialog, false);
    platform::endDialog(dialog, 0);
}

void paintTiles(platform::DeviceContext dc) {
    if (!readBitmapHeader(resource::yearTile, pictureHeader.width, pictureHeader.height,
                          pictureHeader.bitCount)) {
        return;
    }
    if (const auto tile = platform::findBitmapResource(resource::yearTile)) {
        for (const Point corner : tileCorners) {
            drawBitmapResource(dc, corner.x, corner.y, *tile);
        }
    }
}

void paint(WindowHandle dialog) {
    const platform::DeviceContext dc = platform::beginPaint(dialog);
    paintTiles(dc);
    paintBitmapResource(dc, yearPictureCorner.x, yearPictureCorner.y, resource::yearPicture,
                        pictureHeader);
    paintBitmapResource(dc, exitPictureCorner.x, exitPictureCorner.y, resource::exitPicture,
                        pictureHeader);
    platform::endPaint(dialog, dc);
}

void pressExitPicture(WindowHandle dialog, intptr_t lParam) {
    const Point p = platform::pointFromLParam(lParam);
    if (exitArea.contains(p)) {
        platform::sendMessage(dialog, platform::WM_COMMAND, YEAR_EXIT_COMMAND, 0);
    }
}

} // namespace

intptr_t QUAND(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
    case platform::WM_INITDIALOG:
        initialise(dialog);
        return 0;
    case platform::WM_PAINT:
        paint(dialog);
        return 0;
    case platform::WM_LBUTTONDOWN:
        pressExitPicture(dialog, lParam);
        return 0;
    case platform::WM_COMMAND:
        // Escape and the close button give IDCANCEL: they leave as the exit picture does.
        if (wParam == YEAR_OK_BUTTON) {
            acceptTypedYear(dialog);
        } else if (wParam == YEAR_EXIT_COMMAND || wParam == platform::IDCANCEL) {
            leave(dialog);
        }
        return 1;
    default:
        return 0;
    }
}

void resetYearDialog() {
    pictureHeader = {};
}
