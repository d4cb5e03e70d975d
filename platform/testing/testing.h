#pragma once
// The in-memory window system, for tests: link `platform_testing` instead of
// `platform_qt`. Nothing is shown; everything the program asks of the window system is
// recorded, and the test plays the user by sending messages.
//
// Fixed geometry: the system font is 16 pixels high with 8-pixel characters; a created
// font is its height high with characters 3/5 of that wide; every byte of a
// text is one character wide. Client areas have their origin at screen (0, 0) unless
// set otherwise. Message boxes answer IDOK unless answers were queued.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform::testing {

// Destroys every window, forgets classes, menus, timers, capture, the message queue, the
// records, the hooks, the clock and the cursor. Resources and help pages stay registered.
void reset();

// --- Clock and cursor -------------------------------------------------------------------
void setToday(LocalDate date);
// The moment now() gives (seconds since 1970-01-01 00:00 UT); without it, noon UT of today.
void setNow(double moment);
void setTickCount(uint32_t ms);
// Each call of tickCount() advances the count by this many milliseconds (0 at first).
void setTickStep(uint32_t ms);

void setCursorPos(Point screen);
// Where the client area's (0, 0) lies on the screen.
void setClientOrigin(WindowHandle window, Point screen);

// --- What the program showed ------------------------------------------------------------
struct MessageBoxCall {
    WindowHandle owner = NO_WINDOW;
    std::string text;
    std::string caption;
    uint32_t flags = 0;
    std::string yes; // MB_YESNO only
    std::string no;
};
// The texts of Yes and No are kept for MB_YESNO boxes.
const std::vector<MessageBoxCall>& messageBoxes();
// The next message boxes answer these values in turn.
void queueMessageBoxAnswer(int answer);

const std::vector<uint32_t>& beeps();
// The language last given to setSystemTextsLanguage, "en" at the start.
const std::string& systemTextsLanguage();

struct TextRun {
    WindowHandle window = NO_WINDOW; // NO_WINDOW on a printer
    int x = 0;
    int y = 0;
    std::string text; // code-page-1252 bytes
    Color textColor;
    Color bkColor;
    int bkMode = BACKGROUND_OPAQUE;
    FontHandle font = NO_FONT;
};
struct FilledRect {
    WindowHandle window = NO_WINDOW;
    Rect rect;
    Color color;
    bool frameOnly = false; // frameRect rather than fillRect
};
struct DrawnBitmap {
    WindowHandle window = NO_WINDOW;
    int x = 0;
    int y = 0;
    DecodedBitmap bitmap;
};
struct PixelsEvent {
    WindowHandle window = NO_WINDOW;
    Rect rect;
    bool restored = false; // false: saved
};
const std::vector<TextRun>& textRuns();
const std::vector<FilledRect>& filledRects();
const std::vector<DrawnBitmap>& drawnBitmaps();
const std::vector<PixelsEvent>& pixelsEvents();
// Forgets the drawing records above (not the message boxes or beeps).
void clearDrawing();

// How often the window was invalidated, and whether it waits for WM_PAINT.
int invalidationCount(WindowHandle window);
bool needsPaint(WindowHandle window);
// Delivers WM_PAINT now, as when the window comes to the front.
void paint(WindowHandle window);

// --- Windows ----------------------------------------------------------------------------
// The top-level windows that exist, oldest first.
std::vector<WindowHandle> topLevelWindows();
// Sets the client size and sends WM_SIZE.
void resizeClient(WindowHandle window, Size size);
// The largest client area that sizeClientArea gives; 640 x 480 at first.
void setLargestClient(Size size);
Size clientSize(WindowHandle window);

struct ScrollBarState {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
};
ScrollBarState scrollBar(WindowHandle window, ScrollBar bar = ScrollBar::VERTICAL);

// Running timers of the window: id and interval.
std::map<uintptr_t, unsigned> timers(WindowHandle window);
// Sends WM_TIMER as the running timer would; false when that timer does not run.
bool fireTimer(WindowHandle window, uintptr_t id);

// --- Playing the user -------------------------------------------------------------------
// Mouse press and release at a client point, sent to the window's procedure.
void leftClick(WindowHandle window, Point client);
void leftDoubleClick(WindowHandle window, Point client); // down, up, double-click, up
void rightClick(WindowHandle window, Point client);
void mouseMove(WindowHandle window, Point client);

