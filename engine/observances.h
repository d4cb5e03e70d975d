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
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The number of its rule and day of the feast, 0 to observanceNameCount() - 1: those of
    // one number have the same names, so that a caller that keeps something for each name,
    // such as its text in another encoding, finds it again there.
    int16_t nameNumber;
};

int observanceNameCount();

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

// The traditions that observancesWithoutReadings gives: western to republican.
inline constexpr int shownTraditionCount = static_cast<int>(Tradition::torah);

// A day of a tradition's year that a rule of its table falls on.
struct ObservanceMark {
    int32_t day;
    int16_t rule;       // in the tradition's table
    int16_t dayOfFeast; // as Observance's
    int16_t nameNumber; // as Observance's
};

// A year of a tradition: its days, and those marked in order of day (those of one day in the
// order of the tradition's table).
struct MarkedYear {
    int16_t year = 0;
    int32_t firstDay = 1;
    int32_t lastDay = 0; // none yet
    std::vector<ObservanceMark> marks;
};

// observancesWithoutReadings for a run of days asked one after another: each tradition's
// marked days of its year and a cursor on them, so that a day with nothing costs a
// comparison. Any other day asked starts the cursors again. The date registers and the
// Hebrew registers are left as they were.
class ObservanceCursor {
  public:
    explicit ObservanceCursor(Schedule schedule = Schedule::diaspora);

    const DayObservances& on(int32_t n) {
        if (n == day_ + 1 && n < nextMarked_) {
            day_ = n;
            found_.count = 0;
            return found_;
        }
        return lookUp(n);
    }

  private:
    const DayObservances& lookUp(int32_t n);
    // Puts each tradition's cursor before day n.
    void restart(int32_t n);
    // Marks tradition t's year that holds day n, its cursor on n.
    void enterYear(int t, int32_t n);

    Schedule schedule_;
    std::array<int32_t, shownTraditionCount> lastDays_{}; // of each tradition's last year
    std::array<MarkedYear, shownTraditionCount> years_{};
    std::array<std::size_t, shownTraditionCount> nextMark_{}; // in each year's marks
    // The day each tradition waits for: its next mark, the first day of its next year or of
    // its first; none past its last.
    std::array<int32_t, shownTraditionCount> nextDay_{};
    DayObservances found_{};
    int32_t day_ = 0;        // the day asked last; 0 before the first
    int32_t nextMarked_ = 0; // the first day a tradition waits for
};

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
