#pragma once
// What falls on a day: the feasts and fasts of the traditions, each reckoned in its own
// calendar through convert(), the weekly readings of the Torah, and the name of every day of
// the Republican calendar.
//
// Traditions and the years they are given for:
//   western    Gregorian years 1583 to 5000, from the engine's Gregorian Easter
//   orthodox   Julian years 1583 to 5000, Easter by the Julian computus
//   jewish     Hebrew years 3764 to 8761, as kept outside the Land of Israel or in it: the
//              festivals and fasts, Rosh Chodesh, the Omer and the modern days of Israel
//   islamic    Islamic years 1 to 4513 of the tabular calendar
//   republican the fourteen Republican years, one name for every day
//   torah      Hebrew years 3764 to 8761: the reading of every Sabbath, the week's or, on a
//              festival, the festival's
//   persian    Persian years 1 to 4379: Nowruz, Sizdah Bedar and Yalda night
//   chinese    Chinese years 1 to 5000: the festivals of the lunar months
//   ethiopian  Ethiopic years 1 to 4993, as the Ethiopian Orthodox Tewahedo Church keeps them
//   coptic     Coptic years 1 to 4717, as the Coptic Orthodox Church keeps them
//   umalqura   the Islamic days by the Umm al-Qura calendar, years 1 to 4513

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Tradition : int16_t {
    western,
    orthodox,
    jewish,
    islamic,
    republican,
    torah,
    // The traditions of the calendars that convert by the day number, given only when asked
    // for (everyObservanceOn), so that the days of the seven calendars stay as they were.
    persian,
    chinese,
    ethiopian,
    coptic,
    umalqura,
};

inline constexpr int traditionCount = 11;
// The traditions that observancesOn gives: western to torah.
inline constexpr int registersTraditionCount = static_cast<int>(Tradition::persian);

// Which days the Jewish festivals are kept: outside the Land of Israel, or in it (Pesach
// 7 days, Shavuot 1, Simchat Torah with Shemini Atzeret), and the weekly readings that follow.
enum class Schedule : int8_t { diaspora, israel };

// One observance on one day. Names are code-page-1252 byte strings; the Republican day names
// are French in both languages.
struct Observance {
    Tradition tradition;
    const char* english;
    const char* french;
    int16_t dayOfFeast; // 1, 2, ... for the days of a feast kept several days; 0 otherwise
};

// In the order of Tradition. At most one observance per tradition falls on a day, but two
// Jewish ones: a feast with Rosh Chodesh or with a day of the Omer.
struct DayObservances {
    std::array<Observance, traditionCount + 1> items;
    int count = 0;
    const Observance* begin() const { return items.data(); }
    const Observance* end() const { return items.data() + count; }
};

// The observances of day number n (1 to lastDayHandled). The date registers and the Hebrew
// registers are left as they were. Each tradition's days are worked out a year at a time and
// kept, so a run of days costs one year's work per year and a look-up per day.
DayObservances observancesOn(int32_t n, Schedule schedule = Schedule::diaspora);

// The same without the weekly readings, as a day's observances are shown unless they are asked
// for.
DayObservances observancesWithoutReadings(int32_t n, Schedule schedule = Schedule::diaspora);

// observancesOn with every tradition, those of the later calendars too.
DayObservances everyObservanceOn(int32_t n, Schedule schedule = Schedule::diaspora);

// The name in a language (ENGLISH or FRENCH), with the day of a feast kept several days:
// "Sukkot (day 2)", "Souccot (2e jour)".
std::string observanceName(const Observance& observance, int16_t lang);

// "western", "orthodox", "jewish", "islamic", "republican", "torah", "persian", "chinese",
// "ethiopian", "coptic", "umalqura": the word the command line reads.
std::string_view traditionKeyword(Tradition tradition);
std::optional<Tradition> traditionOfKeyword(std::string_view keyword);
// The calendar kind whose dates a tradition's rules are given in.
int16_t calendarOfTradition(Tradition tradition);

// Said once wherever Islamic observances are listed, code-page-1252.
const char* islamicSightingNote(int16_t lang);
