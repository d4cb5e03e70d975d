// The engine against day counts written here from the calendars' own rules, and the rules
// that hold in every kind and year: the months of a year fill it, and no month has a day
// after its last.

#include "engine_fixture.h"

namespace {

using CalendarRulesTest = EngineTest;

// --- Closed-form day counts, on day number 1 = 1 January 1 of the Julian calendar. ----------
// Years counted from 1 March, so that a leap day ends its year: month index 0 is March.
struct MarchYear {
    int32_t years;
    int32_t daysBeforeMonth;
};

MarchYear marchYearOf(KindDate date) {
    const int32_t yearsBefore = date.year - (date.month <= 2 ? 1 : 0);
    const int32_t monthIndex = (date.month + 9) % 12;
    return {yearsBefore, (153 * monthIndex + 2) / 5};
}

// 1 January 1 is 306 days after 1 March 0.
constexpr int32_t julianEpochOffset = 306;
// The proleptic Gregorian 1 January 1 is the Julian 3 January 1.
constexpr int32_t gregorianEpochOffset = 304;

int32_t closedFormJulian(KindDate date) {
    const MarchYear y = marchYearOf(date);
    return 365 * y.years + y.years / 4 + y.daysBeforeMonth + date.day - julianEpochOffset;
}

int32_t closedFormGregorian(KindDate date) {
    const MarchYear y = marchYearOf(date);
    return 365 * y.years + y.years / 4 - y.years / 100 + y.years / 400 + y.daysBeforeMonth +
           date.day - gregorianEpochOffset;
}

// The tabular Islamic calendar: of every 30 years, the 11 whose (14 + 11 y) mod 30 is below
// 11 have 355 days; months alternate 30 and 29 days, the twelfth has 30 in those years.
int32_t closedFormIslamic(KindDate date) {
    const int32_t leapYearsBefore = (3 + 11 * date.year) / 30;
    const int32_t daysBeforeMonth = 29 * (date.month - 1) + date.month / 2;
    return firstIslamicDay - 1 + 354 * (date.year - 1) + leapYearsBefore + daysBeforeMonth +
           date.day;
}

bool gregorianLeap(int y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int civilMonthDays(int m, bool leap) {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Every date of years first..last whose twelve months have these lengths, in order.
template <typename MonthDays, typename Visit>
void forEachDate(int first, int last, MonthDays monthDays, Visit visit) {
    for (int y = first; y <= last && !::testing::Test::HasFatalFailure(); ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= monthDays(y, m); ++d) {
                visit(dateOf(y, m, d));
            }
        }
    }
}

// The date has the expected day number and comes back from it unchanged, in its own kind.
void expectCount(int16_t kind, KindDate date, int32_t expected) {
    const KindDate back = convertDate(kind, date, kind);
    ASSERT_EQ(dayNumber, expected) << "kind " << kind << " date " << date;
    ASSERT_EQ(back, date) << "kind " << kind << " day " << expected;
}

// The same through the Julian calendar and back: a Gregorian result takes a walk over the
// years since the reform, too slow for every date of five thousand years.
void expectGregorianKindCount(int16_t kind, KindDate date, int32_t expected) {
    const KindDate julian = convertDate(kind, date, JULIAN);
    ASSERT_EQ(dayNumber, expected) << "kind " << kind << " date " << date;
    if (date.day == 1 || date.day == 28 || date.year % 100 == 0) {
        ASSERT_EQ(convertDate(JULIAN, julian, kind), date)
            << "kind " << kind << " day " << expected;
    }
}

// Every date of the kind from year 1 to the last day handled has the closed form's count.
template <typename MonthDays>
void expectClosedFormCounts(int16_t kind, int lastYear, MonthDays monthDays,
                            int32_t (*closedForm)(KindDate)) {
    forEachDate(1, lastYear, monthDays, [&](KindDate date) {
        const int32_t n = closedForm(date);
        if (n <= lastDayHandled) {
            expectCount(kind, date, n);
        }
    });
}

TEST_F(CalendarRulesTest, JulianDayCountsFollowTheClosedForm) {
    expectClosedFormCounts(
        JULIAN, 5000, [](int y, int m) { return civilMonthDays(m, y % 4 == 0); }, closedFormJulian);
}

TEST_F(CalendarRulesTest, GregorianKindsFollowTheJulianThenTheProlepticGregorianCount) {
    for (const Reform& reform : reforms) {
        forEachDate(
            1, 5000,
            [&](int y, int m) {
                return civilMonthDays(m, y <= reform.year() ? y % 4 == 0 : gregorianLeap(y));
            },
            [&](KindDate date) {
                const int32_t julian = closedFormJulian(date);
                const int32_t gregorian = closedFormGregorian(date);
                if (julian <= reform.lastJulianDay) {
                    expectGregorianKindCount(reform.kind, date, julian);
                } else if (gregorian > reform.lastJulianDay) {
                    expectGregorianKindCount(reform.kind, date, gregorian);
                }
            });
    }
}

TEST_F(CalendarRulesTest, IslamicDayCountsFollowTheThirtyYearCycle) {
    expectClosedFormCounts(
        ISLAMIC, yearRangeOf(ISLAMIC).last,
        [](int y, int m) {
            const bool leap = (14 + 11 * y) % 30 < 11;
            return m % 2 == 1 || (m == 12 && leap) ? 30 : 29;
        },
        closedFormIslamic);
}

TEST_F(CalendarRulesTest, EachReformDropsTheDatesBetweenItsTwoDays) {
    for (const Reform& reform : reforms) {
        const KindDate last = reform.lastJulianDate;
        const KindDate first = reform.firstGregorianDate;
        EXPECT_EQ(closedFormJulian(last), reform.lastJulianDay);
        EXPECT_EQ(closedFormGregorian(first), reform.lastJulianDay + 1);
        const KindDate newYear = dateOf(first.year + 1, 1, 1);
        EXPECT_EQ(closedFormGregorian(newYear) - reform.lastJulianDay - 1, reform.daysToYearEnd);
        EXPECT_EQ(first.month, last.month);
        for (int d = last.day + 1; d < first.day; ++d) {
            const KindDate dropped = dateOf(last.year, last.month, d);
            EXPECT_NE(convertDate(reform.kind, dropped, reform.kind), dropped)
                << "kind " << reform.kind << " keeps " << dropped;
        }
    }
}

// --- Months and years, as the engine states and converts them. ------------------------------
// A date exists when its day number gives it back; Hebrew results count slots from 0.
bool comesBack(int16_t kind, KindDate date) {
    const KindDate back = convertDate(kind, date, kind);
    const KindDate expected =
        dateOf(date.year, kind == HEBREW ? date.month - 1 : date.month, date.day);
    return targetCalendar == kind && back == expected;
}

int16_t monthsOf(int16_t kind) {
    return kind == HEBREW || kind == REPUBLICAN ? 13 : 12;
}

// The length of month m of year y by the engine's tables and leap rules; 0 for the slot a
// Hebrew common year does not have.
int statedMonthLength(int16_t kind, int16_t y, int16_t m) {
    const bool leap = isLeapYear(kind, y) != 0;
    switch (kind) {
    case HEBREW:
        hebrewNewYear(y);
        return hebrewIsLeap(y) == 0 && m == 6 ? 0 : hebrewMonthLength(m, hebrewYearKind);
    case ISLAMIC:
        return islamicMonthLengths[m - 1] + (m == 12 && leap ? 1 : 0);
    case REPUBLICAN:
        return m == 13 ? (leap ? 6 : 5) : 30;
    default:
        return civilMonthLengths[m - 1] + (m == 2 && leap ? 1 : 0);
    }
}

int droppedDays(int16_t kind, int16_t y, int16_t m) {
    if (kind > GREGORIAN_UK) {
        return 0;
    }
    const Reform& reform = reformOf(kind);
    if (y != reform.year() || m != reform.month()) {
        return 0;
    }
    return reform.firstGregorianDate.day - reform.lastJulianDate.day - 1;
}

TEST_F(CalendarRulesTest, MonthsFillTheYearAndEndOnTheirLastDay) {
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        const YearRange range = yearRangeOf(kind);
        // The last year of a range runs past the last day handled, or, Republican, stops
        // in Nivôse.
        for (int16_t y = range.first; y < range.last; ++y) {
            int yearDays = 0;
            for (int16_t m = 1; m <= monthsOf(kind); ++m) {
                const int length = statedMonthLength(kind, y, m);
                if (length == 0) {
                    ASSERT_FALSE(comesBack(kind, {y, m, 1})) << "kind " << kind << " " << y;
                    continue;
                }
                ASSERT_TRUE(comesBack(kind, dateOf(y, m, length))) << "kind " << kind << " " << y;
                ASSERT_FALSE(comesBack(kind, dateOf(y, m, length + 1)))
                    << "kind " << kind << " " << y << " month " << m;
                yearDays += length - droppedDays(kind, y, m);
            }
            // Month 1 opens every year, Tishri (slot 1) the Hebrew one.
            ASSERT_EQ(dayNumberOf(kind, dateOf(y + 1, 1, 1)) - dayNumberOf(kind, {y, 1, 1}),
                      yearDays)
                << "kind " << kind << " year " << y;
        }
    }
}

} // namespace
