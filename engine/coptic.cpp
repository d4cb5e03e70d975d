// The Coptic calendar (the era of the Martyrs, from 29 August 284 Julian), and the arithmetic
// it shares with the Ethiopic calendar: twelve months of 30 days, then the thirteenth of 5
// days, or 6 in the year before a Julian leap year.

#include "engine/arithmetic.h"

namespace {

constexpr int32_t daysInFourYears = 1461;
constexpr int16_t daysPerMonth = 30;
constexpr int16_t thirteenthMonth = 13;
constexpr int16_t leapPosition = 3; // the year of four whose thirteenth month has 6 days
// Day t (0 for the first day) lies in year (4 t + 1463) div 1461: the leap day ends the
// third year of four.
constexpr int32_t yearsFromDaysOffset = 1463;

} // namespace

bool thirteenMonthIsLeap(int16_t y) {
    return y % 4 == leapPosition;
}

int16_t thirteenMonthDaysInMonth(int16_t y, int16_t m) {
    if (m < thirteenthMonth) {
        return daysPerMonth;
    }
    return static_cast<int16_t>(daysInCommonYear - (thirteenthMonth - 1) * daysPerMonth +
                                (thirteenMonthIsLeap(y) ? 1 : 0));
}

int32_t thirteenMonthDayNumber(int32_t firstDay, int16_t y, int16_t m, int16_t d) {
    return firstDay + daysInCommonYear * (y - 1) + y / 4 + daysPerMonth * (m - 1) + d - 1;
}

KindDate thirteenMonthDateOf(int32_t firstDay, int32_t n) {
    const int32_t t = n - firstDay;
    const auto y = static_cast<int16_t>((4 * t + yearsFromDaysOffset) / daysInFourYears);
    const int32_t dayOfYear = t - daysInCommonYear * (y - 1) - y / 4; // from 0
    return {y, static_cast<int16_t>(dayOfYear / daysPerMonth + 1),
            static_cast<int16_t>(dayOfYear % daysPerMonth + 1)};
}

int32_t copticDayNumber(int16_t y, int16_t m, int16_t d) {
    return thirteenMonthDayNumber(firstCopticDay, y, m, d);
}

KindDate copticDateOf(int32_t n) {
    return thirteenMonthDateOf(firstCopticDay, n);
}
