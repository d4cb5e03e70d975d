// Every page of every kind, year, week start and language, and every Old Style page, read
// back cell by cell: the cells of the page, in reading order, are the days of its year one
// after the other, each in the column of its true weekday.

#include <sstream>
#include <string>

#include "cp1252/cp1252.h"
#include "engine/arithmetic.h"
#include "layout_fixture.h"

namespace {

struct SweepRange {
    const char* name;
    int16_t kind;
    int firstYear;
    int lastYear;
    bool oldStyle;
    bool mondayFirst;
};

void PrintTo(const SweepRange& range, std::ostream* os) {
    *os << range.name;
}

// What the source registers hold while a cell is read; no date reading writes it.
constexpr int16_t untouched = -1;

// The day after 10 Nivôse XIV (31 December 1805), where the last Republican page stops.
constexpr int32_t dayAfterLastRepublicanDay = 659265;
constexpr int16_t lastOldStyleYear = 1751; // 1752 began on 1 January

int32_t dayNumberOfDate(int16_t kind, int y, int m, int d) {
    return dayNumberOf(kind,
                       {static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d)});
}

// Day numbers of the first day a page shows and of the day after its last.
struct PageSpan {
    int32_t first;
    int32_t end;
};

PageSpan spanOf(const PageSetup& page) {
    const int y = page.year;
    if (page.oldStyle) {
        const int32_t first = dayNumberOfDate(GREGORIAN_UK, y, 3, 25);
        return {first, y == lastOldStyleYear ? dayNumberOfDate(GREGORIAN_UK, y + 1, 1, 1)
                                             : dayNumberOfDate(GREGORIAN_UK, y + 1, 3, 25)};
    }
    const int32_t first = dayNumberOfDate(page.kind, y, 1, 1);
    if (page.kind == REPUBLICAN && y == 14) {
        return {first, dayAfterLastRepublicanDay};
    }
    return {first, dayNumberOfDate(page.kind, y + 1, 1, 1)};
}

// Sunday-based weekday 1..7 of a day number; day 1 was a Saturday.
int sundayBasedWeekday(int32_t n) {
    return (n + 5) % 7 + 1;
}

int displayedPosition(int sundayBased, bool mondayFirst) {
    return mondayFirst ? (sundayBased == 1 ? 7 : sundayBased - 1) : sundayBased;
}

// Reads the page back cell by cell in reading order and reports the first fault.
class PageReader {
  public:
    explicit PageReader(const PageSetup& page) : page_(page), span_(spanOf(page)) {
        expected_ = span_.first;
        if (page.kind == HEBREW) {
            hebrewYearStartOfPage_ = hebrewYearStart(static_cast<int16_t>(page.year));
        }
    }

    std::string fault() const { return fault_.str(); }

    void checkMargins() {
        for (int line = 0; line < pageLines && ok(); ++line) {
            const bool pastEnd = line >= layoutLines[page_.kind];
            for (int column = 0; column < pageColumns; ++column) {
                if ((pastEnd || column < firstShownColumn) && charAt(line, column) != ' ') {
                    fail() << "text at line " << line << " column " << column;
                    break;
                }
            }
        }
    }

    // Position p of a week of block k, or day of the décade.
    void readCell(int line, int tensColumn, int slot, int position) {
        if (!ok()) {
            return;
        }
        const char tens = charAt(line, tensColumn);
        const char units = charAt(line, tensColumn + 1);
        if (tens == ' ' && units == ' ') {
            return;
        }
        if (!cp1252::isDigit(units) || (tens != ' ' && (!cp1252::isDigit(tens) || tens == '0')) ||
            slot == 0) {
            fail() << "bad cell '" << tens << units << "' at line " << line << " column "
                   << tensColumn;
            return;
        }
        const int number = (tens == ' ' ? 0 : 10 * (tens - '0')) + (units - '0');
        digitsInCells_ += tens == ' ' ? 1 : 2;
        const int o = line * pageColumns + tensColumn + 1;
        const PageDay cell{static_cast<int16_t>(slot), static_cast<int16_t>(number),
                           static_cast<int16_t>(line), static_cast<int16_t>(tensColumn)};
        // The cell is read without touching the registers.
        sourceCalendar = srcYear = srcMonth = srcDay = untouched;
        const CellDate read = dateOfCell(o);
        if (sourceCalendar != untouched || srcYear != untouched || srcMonth != untouched ||
            srcDay != untouched) {
            fail() << "reading cell " << number << " at line " << line << " set the registers";
            return;
        }
        const int32_t n = dayNumberOfCell(read.date);
        if (pageDayOfDigit(o) != cell || read.date.day != number || n != expected_) {
            fail() << "cell " << number << " at line " << line << " column " << tensColumn
                   << " reads as " << read.date.year << "-" << read.date.month << "-"
                   << read.date.day << ", day " << n << " instead of day " << expected_;
            return;
        }
        if (tens != ' ') {
            const CellDate tensRead = dateOfCell(o - 1);
            if (pageDayOfDigit(o - 1) != cell || tensRead.weekday != read.weekday ||
                tensRead.date != read.date) {
                fail() << "the tens digit of " << number << " at line " << line << " reads "
                       << "otherwise";
                return;
            }
        }
        checkWeekday(n, read.weekday, position, slot, line, tensColumn);
        markerMonth = static_cast<int16_t>(slot);
        markerDay = static_cast<int16_t>(number);
        if (!locateMarkedDay() || markerLine != line || markerColumn != tensColumn) {
            fail() << "slot " << slot << " day " << number << " not located at line " << line
                   << " column " << tensColumn;
        }
        ++expected_;
    }

