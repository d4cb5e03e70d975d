#pragma once
// The parts that the three builders share: the geometry of bands, blocks and cells, the
// line walk, the writers of headings and weekday rows, and the seven-day day rows.

#include <array>
#include <cstdint>

#include "layout/yearpage.h"

// --- Bands. A band is a blank line, a heading, a weekday row and its day rows. --------------
inline constexpr int weekBandLines = 9;       // six weeks of day rows
inline constexpr int republicanBandLines = 6; // three décades
inline constexpr int headingRole = 2;         // roles count from 1, the blank line
inline constexpr int weekdayRowRole = 3;
inline constexpr int firstDayRowRole = 4;
inline constexpr int firstDayRowOffset = firstDayRowRole - 1;
inline constexpr int weekRows = weekBandLines - firstDayRowOffset;
inline constexpr int decadeRows = republicanBandLines - firstDayRowOffset;
// The fifth band of a Hebrew leap year and of an Old Style page holds one month, in block 1.
inline constexpr int loneMonthBand = 4;
inline constexpr int loneMonthBlock = 1;
inline constexpr int loneMonthSlot = 13;

// --- Cells: tens character, units character, one blank column. ------------------------------
inline constexpr int weekBlocks = 3;
inline constexpr int daysPerWeek = 7;
inline constexpr int weekBlockWidth = 24;
inline constexpr int republicanBlocks = 2;
inline constexpr int daysPerDecade = 10;
inline constexpr int republicanBlockWidth = 32;
inline constexpr int complementaryBand = 6;
inline constexpr int complementarySlot = 13;
inline constexpr int mostComplementaryDays = 6;
inline constexpr int complementaryLine =
    complementaryBand * republicanBandLines + firstDayRowOffset;
inline constexpr int firstComplementaryTensColumn = 27;

// Tens column of position p (1..7) of block k of a seven-day band.
constexpr int weekCellColumn(int k, int p) {
    return weekBlockWidth * k + 3 * p - 1;
}
// Tens column of décade day q (1..10) of block k of a Republican band.
constexpr int decadeCellColumn(int k, int q) {
    return republicanBlockWidth * k + 3 * q + 1;
}
// Tens column of complementary day n (1..6); the tens character stays blank.
constexpr int complementaryCellColumn(int n) {
    return firstComplementaryTensColumn + 3 * (n - 1);
}

// Writes day v right-aligned into the cell whose tens character is at tensColumn.
void writeDayNumber(int line, int tensColumn, int v);

// Blanks columns from..71 of lines first..last.
void blankRightOf(int fromColumn, int firstLine, int lastLine);

// The line walk: lines 0.. up to lineLimit (exclusive) and lastLine (inclusive), each given
// to the writer of its role within its band.
template <typename Heading, typename WeekdayRow, typename DayRow>
void walkPageLines(int bandLines, int lineLimit, int lastLine, Heading heading,
                   WeekdayRow weekdayRow, DayRow dayRow) {
    for (int line = 0; line < lineLimit && line <= lastLine; ++line) {
        const int rest = (line + 1) % bandLines;
        const int role = rest == 0 ? bandLines : rest;
        const int band = line / bandLines;
        if (role == headingRole) {
            heading(line, band);
        } else if (role == weekdayRowRole) {
            weekdayRow(line, band);
        } else if (role >= firstDayRowRole) {
            dayRow(line, band, role - firstDayRowRole);
        }
    }
}

// --- Month slots and the months they hold (month_slots.cpp). -------------------------------
// The slot of month m of the Old Style page, whose year runs from 25 March, and back.
int16_t oldStyleSlot(int16_t month, int16_t day);
int16_t oldStyleMonthOfSlot(int slot);
// The slot of a Hebrew result month (dstMonth, 0..12) on the page of year, and the month
// (srcMonth, 1..13) that a slot of that page holds.
int16_t hebrewSlot(int16_t resultMonth, uint16_t year);
int16_t hebrewMonthOfSlot(int slot, uint16_t year);

// --- Headings and weekday rows. -------------------------------------------------------------
void writeCivilHeadings(int line, int band);
void writeHebrewHeadings(int line, int band, bool leap);
void writeOldStyleHeadings(int line, int band);
// The name of a civil month over block `block` of a band, the lone block of the fifth band
// where the Old Style page has it.
void writeBlockHeading(int line, int band, int block, int16_t month);
// The months of year y of viewCalendar, a kind that converts by the day number.
void writeLaterKindHeadings(int line, int band, int16_t y);
void writeWeekdayRow(int line, int band);

// --- Seven-day day rows. --------------------------------------------------------------------
// Numbers after lastBefore up to firstAfter - 1 are not shown (the reform gap of a month).
struct DayGap {
    int16_t lastBefore = 0;
    int16_t firstAfter = 0;
    int16_t days() const {
        return static_cast<int16_t>(lastBefore == 0 ? 0 : firstAfter - lastBefore - 1);
    }
};

// One month as one block of a band shows it.
struct MonthCells {
    int16_t firstPosition = 0; // of firstDay on row 0; 0 leaves the block blank
    int16_t firstDay = 1;
    int16_t lastDay = 0; // the month's length
    DayGap gap;
    int16_t nextDay = 0; // the number the next cell of the block takes
};

// What a band carries from row to row, and to the next band.
struct WeekBand {
    std::array<MonthCells, weekBlocks> blocks{};
    int16_t nextMonthPosition = 0; // position of the first day of the month that follows
};

// Weekday position days later, 1..7.
int16_t positionAfter(int16_t position, int days);
// Puts a month into a block at band.nextMonthPosition and moves that past the month.
void placeMonth(WeekBand& band, int block, int16_t firstDay, int16_t lastDay, DayGap gap = {});
void leaveBlockBlank(WeekBand& band, int block);
// Writes day row `row` of every block; the blocks are placed at row 0.
void fillWeekRow(int line, WeekBand& band, int row);
