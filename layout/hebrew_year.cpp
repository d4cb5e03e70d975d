// The Hebrew page: Tishri to Elul, four bands of three months, and in a leap year a fifth
// band with Elul alone.

#include "layout/page_parts.h"

namespace {

constexpr int16_t commonYearLines = 36;
constexpr int16_t leapYearLines = 45;
constexpr int hebrewBands = 5;

// Entries of the month-length table that each block shows. A common year skips Adar I
// (entry 5): its one Adar takes the 29 days of entry 6.
constexpr int noMonth = -1;
using HebrewBands = std::array<std::array<int, weekBlocks>, hebrewBands>;
constexpr HebrewBands commonYearMonths = {
    {{0, 1, 2}, {3, 4, 6}, {7, 8, 9}, {10, 11, 12}, {noMonth, noMonth, noMonth}}};
constexpr HebrewBands leapYearMonths = {
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {noMonth, 12, noMonth}}};

void fillHebrewDayRow(WeekBand& band, int line, int b, int row, bool leap, int16_t kind) {
    if (row == 0) {
        const HebrewBands& months = leap ? leapYearMonths : commonYearMonths;
        for (int k = 0; k < weekBlocks; ++k) {
            const int entry = months[b][k];
            if (entry == noMonth) {
                leaveBlockBlank(band, k);
            } else {
                placeMonth(band, k, 1, hebrewMonthLength(static_cast<int16_t>(entry + 1), kind));
            }
        }
    }
    fillWeekRow(line, band, row);
}

} // namespace

void buildHebrewYear(uint16_t year) {
    clearYearGrid();
    const auto y = static_cast<int16_t>(year);
    hebrewNewYear(y);
    const int16_t kind = hebrewYearKind;
    const bool leap = hebrewIsLeap(y) != 0;
    layoutLines[HEBREW] = leap ? leapYearLines : commonYearLines;

    WeekBand band;
    band.nextMonthPosition = hebrewNewYearWeekday;
    walkPageLines(
        weekBandLines, pageLines, layoutLines[viewCalendar],
        [leap](int line, int b) { writeHebrewHeadings(line, b, leap); }, writeWeekdayRow,
        [&](int line, int b, int row) { fillHebrewDayRow(band, line, b, row, leap, kind); });
}
