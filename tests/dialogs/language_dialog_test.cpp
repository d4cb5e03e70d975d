// The language dialog "LANGUE" (DEMANDE), played through the in-memory window system.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/dialogs.h"
#include "dib_builder.h"
#include "resources/dialog_ids.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

constexpr Color britishBlue = rgb(0, 36, 125);
constexpr Color frenchBlue = rgb(0, 85, 164);
constexpr Color exitGrey = rgb(192, 192, 192);

class LanguageDialogTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        addBitmap("DRAPA", makePlainDib(40, 40, britishBlue));
        addBitmap("DRAPF", makePlainDib(40, 40, frenchBlue));
        addBitmap("SORTIE", makePlainDib(100, 40, exitGrey));
    }

    static intptr_t runLanguageDialog(std::function<void(WindowHandle)> play) {
        return runDialog("LANGUE", DEMANDE, std::move(play));
    }

    static int16_t checkedLanguage(WindowHandle dialog) {
        const bool english = isDlgButtonChecked(dialog, ENGLISH_BUTTON);
        const bool french = isDlgButtonChecked(dialog, FRENCH_BUTTON);
        if (english == french) {
            return 0; // none, or both
        }
        return english ? ENGLISH : FRENCH;
    }

    static uint16_t buttonOf(int16_t lang) {
        return lang == FRENCH ? FRENCH_BUTTON : ENGLISH_BUTTON;
    }

    void expectEnglishTips() const {
        EXPECT_EQ(showCalendarTip(), "  See calendar ");
        EXPECT_EQ(leaveDialogTip(), " Exit...");
    }
    void expectFrenchTips() const {
        EXPECT_EQ(showCalendarTip(), "Voir calendrier");
        EXPECT_EQ(leaveDialogTip(), "Sortie..");
    }
};

TEST_F(LanguageDialogTest, OpensWithTheButtonOfTheCurrentLanguageCheckedAndTheFocusOnIt) {
    for (const int16_t opening : {ENGLISH, FRENCH}) {
        language = opening;
        runLanguageDialog([&](WindowHandle dialog) {
            EXPECT_EQ(checkedLanguage(dialog), opening);
            EXPECT_EQ(getFocus(),
                      getDlgItem(dialog, opening == FRENCH ? FRENCH_BUTTON : ENGLISH_BUTTON));
            pt::pressEnter(dialog);
        });
    }
}

TEST_F(LanguageDialogTest, PaintsTheFlagsAndTheExitPictureAtTheirPoints) {
    WindowHandle shown = NO_WINDOW;
    runLanguageDialog([&](WindowHandle dialog) {
        shown = dialog;
        pt::pressEnter(dialog);
    });
    const auto drawn = bitmapsDrawnOn(shown);
    ASSERT_EQ(drawn.size(), 3u);
    const struct {
        Point at;
        Color colour;
    } expected[] = {{{53, 98}, britishBlue}, {{53, 149}, frenchBlue}, {{180, 200}, exitGrey}};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ((Point{drawn[i].x, drawn[i].y}), expected[i].at) << i;
        EXPECT_EQ(drawn[i].bitmap.pixels.front(), argb(expected[i].colour)) << i;
    }
}

// Both side columns of a picture belong to its click area, its top and bottom rows do not.
TEST_F(LanguageDialogTest, PressesOnThePicturesChooseOrCancelWithinTheirClickAreas) {
    struct Case {
        int16_t opening;
        Point press;
        int16_t languageAfter;
        bool ended;
    } const cases[] = {
        // British flag, 53 <= x <= 93, 98 < y < 138.
        {FRENCH, {53, 99}, ENGLISH, false},
        {FRENCH, {93, 137}, ENGLISH, false},
        {FRENCH, {93, 98}, FRENCH, false},
        {FRENCH, {73, 138}, FRENCH, false},
        {FRENCH, {52, 120}, FRENCH, false},
        {FRENCH, {94, 120}, FRENCH, false},
        // French flag, 53 <= x <= 93, 149 < y < 189.
        {ENGLISH, {53, 150}, FRENCH, false},
        {ENGLISH, {93, 188}, FRENCH, false},
        {ENGLISH, {73, 149}, ENGLISH, false},
        {ENGLISH, {73, 189}, ENGLISH, false},
        // Exit picture, 180 <= x <= 280, 200 < y < 240: Cancel.
        {FRENCH, {180, 201}, FRENCH, true},
        {FRENCH, {280, 239}, FRENCH, true},
        {FRENCH, {281, 220}, FRENCH, false},
        {FRENCH, {230, 200}, FRENCH, false},
        {FRENCH, {230, 240}, FRENCH, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "press at " << c.press.x << "," << c.press.y);
        language = c.opening;
        const intptr_t result = runLanguageDialog([&](WindowHandle dialog) {
            pt::leftClick(dialog, c.press);
            EXPECT_EQ(language, c.languageAfter);
            EXPECT_EQ(pt::isDialogEnded(dialog), c.ended);
            if (!c.ended) {
                EXPECT_EQ(checkedLanguage(dialog), c.languageAfter);
                pt::pressEnter(dialog);
            }
        });
        EXPECT_EQ(result, c.ended ? 0 : 1);
    }
}

