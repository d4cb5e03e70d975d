// anniversary: the days a date comes back, what it says of its custom, and what it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_cli.h"

namespace {

using Args = std::vector<std::string>;

TEST(AnniversaryCommand, ListsTheYearsOfTheKindAfterTheDate) {
    // A death on the evening of 14 March 2025, after sunset: 15 Adar 5785, Shushan Purim;
    // kept in Adar I of the leap year 5787.
    const CliRun run = runCli({"anniversary", "--yahrzeit", "--after-sunset", "--years",
                               "2026:2027", "standard", "2025-03-14"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "2026-03-04\tWednesday\t5786-06-15\t1");
    EXPECT_EQ(lines[1], "2027-02-22\tMonday\t5787-06-15\t2");
    EXPECT_TRUE(lines[2].starts_with("note\tBy the rules of Reingold and Dershowitz"));
    // Without --years the ten years after the date's; the same date every year.
    const CliRun plain = runCli({"anniversary", "--french", "standard", "2020-02-29"});
    const std::vector<std::string> days = linesOf(plain.out);
    ASSERT_EQ(days.size(), 10u);
    EXPECT_EQ(days[0], "2021-02-28\tDimanche\t1");
    EXPECT_EQ(days[3], "2024-02-29\tJeudi\t4");
    // Without --years a Hebrew anniversary lists the first ten, the first one in the year of
    // the death when the Hebrew year ends before it: 2 January 2020 is 5 Tevet 5780.
    for (const std::string kind : {"standard", "julian"}) {
        const CliRun firstTen = runCli(
            {"anniversary", "--yahrzeit", kind, kind == "julian" ? "2019-12-20" : "2020-01-02"});
        const std::vector<std::string> kept = linesOf(firstTen.out);
        ASSERT_EQ(kept.size(), 11u) << kind << ":\n" << firstTen.out; // and the note
        EXPECT_TRUE(kept[0].ends_with("\t5781-04-05\t1")) << kind << ": " << kept[0];
        EXPECT_TRUE(kept[9].ends_with("\t5790-04-05\t10")) << kind << ": " << kept[9];
    }
    // Years asked from before the date's give those after the date.
    for (const Args& args :
         {Args{"anniversary", "--years", "2019:2021", "standard", "2020-01-02"},
          Args{"anniversary", "--yahrzeit", "--years", "2019:2020", "standard", "2020-01-02"}}) {
        const CliRun early = runCli(args);
        ASSERT_FALSE(linesOf(early.out).empty()) << args[args.size() - 3];
        EXPECT_TRUE(linesOf(early.out)[0].starts_with(args[1] == "--yahrzeit" ? "2020-12-20"
                                                                              : "2021-01-02"))
            << early.out;
    }
    // Hebrew years counted in Hebrew: one yahrzeit a year.
    const CliRun hebrew =
        runCli({"anniversary", "--yahrzeit", "--years", "5786:5788", "hebrew", "5785-06-15"});
    EXPECT_EQ(linesOf(hebrew.out).size(), 4u);
}

TEST(AnniversaryCommand, RefusesWhatItCannotRead) {
    const Args refused[] = {
        {"anniversary", "standard", "2025-02-29"},
        {"anniversary", "--yahrzeit", "--birthday", "standard", "2025-03-14"},
        {"anniversary", "--after-sunset", "standard", "2025-03-14"},
        {"anniversary", "--birthday", "--after-sunset", "hebrew", "5785-06-15"},
        {"anniversary", "--ics", "--json", "standard", "2025-03-14"},
        {"anniversary", "--years", "2026:5001", "standard", "2025-03-14"},
        {"anniversary", "--yahrzeit", "standard", "0001-03-14"},
        {"anniversary", "standard"},
    };
    for (const Args& args : refused) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitStatus, 2) << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("dayglass-cli anniversary --help"), std::string::npos) << run.err;
    }
    const CliRun past = runCli({"anniversary", "standard", "5001-01-01"});
    EXPECT_EQ(past.exitStatus, 3);
    EXPECT_EQ(past.err,
              "dayglass-cli: the date lies after the last day handled, 31 December 5000\n");
}

} // namespace
