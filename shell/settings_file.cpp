#include "shell/settings_file.h"

namespace {

// Values are read as into a buffer of 30 characters.
constexpr std::size_t SETTING_BUFFER_SIZE = 30;

} // namespace

FileExistence settingsFileState() {
    return testFileExistence(settingsPath());
}

std::string readSetting(std::string_view section, std::string_view key,
                        std::string_view defaultText) {
    return readProfileString(settingsPath(), section, key, defaultText, SETTING_BUFFER_SIZE);
}

bool writeSetting(std::string_view section, std::string_view key, std::string_view value) {
    return writeProfileString(settingsPath(), section, key, value);
}

bool writeSettings(std::string_view section, std::span<const ProfileEntry> entries) {
    return writeProfileStrings(settingsPath(), section, entries);
}
