// Writes, at build time, the tables of the two calendars that rest on astronomy and on
// announcements, from ICU's `chinese` and `islamic-umalqura` calendars: the engine compiles
// them in and needs no ICU when it runs.
//
// icu_calendar_tables CHINESE_OUTPUT UMM_AL_QURA_OUTPUT
//
// Each table row is a year: the day number of its first day, a bit per month that has 30 days
// (bit 0 the first month) and, for the Chinese calendar, the number of the month that a leap
// month follows (0 in a year without one). The tool checks what it reads as it goes (months
// of 29 or 30 days, one after the other, each year's months in their order) and fails on any
// surprise rather than write a table that the engine would trust.

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The engine's day 1, 1 January 1 (Julian), is Julian Day 1721424; ICU counts milliseconds
// from 1 January 1970, Julian Day 2440588.
constexpr int32_t julianDayBeforeDayOne = 1721423;
constexpr int32_t julianDayOfUnixEpoch = 2440588;
constexpr double millisecondsPerDay = 86400000.0;

// ICU numbers a Chinese year from 2637 BC; the engine by the Gregorian year it begins in.
constexpr int32_t chineseExtendedYearOfYearZero = 2637;
// Year 0 holds day 1; year 5000 the last day handled, 31 December 5000.
constexpr int32_t firstChineseYear = 0;
constexpr int32_t lastChineseYear = 5000;

// The years of ICU's table of announced Umm al-Qura months (UMALQURA_YEAR_START and
// UMALQURA_YEAR_END in ICU4C's islamcal.cpp); outside them ICU counts the civil calendar.
constexpr int32_t firstAnnouncedYear = 1300;
constexpr int32_t lastAnnouncedYear = 1600;

// The Chinese months of 1901 to 2100 that begin a day off in ICU, as Gregorian dates: ICU's
// first day, then the day of the new moon in China's time (UTC+8 from 1929, Beijing mean
// time before), computed with PyEphem (tools/chinese_new_moons.py). The Hong Kong
// Observatory's Gregorian-Lunar conversion tables (1901 to 2100) name 28 September 2057 as
// a new moon so close to midnight that its day is uncertain by a few minutes' error.
struct GregorianDate {
    int32_t year;
    int32_t month;
    int32_t day;
};
struct CorrectedMonthStart {
    GregorianDate icu;
    GregorianDate newMoon;
};
constexpr CorrectedMonthStart correctedMonthStarts[] = {
    {{1906, 4, 24}, {1906, 4, 23}}, // new moon 23 April 16:06 UTC
    {{1954, 2, 4}, {1954, 2, 3}},   // 3 February 15:55 UTC
    {{1955, 2, 23}, {1955, 2, 22}}, // 22 February 15:54 UTC
    {{1999, 1, 18}, {1999, 1, 17}}, // 17 January 15:46 UTC
    {{2012, 8, 18}, {2012, 8, 17}}, // 17 August 15:54 UTC
    {{2018, 11, 7}, {2018, 11, 8}}, // 7 November 16:02 UTC
    {{2027, 2, 7}, {2027, 2, 6}},   // 6 February 15:56 UTC
    {{2030, 2, 2}, {2030, 2, 3}},   // 2 February 16:07 UTC
    {{2057, 9, 29}, {2057, 9, 28}}, // 28 September 15:59 UTC
    {{2070, 3, 13}, {2070, 3, 12}}, // 12 March 15:51 UTC
};

// The Chinese years of 1901 to 2100 whose leap month ICU numbers otherwise than the rule of
// the major solar terms (PyEphem, tools/chinese_new_moons.py): in each a major term falls a
// few minutes after midnight in China on a month's first day, which ICU counts to the month
// before. The Hong Kong Observatory's and the Purple Mountain Observatory's published
// calendars give the rule's leap months. The months begin where ICU has them; only which one
// is the leap month, and so the numbers of those between, changes.
struct CorrectedLeapMonth {
    int32_t year;
    int32_t icuLeapMonth;
    int32_t leapMonth;
};
constexpr CorrectedLeapMonth correctedLeapMonths[] = {
    {1917, 3, 2}, // leap month 2 from 23 March; term 21 April 00:03 in China
    {1922, 6, 5}, // leap month 5 from 25 June; term 24 July 00:06 in China
    {1987, 7, 6}, // leap month 6 from 26 July; term 24 August 00:10 in China
};

