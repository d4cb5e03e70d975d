// observances: what falls on the days of one year page, in page order.

#include <algorithm>
#include <string>
#include <vector>

#include "cli/candle_times.h"
#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/region_output.h"
#include "cli/results.h"
#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"
#include "engine/observances.h"
#include "ical/calendar_file.h"

namespace {

struct ObservancesRequest {
    bool json = false;
    bool ics = false;
    bool oldStyle = false; // British years before 1752 from 25 March
    Schedule schedule = Schedule::diaspora;
    int16_t language = ENGLISH;
    std::vector<Tradition> traditions; // empty: every tradition the page calls for
    int16_t kind = GREGORIAN_STANDARD;
    int16_t firstYear = 0;
    int16_t lastYear = 0;
    const Region* region = nullptr; // the pages are this region's civil years
    CandleOptions candles;
};

Tradition parseTradition(std::string_view text) {
    if (const auto tradition = traditionOfKeyword(text)) {
        return *tradition;
    }
    throw UsageError("--tradition takes western, orthodox, jewish, islamic, republican, torah, "
                     "persian, chinese, ethiopian, coptic, umalqura or england, not " +
                     quotedArgument(text));
}

ObservancesRequest parseRequest(Arguments args) {
    ObservancesRequest request;
    bool israel = false;
    std::string_view years;
    std::vector<Option> options{
        flag("--json", request.json),
        flag("--ics", request.ics),
        flag("--old-style", request.oldStyle),
        flag("--israel", israel),
        {"--years", 1, [&](Arguments values) { years = values[0]; }, "--years takes FIRST:LAST"},
        {"--tradition", 1,
         [&](Arguments values) { request.traditions.push_back(parseTradition(values[0])); },
         "--tradition takes a NAME"},
        {"--region", 1, [&](Arguments code) { request.region = &parseRegion(code[0]); },
         "--region takes a region's CODE"}};
    request.candles.addTo(options);
    const CommandLine line = readCommandLine(args, options);
    request.language = line.language;
    request.schedule = israel ? Schedule::israel : Schedule::diaspora;
    if (request.json && request.ics) {
        throw UsageError("--json and --ics cannot be given together");
    }
    if (!request.candles.wanted && request.candles.anyDetailGiven()) {
        throw UsageError("--candles-minutes, --havdalah-minutes and a place are for --candles");
    }
    // A region's pages are Gregorian years (kind standard), given without KIND.
    const bool withKind = request.region == nullptr;
    expectArgumentCount(line.operands, (withKind ? 1 : 0) + (years.empty() ? 1 : 0),
                        withKind ? "observances" : "observances --region CODE");
    if (withKind) {
        request.kind = parseKind(line.operands[0]);
    }
    if (years.empty()) {
        request.firstYear = request.lastYear =
            parseYear(request.kind, line.operands[withKind ? 1 : 0]);
    } else {
        const YearSpan span = parseYearSpan(request.kind, years);
        request.firstYear = span.first;
        request.lastYear = span.last;
    }
    return request;
}

// Without --tradition, what the page shows (keptOnPageOf): the Republican day names only on a
// Republican page and no weekly readings.
bool wanted(const ObservancesRequest& request, Tradition tradition, int32_t n) {
    if (request.traditions.empty()) {
        return keptOnPageOf(tradition, request.kind, n) && tradition != Tradition::torah &&
               (tradition != Tradition::republican || request.kind == REPUBLICAN);
    }
    return std::find(request.traditions.begin(), request.traditions.end(), tradition) !=
           request.traditions.end();
}

std::string utf8WeekdayName(int32_t n, int16_t inLanguage) {
    return cp1252::toUtf8(weekdayName(GREGORIAN_STANDARD, weekdayOfDayNumber(n), inLanguage));
}

void writeText(Output& out, int32_t n, const KindDate& date, const Observance& observance,
               const ObservancesRequest& request) {
    const int16_t language = request.language;
    writeIsoDateOf(out, request.kind, date);
    out.character('\t');
    out.text(utf8WeekdayName(n, language));
    out.character('\t');
    out.text(traditionKeyword(observance.tradition));
    out.character('\t');
    out.text(observanceNameUtf8(observance, language));
    out.character('\n');
}

// Candle-lighting and havdalah as Jewish observances with a fifth field, the local time.
void writeCandleText(Output& out, int32_t n, const KindDate& date, const CandleTime& time,
                     const ObservancesRequest& request) {
    writeIsoDateOf(out, request.kind, date);
    out.character('\t');
    out.text(utf8WeekdayName(n, request.language));
    out.text("\t" + std::string(traditionKeyword(Tradition::jewish)) + "\t" + time.name + "\t" +
             time.time + "\n");
}

// The fields of a day's line up to its tradition, for an observance or a candle time.
void writeJsonDay(Output& out, int32_t n, const KindDate& date, const ObservancesRequest& request) {
    out.text("{\"dayNumber\":");
    out.number(n);
    out.text(",\"weekday\":");
    out.number(weekdayOfDayNumber(n));
    out.text(",\"weekdayName\":");
    out.text(jsonString(utf8WeekdayName(n, request.language)));
    if (request.region != nullptr) {
        out.text(",\"kind\":\"region\",\"region\":\"");
        out.text(request.region->code);
    } else {
        out.text(",\"kind\":\"");
        out.text(kindName(request.kind));
    }
    out.text("\",\"date\":");
    writeJsonDateOf(out, request.kind, date);
    out.text("},\"tradition\":\"");
}

void writeJson(Output& out, int32_t n, const KindDate& date, const Observance& observance,
               const ObservancesRequest& request) {
    writeJsonDay(out, n, date, request);
    out.text(traditionKeyword(observance.tradition));
    out.text("\",\"name\":");
    out.text(observanceNameJson(observance, request.language));
    out.text("}\n");
}

void writeCandleJson(Output& out, int32_t n, const KindDate& date, const CandleTime& time,
                     const ObservancesRequest& request) {
    writeJsonDay(out, n, date, request);
    out.text(
        std::string(traditionKeyword(Tradition::jewish)) + "\",\"name\":" + jsonString(time.name) +
        ",\"time\":" + (time.time == "-" ? std::string("null") : jsonString(time.time)) + "}\n");
}

// The place of the candle times, on the first line.
void writeCandlePlace(Output& out, const Place& place, bool json) {
    if (json) {
        out.text("{\"place\":" + jsonString(place.name) + ",\"zone\":" + jsonString(place.zone) +
                 "}\n");
    } else {
        out.text("place\t" + place.name + "\t" + place.zone + "\n");
    }
}

std::string calendarName(const ObservancesRequest& request) {
    std::string name =
        "DayGlass, " +
        std::string(request.region != nullptr ? request.region->code : kindName(request.kind)) +
        " " + std::to_string(request.firstYear);
    if (request.lastYear != request.firstYear) {
        name += "-" + std::to_string(request.lastYear);
    }
    return name;
}

void writeEvent(Output& out, int32_t n, const Observance& observance,
                const ObservancesRequest& request, std::string_view stamp) {
    const std::string note = observance.tradition == Tradition::islamic
                                 ? cp1252::toUtf8(islamicSightingNote(request.language))
                                 : std::string();
    out.text(ical::eventText({n, observanceNameUtf8(observance, request.language),
                              traditionKeyword(observance.tradition),
                              ical::observanceUid(n, observance), note},
                             stamp));
}

// A candle time as an event at its local time; none when the sun gives no such time.
void writeCandleEvent(Output& out, int32_t n, const CandleTime& time, const Place& place,
                      std::string_view stamp) {
    if (!time.clock) {
        return;
    }
    const std::string_view category = traditionKeyword(Tradition::jewish);
    out.text(ical::timedEventText(
        {*time.clock, place.zone, time.name, category,
         ical::timedUid(n, category, candleTimeName(time.mark, ENGLISH), place.name), place.name},
        stamp));
}

void writeSightingNote(Output& out, const ObservancesRequest& request) {
    const std::string note = cp1252::toUtf8(islamicSightingNote(request.language));
    if (request.json) {
        out.text("{\"note\":");
        out.text(jsonString(note));
        out.text("}\n");
    } else {
        out.text("note\t");
        out.text(note);
        out.character('\n');
    }
}

// The first and last day numbers of the region's year, and each day's date in it.
struct RegionYear {
    int32_t first;
    int32_t last;
};

RegionYear regionYearOf(const Region& region, int16_t y) {
    constexpr int16_t december = 12;
    const RegionMonth january = regionMonthOf(region, y, 1);
    const RegionMonth lastMonth = regionMonthOf(region, y, december);
    return {january.firstDayNumber, *regionDayNumberOf(region, {y, december, lastMonth.lastDay})};
}

// An Old Style page begins on 25 March, as page --old-style shows it.
KindDate firstDateOfPage(const ObservancesRequest& request) {
    if (request.oldStyle && request.kind == GREGORIAN_UK && request.firstYear <= lastOldStyleYear) {
        return {request.firstYear, oldStyleNewYear.month, oldStyleNewYear.day};
    }
    return {request.firstYear, 1, 1};
}

// The date of day n on the pages; nothing past the days that the kind has dates for.
std::optional<KindDate> pageDateOf(const ObservancesRequest& request, int32_t n) {
    if (request.region != nullptr) {
        return regionDateOf(*request.region, n).date;
    }
    if (convertsByDayNumber(request.kind)) {
        return dateOfDayIn(request.kind, n);
    }
    return datesOfDay(n)[static_cast<std::size_t>(request.kind - firstCalendarKind)];
}

// The last day of the pages that begin on day first: the years of a calendar grow with its
// days, so the span is halved down to the last day of the last year.
int32_t lastDayOfPages(const ObservancesRequest& request, int32_t first) {
    const auto past = [&request](int32_t n) {
        const auto date = pageDateOf(request, n);
        return !date || date->year > request.lastYear;
    };
    int32_t within = first;
    int32_t beyond = lastDayHandled;
    if (!past(beyond)) {
        return beyond;
    }
    while (beyond - within > 1) {
        const int32_t middle = within + (beyond - within) / 2;
        (past(middle) ? beyond : within) = middle;
    }
    return within;
}

} // namespace

