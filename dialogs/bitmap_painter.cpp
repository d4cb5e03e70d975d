#include "dialogs/bitmap_painter.h"

#include <cstddef>

#include "platform/dib.h"
#include "platform/resources.h"

namespace {

// A bitmap resource begins with a 40-byte info header.
constexpr std::size_t infoHeaderSize = 40;
constexpr std::size_t widthOffset = 4;
constexpr std::size_t heightOffset = 8;
constexpr std::size_t bitCountOffset = 14;

// Low 16 bits of a little-endian field.
int16_t readLow16(std::span<const uint8_t> bytes, std::size_t at) {
    return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8);
}

} // namespace

bool readBitmapHeader(const char* name, int16_t& width, int16_t& height, int16_t& bitCount) {
    const auto resource = platform::findBitmapResource(name);
    if (!resource || resource->size() < infoHeaderSize) {
        return false;
    }
    width = readLow16(*resource, widthOffset);
    height = readLow16(*resource, heightOffset);
    bitCount = readLow16(*resource, bitCountOffset);
    return true;
}

void drawBitmapResource(platform::DeviceContext dc, int x, int y,
                        std::span<const uint8_t> resource) {
    // Decoded afresh at every paint: the pictures are small and nothing is kept between paints.
    if (const auto bitmap = decodeDib(resource)) {
        platform::drawBitmap(dc, x, y, *bitmap);
    }
}

void paintBitmapResource(platform::DeviceContext dc, int x, int y, const char* name,
                         BitmapHeader& header) {
    if (!readBitmapHeader(name, header.width, header.height, header.bitCount)) {
        return;
    }
    if (const auto resource = platform::findBitmapResource(name)) {
        drawBitmapResource(dc, x, y, *resource);
    }
}
