#include "tools/artwork.h"

#include "resources/resource_names.h"
#include "tools/font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

namespace art {

namespace {

constexpr double pi = std::numbers::pi;

struct Box {
    double left;
    double top;
    double width;
    double height;
};

// --- Buttons -------------------------------------------------------------------------------

// An arrow on a small square button; up, or mirrored to point down.
Canvas drawArrowButton(bool up) {
    constexpr int side = 15;
    Canvas canvas(side, side, buttonFace);
    drawRaisedButton(canvas, 0, 0, side, side);
    const std::vector<Point> upwards = {{7.5, 2},  {12.5, 7.5}, {9.5, 7.5}, {9.5, 12},
                                        {5.5, 12}, {5.5, 7.5},  {2.5, 7.5}};
    std::vector<Point> arrow;
    arrow.reserve(upwards.size());
    for (const Point& p : upwards) {
        arrow.push_back({p.x, up ? p.y : side - p.y});
    }
    std::vector<Point> shadow;
    shadow.reserve(arrow.size());
    for (const Point& p : arrow) {
        shadow.push_back({p.x + 0.8, p.y + 0.8});
    }
    fillPolygon(canvas, shadow, darkRed);
    fillPolygon(canvas, arrow, red);
    return canvas;
}

// A black doorway with its door swung open, and a red arrow running into it from the left.
void drawExitDoor(Canvas& canvas, int left) {
    canvas.fillRect(left + 19, 5, left + 32, 35, buttonShadow);
    canvas.fillRect(left + 20, 6, left + 31, 35, black);
    fillPolygon(canvas, {{left + 31.0, 6}, {left + 36.0, 3}, {left + 36.0, 37}, {left + 31.0, 35}},
                wood);
    drawLine(canvas, {left + 34.0, 19}, {left + 34.0, 22}, 1.2, yellow); // the door handle
    const std::vector<Point> arrow = {{left + 4.0, 17},  {left + 15.0, 17}, {left + 15.0, 12},
                                      {left + 25.0, 20}, {left + 15.0, 28}, {left + 15.0, 23},
                                      {left + 4.0, 23}};
    std::vector<Point> shadow;
    shadow.reserve(arrow.size());
    for (const Point& p : arrow) {
        shadow.push_back({p.x + 1, p.y + 1});
    }
    fillPolygon(canvas, shadow, darkRed);
    fillPolygon(canvas, arrow, red);
}

Canvas drawExitArrowButton() {
    Canvas canvas(40, 40, buttonFace);
    drawRaisedButton(canvas, 0, 0, 40, 40);
    drawExitDoor(canvas, 0);
    return canvas;
}

Canvas drawExitButton() {
    constexpr int width = 100;
    Canvas canvas(width, 40, buttonFace);
    drawRaisedButton(canvas, 0, 0, width, 40);
    drawExitDoor(canvas, 0);
    const TextScale english{2, 2, false};
    const TextScale french{1, 2, true};
    const int textCentre = 69;
    drawText(canvas, textCentre - textWidth("EXIT", english) / 2, 4, "EXIT", black, english);
    drawText(canvas, textCentre - textWidth("SORTIE", french) / 2, 22, "SORTIE", black, french);
    return canvas;
}

Canvas drawBinocularsButton() {
    Canvas canvas(40, 40, buttonFace);
    drawRaisedButton(canvas, 0, 0, 40, 40);
    for (const double middle : {13.0, 27.0}) {
        const double side = middle < 20 ? -1 : 1; // outer side of this half
        canvas.fillRect(static_cast<int>(middle) - 3, 6, static_cast<int>(middle) + 4, 12, black);
        fillPolygon(canvas,
                    {{middle - 4, 11},
                     {middle + 4, 11},
                     {middle + 4 + 2 * side, 25},
                     {middle - 4 + 2 * side, 25}},
                    black);
        fillEllipse(canvas, {middle + side, 27}, 7, 7, black);
        fillEllipse(canvas, {middle + side, 28}, 4.2, 4.2, glass);
        fillEllipse(canvas, {middle + side - 1.5, 26.5}, 1.3, 1.3, white);
        drawLine(canvas, {middle - 2.5, 13}, {middle - 2.5 + 2 * side, 22}, 1, buttonShadow);
    }
    canvas.fillRect(16, 14, 24, 20, black);
    fillEllipse(canvas, {20, 13}, 2.5, 2.5, buttonShadow);
    return canvas;
}

// --- Flags ---------------------------------------------------------------------------------

Canvas drawBritishFlag() {
    Canvas canvas(40, 40, buttonFace);
    drawRaisedButton(canvas, 0, 0, 40, 40);
    const Box flag{3, 11, 34, 17};
    canvas.fillRect(2, 10, 38, 29, buttonShadow);
    // Laid out on the flag's own 60 by 30 grid.
    canvas.paint([&](double x, double y) -> std::optional<Colour> {
        const double u = (x - flag.left) / flag.width * 60;
        const double v = (y - flag.top) / flag.height * 30;
        if (u < 0 || u > 60 || v < 0 || v > 30) {
            return std::nullopt;
        }
        const double diagonal =
            std::min(std::abs(u - 2 * v), std::abs(u + 2 * v - 60)) / std::sqrt(5.0);
        const double cross = std::min(std::abs(u - 30), std::abs(v - 15));
        if (cross <= 3) {
            return red;
        }
        if (cross <= 5) {
            return white;
        }
        if (diagonal <= 1) {
            return red;
        }
        if (diagonal <= 3) {
            return white;
        }
        return flagBlue;
    });
    return canvas;
}

Canvas drawFrenchFlag() {
    Canvas canvas(40, 40, buttonFace);
    drawRaisedButton(canvas, 0, 0, 40, 40);
    canvas.fillRect(4, 9, 36, 31, buttonShadow);
    canvas.fillRect(5, 10, 15, 30, flagBlue);
    canvas.fillRect(15, 10, 25, 30, white);
    canvas.fillRect(25, 10, 35, 30, red);
    return canvas;
}

// --- Year tiles ----------------------------------------------------------------------------

struct ScatteredYear {
    const char* digits;
    int left;
    int top;
    Colour colour;
    TextScale scale;
};

Canvas drawYearTile(const std::vector<ScatteredYear>& years) {
    Canvas canvas(64, 64, white);
    for (const ScatteredYear& year : years) {
        drawText(canvas, year.left, year.top, year.digits, year.colour, year.scale);
    }
    return canvas;
}

// --- Plants --------------------------------------------------------------------------------

Point quadraticBezier(Point a, Point control, Point b, double t) {
    const double s = 1 - t;
    return {s * s * a.x + 2 * s * t * control.x + t * t * b.x,
            s * s * a.y + 2 * s * t * control.y + t * t * b.y};
}

void drawCurve(Canvas& canvas, Point a, Point control, Point b, double thickness, Colour colour) {
    constexpr int segments = 24;
    for (int i = 0; i < segments; ++i) {
        drawLine(canvas, quadraticBezier(a, control, b, double(i) / segments),
                 quadraticBezier(a, control, b, double(i + 1) / segments), thickness, colour);
    }
}

// A leaf from its stalk end, pointing along angle, with a dark edge and midrib.
void drawLeaf(Canvas& canvas, Point base, double length, double width, double angle) {
    const Point centre{base.x + std::cos(angle) * length / 2,
                       base.y + std::sin(angle) * length / 2};
    fillTurnedEllipse(canvas, centre, length / 2 + 0.7, width / 2 + 0.7, angle, darkGreen);
    fillTurnedEllipse(canvas, centre, length / 2, width / 2, angle, leafGreen);
    drawLine(canvas, base,
             {base.x + std::cos(angle) * length * 0.85, base.y + std::sin(angle) * length * 0.85},
             0.8, darkGreen);
}

Canvas drawDaisy() {
    constexpr int width = 65;
    constexpr int height = 76;
    Canvas canvas(width, height, red);
    canvas.fillRect(2, 2, width - 2, height - 2, skyBlue);
    const Point flower{32.5, 25};
    const Point root{32.5, height - 3.0};
    const Point bend{22, 52};
    drawLeaf(canvas, quadraticBezier(root, bend, flower, 0.3), 17, 6.5, pi + 0.6);
    drawLeaf(canvas, quadraticBezier(root, bend, flower, 0.45), 15, 6, -0.45);
    drawCurve(canvas, root, bend, flower, 2.6, darkGreen);
    constexpr int petals = 16;
    for (int i = 0; i < petals; ++i) {
        const double angle = 2 * pi * i / petals;
        const Point centre{flower.x + std::cos(angle) * 11, flower.y + std::sin(angle) * 11};
        fillTurnedEllipse(canvas, centre, 9, 3.4, angle, buttonFace);
        fillTurnedEllipse(canvas, centre, 8.2, 2.6, angle, white);
    }
    fillEllipse(canvas, flower, 6.5, 6.5, orange);
    fillEllipse(canvas, flower, 5.5, 5.5, yellow);
    for (const Point dot :
         {Point{-2, -2}, Point{2, -1}, Point{0, 2}, Point{-3, 1.5}, Point{3, 2.5}}) {
        canvas.set(static_cast<int>(flower.x + dot.x), static_cast<int>(flower.y + dot.y), orange);
    }
    return canvas;
}

Canvas drawBranch() {
    Canvas canvas(94, 32, dialogFace);
    const Point start{2, 22};
    const Point control{46, 28};
    const Point end{86, 11};
    constexpr int leafPairs = 6;
    for (int i = 0; i < leafPairs; ++i) {
        const double t = 0.14 + 0.14 * i;
        const Point at = quadraticBezier(start, control, end, t);
        const Point ahead = quadraticBezier(start, control, end, t + 0.01);
        const double along = std::atan2(ahead.y - at.y, ahead.x - at.x);
        const double side = i % 2 == 0 ? -1 : 1;
        drawLeaf(canvas, at, 17 - i * 0.8, 7 - i * 0.3, along + side * 0.8);
    }
    drawCurve(canvas, start, control, end, 1.8, wood);
    drawLeaf(canvas, end, 8, 4.5, -0.35);
    return canvas;
}

// --- Hourglass -----------------------------------------------------------------------------

// The hourglass in its box: u across (0 on the axis, -0.5 to 0.5), v down (0 to 1).
constexpr double hourglassPlate = 0.065; // the height of each end plate
constexpr double postAt = 0.42;          // where each post stands, either side of the axis
constexpr double postHalfWidth = 0.025;
constexpr double postLitSide = 0.012; // the left of a post's axis beyond this is lit
constexpr double topSandFrom = 0.27;  // the sand of the top bulb, below this height

// The top of the sand piled in the bottom bulb, a from the axis.
double sandPileTop(double a) {
    return 0.71 + 0.15 * std::min(1.0, a / 0.3);
}

// Half the glass's width at height v of the box (0 top, 1 bottom): two bulbs and a neck.
double glassHalfWidth(double v, double plate) {
    const double fromNeck = std::min(1.0, std::abs(v - 0.5) / (0.5 - plate));
    return 0.025 + 0.30 * std::pow(std::sin(fromNeck * pi * 0.62), 0.9);
}

// Sand lit from the left: light on that side, shaded on the other.
Colour sandShade(double across) {
    if (across < -0.6) {
        return yellow;
    }
    return across > 0.6 ? orange : sand;
}

void drawHourglass(Canvas& canvas, Box box, Colour inside) {
    constexpr double plate = hourglassPlate;
    const double line = std::max(1.0, box.width * 0.014);
    canvas.paint([&](double x, double y) -> std::optional<Colour> {
        const double u = (x - box.left) / box.width - 0.5; // 0 on the axis
        const double v = (y - box.top) / box.height;
        if (v < 0 || v > 1 || std::abs(u) > 0.5) {
            return std::nullopt;
        }
        if (v < plate || v > 1 - plate) {
            const double end = 0.5 - std::abs(u);
            const double edge = std::min(v, 1 - v) / plate; // 0 at the outer face
            if (end < 0.03 && std::hypot((0.03 - end) / 0.03, edge * 2 - 1) > 1) {
                return std::nullopt; // rounded ends
            }
            return edge < 0.35 && v < 0.5 ? orange : wood;
        }
        const double fromPost = u - (u < 0 ? -postAt : postAt);
        const double bulge = 0.03 * std::exp(-std::pow((v - 0.5) / 0.06, 2)) +
                             0.015 * std::exp(-std::pow((std::min(v, 1 - v) - 0.11) / 0.02, 2));
        if (std::abs(fromPost) < postHalfWidth + bulge) {
            return fromPost < -postLitSide - bulge ? orange
                                                   : wood; // turned posts, lit from the left
        }
        const double half = glassHalfWidth(v, plate);
        const double a = std::abs(u);
        if (a > half) {
            return std::nullopt;
        }
        if ((half - a) * box.width < line) {
            return glass;
        }
        const double across = u / half;
        const bool topBulb = v < 0.5;
        const double dip = 0.07 * std::exp(-std::pow(u / 0.08, 2));
        if (topBulb && v > topSandFrom + dip) {
            return sandShade(across);
        }
        const double pile = sandPileTop(a);
        if (!topBulb && v > pile) {
            return sandShade(across);
        }
        if (a * box.width < std::max(0.6, box.width * 0.006) && v > 0.45) {
            return sand; // the falling stream
        }
        const double highlight = std::abs(across + 0.62);
        if (highlight < 0.07 && std::abs(std::abs(v - 0.5) - 0.3) < 0.1) {
            return white;
        }
        return inside;
    });
}

// --- Splash --------------------------------------------------------------------------------

Canvas drawSplash() {
    constexpr int width = 354;
    constexpr int height = 338;
    Canvas canvas(width, height, black);
    // A fixed scatter of stars: a linear congruential sequence, the same at every build.
    uint32_t seed = 1995;
    auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int i = 0; i < 90; ++i) {
        const int x = static_cast<int>(next(width));
        const int y = static_cast<int>(next(255));
        canvas.set(x, y, i % 3 == 0 ? glass : buttonShadow);
    }
    drawHourglass(canvas, {97, 14, 160, 236}, black);
    const TextScale title{4, 4, false};
    drawText(canvas, (width - textWidth("DayGlass", title)) / 2, 262, "DayGlass", yellow, title);
    const TextScale version{2, 2, false};
    drawText(canvas, (width - textWidth("Version 1.0", version)) / 2, 314, "Version 1.0", white,
             version);
    return canvas;
}

// --- Icons ---------------------------------------------------------------------------------

Canvas drawSablierIcon(int size) {
    Canvas canvas(size, size, dialogFace);
    drawHourglass(canvas, {size * 0.16, size * 0.03, size * 0.68, size * 0.94}, white);
    return canvas;
}

// A calendar leaf with a small hourglass standing before it, in units of a 32-unit square.
struct Leaf {
    double left, top, right, bottom;
    Colour colour;
};

std::vector<Leaf> calendarLeaf() {
    std::vector<Leaf> boxes = {
        {1, 3, 25, 30, buttonShadow},
        {2, 4, 24, 29, white},
        {2, 4, 24, 10, red},
    };
    for (const double ring : {7.0, 18.0}) {
        boxes.push_back({ring, 1.5, ring + 2, 6, black});
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const double left = 4 + column * 5;
            const double top = 12 + row * 4.2;
            boxes.push_back(
                {left, top, left + 3, top + 2.5, row == 2 && column == 1 ? red : flagBlue});
        }
    }
    return boxes;
}

