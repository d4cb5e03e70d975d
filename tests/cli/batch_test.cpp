// dayglass-cli convert KIND -, and the JSON Lines of every command read back by a JSON
// parser, run as the real program.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "cli/day_output.h"
#include "run_cli.h"

namespace {

using Args = std::vector<std::string>;

CliRun runWithInput(const Args& args, const std::string& input) {
    CliStart start;
    start.input = input;
    return runCli(args, start);
}

// The most memory the program held, in KiB, as GNU time reports it: a process started from
// this one would count this one's memory too.
long peakMemoryKb(const Args& args, const std::string& input, std::string& out) {
    CliStart start;
    start.input = input;
    start.wrapper = {"time", "-f", "peak %M"};
    const CliRun run = runCli(args, start);
    EXPECT_EQ(run.exitStatus, 0);
    out = run.out;
    const std::size_t peak = run.err.rfind("peak ");
    return peak == std::string::npos ? -1 : std::stol(run.err.substr(peak + 5));
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

constexpr const char* newYear2000 =
    "730122\t7\t2000-01-01\t2000-01-01\t2000-01-01\t1999-12-19\t5760-04-23\t1420-09-24\t-";

TEST(Batch, EveryLineIsAnsweredInItsPlace) {
    const std::string longLine(70000, '7');
    const struct {
        std::string input;
        std::string out;
        std::string err;
        int exitStatus;
    } cases[] = {
        {"2000-01-01\n2000 1 1\n \t2000\t1  01 \r\n2000-1-1",
         joinedLines({newYear2000, newYear2000, newYear2000, newYear2000}), "", 0},
        {"", "", "", 0},
        {"2000-01-01\n2000 2 30\n\njunk\n1 2 3 4\n" + longLine + "\n2000-01-01\n",
         joinedLines({newYear2000, "refused\tno such day in standard: 2000 2 30",
                      "refused\tno date given", "refused\tdate 'junk' is not YYYY-MM-DD",
                      "refused\ta date is YEAR MONTH DAY, YYYY-MM-DD or today",
                      "refused\tthe line is longer than 65536 bytes", newYear2000}),
         "dayglass-cli: line 2: no such day in standard: 2000 2 30\n"
         "dayglass-cli: line 3: no date given\n"
         "dayglass-cli: line 4: date 'junk' is not YYYY-MM-DD\n"
         "dayglass-cli: line 5: a date is YEAR MONTH DAY, YYYY-MM-DD or today\n"
         "dayglass-cli: line 6: the line is longer than 65536 bytes\n",
         2},
        {longLine, joinedLines({"refused\tthe line is longer than 65536 bytes"}),
         "dayglass-cli: line 1: the line is longer than 65536 bytes\n", 2},
        // The longest line read whole, and one byte more.
        {std::string(65536, '7') + "\n" + std::string(65537, '7') + "\n2000-01-01\n",
         joinedLines({"refused\tdate '" + std::string(40, '7') + "...' is not YYYY-MM-DD",
                      "refused\tthe line is longer than 65536 bytes", newYear2000}),
         "dayglass-cli: line 1: date '" + std::string(40, '7') +
             "...' is not YYYY-MM-DD\n"
             "dayglass-cli: line 2: the line is longer than 65536 bytes\n",
         2},
        {"5000-12-31\n",
         joinedLines({"1826214\t4\t5000-12-31\t5000-12-31\t5000-12-31\t5000-11-25\t8761-03-"
                      "29\t4513-11-01\t-"}),
         "", 0},
    };
    for (const auto& c : cases) {
        const CliRun run = runWithInput({"convert", "standard", "-"}, c.input);
        EXPECT_EQ(run.out, c.out) << c.input.substr(0, 60);
        EXPECT_EQ(run.err, c.err) << c.input.substr(0, 60);
        EXPECT_EQ(run.exitStatus, c.exitStatus) << c.input.substr(0, 60);
    }
    // A day past the last one handled is answered as convert answers it; a refusal outranks it.
    const CliRun beyond = runWithInput({"convert", "julian", "-"}, "5000 11 25\n5000-11-26\n");
    EXPECT_EQ(linesOf(beyond.out).at(1), "beyond-limit\t5000\t11\t25");
    EXPECT_EQ(beyond.err, "");
    EXPECT_EQ(beyond.exitStatus, 3);
    EXPECT_EQ(runWithInput({"convert", "julian", "-"}, "5000-11-26\n5000-11-31\n").exitStatus, 2);
}

TEST(Batch, AnInputThatCannotBeReadIsAFailure) {
    CliStart start;
    start.inputPath = "/"; // a folder: reading it fails
    const CliRun run = runCli({"convert", "standard", "-"}, start);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "dayglass-cli: cannot read the input: Is a directory\n");
    EXPECT_EQ(run.out, "");
}

// A line of what the program wrote, waiting for it up to a bound that only a stuck answer
// reaches.
std::string nextLineFrom(int fd) {
    constexpr int patienceMs = 20000;
    std::string line;
    char c = 0;
    while (c != '\n') {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, patienceMs) <= 0 || read(fd, &c, 1) != 1) {
            return line + "<no answer>";
        }
        line += c;
    }
    return line;
}

