// Easter Sunday in the standard Gregorian calendar. The paschal full moon comes from the
// Gregorian computus: the golden number gives the moon's place in its 19-year cycle, the
// epact its age on 1 January, corrected per century for the leap days the Gregorian calendar
// drops (solar) and for the drift of the 19-year cycle against the moon (lunar).

#include "engine/arithmetic.h"

namespace {

constexpr int32_t lunarCycleYears = 19;
constexpr int32_t lunationDays = 30; // epacts count the days of a 30-day lunar month
constexpr int32_t marchDays = 31;
constexpr int32_t fullMoonOfEpactZero = 44; // 13 April, counted in days from 1 March
constexpr int32_t earliestFullMoon = 21;    // 21 March

// Years before 1 would give negative remainders; their Easter is never asked for, but the
// full moon must still be a date.
int32_t nonNegativeRemainder(int32_t n, int32_t divisor) {
    return (n % divisor + divisor) % divisor;
}

// 1 to 19: the year's place in the 19-year lunar cycle.
int32_t goldenNumber(int32_t y) {
    return nonNegativeRemainder(y, lunarCycleYears) + 1;
}

// The leap days the Gregorian calendar has dropped from the Julian one, less the reform's ten.
int32_t solarCorrection(int32_t century) {
    return 3 * century / 4 - 12;
}

// The days the moon has gained on the 19-year cycle since the reform, eight in 2500 years.
int32_t lunarCorrection(int32_t century) {
    return (8 * century + 5) / 25 - 5;
}

// The moon's age at the start of the year, 0 to 29, with two exceptions: 24, and 25 after the
// eleventh year of the cycle, count one day older, which keeps the full moon on or before 18 April
// and never on the same date twice in a cycle.
int32_t epact(int32_t y) {
    const int32_t golden = goldenNumber(y);
    const int32_t century = y / 100 + 1;
    const int32_t e = nonNegativeRemainder(
        11 * golden + 20 + lunarCorrection(century) - solarCorrection(century), lunationDays);
    const bool oneDayOlder = e == 24 || (e == 25 && golden > 11);
    return oneDayOlder ? e + 1 : e;
}

} // namespace

MonthDay paschalFullMoon(int16_t y) {
    int32_t day = fullMoonOfEpactZero - epact(y);
    if (day < earliestFullMoon) {
        day += lunationDays;
    }
    if (day > marchDays) {
        return {4, static_cast<int16_t>(day - marchDays)};
    }
    return {3, static_cast<int16_t>(day)};
}

void easterSunday(int16_t y) {
    const MonthDay fullMoon = paschalFullMoon(y);
    convertDate(GREGORIAN_STANDARD, {y, fullMoon.month, fullMoon.day}, GREGORIAN_STANDARD);
    const int32_t p = dayNumber;
    // 0 Saturday, 1 Sunday, ... 6 Friday: day number 1 was a Saturday.
    const int32_t w = p % 7 == 0 ? 6 : p % 7 - 1;
    // The first Sunday after the full moon, a week later when the moon falls on a Sunday.
    const int32_t easter = w == 0 ? p + 1 : p + 8 - w;
    const Reform& reform = reformOf(GREGORIAN_STANDARD);
    gregorianDateAfterReform(easter - reform.lastJulianDay, reform.daysToYearEnd, reform.year());
}

MonthDay julianPaschalFullMoon(int16_t y) {
    // Each year of the cycle the full moon falls 11 days earlier, 19 later modulo a lunation;
    // in the first year of the cycle it falls 15 days after 21 March.
    constexpr int32_t julianMoonShiftPerYear = 19;
    constexpr int32_t julianMoonOfFirstYear = 15;
    const int32_t place = nonNegativeRemainder(y, lunarCycleYears);
    const int32_t day =
        earliestFullMoon +
        nonNegativeRemainder(julianMoonShiftPerYear * place + julianMoonOfFirstYear, lunationDays);
    if (day > marchDays) {
        return {4, static_cast<int16_t>(day - marchDays)};
    }
    return {3, static_cast<int16_t>(day)};
}
