// Reading a picture's size and drawing it from its bitmap resource.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "dialogs/bitmap_painter.h"
#include "dib_builder.h"

using namespace platform;

namespace {

class BitmapPainterTest : public DialogTest {
  protected:
    // A plain window to paint on.
    static WindowHandle canvasWindow() {
        registerWindowClass({"CANVAS", defaultWindowProc, nullptr, false});
        return createWindow("CANVAS", "", 0, 400, 300);
    }
};

constexpr Color red = rgb(200, 0, 0);
constexpr Color blue = rgb(0, 0, 180);

TEST_F(BitmapPainterTest, HeaderGivesSizeAndDepthWhateverTheCaseOfTheName) {
    addBitmap("SORTIE", makePlainDib(100, 40, red));
    addBitmap("BITMAP_2", makePlainDib(40, 40, blue));
    struct Case {
        const char* name;
        int16_t width, height;
    } const cases[] = {{"sortie", 100, 40}, {"SORTIE", 100, 40}, {"BITMAP_2", 40, 40}};
    for (const Case& c : cases) {
        int16_t width = 0, height = 0, bitCount = 0;
        ASSERT_TRUE(readBitmapHeader(c.name, width, height, bitCount)) << c.name;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
        EXPECT_EQ(bitCount, 4) << c.name;
    }
}

TEST_F(BitmapPainterTest, NoHeaderForAMissingOrCutShortResourceAndTheValuesStay) {
    const std::vector<uint8_t> whole = makePlainDib(8, 8, red);
    addBitmap("SHORT", {whole.begin(), whole.begin() + 39});
    for (const char* name : {"NOTHING", "SHORT"}) {
        int16_t width = 11, height = 12, bitCount = 13;
        EXPECT_FALSE(readBitmapHeader(name, width, height, bitCount)) << name;
        EXPECT_EQ(width, 11) << name;
        EXPECT_EQ(height, 12) << name;
        EXPECT_EQ(bitCount, 13) << name;
    }
}

TEST_F(BitmapPainterTest, DrawsThePictureUnscaledAtThePointInItsOwnColours) {
    Palette16 palette{};
    palette[3] = red;
    palette[9] = blue;
    palette[15] = rgb(1, 2, 3);
    // Top row red, blue, red; bottom row blue, blue, the last colour of the table.
    const std::vector<uint8_t> dib = makeDib4(3, 2, palette, [](int x, int y) {
        const int rows[2][3] = {{3, 9, 3}, {9, 9, 15}};
        return rows[y][x];
    });
    const WindowHandle window = canvasWindow();
    const DeviceContext dc = beginPaint(window);
    drawBitmapResource(dc, 7, 9, dib);
    endPaint(window, dc);

    const auto drawn = bitmapsDrawnOn(window);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, 7);
    EXPECT_EQ(drawn[0].y, 9);
    EXPECT_EQ(drawn[0].bitmap.width, 3);
    EXPECT_EQ(drawn[0].bitmap.height, 2);
    const std::vector<uint32_t> expected = {argb(red),  argb(blue), argb(red),
                                            argb(blue), argb(blue), argb(rgb(1, 2, 3))};
    EXPECT_EQ(drawn[0].bitmap.pixels, expected);
}

TEST_F(BitmapPainterTest, DataThatDoesNotDecodeDrawsNothing) {
    std::vector<uint8_t> badDepth = makePlainDib(8, 8, red);
    badDepth[14] = 3; // no such depth
    const WindowHandle window = canvasWindow();
    const DeviceContext dc = beginPaint(window);
    drawBitmapResource(dc, 0, 0, badDepth);
    drawBitmapResource(dc, 0, 0, {});
    endPaint(window, dc);
    EXPECT_TRUE(bitmapsDrawnOn(window).empty());
}

TEST_F(BitmapPainterTest, PaintingKeepsTheHeaderOfTheLastPictureReadAndSkipsAMissingOne) {
    addBitmap("TALL", makePlainDib(10, 20, red));
    addBitmap("WIDE", makePlainDib(30, 5, blue));
    const WindowHandle window = canvasWindow();
    const DeviceContext dc = beginPaint(window);
    BitmapHeader header;

    paintBitmapResource(dc, 1, 2, "tall", header);
    EXPECT_EQ(header.width, 10);
    EXPECT_EQ(header.height, 20);
    paintBitmapResource(dc, 3, 4, "missing", header);
    EXPECT_EQ(header.width, 10);
    EXPECT_EQ(header.height, 20);
    paintBitmapResource(dc, 5, 6, "wide", header);
    EXPECT_EQ(header.width, 30);
    EXPECT_EQ(header.height, 5);
    EXPECT_EQ(header.bitCount, 4);
    endPaint(window, dc);

    const auto drawn = bitmapsDrawnOn(window);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ((Point{drawn[0].x, drawn[0].y}), (Point{1, 2}));
    EXPECT_EQ(drawn[0].bitmap.pixels.front(), argb(red));
    EXPECT_EQ((Point{drawn[1].x, drawn[1].y}), (Point{5, 6}));
    EXPECT_EQ(drawn[1].bitmap.pixels.front(), argb(blue));
}

} // namespace
