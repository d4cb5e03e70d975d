// The main window as screen readers read it, and the keyboard road to the converter: Enter on
// the page, the arrow keys and Ctrl+Enter in the real conversion dialog.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "shell/day_cursor.h"
#include "shell/page_reading.h"
#include "shell_fixture.h"

namespace {

using platform::WindowHandle;

constexpr platform::Point ON_EXIT_ARROW{200, 330};

struct Key {
    uintptr_t key;
    uintptr_t modifiers = 0;
};
constexpr Key DOWN{platform::KEY_DOWN};
constexpr Key UP{platform::KEY_UP};
constexpr Key ENTER{platform::KEY_RETURN};
constexpr Key CTRL_ENTER{platform::KEY_RETURN, platform::MK_CONTROL};

class PageReadingTest : public ConversionFixture {
  protected:
    // Starts the program, or starts it again, in that language.
    void startIn(int16_t startLanguage) {
        writeSettings(startLanguage == FRENCH ? "[dayglass]\nLANGUAGE=FRANÇAIS\n"_cp1252
                                              : "[dayglass]\nLANGUAGE=ENGLISH\n");
        startTall();
    }

    const platform::AccessibleText& page() const { return testing_::accessibleText(window); }
    std::string selected() const {
        return page().text.substr(static_cast<std::size_t>(page().caret),
                                  static_cast<std::size_t>(page().selectionLength));
    }

    // Enter on the page; in the conversion dialog the keys, then the exit arrow unless the
    // keys ended it.
    void convertWithKeys(const std::vector<Key>& keys) const {
        testing_::onNextDialog([keys](WindowHandle dialog) {
            for (const Key& key : keys) {
                testing_::pressKey(dialog, key.key, key.modifiers);
            }
            if (!testing_::isDialogEnded(dialog)) {
                testing_::leftClick(dialog, ON_EXIT_ARROW);
            }
        });
        testing_::pressKey(window, platform::KEY_RETURN);
    }
};

TEST_F(PageReadingTest, TheStartPageReadsAsItsLinesNamedAfterItsYearWithTodaySelected) {
    struct Case {
        int16_t language;
        const char* name;
        const char* description;
        const char* firstMonth;
    } const cases[] = {
        {ENGLISH, "1995, standard Gregorian calendar", "Today: Wednesday 15 March 1995", "JANUARY"},
        {FRENCH, "1995, calendrier grégorien standard"_cp1252,
         "Aujourd'hui : Mercredi 15 Mars 1995", "JANVIER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startIn(c.language);
        EXPECT_EQ(page().name, c.name);
        EXPECT_EQ(dayHeard(page()), c.description);
        EXPECT_EQ(selected(), "15");

        const std::string& text = page().text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), layoutLines[GREGORIAN_STANDARD]);
        EXPECT_EQ(text.find(" \n"), std::string::npos) << "no line ends in blanks";
        EXPECT_NE(text.find(c.firstMonth), std::string::npos);
        // The 15 of March stands at page line 5, columns 59 and 60: the sixth line, 57
        // characters in.
        const std::string beforeCaret = text.substr(0, static_cast<std::size_t>(page().caret));
        EXPECT_EQ(std::count(beforeCaret.begin(), beforeCaret.end(), '\n'), 5);
        EXPECT_EQ(beforeCaret.size() - beforeCaret.rfind('\n') - 1, 57u);
    }
}

