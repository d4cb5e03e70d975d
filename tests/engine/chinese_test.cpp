#include "engine/chinese.h"

#include <string>

#include "engine_fixture.h"

static std::ostream& operator<<(std::ostream& os, const ChineseDate& date) {
    return os << date.year << '-' << date.month << (date.leapMonth ? "L-" : "-") << date.day;
}

namespace {

using ChineseTest = EngineTest;

ChineseDate chineseDate(int year, int month, bool leap, int day) {
    return {static_cast<int16_t>(year), static_cast<int16_t>(month), leap,
            static_cast<int16_t>(day)};
}

int32_t gregorianDay(int y, int m, int d) {
    return dayNumberOf(GREGORIAN_STANDARD, dateOf(y, m, d));
}

// New years, their eves and leap months as the Hong Kong Observatory's Gregorian-Lunar
// conversion tables give them.
TEST_F(ChineseTest, DatesOfNewYearsAndLeapMonths) {
    struct Case {
        KindDate gregorian;
        ChineseDate chinese;
    };
    const Case cases[] = {
        {dateOf(2025, 1, 28), chineseDate(2024, 12, false, 29)},
        {dateOf(2025, 1, 29), chineseDate(2025, 1, false, 1)},
        {dateOf(2025, 7, 24), chineseDate(2025, 6, false, 30)},
        {dateOf(2025, 7, 25), chineseDate(2025, 6, true, 1)},
        {dateOf(2025, 8, 22), chineseDate(2025, 6, true, 29)},
        {dateOf(2025, 8, 23), chineseDate(2025, 7, false, 1)},
        {dateOf(2026, 2, 16), chineseDate(2025, 12, false, 29)},
        {dateOf(2026, 2, 17), chineseDate(2026, 1, false, 1)},
        {dateOf(2023, 3, 22), chineseDate(2023, 2, true, 1)},
        {dateOf(2033, 12, 22), chineseDate(2033, 11, true, 1)},
        {dateOf(2026, 12, 22), chineseDate(2026, 11, false, 14)},
    };
    for (const Case& c : cases) {
        const int32_t n = gregorianDay(c.gregorian.year, c.gregorian.month, c.gregorian.day);
        EXPECT_EQ(chineseDateOf(n), c.chinese) << c.gregorian;
        EXPECT_EQ(dayNumberOfChinese(c.chinese), n) << c.chinese;
    }
}

// Months whose new moon falls within minutes of midnight in China begin on the new moon's
// day (PyEphem's new moons: 6 February 2027 23:56, 3 February 2030 00:07, 3 February 1954
// 23:55 and 8 November 2018 00:02 in China), where ICU 72 puts them a day off; the month
// before each is a day shorter or longer.
TEST_F(ChineseTest, MonthsOfNewMoonsNearMidnight) {
    struct Case {
        KindDate gregorian;
        ChineseDate chinese;
    };
    const Case cases[] = {
        {dateOf(2027, 2, 5), chineseDate(2026, 12, false, 29)},
        {dateOf(2027, 2, 6), chineseDate(2027, 1, false, 1)},
        {dateOf(2027, 3, 7), chineseDate(2027, 1, false, 30)},
        {dateOf(2030, 2, 2), chineseDate(2029, 12, false, 30)},
        {dateOf(2030, 2, 3), chineseDate(2030, 1, false, 1)},
        {dateOf(1954, 2, 2), chineseDate(1953, 12, false, 29)},
        {dateOf(1954, 2, 3), chineseDate(1954, 1, false, 1)},
        {dateOf(2018, 11, 7), chineseDate(2018, 9, false, 30)},
        {dateOf(2018, 11, 8), chineseDate(2018, 10, false, 1)},
    };
    for (const Case& c : cases) {
        const int32_t n = gregorianDay(c.gregorian.year, c.gregorian.month, c.gregorian.day);
        EXPECT_EQ(chineseDateOf(n), c.chinese) << c.gregorian;
        EXPECT_EQ(dayNumberOfChinese(c.chinese), n) << c.chinese;
    }
    EXPECT_EQ(chineseDaysInYear(2026), 354); // 17 February 2026 to 5 February 2027
    EXPECT_EQ(chineseDaysInYear(2027), 354); // 6 February 2027 to 25 January 2028
}

// Years whose leap month the rule of the major solar terms puts a month before ICU 72's, a
// major term falling minutes after midnight in China on a month's first day (PyEphem); the
// published calendars of the Hong Kong Observatory and the Purple Mountain Observatory give
// these leap months. The months begin where ICU has them.
TEST_F(ChineseTest, LeapMonthsByTheMajorTermsNearMidnight) {
    struct Case {
        KindDate gregorian;
        ChineseDate chinese;
    };
    const Case cases[] = {
        {dateOf(1917, 3, 22), chineseDate(1917, 2, false, 29)},
        {dateOf(1917, 3, 23), chineseDate(1917, 2, true, 1)},
        {dateOf(1917, 4, 20), chineseDate(1917, 2, true, 29)},
        {dateOf(1917, 4, 21), chineseDate(1917, 3, false, 1)},
        {dateOf(1922, 6, 24), chineseDate(1922, 5, false, 29)},
        {dateOf(1922, 6, 25), chineseDate(1922, 5, true, 1)},
        {dateOf(1922, 7, 23), chineseDate(1922, 5, true, 29)},
        {dateOf(1922, 7, 24), chineseDate(1922, 6, false, 1)},
        {dateOf(1987, 7, 25), chineseDate(1987, 6, false, 30)},
        {dateOf(1987, 7, 26), chineseDate(1987, 6, true, 1)},
        {dateOf(1987, 8, 23), chineseDate(1987, 6, true, 29)},
        {dateOf(1987, 8, 24), chineseDate(1987, 7, false, 1)},
    };
    for (const Case& c : cases) {
        const int32_t n = gregorianDay(c.gregorian.year, c.gregorian.month, c.gregorian.day);
        EXPECT_EQ(chineseDateOf(n), c.chinese) << c.gregorian;
        EXPECT_EQ(dayNumberOfChinese(c.chinese), n) << c.chinese;
    }
    EXPECT_EQ(chineseLeapMonthOf(1917), 2);
    EXPECT_EQ(chineseLeapMonthOf(1922), 5);
    EXPECT_EQ(chineseLeapMonthOf(1987), 6);
}

TEST_F(ChineseTest, TheTableCoversEveryDayHandled) {
    // Day 1, 1 January 1 (Julian), in the eleventh month of year 0 (as ICU counts it).
    EXPECT_EQ(chineseDateOf(1), chineseDate(0, 11, false, 19));
    const std::optional<ChineseDate> last = chineseDateOf(lastDayHandled);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->year, lastChineseYear);
    // Outside the table: before year 0 began and from the first day of 5001.
    const int32_t firstDay = *dayNumberOfChinese(chineseDate(firstChineseYear, 1, false, 1));
    EXPECT_EQ(chineseDateOf(firstDay - 1), std::nullopt);
    const int16_t lastMonthDays = chineseMonthLength(lastChineseYear, 12, false);
    const int32_t yearAfter =
        *dayNumberOfChinese(chineseDate(lastChineseYear, 12, false, lastMonthDays)) + 1;
    EXPECT_TRUE(chineseDateOf(yearAfter - 1).has_value());
    EXPECT_EQ(chineseDateOf(yearAfter), std::nullopt);
}

