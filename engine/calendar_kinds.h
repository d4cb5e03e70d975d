#pragma once
// The one table of calendar kinds: every name the program gives a kind, in English and
// French, one row per kind. A new kind is a new row here; the caption, the readers, the
// tooltip, the conversion window and dayglass-cli all read their names from this table.

#include <cstdint>
#include <string_view>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"

// One text in the program's two languages, in code-page-1252 bytes.
struct TwoLanguages {
    const char* english;
    const char* french;
    constexpr const char* in(int16_t lang) const { return lang == FRENCH ? french : english; }
};

struct CalendarKindRow {
    int16_t kind;                 // the number of the kind, as the registers and the CLI read it
    std::string_view keyword;     // dayglass-cli's KIND word and JSON key
    TwoLanguages title;           // in the window's caption: "1995 — Gregorian (UK)"
    TwoLanguages readerName;      // the page as a screen reader names it, and the print heading
    TwoLanguages tooltipName;     // before the day's date in the day's tooltip
    TwoLanguages conversionLabel; // the conversion window's radio button
};

// In the order of the kinds' numbers, which is the order the tooltip lists them in. The French
// titles are those of the French Type menu; the conversion labels keep their old spellings.
inline constexpr CalendarKindRow calendarKinds[] = {
    {GREGORIAN_STANDARD,
     "standard",
     {"Gregorian", "Grégorien"_cp1252},
     {"standard Gregorian calendar", "calendrier grégorien standard"_cp1252},
     {"Standard", "Standard"},
     {"GREGORIEN-STANDARD", "GRÉGORIEN-STANDARD"_cp1252}},
    {GREGORIAN_FRANCE,
     "france",
     {"Gregorian (France)", "Grégorien (France)"_cp1252},
     {"French Gregorian calendar", "calendrier grégorien français"_cp1252},
     {"France", "France"},
     {"GREGORIAN-FRENCH", "GRÉGORIEN-FRANÇAIS"_cp1252}},
    {GREGORIAN_UK,
     "uk",
     {"Gregorian (UK)", "Grégorien (Royaume-Uni)"_cp1252},
     {"British Gregorian calendar", "calendrier grégorien anglais"_cp1252},
     {"U.K.", "U.K."},
     {"GREGORIAN-ENGLISH", "GRÉGORIEN-ANGLAIS"_cp1252}},
    {JULIAN,
     "julian",
     {"Julian", "Julien"},
     {"Julian calendar", "calendrier julien"},
     {"Julian", "Julien"},
     {"JULIAN", "JULIEN"}},
    {HEBREW,
     "hebrew",
     {"Hebrew", "Hébraïque"_cp1252},
     {"Hebrew calendar", "calendrier hébraïque"_cp1252},
     {"Hebrew", "Hébraïque"_cp1252},
     {"HEBREW", "HÉBRAÏQUE"_cp1252}},
    {ISLAMIC,
     "islamic",
     {"Islamic", "Islamique"},
     {"Islamic calendar", "calendrier islamique"},
     {"Islamic", "Islamique"},
     {"ISLAMIC", "ISLAMIQUE"}},
    {REPUBLICAN,
     "republican",
     {"Republican", "Républicain"_cp1252},
     {"French Republican calendar", "calendrier républicain"_cp1252},
     {"Republican", "Républicain"_cp1252},
     {"RÉPUBLICAIN"_cp1252, "RÉPUBLICAIN"_cp1252}},
    // The calendars that convert by the day number; the desktop program shows the seven above.
    {PERSIAN,
     "persian",
     {"Persian", "Persan"},
     {"Persian calendar", "calendrier persan"},
     {"Persian", "Persan"},
     {"PERSIAN", "PERSAN"}},
    {CHINESE,
     "chinese",
     {"Chinese", "Chinois"},
     {"Chinese calendar", "calendrier chinois"},
     {"Chinese", "Chinois"},
     {"CHINESE", "CHINOIS"}},
    {UMM_AL_QURA,
     "umalqura",
     {"Umm al-Qura", "Umm al-Qura"},
     {"Umm al-Qura calendar", "calendrier Umm al-Qura"},
     {"Umm al-Qura", "Umm al-Qura"},
     {"UMM AL-QURA", "UMM AL-QURA"}},
    {ETHIOPIC,
     "ethiopic",
     {"Ethiopic", "Éthiopien"_cp1252},
     {"Ethiopic calendar", "calendrier éthiopien"_cp1252},
     {"Ethiopic", "Éthiopien"_cp1252},
     {"ETHIOPIC", "ÉTHIOPIEN"_cp1252}},
    {COPTIC,
     "coptic",
     {"Coptic", "Copte"},
     {"Coptic calendar", "calendrier copte"},
     {"Coptic", "Copte"},
     {"COPTIC", "COPTE"}},
    {INDIAN,
     "indian",
     {"Indian national", "National indien"},
     {"Indian national calendar", "calendrier national indien"},
     {"Indian", "Indien"},
     {"INDIAN", "INDIEN"}},
};

// What a number that is no kind is named: nothing, in both languages.
inline constexpr CalendarKindRow noCalendarKind{0, "", {"", ""}, {"", ""}, {"", ""}, {"", ""}};

// The row of the kind; noCalendarKind for a number of no kind.
constexpr const CalendarKindRow& calendarKindRow(int16_t kind) {
    for (const CalendarKindRow& row : calendarKinds) {
        if (row.kind == kind) {
            return row;
        }
    }
    return noCalendarKind;
}
