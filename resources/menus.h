#pragma once
// The two menu bars of the main window: "MENU_1" in English and "MENU_2" in French.
// Both carry the same command numbers; only their texts and the order of the Gregorian
// variants differ.

#include <cstdint>

// The command numbers of the menu items, as WM_COMMAND delivers them.
enum MenuCommand : uint16_t {
    COMMAND_PRINT = 101,
    COMMAND_LANGUAGE = 103,
    COMMAND_EXIT = 105,
    COMMAND_WEEK_FROM_SUNDAY = 106,
    COMMAND_WEEK_FROM_MONDAY = 107,
    COMMAND_NEW_STYLE = 108,
    COMMAND_OLD_STYLE = 109,
    COMMAND_SAVE_OPTIONS_ON_EXIT = 110,
    COMMAND_OBSERVANCES = 111, // the tooltips of the page's days
    COMMAND_YEAR = 113,
    COMMAND_NEXT_YEAR = 115,
    COMMAND_PRECEDING_YEAR = 116,
    COMMAND_EASTER = 118,
    COMMAND_GO_TO_DATE = 119,
    COMMAND_HELP_INDEX = 121,
    COMMAND_USING_HELP = 122,
    COMMAND_ABOUT = 124,
    COMMAND_REGION = 126,          // the Type menu's Gregorian of a place
    COMMAND_ISRAEL = 127,          // the Jewish days as kept in Israel
    COMMAND_WEEKLY_READINGS = 128, // the Sabbath's Torah reading in the tooltips
    COMMAND_SAVE_CALENDAR_FILE = 129,
    COMMAND_ANNIVERSARIES = 130,
    COMMAND_PLACE = 131, // the place of the tooltips' sunrise, sunset and candle-lighting
    // The Type menu: the command of calendar kind k is COMMAND_CALENDAR_KIND + k. No item
    // carries this number itself.
    COMMAND_CALENDAR_KIND = 160,
};

constexpr uint16_t calendarKindCommand(int16_t kind) {
    return static_cast<uint16_t>(COMMAND_CALENDAR_KIND + kind);
}

// Positions of the pull-downs that carry check marks.
inline constexpr int OPTION_MENU_POSITION = 1;
inline constexpr int TYPE_MENU_POSITION = 2;

// Registers both menu resources by name; the program calls it once at start-up.
void registerMenus();
