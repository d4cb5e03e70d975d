// The marked day found on the page, and clicked cells read back into dates.

#include <string>

#include "layout_fixture.h"

namespace {

struct LocateCase {
    const char* name;
    PageSetup page;
    int16_t slot;
    int16_t day;
    bool found;
    int line;
    int column;
};

void PrintTo(const LocateCase& c, std::ostream* os) {
    *os << c.name;
}

const LocateCase locateCases[] = {
    {"StandardSundayFirst", {GREGORIAN_STANDARD, 1995}, 3, 15, true, 5, 59},
    {"StandardMondayFirst", {GREGORIAN_STANDARD, 1995, true}, 3, 15, true, 5, 56},
    {"SingleDigitDay", {GREGORIAN_STANDARD, 1995}, 1, 5, true, 3, 14},
    {"HebrewLeapYearElulAlone", {HEBREW, 5755}, 13, 29, true, 43, 26},
    {"HebrewCommonYearNisan", {HEBREW, 5756}, 7, 1, true, 21, 14},
    {"RepublicanComplementaryDay", {REPUBLICAN, 3}, 13, 2, true, 39, 30},
    {"RepublicanSixthComplementaryDay", {REPUBLICAN, 3}, 13, 6, true, 39, 42},
    {"RepublicanBrumaire", {REPUBLICAN, 3}, 2, 25, true, 5, 48},
    {"OldStyleLoneMarch", {GREGORIAN_UK, 1701, false, false, true}, 13, 1, true, 39, 26},
    {"OldStyleMarch25", {GREGORIAN_UK, 1701, false, false, true}, 1, 25, true, 3, 8},
    {"OldStyleFebruaryOfNextYear", {GREGORIAN_UK, 1701, false, false, true}, 12, 28, true, 33, 68},
    // Days the page does not show.
    {"NoThirteenthMonthInAStandardYear", {GREGORIAN_STANDARD, 1995}, 13, 1, false, 0, 0},
    {"NoFebruary30", {GREGORIAN_STANDARD, 1995}, 2, 30, false, 0, 0},
    {"NoSixthComplementaryDayInACommonYear", {REPUBLICAN, 1}, 13, 6, false, 0, 0},
    {"NoLoneMonthInAHebrewCommonYear", {HEBREW, 5756}, 13, 1, false, 0, 0},
    {"NoJanuaryOnTheOldStylePageOf1751",
     {GREGORIAN_UK, 1751, false, false, true},
     11,
     1,
     false,
     0,
     0},
    {"NoNivose11InRepublicanYear14", {REPUBLICAN, 14}, 4, 11, false, 0, 0},
    {"NoDayOfARepublicanStartUpOutsideItsYears", {REPUBLICAN, 1}, 0, 0, false, 0, 0},
    {"NoSlotBeyond13", {HEBREW, 5755}, 14, 1, false, 0, 0},
    {"NoDay32", {GREGORIAN_STANDARD, 1995}, 1, 32, false, 0, 0},
};

class LocateTest : public LayoutTest, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(LocateTest, FindsTheCellOfTheMarkedDay) {
    const LocateCase& c = GetParam();
    showPage(c.page);
    // A search that fails leaves the place of the last one.
    markerLine = 7;
    markerColumn = 11;
    markerMonth = c.slot;
    markerDay = c.day;
    ASSERT_EQ(locateMarkedDay(), c.found);
    EXPECT_EQ(markerLine, c.found ? c.line : 7);
    EXPECT_EQ(markerColumn, c.found ? c.column : 11);
}

INSTANTIATE_TEST_SUITE_P(MarkedDays, LocateTest, ::testing::ValuesIn(locateCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct DecodeCase {
    const char* name;
    PageSetup page;
    int line;
    int column;
    int16_t month;
    int16_t day;
    int16_t weekday;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

const DecodeCase decodeCases[] = {
    {"TensDigit", {GREGORIAN_STANDARD, 1995}, 5, 59, 3, 15, 4},
    {"UnitsDigit", {GREGORIAN_STANDARD, 1995}, 5, 60, 3, 15, 4},
    {"MondayFirstKeepsTheWeekday", {GREGORIAN_STANDARD, 1995, true}, 5, 57, 3, 15, 4},
    {"SingleDigit", {GREGORIAN_STANDARD, 1995}, 3, 15, 1, 5, 5},
    {"LastDayOfTheYear", {GREGORIAN_STANDARD, 1995}, 35, 51, 12, 31, 1},
    {"MondayFirstSunday", {GREGORIAN_STANDARD, 1995, true}, 3, 21, 1, 1, 1},
    {"IslamicThirdBlock", {ISLAMIC, 1416}, 3, 69, 3, 1, 7},
    {"HebrewLeapYearElul", {HEBREW, 5755}, 43, 26, 13, 29, 1},
    {"HebrewLeapYearAdarII", {HEBREW, 5755}, 21, 18, 7, 1, 6},
    {"HebrewLeapYearAdarI", {HEBREW, 5755}, 13, 51, 6, 5, 1},
    {"HebrewCommonYearNisanSkipsAdarII", {HEBREW, 5756}, 21, 15, 8, 1, 5},
    {"HebrewCommonYearAdar", {HEBREW, 5756}, 12, 60, 6, 1, 4},
    {"RepublicanComplementaryDay", {REPUBLICAN, 3}, 39, 43, 13, 6, 6},
    {"RepublicanSecondBlock", {REPUBLICAN, 3}, 5, 48, 2, 25, 5},
    {"RepublicanDecadi", {REPUBLICAN, 3}, 4, 32, 1, 20, 10},
    {"OldStyleLoneMarch", {GREGORIAN_UK, 1701, false, false, true}, 39, 27, 3, 1, 1},
    {"OldStyleMarch25", {GREGORIAN_UK, 1701, false, false, true}, 3, 9, 3, 25, 3},
    {"OldStyleJanuary", {GREGORIAN_UK, 1701, false, false, true}, 30, 39, 1, 1, 5},
    {"OldStyleFebruary", {GREGORIAN_UK, 1701, false, false, true}, 30, 51, 2, 1, 1},
    {"OldStyleDecember", {GREGORIAN_UK, 1701, false, false, true}, 30, 6, 12, 1, 2},
    {"NewStyleBritishJanuaryIsMonth1", {GREGORIAN_UK, 1701}, 3, 21, 1, 4, 7},
};

class DecodeTest : public LayoutTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeTest, ReadsTheDateOfTheCell) {
    const DecodeCase& c = GetParam();
    showPage(c.page);
    const int16_t weekday = decodeDayAt(c.line * pageColumns + c.column);
    EXPECT_EQ(sourceCalendar, c.page.kind);
    EXPECT_EQ(srcYear, static_cast<int16_t>(c.page.year));
    EXPECT_EQ(srcMonth, c.month);
    EXPECT_EQ(srcDay, c.day);
    EXPECT_EQ(weekday, c.weekday);
}

INSTANTIATE_TEST_SUITE_P(ClickedCells, DecodeTest, ::testing::ValuesIn(decodeCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Window geometry of the tests below: 8-pixel characters, 16-pixel lines.
constexpr int charWidth = 8;
constexpr int linePitch = 16;

int16_t pointX(int column) {
    return static_cast<int16_t>((column - 2) * charWidth + charWidth / 2);
}

int16_t pointY(int line, int scrollTop) {
    return static_cast<int16_t>((line - scrollTop + 1) * linePitch + linePitch / 2);
}

TEST_F(LayoutTest, APointOnADigitGivesItsPageOffset) {
    showPage({GREGORIAN_STANDARD, 1995});
    for (const int scrollTop : {0, 1, 4}) {
        EXPECT_EQ(dayDigitAt(pointX(59), pointY(5, scrollTop), charWidth, linePitch, scrollTop),
                  5 * pageColumns + 59);
        EXPECT_EQ(dayDigitAt(pointX(60), pointY(5, scrollTop), charWidth, linePitch, scrollTop),
                  5 * pageColumns + 60);
    }
    // The left and bottom edges of a character belong to it.
    EXPECT_EQ(dayDigitAt(57 * charWidth, 6 * linePitch - 1, charWidth, linePitch, 1),
              5 * pageColumns + 59);
}

TEST_F(LayoutTest, APointOffTheDigitsIsAMiss) {
    showPage({GREGORIAN_STANDARD, 1995});
    struct Miss {
        const char* what;
        int x, y, scrollTop;
    };
    const Miss misses[] = {
        {"blank between cells", pointX(61), pointY(5, 1), 1},
        {"blank tens of a single digit", pointX(14), pointY(3, 1), 1},
        {"month name", pointX(10), pointY(1, 1), 1},
        {"weekday row", pointX(2), pointY(2, 1), 1},
        {"margin above the first drawn line", pointX(3), linePitch / 2, 0},
        {"right of the 70 drawn characters", 70 * charWidth, pointY(3, 1), 1},
        {"below the page", pointX(3), pointY(50, 40), 40},
    };
    for (const Miss& miss : misses) {
        EXPECT_EQ(dayDigitAt(miss.x, miss.y, charWidth, linePitch, miss.scrollTop), std::nullopt)
            << miss.what;
    }
}

TEST_F(LayoutTest, NoHitBeforeAnythingWasMeasured) {
    showPage({GREGORIAN_STANDARD, 1995});
    EXPECT_EQ(dayDigitAt(pointX(3), pointY(3, 1), 0, linePitch, 1), std::nullopt);
    EXPECT_EQ(dayDigitAt(pointX(3), pointY(3, 1), charWidth, 0, 1), std::nullopt);
}

} // namespace
