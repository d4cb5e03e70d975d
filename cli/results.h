#pragma once
// One day number in every calendar kind, in the numbering that convert reads back.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/day_sweep.h"

// Indexed by kind - 1, each date numbered as convert() reads it (see KindDate); empty where the
// kind has no date for the day (Republican outside its fourteen years, Hebrew before 1 Tishri 3764,
// Islamic before 1 Muharram 1).
using DatesOfDay = std::array<std::optional<KindDate>, 7>;

// Converts day number n (1 to lastDayHandled) into every kind; British dates follow oldStyle.
DatesOfDay datesOfDay(int32_t n);
// The same from the engine's dates of day n, as a day sweep gives them.
DatesOfDay resultDatesOf(int32_t n, const KindDates& dates);
// The first day after n on which a kind begins or ends having a date in those results;
// lastDayHandled + 1 when there is none.
int32_t nextChangeOfKindsShown(int32_t n);

// The kinds beyond the seven that the command line knows, in kind order: those of the kind
// table after the kinds of the registers.
std::span<const int16_t> laterKinds();
inline constexpr std::size_t laterKindCount = lastKind - lastCalendarKind;
// Indexed by kind - firstDayNumberKind; empty where the kind has no date for the day or was
// not asked for.
using LaterDates = std::array<std::optional<KindDate>, laterKindCount>;
// Day number n in the kinds asked for, each of laterKinds().
LaterDates laterDatesOf(int32_t n, std::span<const int16_t> kinds);

struct DayOfDate {
    int32_t dayNumber;
    bool beyondLimit;        // the date lies after the last day handled,
    KindDate lastDayHandled; // which is then this date of its kind
};
// The day number of a date that exists.
DayOfDate dayOfDate(int16_t kind, KindDate date);

// Today's local date in the standard Gregorian calendar.
KindDate localToday();

// The date of the last day handled in a kind.
KindDate lastDayHandledIn(int16_t kind);

// The day of its year that a date of the kind is, 1 for the year's first day (1 Tishri of a
// Hebrew year, 1 Vendémiaire of a Republican one, 25 March of an Old Style British one); n is
// its day number. Days dropped by a reform are not counted.
int16_t dayOfYearOf(int16_t kind, const KindDate& date, int32_t n);

// The month name of a date in a language, in UTF-8.
std::string_view monthNameOf(int16_t kind, const KindDate& date, int16_t inLanguage);

// The weekday name of a day number in a language, in UTF-8.
std::string_view weekdayNameOf(int32_t n, int16_t inLanguage);
