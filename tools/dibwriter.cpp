#include "tools/dibwriter.h"

namespace art {

namespace {

constexpr uint32_t infoHeaderSize = 40;
constexpr uint16_t bitsPerPixel = 4;
constexpr uint32_t compressionNone = 0;
constexpr uint32_t compressionRunLength4 = 2;
constexpr std::size_t longestRun = 255;
// A shorter stretch of alternating pixels is cheaper inside an absolute run.
constexpr std::size_t shortestEncodedRun = 4;
// Absolute runs hold at least this many pixels; fewer go out as encoded runs.
constexpr std::size_t shortestAbsoluteRun = 3;

void appendLe16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void appendLe32(std::vector<uint8_t>& out, uint32_t value) {
    appendLe16(out, static_cast<uint16_t>(value));
    appendLe16(out, static_cast<uint16_t>(value >> 16));
}

std::vector<uint8_t> plainBits(const Canvas& canvas) {
    const std::size_t stride =
        (static_cast<std::size_t>(canvas.width()) * bitsPerPixel + 31) / 32 * 4;
    std::vector<uint8_t> bits;
    for (int y = canvas.height() - 1; y >= 0; --y) {
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < canvas.width(); ++x) {
            row[x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? canvas.at(x, y) << 4 : canvas.at(x, y));
        }
        bits.insert(bits.end(), row.begin(), row.end());
    }
    return bits;
}

// Pixels from start on that repeat the pair (row[start], row[start + 1]).
std::size_t alternatingRun(const std::vector<Colour>& row, std::size_t start) {
    std::size_t length = 1;
    while (start + length < row.size() && length < longestRun &&
           row[start + length] == row[start + length % 2]) {
        ++length;
    }
    return length;
}

uint8_t pairByte(Colour first, Colour second) {
    return static_cast<uint8_t>(first << 4 | second);
}

void appendEncodedRun(std::vector<uint8_t>& out, const std::vector<Colour>& row, std::size_t start,
                      std::size_t length) {
    const Colour second = length > 1 ? row[start + 1] : black;
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(pairByte(row[start], second));
}

void appendLiteral(std::vector<uint8_t>& out, const std::vector<Colour>& row, std::size_t start,
                   std::size_t length) {
    if (length == 0) {
        return;
    }
    if (length < shortestAbsoluteRun) {
        appendEncodedRun(out, row, start, length);
        return;
    }
    out.push_back(0);
    out.push_back(static_cast<uint8_t>(length));
    std::size_t packed = 0;
    for (std::size_t k = 0; k < length; k += 2) {
        const Colour second = k + 1 < length ? row[start + k + 1] : black;
        out.push_back(pairByte(row[start + k], second));
        ++packed;
    }
    if (packed % 2 != 0) {
        out.push_back(0); // absolute runs end on a 16-bit boundary
    }
}

void appendRow(std::vector<uint8_t>& out, const std::vector<Colour>& row) {
    std::size_t literalStart = 0;
    std::size_t x = 0;
    while (x < row.size()) {
        const std::size_t run = alternatingRun(row, x);
        if (run >= shortestEncodedRun) {
            appendLiteral(out, row, literalStart, x - literalStart);
            appendEncodedRun(out, row, x, run);
            x += run;
            literalStart = x;
        } else {
            ++x;
            if (x - literalStart == longestRun) {
                appendLiteral(out, row, literalStart, longestRun);
                literalStart = x;
            }
        }
    }
    appendLiteral(out, row, literalStart, x - literalStart);
}

} // namespace

std::vector<uint8_t> encodeRunLength4(const Canvas& canvas) {
    std::vector<uint8_t> out;
    for (int y = canvas.height() - 1; y >= 0; --y) {
        std::vector<Colour> row;
        row.reserve(static_cast<std::size_t>(canvas.width()));
        for (int x = 0; x < canvas.width(); ++x) {
            row.push_back(canvas.at(x, y));
        }
        appendRow(out, row);
        out.push_back(0);
        out.push_back(y == 0 ? 1 : 0); // end of bitmap after the top row, else end of line
    }
    return out;
}

std::vector<uint8_t> encodeDib(const Canvas& canvas, Packing packing) {
    const bool runLength = packing == Packing::runLength4;
    const std::vector<uint8_t> bits = runLength ? encodeRunLength4(canvas) : plainBits(canvas);
    std::vector<uint8_t> out;
    appendLe32(out, infoHeaderSize);
    appendLe32(out, static_cast<uint32_t>(canvas.width()));
    appendLe32(out, static_cast<uint32_t>(canvas.height())); // positive: bottom-up
    appendLe16(out, 1);                                      // planes
    appendLe16(out, bitsPerPixel);
    appendLe32(out, runLength ? compressionRunLength4 : compressionNone);
    appendLe32(out, static_cast<uint32_t>(bits.size()));
    appendLe32(out, 0); // no preferred resolution
    appendLe32(out, 0);
    appendLe32(out, runLength ? static_cast<uint32_t>(palette.size()) : 0); // colours used
    appendLe32(out, 0);                                                     // all important
    for (const uint32_t rgb : palette) {
        out.push_back(static_cast<uint8_t>(rgb));
        out.push_back(static_cast<uint8_t>(rgb >> 8));
        out.push_back(static_cast<uint8_t>(rgb >> 16));
        out.push_back(0);
    }
    out.insert(out.end(), bits.begin(), bits.end());
    return out;
}

} // namespace art
