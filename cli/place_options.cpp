#include "cli/place_options.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr int secondsPerMinute = 60;
constexpr int minutesPerHour = 60;

double parseDegrees(std::string_view text, std::string_view what, double greatest) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        throw UsageError(std::string(what) + " " + quotedArgument(text) +
                         " is not a number of degrees");
    }
    if (std::fabs(value) > greatest) {
        throw UsageError(std::string(what) + " " + quotedArgument(text) + " is outside -" +
                         std::to_string(static_cast<int>(greatest)) + " to " +
                         std::to_string(static_cast<int>(greatest)));
    }
    return value;
}

std::string twoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

} // namespace

void PlaceOptions::addTo(std::vector<Option>& options) {
    options.push_back(
        {"--place", 1, [this](Arguments v) { name = v[0]; }, "--place takes a place's NAME"});
    options.push_back({"--lat", 1, [this](Arguments v) { latitude = v[0]; },
                       "--lat takes a latitude in degrees"});
    options.push_back({"--lon", 1, [this](Arguments v) { longitude = v[0]; },
                       "--lon takes a longitude in degrees"});
    options.push_back({"--tz", 1, [this](Arguments v) { zone = v[0]; }, "--tz takes a time ZONE"});
}

Place PlaceOptions::place() const {
    const bool anyPosition = !latitude.empty() || !longitude.empty() || !zone.empty();
    if (!name.empty() && anyPosition) {
        throw UsageError("give --place or --lat, --lon and --tz, not both");
    }
    if (!name.empty()) {
        if (const Place* const found = placeNamed(systemPlaces(), name)) {
            return *found;
        }
        throw UsageError("unknown place " + quotedArgument(name) +
                         " ('dayglass-cli places' lists them)");
    }
    if (anyPosition) {
        if (latitude.empty() || longitude.empty() || zone.empty()) {
            throw UsageError("a place is given by --lat, --lon and --tz together");
        }
        const double lat = parseDegrees(latitude, "--lat", greatestLatitude);
        const double lon = parseDegrees(longitude, "--lon", greatestLongitude);
        if (!isKnownZone(zone)) {
            throw UsageError("unknown time zone " + quotedArgument(zone));
        }
        return {
            std::string(latitude) + "," + std::string(longitude), {lat, lon}, std::string(zone)};
    }
    const auto machine = machineZone();
    if (!machine) {
        throw UsageError("no place given and the machine has no time zone: give --place NAME "
                         "or --lat, --lon and --tz");
    }
    if (const Place* const found = placeOfZone(systemPlaces(), *machine)) {
        return *found;
    }
    throw UsageError("no place given and the machine's zone " + *machine +
                     " has no place: give --place NAME or --lat, --lon and --tz");
}

std::string clockText(const LocalClock& clock, int32_t n) {
    std::string text = twoDigits(clock.hour) + ":" + twoDigits(clock.minute);
    if (clock.dayNumber > n) {
        text += "+1";
    } else if (clock.dayNumber < n) {
        text += "-1";
    }
    return text;
}

std::string offsetText(int32_t offsetSeconds) {
    const int minutes = std::abs(offsetSeconds) / secondsPerMinute;
    return (offsetSeconds < 0 ? "-" : "+") + twoDigits(minutes / minutesPerHour) + ":" +
           twoDigits(minutes % minutesPerHour);
}

std::string durationText(double seconds) {
    const auto minutes = static_cast<int>(std::lround(seconds / secondsPerMinute));
    return twoDigits(minutes / minutesPerHour) + ":" + twoDigits(minutes % minutesPerHour);
}
