#pragma once
// The year page: one year of viewCalendar as 50 lines of 72 code-page-1252 characters, the
// builders that write it, the marked day and the reading of a cell back into a date.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calendar.h"

struct Region;

// --- The page. ------------------------------------------------------------------------------
inline constexpr int pageLines = 50;
inline constexpr int pageColumns = 72;
inline constexpr int yearGridBytes = pageLines * pageColumns;
// Columns 0 and 1 are never written; painting and printing take columns 2..71.
inline constexpr int firstShownColumn = 2;
inline constexpr int lastShownColumn = 71;
inline constexpr int shownColumns = lastShownColumn - firstShownColumn + 1;

// Character of line L and column C is yearGrid[L * pageColumns + C]; no line ends.
extern std::array<char, yearGridBytes> yearGrid;
// What a character of the page holds where nothing is written.
inline constexpr char blank = ' ';

inline char& pageChar(int line, int column) {
    return yearGrid[line * pageColumns + column];
}

// Lines of the page per CalendarKind (entry 0 belongs to no kind): the length of the page
// shown, and the last line that a builder visits. Only the builders and resetYearPage write it.
extern std::array<int16_t, lastKind + 1> layoutLines;

void clearYearGrid();
// '0' + v for a digit value v.
char digitChar(int16_t v);
// Columns 2..71 of a page line, as painting, printing and the command line show them.
std::string_view shownText(int line);
// The same without its trailing blanks, as the command line prints it and readers read it.
std::string_view shownTextTrimmed(int line);

// --- The builders: each clears the page, sets its layoutLines entry and writes the year. ----
// They read viewCalendar, language and weekStartsSunday; decodeDayAt later reads viewYear,
// so callers show the year they build.
void buildCivilYear(uint16_t year);     // Gregorian kinds, Julian, Islamic, Republican
void buildHebrewYear(uint16_t year);    // HEBREW
void buildOldStyleYear(uint16_t year);  // GREGORIAN_UK in Old Style, up to lastOldStyleYear
void buildLaterKindYear(uint16_t year); // the kinds that convert by the day number
// The civil year of a region, on the civil page of viewCalendar, a Gregorian kind.
void buildRegionYear(const Region& region, uint16_t year);
// The year as the region numbered it, from its New Year to the next, as the Old Style page
// lays out a British year from 25 March: its months in bands of three, a thirteenth month
// alone in the fifth band. False, leaving the page blank, for a year of more than thirteen
// months, which a change of New Year made; a year with no day handled has none.
bool buildRegionLegalYear(const Region& region, uint16_t legalYear);
// Whether that page can be built.
bool regionLegalYearFitsPage(const Region& region, uint16_t legalYear);
// The calendar year and month of month slot 1..13 of that page, in reading order.
struct YearMonth {
    int16_t year;
    int16_t month;
};
std::optional<YearMonth> regionLegalYearMonth(const Region& region, uint16_t legalYear,
                                              int16_t slot);

enum class PageBuilder : int16_t {
    civil,
    hebrew,
    oldStyleYear,
    laterKind,
    region,
    regionLegalYear, // in Old Style, a region's year from its New Year, when it fits a page
};
// The builder of the page of viewCalendar (or viewRegion) for year, given oldStyle. The Hebrew and
// Old Style pages are built at every paint, the civil page only when the page cache differs.
PageBuilder pageBuilderFor(uint16_t year);
void buildPageWith(PageBuilder builder, uint16_t year);

// --- The title of a page. -------------------------------------------------------------------
// The year followed by the name of its calendar in the language, as the window's caption
// reads: "1995 — Gregorian (UK)", "5755 — Hébraïque". Old Style pages keep the British name.
std::string pageTitle(int16_t kind, uint16_t year, int16_t lang);
// The year followed by the region's name: "1712 — Sweden".
std::string regionPageTitle(const Region& region, uint16_t year, int16_t lang);

// --- The marked day. ------------------------------------------------------------------------
extern int16_t markerShown;  // 1 while the marked day is highlighted
extern int16_t markerMonth;  // month slot of the page, 1..13, in reading order
extern int16_t markerDay;    // day number as printed on the page
extern int16_t markerLine;   // where locateMarkedDay last found it,
extern int16_t markerColumn; // the column of its tens character

// Finds the cell of markerMonth and markerDay on the page; false, leaving markerLine and
// markerColumn as they were, when the page does not show that day.
bool locateMarkedDay();
// Marks the date of the last conversion (dstMonth, dstDay) on the page of viewCalendar and
// viewYear, turning the month into its slot on that page. oldStyleShift: the page is an
// Old Style page, whose year runs from 25 March.
void markConvertedDay(bool oldStyleShift);
// How the program opens: the year of viewCalendar that holds a standard Gregorian date
// becomes viewYear, with that day marked.
void showStandardDate(int16_t year, int16_t month, int16_t day);

// --- The page's days in date order. ---------------------------------------------------------
// A day the page shows: its month slot (as markerMonth counts them), its number, and the line
// and tens column of its cell.
struct PageDay {
    int16_t slot = 0;
    int16_t day = 0;
    int16_t line = 0;
    int16_t column = 0;
    friend bool operator==(const PageDay&, const PageDay&) = default;
};
// Every day of the page in date order: the month slots in reading order, each month's cells
// row by row. Days the page does not show, such as a reform's dropped days, have no cell.
std::vector<PageDay> pageDays();
// The page offset of a day's units digit, which a double-click on the day may hit.
int unitsDigitOffset(const PageDay& day);

// --- Reading the page back. -----------------------------------------------------------------
// The page offset (line * 72 + column) of the digit under a point of the window, or nothing
// when the point lies off the drawn text or on anything but a digit. Line scrollTop is drawn
// one linePitch below the top, column 2 from x = 2.
std::optional<int> dayDigitAt(int x, int y, int charWidth, int linePitch, int scrollTop);
// The cell holding the digit at offset o, either of its two: its slot, number, line and tens
// column, as pageDays gives it.
PageDay pageDayOfDigit(int o);
// What the cell holding the digit at offset o stands for: a date of viewCalendar in viewYear
// (of viewRegion on a region's page),
// in the numbering convert() reads (Hebrew slots 1..13, the Republican complementary days
// month 13), and its weekday (1 Sunday..7 Saturday, or the day of the décade, or the number
// of a complementary day). The registers are not touched.
struct CellDate {
    KindDate date;
    int16_t weekday;
};
CellDate dateOfCell(int o);
// A double-click's reading of a cell: dateOfCell's date into sourceCalendar (viewCalendar,
// or JULIAN with the Julian date of a region's day), srcYear, srcMonth and srcDay; returns
// its weekday, for clickedWeekday.
int16_t decodeDayAt(int o);

// --- First day of the week. -----------------------------------------------------------------
// Set weekStartsSunday and rotate the weekday abbreviations of both languages in place, so
// that position 0 holds the first day of the displayed week.
void startWeekOnSunday();
void startWeekOnMonday();

// Puts the page, layoutLines and the marked day back to their program-start values.
void resetYearPage();
