// easter: Easter Sunday of a year, or of each year from FIRST to LAST, in the standard
// Gregorian calendar.

#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/results.h"
#include "engine/calendar.h"
#include "engine/observances.h"
#include "ical/calendar_file.h"

namespace {

// Easter Sunday as the western observances name it on day n, so that a calendar file of
// Easters and one of the observances give the event the same UID.
Observance easterObservanceOn(int32_t n) {
    for (const Observance& observance : observancesOn(n)) {
        if (observance.tradition == Tradition::western && observance.dayOfFeast == 0) {
            return observance;
        }
    }
    throw UsageError("no Easter Sunday among the observances of day " + std::to_string(n));
}

} // namespace

int easterCommand(Arguments args, Output& out) {
    bool json = false;
    bool ics = false;
    const CommandLine line = readCommandLine(args, {flag("--json", json), flag("--ics", ics)});
    if (json && ics) {
        throw UsageError("--json and --ics cannot be given together");
    }
    const std::vector<std::string_view>& rest = line.operands;
    if (rest.empty() || rest.size() > 2) {
        throw UsageError("easter takes YEAR or YEAR LAST, not " + std::to_string(rest.size()) +
                         " arguments");
    }
    const bool range = rest.size() == 2;
    const int32_t first =
        parseIntegerIn(rest[0], range ? "FIRST" : "YEAR", firstEasterYear, lastEasterYear);
    const int32_t last =
        range ? parseIntegerIn(rest[1], "LAST", firstEasterYear, lastEasterYear) : first;
    if (first > last) {
        throw UsageError("FIRST " + std::to_string(first) + " comes after LAST " +
                         std::to_string(last));
    }
    oldStyle = 0;
    const std::string stamp = ics ? ical::stampNow() : std::string();
    if (ics) {
        std::string name = "DayGlass, Easter " + std::to_string(first);
        if (range) {
            name += "-" + std::to_string(last);
        }
        out.text(ical::calendarStart(name));
    }
    for (int32_t year = first; year <= last; ++year) {
        easterSunday(static_cast<int16_t>(year));
        const KindDate sunday{static_cast<int16_t>(year), dstMonth, dstDay};
        if (!json && !ics) {
            writeTabbedDate(out, sunday);
            out.character('\n');
            continue;
        }
        const int32_t n = dayOfDate(GREGORIAN_STANDARD, sunday).dayNumber;
        if (json) {
            writeDayJson(out, n, datesOfDay(n), laterDatesOf(n, laterKinds()), line.language);
            continue;
        }
        const Observance easter = easterObservanceOn(n);
        out.text(
            ical::eventText({n, observanceNameUtf8(easter, line.language),
                             traditionKeyword(easter.tradition), ical::observanceUid(n, easter)},
                            stamp));
    }
    if (ics) {
        out.text(ical::calendarEnd());
    }
    return exitSuccess;
}
