// Hot spots (MOUSEPROC) on a plain window of the in-memory window system: the test moves the
// mouse, fires the hover timer and clicks; the window's own procedure records what reaches it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialogs/hot_spots.h"
#include "platform/platform.h"
#include "platform/testing/testing.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

struct Received {
    uint32_t message;
    uintptr_t wParam;
    friend bool operator==(const Received&, const Received&) = default;
};
std::vector<Received> received;
// What the window's own procedure does on a press, besides recording it.
void (*onPress)(WindowHandle window) = nullptr;

intptr_t ownProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    received.push_back({message, wParam});
    if (message == WM_LBUTTONDOWN && onPress != nullptr) {
        onPress(window);
    }
    return defaultWindowProc(window, message, wParam, lParam);
}

constexpr uint16_t FIRST_COMMAND = 701;
constexpr uint16_t SECOND_COMMAND = 702;
constexpr uintptr_t FIRST_SLOT_TIMER = HOTSPOT_TIMER_BASE;
constexpr unsigned DELAY_MS = 500;

// Two spots side by side; the in-memory system font gives 8-pixel characters, 16 high.
const HotSpot twoSpots[] = {
    {10, 40, 50, 80, FIRST_COMMAND, "Tip"},
    {50, 40, 90, 80, SECOND_COMMAND, "Other"},
};
constexpr Point IN_FIRST{20, 60};
constexpr Point ALSO_IN_FIRST{45, 75};
constexpr Point IN_SECOND{70, 60};
constexpr Point OUTSIDE{20, 120};
// The text "Tip" on the first spot's top edge, with 2 pixels all round.
constexpr Rect FIRST_TEXT{10, 24, 34, 40};
constexpr Rect FIRST_BOX{8, 22, 36, 42};
constexpr Rect SECOND_BOX{48, 22, 92, 42};

constexpr Color YELLOW = rgb(255, 255, 0);
constexpr Color BLACK = rgb(0, 0, 0);
constexpr Color RED = rgb(255, 0, 0);

class HotSpotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAll();
        registerWindowClass({"SPOTTED", ownProc, nullptr, false});
        window = newWindow();
        spots = spotsFor(window);
        attachHotSpots(spots, 1);
        received.clear();
    }
    void TearDown() override { resetAll(); }

    static WindowHandle newWindow() {
        const WindowHandle created = createWindow("SPOTTED", "", 0, 400, 300);
        pt::setClientOrigin(created, {100, 50});
        return created;
    }
    static HotSpotWindow spotsFor(WindowHandle owner) {
        return {2, DELAY_MS, twoSpots, owner, nullptr};
    }

    // The mouse moves to the point, and the cursor with it.
    void moveTo(Point p) const { moveTo(window, p); }
    static void moveTo(WindowHandle target, Point p) {
        pt::setCursorPos(clientToScreen(target, p));
        pt::mouseMove(target, p);
    }
    void rest() const { ASSERT_TRUE(pt::fireTimer(window, FIRST_SLOT_TIMER)); }

    void press(Point p) const {
        pt::setCursorPos(clientToScreen(window, p));
        sendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, pointToLParam(p.x, p.y));
    }
    void releaseAt(Point p) const {
        pt::setCursorPos(clientToScreen(window, p));
        sendMessage(window, WM_LBUTTONUP, 0, pointToLParam(p.x, p.y));
    }

    bool hoverTimerRuns() const { return pt::timers(window).contains(FIRST_SLOT_TIMER); }

    static std::vector<Rect> boxesDrawn() {
        std::vector<Rect> boxes;
        for (const pt::FilledRect& filled : pt::filledRects()) {
            if (filled.color == YELLOW && !filled.frameOnly) {
                boxes.push_back(filled.rect);
            }
        }
        return boxes;
    }
    static std::vector<Rect> restored() {
        std::vector<Rect> rects;
        for (const pt::PixelsEvent& event : pt::pixelsEvents()) {
            if (event.restored) {
                rects.push_back(event.rect);
            }
        }
        return rects;
    }

    static std::vector<uintptr_t> commandsReceived() {
        std::vector<uintptr_t> commands;
        for (const Received& r : received) {
            if (r.message == WM_COMMAND) {
                commands.push_back(r.wParam);
            }
        }
        return commands;
    }

    WindowHandle window = NO_WINDOW;
    HotSpotWindow spots{};

  private:
    static void resetAll() {
        pt::reset();
        resetHotSpots();
        received.clear();
        onPress = nullptr;
    }
};

