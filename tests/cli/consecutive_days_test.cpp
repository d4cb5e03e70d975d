// days, and convert reading dates from standard input, print consecutive days from one
// sweep; each line must be what that day converted alone (one conversion per kind) gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/results.h"
#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "run_cli.h"
#include "written_text.h"

namespace {

std::string daysOutput(int32_t first, int32_t last, std::vector<std::string_view> options = {}) {
    const std::string firstText = std::to_string(first);
    const std::string lastText = std::to_string(last);
    options.insert(options.end(), {firstText, lastText});
    WrittenText written;
    EXPECT_EQ(daysCommand(options, written.out()), exitSuccess);
    return written.take();
}

constexpr int32_t lastJulianDays[] = {577737, 577803, 639798}; // before each reform gap
constexpr int32_t hebrewBlockCountStart = 627; // hebrewBlockDays count from this day number
constexpr int32_t firstHebrewDayShown = 988;   // 1 Tishri 3764, where the printed dates begin

TEST(DaysCommand, EachLineIsTheDayPrintedAlone) {
    constexpr int32_t margin = 400; // more than a year on each side
    // The days where a kind begins or ends, the reform gaps, the edges of the Hebrew
    // arithmetic's 500-year blocks, the last day handled, and the day numbers that gain a
    // digit (each line is made from the one before).
    std::vector<int32_t> turns = {1,
                                  10000,
                                  100000,
                                  1000000,
                                  firstHebrewDay,
                                  firstHebrewDayShown,
                                  firstIslamicDay,
                                  firstRepublicanDay,
                                  lastRepublicanDay,
                                  lastDayHandled};
    turns.insert(turns.end(), std::begin(lastJulianDays), std::end(lastJulianDays));
    for (const int32_t blockEnd : hebrewBlockDays) {
        turns.push_back(blockEnd + hebrewBlockCountStart);
    }
    for (const int32_t turn : turns) {
        const int32_t first = std::max(1, turn - margin);
        const int32_t last = std::min(lastDayHandled, turn + margin);
        std::istringstream lines(daysOutput(first, last));
        std::string line;
        for (int32_t n = first; n <= last; ++n) {
            ASSERT_TRUE(std::getline(lines, line)) << "day " << n;
            ASSERT_EQ(line + '\n', daysOutput(n, n)) << "day " << n;
        }
        EXPECT_FALSE(std::getline(lines, line)) << "after day " << last;
    }
}

TEST(DaysCommand, EachJsonLineIsTheDayPrintedAlone) {
    constexpr int32_t margin = 10; // more than a week on each side
    // The day numbers that gain a digit, and the first days of ISO 2026, 29 December 2025,
    // and of ISO 2027, 4 January after the 53 weeks of 2026 (each line's numbers count on
    // from the line before, its ISO week date from its week's Monday).
    const int32_t turns[] = {10,
                             100,
                             1000,
                             10000,
                             100000,
                             1000000,
                             dayNumberOf(GREGORIAN_STANDARD, {2025, 12, 29}),
                             dayNumberOf(GREGORIAN_STANDARD, {2027, 1, 4}),
                             lastDayHandled};
    for (const int32_t turn : turns) {
        const int32_t first = std::max(1, turn - margin);
        const int32_t last = std::min(lastDayHandled, turn + margin);
        std::istringstream lines(daysOutput(first, last, {"--json"}));
        std::string line;
        for (int32_t n = first; n <= last; ++n) {
            ASSERT_TRUE(std::getline(lines, line)) << "day " << n;
            ASSERT_EQ(line + '\n', daysOutput(n, n, {"--json"})) << "day " << n;
        }
        EXPECT_FALSE(std::getline(lines, line)) << "after day " << last;
    }
}

std::string julianIsoDate(int32_t n) {
    julianDate(n);
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", dstYear, dstMonth, dstDay);
    return iso;
}

TEST(ConvertBatch, EachLineIsTheDayConvertedAlone) {
    // Runs of consecutive days across the reforms and the first days of the Hebrew,
    // Islamic and Republican dates, with jumps between them, forward and back.
    const struct {
        int32_t first;
        int32_t last;
    } runs[] = {{577700, 577830}, {950, 1020},      {639780, 639820}, {227000, 227030},
                {654400, 654430}, {659250, 659280}, {639700, 639800}, {1826200, 1826214}};
    for (const bool oldStyleWanted : {false, true}) {
        oldStyle = oldStyleWanted ? 1 : 0;
        std::string input;
        WrittenText expected;
        for (const auto& run : runs) {
            for (int32_t n = run.first; n <= run.last; ++n) {
                input += julianIsoDate(n) + "\n";
                writeDayLine(expected.out(), n, datesOfDay(n));
            }
        }
        CliStart start;
        start.input = input;
        const std::vector<std::string> args =
            oldStyleWanted ? std::vector<std::string>{"convert", "--old-style", "julian", "-"}
                           : std::vector<std::string>{"convert", "julian", "-"};
        const CliRun run = runCli(args, start);
        EXPECT_EQ(run.exitStatus, exitSuccess) << run.err;
        EXPECT_EQ(run.out, expected.take()) << (oldStyleWanted ? "Old Style" : "New Style");
    }
    oldStyle = 0;
}

} // namespace
