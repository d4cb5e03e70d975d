#pragma once
// What dayglass-cli writes: standard output gathered into blocks, each written with one
// write(2), numbers formatted without iostream; messages on standard error.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A read or write that failed; errorNumber is its errno. A command stops at the first one.
struct IoFailure {
    enum class Side { input, output };
    Side side;
    int errorNumber;
};

class Output {
  public:
    explicit Output(int fd) : fd_(fd) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void text(std::string_view s);
    void character(char c) {
        makeRoom(1);
        buffer_[used_++] = c;
    }
    void number(int64_t value);
    // Room for `size` bytes (at most 64 KiB) straight in the buffer, for a writer that
    // fills a whole line at once; it hands back where it stopped with commit.
    char* reserve(std::size_t size) {
        makeRoom(size);
        return buffer_.data() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }
    // Writes what is gathered; throws IoFailure.
    void flush();

  private:
    static constexpr std::size_t blockSize = 65536;
    // Room for any one number.
    static constexpr std::size_t numberRoom = 24;

    void makeRoom(std::size_t size) {
        if (used_ + size > buffer_.size()) {
            flush();
        }
    }

    int fd_;
    std::array<char, blockSize> buffer_{};
    std::size_t used_ = 0;
};

// Writes all of `bytes` to fd, retrying interrupted and partial writes; throws IoFailure.
void writeAll(int fd, std::string_view bytes);

// "dayglass-cli: " and the message on one line of standard error, in one write.
void printError(std::string_view message);
