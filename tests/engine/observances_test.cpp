// The observance table against dates looked up by hand for known years, and the rules that
// hold in every year of each tradition.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cp1252/cp1252.h"
#include "engine/observances.h"
#include "engine_fixture.h"

namespace {

using ObservancesTest = EngineTest;

// The first day of an observance in a year, as a standard Gregorian date, and how many days
// in a row it is kept.
struct Kept {
    KindDate first;
    int days = 1;
    bool operator==(const Kept&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Kept& kept) {
    return os << kept.first << " x" << kept.days;
}

using KeptByName = std::map<std::string, Kept>;

std::string baseName(const Observance& observance) {
    return observance.english;
}

KindDate gregorianDateOf(int32_t n) {
    julianDate(n);
    return convertDate(JULIAN, dstDate(), GREGORIAN_STANDARD);
}

// Every observance of a tradition between two day numbers, by English name.
KeptByName keptBetween(Tradition tradition, int32_t first, int32_t last) {
    KeptByName kept;
    for (int32_t n = first; n <= last; ++n) {
        for (const Observance& o : everyObservanceOn(n)) {
            if (o.tradition != tradition) {
                continue;
            }
            const auto [at, isNew] = kept.try_emplace(baseName(o));
            if (isNew) {
                at->second.first = gregorianDateOf(n);
            } else {
                ++at->second.days;
            }
        }
    }
    return kept;
}

// The observance of one tradition on a day, given as a standard Gregorian date.
std::optional<Observance> observanceOf(Tradition tradition, KindDate day) {
    for (const Observance& o : observancesOn(dayNumberOf(GREGORIAN_STANDARD, day))) {
        if (o.tradition == tradition) {
            return o;
        }
    }
    return std::nullopt;
}

int32_t firstDayOfYear(int16_t kind, int y) {
    return dayNumberOf(kind, dateOf(y, 1, 1));
}

KeptByName keptInYear(Tradition tradition, int16_t kind, int y) {
    const int32_t first = firstDayOfYear(kind, y);
    const int32_t last = kind == HEBREW ? first + hebrewYearLength(static_cast<int16_t>(y)) - 1
                                        : firstDayOfYear(kind, y + 1) - 1;
    return keptBetween(tradition, first, last);
}

// The new months, the Omer and the modern days of Israel, apart from the festivals and fasts.
bool isFestivalOrFast(const std::string& name) {
    return !name.starts_with("Rosh Chodesh") && name != "Omer" && !name.starts_with("Yom Ha") &&
           name != "Yom Yerushalayim";
}

KeptByName festivalsAndFasts(KeptByName kept) {
    std::erase_if(kept, [](const auto& entry) { return !isFestivalOrFast(entry.first); });
    return kept;
}

struct KnownYear {
    Tradition tradition;
    int16_t kind;
    int year;
    KeptByName expected;
};

// Looked up in published calendars (Jewish: a diaspora calendar; Christian: tables of Easter
// Sunday; Islamic: the tabular calendar's own arithmetic).
const std::vector<KnownYear>& knownYears() {
    static const std::vector<KnownYear> years = {
        {Tradition::jewish,
         HEBREW,
         5755,
         {{"Rosh Hashana", {{1994, 9, 6}, 2}},
          {"Fast of Gedaliah", {{1994, 9, 8}}},
          {"Yom Kippur", {{1994, 9, 15}}},
          {"Sukkot", {{1994, 9, 20}, 7}},
          {"Shemini Atzeret", {{1994, 9, 27}}},
          {"Simchat Torah", {{1994, 9, 28}}},
          {"Hanukkah", {{1994, 11, 28}, 8}},
          {"Fast of 10 Tevet", {{1994, 12, 13}}},
          {"Tu BiShvat", {{1995, 1, 16}}},
          {"Fast of Esther", {{1995, 3, 15}}}, // 13 Adar II
          {"Purim", {{1995, 3, 16}}},
          {"Shushan Purim", {{1995, 3, 17}}},
          {"Pesach", {{1995, 4, 15}, 8}},
          {"Shavuot", {{1995, 6, 4}, 2}},
          {"Fast of 17 Tammuz", {{1995, 7, 16}}}, // the 17th is a Saturday
          {"Tisha B'Av", {{1995, 8, 6}}}}},       // so is the 9th of Av
        {Tradition::jewish,
         HEBREW,
         5785,
         {{"Rosh Hashana", {{2024, 10, 3}, 2}},
          {"Fast of Gedaliah", {{2024, 10, 6}}}, // 3 Tishri is a Saturday
          {"Yom Kippur", {{2024, 10, 12}}},
          {"Sukkot", {{2024, 10, 17}, 7}},
          {"Shemini Atzeret", {{2024, 10, 24}}},
          {"Simchat Torah", {{2024, 10, 25}}},
          {"Hanukkah", {{2024, 12, 26}, 8}}, // across the end of a 30-day Kislev
          {"Fast of 10 Tevet", {{2025, 1, 10}}},
          {"Tu BiShvat", {{2025, 2, 13}}},
          {"Fast of Esther", {{2025, 3, 13}}},
          {"Purim", {{2025, 3, 14}}},
          {"Shushan Purim", {{2025, 3, 15}}},
          {"Pesach", {{2025, 4, 13}, 8}},
          {"Shavuot", {{2025, 6, 2}, 2}},
          {"Fast of 17 Tammuz", {{2025, 7, 13}}},
          {"Tisha B'Av", {{2025, 8, 3}}}}},
        {Tradition::western,
         GREGORIAN_STANDARD,
         1995,
         {{"Epiphany", {{1995, 1, 6}}},
          {"Ash Wednesday", {{1995, 3, 1}}},
          {"Palm Sunday", {{1995, 4, 9}}},
          {"Good Friday", {{1995, 4, 14}}},
          {"Easter Sunday", {{1995, 4, 16}}},
          {"Easter Monday", {{1995, 4, 17}}},
          {"Ascension", {{1995, 5, 25}}},
          {"Pentecost", {{1995, 6, 4}}},
          {"Whit Monday", {{1995, 6, 5}}},
          {"Corpus Christi", {{1995, 6, 15}}},
          {"Assumption", {{1995, 8, 15}}},
          {"All Saints' Day", {{1995, 11, 1}}},
          {"Christmas", {{1995, 12, 25}}}}},
        {Tradition::western,
         GREGORIAN_STANDARD,
         2025,
         {{"Epiphany", {{2025, 1, 6}}},
          {"Ash Wednesday", {{2025, 3, 5}}},
          {"Palm Sunday", {{2025, 4, 13}}},
          {"Good Friday", {{2025, 4, 18}}},
          {"Easter Sunday", {{2025, 4, 20}}},
          {"Easter Monday", {{2025, 4, 21}}},
          {"Ascension", {{2025, 5, 29}}},
          {"Pentecost", {{2025, 6, 8}}},
          {"Whit Monday", {{2025, 6, 9}}},
          {"Corpus Christi", {{2025, 6, 19}}},
          {"Assumption", {{2025, 8, 15}}},
          {"All Saints' Day", {{2025, 11, 1}}},
          {"Christmas", {{2025, 12, 25}}}}},
        {Tradition::western,
         GREGORIAN_STANDARD,
         2100,
         {{"Epiphany", {{2100, 1, 6}}},
          {"Ash Wednesday", {{2100, 2, 10}}},
          {"Palm Sunday", {{2100, 3, 21}}},
          {"Good Friday", {{2100, 3, 26}}},
          {"Easter Sunday", {{2100, 3, 28}}},
          {"Easter Monday", {{2100, 3, 29}}},
          {"Ascension", {{2100, 5, 6}}},
          {"Pentecost", {{2100, 5, 16}}},
          {"Whit Monday", {{2100, 5, 17}}},
          {"Corpus Christi", {{2100, 5, 27}}},
          {"Assumption", {{2100, 8, 15}}},
          {"All Saints' Day", {{2100, 11, 1}}},
          {"Christmas", {{2100, 12, 25}}}}},
        {Tradition::western,
         GREGORIAN_STANDARD,
         4000,
         {{"Epiphany", {{4000, 1, 6}}},
          {"Ash Wednesday", {{4000, 2, 23}}},
          {"Palm Sunday", {{4000, 4, 2}}},
          {"Good Friday", {{4000, 4, 7}}},
          {"Easter Sunday", {{4000, 4, 9}}},
          {"Easter Monday", {{4000, 4, 10}}},
          {"Ascension", {{4000, 5, 18}}},
          {"Pentecost", {{4000, 5, 28}}},
          {"Whit Monday", {{4000, 5, 29}}},
          {"Corpus Christi", {{4000, 6, 8}}},
          {"Assumption", {{4000, 8, 15}}},
          {"All Saints' Day", {{4000, 11, 1}}},
          {"Christmas", {{4000, 12, 25}}}}},
        // Orthodox years are Julian years: Christmas falls in the next Gregorian January.
        {Tradition::orthodox,
         JULIAN,
         1995,
         {{"Orthodox Palm Sunday", {{1995, 4, 16}}},
          {"Orthodox Good Friday", {{1995, 4, 21}}},
          {"Orthodox Easter", {{1995, 4, 23}}},
          {"Orthodox Ascension", {{1995, 6, 1}}},
          {"Orthodox Pentecost", {{1995, 6, 11}}},
          {"Orthodox Christmas", {{1996, 1, 7}}}}},
        {Tradition::orthodox,
         JULIAN,
         2025,
         {{"Orthodox Palm Sunday", {{2025, 4, 13}}},
          {"Orthodox Good Friday", {{2025, 4, 18}}},
          {"Orthodox Easter", {{2025, 4, 20}}},
          {"Orthodox Ascension", {{2025, 5, 29}}},
          {"Orthodox Pentecost", {{2025, 6, 8}}},
          {"Orthodox Christmas", {{2026, 1, 7}}}}},
        {Tradition::orthodox,
         JULIAN,
         2100,
         {{"Orthodox Palm Sunday", {{2100, 4, 25}}},
          {"Orthodox Good Friday", {{2100, 4, 30}}},
          {"Orthodox Easter", {{2100, 5, 2}}},
          {"Orthodox Ascension", {{2100, 6, 10}}},
          {"Orthodox Pentecost", {{2100, 6, 20}}},
          {"Orthodox Christmas", {{2101, 1, 8}}}}},
        {Tradition::orthodox,
         JULIAN,
         4000,
         {{"Orthodox Palm Sunday", {{4000, 5, 7}}},
          {"Orthodox Good Friday", {{4000, 5, 12}}},
          {"Orthodox Easter", {{4000, 5, 14}}},
          {"Orthodox Ascension", {{4000, 6, 22}}},
          {"Orthodox Pentecost", {{4000, 7, 2}}},
          {"Orthodox Christmas", {{4001, 1, 22}}}}},
        {Tradition::islamic,
         ISLAMIC,
         1415,
         {{"Islamic New Year", {{1994, 6, 10}}},
          {"Ashura", {{1994, 6, 19}}},
          {"Mawlid", {{1994, 8, 19}}},
          {"Isra and Mi'raj", {{1994, 12, 30}}},
          {"First day of Ramadan", {{1995, 2, 1}}},
          {"Laylat al-Qadr", {{1995, 2, 27}}},
          {"Eid al-Fitr", {{1995, 3, 3}}},
          {"Day of Arafah", {{1995, 5, 9}}},
          {"Eid al-Adha", {{1995, 5, 10}}}}},
        {Tradition::islamic,
         ISLAMIC,
         1446,
         {{"Islamic New Year", {{2024, 7, 8}}},
          {"Ashura", {{2024, 7, 17}}},
          {"Mawlid", {{2024, 9, 16}}},
          {"Isra and Mi'raj", {{2025, 1, 27}}},
          {"First day of Ramadan", {{2025, 3, 1}}},
          {"Laylat al-Qadr", {{2025, 3, 27}}},
          {"Eid al-Fitr", {{2025, 3, 31}}},
          {"Day of Arafah", {{2025, 6, 6}}},
          {"Eid al-Adha", {{2025, 6, 7}}}}},
        // The later calendars' traditions: published calendars of 2023 to 2026; Genna on
        // 28 Tahsas in 2016, after a sixth day of Pagume, on 29 Tahsas in 2017.
        {Tradition::persian,
         PERSIAN,
         1405,
         {{"Nowruz", {{2026, 3, 21}}},
          {"Sizdah Bedar", {{2026, 4, 2}}},
          {"Yalda night", {{2026, 12, 21}}}}},
        {Tradition::chinese,
         CHINESE,
         2025,
         {{"Spring Festival", {{2025, 1, 29}}},
          {"Lantern Festival", {{2025, 2, 12}}},
          {"Dragon Boat Festival", {{2025, 5, 31}}},
          {"Qixi", {{2025, 8, 29}}},
          {"Ghost Festival", {{2025, 9, 6}}},
          {"Mid-Autumn Festival", {{2025, 10, 6}}},
          {"Double Ninth Festival", {{2025, 10, 29}}},
          {"Laba Festival", {{2026, 1, 26}}},
          {"New Year's Eve", {{2026, 2, 16}}}}},
        {Tradition::ethiopian,
         ETHIOPIC,
         2016,
         {{"Enkutatash", {{2023, 9, 12}}},
          {"Meskel", {{2023, 9, 28}}},
          {"Genna", {{2024, 1, 7}}},
          {"Timkat", {{2024, 1, 20}}}}},
        {Tradition::ethiopian,
         ETHIOPIC,
         2017,
         {{"Enkutatash", {{2024, 9, 11}}},
          {"Meskel", {{2024, 9, 27}}},
          {"Genna", {{2025, 1, 7}}},
          {"Timkat", {{2025, 1, 19}}}}},
        {Tradition::coptic,
         COPTIC,
         1741,
         {{"Nayrouz", {{2024, 9, 11}}}, {"Coptic Christmas", {{2025, 1, 7}}}}},
        {Tradition::umalqura,
         UMM_AL_QURA,
         1447,
         {{"Islamic New Year", {{2025, 6, 26}}},
          {"Ashura", {{2025, 7, 5}}},
          {"Mawlid", {{2025, 9, 4}}},
          {"Isra and Mi'raj", {{2026, 1, 16}}},
          {"First day of Ramadan", {{2026, 2, 18}}},
          {"Laylat al-Qadr", {{2026, 3, 16}}},
          {"Eid al-Fitr", {{2026, 3, 20}}},
          {"Day of Arafah", {{2026, 5, 26}}},
          {"Eid al-Adha", {{2026, 5, 27}}}}},
    };
    return years;
}

TEST_F(ObservancesTest, KnownYearsOfEachTraditionFallOnThePublishedDays) {
    for (const KnownYear& known : knownYears()) {
        EXPECT_EQ(festivalsAndFasts(keptInYear(known.tradition, known.kind, known.year)),
                  known.expected)
            << traditionKeyword(known.tradition) << " " << known.year;
    }
}

// The names of a tradition on a day, given as a standard Gregorian date, in English.
std::vector<std::string> namesOn(Tradition tradition, KindDate day,
                                 Schedule schedule = Schedule::diaspora) {
    std::vector<std::string> names;
    for (const Observance& o : observancesOn(dayNumberOf(GREGORIAN_STANDARD, day), schedule)) {
        if (o.tradition == tradition) {
            names.push_back(observanceName(o, ENGLISH));
        }
    }
    return names;
}

using Names = std::vector<std::string>;

// Looked up in an Israeli and a diaspora calendar for 5785 (2024-2025).
TEST_F(ObservancesTest, IsraelKeepsOneDayWhereTheDiasporaKeepsTwo) {
    struct Case {
        KindDate day;
        Names diaspora;
        Names israel;
    };
    const Case cases[] = {
        {{2024, 10, 3}, {"Rosh Hashana (day 1)"}, {"Rosh Hashana (day 1)"}},
        {{2024, 10, 4}, {"Rosh Hashana (day 2)"}, {"Rosh Hashana (day 2)"}},
        {{2024, 10, 24}, {"Shemini Atzeret"}, {"Shemini Atzeret and Simchat Torah"}},
        {{2024, 10, 25}, {"Simchat Torah"}, {}},
        {{2025, 4, 19}, {"Pesach (day 7)", "Omer (day 6)"}, {"Pesach (day 7)", "Omer (day 6)"}},
        {{2025, 4, 20}, {"Pesach (day 8)", "Omer (day 7)"}, {"Omer (day 7)"}},
        {{2025, 6, 2}, {"Shavuot (day 1)"}, {"Shavuot"}},
        {{2025, 6, 3}, {"Shavuot (day 2)"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesOn(Tradition::jewish, c.day), c.diaspora) << c.day;
        EXPECT_EQ(namesOn(Tradition::jewish, c.day, Schedule::israel), c.israel) << c.day;
    }
}

// Rosh Chodesh is two days after a 30-day month, else one; the Omer runs 49 days from
// 16 Nisan (5785: a complete common year).
TEST_F(ObservancesTest, NewMonthsAndTheOmerFollowTheMonthLengths) {
    struct Case {
        KindDate day;
        Names names;
    };
    const Case cases[] = {
        {{2024, 11, 1}, {"Rosh Chodesh Heshvan (day 1)"}}, // 30 Tishri
        {{2024, 11, 2}, {"Rosh Chodesh Heshvan (day 2)"}},
        {{2024, 12, 1}, {"Rosh Chodesh Kislev (day 1)"}}, // a complete year's 30 Heshvan
        {{2024, 12, 31}, {"Hanukkah (day 6)", "Rosh Chodesh Tevet (day 1)"}},
        {{2025, 1, 30}, {"Rosh Chodesh Shevat"}}, // after a 29-day Tevet
        {{2025, 2, 28}, {"Rosh Chodesh Adar (day 1)"}},
        {{2025, 4, 13}, {"Pesach (day 1)"}},
        {{2025, 4, 14}, {"Pesach (day 2)", "Omer (day 1)"}},
        {{2025, 6, 1}, {"Omer (day 49)"}},
        {{2024, 2, 9}, {"Rosh Chodesh Adar I (day 1)"}}, // 5784, a leap year
        {{2024, 3, 11}, {"Rosh Chodesh Adar II (day 2)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesOn(Tradition::jewish, c.day), c.names) << c.day;
    }
}

// The modern days of Israel, as the Israeli calendars published them: each move off and
// next to the Sabbath, and the years before each was instituted.
TEST_F(ObservancesTest, TheModernDaysMoveOffTheSabbathFromTheYearsTheyWereInstituted) {
    struct Case {
        KindDate day;
        Names names;
    };
    const Case cases[] = {
        {{1948, 5, 14}, {"Omer (day 20)"}},                  // 5 Iyar 5708, none yet
        {{1949, 5, 3}, {"Omer (day 19)", "Yom HaZikaron"}},  // 5709, 4 Iyar
        {{1949, 5, 4}, {"Omer (day 20)", "Yom HaAtzmaut"}},  // 5 Iyar on a Wednesday
        {{1950, 4, 14}, {"Omer (day 12)"}},                  // 27 Nisan 5710, none yet
        {{1951, 5, 3}, {"Omer (day 12)", "Yom HaShoah"}},    // 5711, 27 Nisan
        {{1966, 4, 18}, {"Omer (day 13)", "Yom HaShoah"}},   // 27 Nisan a Sunday: Monday
        {{1967, 5, 15}, {"Omer (day 20)", "Yom HaAtzmaut"}}, // a Monday, before 5764
        {{1967, 6, 7}, {"Omer (day 43)"}},                   // 28 Iyar 5727, none yet
        {{1968, 5, 26}, {"Omer (day 43)", "Yom Yerushalayim"}},
        {{2004, 4, 26}, {"Omer (day 20)", "Yom HaZikaron"}}, // 5 Iyar a Monday, from 5764:
        {{2004, 4, 27}, {"Omer (day 21)", "Yom HaAtzmaut"}}, // Tuesday
        {{2025, 4, 24}, {"Omer (day 11)", "Yom HaShoah"}},   // 27 Nisan a Friday: Thursday
        {{2025, 4, 30}, {"Omer (day 17)", "Yom HaZikaron"}}, // 5 Iyar a Saturday: Thursday
        {{2025, 5, 1}, {"Omer (day 18)", "Yom HaAtzmaut"}},
        {{2025, 5, 3}, {"Omer (day 20)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesOn(Tradition::jewish, c.day), c.names) << c.day;
    }
}

// Readings that each kind of year joins or keeps apart, outside Israel and in it, as the
// published calendars of both give them.
TEST_F(ObservancesTest, WeeklyReadingsJoinPairsAsEachKindOfYearNeeds) {
    struct Case {
        KindDate day;
        Schedule schedule;
        const char* reading;
    };
    constexpr Schedule diaspora = Schedule::diaspora;
    constexpr Schedule israel = Schedule::israel;
    const Case cases[] = {
        // 5775, common, Pesach on a Saturday: Israel reads on while the diaspora keeps the
        // eighth day, and catches up by reading Behar and Bechukotai apart.
        {{2015, 3, 14}, diaspora, "Parashat Vayakhel-Pekudei"},
        {{2015, 4, 11}, diaspora, "Pesach reading"},
        {{2015, 4, 11}, israel, "Parashat Shmini"},
        {{2015, 5, 9}, israel, "Parashat Behar"},
        {{2015, 5, 16}, diaspora, "Parashat Behar-Bechukotai"},
        {{2015, 5, 16}, israel, "Parashat Bechukotai"},
        {{2015, 7, 18}, israel, "Parashat Matot-Masei"},
        // 5782, leap, Pesach on a Saturday: Israel catches up with Matot and Masei apart.
        {{2021, 9, 11}, diaspora, "Parashat Vayeilech"},
        {{2022, 3, 5}, diaspora, "Parashat Pekudei"},
        {{2022, 4, 23}, diaspora, "Pesach reading"},
        {{2022, 4, 23}, israel, "Parashat Achrei Mot"},
        {{2022, 7, 23}, israel, "Parashat Matot"},
        {{2022, 7, 30}, diaspora, "Parashat Matot-Masei"},
        {{2022, 7, 30}, israel, "Parashat Masei"},
        // 5786 to 5787: Nitzavim and Vayeilech together before a Saturday Rosh Hashana.
        {{2025, 10, 4}, diaspora, "Parashat Ha'azinu"},
        {{2026, 9, 5}, diaspora, "Parashat Nitzavim-Vayeilech"},
        {{2026, 9, 12}, diaspora, "Rosh Hashana reading"},
        {{2026, 9, 19}, israel, "Parashat Ha'azinu"},
        {{2026, 10, 10}, israel, "Parashat Bereshit"},
    };
    for (const Case& c : cases) {
        const Names expected = {c.reading};
        EXPECT_EQ(namesOn(Tradition::torah, c.day, c.schedule), expected)
            << c.day << (c.schedule == israel ? " in Israel" : "");
    }
}

// Republican day names, by the standard Gregorian date of the day.
TEST_F(ObservancesTest, RepublicanDaysCarryTheNamesOfTheRuralCalendar) {
    struct Case {
        KindDate day;
        const char* name;
    };
    const Case cases[] = {
        {{1792, 9, 22}, "Raisin"},                       // 1 Vendémiaire I
        {{1792, 9, 24}, "Châtaigne"_cp1252},             // 3 Vendémiaire I
        {{1792, 12, 24}, "Soufre"},                      // 4 Nivôse I
        {{1793, 1, 23}, "Perce-neige"},                  // 4 Pluviôse I
        {{1793, 1, 27}, "Mézéréon"_cp1252},              // 8 Pluviôse I
        {{1793, 3, 20}, "Plantoir"},                     // 30 Ventôse I
        {{1793, 5, 24}, "Canard"},                       // 5 Prairial I
        {{1793, 6, 25}, "Concombre"},                    // 7 Messidor I
        {{1793, 7, 30}, "Salicorne"},                    // 12 Thermidor I
        {{1793, 9, 21}, "Jour des Récompenses"_cp1252},  // the fifth complementary day of I
        {{1794, 7, 14}, "Sauge"},                        // 26 Messidor II
        {{1795, 9, 22}, "Jour de la Révolution"_cp1252}, // the sixth complementary day of III
        {{1799, 11, 9}, "Dentelaire"},                   // 18 Brumaire VIII
        {{1805, 9, 23}, "Raisin"},                       // 1 Vendémiaire XIV
        {{1805, 12, 31}, "Fléau"_cp1252},                // 10 Nivôse XIV, the last day
    };
    for (const Case& c : cases) {
        const auto republican = observanceOf(Tradition::republican, c.day);
        ASSERT_TRUE(republican) << c.day;
        EXPECT_STREQ(republican->english, c.name) << c.day;
        EXPECT_STREQ(republican->french, c.name) << c.day;
    }
    EXPECT_EQ(observancesOn(firstRepublicanDay - 1).count, 0);
    EXPECT_EQ(observancesOn(lastRepublicanDay + 1).count, 0);
}

TEST_F(ObservancesTest, NamesInBothLanguagesNumberTheDaysOfLongFeasts) {
    const auto pesach = observanceOf(Tradition::jewish, {2025, 4, 13});
    ASSERT_TRUE(pesach);
    EXPECT_EQ(observanceName(*pesach, ENGLISH), "Pesach (day 1)");
    EXPECT_EQ(observanceName(*pesach, FRENCH), "Pessah (1er jour)");
    const auto sukkot = observanceOf(Tradition::jewish, {2024, 10, 18});
    ASSERT_TRUE(sukkot);
    EXPECT_EQ(observanceName(*sukkot, FRENCH), "Souccot (2e jour)");
    // Easter 2025 is the same Sunday in both churches, the last day of Pesach and the seventh
    // of the Omer, listed in the order of the traditions.
    const DayObservances easter = observancesOn(dayNumberOf(GREGORIAN_STANDARD, {2025, 4, 20}));
    ASSERT_EQ(easter.count, 4);
    EXPECT_EQ(observanceName(easter.items[0], FRENCH), "Pâques"_cp1252);
    EXPECT_EQ(observanceName(easter.items[1], ENGLISH), "Orthodox Easter");
    EXPECT_EQ(observanceName(easter.items[2], ENGLISH), "Pesach (day 8)");
    EXPECT_EQ(observanceName(easter.items[3], FRENCH), "Omer (7e jour)");
    EXPECT_EQ(traditionOfKeyword("orthodox"), Tradition::orthodox);
    EXPECT_FALSE(traditionOfKeyword("Orthodox").has_value());
}

TEST_F(ObservancesTest, TheLookUpLeavesTheRegistersAsTheyWere) {
    const int32_t later = dayNumberOf(GREGORIAN_STANDARD, {2006, 1, 1});
    convertDate(GREGORIAN_STANDARD, {1995, 3, 15}, HEBREW);
    const KindDate before = dstDate();
    const int32_t day = dayNumber;
    const int16_t kind = hebrewYearKind;
    observancesOn(later);
    // A cursor that marks a year, and the next one.
    ObservanceCursor cursor;
    cursor.on(later);
    cursor.on(later + 366);
    cursor.on(later + 367);
    EXPECT_EQ(dstDate(), before);
    EXPECT_EQ(dayNumber, day);
    EXPECT_EQ(hebrewYearKind, kind);
    EXPECT_EQ(sourceCalendar, GREGORIAN_STANDARD);
    EXPECT_EQ(targetCalendar, HEBREW);
}

TEST_F(ObservancesTest, OutsideTheTraditionsYearsNothingFalls) {
    // 6 January 1582 is before the first Gregorian year; 1 Tishri 3763 before the first
    // Hebrew year shown.
    const DayObservances epiphany1582 = observancesOn(dayNumberOf(JULIAN, {1582, 1, 6}));
    EXPECT_TRUE(std::none_of(epiphany1582.begin(), epiphany1582.end(), [](const Observance& o) {
        return o.tradition == Tradition::western;
    }));
    EXPECT_EQ(observancesOn(firstHebrewDay).count, 0);
    EXPECT_EQ(observancesOn(0).count, 0);
    EXPECT_EQ(observancesOn(lastDayHandled + 1).count, 0);
}

// What the cursor gives a day is what the look-up gives it, field by field.
void expectSameObservances(const DayObservances& stepped, const DayObservances& looked, int32_t n) {
    ASSERT_EQ(stepped.count, looked.count) << "day " << n;
    for (int i = 0; i < looked.count; ++i) {
        const Observance& a = stepped.items[static_cast<std::size_t>(i)];
        const Observance& b = looked.items[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.tradition, b.tradition) << "day " << n;
        EXPECT_EQ(a.english, b.english) << "day " << n;
        EXPECT_EQ(a.french, b.french) << "day " << n;
        EXPECT_EQ(a.dayOfFeast, b.dayOfFeast) << "day " << n;
        EXPECT_EQ(a.nameNumber, b.nameNumber) << "day " << n;
    }
}

TEST_F(ObservancesTest, TheCursorStepsThroughEveryDayAsTheLookUpFindsIt) {
    // Each name number stands for one name.
    std::map<int16_t, std::string> nameOfNumber;
    for (const Schedule schedule : {Schedule::diaspora, Schedule::israel}) {
        ObservanceCursor cursor(schedule);
        for (int32_t n = 1; n <= lastDayHandled; ++n) {
            const DayObservances& stepped = cursor.on(n);
            expectSameObservances(stepped, observancesWithoutReadings(n, schedule), n);
            if (HasFailure()) {
                return;
            }
            for (const Observance& o : stepped) {
                ASSERT_GE(o.nameNumber, 0);
                ASSERT_LT(o.nameNumber, observanceNameCount());
                const std::string name = observanceName(o, ENGLISH) + '|' +
                                         observanceName(o, FRENCH) + '|' +
                                         std::string(traditionKeyword(o.tradition));
                EXPECT_EQ(nameOfNumber.try_emplace(o.nameNumber, name).first->second, name);
            }
        }
    }
}

TEST_F(ObservancesTest, TheCursorStartsAgainAtADayThatDoesNotFollow) {
    const int32_t easter2025 = dayNumberOf(GREGORIAN_STANDARD, {2025, 4, 20});
    const int32_t omerEnd5785 = dayNumberOf(GREGORIAN_STANDARD, {2025, 6, 1});
    // Back within a year, back to a year left, the same day again, on into a new year, and
    // before, between and after the traditions' years.
    const int32_t asked[] = {easter2025,
                             easter2025 + 1,
                             easter2025 - 3,
                             easter2025 - 2,
                             easter2025 - 2,
                             omerEnd5785,
                             omerEnd5785 - 400,
                             omerEnd5785 - 399,
                             firstRepublicanDay - 1,
                             firstRepublicanDay,
                             lastRepublicanDay,
                             lastRepublicanDay + 1,
                             0,
                             1,
                             firstHebrewDay,
                             lastDayHandled,
                             lastDayHandled + 1,
                             easter2025};
    for (const Schedule schedule : {Schedule::diaspora, Schedule::israel}) {
        ObservanceCursor cursor(schedule);
        for (const int32_t n : asked) {
            expectSameObservances(cursor.on(n), observancesWithoutReadings(n, schedule), n);
        }
    }
}

// --- Whole-range rules. --------------------------------------------------------------------

constexpr int16_t sunday = 1;
constexpr int16_t saturday = 7;

// One pass over every day handled, by tradition and year: the day numbers of each name.
struct YearOfTradition {
    Tradition tradition;
    int year;
    bool operator<(const YearOfTradition& o) const {
        return std::tie(tradition, year) < std::tie(o.tradition, o.year);
    }
};
using DaysByName = std::map<std::string, std::vector<int32_t>>;

int yearOf(int16_t kind, int32_t n) {
    julianDate(n);
    return convertDate(JULIAN, dstDate(), kind).year;
}

class ObservancesSweep : public ObservancesTest {
  protected:
    static void SetUpTestSuite() {
        resetCalendarEngine();
        for (int32_t n = 1; n <= lastDayHandled; ++n) {
            for (const Observance& o : everyObservanceOn(n)) {
                const int year = yearOf(calendarOfTradition(o.tradition), n);
                days[{o.tradition, year}][o.english].push_back(n);
            }
        }
        resetCalendarEngine();
    }
    static std::map<YearOfTradition, DaysByName> days;
};
std::map<YearOfTradition, DaysByName> ObservancesSweep::days;

TEST_F(ObservancesSweep, EveryYearOfEachTraditionHasEachObservanceOnce) {
    const std::map<Tradition, std::size_t> namesPerYear = {
        {Tradition::western, 13},  {Tradition::orthodox, 6}, {Tradition::jewish, 16},
        {Tradition::islamic, 9},   {Tradition::persian, 3},  {Tradition::chinese, 9},
        {Tradition::ethiopian, 4}, {Tradition::coptic, 2},   {Tradition::umalqura, 9},
        {Tradition::england, 13}};
    for (const auto& [key, names] : days) {
        if (key.tradition == Tradition::republican || key.tradition == Tradition::torah) {
            continue;
        }
        // A year that the last day handled cuts short is not whole.
        const bool whole = !(key.tradition == Tradition::orthodox && key.year == 5000) &&
                           !(key.tradition == Tradition::jewish && key.year == 8761) &&
                           !(key.tradition == Tradition::islamic && key.year == 4513) &&
                           key.year != yearRangeOf(calendarOfTradition(key.tradition)).last;
        const auto counted =
            key.tradition == Tradition::jewish
                ? static_cast<std::size_t>(std::count_if(
                      names.begin(), names.end(),
                      [](const auto& entry) { return isFestivalOrFast(entry.first); }))
                : names.size();
        if (whole) {
            EXPECT_EQ(counted, namesPerYear.at(key.tradition))
                << traditionKeyword(key.tradition) << " " << key.year;
        }
        for (const auto& [name, list] : names) {
            // The days of one observance in one year follow one another.
            EXPECT_EQ(list.back() - list.front() + 1, static_cast<int32_t>(list.size()))
                << name << " " << key.year;
        }
    }
}

TEST_F(ObservancesSweep, JewishFastsNeverFallOnTheSabbathAndHanukkahLastsEightDays) {
    const char* const fasts[] = {"Fast of Gedaliah", "Fast of 10 Tevet", "Fast of Esther",
                                 "Fast of 17 Tammuz", "Tisha B'Av"};
    int years = 0;
    for (const auto& [key, names] : days) {
        if (key.tradition != Tradition::jewish) {
            continue;
        }
        ++years;
        if (key.year == 8761) {
            continue; // the last day handled falls in its Kislev
        }
        for (const char* fast : fasts) {
            for (const int32_t n : names.at(fast)) {
                EXPECT_NE(weekdayOfDayNumber(n), saturday) << fast << " " << key.year;
            }
        }
        EXPECT_EQ(names.at("Hanukkah").size(), 8u) << key.year;
        // Purim is the day after the fast unless the fast moved back to Thursday.
        const int32_t esther = names.at("Fast of Esther").front();
        const int32_t purim = names.at("Purim").front();
        EXPECT_TRUE(purim - esther == 1 || (purim - esther == 3 && weekdayOfDayNumber(esther) == 5))
            << key.year;
    }
    EXPECT_EQ(years, 8761 - 3764 + 1);
}

TEST_F(ObservancesSweep, ChristianFeastsKeepTheirWeekdaysAndOrthodoxEasterItsSeason) {
    const std::map<std::string, int16_t> weekdays = {{"Ash Wednesday", 4},
                                                     {"Palm Sunday", sunday},
                                                     {"Good Friday", 6},
                                                     {"Easter Sunday", sunday},
                                                     {"Easter Monday", 2},
                                                     {"Ascension", 5},
                                                     {"Pentecost", sunday},
                                                     {"Whit Monday", 2},
                                                     {"Corpus Christi", 5},
                                                     {"Orthodox Easter", sunday},
                                                     {"Orthodox Palm Sunday", sunday},
                                                     {"Orthodox Good Friday", 6},
                                                     {"Orthodox Ascension", 5},
                                                     {"Orthodox Pentecost", sunday}};
    for (const auto& [key, names] : days) {
        if (key.tradition != Tradition::western && key.tradition != Tradition::orthodox) {
            continue;
        }
        for (const auto& [name, list] : names) {
            if (const auto weekday = weekdays.find(name); weekday != weekdays.end()) {
                EXPECT_EQ(weekdayOfDayNumber(list.front()), weekday->second)
                    << name << " " << key.year;
            }
        }
        if (key.tradition == Tradition::orthodox) {
            julianDate(names.at("Orthodox Easter").front());
            const KindDate julian = dstDate();
            // The Julian computus keeps Easter between 22 March and 25 April, Julian.
            EXPECT_TRUE((julian.month == 3 && julian.day >= 22) ||
                        (julian.month == 4 && julian.day <= 25))
                << key.year;
            if (key.year >= 1900 && key.year < 2100) {
                const KindDate gregorian = convertDate(JULIAN, julian, GREGORIAN_STANDARD);
                EXPECT_TRUE((gregorian.month == 4 && gregorian.day >= 4) ||
                            (gregorian.month == 5 && gregorian.day <= 8))
                    << key.year;
            }
        }
    }
}

TEST_F(ObservancesSweep, EveryRepublicanDayIsNamedOnceAYear) {
    int32_t named = 0;
    std::set<std::string> everyName;
    for (const auto& [key, names] : days) {
        if (key.tradition != Tradition::republican) {
            continue;
        }
        for (const auto& [name, list] : names) {
            EXPECT_EQ(list.size(), 1u) << name << " " << key.year;
            everyName.insert(name);
            named += static_cast<int32_t>(list.size());
        }
    }
    EXPECT_EQ(named, lastRepublicanDay - firstRepublicanDay + 1);
    EXPECT_EQ(everyName.size(), 366u);
}

} // namespace
