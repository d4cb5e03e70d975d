#include "shell/painting.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar.h"
#include "engine/regions.h"
#include "layout/yearpage.h"
#include "shell/day_cursor.h"
#include "shell/main_window.h"

int16_t scrollTop = 1;
int16_t clientHeight = 0;
int16_t maxScroll = 0;
int16_t visibleLines = 0;
int16_t charWidth = 0;
int16_t scrollLeft = 0;
int16_t maxScrollLeft = 0;
int16_t clientWidth = 0;
int16_t pageWidth = 0;
PageCache pageCache;

namespace {

// Set when the marked day was last brought into sight, cleared when the user scrolls: until
// then a resize keeps it in sight (the first window's horizontal bar takes room, too).
bool markedDayKeptInSight = false;

constexpr platform::Color pageTextColor = platform::rgb(0, 0, 55);
constexpr platform::Color pageBackground = platform::rgb(255, 255, 255);
constexpr platform::Color markedDayBackground = platform::rgb(255, 255, 0);
constexpr int leftEdge = 2; // x of page column 2, the first one drawn
// Below the last page line one empty line pitch, as above the first.
constexpr int linePitchesAroundPage = 2;

// The marked day is two characters: the tens and the units of its cell.
constexpr int markedDayWidth = 2;
// The day cursor's frame, outside its cell.
constexpr int cursorFrameWidth = 2;

// The Old Style and Hebrew pages are built at every paint; the civil and Republican page
// only when something it depends on changed since it was built.
void buildPageWhenNeeded(uint16_t year) {
    const PageBuilder builder = pageBuilderFor(year);
    const PageCache wanted{viewCalendar, year, weekStartsSunday, language,
                           static_cast<int16_t>(builder == PageBuilder::oldStyleYear)};
    if (builder != PageBuilder::civil || wanted != pageCache) {
        buildPageWith(builder, year);
    }
    pageCache = wanted;
}

int textWidth(platform::DeviceContext dc, std::string_view text) {
    return platform::getTextExtent(dc, text).width;
}

// The line with the marked day: the characters before it, the day on yellow, the rest.
void drawLineWithMarkedDay(platform::DeviceContext dc, std::string_view text, int x, int y) {
    const std::size_t before = static_cast<std::size_t>(markerColumn - firstShownColumn);
    const std::size_t after = before + markedDayWidth;
    platform::textOut(dc, x, y, text.substr(0, before));
    platform::setBkColor(dc, markedDayBackground);
    platform::textOut(dc, x + textWidth(dc, text.substr(0, before)), y,
                      text.substr(before, markedDayWidth));
    platform::setBkColor(dc, pageBackground);
    platform::textOut(dc, x + textWidth(dc, text.substr(0, after)), y, text.substr(after));
}

// The clamped change of a scroll position between 0 and its largest value.
int clampedChange(int requested, int position, int largest) {
    return std::max(-position, std::min(requested, largest - position));
}

// x of a page column's left edge on the unscrolled page.
int columnX(int column) {
    const int textWidthOfPage = pageWidth - 2 * leftEdge;
    return leftEdge + (column - firstShownColumn) * textWidthOfPage / shownColumns;
}

// The day cursor: a frame in the text colour around the two characters of its cell, two
// pixels wide, clear of the digits and one line pitch high so that it stays off the next
// line's digits; it shows on white and on yellow alike.
void drawDayCursor(platform::DeviceContext dc, const PageDay& cell, int x) {
    const std::string_view text = shownText(cell.line);
    const std::size_t before = static_cast<std::size_t>(cell.column - firstShownColumn);
    const int left = x + textWidth(dc, text.substr(0, before));
    const int right = left + textWidth(dc, text.substr(before, markedDayWidth));
    const int top = (cell.line - scrollTop + 1) * linePitch;
    for (int ring = 1; ring <= cursorFrameWidth; ++ring) {
        platform::frameRect(dc, {left - ring, top - ring, right + ring, top + linePitch + ring},
                            pageTextColor);
    }
}

int requestedScroll(uintptr_t code, int16_t thumbPosition) {
    const int page = std::max(1, clientHeight / linePitch);
    switch (code) {
    case platform::SB_LINEUP:
        return -1;
    case platform::SB_LINEDOWN:
        return 1;
    case platform::SB_PAGEUP:
        return -page;
    case platform::SB_PAGEDOWN:
        return page;
    case platform::SB_THUMBPOSITION:
    case platform::SB_THUMBTRACK:
        return thumbPosition - scrollTop;
    case platform::SB_TOP:
        return -scrollTop;
    case platform::SB_BOTTOM:
        return maxScroll - scrollTop;
    default:
        return 0;
    }
}

int requestedSidewaysScroll(uintptr_t code, int16_t thumbPosition) {
    const int character = std::max(1, (pageWidth - 2 * leftEdge) / shownColumns);
    const int page = std::max(character, clientWidth - character);
    switch (code) {
    case platform::SB_LINELEFT:
        return -character;
    case platform::SB_LINERIGHT:
        return character;
    case platform::SB_PAGELEFT:
        return -page;
    case platform::SB_PAGERIGHT:
        return page;
    case platform::SB_THUMBPOSITION:
    case platform::SB_THUMBTRACK:
        return thumbPosition - scrollLeft;
    case platform::SB_LEFT:
        return -scrollLeft;
    case platform::SB_RIGHT:
        return maxScrollLeft - scrollLeft;
    default:
        return 0;
    }
}

} // namespace

