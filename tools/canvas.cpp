#include "tools/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

Canvas::Canvas(int width, int height, Colour background)
    : columns(width), rows(height), pixels(static_cast<std::size_t>(width) * height, background) {}

void Canvas::set(int x, int y, Colour colour) {
    if (x >= 0 && x < columns && y >= 0 && y < rows) {
        pixels[static_cast<std::size_t>(y) * columns + x] = colour;
    }
}

void Canvas::fillRect(int left, int top, int right, int bottom, Colour colour) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            set(x, y, colour);
        }
    }
}

void Canvas::fillWhere(const std::function<bool(double x, double y)>& inside, Colour colour) {
    paint([&](double x, double y) { return inside(x, y) ? std::optional(colour) : std::nullopt; });
}

void Canvas::paint(const std::function<std::optional<Colour>(double x, double y)>& colourAt) {
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (const auto colour = colourAt(x + 0.5, y + 0.5)) {
                pixels[static_cast<std::size_t>(y) * columns + x] = *colour;
            }
        }
    }
}

void fillEllipse(Canvas& canvas, Point centre, double radiusX, double radiusY, Colour colour) {
    fillTurnedEllipse(canvas, centre, radiusX, radiusY, 0, colour);
}

void fillTurnedEllipse(Canvas& canvas, Point centre, double radiusX, double radiusY, double angle,
                       Colour colour) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    canvas.fillWhere(
        [&](double x, double y) {
            const double along = ((x - centre.x) * c + (y - centre.y) * s) / radiusX;
            const double across = (-(x - centre.x) * s + (y - centre.y) * c) / radiusY;
            return along * along + across * across <= 1;
        },
        colour);
}

void fillPolygon(Canvas& canvas, const std::vector<Point>& corners, Colour colour) {
    // Even-odd rule: a point is inside when a ray from it crosses the outline an odd number
    // of times.
    canvas.fillWhere(
        [&](double x, double y) {
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Point& a = corners[i];
                const Point& b = corners[j];
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            return inside;
        },
        colour);
}

void drawLine(Canvas& canvas, Point from, Point to, double thickness, Colour colour) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double lengthSquared = dx * dx + dy * dy;
    canvas.fillWhere(
        [&](double x, double y) {
            const double t =
                lengthSquared == 0
                    ? 0
                    : std::clamp(((x - from.x) * dx + (y - from.y) * dy) / lengthSquared, 0.0, 1.0);
            const double nearX = from.x + t * dx - x;
            const double nearY = from.y + t * dy - y;
            return nearX * nearX + nearY * nearY <= thickness * thickness / 4;
        },
        colour);
}

void drawRaisedButton(Canvas& canvas, int left, int top, int right, int bottom) {
    canvas.fillRect(left, top, right, bottom, black);
    canvas.fillRect(left, top, right - 1, bottom - 1, white);
    canvas.fillRect(left + 1, top + 1, right - 1, bottom - 1, buttonShadow);
    canvas.fillRect(left + 1, top + 1, right - 2, bottom - 2, buttonFace);
}

} // namespace art
