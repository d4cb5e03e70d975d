// The Easter dialog "PAQUE" (EASTER), played through the in-memory window system.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialog_fixture.h"
#include "dialogs/dialogs.h"
#include "dib_builder.h"
#include "resources/dialog_ids.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

struct PictureCase {
    const char* name;
    Size size;
    Point at;
    Color colour;
};

// In the order the dialog paints them.
const PictureCase pictureCases[] = {
    {"PAQUERETTE", {65, 76}, {17, 18}, rgb(160, 200, 255)},
    {"HAUT", {15, 15}, {178, 57}, rgb(200, 0, 0)},
    {"BAS", {15, 15}, {178, 71}, rgb(150, 0, 0)},
    {"SORTIE", {100, 40}, {160, 139}, rgb(192, 192, 192)},
    {"PAQUERET2", {94, 32}, {105, 21}, rgb(0, 128, 0)},
};

constexpr Point onUpperArrow{185, 64};
constexpr Point onLowerArrow{185, 78};
constexpr Point offTheArrows{100, 100};

// What happens at one turn of the right-button loop: nothing waits, or a message comes in
// with the cursor at a client point of the dialog.
struct Turn {
    uint32_t message = 0; // 0: nothing waits
    Point cursor;
    WindowHandle to = NO_WINDOW; // NO_WINDOW: the dialog
};
const Turn nothingWaits{};
Turn moveTo(Point p) {
    return {WM_MOUSEMOVE, p};
}
Turn releaseAt(Point p) {
    return {WM_RBUTTONUP, p};
}

class EasterDialogTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        pt::setToday({1995, 3, 15});
        language = ENGLISH;
        for (const PictureCase& picture : pictureCases) {
            addBitmap(picture.name,
                      makePlainDib(picture.size.width, picture.size.height, picture.colour));
        }
    }

    static intptr_t runEaster(std::function<void(WindowHandle)> play) {
        return runDialog("PAQUE", EASTER, std::move(play));
    }

    static std::string yearField(WindowHandle dialog) {
        return getWindowText(getDlgItem(dialog, EASTER_YEAR_FIELD));
    }
    static std::string dateField(WindowHandle dialog) {
        return getWindowText(getDlgItem(dialog, EASTER_DATE_FIELD));
    }

    static void typeYearAndOk(WindowHandle dialog, const std::string& text) {
        pt::typeText(dialog, EASTER_YEAR_FIELD, text);
        pt::clickControl(dialog, EASTER_OK_BUTTON);
    }

    // Presses the right button at `press` and plays one turn of the script at every look the
    // dialog takes at the queue; a look past the end of the script fails the test. The dialog
    // stands away from the screen's origin, so the cursor must be turned into client pixels.
    // Gives the year field as it stood at each look.
    static std::vector<std::string> holdRightButton(WindowHandle dialog, Point press,
                                                    const std::vector<Turn>& script) {
        pt::setClientOrigin(dialog, {300, 200});
        std::vector<std::string> seen;
        std::size_t next = 0;
        pt::setPeekHook([&] {
            if (next == script.size()) {
                throw std::logic_error("the dialog went on looking at the queue");
            }
            seen.push_back(yearField(dialog));
            const Turn& turn = script[next++];
            if (turn.message != 0) {
                pt::setCursorPos(clientToScreen(dialog, turn.cursor));
                postMessage(turn.to == NO_WINDOW ? dialog : turn.to, turn.message, MK_RBUTTON,
                            pointToLParam(turn.cursor.x, turn.cursor.y));
            }
        });
        pt::setCursorPos(clientToScreen(dialog, press));
        sendMessage(dialog, WM_RBUTTONDOWN, MK_RBUTTON, pointToLParam(press.x, press.y));
        pt::setPeekHook(nullptr);
        EXPECT_EQ(next, script.size()) << "the loop ended before the script";
        return seen;
    }
};

