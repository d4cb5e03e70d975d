#pragma once
// observances --candles: candle-lighting and havdalah at a place, beside the observances.

#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/place_options.h"
#include "engine/calendar.h"
#include "engine/candle_lighting.h"
#include "engine/local_time.h"

struct CandleOptions {
    bool wanted = false;
    std::string_view candleMinutes;
    std::string_view havdalahMinutes;
    PlaceOptions place;

    // Adds --candles, --candles-minutes, --havdalah-minutes and the place's options.
    void addTo(std::vector<Option>& options);
    // Whether minutes or a place were given, which only --candles takes.
    bool anyDetailGiven() const;
};

// One candle-lighting or havdalah of a day, its name in a language and its local time.
struct CandleTime {
    RestDayMark mark;
    std::string name;
    std::string time;                // HH:MM, or "-" when the sun gives none that day
    std::optional<LocalClock> clock; // nothing when the sun gives none
};

// "Candle lighting" or "Havdalah" in a language.
std::string_view candleTimeName(RestDayMark mark, int16_t inLanguage);

class CandleTimes {
  public:
    // Refuses minutes out of range and an unknown place.
    CandleTimes(const CandleOptions& options, Schedule schedule);
    const Place& place() const { return place_; }
    std::vector<CandleTime> on(int32_t n, int16_t inLanguage) const;
    // How the place's clocks stand and change from the day before first to the day after
    // last, which covers every candle time of those days.
    std::vector<ZoneChange> zoneChangesOver(int32_t first, int32_t last) const;

  private:
    Place place_;
    CandleRule rule_;
    Schedule schedule_;
    ZoneClock clock_;
};
