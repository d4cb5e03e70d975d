#include "shell/settings.h"

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialogs/dialogs.h"
#include "dialogs/hot_spot_text.h"
#include "engine/calendar.h"
#include "engine/places.h"
#include "engine/regions.h"
#include "platform/dialog.h"
#include "platform/profile.h"
#include "resources/resource_names.h"
#include "shell/day_tooltip.h"
#include "shell/menu_marks.h"
#include "shell/settings_file.h"
#include "shell/sky_place.h"

namespace {

constexpr std::string_view settingsSection = "dayglass";
// The Language command spells the section and key its own way; names match without regard
// to case, so both reach the same line.
constexpr std::string_view languageCommandSection = "Dayglass";
constexpr std::string_view languageCommandKey = "language";
constexpr std::string_view languageKey = "LANGUAGE";
constexpr std::string_view styleKey = "style";
constexpr std::string_view weekStartKey = "day";
constexpr std::string_view calendarKindKey = "type";
constexpr std::string_view observancesKey = "observances";
constexpr std::string_view israelKey = "israel";
constexpr std::string_view readingsKey = "readings";
constexpr std::string_view regionKey = "region"; // a region's code, or empty
constexpr std::string_view placeKey = "place";   // a place's name, or empty

constexpr std::string_view englishSetting = "ENGLISH";
constexpr std::string_view frenchSetting = "FRANÇAIS"_cp1252;
// What a missing LANGUAGE key reads as: no language, hence English.
constexpr std::string_view noLanguageSetting = "xxx";

// A stored option: its value read as a whole decimal number, kept only when it is one of
// the values from lowest to highest. Anything else (missing, empty, trailing text, out of
// range) gives nothing, and the option takes its default.
std::optional<int16_t> storedOption(std::string_view content, std::string_view key, int16_t lowest,
                                    int16_t highest) {
    const std::string stored = settingValue(content, settingsSection, key, "");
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
    return language == FRENCH ? frenchSetting : englishSetting;
}

// Told once a run, naming the file and the system's reason, in the language of the moment.
constexpr std::string_view settingsNotSavedEnglish = "The options could not be saved in\n";
constexpr std::string_view settingsNotSavedFrench =
    "Les options n'ont pas pu être enregistrées dans\n"_cp1252;
constexpr const char* settingsNotSavedCaption = "DayGlass";

// The settings file on a line of its own, then the system's reason on the next.
std::string pathAndReason(int error) {
    return cp1252::fromUtf8(settingsPath().string()) + "\n" +
           cp1252::fromUtf8(std::generic_category().message(error));
}

void tellWhenNotSaved(platform::WindowHandle window, ProfileWrite write) {
    if (write || settingsSaveFailureTold) {
        return;
    }
    settingsSaveFailureTold = true;
    const std::string text =
        std::string(language == FRENCH ? settingsNotSavedFrench : settingsNotSavedEnglish) +
        pathAndReason(write.error);
    platform::messageBox(window, text, settingsNotSavedCaption, platform::MB_ICONSTOP);
}

// Told at start when the file is there but cannot be read, so that a run that never saves
// does not lose the stored options unnoticed; and asked before a save would replace them.
constexpr std::string_view settingsUnreadEnglish[] = {
    "The options could not be read from\n",
    "\n\nDayGlass starts with its usual options and leaves the file as it is, unless you "
    "save your options over it."};
constexpr std::string_view settingsUnreadFrench[] = {
    "Les options n'ont pas pu être lues dans\n"_cp1252,
    "\n\nDayGlass démarre avec ses options habituelles et laisse le fichier tel qu'il est, à "
    "moins que vous n'y enregistriez vos options."_cp1252};
constexpr std::string_view replaceUnreadEnglish[] = {
    "The options could not be read from\n",
    "\nwhen DayGlass started. Replace them with the options of this run?"};
constexpr std::string_view replaceUnreadFrench[] = {
    "Les options n'ont pas pu être lues dans\n"_cp1252,
    "\nau démarrage de DayGlass. Les remplacer par les options de cette session ?"_cp1252};
constexpr platform::YesNoTexts englishAnswers{"Yes", "No"};
constexpr platform::YesNoTexts frenchAnswers{"Oui", "Non"};

void tellSettingsUnread(platform::WindowHandle window, int error) {
    const auto& text = language == FRENCH ? settingsUnreadFrench : settingsUnreadEnglish;
    platform::messageBox(window, std::string(text[0]) + pathAndReason(error) + std::string(text[1]),
                         settingsNotSavedCaption, platform::MB_ICONSTOP);
}

// Whether a save may write the file: always, unless it could not be read at start and the
// user, asked, keeps it as it is.
bool mayReplaceSettings(platform::WindowHandle window) {
    if (!settingsFileUnread) {
        return true;
    }
    const bool english = language != FRENCH;
    const auto& text = english ? replaceUnreadEnglish : replaceUnreadFrench;
    const bool replace =
        platform::messageBox(
            window,
            std::string(text[0]) + cp1252::fromUtf8(settingsPath().string()) + std::string(text[1]),
            settingsNotSavedCaption, platform::MB_ICONQUESTION | platform::MB_YESNO,
            english ? englishAnswers : frenchAnswers) == platform::IDYES;
    settingsFileUnread = !replace;
    return replace;
}

void askLanguageOnFirstRun(platform::WindowHandle window) {
    platform::dialogBox(resource::languageDialog, window, DEMANDE);
    tellWhenNotSaved(window, writeSetting(settingsSection, languageKey, languageSetting()));
    viewCalendar = GREGORIAN_STANDARD;
    oldStyle = 0;
    weekStartsSunday = 1;
}

// Every key from the one content read, so that a copy saving meanwhile cannot mix versions.
void readStoredSettings(platform::WindowHandle window, std::string_view content) {
    const std::string storedLanguage =
        settingValue(content, settingsSection, languageKey, noLanguageSetting);
    language = cp1252::equalIgnoringCase(storedLanguage, frenchSetting) ? FRENCH : ENGLISH;
    setHotSpotTexts(language);
    oldStyle = storedOption(content, styleKey, 0, 1).value_or(0);
    if (storedOption(content, weekStartKey, 0, 1).value_or(1) == 0) {
        startWeekOnMonday(window);
    } else {
        weekStartsSunday = 1;
    }
    viewCalendar = storedOption(content, calendarKindKey, firstCalendarKind, lastKind)
                       .value_or(GREGORIAN_STANDARD);
    // The key is written from the first region chosen on, and then kept, emptied for none.
    regionKeyStored = findProfileValue(content, settingsSection, regionKey).has_value();
    viewRegion = findRegion(settingValue(content, settingsSection, regionKey, ""));
    if (viewRegion != nullptr) {
        viewCalendar = GREGORIAN_STANDARD;
    }
    // The same for the place, by its name in the zone tables.
    placeKeyStored = findProfileValue(content, settingsSection, placeKey).has_value();
    viewPlace = placeNamed(systemPlaces(), settingValue(content, settingsSection, placeKey, ""));
    observancesShown = storedOption(content, observancesKey, 0, 1).value_or(1);
    israelSchedule = storedOption(content, israelKey, 0, 1).value_or(0);
    readingsShown = storedOption(content, readingsKey, 0, 1).value_or(0);
}

// The file is there but cannot be read, or is past the size cap: nothing is read, the user
// is told why, and the options keep their program-start values, with the calendar kind that
// every other path defaults to.
void useDefaultSettings(platform::WindowHandle window, int error) {
    viewCalendar = GREGORIAN_STANDARD;
    setHotSpotTexts(language);
    settingsFileUnread = true;
    tellSettingsUnread(window, error);
}

} // namespace

