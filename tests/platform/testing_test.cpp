// The in-memory window system: what it records and how a test plays the user with it.
// What it shares with the Qt one is in window_contract_test.cpp.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/testing/testing.h"
#include "tests/platform/window_fixtures.h"

using namespace fixtures;
namespace pt = platform::testing;

namespace {

class InMemoryPlatform : public WindowSystemTest {};

TEST_F(InMemoryPlatform, DialogRunsAreRecordedWithTheirEndValues) {
    pt::onNextDialog([](WindowHandle dialog) { pt::clickControl(dialog, okButton); });
    EXPECT_EQ(dialogBox("paque", NO_WINDOW, dialogProc), okButton);
    dialogLog.endDuringInit = true;
    EXPECT_EQ(dialogBox("ANNEE", NO_WINDOW, dialogProc), 9);
    ASSERT_EQ(pt::dialogRuns().size(), 2U);
    EXPECT_EQ(pt::dialogRuns()[0].templateName, "paque");
    EXPECT_TRUE(pt::dialogRuns()[0].shown);
    EXPECT_EQ(pt::dialogRuns()[0].result, okButton);
    EXPECT_FALSE(pt::dialogRuns()[1].shown) << "ended during WM_INITDIALOG";
    EXPECT_EQ(pt::dialogRuns()[1].result, 9);
}

TEST_F(InMemoryPlatform, DialogLeftOpenOrWithoutHandlerIsReportedAndGone) {
    EXPECT_THROW(dialogBox("PAQUE", NO_WINDOW, dialogProc), std::logic_error);
    EXPECT_FALSE(isWindow(dialogLog.dialog));
    pt::onNextDialog([](WindowHandle) {});
    EXPECT_THROW(dialogBox("PAQUE", NO_WINDOW, dialogProc), std::logic_error);
    EXPECT_FALSE(isWindow(dialogLog.dialog));
}

// --- Main window ------------------------------------------------------------------------

class InMemoryMainWindow : public InMemoryPlatform {
  protected:
    void SetUp() override {
        InMemoryPlatform::SetUp();
        window = createMainWindow();
        ASSERT_NE(window, NO_WINDOW);
    }
    WindowHandle window = NO_WINDOW;
};

TEST_F(InMemoryMainWindow, TopLevelWindowsAreListedOldestFirstWithoutDialogs) {
    const WindowHandle second = createMainWindow(plainClass);
    std::vector<WindowHandle> listedDuringDialog;
    pt::onNextDialog([&](WindowHandle dialog) {
        listedDuringDialog = pt::topLevelWindows();
        endDialog(dialog, 0);
    });
    dialogBox("PAQUE", window, dialogProc);
    EXPECT_EQ(listedDuringDialog, (std::vector<WindowHandle>{window, second}));
    destroyWindow(window);
    EXPECT_EQ(pt::topLevelWindows(), std::vector<WindowHandle>{second});
}

TEST_F(InMemoryMainWindow, IdleMessageLoopIsAnError) {
    EXPECT_THROW(runMessageLoop(), std::logic_error);
}

TEST_F(InMemoryMainWindow, PaintingRecordsTextRunsWithPositionsAndColours) {
    showWindow(window);
    EXPECT_TRUE(pt::needsPaint(window));
    updateWindow(window);
    EXPECT_FALSE(pt::needsPaint(window));
    const DeviceContext dc = getDC(window);
    setBkColor(dc, rgb(255, 255, 0));
    textOut(dc, 2 + getTextExtent(dc, "F\xC9V").width, 32, "15");
    releaseDC(window, dc);
    const auto& runs = pt::textRuns();
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[0].text, february);
    EXPECT_EQ(runs[0].textColor, rgb(0, 0, 55));
    EXPECT_EQ(runs[0].bkColor, rgb(255, 255, 255));
    EXPECT_EQ(runs[1].x, 2 + 3 * 8) << "system font: 8 pixels a character";
    EXPECT_EQ(runs[1].bkColor, rgb(255, 255, 0));
    invalidateWindow(window, true);
    EXPECT_EQ(pt::invalidationCount(window), 1);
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

TEST_F(InMemoryMainWindow, TimersAreRecordedAndFiredByTheTest) {
    setTimer(window, 99, 500);
    EXPECT_EQ(pt::timers(window), (std::map<uintptr_t, unsigned>{{99, 500}}));
    EXPECT_TRUE(pt::fireTimer(window, 99));
    EXPECT_EQ(mainLog.messages.back(), WM_TIMER);
    killTimer(window, 99);
    EXPECT_FALSE(pt::fireTimer(window, 99));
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
