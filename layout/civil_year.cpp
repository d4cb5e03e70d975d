// The civil page: the three Gregorian kinds, Julian and Islamic in four bands of three
// months, and the Republican page in six bands of two months and a band of complementary days.

#include "layout/page_parts.h"

namespace {

constexpr int monthsPerYear = 12;

constexpr int16_t truncatedRepublicanLines = 13;
constexpr int16_t republicanLines = 42;
constexpr int truncatedRepublicanLineLimit = 12;
// Year 14 keeps the first décade of Nivôse only: block 1 of lines 10 and 11 is cleared.
constexpr int nivoseBlockColumn = 36;
constexpr int nivoseSecondDecadeLine = 10;
constexpr int nivoseThirdDecadeLine = 11;

constexpr int16_t newStyleBritishLines = 36;

// What the day rows of one civil year need.
struct CivilYear {
    std::array<int16_t, monthsPerYear> lengths{};
    int reformMonth = 0; // 0 outside a reform year
    DayGap gap;
    int16_t firstPosition = 0;     // of 1 January, or 1 Muharram
    int16_t complementaryDays = 0; // 5, or 6 in a leap year
};

CivilYear civilYearOf(int16_t kind, int16_t y) {
    CivilYear civil;
    if (kind == REPUBLICAN) {
        civil.complementaryDays = republicanDaysInMonth(y, complementaryDaysMonth);
        return civil;
    }
    for (int16_t m = 1; m <= monthsPerYear; ++m) {
        civil.lengths[m - 1] =
            kind == ISLAMIC ? islamicDaysInMonth(y, m) : civilDaysInMonth(kind, y, m);
    }
    const NewYearRule rule = newYearRule(kind, y);
    if (rule == RULE_REFORM_YEAR) {
        // The numbers of the dropped dates are skipped in the reform month.
        const Reform& reform = reformOf(kind);
        civil.reformMonth = reform.month();
        civil.gap = {reform.lastJulianDate.day, reform.firstGregorianDate.day};
    }
    civil.firstPosition = newYearWeekday(rule, y);
    return civil;
}

// Row r of a Republican band holds 10r + 1..10r + 10 in both blocks; the complementary band
// holds 1..5, or 1..6, on its first row.
void fillRepublicanDayRow(int line, int band, int row, int complementaryDays) {
    if (band == complementaryBand) {
        if (row == 0) {
            for (int n = 1; n <= complementaryDays; ++n) {
                writeDayNumber(line, complementaryCellColumn(n), n);
            }
        }
        return;
    }
    for (int q = 1; q <= daysPerDecade; ++q) {
        for (int k = 0; k < republicanBlocks; ++k) {
            writeDayNumber(line, decadeCellColumn(k, q), daysPerDecade * row + q);
        }
    }
}

// Day row `row` of the band whose first month is firstMonth + 1. Each month begins where
// the month before ended, across bands.
void fillCivilDayRow(WeekBand& band, int line, int firstMonth, int row, const CivilYear& civil) {
    if (viewCalendar == REPUBLICAN) {
        fillRepublicanDayRow(line, firstMonth / weekBlocks, row, civil.complementaryDays);
        return;
    }
    if (row == 0) {
        for (int k = 0; k < weekBlocks; ++k) {
            const int month = firstMonth + k + 1;
            placeMonth(band, k, 1, civil.lengths[month - 1],
                       month == civil.reformMonth ? civil.gap : DayGap{});
        }
    }
    fillWeekRow(line, band, row);
}

} // namespace

void buildCivilYear(uint16_t year) {
    clearYearGrid();
    const auto y = static_cast<int16_t>(year);
    const bool republican = viewCalendar == REPUBLICAN;
    const bool truncated = republican && y == lastRepublicanYear; // it ends on 10 Nivôse
    const CivilYear civil = civilYearOf(viewCalendar, y);
    layoutLines[REPUBLICAN] = truncated ? truncatedRepublicanLines : republicanLines;
    layoutLines[GREGORIAN_UK] = newStyleBritishLines;

    WeekBand band;
    band.nextMonthPosition = civil.firstPosition;
    walkPageLines(republican ? republicanBandLines : weekBandLines,
                  truncated ? truncatedRepublicanLineLimit : pageLines, layoutLines[viewCalendar],
                  writeCivilHeadings, writeWeekdayRow, [&](int line, int b, int row) {
                      fillCivilDayRow(band, line, weekBlocks * b, row, civil);
                  });
    if (truncated) {
        blankRightOf(nivoseBlockColumn, nivoseSecondDecadeLine, nivoseThirdDecadeLine);
    }
}
