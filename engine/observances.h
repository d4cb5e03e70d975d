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
//   england    the western feasts as the Church of England kept them before the British
//              reform, Julian years 1583 to 1751, Easter by the Julian computus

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
    england,
};

inline constexpr int traditionCount = 12;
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
// "ethiopian", "coptic", "umalqura", "england": the word the command line reads.
std::string_view traditionKeyword(Tradition tradition);
std::optional<Tradition> traditionOfKeyword(std::string_view keyword);
// The calendar kind whose dates a tradition's rules are given in.
int16_t calendarOfTradition(Tradition tradition);
// The tradition's name in a language, as a day's tooltip labels its observances.
const char* traditionName(Tradition tradition, int16_t lang);
// Whether a page of the kind shows the tradition's observance of day n: a later calendar's
// tradition only on its own pages, the Umm al-Qura days there in place of the tabular Islamic
// ones, and on British pages the Church of England's feasts in place of the western ones for
// the years it kept them by the Julian reckoning.
bool keptOnPageOf(Tradition tradition, int16_t pageKind, int32_t n);

// Said once wherever Islamic observances are listed, code-page-1252.
const char* islamicSightingNote(int16_t lang);
