// dayglass-cli observances, and --observances on convert and days.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"

namespace {

using Args = std::vector<std::string>;

bool hasLine(const std::string& out, const std::string& line) {
    const std::vector<std::string> lines = linesOf(out);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

const std::string englishNote =
    "note\tThe Islamic days follow the tabular calendar; where the month begins when the new "
    "moon is seen, they can differ by a day or two.";

TEST(ObservancesCommand, ListsTheYearPageOfEveryKindInItsOwnDates) {
    const struct {
        Args args;
        std::vector<std::string> lines;
    } cases[] = {
        {{"observances", "standard", "2025"},
         {"2025-01-07\tTuesday\torthodox\tOrthodox Christmas",
          "2025-04-20\tSunday\twestern\tEaster Sunday",
          "2025-04-20\tSunday\torthodox\tOrthodox Easter",
          "2025-04-20\tSunday\tjewish\tPesach (day 8)", englishNote}},
        {{"observances", "france", "1995"}, {"1995-04-16\tSunday\twestern\tEaster Sunday"}},
        // British dates before the reform are Julian: Gregorian Ash Wednesday, 16 February.
        {{"observances", "uk", "1752"},
         {"1752-02-05\tWednesday\twestern\tAsh Wednesday",
          "1752-12-25\tMonday\twestern\tChristmas"}},
        {{"observances", "julian", "2025"}, {"2025-04-07\tSunday\torthodox\tOrthodox Easter"}},
        // 13 Adar II, in the month numbering convert reads.
        {{"observances", "hebrew", "5755"}, {"5755-07-13\tWednesday\tjewish\tFast of Esther"}},
        {{"observances", "islamic", "1446"},
         {"1446-09-01\tSaturday\tislamic\tFirst day of Ramadan", englishNote}},
        {{"observances", "republican", "2"},
         {"0002-01-01\tSunday\trepublican\tRaisin", "0002-10-26\tMonday\trepublican\tSauge",
          "0002-13-05\tSunday\trepublican\tJour des Récompenses"}},
        // The later calendars' own traditions on their own pages, a leap month with its L.
        {{"observances", "persian", "1405"},
         {"1405-01-01\tSaturday\tpersian\tNowruz", "1405-09-30\tMonday\tpersian\tYalda night"}},
        {{"observances", "chinese", "2025"},
         {"2025-01-01\tWednesday\tchinese\tSpring Festival",
          "2025-06L-10\tSunday\tjewish\tTisha B'Av",
          "2025-12-29\tMonday\tchinese\tNew Year's Eve"}},
        // A new moon 4 minutes before midnight in China: the new year on that day.
        {{"observances", "--tradition", "chinese", "standard", "2027"},
         {"2027-02-05\tFriday\tchinese\tNew Year's Eve",
          "2027-02-06\tSaturday\tchinese\tSpring Festival"}},
        {{"observances", "ethiopic", "2016"}, {"2016-04-28\tSunday\tethiopian\tGenna"}},
        {{"observances", "coptic", "1741"}, {"1741-04-29\tTuesday\tcoptic\tCoptic Christmas"}},
        {{"observances", "umalqura", "1447"}, {"1447-10-01\tFriday\tumalqura\tEid al-Fitr"}},
        {{"observances", "--french", "chinese", "2025"},
         {"2025-08-15\tLundi\tchinese\tFête de la Mi-Automne"}},
        {{"observances", "--french", "standard", "2025"},
         {"2025-04-20\tDimanche\twestern\tPâques", "2025-04-20\tDimanche\tjewish\tPessah (8e jour)",
          "note\tLes jours musulmans suivent le calendrier tabulaire ; là où le mois commence "
          "quand on voit la nouvelle lune, ils peuvent différer d'un ou deux jours."}},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitStatus, 0) << c.args.back();
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(hasLine(run.out, line)) << line;
        }
        // Page order: the dates never go back.
        std::string previous;
        for (const std::string& line : linesOf(run.out)) {
            if (!line.starts_with("note")) {
                const std::string date = line.substr(0, line.find('\t'));
                EXPECT_LE(previous, date) << line;
                previous = date;
            }
        }
    }
}

