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
inline constexpr std::size_t PROFILE_SIZE_CAP = std::size_t{1024} * 1024;

struct ProfileEntry {
    std::string_view key;
    std::string_view value;
};

// The value of key in section of a profile's bytes; nothing when either is missing.
std::optional<std::string> findProfileValue(std::string_view content, std::string_view section,
                                            std::string_view key);

// The bytes with each key set in turn as writeProfileString sets it; nothing when a name or
// value would break the line format or could not be read back as written, the bytes then
// passing the size cap included.
std::optional<std::string> setProfileValues(std::string_view content, std::string_view section,
                                            std::span<const ProfileEntry> entries);

// The value of key in section of a profile's bytes, or defaultValue when either is missing;
// at most bufferSize - 1 bytes of it, as a caller's buffer of that size would hold.
std::string profileString(std::string_view content, std::string_view section, std::string_view key,
                          std::string_view defaultValue, std::size_t bufferSize);

enum class FileExistence { found, notFound, otherError };

// A file's bytes as one read. Content only when it was found as a regular file within the
// size cap; a FIFO or a device is never read, nor waited on. Without content, the system's
// reason (an errno value): EISDIR for a folder, EINVAL for a FIFO or a device, EFBIG past
// the cap.
struct ProfileSnapshot {
    FileExistence existence = FileExistence::notFound;
    std::optional<std::string> content;
    int error = 0;
};
ProfileSnapshot readProfileFile(const std::filesystem::path& file);

// profileString of the file's content, or defaultValue when it cannot be read.
std::string readProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize);

// What a write came to: done, or the system's reason it was not (an errno value).
struct ProfileWrite {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

// Sets the keys in section as one replacement of the file: a value is replaced in place, a
// missing key is added at the end of its section, a missing section at the end of the file,
// a missing file is created with the umask's mode, an existing file keeps its mode. A
// symbolic link is followed and its target replaced, the link kept; no folder is created on
// the way. The file is replaced atomically under a lock, one running copy at a time, and
// temporary files of a killed writer are removed. Refused, with no lock file left, when the
// file cannot be read and written, is not a regular file, would pass the size cap, or a name
// or value would break the line format (EINVAL).
ProfileWrite writeProfileStrings(const std::filesystem::path& file, std::string_view section,
                                 std::span<const ProfileEntry> entries);

// writeProfileStrings with one key.
ProfileWrite writeProfileString(const std::filesystem::path& file, std::string_view section,
                                std::string_view key, std::string_view value);

// $XDG_CONFIG_HOME/dayglass/dayglass.ini, by default under $HOME/.config.
std::filesystem::path settingsPath();

// Creates the folder of settingsPath when it is missing, mode 0700 whatever the umask, and
// the configuration home above it when that is missing too, as the base-directory
// convention asks. 0 when the folder is there, or the system's reason (an errno value).
int createSettingsFolder();

// Whether the file can be opened for reading; a folder, FIFO or device in its place is an
// error, never waited on.
FileExistence testFileExistence(const std::filesystem::path& file);
