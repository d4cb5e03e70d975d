// The tabular Islamic calendar: a 30-year cycle of 10631 days with eleven leap years.

#include <algorithm>

#include "engine/arithmetic.h"

using namespace tabularIslamic;

bool islamicIsLeap(int16_t y) {
    // Position 1 to 30 of y in its cycle.
    const int32_t position = ((y - 1) % yearsPerCycle + yearsPerCycle) % yearsPerCycle + 1;
    return leapYearsInFirstYearsOfCycle(position) > leapYearsInFirstYearsOfCycle(position - 1);
}

int16_t islamicDaysInMonth(int16_t y, int16_t m) {
    const bool leapMonth = m == lastMonth && islamicIsLeap(y);
    return static_cast<int16_t>(islamicMonthLengths[m - 1] + (leapMonth ? 1 : 0));
}

int32_t islamicYearStart(int16_t y) {
    const int32_t yearsPast = y - 1;
    const int32_t cycles = yearsPast / yearsPerCycle;
    const int32_t positionsPast = yearsPast % yearsPerCycle;
    return commonYearDays * yearsPast + leapYearsPerCycle * cycles +
           (positionsPast > 0 ? leapYearsInFirstYearsOfCycle(positionsPast) : 0);
}

int32_t islamicDayNumber(int16_t y, int16_t m, int16_t d) {
    return islamicYearStart(y) + daysBeforeMonth(std::clamp<int32_t>(m, 1, lastMonth + 1)) + d +
           dayBeforeEpoch;
}

void islamicDateOf(int32_t n) {
    const KindDate date = islamicDate(n);
    dstYear = date.year;
    dstMonth = date.month;
    dstDay = date.day;
}
