// Easter Sunday in the standard Gregorian calendar, from a fixed table of nineteen
// paschal full moons (those of 1900 to 2199), used for every year.

#include "engine/calendar.h"

namespace {

constexpr int32_t lastJulianDay = 577737; // 4 October 1582
constexpr int16_t daysToReformYearEnd = 78;
constexpr int16_t reformYear = 1582;

} // namespace

const MonthDay paschalFullMoons[19] = {
    {4, 14}, {4, 3},  {3, 23}, {4, 11}, {3, 31}, {4, 18}, {4, 8},  {3, 28}, {4, 16}, {4, 5},
    {3, 25}, {4, 13}, {4, 2},  {3, 22}, {4, 10}, {3, 30}, {4, 17}, {4, 7},  {3, 27}};

void easterSunday(int16_t y) {
    // A year is never negative here, but the table index must stay inside it anyway.
    const MonthDay fullMoon = paschalFullMoons[(y % 19 + 19) % 19];
    sourceCalendar = GREGORIAN_STANDARD;
    targetCalendar = GREGORIAN_STANDARD;
    srcYear = y;
    srcMonth = fullMoon.month;
    srcDay = fullMoon.day;
    convert();
    const int32_t p = dayNumber;
    // 0 Saturday, 1 Sunday, ... 6 Friday: day number 1 was a Saturday.
    const int32_t w = p % 7 == 0 ? 6 : p % 7 - 1;
    // The first Sunday after the full moon, a week later when the moon falls on a Sunday.
    const int32_t easter = w == 0 ? p + 1 : p + 8 - w;
    gregorianDateAfterReform(easter - lastJulianDay, daysToReformYearEnd, reformYear);
}
