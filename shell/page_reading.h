#pragma once
// The year page as screen readers read it: the shown lines as text, named after the year and
// the calendar, with the reader's caret and selection on the day cursor, whose day is named
// in full.

#include <cstdint>
#include <string>
#include <vector>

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

// The day of the cell holding the digit at page offset o, one line each: its name as the
// page reads it, then its date in every calendar that has one, then its observances, in the
// language. What the day's tooltip shows and readers hear of the cursor's day. The date
// registers are left as they were.
std::vector<std::string> dayInEveryCalendar(int offset);

// The day number of the cell holding the digit at page offset o. The date registers are left
// as they were.
int32_t dayNumberOfCell(int offset);

// Tells the main window's readers what its page now shows.
void describeYearPage(platform::WindowHandle window);
