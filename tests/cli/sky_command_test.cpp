// dayglass-cli sky, places, convert --at and observances --candles, run as the real program.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"

namespace {

using Args = std::vector<std::string>;

TEST(SkyCommandTest, AMonthAtAPlaceWithItsMoonPhases) {
    const CliRun run = runCli({"sky", "--place", "jerusalem", "2027-03"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 1U + 31U);
    EXPECT_EQ(fieldsOf(lines[0]),
              (std::vector<std::string>{"Jerusalem", "31.7806", "35.2239", "Asia/Jerusalem"}));
    // Summer time begins on Friday 26 March in Israel: sunset an hour later by the clock.
    EXPECT_EQ(fieldsOf(lines[25]),
              (std::vector<std::string>{"2027-03-25", "Thursday", "sunrise", "05:37", "sunset",
                                        "17:54", "dusk", "18:18", "day", "12:17"}));
    EXPECT_EQ(fieldsOf(lines[26])[5], "18:54");
    int phases = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        phases += static_cast<int>((fieldsOf(lines[i]).size() - 10) / 2);
    }
    EXPECT_EQ(phases, 4);
    EXPECT_EQ(fieldsOf(lines[22]).back(), "12:44");
    EXPECT_EQ(fieldsOf(lines[22])[10], "full-moon");
}

TEST(SkyCommandTest, PolarDaysAndJson) {
    const CliRun run = runCli({"sky", "--json", "--lat", "78.22", "--lon", "15.63", "--tz",
                               "Arctic/Longyearbyen", "2027-06-21"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 2U);
    const auto place = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(place["zone"], "Arctic/Longyearbyen");
    const auto day = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(day["date"], "2027-06-21");
    EXPECT_TRUE(day["sunrise"].is_null());
    EXPECT_TRUE(day["sunset"].is_null());
    EXPECT_EQ(day["polar"], "polar-day");
    EXPECT_EQ(day["dayLength"], "24:00");
    EXPECT_EQ(day["utcOffset"], "+02:00");

    const CliRun night = runCli(
        {"sky", "--lat", "78.22", "--lon", "15.63", "--tz", "Arctic/Longyearbyen", "2027-12-21"});
    const auto fields = fieldsOf(linesOf(night.out).at(1));
    EXPECT_EQ(fields[3], "-");
    EXPECT_EQ(fields[9], "00:00");
    EXPECT_EQ(fields[10], "polar-night");
}

TEST(SkyCommandTest, AWholeYearHasEveryDay) {
    const CliRun run = runCli({"sky", "--place", "Sydney", "2028"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(linesOf(run.out).size(), 1U + 366U);
}

TEST(SkyCommandTest, BadPlacesAndTimesAreRefused) {
    const struct {
        Args args;
        std::string message;
    } cases[] = {
        {{"sky", "--lat", "91", "--lon", "0", "--tz", "UTC", "2027-01-01"},
         "--lat '91' is outside -90 to 90"},
        {{"sky", "--lat", "0", "--lon", "-180.5", "--tz", "UTC", "2027-01-01"},
         "--lon '-180.5' is outside -180 to 180"},
        {{"sky", "--lat", "north", "--lon", "0", "--tz", "UTC", "2027-01-01"},
         "--lat 'north' is not a number of degrees"},
        {{"sky", "--lat", "10", "--lon", "0", "--tz", "Mars/Olympus", "2027-01-01"},
         "unknown time zone 'Mars/Olympus'"},
        {{"sky", "--lat", "10", "--lon", "0", "--tz", "../../etc/passwd", "2027-01-01"},
         "unknown time zone '../../etc/passwd'"},
        {{"sky", "--lat", "10", "2027-01-01"}, "--lat, --lon and --tz together"},
        {{"sky", "--place", "Atlantis", "2027-01-01"}, "unknown place 'Atlantis'"},
        {{"sky", "--place", "Paris", "--tz", "UTC", "2027-01-01"}, "not both"},
        {{"sky", "--place", "Paris", "2027-13"}, "MONTH 13 is outside 1 to 12"},
        {{"sky", "--place", "Paris", "2027-02-30"}, "no such day"},
        {{"convert", "--at", "25:00", "--place", "Paris", "standard", "2027-01-01"},
         "--at '25:00' is no time of day"},
        {{"convert", "--at", "12:60", "--place", "Paris", "standard", "2027-01-01"},
         "--at '12:60' is no time of day"},
        {{"convert", "--place", "Paris", "standard", "2027-01-01"}, "a place is for --at"},
        {{"observances", "--place", "Paris", "hebrew", "5787"}, "are for --candles"},
        {{"observances", "--candles", "--candles-minutes", "-5", "--place", "Paris", "hebrew",
          "5787"},
         "--candles-minutes -5 is outside 0 to 120"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitStatus, 2) << c.args[1];
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(SkyCommandTest, TheMachinesZoneIsTheDefaultPlace) {
    CliStart start;
    start.environment = {"TZ=Europe/Paris"};
    const CliRun paris = runCli({"sky", "2027-01-01"}, start);
    ASSERT_EQ(paris.exitStatus, 0) << paris.err;
    EXPECT_EQ(fieldsOf(linesOf(paris.out)[0])[0], "Paris");
    start.environment = {"TZ=UTC"};
    const CliRun utc = runCli({"sky", "2027-01-01"}, start);
    EXPECT_EQ(utc.exitStatus, 2);
    EXPECT_NE(utc.err.find("has no place"), std::string::npos) << utc.err;
}

TEST(SkyCommandTest, PlacesListsNamesHoldingTheText) {
    const CliRun run = runCli({"places", "YORK"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "New York\t40.7142\t-74.0064\tAmerica/New_York\n");
    const CliRun all = runCli({"places", "--json"});
    const auto lines = linesOf(all.out);
    ASSERT_GT(lines.size(), 300U);
    EXPECT_EQ(nlohmann::json::parse(lines[0]).count("zone"), 1U);
    EXPECT_TRUE(runCli({"places", "Atlantis"}).out.empty());
}

// The Hebrew and Islamic dates of a Friday evening in Jerusalem: the Saturday's after sunset.
TEST(SkyCommandTest, ConvertAtATimeGivesTheDatesFromSunset) {
    const struct {
        std::string time;
        std::string side;
        std::string hebrew;
        std::string islamic;
    } cases[] = {
        {"17:39", "before-sunset", "hebrew\t5787\t6\t26\tADAR", "islamic\t1448\t9\t26\tRAMADÂN"},
        {"17:40", "from-sunset", "hebrew\t5787\t6\t27\tADAR", "islamic\t1448\t9\t27\tRAMADÂN"},
        {"23:59", "from-sunset", "hebrew\t5787\t6\t27\tADAR", "islamic\t1448\t9\t27\tRAMADÂN"},
    };
    for (const auto& c : cases) {
        const CliRun run =
            runCli({"convert", "--at", c.time, "--place", "Jerusalem", "standard", "2027-03-05"});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const auto lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), 12U);
        EXPECT_EQ(lines[9], "at\t" + c.time + "\tJerusalem\tsunset\t17:40\t" + c.side);
        EXPECT_EQ(lines[10], c.hebrew);
        EXPECT_EQ(lines[11], c.islamic);
        EXPECT_EQ(lines[5], "hebrew\t5787\t6\t26\tADAR"); // the civil day's own
    }
    const CliRun json = runCli(
        {"convert", "--json", "--at", "20:00", "--place", "Jerusalem", "standard", "2027-03-05"});
    const auto moment = nlohmann::json::parse(linesOf(json.out).at(1));
    EXPECT_EQ(moment["fromSunset"], true);
    EXPECT_EQ(moment["hebrew"]["day"], 27);
    EXPECT_EQ(runCli({"convert", "--at", "20:00", "standard", "-"}).exitStatus, 2);
}

TEST(SkyCommandTest, CandlesOnTheEvesAndHavdalahAtTheEnds) {
    const CliRun run = runCli({"observances", "--candles", "--tradition", "jewish", "--place",
                               "New York", "--havdalah-minutes", "72", "standard", "2027"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = linesOf(run.out);
    EXPECT_EQ(lines.at(0), "place\tNew York\tAmerica/New_York");
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // As hebcal gives them: Rosh Hashana's eve, its second evening and its end.
    EXPECT_TRUE(has("2027-10-01\tFriday\tjewish\tCandle lighting\t18:20"));
    EXPECT_TRUE(has("2027-10-02\tSaturday\tjewish\tCandle lighting\t19:49"));
    EXPECT_TRUE(has("2027-10-03\tSunday\tjewish\tHavdalah\t19:47"));
    EXPECT_TRUE(has("2027-01-01\tFriday\tjewish\tCandle lighting\t16:21"));

    // In Israel the seventh day of Pesach ends the festival: havdalah, as hebcal -i gives it.
    const CliRun israel =
        runCli({"observances", "--israel", "--candles", "--havdalah-minutes", "72", "--place",
                "Jerusalem", "--tradition", "jewish", "standard", "2027"});
    const auto israelLines = linesOf(israel.out);
    const auto inIsrael = [&](const std::string& line) {
        return std::find(israelLines.begin(), israelLines.end(), line) != israelLines.end();
    };
    EXPECT_TRUE(inIsrael("2027-04-22\tThursday\tjewish\tHavdalah\t20:25"));
    EXPECT_TRUE(inIsrael("2027-04-28\tWednesday\tjewish\tHavdalah\t20:29"));
    EXPECT_FALSE(inIsrael("2027-04-29\tThursday\tjewish\tHavdalah\t20:30"));

    const CliRun french = runCli({"observances", "--french", "--json", "--candles",
                                  "--candles-minutes", "30", "--place", "Paris", "hebrew", "5787"});
    ASSERT_EQ(french.exitStatus, 0) << french.err;
    bool candles = false;
    for (const std::string& line : linesOf(french.out)) {
        const auto object = nlohmann::json::parse(line);
        if (object.value("name", "") == "Allumage des bougies") {
            candles = true;
            EXPECT_TRUE(object["time"].is_string());
        }
    }
    EXPECT_TRUE(candles);
}

} // namespace
