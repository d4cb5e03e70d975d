// The day cursor of the page: where it starts, how the keys move it over the days of the page's
// calendar, how it is drawn and scrolled into view, and Enter converting its day as a
// double-click does.

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/day_cursor.h"
#include "shell/page_reading.h"
#include "shell_fixture.h"

namespace {

using platform::WindowHandle;

constexpr uintptr_t LEFT = platform::KEY_LEFT;
constexpr uintptr_t RIGHT = platform::KEY_RIGHT;
constexpr uintptr_t UP = platform::KEY_UP;
constexpr uintptr_t DOWN = platform::KEY_DOWN;
constexpr uintptr_t PAGE_UP = platform::KEY_PAGE_UP;
constexpr uintptr_t PAGE_DOWN = platform::KEY_PAGE_DOWN;
constexpr uintptr_t HOME = platform::KEY_HOME;
constexpr uintptr_t END = platform::KEY_END;

constexpr platform::Point ON_EXIT_ARROW{200, 330};

// A day as a double-click on it reads it back: the month of the source registers and the day.
struct ReadDay {
    int16_t month;
    int16_t day;
    friend bool operator==(const ReadDay&, const ReadDay&) = default;
};

void PrintTo(const ReadDay& day, std::ostream* out) {
    *out << day.day << "/" << day.month;
}

class DayCursorTest : public ConversionFixture {
  protected:
    // A page shown with one of its days marked, as after a conversion: the cursor starts there.
    void showMarked(int16_t kind, uint16_t year, int16_t style, int16_t slot, int16_t day) const {
        viewCalendar = kind;
        viewYear = year;
        oldStyle = style;
        markerShown = 1;
        markerMonth = slot;
        markerDay = day;
        markedDayIsToday = false;
        placeDayCursorAgain();
        updateScrollRange(window);
        repaintYearPage(window);
    }

    void press(uintptr_t key, uintptr_t modifiers = 0) const {
        testing_::pressKey(window, key, modifiers);
    }

    static ReadDay cursorDay() {
        const std::optional<PageDay> cell = dayCursorCell();
        if (!cell) {
            return {0, 0};
        }
        decodeDayAt(unitsDigitOffset(*cell));
        return {srcMonth, srcDay};
    }

