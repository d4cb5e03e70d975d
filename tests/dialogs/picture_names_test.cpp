// The picture buttons of the Easter, Year and language dialogs as screen readers find them:
// named in the language shown, and pressed as a click on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialog_fixture.h"
#include "dialogs/dialogs.h"
#include "resources/dialog_ids.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

class PictureNamesTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        pt::setToday({1995, 3, 15});
        viewCalendar = GREGORIAN_STANDARD;
        viewYear = 1995;
    }

    static std::vector<std::string> namesOn(WindowHandle dialog) {
        std::vector<std::string> names;
        for (const PictureButton& button : pt::pictureButtons(dialog)) {
            names.push_back(button.name);
        }
        return names;
    }
};

TEST_F(PictureNamesTest, EachDialogNamesItsPictureButtonsInTheLanguageShown) {
    struct Case {
        const char* templateName;
        DialogProc proc;
        int16_t language;
        std::vector<std::string> names;
    } const cases[] = {
        {"PAQUE", EASTER, ENGLISH, {"Next year", "Previous year", "Exit"}},
        {"PAQUE", EASTER, FRENCH, {"Année suivante"_cp1252, "Année précédente"_cp1252, "Sortie"}},
        {"ANNEE", QUAND, ENGLISH, {"Exit"}},
        {"ANNEE", QUAND, FRENCH, {"Sortie"}},
        {"LANGUE", DEMANDE, ENGLISH, {"English", "Français"_cp1252, "Exit"}},
        {"LANGUE", DEMANDE, FRENCH, {"English", "Français"_cp1252, "Sortie"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.templateName << " in language " << c.language);
        language = c.language;
        runDialog(c.templateName, c.proc, [&](WindowHandle dialog) {
            EXPECT_EQ(namesOn(dialog), c.names);
            endDialog(dialog, 0);
        });
    }
}

TEST_F(PictureNamesTest, TheEasterArrowsAndExitDoWhatAClickDoes) {
    language = ENGLISH;
    const intptr_t result = runDialog("PAQUE", EASTER, [](WindowHandle dialog) {
        ASSERT_TRUE(pt::pressPictureButton(dialog, "Next year"));
        EXPECT_EQ(getDlgItemText(dialog, EASTER_YEAR_FIELD, 9), "1996");
        EXPECT_EQ(getDlgItemText(dialog, EASTER_DATE_FIELD, 20), " 7 APRIL 1996 ");
        ASSERT_TRUE(pt::pressPictureButton(dialog, "Previous year"));
        ASSERT_TRUE(pt::pressPictureButton(dialog, "Previous year"));
        EXPECT_EQ(getDlgItemText(dialog, EASTER_YEAR_FIELD, 9), "1994");
        EXPECT_FALSE(pt::isDialogEnded(dialog));
        ASSERT_TRUE(pt::pressPictureButton(dialog, "Exit"));
        EXPECT_TRUE(pt::isDialogEnded(dialog));
    });
    EXPECT_EQ(result, 0);
}

TEST_F(PictureNamesTest, TheYearDialogsExitLeavesTheYearAsItWas) {
    language = FRENCH;
    const intptr_t result = runDialog("ANNEE", QUAND, [](WindowHandle dialog) {
        ASSERT_TRUE(pt::pressPictureButton(dialog, "Sortie"));
        EXPECT_TRUE(pt::isDialogEnded(dialog));
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(viewYear, 1995);
}

// A flag changes the language at once, and the exit's name with it; the exit then puts the
// opening language back.
TEST_F(PictureNamesTest, TheFlagsChooseTheLanguageAndTheExitPutsItBack) {
    language = ENGLISH;
    const intptr_t result = runDialog("LANGUE", DEMANDE, [](WindowHandle dialog) {
        ASSERT_TRUE(pt::pressPictureButton(dialog, "Français"_cp1252));
        EXPECT_EQ(language, FRENCH);
        EXPECT_TRUE(isDlgButtonChecked(dialog, FRENCH_BUTTON));
        EXPECT_EQ(namesOn(dialog).back(), "Sortie");
        EXPECT_FALSE(pt::pressPictureButton(dialog, "Exit"));
        ASSERT_TRUE(pt::pressPictureButton(dialog, "Sortie"));
        EXPECT_TRUE(pt::isDialogEnded(dialog));
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(language, ENGLISH);
}

} // namespace
