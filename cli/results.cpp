#include "cli/results.h"

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"

namespace {

constexpr int16_t hebrewCommonAdar = 6; // result slot of a common year's one Adar (leap: Adar II)
constexpr int tmYearBase = 1900;

// The days that a kind has a date for: from the first day of its first year to the last day
// handled, the Republican calendar to its last day. The Hebrew dates that the engine gives
// before its first year shown (3764) are not given either, as the desktop program shows none.
struct DaysOfKind {
    int32_t first;
    int32_t last;
};

DaysOfKind daysOf(int16_t kind) {
    convertDate(kind, {yearRangeOf(kind).first, 1, 1}, kind);
    return {dayNumber, kind == REPUBLICAN ? lastRepublicanDay : lastDayHandled};
}

using DaysOfKinds = std::array<DaysOfKind, 7>;

// Worked out once, before a conversion that it would disturb.
const DaysOfKinds& daysOfKinds() {
    static const DaysOfKinds days = [] {
        DaysOfKinds all{};
        for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
            all[kind - firstCalendarKind] = daysOf(kind);
        }
        return all;
    }();
    return days;
}

// A conversion into HEBREW numbers its months from 0 Tishri and gives a common year's Adar
// the number of Adar II; convert reads Tishri as 1 and that Adar as 6.
int16_t hebrewMonthAsRead(int16_t resultMonth, int16_t year) {
    const bool commonAdar = resultMonth == hebrewCommonAdar && hebrewIsLeap(year) == 0;
    return commonAdar ? resultMonth : static_cast<int16_t>(resultMonth + 1);
}

// The English month and weekday names in UTF-8, converted once.
struct Utf8Names {
    std::vector<std::string> months;
    std::string complementaryDays;
    std::vector<std::string> weekdays;
};

const Utf8Names& utf8Names() {
    static const Utf8Names names = [] {
        Utf8Names all;
        for (const char* name : monthNames) {
            all.months.push_back(cp1252::toUtf8(name));
        }
        all.complementaryDays = cp1252::toUtf8(sansculotidesHeading);
        for (const char* name : weekdayNames) {
            all.weekdays.push_back(cp1252::toUtf8(name));
        }
        return all;
    }();
    return names;
}

int monthNameEntry(int16_t kind, int16_t month) {
    switch (kind) {
    case HEBREW:
        return englishHebrewMonthNames + month - 1;
    case ISLAMIC:
        return islamicMonthNames + month - 1;
    case REPUBLICAN:
        return republicanMonthNames + month - 1;
    default:
        return englishMonthNames + month - 1;
    }
}

} // namespace

DatesOfDay datesOfDay(int32_t n) {
    return resultDatesOf(n, convertIntoEveryKind(n));
}

DatesOfDay resultDatesOf(int32_t n, const KindDates& dates) {
    const DaysOfKinds& days = daysOfKinds();
    DatesOfDay results;
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        const int k = kind - firstCalendarKind;
        const std::optional<KindDate>& date = dates[k];
        if (date && n >= days[k].first && n <= days[k].last) {
            const int16_t month =
                kind == HEBREW ? hebrewMonthAsRead(date->month, date->year) : date->month;
            results[k] = KindDate{date->year, month, date->day};
        }
    }
    return results;
}

DayOfDate dayOfDate(int16_t kind, KindDate date) {
    const KindDate result = convertDate(kind, date, kind);
    // Past the limit the result is the last day handled, in the date's kind.
    const bool beyondLimit = targetCalendar == BEYOND_LIMIT;
    return {dayNumber, beyondLimit, beyondLimit ? result : KindDate{}};
}

KindDate localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return {static_cast<int16_t>(today.tm_year + tmYearBase),
            static_cast<int16_t>(today.tm_mon + 1), static_cast<int16_t>(today.tm_mday)};
}
std::string_view monthNameOf(int16_t kind, const KindDate& date) {
    if (kind == REPUBLICAN && date.month == complementaryDaysMonth) {
        return utf8Names().complementaryDays;
    }
    return utf8Names().months[static_cast<std::size_t>(monthNameEntry(kind, date.month))];
}

std::string_view weekdayNameOf(int32_t n) {
    return utf8Names().weekdays[static_cast<std::size_t>(weekdayOfDayNumber(n))];
}
