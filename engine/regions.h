#pragma once
// The civil calendar of a place: when it left the Julian calendar, the calendar of its own
// that it kept for a while, and how it numbered its years (the day its year began).
//
// A region's dates are pure functions of a day number: the region counts in one calendar up
// to each change and in the next one from the day after, so the dates between the two are
// dropped. Years are counted from 1 January, as the other calendars count them; the legal
// year is the one the region itself wrote.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/calendar.h"

enum class RegionCalendar : int16_t {
    julian,
    gregorian,
    // Sweden's of 1700 to 1712: the Julian calendar without the leap day of 1700, a day ahead
    // of it, until 30 February 1712 brought it back.
    swedish,
};

// The day a region's numbered year began, and which calendar year a date before it belongs to.
enum class NewYearStyle : int16_t {
    january1,
    march25England, // 25 March; 1 January to 24 March close the year before (Florence too)
    march25Pisa,    // 25 March of the year before; 25 March to 31 December open the next year
    march1,         // 1 March; January and February close the year before (Venice)
    easter,         // Easter Sunday; the days before it close the year before
    december25,     // 25 December; the last week of December opens the next year
    september1,     // 1 September; September to December open the next year
};

// The region counts in `to` from firstDate, the day after lastDate of the calendar before.
struct CalendarChange {
    KindDate lastDate;
    KindDate firstDate;
    RegionCalendar to;
};

// A New Year style in force for the dates of calendar years up to lastYear.
struct NewYearPeriod {
    int16_t lastYear;
    NewYearStyle style;
};
inline constexpr int16_t noLastYear = INT16_MAX;

inline constexpr std::size_t mostChanges = 3;
inline constexpr std::size_t mostNewYearPeriods = 3;

struct Region {
    std::string_view code; // ISO 3166-1, or ISO 3166-2 for a part
    const char* english;   // code-page-1252 names
    const char* french;
    RegionCalendar firstCalendar; // before any change
    std::array<CalendarChange, mostChanges> changes{};
    std::size_t changeCount = 0;
    std::array<NewYearPeriod, mostNewYearPeriods> newYears{};
    std::size_t newYearCount = 0;
    const char* calendarSource = ""; // where the dates of the changes come from
    const char* newYearSource = "";  // and the New Year styles, when not all 1 January
};

// Every region, in the order `dayglass-cli regions` lists them.
std::span<const Region> regionTable();
// The region of a code in any case, or nullptr.
const Region* findRegion(std::string_view code);

// The change into the Gregorian calendar, or nullptr for a region that never used the Julian
// calendar.
const CalendarChange* gregorianChangeOf(const Region& region);
// The change into the region's own calendar and the change out of it, or nullptr.
const CalendarChange* ownCalendarChangeOf(const Region& region);

struct RegionDate {
    KindDate date;
    RegionCalendar calendar;
};
// The region's date of day number n (1 to lastDayHandled).
RegionDate regionDateOf(const Region& region, int32_t n);
// The day number of a date of the region, or nothing when the region had no such date (a
// dropped day, a day its calendar lacked, or a year outside 1 to 5000).
std::optional<int32_t> regionDayNumberOf(const Region& region, KindDate date);

// The year the region wrote for its date of day n.
int16_t legalYearOf(const Region& region, const KindDate& date, int32_t n);
// The style in force for a date of calendar year y.
NewYearStyle newYearStyleIn(const Region& region, int16_t y);
// "1749/50" for a year y written as legal year legal, "1699/1700" across a century; empty
// when the two agree.
std::string dualYear(int16_t y, int16_t legal);

// "julian", "gregorian", "swedish".
std::string_view regionCalendarName(RegionCalendar calendar);
// "1 January", "25 March (England)", ...
std::string_view newYearStyleName(NewYearStyle style);

// Easter Sunday of year y by the Julian computus, as a Julian date.
KindDate julianEasterSunday(int16_t y);

// The region whose civil year the desktop page shows instead of viewCalendar's, or nullptr.
extern const Region* viewRegion;

// The Julian date of day number n.
KindDate julianDateOfDay(int32_t n);

// --- The month of a region's year as a page shows it. ---------------------------------------
struct RegionMonth {
    int16_t firstDay = 0; // 0 when the region dropped the whole month
    int16_t lastDay = 0;
    int16_t gapLastBefore = 0; // the dropped dates lastBefore + 1 .. firstAfter - 1
    int16_t gapFirstAfter = 0; // within the month; 0 when none
    int32_t firstDayNumber = 0;
};
RegionMonth regionMonthOf(const Region& region, int16_t y, int16_t m);
