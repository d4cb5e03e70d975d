#include "resources/menus.h"

#include <iterator>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "platform/resources.h"
#include "resources/resource_names.h"

namespace {

using platform::MenuItem;
using platform::MenuItemKind;

constexpr MenuItem command(const char* text, uint16_t id, bool checked = false) {
    return {.kind = MenuItemKind::COMMAND, .text = text, .id = id, .checked = checked};
}

// A command that keys give too, with their names as the menu shows them.
constexpr MenuItem command(const char* text, uint16_t id, const char* keys) {
    return {.kind = MenuItemKind::COMMAND, .text = text, .id = id, .keys = keys};
}

constexpr MenuItem separator() {
    return {.kind = MenuItemKind::SEPARATOR};
}

template <std::size_t N> constexpr MenuItem popup(const char* text, const MenuItem (&items)[N]) {
    return {.kind = MenuItemKind::POPUP, .text = text, .items = items, .itemCount = N};
}

constexpr bool MARKED = true;

// --- English -------------------------------------------------------------------------------
constexpr MenuItem englishFile[] = {
    command("&Print", COMMAND_PRINT, "Ctrl+P"),
    command("Save as &calendar file…"_cp1252, COMMAND_SAVE_CALENDAR_FILE),
    separator(),
    command("&Language", COMMAND_LANGUAGE),
    separator(),
    command("E&xit", COMMAND_EXIT, "Ctrl+Q")};
constexpr MenuItem englishWeekStart[] = {command("&Sunday", COMMAND_WEEK_FROM_SUNDAY, MARKED),
                                         command("&Monday", COMMAND_WEEK_FROM_MONDAY)};
constexpr MenuItem englishStyle[] = {command("&New", COMMAND_NEW_STYLE, MARKED),
                                     command("&Old", COMMAND_OLD_STYLE)};
constexpr MenuItem englishOption[] = {
    popup("&Beginning the week", englishWeekStart),
    popup("&Style", englishStyle),
    command("&Observances", COMMAND_OBSERVANCES, MARKED),
    command("&Israel", COMMAND_ISRAEL),
    command("Weekly &readings", COMMAND_WEEKLY_READINGS),
    command("&Place…"_cp1252, COMMAND_PLACE),
    separator(),
    command("Sa&ve option on exit", COMMAND_SAVE_OPTIONS_ON_EXIT)};
constexpr MenuItem englishGregorian[] = {
    command("&U.K", calendarKindCommand(GREGORIAN_UK)),
    command("&France", calendarKindCommand(GREGORIAN_FRANCE)),
    command("&Standard", calendarKindCommand(GREGORIAN_STANDARD), MARKED)};
constexpr MenuItem englishOtherCalendars[] = {
    command("&Persian", calendarKindCommand(PERSIAN)),
    command("&Chinese", calendarKindCommand(CHINESE)),
    command("&Umm al-Qura", calendarKindCommand(UMM_AL_QURA)),
    command("&Ethiopic", calendarKindCommand(ETHIOPIC)),
    command("C&optic", calendarKindCommand(COPTIC)),
    command("&Indian national", calendarKindCommand(INDIAN))};
constexpr MenuItem englishType[] = {popup("&Gregorian", englishGregorian),
                                    command("Gregorian of a &place…"_cp1252, COMMAND_REGION),
                                    command("&Julian", calendarKindCommand(JULIAN)),
                                    command("&Hebrew", calendarKindCommand(HEBREW)),
                                    command("&Islamic", calendarKindCommand(ISLAMIC)),
                                    separator(),
                                    command("&French Republicain", calendarKindCommand(REPUBLICAN)),
                                    separator(),
                                    popup("&Other calendars", englishOtherCalendars)};
constexpr MenuItem englishDate[] = {command("&Year", COMMAND_YEAR),
                                    command("&Next", COMMAND_NEXT_YEAR, "Ctrl+Page Down"),
                                    command("Pre&ceding", COMMAND_PRECEDING_YEAR, "Ctrl+Page Up"),
                                    separator(),
                                    command("&Easter", COMMAND_EASTER),
                                    command("&Anniversaries…"_cp1252, COMMAND_ANNIVERSARIES),
                                    separator(),
                                    command("&Go to date…"_cp1252, COMMAND_GO_TO_DATE, "Ctrl+G")};
constexpr MenuItem englishHelp[] = {command("&Index", COMMAND_HELP_INDEX, "F1"),
                                    command("&Using Help", COMMAND_USING_HELP), separator(),
                                    command("&About", COMMAND_ABOUT)};
constexpr MenuItem englishBar[] = {popup("&File    ", englishFile), popup("&Option", englishOption),
                                   popup("&Type", englishType), popup("&Date", englishDate),
                                   popup("&Help", englishHelp)};

// --- French --------------------------------------------------------------------------------
constexpr MenuItem frenchFile[] = {
    command("&Imprimer", COMMAND_PRINT, "Ctrl+P"),
    command("&Enregistrer comme calendrier…"_cp1252, COMMAND_SAVE_CALENDAR_FILE),
    separator(),
    command("&Langage", COMMAND_LANGUAGE),
    separator(),
    command("&Quitter", COMMAND_EXIT, "Ctrl+Q")};
constexpr MenuItem frenchWeekStart[] = {command("&Dimanche", COMMAND_WEEK_FROM_SUNDAY, MARKED),
                                        command("&Lundi", COMMAND_WEEK_FROM_MONDAY)};
constexpr MenuItem frenchStyle[] = {command("&Nouveau", COMMAND_NEW_STYLE, MARKED),
                                    command("&Ancien", COMMAND_OLD_STYLE)};
constexpr MenuItem frenchOption[] = {
    popup("&Commencement", frenchWeekStart),
    popup("&Style", frenchStyle),
    command("&Fêtes et jours"_cp1252, COMMAND_OBSERVANCES, MARKED),
    command("&Israël"_cp1252, COMMAND_ISRAEL),
    command("&Lectures de la semaine", COMMAND_WEEKLY_READINGS),
    command("Li&eu…"_cp1252, COMMAND_PLACE),
    separator(),
    command("Sau&vegarder options en quittant", COMMAND_SAVE_OPTIONS_ON_EXIT)};
constexpr MenuItem frenchGregorian[] = {
    command("&France", calendarKindCommand(GREGORIAN_FRANCE)),
    command("&U.K", calendarKindCommand(GREGORIAN_UK)),
    command("&Standard", calendarKindCommand(GREGORIAN_STANDARD), MARKED)};
constexpr MenuItem frenchOtherCalendars[] = {
    command("&Persan", calendarKindCommand(PERSIAN)),
    command("&Chinois", calendarKindCommand(CHINESE)),
    command("&Umm al-Qura", calendarKindCommand(UMM_AL_QURA)),
    command("É&thiopien"_cp1252, calendarKindCommand(ETHIOPIC)),
    command("C&opte", calendarKindCommand(COPTIC)),
    command("&Indien", calendarKindCommand(INDIAN))};
constexpr MenuItem frenchType[] = {popup("&Grégorien"_cp1252, frenchGregorian),
                                   command("Grégorien d'un &lieu…"_cp1252, COMMAND_REGION),
                                   command("&Julien", calendarKindCommand(JULIAN)),
                                   command("&Hébraïque"_cp1252, calendarKindCommand(HEBREW)),
                                   command("&Islamique", calendarKindCommand(ISLAMIC)),
                                   separator(),
                                   command("&Républicain"_cp1252, calendarKindCommand(REPUBLICAN)),
                                   separator(),
                                   popup("&Autres calendriers", frenchOtherCalendars)};
constexpr MenuItem frenchDate[] = {
    command("A&nnée"_cp1252, COMMAND_YEAR),
    command("&Suivante", COMMAND_NEXT_YEAR, "Ctrl+Pg suiv"),
    command("&Précédente"_cp1252, COMMAND_PRECEDING_YEAR, "Ctrl+Pg préc"_cp1252),
    separator(),
    command("Pâ&ques"_cp1252, COMMAND_EASTER),
    command("Anni&versaires…"_cp1252, COMMAND_ANNIVERSARIES),
    separator(),
    command("&Aller à la date…"_cp1252, COMMAND_GO_TO_DATE, "Ctrl+G")};
constexpr MenuItem frenchHelp[] = {command("Inde&x", COMMAND_HELP_INDEX, "F1"),
                                   command("&Comment utiliser l'Aide", COMMAND_USING_HELP),
                                   separator(), command("A pr&opos", COMMAND_ABOUT)};
constexpr MenuItem frenchBar[] = {popup("&Fichier", frenchFile), popup("&Option", frenchOption),
                                  popup("&Type", frenchType), popup("&Date", frenchDate),
                                  popup("&Aide", frenchHelp)};

constexpr platform::MenuTemplate englishMenu{englishBar, std::size(englishBar)};
constexpr platform::MenuTemplate frenchMenu{frenchBar, std::size(frenchBar)};

} // namespace

void registerMenus() {
    platform::registerMenuTemplate(resource::englishMenu, englishMenu);
    platform::registerMenuTemplate(resource::frenchMenu, frenchMenu);
}
