// The calendar files that dayglass-cli writes, read back through libical: every event of the
// listing there, on its day, under its name, and each line as RFC 5545 writes it.

#include <libical/ical.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>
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
    // The order leaves uid out because listed() has none to give. Two events that differ only in
    // uid count as equal here, which lets a sorted file and a sorted listing be compared entry by
    // entry.
    bool operator<(const ReadEvent& o) const {
        return std::tie(day, summary, category) < std::tie(o.day, o.summary, o.category);
    }
};

// Zero padding gives each date of the years 0 to 9999 eight characters, so that sorting the text
// sorts the days: year 0, month 12, day 30 becomes 00001230, the form that ical::dateValue writes.
std::string dateOf(icaltimetype t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", t.year, t.month, t.day);
    return text;
}

// Every VEVENT of a file through libical's parser; fails the test on a malformed file.
std::vector<ReadEvent> readBack(const std::string& file) {
    // The parser hands over a tree that this function has to free; the strings read from it below
    // are copied into std::string before icalcomponent_free ends it.
    icalcomponent* calendar = icalparser_parse_string(file.c_str());
    // The ASSERT macros of GoogleTest return without a value and so cannot stand in a function
    // that returns one. The failure is recorded here, and the early return below keeps the null
    // pointer from the libical calls.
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
        // DTEND of an all-day event is the first day after it: an event on 20250106 has to end on
        // 20250107, which is its start plus 86400 seconds.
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

// Both lists come by value because they are sorted here. Order is thus left out of the comparison,
// but repeats are not: an event written twice changes the size or shifts the pairs.
void expectSameEvents(std::vector<ReadEvent> read, std::vector<ReadEvent> expected) {
    std::sort(read.begin(), read.end());
    std::sort(expected.begin(), expected.end());
    // The loop indexes both lists by the size of one, so unequal sizes must stop here. The ASSERT
    // leaves this helper only; the test that called it goes on.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].day, expected[i].day) << i;
        EXPECT_EQ(read[i].summary, expected[i].summary) << read[i].day;
        EXPECT_EQ(read[i].category, expected[i].category) << read[i].day;
    }
}

// Walks the file from CRLF to CRLF, so a last line without its ending fails as well. The limit of
// 75 octets is on the text before the CRLF: the blank that opens a folded line counts, the two
// octets of the line end do not.
void expectContentLines(const std::string& file) {
    std::size_t at = 0;
    int lines = 0;
    while (at < file.size()) {
        const std::size_t end = file.find("\r\n", at);
        // Has to stop the loop: npos + 2 wraps round to 1, and the walk would begin again near the
        // start of the file.
        ASSERT_NE(end, std::string::npos) << "a line not ended by CRLF at " << at;
        EXPECT_LE(end - at, 75u) << file.substr(at, end - at);
        // The first CRLF ends the line, so a line feed found before it stands alone, without its
        // carriage return.
        EXPECT_EQ(file.substr(at, end - at).find('\n'), std::string::npos);
        at = end + 2;
        ++lines;
    }
    // An empty file never enters the loop and would pass without this.
    EXPECT_GT(lines, 0);
}

// The program takes the DTSTAMP of its events from SOURCE_DATE_EPOCH, in seconds since 1970, so
// runs with the same epoch can be compared as text whatever the clock says.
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
        // Two empty lists would agree with each other.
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
        // Neither list is sorted, so the file must also keep the order of the listing. Names are
        // not compared, only days.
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
    // 1700000000 seconds after the start of 1970 is 14 November 2023, 22:13:20 UTC.
    EXPECT_NE(first.out.find("DTSTAMP:20231114T221320Z\r\n"), std::string::npos);
    // Another moment changes the stamps only: the UIDs stay.
    const CliRun later = runCli(args, stampedAt("1800000000"));
    EXPECT_NE(later.out, first.out);
    std::string withFirstStamps = later.out;
    // "DTSTAMP:" is 8 characters and a stamp such as 20231114T221320Z is 16, so each replacement
    // keeps the length and the offsets after it hold. Stepping on by 8 moves past the label, so
    // the same one is not found again.
    for (std::size_t at = 0; (at = withFirstStamps.find("DTSTAMP:", at)) != std::string::npos;
         at += 8) {
        withFirstStamps.replace(at + 8, 16, "20231114T221320Z");
    }
    EXPECT_EQ(withFirstStamps, first.out);
}

// Each write to /dev/full fails for want of space, and the system's text for that error ends the
// message. Exit status 1 marks a failed write; a refused command line gives 2.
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
    // One year without a colon is no range for --years, and a range cannot stand beside a YEAR
    // argument.
    EXPECT_EQ(runCli({"observances", "--years", "2024", "standard"}).exitStatus, 2);
    EXPECT_EQ(runCli({"observances", "--years", "2024:2025", "standard", "2024"}).exitStatus, 2);
}

// A candle time as libical reads it: its local day and HH:MM, its name, and as listed.
struct TimedReadEvent {
    std::string day;
    std::string time;
    std::string summary;
    bool operator<(const TimedReadEvent& o) const {
        return std::tie(day, time, summary) < std::tie(o.day, o.time, o.summary);
    }
    bool operator==(const TimedReadEvent& o) const = default;
};

