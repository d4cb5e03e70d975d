#pragma once
// Standard input read line by line through one fixed buffer, so that any number of lines
// streams in the same memory.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/output.h"

struct InputLine {
    std::string_view text; // without its "\n" or "\r\n"; valid until the next line is read
    bool tooLong;          // longer than longestLine: text is its start only
};

class InputLines {
  public:
    static constexpr std::size_t longestLine = 65536;

    // Before waiting for more input, what `answers` holds is written, so that a program
    // feeding one line at a time gets each answer at once.
    InputLines(int fd, Output& answers) : fd_(fd), answers_(answers) {}
    InputLines(const InputLines&) = delete;
    InputLines& operator=(const InputLines&) = delete;

    // The next line, or nothing at the end of the input; throws IoFailure. A line already
    // held is found inline: an optional handed back from another source goes through memory
    // and would stall each line of a batch.
    std::optional<InputLine> next() {
        const std::string_view held(buffer_.data() + start_, end_ - start_);
        const std::size_t lineEnd = held.find('\n');
        if (lineEnd == std::string_view::npos || skippingLongLine_) {
            return nextAfterHeld();
        }
        start_ += lineEnd + 1;
        return InputLine{withoutCarriageReturn(held.substr(0, lineEnd)), false};
    }

  private:
    static std::string_view withoutCarriageReturn(std::string_view line) {
        return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    }

    // next() when the held bytes hold no whole line, or the end of a long one.
    std::optional<InputLine> nextAfterHeld();
    // Reads more after the held bytes; false at the end of the input.
    bool fill();

    int fd_;
    Output& answers_;
    std::array<char, longestLine + 1> buffer_{}; // and its line end
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool skippingLongLine_ = false;
};
