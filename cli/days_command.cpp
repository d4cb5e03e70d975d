// days: a run of day numbers with their dates in the seven calendars.

#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/results.h"
#include "engine/calendar.h"

int daysCommand(Arguments args, std::ostream& out) {
    expectArgumentCount(args, 2, "days");
    const int32_t first = parseIntegerIn(args[0], "FIRST", 1, lastDayHandled);
    const int32_t last = parseIntegerIn(args[1], "LAST", 1, lastDayHandled);
    if (first > last) {
        throw UsageError("FIRST " + std::to_string(first) + " comes after LAST " +
                         std::to_string(last));
    }
    oldStyle = 0;
    for (int32_t n = first; n <= last; ++n) {
        out << n << '\t' << weekdayOfDayNumber(n);
        for (const auto& date : datesOfDay(n)) {
            if (date) {
                out << '\t' << date->year << '-' << date->month << '-' << date->day;
            } else {
                out << "\t-";
            }
        }
        out << '\n';
    }
    return exitSuccess;
}
