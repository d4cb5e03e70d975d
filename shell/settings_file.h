#pragma once
// The settings file, dayglass.ini in the user's configuration folder: one key of one
// section at a time.

#include <string>
#include <string_view>

#include "platform/profile.h"

FileExistence settingsFileState();

// The value of the key, at most 29 characters; defaultText when the key is missing.
std::string readSetting(std::string_view section, std::string_view key,
                        std::string_view defaultText);

// Creates the file, its folder, the section and the key as needed. Failures are not
// reported: the program goes on with the options it has.
void writeSetting(std::string_view section, std::string_view key, std::string_view value);
