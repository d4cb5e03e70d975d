// dayglass-cli with --region and the regions command, run as the real program: a region's
// page, its dates and dual years in convert and days, its refusals and the table listed.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run_cli.h"

namespace {

using Args = std::vector<std::string>;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The numbers of a month block's cells, in page order: block 0..2 of the band whose heading
// is the page line given.
std::vector<int> blockDays(const std::vector<std::string>& page, std::size_t headingLine,
                           std::size_t block) {
    std::vector<int> days;
    for (std::size_t line = headingLine + 2; line < page.size() && !page[line].empty(); ++line) {
        const std::string row = page[line] + std::string(72, ' ');
        std::istringstream cells(row.substr(24 * block, 21));
        for (int day = 0; cells >> day;) {
            days.push_back(day);
        }
    }
    return days;
}

// first, first + 1, ..., last.
std::vector<int> run(int first, int last) {
    std::vector<int> days;
    for (int d = first; d <= last; ++d) {
        days.push_back(d);
    }
    return days;
}

TEST(RegionPage, ShowsTheRegionsMonthsUnderItsName) {
    const CliRun sweden = runCli({"page", "--region", "se", "--no-mark", "1712"});
    ASSERT_EQ(sweden.exitStatus, 0) << sweden.err;
    const std::vector<std::string> page = linesOf(sweden.out);
    EXPECT_EQ(page[0], "                            1712 — Sweden");
    // After the title and the page's blank line, the first band's heading, weekdays, days.
    EXPECT_EQ(blockDays(page, 2, 1), run(1, 30)) << "30 February 1712";
    // A day ahead of the Julian calendar: its 1 February was the Julian 31 January.
    EXPECT_EQ(page[4].substr(24, 20), "             1  2  3") << "1 February a Thursday";

    const std::vector<std::string> russia =
        linesOf(runCli({"page", "--region", "RU", "--no-mark", "1918"}).out);
    EXPECT_EQ(blockDays(russia, 2, 1), run(14, 28)) << "1 to 13 February dropped";
    EXPECT_EQ(russia[4].substr(24, 20), "            14 15 16") << "14 February a Thursday";

    const std::vector<std::string> friesland =
        linesOf(runCli({"page", "--region", "NL-FR", "--no-mark", "1701"}).out);
    EXPECT_EQ(blockDays(friesland, 2, 0), run(12, 31)) << "1 to 11 January dropped";

    const CliRun french = runCli({"page", "--french", "--region", "SE", "--no-mark", "1712"});
    // Centred by its code-page-1252 characters, the "è" being one.
    EXPECT_EQ(linesOf(french.out)[0], "                             1712 — Suède");
}

// The France and U.K. rows show the pages of the France and U.K. kinds, Old Style included.
TEST(RegionPage, OfFranceAndBritainIsThePageOfTheirKinds) {
    const struct {
        const char* code;
        const char* kind;
        const char* year;
        bool oldStyle;
    } cases[] = {
        {"FR", "france", "1582", false}, {"FR", "france", "1583", false},
        {"GB", "uk", "1752", false},     {"GB", "uk", "1700", false},
        {"GB", "uk", "1749", true},      {"GB", "uk", "1751", true},
        {"GB", "uk", "1600", true},
    };
    for (const auto& c : cases) {
        Args region = {"page", "--no-title", "--no-mark", "--region", c.code, c.year};
        Args kind = {"page", "--no-title", "--no-mark", c.kind, c.year};
        if (c.oldStyle) {
            region.push_back("--old-style");
            kind.push_back("--old-style");
        }
        const CliRun shown = runCli(region);
        EXPECT_EQ(shown.exitStatus, 0) << shown.err;
        EXPECT_EQ(shown.out, runCli(kind).out) << c.code << " " << c.year;
    }
}

// With --old-style a region's page runs from its New Year to the next.
TEST(RegionPage, InOldStyleRunsFromTheRegionsNewYear) {
    const struct {
        const char* code;
        const char* year;
        const char* firstHeading;
        const char* firstDays;
    } cases[] = {
        {"IT-PI", "1700", "MARCH", "         25 26 27 28"}, // 25 March 1699
        {"IT-VE", "1700", "MARCH", "    1  2  3  4  5  6"},
        {"RU", "1650", "SEPTEMBER", "                   1"}, // 1 September 1649
        {"ES", "1500", "DECEMBER", "         25 26 27 28"},  // 25 December 1499
        {"FR", "1560", "APRIL", "14 15 16 17 18 19 20"},     // Easter Sunday, 14 April
    };
    for (const auto& c : cases) {
        const CliRun run =
            runCli({"page", "--old-style", "--no-title", "--no-mark", "--region", c.code, c.year});
        ASSERT_EQ(run.exitStatus, 0) << c.code << " " << run.err;
        const std::vector<std::string> page = linesOf(run.out);
        EXPECT_NE(page[1].find(c.firstHeading), std::string::npos) << c.code << page[1];
        EXPECT_EQ(page[3].substr(0, 20), c.firstDays) << c.code;
    }
    // Pisa's 1750 began on 25 March 1749 and ran to 31 December 1750.
    const CliRun pisa = runCli({"page", "--old-style", "--region", "IT-PI", "1750"});
    EXPECT_EQ(pisa.exitStatus, 2);
    EXPECT_NE(pisa.err.find("more than thirteen months"), std::string::npos) << pisa.err;
}

TEST(RegionConvert, GivesTheRegionsDateWithItsLegalAndDualYear) {
    const CliRun text = runCli({"convert", "--region", "GB", "julian", "1750-02-10"});
    ASSERT_EQ(text.exitStatus, 0) << text.err;
    EXPECT_EQ(linesOf(text.out).back(),
              "region\tGB\tjulian\t1750\t2\t10\tFEBRUARY\t1749\t10 February 1749/50");

    const CliRun json = runCli({"convert", "--json", "--region", "GB", "julian", "1750-02-10"});
    const nlohmann::json region = nlohmann::json::parse(json.out)["region"];
    EXPECT_EQ(region, nlohmann::json::parse(R"({"code":"GB","calendar":"julian","year":1750,
        "month":2,"day":10,"monthName":"FEBRUARY","legalYear":1749,"dualYear":"1749/50"})"));

    const CliRun after = runCli({"convert", "--json", "--region", "GB", "standard", "1752-09-14"});
    const nlohmann::json gregorian = nlohmann::json::parse(after.out)["region"];
    EXPECT_EQ(gregorian["calendar"], "gregorian");
    EXPECT_EQ(gregorian["dualYear"], nullptr);

    // A date of the region's own calendar, read with KIND region.
    const CliRun sweden =
        runCli({"convert", "--french", "--json", "--region", "SE", "region", "1712-02-30"});
    ASSERT_EQ(sweden.exitStatus, 0) << sweden.err;
    const nlohmann::json day = nlohmann::json::parse(sweden.out);
    EXPECT_EQ(day["julian"]["month"], 2);
    EXPECT_EQ(day["julian"]["day"], 29);
    EXPECT_EQ(day["region"]["calendar"], "swedish");
    EXPECT_EQ(day["region"]["monthName"], "FÉVRIER");

    const CliRun venice =
        runCli({"convert", "--french", "--region", "IT-VE", "region", "1700 2 1"});
    EXPECT_EQ(linesOf(venice.out).back(),
              "region\tIT-VE\tgregorian\t1700\t2\t1\tFÉVRIER\t1699\t1 février 1699/1700");
}

TEST(RegionConvert, RefusesWhatTheRegionNeverHad) {
    const struct {
        Args args;
        std::string message;
    } cases[] = {
        {{"convert", "--region", "RU", "region", "1918-02-05"}, "no such day in RU: 1918-02-05"},
        {{"convert", "--region", "SE", "region", "1700", "2", "29"},
         "no such day in SE: 1700 2 29"},
        {{"convert", "--region", "SE", "region", "1713-02-30"}, "no such day in SE: 1713-02-30"},
        {{"convert", "--region", "GB", "region", "5001-01-01"}, "no such day in GB: 5001-01-01"},
        {{"convert", "--region", "XX", "julian", "1750-02-10"},
         "unknown region 'XX' ('dayglass-cli regions' lists them)"},
        {{"page", "--region", "Narnia"},
         "unknown region 'Narnia' ('dayglass-cli regions' lists them)"},
        {{"convert", "region", "1750-02-10"},
         "KIND region reads a date of the region given by --region CODE"},
        {{"days", "--region"}, "--region takes a region's CODE"},
        {{"page", "--region", "SE", "julian", "1712"}, "page --region takes at most YEAR"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitStatus, 2) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(RegionDays, AddTheRegionsDateAndDualYearToEachLine) {
    // 24 and 25 March 1750 in England: the legal year turns.
    const CliRun run = runCli({"days", "--region", "GB", "638905", "638906"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_TRUE(lines[0].ends_with("\t1750-03-24\t1749/50")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("\t1750-03-25\t-")) << lines[1];

    const CliRun json = runCli({"days", "--json", "--region", "SE", "625002", "625002"});
    EXPECT_EQ(nlohmann::json::parse(json.out)["region"]["day"], 30);

    const CliRun observed = runCli({"observances", "--json", "--region", "SE", "1712"});
    ASSERT_EQ(observed.exitStatus, 0) << observed.err;
    const nlohmann::json first = nlohmann::json::parse(linesOf(observed.out).front());
    EXPECT_EQ(first["kind"], "region");
    EXPECT_EQ(first["region"], "SE");
    EXPECT_EQ(first["date"]["year"], 1712);
}

// Every country ncal knows has a row (its Lithuania is LT), and 25 parts at least.
TEST(RegionsCommand, ListsEveryRowWithItsDatesAndSources) {
    const CliRun run = runCli({"regions", "--json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::set<std::string> codes;
    int parts = 0;
    for (const std::string& line : linesOf(run.out)) {
        const nlohmann::json row = nlohmann::json::parse(line);
        const std::string code = row["code"];
        codes.insert(code);
        parts += code.find('-') != std::string::npos ? 1 : 0;
        EXPECT_FALSE(row["source"].get<std::string>().empty()) << code;
    }
    for (const char* code : {"AL", "AT", "AU", "BE", "BG", "CA", "CH", "CN", "CZ", "DE", "DK", "ES",
                             "FI", "FR", "GB", "GR", "HU", "IS", "IT", "JP", "LT", "LU", "LV", "NL",
                             "NO", "PL", "PT", "RO", "RU", "SE", "SI", "TR", "US", "YU"}) {
        EXPECT_EQ(codes.count(code), 1U) << code;
    }
    EXPECT_GE(parts, 25);

    const std::vector<std::string> text = linesOf(runCli({"regions", "--french"}).out);
    EXPECT_EQ(text.size(), codes.size());
    const auto sweden = std::find_if(text.begin(), text.end(),
                                     [](const std::string& l) { return l.starts_with("SE\t"); });
    ASSERT_NE(sweden, text.end());
    EXPECT_TRUE(sweden->starts_with("SE\tSuède\t1753-02-17\t1753-03-01\tswedish 1700-03-01 "
                                    "1712-02-30\t1 January\t"))
        << *sweden;
    const std::size_t japanAt = run.out.find("{\"code\":\"JP\"");
    const nlohmann::json japan =
        nlohmann::json::parse(run.out.substr(japanAt, run.out.find('\n', japanAt) - japanAt));
    EXPECT_EQ(japan["lastJulianDay"], nullptr);
    EXPECT_EQ(japan["firstGregorianDay"], nullptr);
}

} // namespace
