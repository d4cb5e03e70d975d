// The drawn pictures, registered as resources, as the dialogs find and draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "dialog_fixture.h"
#include "dialogs/bitmap_painter.h"
#include "resources/picture_registration.h"

using namespace platform;

namespace {

class PicturesTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        registerPictures();
    }
};

TEST_F(PicturesTest, EveryCataloguedPictureDrawsWholeAtItsSize) {
    struct Entry {
        const char* name;
        int width, height;
    } const catalogue[] = {
        {"anne2", 64, 64},    {"annee", 64, 64},     {"bas", 15, 15},        {"bitmap_2", 40, 40},
        {"bitmap_3", 40, 40}, {"drapa", 40, 40},     {"drapf", 40, 40},      {"ecran", 354, 338},
        {"haut", 15, 15},     {"paqueret2", 94, 32}, {"paquerette", 65, 76}, {"sortie", 100, 40},
    };
    registerWindowClass({"CANVAS", defaultWindowProc, nullptr, false});
    const WindowHandle window = createWindow("CANVAS", "", 0, 640, 480);
    for (const Entry& entry : catalogue) {
        SCOPED_TRACE(entry.name);
        platform::testing::clearDrawing();
        BitmapHeader header;
        const DeviceContext dc = beginPaint(window);
        paintBitmapResource(dc, 0, 0, entry.name, header);
        endPaint(window, dc);
        EXPECT_EQ(header.width, entry.width);
        EXPECT_EQ(header.height, entry.height);
        EXPECT_EQ(header.bitCount, 4);
        const auto drawn = bitmapsDrawnOn(window);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].bitmap.width, entry.width);
        EXPECT_EQ(drawn[0].bitmap.height, entry.height);
    }
}

// The splash picture is an hourglass on black: a compressed stream read as plain rows
// would not give black corners.
TEST_F(PicturesTest, TheCompressedSplashPictureDecodesToAnHourglassOnBlack) {
    const auto ecran = findBitmapResource("ECRAN");
    ASSERT_TRUE(ecran.has_value());
    constexpr std::size_t compressionOffset = 16;
    constexpr uint8_t runLength4 = 2;
    EXPECT_EQ((*ecran)[compressionOffset], runLength4);
    const auto picture = decodeDib(*ecran);
    ASSERT_TRUE(picture.has_value());
    const auto at = [&](int x, int y) {
        return picture->pixels[static_cast<std::size_t>(y) * picture->width + x];
    };
    constexpr uint32_t black = 0xFF000000;
    EXPECT_EQ(at(0, 0), black);
    EXPECT_EQ(at(353, 0), black);
    EXPECT_EQ(at(0, 337), black);
    EXPECT_EQ(at(353, 337), black);
    std::size_t coloured = 0;
    for (const uint32_t pixel : picture->pixels) {
        coloured += pixel != black ? 1 : 0;
    }
    EXPECT_GT(coloured, picture->pixels.size() / 20) << "a picture, not a black box";
}

TEST_F(PicturesTest, TheIconsOfTheAboutBoxAreRegisteredImages) {
    const DialogTemplate* about = findDialogTemplate("ABOUTIR");
    ASSERT_NE(about, nullptr);
    constexpr std::array<uint8_t, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    int icons = 0;
    for (std::size_t i = 0; i < about->controlCount; ++i) {
        const DialogControl& control = about->controls[i];
        if (control.kind != ControlKind::ICON) {
            continue;
        }
        ++icons;
        SCOPED_TRACE(control.text);
        const auto image = findIconResource(control.text);
        ASSERT_TRUE(image.has_value());
        ASSERT_GE(image->size(), pngSignature.size());
        EXPECT_TRUE(std::equal(pngSignature.begin(), pngSignature.end(), image->begin()));
    }
    EXPECT_EQ(icons, 2);
}

} // namespace