// The moment of a local time in a zone by the C library's own rules.
time_t momentOfLocalTime(const std::string& zone, const icaltimetype& t) {
    // The colon lets the C library read the value as the name of a zone file rather than as a
    // POSIX rule. TZ belongs to the whole process, so it is removed again once mktime has
    // answered.
    setenv("TZ", (":" + zone).c_str(), 1);
    tzset();
    std::tm local{};
    local.tm_year = t.year - 1900;
    local.tm_mon = t.month - 1;
    local.tm_mday = t.day;
    local.tm_hour = t.hour;
    local.tm_min = t.minute;
    local.tm_sec = t.second;
    // Minus one leaves it to the zone's rules whether summer time is in force at that local time;
    // 0 or 1 would state it and could shift the moment by an hour.
    local.tm_isdst = -1;
    const time_t moment = std::mktime(&local);
    unsetenv("TZ");
    tzset();
    return moment;
}

// The file without its time zone and its timed events: what it would be without --candles.
std::string withoutTimedEvents(const std::string& file) {
    // Cuts the file into pieces: a whole VTIMEZONE block, a whole VEVENT block, or one line of the
    // calendar's own. Dropping some pieces and joining the rest leaves the kept text unchanged to
    // the octet. Each block must have its END line.
    std::string kept;
    std::size_t at = 0;
    while (at < file.size()) {
        const bool zone = file.compare(at, 15, "BEGIN:VTIMEZONE") == 0;
        const bool event = file.compare(at, 12, "BEGIN:VEVENT") == 0;
        // The numbers added are the lengths of the END line with its CRLF, 15 for the zone and 12
        // for an event, and 2 for a bare line end, so a piece ends just where the next one begins.
        const std::size_t end = zone    ? file.find("END:VTIMEZONE\r\n", at) + 15
                                : event ? file.find("END:VEVENT\r\n", at) + 12
                                        : file.find("\r\n", at) + 2;
        const std::string piece = file.substr(at, end - at);
        if (!zone && piece.find("DTSTART;TZID=") == std::string::npos) {
            kept += piece;
        }
        at = end;
    }
    return kept;
}

