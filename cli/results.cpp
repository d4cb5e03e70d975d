#include "cli/results.h"

#include "engine/calendar.h"
#include "engine/cp1252.h"

namespace {

constexpr int16_t hebrewAdarSlot = 6;     // Adar II in a leap year, the one Adar of a common year
constexpr int16_t complementaryDays = 13; // the Republican month of the complementary days
constexpr int englishAdar = englishHebrewMonthNames + 5; // "ADAR"

bool kindHasDay(int16_t kind, int32_t n) {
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

const char* monthNameBytes(int16_t kind, const ResultDate& date) {
    switch (kind) {
    case HEBREW:
        // A common year's one Adar is named "ADAR", as the conversion dialog names it.
        if (date.month == hebrewAdarSlot && hebrewIsLeap(date.year) == 0) {
            return monthNames[englishAdar];
        }
        return monthNames[englishHebrewMonthNames + date.month];
    case ISLAMIC:
        return monthNames[islamicMonthNames + date.month - 1];
    case REPUBLICAN:
        if (date.month == complementaryDays) {
            return sansculotidesHeading;
        }
        return monthNames[republicanMonthNames + date.month - 1];
    default:
        return monthNames[englishMonthNames + date.month - 1];
    }
}

} // namespace

DatesOfDay datesOfDay(int32_t n) {
    julianDate(n);
    sourceCalendar = JULIAN;
    srcYear = dstYear;
    srcMonth = dstMonth;
    srcDay = dstDay;
    DatesOfDay dates;
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        if (kindHasDay(kind, n)) {
            targetCalendar = kind;
            convert();
            dates[kind - firstCalendarKind] = ResultDate{dstYear, dstMonth, dstDay};
        }
    }
    return dates;
}

std::string monthNameOf(int16_t kind, const ResultDate& date) {
    return cp1252::toUtf8(monthNameBytes(kind, date));
}
