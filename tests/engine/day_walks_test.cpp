// The engine finds the date of a day by arithmetic and tables; these tests find it the slow
// way, walking the calendars day by day from their first days with nothing but month lengths
// and leap rules, and compare every day of the range, the first and the last included.

#include "engine_fixture.h"

namespace {

using DayWalkTest = EngineTest;

// The day after a Julian or Gregorian date, by month lengths and the calendar's leap rule.
KindDate nextCivilDay(KindDate date, bool gregorian) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int y = date.year;
    const bool leap = y % 4 == 0 && (!gregorian || y % 100 != 0 || y % 400 == 0);
    const int length = lengths[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
    if (date.day < length) {
        return dateOf(y, date.month, date.day + 1);
    }
    return date.month == 12 ? dateOf(y + 1, 1, 1) : dateOf(y, date.month + 1, 1);
}

// Julian until the kind's reform, Gregorian from its first Gregorian day; with Old Style a
// British date before 25 March of a year up to 1751 written a year earlier (1752 began on
// 1 January).
TEST_F(DayWalkTest, CivilDatesOfEveryKindWithAndWithoutOldStyle) {
    for (const int16_t on : std::initializer_list<int16_t>{0, 1}) {
        for (const int16_t kind : {GREGORIAN_STANDARD, GREGORIAN_FRANCE, GREGORIAN_UK, JULIAN}) {
            const Reform& reform = reformOf(kind);
            KindDate julian = dateOf(1, 1, 1);
            KindDate gregorian = reform.firstGregorianDate;
            for (int32_t n = 1; n <= lastDayHandled; ++n) {
                KindDate expected = julian;
                if (kind != JULIAN && n > reform.lastJulianDay) {
                    expected = gregorian;
                    gregorian = nextCivilDay(gregorian, true);
                } else if (kind == GREGORIAN_UK && on == 1 && julian.year <= lastOldStyleYear &&
                           (julian.month < 3 || (julian.month == 3 && julian.day < 25))) {
                    --expected.year;
                }
                oldStyle = on;
                julianDate(n);
                ASSERT_EQ(convertDate(JULIAN, dstDate(), kind), expected)
                    << "day " << n << " kind " << kind << " Old Style " << on;
                julian = nextCivilDay(julian, false);
            }
            EXPECT_EQ(kind == JULIAN ? julian : gregorian,
                      kind == JULIAN ? dateOf(5000, 11, 26) : dateOf(5001, 1, 1));
        }
    }
}

// Each Hebrew year from its new year by the molad, walked slot by slot, to a year past the
// last year handled.
TEST_F(DayWalkTest, HebrewDatesAndRegistersOfEveryYear) {
    constexpr int32_t tishri1Of3763 = 634;
    constexpr int16_t lastYearWalked = 8764;
    int32_t newYearDay = tishri1Of3763;
    for (int16_t y = 3763; y <= lastYearWalked; ++y) {
        const HebrewNewYear newYear = hebrewNewYearByMolad(y);
        const bool leap = hebrewIsLeap(y) == 1;
        const int length = 353 + newYear.kind + (leap ? 30 : 0);
        ASSERT_EQ(hebrewYearStart(y), newYearDay - 1) << y;
        hebrewNewYear(y);
        ASSERT_EQ(hebrewNewYearWeekday, newYear.weekday) << y;
        ASSERT_EQ(hebrewYearKind, newYear.kind) << y;
        ASSERT_EQ(hebrewYearLength(y), length) << y;
        int16_t slot = 0;
        int16_t day = 0;
        for (int k = 1; k <= length; ++k) {
            ++day;
            while (day > hebrewDaysInResultSlot(y, slot, newYear.kind)) {
                day = 1;
                ++slot;
            }
            hebrewNewYearWeekday = hebrewYearKind = 0;
            hebrewDateOf(newYearDay + k - 1);
            ASSERT_EQ(dstDate(), dateOf(y, slot, day)) << "day " << newYearDay + k - 1;
            ASSERT_EQ(hebrewDayOfYear, k) << "day " << newYearDay + k - 1;
            ASSERT_EQ(hebrewYearKind, newYear.kind) << "day " << newYearDay + k - 1;
            ASSERT_EQ(hebrewNewYearWeekday, newYear.weekday) << "day " << newYearDay + k - 1;
        }
        ASSERT_EQ(slot, 12) << y; // Elul
        newYearDay += length;
    }
}

// Each Islamic year walked by the lengths of the years of the cycle and of its months.
TEST_F(DayWalkTest, IslamicDatesOfEveryYear) {
    constexpr int yearLengths[30] = {354, 355, 354, 354, 355, 354, 355, 354, 354, 355,
                                     354, 354, 355, 354, 354, 355, 354, 355, 354, 354,
                                     355, 354, 354, 355, 354, 355, 354, 354, 355, 354};
    constexpr int monthLengths[] = {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29};
    int32_t n = firstIslamicDay;
    for (int16_t y = 1; n <= lastDayHandled; ++y) {
        const int length = yearLengths[(y - 1) % 30];
        ASSERT_EQ(islamicYearStart(y), n - firstIslamicDay) << y;
        ASSERT_EQ(isLeapYear(ISLAMIC, y), length == 355 ? 1 : 0) << y;
        for (int m = 1; m <= 12 && n <= lastDayHandled; ++m) {
            const int days = monthLengths[m - 1] + (m == 12 && length == 355 ? 1 : 0);
            for (int d = 1; d <= days && n <= lastDayHandled; ++d, ++n) {
                islamicDateOf(n);
                ASSERT_EQ(dstDate(), dateOf(y, m, d)) << "day " << n;
            }
        }
    }
    EXPECT_EQ(dstDate(), dateOf(4513, 11, 1));
    // Before 1 Muharram 1 the dates mean nothing, but stay what they were: the day before it,
    // and days counted back from it in Muharram 1, within a cycle and beyond.
    const struct {
        int32_t n;
        KindDate date;
    } before[] = {{227016, {0, 12, 29}}, {227000, {1, 1, -16}}, {200000, {-59, 1, -5754}}};
    for (const auto& c : before) {
        islamicDateOf(c.n);
        EXPECT_EQ(dstDate(), c.date) << c.n;
    }
}

} // namespace
