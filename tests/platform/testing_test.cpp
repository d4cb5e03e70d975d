// The in-memory window system: what it records and how a test plays the user with it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/testing/testing.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

constexpr uint16_t yearField = 10;
constexpr uint16_t englishRadio = 11;
constexpr uint16_t frenchRadio = 12;
constexpr uint16_t okButton = 13;

constexpr DialogControl askControls[] = {
    {yearField, ControlKind::EDIT, 10, 10, 30, 12, "1995", CONTROL_BORDER},
    {englishRadio, ControlKind::RADIO_BUTTON, 10, 30, 50, 12, "ENGLISH", 0},
    {frenchRadio, ControlKind::RADIO_BUTTON, 10, 45, 50, 12,
     "FRAN\xC7"
     "AIS",
     CONTROL_TAB_STOP},
    {okButton, ControlKind::DEFAULT_BUTTON, 10, 60, 40, 14, "OK", 0},
};
constexpr DialogTemplate askTemplate{"ASK",       10,
                                     10,          100,
                                     80,          DIALOG_CAPTION | DIALOG_SYSTEM_MENU,
                                     nullptr,     0,
                                     askControls, std::size(askControls)};

constexpr MenuItem weekItems[] = {
    {MenuItemKind::COMMAND, "&Sunday", 106, true, nullptr, 0},
    {MenuItemKind::COMMAND, "&Monday", 107, false, nullptr, 0},
};
constexpr MenuItem optionItems[] = {
    {MenuItemKind::POPUP, "&Week", 0, false, weekItems, std::size(weekItems)},
    {MenuItemKind::SEPARATOR, "", 0, false, nullptr, 0},
    {MenuItemKind::COMMAND, "Sa&ve", 110, false, nullptr, 0},
};
constexpr MenuItem fileItems[] = {{MenuItemKind::COMMAND, "E&xit", 105, false, nullptr, 0}};
constexpr MenuItem barItems[] = {
    {MenuItemKind::POPUP, "&File", 0, false, fileItems, std::size(fileItems)},
    {MenuItemKind::POPUP, "&Option", 0, false, optionItems, std::size(optionItems)},
};
constexpr MenuTemplate barTemplate{barItems, std::size(barItems)};

// What the dialog procedure under test saw and did.
struct AskLog {
    std::vector<uintptr_t> commands;
    bool endInInit = false;
    bool checkOnCommand = true;
} askLog;

intptr_t askProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
    switch (message) {
    case WM_INITDIALOG:
        if (askLog.endInInit) {
            endDialog(dialog, 7);
        }
        return 1;
    case WM_COMMAND:
        askLog.commands.push_back(wParam);
        if ((wParam == englishRadio || wParam == frenchRadio) && askLog.checkOnCommand) {
            checkRadioButton(dialog, englishRadio, frenchRadio, static_cast<uint16_t>(wParam));
        }
        if (wParam == okButton || wParam == IDCANCEL) {
            endDialog(dialog, static_cast<intptr_t>(wParam));
        }
        return 1;
    default:
        return 0;
    }
}

class InMemoryPlatform : public ::testing::Test {
  protected:
    void SetUp() override {
        pt::reset();
        clearResources();
        registerDialogTemplate("Ask", askTemplate);
        registerMenuTemplate("bar", barTemplate);
        askLog = AskLog{};
    }
};

TEST_F(InMemoryPlatform, DialogRunsThroughItsHandlerAndReturnsTheEndValue) {
    std::string typed;
    bool modifiedAfterTyping = false;
    pt::onNextDialog([&](WindowHandle dialog) {
        EXPECT_EQ(getWindowText(dialog), "ASK");
        EXPECT_EQ(getFocus(), getDlgItem(dialog, frenchRadio)) << "first tab stop";
        pt::typeText(dialog, yearField, "2024");
        modifiedAfterTyping = sendDlgItemMessage(dialog, yearField, EM_GETMODIFY, 0, 0) != 0;
        typed = getDlgItemText(dialog, yearField, 3);
        pt::clickControl(dialog, frenchRadio);
        EXPECT_TRUE(isDlgButtonChecked(dialog, frenchRadio));
        EXPECT_FALSE(isDlgButtonChecked(dialog, englishRadio));
        pt::pressEnter(dialog);
    });
    EXPECT_EQ(dialogBox("ASK", NO_WINDOW, askProc), okButton);
    EXPECT_TRUE(modifiedAfterTyping);
    EXPECT_EQ(typed, "202");
    EXPECT_EQ(askLog.commands, (std::vector<uintptr_t>{frenchRadio, okButton}));
    ASSERT_EQ(pt::dialogRuns().size(), 1U);
    EXPECT_TRUE(pt::dialogRuns()[0].shown);
    EXPECT_EQ(pt::dialogRuns()[0].result, okButton);
}

