#include "shell/menu_marks.h"

#include "engine/calendar.h"
#include "engine/regions.h"
#include "layout/yearpage.h"
#include "platform/menu.h"
#include "resources/menus.h"
#include "resources/resource_names.h"
#include "shell/day_tooltip.h"
#include "shell/main_window.h"

namespace {

platform::MenuHandle pullDown(platform::WindowHandle window, int position) {
    return platform::getSubMenu(platform::getMenu(window), position);
}

// Of two items that exclude each other, marks the first when first is true, else the second.
void markEither(platform::MenuHandle menu, bool first, uint16_t firstItem, uint16_t secondItem) {
    platform::checkMenuItem(menu, firstItem, first);
    platform::checkMenuItem(menu, secondItem, !first);
}

} // namespace

void markWeekStart(platform::WindowHandle window) {
    markEither(pullDown(window, OPTION_MENU_POSITION), weekStartsSunday != 0,
               COMMAND_WEEK_FROM_SUNDAY, COMMAND_WEEK_FROM_MONDAY);
}

void markStyle(platform::WindowHandle window) {
    markEither(pullDown(window, OPTION_MENU_POSITION), oldStyle != 0, COMMAND_OLD_STYLE,
               COMMAND_NEW_STYLE);
}

void markObservances(platform::WindowHandle window) {
    platform::checkMenuItem(pullDown(window, OPTION_MENU_POSITION), COMMAND_OBSERVANCES,
                            observancesShown != 0);
}

void markJewishOptions(platform::WindowHandle window) {
    const platform::MenuHandle options = pullDown(window, OPTION_MENU_POSITION);
    platform::checkMenuItem(options, COMMAND_ISRAEL, israelSchedule == 1);
    platform::checkMenuItem(options, COMMAND_WEEKLY_READINGS, readingsShown == 1);
}

void markSaveOptionsOnExit(platform::WindowHandle window) {
    platform::checkMenuItem(pullDown(window, OPTION_MENU_POSITION), COMMAND_SAVE_OPTIONS_ON_EXIT,
                            saveOptionsOnExit == 1);
}

void markCalendarKind(platform::WindowHandle window) {
    const platform::MenuHandle kinds = pullDown(window, TYPE_MENU_POSITION);
    for (int16_t kind = firstCalendarKind; kind <= lastKind; ++kind) {
        platform::checkMenuItem(kinds, calendarKindCommand(kind), false);
    }
    // A region's page shows the region's mark alone.
    platform::checkMenuItem(kinds, COMMAND_REGION, viewRegion != nullptr);
    if (viewRegion == nullptr) {
        platform::checkMenuItem(kinds, calendarKindCommand(viewCalendar), true);
    }
}

void markMenu(platform::WindowHandle window) {
    markWeekStart(window);
    markStyle(window);
    markObservances(window);
    markJewishOptions(window);
    // A fresh menu would show the save option cleared while Exit still saves.
    markSaveOptionsOnExit(window);
    markCalendarKind(window);
}

void reloadMenu(platform::WindowHandle window) {
    platform::setSystemTextsLanguage(language == FRENCH ? "fr" : "en");
    platform::destroyMenu(platform::getMenu(window));
    platform::setMenu(window, platform::loadMenu(language == FRENCH ? resource::frenchMenu
                                                                    : resource::englishMenu));
    markMenu(window);
}

void startWeekOnSunday(platform::WindowHandle window) {
    ::startWeekOnSunday();
    markWeekStart(window);
}

void startWeekOnMonday(platform::WindowHandle window) {
    ::startWeekOnMonday();
    markWeekStart(window);
}
