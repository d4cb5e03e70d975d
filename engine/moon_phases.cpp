// The moon's phases by Jean Meeus, "Astronomical Algorithms" (2nd ed.), chapter 49: the mean
// phase, its periodic terms and the planetary arguments, good to a few seconds of Terrestrial
// Time over centuries; Universal Time then by the polynomials of ΔT of Espenak and Meeus
// ("Five Millennium Canon of Solar Eclipses", NASA TP-2006-214141).

#include <array>
#include <cmath>
#include <numbers>

#include "engine/sky.h"

namespace {

constexpr double secondsPerDay = 86400.0;
constexpr double julianDayOfUnixEpoch = 2440587.5;
constexpr double synodicMonth = 29.530588861;        // days, Meeus (49.1)
constexpr double firstNewMoonOf2000 = 2451550.09766; // JDE of phase k = 0, 6 January 2000
constexpr double lunationsPerCentury = 1236.85;
constexpr double daysPerJulianYear = 365.25;
constexpr double julianDayOfJ2000 = 2451545.0;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// One periodic term: coefficient × E^power × sin(a·M + b·M' + c·F + d·Ω).
struct Term {
    double coefficient;
    int eccentricityPower;
    int sunAnomaly;
    int moonAnomaly;
    int latitudeArgument;
    int node;
};

// Meeus table 49.A, new moon; the full moon's differs only in its first coefficients.
constexpr std::array<Term, 25> newMoonTerms{{
    {-0.40720, 0, 0, 1, 0, 0}, {0.17241, 1, 1, 0, 0, 0},    {0.01608, 0, 0, 2, 0, 0},
    {0.01039, 0, 0, 0, 2, 0},  {0.00739, 1, -1, 1, 0, 0},   {-0.00514, 1, 1, 1, 0, 0},
    {0.00208, 2, 2, 0, 0, 0},  {-0.00111, 0, 0, 1, -2, 0},  {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},  {-0.00042, 0, 0, 3, 0, 0},   {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0},  {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0},   {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0},    {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
}};

constexpr std::array<Term, 25> fullMoonTerms{{
    {-0.40614, 0, 0, 1, 0, 0}, {0.17302, 1, 1, 0, 0, 0},    {0.01614, 0, 0, 2, 0, 0},
    {0.01043, 0, 0, 0, 2, 0},  {0.00734, 1, -1, 1, 0, 0},   {-0.00515, 1, 1, 1, 0, 0},
    {0.00209, 2, 2, 0, 0, 0},  {-0.00111, 0, 0, 1, -2, 0},  {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},  {-0.00042, 0, 0, 3, 0, 0},   {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0},  {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0},   {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0},    {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
}};

constexpr std::array<Term, 25> quarterTerms{{
    {-0.62801, 0, 0, 1, 0, 0}, {0.17172, 1, 1, 0, 0, 0},    {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},  {0.00804, 0, 0, 0, 2, 0},    {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},  {-0.00180, 0, 0, 1, -2, 0},  {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0}, {-0.00034, 1, -1, 2, 0, 0},  {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0}, {-0.00028, 2, 2, 1, 0, 0},   {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1}, {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0}, {0.00004, 0, -2, 1, 0, 0},   {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},  {0.00002, 0, 0, 2, -2, 0},   {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
}};

// The planetary arguments A1 to A14: constant, rate per lunation, and their coefficients.
struct PlanetaryTerm {
    double constant;
    double perLunation;
    double coefficient;
};
constexpr std::array<PlanetaryTerm, 14> planetaryTerms{{
    {299.77, 0.107408, 0.000325},
    {251.88, 0.016321, 0.000165},
    {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126},
    {84.66, 18.206239, 0.000110},
    {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},
    {154.84, 7.306860, 0.000056},
    {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},
    {291.34, 1.844379, 0.000040},
    {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035},
    {331.55, 3.592518, 0.000023},
}};
// A1 has a term in T² too.
constexpr double firstArgumentSquareTerm = -0.009173;

double sumOfTerms(const std::array<Term, 25>& terms, double e, double m, double mPrime, double f,
                  double omega) {
    double sum = 0;
    for (const Term& term : terms) {
        const double angle = term.sunAnomaly * m + term.moonAnomaly * mPrime +
                             term.latitudeArgument * f + term.node * omega;
        sum += term.coefficient * std::pow(e, term.eccentricityPower) * std::sin(angle);
    }
    return sum;
}

// The Julian Ephemeris Day of phase k: an integer for a new moon, + 0.25 first quarter,
// + 0.5 full moon, + 0.75 last quarter.
double julianEphemerisDayOfPhase(double k, MoonPhase phase) {
    const double t = k / lunationsPerCentury;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    const double mean = firstNewMoonOf2000 + synodicMonth * k + 0.00015437 * t2 - 0.000000150 * t3 +
                        0.00000000073 * t4;
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    const double m = radians(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    const double mPrime =
        radians(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
    const double f =
        radians(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
    const double omega = radians(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);
    double correction = 0;
    switch (phase) {
    case MoonPhase::newMoon:
        correction = sumOfTerms(newMoonTerms, e, m, mPrime, f, omega);
        break;
    case MoonPhase::fullMoon:
        correction = sumOfTerms(fullMoonTerms, e, m, mPrime, f, omega);
        break;
    case MoonPhase::firstQuarter:
    case MoonPhase::lastQuarter: {
        const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mPrime) -
                         0.00002 * std::cos(mPrime - m) + 0.00002 * std::cos(mPrime + m) +
                         0.00002 * std::cos(2 * f);
        correction = sumOfTerms(quarterTerms, e, m, mPrime, f, omega) +
                     (phase == MoonPhase::firstQuarter ? w : -w);
        break;
    }
    }
    double planetary = 0;
    for (std::size_t i = 0; i < planetaryTerms.size(); ++i) {
        const PlanetaryTerm& term = planetaryTerms[i];
        const double argument =
            term.constant + term.perLunation * k + (i == 0 ? firstArgumentSquareTerm * t2 : 0.0);
        planetary += term.coefficient * std::sin(radians(argument));
    }
    return mean + correction + planetary;
}

double momentOfJulianDay(double julianDay) {
    return (julianDay - julianDayOfUnixEpoch) * secondsPerDay;
}

double decimalYearOf(double julianDay) {
    return 2000.0 + (julianDay - julianDayOfJ2000) / daysPerJulianYear;
}

double polynomial(double t, std::initializer_list<double> coefficients) {
    double sum = 0;
    double power = 1;
    for (const double c : coefficients) {
        sum += c * power;
        power *= t;
    }
    return sum;
}

// The long-term parabola of ΔT, Morrison and Stephenson (2004), that the canon uses outside
// its polynomials.
double longTermDeltaT(double y) {
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

} // namespace

double deltaTSeconds(double y) {
    if (y < 1600) {
        return longTermDeltaT(y);
    }
    if (y < 1700) {
        return polynomial(y - 1600, {120, -0.9808, -0.01532, 1.0 / 7129});
    }
    if (y < 1800) {
        return polynomial(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000});
    }
    if (y < 1860) {
        return polynomial(y - 1800, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436,
                                     0.0000121272, -0.0000001699, 0.000000000875});
    }
    if (y < 1900) {
        return polynomial(y - 1860,
                          {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174});
    }
    if (y < 1920) {
        return polynomial(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    }
    if (y < 1941) {
        return polynomial(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
    }
    if (y < 1961) {
        return polynomial(y - 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547});
    }
    if (y < 1986) {
        return polynomial(y - 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718});
    }
    if (y < 2005) {
        return polynomial(y - 2000,
                          {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    }
    if (y < 2050) {
        return polynomial(y - 2000, {62.92, 0.32217, 0.005589});
    }
    if (y < 2150) {
        return longTermDeltaT(y) - 0.5628 * (2150 - y);
    }
    return longTermDeltaT(y);
}

std::vector<MoonPhaseEvent> moonPhasesBetween(double from, double to) {
    std::vector<MoonPhaseEvent> events;
    const double fromJulianDay = julianDayOfUnixEpoch + from / secondsPerDay;
    // A lunation early, so that no phase near `from` is missed.
    double k = std::floor((fromJulianDay - firstNewMoonOf2000) / synodicMonth) - 1;
    constexpr MoonPhase phases[] = {MoonPhase::newMoon, MoonPhase::firstQuarter,
                                    MoonPhase::fullMoon, MoonPhase::lastQuarter};
    for (;; k += 1) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double julianEphemerisDay =
                julianEphemerisDayOfPhase(k + quarter / 4.0, phases[quarter]);
            const double moment = momentOfJulianDay(julianEphemerisDay) -
                                  deltaTSeconds(decimalYearOf(julianEphemerisDay));
            if (moment >= to) {
                return events;
            }
            if (moment >= from) {
                events.push_back({phases[quarter], moment});
            }
        }
    }
}
