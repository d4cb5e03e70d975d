#pragma once
// The arithmetic behind convert(), for the engine's own sources and its tests: each calendar's
// day counts, dates of day numbers and leap rules. Callers outside the engine use calendar.h.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/calendar.h"

// A date made in one register, for the conversions of scattered days. Returned field by field,
// a KindDate goes through memory and is read back whole before its fields have landed there,
// which holds a batch of conversions up for a dozen cycles at each date.
inline KindDate packedKindDate(int32_t y, int32_t m, int32_t d) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr int monthShift = 16;
        constexpr int dayShift = 32;
        const uint64_t fields = uint64_t{static_cast<uint16_t>(y)} |
                                uint64_t{static_cast<uint16_t>(m)} << monthShift |
                                uint64_t{static_cast<uint16_t>(d)} << dayShift;
        static_assert(sizeof(KindDate) == 3 * sizeof(int16_t));
        KindDate date;
        std::memcpy(&date, &fields, sizeof date);
        return date;
    } else {
        return {static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d)};
    }
}

// 1 Tishri 3763: the first day that convert() turns into a Hebrew date.
inline constexpr int32_t firstHebrewDay = 634;

// --- Month-length tables, common-year values; leap lengths are applied locally. ------------
extern const int16_t civilMonthLengths[12];   // Julian and Gregorian
extern const int16_t islamicMonthLengths[12]; // Dhu'l-Hijja 30 in a leap year
extern const int16_t hebrewMonthLengths[13];  // slots of a leap year, Tishri..Elul

// --- Old Style years. ------------------------------------------------------------------------
// Whether a date of the kind written with Old Style numbering (when oldStyleOn) lies in the
// calendar year after its number: a British date from 1 January to 24 March of a year up to
// lastOldStyleYear.
bool oldStyleShifted(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyleOn);
// The year of the Julian or Gregorian calendar in which a date of a Julian or Gregorian kind
// lies: y, or y + 1 for a British date that oldStyle numbers from 25 March.
int16_t calendarYearOf(int16_t kind, int16_t y, int16_t m, int16_t d);

// --- Julian and Gregorian. -------------------------------------------------------------------
inline constexpr int32_t daysInCommonYear = 365;
inline constexpr int32_t daysInFourJulianYears = 1461;   // the fourth year being the leap year
inline constexpr int32_t daysInGregorianCentury = 36524; // its century year being common
inline constexpr int32_t daysIn400GregorianYears = 146097;
// The day number of 1 January 1 of the Gregorian calendar carried back before any reform, two
// days after the Julian calendar's.
inline constexpr int32_t gregorianDayOne = 3;

int32_t julianDayCount(int16_t y, int16_t m, int16_t d);

// The dates of day numbers are written here, to be compiled into the conversion of a day into
// every kind at once: a date returned from another source goes through memory.

// Years counted from 1 March end with February and its leap day: their months' lengths
// 31 30 31 30 31 come round every five months of 153 days, so the month and day of a day of
// such a year take two divisions and no test on the month, which a batch of scattered days
// would mispredict.
inline constexpr int32_t marchToDecemberDays = 306;

// Day k (0 for 1 March) of the year counted from 1 March of year y.
inline KindDate dateInYearFromMarch(int32_t y, int32_t k) {
    constexpr int32_t fiveMonthsFromMarch = 153;
    constexpr int32_t monthsFromMarchToDecember = 10;
    constexpr int32_t march = 3;
    constexpr int32_t months = 12;
    const int32_t monthsPast = (5 * k + 2) / fiveMonthsFromMarch; // 0 for March
    const int32_t day = k - (fiveMonthsFromMarch * monthsPast + 2) / 5 + 1;
    const bool nextYear = monthsPast >= monthsFromMarchToDecember; // January or February
    const int32_t month = monthsPast + march - (nextYear ? months : 0);
    return packedKindDate(nextYear ? y + 1 : y, month, day);
}

// The whole periods of `days` days before day z (0 the first day of the first period), day z
// before day 0 too.
constexpr int32_t periodsBefore(int32_t z, int32_t days) {
    return (z >= 0 ? z : z - (days - 1)) / days;
}

