#pragma once
// The settings file, dayglass.ini in the user's configuration folder: read once at start-up,
// written a few keys of one section at a time.

#include <span>
#include <string>
#include <string_view>

#include "platform/profile.h"

FileExistence settingsFileState();

// The whole file as one read, so that a start sees one version of it.
ProfileSnapshot readSettingsFile();

// The value of the key in the file's content, at most 29 characters; defaultText when the
// key is missing.
std::string settingValue(std::string_view content, std::string_view section, std::string_view key,
                         std::string_view defaultText);

// Creates the file, the program's settings folder, the section and the key as needed.
ProfileWrite writeSetting(std::string_view section, std::string_view key, std::string_view value);

// Sets the keys in one replacement of the file, so that copies saving at once never mix
// their keys.
ProfileWrite writeSettings(std::string_view section, std::span<const ProfileEntry> entries);
