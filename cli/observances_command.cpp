// observances: what falls on the days of one year page, in page order.

#include <algorithm>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/region_output.h"
#include "cli/results.h"
#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"
#include "engine/observances.h"

namespace {

struct ObservancesRequest {
    bool json = false;
    int16_t language = ENGLISH;
    std::vector<Tradition> traditions; // empty: every tradition the page calls for
    int16_t kind = GREGORIAN_STANDARD;
    int16_t year = 0;
    const Region* region = nullptr; // the page is this region's civil year
};

Tradition parseTradition(std::string_view text) {
    if (const auto tradition = traditionOfKeyword(text)) {
        return *tradition;
    }
    throw UsageError("--tradition takes western, orthodox, jewish, islamic or republican, not " +
                     quotedArgument(text));
}

ObservancesRequest parseRequest(Arguments args) {
    ObservancesRequest request;
    const CommandLine line = readCommandLine(
        args, {flag("--json", request.json),
               {"--tradition", 1,
                [&](Arguments values) { request.traditions.push_back(parseTradition(values[0])); },
                "--tradition takes a NAME"},
               {"--region", 1, [&](Arguments code) { request.region = &parseRegion(code[0]); },
                "--region takes a region's CODE"}});
    request.language = line.language;
    if (request.region != nullptr) {
        expectArgumentCount(line.operands, 1, "observances --region CODE");
        request.year = parseYear(request.kind, line.operands[0]);
        return request;
    }
    expectArgumentCount(line.operands, 2, "observances");
    request.kind = parseKind(line.operands[0]);
    request.year = parseYear(request.kind, line.operands[1]);
    return request;
}

// Without --tradition, the Republican day names only on a Republican page.
bool wanted(const ObservancesRequest& request, Tradition tradition) {
    if (request.traditions.empty()) {
        return tradition != Tradition::republican || request.kind == REPUBLICAN;
    }
    return std::find(request.traditions.begin(), request.traditions.end(), tradition) !=
           request.traditions.end();
}

std::string utf8WeekdayName(int32_t n, int16_t inLanguage) {
    return cp1252::toUtf8(weekdayName(GREGORIAN_STANDARD, weekdayOfDayNumber(n), inLanguage));
}

void writeText(Output& out, int32_t n, const KindDate& date, const Observance& observance,
               int16_t language) {
    writeIsoDate(out, date);
    out.character('\t');
    out.text(utf8WeekdayName(n, language));
    out.character('\t');
    out.text(traditionKeyword(observance.tradition));
    out.character('\t');
    out.text(observanceNameUtf8(observance, language));
    out.character('\n');
}

void writeJson(Output& out, int32_t n, const KindDate& date, const Observance& observance,
               const ObservancesRequest& request) {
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
    writeJsonDate(out, date);
    out.text("},\"tradition\":\"");
    out.text(traditionKeyword(observance.tradition));
    out.text("\",\"name\":");
    out.text(observanceNameJson(observance, request.language));
    out.text("}\n");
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

} // namespace

int observancesCommand(Arguments args, Output& out) {
    const ObservancesRequest request = parseRequest(args);
    oldStyle = 0;
    const std::size_t k = static_cast<std::size_t>(request.kind - firstCalendarKind);
    const RegionYear regionYear =
        request.region != nullptr ? regionYearOf(*request.region, request.year) : RegionYear{};
    const int32_t first = request.region != nullptr
                              ? regionYear.first
                              : dayOfDate(request.kind, {request.year, 1, 1}).dayNumber;
    bool anyIslamic = false;
    for (DaySweep sweep = startDaySweep(first);; advanceDaySweep(sweep)) {
        const int32_t n = sweep.day;
        const auto date = request.region != nullptr
                              ? std::optional<KindDate>(regionDateOf(*request.region, n).date)
                              : resultDatesOf(n, sweep.dates)[k];
        if (!date || date->year != request.year) {
            break;
        }
        for (const Observance& observance : observancesOn(n)) {
            if (!wanted(request, observance.tradition)) {
                continue;
            }
            anyIslamic = anyIslamic || observance.tradition == Tradition::islamic;
            if (request.json) {
                writeJson(out, n, *date, observance, request);
            } else {
                writeText(out, n, *date, observance, request.language);
            }
        }
        if (n == lastDayHandled || (request.region != nullptr && n == regionYear.last)) {
            break;
        }
    }
    if (anyIslamic) {
        writeSightingNote(out, request);
    }
    return exitSuccess;
}
