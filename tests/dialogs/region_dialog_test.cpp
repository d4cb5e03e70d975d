// The region window "LIEU", played through the in-memory window system: the regions by name,
// the filter typed, the choice moved with the keys and taken with Enter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialog_fixture.h"
#include "dialogs/dialogs.h"
#include "engine/regions.h"
#include "resources/dialog_ids.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

std::string smallLetters(std::string_view text) {
    std::string small(text);
    for (char& c : small) {
        c = cp1252::lowerCase(c);
    }
    return small;
}

class RegionDialogTest : public DialogTest {
  protected:
    static intptr_t runRegionDialog(std::function<void(WindowHandle)> play) {
        return runDialog("LIEU", regionDialogProcedure, std::move(play));
    }

    static std::vector<std::string> linesShown(WindowHandle dialog) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < regionLines; ++i) {
            const std::string text =
                getDlgItemText(dialog, static_cast<uint16_t>(REGION_FIRST_LINE + i), 80);
            if (!text.empty()) {
                lines.push_back(text);
            }
        }
        return lines;
    }

    static void type(WindowHandle dialog, std::string_view keys) {
        for (const char key : keys) {
            pt::pressKey(dialog, key == ' ' ? KEY_SPACE : static_cast<uintptr_t>(key));
        }
    }

    static intptr_t rowOf(std::string_view code) {
        return findRegion(code) - regionTable().data() + 1;
    }
};

TEST_F(RegionDialogTest, ListsTheRegionsByNameInTheLanguage) {
    const struct {
        int16_t language;
        const char* caption;
        std::vector<std::string> first;
        const char* count;
    } cases[] = {
        {ENGLISH,
         "GREGORIAN OF A PLACE",
         {"\xBB Albania (AL)", "  Australia (AU)", "  Austria (AT)"},
         " of "},
        {FRENCH,
         "GRÉGORIEN D'UN LIEU"_cp1252,
         {"\xBB Albanie (AL)", "  Allemagne (États protestants) (DE)"_cp1252,
          "  Angleterre (GB-ENG)"},
         " sur "},
    };
    for (const auto& c : cases) {
        language = c.language;
        EXPECT_EQ(runRegionDialog([&](WindowHandle dialog) {
                      EXPECT_EQ(getWindowText(dialog), c.caption);
                      const std::vector<std::string> lines = linesShown(dialog);
                      ASSERT_EQ(lines.size(), regionLines);
                      EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
                                c.first);
                      const std::string all = std::to_string(regionTable().size());
                      EXPECT_EQ(getDlgItemText(dialog, REGION_COUNT, 40), all + c.count + all);
                      pt::pressKey(dialog, KEY_ESCAPE);
                  }),
                  0);
    }
}

TEST_F(RegionDialogTest, TypingFiltersByNameWithoutAccentsOrByCodeAndEnterChooses) {
    const struct {
        const char* typed;
        std::vector<std::string> shown;
        const char* chosen;
    } cases[] = {
        {"SWE", {"\xBB Sweden (SE)"}, "SE"},
        {"ZUR", {"» Zürich (CH-ZH)"_cp1252}, "CH-ZH"},    // ü typed as u
        {"ECO", {"\xBB Scotland (GB-SCT)"}, "GB-SCT"},    // not in the English name...
        {"NLGR", {"\xBB Groningen (NL-GR)"}, "NL-GR"},    // a code, without its hyphen
        {"UNITED K", {"\xBB United Kingdom (GB)"}, "GB"}, // a space typed
    };
    for (const auto& c : cases) {
        const bool byFrenchName = std::string_view(c.typed) == "ECO";
        language = byFrenchName ? FRENCH : ENGLISH;
        const intptr_t result = runRegionDialog([&](WindowHandle dialog) {
            type(dialog, c.typed);
            std::vector<std::string> shown = linesShown(dialog);
            if (byFrenchName) { // ...but in the French one, Écosse
                EXPECT_EQ(shown, std::vector<std::string>{"» Écosse (GB-SCT)"_cp1252});
            } else {
                EXPECT_EQ(shown, c.shown) << c.typed;
            }
            EXPECT_EQ(getDlgItemText(dialog, REGION_TYPED, 40), "> " + smallLetters(c.typed) + "_");
            pt::pressKey(dialog, KEY_RETURN);
        });
        EXPECT_EQ(result, rowOf(c.chosen)) << c.typed;
    }
}

