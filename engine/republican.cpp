// The French Republican calendar as it was used: 1 Vendémiaire I (22 September 1792)
// to 10 Nivôse XIV (31 December 1805).

#include "engine/arithmetic.h"

namespace {

constexpr int32_t dayBeforeEpoch = firstRepublicanDay - 1; // 21 September 1792
constexpr int32_t dayAfterLast = lastRepublicanDay + 1;    // 1 January 1806
constexpr int32_t daysPerMonth = 30;
constexpr int32_t thirtyDayMonths = 12;

int32_t yearLength(int16_t y) {
    return republicanIsLeap(y) ? 366 : 365;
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

void republicanDateOf(int32_t n) {
    if (n <= dayBeforeEpoch || n >= dayAfterLast) {
        dstMonth = 0;
        return;
    }
    const int32_t dayCount = n - dayBeforeEpoch;
    int32_t before = 0;
    for (int16_t y = 1; y <= lastRepublicanYear; ++y) {
        const int32_t total = before + yearLength(y);
        if (total == dayCount) { // the last complementary day
            dstYear = y;
            dstMonth = complementaryDaysMonth;
            dstDay = republicanDaysInMonth(y, complementaryDaysMonth);
            return;
        }
        if (total > dayCount) {
            const int32_t k = dayCount - before;
            dstYear = y;
            dstMonth = static_cast<int16_t>((k - 1) / daysPerMonth + 1);
            dstDay = static_cast<int16_t>(k % daysPerMonth == 0 ? daysPerMonth : k % daysPerMonth);
            return;
        }
        before = total;
    }
}
