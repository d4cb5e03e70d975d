#pragma once
// Device-independent bitmaps, as stored in bitmap resources: a 40-byte info header,
// the colour table, then the pixel bits (no file header).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A decoded picture: rows top-down, each pixel 0xFFRRGGBB.
struct DecodedBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Decodes a bitmap resource (1, 4 or 8 bits; uncompressed, RLE4 or RLE8).
// Malformed or truncated data gives no picture, never a crash.
std::optional<DecodedBitmap> decodeDib(std::span<const uint8_t> resource);