constexpr int32_t shortMonth = 29;
constexpr int32_t longMonth = 30;
constexpr int32_t lastMonthOfYear = 12;

void check(bool condition, const std::string& what) {
    if (!condition) {
        throw std::runtime_error(what);
    }
}

void checkStatus(UErrorCode status, const char* what) {
    check(U_SUCCESS(status), std::string(what) + ": " + u_errorName(status));
}

std::unique_ptr<icu::Calendar> calendarOf(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale(("@calendar=" + std::string(name)).c_str()),
        status));
    checkStatus(status, name);
    return calendar;
}

struct IcuDate {
    int32_t extendedYear;
    int32_t month; // from 1
    bool leapMonth;
    int32_t day;
};

IcuDate icuDateOf(icu::Calendar& calendar, int32_t dayNumber) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(
        (static_cast<double>(dayNumber + julianDayBeforeDayOne) - julianDayOfUnixEpoch) *
            millisecondsPerDay,
        status);
    const IcuDate date{
        calendar.get(UCAL_EXTENDED_YEAR, status), calendar.get(UCAL_MONTH, status) + 1,
        calendar.get(UCAL_IS_LEAP_MONTH, status) != 0, calendar.get(UCAL_DATE, status)};
    checkStatus(status, "reading a date");
    return date;
}

// The days of the month of the date that the calendar was last set to.
int32_t daysInMonthOfDate(icu::Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t days = calendar.getActualMaximum(UCAL_DATE, status);
    checkStatus(status, "reading a month's length");
    return days;
}

// The days of the Chinese month that begins on day monthStart: 29 when the day 29 days on
// is the first of a month, else 30. The caller then finds the next month's first day where
// the length puts it, so a day on which ICU's date goes astray cannot mislead; and this
// costs a fraction of ICU's own month length, which works out the month's new moons again.
int32_t chineseMonthDays(icu::Calendar& chinese, int32_t monthStart) {
    return icuDateOf(chinese, monthStart + shortMonth).day == 1 ? shortMonth : longMonth;
}

int32_t dayNumberOfMonthStart(icu::Calendar& calendar, int32_t extendedYear, int32_t month) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.clear();
    calendar.set(UCAL_EXTENDED_YEAR, extendedYear);
    calendar.set(UCAL_MONTH, month - 1);
    calendar.set(UCAL_DATE, 1);
    const int32_t julianDay = calendar.get(UCAL_JULIAN_DAY, status);
    checkStatus(status, "finding a month's start");
    return julianDay - julianDayBeforeDayOne;
}

struct YearRow {
    int32_t firstDay;
    uint32_t longMonths;
    int32_t leapMonth;
};

std::string yearContext(int32_t year) {
    return "year " + std::to_string(year);
}

// Walks the Chinese calendar a month at a time from the first day of year 0 to the first day
// of the year after the last: one row per year, then the next year's first day alone.
std::vector<YearRow> chineseYears() {
    const std::unique_ptr<icu::Calendar> chinese = calendarOf("chinese");
    int32_t monthStart =
        dayNumberOfMonthStart(*chinese, chineseExtendedYearOfYearZero + firstChineseYear, 1);
    std::vector<YearRow> rows;
    for (int32_t year = firstChineseYear; year <= lastChineseYear + 1; ++year) {
        const IcuDate newYear = icuDateOf(*chinese, monthStart);
        check(newYear.extendedYear - chineseExtendedYearOfYearZero == year && newYear.month == 1 &&
                  !newYear.leapMonth && newYear.day == 1,
              "Chinese " + yearContext(year) + ": no new year where expected");
        YearRow row{monthStart, 0, 0};
        rows.push_back(row);
        if (year > lastChineseYear) {
            break;
        }
        IcuDate month = newYear;
        for (int32_t index = 0;; ++index) {
            check(index <= lastMonthOfYear, "Chinese " + yearContext(year) + ": too many months");
            const int32_t days = chineseMonthDays(*chinese, monthStart);
            if (days == longMonth) {
                rows.back().longMonths |= 1U << index;
            }
            if (month.leapMonth) {
                check(rows.back().leapMonth == 0,
                      "Chinese " + yearContext(year) + ": two leap months");
                rows.back().leapMonth = month.month;
            }
            monthStart += days;
            const IcuDate next = icuDateOf(*chinese, monthStart);
            if (next.extendedYear != month.extendedYear) {
                break;
            }
            const bool follows = next.leapMonth ? next.month == month.month && !month.leapMonth
                                                : next.month == month.month + 1;
            check(follows && next.day == 1, "Chinese " + yearContext(year) + ": month " +
                                                std::to_string(next.month) + " out of order");
            month = next;
        }
    }
    return rows;
}

