// The weekday of a year's first day, as a position in the displayed week.

#include "engine/arithmetic.h"

namespace {

constexpr int16_t firstGregorianYear = 1583; // began on a Saturday

// Sunday-based weekday 1..7 of a count of days past a Saturday.
int16_t weekdayAfterSaturday(int64_t days) {
    const int64_t w = (days % 7 + 7) % 7;
    return static_cast<int16_t>(w == 0 ? 7 : w);
}

int16_t asDisplayedPosition(int16_t sundayBased) {
    if (weekStartsSunday != 0) {
        return sundayBased;
    }
    return static_cast<int16_t>(sundayBased == 1 ? 7 : sundayBased - 1);
}

// Multiples of k in [from, to].
int32_t multiplesBetween(int32_t k, int32_t from, int32_t to) {
    if (to < from) {
        return 0;
    }
    return to / k - (from - 1) / k;
}

} // namespace

NewYearRule newYearRule(int16_t kind, int16_t y) {
    switch (kind) {
    case GREGORIAN_STANDARD:
    case GREGORIAN_FRANCE:
    case GREGORIAN_UK: {
        const int16_t reformYear = reformOf(kind).year();
        return y < reformYear ? RULE_JULIAN : y == reformYear ? RULE_REFORM_YEAR : RULE_GREGORIAN;
    }
    case JULIAN:
        return RULE_JULIAN;
    case ISLAMIC:
        return RULE_ISLAMIC;
    default:
        return RULE_NONE;
    }
}

int16_t julianNewYearWeekday(int16_t y) {
    const int32_t yearsBefore = y - 1;
    return asDisplayedPosition(weekdayAfterSaturday(yearsBefore + yearsBefore / 4));
}

int16_t gregorianNewYearWeekday(int16_t y) {
    const int32_t years = y - firstGregorianYear;
    const int32_t leapDays = multiplesBetween(4, 1584, y - 1);
    const int32_t skippedCenturies =
        multiplesBetween(100, 1700, y - 1) - multiplesBetween(400, 1700, y - 1);
    return asDisplayedPosition(weekdayAfterSaturday(years + leapDays - skippedCenturies));
}

int16_t islamicNewYearWeekday(int16_t y) {
    // 1 Muharram 1 was a Friday, six days after a Saturday.
    return asDisplayedPosition(weekdayAfterSaturday(islamicYearStart(y) + 6));
}

int16_t newYearWeekday(NewYearRule rule, int16_t y) {
    switch (rule) {
    case RULE_ISLAMIC:
        return islamicNewYearWeekday(y);
    case RULE_GREGORIAN:
        return gregorianNewYearWeekday(y);
    default: // a reform year begins in the Julian calendar
        return julianNewYearWeekday(y);
    }
}
