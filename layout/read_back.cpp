// Reading the page back: the digit under the pointer and the date of its cell.

#include "layout/page_parts.h"

namespace {

constexpr int lastSlot = 13;
constexpr int hebrewCommonAdar = 6;        // slot of a common year's Adar, which the page shows
constexpr int lastSlotOfOldStyleYear = 10; // December
constexpr int16_t january = 1;
constexpr int16_t february = 2;
constexpr int16_t march = 3;
// On the seven-day pages block k covers columns 24k + 2 .. 24k + 21.
constexpr int blockColumnDivisor = 23;
constexpr int cellWidth = 3;
// On the Republican page block 1 starts at column 36.
constexpr int decadeBlockColumnDivisor = 35;

bool isDigit(int o) {
    return o >= 0 && o < yearGridBytes && yearGrid[o] >= '0' && yearGrid[o] <= '9';
}

int digitAt(int o) {
    return yearGrid[o] - '0';
}

// The number of the cell holding the digit at o; cells are separated by a blank column,
// so a neighbouring digit always belongs to the same cell.
int16_t dayNumberAt(int o) {
    if (isDigit(o + 1)) {
        return static_cast<int16_t>(10 * digitAt(o) + digitAt(o + 1));
    }
    if (isDigit(o - 1)) {
        return static_cast<int16_t>(10 * digitAt(o - 1) + digitAt(o));
    }
    return static_cast<int16_t>(digitAt(o));
}

int16_t decodeRepublicanCell(int line, int column, int16_t day) {
    const int slot =
        republicanBlocks * (line / republicanBandLines) + column / decadeBlockColumnDivisor + 1;
    if (slot >= complementarySlot) {
        srcMonth = complementarySlot;
        return day;
    }
    srcMonth = static_cast<int16_t>(slot);
    const int dayOfDecade = day % daysPerDecade;
    return static_cast<int16_t>(dayOfDecade == 0 ? daysPerDecade : dayOfDecade);
}

int16_t oldStyleMonthOfSlot(int slot) {
    if (slot <= lastSlotOfOldStyleYear) {
        return static_cast<int16_t>(slot + 2);
    }
    return slot == lastSlotOfOldStyleYear + 1   ? january
           : slot == lastSlotOfOldStyleYear + 2 ? february
                                                : march;
}

// Source slot (1 Tishri..13 Elul) of a page slot: a common year's page has no Adar II.
int16_t hebrewMonthOfSlot(int slot) {
    if (hebrewIsLeap(static_cast<int16_t>(viewYear)) == 0 && slot > hebrewCommonAdar) {
        ++slot;
    }
    return static_cast<int16_t>(slot > lastSlot ? lastSlot : slot);
}

int16_t decodeWeekCell(int line, int column) {
    const int fromColumns = column / blockColumnDivisor;
    const int k = fromColumns >= weekBlocks ? weekBlocks - 1 : fromColumns;
    const int slot = weekBlocks * (line / weekBandLines) + k + 1;
    if (pageBuilderFor(viewYear) == PageBuilder::oldStyleYear) {
        srcMonth = oldStyleMonthOfSlot(slot);
    } else if (viewCalendar == HEBREW) {
        srcMonth = hebrewMonthOfSlot(slot);
    } else {
        srcMonth = static_cast<int16_t>(slot);
    }
    // Position within the week, rounding up: both characters of a cell give its position.
    const int position = (column - weekBlockWidth * k + cellWidth - 1) / cellWidth;
    if (weekStartsSunday != 0) {
        return static_cast<int16_t>(position);
    }
    return static_cast<int16_t>(position % daysPerWeek + 1); // Monday first
}

} // namespace

std::optional<int> dayDigitAt(int x, int y, int charWidth, int linePitch, int scrollTop) {
    if (charWidth <= 0 || linePitch <= 0) {
        return std::nullopt; // nothing painted yet
    }
    const int column = x / charWidth + firstShownColumn;
    const int line = scrollTop + y / linePitch - 1;
    if (line < 0 || line >= pageLines || column < firstShownColumn || column > lastShownColumn) {
        return std::nullopt;
    }
    const int o = line * pageColumns + column;
    return isDigit(o) ? std::optional<int>(o) : std::nullopt;
}

int16_t decodeDayAt(int o) {
    const int16_t day = dayNumberAt(o);
    sourceCalendar = viewCalendar;
    srcYear = static_cast<int16_t>(viewYear);
    srcDay = day;
    const int line = o / pageColumns;
    const int column = o % pageColumns;
    return viewCalendar == REPUBLICAN ? decodeRepublicanCell(line, column, day)
                                      : decodeWeekCell(line, column);
}
