#include "cli/results.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/calendar_kinds.h"

namespace {

constexpr int tmYearBase = 1900;

// The days that a kind has a date for: from the first day of its first year to the last day
// handled, the Republican calendar to its last day. The Hebrew dates that the engine gives
// before its first year shown (3764) are not given either, as the desktop program shows none.
struct DaysOfKind {
    int32_t first;
    int32_t last;
};

// The British Old Style year 1 began on 25 March of the Julian year 1.
DaysOfKind daysOf(int16_t kind, bool oldStyleOn) {
    if (kind == GREGORIAN_UK && oldStyleOn) {
        convertDate(JULIAN, {yearRangeOf(kind).first, oldStyleNewYear.month, oldStyleNewYear.day},
                    JULIAN);
    } else {
        convertDate(kind, {yearRangeOf(kind).first, 1, 1}, kind);
    }
    return {dayNumber, kind == REPUBLICAN ? lastRepublicanDay : lastDayHandled};
}

using DaysOfKinds = std::array<DaysOfKind, 7>;

// Worked out once for each style, before a conversion that it would disturb; the registers'
// oldStyle chooses.
const DaysOfKinds& daysOfKinds() {
    static const std::array<DaysOfKinds, 2> days = [] {
        std::array<DaysOfKinds, 2> styles{};
        for (const bool oldStyleOn : {false, true}) {
            for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
                styles[oldStyleOn ? 1 : 0][kind - firstCalendarKind] = daysOf(kind, oldStyleOn);
            }
        }
        return styles;
    }();
    return days[oldStyle == 1 ? 1 : 0];
}

// The month and weekday names in UTF-8 by language, converted once: months by kind and month
// (up to 13, the Hebrew Elul and the Republican complementary days), weekdays 1 to 7.
constexpr int monthSlots = 14;
struct Utf8Names {
    std::array<std::array<std::string, monthSlots>, lastKind> months;
    std::array<std::string, 8> weekdays;
};

Utf8Names utf8NamesIn(int16_t inLanguage) {
    Utf8Names all;
    for (const CalendarKindRow& row : calendarKinds) {
        const int16_t kind = row.kind;
        for (int month = 1; month <= monthsInYear(kind); ++month) {
            all.months[static_cast<std::size_t>(kind - firstCalendarKind)]
                      [static_cast<std::size_t>(month)] =
                cp1252::toUtf8(monthName(kind, month, inLanguage));
        }
    }
    for (int weekday = 1; weekday <= 7; ++weekday) {
        all.weekdays[static_cast<std::size_t>(weekday)] =
            cp1252::toUtf8(weekdayName(GREGORIAN_STANDARD, weekday, inLanguage));
    }
    return all;
}

const Utf8Names& utf8Names(int16_t inLanguage) {
    static const Utf8Names english = utf8NamesIn(ENGLISH);
    static const Utf8Names french = utf8NamesIn(FRENCH);
    return inLanguage == FRENCH ? french : english;
}

// The first day of a year of the kind.
KindDate newYearOf(int16_t kind, int16_t year) {
    if (kind == GREGORIAN_UK && oldStyle == 1 && year <= lastOldStyleYear) {
        return {year, oldStyleNewYear.month, oldStyleNewYear.day};
    }
    return {year, 1, 1};
}

// The kinds of the kind table after the registers' kinds.
struct LaterKinds {
    std::array<int16_t, laterKindCount> kinds{};
    std::size_t count = 0;
};

constexpr LaterKinds laterKindsOfTable() {
    LaterKinds later;
    for (const CalendarKindRow& row : calendarKinds) {
        if (convertsByDayNumber(row.kind)) {
            later.kinds[later.count++] = row.kind;
        }
    }
    return later;
}

constexpr LaterKinds tableLaterKinds = laterKindsOfTable();

} // namespace

std::span<const int16_t> laterKinds() {
    return {tableLaterKinds.kinds.data(), tableLaterKinds.count};
}

