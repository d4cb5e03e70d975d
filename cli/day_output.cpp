#include "cli/day_output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/region_output.h"
#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/calendar_kinds.h"
#include "engine/day_sweep.h"

namespace {

// "00" to "99", two characters each.
constexpr char digitPairs[] = "00010203040506070809101112131415161718192021222324"
                              "25262728293031323334353637383940414243444546474849"
                              "50515253545556575859606162636465666768697071727374"
                              "75767778798081828384858687888990919293949596979899";
constexpr int hundred = 100;

// The writers of whole lines take their room once, then copy into it through a pointer
// that they hand on, with no check for room at each piece.

// A piece known when compiling, copied with its length known too.
template <std::size_t size> char* put(char* at, const char (&text)[size]) {
    std::memcpy(at, text, size - 1);
    return at + size - 1;
}

char* put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// A value of 0 to 99 as two digits: 7 is "07".
char* putTwoDigits(char* at, int value) {
    std::memcpy(at, digitPairs + 2 * static_cast<std::ptrdiff_t>(value), 2);
    return at + 2;
}

char* putDigit(char* at, int value) {
    *at = static_cast<char>('0' + value);
    return at + 1;
}

// A value of 0 to 99 without a leading zero, with no branch on its number of digits: the
// units digit is written in both places, and after one digit the next piece overwrites it.
char* putUpTo99(char* at, int value) {
    const char* const pair = digitPairs + 2 * static_cast<std::ptrdiff_t>(value);
    const bool twoDigits = value >= 10;
    at[0] = pair[twoDigits ? 0 : 1];
    at[1] = pair[1];
    return at + 1 + static_cast<std::ptrdiff_t>(twoDigits);
}

// A value of 0 to 9999 without leading zeros.
char* putSmallNumber(char* at, int value) {
    if (value < 10) {
        return putDigit(at, value);
    }
    if (value < hundred) {
        return putTwoDigits(at, value);
    }
    const int high = value / hundred;
    at = high < 10 ? putDigit(at, high) : putTwoDigits(at, high);
    return putTwoDigits(at, value % hundred);
}

// "1" to "999", each in four bytes, its number of digits in the last: a day of the year in
// one copy of a size known when compiling, with no branch on its digits.
constexpr std::size_t upTo999 = 1000;
constexpr auto digitsUpTo999 = [] {
    std::array<std::array<char, 4>, upTo999> all{};
    for (std::size_t value = 1; value < upTo999; ++value) {
        std::size_t size = 0;
        for (std::size_t rest = value; rest > 0; rest /= 10) {
            ++size;
        }
        for (std::size_t i = size, rest = value; i > 0; --i, rest /= 10) {
            all[value][i - 1] = static_cast<char>('0' + rest % 10);
        }
        all[value][3] = static_cast<char>(size);
    }
    return all;
}();

// A value of 1 to 999 without leading zeros, in room for four bytes; others as putSmallNumber.
char* putUpTo999(char* at, int value) {
    if (value < 1 || value >= static_cast<int>(upTo999)) [[unlikely]] {
        return putSmallNumber(at, value);
    }
    const std::array<char, 4>& digits = digitsUpTo999[static_cast<std::size_t>(value)];
    std::memcpy(at, digits.data(), digits.size());
    return at + digits[3];
}

char* putNumber(char* at, int32_t value) {
    return std::to_chars(at, at + dayNumberRoom, value).ptr;
}

// Every year handled has four digits at most, the last being the Hebrew year 8761.
char* putIsoDate(char* at, const KindDate& date) {
    at = putTwoDigits(at, date.year / hundred);
    at = putTwoDigits(at, date.year % hundred);
    *at++ = '-';
    at = putTwoDigits(at, date.month);
    *at++ = '-';
    return putTwoDigits(at, date.day);
}

constexpr std::size_t isoDayAt = 8; // DD in YYYY-MM-DD

constexpr std::size_t laterIndex(int16_t kind) {
    return static_cast<std::size_t>(kind - firstDayNumberKind);
}

// YYYY-MM-DD of a date of the kind: a Chinese month by its number, a leap month's with the
// leap mark after it (YYYY-MML-DD).
char* putKindIsoDate(char* at, int16_t kind, const KindDate& date) {
    if (kind != CHINESE) {
        return putIsoDate(at, date);
    }
    const LunisolarMonth month = chineseMonthOfSlot(date.year, date.month);
    at = putTwoDigits(at, date.year / hundred);
    at = putTwoDigits(at, date.year % hundred);
    *at++ = '-';
    at = putTwoDigits(at, month.month);
    if (month.leap) {
        *at++ = leapMonthMark;
    }
    *at++ = '-';
    return putTwoDigits(at, date.day);
}

// YYYY-Www-D.
char* putIsoWeekDate(char* at, const IsoWeekDate& date) {
    at = putTwoDigits(at, date.year / hundred);
    at = putTwoDigits(at, date.year % hundred);
    at = put(at, "-W");
    at = putTwoDigits(at, date.week);
    *at++ = '-';
    return putDigit(at, date.weekday);
}

// The day number, its weekday and the seven dates, without the line's end.
char* putDayFields(char* at, int32_t n, const DatesOfDay& dates) {
    at = putNumber(at, n);
    *at++ = '\t';
    at = putDigit(at, weekdayOfDayNumber(n));
    for (const auto& date : dates) {
        *at++ = '\t';
        if (date) {
            at = putIsoDate(at, *date);
        } else {
            *at++ = '-';
        }
    }
    return at;
}

constexpr int monthSlots = 14; // months 1 to 13 of any kind, 0 unused

// The fixed pieces of a JSON day line.
constexpr char dayNumberKey[] = "{\"dayNumber\":";
constexpr char isoWeekDateKey[] = ",\"isoWeekDate\":\"";
constexpr char julianDayNumberKey[] = "\",\"julianDayNumber\":";
constexpr char monthKey[] = ",\"month\":";
constexpr char dayKey[] = ",\"day\":";
constexpr char leapMonthTrue[] = ",\"leapMonth\":true";
constexpr char leapMonthFalse[] = ",\"leapMonth\":false";
constexpr char dayOfYearKey[] = ",\"dayOfYear\":";
constexpr char monthNameKey[] = ",\"monthName\":";
constexpr char jsonLineEnd[] = "}\n";
constexpr std::size_t yearRoom = 4; // the years of the dates have four digits at most
constexpr std::size_t twoDigitsRoom = 2;
constexpr std::size_t dayOfYearRoom = 3;
constexpr std::size_t isoWeekDateRoom = 10; // YYYY-Www-D

// The pieces of a JSON day line that come from the name tables, each with its names quoted
// and escaped once, when the pieces are put together.
struct JsonPieces {
    // ,"weekday":W,"weekdayName":"NAME" by weekday 1 Sunday to 7 Saturday.
    std::array<std::string, 8> weekdays;
    // ,"KIND":{"year": and ,"KIND":null by kind - 1.
    std::array<std::string, lastKind> dateStarts;
    std::array<std::string, lastKind> nulls;
    // ,"monthName":"NAME"} by kind - 1 and month.
    std::array<std::array<std::string, monthSlots>, lastKind> monthNames;
    // The same for the Chinese months by number, the leap months monthSlots on.
    std::array<std::string, 2 * static_cast<std::size_t>(monthSlots)> chineseMonthNames;
    std::size_t lineRoom = 0; // the longest line these pieces make
};

std::size_t longest(std::span<const std::string> pieces) {
    std::size_t size = 0;
    for (const std::string& piece : pieces) {
        size = std::max(size, piece.size());
    }
    return size;
}

JsonPieces makeJsonPieces(int16_t inLanguage) {
    JsonPieces pieces;
    constexpr int32_t firstSaturday = 1; // day number 1 is a Saturday
    for (int32_t n = firstSaturday; n < firstSaturday + 7; ++n) {
        pieces.weekdays[static_cast<std::size_t>(weekdayOfDayNumber(n))] =
            ",\"weekday\":" + std::to_string(weekdayOfDayNumber(n)) +
            ",\"weekdayName\":" + jsonString(weekdayNameOf(n, inLanguage));
    }
    std::size_t dateRoom = 0;
    for (const CalendarKindRow& row : calendarKinds) {
        const int16_t kind = row.kind;
        const auto k = static_cast<std::size_t>(kind - firstCalendarKind);
        const std::string key = ",\"" + std::string(kindName(kind)) + "\":";
        pieces.dateStarts[k] = key + "{\"year\":";
        pieces.nulls[k] = key + "null";
        for (int16_t month = 1; month <= monthsInYear(kind); ++month) {
            pieces.monthNames[k][static_cast<std::size_t>(month)] =
                ",\"monthName\":" +
                jsonString(monthNameOf(kind, KindDate{1, month, 1}, inLanguage)) + '}';
        }
        constexpr std::size_t numbersRoom = yearRoom + sizeof monthKey - 1 + twoDigitsRoom +
                                            sizeof dayKey - 1 + twoDigitsRoom +
                                            sizeof dayOfYearKey - 1 + dayOfYearRoom;
        dateRoom += std::max(pieces.nulls[k].size(), pieces.dateStarts[k].size() + numbersRoom +
                                                         longest(pieces.monthNames[k]));
    }
    constexpr int16_t numberedMonths = 12;
    for (int16_t month = 1; month <= numberedMonths; ++month) {
        for (const bool leap : {false, true}) {
            pieces.chineseMonthNames[static_cast<std::size_t>(month) +
                                     (leap ? std::size_t{monthSlots} : 0)] =
                ",\"monthName\":" +
                jsonString(cp1252::toUtf8(chineseMonthName({month, leap}, inLanguage))) + '}';
        }
    }
    dateRoom += sizeof leapMonthFalse + longest(pieces.chineseMonthNames);
    pieces.lineRoom = sizeof dayNumberKey - 1 + dayNumberRoom + longest(pieces.weekdays) +
                      sizeof isoWeekDateKey - 1 + isoWeekDateRoom + sizeof julianDayNumberKey - 1 +
                      dayNumberRoom + dateRoom + sizeof jsonLineEnd - 1;
    return pieces;
}

const JsonPieces& jsonPieces(int16_t inLanguage) {
    static const JsonPieces english = makeJsonPieces(ENGLISH);
    static const JsonPieces french = makeJsonPieces(FRENCH);
    return inLanguage == FRENCH ? french : english;
}

// ,"KIND":{...} or ,"KIND":null for a date of the kind, or none, on day n.
char* putJsonDate(char* at, const JsonPieces& pieces, int16_t kind,
                  const std::optional<KindDate>& date, int32_t n) {
    const auto k = static_cast<std::size_t>(kind - firstCalendarKind);
    if (!date) {
        return put(at, pieces.nulls[k]);
    }
    at = put(at, pieces.dateStarts[k]);
    at = putSmallNumber(at, date->year);
    at = put(at, monthKey);
    std::string_view monthNamePiece = pieces.monthNames[k][static_cast<std::size_t>(date->month)];
    if (kind == CHINESE) {
        const LunisolarMonth month = chineseMonthOfSlot(date->year, date->month);
        at = putUpTo99(at, month.month);
        at = month.leap ? put(at, leapMonthTrue) : put(at, leapMonthFalse);
        monthNamePiece = pieces.chineseMonthNames[static_cast<std::size_t>(month.month) +
                                                  (month.leap ? std::size_t{monthSlots} : 0)];
    } else {
        at = putUpTo99(at, date->month);
    }
    at = put(at, dayKey);
    at = putUpTo99(at, date->day);
    at = put(at, dayOfYearKey);
    at = putSmallNumber(at, dayOfYearOf(kind, *date, n));
    return put(at, monthNamePiece);
}

void writeObservancesText(Output& out, const DayObservances& observances, int16_t inLanguage) {
    if (observances.count == 0) {
        out.text("\t-");
        return;
    }
    std::string_view separator = "\t";
    for (const Observance& o : observances) {
        const std::string& name = observanceNameUtf8(o, inLanguage);
        char* at = out.reserve(separator.size() + name.size());
        at = put(at, separator);
        out.commit(put(at, name));
        separator = "; ";
    }
}

constexpr char noObservancesLineEnd[] = "\t-\n";

void writeObservancesJson(Output& out, const DayObservances& observances, int16_t inLanguage) {
    out.text(",\"observances\":[");
    const char* separator = "";
    for (const Observance& o : observances) {
        out.text(separator);
        out.text("{\"tradition\":\"");
        out.text(traditionKeyword(o.tradition));
        out.text("\",\"name\":");
        out.text(observanceNameJson(o, inLanguage));
        out.character('}');
        separator = ",";
    }
    out.character(']');
}

} // namespace

