#pragma once
// Reading the command line of dayglass-cli: options, calendar kinds, whole numbers, years
// and dates.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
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

// An argument as a message shows it: on one line (control characters and bytes that are not
// UTF-8 shown as '?') and, when long, cut short with "..."; quoted, or bare for a message
// that sets it within quotes of its own.
std::string quotedArgument(std::string_view text);
std::string shownArgument(std::string_view text);

// Ends the options: every argument after it is an operand.
inline constexpr std::string_view endOfOptions = "--";

// An option of a command: a flag such as "--json", an option that takes the words after it
// such as "--mark SLOT DAY", or, with a name ending in '=', one whose value is joined to it,
// such as "--color=WHEN".
struct Option {
    std::string_view name;
    std::size_t valueCount;                     // the words after it that it takes
    std::function<void(Arguments values)> take; // given its values (the joined one with '=')
    std::string_view missingValues = {};        // the message when its values are missing
};

// An option without a value, and where to note that it was given.
Option flag(std::string_view name, bool& given);

struct CommandLine {
    std::vector<std::string_view> operands; // the arguments that are no option, in order
    int16_t language;                       // ENGLISH or FRENCH
};

// Every command's options: "--french" and "--english" (the last given counts; without either,
// the locale's language), then those given. "--" ends the options: every argument after it
// is an operand. A word before it that starts with "--" and is no option is refused.
CommandLine readCommandLine(Arguments args, std::initializer_list<Option> options);
CommandLine readCommandLine(Arguments args, std::span<const Option> options);

// FRENCH when the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty starts
// with "fr", else ENGLISH.
int16_t localeLanguage();

// The words of a date, up to one more than any date form has.
struct DateWords {
    std::array<std::string_view, 4> words;
    std::size_t count = 0;
    Arguments all() const { return {words.data(), count}; }
};

// Blanks (spaces and TABs) separate the words of a date and are ignored around them, the same
// in arguments as on a line of input: adds the words of text to found.
void addDateWords(DateWords& found, std::string_view text);

// "standard", "france", "uk", "julian", "hebrew", "islamic" or "republican".
std::string_view kindName(int16_t kind);

// A calendar kind by its name in any case ("gregorian" being "standard") or by its number
// 1 to 7.
int16_t parseKind(std::string_view text);

// The calendars beyond the seven named by the value of --calendars: "all", or a LIST of kinds
// joined by commas, each a later kind; in kind order, each once.
std::vector<int16_t> parseLaterKinds(std::string_view text);

// An option "--calendars all|LIST" that puts the kinds it names into chosen.
Option calendarsOption(std::vector<int16_t>& chosen);

// A decimal whole number with nothing before or after it; `what` names it in the message.
int32_t parseInteger(std::string_view text, std::string_view what);

// parseInteger, refused unless first <= value <= last.
int32_t parseIntegerIn(std::string_view text, std::string_view what, int32_t first, int32_t last);

// A YEAR of the kind, refused outside the kind's range.
int16_t parseYear(int16_t kind, std::string_view text);

// FIRST:LAST, two YEARs of the kind, FIRST not after LAST.
struct YearSpan {
    int16_t first;
    int16_t last;
};
YearSpan parseYearSpan(int16_t kind, std::string_view text);

struct SourceDate {
    int16_t kind;
    int16_t year;
    int16_t month; // Hebrew: 1 Tishri to 13 Elul, 6 Adar or Adar I, 7 Adar II
    int16_t day;
    bool pastLastDay = false; // in a year after the kind's last one
};

// The numbers of a date written as three words YEAR MONTH DAY or as one word YYYY-MM-DD, not
// yet checked against any calendar.
struct WrittenDate {
    int32_t year;
    int32_t month;
    int32_t day;
};
WrittenDate parseWrittenDate(Arguments words);
// A Chinese leap month's number is written with this after it: 2025-06L-15, 2025 6L 15.
inline constexpr char leapMonthMark = 'L';
// YYYY-MM-DD with four, two and two digits, the commonest form, read without cutting it into
// parts; empty for any other form. Inline, so that a batch of lines keeps the numbers in
// registers instead of handing them back through memory.
inline std::optional<WrittenDate> fourTwoTwoDigitDate(std::string_view text) {
    constexpr std::size_t size = 10;
    constexpr std::size_t firstDash = 4;
    constexpr std::size_t secondDash = 7;
    if (text.size() != size || text[firstDash] != '-' || text[secondDash] != '-') {
        return std::nullopt;
    }
    // A digit's value, unsigned so that a byte below '0' lies past 9 too.
    const auto digit = [&](std::size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(text[i])) - uint32_t{'0'};
    };
    const uint32_t y0 = digit(0);
    const uint32_t y1 = digit(1);
    const uint32_t y2 = digit(2);
    const uint32_t y3 = digit(3);
    const uint32_t m0 = digit(5);
    const uint32_t m1 = digit(6);
    const uint32_t d0 = digit(8);
    const uint32_t d1 = digit(9);
    constexpr uint32_t nine = 9;
    if ((y0 > nine) | (y1 > nine) | (y2 > nine) | (y3 > nine) | (m0 > nine) | (m1 > nine) |
        (d0 > nine) | (d1 > nine)) {
        return std::nullopt;
    }
    constexpr uint32_t ten = 10;
    return WrittenDate{static_cast<int32_t>(((y0 * ten + y1) * ten + y2) * ten + y3),
                       static_cast<int32_t>(m0 * ten + m1), static_cast<int32_t>(d0 * ten + d1)};
}

// A date of the kind written as three words YEAR MONTH DAY or as one word YYYY-MM-DD or
// "today" (the local date, which must have a date in the kind). Refused unless the date
// exists, or, in a year after the kind's last one, its month and day are a date of the kind:
// that date lies past the last day handled. British dates follow the oldStyle setting.
SourceDate parseDate(int16_t kind, Arguments words);

// Refuses any other number of arguments.
void expectArgumentCount(Arguments args, std::size_t count, std::string_view command);
