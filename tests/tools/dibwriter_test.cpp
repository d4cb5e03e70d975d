#include "tools/dibwriter.h"

#include "platform/dib.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using art::Canvas;
using art::Colour;

// The decoder's reading of a picture must give back every pixel as drawn.
void expectRoundTrip(const Canvas& canvas, art::Packing packing) {
    const auto picture = decodeDib(art::encodeDib(canvas, packing));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, canvas.width());
    ASSERT_EQ(picture->height, canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            ASSERT_EQ(picture->pixels[static_cast<std::size_t>(y) * canvas.width() + x],
                      0xFF000000 | art::palette[canvas.at(x, y)])
                << "at " << x << "," << y;
        }
    }
}

// Rows made of stretches of one colour, of two alternating colours and of noise, with
// lengths around the limits of the run codes (3-pixel absolute runs, 255-pixel runs).
Canvas patternedCanvas(int width, int height, std::mt19937& random) {
    Canvas canvas(width, height, art::black);
    const int lengths[] = {1, 2, 3, 4, 5, 254, 255, 256, 300};
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            const int length = lengths[random() % std::size(lengths)];
            const auto first = static_cast<Colour>(random() % 16);
            const auto second = static_cast<Colour>(random() % 16);
            const unsigned kind = random() % 3;
            for (int k = 0; k < length && x < width; ++k, ++x) {
                const Colour noise = static_cast<Colour>(random() % 16);
                canvas.set(x, y, kind == 0 ? first : kind == 1 ? (k % 2 ? second : first) : noise);
            }
        }
    }
    return canvas;
}

TEST(EncodeDib, RunLength4AndPlainPicturesDecodeToWhatWasDrawn) {
    std::mt19937 random(1582);
    for (const int width : {1, 2, 3, 4, 5, 7, 8, 15, 254, 255, 256, 257, 354, 600}) {
        SCOPED_TRACE("width " + std::to_string(width));
        for (int round = 0; round < 5; ++round) {
            const Canvas canvas = patternedCanvas(width, 1 + round * 3, random);
            expectRoundTrip(canvas, art::Packing::runLength4);
            expectRoundTrip(canvas, art::Packing::plain);
        }
    }
}

TEST(EncodeDib, RunLength4PacksLongStretches) {
    const Canvas canvas(354, 338, art::black);
    // Two pixels per run byte pair at best: 255 pixels in 2 bytes, plus line ends.
    EXPECT_LT(art::encodeRunLength4(canvas).size(), 338u * 8);
}

} // namespace
