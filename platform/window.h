#pragma once
// Windows, their procedures and messages, the message queue, timers, mouse capture,
// the cursor, the scroll bar, message boxes and beeps.
//
// A window is a handle with a procedure. Every window has one: the main window the
// procedure of its class, a dialog a built-in procedure that calls the dialog procedure,
// a dialog control a built-in procedure that does what the control does. Replacing a
// window's procedure (setWindowProc) and calling the previous one is subclassing.
//
// Coordinates are logical pixels; high-DPI scaling happens below this interface.
// Texts are code-page-1252 byte strings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class WindowHandle : uint32_t {};
inline constexpr WindowHandle NO_WINDOW{};

using WindowProc = intptr_t (*)(WindowHandle window, uint32_t message, uintptr_t wParam,
                                intptr_t lParam);

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Left and top inside, right and bottom outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool contains(Point p) const {
        return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// --- Messages ---------------------------------------------------------------------------
// Mouse messages carry the client point in lParam (x low word, y high word, both signed)
// and the button and key state (MK_*) in wParam.
inline constexpr uint32_t WM_CREATE = 1;     // lParam: creation data; -1 fails the creation
inline constexpr uint32_t WM_DESTROY = 2;    // the window is going away
inline constexpr uint32_t WM_SIZE = 3;       // lParam: client width low, height high word
inline constexpr uint32_t WM_PAINT = 4;      // paint the client area (beginPaint/endPaint)
inline constexpr uint32_t WM_CLOSE = 5;      // title bar close; default: destroyWindow
inline constexpr uint32_t WM_QUIT = 6;       // only in the queue: wParam is the exit code
inline constexpr uint32_t WM_KEYDOWN = 7;    // wParam: KEY_* or the ASCII capital or digit;
                                             // lParam: MK_SHIFT and MK_CONTROL held
inline constexpr uint32_t WM_INITDIALOG = 8; // wParam: the control to get the focus
inline constexpr uint32_t WM_COMMAND = 9;    // wParam: command id; lParam: control or 0
inline constexpr uint32_t WM_TIMER = 10;     // wParam: timer id
inline constexpr uint32_t WM_VSCROLL = 11;   // wParam: SB_* code; lParam: thumb position
inline constexpr uint32_t WM_MOUSEMOVE = 12;
inline constexpr uint32_t WM_LBUTTONDOWN = 13;
inline constexpr uint32_t WM_LBUTTONUP = 14;
inline constexpr uint32_t WM_LBUTTONDBLCLK = 15; // only for classes with doubleClicks
inline constexpr uint32_t WM_RBUTTONDOWN = 16;
inline constexpr uint32_t WM_RBUTTONUP = 17;
inline constexpr uint32_t WM_HSCROLL = 18;   // wParam: SB_* code; lParam: thumb position
inline constexpr uint32_t WM_SETFOCUS = 19;  // the window got the keyboard focus
inline constexpr uint32_t WM_KILLFOCUS = 20; // the window lost it
// Messages to dialog controls.
inline constexpr uint32_t EM_GETMODIFY = 0x100; // edit: 1 when edited since last cleared
inline constexpr uint32_t EM_SETMODIFY = 0x101; // edit: wParam is the new modified flag
inline constexpr uint32_t BM_GETCHECK = 0x102;  // button: 1 when checked
inline constexpr uint32_t BM_SETCHECK = 0x103;  // button: wParam 1 checks, 0 clears
// edit: selects from character wParam up to character lParam, SELECTION_END for the end.
inline constexpr uint32_t EM_SETSEL = 0x104;
inline constexpr intptr_t SELECTION_END = -1;
// The program's own messages start here.
inline constexpr uint32_t WM_USER = 0x1000;

// Button and key state in the wParam of mouse messages.
inline constexpr uintptr_t MK_LBUTTON = 1;
inline constexpr uintptr_t MK_RBUTTON = 2;
inline constexpr uintptr_t MK_SHIFT = 4;
inline constexpr uintptr_t MK_CONTROL = 8;

// Scroll codes of WM_VSCROLL. The mouse wheel reaches a window with a vertical scroll bar as
// these codes; the keys come as WM_KEYDOWN.
inline constexpr uintptr_t SB_LINEUP = 0;
inline constexpr uintptr_t SB_LINEDOWN = 1;
inline constexpr uintptr_t SB_PAGEUP = 2;
inline constexpr uintptr_t SB_PAGEDOWN = 3;
inline constexpr uintptr_t SB_THUMBPOSITION = 4; // the thumb was let go at lParam
inline constexpr uintptr_t SB_THUMBTRACK = 5;    // the thumb is being dragged, now at lParam
inline constexpr uintptr_t SB_TOP = 6;
inline constexpr uintptr_t SB_BOTTOM = 7;
inline constexpr uintptr_t SB_ENDSCROLL = 8;
// The same codes in WM_HSCROLL, where Shift with the wheel and the sideways wheel reach a
// window with a horizontal scroll bar.
inline constexpr uintptr_t SB_LINELEFT = SB_LINEUP;
inline constexpr uintptr_t SB_LINERIGHT = SB_LINEDOWN;
inline constexpr uintptr_t SB_PAGELEFT = SB_PAGEUP;
inline constexpr uintptr_t SB_PAGERIGHT = SB_PAGEDOWN;
inline constexpr uintptr_t SB_LEFT = SB_TOP;
inline constexpr uintptr_t SB_RIGHT = SB_BOTTOM;

// Key codes of WM_KEYDOWN besides letters and digits. Only keys with a code here, letters
// and digits are reported.
inline constexpr uintptr_t KEY_BACKSPACE = 0x08;
inline constexpr uintptr_t KEY_TAB = 0x09;
inline constexpr uintptr_t KEY_RETURN = 0x0D;
inline constexpr uintptr_t KEY_ESCAPE = 0x1B;
inline constexpr uintptr_t KEY_SPACE = 0x20;
inline constexpr uintptr_t KEY_PAGE_UP = 0x21;
inline constexpr uintptr_t KEY_PAGE_DOWN = 0x22;
inline constexpr uintptr_t KEY_END = 0x23;
inline constexpr uintptr_t KEY_HOME = 0x24;
inline constexpr uintptr_t KEY_LEFT = 0x25;
inline constexpr uintptr_t KEY_UP = 0x26;
inline constexpr uintptr_t KEY_RIGHT = 0x27;
inline constexpr uintptr_t KEY_DOWN = 0x28;
inline constexpr uintptr_t KEY_F1 = 0x70;

// Command ids given by the dialog machinery.
inline constexpr uint16_t IDOK = 1;
inline constexpr uint16_t IDCANCEL = 2;
inline constexpr uint16_t IDYES = 6;
inline constexpr uint16_t IDNO = 7;

// Mouse points in lParam: x in the low and y in the high word, both signed 16-bit.
constexpr intptr_t pointToLParam(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                 static_cast<uint16_t>(x));
}
constexpr Point pointFromLParam(intptr_t lParam) {
    const auto bits = static_cast<uint32_t>(lParam);
    return {static_cast<int16_t>(bits & 0xFFFF), static_cast<int16_t>(bits >> 16)};
}
// The sizes of WM_SIZE are unsigned.
constexpr Size sizeFromLParam(intptr_t lParam) {
    const auto bits = static_cast<uint32_t>(lParam);
    return {static_cast<int>(bits & 0xFFFF), static_cast<int>(bits >> 16)};
}

