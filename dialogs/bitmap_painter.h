#pragma once
// Pictures of the dialogs, drawn straight from bitmap resources: the size read from the
// picture's header, and the picture itself drawn unscaled at a point in its own colours.

#include <cstdint>
#include <span>

#include "platform/draw.h"

// Width, height (their low 16 bits) and bits per pixel of the named bitmap resource, matched
// without regard to case. False when there is no such resource, or its header is cut short;
// the three values are then left as they were.
bool readBitmapHeader(const char* name, int16_t& width, int16_t& height, int16_t& bitCount);

// Draws the picture of a bitmap resource with its top-left corner at (x, y), clipped by the
// context. A resource that does not decode draws nothing.
void drawBitmapResource(platform::DeviceContext dc, int x, int y,
                        std::span<const uint8_t> resource);

// The header of the last picture a dialog painted; each dialog keeps one for all its pictures.
struct BitmapHeader {
    int16_t width = 0;
    int16_t height = 0;
    int16_t bitCount = 0;
};

// What every paint handler does once per picture: read the header into the dialog's
// variables, then draw the resource. A missing picture is skipped and the header kept.
void paintBitmapResource(platform::DeviceContext dc, int x, int y, const char* name,
                         BitmapHeader& header);
