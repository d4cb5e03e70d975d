#pragma once
// The bitmap resources and icons, each a device-independent bitmap without its file header.
// They are drawn at build time; the platform looks them up by name.

#include <cstddef>
#include <cstdint>
#include <span>

struct BitmapResource {
    const char* name; // upper case
    const uint8_t* data;
    std::size_t size;
};

std::span<const BitmapResource> bitmapResources();