// --- Window classes and windows ---------------------------------------------------------
struct WindowClass {
    const char* name = nullptr;
    WindowProc proc = nullptr;
    const char* menuName = nullptr; // menu resource attached to every window; may be null
    bool doubleClicks = false;      // a second press soon after the first: WM_LBUTTONDBLCLK
};

// False when a class of that name (without regard to case) exists already.
bool registerWindowClass(const WindowClass& windowClass);

// Window styles of createWindow.
inline constexpr uint32_t WINDOW_VSCROLL = 0x0001; // a vertical scroll bar at the right
// A horizontal scroll bar at the bottom, shown while its range is not empty.
inline constexpr uint32_t WINDOW_HSCROLL = 0x0002;

// Creates a top-level window of a registered class with the class menu. WM_CREATE reaches
// its procedure before this returns; when it answers -1 the window is destroyed and
// NO_WINDOW comes back. The window stays hidden until showWindow.
WindowHandle createWindow(const char* className, const char* caption, uint32_t style, int width,
                          int height);

// Shows the window; WM_SIZE follows.
void showWindow(WindowHandle window);

// Gives the client area of a top-level window this size, or as much of it as the screen's
// available area leaves once the frame, the menu bar and the scroll bars have their room.
void sizeClientArea(WindowHandle window, Size size);

// Sends WM_DESTROY, then destroys the window and its dialog controls.
void destroyWindow(WindowHandle window);

bool isWindow(WindowHandle window);

// The procedure that the window's messages go to now.
WindowProc getWindowProc(WindowHandle window);
// Replaces the window's procedure; result: the previous one, to which the new one passes
// the messages it does not keep.
WindowProc setWindowProc(WindowHandle window, WindowProc proc);

// What a window does with a message its procedure does not handle: WM_CLOSE destroys the
// window, WM_PAINT validates it; everything else gives 0.
intptr_t defaultWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                           intptr_t lParam);

// The caption of a top-level window or dialog, the text of a control.
void setWindowText(WindowHandle window, std::string_view text);
std::string getWindowText(WindowHandle window);

// The dialog of a control, the owner of a dialog; NO_WINDOW for the main window.
WindowHandle getParent(WindowHandle window);

