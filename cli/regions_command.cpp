// regions: the table of regions that --region takes, with the dates of their changes, their
// New Year styles and where those come from.

#include <string>

#include "cli/commands.h"
#include "cli/day_output.h"
#include "cp1252/cp1252.h"
#include "engine/regions.h"

namespace {

// The last day of the region's own calendar: the day before the change out of it.
const CalendarChange* changeAfter(const Region& region, const CalendarChange* change) {
    const auto at = static_cast<std::size_t>(change - region.changes.data());
    return at + 1 < region.changeCount ? &region.changes[at + 1] : nullptr;
}

void writeOptionalIsoDate(Output& out, const KindDate* date, std::string_view none) {
    if (date == nullptr) {
        out.text(none);
        return;
    }
    writeIsoDate(out, *date);
}

void writeQuotedIsoDate(Output& out, const KindDate* date) {
    if (date != nullptr) {
        out.character('"');
    }
    writeOptionalIsoDate(out, date, "null");
    if (date != nullptr) {
        out.character('"');
    }
}

struct RowFacts {
    const KindDate* lastJulian = nullptr;
    const KindDate* firstGregorian = nullptr;
    const CalendarChange* own = nullptr;
    const KindDate* ownLast = nullptr;
};

RowFacts factsOf(const Region& region) {
    RowFacts facts;
    if (const CalendarChange* const change = gregorianChangeOf(region)) {
        facts.lastJulian = &change->lastDate;
        facts.firstGregorian = &change->firstDate;
    }
    facts.own = ownCalendarChangeOf(region);
    if (facts.own != nullptr) {
        facts.ownLast = &changeAfter(region, facts.own)->lastDate;
    }
    return facts;
}

void writeTextRow(Output& out, const Region& region, int16_t inLanguage) {
    const RowFacts facts = factsOf(region);
    out.text(region.code);
    out.character('\t');
    out.text(cp1252::toUtf8(inLanguage == FRENCH ? region.french : region.english));
    out.character('\t');
    writeOptionalIsoDate(out, facts.lastJulian, "-");
    out.character('\t');
    writeOptionalIsoDate(out, facts.firstGregorian, "-");
    out.character('\t');
    if (facts.own == nullptr) {
        out.character('-');
    } else {
        out.text(regionCalendarName(facts.own->to));
        out.character(' ');
        writeIsoDate(out, facts.own->firstDate);
        out.character(' ');
        writeIsoDate(out, *facts.ownLast);
    }
    out.character('\t');
    for (std::size_t i = 0; i < region.newYearCount; ++i) {
        const NewYearPeriod& period = region.newYears[i];
        out.text(newYearStyleName(period.style));
        if (period.lastYear != noLastYear) {
            out.text(" to ");
            out.number(period.lastYear);
            out.text(", then ");
        }
    }
    out.character('\t');
    out.text(cp1252::toUtf8(region.calendarSource));
    if (region.newYearCount > 1) {
        out.text("; New Year: ");
        out.text(cp1252::toUtf8(region.newYearSource));
    }
    out.character('\n');
}

void writeJsonRow(Output& out, const Region& region) {
    const RowFacts facts = factsOf(region);
    out.text("{\"code\":\"");
    out.text(region.code);
    out.text("\",\"english\":");
    out.text(jsonString(cp1252::toUtf8(region.english)));
    out.text(",\"french\":");
    out.text(jsonString(cp1252::toUtf8(region.french)));
    out.text(",\"lastJulianDay\":");
    writeQuotedIsoDate(out, facts.lastJulian);
    out.text(",\"firstGregorianDay\":");
    writeQuotedIsoDate(out, facts.firstGregorian);
    out.text(",\"ownCalendar\":");
    if (facts.own == nullptr) {
        out.text("null");
    } else {
        out.text("{\"calendar\":\"");
        out.text(regionCalendarName(facts.own->to));
        out.text("\",\"firstDay\":");
        writeQuotedIsoDate(out, &facts.own->firstDate);
        out.text(",\"lastDay\":");
        writeQuotedIsoDate(out, facts.ownLast);
        out.character('}');
    }
    out.text(",\"newYear\":[");
    for (std::size_t i = 0; i < region.newYearCount; ++i) {
        const NewYearPeriod& period = region.newYears[i];
        out.text(i == 0 ? "{\"style\":\"" : ",{\"style\":\"");
        out.text(newYearStyleName(period.style));
        out.text("\",\"lastYear\":");
        if (period.lastYear == noLastYear) {
            out.text("null");
        } else {
            out.number(period.lastYear);
        }
        out.character('}');
    }
    out.text("],\"source\":");
    out.text(jsonString(cp1252::toUtf8(region.calendarSource)));
    out.text(",\"newYearSource\":");
    out.text(region.newYearCount > 1 ? jsonString(cp1252::toUtf8(region.newYearSource))
                                     : std::string("null"));
    out.text("}\n");
}

} // namespace

int regionsCommand(Arguments args, Output& out) {
    bool json = false;
    const CommandLine line = readCommandLine(args, {flag("--json", json)});
    expectArgumentCount(line.operands, 0, "regions");
    for (const Region& region : regionTable()) {
        if (json) {
            writeJsonRow(out, region);
        } else {
            writeTextRow(out, region, line.language);
        }
    }
    return exitSuccess;
}
