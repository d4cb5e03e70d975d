// Band headings (month names centred over their blocks) and weekday rows.

#include <cstring>

#include "cp1252/cp1252.h"
#include "layout/page_parts.h"

namespace {

constexpr std::array<int, weekBlocks> weekAnchors = {12, 36, 60};
constexpr int loneMonthAnchor = 35; // one column left of a middle month's
constexpr std::array<int, republicanBlocks> republicanAnchors = {19, 50};
constexpr int sansculotidesColumn = 29;
constexpr int monthsPerYear = 12;
constexpr int oldStyleFirstMonth = 3; // March

// The week rows' abbreviation of the Republican décade days, in both languages.
const std::array<const char*, daysPerDecade> decadeAbbreviations = {
    "Pr", "Du", "Tr", "Qr", "Qn", "Se", "Sp", "Oc", "No", "Dé"_cp1252};

// Entries 0..12 of the Hebrew name list that each block shows. Only a leap year shows
// "VE ADAR" (entry 6); its fifth band holds Elul alone.
constexpr int noMonth = -1;
using HebrewBands = std::array<std::array<int, weekBlocks>, 5>;
constexpr HebrewBands commonHebrewNames = {
    {{0, 1, 2}, {3, 4, 5}, {7, 8, 9}, {10, 11, 12}, {noMonth, noMonth, noMonth}}};
constexpr HebrewBands leapHebrewNames = {
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {noMonth, 12, noMonth}}};

void writeText(int line, int column, const char* text) {
    std::memcpy(&pageChar(line, column), text, std::strlen(text));
}

// A name of L bytes at anchor A fills columns A - L / 2 onwards.
void writeCentred(int line, int anchor, const char* name) {
    writeText(line, anchor - static_cast<int>(std::strlen(name) / 2), name);
}

void writeThreeMonths(int line, int16_t kind, int band) {
    for (int k = 0; k < weekBlocks; ++k) {
        writeCentred(line, weekAnchors[k], monthName(kind, weekBlocks * band + k + 1, language));
    }
}

void writeRepublicanHeadings(int line, int band) {
    if (band == complementaryBand) {
        writeText(line, sansculotidesColumn, sansculotidesHeading);
        return;
    }
    for (int k = 0; k < republicanBlocks; ++k) {
        writeCentred(line, republicanAnchors[k],
                     monthName(REPUBLICAN, republicanBlocks * band + k + 1, language));
    }
}

void writeTwoLetters(int line, int tensColumn, const char* letters) {
    pageChar(line, tensColumn) = letters[0];
    pageChar(line, tensColumn + 1) = letters[1];
}

void writeDecadeRow(int line, int band) {
    if (band == complementaryBand) {
        return; // the complementary days have no weekday row
    }
    for (int k = 0; k < republicanBlocks; ++k) {
        for (int q = 1; q <= daysPerDecade; ++q) {
            writeTwoLetters(line, decadeCellColumn(k, q), decadeAbbreviations[q - 1]);
        }
    }
}

} // namespace

void writeCivilHeadings(int line, int band) {
    if (viewCalendar == REPUBLICAN) {
        writeRepublicanHeadings(line, band);
    } else {
        // The three Gregorian kinds and Julian share the civil names.
        writeThreeMonths(line, viewCalendar == ISLAMIC ? ISLAMIC : GREGORIAN_STANDARD, band);
    }
}

void writeHebrewHeadings(int line, int band, bool leap) {
    const HebrewBands& bands = leap ? leapHebrewNames : commonHebrewNames;
    for (int k = 0; k < weekBlocks; ++k) {
        const int entry = bands[band][k];
        if (entry == noMonth) {
            continue;
        }
        const int anchor = band == loneMonthBand ? loneMonthAnchor : weekAnchors[k];
        writeCentred(line, anchor, monthName(HEBREW, entry + 1, language));
    }
}

void writeOldStyleHeadings(int line, int band) {
    if (band == loneMonthBand) {
        writeCentred(line, loneMonthAnchor, monthName(GREGORIAN_UK, oldStyleFirstMonth, language));
        return;
    }
    for (int k = 0; k < weekBlocks; ++k) {
        const int month = (oldStyleFirstMonth - 1 + weekBlocks * band + k) % monthsPerYear + 1;
        writeCentred(line, weekAnchors[k], monthName(GREGORIAN_UK, month, language));
    }
}

void writeLaterKindHeadings(int line, int band, int16_t y) {
    const int16_t months = monthsInYearOf(viewCalendar, y);
    for (int k = 0; k < weekBlocks; ++k) {
        const bool lone = band == loneMonthBand;
        const int month = lone ? loneMonthSlot : weekBlocks * band + k + 1;
        if ((lone && k != loneMonthBlock) || month > months) {
            continue;
        }
        writeCentred(
            line, lone ? loneMonthAnchor : weekAnchors[k],
            monthNameInYear(viewCalendar, y, static_cast<int16_t>(month), language).c_str());
    }
}

void writeBlockHeading(int line, int band, int block, int16_t month) {
    const int anchor = band == loneMonthBand ? loneMonthAnchor : weekAnchors[block];
    writeCentred(line, anchor, monthName(GREGORIAN_STANDARD, month, language));
}

void writeWeekdayRow(int line, int band) {
    if (viewCalendar == REPUBLICAN) {
        writeDecadeRow(line, band);
        return;
    }
    const int first = language == FRENCH ? frenchAbbreviationOffset : 0;
    // Only the Hebrew leap year and the Old Style page reach a fifth band, and it holds one
    // month.
    const bool loneMonth = band == loneMonthBand;
    for (int k = 0; k < weekBlocks; ++k) {
        if (loneMonth && k != loneMonthBlock) {
            continue;
        }
        for (int j = 0; j < daysPerWeek; ++j) {
            writeTwoLetters(line, weekCellColumn(k, j + 1), weekdayAbbreviations[first + j].data());
        }
    }
}