TEST(ObservancesCommand, TraditionsChooseWhatIsListed) {
    // The day names of the Republican calendar only on its own pages, unless asked for.
    EXPECT_EQ(runCli({"observances", "standard", "1794"}).out.find("republican"),
              std::string::npos);
    const CliRun named = runCli({"observances", "--tradition", "republican", "standard", "1794"});
    ASSERT_EQ(named.exitStatus, 0);
    EXPECT_EQ(linesOf(named.out).size(), 365u); // every day of 1794 has its name
    EXPECT_TRUE(hasLine(named.out, "1794-07-14\tMonday\trepublican\tSauge"));
    const CliRun two = runCli(
        {"observances", "--tradition", "jewish", "--tradition", "orthodox", "standard", "2025"});
    for (const std::string& line : linesOf(two.out)) {
        EXPECT_TRUE(line.find("\tjewish\t") != std::string::npos ||
                    line.find("\torthodox\t") != std::string::npos)
            << line;
    }
    EXPECT_TRUE(hasLine(two.out, "2025-04-20\tSunday\torthodox\tOrthodox Easter"));
    // Without Islamic days there is nothing to say about the sighting of the moon.
    EXPECT_FALSE(hasLine(two.out, englishNote));
    // A later calendar's tradition only on its own page, where Umm al-Qura takes the place of
    // the tabular Islamic days.
    EXPECT_EQ(runCli({"observances", "standard", "2026"}).out.find("persian"), std::string::npos);
    const CliRun ummAlQura = runCli({"observances", "umalqura", "1447"});
    EXPECT_EQ(ummAlQura.out.find("\tislamic\t"), std::string::npos);
    EXPECT_FALSE(hasLine(ummAlQura.out, englishNote));
    const CliRun asked = runCli({"observances", "--tradition", "persian", "standard", "2026"});
    EXPECT_EQ(asked.out, "2026-03-21\tSaturday\tpersian\tNowruz\n"
                         "2026-04-02\tThursday\tpersian\tSizdah Bedar\n"
                         "2026-12-21\tMonday\tpersian\tYalda night\n");
}

TEST(ObservancesCommand, IsraelAndTheWeeklyReadingsAreListedWhenAsked) {
    const CliRun diaspora = runCli({"observances", "--tradition", "jewish", "hebrew", "5785"});
    const CliRun israel =
        runCli({"observances", "--israel", "--tradition", "jewish", "hebrew", "5785"});
    EXPECT_TRUE(hasLine(diaspora.out, "5785-08-22\tSunday\tjewish\tPesach (day 8)"));
    EXPECT_FALSE(hasLine(israel.out, "5785-08-22\tSunday\tjewish\tPesach (day 8)"));
    EXPECT_TRUE(hasLine(israel.out, "5785-08-21\tSaturday\tjewish\tPesach (day 7)"));
    // The readings only when asked for: 22 Nisan 5785 is no Sabbath, 21 Nisan is, and
    // there Pesach's reading replaces the week's.
    EXPECT_EQ(runCli({"observances", "hebrew", "5785"}).out.find("\ttorah\t"), std::string::npos);
    const CliRun readings =
        runCli({"observances", "--tradition", "torah", "--french", "hebrew", "5785"});
    EXPECT_TRUE(hasLine(readings.out, "5785-08-21\tSamedi\ttorah\tLecture de Pessah"));
    EXPECT_TRUE(hasLine(readings.out, "5785-01-24\tSamedi\ttorah\tParacha Berechit"));
}

TEST(ObservancesCommand, SeveralYearsAreOneListingOfEachYearsPage) {
    const CliRun run = runCli({"observances", "--years", "2024:2026", "standard"});
    ASSERT_EQ(run.exitStatus, 0);
    std::string each;
    for (const char* year : {"2024", "2025", "2026"}) {
        each += runCli({"observances", "standard", year}).out;
    }
    // One sighting note at the end instead of one per year.
    const std::string note = englishNote + "\n";
    std::string withoutNotes = each;
    for (std::size_t at; (at = withoutNotes.find(note)) != std::string::npos;) {
        withoutNotes.erase(at, note.size());
    }
    EXPECT_EQ(run.out, withoutNotes + note);
}

