#pragma once
// Profile files: lines "[section]" and "key=value" in code-page-1252 bytes, names
// matched without regard to ASCII case, every other line kept as it stands.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Settings hold a few short keys; a larger file is not one and is neither read nor replaced.
inline constexpr std::size_t PROFILE_SIZE_CAP = 1024 * 1024;

struct ProfileEntry {
    std::string_view key;
    std::string_view value;
};

// The value of key in section of a profile's bytes; nothing when either is missing.
std::optional<std::string> findProfileValue(std::string_view content, std::string_view section,
                                            std::string_view key);

// The bytes with each key set in turn as writeProfileString sets it; nothing when a name or
// value would break the line format or could not be read back as written.
std::optional<std::string> setProfileValues(std::string_view content, std::string_view section,
                                            std::span<const ProfileEntry> entries);

// The value of key in section, or defaultValue when either is missing or the file is not
// a regular file within the size cap; at most bufferSize - 1 bytes of it, as a caller's
// buffer of that size would hold. A FIFO or a device is never read, nor waited on.
std::string readProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize);

// Sets the keys in section as one replacement of the file: a value is replaced in place, a
// missing key is added at the end of its section, a missing section at the end of the file,
// a missing file or folder is created with the umask's mode, an existing file keeps its
// mode. A symbolic link is followed and its target replaced, the link kept. The file is
// replaced atomically under a lock, one running copy at a time, and temporary files of a
// killed writer are removed. False when the file cannot be written, is not a regular file,
// is over the size cap, or a name or value would break the line format.
bool writeProfileStrings(const std::filesystem::path& file, std::string_view section,
                         std::span<const ProfileEntry> entries);

// writeProfileStrings with one key.
bool writeProfileString(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view value);

// $XDG_CONFIG_HOME/dayglass/dayglass.ini, by default under $HOME/.config.
std::filesystem::path settingsPath();

enum class FileExistence { found, notFound, otherError };

// Whether the file can be opened for reading; a folder, FIFO or device in its place is an
// error, never waited on.
FileExistence testFileExistence(const std::filesystem::path& file);
