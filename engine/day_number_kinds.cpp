// The kinds that convert through the day number alone: each calendar's pair of day number
// and date, and its months, by kind.

#include "engine/arithmetic.h"

namespace {

constexpr int16_t twelveMonths = 12;
constexpr int16_t thirteenMonths = 13;

int32_t firstDayOf(int16_t kind) {
    switch (kind) {
    case PERSIAN:
        return firstPersianDay;
    case ETHIOPIC:
        return firstEthiopicDay;
    case COPTIC:
        return firstCopticDay;
    case INDIAN:
        return firstIndianDay;
    default:
        return lastDayHandled + 1;
    }
}

} // namespace

std::optional<KindDate> dateOfDayIn(int16_t kind, int32_t n) {
    if (n < firstDayOf(kind)) {
        return std::nullopt;
    }
    switch (kind) {
    case PERSIAN:
        return persianDateOf(n);
    case ETHIOPIC:
        return ethiopicDateOf(n);
    case COPTIC:
        return copticDateOf(n);
    case INDIAN:
        return indianDateOf(n);
    default:
        return std::nullopt;
    }
}

int32_t dayNumberIn(int16_t kind, KindDate date) {
    switch (kind) {
    case PERSIAN:
        return persianDayNumber(date.year, date.month, date.day);
    case ETHIOPIC:
        return ethiopicDayNumber(date.year, date.month, date.day);
    case COPTIC:
        return copticDayNumber(date.year, date.month, date.day);
    case INDIAN:
        return indianDayNumber(date.year, date.month, date.day);
    default:
        return 0;
    }
}

int16_t monthsInYearOf(int16_t kind, int16_t /*y*/) {
    return kind == ETHIOPIC || kind == COPTIC ? thirteenMonths : twelveMonths;
}

int16_t monthLengthIn(int16_t kind, int16_t y, int16_t m) {
    if (m < 1 || m > monthsInYearOf(kind, y)) {
        return 0;
    }
    switch (kind) {
    case PERSIAN:
        return persianDaysInMonth(y, m);
    case ETHIOPIC:
    case COPTIC:
        return thirteenMonthDaysInMonth(y, m);
    case INDIAN:
        return indianDaysInMonth(y, m);
    default:
        return 0;
    }
}
