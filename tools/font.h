#pragma once
// A small proportional pixel font for the words and numbers on the pictures.

#include "tools/canvas.h"

#include <string_view>

namespace art {

// Capitals stand 7 pixels high; descenders go 2 below.
inline constexpr int capitalHeight = 7;

struct TextScale {
    int x = 1; // each font pixel becomes x by y picture pixels
    int y = 1;
    bool bold = false; // strokes one picture pixel wider
};

// Width in pixels of text drawn at that scale.
int textWidth(std::string_view text, TextScale scale = {});

// Draws text with the top of its capitals at (left, top).
void drawText(Canvas& canvas, int left, int top, std::string_view text, Colour colour,
              TextScale scale = {});

} // namespace art
