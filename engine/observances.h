#pragma once
// What falls on a day: the feasts and fasts of five traditions, each reckoned in its own
// calendar through convert(), and the name of every day of the Republican calendar.
//
// Traditions and the years they are given for:
//   western    Gregorian years 1583 to 5000, from the engine's Gregorian Easter
//   orthodox   Julian years 1583 to 5000, Easter by the Julian computus
//   jewish     Hebrew years 3764 to 8761, the days kept outside the Land of Israel
//   islamic    Islamic years 1 to 4513 of the tabular calendar
//   republican the fourteen Republican years, one name for every day

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Tradition : int16_t { western, orthodox, jewish, islamic, republican };

inline constexpr int traditionCount = 5;

// One observance on one day. Names are code-page-1252 byte strings; the Republican day names
// are French in both languages.
struct Observance {
    Tradition tradition;
    const char* english;
    const char* french;
    int16_t dayOfFeast; // 1, 2, ... for the days of a feast kept several days; 0 otherwise
};

// At most one observance per tradition falls on a day, in the order of Tradition.
struct DayObservances {
    std::array<Observance, traditionCount> items;
    int count = 0;
    const Observance* begin() const { return items.data(); }
    const Observance* end() const { return items.data() + count; }
};

// The observances of day number n (1 to lastDayHandled). The date registers and the Hebrew
// registers are left as they were. Each tradition's days are worked out a year at a time and
// kept, so a run of days costs one year's work per year and a look-up per day.
DayObservances observancesOn(int32_t n);

// The name in a language (ENGLISH or FRENCH), with the day of a feast kept several days:
// "Sukkot (day 2)", "Souccot (2e jour)".
std::string observanceName(const Observance& observance, int16_t lang);

// "western", "orthodox", "jewish", "islamic", "republican": the word the command line reads.
std::string_view traditionKeyword(Tradition tradition);
std::optional<Tradition> traditionOfKeyword(std::string_view keyword);

// Said once wherever Islamic observances are listed, code-page-1252.
const char* islamicSightingNote(int16_t lang);
