// sky: sunrise, sunset, dusk, day length and the moon's phases of each day at a place;
// places: the places that --place names.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/place_options.h"
#include "cli/results.h"
#include "engine/calendar.h"
#include "engine/sky.h"

namespace {

constexpr int16_t december = 12;

// The days asked for: one date, a month (YYYY-MM) or a year (YYYY), of the standard calendar.
struct DayRange {
    int32_t first;
    int32_t last;
};

int32_t dayNumberOfExisting(KindDate date) {
    const DayOfDate day = dayOfDate(GREGORIAN_STANDARD, date);
    if (day.beyondLimit) {
        throw UsageError("the sky is reckoned up to 5000-12-31");
    }
    return day.dayNumber;
}

DayRange parseDayRange(std::string_view text) {
    if (text == "today") {
        const int32_t n = dayNumberOfExisting(localToday());
        return {n, n};
    }
    const std::size_t dashes = static_cast<std::size_t>(std::count(text.begin(), text.end(), '-'));
    if (dashes == 2) {
        const SourceDate date = parseDate(GREGORIAN_STANDARD, {&text, 1});
        if (date.pastLastDay) {
            throw UsageError("the sky is reckoned up to 5000-12-31");
        }
        const int32_t n = dayNumberOfExisting({date.year, date.month, date.day});
        return {n, n};
    }
    const std::size_t dash = text.find('-');
    const int16_t y = parseYear(GREGORIAN_STANDARD, text.substr(0, dash));
    if (dash == std::string_view::npos) {
        return {
            dayNumberOfExisting({y, 1, 1}),
            dayNumberOfExisting({y, december, civilDaysInMonth(GREGORIAN_STANDARD, y, december)})};
    }
    const auto m =
        static_cast<int16_t>(parseIntegerIn(text.substr(dash + 1), "MONTH", 1, december));
    return {dayNumberOfExisting({y, m, 1}),
            dayNumberOfExisting({y, m, civilDaysInMonth(GREGORIAN_STANDARD, y, m)})};
}

std::string_view phaseKeyword(MoonPhase phase) {
    switch (phase) {
    case MoonPhase::newMoon:
        return "new-moon";
    case MoonPhase::firstQuarter:
        return "first-quarter";
    case MoonPhase::fullMoon:
        return "full-moon";
    case MoonPhase::lastQuarter:
        return "last-quarter";
    }
    return {};
}

std::string_view polarKeyword(PolarState polar) {
    return polar == PolarState::polarDay ? "polar-day" : "polar-night";
}

std::string degreesText(double degrees) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%.4f", degrees);
    return text.data();
}

void writePlace(Output& out, const Place& place, bool json) {
    if (json) {
        out.text("{\"place\":" + jsonString(place.name) +
                 ",\"latitude\":" + degreesText(place.position.latitude) +
                 ",\"longitude\":" + degreesText(place.position.longitude) +
                 ",\"zone\":" + jsonString(place.zone) + "}\n");
        return;
    }
    out.text(place.name + "\t" + degreesText(place.position.latitude) + "\t" +
             degreesText(place.position.longitude) + "\t" + place.zone + "\n");
}

struct DaySky {
    int32_t n;
    SunDay sun;
    std::vector<MoonPhaseEvent> phases;
};

std::string timeOrNone(const ZoneClock& clock, const std::optional<double>& moment, int32_t n,
                       bool json) {
    if (!moment) {
        return json ? "null" : "-";
    }
    const std::string text = clockText(clock.clockAt(*moment), n);
    return json ? "\"" + text + "\"" : text;
}

void writeDayText(Output& out, const DaySky& day, const ZoneClock& clock, const KindDate& date,
                  int16_t language) {
    writeIsoDate(out, date);
    out.text("\t" + std::string(weekdayNameOf(day.n, language)));
    out.text("\tsunrise\t" + timeOrNone(clock, day.sun.sunrise, day.n, false));
    out.text("\tsunset\t" + timeOrNone(clock, day.sun.sunset, day.n, false));
    out.text("\tdusk\t" + timeOrNone(clock, day.sun.civilDusk, day.n, false));
    out.text("\tday\t" + durationText(day.sun.dayLengthSeconds));
    if (day.sun.polar != PolarState::none) {
        out.text("\t" + std::string(polarKeyword(day.sun.polar)));
    }
    for (const MoonPhaseEvent& event : day.phases) {
        out.text("\t" + std::string(phaseKeyword(event.phase)) + "\t" +
                 clockText(clock.clockAt(event.moment), day.n));
    }
    out.character('\n');
}

