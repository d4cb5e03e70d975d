#include "dialogs/filtered_list.h"

#include <algorithm>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "platform/accessibility.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"

namespace {

using platform::WindowHandle;

constexpr std::string_view unaccentedFrom0xE0 = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
constexpr unsigned char firstAccentedSmall = 0xE0;

// The state of the open window, program-start value in resetFilteredList.
struct Choice {
    FilteredList list;
    std::string typed;              // folded
    std::vector<std::size_t> shown; // rows that match, in the list's order
    std::size_t chosen = 0;         // within shown
    std::size_t top = 0;            // the first of shown on the window's first line
};
Choice choice;

void findMatches() {
    choice.shown.clear();
    for (std::size_t i = 0; i < choice.list.rows.size(); ++i) {
        const FilteredListRow& row = choice.list.rows[i];
        // A code is typed without its hyphen: "nlgr" for NL-GR.
        std::string code = foldedForFilter(row.code);
        std::erase(code, '-');
        if (foldedForFilter(row.name).find(choice.typed) != std::string::npos ||
            (!code.empty() && code.starts_with(choice.typed))) {
            choice.shown.push_back(i);
        }
    }
    choice.chosen = 0;
    choice.top = 0;
}

// Readers read the window as the list of the rows that match, the chosen one selected and
// named.
void describeChoice(WindowHandle dialog) {
    platform::AccessibleText list;
    list.name = platform::getWindowText(dialog);
    for (std::size_t at = 0; at < choice.shown.size(); ++at) {
        const std::string& line = choice.list.rows[choice.shown[at]].line;
        if (at == choice.chosen) {
            list.description = line;
            list.caret = static_cast<int>(list.text.size());
            list.selectionLength = static_cast<int>(line.size());
        }
        list.text += line + '\n';
    }
    platform::setAccessibleText(dialog, list);
}

void showChoice(WindowHandle dialog) {
    const bool french = language == FRENCH;
    platform::setDlgItemText(dialog, REGION_TYPED, "> " + choice.typed + "_");
    if (choice.chosen < choice.top) {
        choice.top = choice.chosen;
    } else if (choice.chosen >= choice.top + regionLines) {
        choice.top = choice.chosen - regionLines + 1;
    }
    for (std::size_t line = 0; line < regionLines; ++line) {
        const std::size_t at = choice.top + line;
        std::string text;
        if (at < choice.shown.size()) {
            text = std::string(at == choice.chosen ? "\xBB " : "  ") +
                   choice.list.rows[choice.shown[at]].line;
        }
        platform::setDlgItemText(dialog, static_cast<uint16_t>(REGION_FIRST_LINE + line), text);
    }
    const std::string count = std::to_string(choice.shown.size()) + (french ? " sur " : " of ") +
                              std::to_string(choice.list.rows.size());
    platform::setDlgItemText(dialog, REGION_COUNT,
                             choice.shown.empty() ? (french ? "Aucun lieu" : "No place") : count);
    describeChoice(dialog);
}

void initialise(WindowHandle dialog, FilteredList list) {
    choice = {};
    choice.list = std::move(list);
    platform::setWindowText(dialog, choice.list.title);
    platform::setDlgItemText(dialog, REGION_PROMPT, choice.list.prompt);
    findMatches();
    showChoice(dialog);
    platform::setFocus(dialog);
}

// Moves the choice by `step` lines, within the list.
void moveChoice(WindowHandle dialog, long step) {
    if (choice.shown.empty()) {
        return;
    }
    const long last = static_cast<long>(choice.shown.size()) - 1;
    choice.chosen =
        static_cast<std::size_t>(std::clamp(static_cast<long>(choice.chosen) + step, 0L, last));
    showChoice(dialog);
}

void retype(WindowHandle dialog, std::string typed) {
    choice.typed = std::move(typed);
    findMatches();
    showChoice(dialog);
}

bool pressKey(WindowHandle dialog, uintptr_t key) {
    constexpr long page = static_cast<long>(regionLines);
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    if (letter || key == platform::KEY_SPACE) {
        retype(dialog, choice.typed + cp1252::lowerCase(static_cast<char>(key)));
        return true;
    }
    switch (key) {
    case platform::KEY_BACKSPACE:
        if (!choice.typed.empty()) {
            retype(dialog, choice.typed.substr(0, choice.typed.size() - 1));
        }
        return true;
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
        moveChoice(dialog, -static_cast<long>(choice.shown.size()));
        return true;
    case platform::KEY_END:
        moveChoice(dialog, static_cast<long>(choice.shown.size()));
        return true;
    case platform::KEY_RETURN:
        if (choice.shown.empty()) {
            platform::messageBeep(platform::BEEP_STANDARD);
        } else {
            platform::endDialog(dialog, choice.list.rows[choice.shown[choice.chosen]].value);
        }
        return true;
    default:
        return false; // Escape: the default, IDCANCEL
    }
}

// A click on a line chooses its row.
void clickLine(WindowHandle dialog, intptr_t lParam) {
    const int y = static_cast<int16_t>((lParam >> 16) & 0xFFFF) / platform::PIXELS_PER_DIALOG_UNIT;
    if (y < regionFirstLineY) {
        return;
    }
    const auto line = static_cast<std::size_t>((y - regionFirstLineY) / regionLineHeight);
    if (line < regionLines && choice.top + line < choice.shown.size()) {
        choice.chosen = choice.top + line;
        showChoice(dialog);
    }
}

} // namespace

std::string foldedForFilter(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto small = static_cast<unsigned char>(cp1252::lowerCase(c));
        out += small >= firstAccentedSmall ? unaccentedFrom0xE0[small - firstAccentedSmall]
                                           : static_cast<char>(small);
    }
    return out;
}

intptr_t filteredListProcedure(FilteredList (*list)(), WindowHandle dialog, uint32_t message,
                               uintptr_t wParam, intptr_t lParam) {
    switch (message) {
    case platform::WM_INITDIALOG:
        initialise(dialog, list());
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

void resetFilteredList() {
    choice = {};
}
