#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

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
         "hebrew\t5760\t3\t23\tTEVET\n"
         "islamic\t1420\t9\t24\tRAMADÂN\n"
         "republican\t-\n",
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
         "hebrew\t5343\t0\t19\tTISRHE\n"
         "islamic\t990\t9\t17\tRAMADÂN\n"
         "republican\t-\n",
         0},
        // The last day handled, by number as well as by name.
        {{"convert", "1", "5000", "12", "31"},
         "day\t1826214\tWednesday\n"
         "standard\t5000\t12\t31\tDECEMBER\n"
         "france\t5000\t12\t31\tDECEMBER\n"
         "uk\t5000\t12\t31\tDECEMBER\n"
         "julian\t5000\t11\t25\tNOVEMBER\n"
         "hebrew\t8761\t2\t29\tKISLEV\n"
         "islamic\t4513\t11\t1\tDHÛ'L-QA'DA\n"
         "republican\t-\n",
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
         "republican\t-\n",
         0},
    };
    expectOutputs(cases);
}

// One line of the output of a conversion, by the kind it starts with.
std::string lineOf(const std::string& out, const std::string& kind) {
    const std::string start = kind + "\t";
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end - at);
        if (line.rfind(start, 0) == 0) {
            return line;
        }
        at = end == std::string::npos ? out.size() : end + 1;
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
        {{"convert", "julian", "2", "9", "26"}, "hebrew", "hebrew\t3763\t0\t1\tTISRHE"},
        {{"convert", "julian", "2", "9", "25"}, "hebrew", "hebrew\t-"},
        // Adar of a common year is result slot 6 and named ADAR; Adar II of a leap year too.
        {{"convert", "standard", "1994", "3", "1"}, "hebrew", "hebrew\t5754\t6\t18\tADAR"},
        {{"convert", "standard", "1995", "3", "15"}, "hebrew", "hebrew\t5755\t6\t13\tVE ADAR"},
        {{"convert", "hebrew", "5755", "6", "1"}, "hebrew", "hebrew\t5755\t5\t1\tADAR"},
        {{"convert", "hebrew", "5755", "8", "1"}, "hebrew", "hebrew\t5755\t7\t1\tNISSAN"},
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