TEST_F(PageReadingTest, TheKeyboardRoadConvertsTheMarkedDayAsTheMouseDoes) {
    struct Case {
        const char* road;
        std::vector<Key> keys;
        const char* caption;
        const char* name;
        const char* description;
        const char* selected;
    } const cases[] = {
        {"Down to Hebrew, Ctrl+Enter",
         {DOWN, DOWN, CTRL_ENTER},
         "5755 — Hebrew",
         "5755, Hebrew calendar",
         "Converted day: Wednesday 13 Ve Adar 5755",
         "13"},
        {"Down to Julian, Ctrl+Enter",
         {DOWN, CTRL_ENTER},
         "1995 — Julian",
         "1995, Julian calendar",
         "Converted day: Wednesday 2 March 1995",
         " 2"},
        {"Up to the British calendar, Ctrl+Enter",
         {UP, CTRL_ENTER},
         "1995 — Gregorian (UK)",
         "1995, British Gregorian calendar",
         "Converted day: Wednesday 15 March 1995",
         "15"},
        {"Ctrl+Enter on the kind shown",
         {CTRL_ENTER},
         "1995 — Gregorian",
         "1995, standard Gregorian calendar",
         "Today: Wednesday 15 March 1995",
         "15"},
        {"Down, Enter alone, the exit",
         {DOWN, ENTER},
         "1995 — Gregorian",
         "1995, standard Gregorian calendar",
         "Today: Wednesday 15 March 1995",
         "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        startIn(ENGLISH);
        convertWithKeys(c.keys);
        EXPECT_EQ(dialogsRun().back(), "conf");
        EXPECT_EQ(cp1252::toUtf8(platform::getWindowText(window)), c.caption);
        EXPECT_EQ(page().name, c.name);
        EXPECT_EQ(dayHeard(page()), c.description);
        EXPECT_EQ(selected(), c.selected);
        // Reading the page names its day without touching the registers Enter filled.
        EXPECT_EQ(sourceCalendar, GREGORIAN_STANDARD);
        EXPECT_EQ(srcYear, 1995);
        EXPECT_EQ(srcMonth, 3);
        EXPECT_EQ(srcDay, 15);
    }
}

// The tens of 2 March are a blank: Enter must read the day from its units digit.
TEST_F(PageReadingTest, EnterConvertsASingleDigitMarkedDay) {
    startIn(ENGLISH);
    convertWithKeys({DOWN, CTRL_ENTER});
    ASSERT_EQ(dayHeard(page()), "Converted day: Wednesday 2 March 1995");
    std::string sourceLine;
    testing_::onNextDialog([&sourceLine](WindowHandle dialog) {
        sourceLine = platform::getDlgItemText(dialog, SOURCE_LINE_EDIT, 200);
        testing_::leftClick(dialog, ON_EXIT_ARROW);
    });
    testing_::pressKey(window, platform::KEY_RETURN);
    EXPECT_EQ(sourceLine, " Wednesday, 2 MARCH 1995 ");
}

// With no day marked the cursor stands on the page's first day: readers hear it, Enter
// converts it.
TEST_F(PageReadingTest, WithoutAMarkedDayTheFirstDayIsReadAndConverted) {
    startIn(ENGLISH);
    choose(COMMAND_NEXT_YEAR);
    EXPECT_EQ(page().name, "1996, standard Gregorian calendar");
    EXPECT_EQ(dayHeard(page()), "Monday 1 January 1996");
    EXPECT_EQ(selected(), " 1");
    std::string sourceLine;
    testing_::onNextDialog([&sourceLine](WindowHandle dialog) {
        sourceLine = platform::getDlgItemText(dialog, SOURCE_LINE_EDIT, 200);
        testing_::leftClick(dialog, ON_EXIT_ARROW);
    });
    testing_::pressKey(window, platform::KEY_RETURN);
    EXPECT_EQ(sourceLine, " Monday, 1 JANUARY 1996 ");
}

TEST_F(PageReadingTest, ReadersHearOfEveryCommandThatChangesThePageOnce) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int changes;
    } const steps[] = {
        {"Next", [this] { choose(COMMAND_NEXT_YEAR); }, 1},
        {"Preceding", [this] { choose(COMMAND_PRECEDING_YEAR); }, 1},
        {"Monday", [this] { choose(COMMAND_WEEK_FROM_MONDAY); }, 1},
        {"Monday again", [this] { choose(COMMAND_WEEK_FROM_MONDAY); }, 0},
        {"Julian", [this] { choose(calendarKindCommand(JULIAN)); }, 1},
        {"a line down",
         [this] { platform::sendMessage(window, platform::WM_VSCROLL, platform::SB_LINEDOWN, 0); },
         0},
        {"a paint", [this] { testing_::paint(window); }, 0},
    };
    startIn(ENGLISH);
    testing_::resizeClient(window, {640, 200}); // short enough to scroll
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = testing_::accessibleTextChanges(window);
        step.act();
        EXPECT_EQ(testing_::accessibleTextChanges(window) - before, step.changes);
    }
}

// The page and its marked day named for each kind of page, straight from the page built.
TEST_F(PageReadingTest, EachKindOfPageAndItsMarkedDayAreNamedInFull) {
    struct Case {
        int16_t kind;
        uint16_t year;
        int16_t oldStyle;
        int16_t language;
        int16_t slot;
        int16_t day;
        const char* name;
        const char* markedDay;
    } const cases[] = {
        {REPUBLICAN, 1, 0, ENGLISH, 1, 1, "1, French Republican calendar",
         "Converted day: Primidi 1 Vendémiaire 1"_cp1252},
        {REPUBLICAN, 1, 0, FRENCH, 13, 1, "1, calendrier républicain"_cp1252,
         "Jour converti : Jour de la Vertue 1"},
        {HEBREW, 5754, 0, ENGLISH, 6, 18, "5754, Hebrew calendar",
         "Converted day: Tuesday 18 Adar 5754"},
        {HEBREW, 5754, 0, FRENCH, 6, 18, "5754, calendrier hébraïque"_cp1252,
         "Jour converti : Mardi 18 Adar I 5754"},
        {GREGORIAN_UK, 1700, 1, ENGLISH, 1, 25, "1700, British Gregorian calendar, Old Style",
         "Converted day: Monday 25 March 1700"},
        {ISLAMIC, 1414, 0, ENGLISH, 9, 18, "1414, Islamic calendar",
         "Converted day: Tuesday 18 Ramadân 1414"_cp1252},
        {ISLAMIC, 1416, 0, ENGLISH, 6, 7, "1416, Islamic calendar",
         "Converted day: Wednesday 7 Jumâda II 1416"_cp1252},
        {ISLAMIC, 1416, 0, FRENCH, 4, 1, "1416, calendrier islamique",
         "Jour converti : Lundi 1 Rabia II 1416"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewCalendar = c.kind;
        viewYear = c.year;
        oldStyle = c.oldStyle;
        language = c.language;
        buildPageWith(pageBuilderFor(viewYear), viewYear);
        markerShown = 1;
        markerMonth = c.slot;
        markerDay = c.day;
        markedDayIsToday = false;
        placeDayCursorAgain();
        settleDayCursor();
        EXPECT_EQ(pageName(), c.name);
        EXPECT_EQ(dayCursorName(), c.markedDay);
    }
}

} // namespace
