// The Chinese lunisolar calendar from a table of its years, written at build time from ICU
// (tools/icu_calendar_tables): each year's first day, which of its months have 30 days and
// the month its leap month follows. A date is found from the year's row in a few steps,
// without walking the days.

#include "engine/chinese.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"

namespace {

struct ChineseYearRow {
    int32_t firstDay;    // the day number of its first day, 1 of month 1
    uint16_t longMonths; // bit i: the year's month i from 0, the leap month counted, has 30 days
    int16_t leapMonth;   // the month its leap month follows, or 0
};

#include "engine/generated/chinese_years.inc"

constexpr int yearsInTable = lastChineseYear - firstChineseYear + 1;
// The row after the last year holds the first day of the next year alone.
static_assert(std::size(chineseYears) == yearsInTable + 1);

constexpr int16_t shortMonthDays = 29;
constexpr int16_t monthsInCommonYear = 12;
// The mean solar year, in ten-thousandths of a day, that the new year keeps to within a month.
constexpr int64_t meanYearTenThousandths = 3652422;
constexpr int64_t tenThousand = 10000;

const ChineseYearRow* rowOf(int16_t year) {
    if (year < firstChineseYear || year > lastChineseYear) {
        return nullptr;
    }
    return &chineseYears[year - firstChineseYear];
}

int16_t monthsIn(const ChineseYearRow& row) {
    return static_cast<int16_t>(monthsInCommonYear + (row.leapMonth != 0 ? 1 : 0));
}

// The days of the year before its month of index i (from 0): 29 a month and one more for
// each month of 30 days among them.
int32_t daysBeforeMonthIndex(const ChineseYearRow& row, int i) {
    const unsigned earlierMonths = (1U << i) - 1;
    return shortMonthDays * i +
           std::popcount(static_cast<unsigned>(row.longMonths) & earlierMonths);
}

// The index of month m of the year (the leap month when leap): a leap month comes right after
// the month it follows, and pushes the later months one place on. -1 when there is no such
// month.
int monthIndexOf(const ChineseYearRow& row, int16_t m, bool leap) {
    if (m < 1 || m > monthsInCommonYear || (leap && row.leapMonth != m)) {
        return -1;
    }
    return m - 1 + (row.leapMonth != 0 && (leap || m > row.leapMonth) ? 1 : 0);
}

int16_t monthLengthAt(const ChineseYearRow& row, int i) {
    return static_cast<int16_t>(shortMonthDays + ((row.longMonths >> i) & 1U));
}

// The row of the year that holds day n: the mean year puts n in its year or next to it.
int yearIndexOf(int32_t n) {
    const int64_t daysIn = n - chineseYears[0].firstDay;
    int index = static_cast<int>(daysIn * tenThousand / meanYearTenThousandths);
    if (index >= yearsInTable) {
        index = yearsInTable - 1;
    }
    while (n < chineseYears[index].firstDay) {
        --index;
    }
    while (n >= chineseYears[index + 1].firstDay) {
        ++index;
    }
    return index;
}

// Stems and branches from the cycle's first year, jiazi, which 4 and 1984 were (the
// sexagenary cycle as Wikipedia's "Sexagenary cycle" counts it).
constexpr int16_t yearOfCycleStart = 4;
constexpr int16_t stemCount = 10;
constexpr int16_t branchCount = 12;
constexpr std::array<const char*, stemCount> stemNames = {"jia", "yi",   "bing", "ding", "wu",
                                                          "ji",  "geng", "xin",  "ren",  "gui"};
constexpr std::array<const char*, branchCount> branchNames = {
    "zi", "chou", "yin", "mao", "chen", "si", "wu", "wei", "shen", "you", "xu", "hai"};
constexpr std::array<const char*, branchCount> englishAnimals = {
    "Rat",   "Ox",   "Tiger",  "Rabbit",  "Dragon", "Snake",
    "Horse", "Goat", "Monkey", "Rooster", "Dog",    "Pig"};
constexpr std::array<const char*, branchCount> frenchAnimals = {
    "Rat",    "Buffle",        "Tigre", "Lapin", "Dragon", "Serpent",
    "Cheval", "Chèvre"_cp1252, "Singe", "Coq",   "Chien",  "Cochon"};

int16_t floorModulo(int32_t a, int16_t b) {
    return static_cast<int16_t>((a % b + b) % b);
}

} // namespace