// The command of the window's menu bar with this id, as the user would choose it; false
// when the attached menu has no such command.
bool chooseMenuCommand(WindowHandle window, uint16_t id);
// Text of a command of a menu and its nested menus; empty when there is none.
std::string menuItemText(MenuHandle menu, uint16_t id);
// The keys shown beside it; empty when none give it.
std::string menuItemKeys(MenuHandle menu, uint16_t id);

// --- Dialogs ----------------------------------------------------------------------------
// Called once the dialog is built, initialised and painted, unless it was ended before.
// The handler plays the user; the dialog must be ended when it returns. Each dialogBox
// takes the oldest queued handler; with none queued, a dialog still open is an error.
using DialogHandler = std::function<void(WindowHandle dialog)>;
void onNextDialog(DialogHandler handler);

struct DialogRun {
    std::string templateName;
    bool shown = false; // false: ended during WM_INITDIALOG
    intptr_t result = 0;
};
// Every dialogBox so far, in order of opening.
const std::vector<DialogRun>& dialogRuns();
bool isDialogEnded(WindowHandle dialog);

// A click on the control: through its procedure to WM_COMMAND of its dialog.
void clickControl(WindowHandle dialog, uint16_t id);
// Replaces the edit's text as typing would: the modified flag is set, and an edit with
// CONTROL_NOTIFY_CHANGE tells its dialog.
void typeText(WindowHandle dialog, uint16_t id, const std::string& text);
// The selected part of an edit's text, which the next key typed would replace.
std::string selectedText(WindowHandle dialog, uint16_t id);
void pressEnter(WindowHandle dialog);
// A key (KEY_* or a capital or digit) with MK_SHIFT and MK_CONTROL held, to the window.
void pressKey(WindowHandle window, uintptr_t key, uintptr_t modifiers = 0);
void pressEscape(WindowHandle dialog);
// The title bar's close button.
void closeWindow(WindowHandle window);

// --- What screen readers learn ---------------------------------------------------------
const AccessibleText& accessibleText(WindowHandle window);
// How often the accessible text changed (a name or caret alone is no change).
int accessibleTextChanges(WindowHandle window);
const std::vector<PictureButton>& pictureButtons(WindowHandle window);
// The name the program gave a control for readers; empty when it gave none.
std::string controlName(WindowHandle dialog, uint16_t id);
// Presses the picture button of that name as a reader would: a click at its centre. False
// when the window has no such button.
bool pressPictureButton(WindowHandle window, std::string_view name);

// --- Message queue ----------------------------------------------------------------------
// Messages posted and not yet delivered.
std::vector<Message> pendingMessages();
// Delivers posted messages until the queue is empty or WM_QUIT comes; result the exit
// code of WM_QUIT, or -1 when none came.
int runPostedMessages();
// Called at every peekMessage before the queue is looked at, so a test can post input
// to a peek loop (and end it).
void setPeekHook(std::function<void()> hook);
// Called whenever runMessageLoop finds the queue empty; when the hook leaves it empty and
// posted no WM_QUIT, runMessageLoop throws.
void setIdleHook(std::function<void()> hook);

// --- Help and printing ------------------------------------------------------------------
struct HelpRequest {
    WindowHandle owner = NO_WINDOW;
    int context = 0;
    bool usingHelp = false;
};
const std::vector<HelpRequest>& helpRequests();

// What the program asked of the save dialog, in order; each dialog answers the next path
// queued, or cancels when none is.
struct SaveFileCall {
    WindowHandle owner = NO_WINDOW;
    std::string caption;
    std::string suggestedName;
    std::string filter;
};
const std::vector<SaveFileCall>& saveFileCalls();
void queueSaveFileAnswer(std::optional<std::string> path);

// The default printer's name; empty (the start value) means there is none.
void setDefaultPrinter(const std::string& name);
// Page size and default-font metrics of printer contexts.
void setPrinterGeometry(Size page, TextMetrics metrics);
// How printing fails, as a real printer or file can: no context for the printer, a document
// refused at its start, or one lost at its end (a job the printer refuses, a file that
// cannot be written); the refused or lost document gives the outcome, and nothing is
// printed. none (the start value) prints.
enum class PrinterFailure { none, noContext, documentRefused, documentLost };
void setPrinterFailure(PrinterFailure failure,
                       PrintOutcome outcome = {PrintOutcome::Failure::printer, {}});

struct PrintedDocument {
    std::string printer; // printer name or PDF path
    std::string title;
    std::vector<std::vector<TextRun>> pages; // pages ended with endPage, then any rest
    bool ended = false;                      // endDocument came
};
const std::vector<PrintedDocument>& printedDocuments();

} // namespace platform::testing
