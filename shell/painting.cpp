#include "shell/painting.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/calendar.h"
#include "layout/yearpage.h"
#include "shell/main_window.h"

int16_t scrollTop = 1;
int16_t clientHeight = 0;
int16_t maxScroll = 0;
int16_t visibleLines = 0;
int16_t charWidth = 0;
PageCache pageCache;

namespace {

constexpr platform::Color PAGE_TEXT_COLOR = platform::rgb(0, 0, 55);
constexpr platform::Color PAGE_BACKGROUND = platform::rgb(255, 255, 255);
constexpr platform::Color MARKED_DAY_BACKGROUND = platform::rgb(255, 255, 0);
constexpr int LEFT_EDGE = 2; // x of page column 2, the first one drawn

// The marked day is two characters: the tens and the units of its cell.
constexpr int MARKED_DAY_WIDTH = 2;

// The Old Style and Hebrew pages are built at every paint; the civil and Republican page
// only when something it depends on changed since it was built.
void buildPageWhenNeeded(uint16_t year) {
    const PageBuilder builder = pageBuilderFor(year);
    const PageCache wanted{viewCalendar, year, weekStartsSunday, language,
                           static_cast<int16_t>(builder == PageBuilder::oldStyle)};
    if (builder != PageBuilder::civil || wanted != pageCache) {
        buildPageWith(builder, year);
    }
    pageCache = wanted;
}

int textWidth(platform::DeviceContext dc, std::string_view text) {
    return platform::getTextExtent(dc, text).width;
}

// The line with the marked day: the characters before it, the day on yellow, the rest.
void drawLineWithMarkedDay(platform::DeviceContext dc, std::string_view text, int y) {
    const std::size_t before = static_cast<std::size_t>(markerColumn - firstShownColumn);
    const std::size_t after = before + MARKED_DAY_WIDTH;
    platform::textOut(dc, LEFT_EDGE, y, text.substr(0, before));
    platform::setBkColor(dc, MARKED_DAY_BACKGROUND);
    platform::textOut(dc, LEFT_EDGE + textWidth(dc, text.substr(0, before)), y,
                      text.substr(before, MARKED_DAY_WIDTH));
    platform::setBkColor(dc, PAGE_BACKGROUND);
    platform::textOut(dc, LEFT_EDGE + textWidth(dc, text.substr(0, after)), y, text.substr(after));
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

} // namespace

int paintYearPage(platform::WindowHandle window, uint16_t year, platform::FontHandle font) {
    buildPageWhenNeeded(year);

    const platform::DeviceContext dc = platform::beginPaint(window);
    platform::setTextColor(dc, PAGE_TEXT_COLOR);
    platform::setBkColor(dc, PAGE_BACKGROUND);
    platform::selectFont(dc, font);
    updateScrollRange(window);

    // A marked day that this page does not show is not highlighted.
    const bool highlight = markerShown == 1 && locateMarkedDay();
    int y = 0;
    for (int line = scrollTop; line < scrollTop + visibleLines; ++line) {
        y += linePitch;
        const std::string_view text = shownText(line);
        if (highlight && line == markerLine) {
            drawLineWithMarkedDay(dc, text, y);
        } else {
            platform::textOut(dc, LEFT_EDGE, y, text);
        }
        charWidth = static_cast<int16_t>(textWidth(dc, text) / shownColumns);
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
}

void setCaption(platform::WindowHandle window, uint16_t year) {
    platform::setWindowText(window, pageTitle(viewCalendar, year, language));
}

void scrollYearPage(platform::WindowHandle window, uintptr_t code, int16_t thumbPosition) {
    const int change = std::max<int>(
        -scrollTop, std::min<int>(requestedScroll(code, thumbPosition), maxScroll - scrollTop));
    if (change == 0) {
        return;
    }
    scrollTop = static_cast<int16_t>(scrollTop + change);
    platform::scrollWindow(window, 0, -linePitch * change);
    platform::setScrollPos(window, scrollTop, true);
    platform::updateWindow(window);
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
    pageCache = {};
}
