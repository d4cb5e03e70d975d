// Julian day counts and dates, Gregorian dates after a reform, and the leap test of every kind
// (the Islamic and Republican rules are those of their own sources).

#include "engine/arithmetic.h"
#include "engine/month_walk.h"

namespace {

constexpr int32_t daysInFourJulianYears = 1461; // the fourth year being the leap year
constexpr int32_t daysInCommonYear = 365;

bool isJulianLeap(int32_t y) {
    return y % 4 == 0;
}

bool isGregorianLeap(int32_t y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int16_t monthLength(int month, bool leap) {
    return static_cast<int16_t>(civilMonthLengths[month - 1] + (month == 2 && leap ? 1 : 0));
}

// Writes day k (1 = 1 January) of year y, whose February has 29 days when leap.
void writeDayOfYear(int32_t y, int32_t k, bool leap) {
    const MonthAndDay md = walkMonths(k, 12, [leap](int m) { return monthLength(m, leap); });
    dstYear = static_cast<int16_t>(y);
    dstMonth = static_cast<int16_t>(md.month);
    dstDay = static_cast<int16_t>(md.day);
}

void writeDate(int32_t y, int m, int d) {
    dstYear = static_cast<int16_t>(y);
    dstMonth = static_cast<int16_t>(m);
    dstDay = static_cast<int16_t>(d);
}

} // namespace

int32_t julianDayCount(int16_t y, int16_t m, int16_t d) {
    const int32_t yearsBefore = y - 1;
    int32_t count = daysInCommonYear * yearsBefore + yearsBefore / 4;
    for (int month = 1; month < m && month <= 12; ++month) {
        count += civilMonthLengths[month - 1];
    }
    if (m > 2 && isJulianLeap(y)) {
        ++count;
    }
    return count + d;
}

void julianDate(int32_t n) {
    const int32_t q = n / daysInFourJulianYears;
    const int32_t r = n % daysInFourJulianYears;
    if (r == 0) {
        writeDate(4 * q, 12, 31);
        return;
    }
    if (r == daysInFourJulianYears - 1) { // day 366 of the leap year
        writeDate(4 * q + 4, 12, 30);
        return;
    }
    const int32_t k = r % daysInCommonYear;
    const int32_t y = 4 * q + r / daysInCommonYear;
    if (k == 0) {
        writeDate(y, 12, 31);
        return;
    }
    writeDayOfYear(y + 1, k, isJulianLeap(y + 1));
}

void gregorianDateAfterReform(int32_t n, int16_t first, int16_t reformYear) {
    int32_t year = reformYear;
    int32_t totalBefore = 0;
    int32_t total = first;
    while (total < n) {
        ++year;
        totalBefore = total;
        total += isGregorianLeap(year) ? 366 : 365;
    }
    if (total == n) {
        writeDate(year, 12, 31);
        return;
    }
    if (year != reformYear) {
        writeDayOfYear(year, n - totalBefore, isGregorianLeap(year));
        return;
    }
    // Inside the reform year: walk back from December; x is the count of the day before
    // the first of month j, so the reform month itself has a negative x.
    const bool leap = isGregorianLeap(reformYear);
    int32_t x = first;
    for (int month = 12; month >= 1; --month) {
        x -= monthLength(month, leap);
        if (n > x || month == 1) {
            writeDate(reformYear, month, n - x);
            return;
        }
    }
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
