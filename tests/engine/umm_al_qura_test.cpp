#include "engine/umm_al_qura.h"

#include "engine_fixture.h"

namespace {

using UmmAlQuraTest = EngineTest;

int32_t gregorianDay(int y, int m, int d) {
    return dayNumberOf(GREGORIAN_STANDARD, dateOf(y, m, d));
}

KindDate tabularDateOf(int32_t n) {
    julianDate(n);
    return convertDate(JULIAN, dstDate(), ISLAMIC);
}

TEST_F(UmmAlQuraTest, AnnouncedDatesDifferFromTheTabularCalendar) {
    struct Case {
        KindDate gregorian;
        KindDate ummAlQura;
        KindDate tabular;
    };
    // The Umm al-Qura dates as the Saudi calendar announced them (and ICU has them), beside
    // the tabular ones.
    const Case cases[] = {
        {dateOf(2026, 12, 22), dateOf(1448, 7, 13), dateOf(1448, 7, 12)},
        {dateOf(2026, 2, 18), dateOf(1447, 9, 1), dateOf(1447, 9, 1)}, // 1 Ramadan
        {dateOf(2026, 6, 15), dateOf(1447, 12, 29), dateOf(1447, 12, 29)},
        {dateOf(2026, 6, 16), dateOf(1448, 1, 1), dateOf(1447, 12, 30)},
        // The first announced year that differs from the tabular one begins a day early.
        {dateOf(1883, 11, 1), dateOf(1301, 1, 1), dateOf(1300, 12, 30)},
    };
    for (const Case& c : cases) {
        const int32_t n = gregorianDay(c.gregorian.year, c.gregorian.month, c.gregorian.day);
        EXPECT_EQ(ummAlQuraDateOf(n), c.ummAlQura) << c.gregorian;
        EXPECT_EQ(dayNumberOfUmmAlQura(c.ummAlQura), n) << c.ummAlQura;
        EXPECT_EQ(convertDate(GREGORIAN_STANDARD, c.gregorian, ISLAMIC), c.tabular) << c.gregorian;
    }
}

TEST_F(UmmAlQuraTest, TheCivilCalendarBeforeAndAfterTheAnnouncedYears) {
    EXPECT_FALSE(ummAlQuraAnnounced(1299));
    EXPECT_TRUE(ummAlQuraAnnounced(1300));
    EXPECT_TRUE(ummAlQuraAnnounced(1600));
    EXPECT_FALSE(ummAlQuraAnnounced(1601));
    const int32_t afterAnnounced = *dayNumberOfUmmAlQura(dateOf(1601, 1, 1));
    for (const int32_t n : {firstIslamicDay, firstIslamicDay + 5000, afterAnnounced - 1,
                            afterAnnounced, lastDayHandled}) {
        EXPECT_EQ(ummAlQuraDateOf(n), tabularDateOf(n)) << n;
    }
    EXPECT_EQ(ummAlQuraDateOf(firstIslamicDay), dateOf(1, 1, 1));
    EXPECT_EQ(ummAlQuraDateOf(firstIslamicDay - 1), std::nullopt);
    EXPECT_EQ(ummAlQuraDateOf(lastDayHandled + 1), std::nullopt);
    // A date past the last day handled has its day number, for the caller to refuse.
    EXPECT_GT(dayNumberOfUmmAlQura(dateOf(4600, 1, 1)).value_or(0), lastDayHandled);
}

TEST_F(UmmAlQuraTest, LengthsOfMonthsAndYears) {
    EXPECT_EQ(ummAlQuraMonthLength(1447, 12), 29); // 16 June 2026 is 1 Muharram 1448
    EXPECT_EQ(ummAlQuraMonthLength(1447, 0), 0);
    EXPECT_EQ(ummAlQuraMonthLength(1447, 13), 0);
    EXPECT_EQ(ummAlQuraMonthLength(0, 1), 0);
    EXPECT_EQ(ummAlQuraDaysInYear(1447), *dayNumberOfUmmAlQura(dateOf(1448, 1, 1)) -
                                             *dayNumberOfUmmAlQura(dateOf(1447, 1, 1)));
    EXPECT_EQ(ummAlQuraDaysInYear(2), 355); // a leap year of the civil cycle
    EXPECT_EQ(ummAlQuraDaysInYear(0), 0);
}

TEST_F(UmmAlQuraTest, DatesTheCalendarDoesNotHaveAreRefused) {
    const KindDate refused[] = {dateOf(1447, 12, 30), dateOf(1448, 13, 1), dateOf(1448, 0, 1),
                                dateOf(1448, 1, 0),   dateOf(1448, 1, 31), dateOf(0, 12, 29),
                                dateOf(1, 1, 31)};
    for (const KindDate& date : refused) {
        EXPECT_EQ(dayNumberOfUmmAlQura(date), std::nullopt) << date;
    }
}

} // namespace