// The engine's day number of a Gregorian date after the reform.
int32_t dayNumberOfGregorian(const GregorianDate& date) {
    const std::unique_ptr<icu::Calendar> gregorian = calendarOf("gregorian");
    return dayNumberOfMonthStart(*gregorian, date.year, date.month) + date.day - 1;
}

int32_t monthDaysAt(const YearRow& row, int32_t index) {
    return shortMonth + static_cast<int32_t>((row.longMonths >> index) & 1U);
}

void setMonthDays(YearRow& row, int32_t index, int32_t days, const std::string& context) {
    check(days == shortMonth || days == longMonth,
          context + ": a month of " + std::to_string(days) + " days");
    row.longMonths = (row.longMonths & ~(1U << index)) | (days == longMonth ? 1U << index : 0U);
}

int32_t monthsOf(const YearRow& row) {
    return lastMonthOfYear + (row.leapMonth != 0 ? 1 : 0);
}

// Moves the first day of a month from where ICU has it to the day of its new moon: the month
// before it and the month itself each change length by the day, and when it is a year's first
// month, so does the year's first day.
void correctMonthStart(std::vector<YearRow>& rows, const CorrectedMonthStart& correction) {
    const int32_t icuDay = dayNumberOfGregorian(correction.icu);
    const int32_t newMoonDay = dayNumberOfGregorian(correction.newMoon);
    const std::string context = "Chinese month of day " + std::to_string(icuDay);
    const auto after =
        std::upper_bound(rows.begin(), rows.end(), icuDay,
                         [](int32_t day, const YearRow& row) { return day < row.firstDay; });
    check(after != rows.begin() && after != rows.end(), context + ": outside the table");
    const auto row = std::prev(after);
    int32_t monthStart = row->firstDay;
    int32_t index = 0;
    while (monthStart < icuDay) {
        monthStart += monthDaysAt(*row, index++);
    }
    check(monthStart == icuDay, context + ": no month begins there");
    const int32_t shift = icuDay - newMoonDay;
    if (index == 0) {
        check(row != rows.begin(), context + ": the table's first year");
        const auto before = std::prev(row);
        const int32_t last = monthsOf(*before) - 1;
        setMonthDays(*before, last, monthDaysAt(*before, last) - shift, context);
        row->firstDay = newMoonDay;
    } else {
        setMonthDays(*row, index - 1, monthDaysAt(*row, index - 1) - shift, context);
    }
    setMonthDays(*row, index, monthDaysAt(*row, index) + shift, context);
}

// Makes another month of a year its leap month. The month lengths are kept by the months'
// places in the year, which do not move.
void correctLeapMonth(std::vector<YearRow>& rows, const CorrectedLeapMonth& correction) {
    const std::string context = "Chinese " + yearContext(correction.year);
    const auto index = static_cast<std::size_t>(correction.year - firstChineseYear);
    check(index < rows.size() - 1, context + ": outside the table");
    YearRow& row = rows[index];
    // A release that numbers the year by the rule needs nothing done.
    check(row.leapMonth == correction.icuLeapMonth || row.leapMonth == correction.leapMonth,
          context + ": leap month " + std::to_string(row.leapMonth) + ", not " +
              std::to_string(correction.icuLeapMonth));
    row.leapMonth = correction.leapMonth;
}