bool settingsSaveFailureTold = false;
bool settingsFileUnread = false;
bool regionKeyStored = false;
bool placeKeyStored = false;

void loadSettings(platform::WindowHandle window) {
    const ProfileSnapshot file = readSettingsFile();
    if (file.existence == FileExistence::notFound) {
        askLanguageOnFirstRun(window);
    } else if (file.content) {
        readStoredSettings(window, *file.content);
    } else {
        useDefaultSettings(window, file.error);
    }
}

void saveSettings(platform::WindowHandle window) {
    if (settingsFileState() == FileExistence::notFound || !mayReplaceSettings(window)) {
        return;
    }
    const std::string kind = std::to_string(viewCalendar);
    const ProfileEntry options[] = {
        {weekStartKey, weekStartsSunday != 0 ? "1" : "0"},
        {styleKey, oldStyle != 0 ? "1" : "0"},
        {calendarKindKey, kind},
        {observancesKey, observancesShown != 0 ? "1" : "0"},
        {israelKey, israelSchedule != 0 ? "1" : "0"},
        {readingsKey, readingsShown != 0 ? "1" : "0"},
    };
    std::vector<ProfileEntry> entries(std::begin(options), std::end(options));
    if (viewRegion != nullptr || regionKeyStored) {
        entries.push_back({regionKey, viewRegion != nullptr ? viewRegion->code : ""});
    }
    if (viewPlace != nullptr || placeKeyStored) {
        entries.push_back({placeKey, viewPlace != nullptr ? std::string_view(viewPlace->name)
                                                          : std::string_view()});
    }
    // A file there but unusable refuses the write, which tells why.
    tellWhenNotSaved(window, writeSettings(settingsSection, entries));
}

void saveLanguage(platform::WindowHandle window) {
    if (!mayReplaceSettings(window)) {
        return;
    }
    tellWhenNotSaved(window,
                     writeSetting(languageCommandSection, languageCommandKey, languageSetting()));
}
