// The marked day: which month slot of the page a date takes, and where its cell stands.

#include "layout/page_parts.h"

namespace {

constexpr int lastSlot = 13;
constexpr int lastDayOfMonth = 31;
constexpr int16_t firstMonthOfOldStyleYear = 3; // the year runs from 25 March
constexpr int16_t oldStyleNewYearDay = 25;
constexpr int16_t hebrewCommonAdar = 6; // result slot of a common year's one Adar

constexpr char blank = ' ';

// Slot of a month on the Old Style page: 25..31 March is slot 1, April to December 2..10,
// January and February 11 and 12, 1..24 March 13.
int16_t oldStyleSlot(int16_t month, int16_t day) {
    if (month > firstMonthOfOldStyleYear) {
        return static_cast<int16_t>(month - 2);
    }
    if (month < firstMonthOfOldStyleYear) {
        return static_cast<int16_t>(month + 10);
    }
    return day >= oldStyleNewYearDay ? 1 : loneMonthSlot;
}

// A conversion into HEBREW numbers months from 0 and gives a common year's Adar the number
// of Adar II; the page's slots count from 1 and have no gap.
int16_t hebrewSlot(int16_t resultMonth, uint16_t year) {
    const bool leap = hebrewIsLeap(static_cast<int16_t>(year)) != 0;
    return leap || resultMonth < hebrewCommonAdar ? static_cast<int16_t>(resultMonth + 1)
                                                  : resultMonth;
}

struct CellText {
    char tens;
    char units;
};

bool found(int line, int column, CellText text) {
    if (pageChar(line, column) != text.tens || pageChar(line, column + 1) != text.units) {
        return false;
    }
    markerLine = static_cast<int16_t>(line);
    markerColumn = static_cast<int16_t>(column);
    return true;
}

// Searches the cells of one block: `rows` lines from firstLine, `cells` cells each.
template <typename CellColumn>
bool locateInBlock(int firstLine, int rows, int cells, CellColumn tensColumn, CellText text) {
    for (int line = firstLine; line < firstLine + rows; ++line) {
        for (int p = 1; p <= cells; ++p) {
            if (found(line, tensColumn(p), text)) {
                return true;
            }
        }
    }
    return false;
}

bool locateOnRepublicanPage(int slot, CellText text) {
    if (slot == complementarySlot) {
        return locateInBlock(complementaryLine, 1, mostComplementaryDays, complementaryCellColumn,
                             text);
    }
    const int band = (slot - 1) / republicanBlocks;
    const int k = (slot - 1) % republicanBlocks;
    return locateInBlock(
        republicanBandLines * band + firstDayRowOffset, decadeRows, daysPerDecade,
        [k](int q) { return decadeCellColumn(k, q); }, text);
}

bool locateOnWeekPage(int slot, CellText text) {
    const int band = (slot - 1) / weekBlocks;
    const int k = slot == loneMonthSlot ? loneMonthBlock : (slot - 1) % weekBlocks;
    return locateInBlock(
        weekBandLines * band + firstDayRowOffset, weekRows, daysPerWeek,
        [k](int p) { return weekCellColumn(k, p); }, text);
}

} // namespace

int markedDayDigitOffset() {
    return markerLine * pageColumns + markerColumn + 1;
}

bool locateMarkedDay() {
    const int slot = markerMonth;
    const int day = markerDay;
    // A date that the page cannot show (month 0 outside the Republican years) matches nothing.
    if (slot < 1 || slot > lastSlot || day < 1 || day > lastDayOfMonth) {
        return false;
    }
    const CellText text{day < 10 ? blank : digitChar(static_cast<int16_t>(day / 10)),
                        digitChar(static_cast<int16_t>(day % 10))};
    return viewCalendar == REPUBLICAN ? locateOnRepublicanPage(slot, text)
                                      : locateOnWeekPage(slot, text);
}

void markConvertedDay(bool oldStyleShift) {
    markerShown = 1;
    markerMonth = dstMonth;
    markerDay = dstDay;
    if (oldStyleShift) {
        markerMonth = oldStyleSlot(dstMonth, dstDay);
    } else if (viewCalendar == HEBREW) {
        markerMonth = hebrewSlot(dstMonth, viewYear);
    }
}

void showStandardDate(int16_t year, int16_t month, int16_t day) {
    sourceCalendar = GREGORIAN_STANDARD;
    srcYear = year;
    srcMonth = month;
    srcDay = day;
    targetCalendar = viewCalendar;
    // Outside its fourteen years a Republican conversion writes only dstMonth (0).
    dstYear = dstMonth = dstDay = 0;
    convert();
    viewYear = static_cast<uint16_t>(dstYear == 0 ? 1 : dstYear);
    markConvertedDay(pageBuilderFor(viewYear) == PageBuilder::oldStyle);
}
