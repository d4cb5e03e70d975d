// The page of a region's civil year: the civil page's four bands of three months, each month
// as the region counted it, with 30 February 1712 in Sweden and the dropped days left out.

#include <algorithm>
#include <optional>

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

namespace {

// One month of a legal year as a block shows it: its days from the first to the last in
// that year, with the dates the region dropped between.
struct LegalMonth {
    int16_t year = 0;
    int16_t month = 0;
    int16_t firstDay = 0;
    int16_t lastDay = 0;
    DayGap gap;
};

constexpr std::size_t mostBlocks = 13;

// Blanks block k of the band that begins on firstLine.
void blankBlock(int k, int firstLine) {
    const int firstColumn = weekBlockWidth * k;
    const int lastColumn = std::min(firstColumn + weekBlockWidth, pageColumns) - 1;
    for (int line = firstLine; line < firstLine + weekBandLines; ++line) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            pageChar(line, column) = blank;
        }
    }
}
constexpr int16_t legalYearLines = 45;
constexpr int16_t shortLegalYearLines = 36;

// The first day of legal year y: the legal year never goes back as the days go on, and a
// legal year begins at most a year before or after 1 January of its number.
std::optional<int32_t> firstDayOfLegalYear(const Region& region, int16_t y) {
    constexpr int32_t searchedDays = 3 * 366;
    const int32_t from =
        y > 1 ? regionMonthOf(region, static_cast<int16_t>(y - 1), 1).firstDayNumber : 1;
    for (int32_t n = from; n <= lastDayHandled && n < from + searchedDays; ++n) {
        const RegionDate date = regionDateOf(region, n);
        if (legalYearOf(region, date.date, n) == y) {
            return n;
        }
    }
    return std::nullopt;
}

// The months of a legal year in order, when they fit a page.
struct LegalYear {
    int32_t first = 0;
    std::array<LegalMonth, mostBlocks> months{};
    std::size_t count = 0;
};

std::optional<LegalYear> monthsOfLegalYear(const Region& region, int16_t y) {
    const std::optional<int32_t> first = firstDayOfLegalYear(region, y);
    if (!first) {
        return std::nullopt;
    }
    LegalYear year;
    year.first = *first;
    KindDate previous{};
    for (int32_t n = *first; n <= lastDayHandled; ++n) {
        const KindDate date = regionDateOf(region, n).date;
        if (legalYearOf(region, date, n) != y) {
            break;
        }
        if (year.count > 0 && date.year == previous.year && date.month == previous.month) {
            LegalMonth& month = year.months[year.count - 1];
            if (date.day != month.lastDay + 1) {
                month.gap = {month.lastDay, date.day};
            }
            month.lastDay = date.day;
        } else {
            if (year.count == mostBlocks) {
                return std::nullopt;
            }
            year.months[year.count++] = {date.year, date.month, date.day, date.day, {}};
        }
        previous = date;
    }
    return year;
}

} // namespace

bool regionLegalYearFitsPage(const Region& region, uint16_t legalYear) {
    return monthsOfLegalYear(region, static_cast<int16_t>(legalYear)).has_value();
}

std::optional<YearMonth> regionLegalYearMonth(const Region& region, uint16_t legalYear,
                                              int16_t slot) {
    const std::optional<LegalYear> year =
        monthsOfLegalYear(region, static_cast<int16_t>(legalYear));
    const auto i = static_cast<std::size_t>(slot - 1);
    if (!year || slot < 1 || i >= year->count) {
        return std::nullopt;
    }
    return YearMonth{year->months[i].year, year->months[i].month};
}

bool buildRegionLegalYear(const Region& region, uint16_t legalYear) {
    clearYearGrid();
    const std::optional<LegalYear> year =
        monthsOfLegalYear(region, static_cast<int16_t>(legalYear));
    if (!year) {
        return false;
    }
    const std::array<LegalMonth, mostBlocks>& months = year->months;
    const std::size_t count = year->count;
    layoutLines[viewCalendar] = count == mostBlocks ? legalYearLines : shortLegalYearLines;

    // The block of each band that month i goes into; the thirteenth is the lone block.
    const auto monthAt = [&](int band, int block) -> const LegalMonth* {
        const std::size_t i = band == loneMonthBand ? mostBlocks - 1 : weekBlocks * band + block;
        const bool shown = band == loneMonthBand ? block == loneMonthBlock : true;
        return shown && i < count ? &months[i] : nullptr;
    };
    WeekBand band;
    band.nextMonthPosition = displayedPosition(year->first);
    walkPageLines(
        weekBandLines, pageLines, layoutLines[viewCalendar],
        [&](int line, int b) {
            for (int k = 0; k < weekBlocks; ++k) {
                if (const LegalMonth* month = monthAt(b, k)) {
                    writeBlockHeading(line, b, k, month->month);
                }
            }
        },
        writeWeekdayRow,
        [&](int line, int b, int row) {
            if (row == 0) {
                for (int k = 0; k < weekBlocks; ++k) {
                    if (const LegalMonth* month = monthAt(b, k)) {
                        placeMonth(band, k, month->firstDay, month->lastDay, month->gap);
                    } else {
                        leaveBlockBlank(band, k);
                    }
                }
            }
            fillWeekRow(line, band, row);
        });
    // A year shorter than the page leaves weekday rows over blocks without a month.
    for (int b = 0; b < loneMonthBand; ++b) {
        for (int k = 0; k < weekBlocks; ++k) {
            if (monthAt(b, k) == nullptr) {
                const int firstLine = b * weekBandLines;
                blankBlock(k, firstLine);
            }
        }
    }
    return true;
}
