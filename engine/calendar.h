#pragma once
// The calendar engine: calendar kinds, the date registers through which every
// conversion passes, and what callers ask of each calendar.
//
// A conversion fills sourceCalendar, srcYear, srcMonth, srcDay and targetCalendar, calls
// convert(), and reads dayNumber, dstYear, dstMonth and dstDay: convertDate() below does
// all of that for a caller that holds its date in a KindDate.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/names.h"

enum CalendarKind : int16_t {
    GREGORIAN_STANDARD = 1, // the three Gregorian kinds: Julian, then Gregorian from the
    GREGORIAN_FRANCE = 2,   // kind's reform (below)
    GREGORIAN_UK = 3,
    JULIAN = 4,
    HEBREW = 5,
    ISLAMIC = 6,
    REPUBLICAN = 7,
    // The kinds after the seven of the registers, which convert through the day number alone.
    PERSIAN = 8,
    CHINESE = 9,
    UMM_AL_QURA = 10,
    ETHIOPIC = 11,
    COPTIC = 12,
    INDIAN = 13,
    BEYOND_LIMIT = -1, // only ever a conversion result: the day lies after the last day handled
};

inline constexpr int16_t firstCalendarKind = GREGORIAN_STANDARD;
// The last kind of the registers, which convert() reads and writes.
inline constexpr int16_t lastCalendarKind = REPUBLICAN;
inline constexpr int16_t firstDayNumberKind = PERSIAN;
inline constexpr int16_t lastKind = INDIAN;

constexpr bool convertsByDayNumber(int16_t kind) {
    return kind >= firstDayNumberKind && kind <= lastKind;
}

// The years a kind shows and accepts; the engine itself converts outside them too.
struct YearRange {
    int16_t first;
    int16_t last;
};
YearRange yearRangeOf(int16_t kind);

enum Language : int16_t { ENGLISH = 1, FRENCH = 2 };

enum HebrewYearKind : int16_t { DEFICIENT = 0, REGULAR = 1, COMPLETE = 2 };

// A date of one calendar kind. Months count from 1, the Republican complementary days being
// month 13, except the Hebrew months: these are the slots of a leap year, Tishri to Elul,
// numbered 1 to 13 where convert() reads a date (srcMonth; Adar I 6, Adar II 7, a common
// year's one Adar 6) and 0 to 12 where it writes one (dstMonth; a common year's one Adar 6,
// in the place of Adar II, leaving 5 empty).
struct KindDate {
    int16_t year;
    int16_t month;
    int16_t day;
    bool operator==(const KindDate&) const = default;
};

// --- The reforms of the three Gregorian kinds. -----------------------------------------------
struct MonthDay {
    int16_t month;
    int16_t day;
    bool operator==(const MonthDay&) const = default;
};

// Each kind counts in the Julian calendar up to lastJulianDate and in the Gregorian calendar
// from firstGregorianDate, the next day; the dates between the two, all in the same month,
// were dropped. The day numbers and day counts are checked against the Julian and Gregorian
// day counts, and the weekdays given, when engine/julian_gregorian.cpp compiles.
struct Reform {
    int16_t kind;
    KindDate lastJulianDate;
    KindDate firstGregorianDate;
    int32_t lastJulianDay; // the day number of lastJulianDate
    int16_t daysToYearEnd; // from firstGregorianDate to 31 December, both counted
    constexpr int16_t year() const { return lastJulianDate.year; }
    constexpr int16_t month() const { return lastJulianDate.month; }
};
inline constexpr Reform reforms[] = {
    {GREGORIAN_STANDARD, {1582, 10, 4}, {1582, 10, 15}, 577737, 78}, // a Thursday, then Friday
    {GREGORIAN_FRANCE, {1582, 12, 9}, {1582, 12, 20}, 577803, 12},
    {GREGORIAN_UK, {1752, 9, 2}, {1752, 9, 14}, 639798, 109}, // a Wednesday, then Thursday
};

// The reform of a Gregorian kind; any other kind gets the standard reform.
constexpr const Reform& reformOf(int16_t kind) {
    for (const Reform& reform : reforms) {
        if (reform.kind == kind) {
            return reform;
        }
    }
    return reforms[0];
}

