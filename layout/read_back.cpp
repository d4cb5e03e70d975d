// Reading the page back: the digit under the pointer, the cell it belongs to and the date of
// that cell.

#include "cp1252/cp1252.h"
#include "engine/regions.h"
#include "layout/page_parts.h"

namespace {

// On the seven-day pages block k covers columns 24k + 2 .. 24k + 21.
constexpr int blockColumnDivisor = 23;
constexpr int cellWidth = 3;
// On the Republican page block 1 starts at column 36.
constexpr int decadeBlockColumnDivisor = 35;

bool isDigitAt(int o) {
    return o >= 0 && o < yearGridBytes && cp1252::isDigit(yearGrid[static_cast<std::size_t>(o)]);
}

int digitAt(int o) {
    return yearGrid[static_cast<std::size_t>(o)] - '0';
}

// Cells are separated by a blank column, so a neighbouring digit always belongs to the same
// cell: the tens column of the cell of the digit at o.
int tensColumnOfDigit(int o) {
    const int column = o % pageColumns;
    return column + 1 < pageColumns && isDigitAt(o + 1) ? column : column - 1;
}

// The number of the cell holding the digit at o.
int16_t dayNumberAt(int o) {
    if (isDigitAt(o + 1)) {
        return static_cast<int16_t>(10 * digitAt(o) + digitAt(o + 1));
    }
    if (isDigitAt(o - 1)) {
        return static_cast<int16_t>(10 * digitAt(o - 1) + digitAt(o));
    }
    return static_cast<int16_t>(digitAt(o));
}

// The block of a seven-day band that a column lies in.
int weekBlockOfColumn(int column) {
    const int fromColumns = column / blockColumnDivisor;
    return fromColumns >= weekBlocks ? weekBlocks - 1 : fromColumns;
}

// The month slot of a cell, as pageDays numbers them: the fifth band of a seven-day page
// holds its one month in slot 13, the Republican sixth band the complementary days.
int16_t slotOfCell(int line, int column) {
    if (viewCalendar == REPUBLICAN) {
        const int slot =
            republicanBlocks * (line / republicanBandLines) + column / decadeBlockColumnDivisor + 1;
        return static_cast<int16_t>(slot >= complementarySlot ? complementarySlot : slot);
    }
    const int band = line / weekBandLines;
    return static_cast<int16_t>(
        band == loneMonthBand ? loneMonthSlot : weekBlocks * band + weekBlockOfColumn(column) + 1);
}

// The month of viewYear that a slot of its page holds, in the numbering convert() reads.
int16_t monthOfSlot(int slot) {
    if (pageBuilderFor(viewYear) == PageBuilder::oldStyleYear) {
        return oldStyleMonthOfSlot(slot);
    }
    if (viewCalendar == HEBREW) {
        return hebrewMonthOfSlot(slot, viewYear);
    }
    return static_cast<int16_t>(slot);
}

// The day of the décade (1..10) of a Republican day, or the number of a complementary day.
int16_t republicanWeekday(const PageDay& cell) {
    if (cell.slot == complementarySlot) {
        return cell.day;
    }
    const int dayOfDecade = cell.day % daysPerDecade;
    return static_cast<int16_t>(dayOfDecade == 0 ? daysPerDecade : dayOfDecade);
}

// The weekday of a seven-day cell from its position within the week, rounding up: both
// characters of a cell give its position.
int16_t weekWeekday(const PageDay& cell) {
    const int k = weekBlockOfColumn(cell.column);
    const int position = (cell.column - weekBlockWidth * k + cellWidth - 1) / cellWidth;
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
    return isDigitAt(o) ? std::optional<int>(o) : std::nullopt;
}

PageDay pageDayOfDigit(int o) {
    const int line = o / pageColumns;
    const int column = tensColumnOfDigit(o);
    return {slotOfCell(line, column), dayNumberAt(o), static_cast<int16_t>(line),
            static_cast<int16_t>(column)};
}

CellDate dateOfCell(int o) {
    const PageDay cell = pageDayOfDigit(o);
    if (viewCalendar == REPUBLICAN) {
        return {{static_cast<int16_t>(viewYear), cell.slot, cell.day}, republicanWeekday(cell)};
    }
    if (pageBuilderFor(viewYear) == PageBuilder::regionLegalYear) {
        const YearMonth month = *regionLegalYearMonth(*viewRegion, viewYear, cell.slot);
        return {{month.year, month.month, cell.day}, weekWeekday(cell)};
    }
    return {{static_cast<int16_t>(viewYear), monthOfSlot(cell.slot), cell.day}, weekWeekday(cell)};
}

int16_t decodeDayAt(int o) {
    const CellDate cell = dateOfCell(o);
    if (viewRegion != nullptr) {
        // The region's date goes into the engine as the Julian date of its day.
        const KindDate julian = julianDateOfDay(*regionDayNumberOf(*viewRegion, cell.date));
        sourceCalendar = JULIAN;
        srcYear = julian.year;
        srcMonth = julian.month;
        srcDay = julian.day;
        return cell.weekday;
    }
    sourceCalendar = viewCalendar;
    srcYear = cell.date.year;
    srcMonth = cell.date.month;
    srcDay = cell.date.day;
    return cell.weekday;
}
