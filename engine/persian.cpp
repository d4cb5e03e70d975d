// The Persian (Solar Hijri) calendar by its 33-year arithmetic rule: eight leap years in
// every 33, the rule that ICU 72 applies to every year. Six months of 31 days, five of 30
// and Esfand of 29, or 30 in a leap year.

#include "engine/arithmetic.h"

namespace {

constexpr int32_t dayBeforeEpoch = firstPersianDay - 1;
constexpr int32_t yearsPerCycle = 33;
constexpr int32_t leapYearsPerCycle = 8;
// Year y is leap when (25 y + 11) mod 33 < 8, so (8 y + 21) div 33 counts the leap years
// before it, and (33 t + 3) div 12053 the whole years past at day t of the calendar
// (12053 days being 33 years).
constexpr int32_t leapFactor = 25;
constexpr int32_t leapOffset = 11;
constexpr int32_t leapCountOffset = 21;
constexpr int32_t daysPerCycle = 12053;
constexpr int32_t yearsFromDaysOffset = 3;
constexpr int16_t longMonths = 6; // Farvardin to Shahrivar, of 31 days
constexpr int16_t longMonth = 31;
constexpr int16_t shortMonth = 30;
constexpr int16_t esfand = 12;

constexpr int32_t leapYearsBefore(int32_t y) {
    return (leapYearsPerCycle * y + leapCountOffset) / yearsPerCycle;
}

// The days of a year before month m.
constexpr int32_t daysBeforeMonth(int32_t m) {
    return m <= longMonths + 1 ? longMonth * (m - 1)
                               : longMonth * longMonths + shortMonth * (m - 1 - longMonths);
}

} // namespace

bool persianIsLeap(int16_t y) {
    return (leapFactor * y + leapOffset) % yearsPerCycle < leapYearsPerCycle;
}

int16_t persianDaysInMonth(int16_t y, int16_t m) {
    if (m <= longMonths) {
        return longMonth;
    }
    return static_cast<int16_t>(m == esfand && !persianIsLeap(y) ? shortMonth - 1 : shortMonth);
}

int32_t persianDayNumber(int16_t y, int16_t m, int16_t d) {
    return dayBeforeEpoch + daysInCommonYear * (y - 1) + leapYearsBefore(y) + daysBeforeMonth(m) +
           d;
}

KindDate persianDateOf(int32_t n) {
    const int32_t t = n - firstPersianDay; // 0 on 1 Farvardin 1
    const auto y =
        static_cast<int16_t>(1 + (yearsPerCycle * t + yearsFromDaysOffset) / daysPerCycle);
    const int32_t dayOfYear = t - daysInCommonYear * (y - 1) - leapYearsBefore(y); // from 0
    const int32_t m = dayOfYear < longMonth * longMonths
                          ? dayOfYear / longMonth + 1
                          : (dayOfYear - longMonth * longMonths) / shortMonth + longMonths + 1;
    return {y, static_cast<int16_t>(m), static_cast<int16_t>(dayOfYear - daysBeforeMonth(m) + 1)};
}
