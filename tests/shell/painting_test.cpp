// Painting the page into the main window, the marked day, scrolling, and when the page is
// built again.

#include "shell_fixture.h"

namespace {

using platform::WindowHandle;

constexpr platform::Color PAGE_TEXT = platform::rgb(0, 0, 55);
constexpr platform::Color WHITE = platform::rgb(255, 255, 255);

// y of the top of page line `line` when `top` is drawn first, one line pitch down.
int yOfLine(int line, int top) {
    return (line - top + 1) * TEST_LINE_PITCH;
}

// The pieces drawn at the height of one line, in drawing order.
std::vector<testing_::TextRun> runsOnLine(int y) {
    std::vector<testing_::TextRun> pieces;
    for (const testing_::TextRun& run : testing_::textRuns()) {
        if (run.y == y) {
            pieces.push_back(run);
        }
    }
    return pieces;
}

TEST_F(MainWindowTest, APaintDrawsTheLinesThatFitFromTheFirstLineShown) {
    start();
    // 480 pixels hold 31 lines of the window font, which is 16 pixels high, although the
    // page font is 14: the pitch follows the window's own font.
    EXPECT_EQ(scrollTop, 1);
    const std::map<int, std::string> lines = drawnLines();
    ASSERT_EQ(lines.size(), 31u);
    for (int line = 1; line <= 31; ++line) {
        ASSERT_TRUE(lines.contains(yOfLine(line, 1))) << line;
        EXPECT_EQ(lines.at(yOfLine(line, 1)), shownText(line)) << line;
    }
    for (const testing_::TextRun& run : runsOnWindow()) {
        EXPECT_EQ(run.textColor, PAGE_TEXT);
        EXPECT_EQ(run.font, calendarFont);
        if (run.bkColor != YELLOW) {
            EXPECT_EQ(run.bkColor, WHITE);
        }
    }
    EXPECT_EQ(charWidth, TEST_CHAR_WIDTH);
}

TEST_F(MainWindowTest, TheMarkedDayIsDrawnInThreePieces) {
    start();
    const std::vector<testing_::TextRun> pieces = runsOnLine(yOfLine(5, 1));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].x, 2);
    EXPECT_EQ(pieces[0].text, shownText(5).substr(0, 57));
    EXPECT_EQ(pieces[1].x, 2 + 57 * TEST_CHAR_WIDTH);
    EXPECT_EQ(pieces[1].bkColor, YELLOW);
    EXPECT_EQ(pieces[2].x, 2 + 59 * TEST_CHAR_WIDTH);
    EXPECT_EQ(pieces[2].bkColor, WHITE);
    EXPECT_EQ(pieces[2].text, shownText(5).substr(59));
}

TEST_F(MainWindowTest, AMarkedDayInTheFirstColumnHasAnEmptyFirstPiece) {
    // Monday 16 January 1995 opens the fourth week row when weeks begin on Monday.
    testing_::setToday({1995, 1, 16});
    writeSettings("[dayglass]\nday=0\n");
    start();
    const std::vector<testing_::TextRun> pieces = runsOnLine(yOfLine(6, 1));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "");
    EXPECT_EQ(pieces[1].x, 2);
    EXPECT_EQ(pieces[1].text, "16");
    EXPECT_EQ(pieces[1].bkColor, YELLOW);
    EXPECT_EQ(pieces[2].x, 2 + 2 * TEST_CHAR_WIDTH);
}

struct ScrollRangeCase {
    int clientHeight;
    int16_t maxScroll;
    int16_t visibleLines;
};

class ScrollRangeTest : public MainWindowTest,
                        public ::testing::WithParamInterface<ScrollRangeCase> {};

// The bottom of the range shows the last page line and one blank line beneath it.
TEST_P(ScrollRangeTest, FollowsTheHeightOfTheWindow) {
    const ScrollRangeCase& c = GetParam();
    start();
    testing_::resizeClient(window, {640, c.clientHeight});
    platform::sendMessage(window, platform::WM_VSCROLL, platform::SB_BOTTOM, 0);
    testing_::clearDrawing();
    testing_::paint(window);

    EXPECT_EQ(maxScroll, c.maxScroll);
    EXPECT_EQ(visibleLines, c.visibleLines);
    EXPECT_EQ(scrollTop, c.maxScroll);
    const testing_::ScrollBarState bar = testing_::scrollBar(window);
    EXPECT_EQ(bar.minimum, 1);
    EXPECT_EQ(bar.maximum, c.maxScroll);
    const std::map<int, std::string> lines = drawnLines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.visibleLines));
    EXPECT_EQ(lines.begin()->second, shownText(c.maxScroll));
    EXPECT_EQ(lines.rbegin()->second, shownText(c.maxScroll + c.visibleLines - 1));
}

