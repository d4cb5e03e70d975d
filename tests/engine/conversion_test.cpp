#include "engine_fixture.h"

namespace {

using ConversionTest = EngineTest;

struct ConversionCase {
    int16_t from;
    KindDate date;
    int16_t to;
    int32_t dayNumber;
    KindDate result;
};

TEST_F(ConversionTest, LandmarkDatesBetweenCalendars) {
    const ConversionCase cases[] = {
        {JULIAN, {1, 1, 1}, JULIAN, 1, {1, 1, 1}},
        {GREGORIAN_STANDARD, {5000, 12, 31}, JULIAN, 1826214, {5000, 11, 25}},
        {GREGORIAN_STANDARD, {5000, 12, 31}, HEBREW, 1826214, {8761, 2, 29}},
        {GREGORIAN_STANDARD, {5000, 12, 31}, ISLAMIC, 1826214, {4513, 11, 1}},
        {GREGORIAN_STANDARD, {1582, 10, 4}, GREGORIAN_STANDARD, 577737, {1582, 10, 4}},
        {GREGORIAN_STANDARD, {1582, 10, 15}, JULIAN, 577738, {1582, 10, 5}},
        {GREGORIAN_FRANCE, {1582, 12, 20}, JULIAN, 577804, {1582, 12, 10}},
        {GREGORIAN_UK, {1752, 9, 14}, JULIAN, 639799, {1752, 9, 3}},
        {GREGORIAN_STANDARD, {2000, 1, 1}, JULIAN, 730122, {1999, 12, 19}},
        {GREGORIAN_FRANCE, {2000, 1, 1}, HEBREW, 730122, {5760, 3, 23}},
        {GREGORIAN_UK, {2000, 1, 1}, ISLAMIC, 730122, {1420, 9, 24}},
        {GREGORIAN_UK, {2001, 1, 1}, GREGORIAN_STANDARD, 730488, {2001, 1, 1}},
        {GREGORIAN_STANDARD, {1995, 1, 1}, HEBREW, 728296, {5755, 3, 29}},
        {GREGORIAN_STANDARD, {1995, 1, 1}, ISLAMIC, 728296, {1415, 7, 29}},
        {GREGORIAN_STANDARD, {1995, 3, 15}, HEBREW, 728369, {5755, 6, 13}},
        {GREGORIAN_STANDARD, {1995, 5, 31}, ISLAMIC, 728446, {1416, 1, 1}},
        {GREGORIAN_STANDARD, {1995, 9, 25}, HEBREW, 728563, {5756, 0, 1}},
        {JULIAN, {622, 7, 16}, ISLAMIC, 227017, {1, 1, 1}},
        {JULIAN, {2, 9, 26}, HEBREW, 634, {3763, 0, 1}},
        {JULIAN, {3, 9, 15}, HEBREW, 988, {3764, 0, 1}},
        {GREGORIAN_STANDARD, {1792, 9, 22}, REPUBLICAN, 654417, {1, 1, 1}},
        {GREGORIAN_STANDARD, {1794, 7, 14}, REPUBLICAN, 655077, {2, 10, 26}},
        {GREGORIAN_STANDARD, {1799, 11, 9}, REPUBLICAN, 657021, {8, 2, 18}},
        {GREGORIAN_STANDARD, {1795, 9, 22}, REPUBLICAN, 655512, {3, 13, 6}},
        {GREGORIAN_STANDARD, {1805, 12, 31}, REPUBLICAN, 659264, {14, 4, 10}},
        {GREGORIAN_STANDARD, {1700, 2, 28}, JULIAN, 620608, {1700, 2, 18}},
        {GREGORIAN_STANDARD, {1700, 3, 1}, JULIAN, 620609, {1700, 2, 19}},
        {GREGORIAN_STANDARD, {1700, 3, 1}, GREGORIAN_UK, 620609, {1700, 2, 19}},
        {GREGORIAN_UK, {1700, 2, 29}, GREGORIAN_STANDARD, 620619, {1700, 3, 11}},
        // A reform gap and a day past the month's end count on, unchecked.
        {GREGORIAN_STANDARD, {1582, 10, 10}, GREGORIAN_FRANCE, 577733, {1582, 9, 30}},
        {GREGORIAN_STANDARD, {1995, 2, 30}, GREGORIAN_STANDARD, 728356, {1995, 3, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertDate(c.from, c.date, c.to), c.result) << c.date << " from " << c.from;
        EXPECT_EQ(dayNumber, c.dayNumber) << c.date << " from " << c.from;
        EXPECT_EQ(targetCalendar, c.to);
    }
}

TEST_F(ConversionTest, DaysAfterTheLastDayAreBeyondTheLimit) {
    const ConversionCase cases[] = {
        {GREGORIAN_STANDARD, {5001, 1, 1}, JULIAN, 1826215, {5000, 12, 31}},
        {GREGORIAN_FRANCE, {5001, 1, 1}, HEBREW, 1826215, {5000, 12, 31}},
        {GREGORIAN_UK, {5001, 1, 1}, ISLAMIC, 1826215, {5000, 12, 31}},
        {JULIAN, {5000, 11, 26}, GREGORIAN_STANDARD, 1826215, {5000, 11, 25}},
        {HEBREW, {8761, 3, 30}, GREGORIAN_STANDARD, 1826215, {8761, 3, 29}},
        {ISLAMIC, {4513, 11, 2}, JULIAN, 1826215, {4513, 11, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertDate(c.from, c.date, c.to), c.result) << c.date << " from " << c.from;
        EXPECT_EQ(dayNumber, c.dayNumber);
        EXPECT_EQ(targetCalendar, BEYOND_LIMIT);
    }
    // The last day itself is handled, in every kind; no day is refused at the low end.
    EXPECT_EQ(convertDate(JULIAN, {5000, 11, 25}, HEBREW), (KindDate{8761, 2, 29}));
    EXPECT_EQ(targetCalendar, HEBREW);
    EXPECT_EQ(hebrewDayOfYear, 89);
    convertDate(JULIAN, {1, 1, 1}, GREGORIAN_UK);
    EXPECT_EQ(targetCalendar, GREGORIAN_UK);
}

TEST_F(ConversionTest, OldStyleReadsAndWritesBritishYearsFrom25March) {
    oldStyle = 1;
    const ConversionCase cases[] = {
        {GREGORIAN_UK, {1750, 2, 10}, JULIAN, 639228, {1751, 2, 10}},
        {JULIAN, {1751, 3, 24}, GREGORIAN_UK, 639270, {1750, 3, 24}},
        {JULIAN, {1751, 3, 25}, GREGORIAN_UK, 639271, {1751, 3, 25}},
        {GREGORIAN_STANDARD, {1700, 4, 4}, GREGORIAN_UK, 620643, {1699, 3, 24}},
        // 1752 began on 1 January: its first months are never moved to 1751.
        {JULIAN, {1752, 2, 10}, GREGORIAN_UK, 639593, {1752, 2, 10}},
        {JULIAN, {1752, 3, 24}, GREGORIAN_UK, 639636, {1752, 3, 24}},
        {GREGORIAN_UK, {1752, 2, 10}, JULIAN, 639593, {1752, 2, 10}},
        // Dates of other kinds are never Old Style.
        {GREGORIAN_STANDARD, {1750, 2, 10}, JULIAN, 638852, {1750, 1, 30}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertDate(c.from, c.date, c.to), c.result) << c.date << " from " << c.from;
        EXPECT_EQ(dayNumber, c.dayNumber) << c.date;
    }
    oldStyle = 0;
    EXPECT_EQ(convertDate(GREGORIAN_STANDARD, {1700, 4, 4}, GREGORIAN_UK), (KindDate{1700, 3, 24}));
}

TEST_F(ConversionTest, EveryOldStylePageDayComesBackAsTheSamePageDate) {
    oldStyle = 1;
    // The Old Style pages run from 25 March 1 to 31 December 1751.
    for (int32_t n = julianDayCount(1, 3, 25); n <= julianDayCount(1751, 12, 31); ++n) {
        julianDate(n);
        const KindDate julian = dstDate();
        const KindDate british = convertDate(JULIAN, julian, GREGORIAN_UK);
        ASSERT_EQ(convertDate(GREGORIAN_UK, british, GREGORIAN_UK), british) << julian;
        ASSERT_EQ(dayNumber, n) << british;
        const bool beforeMarch25 = julian.month < 3 || (julian.month == 3 && julian.day < 25);
        ASSERT_EQ(british.year, beforeMarch25 ? julian.year - 1 : julian.year) << julian;
    }
}

TEST_F(ConversionTest, SourceRegistersAreLeftUntouched) {
    oldStyle = 1;
    for (int16_t from = GREGORIAN_STANDARD; from <= REPUBLICAN; ++from) {
        for (int16_t to = GREGORIAN_STANDARD; to <= REPUBLICAN; ++to) {
            const KindDate source = from == HEBREW       ? KindDate{5755, 7, 13}
                                    : from == ISLAMIC    ? KindDate{1415, 2, 3}
                                    : from == REPUBLICAN ? KindDate{3, 13, 6}
                                                         : KindDate{1701, 3, 2};
            convertDate(from, source, to);
            EXPECT_EQ(sourceCalendar, from);
            EXPECT_EQ((KindDate{srcYear, srcMonth, srcDay}), source) << from << " to " << to;
        }
    }
}

TEST_F(ConversionTest, TargetOutsideTheKindsOnlyGivesTheDayNumber) {
    convertDate(GREGORIAN_STANDARD, {1995, 3, 15}, JULIAN);
    const KindDate before = dstDate();
    convertDate(GREGORIAN_STANDARD, {2000, 1, 1}, BEYOND_LIMIT);
    EXPECT_EQ(dayNumber, 730122);
    EXPECT_EQ(dstDate(), before);
}

TEST_F(ConversionTest, HebrewSourceReadsAdarOfACommonYearAsEitherSlot) {
    EXPECT_EQ(dayNumberOf(HEBREW, {5756, 6, 1}), dayNumberOf(HEBREW, {5756, 7, 1}));
    EXPECT_EQ(convertDate(HEBREW, {5756, 6, 1}, HEBREW), (KindDate{5756, 6, 1}));
    EXPECT_EQ(convertDate(HEBREW, {5755, 6, 1}, HEBREW), (KindDate{5755, 5, 1}));
    EXPECT_EQ(convertDate(HEBREW, {5755, 8, 1}, HEBREW), (KindDate{5755, 7, 1}));
    EXPECT_EQ(convertDate(HEBREW, {5756, 8, 1}, HEBREW), (KindDate{5756, 7, 1}));
}

TEST_F(ConversionTest, EasterSundays) {
    const struct {
        int16_t year;
        KindDate easter;
    } cases[] = {
        {1995, {1995, 4, 16}}, {2000, {2000, 4, 23}}, {2008, {2008, 3, 23}}, {2011, {2011, 4, 24}},
        {2024, {2024, 3, 31}}, {2038, {2038, 4, 25}}, {1583, {1583, 4, 10}}, {1590, {1590, 4, 22}},
        {1700, {1700, 4, 11}}, {1818, {1818, 3, 22}}, {2204, {2204, 4, 22}}, {4000, {4000, 4, 9}},
        {5000, {5000, 3, 30}},
    };
    for (const auto& c : cases) {
        easterSunday(c.year);
        EXPECT_EQ(dstDate(), c.easter) << c.year;
    }
}

// Easter by another arithmetic of the same computus, the one Meeus gives after Butcher: a
// cross-check for every year, not the engine's own steps.
KindDate butcherEaster(int16_t y) {
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - b / 4 - g + 15) % 30;
    const int l = (32 + 2 * (b % 4) + 2 * (c / 4) - h - c % 4) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monthDay = h + l - 7 * m + 114;
    return dateOf(y, monthDay / 31, monthDay % 31 + 1);
}

TEST_F(ConversionTest, EasterIsTheSundayAfterThePaschalFullMoonInEveryYear) {
    for (int16_t y = 1583; y <= 5000; ++y) {
        const MonthDay moon = paschalFullMoon(y);
        ASSERT_TRUE((moon.month == 3 && moon.day >= 21) || (moon.month == 4 && moon.day <= 18))
            << y;
        const int32_t fullMoon = dayNumberOf(GREGORIAN_STANDARD, {y, moon.month, moon.day});
        easterSunday(y);
        const KindDate easter = dstDate();
        const int32_t day = dayNumberOf(GREGORIAN_STANDARD, easter);
        ASSERT_EQ(day % 7, 2) << y; // remainder 2 is a Sunday
        ASSERT_GT(day, fullMoon) << y;
        ASSERT_LE(day - fullMoon, 7) << y;
        ASSERT_TRUE((easter.month == 3 && easter.day >= 22) ||
                    (easter.month == 4 && easter.day <= 25))
            << y;
        ASSERT_EQ(easter, butcherEaster(y)) << y;
    }
}

// The nineteen full moons of one lunar cycle in the years 1900 to 2199, by year mod 19.
TEST_F(ConversionTest, PaschalFullMoonsOf1900To2199FollowOneCycle) {
    const MonthDay cycle[19] = {{4, 14}, {4, 3},  {3, 23}, {4, 11}, {3, 31}, {4, 18}, {4, 8},
                                {3, 28}, {4, 16}, {4, 5},  {3, 25}, {4, 13}, {4, 2},  {3, 22},
                                {4, 10}, {3, 30}, {4, 17}, {4, 7},  {3, 27}};
    for (int16_t y = 1900; y <= 2199; ++y) {
        ASSERT_EQ(paschalFullMoon(y), cycle[y % 19]) << y;
    }
    // Just outside, the century's corrections move the cycle by a day.
    EXPECT_EQ(paschalFullMoon(1899), (MonthDay{3, 26})); // the cycle's 27 March
    EXPECT_EQ(paschalFullMoon(2200), (MonthDay{3, 31})); // the cycle's 30 March
}

TEST_F(ConversionTest, PaschalFullMoonOfANegativeYearIsStillAFullMoonDate) {
    for (const int16_t y : std::initializer_list<int16_t>{-1, -18, -19, -32768}) {
        const MonthDay moon = paschalFullMoon(y);
        EXPECT_TRUE((moon.month == 3 && moon.day >= 21) || (moon.month == 4 && moon.day <= 18))
            << y;
    }
}

} // namespace