// A program that feeds one line at a time gets each answer before it sends the next.
TEST(Batch, EachAnswerComesBeforeTheNextLine) {
    int toProgram[2];
    int fromProgram[2];
    ASSERT_EQ(pipe(toProgram), 0);
    ASSERT_EQ(pipe(fromProgram), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toProgram[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromProgram[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (const int fd : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::string program = DAYGLASS_CLI_PATH;
    std::string command = "convert";
    std::string kind = "standard";
    std::string fromInput = "-";
    char* argv[] = {program.data(), command.data(), kind.data(), fromInput.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, nullptr), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(toProgram[0]);
    close(fromProgram[1]);

    const struct {
        std::string line;
        std::string answer;
    } exchanges[] = {
        {"2000-01-01\n", std::string(newYear2000) + "\n"},
        {"2000 2 30\n", "refused\tno such day in standard: 2000 2 30\n"},
        {"2000 1 1\n", std::string(newYear2000) + "\n"},
    };
    for (const auto& exchange : exchanges) {
        ASSERT_EQ(write(toProgram[1], exchange.line.data(), exchange.line.size()),
                  static_cast<ssize_t>(exchange.line.size()));
        EXPECT_EQ(nextLineFrom(fromProgram[0]), exchange.answer);
    }
    close(toProgram[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fromProgram[0]);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// Every day that days prints, fed back one calendar at a time, gives the same line again.
TEST(Batch, WhatDaysPrintsReadsBack) {
    const struct {
        const char* first;
        const char* last;
    } runs[] = {
        {"577700", "577830"},   // the standard and French reforms
        {"639780", "639820"},   // the British reform
        {"654400", "655200"},   // the first Republican years with their complementary days
        {"659200", "659300"},   // the last Republican day
        {"729900", "730700"},   // Hebrew 5760 (common) and 5763 (leap), both Adars
        {"1826100", "1826214"}, // the last days handled
    };
    for (const auto& run : runs) {
        const CliRun days = runCli({"days", run.first, run.last});
        ASSERT_EQ(days.exitStatus, 0);
        const std::vector<std::string> lines = linesOf(days.out);
        for (int kind = 1; kind <= 7; ++kind) {
            std::string input;
            std::string expected;
            for (const std::string& line : lines) {
                const std::string date = fieldsOf(line).at(static_cast<std::size_t>(kind) + 1);
                if (date != "-") {
                    input += date + "\n";
                    expected += line + "\n";
                }
            }
            const CliRun back = runWithInput({"convert", std::to_string(kind), "-"}, input);
            EXPECT_EQ(back.exitStatus, 0) << run.first << " kind " << kind << ' ' << back.err;
            EXPECT_EQ(back.out, expected) << run.first << " kind " << kind;
        }
    }
}

// Each JSON line says what the text form says, field by field.
void expectJsonMatchesText(const std::string& jsonLine, const std::string& textLine) {
    const nlohmann::json day = nlohmann::json::parse(jsonLine);
    const std::vector<std::string> fields = fieldsOf(textLine);
    ASSERT_EQ(fields.size(), 9U) << textLine;
    EXPECT_EQ(day.at("dayNumber").get<int>(), std::stoi(fields[0]));
    EXPECT_EQ(day.at("weekday").get<int>(), std::stoi(fields[1]));
    const char* const kinds[] = {"standard", "france",  "uk",        "julian",
                                 "hebrew",   "islamic", "republican"};
    for (std::size_t k = 0; k < 7; ++k) {
        const nlohmann::json& date = day.at(kinds[k]);
        if (fields[k + 2] == "-") {
            EXPECT_TRUE(date.is_null()) << kinds[k] << ' ' << jsonLine;
            continue;
        }
        char iso[16];
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", date.at("year").get<int>(),
                      date.at("month").get<int>(), date.at("day").get<int>());
        EXPECT_EQ(iso, fields[k + 2]) << kinds[k];
        EXPECT_FALSE(date.at("monthName").get<std::string>().empty());
    }
}

TEST(Json, DaysLinesAreJsonWithTheDatesOfTheText) {
    for (const auto& [first, last] : {std::pair{"1", "700"},
                                      {"577730", "577810"},
                                      {"654410", "655200"},
                                      {"730100", "730600"},
                                      {"1826200", "1826214"}}) {
        const std::vector<std::string> text = linesOf(runCli({"days", first, last}).out);
        const CliRun json = runCli({"days", "--json", first, last});
        ASSERT_EQ(json.exitStatus, 0);
        const std::vector<std::string> lines = linesOf(json.out);
        ASSERT_EQ(lines.size(), text.size()) << first;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            expectJsonMatchesText(lines[i], text[i]);
        }
    }
}

// The names' pieces are quoted once, by jsonString: what needs escaping is escaped, what
// does not is copied as it stands, and a parser reads back the text given.
TEST(Json, StringsAreQuotedWithWhatNeedsEscapingEscaped) {
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"DHÛ'L-QA'DA", "\"DHÛ'L-QA'DA\""},
        {"", "\"\""},
        {"say \"ADAR\"", R"("say \"ADAR\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"tab\tline\n", R"("tab\u0009line\u000a")"},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(jsonString(text), quoted) << text;
        EXPECT_EQ(nlohmann::json::parse(jsonString(text)).get<std::string>(), text) << text;
    }
}

// Names in UTF-8, the weekday's name, nulls and the other objects of convert and easter.
TEST(Json, ConvertAndEasterObjects) {
    const nlohmann::json day =
        nlohmann::json::parse(runCli({"convert", "--json", "republican", "2", "13", "5"}).out);
    // 21 September 1794, a Sunday.
    EXPECT_EQ(day.at("dayNumber"), 655146);
    EXPECT_EQ(day.at("weekday"), 1);
    EXPECT_EQ(day.at("weekdayName"), "Sunday");
    EXPECT_EQ(day.at("republican"),
              nlohmann::json::parse(
                  R"({"year":2,"month":13,"day":5,"dayOfYear":365,"monthName":"SANSCULOTIDES"})"));
    EXPECT_EQ(day.at("isoWeekDate"), "1794-W38-7");
    EXPECT_EQ(day.at("julianDayNumber"), 2376569);
    EXPECT_EQ(day.at("standard").at("monthName"), "SEPTEMBER");
    EXPECT_EQ(day.at("hebrew").at("monthName"), "ELUL");

    const nlohmann::json ramadan =
        nlohmann::json::parse(runCli({"convert", "--json", "islamic", "1420-09-24"}).out);
    EXPECT_EQ(ramadan.at("islamic").at("monthName"), "RAMADÂN");
    EXPECT_EQ(ramadan.at("dayNumber"), 730122);

    const nlohmann::json first =
        nlohmann::json::parse(runCli({"convert", "--json", "julian", "1-1-1"}).out);
    EXPECT_TRUE(first.at("hebrew").is_null());
    EXPECT_TRUE(first.at("islamic").is_null());
    EXPECT_EQ(first.at("weekday"), 7);
    EXPECT_EQ(first.at("weekdayName"), "Saturday");

    const CliRun beyond = runCli({"convert", "--json", "hebrew", "8761", "3", "30"});
    EXPECT_EQ(beyond.exitStatus, 3);
    EXPECT_EQ(nlohmann::json::parse(beyond.out),
              nlohmann::json::parse(R"({"beyondLimit":{"year":8761,"month":3,"day":29}})"));

    const nlohmann::json easter = nlohmann::json::parse(runCli({"easter", "--json", "1818"}).out);
    EXPECT_EQ(easter.at("standard"),
              nlohmann::json::parse(
                  R"({"year":1818,"month":3,"day":22,"dayOfYear":81,"monthName":"MARCH"})"));
    EXPECT_EQ(easter.at("weekdayName"), "Sunday");

    const CliRun batch =
        runWithInput({"convert", "--json", "standard", "-"}, "2000-01-01\n2000-02-30\n\"\\\n");
    EXPECT_EQ(batch.exitStatus, 2);
    const std::vector<std::string> lines = linesOf(batch.out);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("dayNumber"), 730122);
    EXPECT_EQ(nlohmann::json::parse(lines[1]),
              nlohmann::json::parse(R"({"refused":"no such day in standard: 2000-02-30"})"));
    EXPECT_EQ(nlohmann::json::parse(lines[2]).at("refused"), "date '\"\\' is not YYYY-MM-DD");
}

// A million lines take no more memory than a thousand: the batch streams.
TEST(Batch, AMillionLinesStreamInTheSameMemory) {
    std::string thousand;
    for (int i = 0; i < 1000; ++i) {
        const int year = 1583 + i % 18;
        thousand += std::to_string(year) + "-" + std::to_string(1 + i % 12) + "-" +
                    std::to_string(1 + i % 28) + "\n";
    }
    std::string million;
    million.reserve(thousand.size() * 1000);
    for (int i = 0; i < 1000; ++i) {
        million += thousand;
    }
    std::string smallOut;
    std::string largeOut;
    const long smallKb = peakMemoryKb({"convert", "standard", "-"}, thousand, smallOut);
    const long largeKb = peakMemoryKb({"convert", "standard", "-"}, million, largeOut);
    ASSERT_GT(smallKb, 0);
    ASSERT_EQ(linesOf(smallOut).size(), 1000U);
    ASSERT_EQ(largeOut.size(), smallOut.size() * 1000);
    for (std::size_t at = 0; at < largeOut.size(); at += smallOut.size()) {
        ASSERT_EQ(largeOut.compare(at, smallOut.size(), smallOut), 0) << "at byte " << at;
    }
    constexpr long slackKb = 512;
    EXPECT_LE(largeKb, smallKb + slackKb);
}

} // namespace
