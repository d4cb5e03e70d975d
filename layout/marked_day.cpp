// The marked day: which month slot of the page a date takes, and where its cell stands; the
// page's days in date order.

#include "cp1252/cp1252.h"
#include "layout/page_parts.h"

namespace {

constexpr int lastSlot = 13;
constexpr int lastDayOfMonth = 31;

struct CellText {
    char tens;
    char units;
};

// Visits the cells of one block in reading order: `rows` lines from firstLine, `cells` cells
// each, until the visit answers true. Result: whether one did.
template <typename CellColumn, typename Visit>
bool visitBlock(int firstLine, int rows, int cells, CellColumn tensColumn, Visit visit) {
    for (int line = firstLine; line < firstLine + rows; ++line) {
        for (int p = 1; p <= cells; ++p) {
            if (visit(line, tensColumn(p))) {
                return true;
            }
        }
    }
    return false;
}

// Visits the cells of a month slot's block in reading order, until the visit answers true.
template <typename Visit> bool visitSlot(int slot, Visit visit) {
    if (viewCalendar == REPUBLICAN) {
        if (slot == complementarySlot) {
            return visitBlock(complementaryLine, 1, mostComplementaryDays, complementaryCellColumn,
                              visit);
        }
        const int band = (slot - 1) / republicanBlocks;
        const int k = (slot - 1) % republicanBlocks;
        return visitBlock(
            republicanBandLines * band + firstDayRowOffset, decadeRows, daysPerDecade,
            [k](int q) { return decadeCellColumn(k, q); }, visit);
    }
    const int band = (slot - 1) / weekBlocks;
    const int k = slot == loneMonthSlot ? loneMonthBlock : (slot - 1) % weekBlocks;
    return visitBlock(
        weekBandLines * band + firstDayRowOffset, weekRows, daysPerWeek,
        [k](int p) { return weekCellColumn(k, p); }, visit);
}

// The number a cell holds; 0 for a blank cell.
int16_t cellNumber(int line, int column) {
    const char tens = pageChar(line, column);
    const char units = pageChar(line, column + 1);
    if (!cp1252::isDigit(units)) {
        return 0;
    }
    return static_cast<int16_t>((cp1252::isDigit(tens) ? 10 * (tens - '0') : 0) + (units - '0'));
}

} // namespace

int unitsDigitOffset(const PageDay& day) {
    return day.line * pageColumns + day.column + 1;
}

std::vector<PageDay> pageDays() {
    std::vector<PageDay> days;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        visitSlot(slot, [slot, &days](int line, int column) {
            if (const int16_t day = cellNumber(line, column); day != 0) {
                days.push_back({static_cast<int16_t>(slot), day, static_cast<int16_t>(line),
                                static_cast<int16_t>(column)});
            }
            return false;
        });
    }
    return days;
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
    return visitSlot(slot, [text](int line, int column) {
        if (pageChar(line, column) != text.tens || pageChar(line, column + 1) != text.units) {
            return false;
        }
        markerLine = static_cast<int16_t>(line);
        markerColumn = static_cast<int16_t>(column);
        return true;
    });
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
    // Outside its fourteen years a Republican conversion writes only dstMonth (0).
    dstYear = dstMonth = dstDay = 0;
    const KindDate shown = convertDate(GREGORIAN_STANDARD, {year, month, day}, viewCalendar);
    viewYear = static_cast<uint16_t>(shown.year == 0 ? 1 : shown.year);
    markConvertedDay(pageBuilderFor(viewYear) == PageBuilder::oldStyleYear);
}
