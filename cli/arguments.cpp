#include "cli/arguments.h"

#include <charconv>
#include <string>

#include "engine/calendar.h"

namespace {

constexpr std::string_view kindNames[] = {"standard", "france",  "uk",        "julian",
                                          "hebrew",   "islamic", "republican"};

// The days that each Gregorian kind dropped at its reform.
struct ReformGap {
    int16_t kind;
    int16_t year;
    int16_t month;
    int16_t firstDay;
    int16_t lastDay;
};
constexpr ReformGap reformGaps[] = {
    {GREGORIAN_STANDARD, 1582, 10, 5, 14},
    {GREGORIAN_FRANCE, 1582, 12, 10, 19},
    {GREGORIAN_UK, 1752, 9, 3, 13},
};

constexpr int32_t lastOldStyleYear = 1751; // 1752 began on 1 January

// 10 Nivôse XIV, the last day the Republican calendar was in use.
constexpr int32_t lastRepublicanYear = 14;
constexpr int32_t lastRepublicanMonth = 4;
constexpr int32_t lastRepublicanDay = 10;

constexpr int32_t complementaryDays = 13; // the Republican "month" of the complementary days
constexpr int32_t adarOne = 6;
constexpr int32_t adarTwo = 7;

// The Old Style year 1751 began on 25 March and ended on 31 December: 1752 began on 1 January.
bool beforeOldStyle1751(int32_t y, int32_t m, int32_t d) {
    return y == lastOldStyleYear && (m < 3 || (m == 3 && d < 25));
}

int32_t monthsInYear(int16_t kind) {
    return kind == HEBREW || kind == REPUBLICAN ? 13 : 12;
}

int32_t civilMonthLength(int16_t kind, int32_t y, int32_t m, bool oldStyle) {
    // An Old Style February lies in the year after its number, counted from 1 January.
    const int32_t countedYear =
        oldStyle && kind == GREGORIAN_UK && y <= lastOldStyleYear ? y + 1 : y;
    const bool leap = isLeapYear(kind, static_cast<int16_t>(countedYear)) == 1;
    return civilMonthLengths[m - 1] + (m == 2 && leap ? 1 : 0);
}

// 0 for Adar II in a common year, which has one Adar only.
int32_t hebrewMonthLengthInYear(int32_t y, int32_t slot) {
    hebrewNewYear(static_cast<int16_t>(y));
    const bool leap = hebrewIsLeap(static_cast<int16_t>(y)) == 1;
    if (!leap && slot == adarTwo) {
        return 0;
    }
    if (!leap && slot == adarOne) {
        return hebrewMonthLengths[adarTwo - 1]; // a common year's Adar has the 29 days of Adar II
    }
    return hebrewMonthLength(static_cast<int16_t>(slot), hebrewYearKind);
}

int32_t monthLength(int16_t kind, int32_t y, int32_t m, bool oldStyle) {
    switch (kind) {
    case HEBREW:
        return hebrewMonthLengthInYear(y, m);
    case ISLAMIC:
        return islamicMonthLengths[m - 1] +
               (m == 12 && isLeapYear(ISLAMIC, static_cast<int16_t>(y)) ? 1 : 0);
    case REPUBLICAN:
        if (m == complementaryDays) {
            return isLeapYear(REPUBLICAN, static_cast<int16_t>(y)) ? 6 : 5;
        }
        return 30;
    default:
        return civilMonthLength(kind, y, m, oldStyle);
    }
}

bool inReformGap(int16_t kind, int32_t y, int32_t m, int32_t d) {
    for (const ReformGap& gap : reformGaps) {
        if (gap.kind == kind && gap.year == y && gap.month == m && d >= gap.firstDay &&
            d <= gap.lastDay) {
            return true;
        }
    }
    return false;
}

bool afterLastRepublicanDay(int32_t y, int32_t m, int32_t d) {
    return y == lastRepublicanYear &&
           (m > lastRepublicanMonth || (m == lastRepublicanMonth && d > lastRepublicanDay));
}

} // namespace

std::string quotedArgument(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return out + "'";
}

std::string_view kindName(int16_t kind) {
    return kindNames[kind - firstCalendarKind];
}

int16_t parseKind(std::string_view text) {
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        if (text == kindName(kind) || text == std::to_string(kind)) {
            return kind;
        }
    }
    throw UsageError("unknown calendar kind " + quotedArgument(text));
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
    const YearRange range = yearRangeOf(kind);
    const int32_t y = parseInteger(text, "YEAR");
    if (y < range.first || y > range.last) {
        throw UsageError("year " + std::to_string(y) + " is outside " +
                         std::to_string(range.first) + " to " + std::to_string(range.last) +
                         " for " + std::string(kindName(kind)));
    }
    return static_cast<int16_t>(y);
}

bool dateExists(int16_t kind, int32_t y, int32_t m, int32_t d, bool oldStyle) {
    if (kind < firstCalendarKind || kind > lastCalendarKind) {
        return false;
    }
    const YearRange range = yearRangeOf(kind);
    if (y < range.first || y > range.last || m < 1 || m > monthsInYear(kind) || d < 1 ||
        d > monthLength(kind, y, m, oldStyle)) {
        return false;
    }
    return !inReformGap(kind, y, m, d) &&
           !(kind == REPUBLICAN && afterLastRepublicanDay(y, m, d)) &&
           !(oldStyle && kind == GREGORIAN_UK && beforeOldStyle1751(y, m, d));
}

SourceDate parseSourceDate(Arguments kindYearMonthDay, bool oldStyle) {
    const int16_t kind = parseKind(kindYearMonthDay[0]);
    const int16_t y = parseYear(kind, kindYearMonthDay[1]);
    const int32_t m = parseInteger(kindYearMonthDay[2], "MONTH");
    const int32_t d = parseInteger(kindYearMonthDay[3], "DAY");
    if (!dateExists(kind, y, m, d, oldStyle)) {
        throw UsageError("no such day in " + std::string(kindName(kind)) + ": " +
                         std::to_string(y) + " " + std::to_string(m) + " " + std::to_string(d));
    }
    return {kind, y, static_cast<int16_t>(m), static_cast<int16_t>(d)};
}

void expectArgumentCount(Arguments args, std::size_t count, std::string_view command) {
    if (args.size() != count) {
        throw UsageError(std::string(command) + " takes " + std::to_string(count) +
                         " arguments, not " + std::to_string(args.size()));
    }
}
