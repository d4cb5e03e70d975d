#pragma once
// Painting the year page into the main window, and scrolling it by whole lines.

#include <cstdint>

#include "platform/draw.h"
#include "platform/window.h"

extern int16_t scrollTop;    // the page line drawn first
extern int16_t clientHeight; // the client height rounded up to whole lineHeights, plus one
extern int16_t maxScroll;    // the largest scrollTop
extern int16_t visibleLines; // page lines one paint draws
extern int16_t charWidth;    // width of one page character, measured at every paint
// Sideways, in pixels: the page is wider than the window at large scales or in a narrow one.
extern int16_t scrollLeft;    // the page's pixel column at the window's left edge
extern int16_t maxScrollLeft; // the largest scrollLeft
extern int16_t clientWidth;   // the client width, set on WM_SIZE
extern int16_t pageWidth;     // the width of the drawn page, its margins included

// What the civil or Republican page was last built with.
struct PageCache {
    int16_t kind = 0;
    uint16_t year = 0;
    int16_t weekStartsSunday = 0;
    int16_t language = 0;
    int16_t oldStyle = 0; // whether that paint built an Old Style page
    friend bool operator==(const PageCache&, const PageCache&) = default;
};
extern PageCache pageCache;

// Builds the page when it must and paints the client area; result 1.
int paintYearPage(platform::WindowHandle window, uint16_t year, platform::FontHandle font);

// Recomputes maxScroll from the page length and the client height, keeps scrollTop within
// it, and sets the scroll bar and visibleLines; likewise maxScrollLeft and scrollLeft from
// the page width and the client width, with the horizontal bar.
void updateScrollRange(platform::WindowHandle window);

// Measures pageWidth for the page font in the window.
void measurePageWidth(platform::WindowHandle window, platform::FontHandle font);

// The client size that shows the whole page of viewCalendar.
platform::Size wholePageSize();

// The caption of the main window: the year shown and its calendar, in the language.
void setCaption(platform::WindowHandle window, uint16_t year);

// WM_VSCROLL: moves scrollTop by the scroll code and repaints.
void scrollYearPage(platform::WindowHandle window, uintptr_t code, int16_t thumbPosition);
// WM_HSCROLL: moves scrollLeft by the scroll code (a line is one character) and repaints.
void scrollYearPageSideways(platform::WindowHandle window, uintptr_t code, int16_t thumbPosition);

// Scrolls the page as little as needed to show the two characters of page line `line` from
// `column` whole, with the day cursor's frame around them, and sets the scroll bars. True
// when it moved; the caller repaints.
bool scrollCellIntoView(platform::WindowHandle window, int line, int column);
// The same, bringing along the lines from `firstLine` and the columns from `firstColumn` on
// the cell's upper left as far as the window holds them with the cell.
bool scrollCellIntoView(platform::WindowHandle window, int line, int column, int firstLine,
                        int firstColumn);
// Scrolls the marked day into view, when the page shows it, and repaints when that moved.
void scrollMarkedDayIntoView(platform::WindowHandle window);
// After a resize: the same, unless the user scrolled since the day was last brought into view.
void keepMarkedDayInSight(platform::WindowHandle window);

// Repaints the whole client area at once.
void repaintYearPage(platform::WindowHandle window);

// Program-start values of the painting state.
void resetPainting();
