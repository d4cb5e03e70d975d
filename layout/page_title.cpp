#include "cp1252/cp1252.h"
#include "layout/yearpage.h"

namespace {

// The calendars as the caption names them, by CalendarKind; the French names are those of the
// French Type menu.
struct CalendarTitle {
    const char* english;
    const char* french;
};
constexpr CalendarTitle calendarTitles[] = {
    {"", ""},
    {"Gregorian", "Grégorien"_cp1252},
    {"Gregorian (France)", "Grégorien (France)"_cp1252},
    {"Gregorian (UK)", "Grégorien (Royaume-Uni)"_cp1252},
    {"Julian", "Julien"},
    {"Hebrew", "Hébraïque"_cp1252},
    {"Islamic", "Islamique"},
    {"Republican", "Républicain"_cp1252},
};

constexpr const char* titleSeparator = " — "_cp1252;

} // namespace

std::string_view calendarTitle(int16_t kind, int16_t lang) {
    if (kind < firstCalendarKind || kind > lastCalendarKind) {
        return {};
    }
    const CalendarTitle& names = calendarTitles[kind];
    return lang == FRENCH ? names.french : names.english;
}

std::string pageTitle(int16_t kind, uint16_t year, int16_t lang) {
    std::string title = std::to_string(year);
    const std::string_view calendar = calendarTitle(kind, lang);
    if (!calendar.empty()) {
        title += titleSeparator;
        title += calendar;
    }
    return title;
}