TEST(CalendarFile, CandleTimesAreEventsAtTheirLocalTimeInThePlacesZone) {
    struct Case {
        std::vector<std::string> place;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        // summer time from a Friday, and the 40 minutes of Jerusalem's custom
        {{"--place", "Jerusalem"}, {"--tradition", "jewish", "standard", "2027"}},
        // summer time over the New Year of the southern hemisphere, French names
        {{"--place", "Sao Paulo"}, {"--french", "--tradition", "jewish", "standard", "2018"}},
        // havdalah after midnight, on the next day's date
        {{"--place", "Riga"}, {"--tradition", "jewish", "standard", "2027"}},
        // polar days and nights: no time, no event
        {{"--place", "Longyearbyen"}, {"--tradition", "jewish", "standard", "2027"}},
        // a place by its position, in Israel's schedule, over three Hebrew years
        {{"--lat", "40.71", "--lon", "-74.01", "--tz", "America/New_York"},
         {"--israel", "--years", "5786:5788", "hebrew"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ics = {"observances", "--ics", "--candles"};
        std::vector<std::string> json = {"observances", "--json", "--candles"};
        for (auto* args : {&ics, &json}) {
            args->insert(args->end(), c.place.begin(), c.place.end());
            args->insert(args->end(), c.options.begin(), c.options.end());
        }
        const CliRun file = runCli(ics, stampedAt("1700000000"));
        ASSERT_EQ(file.exitStatus, 0) << file.err;
        expectContentLines(file.out);
        const CliRun listing = runCli(json, CliStart{});
        ASSERT_EQ(listing.exitStatus, 0) << listing.err;
        const std::vector<std::string> lines = linesOf(listing.out);
        ASSERT_FALSE(lines.empty());
        const std::string zone = nlohmann::json::parse(lines[0]).at("zone");
        const std::string placeName = nlohmann::json::parse(lines[0]).at("place");

        std::vector<TimedReadEvent> expected;
        std::size_t untimed = 0;
        for (const std::string& line : lines) {
            const nlohmann::json item = nlohmann::json::parse(line);
            if (!item.contains("time")) {
                continue;
            }
            if (item["time"].is_null()) {
                ++untimed;
                continue;
            }
            // A time past midnight is listed under the day it belongs to, with +1 after it:
            // "00:12+1" on day N is expected as 00:12 on day N + 1. The first five characters are
            // the HH:MM.
            const std::string time = item["time"];
            const int32_t day =
                item.at("dayNumber").get<int32_t>() + (time.ends_with("+1") ? 1 : 0);
            expected.push_back({ical::dateValue(day), time.substr(0, 5), item.at("name")});
        }
        EXPECT_FALSE(expected.empty()) << zone;
        if (zone == "Arctic/Longyearbyen") {
            EXPECT_GT(untimed, 0U);
        }

        icalcomponent* calendar = icalparser_parse_string(file.out.c_str());
        ASSERT_NE(calendar, nullptr);
        // Built from the file's own VTIMEZONE and tied to the calendar tree: it must not be used
        // once the calendar is freed.
        icaltimezone* fileZone = icalcomponent_get_timezone(calendar, zone.c_str());
        ASSERT_NE(fileZone, nullptr) << zone;
        std::vector<TimedReadEvent> read;
        std::set<std::string> uids;
        for (icalcomponent* event =
                 icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             event != nullptr;
             event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            // Checked before the all-day events are passed over, so a timed and an all-day event
            // may not share a UID either.
            EXPECT_TRUE(uids.insert(icalcomponent_get_uid(event)).second)
                << icalcomponent_get_uid(event);
            const icaltimetype start = icalcomponent_get_dtstart(event);
            if (start.is_date == 1) {
                continue;
            }
            icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
            icalparameter* tzid = icalproperty_get_first_parameter(dtstart, ICAL_TZID_PARAMETER);
            ASSERT_NE(tzid, nullptr);
            EXPECT_EQ(std::string(icalparameter_get_tzid(tzid)), zone);
            // The file's own VTIMEZONE puts the local time at the moment the zone's rules do.
            EXPECT_EQ(icaltime_as_timet_with_zone(start, fileZone), momentOfLocalTime(zone, start))
                << zone << " " << dateOf(start);
            EXPECT_EQ(std::string(icalcomponent_get_location(event)), placeName);
            char time[8];
            std::snprintf(time, sizeof time, "%02d:%02d", start.hour, start.minute);
            read.push_back({dateOf(start), time, icalcomponent_get_summary(event)});
        }
        icalcomponent_free(calendar);
        std::sort(read.begin(), read.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(read, expected) << zone;

        // Without the candle times, the file is the one written without --candles.
        std::vector<std::string> plain = {"observances", "--ics"};
        plain.insert(plain.end(), c.options.begin(), c.options.end());
        // This run has neither the place nor --candles, but the same epoch, so the stamps agree
        // and what is left after the cut must match to the octet.
        EXPECT_EQ(withoutTimedEvents(file.out), runCli(plain, stampedAt("1700000000")).out);
    }
}

// The writer's own rules, on values the listings never hold.
TEST(CalendarFile, TextIsEscapedAndLinesFoldWithoutSplittingACharacter) {
    // Commas, semicolons and backslashes gain a backslash before them, and a line feed becomes a
    // backslash and the letter n, so that the text stays in one line.
    EXPECT_EQ(ical::escapedText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
    // 80 two-octet letters: folded into lines of at most 75 octets, each cut between two
    // letters, and joined back to the same text.
    std::string name;
    // With "SUMMARY:" this makes 168 octets. The first line has room for the 8 octets of the label
    // and 33 letters, 74 in all, as a 34th would cross 75.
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
        // In UTF-8 an octet of the form 10xxxxxx continues a character. The first octet of a line,
        // after the blank that marks a fold, must not be one.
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
    // One second before 1970 has to step back into the day before, which plain truncating division
    // of a negative number by 86400 would not do.
    EXPECT_EQ(ical::stampOf(-1), "19691231T235959Z");
}

// An observance starts at the local time the clocks showed before the change; an offset with
// seconds keeps them.
TEST(CalendarFile, ATimeZoneGivesEachChangeItsLocalOnset) {
    // Each entry holds the moment in UT, the offset before it, then the offset, summer flag and
    // name after it. The onset is the moment plus the old offset: 23:50:39 on 10 March plus 561
    // seconds, or 9:21 minutes, is 00:00:00 on 11 March. The last entry has no name and so gets no
    // TZNAME line.
    const std::vector<ZoneChange> changes = {
        {-1861920000, 561, {561, false, "PMT"}}, // 1 January 1911, 00:00 UT
        {-1855958961, 561, {0, false, "WET"}},   // 10 March 1911, 23:50:39 UT
        {1806195600, -3600, {-7200, true, ""}},  // 28 March 2027, 01:00 UT
    };
    EXPECT_EQ(ical::timeZoneText("Europe/Paris", changes),
              "BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\n"
              "BEGIN:STANDARD\r\nDTSTART:19110101T000921\r\nTZOFFSETFROM:+000921\r\n"
              "TZOFFSETTO:+000921\r\nTZNAME:PMT\r\nEND:STANDARD\r\n"
              "BEGIN:STANDARD\r\nDTSTART:19110311T000000\r\nTZOFFSETFROM:+000921\r\n"
              "TZOFFSETTO:+0000\r\nTZNAME:WET\r\nEND:STANDARD\r\n"
              "BEGIN:DAYLIGHT\r\nDTSTART:20270328T000000\r\nTZOFFSETFROM:-0100\r\n"
              "TZOFFSETTO:-0200\r\nEND:DAYLIGHT\r\n"
              "END:VTIMEZONE\r\n");
}

} // namespace
