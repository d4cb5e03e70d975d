// The conversion driver: source date -> day number -> target date, through the registers.

#include "engine/arithmetic.h"

namespace {

bool oldStyleApplies(int16_t kind, int16_t y, int16_t m, int16_t d) {
    return oldStyleShifted(kind, y, m, d, oldStyle == 1);
}

// Days by which the Gregorian calendar runs ahead of the Julian one at a Gregorian date.
int32_t gregorianLead(int16_t y, int16_t m) {
    int32_t lead = 10;
    if (y > 1700 || (y == 1700 && m > 2)) {
        const int32_t t = y - 1601;
        lead = 10 + t / 100 - t / 400;
    }
    if (y % 100 == 0 && y % 400 != 0 && y >= 1700 && m > 2) {
        ++lead;
    }
    return lead;
}

int32_t gregorianKindDayNumber(int16_t kind, int16_t y, int16_t m, int16_t d) {
    const int32_t c = julianDayCount(calendarYearOf(kind, y, m, d), m, d);
    if (c <= reformOf(kind).lastJulianDay) {
        return c;
    }
    return c - gregorianLead(y, m);
}

int32_t sourceDayNumber() {
    const int16_t y = srcYear;
    const int16_t m = srcMonth;
    const int16_t d = srcDay;
    switch (sourceCalendar) {
    case GREGORIAN_STANDARD:
    case GREGORIAN_FRANCE:
    case GREGORIAN_UK:
        return gregorianKindDayNumber(sourceCalendar, y, m, d);
    case JULIAN:
        return julianDayCount(y, m, d);
    case HEBREW: {
        // The year start first, so that the Hebrew registers end up describing year y.
        const int32_t start = hebrewYearStart(y);
        return start + hebrewDaysIntoYear(y, m, d);
    }
    case ISLAMIC:
        return islamicDayNumber(y, m, d);
    case REPUBLICAN:
        return republicanDayNumber(y, m, d);
    default:
        return 0;
    }
}

// The last day handled, in the terms of the source calendar.
void writeLastDayInSourceTerms() {
    KindDate last{};
    switch (sourceCalendar) {
    case JULIAN:
        last = {5000, 11, 25};
        break;
    case HEBREW:
        last = {8761, 3, 29}; // 29 Kislev, source slot numbering
        break;
    case ISLAMIC:
        last = {4513, 11, 1};
        break;
    case REPUBLICAN: // no Republican date reaches the limit
        return;
    default:
        last = {5000, 12, 31};
        break;
    }
    dstYear = last.year;
    dstMonth = last.month;
    dstDay = last.day;
}

void writeGregorianKindDate(int16_t kind) {
    const Reform& reform = reformOf(kind);
    if (dayNumber > reform.lastJulianDay) {
        gregorianDateAfterReform(dayNumber - reform.lastJulianDay, reform.daysToYearEnd,
                                 reform.year());
        return;
    }
    julianDate(dayNumber);
    if (oldStyleApplies(kind, dstYear, dstMonth, dstDay)) {
        --dstYear;
    }
}

} // namespace

bool oldStyleShifted(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyleOn) {
    const bool beforeNewYear =
        m < oldStyleNewYear.month || (m == oldStyleNewYear.month && d < oldStyleNewYear.day);
    return oldStyleOn && kind == GREGORIAN_UK && y <= lastOldStyleYear && beforeNewYear;
}

int16_t calendarYearOf(int16_t kind, int16_t y, int16_t m, int16_t d) {
    // An Old Style date before 25 March lies in the calendar year after its numbered year.
    return oldStyleApplies(kind, y, m, d) ? static_cast<int16_t>(y + 1) : y;
}

namespace {

// The date of dayNumber in targetCalendar, one of the registers' kinds.
void writeTargetDate() {
    switch (targetCalendar) {
    case GREGORIAN_STANDARD:
    case GREGORIAN_FRANCE:
    case GREGORIAN_UK:
        writeGregorianKindDate(targetCalendar);
        break;
    case JULIAN:
        julianDate(dayNumber);
        break;
    case HEBREW:
        hebrewDateOf(dayNumber);
        break;
    case ISLAMIC:
        islamicDateOf(dayNumber);
        break;
    case REPUBLICAN:
        republicanDateOf(dayNumber);
        break;
    default: // no target: only the day number is computed
        break;
    }
}

void writeDate(const KindDate& date) {
    dstYear = date.year;
    dstMonth = date.month;
    dstDay = date.day;
}

// convert() for a source of a kind that converts by the day number.
void convertFromDayNumber() {
    dayNumber = dayNumberIn(sourceCalendar, {srcYear, srcMonth, srcDay});
    if (dayNumber > lastDayHandled) {
        targetCalendar = BEYOND_LIMIT;
        writeDate(*dateOfDayIn(sourceCalendar, lastDayHandled));
        return;
    }
    writeTargetDate();
}

void writeDayNumberKindDate(int16_t kind) {
    if (const auto date = dateOfDayIn(kind, dayNumber)) {
        writeDate(*date);
    } else {
        dstMonth = 0;
    }
}

} // namespace

void convert() {
    if (sourceCalendar < firstCalendarKind || sourceCalendar > lastCalendarKind) {
        return;
    }
    dayNumber = sourceDayNumber();
    if (dayNumber > lastDayHandled) {
        targetCalendar = BEYOND_LIMIT;
        writeLastDayInSourceTerms();
        return;
    }
    writeTargetDate();
}

KindDate convertDate(int16_t from, KindDate date, int16_t to) {
    sourceCalendar = from;
    srcYear = date.year;
    srcMonth = date.month;
    srcDay = date.day;
    targetCalendar = to;
    if (convertsByDayNumber(from)) {
        convertFromDayNumber();
    } else {
        convert();
    }
    if (targetCalendar == to && convertsByDayNumber(to)) {
        writeDayNumberKindDate(to);
    }
    return {dstYear, dstMonth, dstDay};
}

int32_t dayNumberOf(int16_t kind, KindDate date) {
    constexpr int16_t noTarget = 0;
    convertDate(kind, date, noTarget);
    return dayNumber;
}
