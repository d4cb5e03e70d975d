#pragma once
// The settings file, dayglass.ini in the user's configuration folder: one key of one
// section at a time.

#include <span>
#include <string>
#include <string_view>

#include "platform/profile.h"

FileExistence settingsFileState();

// The value of the key, at most 29 characters; defaultText when the key is missing.
std::string readSetting(std::string_view section, std::string_view key,
                        std::string_view defaultText);

// Creates the file, its folder, the section and the key as needed. False when the file
// could not be written.
bool writeSetting(std::string_view section, std::string_view key, std::string_view value);

// Sets the keys in one replacement of the file, so that copies saving at once never mix
// their keys. False when the file could not be written.
bool writeSettings(std::string_view section, std::span<const ProfileEntry> entries);
