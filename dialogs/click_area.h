#pragma once
// Where a press on a picture that acts as a button counts.

#include "platform/window.h"

// Both side columns belong to the area, its top and bottom rows do not.
struct ClickArea {
    int left;
    int top;
    int right;
    int bottom;

    constexpr bool contains(platform::Point p) const {
        return left <= p.x && p.x <= right && top < p.y && p.y < bottom;
    }
    // The same edges as a rectangle, for what names the picture to readers.
    constexpr platform::Rect rect() const { return {left, top, right, bottom}; }
};

// The area of a picture of that size with its top-left corner there.
constexpr ClickArea clickAreaOf(platform::Point topLeft, platform::Size size) {
    return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
}
