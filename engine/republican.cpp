// The French Republican calendar as it was used: 1 Vendémiaire I (22 September 1792)
// to 10 Nivôse XIV (31 December 1805).

#include "engine/arithmetic.h"

namespace {

constexpr int32_t dayBeforeEpoch = firstRepublicanDay - 1; // 21 September 1792
constexpr int32_t dayAfterLast = lastRepublicanDay + 1;    // 1 January 1806
constexpr int32_t daysPerMonth = 30;
constexpr int32_t thirtyDayMonths = 12;

constexpr int32_t commonYearLength = 365;

int32_t yearLength(int16_t y) {
    return republicanIsLeap(y) ? commonYearLength + 1 : commonYearLength;
}

// The days of the years before y, their sixth complementary days included.
int32_t daysBeforeYear(int16_t y) {
    int32_t leapYearsBefore = 0;
    for (int16_t year = 1; year < y; ++year) {
        leapYearsBefore += republicanIsLeap(year) ? 1 : 0;
    }
    return commonYearLength * (y - 1) + leapYearsBefore;
}

} // namespace

// The years that had a sixth complementary day.
bool republicanIsLeap(int16_t y) {
    return y == 3 || y == 7 || y == 11;
}

int16_t republicanDaysInMonth(int16_t y, int16_t m) {
    return static_cast<int16_t>(m == complementaryDaysMonth
                                    ? yearLength(y) - thirtyDayMonths * daysPerMonth
                                    : daysPerMonth);
}

int32_t republicanDayNumber(int16_t y, int16_t m, int16_t d) {
    int32_t leapYearsBefore = 0;
    for (int16_t year = 1; year < y && year < lastRepublicanYear; ++year) {
        leapYearsBefore += republicanIsLeap(year) ? 1 : 0;
    }
    return 365 * (y - 1) + leapYearsBefore + daysPerMonth * (m - 1) + d + dayBeforeEpoch;
}

KindDate republicanDateAt(int32_t n) {
    // 365 days a year puts the day in its year or the next; the leap days before settle it.
    const int32_t dayCount = n - dayBeforeEpoch;
    auto y = static_cast<int16_t>((dayCount - 1) / commonYearLength + 1);
    while (daysBeforeYear(y) >= dayCount) {
        --y;
    }
    const int32_t k = dayCount - daysBeforeYear(y); // 1 for 1 Vendémiaire
    return {y, static_cast<int16_t>((k - 1) / daysPerMonth + 1),
            static_cast<int16_t>((k - 1) % daysPerMonth + 1)};
}

void republicanDateOf(int32_t n) {
    if (n <= dayBeforeEpoch || n >= dayAfterLast) {
        dstMonth = 0;
        return;
    }
    const KindDate date = republicanDateAt(n);
    dstYear = date.year;
    dstMonth = date.month;
    dstDay = date.day;
}