// A code typed whole is the place meant, even where names that hold its letters come first
// in the list ("Basse-Autriche" holds "se"); those names stay below it.
TEST_F(RegionDialogTest, AWholeCodeTypedPutsItsPlaceFirst) {
    const struct {
        int16_t language;
        const char* typed;
        const char* first;
        const char* chosen;
    } cases[] = {
        {FRENCH, "SE", "» Suède (SE)"_cp1252, "SE"},
        {ENGLISH, "GB", "» United Kingdom (GB)"_cp1252, "GB"},
    };
    for (const auto& c : cases) {
        language = c.language;
        const intptr_t result = runRegionDialog([&](WindowHandle dialog) {
            type(dialog, c.typed);
            const std::vector<std::string> shown = linesShown(dialog);
            ASSERT_FALSE(shown.empty()) << c.typed;
            EXPECT_EQ(shown[0], c.first) << c.typed;
            EXPECT_GT(shown.size(), 1U) << c.typed << ": the other places went";
            pt::pressKey(dialog, KEY_RETURN);
        });
        EXPECT_EQ(result, rowOf(c.chosen)) << c.typed;
    }
}

TEST_F(RegionDialogTest, TheKeysMoveTheChoiceWithinTheList) {
    language = ENGLISH;
    EXPECT_EQ(runRegionDialog([](WindowHandle dialog) {
                  type(dialog, "NLG");
                  pt::pressKey(dialog, KEY_UP); // stays on the first
                  pt::pressKey(dialog, KEY_DOWN);
                  EXPECT_EQ(linesShown(dialog)[1].substr(0, 2), "\xBB ");
                  pt::pressKey(dialog, KEY_RETURN);
              }),
              rowOf("NL-GR")); // after Gelderland
    EXPECT_EQ(runRegionDialog([](WindowHandle dialog) {
                  pt::pressKey(dialog, KEY_END);
                  // The last name in sight on the last line.
                  EXPECT_EQ(linesShown(dialog).back(), "» Zürich (CH-ZH)"_cp1252);
                  pt::pressKey(dialog, KEY_PAGE_UP);
                  pt::pressKey(dialog, KEY_HOME);
                  pt::pressKey(dialog, KEY_RETURN);
              }),
              rowOf("AL"));
}

// Readers read the list of the regions that match, the chosen one selected and named.
TEST_F(RegionDialogTest, ReadersHearTheChosenRegionAtEveryMove) {
    language = FRENCH;
    runRegionDialog([](WindowHandle dialog) {
        type(dialog, "NLG");
        pt::pressKey(dialog, KEY_DOWN);
        const AccessibleText& heard = pt::accessibleText(dialog);
        EXPECT_EQ(heard.name, "GRÉGORIEN D'UN LIEU"_cp1252);
        EXPECT_EQ(heard.text, "Groningue (NL-GR)\nGueldre (NL-GE)\n");
        EXPECT_EQ(heard.description, "Gueldre (NL-GE)");
        EXPECT_EQ(heard.caret, 18);
        EXPECT_EQ(heard.selectionLength, 15);
        pt::pressKey(dialog, KEY_ESCAPE);
    });
}

TEST_F(RegionDialogTest, NothingMatchingIsSaidAndEnterThenOnlyBeeps) {
    language = ENGLISH;
    EXPECT_EQ(runRegionDialog([](WindowHandle dialog) {
                  type(dialog, "SWQ");
                  EXPECT_TRUE(linesShown(dialog).empty());
                  EXPECT_EQ(getDlgItemText(dialog, REGION_COUNT, 40), "No place");
                  pt::pressKey(dialog, KEY_RETURN);
                  EXPECT_EQ(pt::beeps().size(), 1U);
                  pt::pressKey(dialog, KEY_BACKSPACE); // back to "sw": Sweden, Switzerland
                  EXPECT_EQ(linesShown(dialog).size(), 2U);
                  EXPECT_EQ(linesShown(dialog).front(), "\xBB Sweden (SE)");
                  pt::pressKey(dialog, KEY_ESCAPE);
              }),
              0);
}

} // namespace
