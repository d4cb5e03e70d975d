// The fixed Hebrew calendar: the molad of Tishri, the postponements of the new year,
// year kinds and lengths, and Hebrew dates of day numbers.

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

int nextWeekday(int w) {
    return w == SATURDAY ? SUNDAY : w + 1;
}

bool followsLeapYear(int16_t y) {
    return hebrewIsLeap(static_cast<int16_t>(y - 1)) != 0;
}

Molad moladOfTishri(int32_t year) {
    const int32_t a = year - epochYear;
    const int32_t cycles = a / 19;
    const int32_t r = a % 19;
    int32_t leapMonthsPast = 0;
    for (int32_t position = 0; position < r; ++position) {
        leapMonthsPast += hebrewIsLeap(static_cast<int16_t>(epochYear + position));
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

bool atOrAfter(const Molad& m, int32_t hour, int32_t part) {
    return m.hour > hour || (m.hour == hour && m.part >= part);
}

bool isForbiddenWeekday(int w) {
    return w == SUNDAY || w == WEDNESDAY || w == FRIDAY;
}

// Weekday of 1 Tishri of a year, by the postponement rules tried in order.
int newYearWeekdayOf(int16_t year) {
    const Molad m = moladOfTishri(year);
    const bool common = hebrewIsLeap(year) == 0;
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

} // namespace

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

const int32_t hebrewBlockDays[9] = {182624,  365240,  547858,  730474, 913121,
                                    1095739, 1278355, 1460973, 1643591};

int16_t hebrewIsLeap(int16_t y) {
    const int r = y % 19;
    return r == 0 || r == 3 || r == 6 || r == 8 || r == 11 || r == 14 || r == 17;
}

void hebrewNewYear(int16_t y) {
    const int w1 = newYearWeekdayOf(y);
    const int w2 = newYearWeekdayOf(static_cast<int16_t>(y + 1));
    // 353, 354 and 355 days move the weekday by 3, 4, 5; 383, 384 and 385 by 5, 6, 0.
    const int shift = (w2 - w1 + 7) % 7;
    const int deficientShift = hebrewIsLeap(y) ? 5 : 3;
    hebrewYearKind = shift == deficientShift             ? DEFICIENT
                     : shift == (deficientShift + 1) % 7 ? REGULAR
                                                         : COMPLETE;
    hebrewNewYearWeekday =
        static_cast<int16_t>(weekStartsSunday == 0 ? (w1 == 1 ? 7 : w1 - 1) : w1);
}

int16_t hebrewYearLength(int16_t y) {
    hebrewNewYear(y);
    int16_t length = 354;
    if (hebrewYearKind == DEFICIENT) {
        --length;
    } else if (hebrewYearKind == COMPLETE) {
        ++length;
    }
    return static_cast<int16_t>(length + (hebrewIsLeap(y) ? 30 : 0));
}

int32_t hebrewYearStart(int16_t y) {
    int32_t block = (y - epochYear) / blockYears;
    block = block < 0 ? 0 : block > 9 ? 9 : block;
    int32_t total = block >= 1 ? hebrewBlockDays[block - 1] : firstBlockStart;
    for (int32_t year = epochYear + blockYears * block; year < y; ++year) {
        total += hebrewYearLength(static_cast<int16_t>(year));
    }
    return total + epochDayBefore;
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

void hebrewDateOf(int32_t n) {
    int32_t days = n - epochDayBefore;
    int block = 0;
    while (block < 9 && hebrewBlockDays[block] < days) {
        ++block;
    }
    if (block == 0) {
        days -= firstBlockStart;
    }
    int32_t year = epochYear + blockYears * block;
    const int32_t dayInBlock = block == 0 ? days : days - hebrewBlockDays[block - 1];

    int32_t before = 0;
    for (;;) {
        const int16_t length = hebrewYearLength(static_cast<int16_t>(year));
        if (before + length >= dayInBlock) {
            break;
        }
        before += length;
        ++year;
    }
    const int32_t dayOfYear = dayInBlock - before;
    dstYear = static_cast<int16_t>(year);
    hebrewDayOfYear = static_cast<int16_t>(dayOfYear);

    const int16_t kind = hebrewYearKind;
    const int16_t resultYear = dstYear;
    const MonthAndDay md = walkMonths(dayOfYear, 0, 12, [resultYear, kind](int slot) {
        return hebrewDaysInResultSlot(resultYear, static_cast<int16_t>(slot), kind);
    });
    dstMonth = static_cast<int16_t>(md.month);
    dstDay = static_cast<int16_t>(md.day);
}