TEST_F(LanguageDialogTest, AChoiceTakesEffectAtOnceAndOkKeepsIt) {
    language = ENGLISH;
    const intptr_t result = runLanguageDialog([&](WindowHandle dialog) {
        pt::clickControl(dialog, FRENCH_BUTTON);
        EXPECT_EQ(language, FRENCH);
        EXPECT_EQ(checkedLanguage(dialog), FRENCH);
        expectFrenchTips();
        pt::clickControl(dialog, LANGUAGE_OK_BUTTON);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(language, FRENCH);
    expectFrenchTips();
}

TEST_F(LanguageDialogTest, EveryWayOfCancellingPutsBackTheLanguageOfTheOpening) {
    const DialogAction cancels[] = {
        {"exit picture",
         [](WindowHandle dialog) {
             pt::leftClick(dialog, {230, 220});
         }},
        {"Escape", [](WindowHandle dialog) { pt::pressEscape(dialog); }},
        {"close button", [](WindowHandle dialog) { pt::closeWindow(dialog); }},
    };
    for (const DialogAction& cancel : cancels) {
        SCOPED_TRACE(cancel.name);
        language = ENGLISH;
        setHotSpotTexts(ENGLISH);
        const intptr_t result = runLanguageDialog([&](WindowHandle dialog) {
            pt::leftClick(dialog, {73, 170}); // the French flag
            ASSERT_EQ(language, FRENCH);
            cancel.act(dialog);
            EXPECT_TRUE(pt::isDialogEnded(dialog));
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(language, ENGLISH);
        expectEnglishTips();
    }
}

TEST_F(LanguageDialogTest, OkWithoutAChoiceOnTheFirstRunGivesTheEnglishTooltipTexts) {
    ASSERT_EQ(showCalendarTip(), std::string(15, ' '));
    ASSERT_EQ(leaveDialogTip(), std::string(8, ' '));
    const intptr_t result = runLanguageDialog([](WindowHandle dialog) { pt::pressEnter(dialog); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(language, ENGLISH);
    expectEnglishTips();
}

// What a choice leaves behind, to compare a key with a click on the flag.
struct ChoiceOutcome {
    int16_t language;
    int16_t checked;
    std::string showCalendarTip;
    std::string leaveDialogTip;
    std::vector<PictureButton> pictureNames;
    friend bool operator==(const ChoiceOutcome&, const ChoiceOutcome&) = default;
};

// Each arrow key moves the choice to the other language, round the ends, exactly as a click on
// that language's flag does; the keyboard's focus stands on the chosen button.
TEST_F(LanguageDialogTest, EachArrowKeyChoosesTheOtherLanguageAsItsFlagDoes) {
    const auto outcome = [](WindowHandle dialog) {
        return ChoiceOutcome{language, checkedLanguage(dialog), showCalendarTip(), leaveDialogTip(),
                             pt::pictureButtons(dialog)};
    };
    const struct {
        int16_t opening;
        int16_t other;
        Point otherFlag;
    } openings[] = {{ENGLISH, FRENCH, {73, 170}}, {FRENCH, ENGLISH, {73, 120}}};
    for (const auto& o : openings) {
        language = o.opening;
        setHotSpotTexts(o.opening);
        ChoiceOutcome clicked;
        runLanguageDialog([&](WindowHandle dialog) {
            pt::leftClick(dialog, o.otherFlag);
            clicked = outcome(dialog);
            pt::pressEnter(dialog);
        });
        ASSERT_EQ(clicked.language, o.other);
        for (const uintptr_t key : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) {
            SCOPED_TRACE(::testing::Message() << "opened in " << o.opening << ", key " << key);
            language = o.opening;
            setHotSpotTexts(o.opening);
            const intptr_t result = runLanguageDialog([&](WindowHandle dialog) {
                EXPECT_EQ(sendMessage(dialog, WM_KEYDOWN, key, 0), 1);
                EXPECT_EQ(outcome(dialog), clicked);
                EXPECT_EQ(getFocus(), getDlgItem(dialog, buttonOf(o.other)));
                pt::pressKey(dialog, key);
                EXPECT_EQ(language, o.opening) << "the same key again goes back";
                EXPECT_EQ(checkedLanguage(dialog), o.opening);
                EXPECT_EQ(getFocus(), getDlgItem(dialog, buttonOf(o.opening)));
                pt::pressKey(dialog, key);
                pt::pressEnter(dialog);
            });
            EXPECT_EQ(result, 1);
            EXPECT_EQ(language, o.other);
        }
    }
}

TEST_F(LanguageDialogTest, EscapeAfterAKeyPutsBackTheLanguageOfTheOpening) {
    language = ENGLISH;
    setHotSpotTexts(ENGLISH);
    const intptr_t result = runLanguageDialog([](WindowHandle dialog) {
        pt::pressKey(dialog, KEY_DOWN);
        ASSERT_EQ(language, FRENCH);
        pt::pressEscape(dialog);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(language, ENGLISH);
    expectEnglishTips();
}

TEST_F(LanguageDialogTest, MissingPicturesAreSkippedAndTheirClickAreasStillWork) {
    platform::clearResources();
    registerDialogTemplates();
    addBitmap("SORTIE", makePlainDib(100, 40, exitGrey));
    language = ENGLISH;
    WindowHandle shown = NO_WINDOW;
    runLanguageDialog([&](WindowHandle dialog) {
        shown = dialog;
        pt::leftClick(dialog, {73, 170}); // where the French flag would be
        EXPECT_EQ(language, FRENCH);
        pt::pressEnter(dialog);
    });
    const auto drawn = bitmapsDrawnOn(shown);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ((Point{drawn[0].x, drawn[0].y}), (Point{180, 200}));
}

} // namespace
