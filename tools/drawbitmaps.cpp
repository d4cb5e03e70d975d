// Draws the program's pictures at build time: writes the C++ source that holds the bitmap
// resources, and the program's icon as PNG files of each size and one SVG file for the
// desktop's icon theme.
//
// drawbitmaps OUTPUT.cpp ICON_FOLDER ICON_NAME SIZE...

#include "resources/resource_names.h"
#include "tools/artwork.h"
#include "tools/dibwriter.h"
#include "tools/pngwriter.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The icons as resources are PNG images of the size of their bitmaps.
constexpr int iconResourceSize = 32;
// Icons are drawn this many times larger, then averaged down for smooth edges.
constexpr int oversampling = 4;

art::RgbaImage smoothIcon(art::Icon icon, int size) {
    const art::Canvas large = art::drawIcon(icon, size * oversampling);
    art::RgbaImage image{size, size,
                         std::vector<uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            unsigned red = 0, green = 0, blue = 0, opaque = 0;
            for (int sy = 0; sy < oversampling; ++sy) {
                for (int sx = 0; sx < oversampling; ++sx) {
                    const art::Colour c = large.at(x * oversampling + sx, y * oversampling + sy);
                    if (c == art::dialogFace) {
                        continue;
                    }
                    const uint32_t rgb = art::palette[c];
                    red += rgb >> 16 & 0xFF;
                    green += rgb >> 8 & 0xFF;
                    blue += rgb & 0xFF;
                    ++opaque;
                }
            }
            uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            if (opaque > 0) {
                out[0] = static_cast<uint8_t>(red / opaque);
                out[1] = static_cast<uint8_t>(green / opaque);
                out[2] = static_cast<uint8_t>(blue / opaque);
                out[3] = static_cast<uint8_t>(opaque * 255 / (oversampling * oversampling));
            }
        }
    }
    return image;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::string byteArray(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string text = "const uint8_t " + name + "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text += i % 16 == 0 ? "\n   " : "";
        text += " " + std::to_string(bytes[i]) + ",";
    }
    return text + "\n};\n\n";
}

struct NamedBytes {
    std::string name;
    std::vector<uint8_t> bytes;
};

// One array per resource and a table of them, under the given function.
std::string resourceTable(const std::string& function, const std::vector<NamedBytes>& resources,
                          const std::string& suffix) {
    std::string text;
    for (const NamedBytes& resource : resources) {
        text += byteArray(resource.name + suffix, resource.bytes);
    }
    text += "const BitmapResource " + function + "Table[] = {\n";
    for (const NamedBytes& resource : resources) {
        const std::string array = resource.name + suffix;
        text += "    {\"" + resource.name + "\", " + array + ", sizeof " + array + "},\n";
    }
    return text + "};\n\n";
}

std::string resourceSource() {
    std::vector<NamedBytes> bitmaps;
    for (const art::Picture& picture : art::drawBitmapResources()) {
        bitmaps.push_back({picture.name, art::encodeDib(picture.canvas, picture.packing)});
    }
    const std::vector<NamedBytes> icons = {
        {resource::programIcon, art::encodePng(smoothIcon(art::Icon::dayglass, iconResourceSize))},
        {resource::hourglassIcon,
         art::encodePng(smoothIcon(art::Icon::sablier, iconResourceSize))}};
    return "// Drawn by tools/drawbitmaps at build time.\n"
           "#include \"resources/bitmaps.h\"\n\nnamespace {\n\n" +
           resourceTable("bitmapResources", bitmaps, "") +
           resourceTable("iconResources", icons, "_png") +
           "} // namespace\n\n"
           "std::span<const BitmapResource> bitmapResources() { return bitmapResourcesTable; }\n"
           "std::span<const BitmapResource> iconResources() { return iconResourcesTable; }\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp ICON_FOLDER ICON_NAME SIZE...\n", argv[0]);
        return 2;
    }
    try {
        const std::string source = resourceSource();
        writeFile(argv[1], std::vector<uint8_t>(source.begin(), source.end()));
        const std::filesystem::path icons = argv[2];
        const std::string iconFile = std::string(argv[3]) + ".png";
        for (int i = 4; i < argc; ++i) {
            const int size = std::stoi(argv[i]);
            const auto folder =
                icons / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            writeFile(folder / iconFile, art::encodePng(smoothIcon(art::Icon::dayglass, size)));
        }
        const std::string svg = art::drawIconSvg();
        writeFile(icons / "scalable" / "apps" / (std::string(argv[3]) + ".svg"),
                  std::vector<uint8_t>(svg.begin(), svg.end()));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "drawbitmaps: %s\n", failure.what());
        return 1;
    }
    return 0;
}
