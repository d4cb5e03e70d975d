// dayglass-cli page, run as the real program: the page text, the default year and marked
// day from the (faked) clock, reverse video, and refusals.

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "layout/yearpage.h"
#include "run_cli.h"

namespace {

using Args = std::vector<std::string>;

constexpr const char* markOn = "\x1b[7m";
constexpr const char* markOff = "\x1b[27m";

// Runs the program with its clock at a local time.
CliRun runAt(const char* localTime, const Args& args, bool onTerminal = false) {
    CliStart start = atLocalTime(localTime);
    start.onTerminal = onTerminal;
    return runCli(args, start);
}

// The page as the desktop program builds it, trimmed, in UTF-8.
std::string pageBuiltHere(int16_t kind, uint16_t year, bool mondayFirst, bool french,
                          bool oldStyleOn) {
    resetCalendarEngine();
    resetYearPage();
    viewCalendar = kind;
    viewYear = year;
    language = french ? FRENCH : ENGLISH;
    oldStyle = oldStyleOn ? 1 : 0;
    if (mondayFirst) {
        startWeekOnMonday();
    }
    buildPageWith(pageBuilderFor(year), year);
    std::string text;
    for (int line = 0; line < layoutLines[kind]; ++line) {
        const std::string_view shown = shownText(line);
        const std::size_t end = shown.find_last_not_of(' ');
        text += cp1252::toUtf8(shown.substr(0, end == std::string_view::npos ? 0 : end + 1));
        text += '\n';
    }
    resetCalendarEngine();
    resetYearPage();
    return text;
}

TEST(PageCommand, TheExamplesOfItsIssue) {
    const std::vector<std::string> standard = linesOf(runCli({"page", "standard", "1995"}).out);
    ASSERT_GT(standard.size(), 2U);
    // Page columns 9, 32 and 58: the printed line starts at page column 2.
    EXPECT_EQ(standard[2], "       JANUARY                FEBRUARY                  MARCH");
    EXPECT_EQ(linesOf(runCli({"page", "--no-title", "hebrew", "5755"}).out).size(), 45U);
    EXPECT_EQ(linesOf(runCli({"page", "--no-title", "republican", "14"}).out).size(), 13U);
    const std::vector<std::string> oldStyle =
        linesOf(runCli({"page", "--no-title", "--old-style", "uk", "1701"}).out);
    ASSERT_GT(oldStyle.size(), 3U);
    EXPECT_EQ(oldStyle[3].substr(0, 20), "      25 26 27 28 29");
}

// The window's caption centred over the 70 columns, then the page's blank first line.
TEST(PageCommand, ATitleLineNamesTheYearAndItsCalendar) {
    const struct {
        Args args;
        std::string title;
        std::vector<std::string> environment;
    } cases[] = {
        {{"page", "standard", "1995"}, std::string(27, ' ') + "1995 — Gregorian", {}},
        {{"page", "hebrew", "5755"}, std::string(28, ' ') + "5755 — Hebrew", {}},
        {{"page", "--french", "hebrew", "5755"}, std::string(27, ' ') + "5755 — Hébraïque", {}},
        {{"page", "uk", "1700"}, std::string(24, ' ') + "1700 — Gregorian (UK)", {}},
        {{"page", "--old-style", "uk", "1700"}, std::string(24, ' ') + "1700 — Gregorian (UK)", {}},
        {{"page", "uk", "1700"},
         std::string(20, ' ') + "1700 — Grégorien (Royaume-Uni)",
         {"LANG=fr_FR.UTF-8"}},
        {{"page", "--english", "france", "1582"},
         std::string(22, ' ') + "1582 — Gregorian (France)",
         {"LC_ALL=fr_FR.UTF-8"}},
        {{"page", "republican", "3"}, std::string(28, ' ') + "3 — Republican", {}},
        {{"page", "--french", "republican", "3"}, std::string(27, ' ') + "3 — Républicain", {}},
        {{"page", "islamic", "1416"}, std::string(28, ' ') + "1416 — Islamic", {}},
        {{"page", "julian", "5000"}, std::string(28, ' ') + "5000 — Julian", {}},
    };
    for (const auto& c : cases) {
        CliStart start;
        start.environment = c.environment;
        const CliRun run = runCli(c.args, start);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_GT(lines.size(), 3U);
        EXPECT_EQ(lines[0], c.title) << c.args.back();
        EXPECT_EQ(lines[1], "") << c.args.back();
        EXPECT_NE(lines[2], "") << c.args.back();
        Args untitled = c.args;
        untitled.insert(untitled.begin() + 1, "--no-title");
        EXPECT_EQ(runCli(untitled, start).out, run.out.substr(run.out.find('\n') + 1))
            << c.args.back();
    }
}

TEST(PageCommand, PrintsThePageOfTheDesktopProgram) {
    const struct {
        Args args;
        int16_t kind;
        uint16_t year;
        bool mondayFirst, french, oldStyle;
    } cases[] = {
        {{"page", "standard", "1995"}, GREGORIAN_STANDARD, 1995, false, false, false},
        {{"page", "--monday", "--french", "1", "1582"},
         GREGORIAN_STANDARD,
         1582,
         true,
         true,
         false},
        {{"page", "france", "1582", "--monday"}, GREGORIAN_FRANCE, 1582, true, false, false},
        {{"page", "uk", "1752"}, GREGORIAN_UK, 1752, false, false, false},
        {{"page", "uk", "1700"}, GREGORIAN_UK, 1700, false, false, false},
        {{"page", "--old-style", "--french", "uk", "1751"}, GREGORIAN_UK, 1751, false, true, true},
        {{"page", "--old-style", "uk", "1752"}, GREGORIAN_UK, 1752, false, false, true},
        {{"page", "julian", "5000"}, JULIAN, 5000, false, false, false},
        {{"page", "hebrew", "8761", "--french"}, HEBREW, 8761, false, true, false},
        {{"page", "islamic", "1416"}, ISLAMIC, 1416, false, false, false},
        {{"page", "--monday", "republican", "3"}, REPUBLICAN, 3, true, false, false},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.err, "");
        const std::string page = pageBuiltHere(c.kind, c.year, c.mondayFirst, c.french, c.oldStyle);
        ASSERT_NE(run.out.find('\n'), std::string::npos);
        EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), page)
            << c.args[1] << ' ' << c.args.back();
        EXPECT_EQ(page.front(), '\n'); // the blank line under the title
        const std::string title = pageTitle(c.kind, c.year, c.french ? FRENCH : ENGLISH);
        EXPECT_EQ(cp1252::fromUtf8(run.out.substr(0, run.out.find('\n'))),
                  std::string((70 - title.size()) / 2, ' ') + title);
    }
}

