#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/calendar.h"
#include "engine/regions.h"
#include "engine_fixture.h"

namespace {

using RegionsTest = EngineTest;

const Region& regionNamed(std::string_view code) {
    const Region* const region = findRegion(code);
    EXPECT_NE(region, nullptr) << code;
    return *region;
}

// The date after a date counted in plain order, every month taken as 31 days long: walks
// over every date a calendar could have.
KindDate nextPlainDate(KindDate date) {
    constexpr int16_t longestMonth = 31;
    if (date.day < longestMonth) {
        return {date.year, date.month, static_cast<int16_t>(date.day + 1)};
    }
    if (date.month < 12) {
        return {date.year, static_cast<int16_t>(date.month + 1), 1};
    }
    return {static_cast<int16_t>(date.year + 1), 1, 1};
}

TEST_F(RegionsTest, EveryChangeGoesFromItsLastDayToItsFirstAndDropsTheDatesBetween) {
    for (const Region& region : regionTable()) {
        SCOPED_TRACE(std::string(region.code));
        for (std::size_t i = 0; i < region.changeCount; ++i) {
            const CalendarChange& change = region.changes[i];
            const auto last = regionDayNumberOf(region, change.lastDate);
            const auto first = regionDayNumberOf(region, change.firstDate);
            ASSERT_TRUE(last && first) << change.lastDate << " " << change.firstDate;
            EXPECT_EQ(*first, *last + 1);
            EXPECT_EQ(regionDateOf(region, *last).date, change.lastDate);
            const RegionDate after = regionDateOf(region, *first);
            EXPECT_EQ(after.date, change.firstDate);
            EXPECT_EQ(after.calendar, change.to);
            for (KindDate d = nextPlainDate(change.lastDate); !(d == change.firstDate);
                 d = nextPlainDate(d)) {
                EXPECT_FALSE(regionDayNumberOf(region, d)) << d << " was dropped";
            }
        }
    }
}

// Every row turns its legal year on its New Year: for a row that began its years on
// 1 January, 31 December and 1 January of its change years.
TEST_F(RegionsTest, EveryRowTurnsItsYearOnItsNewYear) {
    for (const Region& region : regionTable()) {
        for (std::size_t i = 0; i < region.changeCount; ++i) {
            const int16_t y = region.changes[i].firstDate.year;
            if (newYearStyleIn(region, y) != NewYearStyle::january1 ||
                newYearStyleIn(region, static_cast<int16_t>(y + 1)) != NewYearStyle::january1) {
                continue; // the styles' own boundaries are in the table below
            }
            const KindDate last{y, 12, 31};
            const KindDate first{static_cast<int16_t>(y + 1), 1, 1};
            const auto n = regionDayNumberOf(region, last);
            ASSERT_TRUE(n) << region.code;
            EXPECT_EQ(regionDateOf(region, *n + 1).date, first) << region.code;
            EXPECT_EQ(legalYearOf(region, last, *n), y) << region.code;
            EXPECT_EQ(legalYearOf(region, first, *n + 1), y + 1) << region.code;
        }
    }
}

TEST_F(RegionsTest, TheTableHasOneRowPerCodeAndEachSourceNamed) {
    std::set<std::string_view> codes;
    for (const Region& region : regionTable()) {
        EXPECT_TRUE(codes.insert(region.code).second) << region.code;
        EXPECT_NE(std::string_view(region.calendarSource), "") << region.code;
        EXPECT_TRUE(region.newYearCount == 1 || std::string_view(region.newYearSource) != "")
            << region.code;
    }
    // Names are code-page-1252 text: a UTF-8 "ü" left in one would show as "Ã¼".
    const auto isUtf8Left = [](std::string_view name) {
        for (std::size_t i = 0; i + 1 < name.size(); ++i) {
            const auto lead = static_cast<unsigned char>(name[i]);
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (lead >= 0xC2 && lead <= 0xDF && next >= 0x80 && next <= 0xBF) {
                return true;
            }
        }
        return false;
    };
    for (const Region& region : regionTable()) {
        EXPECT_FALSE(isUtf8Left(region.english)) << region.code;
        EXPECT_FALSE(isUtf8Left(region.french)) << region.code;
        EXPECT_FALSE(isUtf8Left(region.calendarSource)) << region.code;
    }
    EXPECT_EQ(findRegion("se"), findRegion("SE"));
    EXPECT_EQ(findRegion("nl-gr")->code, "NL-GR");
    EXPECT_EQ(findRegion("XX"), nullptr);
    EXPECT_EQ(findRegion(""), nullptr);
}

// Every month of a change year shows its days with at most one run of dropped dates.
TEST_F(RegionsTest, AMonthDropsAtMostOneRunOfDates) {
    for (const Region& region : regionTable()) {
        for (std::size_t i = 0; i < region.changeCount; ++i) {
            for (int16_t y = region.changes[i].lastDate.year; y <= region.changes[i].firstDate.year;
                 ++y) {
                for (int16_t m = 1; m <= 12; ++m) {
                    const RegionMonth month = regionMonthOf(region, y, m);
                    int shown = 0;
                    for (int16_t d = 1; d <= 31; ++d) {
                        shown += regionDayNumberOf(region, {y, m, d}) ? 1 : 0;
                    }
                    const int gap = month.gapFirstAfter == 0
                                        ? 0
                                        : month.gapFirstAfter - month.gapLastBefore - 1;
                    EXPECT_EQ(shown, month.lastDay - month.firstDay + 1 - gap)
                        << region.code << " " << y << "-" << m;
                }
            }
        }
    }
}

// The France and U.K. rows are the calendars of the France and U.K. kinds, day by day.
TEST_F(RegionsTest, FranceAndBritainGiveTheDaysOfTheirKinds) {
    const struct {
        std::string_view code;
        int16_t kind;
    } cases[] = {{"FR", GREGORIAN_FRANCE}, {"GB", GREGORIAN_UK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code));
        const Region& region = regionNamed(c.code);
        const int16_t reformYear = reformOf(c.kind).year();
        for (auto y = static_cast<int16_t>(reformYear - 1); y <= reformYear + 1; ++y) {
            for (int16_t m = 1; m <= 12; ++m) {
                for (int16_t d = 1; d <= 31; ++d) {
                    const auto n = regionDayNumberOf(region, {y, m, d});
                    ASSERT_EQ(n.has_value(), dateExists(c.kind, y, m, d, false))
                        << y << "-" << m << "-" << d;
                    if (n) {
                        EXPECT_EQ(*n, dayNumberOf(c.kind, {y, m, d}));
                        EXPECT_EQ(regionDateOf(region, *n).date, (KindDate{y, m, d}));
                    }
                }
            }
        }
    }
}

