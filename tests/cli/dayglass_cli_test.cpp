#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "engine/calendar.h"
#include "engine/chinese.h"
#include "run_cli.h"

namespace {

using Args = std::vector<std::string>;

std::string joined(const Args& args) {
    std::string text;
    for (const std::string& arg : args) {
        text += (text.empty() ? "" : " ") + arg;
    }
    return text;
}

struct OutputCase {
    Args args;
    std::string out;
    int exitStatus;
};

void expectOutputs(std::span<const OutputCase> cases) {
    for (const OutputCase& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.out, c.out) << joined(c.args);
        EXPECT_EQ(run.err, "") << joined(c.args);
        EXPECT_EQ(run.exitStatus, c.exitStatus) << joined(c.args);
    }
}

TEST(DayglassCli, TheReadmeExamples) {
    const OutputCase cases[] = {
        {{"convert", "standard", "2000", "1", "1"},
         "day\t730122\tSaturday\n"
         "standard\t2000\t1\t1\tJANUARY\n"
         "france\t2000\t1\t1\tJANUARY\n"
         "uk\t2000\t1\t1\tJANUARY\n"
         "julian\t1999\t12\t19\tDECEMBER\n"
         "hebrew\t5760\t4\t23\tTEVET\n"
         "islamic\t1420\t9\t24\tRAMADÂN\n"
         "republican\t-\n"
         "iso-week\t1999-W52-6\tjulian-day\t2451545\tday-of-year\t1\t1\t1\t353\t113\t260\t-\n",
         0},
        {{"convert", "julian", "5000", "11", "26"}, "beyond-limit\t5000\t11\t25\n", 3},
        {{"easter", "1818"}, "1818\t3\t22\n", 0},
    };
    expectOutputs(cases);
}

TEST(DayglassCli, ConvertPrintsTheDayInEveryKind) {
    const OutputCase cases[] = {
        // The first Gregorian day: only the standard kind has left the Julian calendar.
        {{"convert", "standard", "1582", "10", "15"},
         "day\t577738\tFriday\n"
         "standard\t1582\t10\t15\tOCTOBER\n"
         "france\t1582\t10\t5\tOCTOBER\n"
         "uk\t1582\t10\t5\tOCTOBER\n"
         "julian\t1582\t10\t5\tOCTOBER\n"
         "hebrew\t5343\t1\t19\tTISRHE\n"
         "islamic\t990\t9\t17\tRAMADÂN\n"
         "republican\t-\n"
         // Ten days fewer in the standard year than in the others, the 278th day of each.
         "iso-week\t1582-W41-5\tjulian-day\t2299161\tday-of-year\t278\t278\t278\t278\t19\t253\t-\n",
         0},
        // The last day handled, by number as well as by name.
        {{"convert", "1", "5000", "12", "31"},
         "day\t1826214\tWednesday\n"
         "standard\t5000\t12\t31\tDECEMBER\n"
         "france\t5000\t12\t31\tDECEMBER\n"
         "uk\t5000\t12\t31\tDECEMBER\n"
         "julian\t5000\t11\t25\tNOVEMBER\n"
         "hebrew\t8761\t3\t29\tKISLEV\n"
         "islamic\t4513\t11\t1\tDHÛ'L-QA'DA\n"
         "republican\t-\n"
         "iso-week\t5001-W01-3\tjulian-day\t3547637\tday-of-year\t365\t365\t365\t330\t89\t296\t-\n",
         0},
        // The first day: no Hebrew, Islamic or Republican date yet.
        {{"convert", "julian", "1", "1", "1"},
         "day\t1\tSaturday\n"
         "standard\t1\t1\t1\tJANUARY\n"
         "france\t1\t1\t1\tJANUARY\n"
         "uk\t1\t1\t1\tJANUARY\n"
         "julian\t1\t1\t1\tJANUARY\n"
         "hebrew\t-\n"
         "islamic\t-\n"
         "republican\t-\n"
         // The last days of the Gregorian year 0 carried back: its ISO week 52.
         "iso-week\t0000-W52-6\tjulian-day\t1721424\tday-of-year\t1\t1\t1\t1\t-\t-\t-\n",
         0},
    };
    expectOutputs(cases);
}

// The line of convert's text after the calendars: ISO week date, Julian Day Number and the day
// of the year in each calendar.
TEST(DayglassCli, WeekJulianDayAndDaysOfTheYear) {
    const struct {
        Args args;
        std::string line;
    } cases[] = {
        // ISO weeks around year ends.
        {{"convert", "standard", "2004-12-31"},
         "iso-week\t2004-W53-5\tjulian-day\t2453371\tday-of-year\t366\t366\t366\t353\t107\t314\t-"},
        {{"convert", "standard", "2005-01-02"},
         "iso-week\t2004-W53-7\tjulian-day\t2453373\tday-of-year\t2\t2\t2\t355\t109\t316\t-"},
        {{"convert", "standard", "2008-12-28"},
         "iso-week\t2008-W52-7\tjulian-day\t2454829\tday-of-year\t363\t363\t363\t350\t90\t354\t-"},
        {{"convert", "standard", "2008-12-29"},
         "iso-week\t2009-W01-1\tjulian-day\t2454830\tday-of-year\t364\t364\t364\t351\t91\t1\t-"},
        // Before the reform the week is still the Gregorian one carried back.
        {{"convert", "julian", "1000-01-01"},
         "iso-week\t1000-W02-1\tjulian-day\t2086308\tday-of-year\t1\t1\t1\t1\t110\t20\t-"},
        // A year shortened by its reform counts the days it has.
        {{"convert", "uk", "1752-12-31"},
         "iso-week\t1752-W52-7\tjulian-day\t2361330\tday-of-year\t366\t366\t355\t355\t114\t54\t-"},
        // Old Style years run from 25 March; 1751 ends on 31 December.
        {{"convert", "--old-style", "uk", "1700", "3", "24"},
         "iso-week\t1701-W14-1\tjulian-day\t2342431\tday-of-year\t94\t94\t365\t83\t203\t291\t-"},
        {{"convert", "--old-style", "uk", "1701", "3", "25"},
         "iso-week\t1701-W14-2\tjulian-day\t2342432\tday-of-year\t95\t95\t1\t84\t204\t292\t-"},
        {{"convert", "--old-style", "uk", "1751", "12", "31"},
         "iso-week\t1752-W02-2\tjulian-day\t2360975\tday-of-year\t11\t11\t282\t365\t114\t53\t-"},
        // The Hebrew year from 1 Tishri, the Republican one from 1 Vendémiaire.
        {{"convert", "hebrew", "5755", "1", "1"},
         "iso-week\t1994-W36-2\tjulian-day\t2449602\tday-of-year\t249\t249\t249\t236\t1\t89\t-"},
        {{"convert", "republican", "2", "13", "5"},
         "iso-week\t1794-W38-7\tjulian-day\t2376569\tday-of-"
         "year\t264\t264\t264\t253\t380\t55\t365"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitStatus, 0) << joined(c.args) << ' ' << run.err;
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), 9U) << joined(c.args);
        EXPECT_EQ(lines[8], c.line) << joined(c.args);
        // The same numbers in the JSON of the day.
        Args json = c.args;
        json.insert(json.begin() + 1, "--json");
        const std::vector<std::string> fields = fieldsOf(c.line);
        const nlohmann::json day = nlohmann::json::parse(runCli(json).out);
        EXPECT_EQ(day.at("isoWeekDate"), fields[1]) << joined(c.args);
        EXPECT_EQ(std::to_string(day.at("julianDayNumber").get<int>()), fields[3]);
        for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
            const nlohmann::json& date = day.at(kindName(kind));
            EXPECT_EQ(date.is_null() ? "-" : std::to_string(date.at("dayOfYear").get<int>()),
                      fields[static_cast<std::size_t>(kind) + 4])
                << joined(c.args) << ' ' << kindName(kind);
        }
    }
}