// The British Old Style year began on 25 March, up to 1751, which ended on 31 December.
inline constexpr int16_t lastOldStyleYear = 1751;
inline constexpr MonthDay oldStyleNewYear{3, 25};

// Day number 1 is 1 January 1 of the Julian calendar, a Saturday. The day numbers below, days
// 1 to lastDayHandled, are written out so that they read as dates; each is checked against
// the arithmetic that gives it when the engine compiles: the Julian and Gregorian ones in
// engine/julian_gregorian.cpp, the Hebrew ones in engine/hebrew.cpp.
inline constexpr int32_t lastDayHandled = 1826214; // 31 December 5000, Gregorian
// 1 Tishri 3764: the first day of the first Hebrew year shown.
inline constexpr int32_t firstShownHebrewDay = 988;
// 29 Elul 3763: the conversion dialog converts into Hebrew from the day before the first
// Hebrew year shown.
inline constexpr int32_t firstHebrewDialogDay = firstShownHebrewDay - 1;
inline constexpr int32_t firstIslamicDay = 227017;    // 1 Muharram 1, 16 July 622 (Julian)
inline constexpr int32_t firstRepublicanDay = 654417; // 1 Vendémiaire I, 22 September 1792
inline constexpr int32_t lastRepublicanDay = 659264;  // 10 Nivôse XIV, 31 December 1805
inline constexpr int16_t lastRepublicanYear = 14;     // ends on 10 Nivôse
// The Republican year's complementary days, counted as its thirteenth month.
inline constexpr int16_t complementaryDaysMonth = 13;

// The first day of each calendar that convert() does not know (ICU's first days).
inline constexpr int32_t firstPersianDay = 226897; // 1 Farvardin 1, 18 March 622 (Julian)
inline constexpr int32_t firstCopticDay = 103607;  // 1 Thout 1, 29 August 284 (Julian)
inline constexpr int32_t firstEthiopicDay = 2798;  // 1 Meskerem 1, 29 August 8 (Julian)
inline constexpr int32_t firstIndianDay = 28572;   // 1 Chaitra 1, 22 March 79 (Gregorian)

// The weekday of a day number, 1 Sunday to 7 Saturday.
constexpr int16_t weekdayOfDayNumber(int32_t n) {
    return static_cast<int16_t>((n + 5) % 7 + 1);
}

// The Julian Day Number of a day number: the days counted from noon of 1 January 4713 BC
// (Julian), whose day number 1 is day 1721424.
constexpr int32_t julianDayNumberOf(int32_t n) {
    constexpr int32_t julianDayBeforeDayOne = 1721423;
    return n + julianDayBeforeDayOne;
}

// The ISO 8601 week date of a day number, in the Gregorian calendar carried back before its
// reform: weeks from Monday, week 1 holding the year's first Thursday.
struct IsoWeekDate {
    int16_t year;
    int16_t week;    // 1 to 53
    int16_t weekday; // 1 Monday to 7 Sunday
};
IsoWeekDate isoWeekDateOf(int32_t n);

// --- The date registers: one global set, all 0 at program start. ---------------------------
extern int16_t sourceCalendar;
extern int16_t srcYear;
extern int16_t srcMonth; // Hebrew: slot 1..13 (see KindDate)
extern int16_t srcDay;
extern int16_t targetCalendar; // convert() may set it to BEYOND_LIMIT
extern int16_t dstYear;
extern int16_t dstMonth; // Hebrew: slot 0..12 (see KindDate); Republican: 0 outside its years
extern int16_t dstDay;
extern int32_t dayNumber;
// Weekday of a double-clicked day: 1 Sunday..7 Saturday, or a décade or complementary day.
extern int16_t clickedWeekday;

// --- Registers left behind by the Hebrew arithmetic. ----------------------------------------
extern int16_t hebrewNewYearWeekday; // position of 1 Tishri in the displayed week, 1..7
extern int16_t hebrewYearKind;       // DEFICIENT, REGULAR or COMPLETE
extern int16_t hebrewDayOfYear;      // day of the year of the last conversion into HEBREW

// --- Application settings that the engine and the page builders read. ----------------------
extern int16_t viewCalendar;     // the kind shown
extern uint16_t viewYear;        // the year shown
extern int16_t language;         // ENGLISH or FRENCH
extern int16_t oldStyle;         // 0 New Style, 1 Old Style (GREGORIAN_UK to lastOldStyleYear)
extern int16_t weekStartsSunday; // 1 Sunday first, 0 Monday first

