#pragma once
// The year page as screen readers read it: the shown lines as text, named after the year and
// the calendar, with the reader's caret and selection on the day cursor, whose day is named
// in full.

#include <string>

#include "platform/window.h"

// Whether the marked day is today (program start) rather than a converted day.
extern bool markedDayIsToday;

// The shown page's lines without their trailing blanks, each ending with '\n'.
std::string pageText();
// "1995, standard Gregorian calendar", in the language of the page.
std::string pageName();
// "Thursday 16 March 1995": the cursor's day in full, with "Today: " or "Converted day: "
// before it when it is the marked day; empty before the cursor is placed. The date registers
// are left as they were.
std::string dayCursorName();

// Tells the main window's readers what its page now shows.
void describeYearPage(platform::WindowHandle window);
