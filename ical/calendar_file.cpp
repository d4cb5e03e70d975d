#include "ical/calendar_file.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <ctime>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"

namespace ical {

namespace {

constexpr std::string_view lineEnd = "\r\n";
// A content line holds at most 75 octets; a continuation line starts with one blank.
constexpr std::size_t octetsPerLine = 75;
constexpr std::string_view domain = "@dayglass.invalid";

// Day number 1 is 1 January 1 (Julian), two days before 1 January 1 of the Gregorian
// calendar carried back; 1 January 1970 is day 719165.
constexpr int32_t dayOfUnixEpoch = 719165;

struct CivilDate {
    int64_t year;
    unsigned month;
    unsigned day;
};

// The Gregorian date of a count of days from 1 January 1970 (Howard Hinnant's
// civil_from_days): years of 400 years from 1 March 0, then the year, the day of a year that
// starts in March, and its month of 153-day five-month runs.
CivilDate civilFromDays(int64_t z) {
    z += 719468; // from 1 March 0
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(z - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned marchMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * marchMonth + 2) / 5 + 1;
    const unsigned month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
    const int64_t year = static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

void appendDigits(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    out.append(static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))), '0');
    out += digits;
}

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string property(std::string_view name, std::string_view value) {
    std::string line(name);
    line += ':';
    line += value;
    return foldedLine(line);
}

} // namespace

std::string stampOf(int64_t secondsSinceEpoch) {
    constexpr int64_t secondsPerDay = 86400;
    int64_t days = secondsSinceEpoch / secondsPerDay;
    int64_t seconds = secondsSinceEpoch % secondsPerDay;
    if (seconds < 0) {
        seconds += secondsPerDay;
        --days;
    }
    const CivilDate date = civilFromDays(days);
    std::string out;
    appendDigits(out, date.year, 4);
    appendDigits(out, date.month, 2);
    appendDigits(out, date.day, 2);
    out += 'T';
    appendDigits(out, seconds / 3600, 2);
    appendDigits(out, seconds / 60 % 60, 2);
    appendDigits(out, seconds % 60, 2);
    out += 'Z';
    return out;
}

std::string stampNow() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        const std::string_view text(epoch);
        int64_t seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
            return stampOf(seconds);
        }
    }
    return stampOf(static_cast<int64_t>(std::time(nullptr)));
}

std::string escapedText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string foldedLine(std::string_view line) {
    std::string out;
    std::size_t room = octetsPerLine;
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && isUtf8Continuation(line[cut])) {
            --cut;
        }
        out += line.substr(0, cut);
        out += lineEnd;
        out += ' ';
        line.remove_prefix(cut);
        room = octetsPerLine - 1; // the blank that starts a continuation counts
    }
    out += line;
    out += lineEnd;
    return out;
}

std::string dateValue(int32_t day) {
    const CivilDate date = civilFromDays(static_cast<int64_t>(day) - dayOfUnixEpoch);
    std::string out;
    appendDigits(out, date.year, 4);
    appendDigits(out, date.month, 2);
    appendDigits(out, date.day, 2);
    return out;
}

std::string observanceUid(int32_t day, const Observance& observance) {
    std::string uid = dateValue(day);
    uid += '-';
    uid += traditionKeyword(observance.tradition);
    uid += '-';
    // Letters and digits of the name as they are; any other byte, accented letters included,
    // as a dash or its hexadecimal value, so that every name keeps a UID of its own.
    constexpr char hex[] = "0123456789abcdef";
    for (const char c : std::string_view(observance.english)) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 && byte < 0x80) {
            uid += static_cast<char>(std::tolower(byte));
        } else if (byte < 0x80) {
            uid += '-';
        } else {
            uid += hex[byte >> 4];
            uid += hex[byte & 0xF];
        }
    }
    if (observance.dayOfFeast != 0) {
        uid += '-';
        uid += std::to_string(observance.dayOfFeast);
    }
    uid += domain;
    return uid;
}

std::string calendarStart(std::string_view name) {
    return std::string("BEGIN:VCALENDAR") + std::string(lineEnd) + property("VERSION", "2.0") +
           property("PRODID", "-//DayGlass//DayGlass " DAYGLASS_VERSION "//EN") +
           property("CALSCALE", "GREGORIAN") + property("X-WR-CALNAME", escapedText(name));
}

std::string eventText(const DayEvent& event, std::string_view stamp) {
    std::string out = "BEGIN:VEVENT";
    out += lineEnd;
    out += property("UID", event.uid);
    out += property("DTSTAMP", stamp);
    out += property("DTSTART;VALUE=DATE", dateValue(event.day));
    out += property("DTEND;VALUE=DATE", dateValue(event.day + 1));
    out += property("SUMMARY", escapedText(event.summary));
    out += property("CATEGORIES", escapedText(event.category));
    if (!event.description.empty()) {
        out += property("DESCRIPTION", escapedText(event.description));
    }
    out += property("TRANSP", "TRANSPARENT");
    out += "END:VEVENT";
    out += lineEnd;
    return out;
}

std::string calendarEnd() {
    return std::string("END:VCALENDAR") + std::string(lineEnd);
}

} // namespace ical