constexpr double iconUnits = 32;
constexpr Box iconHourglass{17, 11, 15, 21};

Canvas drawDayglassIcon(int size) {
    Canvas canvas(size, size, dialogFace);
    const double unit = size / iconUnits;
    for (const Leaf& box : calendarLeaf()) {
        canvas.fillWhere(
            [&](double x, double y) {
                return x >= box.left * unit && x < box.right * unit && y >= box.top * unit &&
                       y < box.bottom * unit;
            },
            box.colour);
    }
    drawHourglass(canvas,
                  {iconHourglass.left * unit, iconHourglass.top * unit, iconHourglass.width * unit,
                   iconHourglass.height * unit},
                  white);
    return canvas;
}

// --- The icon as scalable vector graphics ----------------------------------------------------

std::string svgColour(Colour colour) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += digits[palette[colour] >> shift & 0xF];
    }
    return text;
}

std::string svgNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

std::string svgRect(double left, double top, double right, double bottom, Colour colour) {
    return "<rect x=\"" + svgNumber(left) + "\" y=\"" + svgNumber(top) + "\" width=\"" +
           svgNumber(right - left) + "\" height=\"" + svgNumber(bottom - top) + "\" fill=\"" +
           svgColour(colour) + "\"/>\n";
}

std::string svgPolygon(const std::vector<Point>& corners, Colour colour,
                       std::string_view extra = {}) {
    std::string points;
    for (const Point& p : corners) {
        points += (points.empty() ? "" : " ") + svgNumber(p.x) + "," + svgNumber(p.y);
    }
    return "<polygon points=\"" + points + "\" fill=\"" + svgColour(colour) + "\"" +
           std::string(extra) + "/>\n";
}

