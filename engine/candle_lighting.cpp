#include "engine/candle_lighting.h"

#include <array>

#include "engine/arithmetic.h"
#include "engine/calendar.h"

namespace {

constexpr int16_t saturday = 7;
constexpr int16_t friday = 6;
constexpr double secondsPerMinute = 60.0;
constexpr double halfDay = 43200.0;
constexpr double daysPerHebrewYear = 365.2468;
constexpr int16_t hebrewYearOfDayOne = 3761; // 1 January 1 fell in Hebrew year 3761

// Months as convert() reads them: Tishri 1, Nisan 8, Sivan 10.
struct HebrewDay {
    int16_t month;
    int16_t day;
    bool inIsrael; // a rest day in the Land of Israel too
};
constexpr std::array<HebrewDay, 13> festivalDays{{
    {1, 1, true},
    {1, 2, true},  // Rosh Hashana
    {1, 10, true}, // Yom Kippur
    {1, 15, true},
    {1, 16, false}, // Sukkot
    {1, 22, true},
    {1, 23, false}, // Shemini Atzeret, Simchat Torah
    {8, 15, true},
    {8, 16, false},
    {8, 21, true},
    {8, 22, false}, // Pesach
    {10, 6, true},
    {10, 7, false}, // Shavuot
}};

// The festival days of the Hebrew year that holds day n, kept from one call to the next.
struct FestivalYear {
    int32_t firstDay = 0; // 1 Tishri
    int32_t lastDay = -1;
    std::array<int32_t, festivalDays.size()> days{};
};

FestivalYear festivalYearOf(int32_t n) {
    const DateRegistersKept kept;
    auto y = static_cast<int16_t>(hebrewYearOfDayOne + static_cast<int32_t>(n / daysPerHebrewYear));
    while (hebrewYearStart(static_cast<int16_t>(y + 1)) < n) {
        ++y;
    }
    while (hebrewYearStart(y) >= n) {
        --y;
    }
    FestivalYear year;
    year.firstDay = hebrewYearStart(y) + 1;
    year.lastDay = hebrewYearStart(static_cast<int16_t>(y + 1));
    for (std::size_t i = 0; i < festivalDays.size(); ++i) {
        year.days[i] =
            hebrewYearStart(y) + hebrewDaysIntoYear(y, festivalDays[i].month, festivalDays[i].day);
    }
    return year;
}

bool isFestivalDay(int32_t n, Schedule schedule) {
    static FestivalYear year;
    if (n < year.firstDay || n > year.lastDay) {
        year = festivalYearOf(n);
    }
    for (std::size_t i = 0; i < festivalDays.size(); ++i) {
        if (year.days[i] == n) {
            return schedule == Schedule::diaspora || festivalDays[i].inIsrael;
        }
    }
    return false;
}

std::optional<double> minutesAfter(std::optional<double> moment, double minutes) {
    return moment ? std::optional<double>(*moment + minutes * secondsPerMinute) : std::nullopt;
}

} // namespace

int16_t customaryCandleMinutes(std::string_view placeName) {
    return placeName == "Jerusalem" ? jerusalemCandleMinutes : usualCandleMinutes;
}

bool isRestDay(int32_t n, Schedule schedule) {
    return weekdayOfDayNumber(n) == saturday || isFestivalDay(n, schedule);
}

std::vector<RestDayTime> restDayTimesOn(GeoPosition at, int32_t n, int32_t offsetSeconds,
                                        const CandleRule& rule, Schedule schedule) {
    const bool restToday = isRestDay(n, schedule);
    const bool restTomorrow = isRestDay(n + 1, schedule);
    if (!restToday && !restTomorrow) {
        return {};
    }
    const SunDay sun = sunDayOf(at, n, offsetSeconds);
    const auto nightfall = [&] {
        if (rule.havdalahMinutes) {
            return minutesAfter(sun.sunset, *rule.havdalahMinutes);
        }
        const double localNoon = universalMidnightOf(n) + halfDay - offsetSeconds;
        return sunCrossing(at, localNoon, havdalahAltitude).setting;
    };
    if (!restTomorrow) {
        return {{RestDayMark::havdalah, nightfall()}};
    }
    // No fire is kindled on a rest day: on one that another follows, the candles wait for
    // nightfall, unless it is a Friday festival, when Shabbat's candles come before sunset.
    const bool beforeSunset = !restToday || weekdayOfDayNumber(n) == friday;
    return {{RestDayMark::candleLighting,
             beforeSunset ? minutesAfter(sun.sunset, -rule.candleMinutes) : nightfall()}};
}
