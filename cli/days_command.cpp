// days: a run of day numbers with their dates in the seven calendars.

#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/region_output.h"
#include "cli/results.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"
#include "engine/observances.h"

namespace {

// Hands each day from first to last to `write`, in order, as one sweep comes to it, and with
// withLaterKinds the same day in the later kinds from a sweep of their own (else nothing).
template <typename Write>
void forEachDay(int32_t first, int32_t last, bool withLaterKinds, Write write) {
    DaySweep sweep = startDaySweep(first);
    DayNumberKindsSweep later =
        withLaterKinds ? startDayNumberKindsSweep(first) : DayNumberKindsSweep{first, {}, {}};
    for (;;) {
        write(sweep, later.dates);
        if (sweep.day == last) {
            return;
        }
        advanceDaySweep(sweep);
        if (withLaterKinds) {
            advanceDayNumberKindsSweep(later);
        }
    }
}

} // namespace

int daysCommand(Arguments args, Output& out) {
    bool json = false;
    bool withObservances = false;
    bool israel = false;
    std::vector<int16_t> laterShown;
    const Region* region = nullptr;
    const CommandLine line = readCommandLine(
        args, {flag("--json", json),
               flag("--observances", withObservances),
               flag("--israel", israel),
               calendarsOption(laterShown),
               {"--region", 1, [&](Arguments code) { region = &parseRegion(code[0]); },
                "--region takes a region's CODE"}});
    const std::vector<std::string_view>& rest = line.operands;
    expectArgumentCount(rest, 2, "days");
    const int32_t first = parseIntegerIn(rest[0], "FIRST", 1, lastDayHandled);
    const int32_t last = parseIntegerIn(rest[1], "LAST", 1, lastDayHandled);
    if (first > last) {
        throw UsageError("FIRST " + std::to_string(first) + " comes after LAST " +
                         std::to_string(last));
    }
    if (israel && !withObservances) {
        throw UsageError("--israel is for --observances");
    }
    const Schedule schedule = israel ? Schedule::israel : Schedule::diaspora;
    oldStyle = 0;
    DayLines lines;
    DayJsonLines jsonLines;
    ObservanceCursor observances(schedule);
    forEachDay(first, last, json || !laterShown.empty(),
               [&](const DaySweep& sweep, const LaterDates& laterDates) {
                   const int32_t n = sweep.day;
                   const ObservancesAsked asked = withObservances ? &observances.on(n) : nullptr;
                   if (!json && laterShown.empty() && region == nullptr) {
                       lines.write(out, sweep, asked, line.language);
                       return;
                   }
                   const DatesOfDay dates = resultDatesOf(n, sweep.dates);
                   std::optional<RegionDay> regionDay;
                   if (region != nullptr) {
                       regionDay = regionDayOf(*region, n);
                   }
                   const RegionAsked regionAsked = regionDay ? &*regionDay : nullptr;
                   if (json) {
                       jsonLines.write(out, n, dates, laterDates, line.language, asked,
                                       regionAsked);
                   } else {
                       const LaterCalendars later{laterShown, laterDates};
                       writeDayLine(out, n, dates, asked, line.language,
                                    laterShown.empty() ? nullptr : &later, regionAsked);
                   }
               });
    return exitSuccess;
}
