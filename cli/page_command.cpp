// page: the year page as the desktop program paints and prints it, with the marked day in
// reverse video on a terminal.

#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/commands.h"
#include "cli/region_output.h"
#include "cli/results.h"
#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "layout/yearpage.h"

namespace {

constexpr int16_t firstSlot = 1;
constexpr int16_t lastSlot = 13;
constexpr int16_t lastDayOfMonth = 31;

// The terminal's standout, as cal shows today.
constexpr std::string_view reverseVideo = "\x1b[7m";
constexpr std::string_view normalVideo = "\x1b[27m";

enum class Colour { never, always, onTerminal };
enum class Mark { today, given, none };

struct PageRequest {
    int16_t kind = GREGORIAN_STANDARD;
    std::optional<int16_t> year;
    bool mondayFirst = false;
    bool french = false;
    bool oldStyle = false;
    bool noTitle = false;
    Mark mark = Mark::today;
    int16_t slot = 0;
    int16_t day = 0;
    Colour colour = Colour::onTerminal;
    const Region* region = nullptr; // the region whose civil year is shown, or nullptr
};

Colour parseColour(std::string_view when) {
    if (when == "always") {
        return Colour::always;
    }
    if (when == "never") {
        return Colour::never;
    }
    if (when == "auto") {
        return Colour::onTerminal;
    }
    throw UsageError("--color takes always, never or auto, not " + quotedArgument(when));
}

void chooseMark(PageRequest& request, Mark mark) {
    if (request.mark != Mark::today) {
        throw UsageError("give --mark or --no-mark once");
    }
    request.mark = mark;
}

PageRequest parsePageRequest(Arguments args) {
    PageRequest request;
    bool noMark = false;
    const CommandLine line = readCommandLine(
        args, {flag("--monday", request.mondayFirst),
               flag("--old-style", request.oldStyle),
               flag("--no-title", request.noTitle),
               flag("--no-mark", noMark),
               {"--color", 0, [&](Arguments) { request.colour = Colour::always; }},
               {"--color=", 1, [&](Arguments when) { request.colour = parseColour(when[0]); }},
               {"--mark", 2,
                [&](Arguments values) {
                    chooseMark(request, Mark::given);
                    request.slot = static_cast<int16_t>(
                        parseIntegerIn(values[0], "SLOT", firstSlot, lastSlot));
                    request.day =
                        static_cast<int16_t>(parseIntegerIn(values[1], "DAY", 1, lastDayOfMonth));
                },
                "--mark takes a month SLOT and a DAY"},
               {"--region", 1, [&](Arguments code) { request.region = &parseRegion(code[0]); },
                "--region takes a region's CODE"}});
    if (noMark) {
        chooseMark(request, Mark::none);
    }
    request.french = line.language == FRENCH;
    const std::vector<std::string_view>& kindAndYear = line.operands;
    if (request.region != nullptr) {
        // A region's page is a civil page of the Gregorian kinds' years.
        if (kindAndYear.size() > 1) {
            throw UsageError("page --region takes at most YEAR, not " +
                             std::to_string(kindAndYear.size()) + " arguments");
        }
        if (!kindAndYear.empty()) {
            request.year = parseYear(request.kind, kindAndYear[0]);
        }
        return request;
    }
    if (kindAndYear.size() > 2) {
        throw UsageError("page takes at most KIND and YEAR, not " +
                         std::to_string(kindAndYear.size()) + " arguments");
    }
    if (!kindAndYear.empty()) {
        request.kind = parseKind(kindAndYear[0]);
    }
    if (kindAndYear.size() == 2) {
        request.year = parseYear(request.kind, kindAndYear[1]);
    }
    return request;
}

void applySettings(const PageRequest& request) {
    viewCalendar = request.kind;
    language = request.french ? FRENCH : ENGLISH;
    oldStyle = request.oldStyle ? 1 : 0;
    if (request.mondayFirst) {
        startWeekOnMonday();
    }
}

// The year and marked day as the desktop program opens on today's local date, then the
// year and mark asked for.
void showRequestedYear(const PageRequest& request) {
    const KindDate today = localToday();
    showStandardDate(today.year, today.month, today.day);
    if (request.year) {
        if (*request.year != static_cast<int16_t>(viewYear)) {
            markerShown = 0; // today lies on another page
        }
        viewYear = static_cast<uint16_t>(*request.year);
    }
    if (request.mark == Mark::given) {
        markerShown = 1;
        markerMonth = request.slot;
        markerDay = request.day;
    } else if (request.mark == Mark::none) {
        markerShown = 0;
    }
}

// Reverse video on a terminal that can show it, unless the user asked for none (NO_COLOR
// set and not empty), or whenever asked for.
bool colourWanted(Colour colour) {
    if (colour != Colour::onTerminal) {
        return colour == Colour::always;
    }
    const char* const noColour = std::getenv("NO_COLOR");
    const char* const terminal = std::getenv("TERM");
    return isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0') &&
           (terminal == nullptr || std::string_view(terminal) != "dumb");
}

// A given mark must be a day of its month block on this page.
void checkGivenMark(const PageRequest& request) {
    if (request.mark == Mark::given && !locateMarkedDay()) {
        throw UsageError("the " + std::string(kindName(viewCalendar)) + " page of " +
                         std::to_string(viewYear) + " has no day " + std::to_string(request.day) +
                         " in month block " + std::to_string(request.slot));
    }
}

// The page's title, as the window's caption names it, centred over the columns shown.
void printTitle(Output& out, const Region* region) {
    constexpr auto width = static_cast<std::size_t>(shownColumns);
    const std::string title = region != nullptr ? regionPageTitle(*region, viewYear, language)
                                                : pageTitle(viewCalendar, viewYear, language);
    out.text(std::string(title.size() < width ? (width - title.size()) / 2 : 0, ' '));
    out.text(cp1252::toUtf8(title));
    // The page's first line is blank: the blank line under the title.
    out.character('\n');
}

void printPage(Output& out, bool highlight) {
    for (int line = 0; line < layoutLines[viewCalendar]; ++line) {
        const std::string_view text = shownTextTrimmed(line);
        if (highlight && line == markerLine) {
            // The cell ends with a digit, so it lies inside the trimmed text.
            const auto cell = static_cast<std::size_t>(markerColumn - firstShownColumn);
            out.text(cp1252::toUtf8(text.substr(0, cell)));
            out.text(reverseVideo);
            out.text(cp1252::toUtf8(text.substr(cell, 2)));
            out.text(normalVideo);
            out.text(cp1252::toUtf8(text.substr(cell + 2)));
        } else {
            out.text(cp1252::toUtf8(text));
        }
        out.character('\n');
    }
}

} // namespace

int pageCommand(Arguments args, Output& out) {
    const PageRequest request = parsePageRequest(args);
    applySettings(request);
    showRequestedYear(request);
    if (request.region != nullptr && request.oldStyle) {
        if (!buildRegionLegalYear(*request.region, viewYear)) {
            throw UsageError("the year " + std::to_string(viewYear) + " of " +
                             std::string(request.region->code) +
                             " runs over more than thirteen months: its New Year changed");
        }
    } else if (request.region != nullptr) {
        buildRegionYear(*request.region, viewYear);
    } else {
        buildPageWith(pageBuilderFor(viewYear), viewYear);
    }
    checkGivenMark(request);
    if (!request.noTitle) {
        printTitle(out, request.region);
    }
    printPage(out, colourWanted(request.colour) && markerShown == 1 && locateMarkedDay());
    return exitSuccess;
}