std::string jsonString(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            quoted += "\\u00";
            quoted += hexDigits[byte >> 4];
            quoted += hexDigits[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

void writeIsoDate(Output& out, const KindDate& date) {
    out.commit(putIsoDate(out.reserve(isoDateRoom), date));
}

void writeIsoDateOf(Output& out, int16_t kind, const KindDate& date) {
    out.commit(putKindIsoDate(out.reserve(isoDateRoom + 1), kind, date));
}

void writeJsonDateOf(Output& out, int16_t kind, const KindDate& date) {
    if (kind != CHINESE) {
        writeJsonDate(out, date);
        return;
    }
    const LunisolarMonth month = chineseMonthOfSlot(date.year, date.month);
    out.text("{\"year\":");
    out.number(date.year);
    out.text(",\"month\":");
    out.number(month.month);
    out.text(month.leap ? leapMonthTrue : leapMonthFalse);
    out.text(",\"day\":");
    out.number(date.day);
}

void writeTabbedDateOf(Output& out, int16_t kind, const KindDate& date) {
    if (kind != CHINESE) {
        writeTabbedDate(out, date);
        return;
    }
    const LunisolarMonth month = chineseMonthOfSlot(date.year, date.month);
    out.number(date.year);
    out.character('\t');
    out.number(month.month);
    if (month.leap) {
        out.character(leapMonthMark);
    }
    out.character('\t');
    out.number(date.day);
}

void writeJsonDate(Output& out, const KindDate& date) {
    out.text("{\"year\":");
    out.number(date.year);
    out.text(",\"month\":");
    out.number(date.month);
    out.text(",\"day\":");
    out.number(date.day);
}

namespace {

// The names of the observances, each converted and quoted once: a run of days meets the same
// few hundred again and again.
struct NameForms {
    bool made = false;
    std::string utf8;
    std::string json;
};

const NameForms& nameForms(const Observance& observance, int16_t lang) {
    static std::vector<NameForms> names(static_cast<std::size_t>(observanceNameCount()) * 2);
    NameForms& forms =
        names[static_cast<std::size_t>(observance.nameNumber) * 2 + (lang == FRENCH ? 1 : 0)];
    if (!forms.made) [[unlikely]] {
        forms.made = true;
        forms.utf8 = cp1252::toUtf8(observanceName(observance, lang));
        forms.json = jsonString(forms.utf8);
    }
    return forms;
}

// A name's UTF-8 in one cache line, for a copy of a size known when compiling; those of a
// language side by side.
struct NameInLine {
    static constexpr std::size_t room = 63;
    uint8_t size = 0; // 0 before it is made; more than room: in nameForms alone
    std::array<char, room> text{};
};
static_assert(sizeof(NameInLine) == 64);

const NameInLine& nameInLine(const Observance& observance, int16_t lang) {
    static const auto count = static_cast<std::size_t>(observanceNameCount());
    static std::vector<NameInLine> names(count * 2);
    NameInLine& name =
        names[(lang == FRENCH ? count : 0) + static_cast<std::size_t>(observance.nameNumber)];
    if (name.size == 0) [[unlikely]] {
        const std::string& utf8 = nameForms(observance, lang).utf8;
        name.size = static_cast<uint8_t>(std::min<std::size_t>(utf8.size(), NameInLine::room + 1));
        utf8.copy(name.text.data(), NameInLine::room);
    }
    return name;
}

// The observances of a day that has some and the line's end, from `at`, the end of the
// line's fields. Apart from the line's writer, whose steps stay a few registers wide.
[[gnu::noinline]] void writeObservancesLineEnd(Output& out, char* at,
                                               const DayObservances& observances,
                                               int16_t inLanguage) {
    out.commit(at);
    constexpr std::size_t aroundName = 3; // "; " before it, or a tab; the line's end after
    for (int i = 0; i < observances.count; ++i) {
        const Observance& observance = observances.items[static_cast<std::size_t>(i)];
        const NameInLine& name = nameInLine(observance, inLanguage);
        char* to;
        if (name.size <= NameInLine::room) [[likely]] {
            to = out.reserve(NameInLine::room + aroundName);
            to = i == 0 ? put(to, "\t") : put(to, "; ");
            std::memcpy(to, name.text.data(), NameInLine::room);
            to += name.size;
        } else {
            const std::string& utf8 = nameForms(observance, inLanguage).utf8;
            to = out.reserve(utf8.size() + aroundName);
            to = put(i == 0 ? put(to, "\t") : put(to, "; "), utf8);
        }
        if (i + 1 == observances.count) {
            *to++ = '\n';
        }
        out.commit(to);
    }
}

} // namespace

const std::string& observanceNameUtf8(const Observance& observance, int16_t lang) {
    return nameForms(observance, lang).utf8;
}

const std::string& observanceNameJson(const Observance& observance, int16_t lang) {
    return nameForms(observance, lang).json;
}

void writeTabbedDate(Output& out, const KindDate& date) {
    out.number(date.year);
    out.character('\t');
    out.number(date.month);
    out.character('\t');
    out.number(date.day);
}

void writeDayLine(Output& out, int32_t n, const DatesOfDay& dates, ObservancesAsked observances,
                  int16_t inLanguage, LaterCalendarsAsked later, RegionAsked region) {
    constexpr std::size_t laterFieldsRoom = laterKindCount * (1 + isoDateRoom + 1);
    char* at = putDayFields(out.reserve(dayLineRoom + laterFieldsRoom), n, dates);
    if (later != nullptr) {
        for (const int16_t kind : later->kinds) {
            *at++ = '\t';
            if (const auto& date = later->dates[laterIndex(kind)]) {
                at = putKindIsoDate(at, kind, *date);
            } else {
                *at++ = '-';
            }
        }
    }
    if (region != nullptr) {
        out.commit(at);
        writeRegionLineFields(out, *region);
        at = out.reserve(1);
    }
    if (observances != nullptr) {
        out.commit(at);
        writeObservancesText(out, *observances, inLanguage);
        out.character('\n');
        return;
    }
    *at++ = '\n';
    out.commit(at);
}

void DayLines::write(Output& out, const DaySweep& sweep, ObservancesAsked observances,
                     int16_t inLanguage) {
    // The whole room, its size known when compiling, in one copy; and after the line, room
    // for the mark of a day without observances.
    char* const copy = out.reserve(line_.size() + sizeof noObservancesLineEnd);
    if (followsOn(sweep)) {
        // The line before, copied before it changes: a copy just after the changes would
        // have to wait for them.
        std::memcpy(copy, line_.data(), line_.size());
        stepOn(sweep, copy);
    } else {
        makeLine(sweep);
        std::memcpy(copy, line_.data(), line_.size());
    }
    day_ = sweep.day;
    dates_ = sweep.dates;
    if (observances == nullptr) {
        out.commit(copy + size_);
        return;
    }
    char* const end = copy + size_ - 1; // the line's end after them
    if (observances->count == 0) {      // as most days are
        out.commit(put(end, noObservancesLineEnd));
        return;
    }
    writeObservancesLineEnd(out, end, *observances, inLanguage);
}

bool DayLines::followsOn(const DaySweep& sweep) const {
    return day_ != 0 && sweep.day == day_ + 1 && sweep.day < sameShapeTo_;
}

void DayLines::change(char* copy, std::size_t at, std::string_view text) {
    std::memcpy(line_.data() + at, text.data(), text.size());
    std::memcpy(copy + at, text.data(), text.size());
}

void DayLines::stepOn(const DaySweep& sweep, char* copy) {
    std::size_t digit = numberSize_;
    for (; line_[digit - 1] == '9'; --digit) {
        change(copy, digit - 1, "0");
    }
    const char counted = static_cast<char>(line_[digit - 1] + 1);
    change(copy, digit - 1, {&counted, 1});
    const char weekday = static_cast<char>('0' + weekdayOfDayNumber(sweep.day));
    change(copy, numberSize_ + 1, {&weekday, 1});
    // The sweep's day of the month is the day shown; a new month or year is shown as the
    // results number it.
    std::optional<DatesOfDay> results;
#pragma GCC unroll 7 // a step of a few instructions each, seven times a line
    for (std::size_t k = 0; k < fieldAt_.size(); ++k) {
        if (fieldAt_[k] == 0) {
            continue;
        }
        const KindDate& date = *sweep.dates[k];
        const KindDate& before = *dates_[k];
        if (date.year == before.year && date.month == before.month) {
            change(copy, fieldAt_[k] + isoDayAt,
                   {digitPairs + 2 * static_cast<std::ptrdiff_t>(date.day), 2});
            continue;
        }
        if (!results) {
            results = resultDatesOf(sweep.day, sweep.dates);
        }
        char iso[isoDateRoom];
        putIsoDate(iso, *(*results)[k]);
        change(copy, fieldAt_[k], {iso, isoDateRoom});
    }
}

void DayLines::makeLine(const DaySweep& sweep) {
    const DatesOfDay dates = resultDatesOf(sweep.day, sweep.dates);
    char* const end = putDayFields(line_.data(), sweep.day, dates);
    *end = '\n';
    size_ = static_cast<std::size_t>(end + 1 - line_.data());
    numberSize_ =
        static_cast<std::size_t>(std::find(line_.begin(), line_.end(), '\t') - line_.begin());
    // A kind that begins or ends being shown, or one more digit in the day number, makes a
    // new line.
    int32_t oneMoreDigit = 1;
    for (std::size_t digit = 0; digit < numberSize_; ++digit) {
        oneMoreDigit *= 10;
    }
    sameShapeTo_ = std::min(nextChangeOfKindsShown(sweep.day), oneMoreDigit);
    std::size_t at = numberSize_ + 2; // the tab and the weekday
    for (std::size_t k = 0; k < dates.size(); ++k) {
        fieldAt_[k] = dates[k] ? at + 1 : 0; // after its tab
        at += 1 + (dates[k] ? isoDateRoom : 1);
    }
}

void writeDayBlock(Output& out, int32_t n, const DatesOfDay& dates, int16_t inLanguage,
                   ObservancesAsked observances, LaterCalendarsAsked later, RegionAsked region) {
    const std::span<const int16_t> laterShown =
        later != nullptr ? later->kinds : std::span<const int16_t>{};
    const auto dateOf = [&](int16_t kind) -> const std::optional<KindDate>& {
        return convertsByDayNumber(kind) ? later->dates[laterIndex(kind)]
                                         : dates[kind - firstCalendarKind];
    };
    out.text("day\t");
    out.number(n);
    out.character('\t');
    out.text(weekdayNameOf(n, inLanguage));
    if (observances != nullptr) {
        writeObservancesText(out, *observances, inLanguage);
    }
    out.character('\n');
    const auto writeKindLine = [&](int16_t kind) {
        out.text(kindName(kind));
        if (const auto& date = dateOf(kind)) {
            out.character('\t');
            writeTabbedDateOf(out, kind, *date);
            out.character('\t');
            out.text(monthNameOf(kind, *date, inLanguage));
        } else {
            out.text("\t-");
        }
        out.character('\n');
    };
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        writeKindLine(kind);
    }
    for (const int16_t kind : laterShown) {
        writeKindLine(kind);
    }
    out.text("iso-week\t");
    out.commit(putIsoWeekDate(out.reserve(isoWeekDateRoom), isoWeekDateOf(n)));
    out.text("\tjulian-day\t");
    out.number(julianDayNumberOf(n));
    out.text("\tday-of-year");
    const auto writeDayOfYear = [&](int16_t kind) {
        out.character('\t');
        if (const auto& date = dateOf(kind)) {
            out.number(dayOfYearOf(kind, *date, n));
        } else {
            out.character('-');
        }
    };
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        writeDayOfYear(kind);
    }
    for (const int16_t kind : laterShown) {
        writeDayOfYear(kind);
    }
    out.character('\n');
    if (region != nullptr) {
        writeRegionBlockLine(out, *region, inLanguage);
    }
}