TEST_F(InMemoryPlatform, RadioButtonKeepsItsMarkWhenOnlyClicked) {
    askLog.checkOnCommand = false;
    pt::onNextDialog([](WindowHandle dialog) {
        pt::clickControl(dialog, englishRadio);
        EXPECT_FALSE(isDlgButtonChecked(dialog, englishRadio));
        pt::pressEscape(dialog);
    });
    EXPECT_EQ(dialogBox("ask", NO_WINDOW, askProc), IDCANCEL);
    EXPECT_EQ(askLog.commands, (std::vector<uintptr_t>{englishRadio, IDCANCEL}));
}

TEST_F(InMemoryPlatform, DialogEndedDuringInitIsNeverShownNorHandled) {
    askLog.endInInit = true;
    EXPECT_EQ(dialogBox("ASK", NO_WINDOW, askProc), 7);
    ASSERT_EQ(pt::dialogRuns().size(), 1U);
    EXPECT_FALSE(pt::dialogRuns()[0].shown);
}

TEST_F(InMemoryPlatform, DialogLeftOpenOrMissingIsReported) {
    EXPECT_THROW(dialogBox("ASK", NO_WINDOW, askProc), std::logic_error);
    pt::onNextDialog([](WindowHandle) {});
    EXPECT_THROW(dialogBox("ASK", NO_WINDOW, askProc), std::logic_error);
    EXPECT_EQ(dialogBox("NONE", NO_WINDOW, askProc), -1);
}

// A subclass that counts button presses and passes everything on.
WindowProc previousAskProc = nullptr;
int pressesSeen = 0;
intptr_t countingProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message == WM_LBUTTONDOWN) {
        ++pressesSeen;
    }
    return previousAskProc(window, message, wParam, lParam);
}

TEST_F(InMemoryPlatform, SubclassedDialogSeesMessagesAndPassesThemOn) {
    pressesSeen = 0;
    pt::onNextDialog([](WindowHandle dialog) {
        previousAskProc = setWindowProc(dialog, countingProc);
        pt::leftClick(dialog, {5, 5});
        sendMessage(dialog, WM_COMMAND, okButton, 0);
        EXPECT_EQ(setWindowProc(dialog, previousAskProc), countingProc);
    });
    EXPECT_EQ(dialogBox("ASK", NO_WINDOW, askProc), okButton);
    EXPECT_EQ(pressesSeen, 1);
}

// --- Main window ------------------------------------------------------------------------

struct MainLog {
    std::vector<uint32_t> messages;
    std::vector<uintptr_t> commands;
} mainLog;

intptr_t mainProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    mainLog.messages.push_back(message);
    switch (message) {
    case WM_COMMAND:
        mainLog.commands.push_back(wParam);
        if (wParam == 105) {
            postMessage(window, WM_DESTROY, 0, 0);
        }
        return 0;
    case WM_DESTROY:
        postQuitMessage(3);
        return 0;
    case WM_PAINT: {
        const DeviceContext dc = beginPaint(window);
        setTextColor(dc, rgb(0, 0, 55));
        textOut(dc, 2, 16, "F\xC9VRIER");
        setBkColor(dc, rgb(255, 255, 0));
        textOut(dc, 2 + getTextExtent(dc, "F\xC9V").width, 32, "15");
        endPaint(window, dc);
        return 0;
    }
    default:
        return defaultWindowProc(window, message, wParam, lParam);
    }
}

class InMemoryMainWindow : public InMemoryPlatform {
  protected:
    void SetUp() override {
        InMemoryPlatform::SetUp();
        mainLog = MainLog{};
        ASSERT_TRUE(registerWindowClass({"DAYGLASS", mainProc, "BAR", true}));
        window = createWindow("dayglass", "DayGlass", WINDOW_VSCROLL, 640, 480);
        ASSERT_NE(window, NO_WINDOW);
    }
    WindowHandle window = NO_WINDOW;
};

TEST_F(InMemoryMainWindow, ClassMenuMarksAreSetByIdInsideOnePullDown) {
    const MenuHandle option = getSubMenu(getMenu(window), 1);
    ASSERT_NE(option, NO_MENU);
    EXPECT_EQ(getSubMenu(getMenu(window), 5), NO_MENU);
    EXPECT_TRUE(isMenuItemChecked(option, 106));
    EXPECT_EQ(checkMenuItem(option, 107, true), 0) << "found in the nested menu";
    EXPECT_EQ(checkMenuItem(option, 106, false), 1);
    EXPECT_EQ(checkMenuItem(option, 105, true), -1) << "Exit is in another pull-down";
    EXPECT_EQ(checkMenuItem(option, 160, false), -1);
    EXPECT_TRUE(isMenuItemChecked(getMenu(window), 107));
    EXPECT_EQ(pt::menuItemText(getMenu(window), 110), "Sa&ve");
}

TEST_F(InMemoryMainWindow, PostedMessagesArriveInOrderAndQuitEndsTheLoop) {
    EXPECT_EQ(mainLog.messages.front(), WM_CREATE);
    postMessage(window, WM_COMMAND, 115, 0);
    EXPECT_TRUE(pt::chooseMenuCommand(window, 105)) << "sent at once, before the posted one";
    EXPECT_FALSE(pt::chooseMenuCommand(window, 999));
    EXPECT_EQ(runMessageLoop(), 3);
    EXPECT_EQ(mainLog.commands, (std::vector<uintptr_t>{105, 115}));
    EXPECT_EQ(mainLog.messages.back(), WM_DESTROY);
}

