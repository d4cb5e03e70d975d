// convert: a date into the seven calendars, or each date of standard input.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/input_lines.h"
#include "cli/results.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"
#include "engine/observances.h"

namespace {

// The blank-separated words of a line, up to one more than any date form has.
struct LineWords {
    std::array<std::string_view, 4> words;
    std::size_t count = 0;
};

LineWords wordsOf(std::string_view line) {
    constexpr std::string_view blanks = " \t";
    LineWords found;
    for (std::size_t at = line.find_first_not_of(blanks);
         at != std::string_view::npos && found.count < found.words.size();
         at = line.find_first_not_of(blanks, at)) {
        const std::size_t end = std::min(line.find_first_of(blanks, at), line.size());
        found.words[found.count++] = line.substr(at, end - at);
        at = end;
    }
    return found;
}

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
};

// Writes the day of a date that exists; false when it lies past the last day handled.
bool writeDayOf(const SourceDate& date, const DayForm& form, DatesOfDays& days, Output& out) {
    const DayOfDate day = dayOfDate(date.kind, {date.year, date.month, date.day});
    if (day.beyondLimit) {
        writeBeyondLimit(out, form.format, day.lastDayHandled);
        return false;
    }
    const DatesOfDay dates = days.of(day.dayNumber);
    DayObservances observances;
    if (form.withObservances) {
        observances = observancesOn(day.dayNumber);
    }
    const ObservancesAsked asked = form.withObservances ? &observances : nullptr;
    if (form.format == Format::json) {
        writeDayJson(out, day.dayNumber, dates, asked);
    } else if (form.oneLine) {
        writeDayLine(out, day.dayNumber, dates, asked);
    } else {
        writeDayBlock(out, day.dayNumber, dates, asked);
    }
    return true;
}

// One answer per input line, in order; a refused line is answered in place and its reason
// goes to standard error with the line's number.
int convertLines(int16_t kind, const DayForm& form, Output& out) {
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
            const LineWords lineWords = wordsOf(line->text);
            const Arguments words(lineWords.words.data(), lineWords.count);
            if (!writeDayOf(parseDate(kind, words), form, days, out)) {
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
    const std::vector<std::string_view> rest = withoutFlags(
        args,
        {{"--old-style", &oldStyleWanted}, {"--json", &json}, {"--observances", &withObservances}});
    if (rest.empty()) {
        throw UsageError("convert takes KIND and a date");
    }
    oldStyle = oldStyleWanted ? 1 : 0;
    const int16_t kind = parseKind(rest[0]);
    const Arguments dateWords = Arguments(rest).subspan(1);
    const Format format = json ? Format::json : Format::text;
    if (dateWords.size() == 1 && dateWords[0] == "-") {
        return convertLines(kind, {format, true, withObservances}, out);
    }
    DatesOfDays days;
    return writeDayOf(parseDate(kind, dateWords), {format, false, withObservances}, days, out)
               ? exitSuccess
               : exitBeyondLimit;
}
