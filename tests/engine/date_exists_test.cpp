#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "engine/calendar.h"
#include "engine_fixture.h"

namespace {

using DateExistsTest = EngineTest;

struct DateCase {
    int16_t kind;
    int32_t y, m, d;
    bool oldStyle;
};

std::ostream& operator<<(std::ostream& os, const DateCase& c) {
    return os << c.kind << ' ' << c.y << '-' << c.m << '-' << c.d
              << (c.oldStyle ? " old style" : "");
}

TEST_F(DateExistsTest, DatesThatExist) {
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
        // convert() writes 1 January to 24 March 1752 as Old Style 1751, and the first days
        // of year 1 as Old Style year 0.
        {GREGORIAN_UK, 1751, 2, 29, true},
        {GREGORIAN_UK, 1751, 3, 24, true},
        {GREGORIAN_UK, 1752, 2, 29, true},
        {GREGORIAN_UK, 0, 1, 1, true},
        {GREGORIAN_UK, 0, 3, 24, true},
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

TEST_F(DateExistsTest, DatesThatDoNotExist) {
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
        {GREGORIAN_UK, 1751, 2, 30, true},  // Old Style 1751: February of 1752 has 29 days
        {GREGORIAN_UK, 0, 3, 25, true},     // Old Style year 0 began before the first day
        {GREGORIAN_UK, 0, 1, 1, false},
        {GREGORIAN_STANDARD, 0, 1, 1, true},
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

struct YearRun {
    int16_t kind;
    int16_t firstYear, lastYear;
    bool oldStyle;
};

constexpr YearRun yearRuns[] = {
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
    {GREGORIAN_UK, 0, 3, true}, // Old Style year 0 holds the first days
    {JULIAN, 1, 8, false},
    {JULIAN, 4996, 5000, false},
    {HEBREW, 3764, 3770, false},
    {HEBREW, 5750, 5760, false},
    {HEBREW, 8755, 8761, false},
    {ISLAMIC, 1, 31, false},
    {ISLAMIC, 4500, 4513, false},
    {REPUBLICAN, 1, 14, false},
};

// The dates accepted in a run of years must be exactly the days of those years: ordered by
// day number they follow one another without a repeat or a hole.
TEST_F(DateExistsTest, AcceptedDatesAreEveryDayOnce) {
    for (const YearRun& run : yearRuns) {
        oldStyle = run.oldStyle ? 1 : 0;
        std::vector<int32_t> days;
        for (int16_t y = run.firstYear; y <= run.lastYear; ++y) {
            for (int16_t m = 0; m <= 14; ++m) {
                for (int16_t d = 0; d <= 32; ++d) {
                    if (!dateExists(run.kind, y, m, d, run.oldStyle)) {
                        continue;
                    }
                    days.push_back(dayNumberOf(run.kind, {y, m, d}));
                }
            }
        }
        ASSERT_FALSE(days.empty());
        std::sort(days.begin(), days.end());
        for (std::size_t i = 1; i < days.size(); ++i) {
            ASSERT_EQ(days[i], days[i - 1] + 1)
                << run.kind << ' ' << run.firstYear << " to " << run.lastYear
                << (run.oldStyle ? " old style" : "");
        }
    }
}

// The short roads of the Julian, Gregorian and Hebrew kinds give a day number exactly where the
// date exists and lies within the days handled, and the same one as the conversion; 0
// elsewhere.
TEST_F(DateExistsTest, ShortRoadDayNumberAgreesWithTheConversion) {
    for (const YearRun& run : yearRuns) {
        if (run.kind > HEBREW) {
            continue;
        }
        oldStyle = run.oldStyle ? 1 : 0;
        for (int32_t y = run.firstYear - 1; y <= run.lastYear + 1; ++y) {
            for (int32_t m = -1; m <= 14; ++m) {
                for (int32_t d = -1; d <= 33; ++d) {
                    int32_t expected = 0;
                    if (dateExists(run.kind, y, m, d, run.oldStyle)) {
                        const int32_t n =
                            dayNumberOf(run.kind, {static_cast<int16_t>(y), static_cast<int16_t>(m),
                                                   static_cast<int16_t>(d)});
                        if (n <= lastDayHandled) {
                            expected = n;
                        }
                    }
                    const int32_t shortRoad =
                        run.kind == HEBREW ? hebrewDayNumberOf(y, m, d)
                                           : civilDayNumberOf(run.kind, y, m, d, run.oldStyle);
                    ASSERT_EQ(shortRoad, expected) << DateCase{run.kind, y, m, d, run.oldStyle};
                }
            }
        }
    }
}

} // namespace