INSTANTIATE_TEST_SUITE_P(
    WindowHeights, ScrollRangeTest,
    ::testing::Values(ScrollRangeCase{304, 18, 20}, // 20 lines fit: lines 18 to 37 at the bottom
                      ScrollRangeCase{480, 7, 31},
                      // Room for the whole page and two more lines: no scrolling, from line 0.
                      ScrollRangeCase{1000, 0, 36}));

struct ScrollCase {
    uintptr_t code;
    int16_t thumb;
    int16_t from;
    int16_t to;
};

class ScrollCodeTest : public MainWindowTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollCodeTest, MovesTheFirstLineWithinTheRange) {
    const ScrollCase& c = GetParam();
    start();
    testing_::resizeClient(window, {640, 304}); // 20 lines fit, the range is 0 to 18
    platform::sendMessage(window, platform::WM_VSCROLL, platform::SB_THUMBPOSITION, c.from);
    ASSERT_EQ(scrollTop, c.from);
    testing_::clearDrawing();

    platform::sendMessage(window, platform::WM_VSCROLL, c.code, static_cast<uint16_t>(c.thumb));
    EXPECT_EQ(scrollTop, c.to);
    // The bar's range begins at 1, so line 0 first puts its thumb at 1.
    EXPECT_EQ(testing_::scrollBar(window).position, std::max<int>(c.to, 1));
    const std::map<int, std::string> lines = drawnLines();
    if (c.to == c.from) {
        EXPECT_TRUE(lines.empty()); // nothing moved, nothing repainted
    } else {
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.begin()->second, shownText(c.to));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, ScrollCodeTest,
                         ::testing::Values(ScrollCase{platform::SB_LINEUP, 0, 5, 4},
                                           ScrollCase{platform::SB_LINEUP, 0, 0, 0},
                                           ScrollCase{platform::SB_LINEDOWN, 0, 5, 6},
                                           ScrollCase{platform::SB_LINEDOWN, 0, 18, 18},
                                           ScrollCase{platform::SB_PAGEUP, 0, 5, 0},
                                           ScrollCase{platform::SB_PAGEUP, 0, 18, 0},
                                           ScrollCase{platform::SB_PAGEDOWN, 0, 5, 18},
                                           ScrollCase{platform::SB_THUMBPOSITION, 9, 5, 9},
                                           ScrollCase{platform::SB_THUMBTRACK, 30, 5, 18},
                                           ScrollCase{platform::SB_THUMBTRACK, -4, 5, 0},
                                           ScrollCase{platform::SB_TOP, 0, 5, 0},
                                           ScrollCase{platform::SB_BOTTOM, 0, 5, 18},
                                           ScrollCase{platform::SB_ENDSCROLL, 0, 5, 5}));

TEST_F(MainWindowTest, PageDownInAWindowLowerThanALineMovesOneLine) {
    start();
    testing_::resizeClient(window, {640, 10});
    platform::sendMessage(window, platform::WM_VSCROLL, platform::SB_THUMBPOSITION, 1);
    platform::sendMessage(window, platform::WM_VSCROLL, platform::SB_PAGEDOWN, 0);
    EXPECT_EQ(scrollTop, 2);
}

TEST_F(MainWindowTest, ThePageKeepsItsFirstLineAcrossYearsWithinTheNewRange) {
    start();
    testing_::resizeClient(window, {640, 304});
    platform::sendMessage(window, platform::WM_VSCROLL, platform::SB_BOTTOM, 0);
    EXPECT_EQ(scrollTop, 18);
    choose(calendarKindCommand(REPUBLICAN)); // Republican year 1: 42 lines, range 0 to 24
    EXPECT_EQ(scrollTop, 18);
    choose(COMMAND_NEXT_YEAR);
    // Republican year 2 is still 42 lines; year 14 has 13, and the page comes back up.
    showYear(14);
    choose(COMMAND_NEXT_YEAR);
    EXPECT_EQ(layoutLines[REPUBLICAN], 13);
    EXPECT_EQ(scrollTop, 0);
}

