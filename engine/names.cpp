#include "engine/names.h"

#include "cp1252/cp1252.h"
#include "engine/calendar.h"

namespace {

constexpr WeekdayAbbreviationTable initialAbbreviations = {{{'S', 'u', 0},
                                                            {'M', 'o', 0},
                                                            {'T', 'u', 0},
                                                            {'W', 'e', 0},
                                                            {'T', 'h', 0},
                                                            {'F', 'r', 0},
                                                            {'S', 'a', 0},
                                                            {'D', 'i', 0},
                                                            {'L', 'u', 0},
                                                            {'M', 'a', 0},
                                                            {'M', 'e', 0},
                                                            {'J', 'e', 0},
                                                            {'V', 'e', 0},
                                                            {'S', 'a', 0}}};

} // namespace

WeekdayAbbreviationTable weekdayAbbreviations = initialAbbreviations;

const char* const monthNames[monthNameCount] = {
    // English civil months
    "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
    "OCTOBER", "NOVEMBER", "DECEMBER",
    // French civil months
    "JANVIER", "FÉVRIER"_cp1252, "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AOUT", "SEPTEMBRE",
    "OCTOBRE", "NOVEMBRE", "DÉCEMBRE"_cp1252,
    // Republican months
    "VENDÉMIAIRE"_cp1252, "BRUMIAIRE", "FRIMAIRE", "NIVÔSE"_cp1252, "PLUVIOSE", "VENTÔSE"_cp1252,
    "GERMINAL", "FLORÉAL"_cp1252, "PRAIRIAL", "MESSIDOR", "THERMIDOR", "FRUCTIDOR",
    // Islamic months
    "MUHARRAM", "SAFAR", "RABIA I", "RABIA II", "JUMÂDA I"_cp1252, "JUMÂDA II"_cp1252, "RAJAB",
    "SHAABÂN"_cp1252, "RAMADÂN"_cp1252, "SHAWWÂL"_cp1252, "DHÛ'L-QA'DA"_cp1252,
    "DHÛ'L-HIJJA"_cp1252,
    // Hebrew month slots, English
    "TISRHE", "CHESVAN", "KISLEV", "TEVET", "SHVAT", "ADAR", "VE ADAR", "NISSAN", "IYAR", "SIVAN",
    "TAMMUZ", "AV", "ELUL",
    // Hebrew month slots, French
    "TICHRI", "KHECHVAN", "KISLEV", "TEVET", "CHEVAT", "ADAR I", "VE ADAR", "NISSAN", "IYAR",
    "SIVAN", "TAMOUZ", "AV", "ELOUL",
    // Weekday abbreviations, English then French: the strings that the week start rotates
    weekdayAbbreviations[0].data(), weekdayAbbreviations[1].data(), weekdayAbbreviations[2].data(),
    weekdayAbbreviations[3].data(), weekdayAbbreviations[4].data(), weekdayAbbreviations[5].data(),
    weekdayAbbreviations[6].data(), weekdayAbbreviations[7].data(), weekdayAbbreviations[8].data(),
    weekdayAbbreviations[9].data(), weekdayAbbreviations[10].data(),
    weekdayAbbreviations[11].data(), weekdayAbbreviations[12].data(),
    weekdayAbbreviations[13].data()};

const char* const weekdayNames[weekdayNameCount] = {
    ".",
    // English
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
    // French
    "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi",
    // The ten days of the décade
    "Primidi", "Duodi", "Tridi", "Quartidi", "Quintidi", "Sextidi", "Septidi", "Octidi", "Nonodi",
    "Décadi"_cp1252,
    // The six complementary days
    "de la Vertue", "du Génie"_cp1252, "du Travail", " de l'Opinion", "des Récompenses"_cp1252,
    "de la Révolution"_cp1252};

// The months of the calendars that convert by the day number, English then French. The
// English names are the usual transliterations (the Coptic ones those of the Coptic church);
// the French ones follow CLDR's French names, in the letters of code page 1252.
using TwelveMonthNames = std::array<std::array<const char*, 12>, 2>;
using ThirteenMonthNames = std::array<std::array<const char*, 13>, 2>;

