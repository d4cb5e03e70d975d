// The anniversaries window: the day cursor's day in each of the next years of the page's
// calendar, one of them chosen with the arrows and shown on its page with Enter.

#include <algorithm>
#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialogs/dialogs.h"
#include "engine/anniversaries.h"
#include "engine/arithmetic.h"
#include "engine/names.h"
#include "platform/accessibility.h"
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
    std::size_t chosen = 0;
    std::size_t top = 0;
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

// "3  Tuesday 15 MARCH 1998": the years, the weekday and the date in the page's calendar.
std::string lineOf(std::size_t at) {
    const DateRegistersKept kept;
    const int32_t n = list.days[at];
    julianDate(n);
    const KindDate date = convertDate(JULIAN, {dstYear, dstMonth, dstDay}, anniversaryKind);
    const int16_t month =
        anniversaryKind == HEBREW ? hebrewMonthAsRead(date.month, date.year) : date.month;
    std::string years = std::to_string(list.years[at]);
    years.resize(3, ' ');
    return years + weekdayName(GREGORIAN_STANDARD, weekdayOfDayNumber(n), language) + ' ' +
           std::to_string(date.day) + ' ' + monthName(anniversaryKind, month, language) + ' ' +
           std::to_string(date.year);
}

// Readers read the window as the list of the anniversaries, the chosen one selected and
// named.
void describeList(WindowHandle dialog) {
    platform::AccessibleText heard;
    heard.name = platform::getWindowText(dialog);
    for (std::size_t at = 0; at < list.days.size(); ++at) {
        const std::string line = lineOf(at);
        if (at == list.chosen) {
            heard.description = line;
            heard.caret = static_cast<int>(heard.text.size());
            heard.selectionLength = static_cast<int>(line.size());
        }
        heard.text += line + '\n';
    }
    platform::setAccessibleText(dialog, heard);
}

void showList(WindowHandle dialog) {
    if (list.chosen < list.top) {
        list.top = list.chosen;
    } else if (list.chosen >= list.top + anniversaryLines) {
        list.top = list.chosen - anniversaryLines + 1;
    }
    for (std::size_t line = 0; line < anniversaryLines; ++line) {
        const std::size_t at = list.top + line;
        const std::string text =
            at < list.days.size() ? (at == list.chosen ? "\xBB " : "  ") + lineOf(at) : "";
        platform::setDlgItemText(dialog, static_cast<uint16_t>(ANNIVERSARY_FIRST_LINE + line),
                                 text);
    }
    describeList(dialog);
}

void initialise(WindowHandle dialog) {
    const bool french = language == FRENCH;
    platform::setWindowText(dialog, french ? "ANNIVERSAIRES" : "ANNIVERSARIES");
    platform::setDlgItemText(dialog, ANNIVERSARY_PROMPT,
                             french ? "Années après, jour, date ; Entrée la montre :"_cp1252
                                    : "Years after, day, date; Enter shows it:");
    findAnniversaries();
    showList(dialog);
    platform::setFocus(dialog);
}

void moveChoice(WindowHandle dialog, long step) {
    if (list.days.empty()) {
        return;
    }
    const long last = static_cast<long>(list.days.size()) - 1;
    list.chosen =
        static_cast<std::size_t>(std::clamp(static_cast<long>(list.chosen) + step, 0L, last));
    showList(dialog);
}

bool pressKey(WindowHandle dialog, uintptr_t key) {
    constexpr long page = static_cast<long>(anniversaryLines);
    const long all = static_cast<long>(list.days.size());
    switch (key) {
    case platform::KEY_UP:
        moveChoice(dialog, -1);
        return true;
    case platform::KEY_DOWN:
        moveChoice(dialog, 1);
        return true;
    case platform::KEY_PAGE_UP:
        moveChoice(dialog, -page);
        return true;
    case platform::KEY_PAGE_DOWN:
        moveChoice(dialog, page);
        return true;
    case platform::KEY_HOME:
        moveChoice(dialog, -all);
        return true;
    case platform::KEY_END:
        moveChoice(dialog, all);
        return true;
    case platform::KEY_RETURN:
        if (list.days.empty()) {
            platform::messageBeep(platform::BEEP_STANDARD);
        } else {
            anniversaryChosen = list.days[list.chosen];
            platform::endDialog(dialog, static_cast<intptr_t>(list.chosen) + 1);
        }
        return true;
    default:
        return false; // Escape: the default, IDCANCEL
    }
}

// A click on a line chooses it.
void clickLine(WindowHandle dialog, intptr_t lParam) {
    const int y = static_cast<int16_t>((lParam >> 16) & 0xFFFF) / platform::PIXELS_PER_DIALOG_UNIT;
    if (y < anniversaryFirstLineY) {
        return;
    }
    const auto line = static_cast<std::size_t>((y - anniversaryFirstLineY) / anniversaryLineHeight);
    if (line < anniversaryLines && list.top + line < list.days.size()) {
        list.chosen = list.top + line;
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
