// anniversary: the day a date comes back in each of a run of years.

#include <algorithm>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/results.h"
#include "engine/anniversaries.h"
#include "engine/calendar.h"
#include "ical/calendar_file.h"

namespace {

// Without --years, the ten years after the date's; for a Hebrew anniversary the first ten,
// the first of which can fall in the date's own year (a death on 2 January 2020, 5 Tevet
// 5780, is first kept on 20 December 2020).
constexpr int16_t yearsShown = 10;

struct AnniversaryRequest {
    AnniversaryRule rule = AnniversaryRule::sameDate;
    bool afterSunset = false;
    bool json = false;
    bool ics = false;
    int16_t language = ENGLISH;
    int16_t kind = GREGORIAN_STANDARD;
    SourceDate date{};
    int16_t firstYear = 0;
    int16_t lastYear = 0;
    int firstAnniversaries = 0; // when more than 0, only these first ones of the years
};

AnniversaryRequest parseRequest(Arguments args) {
    AnniversaryRequest request;
    bool yahrzeit = false;
    bool birthday = false;
    std::string_view years;
    const CommandLine line = readCommandLine(
        args,
        {flag("--yahrzeit", yahrzeit),
         flag("--birthday", birthday),
         flag("--after-sunset", request.afterSunset),
         flag("--json", request.json),
         flag("--ics", request.ics),
         {"--years", 1, [&](Arguments values) { years = values[0]; }, "--years takes FIRST:LAST"}});
    request.language = line.language;
    if (yahrzeit && birthday) {
        throw UsageError("--yahrzeit and --birthday cannot be given together");
    }
    if (request.json && request.ics) {
        throw UsageError("--json and --ics cannot be given together");
    }
    request.rule = yahrzeit   ? AnniversaryRule::yahrzeit
                   : birthday ? AnniversaryRule::birthday
                              : AnniversaryRule::sameDate;
    if (request.afterSunset && request.rule == AnniversaryRule::sameDate) {
        throw UsageError("--after-sunset goes with --yahrzeit or --birthday");
    }
    if (line.operands.empty()) {
        throw UsageError("anniversary takes KIND DATE");
    }
    request.kind = parseKind(line.operands[0]);
    DateWords words;
    for (std::size_t i = 1; i < line.operands.size(); ++i) {
        addDateWords(words, line.operands[i]);
    }
    request.date = parseDate(request.kind, words.all());
    if (request.afterSunset && request.kind == HEBREW) {
        throw UsageError("--after-sunset goes with a civil DATE: a Hebrew DATE is the Hebrew day");
    }
    if (request.date.pastLastDay) {
        return request;
    }
    if (years.empty() && request.rule != AnniversaryRule::sameDate) {
        // Ten Hebrew years can reach into an eleventh year of a shorter calendar (Islamic).
        const YearRange range = yearRangeOf(request.kind);
        request.firstYear = request.date.year;
        request.lastYear =
            static_cast<int16_t>(std::min<int>(request.date.year + yearsShown + 1, range.last));
        request.firstAnniversaries = yearsShown;
    } else if (years.empty()) {
        const YearRange range = yearRangeOf(request.kind);
        request.firstYear = static_cast<int16_t>(std::min<int>(request.date.year + 1, range.last));
        request.lastYear =
            static_cast<int16_t>(std::min<int>(request.date.year + yearsShown, range.last));
    } else {
        const YearSpan span = parseYearSpan(request.kind, years);
        request.firstYear = span.first;
        request.lastYear = span.last;
    }
    return request;
}

std::optional<KindDate> dateIn(int16_t kind, int32_t n) {
    if (kind <= lastCalendarKind) {
        return datesOfDay(n)[static_cast<std::size_t>(kind - firstCalendarKind)];
    }
    return dateOfDayIn(kind, n);
}

// One anniversary: its day, its date in KIND and in the calendar whose years it counts, and
// how many years it is.
struct Found {
    int32_t day;
    KindDate date;
    KindDate counted;
    int years;
};

// The anniversaries, in order, whose days fall in the years asked of KIND after the date.
std::vector<Found> anniversaries(const AnniversaryRequest& request, int32_t dateDay) {
    std::vector<Found> found;
    const bool hebrew = request.rule != AnniversaryRule::sameDate;
    const int16_t countedKind = hebrew ? static_cast<int16_t>(HEBREW) : request.kind;
    const KindDate from = hebrew
                              ? hebrewDateOfDay(dateDay + (request.afterSunset ? 1 : 0))
                              : KindDate{request.date.year, request.date.month, request.date.day};
    // The Hebrew years that can hold a day of the KIND years asked.
    int16_t firstCounted = request.firstYear;
    int16_t lastCounted = request.lastYear;
    if (hebrew) {
        const int32_t firstDay = dayOfDate(request.kind, {request.firstYear, 1, 1}).dayNumber;
        const auto nextYear = static_cast<int16_t>(request.lastYear + 1);
        const int32_t lastDay = request.lastYear < yearRangeOf(request.kind).last
                                    ? dayOfDate(request.kind, {nextYear, 1, 1}).dayNumber - 1
                                    : lastDayHandled;
        firstCounted = hebrewDateOfDay(std::max(firstDay, firstShownHebrewDay)).year;
        lastCounted = hebrewDateOfDay(std::min(lastDay, lastDayHandled)).year;
    }
    // Years asked from before the date's own start at the date's.
    for (auto y = std::max(firstCounted, from.year); y <= lastCounted; ++y) {
        if (request.firstAnniversaries > 0 && y - from.year > request.firstAnniversaries) {
            break;
        }
        const auto day = anniversaryDay(request.rule, countedKind, from, y);
        if (!day || *day <= dateDay || *day > lastDayHandled) {
            continue;
        }
        const auto date = dateIn(request.kind, *day);
        if (!date || date->year < request.firstYear || date->year > request.lastYear) {
            continue;
        }
        found.push_back({*day, *date, hebrew ? hebrewDateOfDay(*day) : *date, y - from.year});
    }
    return found;
}

const char* ruleName(AnniversaryRule rule, int16_t language) {
    switch (rule) {
    case AnniversaryRule::yahrzeit:
        return "Yahrzeit";
    case AnniversaryRule::birthday:
        return language == FRENCH ? "Anniversaire hébraïque" : "Hebrew birthday";
    case AnniversaryRule::sameDate:
        break;
    }
    return language == FRENCH ? "Anniversaire" : "Anniversary";
}

std::string summaryOf(const AnniversaryRequest& request, int years) {
    return std::string(ruleName(request.rule, request.language)) +
           (request.language == FRENCH ? " : " : ": ") + std::to_string(years) +
           (request.language == FRENCH ? (years == 1 ? " an" : " ans")
                                       : (years == 1 ? " year" : " years"));
}

// Said once after the listing: which custom the Hebrew days follow.
std::string customNote(const AnniversaryRequest& request) {
    if (request.rule == AnniversaryRule::yahrzeit) {
        return request.language == FRENCH
                   ? "Selon les règles de Reingold et Dershowitz, là où les coutumes "
                     "diffèrent : un décès en adar d'une année commune est commémoré en adar I "
                     "des années embolismiques ; un 30 adar I, le 30 chevat des années "
                     "communes ; un 30 hechvan ou 30 kislev, la veille du 1er kislev ou du 1er "
                     "tevet quand l'année suivant le décès n'avait pas ce jour."
                   : "By the rules of Reingold and Dershowitz where customs differ: a death in "
                     "Adar of a common year is kept in Adar I of a leap year; on 30 Adar I, on "
                     "30 Shevat of a common year; on 30 Heshvan or 30 Kislev, on the day before "
                     "1 Kislev or 1 Tevet when the year after the death had no such day.";
    }
    return request.language == FRENCH
               ? "Selon les règles de Reingold et Dershowitz, là où les coutumes diffèrent : "
                 "une naissance en adar d'une année commune ou en adar II est fêtée au dernier "
                 "adar de chaque année ; un 30 adar I, 30 hechvan ou 30 kislev, le 1er du mois "
                 "suivant les années sans ce jour."
               : "By the rules of Reingold and Dershowitz where customs differ: a birth in Adar "
                 "of a common year or in Adar II is kept in the last Adar of every year; on "
                 "30 Adar I, 30 Heshvan or 30 Kislev, on the 1st of the next month in a year "
                 "without that day.";
}

void writeText(Output& out, const AnniversaryRequest& request, const Found& found) {
    writeIsoDateOf(out, request.kind, found.date);
    out.character('\t');
    out.text(weekdayNameOf(found.day, request.language));
    out.character('\t');
    if (request.rule != AnniversaryRule::sameDate) {
        writeIsoDateOf(out, HEBREW, found.counted);
        out.character('\t');
    }
    out.number(found.years);
    out.character('\n');
}

void writeJson(Output& out, const AnniversaryRequest& request, const Found& found) {
    out.text("{\"dayNumber\":");
    out.number(found.day);
    out.text(",\"weekday\":");
    out.number(weekdayOfDayNumber(found.day));
    out.text(",\"weekdayName\":");
    out.text(jsonString(weekdayNameOf(found.day, request.language)));
    out.text(",\"kind\":\"");
    out.text(kindName(request.kind));
    out.text("\",\"date\":");
    writeJsonDate(out, found.date);
    out.character('}');
    if (request.rule != AnniversaryRule::sameDate) {
        out.text(",\"hebrew\":");
        writeJsonDate(out, found.counted);
        out.character('}');
    }
    out.text(",\"years\":");
    out.number(found.years);
    out.text("}\n");
}

std::string uidOf(const AnniversaryRequest& request, const Found& found, int32_t dateDay) {
    const char* const rules[] = {"anniversary", "yahrzeit", "birthday"};
    return ical::dateValue(found.day) + "-" + rules[static_cast<int>(request.rule)] + "-" +
           std::string(kindName(request.kind)) + "-" + ical::dateValue(dateDay) +
           (request.afterSunset ? "-after-sunset" : "") + "@dayglass.invalid";
}

} // namespace

