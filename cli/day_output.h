#pragma once
// The forms in which the commands write a day: TAB-separated lines or JSON Lines.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "cli/output.h"
#include "cli/results.h"
#include "engine/calendar.h"
#include "engine/observances.h"

enum class Format { text, json };

inline constexpr std::size_t isoDateRoom = 10;   // YYYY-MM-DD
inline constexpr std::size_t dayNumberRoom = 11; // "-2147483648"
// A day line: the day number, its weekday and a separator before each of the seven dates.
inline constexpr std::size_t dayLineRoom =
    dayNumberRoom + 2 + calendarKindCount * (1 + isoDateRoom) + 1;

// YYYY-MM-DD.
void writeIsoDate(Output& out, const KindDate& date);

// {"year":Y,"month":M,"day":D, left open for the caller to add to and close.
void writeJsonDate(Output& out, const KindDate& date);

// writeJsonDate for a date of the kind: a Chinese month by its number, then "leapMonth".
void writeJsonDateOf(Output& out, int16_t kind, const KindDate& date);

// "YEAR<TAB>MONTH<TAB>DAY".
void writeTabbedDate(Output& out, const KindDate& date);

// The observances of a day, when they were asked for.
using ObservancesAsked = const DayObservances*;
// The day in a region's calendar, when one was asked for (cli/region_output.h).
struct RegionDay;
using RegionAsked = const RegionDay*;

// The calendars beyond the seven that a day is written in as text, when asked for, with the
// day's dates in them.
struct LaterCalendars {
    std::span<const int16_t> kinds; // some of laterKinds(), in kind order
    LaterDates dates;
};
using LaterCalendarsAsked = const LaterCalendars*;

// A date of a kind as YYYY-MM-DD.
void writeIsoDateOf(Output& out, int16_t kind, const KindDate& date);

// "N<TAB>W" then the seven dates as YYYY-MM-DD or "-": the day number, its weekday 1 Sunday
// to 7 Saturday, then standard, france, uk, julian, hebrew, islamic, republican, then those
// of the later calendars asked for; with a region, its date and dual year; with
// observances, a TAB and their names in the language joined by "; ", or "-".
void writeDayLine(Output& out, int32_t n, const DatesOfDay& dates,
                  ObservancesAsked observances = nullptr, int16_t inLanguage = ENGLISH,
                  LaterCalendarsAsked later = nullptr, RegionAsked region = nullptr);

// writeDayLine for the days of a sweep, one after another: each line is made from the one
// before, the day number counting on in place and each date rewriting only what changed,
// most days its day; the observances, when asked for, after it.
class DayLines {
  public:
    void write(Output& out, const DaySweep& sweep, ObservancesAsked observances = nullptr,
               int16_t inLanguage = ENGLISH);

  private:
    // Whether the sweep's day has the line kept with only its digits changed.
    bool followsOn(const DaySweep& sweep) const;
    // Changes the line kept, and its copy in the output, to the line of the sweep's day.
    void stepOn(const DaySweep& sweep, char* copy);
    void change(char* copy, std::size_t at, std::string_view text);
    void makeLine(const DaySweep& sweep);

    std::array<char, dayLineRoom> line_{};
    std::size_t size_ = 0;
    int32_t day_ = 0;         // the day of line_; 0 before the first
    int32_t sameShapeTo_ = 0; // line_ keeps its fields and their places up to the day before
    KindDates dates_{};       // the sweep's dates of line_
    std::size_t numberSize_ = 0;
    // Where each date's field starts, 0 for a kind with no date.
    std::array<std::size_t, calendarKindCount> fieldAt_{};
};

// writeDayJson for days one after another: each date's piece up to its day, and from its
// month's name on, is made once a month, its day of the year counted from its new year.
class DayJsonLines {
  public:
    void write(Output& out, int32_t n, const DatesOfDay& dates, const LaterDates& later,
               int16_t inLanguage, ObservancesAsked observances = nullptr,
               RegionAsked region = nullptr);