// The Julian date of day n, without touching the registers; julianDate leaves it in dstYear,
// dstMonth and dstDay. Counted from 1 March of year 0, four years of 1461 days end with the
// leap day.
inline KindDate julianDateAt(int32_t n) {
    const int32_t z = n - 1 + marchToDecemberDays;
    const int32_t spans = periodsBefore(z, daysInFourJulianYears);
    const int32_t inSpan = z - spans * daysInFourJulianYears;
    const int32_t years = (inSpan - inSpan / (daysInFourJulianYears - 1)) / daysInCommonYear;
    return dateInYearFromMarch(4 * spans + years, inSpan - daysInCommonYear * years);
}
void julianDate(int32_t n);

// The Gregorian date of day g, day 1 being 1 January 1 of the Gregorian calendar, counted
// from 1 March of year 0: whole 400-year cycles go before it, then, in its cycle, years of 365
// days once the leap days before it are taken away: one every four years (1460 days), none at
// three century years (36524 days) and one at the cycle's last day.
inline KindDate gregorianDateOfCount(int32_t g) {
    const int32_t z = g - 1 + marchToDecemberDays;
    const int32_t cycles = periodsBefore(z, daysIn400GregorianYears);
    const int32_t inCycle = z - cycles * daysIn400GregorianYears;
    const int32_t years =
        (inCycle - inCycle / (daysInFourJulianYears - 1) + inCycle / daysInGregorianCentury -
         inCycle / (daysIn400GregorianYears - 1)) /
        daysInCommonYear;
    const int32_t leapDaysBefore = years / 4 - years / 100;
    return dateInYearFromMarch(400 * cycles + years,
                               inCycle - daysInCommonYear * years - leapDaysBefore);
}

// The date of day n (from 3, 1 January 1) in the Gregorian calendar carried back before any
// reform, which every Gregorian kind gives after its own.
inline KindDate gregorianDateAt(int32_t n) {
    return gregorianDateOfCount(n - gregorianDayOne + 1);
}
void gregorianDateAfterReform(int32_t n, int16_t first, int16_t reformYear);

// --- Hebrew. ---------------------------------------------------------------------------------
// Entry k: the day before 1 Tishri of year 3763 + 500 × (k + 1), less 627.
extern const int32_t hebrewBlockDays[9];
struct HebrewNewYear {
    int16_t weekday; // of 1 Tishri, 1 Sunday to 7 Saturday
    int16_t kind;    // DEFICIENT, REGULAR or COMPLETE
};
// The new year of y worked out from the molad of Tishri and the postponements, as the table
// of the years handled was; the engine uses it itself only for the years outside that table.
HebrewNewYear hebrewNewYearByMolad(int16_t y);
int16_t hebrewYearLength(int16_t y);
int32_t hebrewYearStart(int16_t y);
int16_t hebrewDaysIntoYear(int16_t y, int16_t slot, int16_t d);
// Days in result slot 0..12 of year y of that kind; 0 for Adar I in a common year.
int16_t hebrewDaysInResultSlot(int16_t y, int16_t slot, int16_t kind);
// The Hebrew date of day n (firstHebrewDay to lastDayHandled) in result slots, without
// touching the registers; hebrewDateOf leaves it in dstYear, dstMonth and dstDay.
KindDate hebrewResultDateAt(int32_t n);
void hebrewDateOf(int32_t n);

// --- Islamic. --------------------------------------------------------------------------------
bool islamicIsLeap(int16_t y);
int32_t islamicYearStart(int16_t y);
int32_t islamicDayNumber(int16_t y, int16_t m, int16_t d);
// The cycle of the tabular calendar, and the date of a day in it, here to be compiled into
// the conversion of a day into every kind at once, as the Julian and Gregorian dates are.
namespace tabularIslamic {
constexpr int32_t dayBeforeEpoch = firstIslamicDay - 1;
constexpr int32_t daysPerCycle = 10631;
constexpr int32_t yearsPerCycle = 30;
constexpr int32_t commonYearDays = 354;
constexpr int16_t lastMonth = 12; // Dhu'l-Hijja, one day longer in a leap year
constexpr int32_t leapYearsPerCycle = 11;
constexpr int32_t daysInTwoMonths = 59;
// The leap years of a cycle are the positions 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and 29: those
// whose 11 c + 14 leaves less than 11 over 30, so that (11 c + 14) div 30 counts the leap
// years among the first c, and day r of a cycle lies in position (30 (r - 1) + 10646) div
// 10631.
constexpr int32_t leapCountOffset = 14;
constexpr int32_t positionFromDaysOffset = 10646;

constexpr int32_t leapYearsInFirstYearsOfCycle(int32_t c) {
    return (leapYearsPerCycle * c + leapCountOffset) / yearsPerCycle;
}

// The days of a year before month m (1 to 13, 13 for the whole common year): the months
// alternate 30 and 29 days, 59 in two.
constexpr int32_t daysBeforeMonth(int32_t m) {
    return (daysInTwoMonths * (m - 1) + 1) / 2;
}
} // namespace tabularIslamic

