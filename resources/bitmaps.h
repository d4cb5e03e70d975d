#pragma once
// The bitmap resources, each a device-independent bitmap without its file header, and the
// icons. They are drawn at build time; the platform looks them up by name.

#include <cstddef>
#include <cstdint>
#include <span>

struct BitmapResource {
    const char* name; // upper case
    const uint8_t* data;
    std::size_t size;
};

// Every bitmap resource, the icons "DAYGLASS" and "SABLIER" included as 32 x 32 bitmaps.
std::span<const BitmapResource> bitmapResources();

// The same two icons as 32 x 32 PNG images with transparency.
std::span<const BitmapResource> iconResources();
