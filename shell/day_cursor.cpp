#include "shell/day_cursor.h"

#include <algorithm>
#include <vector>

#include "engine/calendar.h"

int16_t cursorMonth = 0;
int16_t cursorDay = 0;

namespace {

constexpr int daysPerWeek = 7;
constexpr int daysPerDecade = 10;

bool placeAgain = true;

std::vector<PageDay>::const_iterator findDay(const std::vector<PageDay>& days, int16_t slot,
                                             int16_t day) {
    return std::find_if(days.begin(), days.end(), [slot, day](const PageDay& shown) {
        return shown.slot == slot && shown.day == day;
    });
}

void standOn(const PageDay& day) {
    cursorMonth = day.slot;
    cursorDay = day.day;
}

// The marked day when the page shows it, else the page's first day.
void placeByRule(const std::vector<PageDay>& days) {
    if (markerShown == 1 && locateMarkedDay()) {
        if (const auto marked = findDay(days, markerMonth, markerDay); marked != days.end()) {
            standOn(*marked);
            return;
        }
    }
    if (!days.empty()) {
        standOn(days.front());
    }
}

// The same day in the month slot before or after, or the nearest day of that month the page
// shows: its last day when the month is shorter, the next day past a reform's gap in the
// direction of the move.
std::optional<PageDay> dayOfNextMonth(const std::vector<PageDay>& days, int index, int step) {
    const int16_t slot = days[static_cast<std::size_t>(index)].slot;
    const int16_t wanted = days[static_cast<std::size_t>(index)].day;
    std::vector<PageDay> month;
    for (int i = index + step; i >= 0 && i < static_cast<int>(days.size()); i += step) {
        const PageDay& day = days[static_cast<std::size_t>(i)];
        if (day.slot == slot) {
            continue;
        }
        if (!month.empty() && day.slot != month.front().slot) {
            break;
        }
        month.push_back(day);
    }
    if (month.empty()) {
        return std::nullopt;
    }
    if (step < 0) {
        std::reverse(month.begin(), month.end());
    }
    const auto notBefore = std::find_if(month.begin(), month.end(),
                                        [wanted](const PageDay& day) { return day.day >= wanted; });
    if (notBefore == month.end()) {
        return month.back();
    }
    if (notBefore->day == wanted || step > 0 || notBefore == month.begin()) {
        return *notBefore;
    }
    return *(notBefore - 1);
}

int weekLength() {
    return viewCalendar == REPUBLICAN ? daysPerDecade : daysPerWeek;
}

std::optional<PageDay> dayAfter(const std::vector<PageDay>& days, int index, int count) {
    const int target = index + count;
    if (target < 0 || target >= static_cast<int>(days.size())) {
        return std::nullopt;
    }
    return days[static_cast<std::size_t>(target)];
}

std::optional<PageDay> destination(const std::vector<PageDay>& days, int index, CursorMove move) {
    switch (move) {
    case CursorMove::previousDay:
        return dayAfter(days, index, -1);
    case CursorMove::nextDay:
        return dayAfter(days, index, 1);
    case CursorMove::previousWeek:
        return dayAfter(days, index, -weekLength());
    case CursorMove::nextWeek:
        return dayAfter(days, index, weekLength());
    case CursorMove::previousMonth:
        return dayOfNextMonth(days, index, -1);
    case CursorMove::nextMonth:
        return dayOfNextMonth(days, index, 1);
    case CursorMove::firstDay:
        return days.front();
    case CursorMove::lastDay:
        return days.back();
    }
    return std::nullopt;
}

} // namespace

void placeDayCursorAgain() {
    placeAgain = true;
}

void settleDayCursor() {
    const std::vector<PageDay> days = pageDays();
    if (placeAgain || findDay(days, cursorMonth, cursorDay) == days.end()) {
        placeByRule(days);
    }
    placeAgain = false;
}

std::optional<PageDay> dayCursorCell() {
    const std::vector<PageDay> days = pageDays();
    const auto found = findDay(days, cursorMonth, cursorDay);
    return found == days.end() ? std::nullopt : std::optional(*found);
}

bool dayCursorOnMarkedDay() {
    const std::optional<PageDay> cell = dayCursorCell();
    return cell && markerShown == 1 && locateMarkedDay() && markerLine == cell->line &&
           markerColumn == cell->column;
}

bool moveDayCursor(CursorMove move) {
    const std::vector<PageDay> days = pageDays();
    const auto here = findDay(days, cursorMonth, cursorDay);
    if (here == days.end()) {
        return false;
    }
    const std::optional<PageDay> there =
        destination(days, static_cast<int>(here - days.begin()), move);
    if (!there) {
        return false;
    }
    standOn(*there);
    return true;
}

void resetDayCursor() {
    cursorMonth = 0;
    cursorDay = 0;
    placeAgain = true;
}
