#pragma once
// Profile files: lines "[section]" and "key=value" in code-page-1252 bytes, names
// matched without regard to ASCII case, every other line kept as it stands.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The value of key in section, or defaultValue when either is missing; at most
// bufferSize - 1 bytes of it, as a caller's buffer of that size would hold.
std::string readProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize);

// Sets key in section: the value is replaced in place, a missing key is added at the end
// of its section, a missing section at the end of the file, a missing file or folder is
// created. The file is replaced atomically, one running copy at a time. False when the
// file cannot be written or a name or value would break the line format.
bool writeProfileString(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view value);

// $XDG_CONFIG_HOME/dayglass/dayglass.ini, by default under $HOME/.config.
std::filesystem::path settingsPath();

enum class FileExistence { found, notFound, otherError };

// Whether the file can be opened for reading; a folder in its place is an error.
FileExistence testFileExistence(const std::filesystem::path& file);
