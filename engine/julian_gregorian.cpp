// Julian day counts and dates, Gregorian dates after a reform, and the leap test of every kind
// (the Islamic and Republican rules are those of their own sources).

#include <algorithm>

#include "engine/arithmetic.h"
#include "engine/month_walk.h"

namespace {

constexpr int32_t daysInFourJulianYears = 1461; // the fourth year being the leap year
constexpr int32_t daysInCommonYear = 365;

constexpr bool isJulianLeap(int32_t y) {
    return y % 4 == 0;
}

constexpr bool isGregorianLeap(int32_t y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int16_t monthLength(int month, bool leap) {
    return static_cast<int16_t>(civilMonthLengths[month - 1] + (month == 2 && leap ? 1 : 0));
}

// The month and day of day k (1 = 1 January) of a year whose February has 29 days when leap:
// January and February by their lengths, then the months from March, whose lengths
// 31 30 31 30 31 come round every five months of 153 days.
MonthAndDay monthAndDayOfYear(int32_t k, bool leap) {
    constexpr int32_t january = 31;
    constexpr int32_t fiveMonthsFromMarch = 153;
    const int32_t beforeMarch = january + civilMonthLengths[1] + (leap ? 1 : 0);
    if (k <= january) {
        return {1, k};
    }
    if (k <= beforeMarch) {
        return {2, k - january};
    }
    const int32_t fromMarch = k - beforeMarch - 1;                        // 0 for 1 March
    const int32_t monthsPast = (5 * fromMarch + 2) / fiveMonthsFromMarch; // 0 for March
    return {monthsPast + 3, fromMarch - (fiveMonthsFromMarch * monthsPast + 2) / 5 + 1};
}

KindDate dateOf(int32_t y, int m, int d) {
    return {static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d)};
}

// Day k of year y, whose February has 29 days when leap.
KindDate dayOfYear(int32_t y, int32_t k, bool leap) {
    const MonthAndDay md = monthAndDayOfYear(k, leap);
    return dateOf(y, md.month, md.day);
}

void writeDate(const KindDate& date) {
    dstYear = date.year;
    dstMonth = date.month;
    dstDay = date.day;
}

constexpr int32_t daysIn400GregorianYears = 146097;
constexpr int32_t daysInGregorianCentury = 36524; // its century year being common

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
constexpr int32_t gregorianDayOne = 3;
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

// The Gregorian date of day g, day 1 being 1 January 1 of the Gregorian calendar: whole
// 400-year cycles, centuries, four-year spans and years go before it, and it is day 366,
// 31 December, when it ends the fourth century of a cycle or the fourth year of a span.
KindDate gregorianDateOfCount(int32_t g) {
    const int32_t daysBefore = g - 1;
    const int32_t cycles = daysBefore / daysIn400GregorianYears;
    const int32_t inCycle = daysBefore % daysIn400GregorianYears;
    const int32_t centuries = inCycle / daysInGregorianCentury;
    const int32_t inCentury = inCycle % daysInGregorianCentury;
    const int32_t spans = inCentury / daysInFourJulianYears;
    const int32_t inSpan = inCentury % daysInFourJulianYears;
    const int32_t years = inSpan / daysInCommonYear;
    const int32_t yearsBefore = 400 * cycles + 100 * centuries + 4 * spans + years;
    if (centuries == 4 || years == 4) {
        return dateOf(yearsBefore, 12, 31);
    }
    const int32_t y = yearsBefore + 1;
    return dayOfYear(y, inSpan % daysInCommonYear + 1, isGregorianLeap(y));
}

} // namespace

int32_t julianDayCount(int16_t y, int16_t m, int16_t d) {
    return julianDays(y, m, d);
}

KindDate julianDateAt(int32_t n) {
    const int32_t q = n / daysInFourJulianYears;
    const int32_t r = n % daysInFourJulianYears;
    if (r == 0) {
        return dateOf(4 * q, 12, 31);
    }
    if (r == daysInFourJulianYears - 1) { // day 366 of the leap year
        return dateOf(4 * q + 4, 12, 30);
    }
    const int32_t k = r % daysInCommonYear;
    const int32_t y = 4 * q + r / daysInCommonYear;
    if (k == 0) {
        return dateOf(y, 12, 31);
    }
    return dayOfYear(y + 1, k, isJulianLeap(y + 1));
}

void julianDate(int32_t n) {
    writeDate(julianDateAt(n));
}

KindDate gregorianDateAt(int32_t n) {
    return gregorianDateOfCount(n - gregorianDayOne + 1);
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
