// The sky's arithmetic against references whose values are stored in tests/engine/data/ with
// the scripts that made them: python3-ephem for the sun and the moon, hebcal for the
// candles.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/candle_lighting.h"
#include "engine/local_time.h"
#include "engine/places.h"
#include "engine/sky.h"

namespace {

constexpr int32_t dayNumberOfUnixEpoch = 719165;
constexpr double secondsPerHour = 3600;

std::vector<std::vector<std::string>> fixtureRows(const std::string& name) {
    std::ifstream file(std::string(DAYGLASS_SKY_DATA) + "/" + name);
    EXPECT_TRUE(file) << name;
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        rows.push_back(fields);
    }
    return rows;
}

// YYYY-MM-DD in the Gregorian calendar.
int32_t dayNumberOfIso(const std::string& iso) {
    using namespace std::chrono;
    const year_month_day date{year{std::stoi(iso.substr(0, 4))},
                              month{static_cast<unsigned>(std::stoi(iso.substr(5, 2)))},
                              day{static_cast<unsigned>(std::stoi(iso.substr(8, 2)))}};
    return static_cast<int32_t>(sys_days{date}.time_since_epoch().count()) + dayNumberOfUnixEpoch;
}

int32_t dayNumberOf(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    return static_cast<int32_t>(
               sys_days{year_month_day{year{y}, month{m}, day{d}}}.time_since_epoch().count()) +
           dayNumberOfUnixEpoch;
}

TEST(SkyTest, SunriseAndSunsetWithinAMinuteOfTheEphemerisAtTwentyPlaces) {
    const auto rows = fixtureRows("sun_reference.txt");
    constexpr std::size_t placesTimesDays = std::size_t{20} * 365;
    ASSERT_EQ(rows.size(), placesTimesDays); // no day lost to a polar case between ±65°
    double worst = 0;
    std::string worstDay;
    for (const auto& row : rows) {
        const GeoPosition at{std::stod(row[1]), std::stod(row[2])};
        const auto offset = static_cast<int32_t>(std::stod(row[3]) * secondsPerHour);
        const SunDay sun = sunDayOf(at, dayNumberOfIso(row[4]), offset);
        ASSERT_TRUE(sun.sunrise && sun.sunset) << row[0] << " " << row[4];
        EXPECT_EQ(sun.polar, PolarState::none);
        for (const auto& [engine, reference] :
             {std::pair{*sun.sunrise, std::stod(row[5])}, {*sun.sunset, std::stod(row[6])}}) {
            const double difference = std::fabs(engine - reference);
            if (difference > worst) {
                worst = difference;
                worstDay = row[0] + " " + row[4];
            }
        }
    }
    EXPECT_LE(worst, 60.0) << worstDay;
    std::printf("sunrise and sunset: at most %.0f s from the ephemeris (%s)\n", worst,
                worstDay.c_str());
}

TEST(SkyTest, MoonPhasesWithinTwoMinutesOfTheEphemerisOverACentury) {
    const auto rows = fixtureRows("moon_reference.txt");
    ASSERT_FALSE(rows.empty());
    const double from = std::stod(rows.front()[1]) - secondsPerHour;
    const double to = std::stod(rows.back()[1]) + secondsPerHour;
    const std::vector<MoonPhaseEvent> events = moonPhasesBetween(from, to);
    ASSERT_EQ(events.size(), rows.size());
    const std::map<std::string, MoonPhase> phases{{"new-moon", MoonPhase::newMoon},
                                                  {"first-quarter", MoonPhase::firstQuarter},
                                                  {"full-moon", MoonPhase::fullMoon},
                                                  {"last-quarter", MoonPhase::lastQuarter}};
    double worst = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(events[i].phase, phases.at(rows[i][0])) << i;
        worst = std::max(worst, std::fabs(events[i].moment - std::stod(rows[i][1])));
    }
    EXPECT_LE(worst, 120.0);
    std::printf("moon phases 1950-2049: at most %.0f s from the ephemeris\n", worst);
}

TEST(SkyTest, PolarDaysAndNightsGiveNoTime) {
    struct Case {
        GeoPosition at;
        int32_t n;
        PolarState polar;
        double dayLength;
    };
    const GeoPosition longyearbyen{78.2167, 15.6333};
    const GeoPosition mcMurdo{-77.85, 166.6667};
    const Case cases[] = {
        {longyearbyen, dayNumberOf(2027, 6, 21), PolarState::polarDay, 86400},
        {longyearbyen, dayNumberOf(2027, 12, 21), PolarState::polarNight, 0},
        {mcMurdo, dayNumberOf(2027, 6, 21), PolarState::polarNight, 0},
        {mcMurdo, dayNumberOf(2027, 12, 21), PolarState::polarDay, 86400},
    };
    for (const Case& c : cases) {
        const SunDay sun = sunDayOf(c.at, c.n, 0);
        EXPECT_EQ(sun.polar, c.polar) << c.at.latitude;
        EXPECT_FALSE(sun.sunrise);
        EXPECT_FALSE(sun.sunset);
        EXPECT_EQ(sun.dayLengthSeconds, c.dayLength);
    }
    // Between the white nights and the polar day, a day keeps its times as long as it has
    // them: Tromsø's last sunset of spring and first of summer, by the ephemeris.
    const GeoPosition tromso{69.6492, 18.9553};
    EXPECT_TRUE(sunDayOf(tromso, dayNumberOf(2027, 5, 16), 7200).sunset);
    EXPECT_EQ(sunDayOf(tromso, dayNumberOf(2027, 5, 22), 7200).polar, PolarState::polarDay);
    EXPECT_TRUE(sunDayOf(tromso, dayNumberOf(2027, 7, 30), 7200).sunset);
}

