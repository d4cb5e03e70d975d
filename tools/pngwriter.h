#pragma once
// PNG files of the icons for the desktop's icon theme.

#include <cstdint>
#include <vector>

namespace art {

struct RgbaImage {
    int width;
    int height;
    std::vector<uint8_t> rgba; // rows top-down, 4 bytes a pixel, alpha not premultiplied
};

std::vector<uint8_t> encodePng(const RgbaImage& image);

} // namespace art
