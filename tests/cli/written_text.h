#pragma once
// What an Output wrote, for tests that call the commands' writers directly.

#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "cli/output.h"

// What an Output wrote, read back from the memory file it writes into.
class WrittenText {
  public:
    WrittenText() : fd_(memfd_create("dayglass-cli-output", 0)), out_(fd_) {
        if (fd_ < 0) {
            throw std::runtime_error("cannot create a memory file");
        }
    }
    WrittenText(const WrittenText&) = delete;
    WrittenText& operator=(const WrittenText&) = delete;
    ~WrittenText() { close(fd_); }

    Output& out() { return out_; }

    // What was written since the last call.
    std::string take() {
        out_.flush();
        std::string text(static_cast<std::size_t>(lseek(fd_, 0, SEEK_END)), '\0');
        if (pread(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) ||
            ftruncate(fd_, 0) != 0) {
            throw std::runtime_error("cannot read back the memory file");
        }
        lseek(fd_, 0, SEEK_SET);
        return text;
    }

  private:
    int fd_;
    Output out_;
};
