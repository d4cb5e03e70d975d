// read: dates as written, each reading with its day in the seven calendars.

#include <string>
#include <unistd.h>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/input_lines.h"
#include "cli/reading_output.h"
#include "cli/region_output.h"
#include "cli/results.h"
#include "engine/date_reader.h"

namespace {

struct ReadForm {
    Format format;
    int16_t language;
    const Region* region; // whose calendar and New Year read civil dates, or nullptr
};

void writeJsonText(Output& out, std::string_view key, std::string_view value) {
    out.text(key);
    out.text(value.empty() ? "null" : jsonString(value));
}

void writeProblemsJson(Output& out, const DateReadings& readings) {
    out.text(",\"problems\":[");
    bool first = true;
    for (std::size_t p = 0; p < dateProblemCount; ++p) {
        const auto problem = static_cast<DateProblem>(p);
        if (readings.has(problem)) {
            out.text(first ? "\"" : ",\"");
            out.text(problemCode(problem));
            out.character('"');
            first = false;
        }
    }
    out.character(']');
}

// "dayNumber":N,"iso":"YYYY-MM-DD","day":{...}
void writeJsonDay(Output& out, int32_t n, int16_t language) {
    out.text("\"dayNumber\":");
    out.number(n);
    out.text(",\"iso\":\"");
    writeIsoDay(out, n);
    out.text("\",\"day\":");
    writeDayJsonObject(out, n, datesOfDay(n), language);
}

void writeReadingJson(Output& out, std::string_view text, std::size_t number,
                      const DateReading& reading, const DateReadings& readings, int16_t language) {
    out.text("{\"text\":");
    out.text(jsonString(text));
    out.text(",\"reading\":");
    out.number(static_cast<int64_t>(number));
    writeJsonText(out, ",\"calendar\":", readingCalendarName(reading.calendar));
    writeJsonText(out, ",\"region\":", regionCode(reading));
    writeJsonText(out, ",\"newYear\":", newYearOf(reading));
    writeJsonText(out, ",\"qualifier\":", qualifierName(reading.qualifier));
    writeJsonText(out, ",\"weekday\":", weekdayAgreementName(reading.weekday));
    writeJsonText(out, ",\"phrase\":", readings.phrase);
    writeProblemsJson(out, readings);
    out.character(',');
    if (reading.first == reading.last) {
        writeJsonDay(out, reading.first, language);
    } else {
        out.text("\"first\":{");
        writeJsonDay(out, reading.first, language);
        out.text("},\"last\":{");
        writeJsonDay(out, reading.last, language);
        out.character('}');
    }
    out.text("}\n");
}

void writeField(Output& out, std::string_view value) {
    out.character('\t');
    out.text(value.empty() ? "-" : value);
}

void writeDayField(Output& out, int32_t n) {
    out.character('\t');
    out.number(n);
    out.character('\t');
    writeIsoDay(out, n);
}

// "reading N CALENDAR REGION NEW-YEAR QUALIFIER WEEKDAY FIRST ISO [LAST ISO]", then the day
// (or the first and last days) as convert writes it.
void writeReadingText(Output& out, std::size_t number, const DateReading& reading,
                      int16_t language) {
    out.text("reading\t");
    out.number(static_cast<int64_t>(number));
    writeField(out, readingCalendarName(reading.calendar));
    writeField(out, regionCode(reading));
    writeField(out, newYearOf(reading));
    writeField(out, qualifierName(reading.qualifier));
    writeField(out, weekdayAgreementName(reading.weekday));
    writeDayField(out, reading.first);
    if (reading.last != reading.first) {
        writeDayField(out, reading.last);
    }
    out.character('\n');
    writeDayBlock(out, reading.first, datesOfDay(reading.first), language);
    if (reading.last != reading.first) {
        writeDayBlock(out, reading.last, datesOfDay(reading.last), language);
    }
}

void writeTextHeader(Output& out, std::string_view text, const DateReadings& readings) {
    out.text("text\t");
    out.text(text);
    out.character('\n');
    if (!readings.phrase.empty()) {
        out.text("phrase\t");
        out.text(readings.phrase);
        out.character('\n');
    }
    for (std::size_t p = 0; p < dateProblemCount; ++p) {
        const auto problem = static_cast<DateProblem>(p);
        if (readings.has(problem)) {
            out.text("problem\t");
            out.text(problemCode(problem));
            out.character('\n');
        }
    }
}

// Writes the readings of text; false, with its reason told, when it has none.
bool writeReadingsOf(std::string_view text, const ReadForm& form, Output& out,
                     std::string_view where) {
    const DateReadings readings = readDate(text, DateSyntax::freeText, form.region);
    if (readings.count == 0) {
        const std::string reason = noReadingReason(readings, text, form.language);
        printError(std::string(where) + reason);
        writeRefused(out, form.format, reason);
        return false;
    }
    if (form.format == Format::text) {
        writeTextHeader(out, text, readings);
    }
    for (std::size_t k = 0; k < readings.count; ++k) {
        if (form.format == Format::json) {
            writeReadingJson(out, text, k + 1, readings.readings[k], readings, form.language);
        } else {
            writeReadingText(out, k + 1, readings.readings[k], form.language);
        }
    }
    return true;
}

int readLines(const ReadForm& form, Output& out) {
    InputLines lines(STDIN_FILENO, out);
    bool anyRefused = false;
    long lineNumber = 0;
    while (const auto line = lines.next()) {
        ++lineNumber;
        const std::string where = lineAt(lineNumber, form.language);
        if (line->tooLong) {
            const std::string reason = lineTooLongReason(InputLines::longestLine, form.language);
            printError(where + reason);
            writeRefused(out, form.format, reason);
            anyRefused = true;
            continue;
        }
        anyRefused = !writeReadingsOf(line->text, form, out, where) || anyRefused;
    }
    return anyRefused ? exitUsage : exitSuccess;
}

} // namespace

int readCommand(Arguments args, Output& out) {
    bool json = false;
    const Region* region = nullptr;
    const CommandLine line = readCommandLine(
        args, {flag("--json", json),
               {"--region", 1, [&](Arguments code) { region = &parseRegion(code[0]); },
                "--region takes a region's CODE"}});
    if (line.operands.empty()) {
        throw UsageError("read takes one or more texts, or -");
    }
    const ReadForm form{json ? Format::json : Format::text, line.language, region};
    if (line.operands.size() == 1 && line.operands[0] == "-") {
        return readLines(form, out);
    }
    bool anyRefused = false;
    for (const std::string_view text : line.operands) {
        anyRefused = !writeReadingsOf(text, form, out, "") || anyRefused;
    }
    return anyRefused ? exitUsage : exitSuccess;
}