// --- Sideways, the first size and the marked day in sight --------------------------------------

// The testing font's page: 70 characters of 8 pixels between margins of 2.
constexpr int PAGE_WIDTH = 2 + 70 * TEST_CHAR_WIDTH + 2;

struct StartSizeCase {
    const char* what;
    const char* settings;
    platform::Size largest;
    platform::Size client;
};

void PrintTo(const StartSizeCase& c, std::ostream* os) {
    *os << c.what;
}

class StartSizeTest : public MainWindowTest, public ::testing::WithParamInterface<StartSizeCase> {};

TEST_P(StartSizeTest, TheFirstWindowShowsTheWholePageAsFarAsTheScreenAllows) {
    const StartSizeCase& c = GetParam();
    writeSettings(std::string("[dayglass]\nLANGUAGE=ENGLISH\n") + c.settings);
    testing_::setLargestClient(c.largest);
    start();
    EXPECT_EQ(testing_::clientSize(window), c.client);
    const int sideways = std::max(0, PAGE_WIDTH - c.client.width);
    EXPECT_EQ(maxScrollLeft, sideways);
    const testing_::ScrollBarState bar =
        testing_::scrollBar(window, platform::ScrollBar::HORIZONTAL);
    EXPECT_EQ(bar.minimum, 0);
    EXPECT_EQ(bar.maximum, sideways);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartSizeTest,
                         ::testing::Values(StartSizeCase{"tall",
                                                         "",
                                                         {1024, 2000},
                                                         {PAGE_WIDTH, (36 + 2) * TEST_LINE_PITCH}},
                                           StartSizeCase{"tall, a Hebrew leap year",
                                                         "type=5\n",
                                                         {1024, 2000},
                                                         {PAGE_WIDTH, (45 + 2) * TEST_LINE_PITCH}},
                                           StartSizeCase{"low", "", {640, 480}, {PAGE_WIDTH, 480}},
                                           StartSizeCase{"small", "", {400, 300}, {400, 300}}));

struct SidewaysCase {
    uintptr_t code;
    int16_t thumb;
    int16_t from;
    int16_t to;
};

class SidewaysScrollTest : public MainWindowTest,
                           public ::testing::WithParamInterface<SidewaysCase> {};

