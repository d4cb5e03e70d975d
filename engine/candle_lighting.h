#pragma once
// Candle-lighting before Shabbat and the festivals, and havdalah at their end, from the sun
// over a place. The rest days are Shabbat and the festival days kept outside the Land of
// Israel (two days of Rosh Hashana, Yom Kippur, the first two and last two days of Sukkot
// and Pesach, two of Shavuot), or in it, where the festivals but Rosh Hashana keep one day.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/observances.h"
#include "engine/sky.h"

// Minutes before sunset that the candles are lit: the common custom, and Jerusalem's.
inline constexpr int16_t usualCandleMinutes = 18;
inline constexpr int16_t jerusalemCandleMinutes = 40;

// The candle-lighting's minutes before sunset by the custom of a place of that name.
int16_t customaryCandleMinutes(std::string_view placeName);

struct CandleRule {
    int16_t candleMinutes = usualCandleMinutes;
    // Minutes after sunset for havdalah; without them, when the sun is havdalahAltitude down.
    std::optional<int16_t> havdalahMinutes;
};

// Whether work rests on day number n: a Saturday or a festival day.
bool isRestDay(int32_t n, Schedule schedule);

enum class RestDayMark : int16_t {
    candleLighting, // before sunset; after nightfall when a rest day is already on
    havdalah,
};
struct RestDayTime {
    RestDayMark mark;
    std::optional<double> moment; // nothing when the sun gives no such time that day
};

// The candle-lighting and havdalah of day number n at a place whose clocks are offsetSeconds
// ahead of UT at noon: candle-lighting when a rest day begins in the evening, havdalah when
// one ends; both on a festival day followed by Shabbat are only the candles.
std::vector<RestDayTime> restDayTimesOn(GeoPosition at, int32_t n, int32_t offsetSeconds,
                                        const CandleRule& rule,
                                        Schedule schedule = Schedule::diaspora);
