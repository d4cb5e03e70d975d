#include "engine_fixture.h"

namespace {

using HebrewTest = EngineTest;

TEST_F(HebrewTest, LeapYearsOfTheCycle) {
    for (const int16_t y : std::initializer_list<int16_t>{5755, 5757, 5760, 3765, 8759}) {
        EXPECT_EQ(hebrewIsLeap(y), 1) << y;
    }
    for (const int16_t y : std::initializer_list<int16_t>{5756, 5758, 3763, 3764}) {
        EXPECT_EQ(hebrewIsLeap(y), 0) << y;
    }
}

TEST_F(HebrewTest, NewYearsAndYearKinds) {
    const struct {
        int16_t year;
        int16_t weekday; // of 1 Tishri, weeks from Sunday
        int16_t kind;
        int16_t length;
        KindDate tishri1; // Julian before 1582, Gregorian after
        int16_t calendar;
    } cases[] = {
        {3763, 3, REGULAR, 354, {2, 9, 26}, JULIAN},
        {3764, 7, COMPLETE, 355, {3, 9, 15}, JULIAN},
        {5756, 2, COMPLETE, 355, {1995, 9, 25}, GREGORIAN_STANDARD},
        {5757, 7, DEFICIENT, 383, {1996, 9, 14}, GREGORIAN_STANDARD},
        {5745, 5, REGULAR, 354, {1984, 9, 27}, GREGORIAN_STANDARD},     // Tuesday molad, common
        {5766, 3, REGULAR, 355 - 1, {2005, 10, 4}, GREGORIAN_STANDARD}, // Monday molad after leap
        {5755, 3, REGULAR, 384, {1994, 9, 6}, GREGORIAN_STANDARD},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hebrewYearLength(c.year), c.length) << c.year;
        hebrewNewYear(c.year);
        EXPECT_EQ(hebrewNewYearWeekday, c.weekday) << c.year;
        EXPECT_EQ(hebrewYearKind, c.kind) << c.year;
        EXPECT_EQ(dayNumberOf(HEBREW, {c.year, 1, 1}), dayNumberOf(c.calendar, c.tishri1))
            << c.year;
    }
    weekStartsSunday = 0;
    hebrewNewYear(5756);
    EXPECT_EQ(hebrewNewYearWeekday, 1);
    hebrewNewYear(5757);
    EXPECT_EQ(hebrewNewYearWeekday, 6);
}

TEST_F(HebrewTest, EveryYearHasALegalLengthAndItsNewYearOnAnAllowedDay) {
    for (int16_t y = 3763; y <= 8761; ++y) {
        const int16_t length = hebrewYearLength(y);
        const bool leap = hebrewIsLeap(y) == 1;
        ASSERT_TRUE(leap ? length >= 383 && length <= 385 : length >= 353 && length <= 355) << y;
        // 1 Tishri never falls on a Sunday, Wednesday or Friday.
        ASSERT_TRUE(hebrewNewYearWeekday == 2 || hebrewNewYearWeekday == 3 ||
                    hebrewNewYearWeekday == 5 || hebrewNewYearWeekday == 7)
            << y;
    }
}

TEST_F(HebrewTest, BlockTableHoldsTheSumsOfItsYears) {
    int32_t total = 6; // 633, the day before 1 Tishri 3763, less 627
    for (int block = 0; block < 9; ++block) {
        for (int y = 3763 + 500 * block; y < 3763 + 500 * (block + 1); ++y) {
            total += hebrewYearLength(static_cast<int16_t>(y));
        }
        EXPECT_EQ(hebrewBlockDays[block], total) << block;
    }
    EXPECT_EQ(hebrewYearStart(3763), 633);
    EXPECT_EQ(hebrewYearStart(4263), 183251);
}

TEST_F(HebrewTest, DaysIntoTheYearWalkTheSlots) {
    EXPECT_EQ(hebrewDaysIntoYear(5756, 6, 1), 150);
    EXPECT_EQ(hebrewDaysIntoYear(5756, 7, 1), 150);
    EXPECT_EQ(hebrewDaysIntoYear(5756, 8, 1), 179);
    EXPECT_EQ(hebrewDaysIntoYear(5755, 7, 1), 179); // Adar II follows a 30-day Adar I
    EXPECT_EQ(hebrewDaysIntoYear(5755, 13, 29), 384);
}

TEST_F(HebrewTest, ResultSlotsAndRegistersDescribeTheResultYear) {
    const struct {
        int32_t n;
        KindDate date;
        int16_t dayOfYear;
    } cases[] = {
        {1826214, {8761, 2, 29}, 89}, {730122, {5760, 3, 23}, 0}, {728563, {5756, 0, 1}, 1},
        {634, {3763, 0, 1}, 1},       {988, {3764, 0, 1}, 1},     {987, {3763, 12, 29}, 354},
    };
    for (const auto& c : cases) {
        hebrewDateOf(c.n);
        EXPECT_EQ(dstDate(), c.date) << c.n;
        if (c.dayOfYear != 0) {
            EXPECT_EQ(hebrewDayOfYear, c.dayOfYear) << c.n;
        }
    }
    hebrewDateOf(728563);
    EXPECT_EQ(hebrewYearKind, COMPLETE);
    EXPECT_EQ(hebrewNewYearWeekday, 2);
}

} // namespace
