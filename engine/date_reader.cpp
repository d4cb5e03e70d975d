// The date reader's grammar: the tokens of a text read as a qualified date or range, then
// each date read into its days in every calendar its words fit.

#include "engine/date_reader.h"

#include <algorithm>
#include <optional>

#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/date_words.h"
#include "engine/regions.h"

namespace {

using namespace date_words;

// --- The Gregorian calendar carried back, by whole eras of 400 years (after H. Hinnant's
// days_from_civil and civil_from_days). ------------------------------------------------------
constexpr int32_t daysPerEra = 146097;
constexpr int32_t yearsPerEra = 400;
// The day number of 1 March of year 0 (1 BC) of the carried-back Gregorian calendar: day 1,
// 1 January 1 of the Julian calendar, is its 30 December.
constexpr int32_t marchFirstOfYearZero = -303;

int32_t prolepticGregorianDayNumber(int32_t y, int32_t m, int32_t d) {
    const int32_t marchYear = m <= 2 ? y - 1 : y;
    const int32_t era = (marchYear >= 0 ? marchYear : marchYear - (yearsPerEra - 1)) / yearsPerEra;
    const int32_t yearOfEra = marchYear - era * yearsPerEra;
    const int32_t monthFromMarch = m > 2 ? m - 3 : m + 9;
    const int32_t dayOfYear = (153 * monthFromMarch + 2) / 5 + d - 1;
    const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * daysPerEra + dayOfEra + marchFirstOfYearZero;
}

bool isGregorianLeap(int32_t y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int32_t civilMonthDays(int32_t m, bool leap) {
    constexpr int32_t february = 2;
    return civilMonthLengths[m - 1] + (m == february && leap ? 1 : 0);
}

// --- What the words of one date say, before any calendar reads them. ------------------------
struct WrittenDate {
    std::optional<ReadingCalendar> calendar; // named by an escape or a word
    bool unknownCalendar = false;
    int16_t weekday = 0;   // 1 Sunday to 7 Saturday, 0 when none is written
    int16_t decadeDay = 0; // 1 Primidi to 10 Décadi
    int32_t day = 0;
    bool dayWritten = false;
    std::optional<int32_t> secondDay; // of a date written in two calendars: 23/6 Nov/Dec 1907
    std::optional<MonthName> month;
    std::optional<MonthName> secondMonth;
    int32_t year = 0;
    bool dualYear = false; // 1731/2
    int32_t dualValue = 0;
    uint8_t dualDigits = 0;
    bool beforeChrist = false;
    bool republicanYear = false; // written "an II" or in Roman numerals
    bool iso = false;            // YYYY-MM-DD
};

struct WrittenValue {
    DateQualifier qualifier = DateQualifier::none;
    WrittenDate first;
    std::optional<WrittenDate> second; // of BET ... AND ... and FROM ... TO ...
    std::string_view phrase;
    bool phraseAlone = false;
};

class Grammar {
  public:
    explicit Grammar(const Tokens& tokens) : tokens_(tokens) {}

    // False with failedAt() set when the tokens are no date of the grammar.
    bool read(WrittenValue& value) {
        if (tokens_.count == 1 && tokens_.items[0].kind == TokenKind::phrase) {
            value.phrase = tokens_.items[0].text;
            value.phraseAlone = true;
            return true;
        }
        skipFillers();
        if (const auto q = wordAt(tokens_, at_, WordMeaning::qualifier)) {
            value.qualifier = static_cast<DateQualifier>(q->value);
            at_ += q->length;
        }
        if (!date(value.first)) {
            return false;
        }
        skipFillers();
        if (value.qualifier == DateQualifier::between) {
            if (!take(WordMeaning::rangeAnd)) {
                return fail();
            }
            value.second.emplace();
            if (!date(*value.second)) {
                return false;
            }
        } else if (value.qualifier == DateQualifier::from && take(WordMeaning::rangeTo)) {
            value.qualifier = DateQualifier::fromTo;
            value.second.emplace();
            if (!date(*value.second)) {
                return false;
            }
        }
        if (at_ < tokens_.count && tokens_.items[at_].kind == TokenKind::phrase) {
            value.phrase = tokens_.items[at_++].text;
        } else if (value.qualifier == DateQualifier::interpreted) {
            return fail(); // INT gives its interpretation's wording
        }
        if (at_ != tokens_.count) {
            return fail();
        }
        // A leap month's mark is read in a Chinese date's month alone.
        for (std::size_t k = 0; k < tokens_.count; ++k) {
            if (tokens_.items[k].leapMark && (leapMarksRead_ & (uint64_t{1} << k)) == 0) {
                failedAt_ = k;
                return false;
            }
        }
        return true;
    }

    std::size_t failedAt() const { return failedAt_; }

  private:
    const Token* current() const { return at_ < tokens_.count ? &tokens_.items[at_] : nullptr; }

    bool isKind(std::size_t at, TokenKind kind) const {
        return at < tokens_.count && tokens_.items[at].kind == kind;
    }

    bool fail() {
        failedAt_ = at_;
        return false;
    }

    bool take(WordMeaning meaning) {
        if (const auto found = wordAt(tokens_, at_, meaning)) {
            at_ += found->length;
            return true;
        }
        return false;
    }

    void skipFillers() {
        while (take(WordMeaning::filler)) {
        }
    }

    void calendar(WrittenDate& date) {
        const Token* token = current();
        if (token == nullptr) {
            return;
        }
        if (token->kind == TokenKind::escape) {
            constexpr std::pair<std::string_view, ReadingCalendar> escapes[] = {
                {"GREGORIAN", ReadingCalendar::gregorian},
                {"JULIAN", ReadingCalendar::julian},
                {"HEBREW", ReadingCalendar::hebrew},
                {"FRENCH R", ReadingCalendar::republican},
            };
            date.unknownCalendar = true;
            for (const auto& [name, kind] : escapes) {
                if (token->text == name) {
                    date.calendar = kind;
                    date.unknownCalendar = false;
                }
            }
            ++at_;
            return;
        }
        if (const auto named = wordAt(tokens_, at_, WordMeaning::calendar)) {
            date.calendar = static_cast<ReadingCalendar>(named->value);
            at_ += named->length;
        } else if (token->kind == TokenKind::word && token->text.starts_with('_')) {
            date.unknownCalendar = true; // a GEDCOM 7.0 extension calendar
            ++at_;
        }
    }

    void weekday(WrittenDate& date) {
        if (const auto w = wordAt(tokens_, at_, WordMeaning::weekday)) {
            date.weekday = w->value;
            at_ += w->length;
        } else if (const auto d = wordAt(tokens_, at_, WordMeaning::decadeDay)) {
            date.decadeDay = d->value;
            at_ += d->length;
        }
    }

    bool iso(WrittenDate& date) {
        constexpr uint8_t yearDigits = 4;
        constexpr uint8_t fieldDigits = 2;
        const auto digitsAt = [&](std::size_t k, uint8_t n) {
            return isKind(k, TokenKind::number) && tokens_.items[k].digits == n &&
                   !tokens_.items[k].ordinal && (k == at_ + 2 || !tokens_.items[k].leapMark);
        };
        if (!digitsAt(at_, yearDigits) || !isKind(at_ + 1, TokenKind::dash) ||
            !digitsAt(at_ + 2, fieldDigits) || !isKind(at_ + 3, TokenKind::dash) ||
            !digitsAt(at_ + 4, fieldDigits)) {
            return false;
        }
        date.iso = true;
        date.year = tokens_.items[at_].value;
        date.month = numberedMonth(date, at_ + 2);
        date.day = tokens_.items[at_ + 4].value;
        date.dayWritten = true;
        at_ += 5;
        return true;
    }

    bool month(std::optional<MonthName>& into) {
        skipFillers();
        if (const auto found = monthAt(tokens_, at_)) {
            into = found->first;
            at_ += found->second;
            return true;
        }
        return false;
    }

    // A month, or two parted by a slash: Nov/Dec.
    bool months(WrittenDate& date) {
        if (!month(date.month)) {
            return false;
        }
        if (isKind(at_, TokenKind::slash) && monthAt(tokens_, at_ + 1)) {
            ++at_;
            month(date.secondMonth);
        } else if (date.dayWritten && !date.secondDay && isKind(at_, TokenKind::slash) &&
                   isKind(at_ + 1, TokenKind::number) && monthAt(tokens_, at_ + 2)) {
            // 24 Dec/6 Jan 1907: each calendar's day and month in full.
            date.secondDay = tokens_.items[at_ + 1].value;
            at_ += 2;
            month(date.secondMonth);
        }
        return true;
    }

    // YEAR, YEAR/YY, "an" and a Roman numeral or number, then the era.
    bool year(WrittenDate& date) {
        skipFillers();
        const bool an = take(WordMeaning::republicanAn);
        const Token* token = current();
        if (token == nullptr) {
            return fail();
        }
        if (const auto roman = romanYear(*token)) {
            date.year = *roman;
            date.republicanYear = true;
            ++at_;
            return true;
        }
        if (token->kind != TokenKind::number || token->ordinal || token->leapMark) {
            return fail();
        }
        date.year = token->value;
        date.republicanYear = an;
        ++at_;
        if (isKind(at_, TokenKind::slash) && isKind(at_ + 1, TokenKind::number)) {
            date.dualYear = true;
            date.dualValue = tokens_.items[at_ + 1].value;
            date.dualDigits = tokens_.items[at_ + 1].digits;
            at_ += 2;
        }
        if (take(WordMeaning::beforeChrist)) {
            date.beforeChrist = true;
        } else {
            take(WordMeaning::annoDomini);
        }
        return true;
    }

    bool date(WrittenDate& date) {
        skipFillers();
        calendar(date);
        if (date.unknownCalendar) {
            // A calendar of no one's table: its words are not ours to read.
            while (at_ < tokens_.count && !isKind(at_, TokenKind::phrase) &&
                   !wordAt(tokens_, at_, WordMeaning::rangeAnd) &&
                   !wordAt(tokens_, at_, WordMeaning::rangeTo)) {
                ++at_;
            }
            return true;
        }
        skipFillers();
        weekday(date);
        skipFillers();
        if (iso(date)) {
            return true;
        }
        const Token* token = current();
        if (token == nullptr) {
            return fail();
        }
        if (chineseNumbers(date)) {
            return true;
        }
        if (token->kind == TokenKind::number && !monthAt(tokens_, at_)) {
            // DAY MONTH YEAR, DAY/DAY MONTH/MONTH YEAR, or YEAR alone.
            const bool dayFollowed = isKind(at_ + 1, TokenKind::slash) &&
                                     isKind(at_ + 2, TokenKind::number) &&
                                     monthAt(tokens_, at_ + 3).has_value();
            if (dayFollowed || monthAt(tokens_, at_ + 1) || token->ordinal) {
                date.day = token->value;
                date.dayWritten = true;
                ++at_;
                if (dayFollowed) {
                    date.secondDay = tokens_.items[at_ + 1].value;
                    at_ += 2;
                }
                return (months(date) || fail()) && year(date);
            }
            return year(date);
        }
        if (months(date)) {
            // MONTH DAY YEAR, as English writes it, or MONTH YEAR.
            if (isKind(at_, TokenKind::number) && isKind(at_ + 1, TokenKind::number)) {
                date.day = tokens_.items[at_++].value;
                date.dayWritten = true;
            }
            return year(date);
        }
        if (wordAt(tokens_, at_, WordMeaning::republicanAn)) {
            return year(date);
        }
        return fail();
    }

    // The month of a date of numbers, a Chinese one when the calendar is named or the
    // number carries a leap month's mark: 2023-02L-11.
    MonthName numberedMonth(const WrittenDate& date, std::size_t at) {
        const Token& token = tokens_.items[at];
        const auto m = static_cast<int16_t>(token.value);
        if (token.leapMark || date.calendar == ReadingCalendar::chinese) {
            leapMarksRead_ |= uint64_t{1} << at;
            return MonthName{MonthFamily::chinese, m, false, false, token.leapMark};
        }
        return MonthName{MonthFamily::civil, m, false, false, false};
    }

    // YEAR MONTH DAY [MONTH'S NAME] of the Chinese calendar, named before it or told by a leap
    // month's mark, as convert prints a Chinese date: chinese 2023 2L 11 Leap month 2.
    bool chineseNumbers(WrittenDate& date) {
        const auto plain = [&](std::size_t k) {
            return isKind(k, TokenKind::number) && !tokens_.items[k].ordinal &&
                   !tokens_.items[k].leapMark;
        };
        if (!plain(at_) || !isKind(at_ + 1, TokenKind::number) || tokens_.items[at_ + 1].ordinal ||
            !plain(at_ + 2) ||
            (date.calendar != ReadingCalendar::chinese && !tokens_.items[at_ + 1].leapMark)) {
            return false;
        }
        date.year = tokens_.items[at_].value;
        date.month = numberedMonth(date, at_ + 1);
        date.day = tokens_.items[at_ + 2].value;
        date.dayWritten = true;
        at_ += 3;
        // The name of the same month may follow its number.
        if (const auto named = monthAt(tokens_, at_);
            named && named->first.family == MonthFamily::chinese &&
            named->first.month == date.month->month &&
            named->first.leapMonth == date.month->leapMonth) {
            at_ += named->second;
        }
        return true;
    }

    const Tokens& tokens_;
    std::size_t at_ = 0;
    std::size_t failedAt_ = 0;
    static_assert(maxTokens <= 64, "one bit a token");
    uint64_t leapMarksRead_ = 0; // the tokens whose leap month's mark a month has read
};

// --- Days of a written date in one calendar. ------------------------------------------------
struct DaySpan {
    int32_t first;
    int32_t last;
};

// Why a calendar gives a written date no day.
enum class Refusal : uint8_t { none, noSuchDay, beyondRange, wrongMonths };

struct Reckoned {
    std::optional<DaySpan> span;
    Refusal refusal = Refusal::none;
    bool adrInCommonYear = false;
};

constexpr int16_t adarOneSlot = 6;
constexpr int16_t adarTwoSlot = 7;

int16_t kindOf(ReadingCalendar calendar) {
    switch (calendar) {
    case ReadingCalendar::julian:
    case ReadingCalendar::swedish: // only ever read through a region
        return JULIAN;
    case ReadingCalendar::hebrew:
        return HEBREW;
    case ReadingCalendar::islamic:
        return ISLAMIC;
    case ReadingCalendar::republican:
        return REPUBLICAN;
    case ReadingCalendar::persian:
        return PERSIAN;
    case ReadingCalendar::ummAlQura:
        return UMM_AL_QURA;
    case ReadingCalendar::ethiopic:
        return ETHIOPIC;
    case ReadingCalendar::coptic:
        return COPTIC;
    case ReadingCalendar::indian:
        return INDIAN;
    case ReadingCalendar::chinese:
        return CHINESE;
    case ReadingCalendar::gregorian:
        break;
    }
    return GREGORIAN_STANDARD;
}

MonthFamily familyOf(ReadingCalendar calendar) {
    switch (calendar) {
    case ReadingCalendar::hebrew:
        return MonthFamily::hebrew;
    case ReadingCalendar::islamic:
    case ReadingCalendar::ummAlQura:
        return MonthFamily::islamic;
    case ReadingCalendar::republican:
        return MonthFamily::republican;
    case ReadingCalendar::persian:
        return MonthFamily::persian;
    case ReadingCalendar::ethiopic:
        return MonthFamily::ethiopic;
    case ReadingCalendar::coptic:
        return MonthFamily::coptic;
    case ReadingCalendar::indian:
        return MonthFamily::indian;
    case ReadingCalendar::chinese:
        return MonthFamily::chinese;
    case ReadingCalendar::gregorian:
    case ReadingCalendar::julian:
    case ReadingCalendar::swedish:
        break;
    }
    return MonthFamily::civil;
}

// Whether the kind's dates go through the day number instead of convert().
bool byDayNumber(int16_t kind) {
    return kind >= firstDayNumberKind;
}

// A calendar's reckoning of dates y m d, in its own numbering (Hebrew slots as convert()
// reads them).
class Reckoner {
  public:
    Reckoner(ReadingCalendar calendar, bool fromAnnunciation)
        : calendar_(calendar), oldStyle_(fromAnnunciation) {}

    bool yearInRange(int32_t y) const {
        if (calendar_ == ReadingCalendar::gregorian) {
            return y >= 1 && y <= yearRangeOf(GREGORIAN_STANDARD).last;
        }
        const YearRange range = yearRangeOf(kindOf(calendar_));
        // A British Old Style year ends in the next calendar year.
        return y >= range.first && y <= range.last - (oldStyle_ ? 1 : 0);
    }

    int32_t monthCount(int32_t y) const {
        const int16_t kind = kindOf(calendar_);
        return byDayNumber(kind) ? monthsInYearOf(kind, static_cast<int16_t>(y))
                                 : monthsInYear(kind);
    }

    int32_t daysInMonth(int32_t y, int32_t m) const {
        if (calendar_ == ReadingCalendar::gregorian) {
            return civilMonthDays(m, isGregorianLeap(y));
        }
        const int16_t kind = kindOf(calendar_);
        if (byDayNumber(kind)) {
            return monthLengthIn(kind, static_cast<int16_t>(y), static_cast<int16_t>(m));
        }
        // January to March of an Old Style year lie in the next calendar year.
        const int32_t calendarYear =
            oldStyle_ && oldStyleShifted(GREGORIAN_UK, y, m, 1, true) ? y + 1 : y;
        constexpr int32_t longestMonth = 31;
        for (int32_t d = longestMonth; d >= 1; --d) {
            if (dateExists(kind, calendarYear, m, d, false)) {
                return d;
            }
        }
        return 0;
    }

    // Dates of the Julian calendar after 24 March of an Old Style year lie in the year
    // numbered, the others in the one after.
    int32_t dayNumber(int32_t y, int32_t m, int32_t d) const {
        if (calendar_ == ReadingCalendar::gregorian) {
            return prolepticGregorianDayNumber(y, m, d);
        }
        const int16_t kind = kindOf(calendar_);
        if (byDayNumber(kind)) {
            return dayNumberIn(
                kind, {static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d)});
        }
        const int32_t calendarYear =
            oldStyle_ && oldStyleShifted(GREGORIAN_UK, y, m, d, true) ? y + 1 : y;
        return dayNumberOf(kind, {static_cast<int16_t>(calendarYear), static_cast<int16_t>(m),
                                  static_cast<int16_t>(d)});
    }

    // The first and last months of a year: Old Style years run from 25 March.
    DaySpan yearSpan(int32_t y) const {
        if (oldStyle_) {
            return {dayNumber(y, oldStyleNewYear.month, oldStyleNewYear.day),
                    dayNumber(y, oldStyleNewYear.month, oldStyleNewYear.day - 1)};
        }
        const int32_t lastMonth = lastMonthOf(y);
        return {dayNumber(y, 1, 1), dayNumber(y, lastMonth, daysInMonth(y, lastMonth))};
    }

    ReadingCalendar calendar() const { return calendar_; }

  private:
    // The Republican calendar ends in its fourteenth year, on 10 Nivôse.
    int32_t lastMonthOf(int32_t y) const {
        int32_t m = monthCount(y);
        while (m > 1 && daysInMonth(y, m) == 0) {
            --m;
        }
        return m;
    }

    ReadingCalendar calendar_;
    bool oldStyle_;
};

// The Hebrew slot a written month stands for in year y; nothing when the year has none such.
int16_t hebrewSlot(const MonthName& month, int32_t y, bool& adrInCommonYear) {
    const bool leap = hebrewIsLeap(static_cast<int16_t>(y)) == 1;
    if (leap || (month.month != adarOneSlot && month.month != adarTwoSlot)) {
        return month.month;
    }
    // A common year has one Adar, whatever it is called; GEDCOM 7.0 calls it ADS.
    adrInCommonYear = month.adarOfLeapYear && month.gedcomCode;
    return adarOneSlot;
}

Reckoned withinDaysHandled(Reckoned result) {
    if (result.span && (result.span->first < 1 || result.span->last > lastDayHandled)) {
        result.span.reset();
        result.refusal = Refusal::beyondRange;
    }
    return result;
}

Reckoned reckon(const Reckoner& reckoner, const WrittenDate& date, int32_t y) {
    Reckoned result;
    if (date.beforeChrist || !reckoner.yearInRange(y)) {
        result.refusal = Refusal::beyondRange;
        return result;
    }
    if (!date.month) {
        result.span = reckoner.yearSpan(y);
        return withinDaysHandled(result);
    }
    if (date.month->family != familyOf(reckoner.calendar())) {
        result.refusal = Refusal::wrongMonths;
        return result;
    }
    int32_t m = date.month->month;
    if (reckoner.calendar() == ReadingCalendar::hebrew) {
        m = hebrewSlot(*date.month, y, result.adrInCommonYear);
    } else if (reckoner.calendar() == ReadingCalendar::chinese) {
        // A Chinese year's months are slots in year order, its leap month among them.
        m = chineseSlotOf(static_cast<int16_t>(y), static_cast<int16_t>(m), date.month->leapMonth);
    }
    const int32_t length = m >= 1 && m <= reckoner.monthCount(y) ? reckoner.daysInMonth(y, m) : 0;
    if (length == 0 || (date.dayWritten && (date.day < 1 || date.day > length))) {
        result.refusal = Refusal::noSuchDay;
        return result;
    }
    if (!date.dayWritten) {
        result.span = DaySpan{reckoner.dayNumber(y, m, 1), reckoner.dayNumber(y, m, length)};
    } else {
        const int32_t n = reckoner.dayNumber(y, m, date.day);
        result.span = DaySpan{n, n};
    }
    return withinDaysHandled(result);
}

// The British Old Style year from 25 March is the United Kingdom's.
const Region* britain() {
    static const Region* const uk = findRegion("GB");
    return uk;
}

// --- A written date read in its calendars. ---------------------------------------------------
class DateReckoning {
  public:
    DateReckoning(const WrittenDate& date, DateSyntax syntax, const Region* region,
                  DateReadings& out)
        : date_(date), syntax_(syntax), region_(region), out_(out) {}

