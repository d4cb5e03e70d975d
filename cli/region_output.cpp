#include "cli/region_output.h"

#include <optional>

#include "cli/day_output.h"
#include "cli/results.h"
#include "cp1252/cp1252.h"
#include "engine/names.h"

namespace {

constexpr int16_t firstRegionYear = 1;
constexpr int16_t lastRegionYear = 5000;

// The month's name as a date is written in running text: "February", "février".
std::string runningMonthName(int16_t month, int16_t inLanguage) {
    std::string name = monthName(JULIAN, month, inLanguage);
    for (std::size_t i = inLanguage == FRENCH ? 0 : 1; i < name.size(); ++i) {
        name[i] = cp1252::lowerCase(name[i]);
    }
    return cp1252::toUtf8(name);
}

} // namespace

const Region& parseRegion(std::string_view code) {
    if (const Region* const region = findRegion(code)) {
        return *region;
    }
    throw UsageError("unknown region " + quotedArgument(code) +
                     " ('dayglass-cli regions' lists them)");
}

int32_t parseRegionDate(const Region& region, Arguments words) {
    const WrittenDate written = parseWrittenDate(words);
    const bool inRange = written.year >= firstRegionYear && written.year <= lastRegionYear &&
                         written.month >= 1 && written.month <= 12 && written.day >= 1 &&
                         written.day <= 31;
    std::optional<int32_t> n;
    if (inRange) {
        n = regionDayNumberOf(region, {static_cast<int16_t>(written.year),
                                       static_cast<int16_t>(written.month),
                                       static_cast<int16_t>(written.day)});
    }
    if (!n) {
        const std::string shown = words.size() == 1 ? std::string(words[0])
                                                    : std::to_string(written.year) + " " +
                                                          std::to_string(written.month) + " " +
                                                          std::to_string(written.day);
        throw UsageError("no such day in " + std::string(region.code) + ": " + shown);
    }
    return *n;
}

RegionDay regionDayOf(const Region& region, int32_t n) {
    const RegionDate date = regionDateOf(region, n);
    return {&region, date, legalYearOf(region, date.date, n)};
}

std::string regionDateText(const RegionDay& day, int16_t inLanguage) {
    const KindDate& date = day.date.date;
    const std::string dual = dualYear(date.year, day.legalYear);
    return std::to_string(date.day) + " " + runningMonthName(date.month, inLanguage) + " " +
           (dual.empty() ? std::to_string(date.year) : dual);
}

void writeRegionJson(Output& out, const RegionDay& day, int16_t inLanguage) {
    const KindDate& date = day.date.date;
    out.text(",\"region\":{\"code\":\"");
    out.text(day.region->code);
    out.text("\",\"calendar\":\"");
    out.text(regionCalendarName(day.date.calendar));
    out.text("\",\"year\":");
    out.number(date.year);
    out.text(",\"month\":");
    out.number(date.month);
    out.text(",\"day\":");
    out.number(date.day);
    out.text(",\"monthName\":");
    out.text(jsonString(monthNameOf(JULIAN, date, inLanguage)));
    out.text(",\"legalYear\":");
    out.number(day.legalYear);
    out.text(",\"dualYear\":");
    const std::string dual = dualYear(date.year, day.legalYear);
    out.text(dual.empty() ? "null" : jsonString(dual));
    out.character('}');
}

void writeRegionBlockLine(Output& out, const RegionDay& day, int16_t inLanguage) {
    const KindDate& date = day.date.date;
    out.text("region\t");
    out.text(day.region->code);
    out.character('\t');
    out.text(regionCalendarName(day.date.calendar));
    out.character('\t');
    writeTabbedDate(out, date);
    out.character('\t');
    out.text(monthNameOf(JULIAN, date, inLanguage));
    out.character('\t');
    out.number(day.legalYear);
    out.character('\t');
    out.text(regionDateText(day, inLanguage));
    out.character('\n');
}

void writeRegionLineFields(Output& out, const RegionDay& day) {
    out.character('\t');
    writeIsoDate(out, day.date.date);
    out.character('\t');
    const std::string dual = dualYear(day.date.date.year, day.legalYear);
    out.text(dual.empty() ? std::string_view("-") : std::string_view(dual));
}
