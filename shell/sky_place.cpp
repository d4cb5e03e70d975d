#include "shell/sky_place.h"

#include <optional>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/candle_lighting.h"
#include "engine/local_time.h"
#include "engine/sky.h"
#include "platform/clock.h"
#include "shell/day_tooltip.h"

const Place* viewPlace = nullptr;

namespace {

std::string twoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string clockText(const ZoneClock& clock, double moment) {
    const LocalClock local = clock.clockAt(moment);
    return twoDigits(local.hour) + ":" + twoDigits(local.minute);
}

std::string sunLine(const ZoneClock& clock, const SunDay& sun) {
    const bool french = inFrench();
    if (sun.polar == PolarState::polarDay) {
        return french ? "Soleil levé tout le jour"_cp1252 : "Sun up all day";
    }
    if (sun.polar == PolarState::polarNight) {
        return french ? "Soleil couché tout le jour"_cp1252 : "Sun down all day";
    }
    return std::string(french ? "Lever du soleil " : "Sunrise ") + clockText(clock, *sun.sunrise) +
           (french ? ", coucher " : ", sunset ") + clockText(clock, *sun.sunset);
}

const char* phaseName(MoonPhase phase) {
    const bool french = inFrench();
    switch (phase) {
    case MoonPhase::newMoon:
        return french ? "Nouvelle lune" : "New moon";
    case MoonPhase::firstQuarter:
        return french ? "Premier quartier" : "First quarter";
    case MoonPhase::fullMoon:
        return french ? "Pleine lune" : "Full moon";
    case MoonPhase::lastQuarter:
        return french ? "Dernier quartier" : "Last quarter";
    }
    return "";
}

const char* markName(RestDayMark mark) {
    if (mark == RestDayMark::candleLighting) {
        return inFrench() ? "Allumage des bougies" : "Candle lighting";
    }
    return inFrench() ? "Havdala" : "Havdalah";
}

} // namespace

const Place* skyPlace() {
    if (viewPlace != nullptr) {
        return viewPlace;
    }
    const std::optional<std::string> zone = machineZone();
    return zone ? placeOfZone(systemPlaces(), *zone) : nullptr;
}

std::vector<std::string> skyLinesOf(int32_t n) {
    const Place* const place = skyPlace();
    if (place == nullptr) {
        return {};
    }
    const ZoneClock clock(place->zone);
    const int32_t offset = clock.offsetAtNoonOf(n);
    std::vector<std::string> lines{sunLine(clock, sunDayOf(place->position, n, offset))};
    const double midnight = universalMidnightOf(n) - offset;
    const double nextMidnight = universalMidnightOf(n + 1) - clock.offsetAtNoonOf(n + 1);
    for (const MoonPhaseEvent& event : moonPhasesBetween(midnight, nextMidnight)) {
        lines.push_back(std::string(phaseName(event.phase)) + " " + clockText(clock, event.moment));
    }
    const CandleRule rule{customaryCandleMinutes(place->name), std::nullopt};
    const Schedule schedule = israelSchedule == 1 ? Schedule::israel : Schedule::diaspora;
    for (const RestDayTime& time : restDayTimesOn(place->position, n, offset, rule, schedule)) {
        if (time.moment) {
            lines.push_back(std::string(markName(time.mark)) + " " +
                            clockText(clock, *time.moment));
        }
    }
    return lines;
}

bool sunsetsOn(int32_t n) {
    const Place* const place = skyPlace();
    if (place == nullptr) {
        return false;
    }
    const ZoneClock clock(place->zone);
    return sunDayOf(place->position, n, clock.offsetAtNoonOf(n)).sunset.has_value();
}

int32_t todayFromSunset() {
    const platform::LocalDate today = platform::today();
    const KindDate date{static_cast<int16_t>(today.year), static_cast<int16_t>(today.month),
                        static_cast<int16_t>(today.day)};
    const Place* const place = skyPlace();
    const DateRegistersKept kept;
    if (place == nullptr) {
        return dayNumberOf(GREGORIAN_STANDARD, date);
    }
    const ZoneClock clock(place->zone);
    const double now = platform::now();
    const int32_t n = clock.clockAt(now).dayNumber;
    return dayFromSunset(place->position, n, clock.offsetAtNoonOf(n), now);
}

void resetSkyPlace() {
    viewPlace = nullptr;
}