    // The readings of the date, most likely first.
    std::size_t readInto(std::array<DateReading, DateReadings::capacity>& readings) {
        count_ = 0;
        readings_ = &readings;
        if (date_.unknownCalendar) {
            note(DateProblem::unknownCalendar);
            return 0;
        }
        if (date_.secondMonth || date_.secondDay) {
            readTwoCalendars();
        } else if (date_.dualYear) {
            readDualYear();
        } else {
            readPlain();
        }
        if (count_ == 0) {
            note(refusal_ == Refusal::beyondRange ? DateProblem::beyondRange
                 : refusal_ == Refusal::noSuchDay ? DateProblem::noSuchDay
                                                  : DateProblem::badDate);
        }
        return count_;
    }

  private:
    void note(DateProblem problem) { out_.problems |= 1U << static_cast<unsigned>(problem); }

    bool isGedcom() const { return syntax_ != DateSyntax::freeText; }

    // Adds the reading of the date in a calendar; false when that calendar has no day for it.
    bool add(ReadingCalendar calendar, bool fromAnnunciation, int32_t y) {
        const Reckoned got = reckon(Reckoner(calendar, fromAnnunciation), date_, y);
        if (!got.span) {
            // The most telling refusal: a day that is not there beats months of another calendar.
            if (refusal_ == Refusal::none || got.refusal == Refusal::noSuchDay) {
                refusal_ = got.refusal;
            }
            return false;
        }
        if (got.adrInCommonYear && syntax_ == DateSyntax::gedcom70) {
            note(DateProblem::adrInCommonYear);
        }
        DateReading reading;
        reading.calendar = calendar;
        reading.region = fromAnnunciation ? britain() : nullptr;
        reading.first = got.span->first;
        reading.last = got.span->last;
        for (std::size_t k = 0; k < count_; ++k) {
            if ((*readings_)[k].first == reading.first && (*readings_)[k].last == reading.last) {
                return true; // the same days already read in a likelier calendar
            }
        }
        if (count_ < readings_->size()) {
            (*readings_)[count_++] = reading;
        }
        return true;
    }