std::optional<ChineseDate> chineseDateOf(int32_t n) {
    if (n < chineseYears[0].firstDay || n >= chineseYears[yearsInTable].firstDay) {
        return std::nullopt;
    }
    const int index = yearIndexOf(n);
    const ChineseYearRow& row = chineseYears[index];
    const int32_t dayOfYear = n - row.firstDay; // from 0
    // Months have 29 days at least, so day k lies in month k div 29 at the latest, and at most
    // two months before it.
    int month = std::min<int>(dayOfYear / shortMonthDays, monthsIn(row) - 1);
    while (daysBeforeMonthIndex(row, month) > dayOfYear) {
        --month;
    }
    const int16_t leap = row.leapMonth;
    const bool isLeap = leap != 0 && month == leap;
    const int16_t number = static_cast<int16_t>(leap != 0 && month >= leap ? month : month + 1);
    return ChineseDate{static_cast<int16_t>(firstChineseYear + index), number, isLeap,
                       static_cast<int16_t>(dayOfYear - daysBeforeMonthIndex(row, month) + 1)};
}

std::optional<int32_t> dayNumberOfChinese(const ChineseDate& date) {
    const ChineseYearRow* row = rowOf(date.year);
    if (row == nullptr) {
        return std::nullopt;
    }
    const int index = monthIndexOf(*row, date.month, date.leapMonth);
    if (index < 0 || date.day < 1 || date.day > monthLengthAt(*row, index)) {
        return std::nullopt;
    }
    return row->firstDay + daysBeforeMonthIndex(*row, index) + date.day - 1;
}

int32_t chineseDayNumberOf(int32_t y, int32_t month, bool leapMonth, int32_t d) {
    constexpr int32_t noDay = 0;
    constexpr int32_t firstYearRead = 1; // year 0 began before day 1
    if (y < firstYearRead || y > lastChineseYear || d < 1) {
        return noDay;
    }
    const ChineseYearRow& row = chineseYears[y - firstChineseYear];
    const int index = monthIndexOf(row, static_cast<int16_t>(month), leapMonth);
    if (index < 0 || d > monthLengthAt(row, index)) {
        return noDay;
    }
    const int32_t n = row.firstDay + daysBeforeMonthIndex(row, index) + d - 1;
    return n <= lastDayHandled ? n : noDay;
}

int16_t chineseLeapMonthOf(int16_t year) {
    const ChineseYearRow* row = rowOf(year);
    return row == nullptr ? int16_t{0} : row->leapMonth;
}

int16_t chineseMonthLength(int16_t year, int16_t month, bool leapMonth) {
    const ChineseYearRow* row = rowOf(year);
    const int index = row == nullptr ? -1 : monthIndexOf(*row, month, leapMonth);
    return index < 0 ? int16_t{0} : monthLengthAt(*row, index);
}

int16_t chineseDaysInYear(int16_t year) {
    const ChineseYearRow* row = rowOf(year);
    return row == nullptr ? int16_t{0} : static_cast<int16_t>(row[1].firstDay - row->firstDay);
}

Sexagenary sexagenaryOf(int16_t chineseYear) {
    const int32_t sinceCycleStart = chineseYear - yearOfCycleStart;
    return {static_cast<int16_t>(floorModulo(sinceCycleStart, stemCount) + 1),
            static_cast<int16_t>(floorModulo(sinceCycleStart, branchCount) + 1)};
}

const char* stemName(int16_t stem) {
    return stem >= 1 && stem <= stemCount ? stemNames[stem - 1] : "";
}

const char* branchName(int16_t branch) {
    return branch >= 1 && branch <= branchCount ? branchNames[branch - 1] : "";
}

const char* animalName(int16_t branch, int16_t inLanguage) {
    if (branch < 1 || branch > branchCount) {
        return "";
    }
    return (inLanguage == FRENCH ? frenchAnimals : englishAnimals)[branch - 1];
}

const char* calendarTablesIcuRelease() {
    return tablesIcuRelease;
}
