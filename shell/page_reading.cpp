#include "shell/page_reading.h"

#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/calendar_kinds.h"
#include "engine/day_sweep.h"
#include "engine/names.h"
#include "engine/observances.h"
#include "engine/regions.h"
#include "layout/yearpage.h"
#include "platform/accessibility.h"
#include "shell/day_cursor.h"
#include "shell/day_tooltip.h"
#include "shell/sky_place.h"

#include <algorithm>

bool markedDayIsToday = true;

namespace {

// The last day handled, 31 December 5000 of the standard calendar.
constexpr KindDate lastDayOfRange{5000, 12, 31};

// Offset in pageText of a page line's first shown character.
int textOffsetOfLine(int line) {
    int offset = 0;
    for (int before = 0; before < line; ++before) {
        offset += static_cast<int>(shownTextTrimmed(before).size()) + 1;
    }
    return offset;
}

// "VE ADAR" as "Ve Adar": the page's capitals read as words, but the numeral of "RABIA II"
// stays "II".
std::string wordCase(std::string_view name) {
    std::string words(name);
    std::size_t start = 0;
    while (start < words.size()) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        const bool numeral = words.find_first_not_of('I', start) >= end;
        if (!numeral) {
            for (std::size_t i = start + 1; i < end; ++i) {
                words[i] = cp1252::lowerCase(words[i]);
            }
        }
        start = end + 1;
    }
    return words;
}

// The day and month of a date, its month as the page heads it, in words: "24 Esfand",
// "15 Leap month 6", "15e jour du 6e mois intercalaire".
std::string dayAndMonthInWords(int16_t kind, const KindDate& date) {
    return wordCase(dayAndMonthInYear(kind, date.year, date.month, date.day, language));
}

// The day of a cell, as the page reads it.
std::string nameOfCellDay(const CellDate& cell) {
    const KindDate& date = cell.date;
    if (viewCalendar == REPUBLICAN && date.month == complementaryDaysMonth) {
        // "Jour de la Vertue 1": the complementary days are named in French in both languages.
        return std::string("Jour ") + weekdayNames[complementaryDayNames + cell.weekday] + ' ' +
               std::to_string(date.year);
    }
    return std::string(weekdayName(viewCalendar, cell.weekday, language)) + ' ' +
           dayAndMonthInWords(viewCalendar, date) + ' ' + std::to_string(date.year);
}

// "15 March 1995", or for a Republican complementary day "Jour du Génie 3".
std::string dateInWords(int16_t kind, const KindDate& date) {
    if (kind == REPUBLICAN && date.month == complementaryDaysMonth) {
        return std::string("Jour ") + weekdayNames[complementaryDayNames + date.day] + ' ' +
               std::to_string(date.year);
    }
    const int16_t month = kind == HEBREW ? hebrewMonthAsRead(date.month, date.year) : date.month;
    return dayAndMonthInWords(kind, {date.year, month, date.day}) + ' ' + std::to_string(date.year);
}

bool kindShowsDay(int16_t kind, int32_t n) {
    return kind != HEBREW || n >= firstShownHebrewDay;
}

// "Sweden: 30 February 1712", "United Kingdom: 10 February 1749/50": the region's date of
// day n with the year it wrote and, where that differs, the year counted from 1 January.
std::string regionDateLine(const Region& region, int32_t n) {
    const KindDate date = regionDateOf(region, n).date;
    const std::string dual = dualYear(date.year, legalYearOf(region, date, n));
    return std::string(language == FRENCH ? region.french : region.english) +
           (inFrench() ? " : " : ": ") + std::to_string(date.day) + ' ' +
           wordCase(monthName(GREGORIAN_STANDARD, date.month, language)) + ' ' +
           (dual.empty() ? std::to_string(date.year) : dual);
}

// A day past the last day handled has no date in the other calendars: the line names that
// last day in the page's calendar, as the conversion window refuses such a day.
std::string lastDayLine() {
    const KindDate last = convertDate(GREGORIAN_STANDARD, lastDayOfRange, viewCalendar);
    return std::string(inFrench() ? "Limite est : " : "Limit is: ") +
           weekdayName(viewCalendar, weekdayOfDayNumber(lastDayHandled), language) + ' ' +
           dateInWords(viewCalendar, last);
}

// Whether the name says its tradition already: "Orthodox Easter", "Noël copte".
bool namesItsTradition(const std::string& name, std::string_view tradition) {
    if (tradition.size() > name.size()) {
        return false;
    }
    for (std::size_t at = 0; at + tradition.size() <= name.size(); ++at) {
        if (cp1252::equalIgnoringCase(std::string_view(name).substr(at, tradition.size()),
                                      tradition)) {
            return true;
        }
    }
    return false;
}