// Names of months, weekdays, calendars and observances in French after --french, or with a
// French locale; numbers and ISO dates as in English.
TEST(DayglassCli, FrenchOnEveryCommand) {
    const std::string frenchDay =
        "day\t728369\tMercredi\n"
        "standard\t1995\t3\t15\tMARS\n"
        "france\t1995\t3\t15\tMARS\n"
        "uk\t1995\t3\t15\tMARS\n"
        "julian\t1995\t3\t2\tMARS\n"
        "hebrew\t5755\t7\t13\tVE ADAR\n"
        "islamic\t1415\t10\t13\tSHAWWÂL\n"
        "republican\t-\n"
        "iso-week\t1995-W11-3\tjulian-day\t2449792\tday-of-year\t74\t74\t74\t61"
        "\t191\t279\t-\n";
    const std::string englishDay = runCli({"convert", "standard", "1995-03-15"}).out;
    const std::string daysLine =
        "728369\t4\t1995-03-15\t1995-03-15\t1995-03-15\t1995-03-02\t5755-07-13\t1415-10-13\t-\n";
    const struct {
        Args args;
        std::vector<std::string> environment;
        std::string out;
    } cases[] = {
        {{"convert", "--french", "standard", "1995-03-15"}, {}, frenchDay},
        {{"convert", "standard", "1995-03-15"}, {"LANG=fr_FR.UTF-8"}, frenchDay},
        {{"convert", "standard", "1995-03-15"}, {"LC_MESSAGES=fr_CA.UTF-8", "LANG=C"}, frenchDay},
        {{"convert", "standard", "1995-03-15"}, {"LC_ALL=C.UTF-8", "LANG=fr_FR.UTF-8"}, englishDay},
        {{"convert", "standard", "1995-03-15", "--english"}, {"LANG=fr_FR.UTF-8"}, englishDay},
        {{"convert", "--french", "--observances", "standard", "2025-12-25"},
         {},
         "day\t739612\tJeudi\tNoël\n"},
        {{"days", "--french", "728369", "728369"}, {}, daysLine},
        {{"easter", "--french", "1818"}, {}, "1818\t3\t22\n"},
        {{"observances", "--tradition", "western", "standard", "2025"},
         {"LANG=fr_FR.UTF-8"},
         "2025-01-06\tLundi\twestern\tÉpiphanie\n"},
        {{"page", "standard", "1995"},
         {"LANG=fr_FR.UTF-8"},
         runCli({"page", "--french", "standard", "1995"}).out},
    };
    for (const auto& c : cases) {
        CliStart start;
        start.environment = c.environment;
        const CliRun run = runCli(c.args, start);
        EXPECT_EQ(run.exitStatus, 0) << joined(c.args) << ' ' << run.err;
        EXPECT_EQ(run.out.substr(0, c.out.size()), c.out) << joined(c.args);
    }
    const struct {
        Args args;
        const char* weekday;
        const char* month; // of the standard date
    } json[] = {
        {{"convert", "--json", "--french", "standard", "1995-03-15"}, "Mercredi", "MARS"},
        {{"days", "--json", "--french", "730122", "730122"}, "Samedi", "JANVIER"},
        {{"easter", "--json", "--french", "1818"}, "Dimanche", "MARS"},
        {{"easter", "--json", "--french", "--english", "1818"}, "Sunday", "MARCH"},
    };
    for (const auto& c : json) {
        const nlohmann::json day = nlohmann::json::parse(runCli(c.args).out);
        EXPECT_EQ(day.at("weekdayName"), c.weekday) << joined(c.args);
        EXPECT_EQ(day.at("standard").at("monthName"), c.month) << joined(c.args);
    }
}

// Blanks around the words of a date: the same rule in an argument as on a line of input.
TEST(DayglassCli, BlanksAroundADateInArgumentsAndInput) {
    const std::string block = runCli({"convert", "standard", "2000-01-01"}).out;
    const std::string line = runCli({"days", "730122", "730122"}).out;
    const struct {
        Args dateArgs;
        std::string inputLine;
    } accepted[] = {
        {{" 2000-01-01"}, " 2000-01-01"},        {{"2000-01-01 \t"}, "2000-01-01 \t"},
        {{"\t2000", "1 ", " 1"}, "\t2000 1  1"}, {{"2000 1 1"}, "2000 1 1"},
        {{" 2000 1", "1"}, " 2000 1 1\r"},
    };
    for (const auto& c : accepted) {
        Args args = {"convert", "standard"};
        args.insert(args.end(), c.dateArgs.begin(), c.dateArgs.end());
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitStatus, 0) << joined(args) << ' ' << run.err;
        EXPECT_EQ(run.out, block) << joined(args);
        CliStart start;
        start.input = c.inputLine + "\n";
        const CliRun batch = runCli({"convert", "standard", "-"}, start);
        EXPECT_EQ(batch.exitStatus, 0) << c.inputLine << ' ' << batch.err;
        EXPECT_EQ(batch.out, line) << c.inputLine;
    }
    const struct {
        Args dateArgs;
        std::string inputLine;
        std::string reason;
    } refused[] = {
        {{"2000-01-01 1"}, "2000-01-01 1", "a date is YEAR MONTH DAY, YYYY-MM-DD or today"},
        {{" "}, " ", "no date given"},
        {{"2000-01-01\v"}, "2000-01-01\v", "date '2000-01-01?' is not YYYY-MM-DD"},
    };
    for (const auto& c : refused) {
        Args args = {"convert", "standard"};
        args.insert(args.end(), c.dateArgs.begin(), c.dateArgs.end());
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitStatus, 2) << c.reason;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "dayglass-cli: " + c.reason);
        CliStart start;
        start.input = c.inputLine + "\n";
        const CliRun batch = runCli({"convert", "standard", "-"}, start);
        EXPECT_EQ(batch.exitStatus, 2) << c.reason;
        EXPECT_EQ(batch.out, "refused\t" + c.reason + "\n");
    }
}

