// The day after a date, kind by kind, with each calendar's own month lengths.

#include "engine/day_sweep.h"

#include "engine/arithmetic.h"

namespace {

constexpr int16_t civilMonths = 12;
constexpr int16_t islamicMonths = 12;
constexpr int16_t republicanMonths = complementaryDaysMonth; // counted as the last month
constexpr int16_t lastHebrewSlot = 12;                       // Elul

int16_t hebrewKindOf(int16_t year) {
    hebrewNewYear(year);
    return hebrewYearKind;
}

constexpr bool isGregorianKind(int16_t kind) {
    return kind == GREGORIAN_STANDARD || kind == GREGORIAN_FRANCE || kind == GREGORIAN_UK;
}

int16_t monthLengthOf(int16_t kind, const KindDate& date, int16_t hebrewKindOfYear) {
    switch (kind) {
    case HEBREW:
        return hebrewDaysInResultSlot(date.year, date.month, hebrewKindOfYear);
    case ISLAMIC:
        return islamicDaysInMonth(date.year, date.month);
    case REPUBLICAN:
        return republicanDaysInMonth(date.year, date.month);
    default: // an Old Style February takes the leap rule of the year it lies in
        const int16_t year = calendarYearOf(kind, date.year, date.month, date.day);
        return civilDaysInMonth(kind, year, date.month);
    }
}

void nextMonth(KindDate& date, int16_t last) {
    if (date.month < last) {
        ++date.month;
        return;
    }
    date.month = 1;
    ++date.year;
}

// Result slots count from 0 Tishri; a common year has no days in the slot of Adar I.
void nextHebrewMonth(KindDate& date, int16_t& kindOfYear) {
    do {
        if (date.month == lastHebrewSlot) {
            date.month = 0;
            ++date.year;
            kindOfYear = hebrewKindOf(date.year);
            return;
        }
        ++date.month;
    } while (hebrewDaysInResultSlot(date.year, date.month, kindOfYear) == 0);
}

void nextMonthOf(int16_t kind, KindDate& date, int16_t& hebrewKindOfYear) {
    switch (kind) {
    case HEBREW:
        nextHebrewMonth(date, hebrewKindOfYear);
        break;
    case ISLAMIC:
        nextMonth(date, islamicMonths);
        break;
    case REPUBLICAN:
        nextMonth(date, republicanMonths);
        break;
    default:
        nextMonth(date, civilMonths);
        break;
    }
}

// Until its reform a Gregorian kind counts in the Julian calendar: its date is the Julian
// date, written a year earlier where Old Style numbers the British year from 25 March.
template <int16_t kind> KindDate julianDateOfKind(const KindDate& julian) {
    KindDate date = julian;
    if constexpr (kind == GREGORIAN_UK) { // the only kind with Old Style
        if (oldStyleShifted(kind, julian.year, julian.month, julian.day, oldStyle == 1)) {
            --date.year;
        }
    }
    return date;
}

// The month's length of the kind's date on the sweep's day, and the Hebrew year's kind.
void takeMonthLength(DaySweep& sweep, int16_t kind) {
    const std::optional<KindDate>& date = sweep.dates[kind - firstCalendarKind];
    if (!date) {
        return;
    }
    if (kind == HEBREW) {
        sweep.hebrewKindOfYear = hebrewKindOf(date->year);
    }
    sweep.monthLengths[kind - firstCalendarKind] =
        monthLengthOf(kind, *date, sweep.hebrewKindOfYear);
}

// Takes the kind's date for the sweep's day afresh, with its month's length: at a reform and
// on a kind's first day, rare enough to convert into every kind for one.
void startKind(DaySweep& sweep, int16_t kind) {
    sweep.dates[kind - firstCalendarKind] =
        convertIntoEveryKind(sweep.day)[kind - firstCalendarKind];
    takeMonthLength(sweep, kind);
}

// One function per kind, so that the tests on the kind are settled when compiling.
template <int16_t kind> void advanceKind(DaySweep& sweep) {
    std::optional<KindDate>& date = sweep.dates[kind - firstCalendarKind];
    if (!date) { // before the kind's first day, or after its last
        if (kindHasDate(kind, sweep.day)) {
            startKind(sweep, kind);
        }
        return;
    }
    if (!kindHasDate(kind, sweep.day)) {
        date.reset();
        return;
    }
    if constexpr (isGregorianKind(kind)) {
        // Julian up to the reform; the first Gregorian day is converted, and from there the
        // plain step holds, the Gregorian calendar having no other gap.
        const int32_t lastJulianDay = reformOf(kind).lastJulianDay;
        if (sweep.day <= lastJulianDay) {
            *date = julianDateOfKind<kind>(*sweep.dates[JULIAN - firstCalendarKind]);
            return;
        }
        if (sweep.day == lastJulianDay + 1) {
            startKind(sweep, kind);
            return;
        }
    }
    int16_t& monthLength = sweep.monthLengths[kind - firstCalendarKind];
    if (date->day < monthLength) {
        ++date->day;
    } else {
        date->day = 1;
        nextMonthOf(kind, *date, sweep.hebrewKindOfYear);
        monthLength = monthLengthOf(kind, *date, sweep.hebrewKindOfYear);
    }
}

void startDayNumberKind(DayNumberKindsSweep& sweep, int16_t kind) {
    const std::size_t k = static_cast<std::size_t>(kind - firstDayNumberKind);
    sweep.dates[k] = dateOfDayIn(kind, sweep.day);
    if (const std::optional<KindDate>& date = sweep.dates[k]) {
        sweep.monthLengths[k] = monthLengthIn(kind, date->year, date->month);
    }
}

} // namespace

