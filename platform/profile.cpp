#include "platform/profile.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "cp1252/cp1252.h"

namespace {

// The file as lines without their '\n'; a '\r' before it stays part of the line.
struct ProfileText {
    std::vector<std::string> lines;
    bool finalNewline = false;
};

ProfileText splitLines(std::string_view content) {
    ProfileText text;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            text.lines.emplace_back(content.substr(start));
            return text;
        }
        text.lines.emplace_back(content.substr(start, end - start));
        start = end + 1;
    }
    text.finalNewline = !text.lines.empty();
    return text;
}

std::string joinLines(const ProfileText& text) {
    std::string content;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        content += text.lines[i];
        if (i + 1 < text.lines.size() || text.finalNewline) {
            content += '\n';
        }
    }
    return content;
}

// The line without the '\r' of a CRLF ending.
std::string_view withoutCarriageReturn(std::string_view line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

// The files are code page 1252: only ASCII letters fold.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

std::optional<std::string_view> sectionName(std::string_view line) {
    const std::string_view text = cp1252::trimBlanks(withoutCarriageReturn(line));
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    return cp1252::trimBlanks(text.substr(1, text.find(']') - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> keyLine(std::string_view line) {
    const std::string_view text = withoutCarriageReturn(line);
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || sectionName(line)) {
        return std::nullopt;
    }
    return KeyLine{cp1252::trimBlanks(text.substr(0, equals)),
                   cp1252::trimBlanks(text.substr(equals + 1))};
}

// Where a section's lines are: its header, and the first line after its last one.
struct SectionLines {
    std::size_t header;
    std::size_t end;
};

std::optional<SectionLines> findSection(const ProfileText& text, std::string_view section) {
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const auto name = sectionName(text.lines[i]);
        if (name && sameName(*name, section)) {
            std::size_t end = i + 1;
            while (end < text.lines.size() && !sectionName(text.lines[end])) {
                ++end;
            }
            return SectionLines{i, end};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const ProfileText& text, SectionLines lines,
                                   std::string_view key) {
    for (std::size_t i = lines.header + 1; i < lines.end; ++i) {
        const auto entry = keyLine(text.lines[i]);
        if (entry && sameName(entry->key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

// New lines follow the file's own line ending, taken from its first line.
std::string newLine(const ProfileText& text, std::string line) {
    if (!text.lines.empty() &&
        withoutCarriageReturn(text.lines.front()).size() != text.lines.front().size()) {
        line += '\r';
    }
    return line;
}

void setKey(ProfileText& text, std::string_view section, std::string_view key,
            std::string_view value) {
    const auto lines = findSection(text, section);
    if (!lines) {
        text.lines.push_back(newLine(text, "[" + std::string(section) + "]"));
        text.lines.push_back(newLine(text, std::string(key) + "=" + std::string(value)));
        text.finalNewline = true;
        return;
    }
    if (const auto at = findKey(text, *lines, key)) {
        std::string& line = text.lines[*at];
        const bool crlf = withoutCarriageReturn(line).size() != line.size();
        line = std::string(keyLine(line)->key) + "=" + std::string(value) + (crlf ? "\r" : "");
        return;
    }
    // After the section's last non-blank line, so blank separators stay before the next.
    std::size_t insertAt = lines->end;
    while (insertAt > lines->header + 1 &&
           cp1252::trimBlanks(withoutCarriageReturn(text.lines[insertAt - 1])).empty()) {
        --insertAt;
    }
    if (insertAt == text.lines.size()) {
        text.finalNewline = true;
    }
    text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                      newLine(text, std::string(key) + "=" + std::string(value)));
}

// A line break, a name that would end early, or blanks around a name or value that reading
// would trim away: what was written could not be read back.
bool breaksLineFormat(std::string_view section, std::string_view key, std::string_view value) {
    auto fitsOneLine = [](std::string_view text) {
        return text.find_first_of("\r\n") == std::string_view::npos &&
               cp1252::trimBlanks(text) == text;
    };
    return !fitsOneLine(section) || !fitsOneLine(key) || !fitsOneLine(value) ||
           section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
           key.starts_with('[');
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int get() const { return fd; }
    void reset(int newFd) {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = newFd;
    }
    bool close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

  private:
    int fd;
};

// Opens the file for reading when it is a regular file. A FIFO or a device is opened
// without blocking only to be told apart, and never read.
FileExistence openRegularFile(const std::filesystem::path& file, FileDescriptor& opened) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    opened.reset(fd);
    if (fd < 0) {
        return openError == ENOENT || openError == ENOTDIR ? FileExistence::notFound
                                                           : FileExistence::otherError;
    }
    struct stat status {};
    if (::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        opened.reset(-1);
        return FileExistence::otherError;
    }
    return FileExistence::found;
}

// The whole content, or nothing when it cannot be read or grows past the size cap.
std::optional<std::string> readUpToCap(int fd) {
    std::string content;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return content;
        }
        if (content.size() + static_cast<std::size_t>(got) > PROFILE_SIZE_CAP) {
            return std::nullopt;
        }
        content.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string temporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp-";
}

// Every writer holds the lock while its temporary file exists, so under the lock any such
// file left is a killed writer's.
void removeAbandonedTemporaries(const std::filesystem::path& file) {
    const std::string prefix = temporaryPrefix(file);
    std::error_code error;
    std::filesystem::directory_iterator entries(file.parent_path(), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (entries->path().filename().string().starts_with(prefix)) {
            std::filesystem::remove(entries->path(), error);
        }
    }
}

// Writes beside the file, then renames over it: readers see the old or the new file. A new
// file is created 0666 less the umask; a replaced one keeps its mode.
bool replaceFile(const std::filesystem::path& file, const std::string& content,
                 std::optional<mode_t> keptMode) {
    const std::filesystem::path temporary =
        file.parent_path() / (temporaryPrefix(file) + std::to_string(::getpid()));
    constexpr mode_t newFileMode = 0666;
    FileDescriptor out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode));
    if (out.get() < 0) {
        return false;
    }
    const bool written = writeAll(out.get(), content) &&
                         (!keptMode || ::fchmod(out.get(), *keptMode) == 0) &&
                         ::fsync(out.get()) == 0;
    if (!out.close() || !written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool lockExclusively(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Where a chain of symbolic links ends, whether that file exists or not; nothing for a
// chain that loops or cannot be read. Replacing the end keeps the links, as editors do.
std::optional<std::filesystem::path> followLinks(std::filesystem::path file) {
    constexpr int maxLinks = 40; // the kernel's own limit on a path's links
    for (int followed = 0; followed < maxLinks; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
            return file;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) {
            return std::nullopt;
        }
        file = file.parent_path() / target; // an absolute target replaces the whole
    }
    return std::nullopt;
}

// Whether something other than a regular file stands at the path, which is then never
// written over, nor given a lock or temporary file beside it.
bool occupiedByOtherThanAFile(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// Under the lock: the current content with the keys set, written as one replacement.
bool replaceLocked(const std::filesystem::path& file, std::string_view section,
                   std::span<const ProfileEntry> entries) {
    removeAbandonedTemporaries(file);
    FileDescriptor current;
    const FileExistence existence = openRegularFile(file, current);
    if (existence == FileExistence::otherError) {
        return false;
    }
    std::optional<mode_t> keptMode;
    std::optional<std::string> content = std::string();
    if (existence == FileExistence::found) {
        struct stat status {};
        if (::fstat(current.get(), &status) != 0) {
            return false;
        }
        keptMode = status.st_mode & 07777;
        // An unreadable or oversized file is left alone rather than replaced by a few keys.
        content = readUpToCap(current.get());
    }
    const auto changed = content ? setProfileValues(*content, section, entries) : std::nullopt;
    return changed && replaceFile(file, *changed, keptMode);
}

std::filesystem::path configHome() {
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    if (configured != nullptr && std::filesystem::path(configured).is_absolute()) {
        return configured;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : "";
    }
    return std::filesystem::path(home) / ".config";
}

} // namespace

std::optional<std::string> findProfileValue(std::string_view content, std::string_view section,
                                            std::string_view key) {
    const ProfileText text = splitLines(content);
    const auto lines = findSection(text, section);
    const auto at = lines ? findKey(text, *lines, key) : std::nullopt;
    if (!at) {
        return std::nullopt;
    }
    return std::string(keyLine(text.lines[*at])->value);
}

std::optional<std::string> setProfileValues(std::string_view content, std::string_view section,
                                            std::span<const ProfileEntry> entries) {
    ProfileText text = splitLines(content);
    for (const ProfileEntry& entry : entries) {
        if (breaksLineFormat(section, entry.key, entry.value)) {
            return std::nullopt;
        }
        setKey(text, section, entry.key, entry.value);
    }
    return joinLines(text);
}

std::string readProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize) {
    FileDescriptor opened;
    std::optional<std::string> content;
    if (openRegularFile(file, opened) == FileExistence::found) {
        content = readUpToCap(opened.get());
    }
    const auto stored = content ? findProfileValue(*content, section, key) : std::nullopt;
    const std::string_view value = stored ? std::string_view(*stored) : defaultValue;
    return std::string(value.substr(0, bufferSize == 0 ? 0 : bufferSize - 1));
}

bool writeProfileStrings(const std::filesystem::path& file, std::string_view section,
                         std::span<const ProfileEntry> entries) {
    // Names and values that break the line format are refused before anything is created.
    if (!setProfileValues("", section, entries)) {
        return false;
    }
    const auto target = followLinks(file);
    if (!target || occupiedByOtherThanAFile(*target)) {
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(target->parent_path(), ignored);
    const std::string lockPath = target->string() + ".lock";
    FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    return lock.get() >= 0 && lockExclusively(lock.get()) &&
           replaceLocked(*target, section, entries);
}

bool writeProfileString(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view value) {
    const ProfileEntry entry{key, value};
    return writeProfileStrings(file, section, {&entry, 1});
}

std::filesystem::path settingsPath() {
    return configHome() / "dayglass" / "dayglass.ini";
}

FileExistence testFileExistence(const std::filesystem::path& file) {
    FileDescriptor opened;
    return openRegularFile(file, opened);
}