// A date past the last day handled gives beyond-limit and exit status 3 in every form.
TEST(DayglassCli, PastTheLastDayInEveryForm) {
    const struct {
        Args args;
        std::string input;
        std::string out;
    } cases[] = {
        {{"convert", "standard", "5001", "1", "1"}, "", "beyond-limit\t5000\t12\t31\n"},
        {{"convert", "standard", "5001-01-01"}, "", "beyond-limit\t5000\t12\t31\n"},
        {{"convert", "standard", " 9999-12-31 "}, "", "beyond-limit\t5000\t12\t31\n"},
        {{"convert", "julian", "5000-11-26"}, "", "beyond-limit\t5000\t11\t25\n"},
        {{"convert", "julian", "5001-01-01"}, "", "beyond-limit\t5000\t11\t25\n"},
        {{"convert", "hebrew", "8762", "1", "1"}, "", "beyond-limit\t8761\t3\t29\n"},
        {{"convert", "islamic", "4514-01-01"}, "", "beyond-limit\t4513\t11\t1\n"},
        {{"convert", "persian", "4379-10-11"}, "", "beyond-limit\t4379\t10\t10\n"},
        {{"convert", "indian", "4923", "1", "1"}, "", "beyond-limit\t4922\t10\t10\n"},
        {{"convert", "coptic", "-"}, "4717-13-05\n", "beyond-limit\t4717\t3\t29\n"},
        {{"convert", "--json", "ethiopic", "4993-03-30"},
         "",
         "{\"beyondLimit\":{\"year\":4993,\"month\":3,\"day\":29}}\n"},
        {{"convert", "--json", "uk", "5001-02-28"},
         "",
         "{\"beyondLimit\":{\"year\":5000,\"month\":12,\"day\":31}}\n"},
        {{"convert", "standard", "-"},
         "5001-01-01\n5001 1 1\n2000-01-01\n",
         "beyond-limit\t5000\t12\t31\nbeyond-limit\t5000\t12\t31\n" +
             runCli({"days", "730122", "730122"}).out},
    };
    for (const auto& c : cases) {
        CliStart start;
        start.input = c.input;
        const CliRun run = runCli(c.args, start);
        EXPECT_EQ(run.exitStatus, 3) << joined(c.args);
        EXPECT_EQ(run.out, c.out) << joined(c.args);
        EXPECT_EQ(run.err, "") << joined(c.args);
    }
}

// One line of the output of a conversion, by the kind it starts with.
std::string lineOf(const std::string& out, const std::string& kind) {
    for (const std::string& line : linesOf(out)) {
        if (line.starts_with(kind + "\t")) {
            return line;
        }
    }
    return "";
}

TEST(DayglassCli, MonthNamesAndMissingDates) {
    const struct {
        Args args;
        std::string kind;
        std::string line;
    } cases[] = {
        {{"convert", "standard", "1792", "9", "22"},
         "republican",
         "republican\t1\t1\t1\tVENDÉMIAIRE"},
        {{"convert", "standard", "1792", "9", "21"}, "republican", "republican\t-"},
        {{"convert", "standard", "1793", "9", "17"},
         "republican",
         "republican\t1\t13\t1\tSANSCULOTIDES"},
        {{"convert", "standard", "1805", "12", "31"},
         "republican",
         "republican\t14\t4\t10\tNIVÔSE"},
        {{"convert", "standard", "1806", "1", "1"}, "republican", "republican\t-"},
        {{"convert", "julian", "622", "7", "16"}, "islamic", "islamic\t1\t1\t1\tMUHARRAM"},
        {{"convert", "julian", "622", "7", "15"}, "islamic", "islamic\t-"},
        // The first Hebrew year shown is 3764, as on the desktop.
        {{"convert", "hebrew", "3764", "1", "1"}, "hebrew", "hebrew\t3764\t1\t1\tTISRHE"},
        {{"convert", "julian", "3", "9", "15"}, "hebrew", "hebrew\t3764\t1\t1\tTISRHE"},
        {{"convert", "julian", "3", "9", "14"}, "hebrew", "hebrew\t-"},
        {{"convert", "julian", "2", "9", "26"}, "hebrew", "hebrew\t-"},
        // Hebrew months as convert reads them: a common year's Adar is 6, Adar I 6 and
        // Adar II 7 in a leap year, Nisan 8 in every year.
        {{"convert", "standard", "1994", "3", "1"}, "hebrew", "hebrew\t5754\t6\t18\tADAR"},
        {{"convert", "standard", "1995", "3", "15"}, "hebrew", "hebrew\t5755\t7\t13\tVE ADAR"},
        {{"convert", "hebrew", "5755", "6", "1"}, "hebrew", "hebrew\t5755\t6\t1\tADAR"},
        {{"convert", "hebrew", "5755", "8", "1"}, "hebrew", "hebrew\t5755\t8\t1\tNISSAN"},
        {{"convert", "hebrew", "5754", "8", "1"}, "hebrew", "hebrew\t5754\t8\t1\tNISSAN"},
        {{"convert", "hebrew", "5754", "13", "29"}, "hebrew", "hebrew\t5754\t13\t29\tELUL"},
        {{"convert", "standard", "2026", "12", "22"}, "hebrew", "hebrew\t5787\t4\t12\tTEVET"},
        // Old Style reads and writes British years before 1752 from 25 March.
        {{"convert", "--old-style", "uk", "1750", "2", "10"},
         "julian",
         "julian\t1751\t2\t10\tFEBRUARY"},
        {{"convert", "--old-style", "uk", "1750", "2", "10"}, "uk", "uk\t1750\t2\t10\tFEBRUARY"},
        {{"convert", "--old-style", "julian", "1751", "3", "24"}, "uk", "uk\t1750\t3\t24\tMARCH"},
        {{"convert", "--old-style", "julian", "1751", "3", "25"}, "uk", "uk\t1751\t3\t25\tMARCH"},
        {{"convert", "--old-style", "julian", "1752", "2", "10"},
         "uk",
         "uk\t1752\t2\t10\tFEBRUARY"},
        {{"convert", "--old-style", "standard", "1700", "4", "4"}, "uk", "uk\t1699\t3\t24\tMARCH"},
        {{"convert", "standard", "1700", "4", "4"}, "uk", "uk\t1700\t3\t24\tMARCH"},
        // The Old Style year 1 runs from 25 March of year 1; the days before have no year.
        {{"convert", "--old-style", "uk", "1", "3", "25"}, "uk", "uk\t1\t3\t25\tMARCH"},
        {{"convert", "--old-style", "julian", "1", "12", "31"}, "uk", "uk\t1\t12\t31\tDECEMBER"},
        {{"convert", "--old-style", "julian", "1", "3", "24"}, "uk", "uk\t-"},
        {{"convert", "julian", "1", "3", "24"}, "uk", "uk\t1\t3\t24\tMARCH"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitStatus, 0) << joined(c.args);
        EXPECT_EQ(lineOf(run.out, c.kind), c.line) << joined(c.args);
    }
}

TEST(DayglassCli, DaysPastTheLastDayAreBeyondTheLimit) {
    const OutputCase cases[] = {
        {{"convert", "julian", "5000", "12", "31"}, "beyond-limit\t5000\t11\t25\n", 3},
        {{"convert", "hebrew", "8761", "3", "30"}, "beyond-limit\t8761\t3\t29\n", 3},
        {{"convert", "5", "8761", "13", "29"}, "beyond-limit\t8761\t3\t29\n", 3},
        {{"convert", "islamic", "4513", "11", "2"}, "beyond-limit\t4513\t11\t1\n", 3},
        {{"convert", "islamic", "4513", "12", "29"}, "beyond-limit\t4513\t11\t1\n", 3},
    };
    expectOutputs(cases);
    // The last day of each of these kinds is still converted.
    for (const Args& args : {Args{"convert", "julian", "5000", "11", "25"},
                             Args{"convert", "hebrew", "8761", "3", "29"},
                             Args{"convert", "islamic", "4513", "11", "1"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitStatus, 0) << joined(args);
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "day\t1826214\tWednesday");
    }
}

