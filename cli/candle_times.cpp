#include "cli/candle_times.h"

#include "engine/sky.h"

namespace {

constexpr int32_t mostCandleMinutes = 120;
constexpr int32_t mostHavdalahMinutes = 180;

CandleRule ruleOf(const CandleOptions& options, const Place& place) {
    CandleRule rule{customaryCandleMinutes(place.name), std::nullopt};
    if (!options.candleMinutes.empty()) {
        rule.candleMinutes = static_cast<int16_t>(
            parseIntegerIn(options.candleMinutes, "--candles-minutes", 0, mostCandleMinutes));
    }
    if (!options.havdalahMinutes.empty()) {
        rule.havdalahMinutes = static_cast<int16_t>(
            parseIntegerIn(options.havdalahMinutes, "--havdalah-minutes", 0, mostHavdalahMinutes));
    }
    return rule;
}

} // namespace

std::string_view candleTimeName(RestDayMark mark, int16_t inLanguage) {
    if (mark == RestDayMark::candleLighting) {
        return inLanguage == FRENCH ? "Allumage des bougies" : "Candle lighting";
    }
    return inLanguage == FRENCH ? "Havdala" : "Havdalah";
}

bool CandleOptions::anyDetailGiven() const {
    return !candleMinutes.empty() || !havdalahMinutes.empty() || !place.name.empty() ||
           !place.latitude.empty() || !place.longitude.empty() || !place.zone.empty();
}

void CandleOptions::addTo(std::vector<Option>& options) {
    options.push_back(flag("--candles", wanted));
    options.push_back({"--candles-minutes", 1, [this](Arguments v) { candleMinutes = v[0]; },
                       "--candles-minutes takes a number of minutes"});
    options.push_back({"--havdalah-minutes", 1, [this](Arguments v) { havdalahMinutes = v[0]; },
                       "--havdalah-minutes takes a number of minutes"});
    place.addTo(options);
}

CandleTimes::CandleTimes(const CandleOptions& options, Schedule schedule)
    : place_(options.place.place()), rule_(ruleOf(options, place_)), schedule_(schedule),
      clock_(place_.zone) {}

std::vector<CandleTime> CandleTimes::on(int32_t n, int16_t inLanguage) const {
    std::vector<CandleTime> times;
    for (const RestDayTime& time :
         restDayTimesOn(place_.position, n, clock_.offsetAtNoonOf(n), rule_, schedule_)) {
        const auto clock =
            time.moment ? std::optional<LocalClock>(clock_.clockAt(*time.moment)) : std::nullopt;
        times.push_back({time.mark, std::string(candleTimeName(time.mark, inLanguage)),
                         clock ? clockText(*clock, n) : "-", clock});
    }
    return times;
}

std::vector<ZoneChange> CandleTimes::zoneChangesOver(int32_t first, int32_t last) const {
    constexpr double secondsPerDay = 86400;
    return clock_.changesBetween(
        static_cast<int64_t>(universalMidnightOf(first) - secondsPerDay),
        static_cast<int64_t>(universalMidnightOf(last) + 2 * secondsPerDay));
}
