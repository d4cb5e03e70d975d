// Every date that the commands print is read back by convert as the same day: the text
// forms of days and convert, swept across the whole range of days.

#include <gtest/gtest.h>

#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "cli/arguments.h"
#include "cli/day_output.h"
#include "cli/output.h"
#include "cli/results.h"
#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "written_text.h"

namespace {

std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end - at));
        if (end == std::string_view::npos) {
            return parts;
        }
        at = end + 1;
    }
}

int32_t dayReadBack(int16_t kind, std::vector<std::string_view> words) {
    const SourceDate date = parseDate(kind, words);
    return dayOfDate(kind, {date.year, date.month, date.day}).dayNumber;
}

std::optional<KindDate> dateIn(int16_t kind, int32_t n) {
    return convertsByDayNumber(kind) ? dateOfDayIn(kind, n)
                                     : datesOfDay(n)[kind - firstCalendarKind];
}

// The day of the year printed for the date of day n in the kind: the day that many days back
// (day 1 its own) is in the same year, the day before it in none or another.
void expectDayOfYear(int16_t kind, int32_t n, std::string_view printed) {
    const int32_t k = parseInteger(printed, "day of the year");
    const int16_t year = dateIn(kind, n)->year;
    const int32_t newYear = n - k + 1;
    ASSERT_GE(k, 1) << kindName(kind) << ' ' << n;
    ASSERT_LE(k, 385) << kindName(kind) << ' ' << n;
    if (newYear < 1) {
        return; // a year begun before day 1
    }
    ASSERT_EQ(dateIn(kind, newYear)->year, year) << kindName(kind) << ' ' << n;
    const auto before = newYear > 1 ? dateIn(kind, newYear - 1) : std::nullopt;
    ASSERT_TRUE(!before || before->year != year) << kindName(kind) << ' ' << n;
}

// Reads back each date of day n as days and convert print it, in the seven calendars and
// the later ones.
void expectDayReadsBack(WrittenText& written, int32_t n) {
    const DatesOfDay dates = datesOfDay(n);
    const LaterCalendars later{laterKinds(), laterDatesOf(n, laterKinds())};
    const std::size_t laterCount = later.kinds.size();
    writeDayLine(written.out(), n, dates, nullptr, ENGLISH, &later);
    const std::string text = written.take();
    const std::string_view line(text.data(), text.size() - 1); // without its line end
    const std::vector<std::string_view> fields = splitOn(line, '\t');
    ASSERT_EQ(fields.size(), 9U + laterCount) << line;

    writeDayBlock(written.out(), n, dates, ENGLISH, nullptr, &later);
    const std::string block = written.take();
    const std::vector<std::string_view> blockLines = splitOn(block, '\n');
    // day, the kinds, the counts, the end
    ASSERT_EQ(blockLines.size(), 10U + laterCount) << block;
    const std::vector<std::string_view> counts = splitOn(blockLines[8 + laterCount], '\t');
    ASSERT_EQ(counts.size(), 12U + laterCount) << blockLines[8 + laterCount];
    ASSERT_EQ(counts[4], "day-of-year");

    std::vector<int16_t> kinds;
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        kinds.push_back(kind);
    }
    kinds.insert(kinds.end(), later.kinds.begin(), later.kinds.end());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int16_t kind = kinds[i];
        const std::string_view iso = fields[i + 2];
        const std::vector<std::string_view> kindLine = splitOn(blockLines[i + 1], '\t');
        ASSERT_EQ(kindLine[0], kindName(kind));
        if (!dateIn(kind, n)) {
            ASSERT_EQ(iso, "-") << n;
            ASSERT_EQ(kindLine.size(), 2U) << n;
            continue;
        }
        ASSERT_EQ(dayReadBack(kind, {iso}), n) << kindName(kind) << ' ' << iso;
        ASSERT_EQ(kindLine.size(), 5U) << blockLines[i + 1];
        ASSERT_EQ(dayReadBack(kind, {kindLine[1], kindLine[2], kindLine[3]}), n)
            << blockLines[i + 1];
        expectDayOfYear(kind, n, counts[i + 5]);
    }
}

struct DayRun {
    int32_t first;
    int32_t last;
    int32_t step;
    bool oldStyle;
};

// Hebrew 5755 to 5761: deficient, regular and complete years, common and leap.
constexpr DayRun hebrewYearsOfEveryKind = {728179, 730747, 1, false};

TEST(RoundTrip, EveryPrintedDateIsReadBackAsItsDay) {
    resetCalendarEngine();
    const DayRun runs[] = {
        {1, lastDayHandled, 61, false},        // across the whole range
        {1, 800, 1, false},                    // the first days, the first Hebrew day (634)
        {1, 800, 1, true},                     // Old Style year 0
        {577600, 577900, 1, false},            // the standard and French reforms
        {639400, 640200, 1, false},            // the British reform
        {639000, 640200, 1, true},             // the last Old Style years, 1751 and 1752
        {600000, 640200, 29, true},            // Old Style across the years before 1752
        {654417, lastRepublicanDay, 1, false}, // every Republican day
        {2700, 2900, 1, false},                // the first Ethiopic days
        {103500, 103700, 1, false},            // the first Coptic days
        {28500, 28700, 1, false},              // the first Indian days
        {226800, 227000, 1, false},            // the first Persian days
        {738800, 740300, 1, false},            // Persian, Coptic and Indian leap years
        {729000, 732000, 1, false},            // Hebrew years of every kind, common and leap
        {1825800, lastDayHandled, 1, false},
    };
    WrittenText written;
    for (const DayRun& run : runs) {
        oldStyle = run.oldStyle ? 1 : 0;
        for (int32_t n = run.first; n <= run.last; n += run.step) {
            expectDayReadsBack(written, n);
            if (HasFatalFailure()) {
                FAIL() << "day " << n << (run.oldStyle ? " in Old Style" : "");
            }
        }
    }
    resetCalendarEngine();
}

TEST(RoundTrip, TheSweepHoldsEveryHebrewYearKind) {
    resetCalendarEngine();
    const DayRun& run = hebrewYearsOfEveryKind;
    const auto hebrewOf = [](int32_t n) { return *datesOfDay(n)[HEBREW - 1]; };
    // Whole years: from a 1 Tishri to the day before one.
    ASSERT_EQ(hebrewOf(run.first).month, 1);
    ASSERT_EQ(hebrewOf(run.first).day, 1);
    ASSERT_EQ(hebrewOf(run.last + 1).month, 1);
    ASSERT_EQ(hebrewOf(run.last + 1).day, 1);
    bool seen[2][3] = {};
    for (int16_t year = hebrewOf(run.first).year; year <= hebrewOf(run.last).year; ++year) {
        const int leap = hebrewIsLeap(year);
        const int deficientLength = leap == 1 ? 383 : 353; // regular one more, complete two
        const int kind = hebrewYearLength(year) - deficientLength;
        ASSERT_TRUE(kind >= 0 && kind <= 2) << year;
        seen[leap][kind] = true;
    }
    resetCalendarEngine();
    for (const auto& leap : seen) {
        for (const bool kind : leap) {
            EXPECT_TRUE(kind);
        }
    }
}

} // namespace