// The later calendars' dates that days --calendars all prints, fed back to convert KIND -,
// are the same days: a Chinese leap month, Persian, Coptic and Indian leap days among them.
TEST(DayglassCli, LaterCalendarDatesReadBackThroughConvert) {
    const Args later = {"persian", "chinese", "umalqura", "ethiopic", "coptic", "indian"};
    const CliRun days = runCli({"days", "--calendars", "all", "739300", "739520"});
    ASSERT_EQ(days.exitStatus, 0);
    const std::vector<std::string> lines = linesOf(days.out);
    ASSERT_EQ(lines.size(), 221u);
    constexpr std::size_t firstLaterField = 9;
    for (std::size_t k = 0; k < later.size(); ++k) {
        CliStart start;
        for (const std::string& line : lines) {
            start.input += fieldsOf(line)[firstLaterField + k] + "\n";
        }
        const CliRun back = runCli({"convert", later[k], "-"}, start);
        ASSERT_EQ(back.exitStatus, 0) << later[k] << back.err;
        const std::vector<std::string> answers = linesOf(back.out);
        ASSERT_EQ(answers.size(), lines.size()) << later[k];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(fieldsOf(answers[i])[0], fieldsOf(lines[i])[0])
                << later[k] << " " << fieldsOf(lines[i])[firstLaterField + k];
        }
    }
    EXPECT_NE(days.out.find("\t2025-06L-01\t"), std::string::npos);
}

// A later calendar's line of standard input is answered as the same day of the Gregorian
// calendar is, or refused or past the limit as the one date given alone would be: leap months,
// the last day of short and long months, the years before and in the announced Umm al-Qura
// table. Sources of the days: the Hong Kong Observatory's calendar for 2025 (leap month 6 from
// 25 July, after a month 6 of 30 days), the Umm al-Qura calendar's Ramadan 1445 (30 days, to
// 9 April 2024), Nowruz 1404 (21 March 2025, after 30 Esfand 1403), the Coptic new year 1742
// (11 September 2025), the Indian national calendar's Chaitra 1946 (31 days from 21 March 2024).
TEST(DayglassCli, LaterCalendarLinesOfStandardInput) {
    const struct {
        std::string kind;
        std::string line;
        std::string gregorian; // the same day, or empty when the line is refused or past the limit
        std::string answer;    // the refusal or limit otherwise
        int exitStatus;
    } cases[] = {
        {"chinese", "2025-06L-01", "2025-07-25", "", 0},
        {"chinese", "2025-06-30", "2025-07-24", "", 0},
        {"chinese", "2025-06l-01", "2025-07-25", "", 0},
        {"chinese", "2025-05L-15", "",
         "refused\tno such day in chinese: 2025-05L-15 (2025 has months 1 to 12 and leap month "
         "6)\n",
         2},
        {"chinese", "2025-06L-30", "",
         "refused\tno such day in chinese: 2025-06L-30 (Leap month 6 2025 has 29 days)\n", 2},
        {"chinese", "2025-13-01", "",
         "refused\tno such day in chinese: 2025-13-01 (2025 has months 1 to 12 and leap month "
         "6)\n",
         2},
        {"chinese", "0000-12-01", "", "refused\tyear 0 is outside 1 to 5000 for chinese\n", 2},
        {"chinese", "5000-12-29", "", "beyond-limit\t5000\t12\t1\n", 3},
        {"umalqura", "1445-09-30", "2024-04-09", "", 0},
        {"umalqura", "1445-10-01", "2024-04-10", "", 0},
        {"umalqura", "1445-01-30", "",
         "refused\tno such day in umalqura: 1445-01-30 (MUHARRAM 1445 has 29 days)\n", 2},
        {"umalqura", "1445-00-01", "",
         "refused\tno such day in umalqura: 1445-00-01 (year 1445 has months 1 to 12)\n", 2},
        {"umalqura", "0000-01-01", "", "refused\tyear 0 is outside 1 to 4513 for umalqura\n", 2},
        {"umalqura", "4513-12-01", "", "beyond-limit\t4513\t11\t1\n", 3},
        {"umalqura", "4514-01-01", "", "beyond-limit\t4513\t11\t1\n", 3},
        {"persian", "1404-01-01", "2025-03-21", "", 0},
        {"persian", "1403-12-30", "2025-03-20", "", 0},
        {"persian", "1403-12-31", "",
         "refused\tno such day in persian: 1403-12-31 (ESFAND 1403 has 30 days)\n", 2},
        {"coptic", "1742-01-01", "2025-09-11", "", 0},
        {"coptic", "1741-13-06", "",
         "refused\tno such day in coptic: 1741-13-06 (PI KOGI ENAVOT 1741 has 5 days)\n", 2},
        {"indian", "1946-01-31", "2024-04-20", "", 0},
    };
    for (const auto& c : cases) {
        CliStart start;
        start.input = c.line + "\n";
        const CliRun run = runCli({"convert", c.kind, "-"}, start);
        EXPECT_EQ(run.exitStatus, c.exitStatus) << c.kind << " " << c.line;
        if (c.gregorian.empty()) {
            EXPECT_EQ(run.out, c.answer) << c.kind << " " << c.line;
            continue;
        }
        start.input = c.gregorian + "\n";
        const CliRun same = runCli({"convert", "standard", "-"}, start);
        ASSERT_EQ(same.exitStatus, 0) << c.gregorian;
        EXPECT_EQ(run.out, same.out) << c.kind << " " << c.line;
    }
}

TEST(DayglassCli, DaysListsEveryKindPerDayNumber) {
    const OutputCase cases[] = {
        {{"days", "1", "2"},
         "1\t7\t0001-01-01\t0001-01-01\t0001-01-01\t0001-01-01\t-\t-\t-\n"
         "2\t1\t0001-01-02\t0001-01-02\t0001-01-02\t0001-01-02\t-\t-\t-\n",
         0},
        {{"days", "1826214", "1826214"},
         "1826214\t4\t5000-12-31\t5000-12-31\t5000-12-31\t5000-11-25\t8761-03-29\t4513-11-01\t-\n",
         0},
        {{"days", "730122", "730123"},
         "730122\t7\t2000-01-01\t2000-01-01\t2000-01-01\t1999-12-19\t5760-04-23\t1420-09-24\t-\n"
         "730123\t1\t2000-01-02\t2000-01-02\t2000-01-02\t1999-12-20\t5760-04-24\t1420-09-25\t-\n",
         0},
        {{"days", "659264", "659265"},
         "659264\t3\t1805-12-31\t1805-12-31\t1805-12-31\t1805-12-19\t5566-04-10\t1220-10-09\t0014-"
         "04-10\n"
         "659265\t4\t1806-01-01\t1806-01-01\t1806-01-01\t1805-12-20\t5566-04-11\t1220-10-10\t-\n",
         0},
    };
    expectOutputs(cases);
}