    // The calendar a date names, or of its months; nothing for civil months unnamed.
    std::optional<ReadingCalendar> fixedCalendar() const {
        if (date_.calendar) {
            return date_.calendar;
        }
        if (date_.republicanYear) {
            return ReadingCalendar::republican;
        }
        if (!date_.month) {
            return std::nullopt;
        }
        switch (date_.month->family) {
        case MonthFamily::hebrew:
            return ReadingCalendar::hebrew;
        case MonthFamily::islamic:
            return ReadingCalendar::islamic;
        case MonthFamily::republican:
            return ReadingCalendar::republican;
        case MonthFamily::persian:
            return ReadingCalendar::persian;
        case MonthFamily::coptic:
            return ReadingCalendar::coptic;
        case MonthFamily::ethiopic:
            return ReadingCalendar::ethiopic;
        case MonthFamily::indian:
            return ReadingCalendar::indian;
        case MonthFamily::chinese:
            return ReadingCalendar::chinese;
        case MonthFamily::civil:
            break;
        }
        return std::nullopt;
    }

    // Whether a civil date lies before the standard reform, by its numbers.
    bool beforeReform() const {
        const KindDate reform = reformOf(GREGORIAN_STANDARD).firstGregorianDate;
        const int32_t m = date_.month ? date_.month->month : 1;
        const int32_t d = date_.dayWritten ? date_.day : 1;
        return date_.year < reform.year ||
               (date_.year == reform.year &&
                (m < reform.month || (m == reform.month && d < reform.day)));
    }

