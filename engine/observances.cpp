// The observance table: each tradition's feasts and fasts as rules in its own calendar, and
// the per-year index that answers "what falls on day n" with one look-up.

#include "engine/observances.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

#include "cp1252/cp1252.h"
#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"
#include "engine/names.h"

namespace {

// Where a rule's first day lies in a year of its tradition's calendar.
enum class Anchor : int8_t {
    easter,     // `day` days after that year's Easter Sunday (before it when negative)
    date,       // month `month`, day `day`
    lastAdar,   // day `day` of Adar in a common Hebrew year, of Adar II in a leap year
    newMonth,   // the new month of Hebrew month `month`: the last day of a 30-day month before
                // it, then its 1st
    lunarMonth, // day `day` of Chinese month `month`, never its leap month
    yearEnd,    // the year's last day
    julianDate, // the Julian date `month` `day` that falls in the year
};

// A day that the calendar puts on a Sabbath, or next to one, is kept on another day.
enum class Move : int8_t {
    none,
    saturdayToSunday,
    saturdayToThursday,
    holocaustDay,    // Friday to Thursday, Sunday to Monday
    independenceDay, // Friday or Saturday to the Thursday before, Monday to Tuesday
    remembranceDay,  // the day before Independence Day, wherever that goes
};

// Where a Jewish rule is kept.
enum class Kept : int8_t { everywhere, outsideIsrael, inIsrael };

// The Hebrew years a rule holds in, by their number of months.
enum class YearsOf : int8_t { every, common, leap };

struct Rule {
    const char* english;
    const char* french;
    Anchor anchor;
    int16_t month;
    int16_t day;
    int16_t days = 1; // kept this many days in a row, named "(day 1)" onwards when more than 1
    Move move = Move::none;
    Kept kept = Kept::everywhere;
    int16_t firstYear = 0; // the first year it is kept, when it was instituted
    YearsOf yearsOf = YearsOf::every;
};

constexpr int16_t saturday = 7;
constexpr int16_t sunday = 1;
constexpr int16_t monday = 2;
constexpr int16_t friday = 6;
constexpr int32_t sundayFromSaturday = 1;
constexpr int32_t thursdayFromSaturday = -2;
constexpr int32_t thursdayFromFriday = -1;
constexpr int32_t mondayFromSunday = 1;
constexpr int32_t tuesdayFromMonday = 1;

// Hebrew months in the numbering convert() reads: slots of a leap year from Tishri.
constexpr int16_t tishri = 1;
constexpr int16_t heshvan = 2;
constexpr int16_t kislev = 3;
constexpr int16_t tevet = 4;
constexpr int16_t shevat = 5;
constexpr int16_t commonAdar = 6;
constexpr int16_t adarI = 6;
constexpr int16_t adarII = 7;
constexpr int16_t nisan = 8;
constexpr int16_t iyar = 9;
constexpr int16_t sivan = 10;
constexpr int16_t tammuz = 11;
constexpr int16_t av = 12;
constexpr int16_t elul = 13;
// A common year's one Adar, as a slot of its own among the year's months.
constexpr int16_t adarOfCommonYear = adarII;

// The modern days of Israel, from the Hebrew years they were first kept (Knesset laws, as
// the published calendars of the Israeli Chief Rabbinate give them): Independence and
// Remembrance Day from 5709 (1949), Holocaust Remembrance Day from 5711 (1951), Jerusalem Day
// from 5728 (1968); Independence Day moves off a Monday from 5764 (2004).
constexpr int16_t firstIndependenceDayYear = 5709;
constexpr int16_t firstHolocaustDayYear = 5711;
constexpr int16_t firstJerusalemDayYear = 5728;
constexpr int16_t firstMondayMoveYear = 5764;

constexpr int16_t omerDays = 49;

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

// Outside the Land of Israel Pesach is kept 8 days, Shavuot 2 and Simchat Torah apart; in
// Israel Pesach 7, Shavuot 1 and Simchat Torah with Shemini Atzeret.
constexpr Rule jewishRules[] = {
    {"Rosh Hashana", "Roch Hachana", Anchor::date, tishri, 1, 2},
    {"Fast of Gedaliah", "Jeûne de Guedalia"_cp1252, Anchor::date, tishri, 3, 1,
     Move::saturdayToSunday},
    {"Yom Kippur", "Yom Kippour", Anchor::date, tishri, 10},
    {"Sukkot", "Souccot", Anchor::date, tishri, 15, 7},
    {"Shemini Atzeret", "Chemini Atseret", Anchor::date, tishri, 22, 1, Move::none,
     Kept::outsideIsrael},
    {"Simchat Torah", "Simhat Torah", Anchor::date, tishri, 23, 1, Move::none, Kept::outsideIsrael},
    {"Shemini Atzeret and Simchat Torah", "Chemini Atseret et Simhat Torah", Anchor::date, tishri,
     22, 1, Move::none, Kept::inIsrael},
    {"Hanukkah", "Hanoucca", Anchor::date, kislev, 25, 8},
    {"Fast of 10 Tevet", "Jeûne du 10 Tevet"_cp1252, Anchor::date, tevet, 10},
    {"Tu BiShvat", "Tou Bichvat", Anchor::date, shevat, 15},
    {"Fast of Esther", "Jeûne d'Esther"_cp1252, Anchor::lastAdar, 0, 13, 1,
     Move::saturdayToThursday},
    {"Purim", "Pourim", Anchor::lastAdar, 0, 14},
    {"Shushan Purim", "Pourim de Suse", Anchor::lastAdar, 0, 15},
    {"Pesach", "Pessah", Anchor::date, nisan, 15, 8, Move::none, Kept::outsideIsrael},
    {"Pesach", "Pessah", Anchor::date, nisan, 15, 7, Move::none, Kept::inIsrael},
    {"Omer", "Omer", Anchor::date, nisan, 16, omerDays},
    {"Yom HaShoah", "Yom HaShoah", Anchor::date, nisan, 27, 1, Move::holocaustDay, Kept::everywhere,
     firstHolocaustDayYear},
    {"Yom HaZikaron", "Yom HaZikaron", Anchor::date, iyar, 5, 1, Move::remembranceDay,
     Kept::everywhere, firstIndependenceDayYear},
    {"Yom HaAtzmaut", "Yom HaAtsmaout", Anchor::date, iyar, 5, 1, Move::independenceDay,
     Kept::everywhere, firstIndependenceDayYear},
    {"Yom Yerushalayim", "Yom Yeroushalayim", Anchor::date, iyar, 28, 1, Move::none,
     Kept::everywhere, firstJerusalemDayYear},
    {"Shavuot", "Chavouot", Anchor::date, sivan, 6, 2, Move::none, Kept::outsideIsrael},
    {"Shavuot", "Chavouot", Anchor::date, sivan, 6, 1, Move::none, Kept::inIsrael},
    {"Fast of 17 Tammuz", "Jeûne du 17 Tamouz"_cp1252, Anchor::date, tammuz, 17, 1,
     Move::saturdayToSunday},
    {"Tisha B'Av", "Ticha Beav", Anchor::date, av, 9, 1, Move::saturdayToSunday},
    // Rosh Chodesh of every month but Tishri, whose 1st is Rosh Hashana.
    {"Rosh Chodesh Heshvan", "Roch Hodech Hechvan", Anchor::newMonth, heshvan, 1},
    {"Rosh Chodesh Kislev", "Roch Hodech Kislev", Anchor::newMonth, kislev, 1},
    {"Rosh Chodesh Tevet", "Roch Hodech Tevet", Anchor::newMonth, tevet, 1},
    {"Rosh Chodesh Shevat", "Roch Hodech Chevat", Anchor::newMonth, shevat, 1},
    {"Rosh Chodesh Adar", "Roch Hodech Adar", Anchor::newMonth, adarOfCommonYear, 1, 1, Move::none,
     Kept::everywhere, 0, YearsOf::common},
    {"Rosh Chodesh Adar I", "Roch Hodech Adar I", Anchor::newMonth, adarI, 1, 1, Move::none,
     Kept::everywhere, 0, YearsOf::leap},
    {"Rosh Chodesh Adar II", "Roch Hodech Adar II", Anchor::newMonth, adarII, 1, 1, Move::none,
     Kept::everywhere, 0, YearsOf::leap},
    {"Rosh Chodesh Nisan", "Roch Hodech Nissan", Anchor::newMonth, nisan, 1},
    {"Rosh Chodesh Iyar", "Roch Hodech Iyar", Anchor::newMonth, iyar, 1},
    {"Rosh Chodesh Sivan", "Roch Hodech Sivan", Anchor::newMonth, sivan, 1},
    {"Rosh Chodesh Tammuz", "Roch Hodech Tamouz", Anchor::newMonth, tammuz, 1},
    {"Rosh Chodesh Av", "Roch Hodech Av", Anchor::newMonth, av, 1},
    {"Rosh Chodesh Elul", "Roch Hodech Eloul", Anchor::newMonth, elul, 1},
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

// The weekly readings of the Torah (each a parashah) in their order, then the pairs read
// together on one Sabbath in shorter years, then the festivals whose own reading replaces
// the week's. English names as the diaspora's printed calendars spell them, French as French
// ones do.
constexpr Rule torahReadings[] = {
    {"Parashat Bereshit", "Paracha Berechit", Anchor::date, 0, 0},
    {"Parashat Noach", "Paracha Noa'h", Anchor::date, 0, 0},
    {"Parashat Lech-Lecha", "Paracha Lekh Lekha", Anchor::date, 0, 0},
    {"Parashat Vayera", "Paracha Vayera", Anchor::date, 0, 0},
    {"Parashat Chayei Sara", "Paracha 'Hayé Sarah"_cp1252, Anchor::date, 0, 0},
    {"Parashat Toldot", "Paracha Toledot", Anchor::date, 0, 0},
    {"Parashat Vayetzei", "Paracha Vayetsé"_cp1252, Anchor::date, 0, 0},
    {"Parashat Vayishlach", "Paracha Vayichla'h", Anchor::date, 0, 0},
    {"Parashat Vayeshev", "Paracha Vayéchev"_cp1252, Anchor::date, 0, 0},
    {"Parashat Miketz", "Paracha Mikets", Anchor::date, 0, 0},
    {"Parashat Vayigash", "Paracha Vayigach", Anchor::date, 0, 0},
    {"Parashat Vayechi", "Paracha Vayé'hi"_cp1252, Anchor::date, 0, 0},
    {"Parashat Shemot", "Paracha Chemot", Anchor::date, 0, 0},
    {"Parashat Vaera", "Paracha Vaéra"_cp1252, Anchor::date, 0, 0},
    {"Parashat Bo", "Paracha Bo", Anchor::date, 0, 0},
    {"Parashat Beshalach", "Paracha Bechala'h", Anchor::date, 0, 0},
    {"Parashat Yitro", "Paracha Yitro", Anchor::date, 0, 0},
    {"Parashat Mishpatim", "Paracha Michpatim", Anchor::date, 0, 0},
    {"Parashat Terumah", "Paracha Terouma", Anchor::date, 0, 0},
    {"Parashat Tetzaveh", "Paracha Tetsavé"_cp1252, Anchor::date, 0, 0},
    {"Parashat Ki Tisa", "Paracha Ki Tissa", Anchor::date, 0, 0},
    {"Parashat Vayakhel", "Paracha Vayakhel", Anchor::date, 0, 0},
    {"Parashat Pekudei", "Paracha Pekoudé"_cp1252, Anchor::date, 0, 0},
    {"Parashat Vayikra", "Paracha Vayikra", Anchor::date, 0, 0},
    {"Parashat Tzav", "Paracha Tsav", Anchor::date, 0, 0},
    {"Parashat Shmini", "Paracha Chemini", Anchor::date, 0, 0},
    {"Parashat Tazria", "Paracha Tazria", Anchor::date, 0, 0},
    {"Parashat Metzora", "Paracha Metsora", Anchor::date, 0, 0},
    {"Parashat Achrei Mot", "Paracha A'haré Mot"_cp1252, Anchor::date, 0, 0},
    {"Parashat Kedoshim", "Paracha Kedochim", Anchor::date, 0, 0},
    {"Parashat Emor", "Paracha Emor", Anchor::date, 0, 0},
    {"Parashat Behar", "Paracha Behar", Anchor::date, 0, 0},
    {"Parashat Bechukotai", "Paracha Be'houkotaï"_cp1252, Anchor::date, 0, 0},
    {"Parashat Bamidbar", "Paracha Bamidbar", Anchor::date, 0, 0},
    {"Parashat Nasso", "Paracha Nasso", Anchor::date, 0, 0},
    {"Parashat Beha'alotcha", "Paracha Beha'alotekha", Anchor::date, 0, 0},
    {"Parashat Sh'lach", "Paracha Chela'h Lekha", Anchor::date, 0, 0},
    {"Parashat Korach", "Paracha Kora'h", Anchor::date, 0, 0},
    {"Parashat Chukat", "Paracha 'Houkat", Anchor::date, 0, 0},
    {"Parashat Balak", "Paracha Balak", Anchor::date, 0, 0},
    {"Parashat Pinchas", "Paracha Pin'has", Anchor::date, 0, 0},
    {"Parashat Matot", "Paracha Matot", Anchor::date, 0, 0},
    {"Parashat Masei", "Paracha Massé"_cp1252, Anchor::date, 0, 0},
    {"Parashat Devarim", "Paracha Devarim", Anchor::date, 0, 0},
    {"Parashat Vaetchanan", "Paracha Vaet'hanan", Anchor::date, 0, 0},
    {"Parashat Eikev", "Paracha Ekev", Anchor::date, 0, 0},
    {"Parashat Re'eh", "Paracha Reé"_cp1252, Anchor::date, 0, 0},
    {"Parashat Shoftim", "Paracha Choftim", Anchor::date, 0, 0},
    {"Parashat Ki Teitzei", "Paracha Ki Tetsé"_cp1252, Anchor::date, 0, 0},
    {"Parashat Ki Tavo", "Paracha Ki Tavo", Anchor::date, 0, 0},
    {"Parashat Nitzavim", "Paracha Nitsavim", Anchor::date, 0, 0},
    {"Parashat Vayeilech", "Paracha Vayélekh"_cp1252, Anchor::date, 0, 0},
    {"Parashat Ha'azinu", "Paracha Haazinou", Anchor::date, 0, 0},
    // read together
    {"Parashat Vayakhel-Pekudei", "Paracha Vayakhel-Pekoudé"_cp1252, Anchor::date, 0, 0},
    {"Parashat Tazria-Metzora", "Paracha Tazria-Metsora", Anchor::date, 0, 0},
    {"Parashat Achrei Mot-Kedoshim", "Paracha A'haré Mot-Kedochim"_cp1252, Anchor::date, 0, 0},
    {"Parashat Behar-Bechukotai", "Paracha Behar-Be'houkotaï"_cp1252, Anchor::date, 0, 0},
    {"Parashat Chukat-Balak", "Paracha 'Houkat-Balak", Anchor::date, 0, 0},
    {"Parashat Matot-Masei", "Paracha Matot-Massé"_cp1252, Anchor::date, 0, 0},
    {"Parashat Nitzavim-Vayeilech", "Paracha Nitsavim-Vayélekh"_cp1252, Anchor::date, 0, 0},
    // festival readings: month, first day and days as the festival is kept
    {"Rosh Hashana reading", "Lecture de Roch Hachana", Anchor::date, tishri, 1, 2},
    {"Yom Kippur reading", "Lecture de Yom Kippour", Anchor::date, tishri, 10},
    {"Sukkot reading", "Lecture de Souccot", Anchor::date, tishri, 15, 7},
    {"Shemini Atzeret reading", "Lecture de Chemini Atseret", Anchor::date, tishri, 22},
    {"Pesach reading", "Lecture de Pessah", Anchor::date, nisan, 15, 8, Move::none,
     Kept::outsideIsrael},
    {"Pesach reading", "Lecture de Pessah", Anchor::date, nisan, 15, 7, Move::none, Kept::inIsrael},
    {"Shavuot reading", "Lecture de Chavouot", Anchor::date, sivan, 6, 2, Move::none,
     Kept::outsideIsrael},
    {"Shavuot reading", "Lecture de Chavouot", Anchor::date, sivan, 6, 1, Move::none,
     Kept::inIsrael},
};

// Indexes into torahReadings.
constexpr int16_t bereshit = 0;
constexpr int16_t tzav = 24;
constexpr int16_t metzora = 27;
constexpr int16_t devarim = 43;
constexpr int16_t vaetchanan = 44;
constexpr int16_t nitzavim = 50;
constexpr int16_t vayeilech = 51;
constexpr int16_t haazinu = 52;
constexpr int16_t firstPairReading = 53;
constexpr int16_t firstFestivalReading = 60;

// A pair read together: its first reading (the second follows it) and its own entry.
struct ReadingPair {
    int16_t first;
    int16_t together;
};
constexpr ReadingPair vayakhelPekudei{21, firstPairReading};
constexpr ReadingPair tazriaMetzora{26, firstPairReading + 1};
constexpr ReadingPair achreiMotKedoshim{28, firstPairReading + 2};
constexpr ReadingPair beharBechukotai{31, firstPairReading + 3};
constexpr ReadingPair chukatBalak{38, firstPairReading + 4};
constexpr ReadingPair matotMasei{41, firstPairReading + 5};
constexpr ReadingPair nitzavimVayeilech{nitzavim, firstPairReading + 6};

// The pairs joined, first to last as a stretch of the year needs them, when its Sabbaths are
// fewer than its readings (the order of the codes of Jewish law: Tazria and Metzora, Achrei
// Mot and Kedoshim, Matot and Masei are joined before Behar and Bechukotai, and Chukat and
// Balak last, outside Israel only in practice). A leap year's extra month leaves only the
// summer pairs to join.
constexpr ReadingPair beforePesachPairs[] = {vayakhelPekudei};
constexpr ReadingPair commonSummerPairs[] = {tazriaMetzora, achreiMotKedoshim, matotMasei,
                                             beharBechukotai, chukatBalak};
constexpr ReadingPair leapSummerPairs[] = {matotMasei, chukatBalak};
constexpr ReadingPair beforeRoshHashanaPairs[] = {nitzavimVayeilech};

// Persian months: Farvardin 1, Azar 9 (Yalda is the night that ends Azar, the longest).
constexpr int16_t farvardin = 1;
constexpr int16_t azar = 9;
constexpr Rule persianRules[] = {
    {"Nowruz", "Norouz", Anchor::date, farvardin, 1},
    {"Sizdah Bedar", "Sizdah bedar", Anchor::date, farvardin, 13},
    {"Yalda night", "Nuit de Yalda", Anchor::date, azar, 30},
};

// The festivals of the Chinese lunar months, by month and day.
constexpr Rule chineseRules[] = {
    {"Spring Festival", "Fête du Printemps"_cp1252, Anchor::lunarMonth, 1, 1},
    {"Lantern Festival", "Fête des Lanternes"_cp1252, Anchor::lunarMonth, 1, 15},
    {"Dragon Boat Festival", "Fête des Bateaux-Dragons"_cp1252, Anchor::lunarMonth, 5, 5},
    {"Qixi", "Qixi", Anchor::lunarMonth, 7, 7},
    {"Ghost Festival", "Fête des Fantômes"_cp1252, Anchor::lunarMonth, 7, 15},
    {"Mid-Autumn Festival", "Fête de la Mi-Automne"_cp1252, Anchor::lunarMonth, 8, 15},
    {"Double Ninth Festival", "Fête du Double Neuf"_cp1252, Anchor::lunarMonth, 9, 9},
    {"Laba Festival", "Fête de Laba"_cp1252, Anchor::lunarMonth, 12, 8},
    {"New Year's Eve", "Réveillon du Nouvel An"_cp1252, Anchor::yearEnd, 0, 0},
};

// As the Ethiopian Orthodox Tewahedo Church keeps them: Enkutatash and Meskel on 1 and 17
// Meskerem, Timkat on 11 Tir, and Genna, the Nativity, on 25 December of the Julian
// calendar, 29 Tahsas, or 28 Tahsas in a year after a sixth day of Pagume.
constexpr int16_t meskerem = 1;
constexpr int16_t tir = 5;
constexpr int16_t julianDecember = 12;
constexpr Rule ethiopianRules[] = {
    {"Enkutatash", "Enkutatash", Anchor::date, meskerem, 1},
    {"Meskel", "Meskel", Anchor::date, meskerem, 17},
    {"Genna", "Genna", Anchor::julianDate, julianDecember, 25},
    {"Timkat", "Timkat", Anchor::date, tir, 11},
};

// As the Coptic Orthodox Church keeps them: Nayrouz, its new year, on 1 Thout and the
// Nativity on 29 Koiak.
constexpr int16_t thout = 1;
constexpr int16_t koiak = 4;
constexpr Rule copticRules[] = {
    {"Nayrouz", "Nayrouz", Anchor::date, thout, 1},
    {"Coptic Christmas", "Noël copte"_cp1252, Anchor::date, koiak, 29},
};

struct TraditionRules {
    Tradition tradition;
    int16_t kind; // the calendar whose years and dates the rules are given in
    YearRange years;
    std::span<const Rule> rules;
    std::string_view keyword;
    const char* english; // the tradition's name
    const char* french;
};

constexpr int16_t firstChristianYear = 1583; // the first whole year of the Gregorian calendar
constexpr int16_t lastChristianYear = 5000;

const TraditionRules traditions[traditionCount] = {
    {Tradition::western,
     GREGORIAN_STANDARD,
     {firstChristianYear, lastChristianYear},
     westernRules,
     "western",
     "Western",
     "occidentale"},
    {Tradition::orthodox,
     JULIAN,
     {firstChristianYear, lastChristianYear},
     orthodoxRules,
     "orthodox",
     "Orthodox",
     "orthodoxe"},
    {Tradition::jewish, HEBREW, yearRangeOf(HEBREW), jewishRules, "jewish", "Jewish", "juive"},
    {Tradition::islamic, ISLAMIC, yearRangeOf(ISLAMIC), islamicRules, "islamic", "Islamic",
     "musulmane"},
    {Tradition::republican, REPUBLICAN, yearRangeOf(REPUBLICAN), republicanRules, "republican",
     "Republican", "républicaine"_cp1252},
    {Tradition::torah, HEBREW, yearRangeOf(HEBREW), torahReadings, "torah", "Torah", "Torah"},
    {Tradition::persian, PERSIAN, yearRangeOf(PERSIAN), persianRules, "persian", "Persian",
     "persane"},
    {Tradition::chinese, CHINESE, yearRangeOf(CHINESE), chineseRules, "chinese", "Chinese",
     "chinoise"},
    {Tradition::ethiopian, ETHIOPIC, yearRangeOf(ETHIOPIC), ethiopianRules, "ethiopian",
     "Ethiopian", "éthiopienne"_cp1252},
    {Tradition::coptic, COPTIC, yearRangeOf(COPTIC), copticRules, "coptic", "Coptic", "copte"},
    {Tradition::umalqura, UMM_AL_QURA, yearRangeOf(UMM_AL_QURA), islamicRules, "umalqura",
     "Umm al-Qura", "Umm al-Qura"},
    // England kept the Julian calendar and its Easter until the reform of September 1752;
    // the Old Style years end with 1751 (Calendar (New Style) Act 1750).
    {Tradition::england,
     JULIAN,
     {firstChristianYear, lastOldStyleYear},
     westernRules,
     "england",
     "Church of England",
     "Église d'Angleterre"_cp1252},
};

const TraditionRules& rulesOf(Tradition tradition) {
    return traditions[static_cast<int>(tradition)];
}

// The day number of a date, as convert() counts it; for the kinds that have them, by the
// counts it calls, without the registers.
int32_t dayOf(int16_t kind, int16_t y, int16_t m, int16_t d) {
    switch (kind) {
    case JULIAN:
        return julianDayCount(y, m, d);
    case ISLAMIC:
        return islamicDayNumber(y, m, d);
    case REPUBLICAN:
        return republicanDayNumber(y, m, d);
    default:
        return dayNumberOf(kind, {y, m, d});
    }
}

// The first day of the year after y: the Chinese table ends with the last year handled.
int32_t nextYearStart(int16_t kind, int16_t y) {
    if (!convertsByDayNumber(kind)) {
        return dayOf(kind, static_cast<int16_t>(y + 1), 1, 1);
    }
    int32_t n = dayOf(kind, y, 1, 1);
    for (int16_t m = 1; m <= monthsInYearOf(kind, y); ++m) {
        n += monthLengthIn(kind, y, m);
    }
    return n;
}

// The Julian date month `month` day `day` that falls in year y of the kind, after its first
// day.
int32_t julianDateInYear(int16_t kind, int16_t y, int16_t month, int16_t day) {
    const int32_t yearStart = dayOf(kind, y, 1, 1);
    julianDate(yearStart);
    const int16_t julianYear = dstYear;
    const int32_t inStartYear = dayOf(JULIAN, julianYear, month, day);
    return inStartYear >= yearStart
               ? inStartYear
               : dayOf(JULIAN, static_cast<int16_t>(julianYear + 1), month, day);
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

// One year of a tradition: for each day, the rules that fall on it and the day of the feast.
constexpr int16_t noRule = -1;
constexpr int longestYear = 385; // a complete Hebrew leap year
// A Jewish day holds at most a feast and Rosh Chodesh, or a feast and a day of the Omer.
constexpr std::size_t rulesPerDay = 2;

struct DayEntry {
    int16_t rule = noRule;
    int16_t dayOfFeast = 0;
    int16_t nameNumber = 0;
};

using DayEntries = std::array<DayEntry, rulesPerDay>;

// A year marked, with each of its days' marks found at once.
struct TraditionYear {
    MarkedYear marked;
    std::array<DayEntries, longestYear> days;
};

// hebrewDaysIntoYear counts the slots before the month, none before 1 and all past 14.
constexpr int16_t lastSlotCounted = 14;

// A Hebrew year's first day, and where its months begin, worked out once a year: the rules
// ask for their days again and again.
struct HebrewYear {
    int16_t year;
    int32_t start; // the day before day 1 of hebrewDaysIntoYear's count
    bool leap;
    // hebrewDaysIntoYear(year, slot, 1) by slot 0 to lastSlotCounted
    std::array<int16_t, lastSlotCounted + 1> daysToSlot{};
    int32_t day(int16_t month, int16_t d) const {
        const auto slot = static_cast<std::size_t>(std::clamp<int16_t>(month, 0, lastSlotCounted));
        return start + daysToSlot[slot] - 1 + d;
    }
};

// Counts as hebrewDaysIntoYear does, the months one after another.
HebrewYear hebrewYearOf(int16_t y, int32_t firstDay) {
    HebrewYear hebrew{y, firstDay - 1, hebrewIsLeap(y) != 0};
    hebrewNewYear(y);
    const int16_t kind = hebrewYearKind;
    int16_t days = 0; // in the slots before
    for (int16_t slot = 0; slot <= lastSlotCounted; ++slot) {
        hebrew.daysToSlot[static_cast<std::size_t>(slot)] = static_cast<int16_t>(days + 1);
        const bool counted = slot >= tishri && slot <= elul && (hebrew.leap || slot != adarI);
        if (counted) {
            days = static_cast<int16_t>(days + hebrewMonthLength(slot, kind));
        }
    }
    return hebrew;
}

bool keptIn(const Rule& rule, Schedule schedule) {
    switch (rule.kept) {
    case Kept::outsideIsrael:
        return schedule == Schedule::diaspora;
    case Kept::inIsrael:
        return schedule == Schedule::israel;
    case Kept::everywhere:
        break;
    }
    return true;
}

bool holdsInYear(const Rule& rule, const HebrewYear& hebrew) {
    switch (rule.yearsOf) {
    case YearsOf::common:
        return !hebrew.leap;
    case YearsOf::leap:
        return hebrew.leap;
    case YearsOf::every:
        break;
    }
    return true;
}

// The month before a Hebrew month in year y, as a slot.
int16_t monthBefore(int16_t month, bool leap) {
    if (month == nisan || (month == adarII && leap)) {
        return static_cast<int16_t>(month - 1);
    }
    if (month == adarOfCommonYear && !leap) {
        return shevat;
    }
    return month == adarII ? adarI : static_cast<int16_t>(month - 1);
}

int32_t independenceDay(const HebrewYear& hebrew) {
    const int32_t fifthOfIyar = hebrew.day(iyar, 5);
    switch (weekdayOfDayNumber(fifthOfIyar)) {
    case friday:
        return fifthOfIyar + thursdayFromFriday;
    case saturday:
        return fifthOfIyar + thursdayFromSaturday;
    case monday:
        return hebrew.year >= firstMondayMoveYear ? fifthOfIyar + tuesdayFromMonday : fifthOfIyar;
    default:
        return fifthOfIyar;
    }
}

// A rule's days in a year: its first day, after any move, and how many.
struct RuleDays {
    int32_t first;
    int16_t count;
};

int32_t movedDay(const Rule& rule, int32_t n, const HebrewYear& hebrew) {
    const int16_t weekday = weekdayOfDayNumber(n);
    switch (rule.move) {
    case Move::saturdayToSunday:
        return weekday == saturday ? n + sundayFromSaturday : n;
    case Move::saturdayToThursday:
        return weekday == saturday ? n + thursdayFromSaturday : n;
    case Move::holocaustDay:
        return weekday == friday   ? n + thursdayFromFriday
               : weekday == sunday ? n + mondayFromSunday
                                   : n;
    case Move::independenceDay:
        return independenceDay(hebrew);
    case Move::remembranceDay:
        return independenceDay(hebrew) - 1;
    case Move::none:
        break;
    }
    return n;
}

RuleDays daysOfRule(const TraditionRules& tradition, const Rule& rule, int16_t y,
                    const HebrewYear& hebrew, int32_t easterDay) {
    switch (rule.anchor) {
    case Anchor::easter:
        return {easterDay + rule.day, rule.days};
    case Anchor::lastAdar:
        return {movedDay(rule, hebrew.day(hebrew.leap ? adarII : commonAdar, rule.day), hebrew),
                rule.days};
    case Anchor::newMonth: {
        const int32_t first = hebrew.day(rule.month, 1);
        const int32_t before = hebrew.day(monthBefore(rule.month, hebrew.leap), 1);
        constexpr int32_t fullMonth = 30;
        return first - before == fullMonth ? RuleDays{first - 1, 2} : RuleDays{first, 1};
    }
    case Anchor::lunarMonth:
        return {dayOf(CHINESE, y, chineseSlotOf(y, rule.month, false), rule.day), rule.days};
    case Anchor::yearEnd:
        return {nextYearStart(tradition.kind, y) - 1, rule.days};
    case Anchor::julianDate:
        return {julianDateInYear(tradition.kind, y, rule.month, rule.day), rule.days};
    case Anchor::date:
        break;
    }
    if (tradition.kind == HEBREW) {
        return {movedDay(rule, hebrew.day(rule.month, rule.day), hebrew), rule.days};
    }
    return {movedDay(rule, dayOf(tradition.kind, y, rule.month, rule.day), hebrew), rule.days};
}

int32_t easterDayOf(Tradition tradition, int16_t y) {
    switch (tradition) {
    case Tradition::western:
        return gregorianEasterDay(y);
    case Tradition::orthodox:
    case Tradition::england:
        return julianEasterDay(y);
    default:
        return 0;
    }
}

// Marked in the order the rules come; fillYear puts them in order of day and numbers their
// names.
void addEntry(MarkedYear& year, int32_t n, int16_t rule, int16_t dayOfFeast) {
    if (n >= year.firstDay && n <= year.lastDay) {
        year.marks.push_back({n, rule, dayOfFeast, 0});
    }
}

// The most days of a feast a rule names: Rosh Chodesh is kept one day or two.
int16_t daysNamed(const Rule& rule) {
    return rule.anchor == Anchor::newMonth ? int16_t{2} : rule.days;
}

// The first name number of each rule of each tradition: those of a rule follow one another,
// one for each day of the feast and one without it, its dayOfFeast 0.
struct NameNumbers {
    std::array<std::vector<int16_t>, traditionCount> firstOfRule;
    int count = 0;
};

const NameNumbers& nameNumbers() {
    static const NameNumbers numbers = [] {
        NameNumbers all;
        for (std::size_t t = 0; t < all.firstOfRule.size(); ++t) {
            all.firstOfRule[t].reserve(traditions[t].rules.size());
            for (const Rule& rule : traditions[t].rules) {
                all.firstOfRule[t].push_back(static_cast<int16_t>(all.count));
                all.count += 1 + (daysNamed(rule) > 1 ? daysNamed(rule) : 0);
            }
        }
        return all;
    }();
    return numbers;
}

// Where in its year a rule's days usually fall, counting 32 days a month.
int usualPlace(const Rule& rule) {
    constexpr int monthRoom = 32;
    constexpr int easterPlace = 4 * monthRoom + 8; // about 8 April
    constexpr int afterTheLastMonth = (elul + 1) * monthRoom;
    switch (rule.anchor) {
    case Anchor::easter:
        return easterPlace + rule.day;
    case Anchor::newMonth:
        return rule.month * monthRoom - 1;
    case Anchor::lastAdar:
        return adarII * monthRoom + rule.day;
    case Anchor::yearEnd:
        return afterTheLastMonth;
    case Anchor::date:
    case Anchor::lunarMonth:
    case Anchor::julianDate:
        break;
    }
    return rule.month * monthRoom + rule.day;
}

// Each tradition's rules in the order of their usual places: marked in that order, a year's
// marks come nearly in order of day. Empty for the traditions whose table has that order.
const std::vector<uint16_t>& markingOrder(Tradition tradition) {
    static const auto orders = [] {
        std::array<std::vector<uint16_t>, traditionCount> all;
        for (std::size_t t = 0; t < all.size(); ++t) {
            const std::span<const Rule> rules = traditions[t].rules;
            std::vector<int> places(rules.size());
            std::transform(rules.begin(), rules.end(), places.begin(), usualPlace);
            if (std::is_sorted(places.begin(), places.end())) {
                continue;
            }
            all[t].resize(rules.size());
            std::iota(all[t].begin(), all[t].end(), uint16_t{0});
            std::stable_sort(all[t].begin(), all[t].end(),
                             [&](uint16_t a, uint16_t b) { return places[a] < places[b]; });
        }
        return all;
    }();
    return orders[static_cast<std::size_t>(tradition)];
}

void fillRules(const TraditionRules& tradition, int16_t y, Schedule schedule,
               const HebrewYear& hebrew, MarkedYear& year) {
    const int32_t easterDay = easterDayOf(tradition.tradition, y);
    const std::vector<uint16_t>& order = markingOrder(tradition.tradition);
    for (std::size_t place = 0; place < tradition.rules.size(); ++place) {
        const std::size_t i = order.empty() ? place : order[place];
        const Rule& rule = tradition.rules[i];
        if (!keptIn(rule, schedule) || y < rule.firstYear || !holdsInYear(rule, hebrew)) {
            continue;
        }
        const RuleDays days = daysOfRule(tradition, rule, y, hebrew, easterDay);
        for (int16_t k = 0; k < days.count; ++k) {
            addEntry(year, days.first + k, static_cast<int16_t>(i),
                     static_cast<int16_t>(days.count > 1 ? k + 1 : 0));
        }
    }
}

// --- The weekly readings. -----------------------------------------------------------------
// A Hebrew year's Sabbaths are read in stretches that each end at a fixed point: Pesach (Tzav
// before it in a common year, Metzora in a leap year), the 9th of Av (Devarim on the Sabbath
// before it or on it), Rosh Hashana (Nitzavim before it). Each stretch joins as many pairs as
// it has readings more than free Sabbaths. The cycle that starts after Simchat Torah ends in
// the next Tishri with Ha'azinu, after Vayeilech when a second Sabbath is free before Sukkot.

// The festival whose reading replaces the Sabbath's on day n, or noRule.
int16_t festivalReadingOn(int32_t n, Schedule schedule, const HebrewYear& hebrew) {
    for (auto i = static_cast<std::size_t>(firstFestivalReading); i < std::size(torahReadings);
         ++i) {
        const Rule& festival = torahReadings[i];
        const int32_t first = hebrew.day(festival.month, festival.day);
        if (keptIn(festival, schedule) && n >= first && n < first + festival.days) {
            return static_cast<int16_t>(i);
        }
    }
    return noRule;
}

int32_t firstSaturdayFrom(int32_t n) {
    return n + (saturday - weekdayOfDayNumber(n));
}

// The Sabbaths from day first to day last with no festival reading.
std::vector<int32_t> freeSabbaths(int32_t first, int32_t last, Schedule schedule,
                                  const HebrewYear& hebrew) {
    std::vector<int32_t> sabbaths;
    for (int32_t n = firstSaturdayFrom(first); n <= last; n += 7) {
        if (festivalReadingOn(n, schedule, hebrew) == noRule) {
            sabbaths.push_back(n);
        }
    }
    return sabbaths;
}

// Reads readings first to last on the Sabbaths, joining pairs from the front of `pairs` as
// many as the Sabbaths are too few; more Sabbaths read on beyond last. Returns the reading
// after the last one read.
int16_t readStretch(MarkedYear& year, const std::vector<int32_t>& sabbaths, int16_t first,
                    int16_t last, std::span<const ReadingPair> pairs) {
    const std::size_t readings =
        static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1;
    const std::size_t joined =
        readings > sabbaths.size() ? std::min(readings - sabbaths.size(), pairs.size()) : 0;
    const auto isJoined = [&](int16_t reading) -> const ReadingPair* {
        for (std::size_t p = 0; p < joined; ++p) {
            if (pairs[p].first == reading) {
                return &pairs[p];
            }
        }
        return nullptr;
    };
    int16_t reading = first;
    for (const int32_t n : sabbaths) {
        if (reading > haazinu) {
            break;
        }
        if (const ReadingPair* pair = isJoined(reading)) {
            addEntry(year, n, pair->together, 0);
            reading = static_cast<int16_t>(reading + 2);
        } else {
            addEntry(year, n, reading, 0);
            ++reading;
        }
    }
    return reading;
}

constexpr int16_t lastSabbathBeforeSukkot = 14; // of Tishri

void fillReadings(Schedule schedule, const HebrewYear& hebrew, MarkedYear& year) {
    for (int32_t n = firstSaturdayFrom(year.firstDay); n <= year.lastDay; n += 7) {
        const int16_t festival = festivalReadingOn(n, schedule, hebrew);
        if (festival != noRule) {
            addEntry(year, n, festival, 0);
        }
    }
    // The end of the last year's cycle.
    const auto tishriSabbaths =
        freeSabbaths(year.firstDay, hebrew.day(tishri, lastSabbathBeforeSukkot), schedule, hebrew);
    readStretch(year, tishriSabbaths, static_cast<int16_t>(haazinu + 1 - tishriSabbaths.size()),
                haazinu, {});
    // This year's cycle up to Elul; Vayeilech joins Nitzavim when the next Tishri has but one
    // free Sabbath for it and Ha'azinu.
    const int32_t pesach = hebrew.day(nisan, 15);
    const int32_t ninthOfAv = hebrew.day(av, 9);
    // Two years in the first centuries, leap years with Pesach on a Tuesday, have one Sabbath
    // more before Pesach, and read Achrei Mot there.
    const int16_t afterPesach = readStretch(
        year,
        freeSabbaths(hebrew.day(tishri, lastSabbathBeforeSukkot + 1), pesach - 1, schedule, hebrew),
        bereshit, hebrew.leap ? metzora : tzav, beforePesachPairs);
    readStretch(year, freeSabbaths(pesach, ninthOfAv, schedule, hebrew), afterPesach, devarim,
                hebrew.leap ? std::span<const ReadingPair>(leapSummerPairs)
                            : std::span<const ReadingPair>(commonSummerPairs));
    const int32_t nextYear = year.lastDay + 1;
    const HebrewYear next = hebrewYearOf(static_cast<int16_t>(hebrew.year + 1), nextYear);
    const bool vayeilechInTishri =
        freeSabbaths(nextYear, next.day(tishri, lastSabbathBeforeSukkot), schedule, next).size() >
        1;
    readStretch(year, freeSabbaths(ninthOfAv + 1, year.lastDay, schedule, hebrew), vaetchanan,
                vayeilechInTishri ? nitzavim : vayeilech, beforeRoshHashanaPairs);
}

// Puts a year's marks in order of day, and those of one day in the order of the tradition's
// table (byRule) or in the order they were marked; keeps the first rulesPerDay of a day.
// Marked nearly in order, each mark moves back past a few at most.
void orderMarks(std::vector<ObservanceMark>& marks, bool byRule) {
    const auto before = [byRule](const ObservanceMark& a, const ObservanceMark& b) {
        return a.day < b.day || (byRule && a.day == b.day && a.rule < b.rule);
    };
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const ObservanceMark mark = marks[i];
        std::size_t to = i;
        for (; to > 0 && before(mark, marks[to - 1]); --to) {
            marks[to] = marks[to - 1];
        }
        marks[to] = mark;
    }
    std::size_t kept = 0;
    for (const ObservanceMark& mark : marks) {
        if (kept < rulesPerDay || marks[kept - rulesPerDay].day != mark.day) {
            marks[kept++] = mark;
        }
    }
    marks.resize(kept);
}

// Marks the rules of year y, whose days year holds.
void markRules(const TraditionRules& tradition, int16_t y, Schedule schedule, MarkedYear& year) {
    year.marks.clear();
    year.marks.reserve(longestYear); // room, taken once, for the marks of most years
    const HebrewYear hebrew =
        tradition.kind == HEBREW ? hebrewYearOf(y, year.firstDay) : HebrewYear{y, 0, false};
    const bool readings = tradition.tradition == Tradition::torah;
    if (readings) {
        fillReadings(schedule, hebrew, year);
    } else {
        fillRules(tradition, y, schedule, hebrew, year);
    }
    orderMarks(year.marks, !readings);
    const std::vector<int16_t>& firstNameNumbers =
        nameNumbers().firstOfRule[static_cast<std::size_t>(tradition.tradition)];
    for (ObservanceMark& mark : year.marks) {
        mark.nameNumber = static_cast<int16_t>(
            firstNameNumbers[static_cast<std::size_t>(mark.rule)] + mark.dayOfFeast);
    }
}

// Where the Jewish days of a Hebrew year fall follows from its length and the weekday of its
// new year, but for the days kept from a year on and Independence Day's move off a Monday:
// the marks of each shape of year are worked out once, then moved to each year of the shape.
struct HebrewYearShape {
    int32_t length;
    int16_t newYearWeekday;
    int16_t era; // how many of the years that change the days it has reached
    Schedule schedule;
    bool operator==(const HebrewYearShape&) const = default;
};

int16_t jewishEraOf(int16_t y) {
    static const std::vector<int16_t> turns = [] {
        std::vector<int16_t> years = {firstMondayMoveYear};
        for (const Rule& rule : jewishRules) {
            if (rule.firstYear != 0) {
                years.push_back(rule.firstYear);
            }
        }
        std::sort(years.begin(), years.end());
        years.erase(std::unique(years.begin(), years.end()), years.end());
        return years;
    }();
    return static_cast<int16_t>(std::upper_bound(turns.begin(), turns.end(), y) - turns.begin());
}

struct ShapeMarks {
    HebrewYearShape shape;
    std::vector<ObservanceMark> marks; // their days counted from the year's first, 0
};

void markJewishYear(const TraditionRules& tradition, int16_t y, Schedule schedule,
                    MarkedYear& year) {
    static std::vector<ShapeMarks> shapes; // a few dozen
    const HebrewYearShape shape{year.lastDay - year.firstDay + 1, weekdayOfDayNumber(year.firstDay),
                                jewishEraOf(y), schedule};
    const auto known = std::find_if(shapes.begin(), shapes.end(), [&](const ShapeMarks& marked) {
        return marked.shape == shape;
    });
    if (known == shapes.end()) {
        markRules(tradition, y, schedule, year);
        ShapeMarks& made = shapes.emplace_back(ShapeMarks{shape, year.marks});
        for (ObservanceMark& mark : made.marks) {
            mark.day -= year.firstDay;
        }
        return;
    }
    year.marks = known->marks;
    for (ObservanceMark& mark : year.marks) {
        mark.day += year.firstDay;
    }
}

// firstDay: the year's first day when known, 0 otherwise.
void fillYear(const TraditionRules& tradition, int16_t y, int32_t firstDay, Schedule schedule,
              MarkedYear& year) {
    year.year = y;
    year.firstDay = firstDay != 0 ? firstDay : dayOf(tradition.kind, y, 1, 1);
    year.lastDay = tradition.kind == HEBREW ? year.firstDay + hebrewYearLength(y) - 1
                                            : nextYearStart(tradition.kind, y) - 1;
    if (tradition.tradition == Tradition::jewish) {
        markJewishYear(tradition, y, schedule, year);
    } else {
        markRules(tradition, y, schedule, year);
    }
}

// The year of the tradition that holds day n, in place of the year held: days asked in order,
// as a run of days asks them, step into the next year without converting.
void markYearOf(const TraditionRules& tradition, int32_t n, Schedule schedule, MarkedYear& year) {
    if (year.year != 0 && n == year.lastDay + 1) {
        fillYear(tradition, static_cast<int16_t>(year.year + 1), n, schedule, year);
    } else {
        fillYear(tradition, yearOfDay(tradition.kind, n), 0, schedule, year);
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
            : nextYearStart(tradition.kind, tradition.years.last);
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

constexpr std::size_t scheduleCount = 2;
std::array<std::array<TraditionYear, traditionCount>, scheduleCount> yearsKept;

const DayEntries& entriesOn(int t, int32_t n, Schedule schedule) {
    TraditionYear& year =
        yearsKept[static_cast<std::size_t>(schedule)][static_cast<std::size_t>(t)];
    MarkedYear& marked = year.marked;
    if (n < marked.firstDay || n > marked.lastDay) {
        markYearOf(traditions[t], n, schedule, marked);
        year.days.fill(DayEntries{});
        for (const ObservanceMark& mark : marked.marks) {
            DayEntries& entries = year.days[static_cast<std::size_t>(mark.day - marked.firstDay)];
            (entries[0].rule == noRule ? entries[0] : entries[1]) = {mark.rule, mark.dayOfFeast,
                                                                     mark.nameNumber};
        }
    }
    return year.days[static_cast<std::size_t>(n - marked.firstDay)];
}

} // namespace

namespace {

// The observances of the first `count` traditions on day n.
DayObservances observancesOfFirst(int count, int32_t n, Schedule schedule) {
    DayObservances found;
    if (n < 1 || n > lastDayHandled) {
        return found;
    }
    const DateRegistersKept kept;
    const auto& spans = traditionSpans();
    for (int t = 0; t < count; ++t) {
        const DaySpan span = spans[static_cast<std::size_t>(t)];
        if (n < span.first || n > span.last) {
            continue;
        }
        for (const DayEntry& entry : entriesOn(t, n, schedule)) {
            if (entry.rule == noRule) {
                break;
            }
            const Rule& rule = traditions[t].rules[static_cast<std::size_t>(entry.rule)];
            found.items[static_cast<std::size_t>(found.count++)] = {
                traditions[t].tradition, rule.english, rule.french, entry.dayOfFeast,
                entry.nameNumber};
        }
    }
    return found;
}

} // namespace

DayObservances observancesOn(int32_t n, Schedule schedule) {
    return observancesOfFirst(registersTraditionCount, n, schedule);
}

DayObservances everyObservanceOn(int32_t n, Schedule schedule) {
    return observancesOfFirst(traditionCount, n, schedule);
}

DayObservances observancesWithoutReadings(int32_t n, Schedule schedule) {
    return observancesOfFirst(shownTraditionCount, n, schedule);
}

ObservanceCursor::ObservanceCursor(Schedule schedule) : schedule_(schedule) {
    for (std::size_t t = 0; t < lastDays_.size(); ++t) {
        lastDays_[t] = traditionSpans()[t].last;
    }
}

namespace {

constexpr int32_t noDay = std::numeric_limits<int32_t>::max();

std::size_t firstMarkFrom(const MarkedYear& year, int32_t n) {
    return static_cast<std::size_t>(
        std::lower_bound(year.marks.begin(), year.marks.end(), n,
                         [](const ObservanceMark& mark, int32_t day) { return mark.day < day; }) -
        year.marks.begin());
}

} // namespace

const DayObservances& ObservanceCursor::lookUp(int32_t n) {
    if (day_ == 0 || n != day_ + 1) {
        restart(n);
    }
    day_ = n;
    int count = 0;
    int32_t nextMarked = noDay;
    for (std::size_t t = 0; t < nextDay_.size(); ++t) {
        if (nextDay_[t] == n) {
            MarkedYear& year = years_[t];
            if (n < year.firstDay || n > year.lastDay) {
                enterYear(static_cast<int>(t), n);
            }
            const std::span<const Rule> rules = traditions[t].rules;
            const Tradition tradition = traditions[t].tradition;
            const ObservanceMark* const end = year.marks.data() + year.marks.size();
            const ObservanceMark* mark = year.marks.data() + nextMark_[t];
            for (; mark != end && mark->day == n; ++mark) {
                const Rule& rule = rules[static_cast<std::size_t>(mark->rule)];
                found_.items[static_cast<std::size_t>(count++)] = {
                    tradition, rule.english, rule.french, mark->dayOfFeast, mark->nameNumber};
            }
            nextMark_[t] = static_cast<std::size_t>(mark - year.marks.data());
            const int32_t awaited = mark != end ? mark->day : year.lastDay + 1;
            nextDay_[t] = awaited > lastDays_[t] ? noDay : awaited;
        }
        nextMarked = std::min(nextMarked, nextDay_[t]);
    }
    found_.count = count;
    nextMarked_ = nextMarked;
    return found_;
}

void ObservanceCursor::restart(int32_t n) {
    const auto& spans = traditionSpans();
    for (std::size_t t = 0; t < nextDay_.size(); ++t) {
        const DaySpan span = spans[t];
        if (n > span.last) {
            nextDay_[t] = noDay;
            continue;
        }
        const int32_t from = std::max(n, span.first);
        const MarkedYear& year = years_[t];
        if (from < year.firstDay || from > year.lastDay) {
            nextDay_[t] = from; // lookUp enters the year that holds it
            continue;
        }
        nextMark_[t] = firstMarkFrom(year, from);
        nextDay_[t] =
            nextMark_[t] < year.marks.size() ? year.marks[nextMark_[t]].day : year.lastDay + 1;
    }
}

void ObservanceCursor::enterYear(int t, int32_t n) {
    const DateRegistersKept kept;
    MarkedYear& year = years_[static_cast<std::size_t>(t)];
    markYearOf(traditions[t], n, schedule_, year);
    nextMark_[static_cast<std::size_t>(t)] = firstMarkFrom(year, n);
}

int observanceNameCount() {
    return nameNumbers().count;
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

int16_t calendarOfTradition(Tradition tradition) {
    return rulesOf(tradition).kind;
}

const char* traditionName(Tradition tradition, int16_t lang) {
    return lang == FRENCH ? rulesOf(tradition).french : rulesOf(tradition).english;
}

bool keptOnPageOf(Tradition tradition, int16_t pageKind, int32_t n) {
    const DaySpan england = traditionSpans()[static_cast<std::size_t>(Tradition::england)];
    const bool englandKeptTheDay =
        pageKind == GREGORIAN_UK && n >= england.first && n <= england.last;
    switch (tradition) {
    case Tradition::england:
        return pageKind == GREGORIAN_UK;
    case Tradition::western:
        return !englandKeptTheDay;
    case Tradition::islamic:
        return pageKind != UMM_AL_QURA;
    default:
        return static_cast<int>(tradition) < registersTraditionCount ||
               calendarOfTradition(tradition) == pageKind;
    }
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
