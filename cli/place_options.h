#pragma once
// The place of the commands that read the sky: --place NAME, or --lat, --lon and --tz for
// any other, else the place of the machine's zone.

#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "engine/local_time.h"
#include "engine/places.h"

struct PlaceOptions {
    std::string_view name;
    std::string_view latitude;
    std::string_view longitude;
    std::string_view zone;

    // Adds --place, --lat, --lon and --tz to a command's options.
    void addTo(std::vector<Option>& options);
    // The place they give; refuses an unknown place or zone and a position off the globe.
    Place place() const;
};

// A local time as "HH:MM", with "+1" or "-1" when it falls on the day after or before day n.
std::string clockText(const LocalClock& clock, int32_t n);
// "+02:00"
std::string offsetText(int32_t offsetSeconds);
// A length of time as "HH:MM", to the nearest minute.
std::string durationText(double seconds);
