#include "engine/local_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <unistd.h>
#include <utility>

#include "cp1252/cp1252.h"
#include "engine/sky.h"

namespace {

constexpr std::string_view defaultZoneFolder = "/usr/share/zoneinfo";
constexpr std::string_view localtimeLink = "/etc/localtime";
// Every file of the database starts with these bytes.
constexpr std::string_view zoneFileMagic = "TZif";
constexpr int32_t secondsPerMinute = 60;
constexpr int32_t secondsPerHour = 3600;
constexpr int32_t secondsPerDay = 86400;
constexpr int32_t dayNumberOfUnixEpoch = 719165; // 1 January 1970

bool isZoneNameCharacter(char c) {
    return cp1252::isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           c == '-' || c == '+' || c == '/';
}

bool isWellFormedZoneName(std::string_view zone) {
    return !zone.empty() && zone.front() != '/' && zone.back() != '/' &&
           zone.find("..") == std::string_view::npos &&
           std::all_of(zone.begin(), zone.end(), isZoneNameCharacter);
}

std::tm brokenDownLocal(double moment) {
    const auto seconds = static_cast<std::time_t>(std::floor(moment));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

ZoneState stateAt(int64_t moment) {
    const auto seconds = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {static_cast<int32_t>(local.tm_gmtoff), local.tm_isdst > 0,
            local.tm_zone != nullptr ? local.tm_zone : ""};
}

bool sameClocks(const ZoneState& a, const ZoneState& b) {
    return a.offsetSeconds == b.offsetSeconds && a.daylight == b.daylight;
}

} // namespace

std::string zoneDatabaseFolder() {
    const char* const folder = std::getenv("TZDIR");
    return folder != nullptr && *folder != '\0' ? folder : std::string(defaultZoneFolder);
}

bool isKnownZone(std::string_view zone) {
    if (!isWellFormedZoneName(zone)) {
        return false;
    }
    std::ifstream file(zoneDatabaseFolder() + "/" + std::string(zone), std::ios::binary);
    std::array<char, zoneFileMagic.size()> start{};
    return file.read(start.data(), start.size()) &&
           std::string_view(start.data(), start.size()) == zoneFileMagic;
}

ZoneClock::ZoneClock(const std::string& zone) {
    if (const char* const tz = std::getenv("TZ")) {
        previousTz_ = tz;
    }
    setenv("TZ", (":" + zone).c_str(), 1);
    tzset();
}

ZoneClock::~ZoneClock() {
    if (previousTz_) {
        setenv("TZ", previousTz_->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

int32_t ZoneClock::offsetAt(double moment) const {
    return static_cast<int32_t>(brokenDownLocal(moment).tm_gmtoff);
}

int32_t ZoneClock::offsetAtNoonOf(int32_t n) const {
    const double noonAsIfUt = universalMidnightOf(n) + secondsPerDay / 2.0;
    // The offset at the moment that would be noon with the offset of noon UT: right unless
    // the clocks change within those hours, which they do at night.
    return offsetAt(noonAsIfUt - offsetAt(noonAsIfUt));
}

LocalClock ZoneClock::clockAt(double moment) const {
    const double minute = std::round(moment / secondsPerMinute) * secondsPerMinute;
    const int32_t offset = offsetAt(minute);
    const auto local = static_cast<int64_t>(minute) + offset;
    const auto days = static_cast<int32_t>(
        local >= 0 ? local / secondsPerDay : (local - secondsPerDay + 1) / secondsPerDay);
    const auto secondsIntoDay = static_cast<int32_t>(local - int64_t{days} * secondsPerDay);
    return {days + dayNumberOfUnixEpoch, static_cast<int16_t>(secondsIntoDay / secondsPerHour),
            static_cast<int16_t>(secondsIntoDay % secondsPerHour / secondsPerMinute), offset};
}

std::vector<ZoneChange> ZoneClock::changesBetween(int64_t from, int64_t to) const {
    ZoneState state = stateAt(from);
    std::vector<ZoneChange> changes{{from, state.offsetSeconds, state}};
    for (int64_t at = from; at < to;) {
        const int64_t next = std::min(at + secondsPerDay, to);
        if (sameClocks(stateAt(next), state)) {
            at = next;
            continue;
        }
        // The clocks are as before at `at` and changed by `next`: halve the span to the
        // second of the change.
        int64_t before = at;
        int64_t changed = next;
        while (changed - before > 1) {
            const int64_t middle = before + (changed - before) / 2;
            (sameClocks(stateAt(middle), state) ? before : changed) = middle;
        }
        ZoneState after = stateAt(changed);
        changes.push_back({changed, state.offsetSeconds, after});
        state = std::move(after);
        at = changed;
    }
    return changes;
}

std::optional<std::string> machineZone() {
    if (const char* const tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        std::string_view zone(tz);
        if (zone.front() == ':') {
            zone.remove_prefix(1);
        }
        if (isKnownZone(zone)) {
            return std::string(zone);
        }
    }
    std::array<char, 4096> target{};
    const ssize_t length =
        readlink(std::string(localtimeLink).c_str(), target.data(), target.size() - 1);
    if (length <= 0) {
        return std::nullopt;
    }
    const std::string_view path(target.data(), static_cast<std::size_t>(length));
    constexpr std::string_view folderMark = "zoneinfo/";
    const std::size_t at = path.rfind(folderMark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view zone = path.substr(at + folderMark.size());
    return isKnownZone(zone) ? std::optional<std::string>(zone) : std::nullopt;
}
