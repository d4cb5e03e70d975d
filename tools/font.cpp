#include "tools/font.h"

#include <array>
#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr int glyphRows = 9;
constexpr int letterGap = 1;

struct Glyph {
    char character;
    std::array<std::string_view, glyphRows> rows; // '#' marks a pixel; all rows one width
};

// clang-format off
constexpr Glyph glyphs[] = {
    {' ', {"   ", "   ", "   ", "   ", "   ", "   ", "   ", "   ", "   "}},
    {'.', {"  ", "  ", "  ", "  ", "  ", "##", "##", "  ", "  "}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### ", "     ", "     "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### ", "     ", "     "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####", "     ", "     "}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### ", "     ", "     "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # ", "     ", "     "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### ", "     ", "     "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### ", "     ", "     "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   ", "     ", "     "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### ", "     ", "     "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  ", "     ", "     "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### ", "     ", "     "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####", "     ", "     "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####", "     ", "     "}},
    {'I', {"###", " # ", " # ", " # ", " # ", " # ", "###", "   ", "   "}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### ", "     ", "     "}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #", "     ", "     "}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### ", "     ", "     "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "     "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  ", "     ", "     "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #", "     ", "     "}},
    {'a', {"    ", "    ", "### ", "   #", " ###", "#  #", " ###", "    ", "    "}},
    {'e', {"    ", "    ", " ## ", "#  #", "####", "#   ", " ###", "    ", "    "}},
    {'i', {"#", " ", "#", "#", "#", "#", "#", " ", " "}},
    {'l', {"##", " #", " #", " #", " #", " #", " #", "  ", "  "}},
    {'n', {"    ", "    ", "### ", "#  #", "#  #", "#  #", "#  #", "    ", "    "}},
    {'o', {"    ", "    ", " ## ", "#  #", "#  #", "#  #", " ## ", "    ", "    "}},
    {'r', {"   ", "   ", "# #", "## ", "#  ", "#  ", "#  ", "   ", "   "}},
    {'s', {"    ", "    ", " ###", "#   ", " ## ", "   #", "### ", "    ", "    "}},
    {'y', {"    ", "    ", "#  #", "#  #", "#  #", "#  #", " ###", "   #", " ## "}},
};
// clang-format on

const Glyph& glyphOf(char c) {
    for (const Glyph& glyph : glyphs) {
        if (glyph.character == c) {
            return glyph;
        }
    }
    throw std::invalid_argument(std::string("no glyph for '") + c + "'");
}

int glyphWidth(const Glyph& glyph, TextScale scale) {
    return static_cast<int>(glyph.rows[0].size()) * scale.x + (scale.bold ? 1 : 0);
}

} // namespace

int textWidth(std::string_view text, TextScale scale) {
    int width = 0;
    for (const char c : text) {
        width += glyphWidth(glyphOf(c), scale) + letterGap * scale.x;
    }
    return text.empty() ? 0 : width - letterGap * scale.x;
}

void drawText(Canvas& canvas, int left, int top, std::string_view text, Colour colour,
              TextScale scale) {
    int x = left;
    for (const char c : text) {
        const Glyph& glyph = glyphOf(c);
        for (int row = 0; row < glyphRows; ++row) {
            for (std::size_t column = 0; column < glyph.rows[row].size(); ++column) {
                if (glyph.rows[row][column] != '#') {
                    continue;
                }
                const int px = x + static_cast<int>(column) * scale.x;
                const int py = top + row * scale.y;
                canvas.fillRect(px, py, px + scale.x + (scale.bold ? 1 : 0), py + scale.y, colour);
            }
        }
        x += glyphWidth(glyph, scale) + letterGap * scale.x;
    }
}

} // namespace art