TEST_F(HotSpotsTest, RestingOnASpotForTheDelayShowsItsTextInAYellowBoxRightAboveIt) {
    moveTo(IN_FIRST);
    EXPECT_EQ(pt::timers(window), (std::map<uintptr_t, unsigned>{{FIRST_SLOT_TIMER, DELAY_MS}}));
    EXPECT_TRUE(boxesDrawn().empty()) << "nothing before the delay";
    rest();

    EXPECT_FALSE(hoverTimerRuns()) << "the delay fires once";
    ASSERT_EQ(pt::pixelsEvents().size(), 1u);
    EXPECT_EQ(pt::pixelsEvents()[0].rect, FIRST_BOX);
    EXPECT_FALSE(pt::pixelsEvents()[0].restored);
    ASSERT_EQ(pt::filledRects().size(), 2u);
    EXPECT_EQ(pt::filledRects()[0].rect, FIRST_BOX);
    EXPECT_EQ(pt::filledRects()[0].color, YELLOW);
    EXPECT_EQ(pt::filledRects()[1].rect, FIRST_BOX);
    EXPECT_EQ(pt::filledRects()[1].color, BLACK);
    EXPECT_TRUE(pt::filledRects()[1].frameOnly);
    ASSERT_EQ(pt::textRuns().size(), 1u);
    const pt::TextRun& text = pt::textRuns()[0];
    EXPECT_EQ(text.window, window);
    EXPECT_EQ(text.text, "Tip");
    EXPECT_EQ((Point{text.x, text.y}), (Point{FIRST_TEXT.left, FIRST_TEXT.top}));
    EXPECT_EQ(text.textColor, RED);
    EXPECT_EQ(text.bkMode, BACKGROUND_TRANSPARENT);
    EXPECT_EQ(getCapture(), window) << "to see the mouse leave the window";
}

TEST_F(HotSpotsTest, TheBoxStaysWhileTheMouseStaysInItsSpotAndGoesWithThePixelsPutBack) {
    moveTo(IN_FIRST);
    rest();
    moveTo(ALSO_IN_FIRST);
    EXPECT_EQ(boxesDrawn().size(), 1u);
    EXPECT_TRUE(restored().empty());
    EXPECT_FALSE(hoverTimerRuns());

    moveTo(OUTSIDE);
    EXPECT_EQ(restored(), std::vector<Rect>{FIRST_BOX});
    EXPECT_EQ(getCapture(), NO_WINDOW);
    EXPECT_FALSE(hoverTimerRuns());
}

TEST_F(HotSpotsTest, LeavingBeforeTheDelayShowsNothing) {
    moveTo(IN_FIRST);
    moveTo(OUTSIDE);
    EXPECT_FALSE(hoverTimerRuns());

    // Out of the spot where no move reaches the window (over a control): the delay fires,
    // the cursor is elsewhere, no box.
    moveTo(IN_FIRST);
    pt::setCursorPos(clientToScreen(window, OUTSIDE));
    rest();
    EXPECT_TRUE(boxesDrawn().empty());
    EXPECT_EQ(getCapture(), NO_WINDOW);
}

TEST_F(HotSpotsTest, MovingStraightIntoAnotherSpotHidesTheBoxAndStartsTheDelayAgain) {
    moveTo(IN_FIRST);
    rest();
    moveTo(IN_SECOND);
    EXPECT_EQ(restored(), std::vector<Rect>{FIRST_BOX});
    EXPECT_TRUE(hoverTimerRuns());
    rest();
    EXPECT_EQ(boxesDrawn(), (std::vector<Rect>{FIRST_BOX, SECOND_BOX}));
    EXPECT_EQ(pt::textRuns().back().text, "Other");
}

