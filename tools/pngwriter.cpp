#include "tools/pngwriter.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <zlib.h>

namespace art {

namespace {

constexpr std::array<uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t bitDepth = 8;
constexpr uint8_t colourTypeRgba = 6;
constexpr uint8_t filterNone = 0;

void appendBe32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

void appendChunk(std::vector<uint8_t>& out, std::string_view type,
                 const std::vector<uint8_t>& data) {
    appendBe32(out, static_cast<uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the chunk type and its data.
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    appendBe32(out, static_cast<uint32_t>(crc));
}

std::vector<uint8_t> compressed(const std::vector<uint8_t>& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress the icon");
    }
    out.resize(size);
    return out;
}

} // namespace

std::vector<uint8_t> encodePng(const RgbaImage& image) {
    std::vector<uint8_t> header;
    appendBe32(header, static_cast<uint32_t>(image.width));
    appendBe32(header, static_cast<uint32_t>(image.height));
    // Then deflate compression, adaptive filtering, no interlacing: all method 0.
    header.insert(header.end(), {bitDepth, colourTypeRgba, 0, 0, 0});
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(filterNone);
        const auto row = image.rgba.begin() + static_cast<std::ptrdiff_t>(y * stride);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
    }
    std::vector<uint8_t> out(signature.begin(), signature.end());
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", compressed(raw));
    appendChunk(out, "IEND", {});
    return out;
}

} // namespace art
