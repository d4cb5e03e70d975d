// The anniversaries window: the day cursor's day in each of the next years of the page's
// calendar, one of them chosen with the arrows and shown on its page with Enter.

#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialogs/dialogs.h"
#include "dialogs/line_choice.h"
#include "engine/anniversaries.h"
#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/names.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"

int32_t anniversaryDayNumber = 0;
int16_t anniversaryKind = GREGORIAN_STANDARD;
KindDate anniversaryDate{};
int32_t anniversaryChosen = 0;

namespace {

using platform::WindowHandle;

// The years listed after the day's own.
constexpr int16_t yearsListed = 30;

struct AnniversaryList {
    std::vector<int32_t> days; // day numbers, one a year
    std::vector<int> years;    // how many years after the day each is
    LineChoice choice;
};
AnniversaryList list;

void findAnniversaries() {
    list = {};
    const DateRegistersKept kept;
    for (int16_t k = 1; k <= yearsListed; ++k) {
        const auto y = static_cast<int16_t>(anniversaryDate.year + k);
        const std::optional<int32_t> day =
            anniversaryDay(AnniversaryRule::sameDate, anniversaryKind, anniversaryDate, y);
        if (!day || *day > lastDayHandled) {
            break;
        }
        list.days.push_back(*day);
        list.years.push_back(k);
    }
}

// "Tuesday 15 MARCH 1998": the weekday of day n and its date in the page's calendar.
std::string dayOf(int32_t n) {
    const DateRegistersKept kept;
    julianDate(n);
    const KindDate date = convertDate(JULIAN, {dstYear, dstMonth, dstDay}, anniversaryKind);
    const int16_t month =
        anniversaryKind == HEBREW ? hebrewMonthAsRead(date.month, date.year) : date.month;
    return std::string(weekdayName(GREGORIAN_STANDARD, weekdayOfDayNumber(n), language)) + ' ' +
           dayAndMonthInYear(anniversaryKind, date.year, month, date.day, language) + ' ' +
           std::to_string(date.year);
}

// "3  Tuesday 15 MARCH 1998": the years, then the day. The lines are set in a fixed pitch, so
// the days line up whatever the width of the years.
std::string lineOf(std::size_t at) {
    std::string years = std::to_string(list.years[at]);
    years.resize(3, ' ');
    return years + dayOf(list.days[at]);
}

void showList(WindowHandle dialog) {
    scrollToChosenLine(list.choice, anniversaryLines);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < list.days.size(); ++at) {
        lines.push_back(lineOf(at));
    }
    for (std::size_t line = 0; line < anniversaryLines; ++line) {
        const std::size_t at = list.choice.top + line;
        const std::string text =
            at < lines.size() ? markedLine(lines[at], at == list.choice.chosen) : "";
        platform::setDlgItemText(dialog, static_cast<uint16_t>(ANNIVERSARY_FIRST_LINE + line),
                                 text);
    }
    describeLines(dialog, lines, list.choice.chosen);
}

void initialise(WindowHandle dialog) {
    const bool french = language == FRENCH;
    platform::setWindowText(dialog, french ? "ANNIVERSAIRES" : "ANNIVERSARIES");
    platform::setDlgItemText(dialog, ANNIVERSARY_DAY,
                             (french ? "Jour : " : "Day: ") + dayOf(anniversaryDayNumber));
    platform::setDlgItemText(dialog, ANNIVERSARY_PROMPT,
                             french ? "Années après, jour, date ; Entrée la montre :"_cp1252
                                    : "Years after, day, date; Enter shows it:");
    findAnniversaries();
    showList(dialog);
    platform::setFocus(dialog);
}

bool pressKey(WindowHandle dialog, uintptr_t key) {
    if (const std::optional<long> step = lineStepOfKey(key, anniversaryLines, list.days.size())) {
        if (!list.days.empty()) {
            moveLineChoice(list.choice, list.days.size(), *step);
            showList(dialog);
        }
        return true;
    }
    if (key != platform::KEY_RETURN) {
        return false; // Escape: the default, IDCANCEL
    }
    if (list.days.empty()) {
        platform::messageBeep(platform::BEEP_STANDARD);
    } else {
        anniversaryChosen = list.days[list.choice.chosen];
        platform::endDialog(dialog, static_cast<intptr_t>(list.choice.chosen) + 1);
    }
    return true;
}

// A click on a line chooses it.
void clickLine(WindowHandle dialog, intptr_t lParam) {
    if (const std::optional<std::size_t> at =
            clickedLine(list.choice, lParam, anniversaryFirstLineY, anniversaryLineHeight,
                        anniversaryLines, list.days.size())) {
        list.choice.chosen = *at;
        showList(dialog);
    }
}

} // namespace

intptr_t anniversaryDialogProcedure(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                    intptr_t lParam) {
    switch (message) {
    case platform::WM_INITDIALOG:
        initialise(dialog);
        return 0;
    case platform::WM_KEYDOWN:
        return pressKey(dialog, wParam) ? 1 : 0;
    case platform::WM_LBUTTONDOWN:
        clickLine(dialog, lParam);
        return 1;
    case platform::WM_COMMAND:
        if (wParam == platform::IDCANCEL) {
            platform::endDialog(dialog, 0);
        }
        return 1;
    default:
        return 0;
    }
}

void resetAnniversaryDialog() {
    list = {};
    anniversaryDayNumber = 0;
    anniversaryKind = GREGORIAN_STANDARD;
    anniversaryDate = {};
    anniversaryChosen = 0;
}