TEST_F(EasterDialogTest, OpensOnTodaysYearWithItsEasterInTheLanguage) {
    struct Case {
        int16_t language;
        int year;
        const char* caption;
        const char* line;
    } const cases[] = {
        {ENGLISH, 1995, "EASTER", " 16 APRIL 1995 "}, {FRENCH, 1995, "PAQUES", " 16 AVRIL 1995 "},
        {ENGLISH, 2008, "EASTER", " 23 MARCH 2008 "}, {FRENCH, 2008, "PAQUES", " 23 MARS 2008 "},
        {ENGLISH, 2018, "EASTER", " 1 APRIL 2018 "},  {FRENCH, 1818, "PAQUES", " 22 MARS 1818 "},
        {ENGLISH, 1583, "EASTER", " 10 APRIL 1583 "}, {ENGLISH, 5000, "EASTER", " 30 MARCH 5000 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << " in " << c.caption);
        language = c.language;
        pt::setToday({c.year, 6, 1});
        const intptr_t result = runEaster([&](WindowHandle dialog) {
            EXPECT_EQ(getWindowText(dialog), c.caption);
            EXPECT_EQ(yearField(dialog), std::to_string(c.year));
            EXPECT_EQ(dateField(dialog), c.line);
            EXPECT_EQ(getFocus(), getDlgItem(dialog, EASTER_YEAR_FIELD));
            pt::pressEnter(dialog); // nothing typed: closes
            EXPECT_TRUE(pt::isDialogEnded(dialog));
        });
        EXPECT_EQ(result, 0);
    }
    EXPECT_TRUE(pt::beeps().empty());
}

TEST_F(EasterDialogTest, TodaysYearIsTakenAsItIsEvenOutsideTheYearsTypedOrStepped) {
    pt::setToday({1500, 6, 1});
    runEaster([](WindowHandle dialog) {
        EXPECT_EQ(yearField(dialog), "1500");
        pt::pressEnter(dialog);
    });
    EXPECT_TRUE(pt::beeps().empty());
}

TEST_F(EasterDialogTest, PaintsItsFivePicturesInOrderAtTheirPoints) {
    WindowHandle shown = NO_WINDOW;
    runEaster([&](WindowHandle dialog) {
        shown = dialog;
        pt::pressEnter(dialog);
    });
    const auto drawn = bitmapsDrawnOn(shown);
    ASSERT_EQ(drawn.size(), std::size(pictureCases));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(pictureCases[i].name);
        EXPECT_EQ((Point{drawn[i].x, drawn[i].y}), pictureCases[i].at);
        EXPECT_EQ(drawn[i].bitmap.pixels.front(), argb(pictureCases[i].colour));
    }
}

TEST_F(EasterDialogTest, AMissingPictureLeavesItsPlaceEmptyAndItsClickAreaWorking) {
    platform::clearResources();
    registerDialogTemplates();
    addBitmap("SORTIE", makePlainDib(100, 40, pictureCases[3].colour));
    WindowHandle shown = NO_WINDOW;
    runEaster([&](WindowHandle dialog) {
        shown = dialog;
        pt::leftClick(dialog, onUpperArrow);
        EXPECT_EQ(yearField(dialog), "1996");
        pt::pressEnter(dialog);
    });
    const auto drawn = bitmapsDrawnOn(shown);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ((Point{drawn[0].x, drawn[0].y}), (Point{160, 139}));
}

