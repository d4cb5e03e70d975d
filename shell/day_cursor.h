#pragma once
// The page's day cursor: the day that the keyboard moves over the page, that Enter converts
// and that screen readers hear. It stands beside the marked day, as a month slot of the page
// and a day number.

#include <cstdint>
#include <optional>

#include "layout/yearpage.h"

extern int16_t cursorMonth; // month slot of the page, as markerMonth counts them
extern int16_t cursorDay;

// The next paint puts the cursor on the marked day, or on the first day of the page's first
// month when no day is marked on it: every command that rebuilds the page asks for it.
void placeDayCursorAgain();

// Painting calls it once the page is built: places the cursor when asked to, or when the
// page does not show its day.
void settleDayCursor();

// The cursor's cell; nothing before the first paint has placed it.
std::optional<PageDay> dayCursorCell();

// Whether the cursor stands on the marked day.
bool dayCursorOnMarkedDay();

enum class CursorMove {
    previousDay,
    nextDay,
    previousWeek, // seven days; on the Republican page a décade of ten
    nextWeek,
    previousMonth, // the same day of the month, or the nearest the page shows of it
    nextMonth,
    firstDay, // of the page
    lastDay,
};

// Moves the cursor by days of the page's calendar. False, the cursor staying where it is,
// when the move would leave the page.
bool moveDayCursor(CursorMove move);

// Program-start values.
void resetDayCursor();