// Texts at their 0-based positions of a printed line, as code-page-1252 columns count them.
std::string placed(std::initializer_list<std::pair<std::size_t, const char*>> texts) {
    std::string line;
    for (const auto& [position, text] : texts) {
        line.resize(position, ' ');
        line += cp1252::fromUtf8(text);
    }
    return cp1252::toUtf8(line);
}

TEST(PageCommand, LinesAreUtf8WithoutTrailingBlanks) {
    const CliRun run = runCli({"page", "--french", "islamic", "1416"});
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 37U);
    EXPECT_EQ(lines[0], std::string(27, ' ') + "1416 — Islamique");
    EXPECT_EQ(lines[1], "");
    // Page columns 9, 31 and 55.
    EXPECT_EQ(lines[29], placed({{7, "SHAWWÂL"}, {29, "DHÛ'L-QA'DA"}, {53, "DHÛ'L-HIJJA"}}));
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.empty() || line.back() != ' ') << '"' << line << '"';
    }
}

// A page's lines with the two characters at `position` of line `line` in reverse video.
std::vector<std::string> withMarkedCell(const std::string& page, int line, std::size_t position) {
    std::vector<std::string> lines = linesOf(page);
    if (line >= 0) {
        std::string& marked = lines[static_cast<std::size_t>(line)];
        marked.insert(position + 2, markOff);
        marked.insert(position, markOn);
    }
    return lines;
}

constexpr int noMark = -1;

