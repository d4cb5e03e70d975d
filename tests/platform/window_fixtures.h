#pragma once
// The dialogs, menus and window procedures that the window-system tests share, and the
// fixture that starts every test afresh with them registered.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "tests/platform/window_driver.h"

namespace fixtures {

using namespace platform;

// --- Dialogs ----------------------------------------------------------------------------
constexpr uint16_t yearField = 4361;
constexpr uint16_t englishRadio = 1205;
constexpr uint16_t frenchRadio = 1206;
constexpr uint16_t okButton = 1764;
constexpr uint16_t otherButton = 1765;

constexpr DialogControl yearControls[] = {
    {yearField, ControlKind::EDIT, 57, 30, 22, 12, "1995", CONTROL_BORDER | CONTROL_TAB_STOP},
    {englishRadio, ControlKind::RADIO_BUTTON, 53, 53, 58, 15, "ENGLISH", 0},
    {NO_CONTROL_ID, ControlKind::BLACK_FRAME, 19, 45, 124, 51, "", 0},
    {okButton, ControlKind::DEFAULT_BUTTON, 13, 70, 51, 19, "OK", CONTROL_TAB_STOP},
    {otherButton, ControlKind::PUSH_BUTTON, 80, 70, 51, 19, "Other", 0},
};
// "PAQUE": the close button gives IDCANCEL.
constexpr DialogTemplate withSystemMenu{
    "PAQUE",      94,
    57,           142,
    92,           DIALOG_CAPTION | DIALOG_SYSTEM_MENU | DIALOG_MODAL_FRAME,
    nullptr,      0,
    yearControls, std::size(yearControls)};
// "ANNEE": no close button.
constexpr DialogTemplate withoutSystemMenu{"ANNEE",      52,
                                           37,           142,
                                           92,           DIALOG_CAPTION | DIALOG_MODAL_FRAME,
                                           nullptr,      0,
                                           yearControls, std::size(yearControls)};

constexpr DialogControl languageControls[] = {
    {englishRadio, ControlKind::RADIO_BUTTON, 10, 10, 60, 12, "ENGLISH", 0},
    {frenchRadio, ControlKind::RADIO_BUTTON, 10, 25, 60, 12,
     "FRAN\xC7"
     "AIS",
     CONTROL_TAB_STOP},
    {okButton, ControlKind::DEFAULT_BUTTON, 10, 40, 40, 14, "OK", 0},
};
// "LANGUE": two radio buttons, the second the first tab stop.
constexpr DialogTemplate languages{"LANGUE",
                                   10,
                                   10,
                                   100,
                                   60,
                                   DIALOG_CAPTION | DIALOG_MODAL_FRAME,
                                   nullptr,
                                   0,
                                   languageControls,
                                   std::size(languageControls)};

constexpr uint16_t watchedField = 4370;
constexpr DialogControl watchedControls[] = {
    {watchedField, ControlKind::EDIT, 10, 10, 80, 12, "",
     CONTROL_BORDER | CONTROL_TAB_STOP | CONTROL_NOTIFY_CHANGE},
    {okButton, ControlKind::DEFAULT_BUTTON, 10, 40, 40, 14, "OK", 0},
};
// "SUIVI": an edit that tells its dialog of every change of its text.
constexpr DialogTemplate watchedEdit{"SUIVI",
                                     10,
                                     10,
                                     100,
                                     60,
                                     DIALOG_CAPTION | DIALOG_MODAL_FRAME,
                                     nullptr,
                                     0,
                                     watchedControls,
                                     std::size(watchedControls)};

// What the dialog procedure saw, and how it behaves.
struct DialogLog {
    WindowHandle dialog = NO_WINDOW;
    std::vector<uintptr_t> commands;
    std::vector<uint32_t> messages;
    std::vector<std::pair<uintptr_t, intptr_t>> keys; // key and the Shift and Ctrl held
    std::vector<Point> presses;
    bool endDuringInit = false; // ends with 9 in WM_INITDIALOG
    bool endOnCommand = true;   // ends with any command but a radio button's
    bool keepKeys = false;      // the procedure handles the keys, nothing else sees them
    uint16_t focusOnPress = 0;  // a control the procedure gives the focus on a press
};
inline DialogLog dialogLog;
intptr_t dialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

// A subclass that records every message it sees in subclassSaw and passes it on to
// previousProc; swallowingProc keeps the left button's messages from it.
inline std::vector<uint32_t> subclassSaw;
inline WindowProc previousProc = nullptr;
intptr_t watchingProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t swallowingProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// --- Main window ------------------------------------------------------------------------
constexpr uint16_t exitCommand = 105;
constexpr uint16_t sundayCommand = 106;
constexpr uint16_t mondayCommand = 107;
constexpr uint16_t saveCommand = 110;

constexpr MenuItem weekItems[] = {
    {MenuItemKind::COMMAND, "&Sunday", sundayCommand, true, nullptr, 0},
    {MenuItemKind::COMMAND, "&Monday", mondayCommand, false, nullptr, 0},
};
constexpr MenuItem optionItems[] = {
    {MenuItemKind::POPUP, "&Beginning the week", 0, false, weekItems, std::size(weekItems)},
    {MenuItemKind::SEPARATOR, "", 0, false, nullptr, 0},
    {MenuItemKind::COMMAND, "Sa&ve option on exit", saveCommand, false, nullptr, 0},
};
constexpr MenuItem fileItems[] = {{MenuItemKind::COMMAND, "E&xit", exitCommand, false, nullptr, 0}};
constexpr MenuItem barItems[] = {
    {MenuItemKind::POPUP, "&File    ", 0, false, fileItems, std::size(fileItems)},
    {MenuItemKind::POPUP, "&Option", 0, false, optionItems, std::size(optionItems)},
};
constexpr MenuTemplate barTemplate{barItems, std::size(barItems)};

constexpr char february[] = "F\xC9VRIER"; // code page 1252

// What the main window procedure saw; onMessage acts on a message before the procedure
// answers it. WM_PAINT draws february at (2, 16) in rgb(0, 0, 55).
struct MainLog {
    std::vector<uint32_t> messages;
    std::vector<std::pair<uint32_t, uintptr_t>> calls; // message and wParam
    std::vector<intptr_t> sizes;                       // lParam of WM_SIZE
    std::vector<std::pair<uintptr_t, intptr_t>> keys;  // WM_KEYDOWN: key and the keys held
    std::function<void(WindowHandle, uint32_t, uintptr_t)> onMessage;
    bool failCreation = false; // WM_CREATE answers -1
};
inline MainLog mainLog;
intptr_t mainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// "DAYGLASS" has the menu bar and double clicks; "PLAIN" neither.
constexpr char mainClass[] = "DAYGLASS";
constexpr char plainClass[] = "PLAIN";

// Starts from a fresh window system with the dialogs, the menu and both classes registered.
class WindowSystemTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // A 640 × 480 window of the class with both scroll bars, as the program's, not yet shown.
    static WindowHandle createMainWindow(const char* className = mainClass);
};

} // namespace fixtures
