#include "platform/dib.h"

#include "resources/bitmaps.h"
#include "tests/platform/dibsamples.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>

namespace {

TEST(DecodeDib, HandMadePicturesGiveTheirPixels) {
    for (const DibSample& sample : dibSamples()) {
        SCOPED_TRACE(sample.name);
        const auto picture = decodeDib(sample.resource);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, sample.width);
        EXPECT_EQ(picture->height, sample.height);
        EXPECT_EQ(picture->pixels, sample.pixels);
    }
}

std::vector<uint8_t> withLe32(std::vector<uint8_t> resource, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        resource[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
    return resource;
}

std::vector<uint8_t> withLe16(std::vector<uint8_t> resource, std::size_t at, uint16_t value) {
    resource[at] = static_cast<uint8_t>(value);
    resource[at + 1] = static_cast<uint8_t>(value >> 8);
    return resource;
}

std::vector<uint8_t> shortenedBy(std::vector<uint8_t> resource, std::size_t bytes) {
    resource.erase(resource.end() - static_cast<std::ptrdiff_t>(bytes), resource.end());
    return resource;
}

TEST(DecodeDib, MalformedOrTruncatedResourcesGiveNoPicture) {
    const auto samples = dibSamples();
    const auto& fourBit = samples[1].resource;
    const auto& eightBit = samples[2].resource;
    const auto& rle8 = samples[3].resource;
    const auto& rle4 = samples[5].resource;
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"header cut short", std::vector<uint8_t>(fourBit.begin(), fourBit.begin() + 39)},
        {"header size past the end", withLe32(fourBit, 0, 0xFFFFFFFF)},
        {"header size below 40", withLe32(fourBit, 0, 12)},
        {"zero width", withLe32(fourBit, 4, 0)},
        {"negative width", withLe32(fourBit, 4, 0xFFFFFFFB)},
        {"zero height", withLe32(fourBit, 8, 0)},
        {"most negative height", withLe32(fourBit, 8, 0x80000000)},
        {"width above the cap", withLe32(fourBit, 4, 5000)},
        {"24 bits a pixel", withLe16(fourBit, 14, 24)},
        {"2 bits a pixel", withLe16(fourBit, 14, 2)},
        {"bit-field compression", withLe32(fourBit, 16, 3)},
        {"RLE4 on an 8-bit picture", withLe32(eightBit, 16, 2)},
        {"RLE8 on a 4-bit picture", withLe32(fourBit, 16, 1)},
        {"top-down RLE", withLe32(rle8, 8, static_cast<uint32_t>(-3))},
        {"more colours used than the depth holds", withLe32(fourBit, 32, 17)},
        {"colour table cut short", std::vector<uint8_t>(fourBit.begin(), fourBit.begin() + 60)},
        {"last row one byte short", shortenedBy(fourBit, 1)},
        {"RLE8 without end of bitmap", shortenedBy(rle8, 2)},
        {"RLE8 ending inside a pair", shortenedBy(rle8, 1)},
        {"RLE4 without end of bitmap", shortenedBy(rle4, 2)},
        {"RLE4 absolute run cut short", std::vector<uint8_t>(rle4.begin(), rle4.end() - 5)},
        {"delta cut short", dibResource({3, 3, 8, 1, 8}, distinctColours(8), {0, 2, 1})},
    };
    for (const auto& [name, resource] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(decodeDib(resource));
    }
}

TEST(DecodeDib, RunsPastTheEdgesAreClipped) {
    const auto colours = distinctColours(8);
    // A delta past the right edge and a run there, a run longer than the line, then a delta
    // past the top, which ends the picture without an end-of-bitmap code.
    const auto resource = dibResource({2, 2, 8, 1, 8}, colours,
                                      {1, 5, 0, 2, 255, 0, 3, 7, 0, 0, 200, 6, 0, 2, 0, 255});
    const auto picture = decodeDib(resource);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, opaque(colours, {6, 6, 5, 0}));
}

std::span<const uint8_t> bytesOf(const BitmapResource& resource) {
    return {resource.data, resource.size};
}

// The pictures the dialogs draw, with their sizes; all 4-bit with a full colour table.
const std::map<std::string, std::pair<int, int>> catalogue = {
    {"ANNE2", {64, 64}},     {"ANNEE", {64, 64}},      {"BAS", {15, 15}},
    {"BITMAP_2", {40, 40}},  {"BITMAP_3", {40, 40}},   {"DRAPA", {40, 40}},
    {"DRAPF", {40, 40}},     {"ECRAN", {354, 338}},    {"HAUT", {15, 15}},
    {"PAQUERET2", {94, 32}}, {"PAQUERETTE", {65, 76}}, {"SORTIE", {100, 40}},
    {"DAYGLASS", {32, 32}},  {"SABLIER", {32, 32}}};

