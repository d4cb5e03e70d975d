// gedcom dates, gedcom check: every DATE line of a GEDCOM file, listed or checked.

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/gedcom_lines.h"
#include "cli/reading_output.h"
#include "engine/date_reader.h"

namespace {

constexpr std::string_view dateTag = "DATE";

// A GEDCOM line: LEVEL [@XREF@] TAG [VALUE].
struct GedcomRecord {
    std::string_view level;
    std::string_view tag;
    std::string_view value;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Nothing when the line is no GEDCOM line.
std::optional<GedcomRecord> recordOf(std::string_view line) {
    line = trimmed(line);
    std::size_t at = 0;
    while (at < line.size() && isDigit(line[at])) {
        ++at;
    }
    if (at == 0 || at == line.size() || line[at] != ' ') {
        return std::nullopt;
    }
    GedcomRecord record{line.substr(0, at), {}, {}};
    line.remove_prefix(at + 1);
    if (line.starts_with('@')) {
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) {
            return std::nullopt;
        }
        line.remove_prefix(blank + 1);
    }
    const std::size_t blank = line.find(' ');
    record.tag = line.substr(0, blank);
    record.value =
        blank == std::string_view::npos ? std::string_view() : trimmed(line.substr(blank + 1));
    return record;
}

// Which GEDCOM a file is: 7.0 from its header's GEDC.VERS on, 5.5.1 until then.
class VersionWatch {
  public:
    void see(const GedcomRecord& record) {
        if (record.level == "1") {
            inGedc_ = record.tag == "GEDC";
        } else if (inGedc_ && record.level == "2" && record.tag == "VERS") {
            syntax_ = record.value.starts_with('7') ? DateSyntax::gedcom70 : DateSyntax::gedcom551;
        }
    }
    DateSyntax syntax() const { return syntax_; }

  private:
    bool inGedc_ = false;
    DateSyntax syntax_ = DateSyntax::gedcom551;
};

enum class Task { dates, check };

struct GedcomForm {
    Task task;
    Format format;
    int16_t language; // of the check's messages
};

void writeJsonDay(Output& out, std::string_view key, int32_t n) {
    out.text(key);
    out.text("{\"dayNumber\":");
    out.number(n);
    out.text(",\"iso\":\"");
    writeIsoDay(out, n);
    out.text("\"}");
}

// TAB, the day number, TAB, its ISO date.
constexpr std::size_t dayFieldsRoom = 1 + dayNumberRoom + 1 + isoDateRoom;
std::string_view dayFieldsOf(int32_t n, std::array<char, dayFieldsRoom>& room) {
    char* at = room.data();
    *at++ = '\t';
    at = std::to_chars(at, at + dayNumberRoom, n).ptr;
    *at++ = '\t';
    at = putIsoDay(at, n);
    return {room.data(), static_cast<std::size_t>(at - room.data())};
}

// LINE VALUE CALENDAR QUALIFIER FIRST ISO LAST ISO, "-" for what the date has not.
void writeDateText(Output& out, long line, std::string_view value, const DateReadings& readings) {
    out.number(line);
    out.character('\t');
    out.text(value);
    if (readings.count == 0) {
        out.text("\t-\t-\t-\t-\t-\t-\n");
        return;
    }
    const DateReading& reading = readings.readings[0];
    out.character('\t');
    out.text(readingCalendarName(reading.calendar));
    out.character('\t');
    const std::string_view qualifier = qualifierName(reading.qualifier);
    out.text(qualifier.empty() ? "-" : qualifier);
    std::array<char, dayFieldsRoom> first{};
    const std::string_view firstFields = dayFieldsOf(reading.first, first);
    out.text(firstFields);
    if (reading.last == reading.first) {
        out.text(firstFields); // a day is its own first and last
    } else {
        std::array<char, dayFieldsRoom> last{};
        out.text(dayFieldsOf(reading.last, last));
    }
    out.character('\n');
}

void writeDateJson(Output& out, long line, std::string_view value, const DateReadings& readings) {
    out.text("{\"line\":");
    out.number(line);
    out.text(",\"value\":");
    out.text(jsonString(value));
    if (readings.count == 0) {
        out.text(",\"calendar\":null,\"qualifier\":null,\"first\":null,\"last\":null}\n");
        return;
    }
    const DateReading& reading = readings.readings[0];
    out.text(",\"calendar\":\"");
    out.text(readingCalendarName(reading.calendar));
    const std::string_view qualifier = qualifierName(reading.qualifier);
    out.text(qualifier.empty() ? "\",\"qualifier\":null" : "\",\"qualifier\":\"");
    if (!qualifier.empty()) {
        out.text(qualifier);
        out.character('"');
    }
    writeJsonDay(out, ",\"first\":", reading.first);
    writeJsonDay(out, ",\"last\":", reading.last);
    out.text("}\n");
}

// One line per problem; false when there is none.
bool writeProblems(Output& out, const GedcomForm& form, long line, std::string_view value,
                   const DateReadings& readings) {
    bool any = false;
    for (std::size_t p = 0; p < dateProblemCount; ++p) {
        const auto problem = static_cast<DateProblem>(p);
        if (!readings.has(problem)) {
            continue;
        }
        any = true;
        const std::string message = problemMessage(problem, value, readings.unread, form.language);
        if (form.format == Format::json) {
            out.text("{\"line\":");
            out.number(line);
            out.text(",\"code\":\"");
            out.text(problemCode(problem));
            out.text("\",\"message\":");
            out.text(jsonString(message));
            out.text("}\n");
        } else {
            out.number(line);
            out.character('\t');
            out.text(problemCode(problem));
            out.character('\t');
            out.text(message);
            out.character('\n');
        }
    }
    return any;
}

// Opens the file for reading only: the input is never written.
int openInput(std::string_view name) {
    if (name == "-") {
        return STDIN_FILENO;
    }
    const std::string path(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

int runGedcom(int fd, const GedcomForm& form, Output& out) {
    GedcomLines lines(fd);
    VersionWatch version;
    bool anyProblem = false;
    long lineNumber = 0;
    while (const auto line = lines.next()) {
        ++lineNumber;
        const auto record = recordOf(line->text);
        if (!record) {
            continue;
        }
        if (record->tag != dateTag) {
            version.see(*record);
            continue;
        }
        const DateReadings readings = line->tooLong ? readDate(line->text, version.syntax())
                                                    : readDate(record->value, version.syntax());
        if (form.task == Task::check) {
            anyProblem =
                writeProblems(out, form, lineNumber, record->value, readings) || anyProblem;
        } else if (form.format == Format::json) {
            writeDateJson(out, lineNumber, record->value, readings);
        } else {
            writeDateText(out, lineNumber, record->value, readings);
        }
    }
    return anyProblem ? exitProblemsFound : exitSuccess;
}

} // namespace

int gedcomCommand(Arguments args, Output& out) {
    bool json = false;
    const CommandLine line = readCommandLine(args, {flag("--json", json)});
    if (line.operands.size() != 2 || (line.operands[0] != "dates" && line.operands[0] != "check")) {
        throw UsageError("gedcom takes dates or check, then FILE or -");
    }
    const GedcomForm form{line.operands[0] == "dates" ? Task::dates : Task::check,
                          json ? Format::json : Format::text, line.language};
    const int fd = openInput(line.operands[1]);
    if (fd < 0) {
        printError("cannot read " + quotedArgument(line.operands[1]) + ": " + std::strerror(errno));
        return exitIoFailure;
    }
    const int status = runGedcom(fd, form, out);
    if (fd != STDIN_FILENO) {
        ::close(fd);
    }
    return status;
}
