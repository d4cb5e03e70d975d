#include "shell/main_window.h"

#include <algorithm>
#include <vector>

#include "dialogs/dialogs.h"
#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"
#include "engine/regions.h"
#include "layout/yearpage.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "resources/help_pages.h"
#include "resources/menus.h"
#include "resources/resource_names.h"
#include "shell/calendar_saving.h"
#include "shell/day_cursor.h"
#include "shell/day_tooltip.h"
#include "shell/menu_marks.h"
#include "shell/page_reading.h"
#include "shell/painting.h"
#include "shell/printing.h"
#include "shell/settings.h"
#include "shell/sky_place.h"

int16_t previousLanguage = ENGLISH;
int16_t saveOptionsOnExit = 0;
platform::FontHandle calendarFont = platform::NO_FONT;
int16_t lineHeight = 0;
int16_t linePitch = 0;

platform::DialogProc yearDialogProcedure = nullptr;
platform::DialogProc easterDialogProcedure = nullptr;
platform::DialogProc conversionDialogProcedure = nullptr;
platform::DialogProc goToDateDialogProcedure = nullptr;

namespace {

using platform::WindowHandle;

constexpr const char* windowClass = "DAYGLASS";
constexpr const char* windowCaption = "DayGlass";
constexpr int windowWidth = 640;
constexpr int windowHeight = 480;

// The page font: a bold Courier design of 14 pixels, installed with the program's fonts so
// that every machine paints the same page.
constexpr platform::FontSpec calendarFontDescription{
    .height = 14, .weight = 780, .face = "Nimbus Mono PS", .fixedPitch = true};

// --- Today. -----------------------------------------------------------------------------------
// Today in the standard calendar, as the page shown counts it. The Hebrew and Islamic days
// begin at sunset: on their pages, the evening is already the next day.
KindDate todayOfPage() {
    const platform::LocalDate today = platform::today();
    KindDate date{static_cast<int16_t>(today.year), static_cast<int16_t>(today.month),
                  static_cast<int16_t>(today.day)};
    if (viewRegion == nullptr && (viewCalendar == HEBREW || viewCalendar == ISLAMIC)) {
        const int32_t fromSunset = todayFromSunset();
        if (fromSunset <= lastDayHandled) {
            date = *convertIntoEveryKind(fromSunset)[GREGORIAN_STANDARD - firstCalendarKind];
        }
    }
    return date;
}

// Today's year; today's month and day become the marked day.
int16_t readToday() {
    const KindDate date = todayOfPage();
    markerMonth = date.month;
    markerDay = date.day;
    markerShown = 1;
    return date.year;
}

// The page of today with today marked, as the program opens.
void showToday(WindowHandle window) {
    const int16_t year = readToday();
    showStandardDate(year, markerMonth, markerDay);
    markedDayIsToday = true;
    updateScrollRange(window);
    placeDayCursorAgain();
    repaintYearPage(window);
}

// After a change of calendar or year, today stays marked when the page shown holds it; any
// other marked day goes.
void markTodayWhenShown() {
    markerShown = 0;
    if (viewRegion != nullptr) {
        return;
    }
    const DateRegistersKept kept;
    const KindDate today = todayOfPage();
    dstMonth = 0;
    const KindDate shown = convertDate(GREGORIAN_STANDARD, today, viewCalendar);
    if (targetCalendar != viewCalendar || shown.month == 0 ||
        shown.year != static_cast<int16_t>(viewYear)) {
        return;
    }
    markConvertedDay(pageBuilderFor(viewYear) == PageBuilder::oldStyleYear);
    markedDayIsToday = true;
}

// --- Start-up. ---------------------------------------------------------------------------------
intptr_t createMainWindow(WindowHandle window) {
    platform::dialogBox(resource::splashDialog, window, COMMENCEMENT);
    clearYearGrid();
    sourceCalendar = GREGORIAN_STANDARD;
    markerShown = 0;
    calendarFont = platform::createFont(calendarFontDescription);

    // The page lines follow the window's own font, not the page font.
    const platform::DeviceContext dc = platform::getDC(window);
    const platform::TextMetrics metrics = platform::getTextMetrics(dc);
    lineHeight = static_cast<int16_t>(metrics.height);
    linePitch = static_cast<int16_t>(metrics.height + metrics.externalLeading);
    loadSettings(window);
    previousLanguage = language;
    platform::releaseDC(window, dc);
    measurePageWidth(window, calendarFont);

    reloadMenu(window);
    const int16_t year = readToday();
    showStandardDate(year, markerMonth, markerDay);
    markedDayIsToday = true;
    return 0;
}

// --- Commands. ---------------------------------------------------------------------------------
void chooseLanguage(WindowHandle window) {
    platform::dialogBox(resource::languageDialog, window, DEMANDE);
    saveLanguage(window);
    reloadMenu(window);
    if (language != previousLanguage) {
        placeDayCursorAgain();
        repaintYearPage(window);
        previousLanguage = language;
    }
}

void exitProgram(WindowHandle window) {
    if (saveOptionsOnExit == 1) {
        saveSettings(window);
    }
    platform::postMessage(window, platform::WM_DESTROY, 0, 0);
}

void chooseStyle(WindowHandle window, int16_t style) {
    oldStyle = style;
    markStyle(window);
    placeDayCursorAgain();
    repaintYearPage(window);
}

void toggleObservances(WindowHandle window) {
    observancesShown = observancesShown == 1 ? 0 : 1;
    hideDayTooltip(window);
    markObservances(window);
    describeYearPage(window);
}

// Israel or Weekly readings: the tooltips change with it.
void toggleJewishOption(WindowHandle window, int16_t& option) {
    option = option == 1 ? 0 : 1;
    hideDayTooltip(window);
    markJewishOptions(window);
    describeYearPage(window);
}

void toggleSaveOptionsOnExit(WindowHandle window) {
    saveOptionsOnExit = saveOptionsOnExit == 1 ? 0 : 1;
    markSaveOptionsOnExit(window);
}

void chooseYear(WindowHandle window) {
    if (yearDialogProcedure == nullptr) {
        return;
    }
    platform::dialogBox(resource::yearDialog, window, yearDialogProcedure);
    markTodayWhenShown();
    placeDayCursorAgain();
    repaintYearPage(window);
}

void showNextYear(WindowHandle window) {
    ++viewYear;
    markerShown = 0;
    updateScrollRange(window);
    if (viewCalendar == REPUBLICAN && viewYear > yearRangeOf(REPUBLICAN).last) {
        viewYear = yearRangeOf(REPUBLICAN).last;
    }
    if (yearOutOfRange(viewYear, viewCalendar)) {
        --viewYear;
    }
    placeDayCursorAgain();
    repaintYearPage(window);
}

void showPrecedingYear(WindowHandle window) {
    --viewYear;
    markerShown = 0;
    if (viewYear == 0) {
        viewYear = 1;
    }
    if (yearOutOfRange(viewYear, viewCalendar)) {
        ++viewYear;
    }
    updateScrollRange(window);
    placeDayCursorAgain();
    repaintYearPage(window);
}

void showEaster(WindowHandle window) {
    if (easterDialogProcedure != nullptr) {
        platform::dialogBox(resource::easterDialog, window, easterDialogProcedure);
    }
}

// The kind whose 1 January of viewYear a region's page begins with: the Julian calendar
// before the region's change (and in Sweden's own calendar), the Gregorian after.
int16_t kindOfRegionYear() {
    const int32_t first =
        regionMonthOf(*viewRegion, static_cast<int16_t>(viewYear), 1).firstDayNumber;
    return regionDateOf(*viewRegion, first).calendar == RegionCalendar::gregorian
               ? GREGORIAN_STANDARD
               : JULIAN;
}

void showConvertedDate(WindowHandle window);

// The page of the reading chosen, its day marked as a converted day, the cursor on it.
void goToDate(WindowHandle window) {
    if (goToDateDialogProcedure != nullptr &&
        platform::dialogBox(resource::goToDateDialog, window, goToDateDialogProcedure) > 0) {
        showConvertedDate(window);
    }
}

void changeCalendarKind(WindowHandle window, int16_t kind) {
    sourceCalendar = viewRegion != nullptr ? kindOfRegionYear() : viewCalendar;
    viewRegion = nullptr;
    viewCalendar = kind;
    targetCalendar = kind;
    markCalendarKind(window);
    yearForNewCalendar();
    viewYear = static_cast<uint16_t>(dstYear);
    markTodayWhenShown();
    placeDayCursorAgain();
    repaintYearPage(window);
}

// The Republican calendar always opens at its first year.
void showRepublicanCalendar(WindowHandle window) {
    viewRegion = nullptr;
    viewCalendar = REPUBLICAN;
    sourceCalendar = REPUBLICAN;
    viewYear = 1;
    markCalendarKind(window);
    markTodayWhenShown();
    placeDayCursorAgain();
    repaintYearPage(window);
}

// The place window, on the template of the region window. The tooltips follow the place
// chosen, and so does today's mark: the new place's sunset may already have made the Hebrew
// or Islamic day the next one. A region's page keeps the civil date.
void choosePlace(WindowHandle window) {
    const intptr_t chosen =
        platform::dialogBox(resource::regionDialog, window, placeDialogProcedure);
    if (chosen <= 0) {
        return;
    }
    viewPlace = &systemPlaces()[static_cast<std::size_t>(chosen - 1)];
    if (markedDayIsToday && viewRegion == nullptr) {
        markTodayWhenShown();
        placeDayCursorAgain();
        repaintYearPage(window);
    }
}

// The region window; the page then shows the same year as the region counted it.
void chooseRegion(WindowHandle window) {
    const intptr_t chosen =
        platform::dialogBox(resource::regionDialog, window, regionDialogProcedure);
    if (chosen <= 0) {
        return;
    }
    viewRegion = &regionTable()[static_cast<std::size_t>(chosen - 1)];
    viewCalendar = GREGORIAN_STANDARD;
    markCalendarKind(window);
    markerShown = 0;
    placeDayCursorAgain();
    repaintYearPage(window);
}

void showConvertedDate(WindowHandle window);

// The anniversaries of the day cursor's day; the one chosen is shown on its page, marked, as
// a converted day is.
void showAnniversaries(WindowHandle window) {
    const std::optional<PageDay> cell = dayCursorCell();
    if (!cell) {
        return;
    }
    const int offset = unitsDigitOffset(*cell);
    anniversaryDayNumber = dayNumberOfCell(offset);
    // A place's page counts its years in the Gregorian calendar.
    anniversaryKind =
        viewRegion != nullptr ? static_cast<int16_t>(GREGORIAN_STANDARD) : viewCalendar;
    anniversaryDate = dateOfCell(offset).date;
    if (viewRegion != nullptr) {
        julianDate(anniversaryDayNumber);
        anniversaryDate = convertDate(JULIAN, {dstYear, dstMonth, dstDay}, GREGORIAN_STANDARD);
    }
    if (platform::dialogBox(resource::anniversaryDialog, window, anniversaryDialogProcedure) <= 0) {
        return;
    }
    julianDate(anniversaryChosen);
    convertDate(JULIAN, {dstYear, dstMonth, dstDay}, anniversaryKind);
    showConvertedDate(window);
}

void runCommand(WindowHandle window, uintptr_t command) {
    switch (command) {
    case COMMAND_PRINT:
        printYearPage(window);
        return;
    case COMMAND_SAVE_CALENDAR_FILE:
        savePageAsCalendarFile(window);
        return;
    case COMMAND_LANGUAGE:
        chooseLanguage(window);
        return;
    case COMMAND_EXIT:
        exitProgram(window);
        return;
    case COMMAND_WEEK_FROM_SUNDAY:
        if (weekStartsSunday == 0) {
            startWeekOnSunday(window);
            placeDayCursorAgain();
            repaintYearPage(window);
        }
        return;
    case COMMAND_WEEK_FROM_MONDAY:
        if (weekStartsSunday == 1) {
            startWeekOnMonday(window);
            placeDayCursorAgain();
            repaintYearPage(window);
        }
        return;
    case COMMAND_NEW_STYLE:
        chooseStyle(window, 0);
        return;
    case COMMAND_OLD_STYLE:
        chooseStyle(window, 1);
        return;
    case COMMAND_SAVE_OPTIONS_ON_EXIT:
        toggleSaveOptionsOnExit(window);
        return;
    case COMMAND_OBSERVANCES:
        toggleObservances(window);
        return;
    case COMMAND_ISRAEL:
        toggleJewishOption(window, israelSchedule);
        return;
    case COMMAND_WEEKLY_READINGS:
        toggleJewishOption(window, readingsShown);
        return;
    case COMMAND_YEAR:
        chooseYear(window);
        return;
    case COMMAND_NEXT_YEAR:
        showNextYear(window);
        return;
    case COMMAND_PRECEDING_YEAR:
        showPrecedingYear(window);
        return;
    case COMMAND_EASTER:
        showEaster(window);
        return;
    case COMMAND_GO_TO_DATE:
        goToDate(window);
        return;
    case COMMAND_ANNIVERSARIES:
        showAnniversaries(window);
        return;
    case COMMAND_HELP_INDEX:
        platform::showHelpPage(window,
                               language == FRENCH ? FRENCH_HELP_CONTEXT : ENGLISH_HELP_CONTEXT);
        return;
    case COMMAND_USING_HELP:
        platform::showUsingHelp(window);
        return;
    case COMMAND_ABOUT:
        platform::dialogBox(resource::aboutDialog, window, APROPO);
        return;
    case calendarKindCommand(REPUBLICAN):
        showRepublicanCalendar(window);
        return;
    case COMMAND_REGION:
        chooseRegion(window);
        return;
    case COMMAND_PLACE:
        choosePlace(window);
        return;
    default:
        if (command > COMMAND_CALENDAR_KIND && command <= calendarKindCommand(lastKind)) {
            changeCalendarKind(window, static_cast<int16_t>(command - COMMAND_CALENDAR_KIND));
        }
        return;
    }
}

// --- Double-click. -----------------------------------------------------------------------------
// The conversion dialog asked to show the converted date: its year and kind, with the day
// marked. The Type menu's mark follows the kind shown.
void showConvertedDate(WindowHandle window) {
    viewRegion = nullptr;
    viewYear = static_cast<uint16_t>(dstYear);
    viewCalendar = targetCalendar;
    markConvertedDay(pageBuilderFor(viewYear) == PageBuilder::oldStyleYear);
    markedDayIsToday = false;
    markCalendarKind(window);
    updateScrollRange(window);
    placeDayCursorAgain();
    repaintYearPage(window);
    scrollMarkedDayIntoView(window);
}

// The date of the day whose digit lies at the page offset goes into the source registers; then
// the conversion dialog. True when it ended asking to show the converted date.
bool convertDayAt(int offset, WindowHandle owner) {
    clickedWeekday = decodeDayAt(offset);
    if (conversionDialogProcedure == nullptr) {
        return false;
    }
    // A missing template gives -1: no conversion to show.
    return platform::dialogBox(resource::conversionDialog, owner, conversionDialogProcedure) > 0;
}

// Enter converts the cursor's day, as a double-click on it would.
void convertCursorDay(WindowHandle window) {
    const std::optional<PageDay> cell = dayCursorCell();
    if (!cell) {
        platform::messageBeep(platform::BEEP_STANDARD);
        return;
    }
    if (convertDayAt(unitsDigitOffset(*cell), window)) {
        showConvertedDate(window);
    }
}

std::optional<CursorMove> cursorMoveOfKey(uintptr_t key) {
    switch (key) {
    case platform::KEY_LEFT:
        return CursorMove::previousDay;
    case platform::KEY_RIGHT:
        return CursorMove::nextDay;
    case platform::KEY_UP:
        return CursorMove::previousWeek;
    case platform::KEY_DOWN:
        return CursorMove::nextWeek;
    case platform::KEY_PAGE_UP:
        return CursorMove::previousMonth;
    case platform::KEY_PAGE_DOWN:
        return CursorMove::nextMonth;
    case platform::KEY_HOME:
        return CursorMove::firstDay;
    case platform::KEY_END:
        return CursorMove::lastDay;
    default:
        return std::nullopt;
    }
}

// Brings the cursor's cell into sight after a move: with its month's name and weekday row
// when it stands in the month's first week, with the page's top left corner on its first day.
void scrollCursorIntoView(WindowHandle window, const PageDay& cell, CursorMove move) {
    // The top line as the page opens, and the scroll bar's least position.
    constexpr int pageTopLine = 1;
    if (move == CursorMove::firstDay) {
        scrollCellIntoView(window, cell.line, cell.column, pageTopLine, firstShownColumn);
        return;
    }
    constexpr int monthHeadingLines = 2;
    const std::vector<PageDay> days = pageDays();
    const auto monthStart = std::find_if(
        days.begin(), days.end(), [&cell](const PageDay& day) { return day.slot == cell.slot; });
    const bool firstWeek = monthStart != days.end() && monthStart->line == cell.line;
    const int firstLine =
        firstWeek ? std::max(pageTopLine, cell.line - monthHeadingLines) : cell.line;
    scrollCellIntoView(window, cell.line, cell.column, firstLine, cell.column);
}

void moveCursorWithKey(WindowHandle window, CursorMove move) {
    if (!moveDayCursor(move)) {
        platform::messageBeep(platform::BEEP_STANDARD);
        return;
    }
    if (const std::optional<PageDay> cell = dayCursorCell()) {
        scrollCursorIntoView(window, *cell, move);
    }
    repaintYearPage(window);
    dayCursorMoved(window);
}

// The commands that Ctrl and a key give, as the menus show them.
std::optional<uint16_t> commandOfControlKey(uintptr_t key) {
    switch (key) {
    case 'P':
        return COMMAND_PRINT;
    case 'Q':
        return COMMAND_EXIT;
    case 'G':
        return COMMAND_GO_TO_DATE;
    case platform::KEY_PAGE_DOWN:
        return COMMAND_NEXT_YEAR;
    case platform::KEY_PAGE_UP:
        return COMMAND_PRECEDING_YEAR;
    default:
        return std::nullopt;
    }
}

void pressKey(WindowHandle window, uintptr_t key, intptr_t modifiers) {
    if ((static_cast<uintptr_t>(modifiers) & platform::MK_CONTROL) != 0) {
        if (key == platform::KEY_HOME) {
            showToday(window);
        } else if (const std::optional<uint16_t> command = commandOfControlKey(key)) {
            runCommand(window, *command);
        }
        return;
    }
    if (key == platform::KEY_RETURN) {
        convertCursorDay(window);
    } else if (key == platform::KEY_F1) {
        runCommand(window, COMMAND_HELP_INDEX);
    } else if (const std::optional<CursorMove> move = cursorMoveOfKey(key)) {
        moveCursorWithKey(window, *move);
    }
}

void resizeClientArea(platform::Size size) {
    clientHeight = static_cast<int16_t>((size.height / lineHeight + 1) * lineHeight);
    clientWidth = static_cast<int16_t>(size.width);
}

} // namespace