TEST(BitmapResources, EveryPictureOfTheCatalogueDecodesToItsSize) {
    std::map<std::string, std::pair<int, int>> found;
    for (const BitmapResource& resource : bitmapResources()) {
        SCOPED_TRACE(resource.name);
        const auto picture = decodeDib(bytesOf(resource));
        ASSERT_TRUE(picture);
        found[resource.name] = {picture->width, picture->height};
        EXPECT_EQ(le32At(bytesOf(resource), 8), static_cast<uint32_t>(picture->height))
            << "bottom-up";
        EXPECT_EQ(resource.data[14], 4) << "bits per pixel";
        const bool splash = std::string(resource.name) == "ECRAN";
        EXPECT_EQ(le32At(bytesOf(resource), 16), splash ? 2u : 0u) << "compression";
        EXPECT_EQ(le32At(bytesOf(resource), 32), splash ? 16u : 0u) << "colours used";
        const std::size_t plainSize =
            40 + 64 + (picture->width * 4 + 31) / 32 * 4 * picture->height;
        if (splash) {
            EXPECT_LT(resource.size, plainSize / 4) << "run-length encoded";
        } else {
            EXPECT_EQ(resource.size, plainSize);
        }
    }
    EXPECT_EQ(found, catalogue);
}

TEST(BitmapResources, PicturesAreDrawnNotBlank) {
    for (const BitmapResource& resource : bitmapResources()) {
        SCOPED_TRACE(resource.name);
        const auto picture = decodeDib(bytesOf(resource));
        ASSERT_TRUE(picture);
        std::map<uint32_t, int> colours;
        for (const uint32_t pixel : picture->pixels) {
            ++colours[pixel];
        }
        EXPECT_GE(colours.size(), 3u);
    }
}

// Random mutations of valid resources: whatever comes out is a whole picture or nothing.
TEST(DecodeDibFuzz, MutatedResourcesNeverBreakTheDecoder) {
    std::vector<std::vector<uint8_t>> seeds;
    for (const DibSample& sample : dibSamples()) {
        seeds.push_back(sample.resource);
    }
    for (const BitmapResource& resource : bitmapResources()) {
        if (resource.size < 4000) { // the splash is decoded once a mutation, keep it quick
            seeds.emplace_back(resource.data, resource.data + resource.size);
        }
    }
    std::mt19937 random(20240601);
    int decoded = 0;
    constexpr int rounds = 20000;
    for (int round = 0; round < rounds; ++round) {
        std::vector<uint8_t> bytes = seeds[random() % seeds.size()];
        const int mutations = 1 + static_cast<int>(random() % 4);
        for (int m = 0; m < mutations; ++m) {
            switch (random() % 4) {
            case 0:
                bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
                break;
            case 1: // header fields are where the damage is interesting
                bytes[random() % 40] ^= static_cast<uint8_t>(1u << random() % 8);
                break;
            case 2:
                bytes.resize(random() % (bytes.size() + 1));
                break;
            default:
                bytes.insert(bytes.end(), random() % 64, static_cast<uint8_t>(random()));
            }
            if (bytes.empty()) {
                break;
            }
        }
        const auto picture = decodeDib(bytes);
        if (picture) {
            ++decoded;
            ASSERT_GT(picture->width, 0);
            ASSERT_GT(picture->height, 0);
            ASSERT_LE(picture->width, 4096);
            ASSERT_LE(picture->height, 4096);
            ASSERT_EQ(picture->pixels.size(),
                      static_cast<std::size_t>(picture->width) * picture->height);
        }
    }
    // Both outcomes must have been exercised for the loop to mean anything.
    EXPECT_GT(decoded, rounds / 20);
    EXPECT_LT(decoded, rounds);
}

TEST(DecodeDibFuzz, DamagedPixelBitsOfAPlainPictureStillDecode) {
    std::mt19937 random(7);
    for (const BitmapResource& resource : bitmapResources()) {
        if (le32At(bytesOf(resource), 16) != 0) {
            continue;
        }
        SCOPED_TRACE(resource.name);
        std::vector<uint8_t> bytes(resource.data, resource.data + resource.size);
        const std::size_t bitsStart = 40 + 64;
        for (int i = 0; i < 50; ++i) {
            bytes[bitsStart + random() % (bytes.size() - bitsStart)] =
                static_cast<uint8_t>(random());
        }
        const auto picture = decodeDib(bytes);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixels.size(),
                  static_cast<std::size_t>(picture->width) * picture->height);
    }
}

} // namespace
