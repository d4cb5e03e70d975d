// dayglass-cli read and gedcom, run as the real program.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "run_cli.h"

namespace {

using Args = std::vector<std::string>;

const std::filesystem::path fixtures = std::filesystem::path(DAYGLASS_CLI_FIXTURES);

// A folder of the test's own for the files it writes.
class ReaderCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("dayglass-reader-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

  private:
    std::filesystem::path folder_;
};

std::string gedcom(const std::string& version, const std::string& date) {
    return "0 HEAD\n1 GEDC\n2 VERS " + version + "\n0 @I1@ INDI\n1 BIRT\n2 DATE " + date +
           "\n0 TRLR\n";
}

TEST_F(ReaderCommands, ReadPrintsEachReadingWithItsDayInTheSevenCalendars) {
    const CliRun run = runCli({"read", "11 Feb 1731/2"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = linesOf(run.out);
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[0], "text\t11 Feb 1731/2");
    EXPECT_EQ(lines[1], "reading\t1\tjulian\tGB\tmarch-25\t-\t-\t632289\t1732-02-22");
    EXPECT_EQ(lines[2], "day\t632289\tFriday");
    EXPECT_EQ(lines[6], "julian\t1732\t2\t11\tFEBRUARY");

    const CliRun french = runCli({"read", "--french", "jeudi 11 février 1731"});
    ASSERT_EQ(french.exitStatus, 0) << french.err;
    const auto frenchLines = linesOf(french.out);
    EXPECT_EQ(fieldsOf(frenchLines[1])[2], "julian");
    EXPECT_EQ(fieldsOf(frenchLines[1])[6], "agrees");
    EXPECT_EQ(frenchLines[2], "day\t631924\tJeudi");
}

TEST_F(ReaderCommands, ReadJsonCarriesTheDayNumbersOfEachReading) {
    const CliRun run = runCli({"read", "--json", "Thursday 11 February 1731", "BET 1700 AND 1710"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 6U); // three readings of the day, three of the range
    const auto day = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(day["calendar"], "julian");
    EXPECT_EQ(day["weekday"], "agrees");
    EXPECT_EQ(day["dayNumber"], 631924);
    EXPECT_EQ(day["iso"], "1731-02-22");
    EXPECT_EQ(day["day"]["julian"]["day"], 11);
    const auto range = nlohmann::json::parse(lines[3]);
    EXPECT_EQ(range["qualifier"], "between");
    EXPECT_EQ(range["first"]["iso"], "1700-01-01");
    EXPECT_EQ(range["last"]["iso"], "1710-12-31");
    EXPECT_EQ(range["last"]["day"]["dayNumber"], range["last"]["dayNumber"]);
    EXPECT_FALSE(range.contains("dayNumber"));
}

// A Chinese date as dayglass-cli prints it reads back to its day, and to no other reading:
// the days column, convert's line and the month's name in words, in both languages.
TEST_F(ReaderCommands, AChineseDatePrintedReadsBackToItsDay) {
    // 2020 to 2026, with the leap months 4L, 2L and 6L; the first Chinese days written; the
    // last days handled.
    const std::pair<int, int> spans[] = {{737425, 740040}, {60, 460}, {1825800, 1826214}};
    std::vector<std::pair<std::string, long>> texts; // each with its day number
    for (const auto& [first, last] : spans) {
        const Args range{std::to_string(first), std::to_string(last)};
        const auto days = [&](Args args) {
            args.insert(args.begin(), "days");
            args.insert(args.end(), {"--calendars", "chinese", range[0], range[1]});
            const CliRun run = runCli(args);
            EXPECT_EQ(run.exitStatus, 0) << run.err;
            return linesOf(run.out);
        };
        const auto columns = days({});
        const auto english = days({"--json"});
        const auto french = days({"--json", "--french"});
        ASSERT_EQ(columns.size(), english.size());
        ASSERT_EQ(french.size(), english.size());
        std::vector<std::string> isoDates;
        for (std::size_t k = 0; k < english.size(); ++k) {
            const auto en = nlohmann::json::parse(english[k]);
            const auto fr = nlohmann::json::parse(french[k])["chinese"];
            const long n = en["dayNumber"];
            const auto& c = en["chinese"];
            ASSERT_TRUE(c.is_object()) << n;
            const std::string column = fieldsOf(columns[k]).back();
            const std::string year = std::to_string(c["year"].get<int>());
            const int d = c["day"];
            texts.emplace_back(column.find('L') == std::string::npos ? "chinese " + column : column,
                               n);
            texts.emplace_back(
                std::to_string(d) + " " + c["monthName"].get<std::string>() + " " + year, n);
            texts.emplace_back(std::to_string(d) + (d == 1 ? "er" : "e") + " jour du " +
                                   fr["monthName"].get<std::string>() + " " + year,
                               n);
            isoDates.push_back(fieldsOf(columns[k])[2]);
        }
        // convert's line of the Chinese calendar, as it prints one date, for some of them.
        constexpr std::size_t convertEvery = 17;
        for (std::size_t k = 0; k < english.size(); k += convertEvery) {
            const auto en = nlohmann::json::parse(english[k]);
            for (const char* language : {"--english", "--french"}) {
                const CliRun run = runCli(
                    {"convert", language, "--calendars", "chinese", "standard", isoDates[k]});
                ASSERT_EQ(run.exitStatus, 0) << run.err;
                const auto lines = linesOf(run.out);
                const auto line = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
                    return l.rfind("chinese\t", 0) == 0;
                });
                ASSERT_NE(line, lines.end()) << run.out;
                texts.emplace_back(*line, en["dayNumber"]);
            }
        }
    }
    CliStart start;
    for (const auto& [text, n] : texts) {
        start.input += text + "\n";
    }
    const CliRun run = runCli({"read", "--json", "-"}, start);
    EXPECT_EQ(run.exitStatus, 0) << run.err.substr(0, 2000);
    std::size_t at = 0; // the text whose readings come
    std::size_t wrong = 0;
    for (const std::string& line : linesOf(run.out)) {
        const auto reading = nlohmann::json::parse(line);
        ASSERT_TRUE(reading.contains("reading")) << line;
        if (reading["reading"] == 1) {
            ++at;
        }
        ASSERT_GE(at, 1U);
        const auto& [text, n] = texts.at(at - 1);
        ASSERT_EQ(reading["text"], text);
        if (reading["calendar"] != "chinese" || reading["dayNumber"] != n) {
            ADD_FAILURE() << text << " (day " << n << ") read as " << line.substr(0, 160);
            if (++wrong == 10) {
                return;
            }
        }
    }
    EXPECT_EQ(at, texts.size());
}

TEST_F(ReaderCommands, ARegionReadsCivilDatesInItsCalendarAndLegalYear) {
    const struct {
        const char* region;
        const char* text;
        const char* reading; // its line, or the start of its refusal
    } cases[] = {
        {"GB", "11 Feb 1731", "reading\t1\tjulian\tGB\tmarch-25\t-\t-\t632289\t1732-02-22"},
        {"gb", "1731",
         "reading\t1\tjulian\tGB\tmarch-25\t-\t-\t631966\t1731-04-05\t632331\t1732-04-04"},
        {"GB", "11 Feb 1760", "reading\t1\tgregorian\tGB\tjanuary-1\t-\t-\t642505\t1760-02-11"},
        {"SE", "30 February 1712", "reading\t1\tswedish\tSE\tjanuary-1\t-\t-\t625002\t1712-03-11"},
        {"FR", "15 December 1582", "refused\tno reading of '15 December 1582'"},
        {"GB", "15 Nisan 5785", "reading\t1\thebrew\t-\ttishri-1"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli({"read", "--region", c.region, c.text});
        const auto lines = linesOf(run.out);
        ASSERT_GE(lines.size(), 1U) << c.text;
        const std::string& line = lines[0].rfind("text\t", 0) == 0 ? lines.at(1) : lines[0];
        EXPECT_EQ(line.rfind(c.reading, 0), 0U) << c.region << ' ' << c.text << ": " << line;
        EXPECT_EQ(run.exitStatus, std::string(c.reading).rfind("refused", 0) == 0 ? 2 : 0);
    }
    const CliRun unknown = runCli({"read", "--region", "XX", "1731"});
    EXPECT_EQ(unknown.exitStatus, 2);
    EXPECT_NE(unknown.err.find("unknown region 'XX'"), std::string::npos) << unknown.err;
}

TEST_F(ReaderCommands, ATextWithNoReadingNamesWhatCouldNotBeRead) {
    const CliRun run = runCli({"read", "15 Nisan 5785", "11 Fbe 1731"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("'Fbe' cannot be read"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("refused\tno reading of '11 Fbe 1731'"), std::string::npos);
    EXPECT_NE(run.out.find("reading\t1\thebrew"), std::string::npos);

    CliStart start;
    start.input = "1 Ramadan 1446\n30 February 1900\n";
    const CliRun lines = runCli({"read", "-"}, start);
    EXPECT_EQ(lines.exitStatus, 2);
    EXPECT_NE(lines.err.find("line 2: no reading of '30 February 1900'"), std::string::npos)
        << lines.err;
    EXPECT_NE(lines.out.find("reading\t1\tislamic"), std::string::npos);
}

// The reasons on both streams, in each language; the English ones as they always read.
TEST_F(ReaderCommands, ReadSaysWhyInTheLanguageChosen) {
    const struct {
        const char* text;
        const char* english;
        const char* french;
    } cases[] = {
        {"11 Fbe 1731", "no reading of '11 Fbe 1731': 'Fbe' cannot be read there",
         "aucune lecture de « 11 Fbe 1731 » : « Fbe » ne s'y lit pas"},
        {"QUELQUEFOIS", "no reading of 'QUELQUEFOIS': it is no date of any form read",
         "aucune lecture de « QUELQUEFOIS » : ce n'est une date dans aucune des formes lues"},
        {"(one day)", "no reading of '(one day)': a phrase alone names no day",
         "aucune lecture de « (one day) » : une phrase seule ne nomme aucun jour"},
        {"@#DROMAN@ 1 JAN 1731",
         "no reading of '@#DROMAN@ 1 JAN 1731': its calendar is none that DayGlass knows",
         "aucune lecture de « @#DROMAN@ 1 JAN 1731 » : son calendrier n'est aucun de ceux que "
         "DayGlass connaît"},
        {"30 February 1900",
         "no reading of '30 February 1900': no calendar that its words fit has that day",
         "aucune lecture de « 30 February 1900 » : aucun calendrier que ses mots désignent n'a "
         "ce jour"},
        {"1 January 6000",
         "no reading of '1 January 6000': it lies outside the days handled, 1 January 1 "
         "(Julian) to 31 December 5000",
         "aucune lecture de « 1 January 6000 » : la date est hors des jours traités, du 1er "
         "janvier 1 (julien) au 31 décembre 5000"},
    };
    CliStart frenchLocale;
    frenchLocale.environment = {"LANG=fr_FR.UTF-8"};
    for (const auto& c : cases) {
        for (const bool french : {false, true}) {
            const std::string reason = french ? c.french : c.english;
            const CliRun run = french ? runCli({"read", c.text}, frenchLocale)
                                      : runCli({"read", "--english", c.text}, frenchLocale);
            EXPECT_EQ(run.exitStatus, 2) << c.text;
            EXPECT_EQ(run.out, "refused\t" + reason + "\n");
            EXPECT_EQ(run.err, "dayglass-cli: " + reason + "\n");
        }
    }
    CliStart lines;
    lines.input = "15 Nisan 5785\n" + std::string(70000, '1') + "\n11 Fbe 1731\n";
    const CliRun run = runCli({"read", "--french", "--json", "-"}, lines);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "dayglass-cli: ligne 2 : la ligne dépasse 65536 octets\n"
                       "dayglass-cli: ligne 3 : aucune lecture de « 11 Fbe 1731 » : « Fbe » ne "
                       "s'y lit pas\n");
    const auto refusals = linesOf(run.out);
    ASSERT_GE(refusals.size(), 2U);
    EXPECT_EQ(nlohmann::json::parse(refusals[refusals.size() - 2])["refused"],
              "la ligne dépasse 65536 octets");
}

TEST_F(ReaderCommands, CheckReportsEachProblemWithItsLine) {
    const struct {
        const char* version;
        const char* date;
        const char* code;
    } cases[] = {
        {"5.5.1", "30 FEB 1900", "no-such-day"},
        {"5.5.1", "@#DHEBREW@ 30 ADR 5785", "no-such-day"},
        {"7.0", "HEBREW 14 ADR 5785", "adr-in-common-year"},
        {"5.5.1", "15 JAN 1699/01", "dual-year-mismatch"},
        {"5.5.1", "15 APR 1699/00", "dual-year-outside-window"},
        {"5.5.1", "15 JAN 1760/61", "dual-year-outside-window"},
        {"7.0", "15 JAN 1743/44", "slash-year-in-7"},
        {"5.5.1", "BET 1800 AND 1700", "range-backwards"},
        {"7.0", "FROM 1800 TO 1700", "range-backwards"},
        {"5.5.1", "MON 11 FEB 1731", "weekday-mismatch"},
        {"5.5.1", "15 JUN 1500", "gregorian-before-reform"},
        {"5.5.1", "1 JAN 6000", "beyond-range"},
        {"7.0", "44 BCE", "beyond-range"},
        {"5.5.1", "@#DROMAN@ 12 AUG 753", "unknown-calendar"},
        {"7.0", "_PERSIAN 1 FARVARDIN 1400", "unknown-calendar"},
        {"5.5.1", "11 FEBRUARI 1731", "bad-date"},
        {"5.5.1", "", "bad-date"},
    };
    for (const auto& c : cases) {
        const std::string file = write("one.ged", gedcom(c.version, c.date));
        const CliRun run = runCli({"gedcom", "check", file});
        EXPECT_EQ(run.exitStatus, 4) << c.date;
        EXPECT_EQ(run.out.rfind(std::string("6\t") + c.code + "\t", 0), 0U) << c.date << run.out;
        EXPECT_EQ(linesOf(run.out).size(), 1U) << c.date << run.out;
    }
    const std::string clean = write("clean.ged", gedcom("5.5.1", "15 JAN 1743/44"));
    const CliRun run = runCli({"gedcom", "check", clean});
    EXPECT_EQ(run.exitStatus, 0) << run.out;
    EXPECT_EQ(run.out, "");
}

TEST_F(ReaderCommands, TheFixtureOfEveryProblemGivesEachCode) {
    const CliRun run =
        runCli({"gedcom", "--json", "check", (fixtures / "every_problem.ged").string()});
    EXPECT_EQ(run.exitStatus, 4);
    std::vector<std::string> codes;
    for (const std::string& line : linesOf(run.out)) {
        const auto problem = nlohmann::json::parse(line);
        EXPECT_FALSE(problem["message"].get<std::string>().empty());
        EXPECT_GT(problem["line"].get<int>(), 0);
        if (problem["code"] != "slash-year-in-7" || problem["line"] == 16) {
            codes.push_back(problem["code"]);
        }
    }
    const std::vector<std::string> every = {"no-such-day",
                                            "adr-in-common-year",
                                            "dual-year-mismatch",
                                            "dual-year-outside-window",
                                            "slash-year-in-7",
                                            "range-backwards",
                                            "weekday-mismatch",
                                            "gregorian-before-reform",
                                            "beyond-range",
                                            "unknown-calendar",
                                            "bad-date"};
    EXPECT_EQ(codes, every);
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(ReaderCommands, CheckSpeaksTheLanguageChosen) {
    const std::string file = (fixtures / "every_problem.ged").string();
    const std::string english = fileText(fixtures / "every_problem.check.en");
    const std::string french = fileText(fixtures / "every_problem.check.fr");
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(french.empty());
    CliStart frenchLocale;
    frenchLocale.environment = {"LANG=fr_FR.UTF-8"};
    const struct {
        Args args;
        const CliStart& start;
        const std::string& expected;
    } cases[] = {
        {{"gedcom", "check", file}, CliStart{}, english},
        {{"gedcom", "--english", "check", file}, frenchLocale, english},
        {{"gedcom", "--french", "check", file}, CliStart{}, french},
        {{"gedcom", "check", file}, frenchLocale, french},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, c.start);
        EXPECT_EQ(run.exitStatus, 4);
        EXPECT_EQ(run.out, c.expected) << c.args[1];
    }
    // The JSON lines carry the same sentences.
    const CliRun json = runCli({"gedcom", "--french", "--json", "check", file});
    std::string sentences;
    for (const std::string& line : linesOf(json.out)) {
        const auto problem = nlohmann::json::parse(line);
        sentences += std::to_string(problem["line"].get<int>()) + "\t" +
                     problem["code"].get<std::string>() + "\t" +
                     problem["message"].get<std::string>() + "\n";
    }
    EXPECT_EQ(sentences, french);
}

// The three sentences of a date that cannot be read, in French.
TEST_F(ReaderCommands, CheckSaysInFrenchWhyADateCannotBeRead) {
    const struct {
        const char* date;
        const char* message;
    } cases[] = {
        {"", "la DATE n'a pas de valeur"},
        {"QUELQUEFOIS", "« QUELQUEFOIS » n'est une date dans aucune des formes lues"},
        {"11 FEBRUARI 1731",
         "« 11 FEBRUARI 1731 » n'est pas une date : « FEBRUARI » ne s'y lit pas"},
    };
    for (const auto& c : cases) {
        const std::string file = write("one.ged", gedcom("5.5.1", c.date));
        const CliRun run = runCli({"gedcom", "--french", "check", file});
        EXPECT_EQ(run.exitStatus, 4) << c.date;
        EXPECT_EQ(run.out, std::string("6\tbad-date\t") + c.message + "\n");
    }
}

TEST_F(ReaderCommands, DatesListsEveryDateLineWhateverItsEncoding) {
    const std::string text = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Zoë /Müller/\n1 BIRT\n"
                             "2 DATE ABT 1700\n1 DEAT\n2 DATE 15 JAN 1743/44\n1 NOTE a DATE "
                             "in a note\n1 BURI\n2 DATE (in the winter)\n";
    const std::string expected = "6\tABT 1700\tgregorian\tabout\t620550\t1700-01-01\t620914\t"
                                 "1700-12-31\n8\t15 JAN 1743/44\tjulian\t-\t636645\t1744-01-26\t"
                                 "636645\t1744-01-26\n11\t(in the winter)\t-\t-\t-\t-\t-\t-\n";
    const auto utf16 = [&](bool little) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (std::size_t i = 0; i < text.size();) {
            // The text's letters all lie in the first 256 code points.
            char32_t c = static_cast<unsigned char>(text[i++]);
            if (c >= 0xC0) {
                c = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
            }
            const char high = static_cast<char>(c >> 8);
            const char low = static_cast<char>(c & 0xFF);
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        return bytes;
    };
    std::string crOnly = text;
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"utf8.ged", text},      {"bom.ged", "\xEF\xBB\xBF" + text},
        {"le.ged", utf16(true)}, {"be.ged", utf16(false)},
        {"cr.ged", crOnly},      {"crlf.ged", crlf},
    };
    for (const auto& file : files) {
        const std::string path = write(file.name, file.bytes);
        const CliRun run = runCli({"gedcom", "dates", path});
        EXPECT_EQ(run.exitStatus, 0) << file.name << run.err;
        EXPECT_EQ(run.out, expected) << file.name;
        std::ifstream in(path, std::ios::binary);
        const std::string after((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(after, file.bytes) << file.name << ": the input was written";
    }
    CliStart start;
    start.input = text;
    const CliRun json = runCli({"gedcom", "--json", "dates", "-"}, start);
    const auto first = nlohmann::json::parse(linesOf(json.out)[0]);
    EXPECT_EQ(first["line"], 6);
    EXPECT_EQ(first["value"], "ABT 1700");
    EXPECT_EQ(first["calendar"], "gregorian");
    EXPECT_EQ(first["qualifier"], "about");
    EXPECT_EQ(first["first"]["dayNumber"], 620550);
    EXPECT_EQ(first["last"]["iso"], "1700-12-31");
}

TEST_F(ReaderCommands, ExitStatusesOfFilesAndCommandLines) {
    EXPECT_EQ(runCli({"gedcom", "check", "/nonexistent/family.ged"}).exitStatus, 1);
    EXPECT_EQ(
        runCli({"gedcom", "dates", std::filesystem::temp_directory_path().string()}).exitStatus, 1);
    EXPECT_EQ(runCli({"gedcom", "list", "family.ged"}).exitStatus, 2);
    EXPECT_EQ(runCli({"gedcom", "check"}).exitStatus, 2);
    EXPECT_EQ(runCli({"read"}).exitStatus, 2);
}

TEST_F(ReaderCommands, AFileOfAnySizeStreamsInTheSameMemory) {
    std::string small = "0 HEAD\n";
    std::string large = small;
    const std::string person =
        "0 @I1@ INDI\n1 BIRT\n2 DATE 15 JAN 1743/44\n1 NOTE " + std::string(200, 'x') + "\n";
    // Both files fill the read buffers: only what grows with the file could differ.
    while (small.size() < 4'000'000) {
        small += person;
    }
    while (large.size() < 40'000'000) {
        large += person;
    }
    const auto peak = [&](const std::string& path) {
        CliStart start;
        start.wrapper = {"time", "-f", "peak %M"};
        const CliRun run = runCli({"gedcom", "dates", path}, start);
        EXPECT_EQ(run.exitStatus, 0);
        return std::stol(run.err.substr(run.err.rfind("peak ") + 5));
    };
    const long smallPeak = peak(write("small.ged", small));
    const long largePeak = peak(write("large.ged", large));
    EXPECT_LT(largePeak, smallPeak + 1024) << smallPeak << " KiB, then " << largePeak << " KiB";
}

} // namespace