// A window 200 pixels wide: the page moves by pixels, 8 for a line, 192 for a page, from 0
// to 364.
TEST_P(SidewaysScrollTest, MovesThePageWithinItsWidth) {
    const SidewaysCase& c = GetParam();
    start();
    testing_::resizeClient(window, {200, 480});
    platform::sendMessage(window, platform::WM_HSCROLL, platform::SB_THUMBPOSITION, c.from);
    ASSERT_EQ(scrollLeft, c.from);
    testing_::clearDrawing();

    platform::sendMessage(window, platform::WM_HSCROLL, c.code, static_cast<uint16_t>(c.thumb));
    EXPECT_EQ(scrollLeft, c.to);
    EXPECT_EQ(testing_::scrollBar(window, platform::ScrollBar::HORIZONTAL).position, c.to);
    const std::vector<testing_::TextRun> firstLine = runsOnLine(yOfLine(scrollTop, scrollTop));
    if (c.to == c.from) {
        EXPECT_TRUE(firstLine.empty()); // nothing moved, nothing repainted
    } else {
        ASSERT_FALSE(firstLine.empty());
        EXPECT_EQ(firstLine[0].x, 2 - c.to);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, SidewaysScrollTest,
                         ::testing::Values(SidewaysCase{platform::SB_LINERIGHT, 0, 0, 8},
                                           SidewaysCase{platform::SB_LINELEFT, 0, 0, 0},
                                           SidewaysCase{platform::SB_LINELEFT, 0, 100, 92},
                                           SidewaysCase{platform::SB_LINERIGHT, 0, 360, 364},
                                           SidewaysCase{platform::SB_PAGERIGHT, 0, 0, 192},
                                           SidewaysCase{platform::SB_PAGELEFT, 0, 200, 8},
                                           SidewaysCase{platform::SB_THUMBTRACK, 120, 0, 120},
                                           SidewaysCase{platform::SB_THUMBTRACK, 999, 0, 364},
                                           SidewaysCase{platform::SB_RIGHT, 0, 5, 364},
                                           SidewaysCase{platform::SB_LEFT, 0, 100, 0},
                                           SidewaysCase{platform::SB_ENDSCROLL, 0, 100, 100}));

TEST_F(MainWindowTest, AWiderWindowBringsThePageBackFromTheRight) {
    start();
    testing_::resizeClient(window, {200, 480});
    platform::sendMessage(window, platform::WM_HSCROLL, platform::SB_RIGHT, 0);
    testing_::resizeClient(window, {500, 480});
    EXPECT_EQ(maxScrollLeft, PAGE_WIDTH - 500);
    EXPECT_EQ(scrollLeft, PAGE_WIDTH - 500);
    testing_::resizeClient(window, {640, 480});
    EXPECT_EQ(scrollLeft, 0);
    EXPECT_FALSE(testing_::scrollBar(window, platform::ScrollBar::HORIZONTAL).maximum > 0);
}

TEST_F(MainWindowTest, ADoubleClickOnAPageScrolledSidewaysReadsTheDayUnderIt) {
    start();
    testing_::resizeClient(window, {200, 480});
    platform::sendMessage(window, platform::WM_HSCROLL, platform::SB_THUMBPOSITION, 300);
    // 15 March 1995: line 5, columns 59 and 60, drawn from x = 2 + 57 * 8 - 300.
    testing_::leftDoubleClick(window, {2 + 57 * TEST_CHAR_WIDTH - 300 + 4, yOfLine(5, 1) + 8});
    EXPECT_TRUE(testing_::beeps().empty());
    EXPECT_EQ(srcMonth, 3);
    EXPECT_EQ(srcDay, 15);
}

// The yellow day lies wholly inside the client area.
void expectMarkedDayInSight(const std::vector<testing_::TextRun>& yellow, platform::Size client) {
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_GE(yellow[0].x, 0);
    EXPECT_LE(yellow[0].x + 2 * TEST_CHAR_WIDTH, client.width);
    EXPECT_GE(yellow[0].y, TEST_LINE_PITCH);
    EXPECT_LE(yellow[0].y + TEST_LINE_PITCH, client.height);
}

TEST_F(MainWindowTest, TheMarkedDayIsScrolledIntoSightAtStartAndAfterEveryCommand) {
    const platform::Size small{300, 200};
    testing_::setLargestClient(small);
    testing_::setToday({1995, 12, 15}); // line 31, columns 58 and 59
    start();
    ASSERT_EQ(testing_::clientSize(window), small);
    expectMarkedDayInSight(yellowRuns(), small);
    EXPECT_GT(scrollTop, 1);
    EXPECT_GT(scrollLeft, 0);

    // Scrolling away is the user's to do; a command brings the day back.
    testing_::clearDrawing();
    platform::sendMessage(window, platform::WM_VSCROLL, platform::SB_TOP, 0);
    platform::sendMessage(window, platform::WM_HSCROLL, platform::SB_LEFT, 0);
    EXPECT_TRUE(yellowRuns().empty());
    testing_::clearDrawing();
    choose(COMMAND_WEEK_FROM_MONDAY);
    expectMarkedDayInSight(yellowRuns(), small);

    // A command that hides the day leaves the page where it was.
    platform::sendMessage(window, platform::WM_VSCROLL, platform::SB_TOP, 0);
    choose(COMMAND_NEXT_YEAR);
    EXPECT_EQ(scrollTop, 0);
}

TEST_F(MainWindowTest, ACellInSightIsNotScrolledTo) {
    start();
    EXPECT_FALSE(scrollCellIntoView(window, 5, 59));
    EXPECT_EQ(scrollTop, 1);
    EXPECT_EQ(scrollLeft, 0);
    testing_::resizeClient(window, {200, 100});
    // Line 0 above the first line shown, column 2 in sight: only upwards.
    EXPECT_TRUE(scrollCellIntoView(window, 0, 2));
    EXPECT_EQ(scrollTop, 0);
    EXPECT_EQ(scrollLeft, 0);
    // Lines in sight of 100 pixels: 5; line 20 becomes the last of them.
    EXPECT_TRUE(scrollCellIntoView(window, 20, 70));
    EXPECT_EQ(scrollTop, 16);
    EXPECT_EQ(scrollLeft, 2 + 70 * TEST_CHAR_WIDTH + 2 - 200);
}

// --- When the page is built again ------------------------------------------------------------

// A mark in a column that every page leaves blank shows whether the page was built again.
constexpr int MARK_LINE = 3;
constexpr int MARK_COLUMN = 71;

void markThePage() {
    yearGrid[MARK_LINE * pageColumns + MARK_COLUMN] = '#';
}

bool pageWasRebuilt() {
    return yearGrid[MARK_LINE * pageColumns + MARK_COLUMN] == ' ';
}

struct RebuildCase {
    const char* what;
    int16_t kind;
    uint16_t year;
    int16_t oldStyleAtStart;
    void (*change)(WindowHandle window);
    bool rebuilt;
};

class RebuildTest : public MainWindowTest, public ::testing::WithParamInterface<RebuildCase> {};

void scrollOneLine(WindowHandle window) {
    platform::sendMessage(window, platform::WM_VSCROLL, platform::SB_LINEDOWN, 0);
}

void startWeekOnMondayAndRepaint(WindowHandle window) {
    platform::sendMessage(window, platform::WM_COMMAND, COMMAND_WEEK_FROM_MONDAY, 0);
}

void switchToFrenchAndRepaint(WindowHandle window) {
    language = FRENCH;
    repaintYearPage(window);
}

void chooseOldStyle(WindowHandle window) {
    platform::sendMessage(window, platform::WM_COMMAND, COMMAND_OLD_STYLE, 0);
}

void chooseNewStyle(WindowHandle window) {
    platform::sendMessage(window, platform::WM_COMMAND, COMMAND_NEW_STYLE, 0);
}

TEST_P(RebuildTest, ThePageIsBuiltAgainOnlyWhenItMust) {
    const RebuildCase& c = GetParam();
    writeSettings("[dayglass]\ntype=" + std::to_string(c.kind) +
                  "\nstyle=" + std::to_string(c.oldStyleAtStart) + "\n");
    start();
    showYear(c.year);
    markThePage();
    testing_::clearDrawing();

    c.change(window);
    EXPECT_EQ(pageWasRebuilt(), c.rebuilt);
    bool markDrawn = false;
    for (const auto& [y, text] : drawnLines()) {
        markDrawn = markDrawn || text.find('#') != std::string::npos;
    }
    EXPECT_EQ(markDrawn, !c.rebuilt);
}

INSTANTIATE_TEST_SUITE_P(
    PageCache, RebuildTest,
    ::testing::Values(
        RebuildCase{"civil, scrolled", GREGORIAN_STANDARD, 1995, 0, scrollOneLine, false},
        RebuildCase{"civil, week start", GREGORIAN_STANDARD, 1995, 0, startWeekOnMondayAndRepaint,
                    true},
        RebuildCase{"Republican, language", REPUBLICAN, 3, 0, switchToFrenchAndRepaint, true},
        RebuildCase{"standard, style", GREGORIAN_STANDARD, 1700, 0, chooseOldStyle, false},
        RebuildCase{"British after 1751, style", GREGORIAN_UK, 1800, 0, chooseOldStyle, false},
        RebuildCase{"British before 1752, to Old Style", GREGORIAN_UK, 1700, 0, chooseOldStyle,
                    true},
        RebuildCase{"British before 1752, to New Style", GREGORIAN_UK, 1700, 1, chooseNewStyle,
                    true},
        RebuildCase{"Old Style, scrolled", GREGORIAN_UK, 1700, 1, scrollOneLine, true},
        RebuildCase{"Hebrew, scrolled", HEBREW, 5755, 0, scrollOneLine, true}),
    [](const ::testing::TestParamInfo<RebuildCase>& test) {
        std::string name;
        for (const char c : std::string_view(test.param.what)) {
            if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                name += c;
            }
        }
        return name;
    });

} // namespace