TEST(DayglassCli, DaysListsEveryKindPerDayNumber) {
    const OutputCase cases[] = {
        {{"days", "1", "2"},
         "1\t7\t1-1-1\t1-1-1\t1-1-1\t1-1-1\t-\t-\t-\n"
         "2\t1\t1-1-2\t1-1-2\t1-1-2\t1-1-2\t-\t-\t-\n",
         0},
        {{"days", "1826214", "1826214"},
         "1826214\t4\t5000-12-31\t5000-12-31\t5000-12-31\t5000-11-25\t8761-2-29\t4513-11-1\t-\n",
         0},
        {{"days", "730122", "730123"},
         "730122\t7\t2000-1-1\t2000-1-1\t2000-1-1\t1999-12-19\t5760-3-23\t1420-9-24\t-\n"
         "730123\t1\t2000-1-2\t2000-1-2\t2000-1-2\t1999-12-20\t5760-3-24\t1420-9-25\t-\n",
         0},
        {{"days", "659264", "659265"},
         "659264\t3\t1805-12-31\t1805-12-31\t1805-12-31\t1805-12-19\t5566-3-10\t1220-10-9\t14-4-"
         "10\n"
         "659265\t4\t1806-1-1\t1806-1-1\t1806-1-1\t1805-12-20\t5566-3-11\t1220-10-10\t-\n",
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

std::string usageText() {
    const CliRun help = runCli({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    return help.out;
}

TEST(DayglassCli, UsageListsEveryCommand) {
    const std::string usage = usageText();
    for (const char* command :
         {"  convert [--old-style] KIND YEAR MONTH DAY\n", "  days FIRST LAST\n", "  easter YEAR\n",
          "  page [--monday] [--french] [--old-style] [--mark SLOT DAY | "
          "--no-mark]\n"}) {
        EXPECT_NE(usage.find(command), std::string::npos) << command;
    }
}

TEST(DayglassCli, RefusalsSayWhatIsWrongOnOneLineThenTheUsage) {
    const std::string usage = usageText();
    const struct {
        Args args;
        std::string message;
    } cases[] = {
        {{}, "no command given"},
        {{"convert2"}, "unknown command 'convert2'"},
        {{"convert", "standard", "2000", "1"}, "convert takes 4 arguments, not 3"},
        {{"convert", "standard", "2000", "1", "1", "1"}, "convert takes 4 arguments, not 5"},
        {{"convert", "standard", "--old-style", "2000", "1", "1"},
         "convert takes 4 arguments, not 5"},
        {{"days", "1"}, "days takes 2 arguments, not 1"},
        {{"easter"}, "easter takes 1 arguments, not 0"},
        {{"convert", "gregorian", "2000", "1", "1"}, "unknown calendar kind 'gregorian'"},
        {{"convert", "8", "2000", "1", "1"}, "unknown calendar kind '8'"},
        {{"convert", "standard", "2000", "1", "1st"}, "DAY '1st' is not a whole number"},
        {{"convert", "standard", "+2000", "1", "1"}, "YEAR '+2000' is not a whole number"},
        {{"convert", "standard", "2000", "", "1"}, "MONTH '' is not a whole number"},
        {{"convert", "standard", "2000", "1", "99999999999"}, "DAY '99999999999' is out of range"},
        {{"convert", "standard", "5001", "1", "1"}, "year 5001 is outside 1 to 5000 for standard"},
        {{"convert", "hebrew", "3763", "1", "1"}, "year 3763 is outside 3764 to 8761 for hebrew"},
        {{"convert", "islamic", "4514", "1", "1"}, "year 4514 is outside 1 to 4513 for islamic"},
        {{"convert", "republican", "15", "1", "1"}, "year 15 is outside 1 to 14 for republican"},
        {{"convert", "standard", "1995", "2", "30"}, "no such day in standard: 1995 2 30"},
        {{"convert", "standard", "1582", "10", "10"}, "no such day in standard: 1582 10 10"},
        {{"convert", "france", "1582", "12", "15"}, "no such day in france: 1582 12 15"},
        {{"convert", "uk", "1752", "9", "3"}, "no such day in uk: 1752 9 3"},
        {{"convert", "hebrew", "5756", "7", "1"}, "no such day in hebrew: 5756 7 1"},
        {{"convert", "republican", "2", "13", "6"}, "no such day in republican: 2 13 6"},
        {{"convert", "republican", "14", "4", "11"}, "no such day in republican: 14 4 11"},
        {{"days", "0", "1"}, "FIRST 0 is outside 1 to 1826214"},
        {{"days", "1", "1826215"}, "LAST 1826215 is outside 1 to 1826214"},
        {{"days", "5", "4"}, "FIRST 5 comes after LAST 4"},
        {{"easter", "1582"}, "YEAR 1582 is outside 1583 to 5000"},
        {{"easter", "5001"}, "YEAR 5001 is outside 1583 to 5000"},
        {{"convert", "standard\n", "2000", "1", "1"}, "unknown calendar kind 'standard?'"},
        {{"page", "standard", "5001"}, "year 5001 is outside 1 to 5000 for standard"},
        {{"page", "hebrew", "3763"}, "year 3763 is outside 3764 to 8761 for hebrew"},
        {{"page", "islamic", "4514"}, "year 4514 is outside 1 to 4513 for islamic"},
        {{"page", "republican", "0"}, "year 0 is outside 1 to 14 for republican"},
        {{"page", "standard", "19x5"}, "YEAR '19x5' is not a whole number"},
        {{"page", "gregorian"}, "unknown calendar kind 'gregorian'"},
        {{"page", "standard", "1995", "3"}, "page takes at most KIND and YEAR, not 3 arguments"},
        {{"page", "--sunday"}, "unknown option '--sunday'"},
        {{"page", "--color"}, "unknown option '--color'"},
        {{"page", "--color=sometimes"}, "--color takes always, never or auto, not 'sometimes'"},
        {{"page", "--mark", "1"}, "--mark takes a month SLOT and a DAY"},
        {{"page", "--mark", "14", "1"}, "SLOT 14 is outside 1 to 13"},
        {{"page", "--mark", "0", "1"}, "SLOT 0 is outside 1 to 13"},
        {{"page", "--mark", "1", "32"}, "DAY 32 is outside 1 to 31"},
        {{"page", "--mark", "1", "x"}, "DAY 'x' is not a whole number"},
        {{"page", "--mark", "1", "1", "--no-mark"}, "give --mark or --no-mark once"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitStatus, 2) << joined(c.args);
        EXPECT_EQ(run.out, "") << joined(c.args);
        EXPECT_EQ(run.err, "dayglass-cli: " + c.message + "\n" + usage) << joined(c.args);
    }
}

TEST(DayglassCli, AFailedWriteIsNotASuccess) {
    const CliRun run = runCli({"easter", "2000"}, "/dev/full");
    if (run.exitStatus == 127 && run.err.empty()) {
        GTEST_SKIP() << "no /dev/full here";
    }
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "dayglass-cli: cannot write the output\n");
}

// Random argument vectors from a pool of awkward words never crash the program.
TEST(DayglassCli, NoArgumentVectorCrashesIt) {
    const std::vector<std::string> words = {
        "convert",
        "days",
        "easter",
        "page",
        "--old-style",
        "--monday",
        "--french",
        "--mark",
        "--no-mark",
        "--color=always",
        "--help",
        "standard",
        "france",
        "uk",
        "julian",
        "hebrew",
        "islamic",
        "republican",
        "0",
        "1",
        "2",
        "3",
        "5",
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