TEST(DayglassCli, EasterSundays) {
    const OutputCase cases[] = {
        {{"easter", "1583"}, "1583\t4\t10\n", 0},
        {{"easter", "2008"}, "2008\t3\t23\n", 0},
        {{"easter", "2011"}, "2011\t4\t24\n", 0},
        {{"easter", "5000"}, "5000\t3\t30\n", 0},
    };
    expectOutputs(cases);
}

// Each form of a command line gives what its plain form gives.
TEST(DayglassCli, ArgumentFormsAgree) {
    const struct {
        Args plain;
        std::vector<Args> forms;
    } cases[] = {
        {{"convert", "standard", "2026", "12", "22"},
         {{"convert", "standard", "2026-12-22"},
          {"convert", "gregorian", "2026", "12", "22"},
          {"convert", "GREGORIAN", "2026-12-22"},
          {"convert", "Standard", "2026-12-22"},
          {"convert", "1", "2026", "012", "022"},
          {"convert", "standard", "2026-12-22", "--old-style"},
          {"convert", "standard", "--old-style", "2026", "12", "22"}}},
        {{"convert", "hebrew", "5787", "4", "12"},
         {{"convert", "HEBREW", "5787-04-12"}, {"convert", "standard", "2026", "12", "22"}}},
        {{"convert", "--old-style", "uk", "1750", "2", "10"},
         {{"convert", "uk", "--old-style", "1750-02-10"},
          {"convert", "julian", "1751-02-10", "--old-style"}}},
        {{"convert", "--json", "islamic", "1448", "7", "12"},
         {{"convert", "islamic", "--json", "1448-07-12"},
          {"convert", "standard", "2026-12-22", "--json"}}},
        {{"days", "730122", "730123"}, {{"days", "0730122", "730123"}}},
        {{"days", "--json", "730122", "730123"}, {{"days", "730122", "730123", "--json"}}},
        {{"easter", "--json", "2027"}, {{"easter", "2027", "--json"}}},
        {{"page", "hebrew", "5787"}, {{"page", "Hebrew", "5787"}, {"page", "5", "5787"}}},
        {{"page", "standard", "1995"}, {{"page", "gregorian", "1995"}}},
    };
    for (const auto& c : cases) {
        const CliRun plain = runCli(c.plain);
        ASSERT_EQ(plain.exitStatus, 0) << joined(c.plain) << ' ' << plain.err;
        ASSERT_FALSE(plain.out.empty());
        for (const Args& form : c.forms) {
            const CliRun run = runCli(form);
            EXPECT_EQ(run.exitStatus, 0) << joined(form) << ' ' << run.err;
            EXPECT_EQ(run.out, plain.out) << joined(form);
        }
    }
}

TEST(DayglassCli, TodayIsTheLocalDateInTheKindGiven) {
    const struct {
        const char* localTime;
        Args args;
        Args sameAs;
    } cases[] = {
        {"2026-12-22 12:00:00",
         {"convert", "hebrew", "today"},
         {"convert", "hebrew", "5787-04-12"}},
        {"2026-12-22 12:00:00",
         {"convert", "standard", "TODAY"},
         {"convert", "standard", "2026-12-22"}},
        {"1795-03-01 12:00:00",
         {"convert", "republican", "today"},
         {"convert", "standard", "1795-03-01"}},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, atLocalTime(c.localTime, {"TZ=UTC"}));
        EXPECT_EQ(run.exitStatus, 0) << c.localTime << ' ' << run.err;
        EXPECT_EQ(run.out, runCli(c.sameAs).out) << c.localTime;
    }
    const CliRun outside =
        runCli({"convert", "republican", "today"}, atLocalTime("2026-12-22 12:00:00", {"TZ=UTC"}));
    EXPECT_EQ(outside.exitStatus, 2);
    EXPECT_EQ(outside.err.substr(0, outside.err.find('\n')),
              "dayglass-cli: today has no date in republican");
}

std::string programHelpText() {
    return runCli({"--help"}).out;
}

TEST(DayglassCli, ConvertHelpNamesTheIcuReleaseOfTheTables) {
    const std::string convert = runCli({"help", "convert"}).out;
    const std::string release =
        "tables written from ICU " + std::string(calendarTablesIcuRelease()) + "\nwhen";
    EXPECT_NE(convert.find(release), std::string::npos) << convert;
    EXPECT_NE(convert.find("begin on the new moon's day (6 February 2027, not 7)"),
              std::string::npos)
        << convert;
    EXPECT_NE(convert.find("the leap month\nfollows month 2, 5 and 6, not 3, 6 and 7 as in ICU"),
              std::string::npos)
        << convert;
}

TEST(DayglassCli, HelpAndVersionOnStandardOutput) {
    const std::string program = programHelpText();
    const std::string convert = runCli({"help", "convert"}).out;
    ASSERT_NE(program, convert);
    const struct {
        Args args;
        std::string out;
    } cases[] = {
        {{"--help"}, program},
        {{"-h"}, program},
        {{"help"}, program},
        {{"--version"}, "dayglass-cli " DAYGLASS_VERSION "\n"},
        {{"convert", "--help"}, convert},
        {{"convert", "-h"}, convert},
        {{"convert", "standard", "2026-02-30", "--help"}, convert},
        {{"help", "days"}, runCli({"days", "--help"}).out},
        {{"help", "page"}, runCli({"page", "-h"}).out},
        {{"help", "--", "page"}, runCli({"page", "-h"}).out},
        {{"help", "--french", "page"}, runCli({"page", "-h"}).out},
        {{"--", "help"}, program},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitStatus, 0) << joined(c.args);
        EXPECT_EQ(run.out, c.out) << joined(c.args);
        EXPECT_EQ(run.err, "") << joined(c.args);
    }
    // The convert and days synopses each take two lines of the help.
    for (const char* synopsis :
         {// NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
          "  convert [--old-style] [--json] [--observances [--israel]] [--region CODE]\n"
          "          [--calendars LIST] [--at HH:MM [PLACE]] KIND DATE\n",
          "  convert [--old-style] [--json] [--observances [--israel]] [--region CODE]\n"
          "          [--calendars LIST] KIND -\n",
          "  days [--json] [--observances [--israel]] [--region CODE] [--calendars LIST]\n"
          "       FIRST LAST\n",
          "  easter [--json | --ics] YEAR [LAST]\n",
          "  observances [--json | --ics] [--old-style] [--israel] [--tradition NAME]...\n",
          "  regions [--json]\n",
          "  page [--monday] [--old-style] [--no-title] [--mark SLOT DAY | --no-mark]\n",
          "  help [COMMAND]\n", "  -h, --help", "  --version", "  --french", "  --english",
          "  --  ", "Exit status:", "LC_MESSAGES", "NO_COLOR"}) {
        EXPECT_NE(program.find(synopsis), std::string::npos) << synopsis;
    }
    for (const char* command :
         {"convert", "days", "easter", "gedcom", "observances", "page", "read", "regions"}) {
        const std::string text = runCli({"help", command}).out;
        EXPECT_EQ(text.rfind(std::string("Usage: dayglass-cli ") + command, 0), 0U) << command;
    }
}

