#pragma once
// A window of names filtered by what the user types, one chosen with the arrows and taken
// with Enter: the region window and the place window, on the template "LIEU".

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

struct FilteredListRow {
    std::string line;   // as shown, code-page-1252
    std::string name;   // what the letters typed are found in, anywhere
    std::string code;   // what they may begin instead; empty for none
    intptr_t value = 0; // what the window ends with when the row is taken
};

struct FilteredList {
    std::string title;  // code-page-1252
    std::string prompt; // code-page-1252
    std::vector<FilteredListRow> rows;
};

// The letters of a name as the filter compares them: small, without their accents.
std::string foldedForFilter(std::string_view text);

// The window's procedure over the list that `list` gives when the window opens: the letters,
// digits and spaces typed filter the rows (by name without regard to case or accents, or by
// the start of the code, typed without its hyphens), the arrows, Page Up, Page Down, Home
// and End or a click choose one, Enter takes it. Ends with the row's value, or 0 through
// Escape or the close button.
intptr_t filteredListProcedure(FilteredList (*list)(), platform::WindowHandle dialog,
                               uint32_t message, uintptr_t wParam, intptr_t lParam);

void resetFilteredList();
