// The tabular Islamic calendar: a 30-year cycle of 10631 days with eleven leap years.

#include <algorithm>

#include "engine/arithmetic.h"

namespace {

constexpr int32_t dayBeforeEpoch = firstIslamicDay - 1;
constexpr int32_t daysPerCycle = 10631;
constexpr int32_t yearsPerCycle = 30;
constexpr int32_t commonYearDays = 354;
constexpr int16_t lastMonth = 12; // Dhu'l-Hijja, one day longer in a leap year
constexpr int32_t leapYearsPerCycle = 11;
constexpr int32_t daysInTwoMonths = 59;
// The leap years of a cycle are the positions 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and 29: those
// whose 11 c + 14 leaves less than 11 over 30, so that (11 c + 14) div 30 counts the leap
// years among the first c, and day r of a cycle lies in position (30 (r - 1) + 10646) div
// 10631.
constexpr int32_t leapCountOffset = 14;
constexpr int32_t positionFromDaysOffset = 10646;

constexpr int32_t leapYearsInFirstYearsOfCycle(int32_t c) {
    return (leapYearsPerCycle * c + leapCountOffset) / yearsPerCycle;
}

// The days of a year before month m (1 to 13, 13 for the whole common year): the months
// alternate 30 and 29 days, 59 in two.
constexpr int32_t daysBeforeMonth(int32_t m) {
    return (daysInTwoMonths * (m - 1) + 1) / 2;
}

} // namespace

bool islamicIsLeap(int16_t y) {
    // Position 1 to 30 of y in its cycle.
    const int32_t position = ((y - 1) % yearsPerCycle + yearsPerCycle) % yearsPerCycle + 1;
    return leapYearsInFirstYearsOfCycle(position) > leapYearsInFirstYearsOfCycle(position - 1);
}

int16_t islamicDaysInMonth(int16_t y, int16_t m) {
    const bool leapMonth = m == lastMonth && islamicIsLeap(y);
    return static_cast<int16_t>(islamicMonthLengths[m - 1] + (leapMonth ? 1 : 0));
}

int32_t islamicYearStart(int16_t y) {
    const int32_t yearsPast = y - 1;
    const int32_t cycles = yearsPast / yearsPerCycle;
    const int32_t positionsPast = yearsPast % yearsPerCycle;
    return commonYearDays * yearsPast + leapYearsPerCycle * cycles +
           (positionsPast > 0 ? leapYearsInFirstYearsOfCycle(positionsPast) : 0);
}

int32_t islamicDayNumber(int16_t y, int16_t m, int16_t d) {
    return islamicYearStart(y) + daysBeforeMonth(std::clamp<int32_t>(m, 1, lastMonth + 1)) + d +
           dayBeforeEpoch;
}

KindDate islamicDate(int32_t n) {
    const int32_t t = n - dayBeforeEpoch;
    const int32_t cycles = t / daysPerCycle;
    const int32_t r = t % daysPerCycle;
    if (r <= 0) { // r = 0 is the last day of a cycle, whose thirtieth year is common
        return {static_cast<int16_t>(yearsPerCycle * cycles + (r < 0 ? 1 : 0)),
                static_cast<int16_t>(r < 0 ? 1 : lastMonth),
                static_cast<int16_t>(r < 0 ? r : 29)}; // a day before the epoch counts back
    }
    // Day r of a cycle (1 for 1 Muharram of its first year) lies in the position whose start
    // it has reached: the leap days before a position grow by 11 in 30 years.
    const int32_t position = (yearsPerCycle * (r - 1) + positionFromDaysOffset) / daysPerCycle;
    const int32_t dayOfYear =
        r - commonYearDays * (position - 1) - leapYearsInFirstYearsOfCycle(position - 1);
    // Day k of the year lies in month 1 + 2 (k - 1) div 59, of which Dhu'l-Hijja also takes
    // the leap day, 355.
    const int32_t month = std::min<int32_t>(1 + 2 * (dayOfYear - 1) / daysInTwoMonths, lastMonth);
    return packedKindDate(yearsPerCycle * cycles + position, month,
                          dayOfYear - daysBeforeMonth(month));
}

void islamicDateOf(int32_t n) {
    const KindDate date = islamicDate(n);
    dstYear = date.year;
    dstMonth = date.month;
    dstDay = date.day;
}
