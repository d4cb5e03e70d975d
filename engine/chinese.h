#pragma once
// The Chinese lunisolar calendar, as ICU's `chinese` calendar reckons it: months from one new
// moon to the next, of 29 or 30 days, twelve in a year or thirteen with a leap month, which
// takes the number of the month it follows. A year is numbered by the Gregorian year in which
// it begins and named by its place in the sixty-year cycle.

#include <cstdint>
#include <optional>

struct ChineseDate {
    int16_t year; // the Gregorian year in which the Chinese year begins
    int16_t month;
    bool leapMonth;
    int16_t day;
    bool operator==(const ChineseDate&) const = default;
};

// Year 0 holds day 1, year 5000 the last day handled; the years between them are in the table.
inline constexpr int16_t firstChineseYear = 0;
inline constexpr int16_t lastChineseYear = 5000;

// nullopt before the first day of firstChineseYear or after the last day of lastChineseYear.
std::optional<ChineseDate> chineseDateOf(int32_t n);
// nullopt for a date that the calendar does not have.
std::optional<int32_t> dayNumberOfChinese(const ChineseDate& date);
// The same as a plain number for the hot path of a batch of dates: 0 also for a year outside
// those read (1 to lastChineseYear) and for a day past the last day handled.
int32_t chineseDayNumberOf(int32_t y, int32_t month, bool leapMonth, int32_t d);
// The month a leap month follows in the year, 0 when the year has none.
int16_t chineseLeapMonthOf(int16_t year);
// 29 or 30, or 0 when the year has no such month.
int16_t chineseMonthLength(int16_t year, int16_t month, bool leapMonth);
// 353 to 385, or 0 outside the years of the table.
int16_t chineseDaysInYear(int16_t year);

// The place of a year in the sixty-year cycle: its heavenly stem, 1 (jia) to 10 (gui), and its
// earthly branch, 1 (zi, the Rat) to 12 (hai, the Pig).
struct Sexagenary {
    int16_t stem;
    int16_t branch;
    bool operator==(const Sexagenary&) const = default;
};
Sexagenary sexagenaryOf(int16_t chineseYear);
// In pinyin without tones, as the year's name joins them ("bing" and "wu", "bingwu").
const char* stemName(int16_t stem);
const char* branchName(int16_t branch);
// The branch's animal in ENGLISH or FRENCH, a code-page-1252 string.
const char* animalName(int16_t branch, int16_t inLanguage);

// The ICU release that the tables of the Chinese and Umm al-Qura calendars were written from.
const char* calendarTablesIcuRelease();