TEST_F(HotSpotsTest, AMoveIntoAnotherSpotDuringTheDelayRestartsItForThatSpot) {
    moveTo(IN_FIRST);
    moveTo(IN_SECOND);
    ASSERT_TRUE(hoverTimerRuns());
    rest();
    EXPECT_EQ(boxesDrawn(), std::vector<Rect>{SECOND_BOX});
}

TEST_F(HotSpotsTest, MovingOutOfTheWindowRemovesTheBox) {
    moveTo(IN_FIRST);
    rest();
    ASSERT_EQ(getCapture(), window);
    moveTo({-30, -5}); // reaches the window through its capture
    EXPECT_EQ(restored(), std::vector<Rect>{FIRST_BOX});
    EXPECT_EQ(getCapture(), NO_WINDOW);
}

// Every message reaches the window's own procedure after the hot spots had it; a completed
// click's command comes just before its release.
TEST_F(HotSpotsTest, APressAndReleaseInTheSameSpotGiveItsCommandBeforeTheRelease) {
    press(IN_FIRST);
    EXPECT_EQ(getCapture(), window);
    releaseAt(ALSO_IN_FIRST);
    EXPECT_EQ(received,
              (std::vector<Received>{
                  {WM_LBUTTONDOWN, MK_LBUTTON}, {WM_COMMAND, FIRST_COMMAND}, {WM_LBUTTONUP, 0}}));
    EXPECT_EQ(getCapture(), NO_WINDOW);
}