    static std::size_t beeps() { return testing_::beeps().size(); }
};

TEST_F(DayCursorTest, KeysMoveOverTheDaysOfThePagesCalendar) {
    struct Case {
        const char* what;
        int16_t kind;
        uint16_t year;
        int16_t style;
        int16_t slot; // the marked day the cursor starts on
        int16_t day;
        std::vector<uintptr_t> keys;
        ReadDay expected;
        bool beeps;
    } const cases[] = {
        {"Left", GREGORIAN_STANDARD, 1995, 0, 3, 15, {LEFT}, {3, 14}, false},
        {"Right", GREGORIAN_STANDARD, 1995, 0, 3, 15, {RIGHT}, {3, 16}, false},
        {"Up", GREGORIAN_STANDARD, 1995, 0, 3, 15, {UP}, {3, 8}, false},
        {"Down", GREGORIAN_STANDARD, 1995, 0, 3, 15, {DOWN}, {3, 22}, false},
        {"Page Up", GREGORIAN_STANDARD, 1995, 0, 3, 15, {PAGE_UP}, {2, 15}, false},
        {"Page Down", GREGORIAN_STANDARD, 1995, 0, 3, 15, {PAGE_DOWN}, {4, 15}, false},
        {"Home", GREGORIAN_STANDARD, 1995, 0, 3, 15, {HOME}, {1, 1}, false},
        {"End", GREGORIAN_STANDARD, 1995, 0, 3, 15, {END}, {12, 31}, false},
        {"Right into the next month", GREGORIAN_STANDARD, 1995, 0, 3, 31, {RIGHT}, {4, 1}, false},
        {"Page Down into a shorter month",
         GREGORIAN_STANDARD,
         1995,
         0,
         1,
         31,
         {PAGE_DOWN},
         {2, 28},
         false},
        {"Page Up into a shorter month",
         GREGORIAN_STANDARD,
         1995,
         0,
         3,
         31,
         {PAGE_UP},
         {2, 28},
         false},
        {"Left of the first day", GREGORIAN_STANDARD, 1995, 0, 1, 1, {LEFT}, {1, 1}, true},
        {"Right of the last day", GREGORIAN_STANDARD, 1995, 0, 12, 31, {RIGHT}, {12, 31}, true},
        {"Down past the last day", GREGORIAN_STANDARD, 1995, 0, 12, 28, {DOWN}, {12, 28}, true},
        {"Page Down from December",
         GREGORIAN_STANDARD,
         1995,
         0,
         12,
         31,
         {PAGE_DOWN},
         {12, 31},
         true},
        {"Page Up from January", GREGORIAN_STANDARD, 1995, 0, 1, 15, {PAGE_UP}, {1, 15}, true},
        {"1582 over the reform", GREGORIAN_STANDARD, 1582, 0, 10, 4, {RIGHT}, {10, 15}, false},
        {"1582 back over it", GREGORIAN_STANDARD, 1582, 0, 10, 15, {LEFT}, {10, 4}, false},
        {"1582 a week across it", GREGORIAN_STANDARD, 1582, 0, 10, 1, {DOWN}, {10, 18}, false},
        {"1582 Page Down into the gap",
         GREGORIAN_STANDARD,
         1582,
         0,
         9,
         10,
         {PAGE_DOWN},
         {10, 15},
         false},
        {"1582 Page Up into the gap",
         GREGORIAN_STANDARD,
         1582,
         0,
         11,
         10,
         {PAGE_UP},
         {10, 4},
         false},
        {"1582 France over the reform", GREGORIAN_FRANCE, 1582, 0, 12, 9, {RIGHT}, {12, 20}, false},
        {"1582 France back over it", GREGORIAN_FRANCE, 1582, 0, 12, 20, {LEFT}, {12, 9}, false},
        {"1582 France Page Down into the gap",
         GREGORIAN_FRANCE,
         1582,
         0,
         11,
         15,
         {PAGE_DOWN},
         {12, 20},
         false},
        {"1752 UK over the reform", GREGORIAN_UK, 1752, 0, 9, 2, {RIGHT}, {9, 14}, false},
        {"1752 UK a week across it", GREGORIAN_UK, 1752, 0, 8, 31, {DOWN}, {9, 18}, false},
        {"1752 UK Page Down into the gap",
         GREGORIAN_UK,
         1752,
         0,
         8,
         10,
         {PAGE_DOWN},
         {9, 14},
         false},
        {"1752 UK Page Up into the gap", GREGORIAN_UK, 1752, 0, 10, 5, {PAGE_UP}, {9, 2}, false},
        {"1752 standard has no gap", GREGORIAN_STANDARD, 1752, 0, 9, 2, {RIGHT}, {9, 3}, false},
        {"Hebrew leap year: Adar I to Adar II", HEBREW, 5755, 0, 6, 30, {RIGHT}, {7, 1}, false},
        {"Hebrew leap year: Adar II back", HEBREW, 5755, 0, 7, 1, {LEFT}, {6, 30}, false},
        {"Hebrew leap year: a month on from Adar I",
         HEBREW,
         5755,
         0,
         6,
         30,
         {PAGE_DOWN},
         {7, 29},
         false},
        {"Hebrew leap year: Av into the lone Elul",
         HEBREW,
         5755,
         0,
         12,
         30,
         {RIGHT},
         {13, 1},
         false},
        {"Hebrew leap year: past Elul", HEBREW, 5755, 0, 13, 29, {RIGHT}, {13, 29}, true},
        {"Hebrew leap year: End on the last day", HEBREW, 5755, 0, 13, 29, {END}, {13, 29}, false},
        {"Republican: a décade up", REPUBLICAN, 3, 0, 1, 15, {UP}, {1, 5}, false},
        {"Republican: into the complementary days",
         REPUBLICAN,
         3,
         0,
         12,
         30,
         {RIGHT},
         {13, 1},
         false},
        {"Republican: a décade down to them", REPUBLICAN, 3, 0, 12, 25, {DOWN}, {13, 5}, false},
        {"Republican: a month on to the sixth",
         REPUBLICAN,
         3,
         0,
         12,
         30,
         {PAGE_DOWN},
         {13, 6},
         false},
        {"Republican: a month back from them", REPUBLICAN, 3, 0, 13, 6, {PAGE_UP}, {12, 6}, false},
        {"Republican: above the first day", REPUBLICAN, 3, 0, 1, 1, {UP}, {1, 1}, true},
        {"Republican 14 ends with 10 Nivôse", REPUBLICAN, 14, 0, 4, 5, {END}, {4, 10}, false},
        {"Republican 14: past its last day", REPUBLICAN, 14, 0, 4, 10, {RIGHT}, {4, 10}, true},
        {"Old Style 1700: Home is 25 March", GREGORIAN_UK, 1700, 1, 5, 10, {HOME}, {3, 25}, false},
        {"Old Style 1700: End is 24 March 1701",
         GREGORIAN_UK,
         1700,
         1,
         5,
         10,
         {END},
         {3, 24},
         false},
        {"Old Style 1700: March into April", GREGORIAN_UK, 1700, 1, 1, 31, {RIGHT}, {4, 1}, false},
        {"Old Style 1700: February 1701 into March",
         GREGORIAN_UK,
         1700,
         1,
         12,
         28,
         {RIGHT},
         {3, 1},
         false},
        {"Old Style 1700: a month on from February",
         GREGORIAN_UK,
         1700,
         1,
         12,
         10,
         {PAGE_DOWN},
         {3, 10},
         false},
        {"Old Style 1700: to the page's last March day",
         GREGORIAN_UK,
         1700,
         1,
         12,
         28,
         {PAGE_DOWN},
         {3, 24},
         false},
        {"Old Style 1700: back to the page's first March day",
         GREGORIAN_UK,
         1700,
         1,
         2,
         10,
         {PAGE_UP},
         {3, 25},
         false},
        {"Old Style 1700: left of 25 March", GREGORIAN_UK, 1700, 1, 1, 25, {LEFT}, {3, 25}, true},
    };
    startTall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showMarked(c.kind, c.year, c.style, c.slot, c.day);
        const std::size_t before = beeps();
        for (const uintptr_t key : c.keys) {
            press(key);
        }
        EXPECT_EQ(cursorDay(), c.expected);
        EXPECT_EQ(beeps() - before, c.beeps ? 1u : 0u);
    }
}

