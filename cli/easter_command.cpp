// easter: Easter Sunday of a year, in the standard Gregorian calendar.

#include <ostream>

#include "cli/commands.h"
#include "engine/calendar.h"

namespace {

constexpr int32_t firstEasterYear = 1583; // the first whole Gregorian year
constexpr int32_t lastEasterYear = 5000;

} // namespace

int easterCommand(Arguments args, std::ostream& out) {
    expectArgumentCount(args, 1, "easter");
    const int32_t year = parseIntegerIn(args[0], "YEAR", firstEasterYear, lastEasterYear);
    easterSunday(static_cast<int16_t>(year));
    out << year << '\t' << dstMonth << '\t' << dstDay << '\n';
    return exitSuccess;
}