    void checkEnd() {
        if (!ok()) {
            return;
        }
        if (expected_ != span_.end) {
            fail() << "page ends before day " << expected_ << " instead of " << span_.end;
            return;
        }
        int digitsOnPage = 0;
        for (const char c : yearGrid) {
            digitsOnPage += cp1252::isDigit(c) ? 1 : 0;
        }
        if (digitsOnPage != digitsInCells_) {
            fail() << (digitsOnPage - digitsInCells_) << " digits outside the cells";
        }
    }

  private:
    bool ok() const { return !failed_; }
    std::ostringstream& fail() {
        failed_ = true;
        return fault_;
    }

    // The day number of a date of the page's kind. A Hebrew conversion walks up to 500 years
    // to the year's start: the page's year start is taken once and the days into the year
    // added, as convert() itself does.
    int32_t dayNumberOfCell(const KindDate& date) const {
        if (page_.kind == HEBREW) {
            return hebrewYearStartOfPage_ + hebrewDaysIntoYear(date.year, date.month, date.day);
        }
        return dayNumberOf(page_.kind, date);
    }

    void checkWeekday(int32_t n, int16_t weekday, int position, int slot, int line,
                      int tensColumn) {
        if (page_.kind == REPUBLICAN) {
            republicanDateOf(n);
            const int dayOfDecade = dstDay % 10 == 0 ? 10 : dstDay % 10;
            const int expectedPosition = dstMonth == 13 ? dstDay : dayOfDecade;
            if (dstMonth != slot || position != expectedPosition || weekday != position) {
                fail() << "Republican day " << dstMonth << "-" << dstDay << " at slot " << slot
                       << " position " << position << ", decoded weekday " << weekday;
            }
            return;
        }
        const int truth = sundayBasedWeekday(n);
        if (weekday != truth || position != displayedPosition(truth, page_.mondayFirst)) {
            fail() << "day " << n << " (weekday " << truth << ") at position " << position
                   << " of line " << line << " column " << tensColumn << ", decoded weekday "
                   << weekday;
        }
    }

    PageSetup page_;
    PageSpan span_;
    int32_t expected_ = 0;
    int32_t hebrewYearStartOfPage_ = 0;
    int digitsInCells_ = 0;
    bool failed_ = false;
    std::ostringstream fault_;
};

// Seven-day page: bands of 9 lines, three blocks of seven cells on six rows; a fifth band
// holds its month in block 1, slot 13.
void readWeekPage(PageReader& reader) {
    const int lines = layoutLines[viewCalendar];
    for (int band = 0; band * 9 < lines; ++band) {
        for (int k = 0; k < 3; ++k) {
            const int slot = band < 4 ? 3 * band + k + 1 : (k == 1 ? 13 : 0);
            for (int row = 0; row < 6; ++row) {
                for (int p = 1; p <= 7; ++p) {
                    reader.readCell(9 * band + 3 + row, 24 * k + 3 * p - 1, slot, p);
                }
            }
        }
    }
}

// Republican page: six bands of two months of three décades, then the complementary days
// on line 39, units at columns 28, 31, .. 43.
void readRepublicanPage(PageReader& reader) {
    for (int band = 0; band < 6; ++band) {
        for (int k = 0; k < 2; ++k) {
            for (int row = 0; row < 3; ++row) {
                for (int q = 1; q <= 10; ++q) {
                    reader.readCell(6 * band + 3 + row, 32 * k + 3 * q + 1, 2 * band + k + 1, q);
                }
            }
        }
    }
    for (int n = 1; n <= 6; ++n) {
        reader.readCell(39, 27 + 3 * (n - 1), 13, n);
    }
}

std::string faultOfPage(const PageSetup& page) {
    showPage(page);
    PageReader reader(page);
    reader.checkMargins();
    if (page.kind == REPUBLICAN) {
        readRepublicanPage(reader);
    } else {
        readWeekPage(reader);
    }
    reader.checkEnd();
    return reader.fault();
}

class PageSweepTest : public LayoutTest, public ::testing::WithParamInterface<SweepRange> {};

TEST_P(PageSweepTest, EveryCellHoldsTheNextDayAtItsWeekday) {
    const SweepRange& range = GetParam();
    for (int year = range.firstYear; year <= range.lastYear; ++year) {
        for (const bool french : {false, true}) {
            const PageSetup page{range.kind, static_cast<uint16_t>(year), range.mondayFirst, french,
                                 range.oldStyle};
            ASSERT_EQ(faultOfPage(page), "") << page;
        }
    }
}

std::vector<SweepRange> sweepRanges() {
    const SweepRange kinds[] = {
        {"Standard", GREGORIAN_STANDARD, 1, 5000, false, false},
        {"France", GREGORIAN_FRANCE, 1, 5000, false, false},
        {"Britain", GREGORIAN_UK, 1, 5000, false, false},
        {"BritainOldStyle", GREGORIAN_UK, 1, 1751, true, false},
        {"Julian", JULIAN, 1, 5000, false, false},
        {"Hebrew", HEBREW, 3764, 8761, false, false},
        {"Islamic", ISLAMIC, 1, 4513, false, false},
        {"Republican", REPUBLICAN, 1, 14, false, false},
    };
    std::vector<SweepRange> ranges;
    for (const SweepRange& range : kinds) {
        ranges.push_back(range);
        SweepRange monday = range;
        monday.mondayFirst = true;
        ranges.push_back(monday);
    }
    return ranges;
}

INSTANTIATE_TEST_SUITE_P(AllPages, PageSweepTest, ::testing::ValuesIn(sweepRanges()),
                         [](const auto& test) {
                             return std::string(test.param.name) +
                                    (test.param.mondayFirst ? "MondayFirst" : "SundayFirst");
                         });

} // namespace