const TwelveMonthNames persianMonthNames = {{
    {"FARVARDIN", "ORDIBEHESHT", "KHORDAD", "TIR", "MORDAD", "SHAHRIVAR", "MEHR", "ABAN", "AZAR",
     "DEY", "BAHMAN", "ESFAND"},
    {"FARVARDIN", "ORDIBEHECHT", "KHORDÂD"_cp1252, "TIR", "MORDÂD"_cp1252, "CHAHRIVAR", "MEHR",
     "ÂBÂN"_cp1252, "ÂZAR"_cp1252, "DEY", "BAHMAN", "ESFAND"},
}};

const ThirteenMonthNames copticMonthNames = {{
    {"THOUT", "PAOPI", "HATHOR", "KOIAK", "TOBI", "MESHIR", "PAREMHAT", "PARMOUTI", "PASHONS",
     "PAONI", "EPIP", "MESORI", "PI KOGI ENAVOT"},
    {"TOUT", "BÂBÂ"_cp1252, "HÂTOUR"_cp1252, "KYAHK", "TOUBAH", "AMSHÎR"_cp1252, "BARMAHÂT"_cp1252,
     "BARMOUDAH", "BASHANS", "BA'OUNAH", "ABÎB"_cp1252, "MISRA", "AL-NASI"},
}};

const ThirteenMonthNames ethiopicMonthNames = {{
    {"MESKEREM", "TEKEMT", "HEDAR", "TAHSAS", "TER", "YEKATIT", "MEGABIT", "MIAZIA", "GENBOT",
     "SENE", "HAMLE", "NEHASSE", "PAGUME"},
    {"MÄSKÄRÄM"_cp1252, "TEQEMT", "HEDAR", "TAHESAS", "TER", "YÄKATIT"_cp1252, "MÄGABIT"_cp1252,
     "MIYAZYA", "GUENBOT", "SÄNÉ"_cp1252, "HAMLÉ"_cp1252, "NÄHASÉ"_cp1252, "PAGUMÉN"_cp1252},
}};

const TwelveMonthNames indianMonthNames = {{
    {"CHAITRA", "VAISAKHA", "JYAISTHA", "ASADHA", "SRAVANA", "BHADRA", "ASVINA", "KARTIKA",
     "AGRAHAYANA", "PAUSA", "MAGHA", "PHALGUNA"},
    {"CHAITRA", "VAISHAKH", "JYAISHTHA", "ASHADHA", "SHRAVANA", "BHADRAPAD", "ASHWIN", "KARTIK",
     "MARGASHIRSHA", "PAUSH", "MAGH", "PHALGUN"},
}};

const char* const sansculotidesHeading = "SANSCULOTIDES";
const char* const complementaryDayFormat = "SC.  %u: Jour %s  %u ";

const char* monthName(int16_t kind, int m, int16_t inLanguage) {
    const bool french = inLanguage == FRENCH;
    const auto month = static_cast<std::size_t>(m - 1);
    const auto lang = static_cast<std::size_t>(french ? 1 : 0);
    switch (kind) {
    case PERSIAN:
        return persianMonthNames[lang][month];
    case ETHIOPIC:
        return ethiopicMonthNames[lang][month];
    case COPTIC:
        return copticMonthNames[lang][month];
    case INDIAN:
        return indianMonthNames[lang][month];
    case HEBREW:
        return monthNames[(french ? frenchHebrewMonthNames : englishHebrewMonthNames) + m - 1];
    case ISLAMIC:
    case UMM_AL_QURA:
        return monthNames[islamicMonthNames + m - 1];
    case REPUBLICAN:
        return m == complementaryDaysMonth ? sansculotidesHeading
                                           : monthNames[republicanMonthNames + m - 1];
    default:
        return monthNames[(french ? frenchMonthNames : englishMonthNames) + m - 1];
    }
}

const char* weekdayName(int16_t kind, int w, int16_t inLanguage) {
    if (kind == REPUBLICAN) {
        return weekdayNames[decadeDayNames + w];
    }
    return weekdayNames[(inLanguage == FRENCH ? frenchWeekdayNames : 0) + w];
}

void resetWeekdayAbbreviations() {
    weekdayAbbreviations = initialAbbreviations;
}
