// The Chinese and Umm al-Qura calendars against ICU's `chinese` and `islamic-umalqura`
// calendars on every day handled, read day by day from ICU rather than by the months that the
// engine's tables were written from.

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/calendar.h"
#include "engine/chinese.h"
#include "engine/umm_al_qura.h"

static std::ostream& operator<<(std::ostream& os, const ChineseDate& date) {
    return os << date.year << '-' << date.month << (date.leapMonth ? "L-" : "-") << date.day;
}

static std::ostream& operator<<(std::ostream& os, const KindDate& date) {
    return os << date.year << '-' << date.month << '-' << date.day;
}

namespace {

constexpr int32_t julianDayBeforeDayOne = 1721423;
constexpr int32_t julianDayOfUnixEpoch = 2440588;
constexpr double millisecondsPerDay = 86400000.0;
constexpr int32_t chineseExtendedYearOfYearZero = 2637;

struct IcuDate {
    int32_t year;
    int32_t month;
    bool leapMonth;
    int32_t day;
    int32_t daysInMonth;
    int32_t daysInYear;
};

class IcuCalendar {
  public:
    explicit IcuCalendar(const char* name) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_.reset(icu::Calendar::createInstance(
            icu::TimeZone::getGMT()->clone(),
            icu::Locale(("@calendar=" + std::string(name)).c_str()), status));
        EXPECT_TRUE(U_SUCCESS(status)) << name;
    }
    IcuDate dateOf(int32_t n) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_->setTime((static_cast<double>(n + julianDayBeforeDayOne) - julianDayOfUnixEpoch) *
                               millisecondsPerDay,
                           status);
        IcuDate date{calendar_->get(UCAL_EXTENDED_YEAR, status),
                     calendar_->get(UCAL_MONTH, status) + 1,
                     calendar_->get(UCAL_IS_LEAP_MONTH, status) != 0,
                     calendar_->get(UCAL_DATE, status),
                     0,
                     0};
        // The lengths only where they are checked: they cost as much again.
        if (date.day == 1) {
            date.daysInMonth = calendar_->getActualMaximum(UCAL_DATE, status);
            date.daysInYear = calendar_->getActualMaximum(UCAL_DAY_OF_YEAR, status);
        }
        EXPECT_TRUE(U_SUCCESS(status)) << n;
        return date;
    }

  private:
    std::unique_ptr<icu::Calendar> calendar_;
};

// A day on which ICU 72's date is not a date at all, and the day it stands for by ICU's own
// month starts (the day before 1 of month 10, month 9 being of 30 days); a later release
// that gives the right date there agrees with the engine.
struct IcuFault {
    int32_t n;
    int32_t icuMonth;
    int32_t icuDay;
    ChineseDate date;
};
constexpr IcuFault chineseIcuFaults[] = {{1732306, 8, 60, {4743, 9, false, 30}}};

const IcuFault* chineseIcuFaultOn(int32_t n) {
    for (const IcuFault& fault : chineseIcuFaults) {
        if (fault.n == n) {
            return &fault;
        }
    }
    return nullptr;
}

// The Chinese months that ICU 72 begins a day off, where the new moon falls within minutes of
// midnight in China, and the day of the new moon, where the engine begins them (Gregorian).
struct MovedMonthStart {
    KindDate icu;
    KindDate newMoon;
};
constexpr MovedMonthStart movedMonthStarts[] = {
    {{1906, 4, 24}, {1906, 4, 23}}, {{1954, 2, 4}, {1954, 2, 3}},   {{1955, 2, 23}, {1955, 2, 22}},
    {{1999, 1, 18}, {1999, 1, 17}}, {{2012, 8, 18}, {2012, 8, 17}}, {{2018, 11, 7}, {2018, 11, 8}},
    {{2027, 2, 7}, {2027, 2, 6}},   {{2030, 2, 2}, {2030, 2, 3}},   {{2057, 9, 29}, {2057, 9, 28}},
    {{2070, 3, 13}, {2070, 3, 12}},
};

// The Chinese years whose leap month ICU 72 numbers otherwise than the rule of the major
// solar terms, and the first day of the rule's leap month (Gregorian), where the engine
// begins its leap month; the months begin where ICU has them.
struct RenumberedLeapMonth {
    int32_t year;
    int32_t icuLeapMonth;
    int32_t leapMonth;
    KindDate leapMonthStart;
};
constexpr RenumberedLeapMonth renumberedLeapMonths[] = {
    {1917, 3, 2, {1917, 3, 23}},
    {1922, 6, 5, {1922, 6, 25}},
    {1987, 7, 6, {1987, 7, 26}},
};

// The number the engine gives a month of ICU's that a renumbered leap month touches, while
// ICU still numbers it otherwise: the month after the rule's leap month's number becomes that
// leap month, the months up to ICU's leap month each the number before, and ICU's leap month
// the month of its number. A release that numbers the year by the rule agrees as it is.
void renumberLeapMonth(IcuCalendar& icu, IcuDate& date) {
    for (const RenumberedLeapMonth& renumbered : renumberedLeapMonths) {
        const bool touched = date.leapMonth ? date.month == renumbered.icuLeapMonth
                                            : date.month > renumbered.leapMonth &&
                                                  date.month <= renumbered.icuLeapMonth;
        if (date.year - chineseExtendedYearOfYearZero != renumbered.year || !touched ||
            icu.dateOf(dayNumberOf(GREGORIAN_STANDARD, renumbered.leapMonthStart)).leapMonth) {
            continue;
        }
        if (date.leapMonth) {
            date.leapMonth = false;
        } else if (date.month == renumbered.leapMonth + 1) {
            date.month = renumbered.leapMonth;
            date.leapMonth = true;
        } else {
            --date.month;
        }
    }
}