// The outline of the glass in the hourglass's box (x = u + 0.5), narrowed by `inset`.
std::vector<Point> glassOutline(double inset) {
    constexpr int steps = 48;
    constexpr double plate = hourglassPlate;
    std::vector<Point> left;
    std::vector<Point> right;
    for (int i = 0; i <= steps; ++i) {
        const double v = plate + (1 - 2 * plate) * i / steps;
        const double half = std::max(0.0, glassHalfWidth(v, plate) - inset);
        left.push_back({0.5 - half, v});
        right.push_back({0.5 + half, v});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

// The hourglass of the raster drawing in flat shapes, its sand clipped by the glass; in the
// units of its box, scaled into place by the caller.
std::string svgHourglass(Colour inside, double lineWidth) {
    constexpr double plate = hourglassPlate;
    std::string shapes;
    shapes += svgRect(0, 0, 1, plate, wood) + svgRect(0, 0, 1, plate * 0.35, orange);
    shapes += svgRect(0, 1 - plate, 1, 1, wood);
    for (const double side : {-postAt, postAt}) {
        const double axis = 0.5 + side;
        shapes += svgRect(axis - postHalfWidth, plate, axis + postHalfWidth, 1 - plate, wood);
        shapes += svgRect(axis - postHalfWidth, plate, axis - postLitSide, 1 - plate, orange);
    }
    shapes += svgPolygon(glassOutline(0), glass);
    shapes +=
        "<clipPath id=\"inside\">" + svgPolygon(glassOutline(lineWidth), inside) + "</clipPath>\n";
    shapes += svgPolygon(glassOutline(lineWidth), inside);
    std::vector<Point> pile = {{0, 1}};
    constexpr int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double u = -0.5 + static_cast<double>(i) / steps;
        pile.push_back({u + 0.5, sandPileTop(std::abs(u))});
    }
    pile.push_back({1, 1});
    const std::string clipped = " clip-path=\"url(#inside)\"";
    shapes += "<g" + clipped + ">\n" + svgRect(0, topSandFrom, 1, 0.5, sand) +
              svgPolygon(pile, sand) + svgRect(0.494, 0.45, 0.506, sandPileTop(0), sand) + "</g>\n";
    return shapes;
}

} // namespace