// The cursor starts on the marked day, or on the first day of the page's first month; every
// command that rebuilds the page puts it back by that rule.
TEST_F(DayCursorTest, StartsOnTheMarkedDayElseOnThePagesFirstDay) {
    struct Step {
        const char* what;
        std::vector<uint16_t> commands;
        ReadDay expected;
    } const steps[] = {
        {"program start: today", {}, {3, 15}},
        {"Next", {COMMAND_NEXT_YEAR}, {1, 1}},
        {"Preceding", {COMMAND_PRECEDING_YEAR}, {1, 1}},
        {"Hebrew: today stays marked", {calendarKindCommand(HEBREW)}, {7, 13}},
        {"British, Old Style, 1700",
         {calendarKindCommand(GREGORIAN_UK), COMMAND_OLD_STYLE},
         {3, 25}},
        {"Republican", {calendarKindCommand(REPUBLICAN)}, {1, 1}},
    };
    startTall();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        press(RIGHT);
        for (const uint16_t command : step.commands) {
            if (command == COMMAND_OLD_STYLE) {
                viewYear = 1700;
            }
            choose(command);
        }
        if (step.commands.empty()) {
            testing_::paint(window);
            EXPECT_EQ(cursorDay(), (ReadDay{3, 16})) << "Right moved it from today";
            press(LEFT);
        }
        EXPECT_EQ(cursorDay(), step.expected);
    }
}

TEST_F(DayCursorTest, ReadersHearTheCursorsDayInFullOnEveryMove) {
    struct Step {
        uintptr_t key;
        const char* english;
        const char* french;
        const char* selected;
    } const steps[] = {
        {RIGHT, "Thursday 16 March 1995", "Jeudi 16 Mars 1995", "16"},
        {UP, "Thursday 9 March 1995", "Jeudi 9 Mars 1995", " 9"},
        {PAGE_DOWN, "Sunday 9 April 1995", "Dimanche 9 Avril 1995", " 9"},
        {PAGE_UP, "Thursday 9 March 1995", "Jeudi 9 Mars 1995", " 9"},
        {DOWN, "Thursday 16 March 1995", "Jeudi 16 Mars 1995", "16"},
        {LEFT, "Today: Wednesday 15 March 1995", "Aujourd'hui : Mercredi 15 Mars 1995", "15"},
    };
    for (const int16_t shown : {ENGLISH, FRENCH}) {
        SCOPED_TRACE(shown == ENGLISH ? "English" : "French");
        writeSettings(shown == FRENCH ? "[dayglass]\nLANGUAGE=FRANÇAIS\n"_cp1252
                                      : "[dayglass]\nLANGUAGE=ENGLISH\n");
        startTall();
        for (const Step& step : steps) {
            press(step.key);
            const platform::AccessibleText& page = testing_::accessibleText(window);
            EXPECT_EQ(dayHeard(page), shown == ENGLISH ? step.english : step.french);
            EXPECT_EQ(page.text.substr(static_cast<std::size_t>(page.caret),
                                       static_cast<std::size_t>(page.selectionLength)),
                      step.selected);
        }
    }
}

