// The year dialog "ANNEE" (QUAND), played through the in-memory window system.
#include <gtest/gtest.h>

#include <span>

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

constexpr Color tileBlue = rgb(0, 0, 200);
constexpr Color yearsGreen = rgb(0, 160, 0);
constexpr Color exitGrey = rgb(192, 192, 192);

const std::string nineBlanks(9, ' ');

struct Shown {
    std::string text;
    std::string caption;
};

class YearDialogTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        addBitmap("ANNEE", makePlainDib(64, 64, tileBlue));
        addBitmap("ANNE2", makePlainDib(64, 64, yearsGreen));
        addBitmap("SORTIE", makePlainDib(100, 40, exitGrey));
        viewCalendar = GREGORIAN_STANDARD;
        viewYear = 1995;
        language = ENGLISH;
    }

    static intptr_t runYearDialog(std::function<void(WindowHandle)> play) {
        return runDialog("ANNEE", QUAND, std::move(play));
    }

    // Types the text and presses OK; the dialog may stay open.
    static void typeAndAccept(WindowHandle dialog, const std::string& text) {
        pt::typeText(dialog, YEAR_FIELD, text);
        pt::clickControl(dialog, YEAR_OK_BUTTON);
    }

    static void pressExitPicture(WindowHandle dialog) { pt::leftClick(dialog, {250, 146}); }

    static std::string fieldText(WindowHandle dialog) {
        return getDlgItemText(dialog, YEAR_FIELD, 100);
    }

    static std::vector<Shown> messagesShown() {
        std::vector<Shown> shown;
        for (const auto& box : pt::messageBoxes()) {
            shown.push_back({box.text, box.caption});
        }
        return shown;
    }
};

TEST_F(YearDialogTest, OpensInTheLanguageWithTheYearShownAndTheFocusOnIt) {
    struct Case {
        int16_t language;
        uint16_t year;
        std::string question, caption, field;
    } const cases[] = {
        {ENGLISH, 1995, "WICH YEAR ?", "YEAR", "1995"},
        {FRENCH, 5755, "QUELLE ANNÉE ?"_cp1252, "ANNÉE"_cp1252, "5755"},
        {3, 14, "QUELLE ANNÉE ?"_cp1252, "ANNÉE"_cp1252, "14"},
        {ENGLISH, 40000, "WICH YEAR ?", "YEAR", "40000"}, // unsigned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        language = c.language;
        viewYear = c.year;
        runYearDialog([&](WindowHandle dialog) {
            EXPECT_EQ(getWindowText(getDlgItem(dialog, YEAR_QUESTION)), c.question);
            EXPECT_EQ(getWindowText(dialog), c.caption);
            EXPECT_EQ(fieldText(dialog), c.field);
            EXPECT_EQ(getFocus(), getDlgItem(dialog, YEAR_FIELD));
            pressExitPicture(dialog);
        });
    }
}

