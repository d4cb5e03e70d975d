#include "shell/day_tooltip.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/hot_spots.h"
#include "layout/yearpage.h"
#include "platform/draw.h"
#include "shell/day_cursor.h"
#include "shell/main_window.h"
#include "shell/page_reading.h"
#include "shell/painting.h"

int16_t observancesShown = 1;
int16_t israelSchedule = 0;
int16_t readingsShown = 0;

DayObservances observancesShownOn(int32_t n) {
    const Schedule schedule = israelSchedule == 1 ? Schedule::israel : Schedule::diaspora;
    DayObservances shown;
    for (const Observance& observance : everyObservanceOn(n, schedule)) {
        if ((observance.tradition != Tradition::torah || readingsShown == 1) &&
            keptOnPageOf(observance.tradition, viewCalendar, n)) {
            shown.items[static_cast<std::size_t>(shown.count++)] = observance;
        }
    }
    return shown;
}

namespace {

using platform::WindowHandle;

constexpr int pageLeftMargin = 2; // page column firstShownColumn is drawn from x = 2

std::optional<PageDay> waitingCell; // the day whose delay runs, or whose tooltip is shown
bool delayRuns = false;
bool shown = false;
bool fromCursor = false; // the cursor's day: shown whatever the pointer's place
platform::SavedPixels covered = platform::NO_SAVED_PIXELS;
WindowHandle savedCapture = platform::NO_WINDOW;

std::optional<PageDay> cellAt(platform::Point point) {
    const std::optional<int> offset =
        dayDigitAt(point.x + scrollLeft, point.y, charWidth, linePitch, scrollTop);
    if (!offset) {
        return std::nullopt;
    }
    return pageDayOfDigit(*offset);
}

void stopDelay(WindowHandle window) {
    if (delayRuns) {
        platform::killTimer(window, dayTooltipTimer);
        delayRuns = false;
    }
}

void startDelay(WindowHandle window, const PageDay& cell, bool cursorDay) {
    hideDayTooltip(window);
    waitingCell = cell;
    fromCursor = cursorDay;
    platform::setTimer(window, dayTooltipTimer, dayTooltipDelayMs);
    delayRuns = true;
}

void restoreCapture() {
    if (platform::isWindow(savedCapture)) {
        platform::setCapture(savedCapture);
    } else {
        platform::releaseCapture();
    }
    savedCapture = platform::NO_WINDOW;
}

// The page line of the heading of the cell's month: two lines above the month's first week.
int monthHeadingLine(const PageDay& cell) {
    constexpr int headingLinesAboveFirstWeek = 2;
    const std::vector<PageDay> days = pageDays();
    const auto first = std::find_if(days.begin(), days.end(),
                                    [&cell](const PageDay& day) { return day.slot == cell.slot; });
    const int firstWeekLine = first != days.end() ? first->line : cell.line;
    return std::max(0, firstWeekLine - headingLinesAboveFirstWeek);
}

// The box stands above the heading of the day's month, its left edge on the cell's, so that it
// covers neither the day nor the month's name; below the day when the window has no room
// above, and inside the window's width.
platform::Rect textRectFor(const PageDay& cell, platform::Size text) {
    const int left = (cell.column - firstShownColumn) * charWidth + pageLeftMargin - scrollLeft;
    const auto lineTop = [](int line) { return (line - scrollTop + 1) * linePitch; };
    const int headingTop = lineTop(monthHeadingLine(cell));
    platform::Rect above{left, headingTop - text.height, left + text.width, headingTop};
    // The frame stands a little outside the text: it too stays off the heading and the day.
    const int frame = tooltipBoxAround(above).bottom - above.bottom;
    above.top -= frame;
    above.bottom -= frame;
    platform::Rect placed = above;
    if (tooltipBoxAround(above).top < 0) {
        placed.top = lineTop(cell.line) + linePitch + frame;
        placed.bottom = placed.top + text.height;
    }
    const int overRight = tooltipBoxAround(placed).right - clientWidth;
    const int shift = std::min(std::max(overRight, 0), std::max(tooltipBoxAround(placed).left, 0));
    placed.left -= shift;
    placed.right -= shift;
    return placed;
}

void showTooltip(WindowHandle window, const PageDay& cell) {
    const std::vector<std::string> lines = dayInEveryCalendar(unitsDigitOffset(cell));
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const platform::DeviceContext dc = platform::getDC(window);
    platform::Size text{0, 0};
    for (const std::string_view line : views) {
        const platform::Size size = platform::getTextExtent(dc, line);
        text.width = std::max(text.width, size.width);
        text.height += size.height;
    }
    covered = drawTooltipBox(dc, textRectFor(cell, text), views);
    platform::releaseDC(window, dc);
    shown = true;
    // With the capture the window still sees the pointer leave it, and takes the box away.
    if (!fromCursor) {
        savedCapture = platform::setCapture(window);
    }
}

} // namespace

void hoverPage(WindowHandle window, platform::Point point) {
    if (observancesShown == 0) {
        return;
    }
    const std::optional<PageDay> cell = cellAt(point);
    if (!cell) {
        if (!fromCursor) {
            hideDayTooltip(window);
        }
        return;
    }
    if (cell == waitingCell && (shown || delayRuns)) {
        return;
    }
    startDelay(window, *cell, false);
}

void dayCursorMoved(WindowHandle window) {
    if (observancesShown == 0) {
        return;
    }
    if (const std::optional<PageDay> day = dayCursorCell()) {
        startDelay(window, *day, true);
    }
}

void dayTooltipDelayPassed(WindowHandle window) {
    stopDelay(window);
    if (shown || !waitingCell) {
        return;
    }
    if (!fromCursor &&
        cellAt(platform::screenToClient(window, platform::getCursorPos())) != waitingCell) {
        return;
    }
    showTooltip(window, *waitingCell);
}

void hideDayTooltip(WindowHandle window) {
    stopDelay(window);
    clearDayTooltipBox(window);
}

void clearDayTooltipBox(WindowHandle window) {
    if (!shown) {
        return;
    }
    shown = false;
    if (!fromCursor) {
        restoreCapture();
    }
    const platform::DeviceContext dc = platform::getDC(window);
    platform::restorePixels(dc, covered);
    platform::releaseDC(window, dc);
    covered = platform::NO_SAVED_PIXELS;
}

bool dayTooltipShown() {
    return shown;
}

void resetDayTooltip() {
    observancesShown = 1;
    israelSchedule = 0;
    readingsShown = 0;
    waitingCell.reset();
    delayRuns = false;
    shown = false;
    fromCursor = false;
    covered = platform::NO_SAVED_PIXELS;
    savedCapture = platform::NO_WINDOW;
}
