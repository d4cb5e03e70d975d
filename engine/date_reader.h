#pragma once
// The date reader: a date as written, in a GEDCOM file's DATE value (versions 5.5.1 and 7.0)
// or as people write it in English or French ("11 Feb 1731/2", "Thursday 11 February 1731",
// "23/6 Nov/Dec 1907", "3 brumaire an II", "15 Nisan 5785", "1 Ramadan 1446", "1995-03-15"),
// read into the days it can stand for. One grammar serves every caller; it keeps no state,
// allocates nothing and leaves the date registers as it found them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

struct Region;

// How a text is written. A GEDCOM value without a calendar is Gregorian; free text gives a
// reading in every calendar its words fit.
enum class DateSyntax : int8_t { freeText, gedcom551, gedcom70 };

// The calendar a reading counts in. The Gregorian calendar is carried back before 1582
// (as ISO 8601 and GEDCOM count it); the Julian one runs on after its reforms.
// swedish: Sweden's own calendar of 1700 to 1712, a day ahead of the Julian one;
// ummAlQura: the Islamic months as Saudi Arabia's calendar announces them.
enum class ReadingCalendar : int8_t {
    gregorian,
    julian,
    hebrew,
    islamic,
    republican,
    swedish,
    persian,
    ummAlQura,
    ethiopic,
    coptic,
    indian,
    chinese,
};

enum class DateQualifier : int8_t {
    none,
    about,
    calculated,
    estimated,
    before,
    after,
    between, // BET ... AND ...
    from,    // FROM ... alone
    to,      // TO ... alone
    fromTo,  // FROM ... TO ...
    interpreted,
};

enum class WeekdayAgreement : int8_t { notWritten, agrees, disagrees };

struct DateReading {
    ReadingCalendar calendar = ReadingCalendar::gregorian;
    // The region whose calendar and New Year read the date, or nullptr: the United Kingdom
    // for the British Old Style year from 25 March when no region was given.
    const Region* region = nullptr;
    DateQualifier qualifier = DateQualifier::none;
    // The day numbers of the first and last day the date names: the same for a day, a
    // month's or year's first and last for a month or year alone, a range's ends.
    int32_t first = 0;
    int32_t last = 0;
    WeekdayAgreement weekday = WeekdayAgreement::notWritten;
    bool operator==(const DateReading&) const = default;
};

// What a GEDCOM check reports. The reader notes the problems of the text it was given.
enum class DateProblem : uint8_t {
    noSuchDay,             // 30 FEB 1900, 30 ADR of a common year
    adrInCommonYear,       // GEDCOM 7.0 writes a common year's one Adar ADS
    dualYearMismatch,      // 1699/01: the second year does not follow the first
    dualYearOutsideWindow, // a slash year outside 1 January to 24 March, or after 1751
    slashYearIn7,          // GEDCOM 7.0 has no slash years
    rangeBackwards,        // BET 1800 AND 1700, FROM ... TO ... reversed
    weekdayMismatch,       // a weekday written that no reading's day has
    gregorianBeforeReform, // a Gregorian date before 15 October 1582: probably Julian meant
    beyondRange,           // a day before the first or after the last day handled
    unknownCalendar,       // @#DROMAN@, @#DUNKNOWN@, an extension calendar
    badDate,               // not a date of the grammar
};
inline constexpr std::size_t dateProblemCount = 11;

// "no-such-day", "adr-in-common-year", ... as the GEDCOM check prints them.
std::string_view problemCode(DateProblem problem);

struct DateReadings {
    static constexpr std::size_t capacity = 8;
    std::array<DateReading, capacity> readings{};
    std::size_t count = 0;
    uint16_t problems = 0; // one bit per DateProblem
    // With no reading, the piece of the text that could not be read (the whole text when no
    // one piece is to blame).
    std::string_view unread;
    // The phrase in parentheses, without them: the wording of INT or a phrase alone.
    std::string_view phrase;

    bool has(DateProblem problem) const {
        return (problems & (1U << static_cast<unsigned>(problem))) != 0;
    }
};

// Reads a UTF-8 text. Readings come most likely first; when a weekday is written, those on
// that weekday first. With no reading, problems says why (a phrase alone has none). With a
// region, a civil date without a calendar named is read as that region wrote it: in its
// calendar of the time and its legal year (the year of its New Year style).
DateReadings readDate(std::string_view text, DateSyntax syntax, const Region* region = nullptr);

// The date of day number n in the Gregorian calendar carried back before its reform, as
// ISO 8601 writes it.
struct CivilDate {
    int32_t year;
    int16_t month;
    int16_t day;
};
CivilDate isoDateOf(int32_t n);

// "gregorian", "julian", "hebrew", "islamic", "republican", "swedish", then the keywords of
// dayglass-cli's kinds: "persian", "umalqura", "ethiopic", "coptic", "indian", "chinese".
std::string_view readingCalendarName(ReadingCalendar calendar);
// "about", "calculated", ... "from-to", "interpreted"; empty for none.
std::string_view qualifierName(DateQualifier qualifier);
