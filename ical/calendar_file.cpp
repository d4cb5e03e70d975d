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
constexpr int64_t secondsPerMinute = 60;
constexpr int64_t secondsPerHour = 3600;
constexpr int64_t secondsPerDay = 86400;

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

// Letters and digits of a name as they are; any other byte, accented letters included, as a
// dash or its hexadecimal value, so that every name keeps a UID of its own.
void appendUidWord(std::string& uid, std::string_view name) {
    constexpr char hex[] = "0123456789abcdef";
    for (const char c : name) {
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
}

// YYYYMMDD
void appendDate(std::string& out, const CivilDate& date) {
    appendDigits(out, date.year, 4);
    appendDigits(out, date.month, 2);
    appendDigits(out, date.day, 2);
}

// HHMMSS of the seconds into a day.
void appendTimeOfDay(std::string& out, int64_t seconds) {
    appendDigits(out, seconds / secondsPerHour, 2);
    appendDigits(out, seconds / secondsPerMinute % 60, 2);
    appendDigits(out, seconds % secondsPerMinute, 2);
}

// A UTC offset as the RFC writes it: +HHMM, or +HHMMSS when it has seconds (local mean times).
std::string offsetValue(int32_t offsetSeconds) {
    std::string out(1, offsetSeconds < 0 ? '-' : '+');
    const int32_t magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    appendDigits(out, magnitude / secondsPerHour, 2);
    appendDigits(out, magnitude / secondsPerMinute % 60, 2);
    if (magnitude % secondsPerMinute != 0) {
        appendDigits(out, magnitude % secondsPerMinute, 2);
    }
    return out;
}

std::string property(std::string_view name, std::string_view value) {
    std::string line(name);
    line += ':';
    line += value;
    return foldedLine(line);
}

} // namespace

std::string stampOf(int64_t secondsSinceEpoch) {
    int64_t days = secondsSinceEpoch / secondsPerDay;
    int64_t seconds = secondsSinceEpoch % secondsPerDay;
    if (seconds < 0) {
        seconds += secondsPerDay;
        --days;
    }
    const CivilDate date = civilFromDays(days);
    std::string out;
    appendDate(out, date);
    out += 'T';
    appendTimeOfDay(out, seconds);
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
    appendDate(out, date);
    return out;
}

std::string observanceUid(int32_t day, const Observance& observance) {
    std::string uid = dateValue(day);
    uid += '-';
    uid += traditionKeyword(observance.tradition);
    uid += '-';
    appendUidWord(uid, observance.english);
    if (observance.dayOfFeast != 0) {
        uid += '-';
        uid += std::to_string(observance.dayOfFeast);
    }
    uid += domain;
    return uid;
}

std::string timedUid(int32_t day, std::string_view category, std::string_view englishName,
                     std::string_view place) {
    std::string uid = dateValue(day);
    uid += '-';
    uid += category;
    uid += '-';
    appendUidWord(uid, englishName);
    uid += '-';
    appendUidWord(uid, place);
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

std::string timedEventText(const TimedEvent& event, std::string_view stamp) {
    std::string start = dateValue(event.start.dayNumber);
    start += 'T';
    appendTimeOfDay(start,
                    event.start.hour * secondsPerHour + event.start.minute * secondsPerMinute);
    std::string out = "BEGIN:VEVENT";
    out += lineEnd;
    out += property("UID", event.uid);
    out += property("DTSTAMP", stamp);
    out += property("DTSTART;TZID=" + std::string(event.zone), start);
    out += property("SUMMARY", escapedText(event.summary));
    out += property("CATEGORIES", escapedText(event.category));
    out += property("LOCATION", escapedText(event.location));
    out += property("TRANSP", "TRANSPARENT");
    out += "END:VEVENT";
    out += lineEnd;
    return out;
}

std::string timeZoneText(std::string_view zone, std::span<const ZoneChange> changes) {
    std::string out = "BEGIN:VTIMEZONE";
    out += lineEnd;
    out += property("TZID", zone);
    for (const ZoneChange& change : changes) {
        const std::string_view kind = change.after.daylight ? "DAYLIGHT" : "STANDARD";
        // An observance starts at the local time that the clocks showed before it.
        const int64_t local = change.moment + change.offsetBefore;
        const int64_t day = local >= 0 ? local / secondsPerDay : (local + 1) / secondsPerDay - 1;
        std::string onset;
        appendDate(onset, civilFromDays(day));
        onset += 'T';
        appendTimeOfDay(onset, local - day * secondsPerDay);
        out += property("BEGIN", kind);
        out += property("DTSTART", onset);
        out += property("TZOFFSETFROM", offsetValue(change.offsetBefore));
        out += property("TZOFFSETTO", offsetValue(change.after.offsetSeconds));
        if (!change.after.abbreviation.empty()) {
            out += property("TZNAME", escapedText(change.after.abbreviation));
        }
        out += property("END", kind);
    }
    out += "END:VTIMEZONE";
    out += lineEnd;
    return out;
}

std::string calendarEnd() {
    return std::string("END:VCALENDAR") + std::string(lineEnd);
}

} // namespace ical
