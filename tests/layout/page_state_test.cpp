// What the page keeps between builds: its length per kind, the choice of builder, the week
// start, and the marked day as the program opens and after a conversion.

#include <array>
#include <string>

#include "layout_fixture.h"

namespace {

using PageStateTest = LayoutTest;

TEST_F(PageStateTest, LayoutLinesStartAtTheirInitialValues) {
    const std::array<int16_t, lastKind + 1> initial = {36, 36, 36, 36, 36, 45, 36,
                                                       42, 36, 36, 36, 45, 45, 36};
    EXPECT_EQ(layoutLines, initial);
    showPage({HEBREW, 5756});
    showPage({REPUBLICAN, 14});
    resetYearPage();
    EXPECT_EQ(layoutLines, initial);
}

TEST_F(PageStateTest, EachBuilderSetsTheLengthOfItsOwnKind) {
    showPage({HEBREW, 5755});
    EXPECT_EQ(layoutLines[HEBREW], 45);
    showPage({HEBREW, 5756});
    EXPECT_EQ(layoutLines[HEBREW], 36);
    showPage({REPUBLICAN, 14});
    EXPECT_EQ(layoutLines[REPUBLICAN], 13);
    showPage({HEBREW, 5755});
    EXPECT_EQ(layoutLines[REPUBLICAN], 13) << "a page that is not rebuilt keeps its length";
    showPage({REPUBLICAN, 13});
    EXPECT_EQ(layoutLines[REPUBLICAN], 42);
}

TEST_F(PageStateTest, LeavingOldStyleGivesTheBritishPageFourBands) {
    showPage({GREGORIAN_UK, 1700, false, false, true});
    EXPECT_EQ(layoutLines[GREGORIAN_UK], 45);
    showPage({GREGORIAN_UK, 1700});
    EXPECT_EQ(layoutLines[GREGORIAN_UK], 36);
    for (int line = 36; line < pageLines; ++line) {
        EXPECT_EQ(pageText(line, 0, pageColumns - 1), std::string(pageColumns, ' '))
            << "line " << line;
    }
}

TEST_F(PageStateTest, DigitCharIsTheDigitOfAValue) {
    EXPECT_EQ(digitChar(0), '0');
    EXPECT_EQ(digitChar(9), '9');
}

TEST_F(PageStateTest, TheBuilderFollowsKindStyleAndYear) {
    struct Choice {
        int16_t kind;
        bool oldStyle;
        uint16_t year;
        PageBuilder builder;
    };
    const Choice choices[] = {
        {GREGORIAN_UK, true, 1751, PageBuilder::oldStyleYear},
        {GREGORIAN_UK, true, 1, PageBuilder::oldStyleYear},
        {GREGORIAN_UK, true, 1752, PageBuilder::civil},
        {GREGORIAN_UK, false, 1700, PageBuilder::civil},
        {GREGORIAN_STANDARD, true, 1700, PageBuilder::civil},
        {JULIAN, true, 1700, PageBuilder::civil},
        {HEBREW, true, 5755, PageBuilder::hebrew},
        {REPUBLICAN, false, 3, PageBuilder::civil},
        {ISLAMIC, false, 1416, PageBuilder::civil},
    };
    for (const Choice& c : choices) {
        viewCalendar = c.kind;
        oldStyle = c.oldStyle ? 1 : 0;
        EXPECT_EQ(pageBuilderFor(c.year), c.builder) << "kind " << c.kind << " year " << c.year;
    }
}

std::string abbreviations(int first) {
    std::string text;
    for (int j = first; j < first + 7; ++j) {
        text += std::string(weekdayAbbreviations[j].data()) + (j + 1 < first + 7 ? " " : "");
    }
    return text;
}

TEST_F(PageStateTest, WeekStartRotatesBothLanguagesTogether) {
    const WeekdayAbbreviationTable initial = weekdayAbbreviations;
    startWeekOnMonday();
    EXPECT_EQ(weekStartsSunday, 0);
    EXPECT_EQ(abbreviations(0), "Mo Tu We Th Fr Sa Su");
    EXPECT_EQ(abbreviations(frenchAbbreviationOffset), "Lu Ma Me Je Ve Sa Di");
    startWeekOnSunday();
    EXPECT_EQ(weekStartsSunday, 1);
    EXPECT_EQ(weekdayAbbreviations, initial);
    // The name table points at the rotated strings.
    startWeekOnMonday();
    EXPECT_STREQ(monthNames[englishWeekdayAbbreviations], "Mo");
    EXPECT_STREQ(monthNames[frenchWeekdayAbbreviations + 6], "Di");
}

struct ConvertedDayCase {
    int16_t kind;
    uint16_t year;
    bool oldStyleShift;
    int16_t month; // as a conversion leaves it in dstMonth
    int16_t day;
    int16_t slot;
};

TEST_F(PageStateTest, AConvertedDayTakesTheSlotOfItsPage) {
    const ConvertedDayCase cases[] = {
        // The Old Style year runs from 25 March to 24 March.
        {GREGORIAN_UK, 1700, true, 3, 24, 13},
        {GREGORIAN_UK, 1700, true, 3, 25, 1},
        {GREGORIAN_UK, 1700, true, 4, 1, 2},
        {GREGORIAN_UK, 1700, true, 7, 4, 5},
        {GREGORIAN_UK, 1700, true, 12, 31, 10},
        {GREGORIAN_UK, 1700, true, 1, 31, 11},
        {GREGORIAN_UK, 1700, true, 2, 1, 12},
        {GREGORIAN_UK, 1700, false, 3, 24, 3},
        // Hebrew months come from a conversion numbered from 0; a common year has no Adar II.
        {HEBREW, 5757, false, 0, 1, 1},
        {HEBREW, 5757, false, 5, 1, 6},
        {HEBREW, 5757, false, 6, 1, 7},
        {HEBREW, 5757, false, 12, 29, 13},
        {HEBREW, 5756, false, 4, 1, 5},
        {HEBREW, 5756, false, 6, 10, 6},
        {HEBREW, 5756, false, 7, 26, 7},
        {HEBREW, 5756, false, 12, 29, 12},
        {GREGORIAN_STANDARD, 1995, false, 3, 15, 3},
        {REPUBLICAN, 3, false, 13, 6, 13},
    };
    for (const ConvertedDayCase& c : cases) {
        viewCalendar = c.kind;
        viewYear = c.year;
        dstMonth = c.month;
        dstDay = c.day;
        markerShown = 0;
        markConvertedDay(c.oldStyleShift);
        EXPECT_EQ(markerShown, 1);
        EXPECT_EQ(markerMonth, c.slot) << "kind " << c.kind << " month " << c.month;
        EXPECT_EQ(markerDay, c.day);
    }
}

struct OpeningCase {
    const char* name;
    int16_t kind;
    bool oldStyle;
    int16_t year, month, day; // standard Gregorian: today
    uint16_t viewYear;
    int16_t slot;
    int16_t markedDay;
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

const OpeningCase openingCases[] = {
    {"Standard", GREGORIAN_STANDARD, false, 1995, 3, 15, 1995, 3, 15},
    {"JulianIsThirteenDaysBehind", JULIAN, false, 2000, 1, 1, 1999, 12, 19},
    {"HebrewCommonYearNisan", HEBREW, false, 1996, 4, 15, 5756, 7, 26},
    {"HebrewCommonYearAdar", HEBREW, false, 1996, 3, 1, 5756, 6, 10},
    {"HebrewLeapYearAdarII", HEBREW, false, 1997, 3, 10, 5757, 7, 1},
    {"Islamic", ISLAMIC, false, 2000, 1, 1, 1420, 9, 24},
    {"RepublicanInsideItsYears", REPUBLICAN, false, 1800, 1, 1, 8, 4, 11},
    {"RepublicanOutsideItsYearsOpensAtYear1", REPUBLICAN, false, 2024, 5, 1, 1, 0, 0},
    {"BritishNewStyle", GREGORIAN_UK, true, 2024, 3, 10, 2024, 3, 10},
    {"OldStyleFebruaryBelongsToTheYearBefore", GREGORIAN_UK, true, 1701, 2, 10, 1700, 11, 30},
    {"OldStyleMarch24", GREGORIAN_UK, true, 1701, 4, 4, 1700, 13, 24},
    {"OldStyleMarch25", GREGORIAN_UK, true, 1701, 4, 5, 1701, 1, 25},
    {"OldStyleApril", GREGORIAN_UK, true, 1701, 4, 15, 1701, 2, 4},
};

class OpeningTest : public LayoutTest, public ::testing::WithParamInterface<OpeningCase> {};

// Today opens the year that holds it, marked; the marked cell reads back as today.
TEST_P(OpeningTest, TodayIsMarkedOnItsYear) {
    const OpeningCase& c = GetParam();
    viewCalendar = c.kind;
    oldStyle = c.oldStyle ? 1 : 0;
    showStandardDate(c.year, c.month, c.day);
    EXPECT_EQ(viewYear, c.viewYear);
    EXPECT_EQ(markerShown, 1);
    EXPECT_EQ(markerMonth, c.slot);
    EXPECT_EQ(markerDay, c.markedDay);

    buildPageWith(pageBuilderFor(viewYear), viewYear);
    if (c.slot == 0) {
        EXPECT_FALSE(locateMarkedDay());
        return;
    }
    ASSERT_TRUE(locateMarkedDay());
    decodeDayAt(markerLine * pageColumns + markerColumn + 1);
    targetCalendar = GREGORIAN_STANDARD;
    convert();
    EXPECT_EQ(dstYear, c.year);
    EXPECT_EQ(dstMonth, c.month);
    EXPECT_EQ(dstDay, c.day);
}

INSTANTIATE_TEST_SUITE_P(StartUp, OpeningTest, ::testing::ValuesIn(openingCases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
