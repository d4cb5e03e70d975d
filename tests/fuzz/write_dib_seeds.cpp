// Writes every committed bitmap resource as one file into the folder given, as the bitmap
// decoder's fuzzing seeds.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "resources/bitmaps.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_dib_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const BitmapResource& bitmap : bitmapResources()) {
        std::ofstream out(folder / (std::string(bitmap.name) + ".dib"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bitmap.data),
                  static_cast<std::streamsize>(bitmap.size));
        if (!out) {
            std::fprintf(stderr, "write_dib_seeds: cannot write %s\n", bitmap.name);
            return 1;
        }
    }
    return 0;
}