// A command whose output changes with the language says so in its help.
TEST(DayglassCli, ACommandThatSpeaksFrenchSaysSoInItsHelp) {
    const std::string gedcomFile = std::string(DAYGLASS_CLI_FIXTURES) + "/every_problem.ged";
    const Args commands[] = {
        {"anniversary", "standard", "2020-01-01"},
        {"convert", "standard", "2027-01-01"},
        {"gedcom", "check", gedcomFile},
        {"observances", "standard", "2027"},
        {"page", "standard", "2027"},
        {"read", "11 Feb 1731/2"},
        {"regions"},
        {"sky", "--place", "Paris", "2027-01-01"},
    };
    for (const Args& args : commands) {
        Args english = args;
        Args french = args;
        english.insert(english.begin() + 1, "--english");
        french.insert(french.begin() + 1, "--french");
        ASSERT_NE(runCli(english).out, runCli(french).out) << args[0];
        EXPECT_NE(runCli({"help", args[0]}).out.find("--french"), std::string::npos) << args[0];
    }
}

// Runs a shell command line of the help texts, "dayglass-cli" being the program tested.
CliRun runExample(const std::string& commandLine) {
    std::string script = commandLine;
    const std::string name = "dayglass-cli";
    for (std::size_t at = script.find(name); at != std::string::npos;
         at = script.find(name, at + 4)) {
        script.replace(at, name.size(), "\"$0\"");
    }
    CliStart start;
    start.wrapper = {"sh", "-c", script};
    return runCli({}, start);
}

// Runs of blanks and TABs as one TAB: the help texts show TABs as blanks.
std::string withTabsAsBlanks(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find_first_not_of(" \t", at);
        const std::size_t run = (end == std::string::npos ? text.size() : end) - at;
        if (run >= 2 || (run == 1 && text[at] == '\t')) {
            out += '\t';
            at += run;
        } else {
            out += text[at++];
        }
    }
    return out;
}

// The examples of the help texts, "  $ dayglass-cli ..." followed by their output, are what
// the program prints; those of the program's help run.
TEST(DayglassCli, HelpExamplesAreWhatItPrints) {
    int examples = 0;
    for (const char* command :
         {"convert", "days", "easter", "gedcom", "observances", "page", "read", "regions"}) {
        const std::string text = runCli({"help", command}).out;
        const std::string prompt = "  $ ";
        for (std::size_t at = text.find(prompt); at != std::string::npos;
             at = text.find(prompt, at + 1)) {
            const std::size_t lineEnd = text.find('\n', at);
            const std::string commandLine =
                text.substr(at + prompt.size(), lineEnd - at - prompt.size());
            // The shown output: the indented lines that follow.
            std::string shown;
            for (std::size_t line = lineEnd + 1;
                 line < text.size() && text.compare(line, 2, "  ") == 0;) {
                const std::size_t end = text.find('\n', line);
                shown += text.substr(line + 2, end - line - 2) + "\n";
                line = end + 1;
            }
            const CliRun run = runExample(commandLine);
            EXPECT_EQ(withTabsAsBlanks(run.out), withTabsAsBlanks(shown)) << commandLine;
            ++examples;
        }
    }
    EXPECT_GE(examples, 6);

    const std::string program = programHelpText();
    const std::size_t examplesAt = program.find("Examples:\n");
    ASSERT_NE(examplesAt, std::string::npos);
    for (std::size_t line = program.find('\n', examplesAt) + 1;
         program.compare(line, 4, "    ") == 0; line = program.find('\n', line) + 1) {
        const std::string commandLine =
            program.substr(line + 4, program.find('\n', line) - line - 4);
        const CliRun run = runExample(commandLine);
        EXPECT_EQ(run.exitStatus, 0) << commandLine << ' ' << run.err;
        EXPECT_FALSE(run.out.empty()) << commandLine;
    }
}