namespace {

// The day's object up to its weekday: {"dayNumber":N
char* putDayNumberPiece(char* at, int32_t n) {
    return putNumber(put(at, dayNumberKey), n);
}

// After its weekday: ,"isoWeekDate":"YYYY-Www-D","julianDayNumber":J
char* putWeekPiece(char* at, int32_t n) {
    at = putIsoWeekDate(put(at, isoWeekDateKey), isoWeekDateOf(n));
    return putNumber(put(at, julianDayNumberKey), julianDayNumberOf(n));
}

// The day's dates in the object, those of the seven calendars and of every later kind in
// later, each written by putDate(at, kind, date).
template <typename PutDate>
char* putDayJsonDates(char* at, const DatesOfDay& dates, const LaterDates& later, PutDate putDate) {
    for (std::size_t k = 0; k < dates.size(); ++k) {
        at = putDate(at, static_cast<int16_t>(firstCalendarKind + k), dates[k]);
    }
    for (const int16_t kind : laterKinds()) {
        at = putDate(at, kind, later[laterIndex(kind)]);
    }
    return at;
}

// The day's object without its closing brace, each piece written afresh.
char* putDayJsonFields(char* at, int32_t n, const DatesOfDay& dates, const LaterDates& later,
                       const JsonPieces& pieces) {
    at = putDayNumberPiece(at, n);
    at = put(at, pieces.weekdays[static_cast<std::size_t>(weekdayOfDayNumber(n))]);
    at = putWeekPiece(at, n);
    return putDayJsonDates(at, dates, later,
                           [&](char* to, int16_t kind, const std::optional<KindDate>& date) {
                               return putJsonDate(to, pieces, kind, date, n);
                           });
}

// Counts on by one the number that ends a piece and starts at numberAt, in place; false when
// it would take one more digit, which the piece's place cannot give.
bool countOnInPlace(std::span<char> piece, std::size_t numberAt) {
    for (std::size_t digit = piece.size(); digit > numberAt; --digit) {
        char& c = piece[digit - 1];
        if (c != '9') {
            ++c;
            return true;
        }
        c = '0';
    }
    return false;
}

constexpr std::size_t isoWeekdayAt = sizeof isoWeekDateKey - 1 + isoWeekDateRoom - 1;
constexpr std::size_t julianDayNumberAt =
    sizeof isoWeekDateKey - 1 + isoWeekDateRoom + sizeof julianDayNumberKey - 1;

// After the day's fields, those asked for, and the line's end.
void finishDayJson(Output& out, char* at, int16_t inLanguage, ObservancesAsked observances,
                   RegionAsked region) {
    if (observances != nullptr || region != nullptr) {
        out.commit(at);
        if (region != nullptr) {
            writeRegionJson(out, *region, inLanguage);
        }
        if (observances != nullptr) {
            writeObservancesJson(out, *observances, inLanguage);
        }
        out.text(jsonLineEnd);
        return;
    }
    at = put(at, jsonLineEnd);
    out.commit(at);
}

} // namespace