int anniversaryCommand(Arguments args, Output& out) {
    oldStyle = 0;
    const AnniversaryRequest request = parseRequest(args);
    if (request.date.pastLastDay) {
        printError("the date lies after the last day handled, 31 December 5000");
        return exitBeyondLimit;
    }
    const int32_t dateDay =
        dayOfDate(request.kind, {request.date.year, request.date.month, request.date.day})
            .dayNumber;
    if (request.rule != AnniversaryRule::sameDate && dateDay + 1 < firstShownHebrewDay) {
        throw UsageError("the date has no Hebrew date: Hebrew dates begin on 1 Tishri 3764");
    }
    const std::vector<Found> found = anniversaries(request, dateDay);
    const bool hebrew = request.rule != AnniversaryRule::sameDate;
    if (request.ics) {
        const std::string stamp = ical::stampNow();
        const std::string note = hebrew ? customNote(request) : std::string();
        out.text(ical::calendarStart(std::string(ruleName(request.rule, request.language))));
        for (const Found& f : found) {
            out.text(ical::eventText({f.day, summaryOf(request, f.years),
                                      hebrew ? "hebrew" : kindName(request.kind),
                                      uidOf(request, f, dateDay), note},
                                     stamp));
        }
        out.text(ical::calendarEnd());
        return exitSuccess;
    }
    for (const Found& f : found) {
        if (request.json) {
            writeJson(out, request, f);
        } else {
            writeText(out, request, f);
        }
    }
    if (hebrew) {
        if (request.json) {
            out.text("{\"note\":");
            out.text(jsonString(customNote(request)));
            out.text("}\n");
        } else {
            out.text("note\t");
            out.text(customNote(request));
            out.character('\n');
        }
    }
    return exitSuccess;
}
