// The fixed Hebrew calendar: the molad of Tishri, the postponements of the new year,
// year kinds and lengths, and Hebrew dates of day numbers. The new years of the years handled
// are worked out once, when compiling, into a table that a conversion looks up.

#include <algorithm>
#include <array>

#include "engine/arithmetic.h"
#include "engine/month_walk.h"

namespace {

constexpr int16_t epochYear = 3763;     // month counts start at the molad of Tishri 3763
constexpr int32_t epochDayBefore = 627; // day numbers are counted from here
constexpr int32_t firstBlockStart = 6;  // 633 − 627: the day before 1 Tishri 3763
constexpr int16_t blockYears = 500;     // years per entry of hebrewBlockDays
constexpr int32_t monthsPerCycle = 235; // months in a 19-year cycle
constexpr int32_t partsPerHour = 1080;
constexpr int32_t partsPerDay = 25920;
constexpr int32_t monthFractionParts = 13753; // 12 h 793 p of the mean month, in parts
constexpr int32_t monthWholeDays = 29;
constexpr int32_t epochMoladHour = 18; // the molad of Tishri 3763: Monday 18 h 294 p
constexpr int32_t epochMoladParts = 294;

enum Weekday { SUNDAY = 1, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

struct Molad {
    int weekday; // 1 Sunday..7 Saturday
    int32_t hour;
    int32_t part;
};

constexpr int nextWeekday(int w) {
    return w == SATURDAY ? SUNDAY : w + 1;
}

// Years 3, 6, 8, 11, 14, 17 and 19 of each 19-year cycle have thirteen months.
constexpr bool isLeapYear(int32_t y) {
    const int r = y % 19;
    return r == 0 || r == 3 || r == 6 || r == 8 || r == 11 || r == 14 || r == 17;
}

constexpr bool followsLeapYear(int32_t y) {
    return isLeapYear(y - 1);
}

constexpr Molad moladOfTishri(int32_t year) {
    const int32_t a = year - epochYear;
    const int32_t cycles = a / 19;
    const int32_t r = a % 19;
    int32_t leapMonthsPast = 0;
    for (int32_t position = 0; position < r; ++position) {
        leapMonthsPast += isLeapYear(epochYear + position) ? 1 : 0;
    }
    const int64_t months = monthsPerCycle * cycles + 12 * r + leapMonthsPast;
    const int64_t fraction = monthFractionParts * months;
    const int64_t days = monthWholeDays * months + fraction / partsPerDay;
    const int64_t partsOfDay = fraction % partsPerDay;

    Molad m{static_cast<int>(((days + 1) % 7 + 7) % 7 + 1), // day count 0 is a Monday
            static_cast<int32_t>(partsOfDay / partsPerHour),
            static_cast<int32_t>(partsOfDay % partsPerHour) + epochMoladParts};
    m.hour += m.part / partsPerHour + epochMoladHour;
    m.part %= partsPerHour;
    if (m.hour >= 24) {
        m.hour -= 24;
        m.weekday = nextWeekday(m.weekday);
    }
    return m;
}

constexpr bool atOrAfter(const Molad& m, int32_t hour, int32_t part) {
    return m.hour > hour || (m.hour == hour && m.part >= part);
}

constexpr bool isForbiddenWeekday(int w) {
    return w == SUNDAY || w == WEDNESDAY || w == FRIDAY;
}

// Weekday of 1 Tishri of a year, by the postponement rules tried in order.
constexpr int newYearWeekdayOf(int32_t year) {
    const Molad m = moladOfTishri(year);
    const bool common = !isLeapYear(year);
    if (isForbiddenWeekday(m.weekday)) {
        return nextWeekday(m.weekday);
    }
    if (m.hour > 18 || (m.hour == 18 && m.part > 0)) {
        const int next = nextWeekday(m.weekday);
        return isForbiddenWeekday(next) ? nextWeekday(next) : next;
    }
    if (m.weekday == TUESDAY && atOrAfter(m, 9, 204) && common) {
        return THURSDAY;
    }
    if (m.weekday == MONDAY && atOrAfter(m, 15, 555) && common && followsLeapYear(year)) {
        return TUESDAY;
    }
    return m.weekday;
}

constexpr int16_t commonYearDays = 354; // a regular common year
constexpr int16_t leapMonthDays = 30;   // Adar I

// The kind of year y from the weekdays of its 1 Tishri and of the next: 353, 354 and 355 days
// move the weekday by 3, 4 and 5; 383, 384 and 385 days by 5, 6 and 0.
constexpr int16_t kindOfYear(int32_t y, int w1, int w2) {
    const int shift = (w2 - w1 + 7) % 7;
    const int deficientShift = isLeapYear(y) ? 5 : 3;
    return shift == deficientShift             ? DEFICIENT
           : shift == (deficientShift + 1) % 7 ? REGULAR
                                               : COMPLETE;
}

// 354, one less when deficient, one more when complete, and Adar I in a leap year.
constexpr int16_t lengthOfYear(int32_t y, int16_t kind) {
    return static_cast<int16_t>(commonYearDays + (kind - REGULAR) +
                                (isLeapYear(y) ? leapMonthDays : 0));
}

// The day numbers of 1 Tishri of the years 3763 to 8763: the new year of each year the
// arithmetic works in, and of the year after the last of them, which ends it.
constexpr int16_t lastTableYear = 8763;
using NewYearDays = std::array<int32_t, lastTableYear - epochYear + 1>;

constexpr NewYearDays newYearDaysOfTheYears() {
    NewYearDays days{};
    days[0] = firstHebrewDay;
    int weekday = newYearWeekdayOf(epochYear);
    for (std::size_t i = 1; i < days.size(); ++i) {
        const int32_t year = epochYear + static_cast<int32_t>(i) - 1;
        const int next = newYearWeekdayOf(year + 1);
        days[i] = days[i - 1] + lengthOfYear(year, kindOfYear(year, weekday, next));
        weekday = next;
    }
    return days;
}

constexpr NewYearDays newYearDays = newYearDaysOfTheYears();

constexpr bool inTable(int32_t y) {
    return y >= epochYear && y < lastTableYear; // the last entry only ends the year before
}

// The new year of y from the table.
constexpr HebrewNewYear tableNewYear(int32_t y) {
    const auto i = static_cast<std::size_t>(y - epochYear);
    const int32_t length = newYearDays[i + 1] - newYearDays[i];
    const int32_t deficientLength = commonYearDays - 1 + (isLeapYear(y) ? leapMonthDays : 0);
    return {weekdayOfDayNumber(newYearDays[i]), static_cast<int16_t>(length - deficientLength)};
}

constexpr int64_t partsPerMonth = monthWholeDays * partsPerDay + monthFractionParts;
constexpr std::size_t lastNewYearIndex = newYearDays.size() - 1;

// The index in newYearDays of the last new year on or before day n, the first for a day
// before it: 19 mean years of 235 months put n within a year of it, and the table settles
// which.
std::size_t newYearIndexOf(int32_t n) {
    const int64_t daysIn = n - newYearDays[0];
    const int64_t estimate = daysIn * 19 * partsPerDay / (monthsPerCycle * partsPerMonth);
    auto i = static_cast<std::size_t>(std::clamp<int64_t>(estimate, 0, lastNewYearIndex));
    while (i > 0 && newYearDays[i] > n) {
        --i;
    }
    while (i < lastNewYearIndex && newYearDays[i + 1] <= n) {
        ++i;
    }
    return i;
}

// Day k of Hebrew year y of that kind, in result slots.
KindDate dateInYear(int32_t y, int32_t k, int16_t kind) {
    const auto year = static_cast<int16_t>(y);
    const MonthAndDay md = walkMonths(k, 0, 12, [year, kind](int slot) {
        return hebrewDaysInResultSlot(year, static_cast<int16_t>(slot), kind);
    });
    return {year, static_cast<int16_t>(md.month), static_cast<int16_t>(md.day)};
}

// The slot and day of each day of a year by the year's length, the month walk done once for
// each of the six: three kinds, common or leap.
struct SlotAndDay {
    uint8_t slot;
    uint8_t day;
};
constexpr std::size_t longestYear = 385;
using DaysOfYear = std::array<SlotAndDay, longestYear + 1>; // by day of the year, from 1
constexpr int32_t commonYear = epochYear;
constexpr int32_t leapYear = epochYear + 2;
static_assert(!isLeapYear(commonYear) && isLeapYear(leapYear));
constexpr std::size_t kindsOfYear = COMPLETE - DEFICIENT + 1;

constexpr std::size_t daysOfYearIndex(bool leap, int16_t kind) {
    return (leap ? kindsOfYear : 0) + static_cast<std::size_t>(kind - DEFICIENT);
}

const DaysOfYear& daysOfYearOf(bool leap, int16_t kind) {
    static const std::array<DaysOfYear, 2 * kindsOfYear> tables = [] {
        std::array<DaysOfYear, 2 * kindsOfYear> all{};
        for (const bool leapOne : {false, true}) {
            const int32_t y = leapOne ? leapYear : commonYear;
            for (int16_t k = DEFICIENT; k <= COMPLETE; ++k) {
                DaysOfYear& days = all[daysOfYearIndex(leapOne, k)];
                for (int32_t day = 1; day <= lengthOfYear(y, k); ++day) {
                    const KindDate date = dateInYear(y, day, k);
                    days[static_cast<std::size_t>(day)] = {static_cast<uint8_t>(date.month),
                                                           static_cast<uint8_t>(date.day)};
                }
            }
        }
        return all;
    }();
    return tables[daysOfYearIndex(leap, kind)];
}

} // namespace

// The table agrees with the 500-year block table, which was worked out on its own.
constexpr int32_t hebrewBlockDays[9] = {182624,  365240,  547858,  730474, 913121,
                                        1095739, 1278355, 1460973, 1643591};
static_assert([] {
    for (std::size_t k = 0; k < std::size(hebrewBlockDays); ++k) {
        if (newYearDays[blockYears * (k + 1)] - 1 - epochDayBefore != hebrewBlockDays[k]) {
            return false;
        }
    }
    return newYearDays[0] - 1 - epochDayBefore == firstBlockStart;
}());

// The first days that engine/calendar.h and engine/arithmetic.h write as literals: 1 Tishri
// 3763 falls on the weekday that the molad and the postponements give it, and 1 Tishri 3764,
// the first day shown, is the table's next new year.
static_assert(weekdayOfDayNumber(firstHebrewDay) == newYearWeekdayOf(epochYear));
static_assert(newYearDays[1] == firstShownHebrewDay);

HebrewNewYear hebrewNewYearByMolad(int16_t y) {
    const int w1 = newYearWeekdayOf(y);
    return {static_cast<int16_t>(w1), kindOfYear(y, w1, newYearWeekdayOf(y + 1))};
}

int16_t hebrewMonthLength(int16_t slot, int16_t kind) {
    if (slot == 2 && kind == COMPLETE) {
        return 30; // Heshvan
    }
    if (slot == 3 && kind == DEFICIENT) {
        return 29; // Kislev
    }
    return hebrewMonthLengths[slot - 1];
}

int16_t hebrewDaysInResultSlot(int16_t y, int16_t slot, int16_t kind) {
    constexpr int16_t adarOneSlot = 5; // a common year passes from Shevat (4) to Adar (6)
    if (slot == adarOneSlot && hebrewIsLeap(y) == 0) {
        return 0;
    }
    return hebrewMonthLength(static_cast<int16_t>(slot + 1), kind);
}

int16_t hebrewIsLeap(int16_t y) {
    return isLeapYear(y) ? 1 : 0;
}

void hebrewNewYear(int16_t y) {
    const HebrewNewYear newYear = inTable(y) ? tableNewYear(y) : hebrewNewYearByMolad(y);
    const int w1 = newYear.weekday;
    hebrewYearKind = newYear.kind;
    hebrewNewYearWeekday =
        static_cast<int16_t>(weekStartsSunday == 0 ? (w1 == 1 ? 7 : w1 - 1) : w1);
}

int16_t hebrewYearLength(int16_t y) {
    hebrewNewYear(y);
    return lengthOfYear(y, hebrewYearKind);
}

int32_t hebrewYearStart(int16_t y) {
    if (y <= lastTableYear) {
        return newYearDays[static_cast<std::size_t>(std::max<int32_t>(y - epochYear, 0))] - 1;
    }
    // Past the table, which no date handled reaches: count on year by year.
    int32_t start = newYearDays.back() - 1;
    for (int32_t year = lastTableYear; year < y; ++year) {
        start += hebrewYearLength(static_cast<int16_t>(year));
    }
    return start;
}

int16_t hebrewDaysIntoYear(int16_t y, int16_t slot, int16_t d) {
    hebrewNewYear(y);
    const bool common = hebrewIsLeap(y) == 0;
    int32_t days = 0;
    for (int s = 1; s < slot && s <= 13; ++s) {
        if (!(common && s == 6)) { // a common year's one Adar is the 29-day slot 7
            days += hebrewMonthLength(static_cast<int16_t>(s), hebrewYearKind);
        }
    }
    return static_cast<int16_t>(days + d);
}

KindDate hebrewResultDateAt(int32_t n) {
    const std::size_t i = newYearIndexOf(n);
    const int32_t year = epochYear + static_cast<int32_t>(i);
    const int32_t dayOfYear = n - newYearDays[i] + 1;
    const SlotAndDay& day = daysOfYearOf(
        isLeapYear(year), tableNewYear(year).kind)[static_cast<std::size_t>(dayOfYear)];
    return packedKindDate(year, day.slot, day.day);
}

void hebrewDateOf(int32_t n) {
    // The last new year on or before day n; a day before 1 Tishri 3763 counts back from it.
    const std::size_t i = newYearIndexOf(n);
    int32_t year = epochYear + static_cast<int32_t>(i);
    int32_t dayBefore = newYearDays[i] - 1;
    // Past the table, which no day handled reaches: count on year by year.
    for (int32_t length = hebrewYearLength(static_cast<int16_t>(year)); n - dayBefore > length;
         length = hebrewYearLength(static_cast<int16_t>(year))) {
        dayBefore += length;
        ++year;
    }
    const int32_t dayOfYear = n - dayBefore;
    hebrewDayOfYear = static_cast<int16_t>(dayOfYear);
    const KindDate date = dateInYear(year, dayOfYear, hebrewYearKind);
    dstYear = date.year;
    dstMonth = date.month;
    dstDay = date.day;
}

int32_t hebrewDayNumberOf(int32_t y, int32_t m, int32_t d) {
    constexpr int32_t noDay = 0;
    constexpr int32_t lastSlot = 13; // Elul
    constexpr int32_t adarOne = 6;   // or a common year's one Adar
    constexpr int32_t adarTwo = 7;
    const YearRange range = yearRangeOf(HEBREW);
    if (y < range.first || y > range.last || m < 1 || m > lastSlot || d < 1) {
        return noDay;
    }
    const bool leap = isLeapYear(y);
    if (!leap && m == adarTwo) {
        return noDay;
    }
    const int16_t kind = tableNewYear(y).kind;
    // A common year's one Adar has the 29 days of Adar II, and its slot of Adar I no days.
    const auto lengthOf = [&](int32_t slot) -> int32_t {
        if (!leap && slot == adarOne) {
            return m == adarOne ? hebrewMonthLengths[adarTwo - 1] : 0;
        }
        return hebrewMonthLength(static_cast<int16_t>(slot), kind);
    };
    if (d > lengthOf(m)) {
        return noDay;
    }
    int32_t n = newYearDays[static_cast<std::size_t>(y - epochYear)] - 1 + d;
    for (int32_t slot = 1; slot < m; ++slot) {
        n += lengthOf(slot);
    }
    return n <= lastDayHandled ? n : noDay;
}

int16_t hebrewMonthAsRead(int16_t resultSlot, int16_t y) {
    constexpr int16_t commonAdarSlot = 6; // a common year's one Adar, in the slot of Adar II
    const bool commonAdar = resultSlot == commonAdarSlot && hebrewIsLeap(y) == 0;
    return commonAdar ? resultSlot : static_cast<int16_t>(resultSlot + 1);
}
