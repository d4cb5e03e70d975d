// The Old Style page of the British calendar: the Julian year from 25 March to the following
// 24 March, whose January to March belong to the next calendar year.

#include "layout/page_parts.h"

namespace {

constexpr int16_t newYearDay = oldStyleNewYear.day;
constexpr int16_t lastDayOfOldYear = oldStyleNewYear.day - 1;
constexpr int16_t march = oldStyleNewYear.month;
constexpr int monthsPerYear = 12;
constexpr int daysBeforeMarch25 = 83; // from 1 January, with a February of 28 days

// The last Old Style year ended on 31 December, so its page stops after December.
constexpr int16_t shortenedYear = lastOldStyleYear;
constexpr int16_t shortenedYearLines = 36;
constexpr int16_t oldStyleLines = 45;
constexpr int firstColumnAfterDecember = 25;
constexpr int firstLineOfDecember = 27;
constexpr int lastLineOfDecember = 35;

int16_t march25Position(int16_t y) {
    const int leapDay = isLeapYear(GREGORIAN_UK, y);
    return positionAfter(julianNewYearWeekday(y), daysBeforeMarch25 + leapDay);
}

// Bands 0 to 3 run from 25 March through December to February; the fifth band holds
// 1 to 24 March of the next calendar year alone.
void fillOldStyleDayRow(WeekBand& band, int line, int b, int row, int16_t y) {
    if (row == 0 && b == loneMonthBand) {
        leaveBlockBlank(band, 0);
        placeMonth(band, loneMonthBlock, 1, lastDayOfOldYear);
        leaveBlockBlank(band, 2);
    } else if (row == 0) {
        for (int k = 0; k < weekBlocks; ++k) {
            const auto month =
                static_cast<int16_t>((march - 1 + weekBlocks * b + k) % monthsPerYear + 1);
            const auto calendarYear = static_cast<int16_t>(month < march ? y + 1 : y);
            const int16_t firstDay = b == 0 && k == 0 ? newYearDay : 1;
            placeMonth(band, k, firstDay, civilDaysInMonth(GREGORIAN_UK, calendarYear, month));
        }
    }
    fillWeekRow(line, band, row);
}

} // namespace

void buildOldStyleYear(uint16_t year) {
    clearYearGrid();
    const auto y = static_cast<int16_t>(year);
    const bool shortened = y == shortenedYear;
    layoutLines[GREGORIAN_UK] = shortened ? shortenedYearLines : oldStyleLines;

    WeekBand band;
    band.nextMonthPosition = march25Position(y);
    walkPageLines(weekBandLines, pageLines, layoutLines[viewCalendar], writeOldStyleHeadings,
                  writeWeekdayRow,
                  [&](int line, int b, int row) { fillOldStyleDayRow(band, line, b, row, y); });
    if (shortened) {
        blankRightOf(firstColumnAfterDecember, firstLineOfDecember, lastLineOfDecember);
    }
}
