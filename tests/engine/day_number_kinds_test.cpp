#include "engine_fixture.h"

namespace {

using DayNumberKindsTest = EngineTest;

struct RoadCase {
    int16_t from;
    KindDate date;
    int16_t to;
    KindDate result;
};

TEST_F(DayNumberKindsTest, ConvertDateTakesTheDayNumberBothWays) {
    const RoadCase cases[] = {
        // Nowruz, the Ethiopian and Coptic new year, the Indian new year after a leap year
        {GREGORIAN_STANDARD, {2025, 3, 21}, PERSIAN, {1404, 1, 1}},
        {GREGORIAN_STANDARD, {2025, 9, 11}, ETHIOPIC, {2018, 1, 1}},
        {GREGORIAN_STANDARD, {2025, 9, 11}, COPTIC, {1742, 1, 1}},
        {GREGORIAN_STANDARD, {2025, 3, 22}, INDIAN, {1947, 1, 1}},
        {GREGORIAN_STANDARD, {2024, 3, 21}, INDIAN, {1946, 1, 1}}, // a Gregorian leap year
        {GREGORIAN_STANDARD, {2027, 1, 4}, PERSIAN, {1405, 10, 14}},
        {PERSIAN, {1404, 1, 1}, JULIAN, {2025, 3, 8}},
        {COPTIC, {1743, 13, 6}, GREGORIAN_STANDARD, {2027, 9, 11}},
        {INDIAN, {1948, 10, 1}, ISLAMIC, {1448, 7, 12}},
        {ETHIOPIC, {2019, 4, 13}, PERSIAN, {1405, 10, 1}},
        // the first days, in the registers' kinds
        {JULIAN, {622, 3, 18}, PERSIAN, {1, 1, 1}},
        {JULIAN, {284, 8, 29}, COPTIC, {1, 1, 1}},
        {JULIAN, {8, 8, 29}, ETHIOPIC, {1, 1, 1}},
        {JULIAN, {79, 3, 24}, INDIAN, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertDate(c.from, c.date, c.to), c.result) << c.date << " from " << c.from;
        EXPECT_EQ(targetCalendar, c.to);
        const int32_t n = dayNumber;
        EXPECT_EQ(dayNumberOf(c.to, c.result), n) << c.result << " of " << c.to;
    }
}

TEST_F(DayNumberKindsTest, ADayBeforeTheFirstDayHasNoDate) {
    const struct {
        int16_t kind;
        KindDate julianDayBefore;
    } cases[] = {
        {PERSIAN, {622, 3, 17}},
        {COPTIC, {284, 8, 28}},
        {ETHIOPIC, {8, 8, 28}},
        {INDIAN, {79, 3, 23}},
    };
    for (const auto& c : cases) {
        dstYear = 7;
        dstDay = 9;
        const KindDate result = convertDate(JULIAN, c.julianDayBefore, c.kind);
        EXPECT_EQ(result, (KindDate{7, 0, 9})) << c.kind; // only the month written, 0
        EXPECT_FALSE(dateOfDayIn(c.kind, dayNumber)) << c.kind;
        EXPECT_TRUE(dateOfDayIn(c.kind, dayNumber + 1)) << c.kind;
    }
}

TEST_F(DayNumberKindsTest, ADatePastTheLastDayGivesTheLastDayInItsKind) {
    const struct {
        int16_t kind;
        KindDate dayAfterLast;
        KindDate last;
    } cases[] = {
        {PERSIAN, {4379, 10, 11}, {4379, 10, 10}},
        {ETHIOPIC, {4993, 3, 30}, {4993, 3, 29}},
        {COPTIC, {4718, 1, 1}, {4717, 3, 29}},
        {INDIAN, {4922, 10, 11}, {4922, 10, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertDate(c.kind, c.last, GREGORIAN_STANDARD), (KindDate{5000, 12, 31}));
        EXPECT_EQ(convertDate(c.kind, c.dayAfterLast, JULIAN), c.last) << c.kind;
        EXPECT_EQ(targetCalendar, BEYOND_LIMIT);
        EXPECT_EQ(yearRangeOf(c.kind).last, c.last.year);
    }
}

TEST_F(DayNumberKindsTest, OnlyTheDaysOfEachMonthExist) {
    const struct {
        int16_t kind;
        KindDate date;
        bool exists;
    } cases[] = {
        {PERSIAN, {1403, 12, 30}, true}, // a leap year's Esfand
        {PERSIAN, {1404, 12, 30}, false},
        {PERSIAN, {1404, 6, 31}, true},
        {PERSIAN, {1404, 7, 31}, false},
        {PERSIAN, {1404, 13, 1}, false},
        {COPTIC, {1743, 13, 6}, true}, // before a Julian leap year
        {COPTIC, {1742, 13, 6}, false},
        {COPTIC, {1742, 14, 1}, false},
        {ETHIOPIC, {2019, 13, 6}, true},
        {ETHIOPIC, {2018, 13, 6}, false},
        {ETHIOPIC, {2018, 12, 31}, false},
        {INDIAN, {1946, 1, 31}, true}, // Chaitra of a Gregorian leap year
        {INDIAN, {1947, 1, 31}, false},
        {INDIAN, {1947, 6, 31}, true},
        {INDIAN, {1947, 7, 31}, false},
        {INDIAN, {0, 12, 30}, false},
        {INDIAN, {1947, 0, 1}, false},
        {PERSIAN, {4380, 1, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateExists(c.kind, c.date.year, c.date.month, c.date.day, false), c.exists)
            << c.date << " of " << c.kind;
    }
}

TEST_F(DayNumberKindsTest, ChineseMonthsAreSlotsOfTheirYearAndUmmAlQuraItsOwn) {
    // 1 August 2025 lies in the leap sixth month, the seventh slot of 2025
    EXPECT_EQ(convertDate(GREGORIAN_STANDARD, {2025, 8, 1}, CHINESE), (KindDate{2025, 7, 8}));
    EXPECT_EQ(chineseMonthOfSlot(2025, 7).month, 6);
    EXPECT_TRUE(chineseMonthOfSlot(2025, 7).leap);
    EXPECT_EQ(chineseMonthOfSlot(2025, 8).month, 7);
    EXPECT_FALSE(chineseMonthOfSlot(2025, 8).leap);
    EXPECT_EQ(chineseSlotOf(2025, 6, true), 7);
    EXPECT_EQ(chineseSlotOf(2024, 6, true), 0);
    EXPECT_EQ(monthsInYearOf(CHINESE, 2025), 13);
    EXPECT_EQ(monthsInYearOf(CHINESE, 2024), 12);
    EXPECT_TRUE(dateExists(CHINESE, 2025, 13, 1, false));
    EXPECT_FALSE(dateExists(CHINESE, 2024, 13, 1, false));
    EXPECT_EQ(monthNameInYear(CHINESE, 2025, 7, ENGLISH), "Leap month 6");
    EXPECT_EQ(monthNameInYear(CHINESE, 2025, 7, FRENCH), "6e mois intercalaire");
    EXPECT_EQ(monthNameInYear(CHINESE, 2025, 1, FRENCH), "1er mois");
    EXPECT_EQ(monthNameInYear(CHINESE, 2025, 13, ENGLISH), "Month 12");
    EXPECT_EQ(dayAndMonthInYear(CHINESE, 2025, 1, 1, FRENCH), "1er jour du 1er mois");
    EXPECT_EQ(dayAndMonthInYear(CHINESE, 2025, 7, 15, FRENCH), "15e jour du 6e mois intercalaire");
    EXPECT_EQ(dayAndMonthInYear(CHINESE, 2025, 7, 15, ENGLISH), "15 Leap month 6");
    EXPECT_EQ(dayAndMonthInYear(PERSIAN, 1405, 1, 1, FRENCH), "1 FARVARDIN");
    // the Umm al-Qura day that the tabular calendar puts a day later
    EXPECT_EQ(convertDate(GREGORIAN_STANDARD, {2026, 12, 22}, UMM_AL_QURA),
              (KindDate{1448, 7, 13}));
    EXPECT_EQ(convertDate(GREGORIAN_STANDARD, {2026, 12, 22}, ISLAMIC), (KindDate{1448, 7, 12}));
    EXPECT_EQ(dayNumberOf(UMM_AL_QURA, {1448, 7, 13}), dayNumber);
    EXPECT_FALSE(dateOfDayIn(CHINESE, dayNumberOf(CHINESE, {1, 1, 1}) - 1));
}

TEST_F(DayNumberKindsTest, MonthNamesInBothLanguages) {
    EXPECT_STREQ(monthName(PERSIAN, 1, ENGLISH), "FARVARDIN");
    EXPECT_STREQ(monthName(PERSIAN, 12, FRENCH), "ESFAND");
    EXPECT_STREQ(monthName(COPTIC, 13, ENGLISH), "PI KOGI ENAVOT");
    EXPECT_STREQ(monthName(ETHIOPIC, 13, ENGLISH), "PAGUME");
    EXPECT_STREQ(monthName(ETHIOPIC, 1, FRENCH), "M\xC4SK\xC4R\xC4M");
    EXPECT_STREQ(monthName(INDIAN, 12, ENGLISH), "PHALGUNA");
    EXPECT_STREQ(monthName(UMM_AL_QURA, 7, FRENCH), "RAJAB");
}

} // namespace