    bool mayBeOldStyle() const {
        const int32_t m = date_.month ? date_.month->month : 0;
        const bool beforeNewYear =
            m == 0 || m < oldStyleNewYear.month ||
            (m == oldStyleNewYear.month && date_.dayWritten && date_.day < oldStyleNewYear.day);
        return date_.year <= lastOldStyleYear && beforeNewYear;
    }

    bool readsInRegion() const {
        return region_ != nullptr && !date_.calendar && !date_.iso &&
               (!date_.month || date_.month->family == MonthFamily::civil) && !date_.republicanYear;
    }

    // The region's date of the day written, the year being its legal year: the calendar year
    // it lies in may be the one before or after.
    void readInRegion() {
        const int32_t legal = date_.year;
        const auto lastOfMonth = [&](int32_t y, int16_t m) {
            return regionMonthOf(*region_, static_cast<int16_t>(y), m).lastDay;
        };
        for (const int32_t y : {legal, legal + 1, legal - 1}) {
            if (y < 1 || y > yearRangeOf(GREGORIAN_STANDARD).last) {
                continue;
            }
            const auto span = regionSpan(y, lastOfMonth);
            if (!span) {
                continue;
            }
            const RegionDate first = regionDateOf(*region_, span->first);
            if (legalYearOf(*region_, first.date, span->first) != legal) {
                continue;
            }
            addRegionReading(*span, first.calendar);
            return;
        }
        refusal_ = date_.year < 1 || date_.year > yearRangeOf(GREGORIAN_STANDARD).last
                       ? Refusal::beyondRange
                       : Refusal::noSuchDay;
    }

