// The calendar files that dayglass-cli writes, read back through libical: every event of the
// listing there, on its day, under its name, and each line as RFC 5545 writes it.

#include <libical/ical.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ical/calendar_file.h"
#include "run_cli.h"

namespace {

// One event as libical reads it: its day as YYYYMMDD and its name.
struct ReadEvent {
    std::string day;
    std::string summary;
    std::string category;
    std::string uid;
    bool operator<(const ReadEvent& o) const {
        return std::tie(day, summary, category) < std::tie(o.day, o.summary, o.category);
    }
};

std::string dateOf(icaltimetype t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", t.year, t.month, t.day);
    return text;
}

// Every VEVENT of a file through libical's parser; fails the test on a malformed file.
std::vector<ReadEvent> readBack(const std::string& file) {
    icalcomponent* calendar = icalparser_parse_string(file.c_str());
    EXPECT_NE(calendar, nullptr);
    std::vector<ReadEvent> events;
    if (calendar == nullptr) {
        return events;
    }
    EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const icaltimetype end = icalcomponent_get_dtend(event);
        EXPECT_EQ(start.is_date, 1);
        EXPECT_EQ(
            icaltime_compare_date_only(icaltime_add(start, icaldurationtype_from_int(86400)), end),
            0);
        icalproperty* category = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY);
        EXPECT_NE(category, nullptr);
        events.push_back({dateOf(start), icalcomponent_get_summary(event),
                          category != nullptr ? icalproperty_get_categories(category) : "",
                          icalcomponent_get_uid(event)});
    }
    icalcomponent_free(calendar);
    return events;
}

// The same listing as JSON lines, as events: the day's proleptic Gregorian date by the
// writer's own rule, checked on its own below.
std::vector<ReadEvent> listed(const std::string& json) {
    std::vector<ReadEvent> events;
    for (const std::string& line : linesOf(json)) {
        const nlohmann::json item = nlohmann::json::parse(line);
        if (item.contains("note")) {
            continue;
        }
        events.push_back({ical::dateValue(item.at("dayNumber").get<int32_t>()),
                          item.at("name").get<std::string>(),
                          item.at("tradition").get<std::string>(), ""});
    }
    return events;
}

void expectSameEvents(std::vector<ReadEvent> read, std::vector<ReadEvent> expected) {
    std::sort(read.begin(), read.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].day, expected[i].day) << i;
        EXPECT_EQ(read[i].summary, expected[i].summary) << read[i].day;
        EXPECT_EQ(read[i].category, expected[i].category) << read[i].day;
    }
}

void expectContentLines(const std::string& file) {
    std::size_t at = 0;
    int lines = 0;
    while (at < file.size()) {
        const std::size_t end = file.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "a line not ended by CRLF at " << at;
        EXPECT_LE(end - at, 75u) << file.substr(at, end - at);
        EXPECT_EQ(file.substr(at, end - at).find('\n'), std::string::npos);
        at = end + 2;
        ++lines;
    }
    EXPECT_GT(lines, 0);
}

CliStart stampedAt(const char* epoch) {
    CliStart start;
    start.environment = {std::string("SOURCE_DATE_EPOCH=") + epoch};
    return start;
}

TEST(CalendarFile, LibicalReadsEveryObservanceOfTheListingOnItsDay) {
    struct Case {
        std::vector<std::string> options;
    };
    const Case cases[] = {
        // every tradition of a Gregorian year, French names with their accents
        {{"--french", "--tradition", "western", "--tradition", "orthodox", "--tradition", "jewish",
          "--tradition", "islamic", "--tradition", "torah", "standard", "2025"}},
        // eleven Hebrew years in Israel, readings included
        {{"--israel", "--tradition", "jewish", "--tradition", "torah", "--years", "5780:5790",
          "hebrew"}},
        // the Republican days before the Gregorian reform's years and an early Islamic year
        {{"--tradition", "republican", "republican", "2"}},
        {{"islamic", "1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ics = {"observances", "--ics"};
        std::vector<std::string> json = {"observances", "--json"};
        ics.insert(ics.end(), c.options.begin(), c.options.end());
        json.insert(json.end(), c.options.begin(), c.options.end());
        const CliRun file = runCli(ics, stampedAt("1700000000"));
        ASSERT_EQ(file.exitStatus, 0) << file.err;
        expectContentLines(file.out);
        const std::vector<ReadEvent> read = readBack(file.out);
        EXPECT_FALSE(read.empty());
        expectSameEvents(read, listed(runCli(json, CliStart{}).out));
        std::set<std::string> uids;
        for (const ReadEvent& event : read) {
            EXPECT_TRUE(uids.insert(event.uid).second) << event.uid;
        }
    }
}

TEST(CalendarFile, LibicalReadsEveryAnniversaryOnItsDay) {
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--yahrzeit", "--after-sunset", "--years", "2021:2060",
                                   "standard", "2020-03-15"},
          std::vector<std::string>{"--birthday", "--french", "hebrew", "5784-06-30"},
          std::vector<std::string>{"--years", "2021:2030", "standard", "2020-02-29"}}) {
        std::vector<std::string> ics = {"anniversary", "--ics"};
        std::vector<std::string> json = {"anniversary", "--json"};
        ics.insert(ics.end(), options.begin(), options.end());
        json.insert(json.end(), options.begin(), options.end());
        const CliRun file = runCli(ics, stampedAt("1700000000"));
        ASSERT_EQ(file.exitStatus, 0) << file.err;
        expectContentLines(file.out);
        std::vector<std::string> read;
        for (const ReadEvent& event : readBack(file.out)) {
            read.push_back(event.day);
        }
        std::vector<std::string> listed;
        for (const std::string& line : linesOf(runCli(json, CliStart{}).out)) {
            const nlohmann::json item = nlohmann::json::parse(line);
            if (!item.contains("note")) {
                listed.push_back(ical::dateValue(item.at("dayNumber").get<int32_t>()));
            }
        }
        EXPECT_FALSE(read.empty());
        EXPECT_EQ(read, listed);
    }
}

