// Whether a date exists in its calendar kind: the check made before a typed date is
// converted, since convert() itself reads any date as a plain count of days.

#include "engine/arithmetic.h"

namespace {

constexpr int32_t adarOne = 6; // the one Adar of a common year
constexpr int32_t adarTwo = 7;

// convert() writes 1 January to 24 March of year 1 as Old Style year 0, so that year is
// accepted for those days.
bool yearInRange(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyleOn) {
    const YearRange range = yearRangeOf(kind);
    if (y == range.first - 1) {
        return oldStyleShifted(kind, y, m, d, oldStyleOn);
    }
    return y >= range.first && y <= range.last;
}

int32_t civilMonthLength(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyleOn) {
    const int32_t countedYear = oldStyleShifted(kind, y, m, d, oldStyleOn) ? y + 1 : y;
    return civilDaysInMonth(kind, static_cast<int16_t>(countedYear), static_cast<int16_t>(m));
}

// 0 for Adar II in a common year, which has one Adar only. Leaves the year's kind in the
// Hebrew registers.
int32_t hebrewMonthLengthInYear(int32_t y, int32_t slot) {
    hebrewNewYear(static_cast<int16_t>(y));
    const bool leap = hebrewIsLeap(static_cast<int16_t>(y)) == 1;
    if (!leap && slot == adarTwo) {
        return 0;
    }
    if (!leap && slot == adarOne) {
        return hebrewMonthLengths[adarTwo - 1]; // a common year's Adar has the 29 days of Adar II
    }
    return hebrewMonthLength(static_cast<int16_t>(slot), hebrewYearKind);
}

int32_t monthLength(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyleOn) {
    switch (kind) {
    case HEBREW:
        return hebrewMonthLengthInYear(y, m);
    case ISLAMIC:
        return islamicDaysInMonth(static_cast<int16_t>(y), static_cast<int16_t>(m));
    case REPUBLICAN:
        return republicanDaysInMonth(static_cast<int16_t>(y), static_cast<int16_t>(m));
    default:
        return civilMonthLength(kind, y, m, d, oldStyleOn);
    }
}

// The dates a Gregorian kind dropped: those between its last Julian and first Gregorian day.
bool inReformGap(int16_t kind, int32_t y, int32_t m, int32_t d) {
    if (kind != GREGORIAN_STANDARD && kind != GREGORIAN_FRANCE && kind != GREGORIAN_UK) {
        return false;
    }
    const Reform& reform = reformOf(kind);
    return y == reform.year() && m == reform.month() && d > reform.lastJulianDate.day &&
           d < reform.firstGregorianDate.day;
}

bool afterLastRepublicanDay(int32_t y, int32_t m, int32_t d) {
    return republicanDayNumber(static_cast<int16_t>(y), static_cast<int16_t>(m),
                               static_cast<int16_t>(d)) > lastRepublicanDay;
}

} // namespace

int16_t monthsInYear(int16_t kind) {
    constexpr int16_t civilMonths = 12;
    constexpr int16_t lunisolarMonths = 13; // Hebrew leap year slots; Republican months and the
                                            // complementary days
    const bool thirteen = kind == HEBREW || kind == REPUBLICAN ||
                          (convertsByDayNumber(kind) && monthsInYearOf(kind, 1) > civilMonths);
    return thirteen ? lunisolarMonths : civilMonths;
}

bool dateExists(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyleOn) {
    if (convertsByDayNumber(kind)) {
        const YearRange range = yearRangeOf(kind);
        return y >= range.first && y <= range.last && d >= 1 &&
               d <= monthLengthIn(kind, static_cast<int16_t>(y), static_cast<int16_t>(m));
    }
    if (kind < firstCalendarKind || kind > lastCalendarKind) {
        return false;
    }
    if (!yearInRange(kind, y, m, d, oldStyleOn) || m < 1 || m > monthsInYear(kind) || d < 1 ||
        d > monthLength(kind, y, m, d, oldStyleOn)) {
        return false;
    }
    return !inReformGap(kind, y, m, d) && !(kind == REPUBLICAN && afterLastRepublicanDay(y, m, d));
}