void writeDayJsonObject(Output& out, int32_t n, const DatesOfDay& dates, int16_t inLanguage) {
    const JsonPieces& pieces = jsonPieces(inLanguage);
    char* at = putDayJsonFields(out.reserve(pieces.lineRoom), n, dates,
                                laterDatesOf(n, laterKinds()), pieces);
    *at++ = '}';
    out.commit(at);
}

void writeDayJson(Output& out, int32_t n, const DatesOfDay& dates, const LaterDates& later,
                  int16_t inLanguage, ObservancesAsked observances, RegionAsked region) {
    const JsonPieces& pieces = jsonPieces(inLanguage);
    char* const at = putDayJsonFields(out.reserve(pieces.lineRoom), n, dates, later, pieces);
    finishDayJson(out, at, inLanguage, observances, region);
}

void DayJsonLines::setRoomed(RoomedText& roomed, std::string_view text) {
    roomed.text = text;
    text.copy(roomed.inRoom.data(), RoomedText::room);
}

char* DayJsonLines::putRoomed(char* at, const RoomedText& roomed) {
    if (roomed.text.size() <= RoomedText::room) [[likely]] {
        std::memcpy(at, roomed.inRoom.data(), RoomedText::room);
        return at + roomed.text.size();
    }
    return put(at, roomed.text);
}

