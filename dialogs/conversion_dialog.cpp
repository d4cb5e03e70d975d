// The conversion dialog: the double-clicked day as a dated line, a radio button for each
// calendar kind that converts it into that kind (the seven of the registers, then a second
// column for those that convert by the day number), and two picture buttons with tooltips, the
// binoculars (show the converted date's year) and the exit arrow.

#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialogs/bitmap_painter.h"
#include "dialogs/click_area.h"
#include "dialogs/dialogs.h"
#include "dialogs/hot_spot_text.h"
#include "dialogs/hot_spots.h"
#include "dialogs/picture_names.h"
#include "engine/calendar.h"
#include "engine/calendar_kinds.h"
#include "engine/regions.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "resources/resource_names.h"

namespace {

using platform::WindowHandle;

// --- The calendar kinds of the radio buttons. ---------------------------------------------------
constexpr int32_t noFirstDay = std::numeric_limits<int32_t>::min();
constexpr int32_t noLastDay = std::numeric_limits<int32_t>::max();

// In the order of the buttons; their labels are the kinds' conversion labels.
struct TargetButton {
    uint16_t id;
    int16_t kind;
    int32_t firstDay; // the days the kind converts into
    int32_t lastDay;
};

constexpr TargetButton targetButtons[] = {
    {GREGORIAN_FRANCE_BUTTON, GREGORIAN_FRANCE, noFirstDay, noLastDay},
    {GREGORIAN_UK_BUTTON, GREGORIAN_UK, noFirstDay, noLastDay},
    {GREGORIAN_STANDARD_BUTTON, GREGORIAN_STANDARD, noFirstDay, noLastDay},
    {JULIAN_BUTTON, JULIAN, noFirstDay, noLastDay},
    {HEBREW_BUTTON, HEBREW, firstHebrewDialogDay, noLastDay},
    {ISLAMIC_BUTTON, ISLAMIC, firstIslamicDay, noLastDay},
    {REPUBLICAN_BUTTON, REPUBLICAN, firstRepublicanDay, lastRepublicanDay},
    // These take the days of the years they show (convertsTheDay).
    {PERSIAN_BUTTON, PERSIAN, noFirstDay, noLastDay},
    {CHINESE_BUTTON, CHINESE, noFirstDay, noLastDay},
    {UMM_AL_QURA_BUTTON, UMM_AL_QURA, noFirstDay, noLastDay},
    {ETHIOPIC_BUTTON, ETHIOPIC, noFirstDay, noLastDay},
    {COPTIC_BUTTON, COPTIC, noFirstDay, noLastDay},
    {INDIAN_BUTTON, INDIAN, noFirstDay, noLastDay},
};

// Whether the kind of the button converts the dialog's day.
// A calendar that converts by the day number takes it from its first year shown: the Chinese
// year 0 that day 1 falls in has no page.
bool convertsTheDay(const TargetButton& button) {
    if (convertsByDayNumber(button.kind)) {
        const std::optional<KindDate> date = dateOfDayIn(button.kind, dayNumber);
        return date && date->year >= yearRangeOf(button.kind).first;
    }
    return dayNumber >= button.firstDay && dayNumber <= button.lastDay;
}

const TargetButton* buttonOfId(uintptr_t id) {
    for (const TargetButton& button : targetButtons) {
        if (button.id == id) {
            return &button;
        }
    }
    return nullptr;
}

const TargetButton& buttonOfKind(int16_t kind) {
    for (const TargetButton& button : targetButtons) {
        if (button.kind == kind) {
            return button;
        }
    }
    return targetButtons[0];
}

// --- Texts. -----------------------------------------------------------------------------------
const char* const englishHeading = "                    Convert in";
const char* const frenchHeading = "                  Conversion en";
const char* const englishLimitPrefix = " Limit is   : ";
const char* const frenchLimitPrefix = " Limite est : ";

unsigned asWord(int16_t value) {
    return static_cast<uint16_t>(value);
}

// The day and month in words come from dayAndMonthInYear: " Wednesday, 15 MARCH 1995 ".
std::string datedLine(const char* weekday, const std::string& dayAndMonth, int16_t year) {
    char line[120];
    std::snprintf(line, sizeof line, " %s, %s %u ", weekday, dayAndMonth.c_str(), asWord(year));
    return line;
}

std::string complementaryDayLine(int16_t day, const char* name, int16_t year) {
    char line[120];
    std::snprintf(line, sizeof line, complementaryDayFormat, asWord(day), name, asWord(year));
    return line;
}

// A day of the décade, 1 to 10.
int decadeDay(int16_t day) {
    const int e = day % 10;
    return e == 0 ? 10 : e;
}

// --- State of the dialog, program-start values in resetConversionDialog. ------------------------
uint16_t initialTargetButton = GREGORIAN_STANDARD_BUTTON;
uint16_t chosenTargetButton = GREGORIAN_STANDARD_BUTTON;
// The header of the last picture painted; the click areas take their size from it.
BitmapHeader pictureHeader;

constexpr platform::Point seeCalendarPicture{83, 315};
constexpr platform::Point leaveDialogPicture{183, 315};

// The tooltips cover the pictures at their catalogued size, whatever was painted. Their texts
// are the buffers that follow the language.
constexpr int pictureButtonSize = 40;
constexpr HotSpot spotOn(platform::Point picture, uint16_t spotCommand, const char* text) {
    return {static_cast<int16_t>(picture.x),
            static_cast<int16_t>(picture.y),
            static_cast<int16_t>(picture.x + pictureButtonSize),
            static_cast<int16_t>(picture.y + pictureButtonSize),
            spotCommand,
            text};
}
const HotSpot conversionSpots[] = {
    spotOn(seeCalendarPicture, SEE_CALENDAR_SPOT_COMMAND, hotSpotText.showCalendar),
    spotOn(leaveDialogPicture, LEAVE_CONVERSION_SPOT_COMMAND, hotSpotText.leaveDialog),
};
constexpr uint16_t hoverDelayMs = 500;

// Readers name the pictures by their tooltips, whose texts already follow the language.
void namePictures(WindowHandle dialog) {
    std::vector<NamedPicture> named;
    for (const HotSpot& spot : conversionSpots) {
        named.push_back({{spot.left, spot.top, spot.right, spot.bottom}, spot.text, spot.text});
    }
    namePictureButtons(dialog, named);
}
HotSpotWindow conversionHotSpots{2, hoverDelayMs, conversionSpots, platform::NO_WINDOW, nullptr};

// --- The two lines. -----------------------------------------------------------------------------
// The clicked day, in the calendar shown. Past the last day handled the source registers
// hold that last day, whose weekday the click did not give.
// A day clicked on a region's page, as the region wrote it: " Friday, 10 FEBRUARY 1749/50 ".
std::string regionSourceLine() {
    const KindDate date = regionDateOf(*viewRegion, dayNumber).date;
    const std::string dual = dualYear(date.year, legalYearOf(*viewRegion, date, dayNumber));
    return " " + std::string(weekdayName(GREGORIAN_STANDARD, clickedWeekday, language)) + ", " +
           std::to_string(date.day) + " " + monthName(GREGORIAN_STANDARD, date.month, language) +
           " " + (dual.empty() ? std::to_string(date.year) : dual) + " ";
}

std::string sourceLine(bool atLimit) {
    if (viewRegion != nullptr && !atLimit) {
        return regionSourceLine();
    }
    if (sourceCalendar == REPUBLICAN) {
        if (srcMonth > 12) {
            return complementaryDayLine(
                srcDay, weekdayNames[complementaryDayNames + clickedWeekday], srcYear);
        }
        return datedLine(weekdayName(REPUBLICAN, clickedWeekday, language),
                         dayAndMonthInYear(REPUBLICAN, srcYear, srcMonth, srcDay, language),
                         srcYear);
    }
    const char* weekday = weekdayName(
        sourceCalendar, atLimit ? weekdayOfDayNumber(lastDayHandled) : clickedWeekday, language);
    return datedLine(
        weekday, dayAndMonthInYear(sourceCalendar, srcYear, srcMonth, srcDay, language), srcYear);
}

// A common year's one Adar is named as the first Adar, as the page names it.
std::string hebrewResultLine() {
    return datedLine(
        weekdayName(HEBREW, weekdayOfDayNumber(dayNumber), language),
        dayAndMonthInYear(HEBREW, dstYear, hebrewMonthAsRead(dstMonth, dstYear), dstDay, language),
        dstYear);
}

std::string republicanResultLine() {
    if (dstMonth == 13) {
        return complementaryDayLine(dstDay, weekdayNames[complementaryDayNames + dstDay], dstYear);
    }
    return datedLine(weekdayName(REPUBLICAN, decadeDay(dstDay), language),
                     dayAndMonthInYear(REPUBLICAN, dstYear, dstMonth, dstDay, language), dstYear);
}

// The converted day, from the destination registers.
std::string resultLine() {
    switch (targetCalendar) {
    case HEBREW:
        return hebrewResultLine();
    case REPUBLICAN:
        return republicanResultLine();
    default:
        return datedLine(weekdayName(targetCalendar, weekdayOfDayNumber(dayNumber), language),
                         dayAndMonthInYear(targetCalendar, dstYear, dstMonth, dstDay, language),
                         dstYear);
    }
}

// --- Messages. ----------------------------------------------------------------------------------
void setLabels(WindowHandle dialog) {
    platform::setDlgItemText(dialog, CONVERT_IN_HEADING,
                             inFrench() ? frenchHeading : englishHeading);
    for (const TargetButton& button : targetButtons) {
        platform::setDlgItemText(dialog, button.id,
                                 calendarKindRow(button.kind).conversionLabel.in(language));
    }
}

void checkTargetButton(WindowHandle dialog, uint16_t id) {
    platform::checkRadioButton(dialog, GREGORIAN_FRANCE_BUTTON, INDIAN_BUTTON, id);
}

// A day past the last day handled is refused with that last day; the dialog never shows.
void refuseLimit(WindowHandle dialog) {
    srcYear = dstYear;
    srcMonth = dstMonth;
    srcDay = dstDay;
    const std::string text =
        std::string(inFrench() ? frenchLimitPrefix : englishLimitPrefix) + sourceLine(true);
    platform::messageBox(dialog, text, inFrench() ? "LIMITE" : "LIMIT",
                         platform::MB_ICONSTOP | platform::MB_OK);
    platform::endDialog(dialog, 0);
}

void initialise(WindowHandle dialog) {
    setLabels(dialog);
    conversionHotSpots.window = dialog;
    // Fixes dayNumber for the whole dialog.
    convertDate(sourceCalendar, {srcYear, srcMonth, srcDay}, viewCalendar);
    if (targetCalendar == BEYOND_LIMIT) {
        refuseLimit(dialog);
        return;
    }
    const std::string line = sourceLine(false);
    platform::setDlgItemText(dialog, SOURCE_LINE_EDIT, line);
    platform::setDlgItemText(dialog, RESULT_LINE_EDIT, line);
    platform::setControlName(platform::getDlgItem(dialog, SOURCE_LINE_EDIT),
                             inFrench() ? "Date de départ"_cp1252 : "From");
    platform::setControlName(platform::getDlgItem(dialog, RESULT_LINE_EDIT),
                             inFrench() ? "Résultat"_cp1252 : "Result");
    // A kind that cannot take the day shows, and reads, as unavailable.
    for (const TargetButton& button : targetButtons) {
        platform::enableWindow(platform::getDlgItem(dialog, button.id), convertsTheDay(button));
    }
    initialTargetButton = buttonOfKind(sourceCalendar).id;
    chosenTargetButton = initialTargetButton;
    checkTargetButton(dialog, initialTargetButton);
    // The keyboard's focus shows the choice.
    platform::setFocus(platform::getDlgItem(dialog, initialTargetButton));
    namePictures(dialog);
    attachHotSpots(conversionHotSpots, 1);
}

void convertInto(WindowHandle dialog, const TargetButton& button) {
    if (!convertsTheDay(button)) {
        return;
    }
    chosenTargetButton = button.id;
    checkTargetButton(dialog, button.id);
    convertDate(sourceCalendar, {srcYear, srcMonth, srcDay}, button.kind);
    platform::setDlgItemText(dialog, RESULT_LINE_EDIT, resultLine());
}

// Up and Down move the choice to the kind above or below, round the ends, as a click on its
// button would; a kind the day cannot be converted into is passed over.
void moveChoice(WindowHandle dialog, int step) {
    constexpr int kinds = static_cast<int>(std::size(targetButtons));
    const int chosen = static_cast<int>(buttonOfId(chosenTargetButton) - targetButtons);
    for (int distance = 1; distance < kinds; ++distance) {
        const TargetButton& next = targetButtons[(chosen + step * distance + kinds) % kinds];
        if (convertsTheDay(next)) {
            const WindowHandle radio = platform::getDlgItem(dialog, next.id);
            platform::sendMessage(dialog, platform::WM_COMMAND, next.id,
                                  static_cast<intptr_t>(radio));
            platform::setFocus(radio);
            return;
        }
    }
}

// Ctrl+Enter is the binoculars.
bool pressKey(WindowHandle dialog, uintptr_t key, intptr_t modifiers) {
    switch (key) {
    case platform::KEY_UP:
        moveChoice(dialog, -1);
        return true;
    case platform::KEY_DOWN:
        moveChoice(dialog, 1);
        return true;
    case platform::KEY_RETURN:
        if ((static_cast<uintptr_t>(modifiers) & platform::MK_CONTROL) == 0) {
            return false;
        }
        platform::sendMessage(dialog, platform::WM_COMMAND, SEE_CALENDAR_COMMAND, 0);
        return true;
    default:
        return false;
    }
}

void leave(WindowHandle dialog, intptr_t result) {
    attachHotSpots(conversionHotSpots, 0);
    platform::endDialog(dialog, result);
}

void command(WindowHandle dialog, uintptr_t id) {
    if (const TargetButton* button = buttonOfId(id)) {
        convertInto(dialog, *button);
    } else if (id == SEE_CALENDAR_COMMAND) {
        leave(dialog, chosenTargetButton != initialTargetButton ? 1 : 0);
    } else if (id == LEAVE_CONVERSION_COMMAND || id == platform::IDCANCEL) {
        // Escape leaves as the exit arrow does, so a keyboard user is never held here.
        leave(dialog, 0);
    }
}

void paint(WindowHandle dialog) {
    const platform::DeviceContext dc = platform::beginPaint(dialog);
    paintBitmapResource(dc, seeCalendarPicture.x, seeCalendarPicture.y, resource::binoculars,
                        pictureHeader);
    paintBitmapResource(dc, leaveDialogPicture.x, leaveDialogPicture.y, resource::exitArrow,
                        pictureHeader);
    platform::endPaint(dialog, dc);
}

// The buttons act on the press; the size is that of the last picture painted.
bool onPicture(platform::Point p, platform::Point topLeft) {
    return clickAreaOf(topLeft, {pictureHeader.width, pictureHeader.height}).contains(p);
}

void pressPictures(WindowHandle dialog, intptr_t lParam) {
    const platform::Point p = platform::pointFromLParam(lParam);
    if (onPicture(p, seeCalendarPicture)) {
        platform::sendMessage(dialog, platform::WM_COMMAND, SEE_CALENDAR_COMMAND, 0);
    }
    if (onPicture(p, leaveDialogPicture)) {
        platform::sendMessage(dialog, platform::WM_COMMAND, LEAVE_CONVERSION_COMMAND, 0);
    }
}

} // namespace

intptr_t CHANGE(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
    case platform::WM_INITDIALOG:
        initialise(dialog);
        return 0;
    case platform::WM_PAINT:
        paint(dialog);
        return 0;
    case platform::WM_COMMAND:
        command(dialog, wParam);
        return 1;
    case platform::WM_LBUTTONDOWN:
        pressPictures(dialog, lParam);
        return 0;
    case platform::WM_CLOSE:
        // The window manager's close, too, leaves as the exit arrow does.
        leave(dialog, 0);
        return 1;
    case platform::WM_KEYDOWN:
        return pressKey(dialog, wParam, lParam) ? 1 : 0;
    default:
        return 0;
    }
}

void resetConversionDialog() {
    initialTargetButton = GREGORIAN_STANDARD_BUTTON;
    chosenTargetButton = GREGORIAN_STANDARD_BUTTON;
    pictureHeader = {};
    conversionHotSpots.window = platform::NO_WINDOW;
    conversionHotSpots.previousProc = nullptr;
}