    // The days of calendar year y that the date names in the region: a day, a month, or the
    // legal year that begins in y or the year before.
    template <typename LastOfMonth>
    std::optional<DaySpan> regionSpan(int32_t y, LastOfMonth lastOfMonth) const {
        const auto dayOf = [&](int32_t m, int32_t d) {
            return regionDayNumberOf(*region_, {static_cast<int16_t>(y), static_cast<int16_t>(m),
                                                static_cast<int16_t>(d)});
        };
        if (!date_.month) {
            return legalYearSpan();
        }
        const int16_t m = date_.month->month;
        const int32_t firstDay = date_.dayWritten ? date_.day : 1;
        const int32_t lastDay = date_.dayWritten ? date_.day : lastOfMonth(y, m);
        const auto first = dayOf(m, firstDay);
        const auto last = dayOf(m, lastDay);
        if (!first || !last || firstDay < 1) {
            return std::nullopt;
        }
        return DaySpan{*first, *last};
    }

    // Legal year date_.year: from the first day the region numbered so to the last.
    std::optional<DaySpan> legalYearSpan() const {
        const int32_t legal = date_.year;
        // Every New Year style begins the legal year between 1 September of the calendar year
        // before (Pisa's 25 March aside, which is earlier still) and late April.
        constexpr int32_t earliestStart = 300; // days before 1 January of the year numbered
        const auto start = regionDayNumberOf(*region_, {static_cast<int16_t>(legal), 1, 1});
        if (!start) {
            return std::nullopt;
        }
        const auto legalOf = [&](int32_t n) {
            return legalYearOf(*region_, regionDateOf(*region_, n).date, n);
        };
        int32_t first = std::max<int32_t>(1, *start - earliestStart);
        while (first <= lastDayHandled && legalOf(first) < legal) {
            ++first;
        }
        if (first > lastDayHandled || legalOf(first) != legal) {
            return std::nullopt;
        }
        constexpr int32_t shortestYear = 300; // a legal year shortened by a change of style
        int32_t last = std::min(first + shortestYear, lastDayHandled);
        while (last < lastDayHandled && legalOf(last + 1) == legal) {
            ++last;
        }
        return DaySpan{first, last};
    }

