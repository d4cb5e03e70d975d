#pragma once
// A 16-colour picture being drawn, and the shapes the artwork is made of.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace art {

// One table for every picture: the colours the artwork needs, as 0xRRGGBB.
enum Colour : uint8_t {
    black,
    white,
    buttonFace,
    buttonShadow,
    red,
    darkRed,
    leafGreen,
    darkGreen,
    skyBlue,
    flagBlue,
    yellow,
    orange,
    wood,
    sand,
    glass,
    dialogFace, // what the pictures' surroundings look like; icons take it as transparent
};

inline constexpr std::array<uint32_t, 16> palette = {
    0x000000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0xE01818, 0x800000, 0x38A838, 0x106818,
    0xA8D8F0, 0x10308C, 0xFFD820, 0xE08010, 0x7A4A1E, 0xD8B060, 0x98C0D0, 0xEFEFEF};

class Canvas {
  public:
    Canvas(int width, int height, Colour background);

    int width() const { return columns; }
    int height() const { return rows; }
    Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * columns + x]; }
    // Points outside the picture are ignored, so shapes may overhang its edges.
    void set(int x, int y, Colour colour);
    // Right and bottom are exclusive, here and in every rectangle below.
    void fillRect(int left, int top, int right, int bottom, Colour colour);
    // Paints every pixel whose centre satisfies the test.
    void fillWhere(const std::function<bool(double x, double y)>& inside, Colour colour);
    // Paints each pixel in the colour given for its centre, if any.
    void paint(const std::function<std::optional<Colour>(double x, double y)>& colourAt);

  private:
    int columns;
    int rows;
    std::vector<Colour> pixels;
};

struct Point {
    double x;
    double y;
};

void fillEllipse(Canvas& canvas, Point centre, double radiusX, double radiusY, Colour colour);
// An ellipse turned by angle radians: leaves and petals.
void fillTurnedEllipse(Canvas& canvas, Point centre, double radiusX, double radiusY, double angle,
                       Colour colour);
void fillPolygon(Canvas& canvas, const std::vector<Point>& corners, Colour colour);
void drawLine(Canvas& canvas, Point from, Point to, double thickness, Colour colour);
// The 3-D button of the dialogs: light top-left edges, shadowed bottom-right ones.
void drawRaisedButton(Canvas& canvas, int left, int top, int right, int bottom);

} // namespace art