TEST(SkyTest, HebrewAndIslamicDatesChangeAtSunset) {
    const GeoPosition jerusalem{31.7806, 35.2239};
    const int32_t friday = dayNumberOf(2027, 3, 5);
    const int32_t offset = 7200;
    const double sunset = *sunDayOf(jerusalem, friday, offset).sunset;
    EXPECT_EQ(dayFromSunset(jerusalem, friday, offset, sunset - 60), friday);
    EXPECT_EQ(dayFromSunset(jerusalem, friday, offset, sunset), friday + 1);
    EXPECT_EQ(dayFromSunset(jerusalem, friday, offset, sunset + 3 * secondsPerHour), friday + 1);
    // No sunset, no change: the polar day keeps its dates to midnight.
    const GeoPosition longyearbyen{78.2167, 15.6333};
    const int32_t midsummer = dayNumberOf(2027, 6, 21);
    EXPECT_EQ(dayFromSunset(longyearbyen, midsummer, offset,
                            universalMidnightOf(midsummer) + 20 * secondsPerHour),
              midsummer);
}

// Where hebcal's own sunset is off: Moscow's candles of Friday 21 May 2027, 20:25, from a
// sunset of 20:43 that the ephemeris puts at 20:44:33 (the engine: 20:27 from 20:45).
bool isHebcalDeparture(const std::string& city, const std::string& date) {
    return city == "Moscow" && date == "2027-05-21";
}

// hebcal's candle-lighting and havdalah (72 minutes) for its cities, each day that it gives
// one, and none on the days it gives none.
TEST(SkyTest, CandleLightingAndHavdalahAsHebcalGivesThem) {
    const auto rows = fixtureRows("candles_reference.txt");
    ASSERT_FALSE(rows.empty());
    std::map<std::pair<std::string, int32_t>, const std::vector<std::string>*> expected;
    for (const auto& row : rows) {
        expected[{row[0], dayNumberOfIso(row[4])}] = &row;
    }
    constexpr int16_t hebcalHavdalahMinutes = 72;
    int compared = 0;
    int offByAMinute = 0;
    double worst = 0;
    std::map<std::string, std::vector<std::string>> cities;
    for (const auto& row : rows) {
        cities.emplace(row[0], row);
    }
    for (const auto& [name, row] : cities) {
        const GeoPosition at{std::stod(row[1]), std::stod(row[2])};
        const ZoneClock clock(row[3]);
        const CandleRule rule{name == "Jerusalem" ? jerusalemCandleMinutes : usualCandleMinutes,
                              hebcalHavdalahMinutes};
        for (int32_t n = dayNumberOf(2027, 1, 1); n <= dayNumberOf(2027, 12, 31); ++n) {
            const auto times = restDayTimesOn(at, n, clock.offsetAtNoonOf(n), rule);
            const auto found = expected.find({name, n});
            if (found == expected.end()) {
                EXPECT_TRUE(times.empty()) << name << " day " << n;
                continue;
            }
            const auto& reference = *found->second;
            ASSERT_EQ(times.size(), 1U) << name << " " << reference[4];
            EXPECT_EQ(times[0].mark == RestDayMark::candleLighting ? "candles" : "havdalah",
                      reference[5])
                << name << " " << reference[4];
            ASSERT_TRUE(times[0].moment);
            const LocalClock local = clock.clockAt(*times[0].moment);
            const int minutes = local.hour * 60 + local.minute;
            const int hebcalMinutes =
                std::stoi(reference[6].substr(0, 2)) * 60 + std::stoi(reference[6].substr(3, 2));
            ++compared;
            if (isHebcalDeparture(name, reference[4])) {
                EXPECT_EQ(minutes - hebcalMinutes, 2) << name << " " << reference[4];
                continue;
            }
            worst = std::max(worst, std::fabs(minutes - hebcalMinutes) * 60.0);
            if (minutes != hebcalMinutes) {
                ++offByAMinute;
            }
        }
    }
    EXPECT_EQ(compared, static_cast<int>(rows.size()));
    EXPECT_LE(worst, 60.0);
    std::printf("candle-lighting and havdalah: %d times, %d a minute or more from hebcal's, "
                "at most %.0f min but for its own departure\n",
                compared, offByAMinute, worst / 60);
}

TEST(SkyTest, HavdalahWhenTheSunIsEightAndAHalfDegreesDown) {
    const GeoPosition jerusalem{31.7806, 35.2239};
    const int32_t saturday = dayNumberOf(2027, 3, 6);
    const auto times = restDayTimesOn(jerusalem, saturday, 7200, {});
    ASSERT_EQ(times.size(), 1U);
    ASSERT_EQ(times[0].mark, RestDayMark::havdalah);
    const SunDay sun = sunDayOf(jerusalem, saturday, 7200);
    // About 36 minutes after sunset in Jerusalem in March.
    EXPECT_NEAR(*times[0].moment - *sun.sunset, 36 * 60, 3 * 60);
    const auto fixed = restDayTimesOn(jerusalem, saturday, 7200, {40, 50});
    EXPECT_DOUBLE_EQ(*fixed[0].moment - *sun.sunset, 50 * 60);
    const auto candles = restDayTimesOn(jerusalem, saturday - 1, 7200, {40, {}});
    ASSERT_EQ(candles.size(), 1U);
    EXPECT_DOUBLE_EQ(*sunDayOf(jerusalem, saturday - 1, 7200).sunset - *candles[0].moment, 40 * 60);
}

} // namespace