// With --old-style the British page of a year before 1752 runs from 25 March to 24 March,
// its dates written in Old Style, as page --old-style shows it.
TEST(ObservancesCommand, OldStyleListsTheOldStylePage) {
    const CliRun run = runCli({"observances", "--old-style", "uk", "1700"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::vector<std::string> dated = linesOf(run.out);
    std::erase_if(dated, [](const std::string& line) { return line.starts_with("note"); });
    ASSERT_FALSE(dated.empty());
    EXPECT_EQ(dated.front().substr(0, 10), "1700-03-25");
    // Its last days are those of March 1701 (Julian), numbered 1700.
    EXPECT_EQ(dated.back().substr(0, 8), "1700-03-");
    EXPECT_LT(dated.back().substr(0, 10), "1700-03-25");
    // Without it, the same year from 1 January (Epiphany, as England kept it); the later
    // years are as before.
    EXPECT_EQ(runCli({"observances", "uk", "1700"}).out.substr(0, 10), "1700-01-06");
    EXPECT_EQ(runCli({"observances", "--old-style", "uk", "1800"}).out,
              runCli({"observances", "uk", "1800"}).out);
}

// Before 1752 England kept the Julian Easter: a British page lists the Church of England's
// feasts on the Julian days, and no Gregorian Easter; from 1752 the western ones.
TEST(ObservancesCommand, BritishPagesBefore1752KeepTheChurchOfEnglandsEaster) {
    const struct {
        Args args;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        bool western = true; // any western day listed
    } cases[] = {
        {{"observances", "uk", "1700"},
         {"1700-03-31\tSunday\torthodox\tOrthodox Easter",
          "1700-03-31\tSunday\tengland\tEaster Sunday",
          "1700-12-25\tWednesday\tengland\tChristmas"},
         {"1700-04-11\tSunday\twestern\tEaster Sunday"},
         false},
        {{"observances", "--old-style", "uk", "1750"},
         {"1750-04-15\tSunday\tengland\tEaster Sunday"},
         {},
         false},
        {{"observances", "uk", "1800"}, {"1800-04-13\tSunday\twestern\tEaster Sunday"}, {}},
        // The standard page keeps both Easters of 1700, on the same day.
        {{"observances", "standard", "1700"},
         {"1700-04-11\tSunday\twestern\tEaster Sunday",
          "1700-04-11\tSunday\torthodox\tOrthodox Easter"},
         {}},
        {{"observances", "--tradition", "england", "julian", "1700"},
         {"1700-03-31\tSunday\tengland\tEaster Sunday"},
         {},
         false},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        for (const std::string& line : c.present) {
            EXPECT_TRUE(hasLine(run.out, line)) << line;
        }
        for (const std::string& line : c.absent) {
            EXPECT_FALSE(hasLine(run.out, line)) << line;
        }
        EXPECT_EQ(run.out.find("\twestern\t") != std::string::npos, c.western);
    }
}

TEST(ObservancesCommand, RefusesWhatItCannotRead) {
    const Args refused[] = {
        {"observances", "--tradition", "catholic", "standard", "2025"},
        {"observances", "standard", "2025", "--tradition"},
        {"observances", "standard"},
        {"observances", "hebrew", "3000"},
        {"observances", "--monday", "standard", "2025"},
    };
    for (const Args& args : refused) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitStatus, 2) << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("dayglass-cli observances --help"), std::string::npos) << run.err;
    }
}

TEST(ObservancesCommand, JsonLinesReadBackThroughConvert) {
    const CliRun run = runCli({"observances", "--json", "hebrew", "5785"});
    ASSERT_EQ(run.exitStatus, 0);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(nlohmann::json::parse(lines.back()).at("note").get<std::string>().substr(0, 15),
              "The Islamic day");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const nlohmann::json o = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(o.at("kind"), "hebrew");
        const nlohmann::json& date = o.at("date");
        EXPECT_EQ(date.at("year"), 5785);
        const CliRun day = runCli({"convert", "--json", "hebrew", "5785",
                                   std::to_string(date.at("month").get<int>()),
                                   std::to_string(date.at("day").get<int>())});
        const nlohmann::json converted = nlohmann::json::parse(day.out);
        EXPECT_EQ(converted.at("dayNumber"), o.at("dayNumber")) << lines[i];
        EXPECT_EQ(converted.at("weekday"), o.at("weekday")) << lines[i];
    }
}

// --- --observances on convert and days. ----------------------------------------------------

// The line without its last TAB-separated field.
std::string withoutLastField(const std::string& line) {
    return line.substr(0, line.rfind('\t'));
}