    void addRegionReading(const DaySpan& span, RegionCalendar calendar) {
        DateReading reading;
        reading.calendar = calendar == RegionCalendar::gregorian ? ReadingCalendar::gregorian
                           : calendar == RegionCalendar::swedish ? ReadingCalendar::swedish
                                                                 : ReadingCalendar::julian;
        reading.region = region_;
        reading.first = span.first;
        reading.last = span.last;
        if (count_ < readings_->size()) {
            (*readings_)[count_++] = reading;
        }
    }

    void readPlain() {
        if (readsInRegion()) {
            readInRegion();
            return;
        }
        if (const auto calendar = fixedCalendar()) {
            if (add(*calendar, false, date_.year) && *calendar == ReadingCalendar::gregorian &&
                isGedcomOrNamed() && beforeReform()) {
                note(DateProblem::gregorianBeforeReform);
            }
            // Islamic months unnamed: the tabular calendar, then the months as announced.
            if (*calendar == ReadingCalendar::islamic && !date_.calendar) {
                add(ReadingCalendar::ummAlQura, false, date_.year);
            }
            return;
        }
        if (isGedcom() || date_.iso) {
            if (add(ReadingCalendar::gregorian, false, date_.year) && beforeReform()) {
                note(DateProblem::gregorianBeforeReform);
            }
            return;
        }
        // Free text: before the reform a date was Julian; after it, Gregorian most likely.
        if (beforeReform()) {
            add(ReadingCalendar::julian, false, date_.year);
            add(ReadingCalendar::gregorian, false, date_.year);
        } else {
            add(ReadingCalendar::gregorian, false, date_.year);
            add(ReadingCalendar::julian, false, date_.year);
        }
        if (mayBeOldStyle()) {
            add(ReadingCalendar::julian, true, date_.year);
        }
    }

    bool isGedcomOrNamed() const { return isGedcom() || date_.calendar.has_value(); }

    // 1731/2: the British Old Style year numbered both ways, before and after 1 January.
    void readDualYear() {
        if (syntax_ == DateSyntax::gedcom70) {
            note(DateProblem::slashYearIn7);
        }
        const int32_t next = date_.year + 1;
        int32_t power = 1;
        for (uint8_t k = 0; k < date_.dualDigits && power <= next; ++k) {
            power *= 10;
        }
        if (date_.dualDigits == 0 || date_.dualValue != next % power) {
            note(DateProblem::dualYearMismatch);
        }
        const bool civil = !date_.month || date_.month->family == MonthFamily::civil;
        const bool named = date_.calendar.has_value() &&
                           date_.calendar != ReadingCalendar::julian &&
                           date_.calendar != ReadingCalendar::gregorian;
        if (!civil || named) {
            refusal_ = Refusal::wrongMonths;
            return;
        }
        if (readsInRegion()) {
            readInRegion(); // the region's own New Year says which year the first one is
            return;
        }
        if (!mayBeOldStyle()) {
            note(DateProblem::dualYearOutsideWindow);
            // Outside those days the two numberings agree: the year is the first one.
            add(date_.year <= lastOldStyleYear ? ReadingCalendar::julian
                                               : ReadingCalendar::gregorian,
                false, date_.year);
            return;
        }
        add(ReadingCalendar::julian, true, date_.year);
    }

    // 23/6 Nov/Dec 1907: the Julian date, then the Gregorian one of the same day.
    void readTwoCalendars() {
        WrittenDate julian = date_;
        julian.secondDay.reset();
        julian.secondMonth.reset();
        WrittenDate gregorian = julian;
        gregorian.day = date_.secondDay.value_or(date_.day);
        gregorian.month = date_.secondMonth ? date_.secondMonth : date_.month;
        const bool civil = date_.month->family == MonthFamily::civil &&
                           gregorian.month->family == MonthFamily::civil && !date_.dualYear;
        if (!civil) {
            refusal_ = Refusal::wrongMonths;
            return;
        }
        const Reckoned a = reckon(Reckoner(ReadingCalendar::julian, false), julian, julian.year);
        Reckoned b = reckon(Reckoner(ReadingCalendar::gregorian, false), gregorian, gregorian.year);
        if (b.span && a.span && b.span->first != a.span->first &&
            gregorian.month->month < julian.month->month) {
            // 25 Dec/6 Jan 1907/8 written with one year: the Gregorian date is in the next.
            b = reckon(Reckoner(ReadingCalendar::gregorian, false), gregorian, gregorian.year + 1);
        }
        if (!a.span || !b.span) {
            refusal_ = !a.span ? a.refusal : b.refusal;
            return;
        }
        if (a.span->first != b.span->first) {
            refusal_ = Refusal::wrongMonths;
            return;
        }
        add(ReadingCalendar::julian, false, julian.year);
    }

