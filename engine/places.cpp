#include "engine/places.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "cp1252/cp1252.h"
#include "engine/local_time.h"

namespace {

constexpr std::string_view zoneTables[] = {"zone1970.tab", "zone.tab"};
constexpr double minutesPerDegree = 60.0;
constexpr double secondsPerDegree = 3600.0;

// Digits after the sign: DDMM or DDMMSS for a latitude, DDDMM or DDDMMSS for a longitude.
std::optional<double> degreesOfIso6709(std::string_view text, std::size_t degreeDigits) {
    if (text.size() != 1 + degreeDigits + 2 && text.size() != 1 + degreeDigits + 4) {
        return std::nullopt;
    }
    if (text[0] != '+' && text[0] != '-') {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    if (!std::all_of(digits.begin(), digits.end(), cp1252::isDigit)) {
        return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            value = value * 10 + (digits[i] - '0');
        }
        return static_cast<double>(value);
    };
    double degrees = number(0, degreeDigits) + number(degreeDigits, 2) / minutesPerDegree;
    if (digits.size() == degreeDigits + 4) {
        degrees += number(degreeDigits + 2, 2) / secondsPerDegree;
    }
    return text[0] == '-' ? -degrees : degrees;
}

// "+4230+00131": the latitude's sign starts it, the longitude's sign splits it.
std::optional<GeoPosition> positionOfIso6709(std::string_view text) {
    const std::size_t split = text.find_first_of("+-", 1);
    if (split == std::string_view::npos) {
        return std::nullopt;
    }
    constexpr std::size_t latitudeDegreeDigits = 2;
    constexpr std::size_t longitudeDegreeDigits = 3;
    const auto latitude = degreesOfIso6709(text.substr(0, split), latitudeDegreeDigits);
    const auto longitude = degreesOfIso6709(text.substr(split), longitudeDegreeDigits);
    if (!latitude || !longitude) {
        return std::nullopt;
    }
    return GeoPosition{*latitude, *longitude};
}

// America/Argentina/Buenos_Aires: "Buenos Aires".
std::string cityOfZone(std::string_view zone) {
    std::string city(zone.substr(zone.rfind('/') + 1));
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

std::string folded(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return out;
}

std::vector<Place> readSystemPlaces() {
    std::vector<Place> places;
    for (const std::string_view table : zoneTables) {
        std::ifstream file(zoneDatabaseFolder() + "/" + std::string(table));
        const std::string text(std::istreambuf_iterator<char>(file), {});
        for (Place& place : placesOfZoneTable(text)) {
            if (placeOfZone(places, place.zone) == nullptr) {
                places.push_back(std::move(place));
            }
        }
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.name < b.name; });
    return places;
}

} // namespace

std::vector<Place> placesOfZoneTable(std::string_view text) {
    std::vector<Place> places;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // codes, coordinates, zone and a comment, TAB between them
        std::istringstream fields(line);
        std::string codes;
        std::string coordinates;
        std::string zone;
        if (!std::getline(fields, codes, '\t') || !std::getline(fields, coordinates, '\t') ||
            !std::getline(fields, zone, '\t')) {
            continue;
        }
        if (const auto position = positionOfIso6709(coordinates); position && !zone.empty()) {
            places.push_back({cityOfZone(zone), *position, zone});
        }
    }
    return places;
}

const std::vector<Place>& systemPlaces() {
    static const std::vector<Place> places = readSystemPlaces();
    return places;
}

const Place* placeNamed(const std::vector<Place>& places, std::string_view name) {
    const auto found = std::find_if(places.begin(), places.end(), [&](const Place& place) {
        return cp1252::equalIgnoringAsciiCase(place.name, name);
    });
    return found == places.end() ? nullptr : &*found;
}

std::vector<const Place*> placesContaining(const std::vector<Place>& places,
                                           std::string_view text) {
    const std::string wanted = folded(text);
    std::vector<const Place*> found;
    for (const Place& place : places) {
        if (folded(place.name).find(wanted) != std::string::npos) {
            found.push_back(&place);
        }
    }
    return found;
}

const Place* placeOfZone(const std::vector<Place>& places, std::string_view zone) {
    const auto found = std::find_if(places.begin(), places.end(),
                                    [&](const Place& place) { return place.zone == zone; });
    return found == places.end() ? nullptr : &*found;
}