int paintYearPage(platform::WindowHandle window, uint16_t year, platform::FontHandle font) {
    buildPageWhenNeeded(year);
    settleDayCursor();

    const platform::DeviceContext dc = platform::beginPaint(window);
    platform::setTextColor(dc, pageTextColor);
    platform::setBkColor(dc, pageBackground);
    platform::selectFont(dc, font);
    updateScrollRange(window);

    // A marked day that this page does not show is not highlighted.
    const bool highlight = markerShown == 1 && locateMarkedDay();
    const int x = leftEdge - scrollLeft;
    int y = 0;
    for (int line = scrollTop; line < scrollTop + visibleLines; ++line) {
        y += linePitch;
        const std::string_view text = shownText(line);
        if (highlight && line == markerLine) {
            drawLineWithMarkedDay(dc, text, x, y);
        } else {
            platform::textOut(dc, x, y, text);
        }
        charWidth = static_cast<int16_t>(textWidth(dc, text) / shownColumns);
    }
    const std::optional<PageDay> cursor = dayCursorCell();
    if (cursor && platform::getFocus() == window && cursor->line >= scrollTop &&
        cursor->line < scrollTop + visibleLines) {
        drawDayCursor(dc, *cursor, x);
    }

    setCaption(window, year);
    platform::endPaint(window, dc);
    return 1;
}

void updateScrollRange(platform::WindowHandle window) {
    const int16_t pageLength = layoutLines[viewCalendar];
    const int fit = clientHeight / linePitch;
    maxScroll = static_cast<int16_t>(std::max(0, pageLength + 2 - fit));
    scrollTop = std::min(scrollTop, maxScroll);
    platform::setScrollRange(window, 1, maxScroll, false);
    platform::setScrollPos(window, scrollTop, true);
    visibleLines = static_cast<int16_t>(std::min<int>(pageLength, fit));

    maxScrollLeft = static_cast<int16_t>(std::max(0, pageWidth - clientWidth));
    scrollLeft = std::min(scrollLeft, maxScrollLeft);
    platform::setScrollRange(window, 0, maxScrollLeft, false, platform::ScrollBar::HORIZONTAL);
    platform::setScrollPos(window, scrollLeft, true, platform::ScrollBar::HORIZONTAL);
}

void measurePageWidth(platform::WindowHandle window, platform::FontHandle font) {
    const platform::DeviceContext dc = platform::getDC(window);
    platform::selectFont(dc, font);
    const int width = textWidth(dc, std::string(shownColumns, ' '));
    platform::releaseDC(window, dc);
    pageWidth = static_cast<int16_t>(2 * leftEdge + width);
}

