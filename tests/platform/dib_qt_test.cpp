// Our decoder against Qt's reading of the same bitmaps as BMP files.

#include "platform/dib.h"

#include "resources/bitmaps.h"
#include "tests/platform/dibsamples.h"

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>
#include <string>

namespace {

// The resource behind a 14-byte file header, as a .bmp file holds it.
QByteArray bmpFile(std::span<const uint8_t> resource) {
    const uint32_t coloursUsed = le32At(resource, 32);
    const uint32_t tableEntries = coloursUsed != 0 ? coloursUsed : 1u << resource[14];
    std::vector<uint8_t> file = {'B', 'M'};
    appendLe32(file, static_cast<uint32_t>(14 + resource.size()));
    appendLe32(file, 0);
    appendLe32(file, 14 + le32At(resource, 0) + 4 * tableEntries);
    file.insert(file.end(), resource.begin(), resource.end());
    return QByteArray(reinterpret_cast<const char*>(file.data()),
                      static_cast<qsizetype>(file.size()));
}

void expectSameAsQt(std::span<const uint8_t> resource) {
    const auto ours = decodeDib(resource);
    ASSERT_TRUE(ours);
    const QImage theirs =
        QImage::fromData(bmpFile(resource), "BMP").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(theirs.isNull());
    ASSERT_EQ(theirs.width(), ours->width);
    ASSERT_EQ(theirs.height(), ours->height);
    int differing = 0;
    for (int y = 0; y < ours->height; ++y) {
        for (int x = 0; x < ours->width; ++x) {
            differing +=
                theirs.pixel(x, y) != ours->pixels[static_cast<std::size_t>(y) * ours->width + x];
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(DecodeDibAgainstQt, EveryBitmapResourceDecodesAsQtReadsIt) {
    for (const BitmapResource& resource : bitmapResources()) {
        SCOPED_TRACE(resource.name);
        expectSameAsQt({resource.data, resource.size});
    }
}

TEST(DecodeDibAgainstQt, HandMadePicturesDecodeAsQtReadsThem) {
    for (const DibSample& sample : dibSamples()) {
        if (sample.deltaSkipsPixels) {
            continue; // Qt leaves those pixels undefined
        }
        SCOPED_TRACE(sample.name);
        expectSameAsQt(sample.resource);
    }
}

void expectIcon(const QImage& icon, int size) {
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), size);
    EXPECT_EQ(icon.height(), size);
    EXPECT_EQ(qAlpha(icon.pixel(0, size - 1)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size * 85 / 100)), 255);
}

TEST(Icons, ThemePngFilesLoadWithTransparentCorners) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        const std::string path = std::string(ICON_FOLDER) + "/" + side + "x" + side + "/apps/" +
                                 DAYGLASS_APP_ID + ".png";
        SCOPED_TRACE(path);
        expectIcon(QImage(QString::fromStdString(path), "PNG"), size);
    }
}

TEST(Icons, IconResourcesArePngImages) {
    std::vector<std::string> names;
    for (const BitmapResource& icon : iconResources()) {
        SCOPED_TRACE(icon.name);
        names.push_back(icon.name);
        expectIcon(QImage::fromData(icon.data, static_cast<int>(icon.size), "PNG"), 32);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"DAYGLASS", "SABLIER"}));
}

} // namespace
