#include "engine_fixture.h"

namespace {

using ArithmeticTest = EngineTest;

TEST_F(ArithmeticTest, JulianDayCountOfLandmarkDates) {
    const struct {
        KindDate date;
        int32_t count;
    } cases[] = {
        {{1, 1, 1}, 1},           {{1582, 10, 4}, 577737},
        {{1752, 9, 2}, 639798},   {{5000, 11, 25}, 1826214},
        {{1996, 12, 30}, 729038}, {{4, 12, 31}, 1461},
        {{1996, 13, 1}, 729040}, // a month past December counts on into the next year
    };
    for (const auto& c : cases) {
        EXPECT_EQ(julianDayCount(c.date.year, c.date.month, c.date.day), c.count) << c.date;
    }
}

TEST_F(ArithmeticTest, JulianDateAroundTheFourYearCycle) {
    const struct {
        int32_t n;
        KindDate date;
    } cases[] = {
        {365, {1, 12, 31}},       {366, {2, 1, 1}},  {1460, {4, 12, 30}},
        {1461, {4, 12, 31}},      {1462, {5, 1, 1}}, {729038, {1996, 12, 30}},
        {729039, {1996, 12, 31}}, {60, {1, 3, 1}},   {1155, {4, 2, 29}},
    };
    for (const auto& c : cases) {
        julianDate(c.n);
        EXPECT_EQ(dstDate(), c.date) << c.n;
    }
}

TEST_F(ArithmeticTest, GregorianDateAfterEachReform) {
    const struct {
        int32_t n;
        int16_t first, reformYear;
        KindDate date;
    } cases[] = {
        {1, 78, 1582, {1582, 10, 15}},  {17, 78, 1582, {1582, 10, 31}},
        {18, 78, 1582, {1582, 11, 1}},  {47, 78, 1582, {1582, 11, 30}},
        {48, 78, 1582, {1582, 12, 1}},  {78, 78, 1582, {1582, 12, 31}},
        {79, 78, 1582, {1583, 1, 1}},   {1, 12, 1582, {1582, 12, 20}},
        {12, 12, 1582, {1582, 12, 31}}, {13, 12, 1582, {1583, 1, 1}},
        {1, 109, 1752, {1752, 9, 14}},  {17, 109, 1752, {1752, 9, 30}},
        {18, 109, 1752, {1752, 10, 1}}, {109, 109, 1752, {1752, 12, 31}},
        {110, 109, 1752, {1753, 1, 1}},
    };
    for (const auto& c : cases) {
        gregorianDateAfterReform(c.n, c.first, c.reformYear);
        EXPECT_EQ(dstDate(), c.date) << c.n << " after " << c.reformYear;
    }
}

TEST_F(ArithmeticTest, LeapYearsOfEveryKind) {
    const struct {
        int16_t year;
        int standard, france, uk, julian;
    } cases[] = {
        {1600, 1, 1, 1, 1}, {1700, 0, 0, 1, 1}, {1752, 1, 1, 1, 1}, {1800, 0, 0, 0, 1},
        {1900, 0, 0, 0, 1}, {2100, 0, 0, 0, 1}, {2000, 1, 1, 1, 1}, {1582, 0, 0, 0, 0},
        {1500, 1, 1, 1, 1}, {1995, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isLeapYear(GREGORIAN_STANDARD, c.year), c.standard) << c.year;
        EXPECT_EQ(isLeapYear(GREGORIAN_FRANCE, c.year), c.france) << c.year;
        EXPECT_EQ(isLeapYear(GREGORIAN_UK, c.year), c.uk) << c.year;
        EXPECT_EQ(isLeapYear(JULIAN, c.year), c.julian) << c.year;
    }
    for (const int16_t y :
         std::initializer_list<int16_t>{2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29, 32, 1415}) {
        EXPECT_EQ(isLeapYear(ISLAMIC, y), 1) << y;
    }
    for (const int16_t y : std::initializer_list<int16_t>{1, 3, 30, 60, 1416}) {
        EXPECT_EQ(isLeapYear(ISLAMIC, y), 0) << y;
    }
    for (int16_t y = 1; y <= 14; ++y) {
        EXPECT_EQ(isLeapYear(REPUBLICAN, y), y == 3 || y == 7 || y == 11) << y;
    }
}

TEST_F(ArithmeticTest, IslamicDayNumbers) {
    EXPECT_EQ(islamicYearStart(1), 0);
    EXPECT_EQ(islamicYearStart(2), 354);
    EXPECT_EQ(islamicYearStart(31), 10631);
    EXPECT_EQ(islamicYearStart(1416), 501429);
    const struct {
        KindDate date;
        int32_t n;
    } cases[] = {
        {{1, 1, 1}, 227017},    {{1, 12, 29}, 227370},    {{2, 12, 30}, 227725},
        {{3, 1, 1}, 227726},    {{30, 12, 29}, 237647},   {{31, 1, 1}, 237648},
        {{1416, 1, 1}, 728446}, {{4513, 11, 1}, 1826214},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(islamicDayNumber(c.date.year, c.date.month, c.date.day), c.n) << c.date;
        islamicDateOf(c.n);
        EXPECT_EQ(dstDate(), c.date) << c.n;
    }
}

TEST_F(ArithmeticTest, RepublicanDayNumbers) {
    const struct {
        KindDate date;
        int32_t n;
    } cases[] = {
        {{1, 1, 1}, 654417},  {{3, 13, 6}, 655512},  {{2, 13, 5}, 655146},
        {{14, 1, 1}, 659165}, {{14, 4, 10}, 659264},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(republicanDayNumber(c.date.year, c.date.month, c.date.day), c.n) << c.date;
        republicanDateOf(c.n);
        EXPECT_EQ(dstDate(), c.date) << c.n;
    }
    // Outside the fourteen years only the month is written, as 0.
    for (const int32_t n : {654416, 659265, 1}) {
        dstYear = 77;
        dstDay = 77;
        republicanDateOf(n);
        EXPECT_EQ(dstMonth, 0) << n;
        EXPECT_EQ(dstYear, 77);
        EXPECT_EQ(dstDay, 77);
    }
}

} // namespace