// The announced years of Umm al-Qura, then the first day of the year after them: the years
// before and after them follow the civil calendar, which the engine counts itself.
std::vector<YearRow> ummAlQuraYears() {
    const std::unique_ptr<icu::Calendar> ummAlQura = calendarOf("islamic-umalqura");
    const std::unique_ptr<icu::Calendar> civil = calendarOf("islamic-civil");
    std::vector<YearRow> rows;
    for (int32_t year = firstAnnouncedYear; year <= lastAnnouncedYear + 1; ++year) {
        rows.push_back({dayNumberOfMonthStart(*ummAlQura, year, 1), 0, 0});
        if (year > lastAnnouncedYear) {
            break;
        }
        int32_t monthStart = rows.back().firstDay;
        for (int32_t month = 1; month <= lastMonthOfYear; ++month) {
            const IcuDate first = icuDateOf(*ummAlQura, monthStart);
            check(first.extendedYear == year && first.month == month && first.day == 1,
                  "Umm al-Qura " + yearContext(year) + ": month " + std::to_string(month) +
                      " not where expected");
            const int32_t days = daysInMonthOfDate(*ummAlQura);
            check(days == shortMonth || days == longMonth, "Umm al-Qura " + yearContext(year) +
                                                               ": a month of " +
                                                               std::to_string(days) + " days");
            if (days == longMonth) {
                rows.back().longMonths |= 1U << (month - 1);
            }
            monthStart += days;
        }
        check(monthStart == dayNumberOfMonthStart(*ummAlQura, year + 1, 1),
              "Umm al-Qura " + yearContext(year) + ": its months do not reach the next year");
    }
    // The civil years on either side meet the announced ones without a gap or an overlap.
    check(rows.front().firstDay == dayNumberOfMonthStart(*civil, firstAnnouncedYear, 1) &&
              rows.back().firstDay == dayNumberOfMonthStart(*civil, lastAnnouncedYear + 1, 1),
          "Umm al-Qura: the announced years do not meet the civil ones");
    return rows;
}

void writeTable(const char* path, const std::string& comment, const std::string& declarations,
                const std::vector<YearRow>& rows, bool withLeapMonths) {
    std::ofstream out(path);
    out << "// " << comment << ".\n// Written by tools/icu_calendar_tables from ICU "
        << U_ICU_VERSION << ": do not edit.\n"
        << declarations;
    constexpr int rowsPerLine = 4;
    int column = 0;
    for (const YearRow& row : rows) {
        out << (column == 0 ? "    " : " ") << '{' << row.firstDay << ", 0x" << std::hex
            << row.longMonths << std::dec;
        if (withLeapMonths) {
            out << ", " << row.leapMonth;
        }
        out << "},";
        if (++column == rowsPerLine) {
            out << '\n';
            column = 0;
        }
    }
    out << (column == 0 ? "" : "\n") << "};\n";
    out.close();
    check(static_cast<bool>(out), std::string("cannot write ") + path);
}

} // namespace

int main(int argc, char** argv) {
    const bool asIcu = argc == 4 && std::strcmp(argv[1], "--as-icu") == 0;
    if (argc != 3 && !asIcu) {
        std::fputs("usage: icu_calendar_tables [--as-icu] CHINESE_OUTPUT UMM_AL_QURA_OUTPUT\n",
                   stderr);
        return 2;
    }
    const char* chineseOutput = argv[argc - 2];
    const char* ummAlQuraOutput = argv[argc - 1];
    try {
        std::vector<YearRow> chinese = chineseYears();
        if (!asIcu) {
            for (const CorrectedMonthStart& correction : correctedMonthStarts) {
                correctMonthStart(chinese, correction);
            }
            for (const CorrectedLeapMonth& correction : correctedLeapMonths) {
                correctLeapMonth(chinese, correction);
            }
        }
        const std::string release =
            "inline constexpr char tablesIcuRelease[] = \"" + std::string(U_ICU_VERSION) + "\";\n";
        writeTable(chineseOutput,
                   "Chinese years " + std::to_string(firstChineseYear) + " to " +
                       std::to_string(lastChineseYear) + ", then the next year's first day",
                   release + "inline constexpr ChineseYearRow chineseYears[] = {\n", chinese, true);
        writeTable(ummAlQuraOutput,
                   "Announced Umm al-Qura years " + std::to_string(firstAnnouncedYear) + " to " +
                       std::to_string(lastAnnouncedYear) + ", then the next year's first day",
                   "inline constexpr UmmAlQuraYearRow ummAlQuraYears[] = {\n", ummAlQuraYears(),
                   false);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "icu_calendar_tables: %s\n", error.what());
        return 1;
    }
    return 0;
}
