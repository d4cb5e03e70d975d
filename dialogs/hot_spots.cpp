#include "dialogs/hot_spots.h"

#include <optional>

#include "platform/draw.h"

namespace {

using platform::WindowHandle;

constexpr platform::Color TOOLTIP_FILL = platform::rgb(255, 255, 0);
constexpr platform::Color TOOLTIP_FRAME = platform::rgb(0, 0, 0);
constexpr platform::Color TOOLTIP_TEXT = platform::rgb(255, 0, 0);
constexpr int TOOLTIP_MARGIN = 2; // between the text and the frame, all round

// Occupied slots always form an unbroken run from slot 0.
HotSpotWindow* hotSpotSlots[MAX_HOTSPOT_WINDOWS] = {};
int16_t currentSpot[MAX_HOTSPOT_WINDOWS] = {}; // the spot last entered or pressed
int16_t hoverTimerOn[MAX_HOTSPOT_WINDOWS] = {};
int16_t pressedInSpot = 0; // from a press inside a spot until the next release
int16_t tooltipShown = 0;
WindowHandle savedCapture = platform::NO_WINDOW; // the capture before this facility took it
platform::SavedPixels savedScreen = platform::NO_SAVED_PIXELS; // what the tooltip covers

uintptr_t hoverTimerId(int slot) {
    return HOTSPOT_TIMER_BASE + static_cast<uintptr_t>(slot);
}

// The window's slot; for a window not attached yet, the first empty one. MAX_HOTSPOT_WINDOWS
// when every slot holds another window.
int slotOf(WindowHandle window) {
    int slot = 0;
    while (slot < MAX_HOTSPOT_WINDOWS && hotSpotSlots[slot] != nullptr &&
           hotSpotSlots[slot]->window != window) {
        ++slot;
    }
    return slot;
}

bool spotContains(const HotSpot& spot, platform::Point p) {
    return platform::Rect{spot.left, spot.top, spot.right, spot.bottom}.contains(p);
}

// The first spot of the table that holds the point.
std::optional<int16_t> spotAt(const HotSpotWindow& record, platform::Point p) {
    for (uint16_t i = 0; i < record.count; ++i) {
        if (spotContains(record.spots[i], p)) {
            return static_cast<int16_t>(i);
        }
    }
    return std::nullopt;
}

// Gives the capture back to the window that had it before ours, if it still exists.
void restoreCapture() {
    if (platform::isWindow(savedCapture)) {
        platform::setCapture(savedCapture);
    } else {
        platform::releaseCapture();
    }
}

void hideTooltip(const HotSpotWindow& record) {
    tooltipShown = 0;
    restoreCapture();
    if (savedScreen != platform::NO_SAVED_PIXELS) {
        const platform::DeviceContext dc = platform::getDC(record.window);
        platform::restorePixels(dc, savedScreen);
        platform::releaseDC(record.window, dc);
        savedScreen = platform::NO_SAVED_PIXELS;
    }
}

// The text sits on the spot's top edge, flush with its left edge, in a yellow box.
void showTooltip(const HotSpotWindow& record, const HotSpot& spot) {
    tooltipShown = 1;
    // With the capture the window still sees the mouse leave it, and can take the box away.
    savedCapture = platform::setCapture(record.window);
    const platform::DeviceContext dc = platform::getDC(record.window);
    platform::Rect measured{0, 0, 1, 1};
    platform::drawText(dc, measured, spot.text, platform::TEXT_CALC_RECT | platform::TEXT_CENTER);
    const platform::Rect textRect{spot.left, spot.top - measured.height(),
                                  spot.left + measured.width(), spot.top};
    const std::string_view line = spot.text;
    savedScreen = drawTooltipBox(dc, textRect, {&line, 1});
    platform::releaseDC(record.window, dc);
}

} // namespace

platform::Rect tooltipBoxAround(const platform::Rect& textRect) {
    return {textRect.left - TOOLTIP_MARGIN, textRect.top - TOOLTIP_MARGIN,
            textRect.right + TOOLTIP_MARGIN, textRect.bottom + TOOLTIP_MARGIN};
}

platform::SavedPixels drawTooltipBox(platform::DeviceContext dc, const platform::Rect& textRect,
                                     std::span<const std::string_view> lines) {
    const platform::Rect box = tooltipBoxAround(textRect);
    const platform::SavedPixels covered = platform::savePixels(dc, box);
    platform::fillRect(dc, box, TOOLTIP_FILL);
    platform::frameRect(dc, box, TOOLTIP_FRAME);
    const int mode = platform::setBkMode(dc, platform::BACKGROUND_TRANSPARENT);
    const platform::Color colour = platform::setTextColor(dc, TOOLTIP_TEXT);
    const int lineHeight = lines.empty() ? 0 : textRect.height() / static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = textRect.top + static_cast<int>(i) * lineHeight;
        platform::Rect lineRect{textRect.left, top, textRect.right, top + lineHeight};
        platform::drawText(dc, lineRect, lines[i], platform::TEXT_CENTER);
    }
    platform::setTextColor(dc, colour);
    platform::setBkMode(dc, mode);
    return covered;
}

