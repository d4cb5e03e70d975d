/*
 * Checks how readDate turns a written date into readings, each a calendar, an optional region and
 * a first and last day number, along with the problems noted on the way. Expected days come mostly
 * from day(), which asks the engine's own conversion, while fixed ISO dates and a day-number
 * anchor tie the results to known calendars. Most tests pass a text and a syntax to
 * expectReadings, which compares readings in order and the set of problems exactly. The later
 * tests cover the piece of text left unread, agreement between the shortcut and the full grammar,
 * and the date registers staying untouched.
 */
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/date_reader.h"
#include "engine/date_words.h"
#include "engine/regions.h"
#include "engine_fixture.h"

namespace {

using NoProblems = std::initializer_list<DateProblem>;

class DateReaderTest : public EngineTest {};

struct Expected {
    ReadingCalendar calendar;
    // Null when the reading belongs to no region; the tables below write it as 0. The comparison
    // is by address, so a reading has to point at the same Region object that findRegion returns.
    const Region* region;
    // First and last day number, both included. A full date has the two equal, while a month, a
    // year or a range spans the days between them.
    int32_t first;
    int32_t last;
};

// Goes through the engine's conversion rather than the reader, so a test can name a day in one
// calendar and compare it with what was read in another. Months are the engine's slots: in the
// Hebrew kind Nisan is 8 even in a common year, where slot 7 stays empty.
int32_t day(int16_t kind, int y, int m, int d) {
    return dayNumberOf(kind, dateOf(y, m, d));
}

// The day numbers of Gregorian dates carried back before 1582: known anchors.
constexpr int32_t gregorianFirstOfJanuary2000 = 730122;

// Used only for failure messages. The region is printed by its code because a bare pointer would
// say nothing, and the null test has to come first since most expected readings have no region.
std::string describe(const DateReadings& got) {
    std::string text;
    for (std::size_t k = 0; k < got.count; ++k) {
        const DateReading& r = got.readings[k];
        text += std::string(readingCalendarName(r.calendar)) +
                (r.region != nullptr ? "/" + std::string(r.region->code) + " " : " ") +
                std::to_string(r.first) + ".." + std::to_string(r.last) + "; ";
    }
    for (std::size_t p = 0; p < dateProblemCount; ++p) {
        if (got.has(static_cast<DateProblem>(p))) {
            text += std::string(problemCode(static_cast<DateProblem>(p))) + " ";
        }
    }
    return text;
}

// Leaving out the last argument asserts that no problem was noted at all, not that problems are
// ignored. Readings are matched by position, so the order of likelihood is under test as well as
// the content.
void expectReadings(std::string_view text, DateSyntax syntax, const std::vector<Expected>& want,
                    std::initializer_list<DateProblem> problems = {}) {
    const DateReadings got = readDate(text, syntax);
    SCOPED_TRACE(std::string(text) + " -> " + describe(got));
    // A fatal failure returns from this helper only, so the loop below never runs with a differing
    // count, but the calling test carries on with its next expectation.
    ASSERT_EQ(got.count, want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(got.readings[k].calendar, want[k].calendar) << k;
        EXPECT_EQ(got.readings[k].region, want[k].region) << k;
        EXPECT_EQ(got.readings[k].first, want[k].first) << k;
        EXPECT_EQ(got.readings[k].last, want[k].last) << k;
    }
    // Each problem takes the bit at its enumerator's position, so the value 3 becomes 1 << 3 = 8.
    // Comparing the whole word makes an unexpected problem fail just as a lacking one does.
    uint16_t bits = 0;
    for (const DateProblem p : problems) {
        bits |= static_cast<uint16_t>(1U << static_cast<unsigned>(p));
    }
    EXPECT_EQ(got.problems, bits);
}

constexpr auto G = ReadingCalendar::gregorian;
constexpr auto J = ReadingCalendar::julian;
constexpr auto H = ReadingCalendar::hebrew;
constexpr auto I = ReadingCalendar::islamic;
constexpr auto R = ReadingCalendar::republican;
const Region* const UK = findRegion("GB");
constexpr auto freeText = DateSyntax::freeText;
constexpr auto v551 = DateSyntax::gedcom551;
constexpr auto v70 = DateSyntax::gedcom70;

TEST_F(DateReaderTest, TheGregorianCalendarCarriedBackMeetsTheStandardKindAfterItsReform) {
    EXPECT_EQ(readDate("2000-01-01", freeText).readings[0].first, gregorianFirstOfJanuary2000);
    // 577738 is 15 October 1582, the first day after the standard reform, and 1826214 is 31
    // December 5000. From the first to the last of these the carried-back calendar and the
    // standard kind must name a day alike; any earlier number would fall where they part.
    for (const int32_t n : {577738, 600000, 700000, 1000000, 1826214}) {
        const CivilDate iso = isoDateOf(n);
        EXPECT_EQ(day(GREGORIAN_STANDARD, iso.year, iso.month, iso.day), n)
            << iso.year << '-' << iso.month << '-' << iso.day;
    }
    // Ten days ahead of the Julian calendar in the sixteenth century, two at its start.
    const CivilDate before = isoDateOf(day(JULIAN, 1582, 10, 4));
    EXPECT_EQ(before.year, 1582);
    EXPECT_EQ(before.month, 10);
    EXPECT_EQ(before.day, 14);
    // Day 1 is 1 January of year 1 in the Julian calendar. Carried back, the Gregorian calendar
    // stands two days behind there, which puts it in year 0, the ISO name for the year before year
    // 1.
    const CivilDate first = isoDateOf(1);
    EXPECT_EQ(first.year, 0);
    EXPECT_EQ(first.month, 12);
    EXPECT_EQ(first.day, 30);
}

TEST_F(DateReaderTest, DatesAsPeopleWriteThem) {
    // One written date gives three candidate days. Read as Gregorian it falls 11 days before the
    // same Julian date; read in the old English way, with the year starting on 25 March, February
    // 1731 belongs to the year counted as 1732 from 1 January.
    const int32_t feb1731Julian = day(JULIAN, 1731, 2, 11);
    const int32_t feb1732Julian = day(JULIAN, 1732, 2, 11);
    const int32_t feb1731Gregorian = feb1731Julian - 11;
    // The slash settles both the calendar and the year, so a single reading is left where the
    // plain 1731 below leaves three.
    expectReadings("11 Feb 1731/2", freeText, {{J, UK, feb1732Julian, feb1732Julian}});
    expectReadings("11 February 1731", freeText,
                   {{G, 0, feb1731Gregorian, feb1731Gregorian},
                    {J, 0, feb1731Julian, feb1731Julian},
                    {J, UK, feb1732Julian, feb1732Julian}});
    // 11 February 1731 was a Thursday in the Julian calendar only: that reading comes first.
    expectReadings("Thursday 11 February 1731", freeText,
                   {{J, 0, feb1731Julian, feb1731Julian},
                    {G, 0, feb1731Gregorian, feb1731Gregorian},
                    {J, UK, feb1732Julian, feb1732Julian}});
    expectReadings("jeudi 11 février 1731", freeText,
                   {{J, 0, feb1731Julian, feb1731Julian},
                    {G, 0, feb1731Gregorian, feb1731Gregorian},
                    {J, UK, feb1732Julian, feb1732Julian}});
    // 11 February 1732 Julian was a Friday, so the English reading moves to the front. The two
    // that disagree keep their usual order behind it, and no mismatch is noted because one reading
    // does agree.
    expectReadings("Friday, February 11, 1731", freeText,
                   {{J, UK, feb1732Julian, feb1732Julian},
                    {G, 0, feb1731Gregorian, feb1731Gregorian},
                    {J, 0, feb1731Julian, feb1731Julian}});
    // A double date names one day in both calendars: 23 November Julian plus 13 days is 6 December
    // Gregorian. Since the two halves confirm each other, only one reading is expected.
    const int32_t dec6 = day(GREGORIAN_STANDARD, 1907, 12, 6);
    expectReadings("23/6 Nov/Dec 1907", freeText, {{J, 0, dec6, dec6}});
    // The year written belongs to the first half. 24 December 1907 Julian is 6 January of 1908 in
    // the Gregorian calendar, although the text says 1907 next to January.
    const int32_t jan6 = day(GREGORIAN_STANDARD, 1908, 1, 6);
    expectReadings("24 Dec/6 Jan 1907", freeText, {{J, 0, jan6, jan6}});
    const int32_t brumaire = day(REPUBLICAN, 2, 2, 3);
    expectReadings("3 brumaire an II", freeText, {{R, 0, brumaire, brumaire}});
    expectReadings("Tridi 3 brumaire an 2", freeText, {{R, 0, brumaire, brumaire}});
    // The complementary days at the end of the Republican year are held as a thirteenth month, so
    // the fifth of them is month 13, day 5.
    const int32_t complementary = day(REPUBLICAN, 2, 13, 5);
    expectReadings("5e jour complémentaire an II", freeText,
                   {{R, 0, complementary, complementary}});
    const int32_t nisan = day(HEBREW, 5785, 8, 15);
    expectReadings("15 Nisan 5785", freeText, {{H, 0, nisan, nisan}});
    const int32_t ramadan = day(ISLAMIC, 1446, 9, 1);
    expectReadings("1 Ramadan 1446", freeText, {{I, 0, ramadan, ramadan}});
    // The tabular calendar first; the months as announced follow where they differ.
    const int32_t hijja = day(ISLAMIC, 1446, 12, 10);
    // Only the first reading is fixed here, since a second one may follow for the announced
    // months. The two spellings differ in accents, apostrophe and final h, and must lead to the
    // same month.
    for (const char* text : {"10 Dhu'l-Hijja 1446", "10 Dhû al-Hijjah 1446"}) {
        const DateReadings got = readDate(text, freeText);
        ASSERT_GE(got.count, 1U) << text;
        EXPECT_EQ(got.readings[0].calendar, I) << text;
        EXPECT_EQ(got.readings[0].first, hijja) << text;
    }
    // The ISO form admits the Gregorian calendar alone, while the same year written in words also
    // gets a Julian reading. 1 March is 14 days before the 15th; 1 March Julian is 14 March
    // Gregorian, hence one day before it.
    const int32_t ides = day(GREGORIAN_STANDARD, 1995, 3, 15);
    expectReadings("1995-03-15", freeText, {{G, 0, ides, ides}});
    expectReadings("le 1er mars 1995", freeText,
                   {{G, 0, ides - 14, ides - 14}, {J, 0, ides - 1, ides - 1}});
    // Before the reform, a date was most likely Julian.
    const int32_t hastings = day(JULIAN, 1066, 10, 14);
    // The order is the reverse of the one for 1995. In the eleventh century the calendars stood 6
    // days apart, so 14 October read as Gregorian falls 6 days before the Julian day.
    expectReadings("October 14th, 1066", freeText,
                   {{J, 0, hastings, hastings}, {G, 0, hastings - 6, hastings - 6}});
}

TEST_F(DateReaderTest, EveryHebrewMonthByItsGedcomCodeAndItsName) {
    // 5784 is a leap year, 5785 a common one.
    const struct {
        const char* code;
        const char* name;
        int slot;
    } months[] = {{"TSH", "Tishri", 1},  {"CSH", "Heshvan", 2}, {"KSL", "Kislev", 3},
                  {"TVT", "Tevet", 4},   {"SHV", "Shevat", 5},  {"ADR", "Adar I", 6},
                  {"ADS", "Adar II", 7}, {"NSN", "Nisan", 8},   {"IYR", "Iyar", 9},
                  {"SVN", "Sivan", 10},  {"TMZ", "Tammuz", 11}, {"AAV", "Av", 12},
                  {"ELL", "Elul", 13}};
    // A leap year is needed here because only then are all thirteen slots filled. The month is
    // checked three ways: by its code under each GEDCOM syntax and by its name in free text.
    for (const auto& m : months) {
        const int32_t n = day(HEBREW, 5784, m.slot, 1);
        expectReadings(std::string("@#DHEBREW@ 1 ") + m.code + " 5784", v551, {{H, 0, n, n}});
        expectReadings(std::string("HEBREW 1 ") + m.code + " 5784", v70, {{H, 0, n, n}});
        expectReadings(std::string("1 ") + m.name + " 5784", freeText, {{H, 0, n, n}});
    }
    // A common year has one Adar; GEDCOM 7.0 writes it ADS.
    const int32_t adar = day(HEBREW, 5785, 6, 14);
    expectReadings("@#DHEBREW@ 14 ADR 5785", v551, {{H, 0, adar, adar}});
    expectReadings("HEBREW 14 ADS 5785", v70, {{H, 0, adar, adar}});
    // The older code is still understood under 7.0 and gives the same day, so the date is kept and
    // the problem is only noted beside it.
    expectReadings("HEBREW 14 ADR 5785", v70, {{H, 0, adar, adar}}, {DateProblem::adrInCommonYear});
    expectReadings("@#DHEBREW@ 30 ADR 5785", v551, {}, {DateProblem::noSuchDay});
    const int32_t adarOne = day(HEBREW, 5784, 6, 30);
    expectReadings("@#DHEBREW@ 30 ADR 5784", v551, {{H, 0, adarOne, adarOne}});
}

TEST_F(DateReaderTest, EveryRepublicanAndIslamicMonth) {
    const char* codes[] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                           "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
    for (int m = 1; m <= 13; ++m) {
        const int32_t n = day(REPUBLICAN, 3, m, 1);
        expectReadings(std::string("@#DFRENCH R@ 1 ") + codes[m - 1] + " 3", v551, {{R, 0, n, n}});
        expectReadings(std::string("FRENCH_R 1 ") + codes[m - 1] + " 3", v70, {{R, 0, n, n}});
    }
    const char* islamicNames[] = {"Muharram",      "Safar",         "Rabi al-Awwal",
                                  "Rabi al-Thani", "Jumada al-Ula", "Jumada al-Akhira",
                                  "Rajab",         "Sha'ban",       "Ramadan",
                                  "Shawwal",       "Dhu al-Qadah",  "Dhu al-Hijjah"};
    // Day 2 of each month is compared with the tabular Islamic kind. The count is only bounded
    // from below, because a reading by the announced months may follow the first.
    for (int m = 1; m <= 12; ++m) {
        const std::string text = std::string("2 ") + islamicNames[m - 1] + " 1400";
        const DateReadings got = readDate(text, freeText);
        ASSERT_GE(got.count, 1U) << text;
        EXPECT_EQ(got.readings[0].calendar, I) << text;
        EXPECT_EQ(got.readings[0].first, day(ISLAMIC, 1400, m, 2)) << text;
    }
}

// Days known from the calendar of their year: Nowruz 1404 on 21 March 2025, the Ethiopian
// and Coptic New Year on 11 September 2025, 1 Chaitra 1947 on 22 March 2025, Eid al-Fitr
// 1444 in Saudi Arabia on Friday 21 April 2023.
TEST_F(DateReaderTest, TheLaterCalendarsMonthsInEitherLanguage) {
    // The dates are plain ISO strings so that the check does not lean on the engine's conversion
    // for these calendars. 6 Pagume exists only in a leap year, which 2015 is in the Ethiopian
    // count, so that row also tests the leap rule.
    const struct {
        const char* text;
        ReadingCalendar calendar;
        const char* iso;
    } cases[] = {
        {"1 Farvardin 1404", ReadingCalendar::persian, "2025-03-21"},
        {"1 Ordibehecht 1404", ReadingCalendar::persian, "2025-04-21"},
        {"1 Meskerem 2018", ReadingCalendar::ethiopic, "2025-09-11"},
        {"1 Mäskäräm 2018", ReadingCalendar::ethiopic, "2025-09-11"},
        {"6 Pagume 2015", ReadingCalendar::ethiopic, "2023-09-11"},
        {"1 Thout 1742", ReadingCalendar::coptic, "2025-09-11"},
        {"1 Tout 1742", ReadingCalendar::coptic, "2025-09-11"},
        {"1 Chaitra 1947", ReadingCalendar::indian, "2025-03-22"},
        {"1 Phalgun 1946", ReadingCalendar::indian, "2025-02-20"},
    };
    for (const auto& c : cases) {
        const DateReadings got = readDate(c.text, freeText);
        ASSERT_EQ(got.count, 1U) << c.text << ": " << describe(got);
        EXPECT_EQ(got.readings[0].calendar, c.calendar) << c.text;
        const CivilDate iso = isoDateOf(got.readings[0].first);
        char written[32];
        std::snprintf(written, sizeof written, "%04d-%02d-%02d", iso.year, iso.month, iso.day);
        EXPECT_STREQ(written, c.iso) << c.text;
    }
    const DateReadings eid = readDate("1 Shawwal 1444", freeText);
    ASSERT_EQ(eid.count, 2U) << describe(eid);
    EXPECT_EQ(eid.readings[0].calendar, ReadingCalendar::islamic);
    EXPECT_EQ(eid.readings[1].calendar, ReadingCalendar::ummAlQura);
    // The tabular month starts a day later than the announced one, on 22 April 2023, so both
    // readings are kept, with the tabular one first.
    EXPECT_EQ(eid.readings[1].first, eid.readings[0].first - 1);
    EXPECT_EQ(weekdayOfDayNumber(eid.readings[1].first), 6);                  // a Friday
    expectReadings("30 Esfand 1404", freeText, {}, {DateProblem::noSuchDay}); // a common year
}

// A Chinese date in the forms dayglass-cli writes it. Days from the Hong Kong Observatory's
// Gregorian-Lunar calendar: New Year on 10 February 2024; the leap second month of 2023
// from 22 March, the leap sixth month of 2025 from 25 July.
TEST_F(DateReaderTest, ChineseDatesAsTheProgramWritesThem) {
    // The leap mark changes the day by a whole month: day 11 of the ordinary second month of 2023
    // is 2 March, day 11 of the leap one is 1 April. Without a day the reading spans the month,
    // and with a year alone it spans the Chinese year, 10 February 2024 to 28 January 2025.
    const struct {
        const char* text;
        const char* first; // ISO dates
        const char* last;
    } cases[] = {
        {"2023-02L-11", "2023-04-01", "2023-04-01"},
        {"chinese 2024-01-01", "2024-02-10", "2024-02-10"},
        {"chinese\t2023\t2L\t11\tLeap month 2", "2023-04-01", "2023-04-01"},
        {"chinese 2023 2 11 2e mois", "2023-03-02", "2023-03-02"},
        {"2025 6L 1", "2025-07-25", "2025-07-25"},
        {"1 Leap month 6 2025", "2025-07-25", "2025-07-25"},
        {"Monday 10 Month 1 2024", "2024-02-19", "2024-02-19"},
        {"1er jour du 1er mois 2024", "2024-02-10", "2024-02-10"},
        {"samedi 11e jour du 2e mois intercalaire 2023", "2023-04-01", "2023-04-01"},
        {"Leap month 2 2023", "2023-03-22", "2023-04-19"},
        {"2e mois intercalaire 2023", "2023-03-22", "2023-04-19"},
        {"chinois 2024", "2024-02-10", "2025-01-28"},
    };
    const auto isoOf = [](int32_t n) {
        const CivilDate iso = isoDateOf(n);
        char written[32];
        std::snprintf(written, sizeof written, "%04d-%02d-%02d", iso.year, iso.month, iso.day);
        return std::string(written);
    };
    for (const auto& c : cases) {
        const DateReadings got = readDate(c.text, freeText);
        ASSERT_EQ(got.count, 1U) << c.text << ": " << describe(got);
        EXPECT_EQ(got.readings[0].calendar, ReadingCalendar::chinese) << c.text;
        EXPECT_EQ(isoOf(got.readings[0].first), c.first) << c.text;
        EXPECT_EQ(isoOf(got.readings[0].last), c.last) << c.text;
        // Rows without a weekday pass too; what is ruled out is a weekday that contradicts the
        // day, so Monday must fit 19 February 2024.
        EXPECT_NE(got.readings[0].weekday, WeekdayAgreement::disagrees) << c.text;
    }
    // 2023 has no leap fifth month, no year a thirteenth month; a leap month's mark is read
    // in a Chinese month alone.
    expectReadings("1 Leap month 5 2023", freeText, {}, {DateProblem::noSuchDay});
    expectReadings("1 Month 13 2023", freeText, {}, {DateProblem::noSuchDay});
    // Naming a Western month or another calendar rules out the Chinese reading, so the mark makes
    // the text unreadable instead of being skipped.
    for (const char* text : {"2L February 1731", "11 February 2L 1731", "julian 2023-02L-11"}) {
        const DateReadings got = readDate(text, freeText);
        EXPECT_EQ(got.count, 0U) << text << ": " << describe(got);
        EXPECT_TRUE(got.has(DateProblem::badDate)) << text;
    }
    EXPECT_EQ(readDate("11 February 2L 1731", freeText).unread, "2");
}

TEST_F(DateReaderTest, GedcomFormsAndTheirDays) {
    const int32_t jan1700 = day(GREGORIAN_STANDARD, 1700, 1, 1);
    const int32_t dec1700 = day(GREGORIAN_STANDARD, 1700, 12, 31);
    const int32_t jan1800 = day(GREGORIAN_STANDARD, 1800, 1, 1);
    const int32_t dec1800 = day(GREGORIAN_STANDARD, 1800, 12, 31);
    const int32_t feb1900 = day(GREGORIAN_STANDARD, 1900, 2, 1);
    const int32_t feb1900End = day(GREGORIAN_STANDARD, 1900, 2, 28);
    // Both GEDCOM syntaxes must agree on these forms. A qualifier such as ABT, BEF or FROM does
    // not widen or open the span: the reading holds just the days of the date written, here 1
    // January to 31 December 1700.
    for (const auto syntax : {v551, v70}) {
        expectReadings("1700", syntax, {{G, 0, jan1700, dec1700}});
        expectReadings("FEB 1900", syntax, {{G, 0, feb1900, feb1900End}});
        expectReadings("ABT 1700", syntax, {{G, 0, jan1700, dec1700}});
        expectReadings("CAL 1700", syntax, {{G, 0, jan1700, dec1700}});
        expectReadings("EST 1700", syntax, {{G, 0, jan1700, dec1700}});
        expectReadings("BEF 1700", syntax, {{G, 0, jan1700, dec1700}});
        expectReadings("AFT 1700", syntax, {{G, 0, jan1700, dec1700}});
        expectReadings("BET 1700 AND 1800", syntax, {{G, 0, jan1700, dec1800}});
        expectReadings("FROM 1700 TO 1800", syntax, {{G, 0, jan1700, dec1800}});
        expectReadings("FROM 1700", syntax, {{G, 0, jan1700, dec1700}});
        expectReadings("TO 1800", syntax, {{G, 0, jan1800, dec1800}});
        expectReadings("INT 1700 (the year of the flood)", syntax, {{G, 0, jan1700, dec1700}});
        // A backward range is still read. Its ends are put in order, from the start of 1700 to the
        // end of 1800, and the reversal is reported as a problem.
        expectReadings("BET 1800 AND 1700", syntax, {{G, 0, jan1700, dec1800}},
                       {DateProblem::rangeBackwards});
        expectReadings("FROM 1800 TO 1700", syntax, {{G, 0, jan1700, dec1800}},
                       {DateProblem::rangeBackwards});
        expectReadings("30 FEB 1900", syntax, {}, {DateProblem::noSuchDay});
        expectReadings("1 JAN 6000", syntax, {}, {DateProblem::beyondRange});
        expectReadings("44 B.C.", syntax, {}, {DateProblem::beyondRange});
        // An unmarked GEDCOM date counts as Gregorian even before the reform. 15 June 1500 is
        // therefore carried back 10 days to 5 June Julian, with a note that the calendar was not
        // yet in use.
        expectReadings("15 JUN 1500", syntax,
                       {{G, 0, day(JULIAN, 1500, 6, 5), day(JULIAN, 1500, 6, 5)}},
                       {DateProblem::gregorianBeforeReform});
        expectReadings("@#DROMAN@ 1 JAN 1700", syntax, {}, {DateProblem::unknownCalendar});
        expectReadings("11 FEBRUARI 1731", syntax, {}, {DateProblem::badDate});
        // INT needs a phrase in parentheses after its date; the same text with one is accepted
        // above.
        expectReadings("INT 1700", syntax, {}, {DateProblem::badDate});
    }
    expectReadings("_PERSIAN 1 FARVARDIN 1400", v70, {}, {DateProblem::unknownCalendar});
    const int32_t julian = day(JULIAN, 1700, 2, 29);
    expectReadings("@#DJULIAN@ 29 FEB 1700", v551, {{J, 0, julian, julian}});
    expectReadings("JULIAN 29 FEB 1700", v70, {{J, 0, julian, julian}});
    // The calendar escape covers only the date it stands before, so the second end is Gregorian.
    // The span runs from 11 to 20 March 1700 in Gregorian terms, and the reading carries the
    // calendar of its first end.
    expectReadings("BET @#DJULIAN@ 29 FEB 1700 AND 20 MAR 1700", v551,
                   {{J, 0, julian, day(GREGORIAN_STANDARD, 1700, 3, 20)}});
    // A phrase alone is valid but names no day, so it yields neither a reading nor a problem. The
    // text is handed back without its parentheses.
    const DateReadings phrase = readDate("(the winter of the great frost)", v551);
    EXPECT_EQ(phrase.count, 0U);
    EXPECT_EQ(phrase.problems, 0);
    EXPECT_EQ(phrase.phrase, "the winter of the great frost");
}

TEST_F(DateReaderTest, DualYearsOnBothSidesOfTheNewYear) {
    const int32_t jan1744 = day(JULIAN, 1744, 1, 15);
    // The burial of 15 January 1743/44 comes after a birth in 1743.
    expectReadings("15 JAN 1743/44", v551, {{J, UK, jan1744, jan1744}});
    expectReadings("24 MAR 1743/4", v551,
                   {{J, UK, day(JULIAN, 1744, 3, 24), day(JULIAN, 1744, 3, 24)}});
    expectReadings("15 JAN 1743/44", v70, {{J, UK, jan1744, jan1744}}, {DateProblem::slashYearIn7});
    // The year after 1699 ends in 00, so 01 does not fit. The first year is trusted: the day is
    // read in 1700 and the mismatch is noted.
    expectReadings("15 JAN 1699/01", v551,
                   {{J, UK, day(JULIAN, 1700, 1, 15), day(JULIAN, 1700, 1, 15)}},
                   {DateProblem::dualYearMismatch});
    // The two-year form has meaning only from 1 January to 24 March. Outside that window the first
    // year stands as written and no region is attached; 25 March, tested next, is the first day
    // outside it.
    const int32_t april = day(JULIAN, 1699, 4, 15);
    expectReadings("15 APR 1699/00", v551, {{J, 0, april, april}},
                   {DateProblem::dualYearOutsideWindow});
    expectReadings("25 MAR 1743/44", v551,
                   {{J, 0, day(JULIAN, 1743, 3, 25), day(JULIAN, 1743, 3, 25)}},
                   {DateProblem::dualYearOutsideWindow});
    // By 1760 the English year began on 1 January, so the second year is set aside and the date is
    // read as plain Gregorian 1760.
    const int32_t after = day(GREGORIAN_STANDARD, 1760, 1, 15);
    expectReadings("15 JAN 1760/61", v551, {{G, 0, after, after}},
                   {DateProblem::dualYearOutsideWindow});
    // An Old Style year alone runs from 25 March to 24 March.
    expectReadings("1731/2", freeText,
                   {{J, UK, day(JULIAN, 1731, 3, 25), day(JULIAN, 1732, 3, 24)}});
    expectReadings("FEB 1731/2", v551,
                   {{J, UK, day(JULIAN, 1732, 2, 1), day(JULIAN, 1732, 2, 29)}});
}

TEST_F(DateReaderTest, WeekdaysThatDisagreeAreNoted) {
    // The three candidate days were a Sunday, a Thursday and a Friday. Since none is a Monday, the
    // mismatch is noted and the usual order is kept.
    expectReadings("Monday 11 February 1731", freeText,
                   {{G, 0, day(JULIAN, 1731, 2, 11) - 11, day(JULIAN, 1731, 2, 11) - 11},
                    {J, 0, day(JULIAN, 1731, 2, 11), day(JULIAN, 1731, 2, 11)},
                    {J, UK, day(JULIAN, 1732, 2, 11), day(JULIAN, 1732, 2, 11)}},
                   {DateProblem::weekdayMismatch});
    const DateReadings agreeing = readDate("Wednesday 15 March 1995", freeText);
    ASSERT_GE(agreeing.count, 1U);
    EXPECT_EQ(agreeing.readings[0].weekday, WeekdayAgreement::agrees);
    EXPECT_EQ(agreeing.readings[1].weekday, WeekdayAgreement::disagrees);
}

TEST_F(DateReaderTest, UnreadableTextsNameThePieceAtFault) {
    // The unread piece is a single word when one word is to blame, and the whole text when its
    // parts are readable but do not make a date, as with a day and month lacking a year or 31
    // February.
    const struct {
        const char* text;
        const char* unread;
    } cases[] = {
        {"11 Fbe 1731", "Fbe"},
        {"11 February", "11 February"},
        {"31 Feb 1900", "31 Feb 1900"},
        {"1731 ☃", "☃"},
        {"@#DJULIAN 1700", "@#DJULIAN 1700"},
        {"(never closed", "(never closed"},
        {"11th", "11th"},
        {"", ""},
        {"1731AD", "1731AD"},
        {"()", "()"},
    };
    for (const auto& c : cases) {
        const DateReadings got = readDate(c.text, freeText);
        EXPECT_EQ(got.count, 0U) << c.text;
        EXPECT_EQ(got.unread, c.unread) << c.text;
    }
}

// The commonest GEDCOM forms are read without the whole grammar: to the same readings.
TEST_F(DateReaderTest, TheShortcutOfCommonFormsReadsWhatTheGrammarReads) {
    // Besides the common forms, the list holds near misses that a shortcut could wrongly accept or
    // reject: day 0, a doubled or trailing space, mixed case, a three-digit day, a five-digit
    // year.
    const std::vector<std::string> dates = {"12 MAR 1850",
                                            "MAR 1850",
                                            "1850",
                                            "0 JAN 1900",
                                            "31 FEB 1900",
                                            "29 FEB 1700",
                                            "1 JAN 6000",
                                            "15 JAN 1743/44",
                                            "15 APR 1699/00",
                                            "15 JAN 1699/1",
                                            "@#DJULIAN@ 29 FEB 1700",
                                            "@#DGREGORIAN@ 15 JUN 1500",
                                            "5 Mar 1850",
                                            "12 MAR 1850 ",
                                            "12  MAR 1850",
                                            "12 MRZ 1850",
                                            "123 MAR 1850",
                                            "12 MAR 18500"};
    std::vector<std::string> texts;
    for (const std::string& date : dates) {
        // Each date gives eleven texts: eight with a qualifier or none, the two sides of a range,
        // and a BET left without its AND. With 18 dates and three syntaxes that makes 594
        // comparisons.
        for (const char* qualifier : {"", "ABT ", "CAL ", "EST ", "BEF ", "AFT ", "TO ", "FROM "}) {
            texts.push_back(qualifier + date);
        }
        texts.push_back("BET " + date + " AND 1 JAN 1800");
        texts.push_back("FROM 1 JAN 1800 TO " + date);
        texts.push_back("BET " + date);
    }
    for (const std::string& text : texts) {
        for (const DateSyntax syntax : {freeText, v551, v70}) {
            const DateReadings shortcut = readDate(text, syntax);
            const DateReadings grammar = readDateByGrammarAlone(text, syntax);
            SCOPED_TRACE(text + " -> " + describe(shortcut) + " | " + describe(grammar));
            // Must stay fatal, since the loop below indexes both results by the shortcut's count.
            ASSERT_EQ(shortcut.count, grammar.count);
            EXPECT_EQ(shortcut.problems, grammar.problems);
            EXPECT_EQ(shortcut.unread, grammar.unread);
            for (std::size_t k = 0; k < shortcut.count; ++k) {
                EXPECT_EQ(shortcut.readings[k], grammar.readings[k]) << k;
            }
        }
    }
}

TEST_F(DateReaderTest, TheDateRegistersAreLeftAsFound) {
    // Reading a date must not disturb a conversion in progress. 42 is far from the day number of
    // 15 Nisan 5785, so a result left behind in dayNumber would show.
    sourceCalendar = HEBREW;
    srcYear = 5785;
    dayNumber = 42;
    readDate("15 Nisan 5785", freeText);
    EXPECT_EQ(sourceCalendar, HEBREW);
    EXPECT_EQ(srcYear, 5785);
    EXPECT_EQ(dayNumber, 42);
}

} // namespace
