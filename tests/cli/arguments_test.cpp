#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "engine/calendar.h"

namespace {

class ArgumentsTest : public ::testing::Test {
  protected:
    void SetUp() override { resetCalendarEngine(); }
    void TearDown() override { resetCalendarEngine(); }
};

TEST_F(ArgumentsTest, KindsByNameOrNumber) {
    const struct {
        const char* text;
        int16_t kind;
    } accepted[] = {
        {"standard", GREGORIAN_STANDARD},
        {"france", GREGORIAN_FRANCE},
        {"uk", GREGORIAN_UK},
        {"julian", JULIAN},
        {"hebrew", HEBREW},
        {"islamic", ISLAMIC},
        {"republican", REPUBLICAN},
        {"1", GREGORIAN_STANDARD},
        {"5", HEBREW},
        {"7", REPUBLICAN},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(parseKind(c.text), c.kind) << c.text;
        EXPECT_EQ(parseKind(kindName(c.kind)), c.kind);
    }
    for (const char* text :
         {"", "0", "8", "01", "Standard", "gregorian", "beyond-limit", " 1", "1 ", "standard "}) {
        EXPECT_THROW(parseKind(text), UsageError) << '"' << text << '"';
    }
}

TEST_F(ArgumentsTest, IntegersAreStrictDecimals) {
    const struct {
        const char* text;
        int32_t value;
    } accepted[] = {
        {"0", 0}, {"1995", 1995}, {"-4", -4}, {"007", 7}, {"2147483647", 2147483647},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(parseInteger(c.text, "YEAR"), c.value) << c.text;
    }
    for (const char* text : {"", "-", "+5", " 5", "5 ", "12abc", "0x10", "1e3", "1.5", "٣",
                             "2147483648", "-2147483649", "99999999999999999999"}) {
        EXPECT_THROW(parseInteger(text, "YEAR"), UsageError) << '"' << text << '"';
    }
    EXPECT_EQ(parseIntegerIn("1583", "YEAR", 1583, 5000), 1583);
    EXPECT_EQ(parseIntegerIn("5000", "YEAR", 1583, 5000), 5000);
    EXPECT_THROW(parseIntegerIn("1582", "YEAR", 1583, 5000), UsageError);
    EXPECT_THROW(parseIntegerIn("5001", "YEAR", 1583, 5000), UsageError);
}

TEST_F(ArgumentsTest, MessagesNameTheArgumentOnOneLine) {
    try {
        parseInteger("19\n95", "YEAR");
        FAIL() << "accepted";
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "YEAR '19?95' is not a whole number");
    }
}

struct DateCase {
    int16_t kind;
    int32_t y, m, d;
    bool oldStyle;
};

std::ostream& operator<<(std::ostream& os, const DateCase& c) {
    return os << kindName(c.kind) << ' ' << c.y << '-' << c.m << '-' << c.d
              << (c.oldStyle ? " old style" : "");
}

