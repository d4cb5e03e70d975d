#pragma once
// Reading the command line of dayglass-cli: options, calendar kinds, whole numbers, years
// and dates.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A refused command line or input line: the message says what is wrong, on one line.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The arguments that follow the command name.
using Arguments = std::span<const std::string_view>;

// An argument as a message shows it: quoted, on one line (control characters and bytes that
// are not UTF-8 shown as '?') and, when long, cut short with "...".
std::string quotedArgument(std::string_view text);

// An option without a value, such as "--json", and where to note that it was given.
struct Flag {
    std::string_view name;
    bool* given;
};

// The arguments other than the flags, in order. A word starting with "--" that is none of
// the flags is refused.
std::vector<std::string_view> withoutFlags(Arguments args, std::initializer_list<Flag> flags);

// "standard", "france", "uk", "julian", "hebrew", "islamic" or "republican".
std::string_view kindName(int16_t kind);

// A calendar kind by its name in any case ("gregorian" being "standard") or by its number
// 1 to 7.
int16_t parseKind(std::string_view text);

// A decimal whole number with nothing before or after it; `what` names it in the message.
int32_t parseInteger(std::string_view text, std::string_view what);

// parseInteger, refused unless first <= value <= last.
int32_t parseIntegerIn(std::string_view text, std::string_view what, int32_t first, int32_t last);

// A YEAR of the kind, refused outside the kind's range.
int16_t parseYear(int16_t kind, std::string_view text);

struct SourceDate {
    int16_t kind;
    int16_t year;
    int16_t month; // Hebrew: 1 Tishri to 13 Elul, 6 Adar or Adar I, 7 Adar II
    int16_t day;
};

// A date of the kind written as three words YEAR MONTH DAY or as one word YYYY-MM-DD or
// "today" (the local date, which must have a date in the kind). Refused unless the date
// exists. British dates follow the oldStyle setting.
SourceDate parseDate(int16_t kind, Arguments words);

// Refuses any other number of arguments.
void expectArgumentCount(Arguments args, std::size_t count, std::string_view command);