TEST(DayglassCli, RefusalsSayWhatIsWrongThenWhereHelpIs) {
    const struct {
        Args args;
        std::string message;
        std::string help; // the command whose help is pointed at, or none
    } cases[] = {
        {{}, "no command given", ""},
        {{"convert2"}, "unknown command 'convert2'", ""},
        {{"--verbose"}, "unknown option '--verbose'", ""},
        {{"help", "convert2"}, "no help for 'convert2': it is no command", "help"},
        {{"help", "convert", "days"}, "help takes at most one COMMAND, not 2", "help"},
        {{"convert"}, "convert takes KIND and a date", "convert"},
        {{"convert", "standard"}, "no date given", "convert"},
        {{"convert", "standard", "2000", "1"},
         "a date is YEAR MONTH DAY, YYYY-MM-DD or today",
         "convert"},
        {{"convert", "standard", "2000", "1", "1", "1"},
         "a date is YEAR MONTH DAY, YYYY-MM-DD or today",
         "convert"},
        {{"convert", "--oldstyle", "uk", "2000-01-01"}, "unknown option '--oldstyle'", "convert"},
        {{"convert", "gregorian2", "2000", "1", "1"},
         "unknown calendar kind 'gregorian2'",
         "convert"},
        {{"convert", "14", "2000", "1", "1"}, "unknown calendar kind '14'", "convert"},
        {{"convert", "standard", "2000", "1", "1st"}, "DAY '1st' is not a whole number", "convert"},
        {{"convert", "standard", "+2000", "1", "1"},
         "YEAR '+2000' is not a whole number",
         "convert"},
        {{"convert", "standard", "2000", "", "1"},
         "a date is YEAR MONTH DAY, YYYY-MM-DD or today",
         "convert"},
        {{"convert", "standard", "2000 1\n1 1"}, "MONTH '1?1' is not a whole number", "convert"},
        {{"convert", "standard", "--", "--json", "2000-01-01"},
         "a date is YEAR MONTH DAY, YYYY-MM-DD or today",
         "convert"},
        {{"convert", "--french=yes", "standard", "2000-01-01"},
         "unknown option '--french=yes'",
         "convert"},
        {{"--", "--help"}, "unknown command '--help'", ""},
        {{"convert", "standard", "2000", "1", "99999999999"},
         "DAY '99999999999' is out of range",
         "convert"},
        {{"convert", "standard", "2000-1-1x"}, "date '2000-1-1x' is not YYYY-MM-DD", "convert"},
        {{"convert", "standard", "5001", "2", "30"},
         "year 5001 is outside 1 to 5000 for standard",
         "convert"},
        {{"convert", "hebrew", "3763", "1", "1"},
         "year 3763 is outside 3764 to 8761 for hebrew",
         "convert"},
        {{"convert", "islamic", "4514-01-31"},
         "year 4514 is outside 1 to 4513 for islamic",
         "convert"},
        {{"convert", "republican", "15", "1", "1"},
         "year 15 is outside 1 to 14 for republican",
         "convert"},
        {{"convert", "standard", "1995", "2", "30"},
         "no such day in standard: 1995 2 30",
         "convert"},
        {{"convert", "standard", "1582-10-10"}, "no such day in standard: 1582-10-10", "convert"},
        {{"convert", "france", "1582", "12", "15"}, "no such day in france: 1582 12 15", "convert"},
        {{"convert", "uk", "1752", "9", "3"}, "no such day in uk: 1752 9 3", "convert"},
        {{"convert", "hebrew", "5756", "7", "1"}, "no such day in hebrew: 5756 7 1", "convert"},
        {{"convert", "persian", "1404-12-30"},
         "no such day in persian: 1404-12-30 (ESFAND 1404 has 29 days)",
         "convert"},
        {{"convert", "coptic", "1742", "13", "6"},
         "no such day in coptic: 1742 13 6 (PI KOGI ENAVOT 1742 has 5 days)",
         "convert"},
        {{"convert", "ethiopic", "2018-14-01"},
         "no such day in ethiopic: 2018-14-01 (year 2018 has months 1 to 13)",
         "convert"},
        {{"convert", "--calendars", "persian,hebrew", "standard", "2000-01-01"},
         "--calendars takes all or kinds beyond the seven, not 'hebrew'",
         "convert"},
        {{"days", "--calendars", "coptic,", "1", "2"}, "unknown calendar kind ''", "days"},
        {{"convert", "chinese", "2024-06L-15"},
         "no such day in chinese: 2024-06L-15 (2024 has months 1 to 12 and no leap month)",
         "convert"},
        {{"days", "1", "2", "--calendars"}, "--calendars takes all or a LIST of kinds", "days"},
        {{"convert", "republican", "2", "13", "6"}, "no such day in republican: 2 13 6", "convert"},
        {{"convert", "republican", "14", "4", "11"},
         "no such day in republican: 14 4 11",
         "convert"},
        {{"convert", "standard\n", "2000", "1", "1"},
         "unknown calendar kind 'standard?'",
         "convert"},
        {{"convert", std::string(5000, '7'), "2000", "1", "1"},
         "unknown calendar kind '" + std::string(40, '7') + "...'",
         "convert"},
        {{"days", "1"}, "days takes 2 arguments, not 1", "days"},
        {{"days", "0", "1"}, "FIRST 0 is outside 1 to 1826214", "days"},
        {{"days", "1", "1826215"}, "LAST 1826215 is outside 1 to 1826214", "days"},
        {{"days", "5", "4"}, "FIRST 5 comes after LAST 4", "days"},
        {{"days", "--xml", "5", "4"}, "unknown option '--xml'", "days"},
        {{"easter"}, "easter takes YEAR or YEAR LAST, not 0 arguments", "easter"},
        {{"easter", "2000", "2001", "2002"},
         "easter takes YEAR or YEAR LAST, not 3 arguments",
         "easter"},
        {{"easter", "1582"}, "YEAR 1582 is outside 1583 to 5000", "easter"},
        {{"easter", "5001"}, "YEAR 5001 is outside 1583 to 5000", "easter"},
        {{"page", "standard", "5001"}, "year 5001 is outside 1 to 5000 for standard", "page"},
        {{"page", "hebrew", "3763"}, "year 3763 is outside 3764 to 8761 for hebrew", "page"},
        {{"page", "islamic", "4514"}, "year 4514 is outside 1 to 4513 for islamic", "page"},
        {{"page", "republican", "0"}, "year 0 is outside 1 to 14 for republican", "page"},
        {{"page", "standard", "19x5"}, "YEAR '19x5' is not a whole number", "page"},
        {{"page", "gregorian2"}, "unknown calendar kind 'gregorian2'", "page"},
        {{"page", "standard", "1995", "3"},
         "page takes at most KIND and YEAR, not 3 arguments",
         "page"},
        {{"page", "--sunday"}, "unknown option '--sunday'", "page"},
        {{"page", "--color", "always"}, "unknown calendar kind 'always'", "page"},
        {{"page", "--", "--no-title"}, "unknown calendar kind '--no-title'", "page"},
        {{"page", "--", "--help"}, "unknown calendar kind '--help'", "page"},
        {{"page", "--color=sometimes"},
         "--color takes always, never or auto, not 'sometimes'",
         "page"},
        {{"page", "--mark", "1"}, "--mark takes a month SLOT and a DAY", "page"},
        {{"page", "--mark", "14", "1"}, "SLOT 14 is outside 1 to 13", "page"},
        {{"page", "--mark", "0", "1"}, "SLOT 0 is outside 1 to 13", "page"},
        {{"page", "--mark", "1", "32"}, "DAY 32 is outside 1 to 31", "page"},
        {{"page", "--mark", "1", "x"}, "DAY 'x' is not a whole number", "page"},
        {{"page", "--mark", "1", "1", "--no-mark"}, "give --mark or --no-mark once", "page"},
        // A day that the marked month block does not have.
        {{"page", "--mark", "2", "30", "standard", "1995"},
         "the standard page of 1995 has no day 30 in month block 2",
         "page"},
        {{"page", "--mark", "2", "29", "standard", "1900"},
         "the standard page of 1900 has no day 29 in month block 2",
         "page"},
        {{"page", "--mark", "10", "10", "standard", "1582"},
         "the standard page of 1582 has no day 10 in month block 10",
         "page"},
        {{"page", "--mark", "9", "3", "uk", "1752"},
         "the uk page of 1752 has no day 3 in month block 9",
         "page"},
        {{"page", "--mark", "13", "1", "hebrew", "5756"},
         "the hebrew page of 5756 has no day 1 in month block 13",
         "page"},
        {{"page", "--mark", "2", "30", "hebrew", "5757"},
         "the hebrew page of 5757 has no day 30 in month block 2",
         "page"},
        {{"page", "--mark", "13", "6", "republican", "2"},
         "the republican page of 2 has no day 6 in month block 13",
         "page"},
        {{"page", "--mark", "4", "11", "republican", "14"},
         "the republican page of 14 has no day 11 in month block 4",
         "page"},
        {{"page", "--old-style", "--mark", "1", "24", "uk", "1701"},
         "the uk page of 1701 has no day 24 in month block 1",
         "page"},
        {{"page", "--old-style", "--mark", "13", "25", "uk", "1701"},
         "the uk page of 1701 has no day 25 in month block 13",
         "page"},
        {{"page", "--old-style", "--mark", "11", "1", "uk", "1751"},
         "the uk page of 1751 has no day 1 in month block 11",
         "page"},
        {{"page", "--mark", "13", "1", "standard", "1995"},
         "the standard page of 1995 has no day 1 in month block 13",
         "page"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        const std::string help = "dayglass-cli" + (c.help.empty() ? "" : " " + c.help) + " --help";
        EXPECT_EQ(run.exitStatus, 2) << joined(c.args);
        EXPECT_EQ(run.out, "") << joined(c.args);
        EXPECT_EQ(run.err,
                  "dayglass-cli: " + c.message + "\nTry '" + help + "' for more information.\n")
            << joined(c.args).substr(0, 80);
    }
}

// A command stops at the first write that fails and says why. Every case takes far less time than
// the whole output would.
TEST(DayglassCli, AFailedWriteStopsTheCommand) {
    const Args commands[] = {
        {"days", "1", "1826214"},
        {"days", "--json", "1", "1826214"},
        {"convert", "standard", "2000-01-01"},
        {"easter", "2000"},
        {"page", "standard", "1995"},
    };
    constexpr double wholeRangeCpuSeconds = 2.0; // all days would take ten times as long
    for (const Args& args : commands) {
        const CliRun full = runCli(args, "/dev/full");
        EXPECT_EQ(full.exitStatus, 1) << joined(args);
        EXPECT_EQ(full.err, "dayglass-cli: cannot write the output: No space left on device\n")
            << joined(args);
        EXPECT_LT(full.cpuSeconds, wholeRangeCpuSeconds) << joined(args);

        // A reader that went away (head) ends it quietly and as a success, whether the
        // signal of a closed pipe comes with its default or ignored.
        for (const bool ignored : {false, true}) {
            CliStart closed;
            closed.closedPipe = true;
            closed.sigpipeIgnored = ignored;
            const CliRun ended = runCli(args, closed);
            EXPECT_FALSE(ended.signalled) << joined(args);
            EXPECT_EQ(ended.exitStatus, 0) << joined(args);
            EXPECT_EQ(ended.err, "") << joined(args);
            EXPECT_LT(ended.cpuSeconds, wholeRangeCpuSeconds) << joined(args);
        }
    }
}

// Random argument vectors from a pool of awkward words never crash the program.
TEST(DayglassCli, NoArgumentVectorCrashesIt) {
    const std::vector<std::string> words = {
        "convert",
        "days",
        "easter",
        "page",
        "help",
        "--old-style",
        "--json",
        "--monday",
        "--french",
        "--mark",
        "--no-mark",
        "--color=always",
        "--help",
        "-h",
        "--version",
        "standard",
        "gregorian",
        "France",
        "uk",
        "julian",
        "hebrew",
        "islamic",
        "republican",
        "today",
        "2000-01-01",
        "1582-10-10",
        "0000-01-01",
        "5000-12-31",
        "8761-13-29",
        "0",
        "1",
        "2",
        "3",
        "5",
        "6",
        "7",
        "8",
        "12",
        "13",
        "14",
        "29",
        "30",
        "31",
        "-1",
        "1582",
        "1583",
        "1751",
        "1752",
        "3763",
        "3764",
        "4513",
        "5000",
        "5001",
        "8761",
        "1826215",
        "2147483647",
        "2147483648",
        "-2147483648",
        "99999999999999999999",
        "",
        " ",
        "+1",
        "0x10",
        "1e3",
        "٣",
        "\t",
        "--",
        "-",
    };
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> wordIndex(0, words.size() - 1);
    std::uniform_int_distribution<int> length(0, 6);
    std::uniform_int_distribution<int> byte(1, 255);
    for (int round = 0; round < 300; ++round) {
        Args args;
        for (int i = length(random); i > 0; --i) {
            if (byte(random) < 16) { // now and then a word of random bytes
                std::string junk(static_cast<std::size_t>(length(random)) + 1, ' ');
                for (char& c : junk) {
                    c = static_cast<char>(byte(random));
                }
                args.push_back(junk);
            } else {
                args.push_back(words[wordIndex(random)]);
            }
        }
        const CliRun run = runCli(args);
        ASSERT_FALSE(run.signalled) << "round " << round << ": " << joined(args);
        ASSERT_TRUE(run.exitStatus == 0 || run.exitStatus == 2 || run.exitStatus == 3)
            << "round " << round << ": " << joined(args) << " gave " << run.exitStatus;
        if (run.exitStatus == 2) {
            ASSERT_EQ(run.err.rfind("dayglass-cli: ", 0), 0U) << joined(args);
            ASSERT_EQ(run.out, "") << joined(args);
        } else {
            ASSERT_EQ(run.err, "") << joined(args);
        }
    }
}

} // namespace

