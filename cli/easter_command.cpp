// easter: Easter Sunday of a year, in the standard Gregorian calendar.

#include <vector>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/results.h"
#include "engine/calendar.h"

int easterCommand(Arguments args, Output& out) {
    bool json = false;
    const CommandLine line = readCommandLine(args, {flag("--json", json)});
    const std::vector<std::string_view>& rest = line.operands;
    expectArgumentCount(rest, 1, "easter");
    const int32_t year = parseIntegerIn(rest[0], "YEAR", firstEasterYear, lastEasterYear);
    easterSunday(static_cast<int16_t>(year));
    const KindDate sunday{static_cast<int16_t>(year), dstMonth, dstDay};
    if (json) {
        oldStyle = 0;
        const int32_t n = dayOfDate(GREGORIAN_STANDARD, sunday).dayNumber;
        writeDayJson(out, n, datesOfDay(n), laterDatesOf(n, laterKinds()), line.language);
        return exitSuccess;
    }
    writeTabbedDate(out, sunday);
    out.character('\n');
    return exitSuccess;
}