// The frame stands around the cursor's two characters while the page has the focus, on the
// yellow of today as on white.
TEST_F(DayCursorTest, TheFrameShowsOnlyWhileThePageHasTheFocus) {
    startTall();
    auto framesDrawn = [this] {
        testing_::clearDrawing();
        testing_::paint(window);
        std::vector<platform::Rect> frames;
        for (const testing_::FilledRect& drawn : testing_::filledRects()) {
            if (drawn.window == window && drawn.frameOnly) {
                frames.push_back(drawn.rect);
            }
        }
        return frames;
    };
    // 15 March 1995: line 5, columns 59 and 60; 16 March: columns 62 and 63.
    auto surroundsCell = [](const platform::Rect& frame, int line, int column) {
        const int left = 2 + (column - firstShownColumn) * TEST_CHAR_WIDTH;
        const int top = (line - scrollTop + 1) * TEST_LINE_PITCH;
        return frame.left < left && frame.right > left + 2 * TEST_CHAR_WIDTH && frame.top < top &&
               frame.bottom > top + 1;
    };
    EXPECT_TRUE(framesDrawn().empty()) << "no focus yet";
    platform::setFocus(window);
    std::vector<platform::Rect> frames = framesDrawn();
    ASSERT_FALSE(frames.empty());
    for (const platform::Rect& frame : frames) {
        EXPECT_TRUE(surroundsCell(frame, 5, 59));
    }
    EXPECT_FALSE(yellowRuns().empty()) << "today keeps its yellow under the frame";
    press(RIGHT);
    frames = framesDrawn();
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(surroundsCell(frames.front(), 5, 62));
    platform::setFocus(platform::NO_WINDOW);
    EXPECT_TRUE(testing_::needsPaint(window)) << "losing the focus repaints";
    EXPECT_TRUE(framesDrawn().empty());
}

TEST_F(DayCursorTest, ThePageScrollsToKeepTheCursorsDayInView) {
    start();
    testing_::resizeClient(window, {640, 200}); // ten whole lines
    const int wholeLines = 200 / TEST_LINE_PITCH - 1;
    for (const uintptr_t key : {END, HOME, PAGE_DOWN, END, UP}) {
        press(key);
        const std::optional<PageDay> cell = dayCursorCell();
        ASSERT_TRUE(cell);
        EXPECT_GE(cell->line, scrollTop);
        EXPECT_LT(cell->line, scrollTop + wholeLines);
        EXPECT_EQ(testing_::scrollBar(window).position, scrollTop);
    }
}

