#include "platform/testing/testing.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/windows.h"
#include "platform/defaults.h"
#include "platform/helppages.h"
#include "platform/menutree.h"

namespace platform {

namespace {

using core::WindowKind;

// What the in-memory system adds to the core's record of a window.
struct MemoryWindow : core::Window {
    std::string text;
    bool enabled = true;
    Size client;
    std::optional<Point> origin;
    bool needsPaint = false;
    bool erase = false;
    int invalidations = 0;
    testing::ScrollBarState scroll;
    testing::ScrollBarState horizontalScroll;
    std::map<uintptr_t, unsigned> timers;
    // A dialog: the name it was opened by and its place in dialogRuns.
    std::string templateName;
    std::size_t run = 0;
    // A control.
    bool checked = false;
    bool modified = false;
    std::string accessibleName;     // of a control, given by the program
    std::size_t selectionStart = 0; // of an edit's text, in characters
    std::size_t selectionEnd = 0;
    // How often what screen readers would learn changed.
    int accessibleTextChanges = 0;
};

struct Context {
    WindowHandle window = NO_WINDOW;
    bool printer = false;
    std::string printerName;
    int document = -1; // index into printedDocuments while a document is open
    ContextLook look;
};

// The system font of windows, in pixels.
constexpr TextMetrics systemFontMetrics{16, 0, 8, 13};
// A created font's characters are 3/5 of its height wide, as in common fixed-pitch faces,
// and its baseline 4/5 of its height down.
constexpr int fontWidthNumerator = 3;
constexpr int fontWidthDenominator = 5;
constexpr int fontAscentNumerator = 4;
constexpr int fontAscentDenominator = 5;

constexpr LocalDate startDate{2000, 1, 1};
constexpr Size startLargestClient{640, 480};              // what a 640 x 480 screen leaves a window
constexpr Size startPrinterPage{2400, 3300};              // a letter sheet at 300 dots per inch
constexpr TextMetrics startPrinterMetrics{50, 0, 30, 40}; // 12-point fixed pitch at 300 dpi

struct State {
    uint32_t lastHandle = 0; // of contexts, fonts and saved pixels
    std::map<DeviceContext, Context> contexts;
    std::map<FontHandle, FontSpec> fonts;
    std::map<SavedPixels, testing::PixelsEvent> saved;
    WindowHandle focus = NO_WINDOW;
    Point cursor;
    LocalDate date = startDate;
    std::optional<double> moment; // unset: noon UT of date
    uint32_t tick = 0;
    uint32_t tickStep = 0;
    std::vector<testing::MessageBoxCall> messageBoxes;
    std::deque<int> answers;
    std::vector<testing::SaveFileCall> saveFileCalls;
    std::deque<std::optional<std::string>> saveFileAnswers;
    std::vector<uint32_t> beeps;
    std::string systemTextsLanguage = "en";
    std::vector<testing::TextRun> textRuns;
    std::vector<testing::FilledRect> filledRects;
    std::vector<testing::DrawnBitmap> drawnBitmaps;
    std::vector<testing::PixelsEvent> pixelsEvents;
    std::deque<testing::DialogHandler> dialogHandlers;
    std::vector<testing::DialogRun> dialogRuns;
    Size largestClient = startLargestClient;
    std::function<void()> peekHook;
    std::function<void()> idleHook;
    std::vector<testing::HelpRequest> helpRequests;
    std::string defaultPrinter;
    Size printerPage = startPrinterPage;
    TextMetrics printerMetrics = startPrinterMetrics;
    testing::PrinterFailure printerFailure = testing::PrinterFailure::none;
    PrintOutcome printerFailureOutcome;
    std::vector<testing::PrintedDocument> documents;
};

State& state() {
    static State instance;
    return instance;
}

uint32_t newHandle() {
    return ++state().lastHandle;
}

// Every record in the core's table is one of ours: newWindowRecord made it.
MemoryWindow* findWindow(WindowHandle window) {
    return static_cast<MemoryWindow*>(core::findWindow(window));
}

MemoryWindow& windowOf(WindowHandle window) {
    return static_cast<MemoryWindow&>(core::windowOf(window));
}

testing::ScrollBarState& scrollBarOf(WindowHandle window, ScrollBar bar) {
    MemoryWindow& scrolled = windowOf(window);
    return bar == ScrollBar::HORIZONTAL ? scrolled.horizontalScroll : scrolled.scroll;
}

Context& contextOf(DeviceContext context) {
    const auto found = state().contexts.find(context);
    if (found == state().contexts.end()) {
        throw std::logic_error("no such device context");
    }
    return found->second;
}

DeviceContext newContext(Context context) {
    const DeviceContext handle{newHandle()};
    state().contexts[handle] = std::move(context);
    return handle;
}

Context windowContext(WindowHandle window) {
    Context context;
    context.window = window;
    return context;
}

Context printerContext(std::string_view name) {
    Context context;
    context.printer = true;
    context.printerName = name;
    return context;
}

TextMetrics metricsOf(const Context& context) {
    if (context.look.font == NO_FONT) {
        return context.printer ? state().printerMetrics : systemFontMetrics;
    }
    const int height = state().fonts.at(context.look.font).height;
    return {height, 0, height * fontWidthNumerator / fontWidthDenominator,
            height * fontAscentNumerator / fontAscentDenominator};
}

bool isButton(const MemoryWindow& window) {
    if (window.control == nullptr) {
        return false;
    }
    const ControlKind kind = window.control->kind;
    return kind == ControlKind::PUSH_BUTTON || kind == ControlKind::DEFAULT_BUTTON ||
           kind == ControlKind::RADIO_BUTTON;
}

// What a control does itself: its flags, and a click on a button gives its command.
intptr_t controlProc(WindowHandle control, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    MemoryWindow& window = windowOf(control);
    switch (message) {
    case EM_GETMODIFY:
        return window.modified ? 1 : 0;
    case EM_SETMODIFY:
        window.modified = wParam != 0;
        return 0;
    case BM_GETCHECK:
        return window.checked ? 1 : 0;
    case BM_SETCHECK:
        window.checked = wParam != 0;
        return 0;
    case EM_SETSEL:
        window.selectionEnd = lParam == SELECTION_END
                                  ? window.text.size()
                                  : std::min(window.text.size(), static_cast<std::size_t>(lParam));
        window.selectionStart = std::min(window.selectionEnd, static_cast<std::size_t>(wParam));
        return 0;
    case WM_LBUTTONUP:
        if (isButton(window) && window.enabled &&
            getClientRect(control).contains(pointFromLParam(lParam))) {
            sendMessage(window.parent, WM_COMMAND, window.control->id,
                        static_cast<intptr_t>(control));
        }
        return 0;
    default:
        return defaultWindowProc(control, message, wParam, lParam);
    }
}

Point clientOrigin(WindowHandle handle) {
    const MemoryWindow& window = windowOf(handle);
    if (window.origin) {
        return *window.origin;
    }
    if (window.kind == WindowKind::CONTROL) {
        const Point dialog = clientOrigin(window.parent);
        return {dialog.x + window.control->x * PIXELS_PER_DIALOG_UNIT,
                dialog.y + window.control->y * PIXELS_PER_DIALOG_UNIT};
    }
    return {};
}

void record(const Context& context, testing::TextRun run) {
    if (!context.printer) {
        state().textRuns.push_back(std::move(run));
        return;
    }
    if (context.document >= 0) {
        auto& document = state().documents[static_cast<std::size_t>(context.document)];
        document.pages.back().push_back(std::move(run));
    }
}

testing::DialogHandler takeDialogHandler(const std::string& templateName) {
    if (state().dialogHandlers.empty()) {
        throw std::logic_error("dialog " + templateName + " is open and no handler is queued");
    }
    testing::DialogHandler handler = std::move(state().dialogHandlers.front());
    state().dialogHandlers.pop_front();
    return handler;
}

} // namespace

// --- What the core asks of the window system ------------------------------------------

namespace core {

std::unique_ptr<core::Window> newWindowRecord() {
    return std::make_unique<MemoryWindow>();
}

void buildTopLevel(WindowHandle window, const char* caption, int width, int height) {
    MemoryWindow& built = platform::windowOf(window);
    built.text = caption;
    built.client = {width, height};
}

void buildDialog(WindowHandle dialog, const char* templateName) {
    MemoryWindow& built = platform::windowOf(dialog);
    built.text = built.dialogTemplate->caption;
    built.client = {built.dialogTemplate->width * PIXELS_PER_DIALOG_UNIT,
                    built.dialogTemplate->height * PIXELS_PER_DIALOG_UNIT};
    built.templateName = templateName;
    built.run = state().dialogRuns.size();
    state().dialogRuns.push_back({templateName, false, 0});
}

void buildControl(WindowHandle control) {
    MemoryWindow& built = platform::windowOf(control);
    built.proc = controlProc;
    built.text = built.control->text;
    built.client = {built.control->width * PIXELS_PER_DIALOG_UNIT,
                    built.control->height * PIXELS_PER_DIALOG_UNIT};
}

// The handler plays the user in place of a modal loop.
void runDialog(WindowHandle dialog, WindowHandle focus) {
    if (focus != NO_WINDOW) {
        setFocus(focus);
    }
    const std::string name = platform::windowOf(dialog).templateName;
    state().dialogRuns[platform::windowOf(dialog).run].shown = true;
    showWindow(dialog);
    updateWindow(dialog);
    if (!platform::windowOf(dialog).ended) {
        takeDialogHandler(name)(dialog);
    }
    if (!platform::windowOf(dialog).ended) {
        throw std::logic_error("dialog " + name + " is still open after its handler");
    }
}

void dialogEnded(WindowHandle dialog) {
    const MemoryWindow& ended = platform::windowOf(dialog);
    state().dialogRuns[ended.run].result = ended.result;
}

void dropSurfaces(const std::vector<std::unique_ptr<core::Window>>&) {
    if (state().focus != NO_WINDOW && !isWindow(state().focus)) {
        state().focus = NO_WINDOW;
    }
}

// Nothing is drawn, grabbed or woken in memory: the test reads the records.
void menuAttached(WindowHandle) {}
void grabMouse(WindowHandle) {}
void releaseMouse(WindowHandle) {}
void messagePosted() {}

} // namespace core

// --- Windows ----------------------------------------------------------------------------

void showWindow(WindowHandle window) {
    MemoryWindow& shown = windowOf(window);
    shown.needsPaint = true;
    shown.erase = true;
    sendMessage(window, WM_SIZE, 0, pointToLParam(shown.client.width, shown.client.height));
}

void sizeClientArea(WindowHandle window, Size size) {
    const Size largest = state().largestClient;
    testing::resizeClient(
        window, {std::min(size.width, largest.width), std::min(size.height, largest.height)});
}

namespace {

// An edit that asks for it tells its dialog of a change of its text, as the Qt one does.
void notifyTextChange(WindowHandle window) {
    const MemoryWindow& changed = windowOf(window);
    if (changed.control != nullptr && changed.control->kind == ControlKind::EDIT &&
        (changed.control->style & CONTROL_NOTIFY_CHANGE) != 0) {
        sendMessage(changed.parent, WM_COMMAND, notificationWParam(changed.control->id, EN_CHANGE),
                    static_cast<intptr_t>(window));
    }
}

} // namespace

void setWindowText(WindowHandle window, std::string_view text) {
    MemoryWindow& changed = windowOf(window);
    const bool differs = changed.text != text;
    changed.text = text;
    changed.modified = false;
    changed.selectionStart = changed.selectionEnd = 0;
    if (differs) {
        notifyTextChange(window);
    }
}

std::string getWindowText(WindowHandle window) {
    return windowOf(window).text;
}

void setAccessibleText(WindowHandle window, const AccessibleText& text) {
    MemoryWindow& record = windowOf(window);
    if (record.accessibleText.text != text.text) {
        ++record.accessibleTextChanges;
    }
    record.accessibleText = text;
}

void setControlName(WindowHandle control, std::string_view name) {
    windowOf(control).accessibleName = name;
}

void setPictureButtons(WindowHandle window, const std::vector<PictureButton>& buttons) {
    windowOf(window).pictureButtons = buttons;
}

bool enableWindow(WindowHandle window, bool enable) {
    return !std::exchange(windowOf(window).enabled, enable);
}

bool isWindowEnabled(WindowHandle window) {
    return windowOf(window).enabled;
}

WindowHandle setFocus(WindowHandle window) {
    const WindowHandle before = std::exchange(state().focus, window);
    if (before != window) {
        if (isWindow(before)) {
            sendMessage(before, WM_KILLFOCUS, 0, 0);
        }
        if (isWindow(window)) {
            sendMessage(window, WM_SETFOCUS, 0, 0);
        }
    }
    return before;
}

WindowHandle getFocus() {
    return state().focus;
}

// --- Messages ---------------------------------------------------------------------------

int runMessageLoop() {
    for (;;) {
        if (core::messageQueue().empty() && state().idleHook) {
            state().idleHook();
        }
        if (core::messageQueue().empty()) {
            throw std::logic_error("message loop idle: nothing queued and no WM_QUIT");
        }
        if (const std::optional<int> exitCode = core::dispatchQueued()) {
            return *exitCode;
        }
    }
}

bool peekMessage(Message& message) {
    if (state().peekHook) {
        state().peekHook();
    }
    return core::takeMessage(message);
}

// --- Client area and scroll bar ---------------------------------------------------------

Rect getClientRect(WindowHandle window) {
    const Size size = windowOf(window).client;
    return {0, 0, size.width, size.height};
}

void invalidateWindow(WindowHandle window, bool erase) {
    MemoryWindow& invalid = windowOf(window);
    invalid.needsPaint = true;
    invalid.erase = invalid.erase || erase;
    ++invalid.invalidations;
}

void updateWindow(WindowHandle window) {
    if (windowOf(window).needsPaint) {
        sendMessage(window, WM_PAINT, 0, 0);
    }
}

void scrollWindow(WindowHandle window, int, int) {
    invalidateWindow(window, true);
}

void setScrollRange(WindowHandle window, int minimum, int maximum, bool, ScrollBar bar) {
    testing::ScrollBarState& scroll = scrollBarOf(window, bar);
    scroll.minimum = minimum;
    scroll.maximum = maximum;
    if (maximum >= minimum) {
        scroll.position = std::clamp(scroll.position, minimum, maximum);
    }
}

void setScrollPos(WindowHandle window, int position, bool, ScrollBar bar) {
    testing::ScrollBarState& scroll = scrollBarOf(window, bar);
    scroll.position = scroll.maximum >= scroll.minimum
                          ? std::clamp(position, scroll.minimum, scroll.maximum)
                          : position;
}

int getScrollPos(WindowHandle window, ScrollBar bar) {
    return scrollBarOf(window, bar).position;
}

// --- Timers, mouse, boxes ---------------------------------------------------------------

void setTimer(WindowHandle window, uintptr_t id, unsigned intervalMs) {
    windowOf(window).timers[id] = intervalMs;
}

void killTimer(WindowHandle window, uintptr_t id) {
    if (MemoryWindow* owner = findWindow(window)) {
        owner->timers.erase(id);
    }
}

Point getCursorPos() {
    return state().cursor;
}

Point screenToClient(WindowHandle window, Point screen) {
    const Point origin = clientOrigin(window);
    return {screen.x - origin.x, screen.y - origin.y};
}

Point clientToScreen(WindowHandle window, Point client) {
    const Point origin = clientOrigin(window);
    return {client.x + origin.x, client.y + origin.y};
}

int messageBox(WindowHandle owner, std::string_view text, std::string_view caption, uint32_t flags,
               YesNoTexts answers) {
    testing::MessageBoxCall call{owner, std::string(text), std::string(caption), flags, {}, {}};
    if ((flags & MB_YESNO) != 0) {
        call.yes = answers.yes;
        call.no = answers.no;
    }
    state().messageBoxes.push_back(std::move(call));
    if (state().answers.empty()) {
        return IDOK;
    }
    const int answer = state().answers.front();
    state().answers.pop_front();
    return answer;
}

std::optional<std::string> askSaveFilePath(WindowHandle owner, const SaveFileRequest& request) {
    state().saveFileCalls.push_back({owner, std::string(request.caption),
                                     std::string(request.suggestedName),
                                     std::string(request.filter)});
    if (state().saveFileAnswers.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = state().saveFileAnswers.front();
    state().saveFileAnswers.pop_front();
    return answer;
}

void messageBeep(uint32_t kind) {
    state().beeps.push_back(kind);
}

void setSystemTextsLanguage(std::string_view code) {
    state().systemTextsLanguage = code;
}

// --- Dialogs ----------------------------------------------------------------------------

// --- Menus ------------------------------------------------------------------------------

// --- Drawing ----------------------------------------------------------------------------

DeviceContext beginPaint(WindowHandle window) {
    MemoryWindow& painted = windowOf(window);
    painted.erase = false;
    return newContext(windowContext(window));
}

void endPaint(WindowHandle window, DeviceContext context) {
    windowOf(window).needsPaint = false;
    state().contexts.erase(context);
}

DeviceContext getDC(WindowHandle window) {
    windowOf(window);
    return newContext(windowContext(window));
}

void releaseDC(WindowHandle, DeviceContext context) {
    state().contexts.erase(context);
}

FontHandle createFont(const FontSpec& wanted) {
    const FontHandle font{newHandle()};
    state().fonts[font] = wanted;
    return font;
}

void deleteFont(FontHandle font) {
    state().fonts.erase(font);
}

TextMetrics getTextMetrics(DeviceContext context) {
    return metricsOf(contextOf(context));
}

ContextLook& contextLook(DeviceContext context) {
    return contextOf(context).look;
}

void textOut(DeviceContext context, int x, int y, std::string_view text) {
    const Context& drawing = contextOf(context);
    record(drawing, {drawing.window, x, y, std::string(text), drawing.look.textColor,
                     drawing.look.bkColor, drawing.look.bkMode, drawing.look.font});
}

Size getTextExtent(DeviceContext context, std::string_view text) {
    const TextMetrics metrics = metricsOf(contextOf(context));
    return {static_cast<int>(text.size()) * metrics.averageCharWidth, metrics.height};
}

void textOutClipped(DeviceContext context, int x, int y, std::string_view text, const Rect&) {
    textOut(context, x, y, text);
}

void fillRect(DeviceContext context, const Rect& rect, Color color) {
    state().filledRects.push_back({contextOf(context).window, rect, color, false});
}

void frameRect(DeviceContext context, const Rect& rect, Color color) {
    state().filledRects.push_back({contextOf(context).window, rect, color, true});
}

void drawBitmap(DeviceContext context, int x, int y, const DecodedBitmap& bitmap) {
    state().drawnBitmaps.push_back({contextOf(context).window, x, y, bitmap});
}

SavedPixels savePixels(DeviceContext context, const Rect& rect) {
    const testing::PixelsEvent event{contextOf(context).window, rect, false};
    state().pixelsEvents.push_back(event);
    const SavedPixels saved{newHandle()};
    state().saved[saved] = event;
    return saved;
}

void restorePixels(DeviceContext context, SavedPixels saved) {
    const auto found = state().saved.find(saved);
    if (found == state().saved.end()) {
        return;
    }
    state().pixelsEvents.push_back({contextOf(context).window, found->second.rect, true});
    state().saved.erase(found);
}

// --- Printer, help, clock ---------------------------------------------------------------

std::string defaultPrinterName() {
    return state().defaultPrinter;
}

DeviceContext createPrinterContext(std::string_view printerName) {
    if (printerName.empty() || printerName != state().defaultPrinter ||
        state().printerFailure == testing::PrinterFailure::noContext) {
        return NO_CONTEXT;
    }
    return newContext(printerContext(printerName));
}

DeviceContext createPdfPrinterContext(std::string_view filePath) {
    return newContext(printerContext(filePath));
}

Size getPageSize(DeviceContext) {
    return state().printerPage;
}

PrintOutcome startDocument(DeviceContext printer, std::string_view title) {
    Context& context = contextOf(printer);
    if (state().printerFailure == testing::PrinterFailure::documentRefused) {
        return state().printerFailureOutcome;
    }
    context.document = static_cast<int>(state().documents.size());
    state().documents.push_back({context.printerName, std::string(title), {{}}, false});
    return {};
}

void endPage(DeviceContext printer) {
    const Context& context = contextOf(printer);
    if (context.document >= 0) {
        state().documents[static_cast<std::size_t>(context.document)].pages.emplace_back();
    }
}

PrintOutcome endDocument(DeviceContext printer) {
    Context& context = contextOf(printer);
    if (context.document < 0) {
        return {PrintOutcome::Failure::printer, {}};
    }
    const auto at = static_cast<std::ptrdiff_t>(context.document);
    context.document = -1;
    if (state().printerFailure == testing::PrinterFailure::documentLost) {
        state().documents.erase(state().documents.begin() + at);
        return state().printerFailureOutcome;
    }
    auto& document = state().documents[static_cast<std::size_t>(at)];
    if (document.pages.back().empty()) {
        document.pages.pop_back();
    }
    document.ended = true;
    return {};
}

void deletePrinterContext(DeviceContext printer) {
    const Context& context = contextOf(printer);
    if (context.document >= 0) { // abandoned: nothing printed
        state().documents.erase(state().documents.begin() +
                                static_cast<std::ptrdiff_t>(context.document));
    }
    state().contexts.erase(printer);
}

bool showHelpPage(WindowHandle owner, int context) {
    state().helpRequests.push_back({owner, context, false});
    return helppages::find(context).has_value();
}

bool showUsingHelp(WindowHandle owner) {
    state().helpRequests.push_back({owner, 0, true});
    return helppages::usingHelp().has_value();
}

LocalDate today() {
    return state().date;
}

double now() {
    if (state().moment) {
        return *state().moment;
    }
    using namespace std::chrono;
    const LocalDate date = state().date;
    const sys_days day{year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                                      std::chrono::day{static_cast<unsigned>(date.day)}}};
    constexpr double secondsPerDay = 86400;
    return (static_cast<double>(day.time_since_epoch().count()) + 0.5) * secondsPerDay;
}

uint32_t tickCount() {
    const uint32_t now = state().tick;
    state().tick += state().tickStep;
    return now;
}

// --- The test's side --------------------------------------------------------------------

namespace testing {

void reset() {
    state() = State{};
    core::reset();
    menutree::clear();
}

void setToday(LocalDate date) {
    state().date = date;
}
void setNow(double moment) {
    state().moment = moment;
}
void setTickCount(uint32_t ms) {
    state().tick = ms;
}
void setTickStep(uint32_t ms) {
    state().tickStep = ms;
}
void setCursorPos(Point screen) {
    state().cursor = screen;
}
void setClientOrigin(WindowHandle window, Point screen) {
    windowOf(window).origin = screen;
}

const std::vector<SaveFileCall>& saveFileCalls() {
    return state().saveFileCalls;
}
void queueSaveFileAnswer(std::optional<std::string> path) {
    state().saveFileAnswers.push_back(std::move(path));
}

const std::vector<MessageBoxCall>& messageBoxes() {
    return state().messageBoxes;
}
void queueMessageBoxAnswer(int answer) {
    state().answers.push_back(answer);
}
const std::vector<uint32_t>& beeps() {
    return state().beeps;
}
const std::string& systemTextsLanguage() {
    return state().systemTextsLanguage;
}

const std::vector<TextRun>& textRuns() {
    return state().textRuns;
}
const std::vector<FilledRect>& filledRects() {
    return state().filledRects;
}
const std::vector<DrawnBitmap>& drawnBitmaps() {
    return state().drawnBitmaps;
}
const std::vector<PixelsEvent>& pixelsEvents() {
    return state().pixelsEvents;
}

void clearDrawing() {
    state().textRuns.clear();
    state().filledRects.clear();
    state().drawnBitmaps.clear();
    state().pixelsEvents.clear();
}

int invalidationCount(WindowHandle window) {
    return windowOf(window).invalidations;
}
bool needsPaint(WindowHandle window) {
    return windowOf(window).needsPaint;
}
void paint(WindowHandle window) {
    sendMessage(window, WM_PAINT, 0, 0);
}

std::vector<WindowHandle> topLevelWindows() {
    std::vector<WindowHandle> found;
    core::forEachWindow([&found](WindowHandle handle, const core::Window& window) {
        if (window.kind == WindowKind::TOP_LEVEL) {
            found.push_back(handle);
        }
    });
    return found;
}

void resizeClient(WindowHandle window, Size size) {
    windowOf(window).client = size;
    sendMessage(window, WM_SIZE, 0, pointToLParam(size.width, size.height));
}

void setLargestClient(Size size) {
    state().largestClient = size;
}

Size clientSize(WindowHandle window) {
    return windowOf(window).client;
}

ScrollBarState scrollBar(WindowHandle window, ScrollBar bar) {
    return scrollBarOf(window, bar);
}

std::map<uintptr_t, unsigned> timers(WindowHandle window) {
    return windowOf(window).timers;
}

bool fireTimer(WindowHandle window, uintptr_t id) {
    if (!windowOf(window).timers.contains(id)) {
        return false;
    }
    sendMessage(window, WM_TIMER, id, 0);
    return true;
}

namespace {

// After the press the window may be gone, or its dialog ended: then no release follows.
bool stillThere(WindowHandle window) {
    const MemoryWindow* target = findWindow(window);
    if (target == nullptr) {
        return false;
    }
    const WindowHandle dialog = target->kind == WindowKind::CONTROL ? target->parent : window;
    const MemoryWindow* owner = findWindow(dialog);
    return owner != nullptr && !owner->ended;
}

} // namespace

void leftClick(WindowHandle window, Point client) {
    const intptr_t point = pointToLParam(client.x, client.y);
    sendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    if (stillThere(window)) {
        sendMessage(window, WM_LBUTTONUP, 0, point);
    }
}

void leftDoubleClick(WindowHandle window, Point client) {
    leftClick(window, client);
    if (!stillThere(window)) {
        return;
    }
    const intptr_t point = pointToLParam(client.x, client.y);
    const bool doubleClicks = windowOf(window).doubleClicks;
    sendMessage(window, doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, point);
    if (stillThere(window)) {
        sendMessage(window, WM_LBUTTONUP, 0, point);
    }
}

void rightClick(WindowHandle window, Point client) {
    const intptr_t point = pointToLParam(client.x, client.y);
    sendMessage(window, WM_RBUTTONDOWN, MK_RBUTTON, point);
    if (stillThere(window)) {
        sendMessage(window, WM_RBUTTONUP, 0, point);
    }
}

void mouseMove(WindowHandle window, Point client) {
    sendMessage(window, WM_MOUSEMOVE, 0, pointToLParam(client.x, client.y));
}

bool chooseMenuCommand(WindowHandle window, uint16_t id) {
    const menutree::Node* menu = menutree::find(getMenu(window));
    if (menu == nullptr || menutree::findCommand(*menu, id) == nullptr) {
        return false;
    }
    sendMessage(window, WM_COMMAND, id, 0);
    return true;
}

std::string menuItemText(MenuHandle menu, uint16_t id) {
    const menutree::Node* node = menutree::find(menu);
    const menutree::Node* command = node == nullptr ? nullptr : menutree::findCommand(*node, id);
    return command == nullptr ? std::string() : command->text;
}

std::string menuItemKeys(MenuHandle menu, uint16_t id) {
    const menutree::Node* node = menutree::find(menu);
    const menutree::Node* command = node == nullptr ? nullptr : menutree::findCommand(*node, id);
    return command == nullptr ? std::string() : command->keys;
}

void onNextDialog(DialogHandler handler) {
    state().dialogHandlers.push_back(std::move(handler));
}

const std::vector<DialogRun>& dialogRuns() {
    return state().dialogRuns;
}

bool isDialogEnded(WindowHandle dialog) {
    return windowOf(dialog).ended;
}

void clickControl(WindowHandle dialog, uint16_t id) {
    const WindowHandle control = getDlgItem(dialog, id);
    if (control == NO_WINDOW) {
        throw std::logic_error("no control " + std::to_string(id));
    }
    const Size size = windowOf(control).client;
    leftClick(control, {size.width / 2, size.height / 2});
}

void typeText(WindowHandle dialog, uint16_t id, const std::string& text) {
    const WindowHandle control = getDlgItem(dialog, id);
    if (control == NO_WINDOW) {
        throw std::logic_error("no control " + std::to_string(id));
    }
    MemoryWindow& edit = windowOf(control);
    const bool differs = edit.text != text;
    edit.text = text;
    edit.modified = true;
    edit.selectionStart = edit.selectionEnd = text.size();
    if (differs) {
        notifyTextChange(control);
    }
}

std::string controlName(WindowHandle dialog, uint16_t id) {
    return windowOf(getDlgItem(dialog, id)).accessibleName;
}

std::string selectedText(WindowHandle dialog, uint16_t id) {
    const MemoryWindow& edit = windowOf(getDlgItem(dialog, id));
    return edit.text.substr(edit.selectionStart, edit.selectionEnd - edit.selectionStart);
}

void pressKey(WindowHandle window, uintptr_t key, uintptr_t modifiers) {
    sendMessage(window, WM_KEYDOWN, key, static_cast<intptr_t>(modifiers));
}

const AccessibleText& accessibleText(WindowHandle window) {
    return windowOf(window).accessibleText;
}

int accessibleTextChanges(WindowHandle window) {
    return windowOf(window).accessibleTextChanges;
}

const std::vector<PictureButton>& pictureButtons(WindowHandle window) {
    return windowOf(window).pictureButtons;
}

bool pressPictureButton(WindowHandle window, std::string_view name) {
    const std::vector<PictureButton> buttons = windowOf(window).pictureButtons;
    const auto button = std::find_if(buttons.begin(), buttons.end(),
                                     [name](const PictureButton& b) { return b.name == name; });
    if (button == buttons.end()) {
        return false;
    }
    const Rect& area = button->area;
    leftClick(window, {(area.left + area.right) / 2, (area.top + area.bottom) / 2});
    return true;
}

void pressEnter(WindowHandle dialog) {
    sendMessage(dialog, WM_KEYDOWN, KEY_RETURN, 0);
}
void pressEscape(WindowHandle dialog) {
    sendMessage(dialog, WM_KEYDOWN, KEY_ESCAPE, 0);
}
void closeWindow(WindowHandle window) {
    sendMessage(window, WM_CLOSE, 0, 0);
}

std::vector<Message> pendingMessages() {
    return {core::messageQueue().begin(), core::messageQueue().end()};
}

int runPostedMessages() {
    return core::dispatchQueued().value_or(-1);
}

void setPeekHook(std::function<void()> hook) {
    state().peekHook = std::move(hook);
}
void setIdleHook(std::function<void()> hook) {
    state().idleHook = std::move(hook);
}

const std::vector<HelpRequest>& helpRequests() {
    return state().helpRequests;
}

void setDefaultPrinter(const std::string& name) {
    state().defaultPrinter = name;
}

void setPrinterGeometry(Size page, TextMetrics metrics) {
    state().printerPage = page;
    state().printerMetrics = metrics;
}

void setPrinterFailure(PrinterFailure failure, PrintOutcome outcome) {
    state().printerFailure = failure;
    state().printerFailureOutcome = std::move(outcome);
}

const std::vector<PrintedDocument>& printedDocuments() {
    return state().documents;
}

} // namespace testing

} // namespace platform