// ICU's date of day n, but with a moved month begun on its new moon's day while ICU still
// begins it a day off: that month and the one before it change length by the day, and so do
// their years when the moved month is a year's first. A release that gives the new moon's
// day agrees as it is. Then the renumbered leap months.
IcuDate expectedChineseDate(IcuCalendar& icu, int32_t n) {
    IcuDate expected = icu.dateOf(n);
    // A moved month touches the days of its year, or of the year before when it is the first.
    constexpr int32_t longestYear = 385;
    constexpr int32_t longestMonth = 30;
    for (const MovedMonthStart& moved : movedMonthStarts) {
        const int32_t icuFirst = dayNumberOf(GREGORIAN_STANDARD, moved.icu);
        const int32_t first = dayNumberOf(GREGORIAN_STANDARD, moved.newMoon);
        if (n < std::min(icuFirst, first) - longestYear ||
            n > std::max(icuFirst, first) + longestMonth) {
            continue;
        }
        const IcuDate month = icu.dateOf(icuFirst);
        if (month.day != 1) {
            continue;
        }
        const int32_t shift = icuFirst - first;
        const bool yearsFirstMonth = month.month == 1 && !month.leapMonth;
        if (n >= first && n < icuFirst + month.daysInMonth) {
            expected = month;
            expected.day = n - first + 1;
            expected.daysInMonth += shift;
            expected.daysInYear += yearsFirstMonth ? shift : 0;
        } else if (n >= icuFirst && n < first) {
            expected = icu.dateOf(n - 1);
            ++expected.day;
        } else if (expected.day == 1 && n + expected.daysInMonth == icuFirst) {
            expected.daysInMonth -= shift;
        }
        if (expected.day == 1 && expected.month == 1 && !expected.leapMonth &&
            n + expected.daysInYear == icuFirst) {
            expected.daysInYear -= shift;
        }
    }
    renumberLeapMonth(icu, expected);
    return expected;
}

// The days handled, in slices that run side by side.
constexpr int slices = 24;
constexpr int32_t daysPerSlice = (lastDayHandled + slices - 1) / slices;

class EveryDay : public ::testing::TestWithParam<int> {
  protected:
    int32_t first() const { return 1 + GetParam() * daysPerSlice; }
    int32_t last() const { return std::min(first() + daysPerSlice - 1, lastDayHandled); }
};

TEST_P(EveryDay, ChineseDatesAreIcus) {
    IcuCalendar icu("chinese");
    for (int32_t n = first(); n <= last(); ++n) {
        const IcuDate expected = expectedChineseDate(icu, n);
        const std::optional<ChineseDate> date = chineseDateOf(n);
        ASSERT_TRUE(date.has_value()) << n;
        const ChineseDate icuDate{
            static_cast<int16_t>(expected.year - chineseExtendedYearOfYearZero),
            static_cast<int16_t>(expected.month), expected.leapMonth,
            static_cast<int16_t>(expected.day)};
        // Only on a day of a known fault may ICU give another date, and only that fault's.
        if (*date != icuDate) {
            const IcuFault* fault = chineseIcuFaultOn(n);
            ASSERT_NE(fault, nullptr) << n << ": " << *date << " against ICU's " << icuDate;
            EXPECT_EQ(expected.month * 100 + expected.day, fault->icuMonth * 100 + fault->icuDay);
            EXPECT_EQ(*date, fault->date) << n;
        }
        ASSERT_EQ(dayNumberOfChinese(*date), n) << *date;
        if (date->leapMonth) {
            ASSERT_EQ(chineseLeapMonthOf(date->year), date->month) << *date;
        }
        if (date->day == 1) {
            ASSERT_EQ(chineseMonthLength(date->year, date->month, date->leapMonth),
                      expected.daysInMonth)
                << *date;
            if (date->month == 1 && !date->leapMonth) {
                ASSERT_EQ(chineseDaysInYear(date->year), expected.daysInYear) << *date;
            }
        }
    }
}

TEST_P(EveryDay, UmmAlQuraDatesAreIcus) {
    IcuCalendar icu("islamic-umalqura");
    for (int32_t n = std::max(first(), firstIslamicDay); n <= last(); ++n) {
        const IcuDate expected = icu.dateOf(n);
        const std::optional<KindDate> date = ummAlQuraDateOf(n);
        ASSERT_TRUE(date.has_value()) << n;
        const KindDate icuDate{static_cast<int16_t>(expected.year),
                               static_cast<int16_t>(expected.month),
                               static_cast<int16_t>(expected.day)};
        ASSERT_EQ(*date, icuDate) << n;
        ASSERT_EQ(dayNumberOfUmmAlQura(*date), n) << *date;
        if (date->day == 1) {
            ASSERT_EQ(ummAlQuraMonthLength(date->year, date->month), expected.daysInMonth) << *date;
            if (date->month == 1) {
                ASSERT_EQ(ummAlQuraDaysInYear(date->year), expected.daysInYear) << *date;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, EveryDay, ::testing::Range(0, slices));

} // namespace