// The Swedish calendar of 1700 to 1712, day by day: the leap day of 1700 dropped, those of
// 1704 and 1708 kept, 30 February 1712 taking it back to the Julian calendar, and 1753's
// change from Wednesday 17 February to Thursday 1 March.
TEST_F(RegionsTest, SwedenFrom1700To1753DayByDay) {
    const Region& sweden = regionNamed("SE");
    const auto februaryLength = [](int y) {
        if (y == 1700) {
            return 28;
        }
        if (y == 1712) {
            return 30;
        }
        return y % 4 == 0 ? 29 : 28;
    };
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto calendarOn = [](const KindDate& d) {
        if (d.year < 1700 || (d.year == 1700 && d.month < 3)) {
            return RegionCalendar::julian;
        }
        if (d.year < 1712 || (d.year == 1712 && d.month < 3)) {
            return RegionCalendar::swedish;
        }
        if (d.year < 1753 || (d.year == 1753 && d.month < 3)) {
            return RegionCalendar::julian;
        }
        return RegionCalendar::gregorian;
    };
    int32_t n = dayNumberOf(JULIAN, {1700, 1, 1});
    int days = 0;
    for (int y = 1700; y <= 1753; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int length = m == 2 ? februaryLength(y) : lengths[m - 1];
            for (int d = 1; d <= length; ++d) {
                if (y == 1753 && m == 2 && d > 17) {
                    break; // 18 to 28 February 1753 were dropped
                }
                const KindDate date = dateOf(y, m, d);
                const RegionDate got = regionDateOf(sweden, n);
                ASSERT_EQ(got.date, date) << "day " << n;
                ASSERT_EQ(got.calendar, calendarOn(date)) << date;
                ASSERT_EQ(regionDayNumberOf(sweden, date), n) << date;
                ++n;
                ++days;
            }
        }
    }
    // 14 Julian leap days less 1700's, 30 February 1712, and 11 days dropped in 1753.
    EXPECT_EQ(days, 54 * 365 + 14 - 1 + 1 - 11);
    EXPECT_FALSE(regionDayNumberOf(sweden, {1700, 2, 29}));
    EXPECT_FALSE(regionDayNumberOf(sweden, {1753, 2, 18}));
    EXPECT_EQ(weekdayOfDayNumber(*regionDayNumberOf(sweden, {1753, 2, 17})), 4); // Wednesday
    EXPECT_EQ(weekdayOfDayNumber(*regionDayNumberOf(sweden, {1753, 3, 1})), 5);  // Thursday
    // Finland was a part of Sweden.
    EXPECT_EQ(regionDateOf(regionNamed("FI"), *regionDayNumberOf(sweden, {1712, 2, 30})).date,
              dateOf(1712, 2, 30));
}

TEST_F(RegionsTest, TheJulianComputusGivesEasterSunday) {
    // The Orthodox Easters of 2023 and 2024 (16 April and 5 May Gregorian), and 1560.
    EXPECT_EQ(julianEasterSunday(2023), dateOf(2023, 4, 3));
    EXPECT_EQ(julianEasterSunday(2024), dateOf(2024, 4, 22));
    EXPECT_EQ(weekdayOfDayNumber(dayNumberOf(JULIAN, julianEasterSunday(1560))), 1);
}