TEST_F(ChineseTest, LeapMonthsAndLengths) {
    EXPECT_EQ(chineseLeapMonthOf(2020), 4);
    EXPECT_EQ(chineseLeapMonthOf(2023), 2);
    EXPECT_EQ(chineseLeapMonthOf(2024), 0);
    EXPECT_EQ(chineseLeapMonthOf(2025), 6);
    EXPECT_EQ(chineseLeapMonthOf(2033), 11);
    EXPECT_EQ(chineseMonthLength(2025, 6, false), 30);
    EXPECT_EQ(chineseMonthLength(2025, 6, true), 29);
    EXPECT_EQ(chineseMonthLength(2025, 12, false), 29);
    EXPECT_EQ(chineseDaysInYear(2024), 354); // 10 February 2024 to 28 January 2025
    EXPECT_EQ(chineseDaysInYear(2025), 384); // 29 January 2025 to 16 February 2026
}

TEST_F(ChineseTest, DatesTheCalendarDoesNotHaveAreRefused) {
    const ChineseDate refused[] = {
        chineseDate(2024, 6, true, 1),  // 2024 has no leap month
        chineseDate(2025, 5, true, 1),  // 2025's leap month follows the sixth
        chineseDate(2025, 6, true, 30), // 29 days
        chineseDate(2025, 12, false, 30),
        chineseDate(2025, 1, false, 31), // no month has 31 days
        chineseDate(2025, 1, false, 0),
        chineseDate(2025, 0, false, 1),
        chineseDate(2025, 13, false, 1),
        chineseDate(firstChineseYear - 1, 12, false, 1),
        chineseDate(lastChineseYear + 1, 1, false, 1),
    };
    for (const ChineseDate& date : refused) {
        EXPECT_EQ(dayNumberOfChinese(date), std::nullopt) << date;
    }
    EXPECT_EQ(chineseMonthLength(2024, 6, true), 0);
    EXPECT_EQ(chineseDaysInYear(lastChineseYear + 1), 0);
}

TEST_F(ChineseTest, SexagenaryNamesOfYears) {
    struct Case {
        int16_t year;
        const char* name;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {1984, "jiazi", "Rat", "Rat"},       {2025, "yisi", "Snake", "Serpent"},
        {2026, "bingwu", "Horse", "Cheval"}, {2043, "guihai", "Pig", "Cochon"},
        {0, "gengshen", "Monkey", "Singe"},  {2027, "dingwei", "Goat", "Ch\xE8vre"},
    };
    for (const Case& c : cases) {
        const Sexagenary cycle = sexagenaryOf(c.year);
        EXPECT_EQ(std::string(stemName(cycle.stem)) + branchName(cycle.branch), c.name) << c.year;
        EXPECT_STREQ(animalName(cycle.branch, ENGLISH), c.english) << c.year;
        EXPECT_STREQ(animalName(cycle.branch, FRENCH), c.french) << c.year;
    }
}

} // namespace
