#include "cp1252/cp1252.h"
#include "engine/calendar_kinds.h"
#include "engine/chinese.h"
#include "engine/regions.h"
#include "layout/yearpage.h"

namespace {

constexpr const char* titleSeparator = " — "_cp1252;

} // namespace

std::string pageTitle(int16_t kind, uint16_t year, int16_t lang) {
    std::string title = std::to_string(year);
    const std::string_view calendar = calendarKindRow(kind).title.in(lang);
    if (!calendar.empty()) {
        title += titleSeparator;
        title += calendar;
    }
    if (kind == CHINESE) {
        // The year's name in the sixty-year cycle, and its animal: "2026 — Chinese (bingwu,
        // Horse)".
        const Sexagenary cycle = sexagenaryOf(static_cast<int16_t>(year));
        title += std::string(" (") + stemName(cycle.stem) + branchName(cycle.branch) + ", " +
                 animalName(cycle.branch, lang) + ")";
    }
    return title;
}

std::string regionPageTitle(const Region& region, uint16_t year, int16_t lang) {
    return std::to_string(year) + titleSeparator +
           (lang == FRENCH ? region.french : region.english);
}