void resetShell() {
    previousLanguage = ENGLISH;
    saveOptionsOnExit = 0;
    calendarFont = platform::NO_FONT;
    lineHeight = 0;
    linePitch = 0;
    yearDialogProcedure = nullptr;
    easterDialogProcedure = nullptr;
    conversionDialogProcedure = nullptr;
    goToDateDialogProcedure = nullptr;
    settingsSaveFailureTold = false;
    settingsFileUnread = false;
    regionKeyStored = false;
    placeKeyStored = false;
    markedDayIsToday = true;
    resetPainting();
    resetDayTooltip();
    resetSkyPlace();
}

WindowHandle openMainWindow() {
    // A second copy finds the class registered already and uses it as it is.
    platform::registerWindowClass({.name = windowClass,
                                   .proc = POUTPOUT,
                                   .menuName = resource::englishMenu,
                                   .doubleClicks = true});
    const WindowHandle window = platform::createWindow(
        windowClass, windowCaption, platform::WINDOW_VSCROLL | platform::WINDOW_HSCROLL,
        windowWidth, windowHeight);
    // The whole page, as far as the screen allows.
    platform::sizeClientArea(window, wholePageSize());
    platform::showWindow(window);
    platform::updateWindow(window);
    scrollMarkedDayIntoView(window);
    return window;
}

