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

// The UTF-8 byte-order mark that some editors put at the start of a file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The file as lines without their '\n'; a '\r' before it stays part of the line. A
// byte-order mark is set aside, so that it hides no first section, and written back.
struct ProfileText {
    std::vector<std::string> lines;
    bool finalNewline = false;
    bool byteOrderMark = false;
};

ProfileText splitLines(std::string_view content) {
    ProfileText text;
    text.byteOrderMark = content.starts_with(byteOrderMark);
    if (text.byteOrderMark) {
        content.remove_prefix(byteOrderMark.size());
    }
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
    std::size_t size = text.lines.size(); // room for a '\n' after every line
    for (const std::string& line : text.lines) {
        size += line.size();
    }
    std::string content(text.byteOrderMark ? byteOrderMark : "");
    content.reserve(content.size() + size);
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
        if (name && cp1252::equalIgnoringAsciiCase(*name, section)) {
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
        if (entry && cp1252::equalIgnoringAsciiCase(entry->key, key)) {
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
    explicit FileDescriptor(int descriptor = -1) : fd(descriptor) {}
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

// Whether a file was opened, and the reason it was not: an errno value, EISDIR for a folder
// and EINVAL for anything else that is not a regular file.
struct Opening {
    FileExistence existence;
    int error = 0;
};

// Opens the file for reading when it is a regular file. A FIFO or a device is opened
// without blocking only to be told apart, and never read.
Opening openRegularFile(const std::filesystem::path& file, FileDescriptor& opened) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    opened.reset(fd);
    if (fd < 0) {
        return {openError == ENOENT || openError == ENOTDIR ? FileExistence::notFound
                                                            : FileExistence::otherError,
                openError};
    }
    struct stat status {};
    if (::fstat(opened.get(), &status) != 0) {
        const int statError = errno;
        opened.reset(-1);
        return {FileExistence::otherError, statError};
    }
    if (!S_ISREG(status.st_mode)) {
        opened.reset(-1);
        return {FileExistence::otherError, S_ISDIR(status.st_mode) ? EISDIR : EINVAL};
    }
    return {FileExistence::found};
}

// The whole content, or the reason it cannot be had: a read error, or EFBIG when it grows
// past the size cap.
struct ReadContent {
    std::string content;
    int error = 0;
};

ReadContent readUpToCap(int fd) {
    ReadContent read;
    std::array<char, std::size_t{64} * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {{}, errno};
        }
        if (got == 0) {
            return read;
        }
        if (read.content.size() + static_cast<std::size_t>(got) > PROFILE_SIZE_CAP) {
            return {{}, EFBIG};
        }
        read.content.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

// 0, or the reason the bytes could not all be written.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The folder a file is in; the working folder for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string temporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp-";
}

// Every writer holds the lock while its temporary file exists, so under the lock any such
// file left is a killed writer's.
void removeAbandonedTemporaries(const std::filesystem::path& file) {
    const std::string prefix = temporaryPrefix(file);
    std::error_code error;
    std::filesystem::directory_iterator entries(folderOf(file), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (entries->path().filename().string().starts_with(prefix)) {
            std::filesystem::remove(entries->path(), error);
        }
    }
}

// The new content of a file and the mode it keeps; or the reason it will not be written.
struct Change {
    std::string content;
    std::optional<mode_t> keptMode;
    int error = 0;
};

// What setting the keys would make of the file as it is now. A missing file in an existing
// folder becomes the keys alone; a file that is there must be a regular file that this user
// may read and write, and stay within the size cap once changed.
Change changeOf(const std::filesystem::path& file, std::string_view section,
                std::span<const ProfileEntry> entries) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            return {{}, {}, errno};
        }
        struct stat folder {};
        if (::stat(folderOf(file).c_str(), &folder) != 0) {
            return {{}, {}, errno};
        }
        if (!S_ISDIR(folder.st_mode)) {
            return {{}, {}, ENOTDIR};
        }
        return {*setProfileValues("", section, entries), {}, 0};
    }
    if (!S_ISREG(status.st_mode)) {
        return {{}, {}, S_ISDIR(status.st_mode) ? EISDIR : EINVAL};
    }
    // Opened for writing only to learn whether this user may write it; it is replaced, never
    // written in place.
    FileDescriptor current(::open(file.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (current.get() < 0) {
        return {{}, {}, errno};
    }
    if (::fstat(current.get(), &status) != 0) {
        return {{}, {}, errno};
    }
    if (!S_ISREG(status.st_mode)) {
        return {{}, {}, EINVAL};
    }
    ReadContent read = readUpToCap(current.get());
    if (read.error != 0) {
        return {{}, {}, read.error};
    }
    auto changed = setProfileValues(read.content, section, entries);
    if (!changed) {
        return {{}, {}, EFBIG}; // the names were checked before: only the cap is left
    }
    return {std::move(*changed), status.st_mode & 07777, 0};
}

// The rename lives in the folder's entries: synced, it survives a power loss.
int syncFolder(const std::filesystem::path& folder) {
    const FileDescriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.get() < 0) {
        return errno;
    }
    return ::fsync(opened.get()) == 0 ? 0 : errno;
}

