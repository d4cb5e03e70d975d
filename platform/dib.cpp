#include "platform/dib.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t infoHeaderSize = 40;
constexpr uint32_t uncompressed = 0;
constexpr uint32_t runLength8 = 1;
constexpr uint32_t runLength4 = 2;
// Larger pictures than this are refused before anything is allocated.
constexpr int64_t maxSide = 4096;
constexpr uint32_t opaqueBlack = 0xFF000000;

uint32_t readLe32(std::span<const uint8_t> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<uint32_t>(bytes[at + 3]) << 24;
}

uint16_t readLe16(std::span<const uint8_t> bytes, std::size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

struct InfoHeader {
    uint32_t size;
    int64_t width;
    int64_t height; // negative for top-down rows
    uint16_t bitCount;
    uint32_t compression;
    uint32_t colorsUsed;
};

InfoHeader readInfoHeader(std::span<const uint8_t> resource) {
    return {readLe32(resource, 0),
            static_cast<int32_t>(readLe32(resource, 4)),
            static_cast<int32_t>(readLe32(resource, 8)),
            readLe16(resource, 14),
            readLe32(resource, 16),
            readLe32(resource, 32)};
}

bool compressionFitsDepth(const InfoHeader& header) {
    switch (header.compression) {
    case uncompressed:
        return true;
    case runLength8:
        return header.bitCount == 8 && header.height > 0;
    case runLength4:
        return header.bitCount == 4 && header.height > 0;
    default:
        return false;
    }
}

bool isSupported(const InfoHeader& header) {
    const bool knownDepth = header.bitCount == 1 || header.bitCount == 4 || header.bitCount == 8;
    const int64_t rows = header.height < 0 ? -header.height : header.height;
    return header.size >= infoHeaderSize && knownDepth && header.width > 0 &&
           header.width <= maxSide && rows > 0 && rows <= maxSide && compressionFitsDepth(header);
}

// Colours of the table as 0xFFRRGGBB; indices past its end show black.
std::array<uint32_t, 256> readColourTable(std::span<const uint8_t> table) {
    std::array<uint32_t, 256> colours;
    colours.fill(opaqueBlack);
    for (std::size_t i = 0; i < table.size() / 4; ++i) {
        const std::size_t at = 4 * i;
        colours[i] = opaqueBlack | table[at + 2] << 16 | table[at + 1] << 8 | table[at];
    }
    return colours;
}

// Pixel index at column x of an uncompressed row.
unsigned packedIndex(std::span<const uint8_t> row, int x, int bitCount) {
    const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
    const unsigned shift = 8 - bitCount - bit % 8;
    return (row[bit / 8] >> shift) & ((1u << bitCount) - 1);
}

bool decodeUncompressed(std::span<const uint8_t> bits, const InfoHeader& header, bool topDown,
                        const std::array<uint32_t, 256>& colours, DecodedBitmap& picture) {
    const std::size_t stride =
        (static_cast<std::size_t>(picture.width) * header.bitCount + 31) / 32 * 4;
    if (bits.size() / stride < static_cast<std::size_t>(picture.height)) {
        return false;
    }
    // Allocated only once the rows are known to be there: a short resource costs nothing.
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int line = 0; line < picture.height; ++line) {
        const int storedRow = topDown ? line : picture.height - 1 - line;
        const auto row = bits.subspan(static_cast<std::size_t>(storedRow) * stride, stride);
        uint32_t* out = &picture.pixels[static_cast<std::size_t>(line) * picture.width];
        for (int x = 0; x < picture.width; ++x) {
            out[x] = colours[packedIndex(row, x, header.bitCount)];
        }
    }
    return true;
}

// Writes run-length pixels bottom-up; pixels past the right or top edge are dropped.
class RunWriter {
  public:
    RunWriter(DecodedBitmap& target, const std::array<uint32_t, 256>& table)
        : picture(target), colours(table) {}

    void put(unsigned index) {
        if (x < picture.width && line < picture.height) {
            const auto row = static_cast<std::size_t>(picture.height - 1 - line);
            picture.pixels[row * picture.width + x] = colours[index];
        }
        ++x;
    }
    void endLine() {
        x = 0;
        ++line;
    }
    void move(int dx, int dy) {
        x += dx;
        line += dy;
    }
    bool pastTop() const { return line >= picture.height; }

  private:
    DecodedBitmap& picture;
    const std::array<uint32_t, 256>& colours;
    int64_t x = 0;
    int64_t line = 0;
};

// Escape codes after a zero count byte; larger values start an absolute run.
constexpr uint8_t endOfLine = 0;
constexpr uint8_t endOfBitmap = 1;
constexpr uint8_t delta = 2;

// Pixel k of a run of 4-bit pixels: high nibble first.
unsigned nibble(uint8_t pair, unsigned k) {
    return k % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

// Reads the stream up to its end-of-bitmap code; false when it stops short of one.
bool decodeRunLength(std::span<const uint8_t> stream, int bitCount, RunWriter& writer) {
    std::size_t at = 0;
    while (at + 2 <= stream.size()) {
        const uint8_t count = stream[at];
        const uint8_t code = stream[at + 1];
        at += 2;
        if (count > 0) {
            for (unsigned k = 0; k < count; ++k) {
                writer.put(bitCount == 8 ? code : nibble(code, k));
            }
        } else if (code == endOfLine) {
            writer.endLine();
        } else if (code == endOfBitmap) {
            return true;
        } else if (code == delta) {
            if (at + 2 > stream.size()) {
                return false;
            }
            writer.move(stream[at], stream[at + 1]);
            at += 2;
        } else {
            const std::size_t packedBytes = bitCount == 8 ? code : (code + 1u) / 2;
            const std::size_t paddedBytes = (packedBytes + 1) / 2 * 2;
            if (at + paddedBytes > stream.size()) {
                return false;
            }
            for (unsigned k = 0; k < code; ++k) {
                writer.put(bitCount == 8 ? stream[at + k] : nibble(stream[at + k / 2], k));
            }
            at += paddedBytes;
        }
        if (writer.pastTop()) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<DecodedBitmap> decodeDib(std::span<const uint8_t> resource) {
    if (resource.size() < infoHeaderSize) {
        return std::nullopt;
    }
    const InfoHeader header = readInfoHeader(resource);
    if (!isSupported(header)) {
        return std::nullopt;
    }
    const uint32_t fullTable = 1u << header.bitCount;
    if (header.colorsUsed > fullTable) {
        return std::nullopt;
    }
    const std::size_t tableBytes =
        std::size_t{4} * (header.colorsUsed != 0 ? header.colorsUsed : fullTable);
    if (header.size > resource.size() || resource.size() - header.size < tableBytes) {
        return std::nullopt;
    }
    const auto colours = readColourTable(resource.subspan(header.size, tableBytes));
    const auto bits = resource.subspan(header.size + tableBytes);

    const bool topDown = header.height < 0;
    DecodedBitmap picture;
    picture.width = static_cast<int>(header.width);
    picture.height = static_cast<int>(topDown ? -header.height : header.height);
    if (header.compression == uncompressed) {
        if (!decodeUncompressed(bits, header, topDown, colours, picture)) {
            return std::nullopt;
        }
        return picture;
    }
    // Pixels that the runs skip keep the first colour of the table.
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, colours[0]);
    RunWriter writer(picture, colours);
    if (!decodeRunLength(bits, header.bitCount, writer)) {
        return std::nullopt;
    }
    return picture;
}
