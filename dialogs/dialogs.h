#pragma once
// The dialog procedures, each run with platform::dialogBox on its template, owned by the main
// window. Every one returns TRUE for each WM_COMMAND it receives.

#include <cstdint>

#include "engine/calendar.h"
#include "platform/window.h"

// "LANGUE": English or French. A choice sets `language` and the tooltip texts at once, before
// OK; Cancel (the exit picture, Escape, the close button) puts back the language of the
// opening. Ends with 1 after OK, 0 after Cancel; the caller saves the language and reloads the
// menu whatever the result.
intptr_t DEMANDE(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                 intptr_t lParam);

// "ABOUTIR": the program's name, version and icons; only OK (or Enter) closes it. Ends with 0.
intptr_t APROPO(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

// "DEPART": the splash picture, shown first of all at start-up. It ends by itself five seconds
// after its first paint and ignores all input meanwhile. Ends with 0.
intptr_t COMMENCEMENT(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                      intptr_t lParam);

// The timer that ends the splash.
inline constexpr uintptr_t SPLASH_TIMER_ID = 1;
inline constexpr uint32_t SPLASH_DURATION_MS = 5000;

// "ANNEE": the year to show, typed into a field. OK holds a year beyond the range of the
// calendar shown to its bound, with a message box, and ends with 1; a text with anything but
// digits is blanked and the dialog stays. The exit picture ends with 0, viewYear held to the
// range without a message. Reads language and viewCalendar, sets viewYear.
intptr_t QUAND(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

// "PAQUE": Easter Sunday of a year from 1583 to 5000, opening on the current year. A typed year
// counts on OK or Enter, clamped with a beep; the arrow pictures step it at once, the right
// button for as long as it stays down over an arrow. OK without an edit since the last one,
// or the exit picture, ends the dialog with 0; Escape and the close button do nothing. The
// date registers are left as the last computation left them. Returns FALSE for every message.
intptr_t EASTER(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

// "CONF": converts the double-clicked day, left in the source registers and clickedWeekday,
// into the kind of each radio button clicked. Ends with 1 through the binoculars after a
// conversion into another kind than the one shown, otherwise 0; the date registers keep the
// last conversion. A day past the last day handled gets a message and no dialog.
intptr_t CHANGE(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

// "LIEU": the regions by name in the language; the letters, digits and spaces typed filter
// them (by name without regard to case or accents, or by the start of the code), the arrows,
// Page Up, Page Down, Home and End or a click choose one, Enter takes it. Ends with the row
// of the region table plus 1, or 0 through Escape or the close button.
intptr_t regionDialogProcedure(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                               intptr_t lParam);

// "LIEU" too: the places of the system's time-zone database (systemPlaces()) by name, filtered
// and chosen as the regions are. Ends with the place's row in systemPlaces() plus 1, or 0.
intptr_t placeDialogProcedure(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                              intptr_t lParam);

// "ALLERA": Go to date. A date typed as it is written; as it is typed, its readings are listed
// below the field, likeliest first, or why it has none is said. Enter goes to the reading
// marked (Up and Down mark another), a click to the one clicked: its first day in the kind
// of its page is left in the date registers, as a conversion leaves it, and the dialog ends
// with 1. Cancel, Escape and the close button end it with 0. Reads language.
intptr_t goToDateDialog(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                        intptr_t lParam);
// "ANNIVERSAIRES": anniversaryDate (of anniversaryKind, in the numbering convert() reads) in
// each of the next thirty years of its calendar, the same day and month (see
// engine/anniversaries.h); the arrows, Page Up, Page Down, Home, End or a click choose one,
// Enter ends with its line's number plus 1 and leaves its day number in anniversaryChosen;
// Escape or the close button end with 0.
extern int32_t anniversaryDayNumber;
extern int16_t anniversaryKind;
extern KindDate anniversaryDate;
extern int32_t anniversaryChosen;
intptr_t anniversaryDialogProcedure(platform::WindowHandle dialog, uint32_t message,
                                    uintptr_t wParam, intptr_t lParam);

// --- Program-start state, for tests. ----------------------------------------------------------
// Each dialog's own: no picture painted yet, so the conversion dialog's picture buttons have
// no click area.
void resetConversionDialog();
void resetEasterDialog();
void resetGoToDateDialog();
void resetLanguageDialog();
void resetRegionDialog();
void resetAnniversaryDialog();
void resetSplashDialog();
void resetYearDialog();
// Every dialog's state, the hot spots and their tooltip texts.
void resetDialogs();