// Writes beside the file, then renames over it: readers see the old or the new file. A new
// file is created 0666 less the umask; a replaced one keeps its mode. 0, or the reason.
int replaceFile(const std::filesystem::path& file, const Change& change) {
    const std::filesystem::path temporary =
        folderOf(file) / (temporaryPrefix(file) + std::to_string(::getpid()));
    constexpr mode_t newFileMode = 0666;
    FileDescriptor out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode));
    if (out.get() < 0) {
        return errno;
    }
    int error = writeAll(out.get(), change.content);
    if (error == 0 && change.keptMode && ::fchmod(out.get(), *change.keptMode) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(out.get()) != 0) {
        error = errno;
    }
    if (!out.close() && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    return syncFolder(folderOf(file));
}

int lockExclusively(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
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

// Under the lock: the current content with the keys set, written as one replacement.
int replaceLocked(const std::filesystem::path& file, std::string_view section,
                  std::span<const ProfileEntry> entries) {
    removeAbandonedTemporaries(file);
    const Change change = changeOf(file, section, entries);
    return change.error != 0 ? change.error : replaceFile(file, change);
}

// A folder made for the program alone, whatever the umask lets through.
int createPrivateFolder(const std::filesystem::path& folder) {
    constexpr mode_t privateFolderMode = 0700;
    if (::mkdir(folder.c_str(), privateFolderMode) != 0) {
        return errno == EEXIST ? 0 : errno;
    }
    return ::chmod(folder.c_str(), privateFolderMode) == 0 ? 0 : errno;
}

std::filesystem::path configHome() {
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    if (configured != nullptr && std::filesystem::path(configured).is_absolute()) {
        return configured;
    }
    // A relative HOME is ignored as a relative XDG_CONFIG_HOME is: it would put the settings
    // under whatever folder the program was started in.
    const char* home = std::getenv("HOME");
    if (home == nullptr || !std::filesystem::path(home).is_absolute()) {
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
    std::string changed = joinLines(text);
    // The reader refuses a file past the cap: such bytes could never be read back.
    if (changed.size() > PROFILE_SIZE_CAP) {
        return std::nullopt;
    }
    return changed;
}

std::string profileString(std::string_view content, std::string_view section, std::string_view key,
                          std::string_view defaultValue, std::size_t bufferSize) {
    const auto stored = findProfileValue(content, section, key);
    const std::string_view value = stored ? std::string_view(*stored) : defaultValue;
    return std::string(value.substr(0, bufferSize == 0 ? 0 : bufferSize - 1));
}

ProfileSnapshot readProfileFile(const std::filesystem::path& file) {
    FileDescriptor opened;
    const Opening opening = openRegularFile(file, opened);
    ProfileSnapshot snapshot{opening.existence, std::nullopt, opening.error};
    if (snapshot.existence == FileExistence::found) {
        ReadContent read = readUpToCap(opened.get());
        if (read.error == 0) {
            snapshot.content = std::move(read.content);
        }
        snapshot.error = read.error;
    }
    return snapshot;
}

std::string readProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize) {
    const ProfileSnapshot snapshot = readProfileFile(file);
    if (!snapshot.content) {
        return profileString("", section, key, defaultValue, bufferSize);
    }
    return profileString(*snapshot.content, section, key, defaultValue, bufferSize);
}

ProfileWrite writeProfileStrings(const std::filesystem::path& file, std::string_view section,
                                 std::span<const ProfileEntry> entries) {
    // Names and values that break the line format are refused before anything is created.
    if (!setProfileValues("", section, entries)) {
        return {EINVAL};
    }
    const auto target = followLinks(file);
    if (!target) {
        return {ELOOP};
    }
    // A file that will not be written gets no lock file beside it.
    if (const Change refused = changeOf(*target, section, entries); refused.error != 0) {
        return {refused.error};
    }
    const std::string lockPath = target->string() + ".lock";
    FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.get() < 0) {
        return {errno};
    }
    if (const int error = lockExclusively(lock.get()); error != 0) {
        return {error};
    }
    return {replaceLocked(*target, section, entries)};
}

ProfileWrite writeProfileString(const std::filesystem::path& file, std::string_view section,
                                std::string_view key, std::string_view value) {
    const ProfileEntry entry{key, value};
    return writeProfileStrings(file, section, {&entry, 1});
}

std::filesystem::path settingsPath() {
    return configHome() / "dayglass" / "dayglass.ini";
}

int createSettingsFolder() {
    const std::filesystem::path home = configHome();
    const int error = createPrivateFolder(home);
    return error != 0 ? error : createPrivateFolder(home / "dayglass");
}

FileExistence testFileExistence(const std::filesystem::path& file) {
    FileDescriptor opened;
    return openRegularFile(file, opened).existence;
}
