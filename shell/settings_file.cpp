#include "shell/settings_file.h"

namespace {

// Values are read as into a buffer of 30 characters.
constexpr std::size_t settingBufferSize = 30;

} // namespace

FileExistence settingsFileState() {
    return testFileExistence(settingsPath());
}

ProfileSnapshot readSettingsFile() {
    return readProfileFile(settingsPath());
}

std::string settingValue(std::string_view content, std::string_view section, std::string_view key,
                         std::string_view defaultText) {
    return profileString(content, section, key, defaultText, settingBufferSize);
}

ProfileWrite writeSetting(std::string_view section, std::string_view key, std::string_view value) {
    const ProfileEntry entry{key, value};
    return writeSettings(section, {&entry, 1});
}

ProfileWrite writeSettings(std::string_view section, std::span<const ProfileEntry> entries) {
    if (const int error = createSettingsFolder(); error != 0) {
        return {error};
    }
    return writeProfileStrings(settingsPath(), section, entries);
}
