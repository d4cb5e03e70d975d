#pragma once
// The sky over a place: sunrise, sunset, dusk and the moon's phases, as moments of Universal
// Time, and the Jewish times read from them. Pure arithmetic: the caller turns the moments
// into local clock times through the place's time zone (engine/local_time.h).
//
// A moment is the seconds since 1 January 1970, 00:00 UT, the start of day number 719165.

#include <cstdint>
#include <optional>
#include <vector>

// North and east are positive, in degrees.
struct GeoPosition {
    double latitude;
    double longitude;
};

// The moment that day number n begins at 00:00 UT.
double universalMidnightOf(int32_t n);

// The altitudes of the sun's centre that the events of a day are reckoned at, in degrees.
// Sunrise and sunset: the upper limb on the horizon, 16' of semi-diameter and 34' of standard
// refraction below it.
inline constexpr double sunriseAltitude = -0.8333;
inline constexpr double civilDuskAltitude = -6.0;
// The end of Shabbat and the festivals: three small stars seen, the sun 8.5° down.
inline constexpr double havdalahAltitude = -8.5;

// Whether the sun stays up or down the whole of a day at a place.
enum class PolarState : int16_t { none, polarDay, polarNight };

// The sun's crossing of an altitude on the day whose local noon is near `localNoon`, rising
// in the morning and setting in the evening; nothing when the sun stays above or below it.
struct SunCrossing {
    std::optional<double> rising;
    std::optional<double> setting;
    PolarState polar = PolarState::none; // when the crossing is missing, which way
};
SunCrossing sunCrossing(GeoPosition at, double localNoon, double altitude);

struct SunDay {
    std::optional<double> sunrise;
    std::optional<double> sunset;
    std::optional<double> civilDusk;
    double dayLengthSeconds; // 0 through a polar night, a whole day through a polar day
    PolarState polar;        // none when the day has both a sunrise and a sunset
};
// The sun on day number n at a place whose clocks are offsetSeconds ahead of UT at noon.
SunDay sunDayOf(GeoPosition at, int32_t n, int32_t offsetSeconds);

enum class MoonPhase : int16_t { newMoon, firstQuarter, fullMoon, lastQuarter };
struct MoonPhaseEvent {
    MoonPhase phase;
    double moment;
};
// The phases whose moments lie in [from, to), in order.
std::vector<MoonPhaseEvent> moonPhasesBetween(double from, double to);

// Terrestrial Time less Universal Time, in seconds, near the decimal year given.
double deltaTSeconds(double decimalYear);

// The day whose Hebrew and Islamic dates a moment of day number n's local day carries, those
// days beginning at sunset: n before the day's sunset, n + 1 from it. A day without a sunset
// keeps its own dates.
int32_t dayFromSunset(GeoPosition at, int32_t n, int32_t offsetSeconds, double moment);