platform::Size wholePageSize() {
    return {pageWidth, (layoutLines[viewCalendar] + linePitchesAroundPage) * linePitch};
}

void setCaption(platform::WindowHandle window, uint16_t year) {
    platform::setWindowText(window, viewRegion != nullptr
                                        ? regionPageTitle(*viewRegion, year, language)
                                        : pageTitle(viewCalendar, year, language));
}

void scrollYearPage(platform::WindowHandle window, uintptr_t code, int16_t thumbPosition) {
    const int change = clampedChange(requestedScroll(code, thumbPosition), scrollTop, maxScroll);
    if (change == 0) {
        return;
    }
    markedDayKeptInSight = false;
    scrollTop = static_cast<int16_t>(scrollTop + change);
    platform::scrollWindow(window, 0, -linePitch * change);
    platform::setScrollPos(window, scrollTop, true);
    platform::updateWindow(window);
}

void scrollYearPageSideways(platform::WindowHandle window, uintptr_t code, int16_t thumbPosition) {
    const int change =
        clampedChange(requestedSidewaysScroll(code, thumbPosition), scrollLeft, maxScrollLeft);
    if (change == 0) {
        return;
    }
    markedDayKeptInSight = false;
    scrollLeft = static_cast<int16_t>(scrollLeft + change);
    platform::scrollWindow(window, -change, 0);
    platform::setScrollPos(window, scrollLeft, true, platform::ScrollBar::HORIZONTAL);
    platform::updateWindow(window);
}

bool scrollCellIntoView(platform::WindowHandle window, int line, int column) {
    return scrollCellIntoView(window, line, column, line, column);
}

bool scrollCellIntoView(platform::WindowHandle window, int line, int column, int firstLine,
                        int firstColumn) {
    const platform::Rect client = platform::getClientRect(window);
    const int16_t oldTop = scrollTop;
    const int16_t oldLeft = scrollLeft;
    // Line L is drawn from y = (L - scrollTop + 1) * linePitch, one pitch high, and the
    // cursor's frame reaches below it.
    const int linesInSight = (client.height() - cursorFrameWidth) / linePitch - 1;
    if (firstLine < scrollTop) {
        scrollTop = static_cast<int16_t>(firstLine);
    }
    if (line >= scrollTop + linesInSight) {
        scrollTop = static_cast<int16_t>(line - linesInSight + 1);
    }
    scrollTop = std::clamp<int16_t>(scrollTop, 0, maxScroll);
    const int left = columnX(firstColumn);
    const int right = columnX(column + markedDayWidth);
    if (left - scrollLeft < leftEdge) {
        scrollLeft = static_cast<int16_t>(left - leftEdge);
    }
    if (right - scrollLeft > client.width() - leftEdge) {
        scrollLeft = static_cast<int16_t>(right + leftEdge - client.width());
    }
    scrollLeft = std::clamp<int16_t>(scrollLeft, 0, maxScrollLeft);
    if (scrollTop == oldTop && scrollLeft == oldLeft) {
        return false;
    }
    platform::setScrollPos(window, scrollTop, true);
    platform::setScrollPos(window, scrollLeft, true, platform::ScrollBar::HORIZONTAL);
    return true;
}

void scrollMarkedDayIntoView(platform::WindowHandle window) {
    markedDayKeptInSight = true;
    if (markerShown == 1 && locateMarkedDay() &&
        scrollCellIntoView(window, markerLine, markerColumn)) {
        repaintYearPage(window);
    }
}

void keepMarkedDayInSight(platform::WindowHandle window) {
    if (markedDayKeptInSight) {
        scrollMarkedDayIntoView(window);
    }
}

void repaintYearPage(platform::WindowHandle window) {
    platform::invalidateWindow(window, true);
    platform::updateWindow(window);
}

void resetPainting() {
    scrollTop = 1;
    clientHeight = 0;
    maxScroll = 0;
    visibleLines = 0;
    charWidth = 0;
    scrollLeft = 0;
    maxScrollLeft = 0;
    clientWidth = 0;
    pageWidth = 0;
    pageCache = {};
    resetDayCursor();
    markedDayKeptInSight = false;
}