// The tabular date of day n, without touching the registers; islamicDateOf leaves it in
// dstYear, dstMonth and dstDay.
inline KindDate islamicDate(int32_t n) {
    using namespace tabularIslamic;
    const int32_t t = n - dayBeforeEpoch;
    const int32_t cycles = t / daysPerCycle;
    const int32_t r = t % daysPerCycle;
    if (r <= 0) { // r = 0 is the last day of a cycle, whose thirtieth year is common
        return {static_cast<int16_t>(yearsPerCycle * cycles + (r < 0 ? 1 : 0)),
                static_cast<int16_t>(r < 0 ? 1 : lastMonth),
                static_cast<int16_t>(r < 0 ? r : 29)}; // a day before the epoch counts back
    }
    // Day r of a cycle (1 for 1 Muharram of its first year) lies in the position whose start
    // it has reached: the leap days before a position grow by 11 in 30 years.
    const int32_t position = (yearsPerCycle * (r - 1) + positionFromDaysOffset) / daysPerCycle;
    const int32_t dayOfYear =
        r - commonYearDays * (position - 1) - leapYearsInFirstYearsOfCycle(position - 1);
    // Day k of the year lies in month 1 + 2 (k - 1) div 59, of which Dhu'l-Hijja also takes
    // the leap day, 355.
    const int32_t month = std::min<int32_t>(1 + 2 * (dayOfYear - 1) / daysInTwoMonths, lastMonth);
    return packedKindDate(yearsPerCycle * cycles + position, month,
                          dayOfYear - daysBeforeMonth(month));
}
void islamicDateOf(int32_t n);

// --- Republican. -----------------------------------------------------------------------------
bool republicanIsLeap(int16_t y);
int32_t republicanDayNumber(int16_t y, int16_t m, int16_t d);
// The Republican date of day n (firstRepublicanDay to lastRepublicanDay), without touching
// the registers; republicanDateOf leaves it in dstYear, dstMonth and dstDay.
KindDate republicanDateAt(int32_t n);
void republicanDateOf(int32_t n);

// --- The calendars that convert through the day number alone. ---------------------------------
// Each gives the date of a day number from its first day on, and the day number of a date,
// counting days on past the end of a month as convert() does for the other kinds.
bool persianIsLeap(int16_t y);
int16_t persianDaysInMonth(int16_t y, int16_t m);
int32_t persianDayNumber(int16_t y, int16_t m, int16_t d);
KindDate persianDateOf(int32_t n);

// The Coptic and Ethiopic arithmetic, from the calendar's first day.
bool thirteenMonthIsLeap(int16_t y);
int16_t thirteenMonthDaysInMonth(int16_t y, int16_t m);
int32_t thirteenMonthDayNumber(int32_t firstDay, int16_t y, int16_t m, int16_t d);
KindDate thirteenMonthDateOf(int32_t firstDay, int32_t n);
int32_t copticDayNumber(int16_t y, int16_t m, int16_t d);
KindDate copticDateOf(int32_t n);
int32_t ethiopicDayNumber(int16_t y, int16_t m, int16_t d);
KindDate ethiopicDateOf(int32_t n);

bool indianIsLeap(int16_t y);
int16_t indianDaysInMonth(int16_t y, int16_t m);
int32_t indianDayNumber(int16_t y, int16_t m, int16_t d);
KindDate indianDateOf(int32_t n);

// --- Weekday of a year's first day. ----------------------------------------------------------
int16_t gregorianNewYearWeekday(int16_t y);
int16_t islamicNewYearWeekday(int16_t y);

// --- Easter. ---------------------------------------------------------------------------------
// The Gregorian paschal full moon of year y, 21 March to 18 April.
MonthDay paschalFullMoon(int16_t y);
// The Julian paschal full moon of year y, in the Julian calendar, 21 March to 18 April: the
// golden number alone, as the Julian computus reckons it.
MonthDay julianPaschalFullMoon(int16_t y);