    const WrittenDate& date_;
    DateSyntax syntax_;
    const Region* region_;
    DateReadings& out_;
    std::array<DateReading, DateReadings::capacity>* readings_ = nullptr;
    std::size_t count_ = 0;
    Refusal refusal_ = Refusal::none;
};

WeekdayAgreement agreementOf(const WrittenDate& date, const DateReading& reading,
                             int32_t dayOfMonth) {
    if (date.weekday == 0 && date.decadeDay == 0) {
        return WeekdayAgreement::notWritten;
    }
    if (reading.first != reading.last) {
        return WeekdayAgreement::notWritten;
    }
    if (date.weekday != 0) {
        return weekdayOfDayNumber(reading.first) == date.weekday ? WeekdayAgreement::agrees
                                                                 : WeekdayAgreement::disagrees;
    }
    constexpr int32_t daysInDecade = 10;
    const bool agrees = reading.calendar == ReadingCalendar::republican &&
                        (dayOfMonth - 1) % daysInDecade + 1 == date.decadeDay;
    return agrees ? WeekdayAgreement::agrees : WeekdayAgreement::disagrees;
}

// The readings of one date, with their weekday agreement, those that agree first.
std::size_t readOneDate(const WrittenDate& date, DateSyntax syntax, const Region* region,
                        DateReadings& out,
                        std::array<DateReading, DateReadings::capacity>& readings) {
    const std::size_t count = DateReckoning(date, syntax, region, out).readInto(readings);
    bool anyAgrees = false;
    for (std::size_t k = 0; k < count; ++k) {
        readings[k].weekday = agreementOf(date, readings[k], date.day);
        anyAgrees = anyAgrees || readings[k].weekday == WeekdayAgreement::agrees;
    }
    if (!anyAgrees && count > 0 && readings[0].weekday == WeekdayAgreement::disagrees) {
        out.problems |= 1U << static_cast<unsigned>(DateProblem::weekdayMismatch);
    }
    std::stable_partition(
        readings.begin(), readings.begin() + static_cast<std::ptrdiff_t>(count),
        [](const DateReading& r) { return r.weekday != WeekdayAgreement::disagrees; });
    return count;
}

bool sameStyle(const DateReading& a, const DateReading& b) {
    return a.calendar == b.calendar && a.region == b.region;
}

// BET A AND B, FROM A TO B: each reading of A with the reading of B in the same calendar, or,
// when the two are written in different calendars, the likeliest of each.
void joinRange(DateReadings& out, const std::array<DateReading, DateReadings::capacity>& second,
               std::size_t secondCount) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.count; ++i) {
        const DateReading* partner = nullptr;
        for (std::size_t j = 0; j < secondCount && partner == nullptr; ++j) {
            if (sameStyle(out.readings[i], second[j])) {
                partner = &second[j];
            }
        }
        if (partner == nullptr && i == 0 && secondCount > 0) {
            partner = &second[0];
        }
        if (partner == nullptr) {
            continue;
        }
        DateReading joined = out.readings[i];
        if (kept == 0 && partner->last < joined.first) {
            out.problems |= 1U << static_cast<unsigned>(DateProblem::rangeBackwards);
        }
        joined.first = std::min(joined.first, partner->first);
        joined.last = std::max(joined.last, partner->last);
        joined.weekday = WeekdayAgreement::notWritten;
        out.readings[kept++] = joined;
    }
    out.count = kept;
}

} // namespace

