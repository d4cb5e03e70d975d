// The French Republican calendar as it was used: 1 Vendémiaire I (22 September 1792)
// to 10 Nivôse XIV (31 December 1805).

#include "engine/calendar.h"

namespace {

constexpr int32_t dayBeforeEpoch = firstRepublicanDay - 1; // 21 September 1792
constexpr int32_t dayAfterLast = lastRepublicanDay + 1;    // 1 January 1806
constexpr int16_t lastYear = 14;
constexpr int32_t daysPerMonth = 30;
constexpr int32_t thirtyDayMonths = 12;

int32_t yearLength(int16_t y) {
    return isLeapYear(REPUBLICAN, y) ? 366 : 365;
}

} // namespace

int16_t republicanDaysInMonth(int16_t y, int16_t m) {
    return static_cast<int16_t>(m == complementaryDaysMonth
                                    ? yearLength(y) - thirtyDayMonths * daysPerMonth
                                    : daysPerMonth);
}

int32_t republicanDayNumber(int16_t y, int16_t m, int16_t d) {
    const int32_t leapYearsBefore = y <= 3 ? 0 : y <= 7 ? 1 : y <= 11 ? 2 : 3;
    return 365 * (y - 1) + leapYearsBefore + daysPerMonth * (m - 1) + d + dayBeforeEpoch;
}

void republicanDateOf(int32_t n) {
    if (n <= dayBeforeEpoch || n >= dayAfterLast) {
        dstMonth = 0;
        return;
    }
    const int32_t dayCount = n - dayBeforeEpoch;
    int32_t before = 0;
    for (int16_t y = 1; y <= lastYear; ++y) {
        const int32_t total = before + yearLength(y);
        if (total == dayCount) { // the last complementary day
            dstYear = y;
            dstMonth = 13;
            dstDay = static_cast<int16_t>(yearLength(y) - 360);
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
