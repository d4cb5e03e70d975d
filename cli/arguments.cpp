#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "cli/results.h"
#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/calendar_kinds.h"
#include "engine/chinese.h"

namespace {

constexpr std::string_view standardAlias = "gregorian";
constexpr std::string_view todayWord = "today";

// Enough of an argument to recognise it; a longer one is cut short.
constexpr std::size_t longestShownArgument = 40;
constexpr std::string_view cutMark = "...";

bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// The length of the well-formed UTF-8 sequence that starts text, or 0. C1 controls
// (U+0080 to U+009F) count as ill-formed too: a message shows them as '?'.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead < 0x80) {
        return isControl(lead) ? 0 : 1;
    }
    if (lead == 0xC2) {
        length = 2;
        secondLow = 0xA0; // above the C1 controls
    } else if (lead > 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        secondHigh = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), cp1252::isDigit);
}

// The date of today's local date in the kind.
SourceDate todayIn(int16_t kind) {
    const DayOfDate today = dayOfDate(GREGORIAN_STANDARD, localToday());
    const auto date = today.beyondLimit ? std::nullopt
                      : convertsByDayNumber(kind)
                          ? dateOfDayIn(kind, today.dayNumber)
                          : datesOfDay(today.dayNumber)[kind - firstCalendarKind];
    if (!date) {
        throw UsageError("today has no date in " + std::string(kindName(kind)));
    }
    return {kind, date->year, date->month, date->day};
}

// The month's number without the leap month's mark, and whether it had one.
std::string_view withoutLeapMark(std::string_view month, bool& leap) {
    leap = month.size() > 1 && (month.back() == leapMonthMark || month.back() == 'l');
    return leap ? month.substr(0, month.size() - 1) : month;
}

// YYYY-MM-DD: three runs of digits joined by '-'.

bool splitIsoDate(std::string_view text, std::string_view (&parts)[3]) {
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t dash = i < 2 ? text.find('-') : text.size();
        if (dash == std::string_view::npos) {
            return false;
        }
        parts[i] = text.substr(0, dash);
        if (!allDigits(parts[i])) {
            return false;
        }
        text.remove_prefix(i < 2 ? dash + 1 : dash);
    }
    return true;
}

void checkYearInRange(int16_t kind, int32_t y) {
    const YearRange range = yearRangeOf(kind);
    if (y < range.first || y > range.last) {
        throw UsageError("year " + std::to_string(y) + " is outside " +
                         std::to_string(range.first) + " to " + std::to_string(range.last) +
                         " for " + std::string(kindName(kind)));
    }
}

// Whether year y of the kind comes after its last one and so after the last day handled:
// the Republican calendar ends earlier, with its fourteenth year.
bool isPastLastYear(int16_t kind, int32_t y) {
    return kind != REPUBLICAN && y > yearRangeOf(kind).last;
}

// Whether day d of month m is a date of the kind in one of its years; the last cycle of
// years holds every length that a month of the kind takes.
bool isDayOfMonth(int16_t kind, int32_t m, int32_t d) {
    constexpr int32_t yearsOfLongestCycle = 30; // the Islamic leap-year cycle
    const int32_t last = yearRangeOf(kind).last;
    for (int32_t y = last; y > last - yearsOfLongestCycle; --y) {
        if (dateExists(kind, y, m, d, false)) {
            return true;
        }
    }
    return false;
}

// What a date of a later kind in a year of its range lacks: its month, or that day of the
// month; the kinds of the registers say no more than that the day does not exist.
std::string whyNoSuchDay(int16_t kind, int32_t y, int32_t m) {
    if (!convertsByDayNumber(kind)) {
        return {};
    }
    const auto year = static_cast<int16_t>(y);
    const int16_t length = monthLengthIn(kind, year, static_cast<int16_t>(m));
    if (length == 0) {
        return " (year " + std::to_string(y) + " has months 1 to " +
               std::to_string(monthsInYearOf(kind, year)) + ")";
    }
    return " (" + cp1252::toUtf8(monthNameInYear(kind, year, static_cast<int16_t>(m), ENGLISH)) +
           " " + std::to_string(y) + " has " + std::to_string(length) + " days)";
}

// The slot of year y that Chinese month m takes, the leap month when leap, as convert()
// reads it. words: the date as written, for the message.
int32_t chineseSlotOfWritten(int32_t y, int32_t m, bool leap, Arguments words) {
    const YearRange range = yearRangeOf(CHINESE);
    if (y < range.first || y > range.last) {
        return leap ? m + 1 : m; // refused or past the last day by checkedDate
    }
    const auto year = static_cast<int16_t>(y);
    constexpr int32_t numberedMonths = 12;
    const int16_t slot = m >= 1 && m <= numberedMonths
                             ? chineseSlotOf(year, static_cast<int16_t>(m), leap)
                             : int16_t{0};
    if (slot == 0) {
        const int16_t leapMonth = chineseLeapMonthOf(year);
        std::string shown(words[0]);
        for (std::size_t i = 1; i < words.size(); ++i) {
            shown += " " + std::string(words[i]);
        }
        throw UsageError("no such day in chinese: " + shown + " (" + std::to_string(y) +
                         (leapMonth == 0 ? " has months 1 to 12 and no leap month)"
                                         : " has months 1 to 12 and leap month " +
                                               std::to_string(leapMonth) + ")"));
    }
    return slot;
}