TEST_F(RegionsTest, LegalYearsAndDualYearsAcrossEachNewYearStyle) {
    const KindDate easter1560 = julianEasterSunday(1560);
    const struct {
        std::string_view code;
        KindDate date;
        int16_t legal;
        std::string_view dual;
    } cases[] = {
        {"GB", {1750, 2, 10}, 1749, "1749/50"},
        {"GB", {1750, 1, 1}, 1749, "1749/50"},
        {"GB", {1750, 3, 24}, 1749, "1749/50"},
        {"GB", {1750, 3, 25}, 1750, ""},
        {"GB", {1749, 12, 31}, 1749, ""},
        {"GB", {1751, 3, 24}, 1750, "1750/51"},
        {"GB", {1751, 12, 31}, 1751, ""}, // the last Old Style year ended on 31 December
        {"GB", {1752, 1, 1}, 1752, ""},
        {"US", {1700, 3, 1}, 1699, "1699/1700"},
        {"GB-SCT", {1599, 3, 24}, 1598, "1598/99"},
        {"GB-SCT", {1600, 3, 24}, 1600, ""},
        {"IT-FI", {1749, 3, 24}, 1748, "1748/49"},
        {"IT-FI", {1750, 3, 24}, 1750, ""},
        {"IT-PI", {1700, 3, 24}, 1700, ""},
        {"IT-PI", {1700, 3, 25}, 1701, "1700/01"},
        {"IT-PI", {1749, 12, 31}, 1750, "1749/50"},
        {"IT-PI", {1750, 3, 25}, 1750, ""},
        {"IT-VE", {1700, 2, 28}, 1699, "1699/1700"},
        {"IT-VE", {1700, 3, 1}, 1700, ""},
        {"IT-VE", {1798, 2, 1}, 1798, ""},
        {"RU", {1450, 2, 28}, 1449, "1449/50"},
        {"RU", {1699, 8, 31}, 1699, ""},
        {"RU", {1699, 9, 1}, 1700, "1699/1700"},
        {"RU", {1700, 9, 1}, 1700, ""},
        {"ES", {1550, 12, 24}, 1550, ""},
        {"ES", {1550, 12, 25}, 1551, "1550/51"},
        {"ES", {1556, 12, 25}, 1556, ""},
        {"FR", {1560, easter1560.month, static_cast<int16_t>(easter1560.day - 1)}, 1559, "1559/60"},
        {"FR", easter1560, 1560, ""},
        {"FR", {1564, 1, 2}, 1564, ""},
        {"SE", {1712, 2, 30}, 1712, ""},
    };
    for (const auto& c : cases) {
        const Region& region = regionNamed(c.code);
        const auto n = regionDayNumberOf(region, c.date);
        ASSERT_TRUE(n) << c.code << " " << c.date;
        const int16_t legal = legalYearOf(region, c.date, *n);
        EXPECT_EQ(legal, c.legal) << c.code << " " << c.date;
        EXPECT_EQ(dualYear(c.date.year, legal), c.dual) << c.code << " " << c.date;
    }
}

// Every day from 1 January to 24 March of an English year up to 1751 is written in the year
// before, as the U.K. kind's Old Style numbers it.
TEST_F(RegionsTest, EnglishDatesBefore25MarchBelongToTheYearBefore) {
    const Region& britain = regionNamed("GB");
    for (int16_t y = 1740; y <= 1753; ++y) {
        for (int32_t n = *regionDayNumberOf(britain, {y, 1, 1});
             n <= *regionDayNumberOf(britain, {y, 12, 31}); ++n) {
            const KindDate date = regionDateOf(britain, n).date;
            const bool shifted =
                y <= lastOldStyleYear && (date.month < 3 || (date.month == 3 && date.day < 25));
            ASSERT_EQ(legalYearOf(britain, date, n), shifted ? y - 1 : y) << date;
        }
    }
}

TEST_F(RegionsTest, ARegionThatNeverCountedInTheJulianCalendarIsGregorianThroughout) {
    const Region& japan = regionNamed("JP");
    EXPECT_EQ(gregorianChangeOf(japan), nullptr);
    const int32_t n = dayNumberOf(GREGORIAN_STANDARD, {1582, 10, 10});
    EXPECT_EQ(regionDateOf(japan, n).date, dateOf(1582, 10, 10));
    EXPECT_EQ(regionDateOf(japan, n).calendar, RegionCalendar::gregorian);
    EXPECT_EQ(regionDateOf(japan, lastDayHandled).date, dateOf(5000, 12, 31));
    EXPECT_EQ(regionDateOf(japan, 1).date, dateOf(0, 12, 30));
    EXPECT_FALSE(regionDayNumberOf(japan, {5001, 1, 1}));
}

} // namespace
