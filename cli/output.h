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
    // Inline, with twoDigits: a line of days is mostly these.
    void character(char c) {
        makeRoom(1);
        buffer_[used_++] = c;
    }
    void number(int64_t value);
    // A value of 0 to 99 as two digits: 7 is "07".
    void twoDigits(int value) {
        makeRoom(2);
        buffer_[used_] = digitPairs[2 * value];
        buffer_[used_ + 1] = digitPairs[2 * value + 1];
        used_ += 2;
    }
    // Writes what is gathered; throws IoFailure.
    void flush();

  private:
    static constexpr std::size_t blockSize = 65536;
    // Room for any one number.
    static constexpr std::size_t numberRoom = 24;

    // "00" to "99", two characters each.
    static constexpr char digitPairs[] = "00010203040506070809101112131415161718192021222324"
                                         "25262728293031323334353637383940414243444546474849"
                                         "50515253545556575859606162636465666768697071727374"
                                         "75767778798081828384858687888990919293949596979899";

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