TEST(ObservancesOption, AppendsTheDaysObservancesAndLeavesTheRestAsItWas) {
    // 20 April 2025 (day 739363) has four, the day after two, 1 January 1 none; the Sabbath
    // before shows no weekly reading.
    const CliRun days = runCli({"days", "--observances", "739362", "739364"});
    ASSERT_EQ(days.exitStatus, 0);
    const std::vector<std::string> lines = linesOf(days.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].ends_with("\tPesach (day 7); Omer (day 6)"));
    EXPECT_TRUE(
        lines[1].ends_with("\tEaster Sunday; Orthodox Easter; Pesach (day 8); Omer (day 7)"));
    EXPECT_TRUE(lines[2].ends_with("\tEaster Monday; Omer (day 8)"));
    EXPECT_TRUE(runCli({"days", "--observances", "1", "1"}).out.ends_with("\t-\n"));

    // Without the option every line is as before, byte for byte.
    const CliRun plain = runCli({"days", "739000", "739400"});
    const CliRun with = runCli({"days", "739000", "739400", "--observances"});
    const std::vector<std::string> plainLines = linesOf(plain.out);
    const std::vector<std::string> withLines = linesOf(with.out);
    ASSERT_EQ(plainLines.size(), withLines.size());
    for (std::size_t i = 0; i < plainLines.size(); ++i) {
        EXPECT_EQ(withoutLastField(withLines[i]), plainLines[i]);
    }

    const CliRun block = runCli({"convert", "--observances", "standard", "2025-04-20"});
    const CliRun plainBlock = runCli({"convert", "standard", "2025-04-20"});
    const std::vector<std::string> blockLines = linesOf(block.out);
    const std::vector<std::string> plainBlockLines = linesOf(plainBlock.out);
    ASSERT_EQ(blockLines.size(), plainBlockLines.size());
    EXPECT_EQ(blockLines[0],
              "day\t739363\tSunday\tEaster Sunday; Orthodox Easter; Pesach (day 8); Omer (day 7)");
    EXPECT_EQ(withoutLastField(blockLines[0]), plainBlockLines[0]);
    EXPECT_TRUE(std::equal(blockLines.begin() + 1, blockLines.end(), plainBlockLines.begin() + 1));

    // Read from standard input, the one-line form.
    CliStart input;
    input.input = "2025-04-21\n";
    const std::string plainLine = runCli({"convert", "standard", "-"}, input).out;
    EXPECT_EQ(runCli({"convert", "--observances", "standard", "-"}, input).out,
              plainLine.substr(0, plainLine.size() - 1) + "\tEaster Monday; Omer (day 8)\n");
}

TEST(ObservancesOption, IsraelGivesTheDaysAsKeptThere) {
    // 22 Nisan 5785 (20 April 2025, day 739363) is Pesach's eighth day and 7 Sivan 5785
    // Shavuot's second only outside Israel.
    const struct {
        Args args;
        std::string lastLine;
    } cases[] = {
        {{"days", "--observances", "--israel", "739363", "739363"},
         "\tEaster Sunday; Orthodox Easter; Omer (day 7)"},
        {{"convert", "--observances", "--israel", "standard", "2025-04-20"},
         "\tEaster Sunday; Orthodox Easter; Omer (day 7)"},
        {{"convert", "--observances", "--israel", "hebrew", "5785", "10", "7"}, "\t-"},
        {{"convert", "--observances", "hebrew", "5785", "10", "7"}, "\tShavuot (day 2)"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_TRUE(linesOf(run.out)[0].ends_with(c.lastLine)) << linesOf(run.out)[0];
    }
    CliStart input;
    input.input = "2025-04-20\n";
    EXPECT_TRUE(runCli({"convert", "--observances", "--israel", "standard", "-"}, input)
                    .out.ends_with("\tEaster Sunday; Orthodox Easter; Omer (day 7)\n"));
    const CliRun json = runCli({"days", "--json", "--observances", "--israel", "739363", "739363"});
    EXPECT_EQ(nlohmann::json::parse(json.out).at("observances").size(), 3u);

    // Without --observances there is nothing for it to change.
    for (const Args& args : {Args{"days", "--israel", "1", "2"},
                             Args{"convert", "--israel", "standard", "2025-04-20"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--israel is for --observances"), std::string::npos) << run.err;
    }
}

TEST(ObservancesOption, JsonCarriesAnArrayOfTraditionsAndNames) {
    const CliRun run = runCli({"days", "--json", "--observances", "739363", "739364"});
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json easter = nlohmann::json::parse(lines[0]);
    ASSERT_EQ(easter.at("observances").size(), 4u);
    EXPECT_EQ(easter.at("observances")[1].at("tradition"), "orthodox");
    EXPECT_EQ(easter.at("observances")[1].at("name"), "Orthodox Easter");
    const nlohmann::json plain =
        nlohmann::json::parse(linesOf(runCli({"days", "--json", "739363", "739363"}).out)[0]);
    nlohmann::json withoutObservances = easter;
    withoutObservances.erase("observances");
    EXPECT_EQ(withoutObservances, plain);
    EXPECT_FALSE(plain.contains("observances"));
}

} // namespace
