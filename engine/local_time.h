#pragma once
// Local clock times from the system's time-zone database, through the C library: its rules
// give each moment's offset, daylight saving time included.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The database's folder: TZDIR, else /usr/share/zoneinfo.
std::string zoneDatabaseFolder();

// Whether zone names a zone of the system's database: a path below the database's folder
// (TZDIR, else /usr/share/zoneinfo) of letters, digits and "_-+/", with no "..", to a file in
// the database's format. The C library takes any other name for UTC without a word.
bool isKnownZone(std::string_view zone);

// A moment on a local clock, to the minute.
struct LocalClock {
    int32_t dayNumber;
    int16_t hour;
    int16_t minute;
    int32_t offsetSeconds; // ahead of UT
};

// How a zone's clocks stand from a moment on: what calendar files describe a zone by.
struct ZoneState {
    int32_t offsetSeconds;    // ahead of UT
    bool daylight;            // summer time
    std::string abbreviation; // "CEST", "IST", "+03"
};
struct ZoneChange {
    int64_t moment;       // seconds since 1970-01-01 00:00 UT
    int32_t offsetBefore; // the offset until then
    ZoneState after;
};

// While it lives, the C library's local time is the zone's; TZ is then put back as it was.
// One at a time: TZ is the process's own.
class ZoneClock {
  public:
    explicit ZoneClock(const std::string& zone);
    ~ZoneClock();
    ZoneClock(const ZoneClock&) = delete;
    ZoneClock& operator=(const ZoneClock&) = delete;

    // The offset ahead of UT in force at a moment (seconds since 1970-01-01 00:00 UT).
    int32_t offsetAt(double moment) const;
    // The offset in force at noon of day number n on the zone's clocks.
    int32_t offsetAtNoonOf(int32_t n) const;
    // The local time of a moment, to the nearest minute.
    LocalClock clockAt(double moment) const;
    // The clocks as they stand at `from` (a change from their own offset), then each change
    // until `to`, to the second. The clocks are looked at once a day between the changes:
    // two changes less than a day apart that undo each other are not seen.
    std::vector<ZoneChange> changesBetween(int64_t from, int64_t to) const;

  private:
    std::optional<std::string> previousTz_;
};

// The zone the machine runs in: TZ when it names a known zone ("Europe/Paris" or
// ":Europe/Paris"), else the zone that /etc/localtime links to.
std::optional<std::string> machineZone();