namespace {

// The readings of a date value as its words were read.
DateReadings readingsOf(const WrittenValue& value, std::string_view text, DateSyntax syntax,
                        const Region* region) {
    DateReadings out;
    out.phrase = value.phrase;
    if (value.phraseAlone) {
        if (value.phrase.empty()) {
            out.unread = text; // "()" says nothing
            out.problems |= 1U << static_cast<unsigned>(DateProblem::badDate);
        }
        return out;
    }
    out.count = readOneDate(value.first, syntax, region, out, out.readings);
    if (value.second && out.count > 0) {
        std::array<DateReading, DateReadings::capacity> second{};
        const std::size_t secondCount = readOneDate(*value.second, syntax, region, out, second);
        joinRange(out, second, secondCount);
    }
    for (std::size_t k = 0; k < out.count; ++k) {
        out.readings[k].qualifier = value.qualifier;
    }
    if (out.count == 0) {
        out.unread = text;
    }
    return out;
}

// Reads the digits at text's start, at most `most` of them; the count read.
std::size_t leadingDigits(std::string_view text, std::size_t most, int32_t& value) {
    std::size_t k = 0;
    value = 0;
    while (k < text.size() && k < most && text[k] >= '0' && text[k] <= '9') {
        value = value * 10 + (text[k++] - '0');
    }
    return k;
}

// The forms most GEDCOM dates take, [ABT|CAL|EST|BEF|AFT] [DAY] [MON] YEAR, one blank apart,
// in capitals, a day of two digits and a year of four at most: read without cutting the text
// into tokens, into the very words the grammar reads in them. Nothing for any other text.
// Three letters as one number, to be compared at once.
constexpr uint32_t packed(std::string_view letters) {
    return static_cast<uint32_t>(static_cast<unsigned char>(letters[0])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(letters[1])) << 8 |
           static_cast<unsigned char>(letters[2]);
}

constexpr std::size_t codeLength = 3;

// The three letters at the text's start when a blank follows them, as one number; else 0.
uint32_t codeAtStart(std::string_view text) {
    return text.size() > codeLength && text[codeLength] == ' ' ? packed(text) : 0;
}

// [@#DJULIAN@ |@#DGREGORIAN@ ][DAY ][MON ]YEAR[/YY] at the text's start, up to a blank or the
// end; false, the text as it was, for anything else.
bool commonDate(std::string_view& text, WrittenDate& date) {
    constexpr uint32_t monthCodes[] = {packed("JAN"), packed("FEB"), packed("MAR"), packed("APR"),
                                       packed("MAY"), packed("JUN"), packed("JUL"), packed("AUG"),
                                       packed("SEP"), packed("OCT"), packed("NOV"), packed("DEC")};
    constexpr std::pair<std::string_view, ReadingCalendar> escapes[] = {
        {"@#DJULIAN@ ", ReadingCalendar::julian}, {"@#DGREGORIAN@ ", ReadingCalendar::gregorian}};
    constexpr std::size_t mostDayDigits = 2;
    constexpr std::size_t mostYearDigits = 4;
    std::string_view rest = text;
    for (const auto& [escape, calendar] : escapes) {
        if (rest.starts_with(escape)) {
            date.calendar = calendar;
            rest.remove_prefix(escape.size());
            break; // one calendar a date
        }
    }
    int32_t number = 0;
    std::size_t digits = leadingDigits(rest, mostDayDigits + 1, number);
    if (digits > 0 && digits <= mostDayDigits && rest.size() > digits && rest[digits] == ' ') {
        date.day = number;
        date.dayWritten = true;
        rest.remove_prefix(digits + 1);
    }
    if (const uint32_t code = codeAtStart(rest)) {
        for (std::size_t m = 0; m < std::size(monthCodes); ++m) {
            if (code == monthCodes[m]) {
                date.month =
                    MonthName{MonthFamily::civil, static_cast<int16_t>(m + 1), false, true, false};
            }
        }
        if (!date.month) {
            return false;
        }
        rest.remove_prefix(codeLength + 1);
    }
    if (date.dayWritten && !date.month) {
        return false;
    }
    digits = leadingDigits(rest, mostYearDigits + 1, number);
    if (digits == 0 || digits > mostYearDigits) {
        return false;
    }
    date.year = number;
    rest.remove_prefix(digits);
    if (rest.starts_with('/')) {
        rest.remove_prefix(1);
        digits = leadingDigits(rest, mostYearDigits + 1, number);
        if (digits == 0 || digits > mostYearDigits) {
            return false;
        }
        date.dualYear = true;
        date.dualValue = number;
        date.dualDigits = static_cast<uint8_t>(digits);
        rest.remove_prefix(digits);
    }
    if (!rest.empty() && rest.front() != ' ') {
        return false;
    }
    text = rest;
    return true;
}

// The forms most GEDCOM dates take, a qualifier (ABT CAL EST BEF AFT, BET ... AND ...,
// FROM ... [TO ...], TO) and dates of commonDate, one blank apart: read without cutting the
// text into tokens, into the very words the grammar reads in them. Nothing for any other text.
std::optional<WrittenValue> commonGedcomForm(std::string_view text) {
    constexpr std::pair<uint32_t, DateQualifier> qualifiers[] = {
        {packed("ABT"), DateQualifier::about},     {packed("CAL"), DateQualifier::calculated},
        {packed("EST"), DateQualifier::estimated}, {packed("BEF"), DateQualifier::before},
        {packed("AFT"), DateQualifier::after},     {packed("BET"), DateQualifier::between}};
    constexpr std::string_view from = "FROM ";
    constexpr std::string_view to = "TO ";
    constexpr std::string_view andWord = " AND ";
    constexpr std::string_view toWord = " TO ";
    WrittenValue value;
    if (const uint32_t code = codeAtStart(text)) {
        for (const auto& [word, qualifier] : qualifiers) {
            if (code == word) {
                value.qualifier = qualifier;
                text.remove_prefix(codeLength + 1);
            }
        }
    } else if (text.starts_with(from)) {
        value.qualifier = DateQualifier::from;
        text.remove_prefix(from.size());
    } else if (text.starts_with(to)) {
        value.qualifier = DateQualifier::to;
        text.remove_prefix(to.size());
    }
    if (!commonDate(text, value.first)) {
        return std::nullopt;
    }
    const bool between = value.qualifier == DateQualifier::between;
    if (between || (value.qualifier == DateQualifier::from && text.starts_with(toWord))) {
        const std::string_view joint = between ? andWord : toWord;
        if (!text.starts_with(joint)) {
            return std::nullopt;
        }
        text.remove_prefix(joint.size());
        if (!between) {
            value.qualifier = DateQualifier::fromTo;
        }
        value.second.emplace();
        if (!commonDate(text, *value.second)) {
            return std::nullopt;
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

DateReadings readDateByGrammarAlone(std::string_view text, DateSyntax syntax,
                                    const Region* region) {
    const DateRegistersKept kept;
    Tokens tokens;
    if (!tokenize(text, tokens)) {
        DateReadings out;
        out.unread = tokens.unreadable;
        out.problems |= 1U << static_cast<unsigned>(DateProblem::badDate);
        return out;
    }
    WrittenValue value;
    Grammar grammar(tokens);
    if (tokens.count == 0 || !grammar.read(value)) {
        DateReadings out;
        out.unread =
            grammar.failedAt() < tokens.count ? tokens.items[grammar.failedAt()].text : text;
        out.problems |= 1U << static_cast<unsigned>(DateProblem::badDate);
        return out;
    }
    return readingsOf(value, text, syntax, region);
}

DateReadings readDate(std::string_view text, DateSyntax syntax, const Region* region) {
    if (const std::optional<WrittenValue> value = commonGedcomForm(text)) {
        const DateRegistersKept kept;
        return readingsOf(*value, text, syntax, region);
    }
    return readDateByGrammarAlone(text, syntax, region);
}

CivilDate isoDateOf(int32_t n) {
    const int32_t z = n - marchFirstOfYearZero;
    const int32_t era = (z >= 0 ? z : z - (daysPerEra - 1)) / daysPerEra;
    const int32_t dayOfEra = z - era * daysPerEra;
    const int32_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (daysPerEra - 1)) / 365;
    const int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int32_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int32_t d = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const int32_t m = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const int32_t y = yearOfEra + era * yearsPerEra + (m <= 2 ? 1 : 0);
    return {y, static_cast<int16_t>(m), static_cast<int16_t>(d)};
}

std::string_view problemCode(DateProblem problem) {
    constexpr std::string_view codes[dateProblemCount] = {"no-such-day",
                                                          "adr-in-common-year",
                                                          "dual-year-mismatch",
                                                          "dual-year-outside-window",
                                                          "slash-year-in-7",
                                                          "range-backwards",
                                                          "weekday-mismatch",
                                                          "gregorian-before-reform",
                                                          "beyond-range",
                                                          "unknown-calendar",
                                                          "bad-date"};
    return codes[static_cast<std::size_t>(problem)];
}

std::string_view readingCalendarName(ReadingCalendar calendar) {
    constexpr std::string_view names[] = {"gregorian",  "julian",  "hebrew",  "islamic",
                                          "republican", "swedish", "persian", "umalqura",
                                          "ethiopic",   "coptic",  "indian",  "chinese"};
    return names[static_cast<std::size_t>(calendar)];
}

std::string_view qualifierName(DateQualifier qualifier) {
    constexpr std::string_view names[] = {"",       "about",   "calculated", "estimated",
                                          "before", "after",   "between",    "from",
                                          "to",     "from-to", "interpreted"};
    return names[static_cast<std::size_t>(qualifier)];
}