void DayJsonLines::write(Output& out, int32_t n, const DatesOfDay& dates, const LaterDates& later,
                         int16_t inLanguage, ObservancesAsked observances, RegionAsked region) {
    if (inLanguage != language_) {
        months_ = {};
        language_ = inLanguage;
    }
    const JsonPieces& pieces = jsonPieces(inLanguage);
    const auto putDate = [&](char* at, int16_t kind, const std::optional<KindDate>& date) {
        const auto k = static_cast<std::size_t>(kind - firstCalendarKind);
        if (!date) {
            return put(at, pieces.nulls[k]);
        }
        MonthPiece& month = months_[k];
        if (!month.made || month.year != date->year || month.month != date->month) {
            makeMonthPiece(month, kind, *date, n);
        }
        at = putRoomed(at, month.start);
        at = putUpTo99(at, date->day);
        at = put(at, dayOfYearKey);
        at = putUpTo999(at, n - month.newYearDay + 1);
        return putRoomed(at, month.end);
    };
    if (!stepHead(n)) {
        makeHead(n);
    }
    // Each piece of the head copied whole, its room's size known when compiling, then
    // overwritten from its end on.
    char* at = out.reserve(pieces.lineRoom + std::max(headPieceRoom, RoomedText::room));
    std::memcpy(at, dayNumberPiece_.text.data(), headPieceRoom);
    at = put(at + dayNumberPiece_.size,
             pieces.weekdays[static_cast<std::size_t>(weekdayOfDayNumber(n))]);
    std::memcpy(at, weekPiece_.text.data(), headPieceRoom);
    at = putDayJsonDates(at + weekPiece_.size, dates, later, putDate);
    finishDayJson(out, at, inLanguage, observances, region);
}

