// The pages of the calendars that convert by the day number: every day of the year once, in
// date order, under the weekday it falls on, and the months named at their heads.

#include "layout_fixture.h"

namespace {

using LaterKindPageTest = LayoutTest;

// The weekday position of a tens column on a seven-day page.
int positionOfColumn(int column) {
    constexpr int blockWidth = 24;
    return (column % blockWidth + 1) / 3;
}

TEST_F(LaterKindPageTest, EveryDayOfTheYearStandsUnderItsWeekday) {
    const PageSetup pages[] = {
        {PERSIAN, 1403},      {PERSIAN, 1404, true},
        {PERSIAN, 1},         {COPTIC, 1743},
        {COPTIC, 1742, true}, {ETHIOPIC, 2019},
        {ETHIOPIC, 1, true},  {INDIAN, 1946},
        {INDIAN, 1947, true}, {INDIAN, 4921, false, true},
        {CHINESE, 2025},      {CHINESE, 2024, true},
        {UMM_AL_QURA, 1448},  {UMM_AL_QURA, 1, true},
    };
    for (const PageSetup& page : pages) {
        showPage(page);
        const std::vector<PageDay> days = pageDays();
        int32_t n = dayNumberIn(page.kind, {static_cast<int16_t>(page.year), 1, 1});
        const int32_t nextYear =
            dayNumberIn(page.kind, {static_cast<int16_t>(page.year + 1), 1, 1});
        ASSERT_EQ(static_cast<int32_t>(days.size()), nextYear - n) << page;
        for (const PageDay& day : days) {
            const KindDate date = *dateOfDayIn(page.kind, n);
            EXPECT_EQ(day.slot, date.month) << page << " day " << n;
            EXPECT_EQ(day.day, date.day) << page << " day " << n;
            const int sundayBased = weekdayOfDayNumber(n);
            const int position = page.mondayFirst ? (sundayBased + 5) % 7 + 1 : sundayBased;
            EXPECT_EQ(positionOfColumn(day.column), position) << page << " day " << n;
            ++n;
        }
    }
}

TEST_F(LaterKindPageTest, MonthsAreNamedAtTheirHeadsAndTheThirteenthStandsAlone) {
    showPage({COPTIC, 1743});
    EXPECT_EQ(layoutLines[COPTIC], 45);
    EXPECT_EQ(pageText(1, 10, 14), "THOUT");
    EXPECT_EQ(pageText(37, 28, 41), "PI KOGI ENAVOT");
    showPage({ETHIOPIC, 2019, false, true});
    EXPECT_EQ(pageText(37, 32, 38), "PAGUMÉN");
    showPage({PERSIAN, 1405});
    EXPECT_EQ(layoutLines[PERSIAN], 36);
    EXPECT_EQ(pageText(28, 11, 13), "DEY");
    markerMonth = 10;
    markerDay = 14;
    ASSERT_TRUE(locateMarkedDay());
    EXPECT_EQ(markerLine, 32); // the third row of the fourth band
}

} // namespace
