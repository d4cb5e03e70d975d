#pragma once
// The check marks of the menu bar, each set from the option or kind it shows.

#include "platform/window.h"

// Sunday first or Monday first, from weekStartsSunday.
void markWeekStart(platform::WindowHandle window);
// New Style or Old Style, from oldStyle.
void markStyle(platform::WindowHandle window);
// Observances in the day's tooltip, from observancesShown.
void markObservances(platform::WindowHandle window);
// The save option, from saveOptionsOnExit.
void markSaveOptionsOnExit(platform::WindowHandle window);
// The Type menu's mark on viewCalendar.
void markCalendarKind(platform::WindowHandle window);
// All of them, for a menu just loaded.
void markMenu(platform::WindowHandle window);
