#pragma once
// Places: a name, a position and a time zone. The system's time-zone database lists one
// place for each of its zones, with the coordinates of the zone's city (ISO 6709) in its
// zone tables zone1970.tab and zone.tab; the place takes the city's name from the zone's,
// America/New_York being "New York".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sky.h"

struct Place {
    std::string name; // ASCII, as the zone's name writes it, '_' read as a blank
    GeoPosition position;
    std::string zone;
};

// The places of a zone table's text, in its order; lines that are not a zone's are passed by.
std::vector<Place> placesOfZoneTable(std::string_view text);

// The places of the system's zone tables (TZDIR, else /usr/share/zoneinfo): those of
// zone1970.tab, then the zones of zone.tab that it lacks, each zone once, sorted by name.
// Read once.
const std::vector<Place>& systemPlaces();

// The place of that name, in any case; nothing when there is none.
const Place* placeNamed(const std::vector<Place>& places, std::string_view name);
// The places whose names hold text, in any case, in their order.
std::vector<const Place*> placesContaining(const std::vector<Place>& places, std::string_view text);
// The place of a zone.
const Place* placeOfZone(const std::vector<Place>& places, std::string_view zone);

// The latitudes and longitudes that a place may have, in degrees.
inline constexpr double greatestLatitude = 90.0;
inline constexpr double greatestLongitude = 180.0;
