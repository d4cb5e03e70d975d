// Places from the zone tables, and local clocks from the system's time-zone rules.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/local_time.h"
#include "engine/places.h"

namespace {

constexpr int32_t dayNumberOfUnixEpoch = 719165;

int32_t dayNumberOf(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    return static_cast<int32_t>(
               sys_days{year_month_day{year{y}, month{m}, day{d}}}.time_since_epoch().count()) +
           dayNumberOfUnixEpoch;
}

TEST(PlacesTest, ZoneTableLinesGiveNamedPlaces) {
    const std::string table = "# comment\n"
                              "AD\t+4230+00131\tEurope/Andorra\n"
                              "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                              "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\n"
                              "XX\t+4230\tBroken/Coordinates\n"
                              "XX\t4230+00131\tNo/Sign\n"
                              "too few fields\n";
    const std::vector<Place> places = placesOfZoneTable(table);
    ASSERT_EQ(places.size(), 3U);
    EXPECT_EQ(places[0].name, "Andorra");
    EXPECT_NEAR(places[0].position.latitude, 42.5, 1e-9);
    EXPECT_NEAR(places[0].position.longitude, 1 + 31 / 60.0, 1e-9);
    EXPECT_EQ(places[1].name, "New York");
    EXPECT_NEAR(places[1].position.latitude, 40 + 42 / 60.0 + 51 / 3600.0, 1e-9);
    EXPECT_NEAR(places[1].position.longitude, -(74 + 0 / 60.0 + 23 / 3600.0), 1e-9);
    EXPECT_EQ(places[2].name, "Buenos Aires");
    EXPECT_EQ(places[2].zone, "America/Argentina/Buenos_Aires");
    EXPECT_LT(places[2].position.latitude, 0);

    EXPECT_EQ(placeNamed(places, "new YORK"), &places[1]);
    EXPECT_EQ(placeNamed(places, "York"), nullptr);
    EXPECT_EQ(placesContaining(places, "YOR").size(), 1U);
    EXPECT_EQ(placesContaining(places, "").size(), 3U);
}

TEST(PlacesTest, SystemTablesHoldEachZoneOnceSortedByName) {
    const std::vector<Place>& places = systemPlaces();
    ASSERT_GT(places.size(), 300U);
    for (std::size_t i = 1; i < places.size(); ++i) {
        EXPECT_LE(places[i - 1].name, places[i].name);
        EXPECT_NE(places[i - 1].zone, places[i].zone);
    }
    const Place* const jerusalem = placeNamed(places, "jerusalem");
    ASSERT_NE(jerusalem, nullptr);
    EXPECT_EQ(jerusalem->zone, "Asia/Jerusalem");
    // zone.tab adds the zones that zone1970.tab folds into others.
    EXPECT_NE(placeNamed(places, "Oslo"), nullptr);
}

TEST(PlacesTest, OnlyZonesOfTheDatabaseAreKnown) {
    for (const char* zone : {"Europe/Paris", "America/Argentina/Buenos_Aires", "UTC"}) {
        EXPECT_TRUE(isKnownZone(zone)) << zone;
    }
    for (const char* zone : {"", "Mars/Olympus", "../../etc/passwd", "/etc/localtime", "Europe/",
                             "Europe/Paris ", "zone1970.tab", "Europe/../Europe/Paris"}) {
        EXPECT_FALSE(isKnownZone(zone)) << zone;
    }
}

TEST(PlacesTest, ClocksFollowDaylightSavingTimeAndTzComesBack) {
    setenv("TZ", "Asia/Tokyo", 1);
    {
        const ZoneClock paris("Europe/Paris");
        // Summer time began at 02:00 on 28 March 2027.
        EXPECT_EQ(paris.offsetAtNoonOf(dayNumberOf(2027, 3, 27)), 3600);
        EXPECT_EQ(paris.offsetAtNoonOf(dayNumberOf(2027, 3, 28)), 7200);
        const double changeUt = universalMidnightOf(dayNumberOf(2027, 3, 28)) + 3600;
        const LocalClock before = paris.clockAt(changeUt - 60);
        const LocalClock after = paris.clockAt(changeUt);
        EXPECT_EQ(before.hour * 60 + before.minute, 1 * 60 + 59);
        EXPECT_EQ(after.hour * 60 + after.minute, 3 * 60);
        EXPECT_EQ(after.dayNumber, dayNumberOf(2027, 3, 28));
    }
    EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
    {
        const ZoneClock newYork("America/New_York");
        // Midnight UT is still the evening before in New York.
        const LocalClock evening = newYork.clockAt(universalMidnightOf(dayNumberOf(2027, 1, 5)));
        EXPECT_EQ(evening.dayNumber, dayNumberOf(2027, 1, 4));
        EXPECT_EQ(evening.hour, 19);
        EXPECT_EQ(evening.offsetSeconds, -5 * 3600);
    }
    unsetenv("TZ");
    { const ZoneClock paris("Europe/Paris"); }
    EXPECT_EQ(std::getenv("TZ"), nullptr);
}

// The moments of the changes as python3's zoneinfo finds them in the same database.
TEST(PlacesTest, ZoneChangesAreFoundToTheSecond) {
    const ZoneClock paris("Europe/Paris");
    struct Expected {
        int64_t moment;
        int32_t offsetBefore;
        int32_t offsetAfter;
        bool daylight;
        const char* abbreviation;
    };
    const struct {
        int64_t from;
        int64_t to;
        std::vector<Expected> changes;
    } cases[] = {
        // 2027: summer time at 01:00 UT on 28 March and 31 October
        {1798761600,
         1830297600,
         {{1798761600, 3600, 3600, false, "CET"},
          {1806195600, 3600, 7200, true, "CEST"},
          {1824944400, 7200, 3600, false, "CET"}}},
        // 1911: Paris mean time, 9 minutes 21 seconds ahead, gives way to Western European Time
        {-1861920000,
         -1830384000,
         {{-1861920000, 561, 561, false, "PMT"}, {-1855958961, 561, 0, false, "WET"}}},
    };
    for (const auto& c : cases) {
        const std::vector<ZoneChange> changes = paris.changesBetween(c.from, c.to);
        ASSERT_EQ(changes.size(), c.changes.size()) << c.from;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].moment, c.changes[i].moment) << i;
            EXPECT_EQ(changes[i].offsetBefore, c.changes[i].offsetBefore) << i;
            EXPECT_EQ(changes[i].after.offsetSeconds, c.changes[i].offsetAfter) << i;
            EXPECT_EQ(changes[i].after.daylight, c.changes[i].daylight) << i;
            EXPECT_EQ(changes[i].after.abbreviation, c.changes[i].abbreviation) << i;
        }
    }
}

TEST(PlacesTest, TheMachineZoneComesFromTz) {
    setenv("TZ", ":Europe/Oslo", 1);
    EXPECT_EQ(machineZone(), "Europe/Oslo");
    setenv("TZ", "Europe/Lisbon", 1);
    EXPECT_EQ(machineZone(), "Europe/Lisbon");
    unsetenv("TZ");
}

} // namespace
