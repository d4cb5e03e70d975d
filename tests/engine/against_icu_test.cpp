// The calendars that convert by the day number, day by day against ICU4C's calendars of
// the same names, over every day handled.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "engine/calendar.h"

namespace {

struct IcuCalendar {
    int16_t kind;
    const char* name;        // the calendar keyword of ICU
    int32_t lastDayCompared; // later days are checked by round trip only
};

// ICU 72 and later releases differ on Persian years after 1502 (ICU 72 keeps the 33-year
// rule that the engine keeps); the last day of 1502 is 30 Esfand, 20 March 2124 (Gregorian).
constexpr int32_t lastPersianDayOf1502 = 775491;

constexpr IcuCalendar calendars[] = {
    {PERSIAN, "persian", lastPersianDayOf1502},
    {ETHIOPIC, "ethiopic", lastDayHandled},
    {COPTIC, "coptic", lastDayHandled},
    {INDIAN, "indian", lastDayHandled},
};

std::unique_ptr<icu::Calendar> icuCalendar(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = std::string("en@calendar=") + name;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale(locale.c_str()), status));
    EXPECT_TRUE(U_SUCCESS(status)) << name;
    return calendar;
}

KindDate icuDateOf(icu::Calendar& calendar, int32_t n) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.clear();
    calendar.set(UCAL_JULIAN_DAY, julianDayNumberOf(n));
    const auto field = [&](UCalendarDateFields which) {
        return static_cast<int16_t>(calendar.get(which, status));
    };
    const KindDate date{field(UCAL_EXTENDED_YEAR), static_cast<int16_t>(field(UCAL_MONTH) + 1),
                        field(UCAL_DATE)};
    EXPECT_TRUE(U_SUCCESS(status));
    return date;
}

std::string shown(const std::optional<KindDate>& date) {
    if (!date) {
        return "no date";
    }
    return std::to_string(date->year) + "-" + std::to_string(date->month) + "-" +
           std::to_string(date->day);
}

class AgainstIcu : public ::testing::TestWithParam<IcuCalendar> {};

TEST_P(AgainstIcu, EveryDayHasIcusDateAndComesBackFromIt) {
    const IcuCalendar& c = GetParam();
    const auto icu = icuCalendar(c.name);
    ASSERT_TRUE(icu);
    const int32_t first = dayNumberIn(c.kind, {1, 1, 1});
    EXPECT_EQ(icuDateOf(*icu, first), (KindDate{1, 1, 1})) << "ICU's first day";
    EXPECT_FALSE(dateOfDayIn(c.kind, first - 1)) << "the day before the first day";
    int failures = 0;
    std::optional<KindDate> before;
    for (int32_t n = first; n <= lastDayHandled && failures < 10; ++n) {
        const std::optional<KindDate> date = dateOfDayIn(c.kind, n);
        const bool agrees =
            date && (n > c.lastDayCompared || *date == icuDateOf(*icu, n)) &&
            dayNumberIn(c.kind, *date) == n &&
            date->day <= monthLengthIn(c.kind, date->year, date->month) &&
            // each day follows the one before: the next day of its month, or 1 of the next
            (!before || (date->day == before->day + 1 && date->month == before->month) ||
             (date->day == 1 && before->day == monthLengthIn(c.kind, before->year, before->month)));
        if (!agrees) {
            ADD_FAILURE() << c.name << " day " << n << ": " << shown(date) << ", ICU "
                          << shown(icuDateOf(*icu, n));
            ++failures;
        }
        before = date;
    }
}

INSTANTIATE_TEST_SUITE_P(Calendars, AgainstIcu, ::testing::ValuesIn(calendars),
                         [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