TEST(CalendarFile, IsTheSameFileByteForByteWithTheSameSourceDateEpoch) {
    const std::vector<std::string> args = {"observances", "--ics", "--years", "2024:2026",
                                           "standard"};
    const CliRun first = runCli(args, stampedAt("1700000000"));
    const CliRun again = runCli(args, stampedAt("1700000000"));
    ASSERT_EQ(first.exitStatus, 0);
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out.find("DTSTAMP:20231114T221320Z\r\n"), std::string::npos);
    // Another moment changes the stamps only: the UIDs stay.
    const CliRun later = runCli(args, stampedAt("1800000000"));
    EXPECT_NE(later.out, first.out);
    std::string withFirstStamps = later.out;
    for (std::size_t at = 0; (at = withFirstStamps.find("DTSTAMP:", at)) != std::string::npos;
         at += 8) {
        withFirstStamps.replace(at + 8, 16, "20231114T221320Z");
    }
    EXPECT_EQ(withFirstStamps, first.out);
}

TEST(CalendarFile, AFullDiskEndsTheCommandWithItsMessage) {
    const CliRun full =
        runCli({"observances", "--ics", "--years", "2000:2100", "standard"}, "/dev/full");
    EXPECT_EQ(full.exitStatus, 1);
    EXPECT_EQ(full.err, "dayglass-cli: cannot write the output: No space left on device\n");
}

TEST(CalendarFile, RefusesWhatItCannotWrite) {
    const CliRun both = runCli({"observances", "--ics", "--json", "standard", "2025"});
    EXPECT_EQ(both.exitStatus, 2);
    EXPECT_NE(both.err.find("--json and --ics"), std::string::npos);
    const CliRun past = runCli({"observances", "--ics", "--years", "4999:5001", "standard"});
    EXPECT_EQ(past.exitStatus, 2);
    EXPECT_NE(past.err.find("year 5001 is outside 1 to 5000"), std::string::npos) << past.err;
    const CliRun backwards = runCli({"observances", "--years", "2026:2024", "standard"});
    EXPECT_EQ(backwards.exitStatus, 2);
    EXPECT_NE(backwards.err.find("FIRST comes after LAST"), std::string::npos);
    EXPECT_EQ(runCli({"observances", "--years", "2024", "standard"}).exitStatus, 2);
    EXPECT_EQ(runCli({"observances", "--years", "2024:2025", "standard", "2024"}).exitStatus, 2);
}

// The writer's own rules, on values the listings never hold.
TEST(CalendarFile, TextIsEscapedAndLinesFoldWithoutSplittingACharacter) {
    EXPECT_EQ(ical::escapedText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
    // 80 two-octet letters: folded into lines of at most 75 octets, each cut between two
    // letters, and joined back to the same text.
    std::string name;
    for (int i = 0; i < 80; ++i) {
        name += "é";
    }
    const std::string folded = ical::foldedLine("SUMMARY:" + name);
    std::string unfolded;
    std::size_t at = 0;
    while (at < folded.size()) {
        const std::size_t end = folded.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - at, 75u);
        const std::string part = folded.substr(at, end - at);
        EXPECT_NE(static_cast<unsigned char>(part[at == 0 ? 0 : 1]) & 0xC0, 0x80);
        unfolded += at == 0 ? part : part.substr(1);
        at = end + 2;
    }
    EXPECT_EQ(unfolded, "SUMMARY:" + name);
    // Day 1 is 1 January 1 of the Julian calendar, 30 December 0 carried back from the
    // Gregorian; day 730122 is 1 January 2000.
    EXPECT_EQ(ical::dateValue(1), "00001230");
    EXPECT_EQ(ical::dateValue(730122), "20000101");
    EXPECT_EQ(ical::stampOf(0), "19700101T000000Z");
    EXPECT_EQ(ical::stampOf(-1), "19691231T235959Z");
}

} // namespace
