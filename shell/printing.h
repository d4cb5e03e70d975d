#pragma once
// Printing the year page on the default printer.

#include "cp1252/cp1252.h"
#include "platform/window.h"

// The page as the last paint built it, with the year and a heading above it, centred on one
// sheet. Without a default printer a message box owned by owner says so and where to set one.
void printYearPage(platform::WindowHandle owner);

// The heading below the year, by language.
inline constexpr const char* englishPrintHeading = "CALENDAR FOR YEAR";
inline constexpr const char* frenchPrintHeading = "CALENDRIER POUR L'ANNÉE"_cp1252;