namespace {

// A calendar file's events, without the calendar's own lines around them.
std::string eventsOf(const std::string& file) {
    const std::size_t first = file.find("BEGIN:VEVENT\r\n");
    const std::string lastEnd = "END:VEVENT\r\n";
    const std::size_t last = file.rfind(lastEnd);
    if (first == std::string::npos || last == std::string::npos) {
        return "";
    }
    return file.substr(first, last + lastEnd.size() - first);
}

} // namespace

// Easter over a range of years is each year's Easter alone, one after another, in every
// form; the calendar file's events are those of the single years under one calendar.
TEST(EasterCommand, YearsFromFirstToLastAreEachYearAlone) {
    CliStart stamped;
    stamped.environment = {"SOURCE_DATE_EPOCH=1735689600"};
    const Args forms[] = {{}, {"--json"}, {"--french", "--json"}, {"--ics"}, {"--french", "--ics"}};
    for (const auto& [first, last] : {std::pair{1583, 1600}, std::pair{4990, 5000}}) {
        for (const Args& form : forms) {
            const bool ics = std::find(form.begin(), form.end(), "--ics") != form.end();
            Args args = {"easter"};
            args.insert(args.end(), form.begin(), form.end());
            Args rangeArgs = args;
            rangeArgs.insert(rangeArgs.end(), {std::to_string(first), std::to_string(last)});
            const CliRun range = runCli(rangeArgs, stamped);
            ASSERT_EQ(range.exitStatus, 0) << joined(rangeArgs) << range.err;
            std::string each;
            for (int year = first; year <= last; ++year) {
                Args yearArgs = args;
                yearArgs.push_back(std::to_string(year));
                const std::string out = runCli(yearArgs, stamped).out;
                each += ics ? eventsOf(out) : out;
            }
            ASSERT_FALSE(each.empty()) << joined(rangeArgs);
            if (ics) {
                EXPECT_TRUE(range.out.starts_with("BEGIN:VCALENDAR\r\n")) << joined(rangeArgs);
                EXPECT_TRUE(range.out.ends_with("END:VCALENDAR\r\n")) << joined(rangeArgs);
            }
            EXPECT_EQ(ics ? eventsOf(range.out) : range.out, each) << joined(rangeArgs);
        }
    }
}

// The event of an Easter Sunday is the one the observances' calendar file has for that day,
// so that importing both keeps one.
TEST(EasterCommand, CalendarFileEventIsTheObservancesOne) {
    CliStart stamped;
    stamped.environment = {"SOURCE_DATE_EPOCH=1735689600"};
    const std::string easter = eventsOf(runCli({"easter", "--ics", "2025"}, stamped).out);
    ASSERT_NE(easter.find("UID:"), std::string::npos) << easter;
    const std::string observances =
        runCli({"observances", "--ics", "--tradition", "western", "standard", "2025"}, stamped).out;
    EXPECT_NE(observances.find(easter), std::string::npos) << easter;
}

TEST(EasterCommand, RefusesARangeOutOfOrderOrOutOfBounds) {
    for (const Args& args : {Args{"easter", "2025", "2024"}, Args{"easter", "1582", "1600"},
                             Args{"easter", "4999", "5001"}, Args{"easter", "1", "2", "3"},
                             Args{"easter", "--json", "--ics", "2025"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitStatus, 2) << joined(args);
        EXPECT_EQ(run.out, "") << joined(args);
    }
}
