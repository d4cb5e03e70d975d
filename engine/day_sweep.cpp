// The day after a date, kind by kind, with each calendar's own month lengths.

#include "engine/day_sweep.h"

namespace {

constexpr int16_t noTarget = 0; // convert() then computes the day number only
constexpr int16_t civilMonths = 12;
constexpr int16_t islamicMonths = 12;
constexpr int16_t republicanMonths = 13; // the complementary days count as the last month
constexpr int16_t lastHebrewSlot = 12;   // Elul

std::optional<KindDate> convertInto(int16_t kind, int32_t n) {
    if (!kindHasDate(kind, n)) {
        return std::nullopt;
    }
    julianDate(n);
    sourceCalendar = JULIAN;
    srcYear = dstYear;
    srcMonth = dstMonth;
    srcDay = dstDay;
    targetCalendar = kind;
    convert();
    return KindDate{dstYear, dstMonth, dstDay};
}

int16_t hebrewKindOf(int16_t year) {
    hebrewNewYear(year);
    return hebrewYearKind;
}

// Steps to the next day of a month of `length` days; false when the month is over and the
// day has become the first of the next month.
bool nextDayInMonth(KindDate& date, int16_t length) {
    if (date.day < length) {
        ++date.day;
        return true;
    }
    date.day = 1;
    return false;
}

void nextMonth(KindDate& date, int16_t first, int16_t last) {
    if (date.month < last) {
        ++date.month;
        return;
    }
    date.month = first;
    ++date.year;
}

bool hasDayNumber(int16_t kind, const KindDate& date, int32_t n) {
    sourceCalendar = kind;
    srcYear = date.year;
    srcMonth = date.month;
    srcDay = date.day;
    targetCalendar = noTarget;
    convert();
    return dayNumber == n;
}

// The plain step goes wrong only where a kind still follows the Julian calendar: on the day
// after its reform's last Julian day, and on the 1 January and 25 March that change an Old
// Style year. Until its reform a kind shows the Julian month and day, after it it runs at
// least ten days ahead, never a whole year; so only a step onto the Julian month and day
// needs its day number checked, which convert() finds cheaply for these kinds.
void advanceGregorianKind(int16_t kind, KindDate& date, const KindDate& julian, int32_t n) {
    const int16_t year = calendarYearOf(kind, date.year, date.month, date.day);
    if (!nextDayInMonth(date, civilDaysInMonth(kind, year, date.month))) {
        nextMonth(date, 1, civilMonths);
    }
    const bool julianMonthAndDay = date.month == julian.month && date.day == julian.day;
    if (julianMonthAndDay && !hasDayNumber(kind, date, n)) {
        date = *convertInto(kind, n);
    }
}

void advanceJulian(KindDate& date) {
    if (!nextDayInMonth(date, civilDaysInMonth(JULIAN, date.year, date.month))) {
        nextMonth(date, 1, civilMonths);
    }
}

void advanceHebrew(KindDate& date, int16_t& kindOfYear) {
    if (nextDayInMonth(date, hebrewDaysInResultSlot(date.year, date.month, kindOfYear))) {
        return;
    }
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

void advanceIslamic(KindDate& date) {
    if (!nextDayInMonth(date, islamicDaysInMonth(date.year, date.month))) {
        nextMonth(date, 1, islamicMonths);
    }
}

void advanceRepublican(KindDate& date) {
    if (!nextDayInMonth(date, republicanDaysInMonth(date.year, date.month))) {
        nextMonth(date, 1, republicanMonths);
    }
}

void advanceKind(DaySweep& sweep, int16_t kind) {
    std::optional<KindDate>& date = sweep.dates[kind - firstCalendarKind];
    if (!kindHasDate(kind, sweep.day)) {
        date.reset();
        return;
    }
    if (!date) { // the kind's first day
        date = convertInto(kind, sweep.day);
        if (kind == HEBREW) {
            sweep.hebrewKindOfYear = hebrewKindOf(date->year);
        }
        return;
    }
    switch (kind) {
    case GREGORIAN_STANDARD:
    case GREGORIAN_FRANCE:
    case GREGORIAN_UK:
        advanceGregorianKind(kind, *date, *sweep.dates[JULIAN - firstCalendarKind], sweep.day);
        break;
    case JULIAN:
        advanceJulian(*date);
        break;
    case HEBREW:
        advanceHebrew(*date, sweep.hebrewKindOfYear);
        break;
    case ISLAMIC:
        advanceIslamic(*date);
        break;
    case REPUBLICAN:
        advanceRepublican(*date);
        break;
    default:
        break;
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
    KindDates dates;
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        dates[kind - firstCalendarKind] = convertInto(kind, n);
    }
    return dates;
}

DaySweep startDaySweep(int32_t first) {
    DaySweep sweep{first, convertIntoEveryKind(first), REGULAR};
    if (const auto& hebrew = sweep.dates[HEBREW - firstCalendarKind]) {
        sweep.hebrewKindOfYear = hebrewKindOf(hebrew->year);
    }
    return sweep;
}

void advanceDaySweep(DaySweep& sweep) {
    ++sweep.day;
    advanceKind(sweep, JULIAN); // first: the Gregorian kinds compare their steps with it
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        if (kind != JULIAN) {
            advanceKind(sweep, kind);
        }
    }
}
