// Any bytes as a GEDCOM file, listed and checked as dayglass-cli gedcom does: every line is
// read, whatever its encoding or line ends, with no crash or hang, and the command ends
// with "no problem" or "problems found", never anything else.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

#include "cli/commands.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The bytes as a file that the command opens by its name.
class MemoryFile {
  public:
    MemoryFile(const uint8_t* data, std::size_t size) : fd_(::memfd_create("gedcom", 0)) {
        require(fd_ >= 0);
        require(::write(fd_, data, size) == static_cast<ssize_t>(size));
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    std::string path() const { return "/dev/fd/" + std::to_string(fd_); }

  private:
    int fd_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const MemoryFile file(data, size);
    const std::string path = file.path();
    for (const std::string_view task : {"dates", "check"}) {
        for (const std::string_view json : {"--json", "--english"}) {
            Output out(nowhere);
            const std::string_view args[] = {json, task, path};
            const int status = gedcomCommand(args, out);
            out.flush();
            require(status == exitSuccess || status == exitProblemsFound);
        }
    }
    return 0;
}
