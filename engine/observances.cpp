// The observance table: each tradition's feasts and fasts as rules in its own calendar, and
// the per-year index that answers "what falls on day n" with one look-up.

#include "engine/observances.h"

#include <algorithm>
#include <span>

#include "cp1252/cp1252.h"
#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"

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

// The rural calendar: a plant, an animal on the fifth and a tool on the tenth day of each
// décade, then the complementary days.
constexpr int republicanNamedDays = 366;
constexpr const char* republicanDayNames[republicanNamedDays] = {
    // Vendémiaire
    "Raisin"_cp1252,
    "Safran"_cp1252,
    "Châtaigne"_cp1252,
    "Colchique"_cp1252,
    "Cheval"_cp1252,
    "Balsamine"_cp1252,
    "Carotte"_cp1252,
    "Amaranthe"_cp1252,
    "Panais"_cp1252,
    "Cuve"_cp1252,
    "Pomme de terre"_cp1252,
    "Immortelle"_cp1252,
    "Potiron"_cp1252,
    "Réséda"_cp1252,
    "Âne"_cp1252,
    "Belle de nuit"_cp1252,
    "Citrouille"_cp1252,
    "Sarrasin"_cp1252,
    "Tournesol"_cp1252,
    "Pressoir"_cp1252,
    "Chanvre"_cp1252,
    "Pêche"_cp1252,
    "Navet"_cp1252,
    "Amaryllis"_cp1252,
    "Bœuf"_cp1252,
    "Aubergine"_cp1252,
    "Piment"_cp1252,
    "Tomate"_cp1252,
    "Orge"_cp1252,
    "Tonneau"_cp1252,
    // Brumaire
    "Pomme"_cp1252,
    "Céleri"_cp1252,
    "Poire"_cp1252,
    "Betterave"_cp1252,
    "Oie"_cp1252,
    "Héliotrope"_cp1252,
    "Figue"_cp1252,
    "Scorsonère"_cp1252,
    "Alisier"_cp1252,
    "Charrue"_cp1252,
    "Salsifis"_cp1252,
    "Macre"_cp1252,
    "Topinambour"_cp1252,
    "Endive"_cp1252,
    "Dindon"_cp1252,
    "Chervis"_cp1252,
    "Cresson"_cp1252,
    "Dentelaire"_cp1252,
    "Grenade"_cp1252,
    "Herse"_cp1252,
    "Bacchante"_cp1252,
    "Azerole"_cp1252,
    "Garance"_cp1252,
    "Orange"_cp1252,
    "Faisan"_cp1252,
    "Pistache"_cp1252,
    "Macjonc"_cp1252,
    "Coing"_cp1252,
    "Cormier"_cp1252,
    "Rouleau"_cp1252,
    // Frimaire
    "Raiponce"_cp1252,
    "Turneps"_cp1252,
    "Chicorée"_cp1252,
    "Nèfle"_cp1252,
    "Cochon"_cp1252,
    "Mâche"_cp1252,
    "Chou-fleur"_cp1252,
    "Miel"_cp1252,
    "Genièvre"_cp1252,
    "Pioche"_cp1252,
    "Cire"_cp1252,
    "Raifort"_cp1252,
    "Cèdre"_cp1252,
    "Sapin"_cp1252,
    "Chevreuil"_cp1252,
    "Ajonc"_cp1252,
    "Cyprès"_cp1252,
    "Lierre"_cp1252,
    "Sabine"_cp1252,
    "Hoyau"_cp1252,
    "Érable sucré"_cp1252,
    "Bruyère"_cp1252,
    "Roseau"_cp1252,
    "Oseille"_cp1252,
    "Grillon"_cp1252,
    "Pignon"_cp1252,
    "Liège"_cp1252,
    "Truffe"_cp1252,
    "Olive"_cp1252,
    "Pelle"_cp1252,
    // Nivôse
    "Tourbe"_cp1252,
    "Houille"_cp1252,
    "Bitume"_cp1252,
    "Soufre"_cp1252,
    "Chien"_cp1252,
    "Lave"_cp1252,
    "Terre végétale"_cp1252,
    "Fumier"_cp1252,
    "Salpêtre"_cp1252,
    "Fléau"_cp1252,
    "Granit"_cp1252,
    "Argile"_cp1252,
    "Ardoise"_cp1252,
    "Grès"_cp1252,
    "Lapin"_cp1252,
    "Silex"_cp1252,
    "Marne"_cp1252,
    "Pierre à chaux"_cp1252,
    "Marbre"_cp1252,
    "Van"_cp1252,
    "Pierre à plâtre"_cp1252,
    "Sel"_cp1252,
    "Fer"_cp1252,
    "Cuivre"_cp1252,
    "Chat"_cp1252,
    "Étain"_cp1252,
    "Plomb"_cp1252,
    "Zinc"_cp1252,
    "Mercure"_cp1252,
    "Crible"_cp1252,
    // Pluviôse
    "Lauréole"_cp1252,
    "Mousse"_cp1252,
    "Fragon"_cp1252,
    "Perce-neige"_cp1252,
    "Taureau"_cp1252,
    "Laurier-thym"_cp1252,
    "Amadouvier"_cp1252,
    "Mézéréon"_cp1252,
    "Peuplier"_cp1252,
    "Coignée"_cp1252,
    "Ellébore"_cp1252,
    "Brocoli"_cp1252,
    "Laurier"_cp1252,
    "Avelinier"_cp1252,
    "Vache"_cp1252,
    "Buis"_cp1252,
    "Lichen"_cp1252,
    "If"_cp1252,
    "Pulmonaire"_cp1252,
    "Serpette"_cp1252,
    "Thlaspi"_cp1252,
    "Thimelé"_cp1252,
    "Chiendent"_cp1252,
    "Traînasse"_cp1252,
    "Lièvre"_cp1252,
    "Guède"_cp1252,
    "Noisetier"_cp1252,
    "Cyclamen"_cp1252,
    "Chélidoine"_cp1252,
    "Traîneau"_cp1252,
    // Ventôse
    "Tussilage"_cp1252,
    "Cornouiller"_cp1252,
    "Violier"_cp1252,
    "Troène"_cp1252,
    "Bouc"_cp1252,
    "Asaret"_cp1252,
    "Alaterne"_cp1252,
    "Violette"_cp1252,
    "Marceau"_cp1252,
    "Bêche"_cp1252,
    "Narcisse"_cp1252,
    "Orme"_cp1252,
    "Fumeterre"_cp1252,
    "Vélar"_cp1252,
    "Chèvre"_cp1252,
    "Épinard"_cp1252,
    "Doronic"_cp1252,
    "Mouron"_cp1252,
    "Cerfeuil"_cp1252,
    "Cordeau"_cp1252,
    "Mandragore"_cp1252,
    "Persil"_cp1252,
    "Cochléaria"_cp1252,
    "Pâquerette"_cp1252,
    "Thon"_cp1252,
    "Pissenlit"_cp1252,
    "Sylvie"_cp1252,
    "Capillaire"_cp1252,
    "Frêne"_cp1252,
    "Plantoir"_cp1252,
    // Germinal
    "Primevère"_cp1252,
    "Platane"_cp1252,
    "Asperge"_cp1252,
    "Tulipe"_cp1252,
    "Poule"_cp1252,
    "Bette"_cp1252,
    "Bouleau"_cp1252,
    "Jonquille"_cp1252,
    "Aulne"_cp1252,
    "Couvoir"_cp1252,
    "Pervenche"_cp1252,
    "Charme"_cp1252,
    "Morille"_cp1252,
    "Hêtre"_cp1252,
    "Abeille"_cp1252,
    "Laitue"_cp1252,
    "Mélèze"_cp1252,
    "Ciguë"_cp1252,
    "Radis"_cp1252,
    "Ruche"_cp1252,
    "Gainier"_cp1252,
    "Romaine"_cp1252,
    "Marronnier"_cp1252,
    "Roquette"_cp1252,
    "Pigeon"_cp1252,
    "Lilas"_cp1252,
    "Anémone"_cp1252,
    "Pensée"_cp1252,
    "Myrtille"_cp1252,
    "Greffoir"_cp1252,
    // Floréal
    "Rose"_cp1252,
    "Chêne"_cp1252,
    "Fougère"_cp1252,
    "Aubépine"_cp1252,
    "Rossignol"_cp1252,
    "Ancolie"_cp1252,
    "Muguet"_cp1252,
    "Champignon"_cp1252,
    "Hyacinthe"_cp1252,
    "Râteau"_cp1252,
    "Rhubarbe"_cp1252,
    "Sainfoin"_cp1252,
    "Bâton-d'or"_cp1252,
    "Chamerops"_cp1252,
    "Ver à soie"_cp1252,
    "Consoude"_cp1252,
    "Pimprenelle"_cp1252,
    "Corbeille d'or"_cp1252,
    "Arroche"_cp1252,
    "Sarcloir"_cp1252,
    "Statice"_cp1252,
    "Fritillaire"_cp1252,
    "Bourrache"_cp1252,
    "Valériane"_cp1252,
    "Carpe"_cp1252,
    "Fusain"_cp1252,
    "Civette"_cp1252,
    "Buglosse"_cp1252,
    "Sénevé"_cp1252,
    "Houlette"_cp1252,
    // Prairial
    "Luzerne"_cp1252,
    "Hémérocalle"_cp1252,
    "Trèfle"_cp1252,
    "Angélique"_cp1252,
    "Canard"_cp1252,
    "Mélisse"_cp1252,
    "Fromental"_cp1252,
    "Martagon"_cp1252,
    "Serpolet"_cp1252,
    "Faux"_cp1252,
    "Fraise"_cp1252,
    "Bétoine"_cp1252,
    "Pois"_cp1252,
    "Acacia"_cp1252,
    "Caille"_cp1252,
    "Œillet"_cp1252,
    "Sureau"_cp1252,
    "Pavot"_cp1252,
    "Tilleul"_cp1252,
    "Fourche"_cp1252,
    "Barbeau"_cp1252,
    "Camomille"_cp1252,
    "Chèvrefeuille"_cp1252,
    "Caille-lait"_cp1252,
    "Tanche"_cp1252,
    "Jasmin"_cp1252,
    "Verveine"_cp1252,
    "Thym"_cp1252,
    "Pivoine"_cp1252,
    "Chariot"_cp1252,
    // Messidor
    "Seigle"_cp1252,
    "Avoine"_cp1252,
    "Oignon"_cp1252,
    "Véronique"_cp1252,
    "Mulet"_cp1252,
    "Romarin"_cp1252,
    "Concombre"_cp1252,
    "Échalote"_cp1252,
    "Absinthe"_cp1252,
    "Faucille"_cp1252,
    "Coriandre"_cp1252,
    "Artichaut"_cp1252,
    "Girofle"_cp1252,
    "Lavande"_cp1252,
    "Chamois"_cp1252,
    "Tabac"_cp1252,
    "Groseille"_cp1252,
    "Gesse"_cp1252,
    "Cerise"_cp1252,
    "Parc"_cp1252,
    "Menthe"_cp1252,
    "Cumin"_cp1252,
    "Haricot"_cp1252,
    "Orcanète"_cp1252,
    "Pintade"_cp1252,
    "Sauge"_cp1252,
    "Ail"_cp1252,
    "Vesce"_cp1252,
    "Blé"_cp1252,
    "Chalémie"_cp1252,
    // Thermidor
    "Épeautre"_cp1252,
    "Bouillon blanc"_cp1252,
    "Melon"_cp1252,
    "Ivraie"_cp1252,
    "Bélier"_cp1252,
    "Prêle"_cp1252,
    "Armoise"_cp1252,
    "Carthame"_cp1252,
    "Mûre"_cp1252,
    "Arrosoir"_cp1252,
    "Panic"_cp1252,
    "Salicorne"_cp1252,
    "Abricot"_cp1252,
    "Basilic"_cp1252,
    "Brebis"_cp1252,
    "Guimauve"_cp1252,
    "Lin"_cp1252,
    "Amande"_cp1252,
    "Gentiane"_cp1252,
    "Écluse"_cp1252,
    "Carline"_cp1252,
    "Câprier"_cp1252,
    "Lentille"_cp1252,
    "Aunée"_cp1252,
    "Loutre"_cp1252,
    "Myrte"_cp1252,
    "Colza"_cp1252,
    "Lupin"_cp1252,
    "Coton"_cp1252,
    "Moulin"_cp1252,
    // Fructidor
    "Prune"_cp1252,
    "Millet"_cp1252,
    "Lycoperdon"_cp1252,
    "Escourgeon"_cp1252,
    "Saumon"_cp1252,
    "Tubéreuse"_cp1252,
    "Sucrion"_cp1252,
    "Apocyn"_cp1252,
    "Réglisse"_cp1252,
    "Échelle"_cp1252,
    "Pastèque"_cp1252,
    "Fenouil"_cp1252,
    "Épine vinette"_cp1252,
    "Noix"_cp1252,
    "Truite"_cp1252,
    "Citron"_cp1252,
    "Cardère"_cp1252,
    "Nerprun"_cp1252,
    "Tagette"_cp1252,
    "Hotte"_cp1252,
    "Églantier"_cp1252,
    "Noisette"_cp1252,
    "Houblon"_cp1252,
    "Sorgho"_cp1252,
    "Écrevisse"_cp1252,
    "Bigarade"_cp1252,
    "Verge d'or"_cp1252,
    "Maïs"_cp1252,
    "Marron"_cp1252,
    "Panier"_cp1252,
    // the complementary days
    "Jour de la Vertu"_cp1252,
    "Jour du Génie"_cp1252,
    "Jour du Travail"_cp1252,
    "Jour de l'Opinion"_cp1252,
    "Jour des Récompenses"_cp1252,
    "Jour de la Révolution"_cp1252,
};

constexpr int16_t republicanMonthDays = 30;

constexpr std::array<Rule, republicanNamedDays> republicanRules = [] {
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
