#include "platform/profile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view blanks = " \t";

// The file as lines without their '\n'; a '\r' before it stays part of the line.
struct ProfileText {
    std::vector<std::string> lines;
    bool finalNewline = false;
};

ProfileText splitLines(const std::string& content) {
    ProfileText text;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            text.lines.push_back(content.substr(start));
            return text;
        }
        text.lines.push_back(content.substr(start, end - start));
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

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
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
    const std::string_view text = trimmed(withoutCarriageReturn(line));
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    return trimmed(text.substr(1, text.find(']') - 1));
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
    return KeyLine{trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))};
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

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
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
           trimmed(withoutCarriageReturn(text.lines[insertAt - 1])).empty()) {
        --insertAt;
    }
    if (insertAt == text.lines.size()) {
        text.finalNewline = true;
    }
    text.lines.insert(text.lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                      newLine(text, std::string(key) + "=" + std::string(value)));
}

bool breaksLineFormat(std::string_view section, std::string_view key, std::string_view value) {
    auto hasLineBreak = [](std::string_view text) {
        return text.find_first_of("\r\n") != std::string_view::npos;
    };
    return hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) ||
           section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
           trimmed(key).starts_with('[');
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int get() const { return fd; }
    bool close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

  private:
    int fd;
};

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

// Writes beside the file, then renames over it: readers see the old or the new file.
bool replaceFile(const std::filesystem::path& file, const std::string& content) {
    std::string pattern = file.string() + ".tmp-XXXXXX";
    FileDescriptor temporary(::mkstemp(pattern.data()));
    if (temporary.get() < 0) {
        return false;
    }
    struct stat existing {};
    const mode_t mode = ::stat(file.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644;
    const bool written = writeAll(temporary.get(), content) &&
                         ::fchmod(temporary.get(), mode) == 0 && ::fsync(temporary.get()) == 0;
    if (!temporary.close() || !written || ::rename(pattern.c_str(), file.c_str()) != 0) {
        ::unlink(pattern.c_str());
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

std::string readProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize) {
    std::string_view value = defaultValue;
    const auto bytes = readWholeFile(file);
    const ProfileText text = splitLines(bytes.value_or(std::string()));
    const auto lines = findSection(text, section);
    const auto at = lines ? findKey(text, *lines, key) : std::nullopt;
    if (at) {
        value = keyLine(text.lines[*at])->value;
    }
    return std::string(value.substr(0, bufferSize == 0 ? 0 : bufferSize - 1));
}

bool writeProfileString(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view value) {
    if (breaksLineFormat(section, key, value)) {
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string lockPath = file.string() + ".lock";
    FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.get() < 0 || !lockExclusively(lock.get())) {
        return false;
    }
    // An unreadable file is left alone rather than replaced by one holding a single key.
    const FileExistence existence = testFileExistence(file);
    const auto bytes = existence == FileExistence::found ? readWholeFile(file) : std::nullopt;
    if (existence == FileExistence::otherError || (existence == FileExistence::found && !bytes)) {
        return false;
    }
    ProfileText text = splitLines(bytes.value_or(std::string()));
    setKey(text, section, key, value);
    return replaceFile(file, joinLines(text));
}

std::filesystem::path settingsPath() {
    return configHome() / "dayglass" / "dayglass.ini";
}

FileExistence testFileExistence(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileExistence::notFound
                                                   : FileExistence::otherError;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || S_ISDIR(status.st_mode)) {
        return FileExistence::otherError;
    }
    return FileExistence::found;
}