int runDayGlass() {
    openMainWindow();
    return platform::runMessageLoop();
}

intptr_t POUTPOUT(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
    case platform::WM_CREATE:
        return createMainWindow(window);
    case platform::WM_PAINT:
        clearDayTooltipBox(window);
        platform::invalidateWindow(window, true);
        paintYearPage(window, viewYear, calendarFont);
        describeYearPage(window);
        return 0;
    case platform::WM_SIZE:
        if (lParam == 0) {
            return 0;
        }
        resizeClientArea(platform::sizeFromLParam(lParam));
        updateScrollRange(window);
        keepMarkedDayInSight(window);
        return platform::defaultWindowProc(window, message, wParam, lParam);
    case platform::WM_VSCROLL:
        scrollYearPage(window, wParam, static_cast<int16_t>(lParam & 0xFFFF));
        return 0;
    case platform::WM_HSCROLL:
        scrollYearPageSideways(window, wParam, static_cast<int16_t>(lParam & 0xFFFF));
        return 0;
    case platform::WM_MOUSEMOVE:
        hoverPage(window, platform::pointFromLParam(lParam));
        return 0;
    case platform::WM_TIMER:
        if (wParam == dayTooltipTimer) {
            dayTooltipDelayPassed(window);
        }
        return 0;
    case platform::WM_LBUTTONDOWN:
        hideDayTooltip(window);
        return platform::defaultWindowProc(window, message, wParam, lParam);
    case platform::WM_LBUTTONDBLCLK:
        if (hitTestDay(platform::pointFromLParam(lParam), window)) {
            showConvertedDate(window);
        }
        return 0;
    case platform::WM_KEYDOWN:
        hideDayTooltip(window);
        pressKey(window, wParam, lParam);
        return 0;
    case platform::WM_KILLFOCUS:
        hideDayTooltip(window);
        platform::invalidateWindow(window, true);
        return 0;
    case platform::WM_SETFOCUS:
        // The day cursor shows only while the page has the keyboard focus.
        platform::invalidateWindow(window, true);
        return 0;
    case platform::WM_COMMAND:
        hideDayTooltip(window);
        runCommand(window, wParam);
        scrollMarkedDayIntoView(window);
        return 0;
    case platform::WM_DESTROY:
        platform::postQuitMessage(0);
        return 0;
    default:
        return platform::defaultWindowProc(window, message, wParam, lParam);
    }
}