LaterDates laterDatesOf(int32_t n, std::span<const int16_t> kinds) {
    LaterDates dates;
    for (const int16_t kind : kinds) {
        dates[static_cast<std::size_t>(kind - firstDayNumberKind)] = dateOfDayIn(kind, n);
    }
    return dates;
}

DatesOfDay datesOfDay(int32_t n) {
    return resultDatesOf(n, convertIntoEveryKind(n));
}

DatesOfDay resultDatesOf(int32_t n, const KindDates& dates) {
    const DaysOfKinds& days = daysOfKinds();
    DatesOfDay results;
#pragma GCC unroll 7 // a step of a few instructions each, seven times a day
    for (std::size_t k = 0; k < results.size(); ++k) {
        if (n >= days[k].first && n <= days[k].last) {
            results[k] = dates[k];
        }
    }
    if (auto& hebrew = results[HEBREW - firstCalendarKind]) {
        hebrew->month = hebrewMonthAsRead(hebrew->month, hebrew->year);
    }
    return results;
}

int32_t nextChangeOfKindsShown(int32_t n) {
    int32_t next = lastDayHandled + 1;
    for (const DaysOfKind& days : daysOfKinds()) {
        for (const int32_t change : {days.first, days.last + 1}) {
            if (change > n) {
                next = std::min(next, change);
            }
        }
    }
    return next;
}

DayOfDate dayOfDate(int16_t kind, KindDate date) {
    const int32_t n = dayNumberOf(kind, date);
    if (n <= lastDayHandled) {
        return {n, false, {}};
    }
    // Past the limit the conversion gives the last day handled, in the date's kind.
    const KindDate result = convertDate(kind, date, kind);
    return {dayNumber, true, result};
}

KindDate localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return {static_cast<int16_t>(today.tm_year + tmYearBase),
            static_cast<int16_t>(today.tm_mon + 1), static_cast<int16_t>(today.tm_mday)};
}
KindDate lastDayHandledIn(int16_t kind) {
    if (convertsByDayNumber(kind)) {
        return *dateOfDayIn(kind, lastDayHandled);
    }
    return *datesOfDay(lastDayHandled)[kind - firstCalendarKind];
}

int16_t dayOfYearOf(int16_t kind, const KindDate& date, int32_t n) {
    // Days come in runs of one year: each kind's new year is worked out once a year.
    struct NewYear {
        int16_t year = 0;
        int16_t oldStyle = 0;
        int32_t dayNumber = 0;
    };
    static std::array<NewYear, lastKind> newYears;
    NewYear& known = newYears[static_cast<std::size_t>(kind - firstCalendarKind)];
    if (known.dayNumber == 0 || known.year != date.year || known.oldStyle != oldStyle) {
        known = {date.year, oldStyle, dayOfDate(kind, newYearOf(kind, date.year)).dayNumber};
    }
    return static_cast<int16_t>(n - known.dayNumber + 1);
}

std::string_view monthNameOf(int16_t kind, const KindDate& date, int16_t inLanguage) {
    if (kind == CHINESE) {
        // Numbered months, by number and whether leap, in each language.
        static std::array<std::array<std::string, 2 * static_cast<std::size_t>(monthSlots)>, 2>
            chinese;
        const LunisolarMonth month = chineseMonthOfSlot(date.year, date.month);
        std::string& name =
            chinese[inLanguage == FRENCH ? 1 : 0][static_cast<std::size_t>(month.month) +
                                                  (month.leap ? std::size_t{monthSlots} : 0)];
        if (name.empty()) {
            name = cp1252::toUtf8(monthNameInYear(kind, date.year, date.month, inLanguage));
        }
        return name;
    }
    return utf8Names(inLanguage)
        .months[static_cast<std::size_t>(kind - firstCalendarKind)]
               [static_cast<std::size_t>(date.month)];
}

std::string_view weekdayNameOf(int32_t n, int16_t inLanguage) {
    return utf8Names(inLanguage).weekdays[static_cast<std::size_t>(weekdayOfDayNumber(n))];
}
