// DayGlass's own help pages, as the help viewer finds them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/observances.h"
#include "platform/helppages.h"
#include "platform/platform.h"
#include "platform/testing/testing.h"
#include "resources/help_pages.h"
#include "resources/menus.h"

using namespace platform;

namespace {

class HelpPagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::testing::reset();
        clearResources();
        clearHelpPages();
        registerMenus();
        registerHelpPages();
    }
    void TearDown() override {
        clearResources();
        clearHelpPages();
    }
};

// An item's text as the user reads it: no mnemonic mark, no trailing blanks.
std::string shownText(const char* text) {
    std::string shown;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c != '&') {
            shown += *c;
        }
    }
    return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

// Small letters for every capital, accented ones too: a calendar starts a sentence or not.
std::string folded(std::string text) {
    for (char& c : text) {
        c = cp1252::lowerCase(c);
    }
    return text;
}

constexpr std::size_t typeMenuPosition = 2; // File, Option, Type

void collectItemTexts(const MenuItem* items, std::size_t count, std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < count; ++i) {
        if (items[i].kind == MenuItemKind::SEPARATOR) {
            continue;
        }
        texts.push_back(shownText(items[i].text));
        if (items[i].keys != nullptr) {
            texts.emplace_back(items[i].keys); // the keys the menu shows beside the item
        }
        if (items[i].kind == MenuItemKind::POPUP) {
            collectItemTexts(items[i].items, items[i].itemCount, texts);
        }
    }
}

// Every menu and command of a menu bar, and the keys it shows, are explained on the help page
// of its language.
TEST_F(HelpPagesTest, EachPageExplainsEveryItemOfTheMenuOfItsLanguage) {
    const struct {
        const char* menu;
        int context;
    } languages[] = {{"MENU_1", ENGLISH_HELP_CONTEXT}, {"MENU_2", FRENCH_HELP_CONTEXT}};
    for (const auto& [menuName, context] : languages) {
        SCOPED_TRACE(menuName);
        EXPECT_TRUE(showHelpPage(NO_WINDOW, context));
        const auto page = helppages::find(context);
        ASSERT_TRUE(page.has_value());
        const MenuTemplate* menu = findMenuTemplate(menuName);
        ASSERT_NE(menu, nullptr);
        std::vector<std::string> texts;
        collectItemTexts(menu->items, menu->itemCount, texts);
        ASSERT_FALSE(texts.empty());
        for (const std::string& text : texts) {
            EXPECT_NE(page->body.find(text), std::string::npos) << "not explained: " << text;
        }
    }
}

// A reader who stops after the first paragraph knows every calendar, those of the Type menu's
// Other calendars among them.
TEST_F(HelpPagesTest, TheFirstParagraphNamesTheOtherCalendarsOfTheTypeMenu) {
    const struct {
        const char* menu;
        int context;
    } languages[] = {{"MENU_1", ENGLISH_HELP_CONTEXT}, {"MENU_2", FRENCH_HELP_CONTEXT}};
    for (const auto& [menuName, context] : languages) {
        SCOPED_TRACE(menuName);
        const auto page = helppages::find(context);
        ASSERT_TRUE(page.has_value());
        const std::string firstParagraph = folded(page->body.substr(0, page->body.find("\n\n")));
        const MenuItem& type = findMenuTemplate(menuName)->items[typeMenuPosition];
        const MenuItem& others = type.items[type.itemCount - 1];
        ASSERT_EQ(others.kind, MenuItemKind::POPUP);
        ASSERT_GT(others.itemCount, 0U);
        for (std::size_t i = 0; i < others.itemCount; ++i) {
            const std::string calendar = folded(shownText(others.items[i].text));
            EXPECT_NE(firstParagraph.find(calendar), std::string::npos) << calendar;
        }
    }
}

// Whatever name a tooltip gives a day, the help page of its language tells of it; Rosh Chodesh
// once for every month. The Republican day names and the weekly readings are too many to list.
TEST_F(HelpPagesTest, EachPageNamesEveryObservanceOfTheTooltip) {
    constexpr int32_t firstDay = 739252; // 1 January 2025
    constexpr int32_t days = 3 * 366;
    const struct {
        int context;
        int16_t language;
        std::string newMonth;
    } pages[] = {{ENGLISH_HELP_CONTEXT, ENGLISH, "rosh chodesh"},
                 {FRENCH_HELP_CONTEXT, FRENCH, "roch hodech"}};
    for (const auto& [context, lang, newMonth] : pages) {
        const auto page = helppages::find(context);
        ASSERT_TRUE(page.has_value());
        const std::string body = folded(page->body);
        std::set<std::string> missing;
        for (int32_t n = firstDay; n < firstDay + days; ++n) {
            for (const Observance& observance : everyObservanceOn(n)) {
                if (observance.tradition == Tradition::republican ||
                    observance.tradition == Tradition::torah) {
                    continue;
                }
                std::string name = folded(lang == FRENCH ? observance.french : observance.english);
                if (name.starts_with(newMonth)) {
                    name = newMonth;
                }
                if (body.find(name) == std::string::npos) {
                    missing.insert(name);
                }
            }
        }
        EXPECT_TRUE(missing.empty()) << context << ": " << *missing.begin();
    }
}

// The keys of the page that no menu shows are listed too.
TEST_F(HelpPagesTest, EachPageListsTheKeysOfThePage) {
    const struct {
        int context;
        std::vector<std::string> keys;
    } pages[] = {
        {ENGLISH_HELP_CONTEXT,
         {"Left and Right", "Up and Down", "Page Up and Page Down", "Home and End", "Enter",
          "Ctrl+Home", "Tab", "Space", "Escape"}},
        {FRENCH_HELP_CONTEXT,
         {"Gauche et Droite", "Haut et Bas", "Pg préc et Pg suiv"_cp1252, "Origine et Fin",
          "Entrée"_cp1252, "Ctrl+Origine", "Tab", "Espace", "Échap"_cp1252}},
    };
    for (const auto& [context, keys] : pages) {
        const auto page = helppages::find(context);
        ASSERT_TRUE(page.has_value());
        for (const std::string& key : keys) {
            EXPECT_NE(page->body.find(key), std::string::npos) << context << ": " << key;
        }
    }
}

TEST_F(HelpPagesTest, UsingHelpHasAPageOfItsOwnInBothLanguages) {
    EXPECT_TRUE(showUsingHelp(NO_WINDOW));
    const auto page = helppages::usingHelp();
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->body.find("Using Help"), std::string::npos);
    EXPECT_NE(page->body.find("Comment utiliser l'Aide"), std::string::npos);
    // The help window closes with Escape, as the program's other windows do.
    EXPECT_NE(page->body.find("Escape or its close button"), std::string::npos);
    EXPECT_NE(page->body.find("Échap ou son bouton de fermeture"_cp1252), std::string::npos);
}

} // namespace