TEST(PageCommand, OpensOnTheYearHoldingTodayWithTodayMarked) {
    const struct {
        const char* localTime;
        Args args;
        std::string page; // the page shown
        int line;         // of the marked cell in the output
        std::size_t position;
    } cases[] = {
        {"1995-03-15 12:00:00",
         {"page", "--no-title", "--color=always"},
         pageBuiltHere(GREGORIAN_STANDARD, 1995, false, false, false),
         5,
         57},
        // A single digit: its blank tens character is marked too.
        {"1995-01-05 12:00:00",
         {"page", "--no-title", "--color=always", "standard", "1995"},
         pageBuiltHere(GREGORIAN_STANDARD, 1995, false, false, false),
         3,
         12},
        {"1995-03-15 12:00:00",
         {"page", "--no-title", "--monday", "--color=always"},
         pageBuiltHere(GREGORIAN_STANDARD, 1995, true, false, false),
         5,
         54},
        {"1996-04-15 12:00:00",
         {"page", "--no-title", "hebrew", "--color=always"},
         pageBuiltHere(HEBREW, 5756, false, false, false),
         25,
         3},
        {"1997-03-10 12:00:00",
         {"page", "--no-title", "hebrew", "--color=always"},
         pageBuiltHere(HEBREW, 5757, false, false, false),
         21,
         3},
        // 30 January 1701 (Julian) lies in the Old Style year 1700.
        {"1701-02-10 12:00:00",
         {"page", "--no-title", "uk", "--old-style", "--color=always"},
         pageBuiltHere(GREGORIAN_UK, 1700, false, false, true),
         34,
         36},
        {"2024-05-01 12:00:00",
         {"page", "--no-title", "republican", "--color=always"},
         pageBuiltHere(REPUBLICAN, 1, false, false, false),
         noMark,
         0},
        {"1995-03-15 12:00:00",
         {"page", "--no-title", "standard", "1996", "--color=always"},
         pageBuiltHere(GREGORIAN_STANDARD, 1996, false, false, false),
         noMark,
         0},
        {"1995-03-15 12:00:00",
         {"page", "--no-title", "--no-mark", "--color=always"},
         pageBuiltHere(GREGORIAN_STANDARD, 1995, false, false, false),
         noMark,
         0},
    };
    for (const auto& c : cases) {
        const CliRun run = runAt(c.localTime, c.args);
        ASSERT_EQ(run.exitStatus, 0) << c.localTime << ' ' << run.err;
        EXPECT_EQ(linesOf(run.out), withMarkedCell(c.page, c.line, c.position)) << c.localTime;
    }
}

// Today is the local date: here the clock still shows 1995 in UTC.
TEST(PageCommand, TodayIsTheLocalDate) {
    setenv("TZ", "UTC-13", 1);
    const CliRun run = runAt("1996-01-01 00:30:00", {"page", "--no-title", "--color=always"});
    unsetenv("TZ");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(linesOf(run.out),
              withMarkedCell(pageBuiltHere(GREGORIAN_STANDARD, 1996, false, false, false), 3, 3));
}

TEST(PageCommand, MarksTheDayAskedFor) {
    const struct {
        Args args;
        std::string page;
        int line;
        std::size_t position;
    } cases[] = {
        {{"page", "--no-title", "--mark", "13", "29", "--color", "hebrew", "5755"},
         pageBuiltHere(HEBREW, 5755, false, false, false),
         43,
         24},
        {{"page", "--no-title", "--color=always", "--mark", "13", "6", "republican", "3"},
         pageBuiltHere(REPUBLICAN, 3, false, false, false),
         39,
         40},
        {{"page", "--no-title", "--old-style", "--mark", "1", "25", "--color=always", "uk", "1701"},
         pageBuiltHere(GREGORIAN_UK, 1701, false, false, true),
         3,
         6},
    };
    for (const auto& c : cases) {
        const CliRun run = runAt("1995-03-15 12:00:00", c.args);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(linesOf(run.out), withMarkedCell(c.page, c.line, c.position)) << c.args.back();
    }
}

TEST(PageCommand, ReverseVideoOnlyOnATerminalThatWantsItUnlessAsked) {
    const struct {
        Args args;
        std::vector<std::string> environment;
        bool onTerminal;
        bool marked;
    } cases[] = {
        {{"page"}, {}, true, true},
        {{"page", "--color=auto"}, {}, true, true},
        {{"page", "--color=never"}, {}, true, false},
        {{"page"}, {}, false, false},
        {{"page", "--color=auto"}, {}, false, false},
        {{"page", "--color=always"}, {}, false, true},
        {{"page"}, {"NO_COLOR=1"}, true, false},
        {{"page"}, {"NO_COLOR="}, true, true},
        {{"page"}, {"TERM=dumb"}, true, false},
        {{"page"}, {"TERM=xterm"}, true, true},
        {{"page", "--color=auto"}, {"NO_COLOR=yes", "TERM=xterm"}, true, false},
        {{"page", "--color=always"}, {"NO_COLOR=1", "TERM=dumb"}, false, true},
        {{"page", "--color"}, {"NO_COLOR=1", "TERM=dumb"}, false, true},
        {{"page", "--color", "--color=never"}, {}, true, false},
    };
    for (const auto& c : cases) {
        std::string environment;
        for (const std::string& setting : c.environment) {
            environment += setting + ' ';
        }
        std::vector<std::string> settings = {"-u", "NO_COLOR", "TERM=xterm"};
        settings.insert(settings.end(), c.environment.begin(), c.environment.end());
        CliStart start = atLocalTime("1995-03-15 12:00:00", settings);
        start.onTerminal = c.onTerminal;
        const CliRun run = runCli(c.args, start);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.out.find(std::string(markOn) + "15" + markOff) != std::string::npos, c.marked)
            << c.args.back() << ' ' << environment
            << (c.onTerminal ? "on a terminal" : "in a file");
        EXPECT_EQ(linesOf(run.out).size(), 37U);
    }
}

} // namespace
