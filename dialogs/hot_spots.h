#pragma once
// Hot spots: rectangles of a window that show a tooltip when the mouse rests on them and
// give a command when clicked. The facility subclasses the window with MOUSEPROC, which
// handles the mouse and its hover timer, then passes every message on to the window's own
// procedure, so the window still sees its mouse input.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/draw.h"
#include "platform/window.h"

// One rectangle of a window: left and top inside, right and bottom outside, in client pixels.
struct HotSpot {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
    uint16_t command; // given to the window when pressed and released inside the spot
    const char* text; // the tooltip, one line of code-page-1252 bytes
};

// The hot spots of one window, kept by the window's own code for as long as it is attached.
struct HotSpotWindow {
    uint16_t count;
    uint16_t delayMs; // how long the mouse rests on a spot before its tooltip shows
    const HotSpot* spots;
    platform::WindowHandle window;     // set by the window's code before attaching
    platform::WindowProc previousProc; // the window's procedure before attaching
};

// How many windows may have hot spots at once; a further window gets none.
inline constexpr int MAX_HOTSPOT_WINDOWS = 10;
// The hover timer of the window in slot k has the id HOTSPOT_TIMER_BASE + k.
inline constexpr uintptr_t HOTSPOT_TIMER_BASE = 99;

// attach 1 gives record.window its hot spots (none when MAX_HOTSPOT_WINDOWS windows have
// them); attach 0 takes them away again, with any tooltip shown and any click under way.
void attachHotSpots(HotSpotWindow& record, int16_t attach);

// The procedure of a window with hot spots. WM_CREATE is the attach message (lParam: the
// record); every other message ends in the window's own procedure.
intptr_t MOUSEPROC(platform::WindowHandle window, uint32_t message, uintptr_t wParam,
                   intptr_t lParam);

// The look of every tooltip of the program: lines of red text, each centred, on yellow in a
// black frame 2 pixels outside the text. Draws it over the window context around textRect,
// whose height the lines share, and returns the pixels it covered.
platform::SavedPixels drawTooltipBox(platform::DeviceContext dc, const platform::Rect& textRect,
                                     std::span<const std::string_view> lines);
// The box drawn around a text rectangle.
platform::Rect tooltipBoxAround(const platform::Rect& textRect);

// Forgets every attached window and the state of tooltips and clicks (for tests).
void resetHotSpots();
