#pragma once
// The menu bar: the menu of the language, its check marks, each set from the option or kind it
// shows, and the week-start commands, which change one.

#include "platform/window.h"

// Sunday first or Monday first, from weekStartsSunday.
void markWeekStart(platform::WindowHandle window);
// New Style or Old Style, from oldStyle.
void markStyle(platform::WindowHandle window);
// Israel and Weekly readings, from israelSchedule and readingsShown.
void markJewishOptions(platform::WindowHandle window);
// Observances in the day's tooltip, from observancesShown.
void markObservances(platform::WindowHandle window);
// The save option, from saveOptionsOnExit.
void markSaveOptionsOnExit(platform::WindowHandle window);
// The Type menu's mark on viewCalendar.
void markCalendarKind(platform::WindowHandle window);
// All of them, for a menu just loaded.
void markMenu(platform::WindowHandle window);

// Puts the menu of the language on the window, with the check marks of the options; the
// window system's own texts follow the language.
void reloadMenu(platform::WindowHandle window);

// Weeks begin on Sunday (on Monday): the menu marks, weekStartsSunday and the weekday
// abbreviations of both languages.
void startWeekOnSunday(platform::WindowHandle window);
void startWeekOnMonday(platform::WindowHandle window);
