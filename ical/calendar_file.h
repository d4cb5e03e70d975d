#pragma once
// Calendar files (iCalendar, RFC 5545): whole-day events, and events at a moment of a zone's
// local time with the zone described, written as the RFC has them, for dayglass-cli and the
// desktop's Save as calendar file alike. Text is UTF-8; every line ends
// with CRLF and is folded before 75 octets, never inside a UTF-8 sequence.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/local_time.h"
#include "engine/observances.h"

namespace ical {

// One whole-day event.
struct DayEvent {
    int32_t day;                       // its day number
    std::string_view summary;          // its name, UTF-8
    std::string_view category;         // the tradition or kind it belongs to
    std::string_view uid;              // the same for the same event from one run to the next
    std::string_view description = {}; // a note on it, UTF-8; none when empty
};

// An event at a moment of local time, which takes no time (a candle-lighting).
struct TimedEvent {
    LocalClock start;          // its day number, hour and minute on the zone's clocks
    std::string_view zone;     // the tz database's name of the zone, as timeZoneText has it
    std::string_view summary;  // its name, UTF-8
    std::string_view category; // the tradition it belongs to
    std::string_view uid;      // the same for the same event from one run to the next
    std::string_view location; // the place's name, UTF-8
};

// The time stamp of every event, "YYYYMMDDTHHMMSSZ": SOURCE_DATE_EPOCH's seconds when that is
// set to a whole number, so that a file can be made again byte for byte, else now.
std::string stampNow();
std::string stampOf(int64_t secondsSinceEpoch);

// BEGIN:VCALENDAR and the calendar's own properties; `name` is shown by clients that read it.
std::string calendarStart(std::string_view name);
std::string eventText(const DayEvent& event, std::string_view stamp);
std::string timedEventText(const TimedEvent& event, std::string_view stamp);
// The VTIMEZONE of a zone that timed events name: one observance for each of the changes,
// the first being how the clocks stand from the first moment described.
std::string timeZoneText(std::string_view zone, std::span<const ZoneChange> changes);
std::string calendarEnd();

// TEXT as a property value: backslash, semicolon and comma escaped, line breaks as \n.
std::string escapedText(std::string_view text);
// A content line folded before 75 octets, each part ended by CRLF.
std::string foldedLine(std::string_view line);

// The proleptic Gregorian date, YYYYMMDD, of a day number (iCalendar's one calendar).
std::string dateValue(int32_t day);

// A UID for an observance: its Gregorian date, its tradition, its English name, and the
// day of a feast kept several days.
std::string observanceUid(int32_t day, const Observance& observance);
// A UID for a timed event: its day's Gregorian date, its category, its English name and its
// place.
std::string timedUid(int32_t day, std::string_view category, std::string_view englishName,
                     std::string_view place);

} // namespace ical
