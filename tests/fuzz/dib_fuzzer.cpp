// Any bytes as a bitmap resource: decoding never reads outside them nor crashes, and a
// picture that comes back is whole and within the decoder's size limit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/dib.h"

namespace {

constexpr int largestSide = 4096;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto picture = decodeDib(std::span<const uint8_t>(data, size));
    if (picture) {
        require(picture->width > 0 && picture->width <= largestSide);
        require(picture->height > 0 && picture->height <= largestSide);
        require(picture->pixels.size() == static_cast<std::size_t>(picture->width) *
                                              static_cast<std::size_t>(picture->height));
        for (const uint32_t pixel : picture->pixels) {
            require((pixel & 0xFF000000u) == 0xFF000000u); // every pixel opaque
        }
    }
    return 0;
}