TEST_F(HotSpotsTest, AClickGivesACommandOnlyWhenItStartsAndEndsInOneSpot) {
    struct Case {
        const char* name;
        Point down;
        Point up;
        std::vector<uintptr_t> commands;
    } const cases[] = {
        {"spot 0 to spot 0", IN_FIRST, IN_FIRST, {FIRST_COMMAND}},
        {"spot 1 to spot 1", IN_SECOND, IN_SECOND, {SECOND_COMMAND}},
        {"spot 0 to spot 1", IN_FIRST, IN_SECOND, {}},
        {"spot 0 to outside", IN_FIRST, OUTSIDE, {}},
        {"outside to spot 0", OUTSIDE, IN_FIRST, {}},
        {"right edge is outside", {50 - 1, 60}, {50, 60}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        press(c.down);
        releaseAt(c.up);
        EXPECT_EQ(commandsReceived(), c.commands);
        EXPECT_EQ(received.size(), 2 + c.commands.size()) << "press and release passed on";
    }
}

TEST_F(HotSpotsTest, APressTakesTheBoxAwayAndWhileTheButtonIsHeldNoBoxComes) {
    moveTo(IN_FIRST);
    rest();
    press(IN_FIRST);
    EXPECT_EQ(restored(), std::vector<Rect>{FIRST_BOX});

    moveTo(IN_SECOND);
    moveTo(IN_FIRST);
    EXPECT_FALSE(hoverTimerRuns());
    releaseAt(IN_FIRST);
    moveTo(IN_SECOND);
    EXPECT_TRUE(hoverTimerRuns()) << "hovering works again after the release";
}

TEST_F(HotSpotsTest, APressDuringTheDelayStopsIt) {
    moveTo(IN_FIRST);
    press(OUTSIDE);
    EXPECT_FALSE(hoverTimerRuns());
    EXPECT_EQ(getCapture(), NO_WINDOW) << "no click starts outside the spots";
}

TEST_F(HotSpotsTest, TheCaptureGoesBackToTheWindowThatHadIt) {
    const WindowHandle holder = newWindow();
    setCapture(holder);
    moveTo(IN_FIRST);
    rest();
    moveTo(OUTSIDE);
    EXPECT_EQ(getCapture(), holder);

    // A holder gone meanwhile gets nothing back: the capture is simply released.
    moveTo(IN_FIRST);
    rest();
    destroyWindow(holder);
    moveTo(OUTSIDE);
    EXPECT_EQ(getCapture(), NO_WINDOW);
}

TEST_F(HotSpotsTest, DetachingPutsTheWindowsProcedureBackAndTakesTheBoxAway) {
    ASSERT_EQ(getWindowProc(window), MOUSEPROC);
    moveTo(IN_FIRST);
    rest();
    moveTo(IN_SECOND); // the delay of the second spot runs
    attachHotSpots(spots, 0);
    EXPECT_EQ(getWindowProc(window), ownProc);
    EXPECT_EQ(restored().size(), 1u);
    EXPECT_FALSE(hoverTimerRuns());
    EXPECT_EQ(getCapture(), NO_WINDOW);
    received.clear();
    moveTo(IN_FIRST);
    EXPECT_EQ(received, (std::vector<Received>{{WM_MOUSEMOVE, 0}}));
    EXPECT_TRUE(pt::timers(window).empty());
}

// The window's own handling of the press detaches the spots, as a dialog that closes on
// the press does; the next window attached works from its first move.
TEST_F(HotSpotsTest, AWindowDetachedDuringItsClickLeavesNoClickBehind) {
    static HotSpotWindow* detachedOnPress = nullptr;
    detachedOnPress = &spots;
    onPress = [](WindowHandle) { attachHotSpots(*detachedOnPress, 0); };
    press(IN_FIRST);
    EXPECT_EQ(getWindowProc(window), ownProc);
    EXPECT_EQ(getCapture(), NO_WINDOW);
    onPress = nullptr;

    const WindowHandle next = newWindow();
    HotSpotWindow nextSpots = spotsFor(next);
    attachHotSpots(nextSpots, 1);
    moveTo(next, IN_FIRST);
    EXPECT_TRUE(pt::timers(next).contains(FIRST_SLOT_TIMER)) << "in the first slot again";
    attachHotSpots(nextSpots, 0);
}

TEST_F(HotSpotsTest, DetachingAWindowMovesTheLaterOnesDownASlot) {
    const WindowHandle second = newWindow();
    HotSpotWindow secondSpots = spotsFor(second);
    attachHotSpots(secondSpots, 1);
    moveTo(second, IN_FIRST);
    EXPECT_TRUE(pt::timers(second).contains(FIRST_SLOT_TIMER + 1));
    moveTo(second, OUTSIDE);

    attachHotSpots(spots, 0);
    moveTo(second, IN_FIRST);
    EXPECT_TRUE(pt::timers(second).contains(FIRST_SLOT_TIMER));
    // The timer of a slot goes only to the window of that slot.
    pt::setCursorPos(clientToScreen(second, IN_FIRST));
    ASSERT_TRUE(pt::fireTimer(second, FIRST_SLOT_TIMER));
    EXPECT_EQ(boxesDrawn().size(), 1u);
    attachHotSpots(secondSpots, 0);
}

TEST_F(HotSpotsTest, AnEleventhWindowGetsNoHotSpotsAndKeepsItsProcedure) {
    std::array<WindowHandle, MAX_HOTSPOT_WINDOWS> windows{};
    std::array<HotSpotWindow, MAX_HOTSPOT_WINDOWS> records{};
    attachHotSpots(spots, 0);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        windows[i] = i == 0 ? window : newWindow();
        records[i] = spotsFor(windows[i]);
        attachHotSpots(records[i], 1);
        ASSERT_EQ(getWindowProc(windows[i]), MOUSEPROC) << i;
    }
    const WindowHandle eleventh = newWindow();
    HotSpotWindow eleventhSpots = spotsFor(eleventh);
    attachHotSpots(eleventhSpots, 1);
    EXPECT_EQ(getWindowProc(eleventh), ownProc);
    received.clear();
    moveTo(eleventh, IN_FIRST);
    EXPECT_TRUE(pt::timers(eleventh).empty());
    EXPECT_EQ(received, (std::vector<Received>{{WM_MOUSEMOVE, 0}}));

    moveTo(windows.back(), IN_FIRST);
    EXPECT_TRUE(pt::timers(windows.back()).contains(FIRST_SLOT_TIMER + MAX_HOTSPOT_WINDOWS - 1));
    for (HotSpotWindow& record : records) {
        attachHotSpots(record, 0);
    }
}

} // namespace