// Every check compares the number typed, of any size, not its low 16 bits, and then the
// bound an earlier check took.
TEST_F(YearDialogTest, OkTakesTheYearTypedHeldToTheRangeOfTheCalendarShown) {
    struct Case {
        int16_t kind;
        const char* typed;
        uint16_t year;
        std::vector<Shown> messages;
    } const cases[] = {
        {GREGORIAN_STANDARD, "1995", 1995, {}},
        {GREGORIAN_STANDARD, "0005", 5, {}},
        {GREGORIAN_STANDARD, "6000", 5000, {{"MAXIMUM : 5000", "MAXIMUM"}}},
        {GREGORIAN_STANDARD, "70000", 5000, {{"MAXIMUM : 5000", "MAXIMUM"}}},
        {GREGORIAN_STANDARD, "65536", 5000, {{"MAXIMUM : 5000", "MAXIMUM"}}},
        {GREGORIAN_STANDARD, "0", 1, {{"MINIMUN : 1", "MINIMUN"}}},
        {GREGORIAN_STANDARD, "", 1, {{"MINIMUN : 1", "MINIMUN"}}},
        {GREGORIAN_FRANCE, "5000", 5000, {}},
        {GREGORIAN_UK, "5001", 5000, {{"MAXIMUM : 5000", "MAXIMUM"}}},
        {JULIAN, "9999", 5000, {{"MAXIMUM : 5000", "MAXIMUM"}}},
        {HEBREW, "3764", 3764, {}},
        {HEBREW, "8761", 8761, {}},
        {HEBREW, "3000", 3764, {{"MINIMUN : 3764", "MINIMUN"}}},
        {HEBREW, "", 3764, {{"MINIMUN : 3764", "MINIMUN"}}},
        {HEBREW, "8762", 8761, {{"MAXIMUM : 8761", "MAXIMUM"}}},
        {HEBREW, "68000", 8761, {{"MAXIMUM : 8761", "MAXIMUM"}}},
        {ISLAMIC, "4513", 4513, {}},
        {ISLAMIC, "4514", 4513, {{"MAXIMUM : 4513", "MAXIMUM"}}},
        {ISLAMIC, "0", 1, {{"MINIMUN : 1", "MINIMUN"}}},
        {REPUBLICAN, "14", 14, {}},
        {REPUBLICAN, "15", 14, {{"MAXIMUM :  14", "MAXIMUM"}}},
        {REPUBLICAN, "65550", 14, {{"MAXIMUM :  14", "MAXIMUM"}}},
        {REPUBLICAN, "0", 1, {{"MINIMUN : 1", "MINIMUN"}}},
        // The later calendars' own last years.
        {PERSIAN, "4379", 4379, {}},
        {PERSIAN, "4380", 4379, {{"MAXIMUM : 4379", "MAXIMUM"}}},
        {CHINESE, "5001", 5000, {{"MAXIMUM : 5000", "MAXIMUM"}}},
        {INDIAN, "65535", 4922, {{"MAXIMUM : 4922", "MAXIMUM"}}},
        {ETHIOPIC, "0", 1, {{"MINIMUN : 1", "MINIMUN"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", \"" << c.typed << '"');
        pt::reset();
        viewCalendar = c.kind;
        viewYear = 1000;
        WindowHandle shown = NO_WINDOW;
        const intptr_t result = runYearDialog([&](WindowHandle dialog) {
            shown = dialog;
            typeAndAccept(dialog, c.typed);
            EXPECT_TRUE(pt::isDialogEnded(dialog));
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(viewYear, c.year);
        const auto messages = messagesShown();
        ASSERT_EQ(messages.size(), c.messages.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i].text, c.messages[i].text);
            EXPECT_EQ(messages[i].caption, c.messages[i].caption);
            EXPECT_EQ(pt::messageBoxes()[i].owner, shown);
            EXPECT_EQ(pt::messageBoxes()[i].flags, MB_OK | MB_ICONSTOP);
        }
    }
}

TEST_F(YearDialogTest, EnterPressesOk) {
    const intptr_t result = runYearDialog([](WindowHandle dialog) {
        pt::typeText(dialog, YEAR_FIELD, "1800");
        pt::pressEnter(dialog);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(viewYear, 1800);
}

// A rejected text is said to be no year and stays selected; it leaves its leading number in
// viewYear, which the exit then holds to the range without a further message.
TEST_F(YearDialogTest, TextWithANonDigitIsRefusedSelectedAndTheExitHoldsTheNumberReadToTheRange) {
    struct Case {
        int16_t kind;
        const char* typed;
        uint16_t yearRead;
        uint16_t yearAfterExit;
    } const cases[] = {
        {GREGORIAN_STANDARD, "19a5", 19, 19},
        {HEBREW, "19a5", 19, 3764},
        {REPUBLICAN, "19a5", 19, 14},
        {GREGORIAN_STANDARD, " 1995", 1995, 1995},
        {GREGORIAN_STANDARD, "1995 ", 1995, 1995},
        {GREGORIAN_STANDARD, "+12", 12, 12},
        {GREGORIAN_STANDARD, "-7", 7, 7},
        {GREGORIAN_STANDARD, "9999x", 9999, 5000},
        {ISLAMIC, "70000x", 4464, 4464}, // the low 16 bits of 70000, within the Islamic range
        {ISLAMIC, "5000x", 5000, 4513},
        {JULIAN, "abc", 0, 1},
        {HEBREW, "9000.", 9000, 8761},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", \"" << c.typed << '"');
        viewCalendar = c.kind;
        viewYear = 1000;
        const std::size_t messagesBefore = pt::messageBoxes().size();
        const intptr_t result = runYearDialog([&](WindowHandle dialog) {
            typeAndAccept(dialog, c.typed);
            EXPECT_FALSE(pt::isDialogEnded(dialog));
            EXPECT_EQ(fieldText(dialog), c.typed);
            EXPECT_EQ(pt::selectedText(dialog, YEAR_FIELD), c.typed) << "the next key replaces it";
            EXPECT_EQ(getFocus(), getDlgItem(dialog, YEAR_FIELD));
            EXPECT_EQ(viewYear, c.yearRead);
            pressExitPicture(dialog);
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(viewYear, c.yearAfterExit);
        ASSERT_EQ(pt::messageBoxes().size(), messagesBefore + 1);
        EXPECT_EQ(pt::messageBoxes().back().caption, "YEAR");
    }
}

// Letters are refused with the field's message in the language, as often as OK is pressed; a
// year typed after them is taken.
TEST_F(YearDialogTest, LettersAreRefusedWithAMessageInTheLanguageAndAYearTypedAfterIsTaken) {
    const struct {
        int16_t lang;
        Shown message;
    } cases[] = {
        {ENGLISH, {"A year is written in digits only: \"19a5\" is not one.", "YEAR"}},
        {FRENCH,
         {"Une année s'écrit en chiffres seulement : « 19a5 » n'en est pas une."_cp1252,
          "ANNÉE"_cp1252}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const std::size_t messagesBefore = pt::messageBoxes().size();
        language = c.lang;
        viewCalendar = HEBREW;
        const intptr_t result = runYearDialog([](WindowHandle dialog) {
            typeAndAccept(dialog, "19a5");
            pt::clickControl(dialog, YEAR_OK_BUTTON);
            EXPECT_FALSE(pt::isDialogEnded(dialog));
            EXPECT_EQ(pt::selectedText(dialog, YEAR_FIELD), "19a5");
            typeAndAccept(dialog, "5755");
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(viewYear, 5755);
        const std::vector<Shown> shown = messagesShown();
        ASSERT_EQ(shown.size(), messagesBefore + 2);
        for (const Shown& message : std::span(shown).subspan(messagesBefore)) {
            EXPECT_EQ(message.text, c.message.text);
            EXPECT_EQ(message.caption, c.message.caption);
        }
    }
}

TEST_F(YearDialogTest, TheExitWithoutARejectedOkLeavesTheYearAsItWas) {
    const intptr_t result = runYearDialog([](WindowHandle dialog) {
        pt::typeText(dialog, YEAR_FIELD, "1800");
        pressExitPicture(dialog);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(viewYear, 1995);
    EXPECT_TRUE(pt::messageBoxes().empty());
}

// Both side columns belong to the click area, the top row does not; it reaches 4 pixels
// below the picture.
TEST_F(YearDialogTest, APressLeavesOnlyInsideTheExitClickArea) {
    struct Case {
        Point press;
        bool leaves;
    } const cases[] = {
        {{202, 127}, true},  {{302, 169}, true},  {{302, 146}, true},
        {{250, 167}, true},  {{303, 146}, false}, {{201, 146}, false},
        {{250, 126}, false}, {{250, 170}, false}, {{100, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "press at " << c.press.x << "," << c.press.y);
        const intptr_t result = runYearDialog([&](WindowHandle dialog) {
            pt::leftClick(dialog, c.press);
            EXPECT_EQ(pt::isDialogEnded(dialog), c.leaves);
            if (!c.leaves) {
                pt::pressEnter(dialog);
            }
        });
        EXPECT_EQ(result, c.leaves ? 0 : 1);
    }
}

TEST_F(YearDialogTest, TheYearFieldIsNamedByItsQuestion) {
    for (const int16_t shown : {ENGLISH, FRENCH}) {
        language = shown;
        runYearDialog([shown](WindowHandle dialog) {
            EXPECT_EQ(pt::controlName(dialog, YEAR_FIELD),
                      shown == ENGLISH ? "WICH YEAR ?" : "QUELLE ANNÉE ?"_cp1252);
            pressExitPicture(dialog);
        });
    }
}

// Escape and the close button leave as the exit picture does, holding a rejected year to the
// range; other commands leave the dialog open.
TEST_F(YearDialogTest, EscapeAndTheCloseButtonLeaveAsTheExitPicture) {
    const DialogAction ways[] = {
        {"the exit picture", [](WindowHandle dialog) { pressExitPicture(dialog); }},
        {"Escape", [](WindowHandle dialog) { pt::pressEscape(dialog); }},
        {"the close button", [](WindowHandle dialog) { pt::closeWindow(dialog); }},
    };
    for (const DialogAction& leave : ways) {
        SCOPED_TRACE(leave.name);
        viewCalendar = HEBREW;
        viewYear = 5755;
        const std::size_t messagesBefore = pt::messageBoxes().size();
        const intptr_t result = runYearDialog([&leave](WindowHandle dialog) {
            EXPECT_EQ(sendMessage(dialog, WM_COMMAND, IDOK, 0), 1);
            EXPECT_FALSE(pt::isDialogEnded(dialog));
            typeAndAccept(dialog, "19a5");
            leave.act(dialog);
            EXPECT_TRUE(pt::isDialogEnded(dialog));
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(viewYear, 3764);
        EXPECT_EQ(pt::messageBoxes().size(), messagesBefore + 1) << "only the refusal's";
    }
}

TEST_F(YearDialogTest, PaintsTheTilesThenTheYearsThenTheExitPicture) {
    WindowHandle shown = NO_WINDOW;
    runYearDialog([&](WindowHandle dialog) {
        shown = dialog;
        pressExitPicture(dialog);
    });
    const auto drawn = bitmapsDrawnOn(shown);
    const Point tiles[] = {
        {0, 0},     {128, 0}, {256, 0},   {64, 64},   {192, 64}, {320, 64},  {0, 128},   {128, 128},
        {256, 128}, {0, 192}, {128, 192}, {256, 192}, {0, 256},  {128, 256}, {256, 256},
    };
    ASSERT_EQ(drawn.size(), std::size(tiles) + 2);
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        EXPECT_EQ((Point{drawn[i].x, drawn[i].y}), tiles[i]) << i;
        EXPECT_EQ(drawn[i].bitmap.pixels.front(), argb(tileBlue)) << i;
    }
    EXPECT_EQ((Point{drawn[15].x, drawn[15].y}), (Point{260, 45}));
    EXPECT_EQ(drawn[15].bitmap.pixels.front(), argb(yearsGreen));
    EXPECT_EQ((Point{drawn[16].x, drawn[16].y}), (Point{202, 126}));
    EXPECT_EQ(drawn[16].bitmap.pixels.front(), argb(exitGrey));
}

TEST_F(YearDialogTest, MissingPicturesAreSkippedAndTheExitClickAreaStillWorks) {
    platform::clearResources();
    registerDialogTemplates();
    addBitmap("ANNE2", makePlainDib(64, 64, yearsGreen));
    WindowHandle shown = NO_WINDOW;
    const intptr_t result = runYearDialog([&](WindowHandle dialog) {
        shown = dialog;
        pressExitPicture(dialog);
    });
    EXPECT_EQ(result, 0);
    const auto drawn = bitmapsDrawnOn(shown);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ((Point{drawn[0].x, drawn[0].y}), (Point{260, 45}));
}

} // namespace
