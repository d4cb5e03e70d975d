#pragma once
// Small device-independent bitmaps built in the tests: 4 bits per pixel, uncompressed,
// bottom-up, with a full 16-colour table, as the program's own pictures are.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw.h"

using Palette16 = std::array<platform::Color, 16>;

// A picture whose pixel (x, y), counted from the top, has the colour index indexAt(x, y).
inline std::vector<uint8_t> makeDib4(int width, int height, const Palette16& palette,
                                     const std::function<int(int x, int y)>& indexAt) {
    std::vector<uint8_t> dib;
    const auto put16 = [&](uint32_t v) {
        dib.push_back(static_cast<uint8_t>(v));
        dib.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    const int rowBytes = ((width * 4 + 31) / 32) * 4;
    put32(40);
    put32(static_cast<uint32_t>(width));
    put32(static_cast<uint32_t>(height));
    put16(1); // planes
    put16(4); // bits per pixel
    put32(0); // uncompressed
    put32(static_cast<uint32_t>(rowBytes * height));
    put32(0);
    put32(0);
    put32(16); // colours used
    put32(0);
    for (const platform::Color& c : palette) {
        dib.insert(dib.end(), {c.blue, c.green, c.red, 0});
    }
    for (int row = height - 1; row >= 0; --row) {
        std::vector<uint8_t> bits(static_cast<std::size_t>(rowBytes), 0);
        for (int x = 0; x < width; ++x) {
            const auto index = static_cast<uint8_t>(indexAt(x, row) & 0x0F);
            bits[static_cast<std::size_t>(x / 2)] |= x % 2 == 0 ? index << 4 : index;
        }
        dib.insert(dib.end(), bits.begin(), bits.end());
    }
    return dib;
}

// A picture of one colour: index 1 of a table whose other entries are black.
inline std::vector<uint8_t> makePlainDib(int width, int height, platform::Color colour) {
    Palette16 palette{};
    palette[1] = colour;
    return makeDib4(width, height, palette, [](int, int) { return 1; });
}

// 0xFFRRGGBB, the form of a decoded pixel.
constexpr uint32_t argb(platform::Color c) {
    return 0xFF000000u | static_cast<uint32_t>(c.red) << 16 | static_cast<uint32_t>(c.green) << 8 |
           c.blue;
}
