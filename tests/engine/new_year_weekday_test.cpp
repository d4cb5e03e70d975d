#include "engine_fixture.h"

namespace {

using NewYearWeekdayTest = EngineTest;

TEST_F(NewYearWeekdayTest, PositionsOfFirstDays) {
    const struct {
        NewYearRule rule;
        int16_t year;
        int16_t fromSunday, fromMonday;
    } cases[] = {
        {RULE_JULIAN, 1, 7, 6},         {RULE_JULIAN, 1582, 2, 1},    {RULE_JULIAN, 1752, 4, 3},
        {RULE_REFORM_YEAR, 1582, 2, 1}, {RULE_GREGORIAN, 1583, 7, 6}, {RULE_GREGORIAN, 1584, 1, 7},
        {RULE_GREGORIAN, 1585, 3, 2},   {RULE_GREGORIAN, 1753, 2, 1}, {RULE_GREGORIAN, 1995, 1, 7},
        {RULE_GREGORIAN, 2000, 7, 6},   {RULE_GREGORIAN, 2024, 2, 1}, {RULE_GREGORIAN, 5000, 4, 3},
        {RULE_ISLAMIC, 1, 6, 5},        {RULE_ISLAMIC, 1416, 4, 3},   {RULE_ISLAMIC, 4513, 3, 2},
    };
    for (const auto& c : cases) {
        weekStartsSunday = 1;
        EXPECT_EQ(newYearWeekday(c.rule, c.year), c.fromSunday) << c.rule << " " << c.year;
        weekStartsSunday = 0;
        EXPECT_EQ(newYearWeekday(c.rule, c.year), c.fromMonday) << c.rule << " " << c.year;
    }
}

TEST_F(NewYearWeekdayTest, RulesOfEachKind) {
    EXPECT_EQ(newYearRule(GREGORIAN_UK, 1700), RULE_JULIAN);
    EXPECT_EQ(newYearRule(GREGORIAN_STANDARD, 1700), RULE_GREGORIAN);
    EXPECT_EQ(newYearRule(GREGORIAN_FRANCE, 1582), RULE_REFORM_YEAR);
    EXPECT_EQ(newYearRule(GREGORIAN_UK, 1752), RULE_REFORM_YEAR);
    EXPECT_EQ(newYearRule(GREGORIAN_STANDARD, 1581), RULE_JULIAN);
    EXPECT_EQ(newYearRule(JULIAN, 3000), RULE_JULIAN);
    EXPECT_EQ(newYearRule(ISLAMIC, 1), RULE_ISLAMIC);
    EXPECT_EQ(newYearRule(HEBREW, 5755), RULE_NONE);
    EXPECT_EQ(newYearRule(REPUBLICAN, 3), RULE_NONE);
}

// The first-day rules must agree with the weekday of the converted day number.
TEST_F(NewYearWeekdayTest, AgreesWithTheDayNumberOfEveryFirstDay) {
    const struct {
        int16_t kind;
        int16_t first, last;
    } ranges[] = {{GREGORIAN_STANDARD, 1, 5000},
                  {GREGORIAN_FRANCE, 1, 5000},
                  {GREGORIAN_UK, 1, 5000},
                  {JULIAN, 1, 5000},
                  {ISLAMIC, 1, 4513}};
    for (const auto& r : ranges) {
        for (int16_t y = r.first; y <= r.last; ++y) {
            const int32_t n = dayNumberOf(r.kind, {y, 1, 1});
            const int16_t sundayBased = static_cast<int16_t>((n + 5) % 7 + 1);
            weekStartsSunday = 1;
            ASSERT_EQ(newYearWeekday(newYearRule(r.kind, y), y), sundayBased) << r.kind << " " << y;
        }
    }
}

} // namespace