Canvas drawIcon(Icon icon, int size) {
    return icon == Icon::dayglass ? drawDayglassIcon(size) : drawSablierIcon(size);
}

std::string drawIconSvg() {
    const std::string units = svgNumber(iconUnits);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      units + "\" height=\"" + units + "\" viewBox=\"0 0 " + units + " " + units +
                      "\">\n";
    for (const Leaf& box : calendarLeaf()) {
        svg += svgRect(box.left, box.top, box.right, box.bottom, box.colour);
    }
    const Box& h = iconHourglass;
    constexpr double glassLine = 0.03; // of the box's width, as the larger bitmaps draw it
    svg += "<g transform=\"translate(" + svgNumber(h.left) + " " + svgNumber(h.top) + ") scale(" +
           svgNumber(h.width) + " " + svgNumber(h.height) + ")\">\n" +
           svgHourglass(white, glassLine) + "</g>\n";
    return svg + "</svg>\n";
}

std::vector<Picture> drawBitmapResources() {
    constexpr int iconSize = 32;
    const TextScale plain{};
    const TextScale large{2, 2, false};
    std::vector<Picture> pictures;
    auto add = [&](const char* name, Canvas canvas, Packing packing = Packing::plain) {
        pictures.push_back({name, std::move(canvas), packing});
    };
    add(resource::yearPicture, drawYearTile({{"1995", 9, 3, red, large},
                                             {"1582", 3, 22, flagBlue, plain},
                                             {"1752", 36, 26, darkGreen, plain},
                                             {"1789", 6, 38, orange, plain},
                                             {"5755", 34, 42, darkRed, plain},
                                             {"2000", 20, 54, leafGreen, plain}}));
    add(resource::yearTile, drawYearTile({{"1066", 4, 4, flagBlue, plain},
                                          {"1492", 36, 9, red, plain},
                                          {"1610", 14, 20, leafGreen, plain},
                                          {"1815", 37, 30, darkRed, plain},
                                          {"1900", 3, 35, orange, plain},
                                          {"1968", 25, 45, flagBlue, plain},
                                          {"2024", 5, 54, darkGreen, plain},
                                          {"1453", 39, 55, red, plain}}));
    add(resource::downArrow, drawArrowButton(false));
    add(resource::binoculars, drawBinocularsButton());
    add(resource::exitArrow, drawExitArrowButton());
    add(resource::britishFlag, drawBritishFlag());
    add(resource::frenchFlag, drawFrenchFlag());
    add(resource::splashPicture, drawSplash(), Packing::runLength4);
    add(resource::upArrow, drawArrowButton(true));
    add(resource::leafyBranch, drawBranch());
    add(resource::daisy, drawDaisy());
    add(resource::exitPicture, drawExitButton());
    add(resource::programIcon, drawDayglassIcon(iconSize));
    add(resource::hourglassIcon, drawSablierIcon(iconSize));
    return pictures;
}

} // namespace art
