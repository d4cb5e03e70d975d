// Anniversaries: the Hebrew rules where a month has no such day or the year no such month,
// and the same day and month in the other calendars.

#include <optional>

#include "engine/anniversaries.h"
#include "engine_fixture.h"

namespace {

using AnniversariesTest = EngineTest;

TEST_F(AnniversariesTest, EachRuleFindsTheDayOfALaterYear) {
    struct Case {
        AnniversaryRule rule;
        int16_t kind;
        KindDate date;
        int16_t year;
        KindDate expected; // of the same kind
    };
    constexpr auto birthday = AnniversaryRule::birthday;
    constexpr auto yahrzeit = AnniversaryRule::yahrzeit;
    constexpr auto same = AnniversaryRule::sameDate;
    // Hebrew months as convert() reads them: 2 Heshvan, 3 Kislev, 6 Adar or Adar I, 7 Adar II.
    // 5784 and 5787 are leap years, 5785 and 5786 common; 5786 has no 30 Heshvan.
    const Case cases[] = {
        {birthday, HEBREW, {5784, 6, 30}, 5785, {5785, 8, 1}},  // 30 Adar I: 1 Nisan
        {birthday, HEBREW, {5784, 6, 30}, 5787, {5787, 6, 30}}, // and in a leap year again
        {birthday, HEBREW, {5785, 6, 15}, 5787, {5787, 7, 15}}, // Adar: the last Adar
        {birthday, HEBREW, {5784, 7, 15}, 5785, {5785, 6, 15}}, // Adar II: the one Adar
        {birthday, HEBREW, {5784, 6, 15}, 5787, {5787, 6, 15}}, // Adar I stays Adar I
        {birthday, HEBREW, {5785, 2, 30}, 5786, {5786, 3, 1}},  // 30 Heshvan: 1 Kislev
        {yahrzeit, HEBREW, {5785, 6, 15}, 5787, {5787, 6, 15}}, // Adar: Adar I of a leap year
        {yahrzeit, HEBREW, {5784, 7, 15}, 5787, {5787, 7, 15}}, // Adar II: the last Adar
        {yahrzeit, HEBREW, {5784, 6, 30}, 5785, {5785, 5, 30}}, // 30 Adar I: 30 Shevat
        // 30 Heshvan 5785, the next year without one: the day before 1 Kislev every year,
        // the 29th where Heshvan is short, the 30th where it is long
        {yahrzeit, HEBREW, {5785, 2, 30}, 5786, {5786, 2, 29}},
        {yahrzeit, HEBREW, {5785, 2, 30}, 5787, {5787, 2, 30}},
        // 30 Heshvan 5787, the next year with one: 1 Kislev in a year that lacks it
        {yahrzeit, HEBREW, {5787, 2, 30}, 5790, {5790, 3, 1}},
        // 30 Kislev 5786, and 5787 has one too: kept on it
        {yahrzeit, HEBREW, {5786, 3, 30}, 5787, {5787, 3, 30}},
        {same, GREGORIAN_STANDARD, {2020, 2, 29}, 2021, {2021, 2, 28}},
        {same, GREGORIAN_STANDARD, {2020, 2, 29}, 2024, {2024, 2, 29}},
        {same, ISLAMIC, {1445, 12, 30}, 1446, {1446, 12, 29}},
        {same, REPUBLICAN, {3, 13, 6}, 4, {4, 13, 5}},
        {same, HEBREW, {5784, 7, 15}, 5785, {5785, 6, 15}}, // a Hebrew date: as a birthday
    };
    for (const Case& c : cases) {
        const std::optional<int32_t> day = anniversaryDay(c.rule, c.kind, c.date, c.year);
        ASSERT_TRUE(day) << c.date << " in " << c.year;
        EXPECT_EQ(*day, dayNumberOf(c.kind, c.expected)) << c.date << " in " << c.year;
    }
    EXPECT_FALSE(anniversaryDay(same, REPUBLICAN, {3, 1, 1}, 15));
    EXPECT_FALSE(anniversaryDay(yahrzeit, HEBREW, {5785, 1, 10}, 8762));
}

TEST_F(AnniversariesTest, TheHebrewDateOfADayLeavesTheRegisters) {
    convertDate(GREGORIAN_STANDARD, {1995, 3, 15}, JULIAN);
    const KindDate before = dstDate();
    EXPECT_EQ(hebrewDateOfDay(dayNumberOf(GREGORIAN_STANDARD, {2025, 3, 14})),
              (KindDate{5785, 6, 14})); // Purim, in a common year's Adar
    EXPECT_EQ(hebrewDateOfDay(dayNumberOf(GREGORIAN_STANDARD, {2024, 3, 24})),
              (KindDate{5784, 7, 14})); // Purim in Adar II
    EXPECT_EQ(dstDate(), before);
}

} // namespace
