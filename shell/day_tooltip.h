#pragma once
// The tooltip of a day of the page: after the pointer rests on a day, or the day cursor stops
// on one, for half a second, a box over the page gives the day in every calendar and what
// falls on it, in the look of the dialogs' tooltips. It goes when the pointer leaves the day,
// a button or key is pressed, or the page is painted again.

#include <cstdint>

#include "engine/observances.h"
#include "platform/window.h"

// Option > Observances: 1 shows the tooltips (the program-start value), 0 does not.
extern int16_t observancesShown;
// Option > Israel: 1 gives the Jewish days as kept in Israel, 0 (program start) as outside it.
extern int16_t israelSchedule;
// Option > Weekly readings: 1 adds the Sabbath's Torah reading to the tooltips, 0 (program
// start) leaves it out.
extern int16_t readingsShown;

// What the tooltips give for day n, as the options choose it.
DayObservances observancesShownOn(int32_t n);

// The hover timer of the page; the hot spots of dialogs use 99 to 108.
inline constexpr uintptr_t dayTooltipTimer = 120;
inline constexpr unsigned dayTooltipDelayMs = 500;

// WM_MOUSEMOVE at a client point of the main window.
void hoverPage(platform::WindowHandle window, platform::Point point);
// The day cursor moved: its day's tooltip follows after the delay.
void dayCursorMoved(platform::WindowHandle window);
// WM_TIMER of dayTooltipTimer.
void dayTooltipDelayPassed(platform::WindowHandle window);
// Takes the tooltip away, if shown, and stops its delay.
void hideDayTooltip(platform::WindowHandle window);
// Takes the box away before the page is painted over it; a delay under way goes on.
void clearDayTooltipBox(platform::WindowHandle window);
// Whether a tooltip is shown now.
bool dayTooltipShown();

// Program-start values (the option included).
void resetDayTooltip();
