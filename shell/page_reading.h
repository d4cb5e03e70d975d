#pragma once
// The year page as screen readers read it: the shown lines as text, named after the year and
// the calendar, with the reader's caret on the marked day, which is named in full.

#include <string>

#include "platform/window.h"

// Whether the marked day is today (program start) rather than a converted day.
extern bool markedDayIsToday;

// The shown page's lines without their trailing blanks, each ending with '\n'.
std::string pageText();
// "1995, standard Gregorian calendar", in the language of the page.
std::string pageName();
// "Today: Wednesday 15 March 1995", the converted day likewise; empty when no day is marked
// on the page. The date registers are left as they were.
std::string markedDayName();

// Tells the main window's readers what its page now shows.
void describeYearPage(platform::WindowHandle window);