  private:
    // Text kept again at the start of room of a size known when compiling, for a copy of that
    // size where it fits, as the pieces of every kind's dates do.
    struct RoomedText {
        static constexpr std::size_t room = 64;
        std::string text;
        std::array<char, room> inRoom{};
    };
    struct MonthPiece {
        bool made = false;
        int16_t year = 0; // the month of the date it was made for
        int16_t month = 0;
        RoomedText start;       // ,"KIND":{"year":Y,"month":M,"day":
        RoomedText end;         // ,"monthName":"NAME"}
        int32_t newYearDay = 0; // the day number of the first day of the date's year
    };
    // Room for a date's whole piece: its kind's name, four numbers and its month's name.
    static constexpr std::size_t monthPieceRoom = 256;
    void makeMonthPiece(MonthPiece& month, int16_t kind, const KindDate& date, int32_t n) const;
    static void setRoomed(RoomedText& roomed, std::string_view text);
    // The text at `at`, in room for RoomedText::room bytes at least.
    static char* putRoomed(char* at, const RoomedText& roomed);
    // Whether the line's head of day n is the one kept, its numbers counted on.
    bool stepHead(int32_t n);
    void makeHead(int32_t n);
    std::array<MonthPiece, lastKind> months_{};
    int16_t language_ = -1;
    // The pieces of the line's head before and after its weekday's, of day_:
    // {"dayNumber":N and ,"isoWeekDate":"YYYY-Www-D","julianDayNumber":J, each in room of a
    // size known when compiling, each day its numbers counted on in place.
    static constexpr std::size_t headPieceRoom = 64;
    struct HeadPiece {
        std::array<char, headPieceRoom> text{};
        std::size_t size = 0;
    };
    HeadPiece dayNumberPiece_;
    HeadPiece weekPiece_;
    int32_t day_ = 0; // 0 before the first
};

// "day<TAB>N<TAB>WEEKDAY" (with observances, a TAB and their names as above), then one line
// per kind, the seven and the later ones asked for: its name, then YEAR MONTH DAY and the
// month's name, or "-"; then "iso-week<TAB>YYYY-Www-D<TAB>julian-day<TAB>JDN<TAB>day-of-year"
// and the day of the year in each of those kinds, or "-"; with a region, its line last.
// Names in the language.
void writeDayBlock(Output& out, int32_t n, const DatesOfDay& dates, int16_t inLanguage,
                   ObservancesAsked observances = nullptr, LaterCalendarsAsked later = nullptr,
                   RegionAsked region = nullptr);

// {"dayNumber":N,"weekday":W,"weekdayName":"...","isoWeekDate":"YYYY-Www-D",
// "julianDayNumber":J,"standard":{"year":Y,"month":M,"day":D,"dayOfYear":K,
// "monthName":"..."},...,"republican":null, then every later kind the same way, "persian"
// to "indian"; with a region, its "region" object; with observances,
// "observances":[{"tradition":"jewish","name":"..."},...] last. Names in the language.
// later holds the dates of every later kind.
void writeDayJson(Output& out, int32_t n, const DatesOfDay& dates, const LaterDates& later,
                  int16_t inLanguage, ObservancesAsked observances = nullptr,
                  RegionAsked region = nullptr);

// The same object alone, without observances or the line's end, for a writer that holds it
// within an object of its own.
void writeDayJsonObject(Output& out, int32_t n, const DatesOfDay& dates, int16_t inLanguage);

// The name of an observance in a language, in UTF-8, and as a JSON string.
const std::string& observanceNameUtf8(const Observance& observance, int16_t lang);
const std::string& observanceNameJson(const Observance& observance, int16_t lang);

// A date past the last day handled: "beyond-limit" and the last day handled in the kind
// asked for, as YEAR MONTH DAY or {"beyondLimit":{"year":Y,"month":M,"day":D}}.
void writeBeyondLimit(Output& out, Format format, const KindDate& lastDay);

// Text as a JSON string: quoted, with quotes, backslashes and control characters escaped.
std::string jsonString(std::string_view text);

// A refused input line: "refused<TAB>REASON" or {"refused":"REASON"}.
void writeRefused(Output& out, Format format, std::string_view reason);