inline bool inFrench() {
    return language == FRENCH;
}

// The last month of a year of the kind in the numbering convert() reads: 13 for HEBREW (the
// slots of a leap year) and REPUBLICAN (the complementary days), else 12.
int16_t monthsInYear(int16_t kind);

// Whether y m d is a day of the calendar kind, in the numbering convert() reads (Hebrew
// slots 1 to 13, Adar II only in a leap year; Republican month 13 the complementary days): a
// year of the kind's range, a month of that year, a day of that month, outside the reform
// gaps and, for the Republican calendar, no later than 10 Nivôse XIV. With oldStyleOn a British
// date from 1 January to 24 March of a year up to 1751 lies in the following year, as
// convert() writes it (so 1751 and year 0 hold such dates too).
bool dateExists(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyleOn);

// The day number of a date of a Julian or Gregorian kind, worked out from the date alone with
// no register touched, when the date exists and lies no later than the last day handled; 0,
// which is no day, otherwise. With oldStyleOn British dates are read as dateExists reads
// them, and the day number is dayNumberOf's with oldStyle set so. The short road of a batch
// of dates, which a plain number leaves quicker than an optional one.
int32_t civilDayNumberOf(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyleOn);
// The same for a Hebrew date, its month a slot as convert() reads it.
int32_t hebrewDayNumberOf(int32_t y, int32_t m, int32_t d);

// The date registers and the Hebrew registers as a caller found them, put back when it is
// done: for code that converts on the way without being asked for a conversion.
class DateRegistersKept {
  public:
    DateRegistersKept()
        : source_(sourceCalendar), year_(srcYear), month_(srcMonth), day_(srcDay),
          target_(targetCalendar), dstYear_(dstYear), dstMonth_(dstMonth), dstDay_(dstDay),
          dayNumber_(dayNumber), newYearWeekday_(hebrewNewYearWeekday), yearKind_(hebrewYearKind),
          dayOfYear_(hebrewDayOfYear) {}
    ~DateRegistersKept() {
        sourceCalendar = source_;
        srcYear = year_;
        srcMonth = month_;
        srcDay = day_;
        targetCalendar = target_;
        dstYear = dstYear_;
        dstMonth = dstMonth_;
        dstDay = dstDay_;
        dayNumber = dayNumber_;
        hebrewNewYearWeekday = newYearWeekday_;
        hebrewYearKind = yearKind_;
        hebrewDayOfYear = dayOfYear_;
    }
    DateRegistersKept(const DateRegistersKept&) = delete;
    DateRegistersKept& operator=(const DateRegistersKept&) = delete;

  private:
    int16_t source_, year_, month_, day_, target_, dstYear_, dstMonth_, dstDay_;
    int32_t dayNumber_;
    int16_t newYearWeekday_, yearKind_, dayOfYear_;
};

// Puts every register, setting and table of the engine back to its program-start value.
void resetCalendarEngine();

// --- Conversion driver. ---------------------------------------------------------------------
void convert();

// The road into the engine: puts date, of kind from, into the source registers and to into
// targetCalendar, runs convert() and returns the date it leaves in dstYear, dstMonth and
// dstDay. dayNumber is then the date's day number. With no target convert() writes no date,
// and into REPUBLICAN outside its fourteen years only dstMonth (0): the other registers keep
// their values. Past the last day handled targetCalendar is BEYOND_LIMIT and the result is
// that last day, numbered as a date of kind from is read. A kind that converts by the day
// number (PERSIAN to INDIAN) goes through dayNumber instead of convert() on its side; a day
// before its first day has no date in it: only dstMonth is written, 0.
KindDate convertDate(int16_t from, KindDate date, int16_t to);
// The day number of a date of the kind, by the same road with no target.
int32_t dayNumberOf(int16_t kind, KindDate date);

