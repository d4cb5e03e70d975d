// The parts that the builders share: day numbers in cells, blanking, and the seven-day
// day rows.

#include "layout/page_parts.h"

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
