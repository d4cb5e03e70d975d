#pragma once
// The name tables, code-page-1252 byte strings shared by the whole program.

#include <array>
#include <cstdint>

// Month names: entries 0..11 English civil months, 12..23 French civil months,
// 24..35 Republican, 36..47 Islamic, 48..60 Hebrew slots in English, 61..73 in French,
// 74..80 English and 81..87 French weekday abbreviations (these point into
// weekdayAbbreviations, whose contents the week-start commands rotate).
inline constexpr int monthNameCount = 88;
inline constexpr int englishMonthNames = 0;
inline constexpr int frenchMonthNames = 12;
inline constexpr int republicanMonthNames = 24;
inline constexpr int islamicMonthNames = 36;
inline constexpr int englishHebrewMonthNames = 48;
inline constexpr int frenchHebrewMonthNames = 61;
inline constexpr int englishWeekdayAbbreviations = 74;
inline constexpr int frenchWeekdayAbbreviations = 81;
extern const char* const monthNames[monthNameCount];

// Two letters and a terminator each: English at 0..6, French at 7..13, in week order.
inline constexpr int frenchAbbreviationOffset = 7;
using WeekdayAbbreviationTable = std::array<std::array<char, 3>, 14>;
extern WeekdayAbbreviationTable weekdayAbbreviations;

// Weekday names: 0 ".", 1..7 English Sunday..Saturday, 8..14 French,
// 15..24 the ten days of the Republican décade, 25..30 the six complementary days.
inline constexpr int weekdayNameCount = 31;
inline constexpr int frenchWeekdayNames = 7;
inline constexpr int decadeDayNames = 14;
inline constexpr int complementaryDayNames = 24;
extern const char* const weekdayNames[weekdayNameCount];

// The name of each day of the Republican year, the same in both languages: thirty a month from
// 1 Vendémiaire, then the six complementary days (republican_day_names.cpp).
inline constexpr int republicanNamedDays = 366;
extern const char* const republicanDayNames[republicanNamedDays];

// Heading of the complementary days on the year page.
extern const char* const sansculotidesHeading;
// A complementary day in the conversion dialog: day number, name, year.
extern const char* const complementaryDayFormat;

// --- Look-ups by calendar kind and language (ENGLISH or FRENCH). -----------------------------
// The name of month m of a year of the kind: the Hebrew months by slot, 1 Tishri to 13 Elul (the
// slots of a leap year), the Republican month 13 the complementary days. The Islamic and
// Republican months have the same names in both languages; Umm al-Qura takes the Islamic ones.
const char* monthName(int16_t kind, int m, int16_t inLanguage);
// The name of weekday w, 1 Sunday to 7 Saturday; in the Republican calendar the day of the
// décade, 1 to 10, the same in both languages.
const char* weekdayName(int16_t kind, int w, int16_t inLanguage);

// Puts the weekday abbreviations back in their initial, Sunday-first order.
void resetWeekdayAbbreviations();
