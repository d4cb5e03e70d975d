#pragma once
// The main window: the entry function, the window procedure POUTPOUT with its start-up
// sequence and menu commands, and the rules that pick the year shown after the calendar
// kind changes.

#include <cstdint>

#include "platform/dialog.h"
#include "platform/draw.h"
#include "platform/window.h"

// --- State of the main window, program-start values in resetShell. ---------------------------
extern int16_t previousLanguage;          // the language before the last Language command
extern int16_t saveOptionsOnExit;         // 1: Exit saves week start, style and calendar kind
extern platform::FontHandle calendarFont; // the page font, made at window creation
extern int16_t lineHeight;                // cell height of the window's default font
extern int16_t linePitch; // distance between page lines: lineHeight plus external leading

// Puts every value of the main window, painting included, back to its program-start value.
void resetShell();

// --- Dialogs that a later part of the program brings. -----------------------------------------
// While a procedure is null its command does nothing: Year (113), Easter (118), and the
// conversion of a double-clicked day.
extern platform::DialogProc yearDialogProcedure;       // template "ANNEE"
extern platform::DialogProc easterDialogProcedure;     // template "PAQUE"
extern platform::DialogProc conversionDialogProcedure; // template "CONF"
extern platform::DialogProc goToDateDialogProcedure;   // template "ALLERA"

// --- The program. ------------------------------------------------------------------------------
// Registers the window class "DAYGLASS", creates the main window (the start-up runs inside
// its creation) and shows it.
platform::WindowHandle openMainWindow();

// The entry function: opens the main window and runs the message loop. Result: the exit code.
int runDayGlass();

intptr_t POUTPOUT(platform::WindowHandle window, uint32_t message, uintptr_t wParam,
                  intptr_t lParam);

// --- Rules of the calendar change. --------------------------------------------------------------
// The year of the new kind (targetCalendar) that holds the first day of viewYear of the old
// kind (sourceCalendar), left in dstYear.
void yearForNewCalendar();

// Whether year lies outside the years that the calendar kind shows.
bool yearOutOfRange(uint16_t year, int16_t kind);

// A double-click on a day number of the page: reads its date into the source registers and
// runs the conversion dialog. True when the dialog ended asking to show the converted date.
bool hitTestDay(platform::Point point, platform::WindowHandle owner);
