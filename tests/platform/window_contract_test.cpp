// What every window system promises the program: the same tests on the in-memory system
// and on Qt offscreen, each test program linking one system and its driver.
#include <algorithm>

#include "tests/platform/window_fixtures.h"

using namespace fixtures;

namespace {

class WindowContract : public WindowSystemTest {};

bool saw(const std::vector<uint32_t>& messages, uint32_t message) {
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

// The left button's messages among those seen; a click may also move the focus.
std::vector<uint32_t> buttonMessages(const std::vector<uint32_t>& messages) {
    std::vector<uint32_t> buttons;
    std::copy_if(
        messages.begin(), messages.end(), std::back_inserter(buttons),
        [](uint32_t message) { return message >= WM_LBUTTONDOWN && message <= WM_LBUTTONDBLCLK; });
    return buttons;
}

// --- Dialogs ----------------------------------------------------------------------------

TEST_F(WindowContract, DialogAndControlsMeasureTwicePixelsOfTheirDialogUnits) {
    driver::runDialog("PAQUE", NO_WINDOW, dialogProc, [](WindowHandle dialog) {
        EXPECT_EQ(getWindowText(dialog), "PAQUE");
        EXPECT_EQ(getClientRect(dialog), (Rect{0, 0, 284, 184}));
        const WindowHandle year = getDlgItem(dialog, yearField);
        EXPECT_EQ(getClientRect(year), (Rect{0, 0, 44, 24}));
        const Point dialogOrigin = clientToScreen(dialog, {0, 0});
        const Point yearOrigin = clientToScreen(year, {0, 0});
        EXPECT_EQ((Point{yearOrigin.x - dialogOrigin.x, yearOrigin.y - dialogOrigin.y}),
                  (Point{114, 60}));
        EXPECT_EQ(screenToClient(year, yearOrigin), (Point{0, 0}));
    });
}

TEST_F(WindowContract, ControlTextsAndTheEditedFlag) {
    driver::runDialog("PAQUE", NO_WINDOW, dialogProc, [](WindowHandle dialog) {
        const auto edited = [dialog] {
            return sendDlgItemMessage(dialog, yearField, EM_GETMODIFY, 0, 0);
        };
        EXPECT_EQ(getDlgItemText(dialog, yearField, 9), "1995");
        EXPECT_EQ(getDlgItemText(dialog, yearField, 3), "199");
        EXPECT_EQ(edited(), 0);
        driver::typeText(dialog, yearField, "2024");
        EXPECT_EQ(getDlgItemText(dialog, yearField, 9), "2024");
        EXPECT_EQ(edited(), 1) << "typed";
        setDlgItemText(dialog, yearField, "F\xC9V");
        EXPECT_EQ(getDlgItemText(dialog, yearField, 9), "F\xC9V");
        EXPECT_EQ(edited(), 0) << "the program's text is no edit";
        sendDlgItemMessage(dialog, yearField, EM_SETMODIFY, 1, 0);
        EXPECT_EQ(edited(), 1);
        setDlgItemText(dialog, otherButton, "Autre");
        EXPECT_EQ(getDlgItemText(dialog, otherButton, 9), "Autre");
        EXPECT_EQ(getDlgItem(dialog, 999), NO_WINDOW);
        EXPECT_EQ(getDlgItemText(dialog, 999, 9), "");
        EXPECT_EQ(sendDlgItemMessage(dialog, 999, EM_GETMODIFY, 0, 0), 0);
    });
}

TEST_F(WindowContract, AWatchedEditTellsItsDialogOfEveryChange) {
    dialogLog.endOnCommand = false;
    driver::runDialog("SUIVI", NO_WINDOW, dialogProc, [](WindowHandle dialog) {
        const uintptr_t changed = notificationWParam(watchedField, EN_CHANGE);
        driver::typeText(dialog, watchedField, "11 Feb");
        ASSERT_FALSE(dialogLog.commands.empty());
        EXPECT_EQ(dialogLog.commands.back(), changed);
        EXPECT_EQ(getDlgItemText(dialog, watchedField, 20), "11 Feb");
        dialogLog.commands.clear();
        setDlgItemText(dialog, watchedField, "1731");
        EXPECT_EQ(dialogLog.commands, std::vector<uintptr_t>{changed}) << "set by the program";
        dialogLog.commands.clear();
        setDlgItemText(dialog, watchedField, "1731");
        EXPECT_TRUE(dialogLog.commands.empty()) << "the same text is no change";
        endDialog(dialog, 0);
    });
}

TEST_F(WindowContract, EnterEscapeAndTheCloseButtonGiveTheirCommands) {
    const struct {
        const char* dialog;
        std::function<void(WindowHandle)> act;
        intptr_t result;
    } cases[] = {
        {"PAQUE", [](WindowHandle dialog) { driver::pressKey(dialog, KEY_RETURN); }, okButton},
        {"PAQUE", [](WindowHandle dialog) { driver::pressKey(dialog, KEY_ESCAPE); }, IDCANCEL},
        {"PAQUE", driver::closeWindow, IDCANCEL},
        {"ANNEE", driver::closeWindow, driver::LEFT_OPEN}, // no system menu: no command
    };
    for (const auto& c : cases) {
        dialogLog = DialogLog{};
        EXPECT_EQ(driver::runDialog(c.dialog, NO_WINDOW, dialogProc, c.act), c.result)
            << c.dialog << " " << c.result;
    }
}

TEST_F(WindowContract, RadioButtonsAreMarkedByTheProgramOnly) {
    bool markedByClick = true;
    std::vector<bool> marks;
    const intptr_t result =
        driver::runDialog("LANGUE", NO_WINDOW, dialogProc, [&](WindowHandle dialog) {
            driver::clickControl(dialog, englishRadio);
            markedByClick = isDlgButtonChecked(dialog, englishRadio);
            checkRadioButton(dialog, englishRadio, frenchRadio, frenchRadio);
            marks.push_back(isDlgButtonChecked(dialog, englishRadio));
            marks.push_back(isDlgButtonChecked(dialog, frenchRadio));
            checkRadioButton(dialog, englishRadio, frenchRadio, englishRadio);
            marks.push_back(isDlgButtonChecked(dialog, englishRadio));
            marks.push_back(isDlgButtonChecked(dialog, frenchRadio));
            driver::pressKey(dialog, KEY_RETURN);
        });
    EXPECT_EQ(result, okButton);
    EXPECT_EQ(dialogLog.commands, (std::vector<uintptr_t>{englishRadio, okButton}));
    EXPECT_FALSE(markedByClick);
    EXPECT_EQ(marks, (std::vector<bool>{false, true, true, false}));
}

TEST_F(WindowContract, FocusGoesToTheFirstTabStopWhenTheProcedureAsks) {
    WindowHandle first = NO_WINDOW;
    WindowHandle before = NO_WINDOW;
    WindowHandle after = NO_WINDOW;
    driver::runDialog("LANGUE", NO_WINDOW, dialogProc, [&](WindowHandle dialog) {
        first = getFocus();
        before = setFocus(getDlgItem(dialog, englishRadio));
        after = getFocus();
        EXPECT_EQ(first, getDlgItem(dialog, frenchRadio));
        EXPECT_EQ(before, first);
        EXPECT_EQ(after, getDlgItem(dialog, englishRadio));
    });
}

TEST_F(WindowContract, FocusMovingToADialogIsToldToTheWindowThatHadIt) {
    const WindowHandle window = createMainWindow();
    driver::show(window);
    setFocus(window);
    EXPECT_EQ(getFocus(), window);
    EXPECT_TRUE(saw(mainLog.messages, WM_SETFOCUS));
    mainLog.messages.clear();
    driver::runDialog("LANGUE", window, dialogProc, [](WindowHandle dialog) {
        EXPECT_EQ(getFocus(), getDlgItem(dialog, frenchRadio));
    });
    EXPECT_TRUE(saw(mainLog.messages, WM_KILLFOCUS));
}

TEST_F(WindowContract, DialogEndedDuringItsInitIsNeverPainted) {
    dialogLog.endDuringInit = true;
    EXPECT_EQ(dialogBox("PAQUE", NO_WINDOW, dialogProc), 9);
    EXPECT_FALSE(saw(dialogLog.messages, WM_PAINT));
    EXPECT_FALSE(isWindow(dialogLog.dialog));
}

TEST_F(WindowContract, MissingTemplateRunsNoDialog) {
    EXPECT_EQ(dialogBox("NONE", NO_WINDOW, dialogProc), -1);
    EXPECT_TRUE(dialogLog.messages.empty());
}

TEST_F(WindowContract, DialogAndItsControlsGoWhenItReturns) {
    const WindowHandle owner = createMainWindow();
    driver::show(owner);
    WindowHandle dialog = NO_WINDOW;
    WindowHandle control = NO_WINDOW;
    const intptr_t result = driver::runDialog("PAQUE", owner, dialogProc, [&](WindowHandle open) {
        dialog = open;
        control = getDlgItem(open, yearField);
        EXPECT_EQ(getParent(open), owner);
        EXPECT_EQ(getParent(control), open);
        endDialog(open, 4);
    });
    EXPECT_EQ(result, 4);
    EXPECT_EQ(getParent(owner), NO_WINDOW);
    EXPECT_FALSE(isWindow(dialog));
    EXPECT_FALSE(isWindow(control));
    EXPECT_EQ(getDlgItem(dialog, yearField), NO_WINDOW);
    EXPECT_EQ(dialogLog.messages.back(), WM_DESTROY);
    EXPECT_EQ(sendMessage(dialog, WM_COMMAND, okButton, 0), 0) << "a gone window answers 0";
}

TEST_F(WindowContract, DisabledButtonGivesNoCommand) {
    const intptr_t result =
        driver::runDialog("PAQUE", NO_WINDOW, dialogProc, [](WindowHandle dialog) {
            const WindowHandle other = getDlgItem(dialog, otherButton);
            EXPECT_FALSE(enableWindow(other, false)) << "was enabled";
            EXPECT_FALSE(isWindowEnabled(other));
            driver::clickControl(dialog, otherButton);
            EXPECT_TRUE(enableWindow(other, true)) << "was disabled";
            EXPECT_TRUE(isWindowEnabled(other));
            driver::clickControl(dialog, otherButton);
        });
    EXPECT_EQ(result, otherButton);
    EXPECT_EQ(dialogLog.commands, std::vector<uintptr_t>{otherButton});
}

// --- Subclassing ------------------------------------------------------------------------

TEST_F(WindowContract, SubclassSeesTheMessagesFirstAndChoosesWhatPassesOn) {
    const struct {
        uint16_t control; // NO_CONTROL_ID: the dialog itself
        WindowProc proc;
        std::vector<uintptr_t> commands;
        std::vector<Point> presses; // that reach the dialog procedure
    } cases[] = {
        {otherButton, watchingProc, {otherButton}, {}},
        {otherButton, swallowingProc, {}, {}},
        {NO_CONTROL_ID, watchingProc, {}, {{5, 6}}},
        {NO_CONTROL_ID, swallowingProc, {}, {}},
    };
    for (const auto& c : cases) {
        dialogLog = DialogLog{};
        dialogLog.endOnCommand = false;
        subclassSaw.clear();
        driver::runDialog("PAQUE", NO_WINDOW, dialogProc, [&c](WindowHandle dialog) {
            const WindowHandle target =
                c.control == NO_CONTROL_ID ? dialog : getDlgItem(dialog, c.control);
            previousProc = setWindowProc(target, c.proc);
            EXPECT_EQ(getWindowProc(target), c.proc);
            if (c.control == NO_CONTROL_ID) {
                driver::click(dialog, {5, 6});
            } else {
                driver::clickControl(dialog, c.control);
            }
            EXPECT_EQ(setWindowProc(target, previousProc), c.proc);
        });
        SCOPED_TRACE(c.control);
        EXPECT_EQ(buttonMessages(subclassSaw),
                  (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
        EXPECT_EQ(dialogLog.commands, c.commands);
        EXPECT_EQ(dialogLog.presses, c.presses);
    }
}

// --- Main window ------------------------------------------------------------------------

TEST_F(WindowContract, ClassIsFoundWithoutRegardToCaseAndGivesItsMenu) {
    EXPECT_FALSE(registerWindowClass({"dayglass", mainProc, nullptr, false})) << "exists";
    EXPECT_EQ(createWindow("NO SUCH CLASS", "DayGlass", 0, 640, 480), NO_WINDOW);
    const WindowHandle window = createMainWindow("dayGlass");
    ASSERT_NE(window, NO_WINDOW);
    EXPECT_EQ(mainLog.messages.front(), WM_CREATE);
    EXPECT_NE(getMenu(window), NO_MENU);
    EXPECT_EQ(getMenu(createMainWindow(plainClass)), NO_MENU);
}

TEST_F(WindowContract, CreationRefusedByTheProcedureLeavesNoWindow) {
    mainLog.failCreation = true;
    EXPECT_EQ(createMainWindow(), NO_WINDOW);
    EXPECT_EQ(mainLog.messages, (std::vector<uint32_t>{WM_CREATE, WM_DESTROY}));
}

TEST_F(WindowContract, DestroyedWindowHearsWmDestroyOnceAndTakesTheCaptureWithIt) {
    const WindowHandle window = createMainWindow();
    driver::show(window);
    EXPECT_EQ(setCapture(window), NO_WINDOW);
    EXPECT_EQ(setCapture(window), window);
    releaseCapture();
    EXPECT_EQ(getCapture(), NO_WINDOW);
    setCapture(window);
    destroyWindow(window);
    destroyWindow(window);
    EXPECT_EQ(std::count(mainLog.messages.begin(), mainLog.messages.end(), WM_DESTROY), 1);
    EXPECT_FALSE(isWindow(window));
    EXPECT_EQ(getCapture(), NO_WINDOW);
    EXPECT_EQ(sendMessage(window, WM_USER, 0, 0), 0);
}

TEST_F(WindowContract, CloseButtonDestroysTheWindowByDefault) {
    const WindowHandle window = createMainWindow();
    driver::show(window);
    driver::closeWindow(window);
    EXPECT_FALSE(isWindow(window));
    const auto close = std::find(mainLog.messages.begin(), mainLog.messages.end(), WM_CLOSE);
    ASSERT_NE(close, mainLog.messages.end());
    EXPECT_TRUE(saw({close, mainLog.messages.end()}, WM_DESTROY));
}

TEST_F(WindowContract, CaptionKeepsEveryCodePageByte) {
    const WindowHandle window = createMainWindow();
    EXPECT_EQ(getWindowText(window), "DayGlass");
    const std::string caption = "F\xC9VRIER \x80 1995 \xFF";
    setWindowText(window, caption);
    EXPECT_EQ(getWindowText(window), caption);
}

TEST_F(WindowContract, MenuCommandsReachTheProcedureAndMarksFollowTheProgram) {
    const WindowHandle window = createMainWindow();
    driver::show(window);
    const MenuHandle option = getSubMenu(getMenu(window), 1);
    ASSERT_NE(option, NO_MENU);
    EXPECT_EQ(getSubMenu(getMenu(window), 5), NO_MENU);
    EXPECT_TRUE(isMenuItemChecked(option, sundayCommand));
    EXPECT_EQ(checkMenuItem(option, mondayCommand, true), 0) << "found in the nested menu";
    EXPECT_EQ(checkMenuItem(option, sundayCommand, false), 1);
    EXPECT_EQ(checkMenuItem(option, exitCommand, true), -1) << "Exit is in another pull-down";
    EXPECT_TRUE(driver::chooseMenuCommand(window, mondayCommand));
    EXPECT_EQ(mainLog.calls.back(), (std::pair<uint32_t, uintptr_t>{WM_COMMAND, mondayCommand}));
    EXPECT_TRUE(isMenuItemChecked(option, mondayCommand)) << "a choice leaves the mark alone";
    EXPECT_FALSE(driver::chooseMenuCommand(window, 999));
    destroyMenu(getMenu(window));
    EXPECT_EQ(getMenu(window), NO_MENU);
}

TEST_F(WindowContract, LettersAndDigitsArriveWithTheKeysHeld) {
    const WindowHandle window = createMainWindow();
    driver::show(window);
    const std::vector<std::pair<uintptr_t, intptr_t>> keys{
        {'A', 0}, {'7', MK_SHIFT}, {'P', MK_CONTROL}};
    for (const auto& [key, held] : keys) {
        driver::pressKey(window, key, static_cast<uintptr_t>(held));
    }
    EXPECT_EQ(mainLog.keys, keys);
}

TEST_F(WindowContract, OnlyAClassWithDoubleClicksGetsThem) {
    const struct {
        const char* className;
        std::vector<uint32_t> buttons;
    } cases[] = {
        {mainClass, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        {plainClass, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
    };
    for (const auto& c : cases) {
        const WindowHandle window = createMainWindow(c.className);
        driver::show(window);
        mainLog.messages.clear();
        driver::doubleClick(window, {100, 40});
        EXPECT_EQ(buttonMessages(mainLog.messages), c.buttons) << c.className;
    }
}

TEST_F(WindowContract, ShownWindowIsToldItsClientSize) {
    const WindowHandle window = createMainWindow();
    driver::show(window);
    ASSERT_FALSE(mainLog.sizes.empty());
    const Rect client = getClientRect(window);
    EXPECT_GT(client.width(), 0);
    EXPECT_EQ(sizeFromLParam(mainLog.sizes.back()), (Size{client.width(), client.height()}));
}

TEST_F(WindowContract, UpdateDeliversWmPaintOnlyWhileTheWindowIsInvalid) {
    const WindowHandle window = createMainWindow();
    driver::show(window);
    updateWindow(window);
    const auto paints = [] {
        return std::count(mainLog.messages.begin(), mainLog.messages.end(), WM_PAINT);
    };
    const auto before = paints();
    updateWindow(window);
    EXPECT_EQ(paints(), before) << "valid";
    invalidateWindow(window, false);
    updateWindow(window);
    updateWindow(window);
    EXPECT_EQ(paints(), before + 1);
}

TEST_F(WindowContract, ScrollPositionStaysInItsRange) {
    const WindowHandle window = createMainWindow();
    setScrollRange(window, 1, 18, false);
    const struct {
        int set;
        int kept;
    } cases[] = {{0, 1}, {7, 7}, {30, 18}};
    for (const auto& c : cases) {
        setScrollPos(window, c.set, true);
        EXPECT_EQ(getScrollPos(window), c.kept) << c.set;
    }
    setScrollRange(window, 1, 10, true);
    EXPECT_EQ(getScrollPos(window), 10) << "a narrower range pulls the position in";
}

// --- The queue --------------------------------------------------------------------------

TEST_F(WindowContract, PostedMessageArrivesAfterTheOneBeingHandled) {
    constexpr uint32_t first = WM_USER;
    constexpr uint32_t posted = WM_USER + 1;
    constexpr uint32_t sent = WM_USER + 2;
    constexpr uint32_t handled = 0; // the end of handling the first message
    const WindowHandle window = createMainWindow();
    std::vector<uint32_t> order;
    mainLog.onMessage = [&](WindowHandle target, uint32_t message, uintptr_t) {
        if (message < WM_USER) {
            return;
        }
        order.push_back(message);
        if (message == first) {
            postMessage(target, posted, 0, 0);
            sendMessage(target, sent, 0, 0);
            order.push_back(handled);
        }
        if (message == posted) {
            postQuitMessage(5);
        }
    };
    postMessage(window, first, 0, 0);
    EXPECT_EQ(runMessageLoop(), 5);
    EXPECT_EQ(order, (std::vector<uint32_t>{first, sent, handled, posted}));
}

TEST_F(WindowContract, PeekTakesPostedMessagesAndLeavesQuitToTheLoop) {
    constexpr uint32_t posted = WM_USER + 3;
    const WindowHandle window = createMainWindow();
    driver::show(window);
    postMessage(window, posted, 7, 8);
    Message message;
    ASSERT_TRUE(peekMessage(message));
    EXPECT_EQ(message.window, window);
    EXPECT_EQ(message.message, posted);
    EXPECT_EQ(message.wParam, 7U);
    EXPECT_EQ(message.lParam, 8);
    EXPECT_FALSE(saw(mainLog.messages, posted)) << "taken, not dispatched";
    Message none;
    EXPECT_FALSE(peekMessage(none));
    postQuitMessage(4);
    EXPECT_FALSE(peekMessage(none)) << "WM_QUIT is the loop's";
    EXPECT_EQ(runMessageLoop(), 4);
    dispatchMessage(message);
    EXPECT_EQ(mainLog.calls.back(), (std::pair<uint32_t, uintptr_t>{posted, 7}));
}

} // namespace
