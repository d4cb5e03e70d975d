#pragma once
// Consecutive day numbers in every calendar kind. The first day goes through convert(); each
// following one is the day after in each calendar, a few comparisons instead of a conversion.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/calendar.h"

inline constexpr int calendarKindCount = lastCalendarKind - firstCalendarKind + 1;

// Indexed by kind - firstCalendarKind; empty where the kind has no date for the day.
using KindDates = std::array<std::optional<KindDate>, calendarKindCount>;

// Whether a kind has a date for day n: Hebrew from 1 Tishri 3763, Islamic from 1 Muharram 1,
// Republican only in its fourteen years.
bool kindHasDate(int16_t kind, int32_t n);

// Day n (1 to lastDayHandled) converted into every kind, one conversion per kind; British
// dates follow oldStyle.
KindDates convertIntoEveryKind(int32_t n);

struct DaySweep {
    int32_t day;
    KindDates dates; // the same as convertIntoEveryKind(day)
    // The sweep's own: the days in the month of each date, and the Hebrew year's kind
    // (DEFICIENT, REGULAR or COMPLETE).
    std::array<int16_t, calendarKindCount> monthLengths;
    int16_t hebrewKindOfYear;
};

DaySweep startDaySweep(int32_t first);
// Moves the sweep to the next day; its day must be before lastDayHandled.
void advanceDaySweep(DaySweep& sweep);
// Brings the sweep to day n (1 to lastDayHandled): one step when n is the next day, nothing
// when it is the same, a fresh start otherwise.
void moveDaySweepTo(DaySweep& sweep, int32_t n);

// --- The same for the kinds that convert by the day number (PERSIAN to INDIAN). -------------
inline constexpr int dayNumberKindCount = lastKind - firstDayNumberKind + 1;
// Indexed by kind - firstDayNumberKind, as dateOfDayIn gives them; empty before a kind's
// first day.
using DayNumberKindDates = std::array<std::optional<KindDate>, dayNumberKindCount>;

struct DayNumberKindsSweep {
    int32_t day;
    DayNumberKindDates dates; // dateOfDayIn(kind, day) for each kind
    std::array<int16_t, dayNumberKindCount> monthLengths;
};

DayNumberKindsSweep startDayNumberKindsSweep(int32_t first);
// Moves the sweep to the next day; its day must be before lastDayHandled.
void advanceDayNumberKindsSweep(DayNumberKindsSweep& sweep);