// Walking the whole page with the keys in a small window, every cursor frame is drawn whole
// inside the window, a month's first week comes with the month's name and weekday row above
// it, and Home shows the page from its top left corner.
TEST_F(DayCursorTest, TheCursorsFrameAndItsMonthsHeadingsComeIntoSight) {
    const struct {
        const char* what;
        int16_t kind;
        uint16_t year;
        platform::Size client;
    } cases[] = {
        {"Gregorian", GREGORIAN_STANDARD, 1995, {640, 200}},
        {"Gregorian, narrow", GREGORIAN_STANDARD, 1995, {300, 203}},
        {"Republican, whole lines to the bottom edge", REPUBLICAN, 1, {640, 208}},
        {"Republican, narrow, a pixel below them", REPUBLICAN, 1, {300, 225}},
    };
    start();
    platform::setFocus(window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_::resizeClient(window, c.client);
        showMarked(c.kind, c.year, 0, 1, 10);
        const std::vector<PageDay> days = pageDays();
        auto check = [&](uintptr_t key) {
            const std::optional<PageDay> cell = dayCursorCell();
            ASSERT_TRUE(cell);
            SCOPED_TRACE(testing::Message()
                         << "key " << key << " to " << cell->day << "/" << cell->slot);
            testing_::clearDrawing();
            testing_::paint(window);
            int frames = 0;
            for (const testing_::FilledRect& drawn : testing_::filledRects()) {
                if (drawn.window == window && drawn.frameOnly) {
                    ++frames;
                    EXPECT_GE(drawn.rect.left, 0);
                    EXPECT_GE(drawn.rect.top, 0);
                    EXPECT_LE(drawn.rect.right, c.client.width);
                    EXPECT_LE(drawn.rect.bottom, c.client.height);
                }
            }
            EXPECT_GT(frames, 0) << "the cursor is out of sight";
            const auto monthStart = std::find_if(
                days.begin(), days.end(), [&](const PageDay& d) { return d.slot == cell->slot; });
            if (monthStart->line == cell->line) {
                EXPECT_LE(scrollTop, cell->line - 2) << "the month's headings are hidden";
            }
            if (key == HOME) {
                EXPECT_EQ(scrollTop, 1) << "the top line as the page opens";
                EXPECT_EQ(scrollLeft, 0);
            }
            EXPECT_EQ(testing_::scrollBar(window).position, scrollTop);
        };
        for (const uintptr_t key : {END, HOME}) {
            press(key);
            check(key);
        }
        for (const uintptr_t key : {DOWN, UP}) {
            const std::size_t beepsBefore = beeps();
            for (int step = 0; step < 60 && beeps() == beepsBefore; ++step) {
                press(key);
                check(key);
            }
            EXPECT_GT(beeps(), beepsBefore) << "the walk did not reach the page's edge";
        }
        press(END);
        check(END);
        press(HOME);
        check(HOME);
    }
}

// What the conversion dialog holds once it opens, and what the page shows after it.
struct DialogState {
    int16_t kind = 0, year = 0, month = 0, day = 0, weekday = 0;
    std::string sourceLine, resultLine;
    std::vector<std::string> boxes;
    friend bool operator==(const DialogState&, const DialogState&) = default;
};

TEST_F(DayCursorTest, EnterOnTheCursorsDayOpensWhatADoubleClickOnItOpens) {
    struct Case {
        const char* what;
        int16_t kind;
        uint16_t year;
        std::vector<uintptr_t> keys; // from the page's first day
        ReadDay expected;
        bool refused; // the limit message instead of the dialog
    } const cases[] = {
        {"16 March 1995",
         GREGORIAN_STANDARD,
         1995,
         {PAGE_DOWN, PAGE_DOWN, DOWN, DOWN, RIGHT},
         {3, 16},
         false},
        {"Julian 31 December 5000", JULIAN, 5000, {END}, {12, 31}, true},
    };
    auto open = [](bool refused, const std::function<void()>& act) {
        DialogState state;
        const std::size_t boxesBefore = testing_::messageBoxes().size();
        if (!refused) {
            testing_::onNextDialog([&state](WindowHandle dialog) {
                state.sourceLine = platform::getDlgItemText(dialog, SOURCE_LINE_EDIT, 200);
                testing_::clickControl(dialog, JULIAN_BUTTON);
                state.resultLine = platform::getDlgItemText(dialog, RESULT_LINE_EDIT, 200);
                testing_::leftClick(dialog, ON_EXIT_ARROW);
            });
        }
        act();
        state.kind = sourceCalendar;
        state.year = srcYear;
        state.month = srcMonth;
        state.day = srcDay;
        state.weekday = clickedWeekday;
        for (std::size_t i = boxesBefore; i < testing_::messageBoxes().size(); ++i) {
            state.boxes.push_back(testing_::messageBoxes()[i].text);
        }
        return state;
    };
    startTall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewCalendar = c.kind;
        showYear(c.year);
        for (const uintptr_t key : c.keys) {
            press(key);
        }
        ASSERT_EQ(cursorDay(), c.expected);
        const PageDay cell = *dayCursorCell();
        const DialogState byKey = open(c.refused, [this] { press(platform::KEY_RETURN); });
        const DialogState byMouse = open(c.refused, [this, &cell] {
            testing_::leftDoubleClick(window, pointOfCharacter(cell.line, cell.column));
        });
        EXPECT_EQ(byKey, byMouse);
        EXPECT_EQ(byKey.boxes.size(), c.refused ? 1u : 0u);
        EXPECT_EQ(byKey.sourceLine.empty(), c.refused);
        EXPECT_EQ(viewYear, c.year) << "the page stays";
    }
}

} // namespace
