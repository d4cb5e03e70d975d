// Julian day counts and dates, Gregorian dates after a reform, and the leap test of every kind
// (the Islamic and Republican rules are those of their own sources).

#include <algorithm>

#include "engine/arithmetic.h"

namespace {

constexpr bool isJulianLeap(int32_t y) {
    return y % 4 == 0;
}

constexpr bool isGregorianLeap(int32_t y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int16_t monthLength(int month, bool leap) {
    return static_cast<int16_t>(civilMonthLengths[month - 1] + (month == 2 && leap ? 1 : 0));
}

void writeDate(const KindDate& date) {
    dstYear = date.year;
    dstMonth = date.month;
    dstDay = date.day;
}

// Days of the Gregorian calendar before 1 January of year y (y >= 1).
constexpr int32_t gregorianDaysBefore(int32_t y) {
    const int32_t past = y - 1;
    return daysInCommonYear * past + past / 4 - past / 100 + past / 400;
}

// The days of a common year before month m, all twelve for a month past December: 30.6 days
// a month on average, less the two that February lacks once past it.
constexpr int32_t commonDaysBeforeMonth(int32_t m) {
    const int32_t month = std::clamp<int32_t>(m, 1, 13);
    return (367 * month - 362) / 12 - (month > 2 ? 2 : 0);
}

constexpr int32_t julianDays(int32_t y, int32_t m, int32_t d) {
    const int32_t yearsBefore = y - 1;
    int32_t count = daysInCommonYear * yearsBefore + yearsBefore / 4 + commonDaysBeforeMonth(m);
    if (m > 2 && isJulianLeap(y)) {
        ++count;
    }
    return count + d;
}

// The day number of a date of the Gregorian calendar carried back before any reform: its
// 1 January 1 is day 3, two days after the Julian calendar's.
constexpr int32_t gregorianDays(int32_t y, int32_t m, int32_t d) {
    const int32_t leapDay = m > 2 && isGregorianLeap(y) ? 1 : 0;
    return gregorianDaysBefore(y) + commonDaysBeforeMonth(m) + leapDay + d + gregorianDayOne - 1;
}

// --- The day numbers that engine/calendar.h writes as literals, from the day counts. ---------
// weekdayOfDayNumber's numbers, 1 Sunday to 7 Saturday.
constexpr int16_t wednesdayNumber = 4;
constexpr int16_t thursdayNumber = 5;
constexpr int16_t fridayNumber = 6;

// Each reform: its last Julian day, the next day its first Gregorian one, and the days from
// there to the end of its year.
static_assert([] {
    for (const Reform& reform : reforms) {
        const KindDate& last = reform.lastJulianDate;
        const KindDate& first = reform.firstGregorianDate;
        if (julianDays(last.year, last.month, last.day) != reform.lastJulianDay ||
            gregorianDays(first.year, first.month, first.day) != reform.lastJulianDay + 1 ||
            gregorianDays(reform.year(), 12, 31) - reform.lastJulianDay != reform.daysToYearEnd) {
            return false;
        }
    }
    return true;
}());
static_assert(weekdayOfDayNumber(reformOf(GREGORIAN_STANDARD).lastJulianDay) == thursdayNumber);
static_assert(weekdayOfDayNumber(reformOf(GREGORIAN_UK).lastJulianDay) == wednesdayNumber);
static_assert(lastDayHandled == gregorianDays(5000, 12, 31));
static_assert(firstIslamicDay == julianDays(622, 7, 16));
static_assert(weekdayOfDayNumber(firstIslamicDay) == fridayNumber);
static_assert(firstRepublicanDay == gregorianDays(1792, 9, 22));
static_assert(lastRepublicanDay == gregorianDays(1805, 12, 31));
static_assert(firstPersianDay == julianDays(622, 3, 18));
static_assert(firstCopticDay == julianDays(284, 8, 29));
static_assert(firstEthiopicDay == julianDays(8, 8, 29));
static_assert(firstIndianDay == gregorianDays(79, 3, 22));
// The Julian Day Number of 1 January 2000 (Gregorian), the astronomers' fixed point J2000.
static_assert(julianDayNumberOf(gregorianDays(2000, 1, 1)) == 2451545);

} // namespace

int32_t julianDayCount(int16_t y, int16_t m, int16_t d) {
    return julianDays(y, m, d);
}

void julianDate(int32_t n) {
    writeDate(julianDateAt(n));
}

IsoWeekDate isoWeekDateOf(int32_t n) {
    constexpr int32_t thursday = 4;
    // Counted from Sunday, the weekday six days on is this day's counted from Monday.
    const int16_t weekday = weekdayOfDayNumber(n + 6);
    // The week's Thursday as a day of the Gregorian calendar, counted 400 years on so that
    // the days before 1 January 1 lie in a year of the count too; its year is the week's.
    const int32_t g = n - gregorianDayOne + 1 + daysIn400GregorianYears - weekday + thursday;
    int32_t y = g / (daysIn400GregorianYears / 400) + 1;
    while (gregorianDaysBefore(y) >= g) {
        --y;
    }
    while (gregorianDaysBefore(y + 1) < g) {
        ++y;
    }
    return {static_cast<int16_t>(y - 400),
            static_cast<int16_t>((g - gregorianDaysBefore(y) - 1) / 7 + 1), weekday};
}

void gregorianDateAfterReform(int32_t n, int16_t first, int16_t reformYear) {
    // Every day after a reform's last Julian day is a day of the Gregorian calendar, and
    // N = first is 31 December of the reform year.
    writeDate(gregorianDateOfCount(gregorianDaysBefore(reformYear + 1) - first + n));
}

int32_t civilDayNumberOf(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyleOn) {
    constexpr int32_t noDay = 0;
    constexpr int32_t lastYear = 5000; // the year of the last day handled
    constexpr int32_t lastMonth = 12;
    if (m < 1 || m > lastMonth || d < 1 || y > lastYear) {
        return noDay;
    }
    // Old Style year 0 holds the first days of year 1.
    const bool shifted = oldStyleOn && kind == GREGORIAN_UK && oldStyleShifted(kind, y, m, d, true);
    const int32_t year = shifted ? y + 1 : y;
    if (year < 1) {
        return noDay;
    }
    if (kind == JULIAN) {
        const int32_t n = julianDays(year, m, d);
        const bool exists = d <= monthLength(m, isJulianLeap(year)) && n <= lastDayHandled;
        return exists ? n : noDay;
    }
    const Reform& reform = reformOf(kind);
    const bool gregorian =
        year > reform.year() || (year == reform.year() && m > reform.month()) ||
        (year == reform.year() && m == reform.month() && d >= reform.firstGregorianDate.day);
    const bool leap = year > reform.year() ? isGregorianLeap(year) : isJulianLeap(year);
    if (d > monthLength(m, leap)) {
        return noDay;
    }
    if (!gregorian) {
        // The dropped days of the reform's month count as neither calendar's.
        const bool dropped =
            year == reform.year() && m == reform.month() && d > reform.lastJulianDate.day;
        return dropped ? noDay : julianDays(year, m, d);
    }
    const int32_t n = gregorianDays(year, m, d);
    return n <= lastDayHandled ? n : noDay;
}

int16_t civilDaysInMonth(int16_t kind, int16_t y, int16_t m) {
    return monthLength(m, isLeapYear(kind, y) != 0);
}

int16_t isLeapYear(int16_t kind, int16_t y) {
    const bool julianLeap = isJulianLeap(y);
    switch (kind) {
    case GREGORIAN_STANDARD:
    case GREGORIAN_FRANCE:
    case GREGORIAN_UK:
        return y <= reformOf(kind).year() ? julianLeap : isGregorianLeap(y);
    case JULIAN:
        return julianLeap;
    case ISLAMIC:
        return islamicIsLeap(y);
    case REPUBLICAN:
        return republicanIsLeap(y);
    default:
        return 0;
    }
}
