#pragma once
// DayGlass's own help: a page in English, a page in French, and a page on using the help.

// Context numbers that Help > Index opens, by the language of the interface.
inline constexpr int ENGLISH_HELP_CONTEXT = 788;
inline constexpr int FRENCH_HELP_CONTEXT = 776;

// Registers the three pages with the help viewer.
void registerHelpPages();
