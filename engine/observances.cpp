// The observance table: each tradition's feasts and fasts as rules in its own calendar, and
// the per-year index that answers "what falls on day n" with one look-up.

#include "engine/observances.h"

#include <algorithm>
#include <span>

#include "cp1252/cp1252.h"
#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"
#include "engine/names.h"

namespace {

// Where a rule's first day lies in a year of its tradition's calendar.
enum class Anchor : int8_t {
    easter,   // `day` days after that year's Easter Sunday (before it when negative)
    date,     // month `month`, day `day`
    lastAdar, // day `day` of Adar in a common Hebrew year, of Adar II in a leap year
};

// A fast that the calendar puts on a Saturday, the Sabbath, is kept on another day.
enum class Move : int8_t { none, saturdayToSunday, saturdayToThursday };

struct Rule {
    const char* english;
    const char* french;
    Anchor anchor;
    int16_t month;
    int16_t day;
    int16_t days = 1; // kept this many days in a row, named "(day 1)" onwards when more than 1
    Move move = Move::none;
};

constexpr int16_t saturday = 7;
constexpr int16_t sunday = 1;
constexpr int32_t sundayFromSaturday = 1;
constexpr int32_t thursdayFromSaturday = -2;

// Hebrew months in the numbering convert() reads: slots of a leap year from Tishri.
constexpr int16_t tishri = 1;
constexpr int16_t kislev = 3;
constexpr int16_t tevet = 4;
constexpr int16_t shevat = 5;
constexpr int16_t commonAdar = 6;
constexpr int16_t adarII = 7;
constexpr int16_t nisan = 8;
constexpr int16_t sivan = 10;
constexpr int16_t tammuz = 11;
constexpr int16_t av = 12;

constexpr Rule westernRules[] = {
    {"Ash Wednesday", "Mercredi des Cendres", Anchor::easter, 0, -46},
    {"Palm Sunday", "Dimanche des Rameaux", Anchor::easter, 0, -7},
    {"Good Friday", "Vendredi saint", Anchor::easter, 0, -2},
    {"Easter Sunday", "Pâques"_cp1252, Anchor::easter, 0, 0},
    {"Easter Monday", "Lundi de Pâques"_cp1252, Anchor::easter, 0, 1},
    {"Ascension", "Ascension", Anchor::easter, 0, 39},
    {"Pentecost", "Pentecôte"_cp1252, Anchor::easter, 0, 49},
    {"Whit Monday", "Lundi de Pentecôte"_cp1252, Anchor::easter, 0, 50},
    {"Corpus Christi", "Fête-Dieu"_cp1252, Anchor::easter, 0, 60},
    {"Epiphany", "Épiphanie"_cp1252, Anchor::date, 1, 6},
    {"Assumption", "Assomption", Anchor::date, 8, 15},
    {"All Saints' Day", "Toussaint", Anchor::date, 11, 1},
    {"Christmas", "Noël"_cp1252, Anchor::date, 12, 25},
};

constexpr Rule orthodoxRules[] = {
    {"Orthodox Palm Sunday", "Rameaux orthodoxes", Anchor::easter, 0, -7},
    {"Orthodox Good Friday", "Vendredi saint orthodoxe", Anchor::easter, 0, -2},
    {"Orthodox Easter", "Pâques orthodoxes"_cp1252, Anchor::easter, 0, 0},
    {"Orthodox Ascension", "Ascension orthodoxe", Anchor::easter, 0, 39},
    {"Orthodox Pentecost", "Pentecôte orthodoxe"_cp1252, Anchor::easter, 0, 49},
    {"Orthodox Christmas", "Noël orthodoxe"_cp1252, Anchor::date, 12, 25},
};

// The days kept outside the Land of Israel: Pesach 8 days, Shavuot 2, Simchat Torah apart.
constexpr Rule jewishRules[] = {
    {"Rosh Hashana", "Roch Hachana", Anchor::date, tishri, 1, 2},
    {"Fast of Gedaliah", "Jeûne de Guedalia"_cp1252, Anchor::date, tishri, 3, 1,
     Move::saturdayToSunday},
    {"Yom Kippur", "Yom Kippour", Anchor::date, tishri, 10},
    {"Sukkot", "Souccot", Anchor::date, tishri, 15, 7},
    {"Shemini Atzeret", "Chemini Atseret", Anchor::date, tishri, 22},
    {"Simchat Torah", "Simhat Torah", Anchor::date, tishri, 23},
    {"Hanukkah", "Hanoucca", Anchor::date, kislev, 25, 8},
    {"Fast of 10 Tevet", "Jeûne du 10 Tevet"_cp1252, Anchor::date, tevet, 10},
    {"Tu BiShvat", "Tou Bichvat", Anchor::date, shevat, 15},
    {"Fast of Esther", "Jeûne d'Esther"_cp1252, Anchor::lastAdar, 0, 13, 1,
     Move::saturdayToThursday},
    {"Purim", "Pourim", Anchor::lastAdar, 0, 14},
    {"Shushan Purim", "Pourim de Suse", Anchor::lastAdar, 0, 15},
    {"Pesach", "Pessah", Anchor::date, nisan, 15, 8},
    {"Shavuot", "Chavouot", Anchor::date, sivan, 6, 2},
    {"Fast of 17 Tammuz", "Jeûne du 17 Tamouz"_cp1252, Anchor::date, tammuz, 17, 1,
     Move::saturdayToSunday},
    {"Tisha B'Av", "Ticha Beav", Anchor::date, av, 9, 1, Move::saturdayToSunday},
};

constexpr Rule islamicRules[] = {
    {"Islamic New Year", "Nouvel An de l'hégire"_cp1252, Anchor::date, 1, 1},
    {"Ashura", "Achoura", Anchor::date, 1, 10},
    {"Mawlid", "Mawlid", Anchor::date, 3, 12},
    {"Isra and Mi'raj", "Isra et Miraj", Anchor::date, 7, 27},
    {"First day of Ramadan", "Premier jour du ramadan", Anchor::date, 9, 1},
    {"Laylat al-Qadr", "Laylat al-Qadr", Anchor::date, 9, 27},
    {"Eid al-Fitr", "Aïd el-Fitr"_cp1252, Anchor::date, 10, 1},
    {"Day of Arafah", "Jour d'Arafat", Anchor::date, 12, 9},
    {"Eid al-Adha", "Aïd el-Kébir"_cp1252, Anchor::date, 12, 10},
};

constexpr int16_t republicanMonthDays = 30;

// Each day of the Republican year is named, by the same name in both languages.
const std::array<Rule, republicanNamedDays> republicanRules = [] {
    std::array<Rule, republicanNamedDays> rules{};
    for (int i = 0; i < republicanNamedDays; ++i) {
        const char* name = republicanDayNames[i];
        rules[i] = {name, name, Anchor::date, static_cast<int16_t>(i / republicanMonthDays + 1),
                    static_cast<int16_t>(i % republicanMonthDays + 1)};
    }
    return rules;
}();

struct TraditionRules {
    Tradition tradition;
    int16_t kind; // the calendar whose years and dates the rules are given in
    YearRange years;
    std::span<const Rule> rules;
    std::string_view keyword;
};

constexpr int16_t firstChristianYear = 1583; // the first whole year of the Gregorian calendar
constexpr int16_t lastChristianYear = 5000;

const TraditionRules traditions[traditionCount] = {
    {Tradition::western,
     GREGORIAN_STANDARD,
     {firstChristianYear, lastChristianYear},
     westernRules,
     "western"},
    {Tradition::orthodox,
     JULIAN,
     {firstChristianYear, lastChristianYear},
     orthodoxRules,
     "orthodox"},
    {Tradition::jewish, HEBREW, yearRangeOf(HEBREW), jewishRules, "jewish"},
    {Tradition::islamic, ISLAMIC, yearRangeOf(ISLAMIC), islamicRules, "islamic"},
    {Tradition::republican, REPUBLICAN, yearRangeOf(REPUBLICAN), republicanRules, "republican"},
};

const TraditionRules& rulesOf(Tradition tradition) {
    return traditions[static_cast<int>(tradition)];
}

int32_t dayOf(int16_t kind, int16_t y, int16_t m, int16_t d) {
    convertDate(kind, {y, m, d}, kind);
    return dayNumber;
}

// The year of day n in a calendar kind.
int16_t yearOfDay(int16_t kind, int32_t n) {
    julianDate(n);
    return convertDate(JULIAN, {dstYear, dstMonth, dstDay}, kind).year;
}

// Easter Sunday by the Julian computus: the paschal full moon of the year's golden number,
// then the Sunday after it (a week later when the moon falls on a Sunday).
int32_t julianEasterDay(int16_t y) {
    const MonthDay fullMoon = julianPaschalFullMoon(y);
    const int32_t moon = dayOf(JULIAN, y, fullMoon.month, fullMoon.day);
    return moon + (saturday - weekdayOfDayNumber(moon)) + sunday;
}

int32_t gregorianEasterDay(int16_t y) {
    easterSunday(y);
    return dayOf(GREGORIAN_STANDARD, dstYear, dstMonth, dstDay);
}

// One year of a tradition: for each day, the rule that falls on it and the day of the feast.
constexpr int16_t noRule = -1;
constexpr int longestYear = 385; // a complete Hebrew leap year

struct DayEntry {
    int16_t rule = noRule;
    int16_t dayOfFeast = 0;
};

struct TraditionYear {
    int16_t year = 0;
    int32_t firstDay = 1;
    int32_t lastDay = 0; // none yet
    std::array<DayEntry, longestYear> days;
};

// The first day of a rule in year y, before any move.
int32_t anchorDay(const TraditionRules& tradition, const Rule& rule, int16_t y,
                  int32_t hebrewYearStart, int32_t easterDay) {
    switch (rule.anchor) {
    case Anchor::easter:
        return easterDay + rule.day;
    case Anchor::lastAdar:
        return hebrewYearStart +
               hebrewDaysIntoYear(y, hebrewIsLeap(y) ? adarII : commonAdar, rule.day);
    case Anchor::date:
        break;
    }
    if (tradition.kind == HEBREW) {
        return hebrewYearStart + hebrewDaysIntoYear(y, rule.month, rule.day);
    }
    return dayOf(tradition.kind, y, rule.month, rule.day);
}

int32_t movedDay(const Rule& rule, int32_t n) {
    if (weekdayOfDayNumber(n) != saturday) {
        return n;
    }
    switch (rule.move) {
    case Move::saturdayToSunday:
        return n + sundayFromSaturday;
    case Move::saturdayToThursday:
        return n + thursdayFromSaturday;
    case Move::none:
        break;
    }
    return n;
}

int32_t easterDayOf(Tradition tradition, int16_t y) {
    switch (tradition) {
    case Tradition::western:
        return gregorianEasterDay(y);
    case Tradition::orthodox:
        return julianEasterDay(y);
    default:
        return 0;
    }
}

// firstDay: the year's first day when known, 0 otherwise.
void fillYear(const TraditionRules& tradition, int16_t y, int32_t firstDay, TraditionYear& year) {
    year.year = y;
    year.firstDay = firstDay != 0 ? firstDay : dayOf(tradition.kind, y, 1, 1);
    year.lastDay = tradition.kind == HEBREW
                       ? year.firstDay + hebrewYearLength(y) - 1
                       : dayOf(tradition.kind, static_cast<int16_t>(y + 1), 1, 1) - 1;
    year.days.fill(DayEntry{});
    const int32_t hebrewStart =
        tradition.kind == HEBREW ? year.firstDay - hebrewDaysIntoYear(y, tishri, 1) : 0;
    const int32_t easterDay = easterDayOf(tradition.tradition, y);
    for (std::size_t i = 0; i < tradition.rules.size(); ++i) {
        const Rule& rule = tradition.rules[i];
        const int32_t first = movedDay(rule, anchorDay(tradition, rule, y, hebrewStart, easterDay));
        for (int16_t k = 0; k < rule.days; ++k) {
            const int32_t n = first + k;
            if (n >= year.firstDay && n <= year.lastDay) {
                year.days[static_cast<std::size_t>(n - year.firstDay)] = {
                    static_cast<int16_t>(i), static_cast<int16_t>(rule.days > 1 ? k + 1 : 0)};
            }
        }
    }
}

// The days of a tradition's years, from the first day of its first year to the last day of
// its last, or the last day handled.
struct DaySpan {
    int32_t first;
    int32_t last;
};

DaySpan daysOfTradition(const TraditionRules& tradition) {
    const int32_t first = dayOf(tradition.kind, tradition.years.first, 1, 1);
    const int32_t afterLast =
        tradition.kind == HEBREW
            ? dayOf(HEBREW, tradition.years.last, 1, 1) + hebrewYearLength(tradition.years.last)
            : dayOf(tradition.kind, static_cast<int16_t>(tradition.years.last + 1), 1, 1);
    const int32_t lastOfKind = tradition.kind == REPUBLICAN ? lastRepublicanDay : lastDayHandled;
    return {first, std::min(afterLast - 1, lastOfKind)};
}

const std::array<DaySpan, traditionCount>& traditionSpans() {
    static const std::array<DaySpan, traditionCount> spans = [] {
        std::array<DaySpan, traditionCount> all{};
        for (int t = 0; t < traditionCount; ++t) {
            all[static_cast<std::size_t>(t)] = daysOfTradition(traditions[t]);
        }
        return all;
    }();
    return spans;
}

std::array<TraditionYear, traditionCount> yearsKept;

const DayEntry& entryOn(int t, int32_t n) {
    TraditionYear& year = yearsKept[static_cast<std::size_t>(t)];
    if (n < year.firstDay || n > year.lastDay) {
        const TraditionRules& tradition = traditions[t];
        // Days asked in order, as a run of days asks them, step into the next year without
        // converting.
        if (year.year != 0 && n == year.lastDay + 1) {
            fillYear(tradition, static_cast<int16_t>(year.year + 1), n, year);
        } else {
            fillYear(tradition, yearOfDay(tradition.kind, n), 0, year);
        }
    }
    return year.days[static_cast<std::size_t>(n - year.firstDay)];
}

} // namespace

