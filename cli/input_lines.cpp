#include "cli/input_lines.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

bool InputLines::fill() {
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    answers_.flush();
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got >= 0) {
            end_ += static_cast<std::size_t>(got);
            return got > 0;
        }
        if (errno != EINTR) {
            throw IoFailure{IoFailure::Side::input, errno};
        }
    }
}

std::optional<InputLine> InputLines::nextAfterHeld() {
    for (;;) {
        const std::string_view held(buffer_.data() + start_, end_ - start_);
        const std::size_t lineEnd = held.find('\n');
        if (lineEnd != std::string_view::npos) {
            start_ += lineEnd + 1;
            if (skippingLongLine_) {
                skippingLongLine_ = false; // its start was given already
                continue;
            }
            return InputLine{withoutCarriageReturn(held.substr(0, lineEnd)), false};
        }
        if (end_ - start_ == buffer_.size()) {
            // A line that fills the buffer: give its start now, drop the rest up to its end.
            const bool alreadyGiven = skippingLongLine_;
            skippingLongLine_ = true;
            start_ = end_ = 0;
            if (!alreadyGiven) {
                return InputLine{held, true};
            }
            continue;
        }
        if (!fill()) {
            // The input ends: what is held is a last line without its line end.
            const std::string_view last(buffer_.data() + start_, end_ - start_);
            start_ = end_;
            if (last.empty() || skippingLongLine_) {
                return std::nullopt;
            }
            return InputLine{withoutCarriageReturn(last), false};
        }
    }
}
