// convert: one date into the seven calendars.

#include <ostream>

#include "cli/commands.h"
#include "cli/results.h"
#include "engine/calendar.h"
#include "engine/cp1252.h"

namespace {

constexpr std::string_view oldStyleOption = "--old-style";

} // namespace

int convertCommand(Arguments args, std::ostream& out) {
    const bool oldStyleRequested = !args.empty() && args.front() == oldStyleOption;
    if (oldStyleRequested) {
        args = args.subspan(1);
    }
    expectArgumentCount(args, 4, "convert");
    const SourceDate date = parseSourceDate(args, oldStyleRequested);

    oldStyle = oldStyleRequested ? 1 : 0;
    sourceCalendar = date.kind;
    srcYear = date.year;
    srcMonth = date.month;
    srcDay = date.day;
    targetCalendar = date.kind;
    convert();
    if (targetCalendar == BEYOND_LIMIT) {
        out << "beyond-limit\t" << dstYear << '\t' << dstMonth << '\t' << dstDay << '\n';
        return exitBeyondLimit;
    }

    const int32_t day = dayNumber;
    out << "day\t" << day << '\t' << cp1252::toUtf8(weekdayNames[weekdayOfDayNumber(day)]) << '\n';
    const DatesOfDay dates = datesOfDay(day);
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        out << kindName(kind);
        if (const auto& result = dates[kind - firstCalendarKind]) {
            out << '\t' << result->year << '\t' << result->month << '\t' << result->day << '\t'
                << monthNameOf(kind, *result);
        } else {
            out << "\t-";
        }
        out << '\n';
    }
    return exitSuccess;
}