namespace {

void startHoverTimer(const HotSpotWindow& record, int slot) {
    platform::setTimer(record.window, hoverTimerId(slot), record.delayMs);
    hoverTimerOn[slot] = 1;
}

void stopHoverTimer(const HotSpotWindow& record, int slot) {
    platform::killTimer(record.window, hoverTimerId(slot));
    hoverTimerOn[slot] = 0;
}

void hideTooltipIfShown(const HotSpotWindow& record) {
    if (tooltipShown == 1) {
        hideTooltip(record);
    }
}

// Entering a spot starts its delay; moving into another spot starts the delay afresh;
// leaving every spot stops it and takes the tooltip away.
void hover(const HotSpotWindow& record, int slot, platform::Point p) {
    const std::optional<int16_t> spot = spotAt(record, p);
    if (!spot) {
        if (hoverTimerOn[slot] == 1) {
            stopHoverTimer(record, slot);
        }
        hideTooltipIfShown(record);
        return;
    }
    if (tooltipShown == 1 && *spot == currentSpot[slot]) {
        return;
    }
    if (hoverTimerOn[slot] == 1 && *spot == currentSpot[slot]) {
        return;
    }
    hideTooltipIfShown(record);
    startHoverTimer(record, slot);
    currentSpot[slot] = *spot;
}

// The delay fires once; the tooltip shows only when the cursor is still in the spot.
void hoverTimerFired(const HotSpotWindow& record, int slot) {
    stopHoverTimer(record, slot);
    if (tooltipShown == 1) {
        return;
    }
    const platform::Point cursor =
        platform::screenToClient(record.window, platform::getCursorPos());
    const HotSpot& spot = record.spots[currentSpot[slot]];
    if (spotContains(spot, cursor)) {
        showTooltip(record, spot);
    }
}

void press(const HotSpotWindow& record, int slot, platform::Point p) {
    if (hoverTimerOn[slot] == 1) {
        stopHoverTimer(record, slot);
    }
    hideTooltipIfShown(record);
    if (const std::optional<int16_t> spot = spotAt(record, p)) {
        pressedInSpot = 1;
        savedCapture = platform::setCapture(record.window);
        currentSpot[slot] = *spot;
    }
}

// A release in the spot of the press completes the click. The command runs the window's
// own code, which may detach the spots and end the window: nothing is touched after it.
void release(const HotSpotWindow& record, int slot, platform::Point p) {
    pressedInSpot = 0;
    restoreCapture();
    const std::optional<int16_t> spot = spotAt(record, p);
    if (spot && *spot == currentSpot[slot]) {
        record.previousProc(record.window, platform::WM_COMMAND, record.spots[*spot].command, 0);
    }
}

void attach(HotSpotWindow& record) {
    if (hotSpotSlots[MAX_HOTSPOT_WINDOWS - 1] != nullptr) {
        return; // every slot is taken: the window keeps its own procedure
    }
    record.previousProc = platform::setWindowProc(record.window, MOUSEPROC);
    platform::sendMessage(record.window, platform::WM_CREATE, 0,
                          reinterpret_cast<intptr_t>(&record));
}

void detach(HotSpotWindow& record) {
    hideTooltip(record);
    pressedInSpot = 0;
    platform::setWindowProc(record.window, record.previousProc);
    int slot = 0;
    while (slot < MAX_HOTSPOT_WINDOWS && hotSpotSlots[slot] != &record) {
        ++slot;
    }
    if (slot == MAX_HOTSPOT_WINDOWS) {
        return;
    }
    if (hoverTimerOn[slot] == 1) {
        stopHoverTimer(record, slot);
    }
    for (int later = slot; later + 1 < MAX_HOTSPOT_WINDOWS; ++later) {
        hotSpotSlots[later] = hotSpotSlots[later + 1];
        currentSpot[later] = currentSpot[later + 1];
        hoverTimerOn[later] = hoverTimerOn[later + 1];
    }
    hotSpotSlots[MAX_HOTSPOT_WINDOWS - 1] = nullptr;
    currentSpot[MAX_HOTSPOT_WINDOWS - 1] = 0;
    hoverTimerOn[MAX_HOTSPOT_WINDOWS - 1] = 0;
}

} // namespace

void attachHotSpots(HotSpotWindow& record, int16_t attachThem) {
    if (attachThem != 0) {
        attach(record);
    } else {
        detach(record);
    }
}

intptr_t MOUSEPROC(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    const int slot = slotOf(window);
    if (message == platform::WM_CREATE) {
        if (slot < MAX_HOTSPOT_WINDOWS) {
            hotSpotSlots[slot] = reinterpret_cast<HotSpotWindow*>(lParam);
        }
        return 0;
    }
    const HotSpotWindow* record = slot < MAX_HOTSPOT_WINDOWS ? hotSpotSlots[slot] : nullptr;
    if (record == nullptr) {
        return platform::defaultWindowProc(window, message, wParam, lParam);
    }
    // Taken now: the window's own code, run below, may detach the record.
    const platform::WindowProc previousProc = record->previousProc;
    const platform::Point p = platform::pointFromLParam(lParam);
    switch (message) {
    case platform::WM_MOUSEMOVE:
        if (pressedInSpot == 0) {
            hover(*record, slot, p);
        }
        break;
    case platform::WM_LBUTTONDOWN:
        press(*record, slot, p);
        break;
    case platform::WM_LBUTTONUP:
        if (pressedInSpot == 1) {
            release(*record, slot, p);
        }
        break;
    case platform::WM_TIMER:
        if (wParam == hoverTimerId(slot)) {
            hoverTimerFired(*record, slot);
        }
        break;
    default:
        break;
    }
    return previousProc(window, message, wParam, lParam);
}

void resetHotSpots() {
    for (int slot = 0; slot < MAX_HOTSPOT_WINDOWS; ++slot) {
        hotSpotSlots[slot] = nullptr;
        currentSpot[slot] = 0;
        hoverTimerOn[slot] = 0;
    }
    pressedInSpot = 0;
    tooltipShown = 0;
    savedCapture = platform::NO_WINDOW;
    savedScreen = platform::NO_SAVED_PIXELS;
}