// What falls on day n as the page shows it, each observance followed by its tradition when
// the day has more than one, unless its name already says which.
std::vector<std::string> observanceLines(int32_t n) {
    const DayObservances shown = observancesShownOn(n);
    const bool severalTraditions =
        std::any_of(shown.begin(), shown.end(), [&shown](const Observance& observance) {
            return observance.tradition != shown.begin()->tradition;
        });
    std::vector<std::string> lines;
    for (const Observance& observance : shown) {
        std::string line = observanceName(observance, language);
        const std::string_view tradition = traditionName(observance.tradition, language);
        if (severalTraditions && !namesItsTradition(line, tradition)) {
            line += " (" + std::string(tradition) + ")";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

const char* markedDayLabel() {
    if (markedDayIsToday) {
        return inFrench() ? "Aujourd'hui : " : "Today: ";
    }
    return inFrench() ? "Jour converti : " : "Converted day: ";
}

} // namespace

int32_t dayNumberOfCell(int offset) {
    const CellDate cell = dateOfCell(offset);
    // The day number is found by the road into the engine, which uses the registers.
    const DateRegistersKept kept;
    return viewRegion != nullptr ? *regionDayNumberOf(*viewRegion, cell.date)
                                 : dayNumberOf(viewCalendar, cell.date);
}

std::vector<std::string> dayInEveryCalendar(int offset) {
    const CellDate cell = dateOfCell(offset);
    std::vector<std::string> lines{nameOfCellDay(cell)};
    const DateRegistersKept kept;
    const int32_t n = dayNumberOfCell(offset);
    if (viewRegion != nullptr) {
        lines.push_back(regionDateLine(*viewRegion, n));
    }
    if (n > lastDayHandled) {
        lines.push_back(lastDayLine());
        return lines;
    }
    const KindDates dates = convertIntoEveryKind(n);
    // The Hebrew and Islamic days begin at sunset: each date is followed by the next day's.
    const bool sunset = n < lastDayHandled && sunsetsOn(n);
    const KindDates nextDates = sunset ? convertIntoEveryKind(n + 1) : KindDates{};
    for (const CalendarKindRow& row : calendarKinds) {
        const std::optional<KindDate> date =
            convertsByDayNumber(row.kind)
                ? dateOfDayIn(row.kind, n)
                : dates[static_cast<std::size_t>(row.kind - firstCalendarKind)];
        if (date && kindShowsDay(row.kind, n)) {
            lines.push_back(std::string(row.tooltipName.in(language)) +
                            (inFrench() ? " : " : ": ") + dateInWords(row.kind, *date));
        }
        if (!sunset || (row.kind != HEBREW && row.kind != ISLAMIC)) {
            continue;
        }
        const std::optional<KindDate>& next =
            nextDates[static_cast<std::size_t>(row.kind - firstCalendarKind)];
        if (next && kindShowsDay(row.kind, n + 1)) {
            lines.push_back(std::string(inFrench() ? "  dès le coucher du soleil : "_cp1252
                                                   : "  from sunset: ") +
                            dateInWords(row.kind, *next));
        }
    }
    const std::vector<std::string> sky = skyLinesOf(n);
    lines.insert(lines.end(), sky.begin(), sky.end());
    for (std::string& observance : observanceLines(n)) {
        lines.push_back(std::move(observance));
    }
    return lines;
}

std::string pageText() {
    std::string text;
    for (int line = 0; line < layoutLines[viewCalendar]; ++line) {
        text += shownTextTrimmed(line);
        text += '\n';
    }
    return text;
}

std::string pageName() {
    if (viewRegion != nullptr) {
        const bool fromNewYear = pageBuilderFor(viewYear) == PageBuilder::regionLegalYear;
        return std::to_string(viewYear) + ", " +
               (language == FRENCH ? viewRegion->french : viewRegion->english) +
               (!fromNewYear ? ""
                : inFrench() ? ", ancien style"
                             : ", Old Style");
    }
    std::string name =
        std::to_string(viewYear) + ", " + calendarKindRow(viewCalendar).readerName.in(language);
    if (pageBuilderFor(viewYear) == PageBuilder::oldStyleYear) {
        name += inFrench() ? ", ancien style" : ", Old Style";
    }
    return name;
}

std::string dayCursorName() {
    const std::optional<PageDay> cell = dayCursorCell();
    if (!cell) {
        return {};
    }
    const std::string day = nameOfCellDay(dateOfCell(unitsDigitOffset(*cell)));
    return dayCursorOnMarkedDay() ? markedDayLabel() + day : day;
}

void describeYearPage(platform::WindowHandle window) {
    constexpr int dayWidth = 2;
    platform::AccessibleText page;
    page.name = pageName();
    page.text = pageText();
    if (const std::optional<PageDay> cell = dayCursorCell()) {
        page.description = dayCursorName();
        if (observancesShown == 1) {
            // The cursor's day as its tooltip shows it, after the name just given.
            const std::vector<std::string> lines = dayInEveryCalendar(unitsDigitOffset(*cell));
            for (std::size_t i = 1; i < lines.size(); ++i) {
                page.description += '\n' + lines[i];
            }
        }
        page.caret = textOffsetOfLine(cell->line) + cell->column - firstShownColumn;
        page.selectionLength = dayWidth;
    }
    platform::setAccessibleText(window, page);
}