// --- The kinds that convert through the day number (PERSIAN to INDIAN). --------------------
// Their months count from 1 in the order of the year; the Coptic and Ethiopic thirteenth
// month holds the 5 or 6 days after the twelfth.
// The date of day n in the kind; nothing before the kind's first day.
std::optional<KindDate> dateOfDayIn(int16_t kind, int32_t n);
// The day number of a date of the kind, counted on from its year and month as convert()
// counts the dates of its kinds; 0 for a kind that has no such count.
int32_t dayNumberIn(int16_t kind, KindDate date);
// The same for a date not yet checked, as a plain number for the hot path of a batch of dates:
// 0 for a date that the kind does not have, in a year outside its range or past the last day
// handled.
int32_t checkedDayNumberIn(int16_t kind, int32_t y, int32_t m, int32_t d);
// The months of year y of the kind, and the days of its month m (0 for no such month).
int16_t monthsInYearOf(int16_t kind, int16_t y);
int16_t monthLengthIn(int16_t kind, int16_t y, int16_t m);
// A Chinese month is a slot of its year in year order, the leap month taking the slot after
// the month whose number it shares, as a Hebrew leap year's months have theirs.
struct LunisolarMonth {
    int16_t month; // 1 to 12
    bool leap;
};
LunisolarMonth chineseMonthOfSlot(int16_t y, int16_t slot);
// 0 when the year has no such month.
int16_t chineseSlotOf(int16_t y, int16_t month, bool leapMonth);
// The name of month m of year y, code-page-1252: monthName, or the Chinese month by its number
// ("Month 6", "Leap month 6", "6e mois", "6e mois intercalaire").
std::string monthNameInYear(int16_t kind, int16_t y, int16_t m, int16_t inLanguage);
std::string chineseMonthName(LunisolarMonth month, int16_t inLanguage);
// Day d of month m of year y, code-page-1252, as a date in words puts it before its year:
// "15 FARVARDIN", "15 Month 2"; a French Chinese day is counted in its month as French
// readers count it ("1er jour du 1er mois", "15e jour du 6e mois intercalaire").
std::string dayAndMonthInYear(int16_t kind, int16_t y, int16_t m, int16_t d, int16_t inLanguage);

// --- What callers ask of each calendar's arithmetic. ----------------------------------------
// 1 in a year one day longer than the kind's common year, else 0 (always 0 for HEBREW,
// whose leap years of thirteen months hebrewIsLeap gives).
int16_t isLeapYear(int16_t kind, int16_t y);
// Days in month m of year y of a Julian or Gregorian kind, by that kind's leap rule.
int16_t civilDaysInMonth(int16_t kind, int16_t y, int16_t m);
int16_t hebrewIsLeap(int16_t y);
// A conversion into HEBREW numbers its months from 0 Tishri and gives a common year's Adar
// the number of Adar II; convert() reads Tishri as 1 and that Adar as 6. The month of year y
// that result slot stands for, as convert() reads it.
int16_t hebrewMonthAsRead(int16_t resultSlot, int16_t y);
// Leaves the weekday of 1 Tishri of year y and the year's kind in the Hebrew registers.
void hebrewNewYear(int16_t y);
// Length of a month slot (1 Tishri .. 13 Elul) in a year of that kind: Heshvan 30 in a
// complete year, Kislev 29 in a deficient one, the table's length otherwise.
int16_t hebrewMonthLength(int16_t slot, int16_t kind);
// Days in month m of year y: Dhu'l-Hijja has 30 in a leap year.
int16_t islamicDaysInMonth(int16_t y, int16_t m);
// Days in month m of year y; month 13, the complementary days, has 5 or 6.
int16_t republicanDaysInMonth(int16_t y, int16_t m);

// --- Weekday of a year's first day, as a position in the displayed week (1..7). ------------
enum NewYearRule : int16_t {
    RULE_JULIAN,
    RULE_REFORM_YEAR,
    RULE_GREGORIAN,
    RULE_ISLAMIC,
    RULE_NONE
};
NewYearRule newYearRule(int16_t kind, int16_t y);
int16_t newYearWeekday(NewYearRule rule, int16_t y);
int16_t julianNewYearWeekday(int16_t y);

// --- Easter. --------------------------------------------------------------------------------
// The years whose Easter is given: from the first whole Gregorian year to the last year handled.
inline constexpr int16_t firstEasterYear = reformOf(GREGORIAN_STANDARD).year() + 1;
inline constexpr int16_t lastEasterYear = 5000;
// Easter Sunday of year y in GREGORIAN_STANDARD, left in dstYear, dstMonth, dstDay.
void easterSunday(int16_t y);
