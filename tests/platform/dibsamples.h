#pragma once
// Small hand-made bitmap resources with the pixels they must decode to.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline void appendLe16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void appendLe32(std::vector<uint8_t>& out, uint32_t value) {
    appendLe16(out, static_cast<uint16_t>(value));
    appendLe16(out, static_cast<uint16_t>(value >> 16));
}

inline uint32_t le32At(std::span<const uint8_t> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<uint32_t>(bytes[at + 3]) << 24;
}

struct DibFields {
    int32_t width;
    int32_t height;
    uint16_t bitCount;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
};

// A resource: 40-byte header, the colours (0xRRGGBB) as its table, then the bits.
inline std::vector<uint8_t> dibResource(const DibFields& fields,
                                        const std::vector<uint32_t>& colours,
                                        const std::vector<uint8_t>& bits) {
    std::vector<uint8_t> out;
    appendLe32(out, 40);
    appendLe32(out, static_cast<uint32_t>(fields.width));
    appendLe32(out, static_cast<uint32_t>(fields.height));
    appendLe16(out, 1);
    appendLe16(out, fields.bitCount);
    appendLe32(out, fields.compression);
    appendLe32(out, static_cast<uint32_t>(bits.size()));
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, fields.coloursUsed);
    appendLe32(out, 0);
    for (const uint32_t rgb : colours) {
        appendLe32(out, rgb);
    }
    out.insert(out.end(), bits.begin(), bits.end());
    return out;
}

// Distinct colours for a table of any length.
inline std::vector<uint32_t> distinctColours(int count) {
    std::vector<uint32_t> colours;
    colours.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        colours.push_back(static_cast<uint32_t>((i * 37 + 11) % 256 << 16 |
                                                (i * 91 + 3) % 256 << 8 | (i * 173 + 5) % 256));
    }
    return colours;
}

struct DibSample {
    std::string name;
    std::vector<uint8_t> resource;
    int width;
    int height;
    std::vector<uint32_t> pixels; // expected, top-down, 0xFFRRGGBB
    // Pixels a run-length delta jumps over keep the first colour of the table.
    bool deltaSkipsPixels = false;
};

// Expected pixels from colour-table indices, top row first.
inline std::vector<uint32_t> opaque(const std::vector<uint32_t>& colours,
                                    const std::vector<int>& indices) {
    std::vector<uint32_t> pixels;
    pixels.reserve(indices.size());
    for (const int index : indices) {
        pixels.push_back(0xFF000000 | colours[index]);
    }
    return pixels;
}

inline std::vector<DibSample> dibSamples() {
    const auto two = distinctColours(2);
    const auto three = distinctColours(3);
    const auto eight = distinctColours(8);
    const auto sixteen = distinctColours(16);
    constexpr uint8_t pad = 0xEE; // row padding and unused bits: never read
    return {
        {"one bit, three wide, rows padded to four bytes, bottom-up",
         dibResource({3, 2, 1}, two, {0x7F, pad, pad, pad, 0xBF, pad, pad, pad}), 3, 2,
         opaque(two, {1, 0, 1, 0, 1, 1})},
        {"four bits, odd width, top-down",
         dibResource({5, -3, 4}, sixteen,
                     {0x12, 0x34, 0x5F, pad, 0x67, 0x89, 0xAF, pad, 0xBC, 0xDE, 0xFF, pad}),
         5, 3, opaque(sixteen, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
        {"eight bits, colour table shortened by the colours-used field",
         dibResource({3, 2, 8, 0, 3}, three, {2, 1, 0, pad, 0, 1, 2, pad}), 3, 2,
         opaque(three, {0, 1, 2, 2, 1, 0})},
        {"RLE8: encoded run, absolute run with padding, delta, clipped run",
         dibResource({6, 3, 8, 1, 8}, eight,
                     {3, 1, 0, 3, 4, 5, 6, 0, 0, 0, // line 0, then end of line
                      0, 2, 2, 0, 2, 7, 0, 0,       // line 1: skip two pixels, two of 7
                      8, 2, 0, 1}),                 // line 2: eight pixels cut to six; end
         6, 3, opaque(eight, {2, 2, 2, 2, 2, 2, 0, 0, 7, 7, 0, 0, 1, 1, 1, 4, 5, 6}), true},
        {"RLE8: delta up to the top line",
         dibResource({3, 3, 8, 1, 8}, eight, {0, 2, 1, 2, 1, 3, 0, 1}), 3, 3,
         opaque(eight, {0, 3, 0, 0, 0, 0, 0, 0, 0}), true},
        {"RLE4: alternating run, odd absolute runs with padding, delta",
         dibResource({7, 2, 4, 2, 16}, sixteen,
                     {4, 0x12, 0, 3, 0x34, 0x5F, 0,    0,             // line 0: 1 2 1 2, then 3 4 5
                      0, 2,    1, 0, 0,    5,    0x67, 0x89, 0xA0, 0, // line 1: skip one, 6 to 10
                      0, 1}),
         7, 2, opaque(sixteen, {0, 6, 7, 8, 9, 10, 0, 1, 2, 1, 2, 3, 4, 5}), true},
    };
}