TEST_F(InMemoryMainWindow, IdleMessageLoopIsAnError) {
    EXPECT_THROW(runMessageLoop(), std::logic_error);
}

TEST_F(InMemoryMainWindow, PaintingRecordsTextRunsWithPositionsAndColours) {
    showWindow(window);
    EXPECT_TRUE(pt::needsPaint(window));
    updateWindow(window);
    EXPECT_FALSE(pt::needsPaint(window));
    const auto& runs = pt::textRuns();
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[0].text, "F\xC9VRIER");
    EXPECT_EQ(runs[0].textColor, rgb(0, 0, 55));
    EXPECT_EQ(runs[0].bkColor, rgb(255, 255, 255));
    EXPECT_EQ(runs[1].x, 2 + 3 * 8) << "system font: 8 pixels a character";
    EXPECT_EQ(runs[1].bkColor, rgb(255, 255, 0));
    invalidateWindow(window, true);
    EXPECT_EQ(pt::invalidationCount(window), 1);
}

TEST_F(InMemoryMainWindow, DoubleClickClassGetsDoubleClickMessage) {
    mainLog.messages.clear();
    pt::leftDoubleClick(window, {100, 50});
    EXPECT_EQ(mainLog.messages, (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONUP,
                                                       WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

TEST_F(InMemoryMainWindow, ScrollBarPositionStaysInItsRange) {
    setScrollRange(window, 1, 18, false);
    setScrollPos(window, 0, true);
    EXPECT_EQ(pt::scrollBar(window).position, 1);
    setScrollPos(window, 30, true);
    EXPECT_EQ(getScrollPos(window), 18);
}

TEST_F(InMemoryMainWindow, PeekLoopSeesWhatTheHookPosts) {
    int peeks = 0;
    pt::setPeekHook([&] {
        if (++peeks == 3) {
            pt::setCursorPos({40, 60});
            postMessage(window, WM_RBUTTONUP, 0, pointToLParam(40, 60));
        }
    });
    pt::setClientOrigin(window, {10, 20});
    Message message;
    while (!peekMessage(message)) {
    }
    EXPECT_EQ(peeks, 3);
    EXPECT_EQ(message.message, WM_RBUTTONUP);
    EXPECT_EQ(screenToClient(window, message.cursor), (Point{30, 40}));
}

TEST_F(InMemoryMainWindow, TimersAndCaptureAreRecorded) {
    setTimer(window, 99, 500);
    EXPECT_EQ(pt::timers(window), (std::map<uintptr_t, unsigned>{{99, 500}}));
    EXPECT_TRUE(pt::fireTimer(window, 99));
    EXPECT_EQ(mainLog.messages.back(), WM_TIMER);
    killTimer(window, 99);
    EXPECT_FALSE(pt::fireTimer(window, 99));
    EXPECT_EQ(setCapture(window), NO_WINDOW);
    EXPECT_EQ(setCapture(window), window);
    releaseCapture();
    EXPECT_EQ(getCapture(), NO_WINDOW);
}

TEST(InMemoryServices, BoxesBeepsClockAndPrinterAreRecorded) {
    pt::reset();
    pt::queueMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(messageBox(NO_WINDOW, "MAXIMUM : 5000", "MAXIMUM", MB_ICONSTOP), IDCANCEL);
    EXPECT_EQ(messageBox(NO_WINDOW, "x", "y", MB_OK), IDOK);
    EXPECT_EQ(pt::messageBoxes()[0].caption, "MAXIMUM");
    messageBeep(BEEP_STANDARD);
    EXPECT_EQ(pt::beeps(), (std::vector<uint32_t>{BEEP_STANDARD}));

    pt::setTickCount(0xFFFFFF00U);
    pt::setTickStep(0x100);
    EXPECT_EQ(tickCount(), 0xFFFFFF00U);
    EXPECT_EQ(tickCount(), 0U) << "wraps";

    EXPECT_EQ(defaultPrinterName(), "");
    EXPECT_EQ(createPrinterContext("PDF"), NO_CONTEXT);
    pt::setDefaultPrinter("PDF");
    const DeviceContext printer = createPrinterContext(defaultPrinterName());
    ASSERT_NE(printer, NO_CONTEXT);
    EXPECT_TRUE(startDocument(printer, "PDF"));
    textOut(printer, 10, 20, "1995");
    endPage(printer);
    endDocument(printer);
    deletePrinterContext(printer);
    ASSERT_EQ(pt::printedDocuments().size(), 1U);
    const pt::PrintedDocument& document = pt::printedDocuments()[0];
    EXPECT_TRUE(document.ended);
    ASSERT_EQ(document.pages.size(), 1U);
    EXPECT_EQ(document.pages[0][0].text, "1995");
    EXPECT_TRUE(pt::textRuns().empty()) << "printed text is not window text";
}

} // namespace
