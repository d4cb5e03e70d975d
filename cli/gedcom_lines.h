#pragma once
// The lines of a GEDCOM file, read through fixed buffers so that a file of any size streams
// in the same memory: UTF-8 with or without a byte-order mark, UTF-16 with one (turned into
// UTF-8 on the way), or any charset whose dates are ASCII. Lines end with LF, CR LF, LF CR or
// CR alone, as GEDCOM allows.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

struct GedcomLine {
    std::string_view text; // without its line end; valid until the next line is read
    bool tooLong;          // longer than longestLine: text is its start only
};

class GedcomLines {
  public:
    static constexpr std::size_t longestLine = 65536;

    explicit GedcomLines(int fd);
    GedcomLines(const GedcomLines&) = delete;
    GedcomLines& operator=(const GedcomLines&) = delete;

    // The next line, or nothing at the end of the file; throws IoFailure.
    std::optional<GedcomLine> next();

  private:
    enum class Encoding { undecided, utf8, utf16LittleEndian, utf16BigEndian };

    // Reads more after the held bytes; false at the end of the file.
    bool fill();
    // Reads raw bytes into [at, at + room); 0 at the end of the file.
    std::size_t readSome(char* at, std::size_t room);
    // Takes the byte-order mark and the line end of the file from its first bytes.
    void decide();
    // Turns the raw UTF-16 bytes held into UTF-8 after the held text; the bytes of a
    // character not yet whole stay for the next read.
    void transcode();

    int fd_;
    // UTF-8 text: the held lines, then room to read into; left unset until read into.
    std::unique_ptr<char[]> buffer_;
    std::size_t bufferSize_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    std::unique_ptr<char[]> raw_; // UTF-16 bytes as read
    std::size_t rawHeld_ = 0;
    char16_t highSurrogate_ = 0;
    Encoding encoding_ = Encoding::undecided;
    char lineEnd_ = '\n';
    bool skippingLongLine_ = false;
    bool ended_ = false;
};
