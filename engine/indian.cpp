// The Indian national calendar (Saka era): its year y begins on 22 March of Gregorian year
// y + 78, on 21 March when that year is leap, as does ICU, in the Gregorian calendar carried
// back before its reform. Chaitra has 30 days (31 in a leap year), the next five months 31,
// the last six 30.

#include <cstdint>

#include "engine/arithmetic.h"

namespace {

constexpr int32_t sakaYearsAfterGregorian = 78;
constexpr int16_t newYearMonth = 3;    // March
constexpr int16_t newYearDay = 22;     // 21 in a Gregorian leap year
constexpr int16_t longMonthsAfter = 5; // Vaisakha to Bhadra, of 31 days
constexpr int16_t longMonth = 31;
constexpr int16_t shortMonth = 30;
constexpr int32_t daysIn400Years = 146097;

bool isGregorianLeap(int32_t y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// The day number of a Gregorian date of a year from 1 on, as Reingold and Dershowitz count
// it: the days of the whole years before, then (367 m - 362) div 12 for the months before,
// which takes February as 30 days long, less 1 or 2 after it.
int32_t gregorianDayNumber(int32_t y, int32_t m, int32_t d) {
    const int32_t past = y - 1;
    const int32_t februaryCorrection = m <= 2 ? 0 : isGregorianLeap(y) ? 1 : 2;
    return gregorianDayOne - 1 + daysInCommonYear * past + past / 4 - past / 100 + past / 400 +
           (367 * m - 362) / 12 - februaryCorrection + d;
}

int32_t yearStart(int16_t y) {
    const int32_t gregorianYear = y + sakaYearsAfterGregorian;
    return gregorianDayNumber(gregorianYear, newYearMonth, newYearDay) -
           (isGregorianLeap(gregorianYear) ? 1 : 0);
}

int32_t daysBeforeMonth(int16_t y, int16_t m) {
    if (m == 1) {
        return 0;
    }
    const int32_t chaitra = indianDaysInMonth(y, 1);
    const int32_t pastAfter = m - 2;
    return pastAfter <= longMonthsAfter
               ? chaitra + longMonth * pastAfter
               : chaitra + longMonth * longMonthsAfter + shortMonth * (pastAfter - longMonthsAfter);
}

} // namespace

bool indianIsLeap(int16_t y) {
    return isGregorianLeap(y + sakaYearsAfterGregorian);
}

int16_t indianDaysInMonth(int16_t y, int16_t m) {
    if (m == 1) {
        return static_cast<int16_t>(indianIsLeap(y) ? longMonth : shortMonth);
    }
    return m <= 1 + longMonthsAfter ? longMonth : shortMonth;
}

int32_t indianDayNumber(int16_t y, int16_t m, int16_t d) {
    return yearStart(y) + daysBeforeMonth(y, m) + d - 1;
}

KindDate indianDateOf(int32_t n) {
    // The mean Gregorian year puts n in year y or the one before.
    const int64_t daysPast = n - firstIndianDay;
    auto y = static_cast<int16_t>(1 + daysPast * 400 / daysIn400Years);
    if (n >= yearStart(static_cast<int16_t>(y + 1))) {
        ++y;
    } else if (n < yearStart(y)) {
        --y;
    }
    const int32_t dayOfYear = n - yearStart(y); // from 0
    const int32_t chaitra = indianDaysInMonth(y, 1);
    if (dayOfYear < chaitra) {
        return {y, 1, static_cast<int16_t>(dayOfYear + 1)};
    }
    const int32_t afterChaitra = dayOfYear - chaitra;
    if (afterChaitra < longMonth * longMonthsAfter) {
        return {y, static_cast<int16_t>(2 + afterChaitra / longMonth),
                static_cast<int16_t>(afterChaitra % longMonth + 1)};
    }
    const int32_t inShortMonths = afterChaitra - longMonth * longMonthsAfter;
    return {y, static_cast<int16_t>(2 + longMonthsAfter + inShortMonths / shortMonth),
            static_cast<int16_t>(inShortMonths % shortMonth + 1)};
}
