// The tabular Islamic calendar: a 30-year cycle of 10631 days with eleven leap years.

#include "engine/arithmetic.h"
#include "engine/month_walk.h"

namespace {

constexpr int32_t dayBeforeEpoch = firstIslamicDay - 1;
constexpr int32_t daysPerCycle = 10631;
constexpr int32_t yearsPerCycle = 30;
constexpr int32_t commonYearDays = 354;
constexpr int16_t lastMonth = 12; // Dhu'l-Hijja, one day longer in a leap year

// The lengths of the years of a cycle, the eleven leap years having 355 days.
constexpr int16_t islamicYearLengths[30] = {354, 355, 354, 354, 355, 354, 355, 354, 354, 355,
                                            354, 354, 355, 354, 354, 355, 354, 355, 354, 354,
                                            355, 354, 354, 355, 354, 355, 354, 354, 355, 354};

} // namespace

bool islamicIsLeap(int16_t y) {
    return islamicYearLengths[((y - 1) % yearsPerCycle + yearsPerCycle) % yearsPerCycle] ==
           commonYearDays + 1;
}

int16_t islamicDaysInMonth(int16_t y, int16_t m) {
    const bool leapMonth = m == lastMonth && islamicIsLeap(y);
    return static_cast<int16_t>(islamicMonthLengths[m - 1] + (leapMonth ? 1 : 0));
}

int32_t islamicYearStart(int16_t y) {
    const int32_t yearsPast = y - 1;
    const int32_t cycles = yearsPast / yearsPerCycle;
    const int32_t positionsPast = yearsPast % yearsPerCycle;
    int32_t leapYearsPast = 0;
    for (int32_t position = 0; position < positionsPast; ++position) {
        leapYearsPast += islamicYearLengths[position] - commonYearDays;
    }
    return commonYearDays * yearsPast + 11 * cycles + leapYearsPast;
}

int32_t islamicDayNumber(int16_t y, int16_t m, int16_t d) {
    int32_t count = islamicYearStart(y);
    for (int month = 1; month < m && month <= 12; ++month) {
        count += islamicMonthLengths[month - 1];
    }
    return count + d + dayBeforeEpoch;
}

void islamicDateOf(int32_t n) {
    const int32_t t = n - dayBeforeEpoch;
    const int32_t cycles = t / daysPerCycle;
    const int32_t r = t % daysPerCycle;
    if (r == 0) { // the last day of a cycle, whose thirtieth year is common
        dstYear = static_cast<int16_t>(yearsPerCycle * cycles);
        dstMonth = 12;
        dstDay = 29;
        return;
    }
    int32_t before = 0;
    for (int k = 0; k < yearsPerCycle; ++k) {
        const int32_t length = islamicYearLengths[k];
        const int32_t year = yearsPerCycle * cycles + k + 1;
        if (before + length == r) {
            dstYear = static_cast<int16_t>(year);
            dstMonth = 12;
            dstDay = static_cast<int16_t>(length - commonYearDays + 29);
            return;
        }
        if (before + length > r || k == yearsPerCycle - 1) {
            // At most day 354 here, so the common month table suffices.
            const MonthAndDay md =
                walkMonths(r - before, 12, [](int m) { return islamicMonthLengths[m - 1]; });
            dstYear = static_cast<int16_t>(year);
            dstMonth = static_cast<int16_t>(md.month);
            dstDay = static_cast<int16_t>(md.day);
            return;
        }
        before += length;
    }
}