// words: the date as written, for the message.
SourceDate checkedDate(int16_t kind, int32_t y, int32_t m, int32_t d, Arguments words) {
    if (dateExists(kind, y, m, d, oldStyle == 1)) {
        return {kind, static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d)};
    }
    if (isPastLastYear(kind, y) && isDayOfMonth(kind, m, d)) {
        return {kind, 0, static_cast<int16_t>(m), static_cast<int16_t>(d), true};
    }
    checkYearInRange(kind, y);
    const std::string shown =
        words.size() == 1 ? std::string(words[0])
                          : std::to_string(y) + " " + std::to_string(m) + " " + std::to_string(d);
    throw UsageError("no such day in " + std::string(kindName(kind)) + ": " + shown +
                     whyNoSuchDay(kind, y, m));
}

} // namespace

std::string shownArgument(std::string_view text) {
    std::string out;
    std::size_t shown = 0;
    while (!text.empty()) {
        if (shown >= longestShownArgument) {
            out += cutMark;
            break;
        }
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            out += '?';
            text.remove_prefix(1);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
        ++shown;
    }
    return out;
}

std::string quotedArgument(std::string_view text) {
    return "'" + shownArgument(text) + "'";
}

Option flag(std::string_view name, bool& given) {
    return {name, 0, [&given](Arguments) { given = true; }};
}

int16_t localeLanguage() {
    for (const char* const variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return std::string_view(value).starts_with("fr") ? FRENCH : ENGLISH;
        }
    }
    return ENGLISH;
}

CommandLine readCommandLine(Arguments args, std::initializer_list<Option> options) {
    return readCommandLine(args, std::span<const Option>(options.begin(), options.size()));
}

CommandLine readCommandLine(Arguments args, std::span<const Option> options) {
    CommandLine line{{}, localeLanguage()};
    const Option languages[] = {
        {"--french", 0, [&](Arguments) { line.language = FRENCH; }},
        {"--english", 0, [&](Arguments) { line.language = ENGLISH; }},
    };
    const auto named = [&](std::string_view arg) -> const Option* {
        for (const auto& list : {std::span<const Option>(languages), options}) {
            for (const Option& option : list) {
                const bool joined = option.name.ends_with('=');
                if (joined ? arg.starts_with(option.name) : arg == option.name) {
                    return &option;
                }
            }
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == endOfOptions) {
            line.operands.insert(line.operands.end(), args.begin() + static_cast<long>(i) + 1,
                                 args.end());
            break;
        }
        const Option* const option = named(arg);
        if (option == nullptr) {
            if (arg.starts_with("--")) {
                throw UsageError("unknown option " + quotedArgument(arg));
            }
            line.operands.push_back(arg);
        } else if (option->name.ends_with('=')) {
            const std::string_view value = arg.substr(option->name.size());
            option->take(Arguments(&value, 1));
        } else {
            if (args.size() - i - 1 < option->valueCount) {
                throw UsageError(std::string(option->missingValues));
            }
            option->take(args.subspan(i + 1, option->valueCount));
            i += option->valueCount;
        }
    }
    return line;
}

void addDateWords(DateWords& found, std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t at = 0;
    while (found.count < found.words.size()) {
        while (at < text.size() && isBlank(text[at])) {
            ++at;
        }
        if (at == text.size()) {
            return;
        }
        std::size_t end = at;
        while (end < text.size() && !isBlank(text[end])) {
            ++end;
        }
        found.words[found.count++] = text.substr(at, end - at);
        at = end;
    }
}

std::string_view kindName(int16_t kind) {
    return calendarKindRow(kind).keyword;
}

int16_t parseKind(std::string_view text) {
    if (cp1252::equalIgnoringAsciiCase(text, standardAlias)) {
        return GREGORIAN_STANDARD;
    }
    for (const CalendarKindRow& row : calendarKinds) {
        if (cp1252::equalIgnoringAsciiCase(text, row.keyword) || text == std::to_string(row.kind)) {
            return row.kind;
        }
    }
    throw UsageError("unknown calendar kind " + quotedArgument(text));
}

std::vector<int16_t> parseLaterKinds(std::string_view text) {
    const std::span<const int16_t> later = laterKinds();
    if (text == "all") {
        return {later.begin(), later.end()};
    }
    std::vector<bool> named(laterKindCount);
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const int16_t kind = parseKind(text.substr(at, comma - at));
        if (!convertsByDayNumber(kind)) {
            throw UsageError("--calendars takes all or kinds beyond the seven, not " +
                             quotedArgument(kindName(kind)));
        }
        named[static_cast<std::size_t>(kind - firstDayNumberKind)] = true;
        at = comma + 1;
    }
    std::vector<int16_t> chosen;
    std::copy_if(later.begin(), later.end(), std::back_inserter(chosen), [&](int16_t kind) {
        return named[static_cast<std::size_t>(kind - firstDayNumberKind)];
    });
    return chosen;
}

