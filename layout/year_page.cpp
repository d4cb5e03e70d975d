// The page itself, its cells, the seven-day day rows and the choice of builder.

#include "layout/page_parts.h"

namespace {

constexpr std::array<int16_t, 8> initialLayoutLines = {36, 36, 36, 36, 36, 45, 36, 42};
constexpr char blank = ' ';

} // namespace

// --- The state of the page and its marked day, program-start values in resetYearPage. -------
std::array<char, yearGridBytes> yearGrid = [] {
    std::array<char, yearGridBytes> page{};
    page.fill(blank);
    return page;
}();

std::array<int16_t, 8> layoutLines = initialLayoutLines;

int16_t markerShown = 0;
int16_t markerMonth = 0;
int16_t markerDay = 0;
int16_t markerLine = 0;
int16_t markerColumn = 0;

void clearYearGrid() {
    yearGrid.fill(blank);
}

char digitChar(int16_t v) {
    return static_cast<char>((v & 0xFF) + '0');
}

std::string_view shownText(int line) {
    return {&pageChar(line, firstShownColumn), shownColumns};
}

std::string_view shownTextTrimmed(int line) {
    const std::string_view text = shownText(line);
    const std::size_t end = text.find_last_not_of(' ');
    return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

void writeDayNumber(int line, int tensColumn, int v) {
    if (v >= 10) {
        pageChar(line, tensColumn) = digitChar(static_cast<int16_t>(v / 10));
    }
    pageChar(line, tensColumn + 1) = digitChar(static_cast<int16_t>(v % 10));
}

void blankRightOf(int fromColumn, int firstLine, int lastLine) {
    for (int line = firstLine; line <= lastLine; ++line) {
        for (int column = fromColumn; column < pageColumns; ++column) {
            pageChar(line, column) = blank;
        }
    }
}

int16_t positionAfter(int16_t position, int days) {
    const int p = (position + days) % daysPerWeek;
    return static_cast<int16_t>(p == 0 ? daysPerWeek : p);
}

void placeMonth(WeekBand& band, int block, int16_t firstDay, int16_t lastDay, DayGap gap) {
    MonthCells& cells = band.blocks[block];
    cells = {band.nextMonthPosition, firstDay, lastDay, gap, firstDay};
    band.nextMonthPosition =
        positionAfter(cells.firstPosition, lastDay - firstDay + 1 - gap.days());
}

void leaveBlockBlank(WeekBand& band, int block) {
    band.blocks[block] = {};
}

void fillWeekRow(int line, WeekBand& band, int row) {
    for (int k = 0; k < weekBlocks; ++k) {
        MonthCells& cells = band.blocks[k];
        if (cells.firstPosition == 0) {
            continue;
        }
        const int first = row == 0 ? cells.firstPosition : 1;
        for (int p = first; p <= daysPerWeek && cells.nextDay <= cells.lastDay; ++p) {
            writeDayNumber(line, weekCellColumn(k, p), cells.nextDay);
            cells.nextDay = cells.nextDay == cells.gap.lastBefore
                                ? cells.gap.firstAfter
                                : static_cast<int16_t>(cells.nextDay + 1);
        }
    }
}

PageBuilder pageBuilderFor(uint16_t year) {
    if (viewCalendar == GREGORIAN_UK && oldStyle != 0 && year <= lastOldStyleYear) {
        return PageBuilder::oldStyle;
    }
    return viewCalendar == HEBREW ? PageBuilder::hebrew : PageBuilder::civil;
}

void buildPageWith(PageBuilder builder, uint16_t year) {
    switch (builder) {
    case PageBuilder::oldStyle:
        buildOldStyleYear(year);
        break;
    case PageBuilder::hebrew:
        buildHebrewYear(year);
        break;
    case PageBuilder::civil:
        buildCivilYear(year);
        break;
    }
}

void resetYearPage() {
    clearYearGrid();
    layoutLines = initialLayoutLines;
    markerShown = markerMonth = markerDay = 0;
    markerLine = markerColumn = 0;
}