TEST_F(ArgumentsTest, DatesThatExist) {
    const DateCase cases[] = {
        {GREGORIAN_STANDARD, 1, 1, 1, false},
        {GREGORIAN_STANDARD, 5000, 12, 31, false},
        {GREGORIAN_STANDARD, 1582, 10, 4, false}, // the days around each reform gap
        {GREGORIAN_STANDARD, 1582, 10, 15, false},
        {GREGORIAN_FRANCE, 1582, 12, 9, false},
        {GREGORIAN_FRANCE, 1582, 12, 20, false},
        {GREGORIAN_FRANCE, 1582, 10, 10, false}, // the standard gap is not the French one
        {GREGORIAN_UK, 1752, 9, 2, false},
        {GREGORIAN_UK, 1752, 9, 14, false},
        {GREGORIAN_UK, 1582, 10, 10, false},
        {GREGORIAN_STANDARD, 2000, 2, 29, false},
        {GREGORIAN_STANDARD, 1500, 2, 29, false}, // Julian leap rule before the reform
        {GREGORIAN_UK, 1700, 2, 29, false},
        {JULIAN, 1700, 2, 29, false},
        {JULIAN, 5000, 12, 31, false},     // beyond the last day handled, yet a date
        {GREGORIAN_UK, 1747, 2, 29, true}, // Old Style 1747: February of 1748
        {GREGORIAN_UK, 1751, 3, 25, true}, // the first day of the Old Style year 1751
        {HEBREW, 3764, 1, 1, false},
        {HEBREW, 8761, 13, 29, false},
        {HEBREW, 5756, 2, 30, false}, // complete year: Heshvan has 30 days
        {HEBREW, 5756, 3, 30, false},
        {HEBREW, 5756, 6, 29, false}, // the one Adar of a common year
        {HEBREW, 5755, 6, 30, false}, // Adar I of a leap year
        {HEBREW, 5755, 7, 29, false}, // Adar II
        {ISLAMIC, 1, 1, 1, false},
        {ISLAMIC, 2, 12, 30, false}, // leap year
        {ISLAMIC, 4513, 12, 29, false},
        {REPUBLICAN, 1, 1, 1, false},
        {REPUBLICAN, 3, 13, 6, false}, // sixth complementary day of a leap year
        {REPUBLICAN, 2, 13, 5, false},
        {REPUBLICAN, 14, 4, 10, false}, // 10 Nivôse XIV
    };
    for (const DateCase& c : cases) {
        EXPECT_TRUE(dateExists(c.kind, c.y, c.m, c.d, c.oldStyle)) << c;
    }
}

TEST_F(ArgumentsTest, DatesThatDoNotExist) {
    const DateCase cases[] = {
        {GREGORIAN_STANDARD, 0, 1, 1, false},
        {GREGORIAN_STANDARD, 5001, 1, 1, false},
        {GREGORIAN_STANDARD, 1995, 2, 30, false},
        {GREGORIAN_STANDARD, 1995, 4, 31, false},
        {GREGORIAN_STANDARD, 1995, 0, 1, false},
        {GREGORIAN_STANDARD, 1995, 13, 1, false},
        {GREGORIAN_STANDARD, 1995, 1, 0, false},
        {GREGORIAN_STANDARD, 1995, 1, -1, false},
        {GREGORIAN_STANDARD, 1582, 10, 5, false}, // reform gaps
        {GREGORIAN_STANDARD, 1582, 10, 14, false},
        {GREGORIAN_FRANCE, 1582, 12, 10, false},
        {GREGORIAN_FRANCE, 1582, 12, 19, false},
        {GREGORIAN_UK, 1752, 9, 3, false},
        {GREGORIAN_UK, 1752, 9, 13, false},
        {GREGORIAN_STANDARD, 1700, 2, 29, false},
        {GREGORIAN_STANDARD, 1900, 2, 29, false},
        {GREGORIAN_UK, 1800, 2, 29, false},
        {GREGORIAN_UK, 1751, 2, 29, false}, // New Style 1751 is common
        {GREGORIAN_UK, 1750, 2, 29, true},  // Old Style 1750: February of 1751
        {GREGORIAN_UK, 1751, 2, 28, true},  // Old Style 1751 began on 25 March
        {GREGORIAN_UK, 1751, 3, 24, true},
        {GREGORIAN_UK, 1752, 9, 3, true},
        {JULIAN, 1701, 2, 29, false},
        {HEBREW, 3763, 1, 1, false},
        {HEBREW, 8762, 1, 1, false},
        {HEBREW, 5756, 7, 1, false}, // Adar II in a common year
        {HEBREW, 5756, 6, 30, false},
        {HEBREW, 5757, 2, 30, false}, // deficient year: Heshvan and Kislev have 29 days
        {HEBREW, 5757, 3, 30, false},
        {HEBREW, 5755, 7, 30, false},
        {HEBREW, 5755, 14, 1, false},
        {HEBREW, 5755, 0, 1, false},
        {ISLAMIC, 1, 12, 30, false},
        {ISLAMIC, 4514, 1, 1, false},
        {ISLAMIC, 1, 13, 1, false},
        {REPUBLICAN, 0, 1, 1, false},
        {REPUBLICAN, 15, 1, 1, false},
        {REPUBLICAN, 2, 13, 6, false}, // sixth complementary day of a common year
        {REPUBLICAN, 3, 13, 7, false},
        {REPUBLICAN, 1, 1, 31, false},
        {REPUBLICAN, 1, 14, 1, false},
        {REPUBLICAN, 14, 4, 11, false}, // after 10 Nivôse XIV
        {REPUBLICAN, 14, 5, 1, false},
        {BEYOND_LIMIT, 2000, 1, 1, false},
    };
    for (const DateCase& c : cases) {
        EXPECT_FALSE(dateExists(c.kind, c.y, c.m, c.d, c.oldStyle)) << c;
    }
}