void writeDayJson(Output& out, const DaySky& day, const ZoneClock& clock, const KindDate& date,
                  int16_t language) {
    out.text("{\"date\":\"");
    writeIsoDate(out, date);
    out.text("\",\"dayNumber\":" + std::to_string(day.n) +
             ",\"weekday\":" + std::to_string(weekdayOfDayNumber(day.n)) +
             ",\"weekdayName\":" + jsonString(weekdayNameOf(day.n, language)) +
             ",\"utcOffset\":\"" + offsetText(clock.offsetAtNoonOf(day.n)) + "\"");
    out.text(",\"sunrise\":" + timeOrNone(clock, day.sun.sunrise, day.n, true));
    out.text(",\"sunset\":" + timeOrNone(clock, day.sun.sunset, day.n, true));
    out.text(",\"civilDusk\":" + timeOrNone(clock, day.sun.civilDusk, day.n, true));
    out.text(",\"dayLength\":\"" + durationText(day.sun.dayLengthSeconds) + "\"");
    out.text(",\"polar\":");
    out.text(day.sun.polar == PolarState::none
                 ? std::string("null")
                 : "\"" + std::string(polarKeyword(day.sun.polar)) + "\"");
    out.text(",\"moonPhases\":[");
    for (std::size_t i = 0; i < day.phases.size(); ++i) {
        out.text(std::string(i == 0 ? "" : ",") + "{\"phase\":\"" +
                 std::string(phaseKeyword(day.phases[i].phase)) + "\",\"time\":\"" +
                 clockText(clock.clockAt(day.phases[i].moment), day.n) + "\"}");
    }
    out.text("]}\n");
}

} // namespace

int skyCommand(Arguments args, Output& out) {
    bool json = false;
    PlaceOptions placeOptions;
    std::vector<Option> options{flag("--json", json)};
    placeOptions.addTo(options);
    const CommandLine line = readCommandLine(args, options);
    expectArgumentCount(line.operands, 1, "sky");
    const DayRange range = parseDayRange(line.operands[0]);
    const Place place = placeOptions.place();
    writePlace(out, place, json);
    const ZoneClock clock(place.zone);
    // The phases of the whole range at once, each then given to the local day it falls on.
    const double from = universalMidnightOf(range.first) - clock.offsetAtNoonOf(range.first);
    const double to = universalMidnightOf(range.last + 1) - clock.offsetAtNoonOf(range.last);
    const std::vector<MoonPhaseEvent> phases = moonPhasesBetween(from, to);
    auto nextPhase = phases.begin();
    oldStyle = 0;
    for (int32_t n = range.first; n <= range.last; ++n) {
        DaySky day{n, sunDayOf(place.position, n, clock.offsetAtNoonOf(n)), {}};
        while (nextPhase != phases.end() && clock.clockAt(nextPhase->moment).dayNumber <= n) {
            day.phases.push_back(*nextPhase++);
        }
        const KindDate date = *datesOfDay(n)[GREGORIAN_STANDARD - firstCalendarKind];
        if (json) {
            writeDayJson(out, day, clock, date, line.language);
        } else {
            writeDayText(out, day, clock, date, line.language);
        }
    }
    return exitSuccess;
}

int placesCommand(Arguments args, Output& out) {
    bool json = false;
    const CommandLine line = readCommandLine(args, {flag("--json", json)});
    if (line.operands.size() > 1) {
        throw UsageError("places takes at most one TEXT");
    }
    const std::string_view text = line.operands.empty() ? "" : line.operands[0];
    for (const Place* const place : placesContaining(systemPlaces(), text)) {
        writePlace(out, *place, json);
    }
    return exitSuccess;
}
