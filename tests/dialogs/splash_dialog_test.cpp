// The splash dialog "DEPART" (COMMENCEMENT): five seconds from its first paint, on a timer.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/dialogs.h"
#include "dib_builder.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

constexpr Color black = rgb(0, 0, 0);

class SplashDialogTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        addBitmap("ECRAN", makePlainDib(12, 10, black));
    }

    static intptr_t runSplash(uint32_t startTick, std::function<void(WindowHandle)> play) {
        pt::setTickCount(startTick);
        return runDialog("DEPART", COMMENCEMENT, std::move(play));
    }

    // The splash's timer fires with the clock at that tick.
    static void fireAt(WindowHandle dialog, uint32_t tick) {
        pt::setTickCount(tick);
        ASSERT_TRUE(pt::fireTimer(dialog, SPLASH_TIMER_ID));
    }
};

TEST_F(SplashDialogTest, PaintsThePictureAtTheTopLeftCorner) {
    WindowHandle shown = NO_WINDOW;
    runSplash(0, [&](WindowHandle dialog) {
        shown = dialog;
        fireAt(dialog, SPLASH_DURATION_MS);
    });
    const auto drawn = bitmapsDrawnOn(shown);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ((Point{drawn[0].x, drawn[0].y}), (Point{0, 0}));
    EXPECT_EQ(drawn[0].bitmap.width, 12);
}

// The timer may come early; only five full seconds on the clock end the splash, also when
// the tick counter wraps around in between.
TEST_F(SplashDialogTest, EndsFiveSecondsAfterItsFirstPaintWhateverTheTickCount) {
    for (const uint32_t start : {0u, 123456u, 0xFFFFFFFFu - 1000u}) {
        SCOPED_TRACE(start);
        const intptr_t result = runSplash(start, [&](WindowHandle dialog) {
            EXPECT_EQ(pt::timers(dialog).at(SPLASH_TIMER_ID), SPLASH_DURATION_MS);
            fireAt(dialog, start + 4999);
            EXPECT_FALSE(pt::isDialogEnded(dialog));
            EXPECT_EQ(pt::timers(dialog).at(SPLASH_TIMER_ID), 1u);
            fireAt(dialog, start + SPLASH_DURATION_MS);
            EXPECT_TRUE(pt::isDialogEnded(dialog));
            EXPECT_TRUE(pt::timers(dialog).empty());
        });
        EXPECT_EQ(result, 0);
    }
}

TEST_F(SplashDialogTest, ALaterPaintDoesNotRestartTheFiveSeconds) {
    runSplash(1000, [](WindowHandle dialog) {
        pt::setTickCount(4000);
        pt::paint(dialog);
        EXPECT_EQ(bitmapsDrawnOn(dialog).size(), 2u);
        fireAt(dialog, 1000 + SPLASH_DURATION_MS);
        EXPECT_TRUE(pt::isDialogEnded(dialog));
    });
}

// A key or a click dismisses the splash at once, its timer gone; it still shows at every start.
TEST_F(SplashDialogTest, AKeyOrAClickDismissesItAtOnce) {
    const struct {
        const char* name;
        std::function<void(WindowHandle)> act;
    } inputs[] = {
        {"Enter", [](WindowHandle dialog) { pt::pressEnter(dialog); }},
        {"Escape", [](WindowHandle dialog) { pt::pressEscape(dialog); }},
        {"a letter", [](WindowHandle dialog) { pt::pressKey(dialog, 'A'); }},
        {"Space", [](WindowHandle dialog) { pt::pressKey(dialog, KEY_SPACE); }},
        {"a left click",
         [](WindowHandle dialog) {
             pt::leftClick(dialog, {100, 100});
         }},
        {"a right click",
         [](WindowHandle dialog) {
             pt::rightClick(dialog, {5, 5});
         }},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        bool shown = false;
        runSplash(0, [&](WindowHandle dialog) {
            shown = true;
            EXPECT_FALSE(pt::isDialogEnded(dialog));
            input.act(dialog);
            EXPECT_TRUE(pt::isDialogEnded(dialog));
            EXPECT_TRUE(pt::timers(dialog).empty());
        });
        EXPECT_TRUE(shown);
    }
}

TEST_F(SplashDialogTest, AMissingPictureLeavesAnEmptyBoxForTheFiveSeconds) {
    platform::clearResources();
    registerDialogTemplates();
    runSplash(0, [](WindowHandle dialog) {
        EXPECT_TRUE(bitmapsDrawnOn(dialog).empty());
        fireAt(dialog, 4999);
        EXPECT_FALSE(pt::isDialogEnded(dialog));
        fireAt(dialog, SPLASH_DURATION_MS);
        EXPECT_TRUE(pt::isDialogEnded(dialog));
    });
}

} // namespace
