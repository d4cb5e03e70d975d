// The page of a calendar that converts by the day number: its months in bands of three, each
// beginning where the month before ended, and a thirteenth month alone in a fifth band.

#include "layout/page_parts.h"

namespace {

constexpr int16_t twelveMonthLines = 36;
constexpr int16_t thirteenMonthLines = 45;
constexpr int16_t twelveMonths = 12;

// The weekday of a day as a position in the displayed week, 1..7.
int16_t displayedPosition(int32_t n) {
    const int16_t sundayBased = weekdayOfDayNumber(n);
    if (weekStartsSunday != 0) {
        return sundayBased;
    }
    return static_cast<int16_t>(sundayBased == 1 ? daysPerWeek : sundayBased - 1);
}

void fillDayRow(WeekBand& band, int line, int b, int row, int16_t y, int16_t months) {
    if (row == 0) {
        for (int k = 0; k < weekBlocks; ++k) {
            const bool lone = b == loneMonthBand;
            const int month = lone ? loneMonthSlot : weekBlocks * b + k + 1;
            if ((lone && k != loneMonthBlock) || month > months) {
                leaveBlockBlank(band, k);
            } else {
                placeMonth(band, k, 1, monthLengthIn(viewCalendar, y, static_cast<int16_t>(month)));
            }
        }
    }
    fillWeekRow(line, band, row);
}

} // namespace

void buildLaterKindYear(uint16_t year) {
    clearYearGrid();
    const auto y = static_cast<int16_t>(year);
    const int16_t months = monthsInYearOf(viewCalendar, y);
    layoutLines[static_cast<std::size_t>(viewCalendar)] =
        months > twelveMonths ? thirteenMonthLines : twelveMonthLines;

    WeekBand band;
    band.nextMonthPosition = displayedPosition(dayNumberIn(viewCalendar, {y, 1, 1}));
    walkPageLines(
        weekBandLines, pageLines, layoutLines[static_cast<std::size_t>(viewCalendar)],
        [y](int line, int b) { writeLaterKindHeadings(line, b, y); }, writeWeekdayRow,
        [&](int line, int b, int row) { fillDayRow(band, line, b, row, y, months); });
}
