// The sun's position and its crossings of an altitude, by the equations of the NOAA solar
// calculator (after Jean Meeus, "Astronomical Algorithms", 2nd ed., chapters 25 and 28):
// within a minute of the times of a full ephemeris between the polar circles.

#include <cmath>
#include <numbers>

#include "engine/calendar.h"
#include "engine/sky.h"

namespace {

constexpr double secondsPerDay = 86400.0;
constexpr double halfDay = secondsPerDay / 2;
constexpr double julianDayOfUnixEpoch = 2440587.5; // 1 January 1970, 00:00 UT
constexpr double julianDayOfJ2000 = 2451545.0;     // 1 January 2000, 12:00 TT
constexpr double daysPerJulianCentury = 36525.0;
constexpr int32_t dayNumberOfUnixEpoch = 719165; // 1 January 1970
// The sun's hour angle turns 360° a day: 240 seconds a degree.
constexpr double secondsPerDegreeOfHourAngle = secondsPerDay / 360.0;
// An event is refined this many times from the noon's position; the third step moves it by
// less than a second.
constexpr int refinements = 4;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

double julianCenturiesOf(double moment) {
    return (julianDayOfUnixEpoch + moment / secondsPerDay - julianDayOfJ2000) /
           daysPerJulianCentury;
}

struct SolarPosition {
    double declination;    // degrees
    double equationOfTime; // seconds that the sundial is ahead of the mean sun
};

// Meeus chapter 25, the lower-accuracy method, with chapter 28's equation of time.
SolarPosition solarPositionAt(double moment) {
    const double t = julianCenturiesOf(moment);
    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double m = radians(meanAnomaly);
    const double centre = std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(2 * m) * (0.019993 - 0.000101 * t) + std::sin(3 * m) * 0.000289;
    const double trueLongitude = meanLongitude + centre;
    const double node = radians(125.04 - 1934.136 * t);
    const double apparentLongitude = trueLongitude - 0.00569 - 0.00478 * std::sin(node);
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = radians(meanObliquity + 0.00256 * std::cos(node));
    const double declination =
        degrees(std::asin(std::sin(obliquity) * std::sin(radians(apparentLongitude))));
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double l0 = radians(meanLongitude);
    const double e = eccentricity;
    const double equation = y * std::sin(2 * l0) - 2 * e * std::sin(m) +
                            4 * e * y * std::sin(m) * std::cos(2 * l0) -
                            0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
    return {declination, degrees(equation) * secondsPerDegreeOfHourAngle};
}

// The mean sun's transit of the place's meridian nearest to a moment.
double meanNoonNear(GeoPosition at, double moment) {
    const double midnight = std::floor(moment / secondsPerDay) * secondsPerDay;
    double noon = midnight + halfDay - at.longitude * secondsPerDegreeOfHourAngle;
    while (noon < moment - halfDay) {
        noon += secondsPerDay;
    }
    while (noon > moment + halfDay) {
        noon -= secondsPerDay;
    }
    return noon;
}

// The cosine of the hour angle at which the sun's centre stands at the altitude.
double cosineOfHourAngle(GeoPosition at, double declination, double altitude) {
    const double phi = radians(at.latitude);
    const double delta = radians(declination);
    return (std::sin(radians(altitude)) - std::sin(phi) * std::sin(delta)) /
           (std::cos(phi) * std::cos(delta));
}

struct Crossing {
    std::optional<double> moment;
    PolarState polar = PolarState::none;
};

// side: -1 for the rising before noon, +1 for the setting after it.
Crossing crossingOf(GeoPosition at, double meanNoon, double altitude, int side) {
    double moment = meanNoon;
    for (int step = 0; step < refinements; ++step) {
        const SolarPosition sun = solarPositionAt(moment);
        const double cosine = cosineOfHourAngle(at, sun.declination, altitude);
        if (cosine > 1.0) {
            return {std::nullopt, PolarState::polarNight};
        }
        if (cosine < -1.0) {
            return {std::nullopt, PolarState::polarDay};
        }
        const double hourAngle = degrees(std::acos(cosine));
        moment = meanNoon - sun.equationOfTime + side * hourAngle * secondsPerDegreeOfHourAngle;
    }
    return {moment, PolarState::none};
}

} // namespace

double universalMidnightOf(int32_t n) {
    return static_cast<double>(n - dayNumberOfUnixEpoch) * secondsPerDay;
}

SunCrossing sunCrossing(GeoPosition at, double localNoon, double altitude) {
    const double meanNoon = meanNoonNear(at, localNoon);
    const Crossing rising = crossingOf(at, meanNoon, altitude, -1);
    const Crossing setting = crossingOf(at, meanNoon, altitude, +1);
    const PolarState polar = rising.polar != PolarState::none ? rising.polar : setting.polar;
    return {rising.moment, setting.moment, polar};
}

SunDay sunDayOf(GeoPosition at, int32_t n, int32_t offsetSeconds) {
    const double localNoon = universalMidnightOf(n) + halfDay - offsetSeconds;
    const SunCrossing sun = sunCrossing(at, localNoon, sunriseAltitude);
    const SunCrossing dusk = sunCrossing(at, localNoon, civilDuskAltitude);
    double length = 0;
    if (sun.rising && sun.setting) {
        length = *sun.setting - *sun.rising;
    } else if (sun.polar == PolarState::polarDay) {
        length = secondsPerDay;
    }
    return {sun.rising, sun.setting, dusk.setting, length, sun.polar};
}

int32_t dayFromSunset(GeoPosition at, int32_t n, int32_t offsetSeconds, double moment) {
    const SunDay sun = sunDayOf(at, n, offsetSeconds);
    return sun.sunset && moment >= *sun.sunset ? n + 1 : n;
}