void yearForNewCalendar() {
    const int16_t oldKind = sourceCalendar;
    const int16_t newKind = targetCalendar;
    const KindDate firstDay{static_cast<int16_t>(viewYear), 1, 1};
    convertDate(oldKind, firstDay, oldKind); // only for the day number of that first day
    // Before the first Hebrew year shown, a calendar change opens that year.
    if (newKind == HEBREW && dayNumber < firstShownHebrewDay) {
        dstYear = yearRangeOf(HEBREW).first;
        return;
    }
    if (newKind == ISLAMIC && dayNumber < firstIslamicDay) {
        dstYear = yearRangeOf(ISLAMIC).first;
        return;
    }
    // A calendar that converts by the day number opens its first year before it (the Chinese
    // year 0 that day 1 falls in has no page).
    if (convertsByDayNumber(newKind)) {
        const std::optional<KindDate> date = dateOfDayIn(newKind, dayNumber);
        const int16_t first = yearRangeOf(newKind).first;
        dstYear = date && date->year >= first ? date->year : first;
        return;
    }
    convertDate(oldKind, firstDay, newKind);
}

bool yearOutOfRange(uint16_t year, int16_t kind) {
    const auto signedYear = static_cast<int16_t>(year);
    const YearRange range = yearRangeOf(kind);
    return signedYear < range.first || signedYear > range.last;
}

bool hitTestDay(platform::Point point, WindowHandle owner) {
    const std::optional<int> offset =
        dayDigitAt(point.x + scrollLeft, point.y, charWidth, linePitch, scrollTop);
    if (!offset) {
        platform::messageBeep(platform::BEEP_STANDARD);
        return false;
    }
    return convertDayAt(*offset, owner);
}