DayObservances observancesOn(int32_t n) {
    DayObservances found;
    if (n < 1 || n > lastDayHandled) {
        return found;
    }
    const DateRegistersKept kept;
    const auto& spans = traditionSpans();
    for (int t = 0; t < traditionCount; ++t) {
        const DaySpan span = spans[static_cast<std::size_t>(t)];
        if (n < span.first || n > span.last) {
            continue;
        }
        const DayEntry& entry = entryOn(t, n);
        if (entry.rule == noRule) {
            continue;
        }
        const Rule& rule = traditions[t].rules[static_cast<std::size_t>(entry.rule)];
        found.items[static_cast<std::size_t>(found.count++)] = {
            traditions[t].tradition, rule.english, rule.french, entry.dayOfFeast};
    }
    return found;
}

std::string observanceName(const Observance& observance, int16_t lang) {
    std::string name = lang == FRENCH ? observance.french : observance.english;
    const int16_t day = observance.dayOfFeast;
    if (day == 0) {
        return name;
    }
    if (lang == FRENCH) {
        return name + " (" + std::to_string(day) + (day == 1 ? "er" : "e") + " jour)";
    }
    return name + " (day " + std::to_string(day) + ")";
}

std::string_view traditionKeyword(Tradition tradition) {
    return rulesOf(tradition).keyword;
}

std::optional<Tradition> traditionOfKeyword(std::string_view keyword) {
    for (const TraditionRules& tradition : traditions) {
        if (tradition.keyword == keyword) {
            return tradition.tradition;
        }
    }
    return std::nullopt;
}

const char* islamicSightingNote(int16_t lang) {
    return lang == FRENCH
               ? "Les jours musulmans suivent le calendrier tabulaire ; là où le mois commence "
                 "quand on voit la nouvelle lune, ils peuvent différer d'un ou deux jours."_cp1252
               : "The Islamic days follow the tabular calendar; where the month begins when the "
                 "new moon is seen, they can differ by a day or two.";
}
