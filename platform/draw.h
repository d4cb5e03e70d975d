#pragma once
// Device contexts: painting a window's client area, drawing on it outside painting,
// fonts and text metrics, text in code-page-1252 bytes, colours, rectangles, decoded
// bitmaps, and saving and restoring a rectangle of pixels.

#include <cstdint>
#include <string_view>

#include "platform/dib.h"
#include "platform/window.h"

namespace platform {

enum class DeviceContext : uint32_t {};
inline constexpr DeviceContext NO_CONTEXT{};

enum class FontHandle : uint32_t {};
inline constexpr FontHandle NO_FONT{}; // in selectFont: the context's default font

struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};
constexpr Color rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return {red, green, blue};
}

// --- Painting ---------------------------------------------------------------------------
// Inside WM_PAINT: the context of the client area, its background erased when the window
// was invalidated with erase. A new context has the default font (the system font of a
// window, a fixed-pitch font of a printer), black text on an opaque white background.
DeviceContext beginPaint(WindowHandle window);
// Ends painting; the client area counts as painted.
void endPaint(WindowHandle window, DeviceContext context);

// A context of the window's client area outside painting; what is drawn shows at once.
DeviceContext getDC(WindowHandle window);
void releaseDC(WindowHandle window, DeviceContext context);

// --- Fonts ------------------------------------------------------------------------------
struct FontSpec {
    int height = 0;         // pixel size (em height); the cell getTextMetrics reports is taller
    int weight = 400;       // 100 thin .. 400 normal .. 700 bold .. 900 black
    const char* face = "";  // face name, matched without regard to case
    bool fixedPitch = true; // falls back on a fixed-pitch face when the face is missing
};

FontHandle createFont(const FontSpec& wanted);
void deleteFont(FontHandle font);
// Result: the font selected before.
FontHandle selectFont(DeviceContext context, FontHandle font);

struct TextMetrics {
    int height = 0;           // cell height: ascent plus descent
    int externalLeading = 0;  // space the font advises between lines
    int averageCharWidth = 0; // rounded; measure texts with getTextExtent
    int ascent = 0;           // from the top of the cell to the baseline
};
// Metrics of the font selected in the context.
TextMetrics getTextMetrics(DeviceContext context);

// --- Text -------------------------------------------------------------------------------
inline constexpr int BACKGROUND_OPAQUE = 1;      // text cells are filled with the bk colour
inline constexpr int BACKGROUND_TRANSPARENT = 2; // only the characters are drawn

Color setTextColor(DeviceContext context, Color color); // result: the colour before
Color setBkColor(DeviceContext context, Color color);
int setBkMode(DeviceContext context, int mode);

// Draws code-page-1252 bytes with the top-left corner of the first cell at (x, y).
void textOut(DeviceContext context, int x, int y, std::string_view text);

// Width of the whole text as drawn (not the sum of rounded character widths) and the
// cell height of the selected font.
Size getTextExtent(DeviceContext context, std::string_view text);

inline constexpr uint32_t TEXT_CENTER = 1;    // centred between the rectangle's sides
inline constexpr uint32_t TEXT_CALC_RECT = 2; // draws nothing: sets right and bottom
// One line of text at the top of the rectangle, clipped to it. With TEXT_CALC_RECT the
// rectangle's right and bottom become left + text width and top + text height.
void drawText(DeviceContext context, Rect& rect, std::string_view text, uint32_t flags);

// --- Shapes and pictures ----------------------------------------------------------------
void fillRect(DeviceContext context, const Rect& rect, Color color);
// A one-pixel frame just inside the rectangle.
void frameRect(DeviceContext context, const Rect& rect, Color color);

// Draws the picture unscaled with its top-left corner at (x, y), clipped to the context.
void drawBitmap(DeviceContext context, int x, int y, const DecodedBitmap& bitmap);

// --- Saved pixels -----------------------------------------------------------------------
enum class SavedPixels : uint32_t {};
inline constexpr SavedPixels NO_SAVED_PIXELS{};

// Keeps the pixels of a rectangle of a window context.
SavedPixels savePixels(DeviceContext context, const Rect& rect);
// Puts them back exactly where they were taken and forgets them.
void restorePixels(DeviceContext context, SavedPixels saved);

} // namespace platform