bool kindHasDate(int16_t kind, int32_t n) {
    switch (kind) {
    case HEBREW:
        return n >= firstHebrewDay;
    case ISLAMIC:
        return n >= firstIslamicDay;
    case REPUBLICAN:
        return n >= firstRepublicanDay && n <= lastRepublicanDay;
    default:
        return true;
    }
}

KindDates convertIntoEveryKind(int32_t n) {
    // One Julian date, and one Gregorian date for the Gregorian kinds past their reforms, the
    // standard one being the first of them.
    static_assert(reformOf(GREGORIAN_STANDARD).lastJulianDay <
                      reformOf(GREGORIAN_FRANCE).lastJulianDay &&
                  reformOf(GREGORIAN_FRANCE).lastJulianDay < reformOf(GREGORIAN_UK).lastJulianDay);
    const KindDate julian = julianDateAt(n);
    const bool anyGregorian = n > reformOf(GREGORIAN_STANDARD).lastJulianDay;
    const KindDate gregorian = anyGregorian ? gregorianDateAt(n) : julian;
    const auto gregorianKindDate = [&]<int16_t kind>() {
        return n > reformOf(kind).lastJulianDay ? gregorian : julianDateOfKind<kind>(julian);
    };
    KindDates dates;
    dates[GREGORIAN_STANDARD - firstCalendarKind] =
        gregorianKindDate.operator()<GREGORIAN_STANDARD>();
    dates[GREGORIAN_FRANCE - firstCalendarKind] = gregorianKindDate.operator()<GREGORIAN_FRANCE>();
    dates[GREGORIAN_UK - firstCalendarKind] = gregorianKindDate.operator()<GREGORIAN_UK>();
    dates[JULIAN - firstCalendarKind] = julian;
    if (kindHasDate(HEBREW, n)) {
        dates[HEBREW - firstCalendarKind] = hebrewResultDateAt(n);
    }
    if (kindHasDate(ISLAMIC, n)) {
        dates[ISLAMIC - firstCalendarKind] = islamicDate(n);
    }
    if (kindHasDate(REPUBLICAN, n)) {
        dates[REPUBLICAN - firstCalendarKind] = republicanDateAt(n);
    }
    return dates;
}

DaySweep startDaySweep(int32_t first) {
    DaySweep sweep{first, convertIntoEveryKind(first), {}, REGULAR};
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        takeMonthLength(sweep, kind);
    }
    return sweep;
}

void moveDaySweepTo(DaySweep& sweep, int32_t n) {
    if (n == sweep.day + 1) {
        advanceDaySweep(sweep);
    } else if (n != sweep.day) {
        sweep = startDaySweep(n);
    }
}

DayNumberKindsSweep startDayNumberKindsSweep(int32_t first) {
    DayNumberKindsSweep sweep{first, {}, {}};
    for (int16_t kind = firstDayNumberKind; kind <= lastKind; ++kind) {
        startDayNumberKind(sweep, kind);
    }
    return sweep;
}

void advanceDayNumberKindsSweep(DayNumberKindsSweep& sweep) {
    ++sweep.day;
    for (int16_t kind = firstDayNumberKind; kind <= lastKind; ++kind) {
        const std::size_t k = static_cast<std::size_t>(kind - firstDayNumberKind);
        std::optional<KindDate>& date = sweep.dates[k];
        if (!date) { // the kind's first day may be this one
            startDayNumberKind(sweep, kind);
            continue;
        }
        if (++date->day <= sweep.monthLengths[k]) {
            continue;
        }
        date->day = 1;
        if (++date->month > monthsInYearOf(kind, date->year)) {
            date->month = 1;
            ++date->year;
        }
        sweep.monthLengths[k] = monthLengthIn(kind, date->year, date->month);
    }
}

void advanceDaySweep(DaySweep& sweep) {
    ++sweep.day;
    advanceKind<JULIAN>(sweep); // first: the Gregorian kinds take its date until their reform
    advanceKind<GREGORIAN_STANDARD>(sweep);
    advanceKind<GREGORIAN_FRANCE>(sweep);
    advanceKind<GREGORIAN_UK>(sweep);
    advanceKind<HEBREW>(sweep);
    advanceKind<ISLAMIC>(sweep);
    advanceKind<REPUBLICAN>(sweep);
}