int observancesCommand(Arguments args, Output& out) {
    const ObservancesRequest request = parseRequest(args);
    oldStyle = request.oldStyle ? 1 : 0;
    const std::size_t k = static_cast<std::size_t>(request.kind - firstCalendarKind);
    const int32_t first = request.region != nullptr
                              ? regionYearOf(*request.region, request.firstYear).first
                              : dayOfDate(request.kind, firstDateOfPage(request)).dayNumber;
    const int32_t regionLast = request.region != nullptr
                                   ? regionYearOf(*request.region, request.lastYear).last
                                   : lastDayHandled;
    bool anyIslamic = false;
    const std::string stamp = request.ics ? ical::stampNow() : std::string();
    if (request.ics) {
        out.text(ical::calendarStart(calendarName(request)));
    }
    std::optional<CandleTimes> candles;
    if (request.candles.wanted) {
        candles.emplace(request.candles, request.schedule);
        if (request.ics) {
            const auto changes = candles->zoneChangesOver(first, lastDayOfPages(request, first));
            out.text(ical::timeZoneText(candles->place().zone, changes));
        } else {
            writeCandlePlace(out, candles->place(), request.json);
        }
    }
    for (DaySweep sweep = startDaySweep(first);; advanceDaySweep(sweep)) {
        const int32_t n = sweep.day;
        const auto date = request.region != nullptr
                              ? std::optional<KindDate>(regionDateOf(*request.region, n).date)
                          : convertsByDayNumber(request.kind) ? dateOfDayIn(request.kind, n)
                                                              : resultDatesOf(n, sweep.dates)[k];
        if (!date || date->year > request.lastYear) {
            break;
        }
        for (const Observance& observance : everyObservanceOn(n, request.schedule)) {
            if (!wanted(request, observance.tradition, n)) {
                continue;
            }
            anyIslamic = anyIslamic || observance.tradition == Tradition::islamic;
            if (request.ics) {
                writeEvent(out, n, observance, request, stamp);
            } else if (request.json) {
                writeJson(out, n, *date, observance, request);
            } else {
                writeText(out, n, *date, observance, request);
            }
        }
        if (candles) {
            for (const CandleTime& time : candles->on(n, request.language)) {
                if (request.ics) {
                    writeCandleEvent(out, n, time, candles->place(), stamp);
                } else if (request.json) {
                    writeCandleJson(out, n, *date, time, request);
                } else {
                    writeCandleText(out, n, *date, time, request);
                }
            }
        }
        if (n == lastDayHandled || n == regionLast) {
            break;
        }
    }
    if (request.ics) {
        out.text(ical::calendarEnd());
    } else if (anyIslamic) {
        writeSightingNote(out, request);
    }
    return exitSuccess;
}
