#include "shell/settings.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "cp1252/cp1252.h"
#include "dialogs/dialogs.h"
#include "dialogs/hot_spot_text.h"
#include "engine/calendar.h"
#include "layout/yearpage.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "resources/menus.h"
#include "resources/resource_names.h"
#include "shell/day_tooltip.h"
#include "shell/main_window.h"
#include "shell/menu_marks.h"
#include "shell/settings_file.h"

namespace {

constexpr std::string_view SETTINGS_SECTION = "dayglass";
// The Language command spells the section and key its own way; names match without regard
// to case, so both reach the same line.
constexpr std::string_view LANGUAGE_COMMAND_SECTION = "Dayglass";
constexpr std::string_view LANGUAGE_COMMAND_KEY = "language";
constexpr std::string_view LANGUAGE_KEY = "LANGUAGE";
constexpr std::string_view STYLE_KEY = "style";
constexpr std::string_view WEEK_START_KEY = "day";
constexpr std::string_view CALENDAR_KIND_KEY = "type";
constexpr std::string_view OBSERVANCES_KEY = "observances";

constexpr std::string_view ENGLISH_SETTING = "ENGLISH";
constexpr std::string_view FRENCH_SETTING = "FRANÇAIS"_cp1252;
// What a missing LANGUAGE key reads as: no language, hence English.
constexpr std::string_view NO_LANGUAGE_SETTING = "xxx";

// A stored option: its value read as a whole decimal number, kept only when it is one of
// the values from lowest to highest. Anything else (missing, empty, trailing text, out of
// range) gives nothing, and the option takes its default.
std::optional<int16_t> storedOption(std::string_view content, std::string_view key, int16_t lowest,
                                    int16_t highest) {
    const std::string stored = settingValue(content, SETTINGS_SECTION, key, "");
    const std::string_view text = cp1252::trimBlanks(stored);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        value < lowest || value > highest) {
        return std::nullopt;
    }
    return static_cast<int16_t>(value);
}

std::string_view languageSetting() {
    return language == FRENCH ? FRENCH_SETTING : ENGLISH_SETTING;
}

// Told once a run, naming the file and the system's reason, in the language of the moment.
constexpr std::string_view SETTINGS_NOT_SAVED_ENGLISH = "The options could not be saved in\n";
constexpr std::string_view SETTINGS_NOT_SAVED_FRENCH =
    "Les options n'ont pas pu être enregistrées dans\n"_cp1252;
constexpr const char* SETTINGS_NOT_SAVED_CAPTION = "DayGlass";

void tellWhenNotSaved(platform::WindowHandle window, ProfileWrite write) {
    if (write || settingsSaveFailureTold) {
        return;
    }
    settingsSaveFailureTold = true;
    const std::string text =
        std::string(language == FRENCH ? SETTINGS_NOT_SAVED_FRENCH : SETTINGS_NOT_SAVED_ENGLISH) +
        cp1252::fromUtf8(settingsPath().string()) + "\n" +
        cp1252::fromUtf8(std::generic_category().message(write.error));
    platform::messageBox(window, text, SETTINGS_NOT_SAVED_CAPTION, platform::MB_ICONSTOP);
}

void askLanguageOnFirstRun(platform::WindowHandle window) {
    platform::dialogBox(resource::languageDialog, window, DEMANDE);
    tellWhenNotSaved(window, writeSetting(SETTINGS_SECTION, LANGUAGE_KEY, languageSetting()));
    viewCalendar = GREGORIAN_STANDARD;
    oldStyle = 0;
    weekStartsSunday = 1;
}

// Every key from the one content read, so that a copy saving meanwhile cannot mix versions.
void readStoredSettings(platform::WindowHandle window, std::string_view content) {
    const std::string storedLanguage =
        settingValue(content, SETTINGS_SECTION, LANGUAGE_KEY, NO_LANGUAGE_SETTING);
    language = cp1252::equalIgnoringCase(storedLanguage, FRENCH_SETTING) ? FRENCH : ENGLISH;
    setHotSpotTexts(language);
    oldStyle = storedOption(content, STYLE_KEY, 0, 1).value_or(0);
    if (storedOption(content, WEEK_START_KEY, 0, 1).value_or(1) == 0) {
        startWeekOnMonday(window);
    } else {
        weekStartsSunday = 1;
    }
    viewCalendar = storedOption(content, CALENDAR_KIND_KEY, firstCalendarKind, lastCalendarKind)
                       .value_or(GREGORIAN_STANDARD);
    observancesShown = storedOption(content, OBSERVANCES_KEY, 0, 1).value_or(1);
}

// The file is there but cannot be read, or is past the size cap: nothing is read or written,
// and the options keep their program-start values, with the calendar kind that every other
// path defaults to.
void useDefaultSettings() {
    viewCalendar = GREGORIAN_STANDARD;
    setHotSpotTexts(language);
}

} // namespace

bool settingsSaveFailureTold = false;

void loadSettings(platform::WindowHandle window) {
    const ProfileSnapshot file = readSettingsFile();
    if (file.existence == FileExistence::notFound) {
        askLanguageOnFirstRun(window);
    } else if (file.content) {
        readStoredSettings(window, *file.content);
    } else {
        useDefaultSettings();
    }
}

void saveSettings(platform::WindowHandle window) {
    if (settingsFileState() == FileExistence::notFound) {
        return;
    }
    const std::string kind = std::to_string(viewCalendar);
    const ProfileEntry options[] = {
        {WEEK_START_KEY, weekStartsSunday != 0 ? "1" : "0"},
        {STYLE_KEY, oldStyle != 0 ? "1" : "0"},
        {CALENDAR_KIND_KEY, kind},
        {OBSERVANCES_KEY, observancesShown != 0 ? "1" : "0"},
    };
    // A file there but unusable refuses the write, which tells why.
    tellWhenNotSaved(window, writeSettings(SETTINGS_SECTION, options));
}

void saveLanguage(platform::WindowHandle window) {
    tellWhenNotSaved(
        window, writeSetting(LANGUAGE_COMMAND_SECTION, LANGUAGE_COMMAND_KEY, languageSetting()));
}

void reloadMenu(platform::WindowHandle window) {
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

int16_t readToday() {
    const platform::LocalDate today = platform::today();
    markerMonth = static_cast<int16_t>(today.month);
    markerDay = static_cast<int16_t>(today.day);
    markerShown = 1;
    return static_cast<int16_t>(today.year);
}