// The arrows take both side columns and neither the top nor the bottom row; they meet at
// y = 71, which belongs to neither.
TEST_F(EasterDialogTest, LeftPressesStepTheYearOrCloseWithinTheirClickAreas) {
    struct Case {
        Point press;
        const char* year;
        const char* line;
        bool ended;
    } const cases[] = {
        // Next year, 178 <= x <= 192, 57 < y < 71.
        {{178, 58}, "1996", " 7 APRIL 1996 ", false},
        {{192, 70}, "1996", " 7 APRIL 1996 ", false},
        {{185, 57}, "1995", " 16 APRIL 1995 ", false},
        {{177, 64}, "1995", " 16 APRIL 1995 ", false},
        {{193, 64}, "1995", " 16 APRIL 1995 ", false},
        {{185, 71}, "1995", " 16 APRIL 1995 ", false},
        // Previous year, 178 <= x <= 192, 71 < y < 85.
        {{192, 84}, "1994", " 3 APRIL 1994 ", false},
        {{178, 72}, "1994", " 3 APRIL 1994 ", false},
        {{185, 85}, "1995", " 16 APRIL 1995 ", false},
        // Exit, 160 <= x <= 260, 139 < y < 179.
        {{160, 140}, "1995", " 16 APRIL 1995 ", true},
        {{260, 178}, "1995", " 16 APRIL 1995 ", true},
        {{261, 160}, "1995", " 16 APRIL 1995 ", false},
        {{200, 139}, "1995", " 16 APRIL 1995 ", false},
        {{200, 179}, "1995", " 16 APRIL 1995 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "press at " << c.press.x << "," << c.press.y);
        const intptr_t result = runEaster([&](WindowHandle dialog) {
            pt::leftClick(dialog, c.press);
            EXPECT_EQ(yearField(dialog), c.year);
            EXPECT_EQ(dateField(dialog), c.line);
            EXPECT_EQ(pt::isDialogEnded(dialog), c.ended);
            if (!c.ended) {
                pt::pressEnter(dialog);
            }
        });
        EXPECT_EQ(result, 0);
    }
}

TEST_F(EasterDialogTest, TheArrowsStopSilentlyAtTheFirstAndTheLastYear) {
    const struct {
        int today;
        Point arrow;
        const char* year;
        const char* line;
    } cases[] = {
        {4999, onUpperArrow, "5000", " 30 MARCH 5000 "},
        {1584, onLowerArrow, "1583", " 10 APRIL 1583 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        pt::setToday({c.today, 1, 1});
        runEaster([&](WindowHandle dialog) {
            pt::leftClick(dialog, c.arrow);
            pt::leftClick(dialog, c.arrow);
            EXPECT_EQ(yearField(dialog), c.year);
            EXPECT_EQ(dateField(dialog), c.line);
            EXPECT_EQ(
                holdRightButton(dialog, c.arrow, {nothingWaits, nothingWaits, releaseAt(c.arrow)}),
                (std::vector<std::string>(3, c.year)));
            pt::pressEnter(dialog);
        });
    }
    EXPECT_TRUE(pt::beeps().empty());
}

// Nine characters are read; leading blanks and one sign are skipped, digits taken up to the
// first other character. Out of bounds, the bound replaces the text, with a beep.
TEST_F(EasterDialogTest, OkTakesATypedYearAndHoldsItToTheBoundsWithABeep) {
    struct Case {
        const char* typed;
        const char* yearAfter;
        const char* line;
        bool beep;
    } const cases[] = {
        {"2008", "2008", " 23 MARCH 2008 ", false},
        {"2011", "2011", " 24 APRIL 2011 ", false},
        {"  2024", "  2024", " 31 MARCH 2024 ", false},
        {"+2038", "+2038", " 25 APRIL 2038 ", false},
        {"1700AD", "1700AD", " 11 APRIL 1700 ", false},
        {"0000020089", "0000020089", " 23 MARCH 2008 ", false}, // the tenth character unread
        {"1583", "1583", " 10 APRIL 1583 ", false},
        {"5000", "5000", " 30 MARCH 5000 ", false},
        {"5001", "5000", " 30 MARCH 5000 ", true},
        {"6000", "5000", " 30 MARCH 5000 ", true},
        {"70000", "5000", " 30 MARCH 5000 ", true},
        {"99999999999999", "5000", " 30 MARCH 5000 ", true},
        {"1582", "1583", " 10 APRIL 1583 ", true},
        {"1200", "1583", " 10 APRIL 1583 ", true},
        {"-2008", "1583", " 10 APRIL 1583 ", true},
        {"", "1583", " 10 APRIL 1583 ", true},
        {"year", "1583", " 10 APRIL 1583 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.typed << '"');
        const auto beepsBefore = static_cast<std::ptrdiff_t>(pt::beeps().size());
        runEaster([&](WindowHandle dialog) {
            typeYearAndOk(dialog, c.typed);
            EXPECT_FALSE(pt::isDialogEnded(dialog));
            EXPECT_EQ(yearField(dialog), c.yearAfter);
            EXPECT_EQ(dateField(dialog), c.line);
            pt::pressEnter(dialog);
        });
        const std::vector<uint32_t> beeps(pt::beeps().begin() + beepsBefore, pt::beeps().end());
        EXPECT_EQ(beeps, c.beep ? std::vector<uint32_t>{BEEP_STANDARD} : std::vector<uint32_t>{});
    }
}

TEST_F(EasterDialogTest, OkRecomputesOnlyAfterAnEditAndClosesOtherwise) {
    const DialogAction oks[] = {
        {"OK button", [](WindowHandle dialog) { pt::clickControl(dialog, EASTER_OK_BUTTON); }},
        {"Enter", [](WindowHandle dialog) { pt::pressEnter(dialog); }},
    };
    for (const DialogAction& ok : oks) {
        SCOPED_TRACE(ok.name);
        const intptr_t result = runEaster([&](WindowHandle dialog) {
            pt::typeText(dialog, EASTER_YEAR_FIELD, "2000");
            ok.act(dialog);
            EXPECT_FALSE(pt::isDialogEnded(dialog));
            EXPECT_EQ(dateField(dialog), " 23 APRIL 2000 ");
            pt::typeText(dialog, EASTER_YEAR_FIELD, "6000");
            ok.act(dialog);
            EXPECT_FALSE(pt::isDialogEnded(dialog));
            EXPECT_EQ(yearField(dialog), "5000");
            ok.act(dialog);
            EXPECT_TRUE(pt::isDialogEnded(dialog));
        });
        EXPECT_EQ(result, 0);
    }
}

TEST_F(EasterDialogTest, ATypedYearCountsOnlyWithOkWhileTheArrowsActAtOnce) {
    runEaster([](WindowHandle dialog) {
        pt::typeText(dialog, EASTER_YEAR_FIELD, "2000");
        pt::leftClick(dialog, onUpperArrow);
        EXPECT_EQ(yearField(dialog), "1996");
        EXPECT_EQ(dateField(dialog), " 7 APRIL 1996 ");
        pt::pressEnter(dialog); // the arrow rewrote the field: no edit left to take
        EXPECT_TRUE(pt::isDialogEnded(dialog));
    });
}

TEST_F(EasterDialogTest, ItsTwoFieldsAreNamedInTheLanguage) {
    for (const int16_t shown : {ENGLISH, FRENCH}) {
        language = shown;
        runEaster([shown](WindowHandle dialog) {
            EXPECT_EQ(pt::controlName(dialog, EASTER_YEAR_FIELD),
                      shown == ENGLISH ? "Year of Easter" : "Année de Pâques"_cp1252);
            EXPECT_EQ(pt::controlName(dialog, EASTER_DATE_FIELD),
                      shown == ENGLISH ? "Easter Sunday" : "Dimanche de Pâques"_cp1252);
            pt::pressEscape(dialog);
        });
    }
}

TEST_F(EasterDialogTest, EscapeAndTheCloseButtonLeaveAsTheExitPicture) {
    const DialogAction ways[] = {
        {"the exit picture",
         [](WindowHandle dialog) {
             pt::leftClick(dialog, {200, 160});
         }},
        {"Escape", [](WindowHandle dialog) { pt::pressEscape(dialog); }},
        {"the close button", [](WindowHandle dialog) { pt::closeWindow(dialog); }},
    };
    for (const DialogAction& leave : ways) {
        SCOPED_TRACE(leave.name);
        const intptr_t result = runEaster([&leave](WindowHandle dialog) {
            sendMessage(dialog, WM_COMMAND, IDOK, 0); // not the OK button's id
            EXPECT_FALSE(pt::isDialogEnded(dialog));
            leave.act(dialog);
            EXPECT_TRUE(pt::isDialogEnded(dialog));
        });
        EXPECT_EQ(result, 0);
    }
}

// After an arrow, clicked or held, the keyboard is in the year field again.
TEST_F(EasterDialogTest, AnArrowLeavesTheFocusInTheYearField) {
    runEaster([](WindowHandle dialog) {
        const WindowHandle field = getDlgItem(dialog, EASTER_YEAR_FIELD);
        for (const Point arrow : {onUpperArrow, onLowerArrow}) {
            setFocus(dialog);
            pt::leftClick(dialog, arrow);
            EXPECT_EQ(getFocus(), field);
        }
        setFocus(dialog);
        pt::setPeekHook([dialog] {
            postMessage(dialog, WM_RBUTTONUP, 0, pointToLParam(onUpperArrow.x, onUpperArrow.y));
        });
        pt::rightClick(dialog, onUpperArrow);
        pt::setPeekHook({});
        EXPECT_EQ(getFocus(), field);
        pt::pressEscape(dialog);
    });
}

TEST_F(EasterDialogTest, HoldingTheRightButtonStepsAtEveryLookUntilItLeavesTheArrowOrComesUp) {
    struct Case {
        const char* name;
        Point press;
        std::vector<Turn> script;
        std::vector<std::string> seen;
        const char* line;
    } const cases[] = {
        {"held on the upper arrow, moving on it",
         onUpperArrow,
         {nothingWaits, nothingWaits, moveTo({178, 58}), nothingWaits, releaseAt(onUpperArrow)},
         {"1995", "1996", "1997", "1998", "1999"},
         " 4 APRIL 1999 "},
        {"held on the lower arrow, then off it",
         onLowerArrow,
         {nothingWaits, moveTo(offTheArrows)},
         {"1995", "1994"},
         " 3 APRIL 1994 "},
        {"slid from the upper onto the lower arrow",
         onUpperArrow,
         {nothingWaits, moveTo(onLowerArrow), nothingWaits, nothingWaits, releaseAt(onLowerArrow)},
         {"1995", "1996", "1996", "1995", "1994"},
         " 3 APRIL 1994 "},
        {"slid from the lower onto the upper arrow",
         onLowerArrow,
         {nothingWaits, moveTo(onUpperArrow)},
         {"1995", "1994"},
         " 3 APRIL 1994 "},
        {"released at once", onUpperArrow, {releaseAt(onUpperArrow)}, {"1995"}, " 16 APRIL 1995 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runEaster([&](WindowHandle dialog) {
            EXPECT_EQ(holdRightButton(dialog, c.press, c.script), c.seen);
            EXPECT_EQ(yearField(dialog), c.seen.back());
            EXPECT_EQ(dateField(dialog), c.line);
            EXPECT_TRUE(pt::pendingMessages().empty());
            pt::pressEnter(dialog);
        });
    }
}

std::vector<uint32_t> recordedMessages;
intptr_t recordMessage(WindowHandle, uint32_t message, uintptr_t, intptr_t) {
    recordedMessages.push_back(message);
    return 0;
}

TEST_F(EasterDialogTest, WhileSteppingOtherInputIsDispatchedButNotTheMessageThatEndsIt) {
    recordedMessages.clear();
    registerWindowClass({"RECORDER", recordMessage, nullptr, false});
    const WindowHandle other = createWindow("RECORDER", "", 0, 100, 100);
    recordedMessages.clear();
    runEaster([&](WindowHandle dialog) {
        const std::vector<Turn> script = {
            {WM_USER, onUpperArrow, other},
            {WM_USER + 1, offTheArrows, other},
        };
        EXPECT_EQ(holdRightButton(dialog, onUpperArrow, script),
                  (std::vector<std::string>{"1995", "1996"}));
        EXPECT_EQ(yearField(dialog), "1996");
        pt::pressEnter(dialog);
    });
    EXPECT_EQ(recordedMessages, std::vector<uint32_t>{WM_USER});
}

TEST_F(EasterDialogTest, ARightPressOffTheArrowsDoesNothing) {
    for (const Point press : {Point{185, 71}, offTheArrows, Point{200, 160}}) {
        SCOPED_TRACE(::testing::Message() << press.x << "," << press.y);
        runEaster([&](WindowHandle dialog) {
            EXPECT_TRUE(holdRightButton(dialog, press, {}).empty());
            EXPECT_FALSE(pt::isDialogEnded(dialog));
            EXPECT_EQ(yearField(dialog), "1995");
            pt::pressEnter(dialog);
        });
    }
}

} // namespace
