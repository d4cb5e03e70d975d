#pragma once
// Printing the year page on the default printer, or into a PDF file when there is none.

#include <string>

#include "platform/window.h"

// The page as the last paint built it, with its caption above it, centred on one sheet.
// Without a default printer a message box owned by owner says so and offers to save the same
// sheet as a PDF file, through the desktop's save dialog.
void printYearPage(platform::WindowHandle owner);

// "DayGlass 1995 Gregorian (UK)": the print job's and the PDF's name, in the language.
std::string printDocumentName();
// "The year 1995 of the British Gregorian calendar": the sheet's caption, in the language.
std::string printCaption();