bool enableWindow(WindowHandle window, bool enable); // result: whether it was disabled
bool isWindowEnabled(WindowHandle window);

// Keyboard focus. setFocus gives back the window that had it.
WindowHandle setFocus(WindowHandle window);
WindowHandle getFocus();

// --- Messages and the message loop ------------------------------------------------------
// Calls the window's procedure now and gives back its result.
intptr_t sendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Queues a message; it reaches the procedure after the message being handled now.
void postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Queues WM_QUIT: the message loop ends with this exit code.
void postQuitMessage(int exitCode);

// Runs until WM_QUIT; result its exit code.
int runMessageLoop();

struct Message {
    WindowHandle window = NO_WINDOW;
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    Point cursor; // the cursor in screen coordinates when the message was queued
};

// Lets pending input and posted messages arrive, then removes the first queued message.
// False when none is waiting. Mouse messages are already in their final form (client
// point in lParam) and may be handed to dispatchMessage as they are.
bool peekMessage(Message& message);
// Hands a message taken from the queue to its window's procedure.
intptr_t dispatchMessage(const Message& message);

// --- Client area ------------------------------------------------------------------------
// Origin (0, 0); the size of the area the window's procedure paints.
Rect getClientRect(WindowHandle window);

// Marks the whole client area for repainting; with erase its background is cleared
// (the class background: white; a dialog's: its face colour) when painting begins.
void invalidateWindow(WindowHandle window, bool erase);

// Delivers WM_PAINT at once when the client area needs painting.
void updateWindow(WindowHandle window);

// Moves the client area's pixels by dx, dy and marks the whole area for repainting.
void scrollWindow(WindowHandle window, int dx, int dy);

// --- Scroll bars of WINDOW_VSCROLL and WINDOW_HSCROLL windows --------------------------
// The vertical bar is disabled while maximum <= minimum; the horizontal one is hidden then.
enum class ScrollBar { VERTICAL, HORIZONTAL };
void setScrollRange(WindowHandle window, int minimum, int maximum, bool redraw,
                    ScrollBar bar = ScrollBar::VERTICAL);
void setScrollPos(WindowHandle window, int position, bool redraw,
                  ScrollBar bar = ScrollBar::VERTICAL);
int getScrollPos(WindowHandle window, ScrollBar bar = ScrollBar::VERTICAL);

// --- Timers -----------------------------------------------------------------------------
// WM_TIMER with wParam = id every interval until killTimer. Setting a running id again
// restarts its interval.
void setTimer(WindowHandle window, uintptr_t id, unsigned intervalMs);
void killTimer(WindowHandle window, uintptr_t id);

// --- Mouse ------------------------------------------------------------------------------
// While a window has the capture it gets every mouse message, also outside itself.
WindowHandle setCapture(WindowHandle window); // result: the window that had it
void releaseCapture();
WindowHandle getCapture();

Point getCursorPos(); // screen coordinates
Point screenToClient(WindowHandle window, Point screen);
Point clientToScreen(WindowHandle window, Point client);

// --- Message boxes and beeps ------------------------------------------------------------
inline constexpr uint32_t MB_OK = 0;
inline constexpr uint32_t MB_ICONSTOP = 1;
inline constexpr uint32_t MB_ICONINFORMATION = 2;
inline constexpr uint32_t MB_ICONQUESTION = 4;
inline constexpr uint32_t MB_YESNO = 8; // Yes and No in place of OK

// The words of the Yes and No buttons, in the program's language.
struct YesNoTexts {
    std::string_view yes = "Yes";
    std::string_view no = "No";
};

// A modal box with the text, the caption and an OK button, or with MB_YESNO the buttons of
// answers (Enter is Yes, Escape No); result IDOK, IDYES or IDNO.
int messageBox(WindowHandle owner, std::string_view text, std::string_view caption, uint32_t flags,
               YesNoTexts answers = {});

// --- The window system's own texts -------------------------------------------------------
// The language of the texts the window system writes itself (its save dialog's buttons and
// questions, a field's context menu), by its code: "fr" or "en". Where the system has no
// translation into it, they stay English. The program's own texts are never touched.
void setSystemTextsLanguage(std::string_view code);

// --- Saving a file ----------------------------------------------------------------------
// What the desktop's save dialog offers: its caption, a file name in the user's documents
// folder, and the one kind of file, as "PDF (*.pdf)".
struct SaveFileRequest {
    std::string_view caption;
    std::string_view suggestedName;
    std::string_view filter;
};

// The desktop's dialog for saving a file (its portal where there is one), owned by owner;
// the path chosen (the file system's own bytes), or nothing when the user cancels.
std::optional<std::string> askSaveFilePath(WindowHandle owner, const SaveFileRequest& request);

inline constexpr uint32_t BEEP_STANDARD = 0xFFFF;
void messageBeep(uint32_t kind);

} // namespace platform
