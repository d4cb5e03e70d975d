#include "cli/output.h"

#include <cerrno>
#include <charconv>
#include <string>
#include <unistd.h>

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw IoFailure{IoFailure::Side::output, errno};
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void printError(std::string_view message) {
    std::string line = "dayglass-cli: ";
    line += message;
    line += '\n';
    try {
        writeAll(STDERR_FILENO, line);
    } catch (const IoFailure&) {
        // Nowhere left to say it; the exit status still tells.
    }
}

void Output::flush() {
    const std::size_t size = used_;
    used_ = 0;
    writeAll(fd_, std::string_view(buffer_.data(), size));
}

void Output::text(std::string_view s) {
    makeRoom(s.size());
    if (s.size() > buffer_.size()) {
        writeAll(fd_, s);
        return;
    }
    s.copy(buffer_.data() + used_, s.size());
    used_ += s.size();
}

void Output::number(int64_t value) {
    makeRoom(numberRoom);
    char* const start = buffer_.data() + used_;
    used_ += static_cast<std::size_t>(std::to_chars(start, start + numberRoom, value).ptr - start);
}