bool DayJsonLines::stepHead(int32_t n) {
    // A new ISO week, from a Monday, is written afresh.
    char& isoWeekday = weekPiece_.text[isoWeekdayAt];
    const bool follows = day_ != 0 && n == day_ + 1 && isoWeekday != '7';
    day_ = n;
    if (!follows || !countOnInPlace({dayNumberPiece_.text.data(), dayNumberPiece_.size},
                                    sizeof dayNumberKey - 1)) {
        return false;
    }
    ++isoWeekday;
    return countOnInPlace({weekPiece_.text.data(), weekPiece_.size}, julianDayNumberAt);
}

void DayJsonLines::makeHead(int32_t n) {
    dayNumberPiece_.size = static_cast<std::size_t>(
        putDayNumberPiece(dayNumberPiece_.text.data(), n) - dayNumberPiece_.text.data());
    weekPiece_.size =
        static_cast<std::size_t>(putWeekPiece(weekPiece_.text.data(), n) - weekPiece_.text.data());
}

void DayJsonLines::makeMonthPiece(MonthPiece& month, int16_t kind, const KindDate& date,
                                  int32_t n) const {
    const JsonPieces& pieces = jsonPieces(language_);
    // The whole date's piece, cut before its day and at its month's name.
    std::array<char, monthPieceRoom> whole{};
    char* const end = putJsonDate(whole.data(), pieces, kind, date, n);
    const std::string_view written(whole.data(), static_cast<std::size_t>(end - whole.data()));
    month.made = true;
    month.year = date.year;
    month.month = date.month;
    setRoomed(month.start, written.substr(0, written.find(dayKey) + sizeof dayKey - 1));
    setRoomed(month.end, written.substr(written.find(monthNameKey)));
    month.newYearDay = n - dayOfYearOf(kind, date, n) + 1;
}

void writeBeyondLimit(Output& out, Format format, const KindDate& lastDay) {
    if (format == Format::json) {
        out.text("{\"beyondLimit\":");
        writeJsonDate(out, lastDay);
        out.text("}}\n");
        return;
    }
    out.text("beyond-limit\t");
    writeTabbedDate(out, lastDay);
    out.character('\n');
}

void writeRefused(Output& out, Format format, std::string_view reason) {
    if (format == Format::json) {
        out.text("{\"refused\":");
        out.text(jsonString(reason));
        out.text("}\n");
        return;
    }
    out.text("refused\t");
    out.text(reason);
    out.character('\n');
}
