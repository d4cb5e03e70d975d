// The page of a region's civil year: the civil page's four bands of three months, each month
// as the region counted it, with 30 February 1712 in Sweden and the dropped days left out.

#include "engine/regions.h"
#include "layout/page_parts.h"

namespace {

constexpr int monthsPerYear = 12;
constexpr int16_t regionPageLines = 36;

// The position of day n in the displayed week, 1..7.
int16_t displayedPosition(int32_t n) {
    const int16_t sundayBased = weekdayOfDayNumber(n);
    if (weekStartsSunday != 0) {
        return sundayBased;
    }
    return static_cast<int16_t>(sundayBased == 1 ? daysPerWeek : sundayBased - 1);
}

} // namespace

void buildRegionYear(const Region& region, uint16_t year) {
    clearYearGrid();
    const auto y = static_cast<int16_t>(year);
    std::array<RegionMonth, monthsPerYear> months{};
    for (int m = 1; m <= monthsPerYear; ++m) {
        months[m - 1] = regionMonthOf(region, y, static_cast<int16_t>(m));
    }
    layoutLines[viewCalendar] = regionPageLines;

    WeekBand band;
    band.nextMonthPosition = displayedPosition(months[0].firstDayNumber);
    walkPageLines(weekBandLines, pageLines, layoutLines[viewCalendar], writeCivilHeadings,
                  writeWeekdayRow, [&](int line, int b, int row) {
                      if (row == 0) {
                          for (int k = 0; k < weekBlocks; ++k) {
                              const RegionMonth& month = months[weekBlocks * b + k];
                              placeMonth(band, k, month.firstDay, month.lastDay,
                                         {month.gapLastBefore, month.gapFirstAfter});
                          }
                      }
                      fillWeekRow(line, band, row);
                  });
}
