#pragma once
// Modal dialogs built from dialog templates, and their controls.
//
// A template is data in dialog units; one dialog unit is 2 pixels both ways. Each
// control is a window of its own, found by its id with getDlgItem. The dialog window's
// own procedure calls the dialog procedure first and, when that returns FALSE (0), does
// the default: Enter gives WM_COMMAND with the default push button's id; Escape, and
// the title bar's close button of a template with a system menu, give IDCANCEL; WM_PAINT
// validates. Push buttons and radio buttons give WM_COMMAND with their id (lParam: the
// control) when clicked or pressed with Space. Radio buttons change their check mark
// only when the program sets it. Clicks on the dialog's own client area reach the dialog
// procedure as WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP with client
// pixels; the dialog procedure paints that area on WM_PAINT, beneath the controls.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace platform {

// A dialog procedure: TRUE (1) when it handled the message, FALSE (0) for the default.
// For WM_INITDIALOG, TRUE asks for the focus on wParam's control, FALSE says the procedure
// placed the focus itself.
using DialogProc = WindowProc;

enum class ControlKind : uint8_t {
    EDIT,           // one line of text
    STATIC_TEXT,    // a label
    RADIO_BUTTON,   // checked and cleared by the program only
    PUSH_BUTTON,    //
    DEFAULT_BUTTON, // a push button that Enter presses
    BLACK_FRAME,    // a one-pixel black rectangle
    ICON,           // the icon resource named by the text, at the top-left corner
};

// Control styles.
inline constexpr uint32_t CONTROL_BORDER = 1;         // edit: a frame around the text
inline constexpr uint32_t CONTROL_TAB_STOP = 2;       // Tab stops here
inline constexpr uint32_t CONTROL_CENTERED = 4;       // edit or static: text centred
inline constexpr uint32_t CONTROL_NO_AUTO_SCROLL = 8; // edit: takes only what fits its width
// edit: every change of its text, typed or set by the program, reaches its dialog as
// WM_COMMAND with EN_CHANGE in the high word of wParam and the edit's id in the low word.
inline constexpr uint32_t CONTROL_NOTIFY_CHANGE = 16;
// static: a fixed-pitch face at the dialog font's size, so that lines set in columns line up.
inline constexpr uint32_t CONTROL_FIXED_PITCH = 32;
inline constexpr uintptr_t EN_CHANGE = 0x0300;

// The wParam of a control's notification, and its parts.
constexpr uintptr_t notificationWParam(uint16_t id, uintptr_t code) {
    return (code << 16) | id;
}
constexpr uint16_t controlIdOf(uintptr_t wParam) {
    return static_cast<uint16_t>(wParam & 0xFFFF);
}
constexpr uintptr_t notificationOf(uintptr_t wParam) {
    return (wParam >> 16) & 0xFFFF;
}

inline constexpr uint16_t NO_CONTROL_ID = 0xFFFF; // controls nobody addresses

struct DialogControl {
    uint16_t id = NO_CONTROL_ID;
    ControlKind kind = ControlKind::STATIC_TEXT;
    int x = 0; // position and size in dialog units, relative to the client area
    int y = 0;
    int width = 0;
    int height = 0;
    const char* text = ""; // code-page-1252 bytes; for ICON the icon resource's name
    uint32_t style = 0;
};

// Dialog styles.
inline constexpr uint32_t DIALOG_CAPTION = 1;     // a title bar with the caption
inline constexpr uint32_t DIALOG_SYSTEM_MENU = 2; // the title bar's close button: IDCANCEL
inline constexpr uint32_t DIALOG_MODAL_FRAME = 4; //
// Every dialog keeps the size of its template: nothing more would come into view.

struct DialogTemplate {
    const char* caption = ""; // code-page-1252 bytes
    int x = 0;                // client-area origin relative to the owner's, dialog units
    int y = 0;
    int width = 0; // client-area size in dialog units
    int height = 0;
    uint32_t style = DIALOG_CAPTION | DIALOG_MODAL_FRAME;
    const char* fontFace = nullptr; // null: the system font
    int fontPointSize = 0;
    const DialogControl* controls = nullptr;
    std::size_t controlCount = 0;
};

inline constexpr int PIXELS_PER_DIALOG_UNIT = 2;

// Runs the dialog of the template resource of that name (without regard to case) modally,
// owned by owner: builds it hidden, sends WM_INITDIALOG, shows it unless it was ended
// meanwhile, and returns the value given to endDialog. -1 when there is no such template.
intptr_t dialogBox(const char* templateName, WindowHandle owner, DialogProc proc);

// Ends the dialog once the current message is handled; dialogBox returns result.
void endDialog(WindowHandle dialog, intptr_t result);

// NO_WINDOW when the dialog has no control with that id.
WindowHandle getDlgItem(WindowHandle dialog, uint16_t id);

void setDlgItemText(WindowHandle dialog, uint16_t id, std::string_view text);
// At most maxChars bytes of the control's text.
std::string getDlgItemText(WindowHandle dialog, uint16_t id, std::size_t maxChars);

// sendMessage to the control with that id; 0 when there is none.
intptr_t sendDlgItemMessage(WindowHandle dialog, uint16_t id, uint32_t message, uintptr_t wParam,
                            intptr_t lParam);

// Checks checkId and clears every other radio button with an id from firstId to lastId.
void checkRadioButton(WindowHandle dialog, uint16_t firstId, uint16_t lastId, uint16_t checkId);
void checkDlgButton(WindowHandle dialog, uint16_t id, bool checked);
bool isDlgButtonChecked(WindowHandle dialog, uint16_t id);

} // namespace platform
