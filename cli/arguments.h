#pragma once
// Reading the command line of dayglass-cli: calendar kinds, whole numbers, year ranges and
// the test that a date exists in its calendar.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// A refused command line: main prints its message and the usage, and exits with 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The arguments that follow the command name.
using Arguments = std::span<const std::string_view>;

// An argument as a message shows it: quoted, control characters made visible, so that the
// message stays on one line.
std::string quotedArgument(std::string_view text);

// "standard", "france", "uk", "julian", "hebrew", "islamic" or "republican".
std::string_view kindName(int16_t kind);

// A calendar kind by its name or by its number 1 to 7.
int16_t parseKind(std::string_view text);

// A decimal whole number with nothing before or after it; `what` names it in the message.
int32_t parseInteger(std::string_view text, std::string_view what);

// parseInteger, refused unless first <= value <= last.
int32_t parseIntegerIn(std::string_view text, std::string_view what, int32_t first, int32_t last);

// A YEAR of the kind, refused outside the kind's range.
int16_t parseYear(int16_t kind, std::string_view text);

// Whether y m d (Hebrew months 1 to 13) is a day of the calendar kind: a year of its range,
// a month of that year, a day of that month, outside the reform gaps and, for the
// Republican calendar, no later than 10 Nivôse XIV. With oldStyle a British date before
// 25 March of a year up to 1751 is read in the year counted from 25 March.
bool dateExists(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyle);

struct SourceDate {
    int16_t kind;
    int16_t year;
    int16_t month;
    int16_t day;
};

// Exactly four arguments KIND YEAR MONTH DAY, refused unless the year lies in the kind's range and
// the date exists.
SourceDate parseSourceDate(Arguments kindYearMonthDay, bool oldStyle);

// Refuses any other number of arguments.
void expectArgumentCount(Arguments args, std::size_t count, std::string_view command);