Option calendarsOption(std::vector<int16_t>& chosen) {
    return {"--calendars", 1, [&chosen](Arguments values) { chosen = parseLaterKinds(values[0]); },
            "--calendars takes all or a LIST of kinds"};
}

int32_t parseInteger(std::string_view text, std::string_view what) {
    int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        throw UsageError(std::string(what) + " " + quotedArgument(text) + " is out of range");
    }
    if (error != std::errc() || stop != end) {
        throw UsageError(std::string(what) + " " + quotedArgument(text) + " is not a whole number");
    }
    return value;
}

int32_t parseIntegerIn(std::string_view text, std::string_view what, int32_t first, int32_t last) {
    const int32_t value = parseInteger(text, what);
    if (value < first || value > last) {
        throw UsageError(std::string(what) + " " + std::to_string(value) + " is outside " +
                         std::to_string(first) + " to " + std::to_string(last));
    }
    return value;
}

int16_t parseYear(int16_t kind, std::string_view text) {
    const int32_t y = parseInteger(text, "YEAR");
    checkYearInRange(kind, y);
    return static_cast<int16_t>(y);
}

YearSpan parseYearSpan(int16_t kind, std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        throw UsageError("--years takes FIRST:LAST, not " + quotedArgument(text));
    }
    const YearSpan span{parseYear(kind, text.substr(0, colon)),
                        parseYear(kind, text.substr(colon + 1))};
    if (span.first > span.last) {
        throw UsageError("--years " + quotedArgument(text) + ": FIRST comes after LAST");
    }
    return span;
}

WrittenDate parseWrittenDate(Arguments words) {
    if (words.size() == 3) {
        const int32_t y = parseInteger(words[0], "YEAR");
        const int32_t m = parseInteger(words[1], "MONTH");
        const int32_t d = parseInteger(words[2], "DAY");
        return {y, m, d};
    }
    if (words.empty()) {
        throw UsageError("no date given");
    }
    if (words.size() != 1) {
        throw UsageError("a date is YEAR MONTH DAY, YYYY-MM-DD or today");
    }
    if (const auto date = fourTwoTwoDigitDate(words[0])) {
        return *date;
    }
    std::string_view parts[3];
    if (!splitIsoDate(words[0], parts)) {
        throw UsageError("date " + quotedArgument(words[0]) + " is not YYYY-MM-DD");
    }
    const int32_t y = parseInteger(parts[0], "YEAR");
    const int32_t m = parseInteger(parts[1], "MONTH");
    const int32_t d = parseInteger(parts[2], "DAY");
    return {y, m, d};
}

namespace {

// A Chinese date, whose month's number may carry the leap mark: 2025-06L-15, 2025 6L 15.
SourceDate parseChineseDate(Arguments words) {
    bool leap = false;
    std::array<std::string_view, 3> plain{};
    std::copy_n(words.begin(), std::min(words.size(), plain.size()), plain.begin());
    std::string unmarked;
    if (words.size() == 3) {
        plain[1] = withoutLeapMark(words[1], leap);
    } else if (words.size() == 1) {
        const std::size_t firstDash = words[0].find('-');
        const std::size_t secondDash =
            firstDash == std::string_view::npos ? firstDash : words[0].find('-', firstDash + 1);
        if (secondDash != std::string_view::npos) {
            const std::string_view month =
                withoutLeapMark(words[0].substr(firstDash + 1, secondDash - firstDash - 1), leap);
            unmarked = std::string(words[0].substr(0, firstDash + 1)) + std::string(month) +
                       std::string(words[0].substr(secondDash));
            plain[0] = unmarked;
        }
    }
    const WrittenDate date = parseWrittenDate({plain.data(), words.size()});
    return checkedDate(CHINESE, date.year, chineseSlotOfWritten(date.year, date.month, leap, words),
                       date.day, words);
}

} // namespace

SourceDate parseDate(int16_t kind, Arguments words) {
    if (words.size() == 1 && cp1252::equalIgnoringAsciiCase(words[0], todayWord)) {
        return todayIn(kind);
    }
    if (kind == CHINESE) {
        return parseChineseDate(words);
    }
    const WrittenDate date = parseWrittenDate(words);
    return checkedDate(kind, date.year, date.month, date.day, words);
}

void expectArgumentCount(Arguments args, std::size_t count, std::string_view command) {
    if (args.size() != count) {
        throw UsageError(std::string(command) + " takes " + std::to_string(count) +
                         (count == 1 ? " argument" : " arguments") + ", not " +
                         std::to_string(args.size()));
    }
}