// The dates accepted in a run of years must be exactly the days of those years: ordered by
// day number they follow one another without a repeat or a hole.
struct YearRun {
    int16_t kind;
    int16_t firstYear, lastYear;
    bool oldStyle;
};

TEST_F(ArgumentsTest, AcceptedDatesAreEveryDayOnce) {
    const YearRun runs[] = {
        {GREGORIAN_STANDARD, 1, 3, false},
        {GREGORIAN_STANDARD, 1580, 1584, false},
        {GREGORIAN_STANDARD, 1699, 1701, false},
        {GREGORIAN_STANDARD, 1899, 1901, false},
        {GREGORIAN_STANDARD, 1999, 2001, false},
        {GREGORIAN_STANDARD, 4998, 5000, false},
        {GREGORIAN_FRANCE, 1580, 1584, false},
        {GREGORIAN_UK, 1580, 1584, false},
        {GREGORIAN_UK, 1699, 1701, false},
        {GREGORIAN_UK, 1750, 1754, false},
        {GREGORIAN_UK, 1698, 1751, true},
        {JULIAN, 1, 8, false},
        {JULIAN, 4996, 5000, false},
        {HEBREW, 3764, 3770, false},
        {HEBREW, 5750, 5760, false},
        {HEBREW, 8755, 8761, false},
        {ISLAMIC, 1, 31, false},
        {ISLAMIC, 4500, 4513, false},
        {REPUBLICAN, 1, 14, false},
    };
    for (const YearRun& run : runs) {
        oldStyle = run.oldStyle ? 1 : 0;
        std::vector<int32_t> days;
        for (int16_t y = run.firstYear; y <= run.lastYear; ++y) {
            for (int16_t m = 0; m <= 14; ++m) {
                for (int16_t d = 0; d <= 32; ++d) {
                    if (!dateExists(run.kind, y, m, d, run.oldStyle)) {
                        continue;
                    }
                    sourceCalendar = targetCalendar = run.kind;
                    srcYear = y;
                    srcMonth = m;
                    srcDay = d;
                    convert();
                    days.push_back(dayNumber);
                }
            }
        }
        ASSERT_FALSE(days.empty());
        std::sort(days.begin(), days.end());
        for (std::size_t i = 1; i < days.size(); ++i) {
            ASSERT_EQ(days[i], days[i - 1] + 1)
                << kindName(run.kind) << ' ' << run.firstYear << " to " << run.lastYear
                << (run.oldStyle ? " old style" : "");
        }
    }
}

TEST_F(ArgumentsTest, SourceDatesAreCheckedWhole) {
    const std::string_view valid[] = {"hebrew", "5755", "7", "13"};
    const SourceDate date = parseSourceDate(valid, false);
    EXPECT_EQ(date.kind, HEBREW);
    EXPECT_EQ(date.year, 5755);
    EXPECT_EQ(date.month, 7);
    EXPECT_EQ(date.day, 13);

    const std::vector<std::vector<std::string_view>> refused = {
        {"hebrew", "5756", "7", "1"},    {"standard", "5001", "1", "1"},
        {"standard", "x", "1", "1"},     {"standard", "2000", "1", "1x"},
        {"gregorian", "2000", "1", "1"}, {"uk", "1751", "2", "29"}, // New Style 1751 is common
    };
    for (const auto& args : refused) {
        EXPECT_THROW(parseSourceDate(args, false), UsageError) << args[0] << ' ' << args[1];
    }
    const std::string_view oldStyleLeapDay[] = {"uk", "1747", "2", "29"};
    EXPECT_NO_THROW(parseSourceDate(oldStyleLeapDay, true));
}

} // namespace
