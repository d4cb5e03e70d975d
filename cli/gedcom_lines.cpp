#include "cli/gedcom_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "cli/output.h"

namespace {

constexpr std::size_t readSize = std::size_t{1} << 20;
// UTF-8 takes at most three bytes for each two bytes of UTF-16.
constexpr std::size_t transcodedRoom = readSize / 2 * 3;

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr unsigned char littleEndianMark[] = {0xFF, 0xFE};
constexpr unsigned char bigEndianMark[] = {0xFE, 0xFF};

constexpr char16_t firstHighSurrogate = 0xD800;
constexpr char16_t firstLowSurrogate = 0xDC00;
constexpr char16_t lastLowSurrogate = 0xDFFF;
constexpr char32_t replacementCharacter = 0xFFFD;

char* putUtf8(char* at, char32_t c) {
    if (c < 0x80) {
        *at++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *at++ = static_cast<char>(0xC0 | (c >> 6));
        *at++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *at++ = static_cast<char>(0xE0 | (c >> 12));
        *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *at++ = static_cast<char>(0xF0 | (c >> 18));
        *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return at;
}

bool startsWith(const char* bytes, std::size_t size, const unsigned char (&mark)[2]) {
    return size >= 2 && static_cast<unsigned char>(bytes[0]) == mark[0] &&
           static_cast<unsigned char>(bytes[1]) == mark[1];
}

} // namespace

// Room for the longest line held and the most that one read adds, as UTF-8.
GedcomLines::GedcomLines(int fd)
    : fd_(fd), buffer_(std::make_unique_for_overwrite<char[]>(longestLine + 1 + transcodedRoom)),
      bufferSize_(longestLine + 1 + transcodedRoom) {}

std::size_t GedcomLines::readSome(char* at, std::size_t room) {
    for (;;) {
        const ssize_t got = ::read(fd_, at, room);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            throw IoFailure{IoFailure::Side::input, errno};
        }
    }
}

void GedcomLines::decide() {
    const char* held = buffer_.get() + end_;
    std::size_t got = 0;
    // Enough bytes for a mark and the first line's end, unless the file is shorter.
    while (got < readSize) {
        const std::size_t more = readSome(buffer_.get() + end_ + got, readSize - got);
        if (more == 0) {
            break;
        }
        got += more;
        if (got >= utf8Mark.size()) {
            break;
        }
    }
    if (startsWith(held, got, littleEndianMark) || startsWith(held, got, bigEndianMark)) {
        encoding_ = startsWith(held, got, littleEndianMark) ? Encoding::utf16LittleEndian
                                                            : Encoding::utf16BigEndian;
        raw_ = std::make_unique_for_overwrite<char[]>(readSize);
        rawHeld_ = got - 2;
        std::memcpy(raw_.get(), held + 2, rawHeld_);
        transcode();
    } else {
        encoding_ = Encoding::utf8;
        const std::string_view first(held, got);
        const std::size_t skip = first.starts_with(utf8Mark) ? utf8Mark.size() : 0;
        std::memmove(buffer_.get() + end_, held + skip, got - skip);
        end_ += got - skip;
    }
    // A file whose first line ends with a CR alone ends every line so.
    const std::string_view text(buffer_.get() + start_, end_ - start_);
    const std::size_t cr = text.find('\r');
    const std::size_t lf = text.find('\n');
    if (cr != std::string_view::npos && (lf == std::string_view::npos || lf > cr + 1)) {
        lineEnd_ = '\r';
    }
}

void GedcomLines::transcode() {
    char* at = buffer_.get() + end_;
    const bool little = encoding_ == Encoding::utf16LittleEndian;
    std::size_t i = 0;
    for (; i + 1 < rawHeld_; i += 2) {
        const auto a = static_cast<unsigned char>(raw_[i]);
        const auto b = static_cast<unsigned char>(raw_[i + 1]);
        const auto unit = static_cast<char16_t>(little ? a | (b << 8) : (a << 8) | b);
        if (highSurrogate_ != 0) {
            const char16_t high = highSurrogate_;
            highSurrogate_ = 0;
            if (unit >= firstLowSurrogate && unit <= lastLowSurrogate) {
                constexpr char32_t planeOffset = 0x10000;
                at = putUtf8(at, planeOffset + ((high - firstHighSurrogate) << 10) +
                                     (unit - firstLowSurrogate));
                continue;
            }
            at = putUtf8(at, replacementCharacter);
        }
        if (unit >= firstHighSurrogate && unit < firstLowSurrogate) {
            highSurrogate_ = unit;
        } else if (unit >= firstLowSurrogate && unit <= lastLowSurrogate) {
            at = putUtf8(at, replacementCharacter);
        } else {
            at = putUtf8(at, unit);
        }
    }
    std::memmove(raw_.get(), raw_.get() + i, rawHeld_ - i);
    rawHeld_ -= i;
    end_ = static_cast<std::size_t>(at - buffer_.get());
}

bool GedcomLines::fill() {
    if (ended_) {
        return false;
    }
    if (start_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    const std::size_t before = end_;
    if (encoding_ == Encoding::undecided) {
        decide();
    } else if (encoding_ == Encoding::utf8) {
        end_ += readSome(buffer_.get() + end_, std::min(readSize, bufferSize_ - end_));
    } else {
        const std::size_t got = readSome(raw_.get() + rawHeld_, readSize - rawHeld_);
        rawHeld_ += got;
        transcode();
        if (got == 0 && end_ == before) {
            ended_ = true;
            return false;
        }
        return true;
    }
    ended_ = end_ == before;
    return !ended_;
}

std::optional<GedcomLine> GedcomLines::next() {
    for (;;) {
        const char* held = buffer_.get() + start_;
        const std::size_t size = end_ - start_;
        const auto* found = static_cast<const char*>(std::memchr(held, lineEnd_, size));
        if (found != nullptr) {
            std::string_view line(held, static_cast<std::size_t>(found - held));
            start_ += line.size() + 1;
            if (skippingLongLine_) {
                skippingLongLine_ = false; // its start was given already
                continue;
            }
            // CR LF and LF CR: the other end byte is no part of the line.
            if (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
                line.remove_suffix(1);
            }
            if (!line.empty() && (line.front() == '\r' || line.front() == '\n')) {
                line.remove_prefix(1);
            }
            if (line.size() > longestLine) {
                return GedcomLine{line.substr(0, longestLine), true};
            }
            return GedcomLine{line, false};
        }
        if (size > longestLine) {
            // A line longer than any kept: give its start now, drop the rest up to its end.
            const bool alreadyGiven = skippingLongLine_;
            skippingLongLine_ = true;
            start_ = end_ = 0;
            if (!alreadyGiven) {
                return GedcomLine{std::string_view(held, longestLine), true};
            }
            continue;
        }
        if (!fill()) {
            std::string_view last(buffer_.get() + start_, end_ - start_);
            start_ = end_;
            if (!last.empty() && (last.back() == '\r' || last.back() == '\n')) {
                last.remove_suffix(1);
            }
            if (!last.empty() && (last.front() == '\r' || last.front() == '\n')) {
                last.remove_prefix(1);
            }
            if (last.empty() || skippingLongLine_) {
                return std::nullopt;
            }
            return GedcomLine{last, false};
        }
    }
}
