// convert: a date into every calendar, or each date of standard input.

#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/input_lines.h"
#include "cli/region_output.h"
#include "cli/results.h"
#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"
#include "engine/observances.h"

namespace {

// The dates of the days asked for, one after another. Consecutive days, as a script's dates
// often come, step one sweep on instead of converting each day afresh.
class DatesOfDays {
  public:
    DatesOfDay of(int32_t n) {
        if (sweep_) {
            moveDaySweepTo(*sweep_, n);
        } else {
            sweep_ = startDaySweep(n);
        }
        return resultDatesOf(n, sweep_->dates);
    }

  private:
    std::optional<DaySweep> sweep_;
};

struct DayForm {
    Format format;
    bool oneLine;
    bool withObservances;
    int16_t language;
    std::vector<int16_t> laterShown; // the calendars beyond the seven asked for as text
    const Region* region;            // the region whose date is given too, or nullptr
};

// How the dates given are read: in a calendar kind, or with KIND "region" in the region's
// calendar.
struct DateReading {
    int16_t kind;
    const Region* region; // when the dates are the region's

    SourceDate read(Arguments words) const {
        if (region == nullptr) {
            return parseDate(kind, words);
        }
        const KindDate julian = *datesOfDay(parseRegionDate(*region, words))[JULIAN - 1];
        return {JULIAN, julian.year, julian.month, julian.day};
    }
};

DateReading dateReadingOf(std::string_view kindWord, const Region* region) {
    if (cp1252::equalIgnoringAsciiCase(kindWord, regionKindWord)) {
        if (region == nullptr) {
            throw UsageError("KIND region reads a date of the region given by --region CODE");
        }
        return {JULIAN, region};
    }
    return {parseKind(kindWord), nullptr};
}

// Writes the day of a date that exists; false when it lies past the last day handled.
bool writeDayOf(const SourceDate& date, const DayForm& form, DatesOfDays& days, Output& out) {
    if (date.pastLastDay) {
        writeBeyondLimit(out, form.format, lastDayHandledIn(date.kind));
        return false;
    }
    const DayOfDate day = dayOfDate(date.kind, {date.year, date.month, date.day});
    if (day.beyondLimit) {
        writeBeyondLimit(out, form.format, day.lastDayHandled);
        return false;
    }
    const DatesOfDay dates = days.of(day.dayNumber);
    DayObservances observances;
    if (form.withObservances) {
        observances = observancesWithoutReadings(day.dayNumber);
    }
    const ObservancesAsked asked = form.withObservances ? &observances : nullptr;
    const LaterCalendars later{form.laterShown, laterDatesOf(day.dayNumber, form.laterShown)};
    const LaterCalendarsAsked laterAsked = form.laterShown.empty() ? nullptr : &later;
    std::optional<RegionDay> regionDay;
    if (form.region != nullptr) {
        regionDay = regionDayOf(*form.region, day.dayNumber);
    }
    const RegionAsked region = regionDay ? &*regionDay : nullptr;
    if (form.format == Format::json) {
        writeDayJson(out, day.dayNumber, dates, laterDatesOf(day.dayNumber, laterKinds()),
                     form.language, asked, region);
    } else if (form.oneLine) {
        writeDayLine(out, day.dayNumber, dates, asked, form.language, laterAsked, region);
    } else {
        writeDayBlock(out, day.dayNumber, dates, form.language, asked, laterAsked, region);
    }
    return true;
}

// One answer per input line, in order; a refused line is answered in place and its reason
// goes to standard error with the line's number.
int convertLines(const DateReading& reading, const DayForm& form, Output& out) {
    InputLines lines(STDIN_FILENO, out);
    DatesOfDays days;
    bool anyRefused = false;
    bool anyBeyondLimit = false;
    long lineNumber = 0;
    while (const auto line = lines.next()) {
        ++lineNumber;
        try {
            if (line->tooLong) {
                throw UsageError("the line is longer than " +
                                 std::to_string(InputLines::longestLine) + " bytes");
            }
            DateWords words;
            addDateWords(words, line->text);
            if (!writeDayOf(reading.read(words.all()), form, days, out)) {
                anyBeyondLimit = true;
            }
        } catch (const UsageError& error) {
            anyRefused = true;
            printError("line " + std::to_string(lineNumber) + ": " + error.what());
            writeRefused(out, form.format, error.what());
        }
    }
    return anyRefused ? exitUsage : anyBeyondLimit ? exitBeyondLimit : exitSuccess;
}

} // namespace

int convertCommand(Arguments args, Output& out) {
    bool oldStyleWanted = false;
    bool json = false;
    bool withObservances = false;
    std::vector<int16_t> laterShown;
    const Region* region = nullptr;
    const CommandLine line = readCommandLine(
        args, {flag("--old-style", oldStyleWanted),
               flag("--json", json),
               flag("--observances", withObservances),
               calendarsOption(laterShown),
               {"--region", 1, [&](Arguments code) { region = &parseRegion(code[0]); },
                "--region takes a region's CODE"}});
    if (line.operands.empty()) {
        throw UsageError("convert takes KIND and a date");
    }
    oldStyle = oldStyleWanted ? 1 : 0;
    const DateReading reading = dateReadingOf(line.operands[0], region);
    const Arguments dateArguments = Arguments(line.operands).subspan(1);
    DayForm form{json ? Format::json : Format::text,
                 false,
                 withObservances,
                 line.language,
                 laterShown,
                 region};
    if (dateArguments.size() == 1 && dateArguments[0] == "-") {
        form.oneLine = true;
        return convertLines(reading, form, out);
    }
    DateWords words;
    for (const std::string_view text : dateArguments) {
        addDateWords(words, text);
    }
    DatesOfDays days;
    return writeDayOf(reading.read(words.all()), form, days, out) ? exitSuccess : exitBeyondLimit;
}
