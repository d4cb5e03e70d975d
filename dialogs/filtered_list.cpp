#include "dialogs/filtered_list.h"

#include "cp1252/cp1252.h"
#include "dialogs/line_choice.h"
#include "engine/calendar.h"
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
    LineChoice lines;               // over shown
};
Choice choice;

// A row whose whole code is typed comes first, so that Enter after "se" takes Sweden (SE),
// not the first name holding the letters; the others keep the list's order.
void findMatches() {
    choice.shown.clear();
    std::size_t wholeCodes = 0;
    for (std::size_t i = 0; i < choice.list.rows.size(); ++i) {
        const FilteredListRow& row = choice.list.rows[i];
        // A code is typed without its hyphen: "nlgr" for NL-GR.
        std::string code = foldedForFilter(row.code);
        std::erase(code, '-');
        if (!code.empty() && code == choice.typed) {
            choice.shown.insert(choice.shown.begin() + static_cast<std::ptrdiff_t>(wholeCodes++),
                                i);
        } else if (foldedForFilter(row.name).find(choice.typed) != std::string::npos ||
                   (!code.empty() && code.starts_with(choice.typed))) {
            choice.shown.push_back(i);
        }
    }
    choice.lines = {};
}

void showChoice(WindowHandle dialog) {
    const bool french = language == FRENCH;
    platform::setDlgItemText(dialog, REGION_TYPED, "> " + choice.typed + "_");
    scrollToChosenLine(choice.lines, regionLines);
    std::vector<std::string> lines;
    for (const std::size_t row : choice.shown) {
        lines.push_back(choice.list.rows[row].line);
    }
    for (std::size_t line = 0; line < regionLines; ++line) {
        const std::size_t at = choice.lines.top + line;
        const std::string text =
            at < lines.size() ? markedLine(lines[at], at == choice.lines.chosen) : "";
        platform::setDlgItemText(dialog, static_cast<uint16_t>(REGION_FIRST_LINE + line), text);
    }
    const std::string count = std::to_string(choice.shown.size()) + (french ? " sur " : " of ") +
                              std::to_string(choice.list.rows.size());
    platform::setDlgItemText(dialog, REGION_COUNT,
                             choice.shown.empty() ? (french ? "Aucun lieu" : "No place") : count);
    describeLines(dialog, lines, choice.lines.chosen);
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

void retype(WindowHandle dialog, std::string typed) {
    choice.typed = std::move(typed);
    findMatches();
    showChoice(dialog);
}

bool pressKey(WindowHandle dialog, uintptr_t key) {
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    if (letter || key == platform::KEY_SPACE) {
        retype(dialog, choice.typed + cp1252::lowerCase(static_cast<char>(key)));
        return true;
    }
    if (const std::optional<long> step = lineStepOfKey(key, regionLines, choice.shown.size())) {
        if (!choice.shown.empty()) {
            moveLineChoice(choice.lines, choice.shown.size(), *step);
            showChoice(dialog);
        }
        return true;
    }
    switch (key) {
    case platform::KEY_BACKSPACE:
        if (!choice.typed.empty()) {
            retype(dialog, choice.typed.substr(0, choice.typed.size() - 1));
        }
        return true;
    case platform::KEY_RETURN:
        if (choice.shown.empty()) {
            platform::messageBeep(platform::BEEP_STANDARD);
        } else {
            platform::endDialog(dialog, choice.list.rows[choice.shown[choice.lines.chosen]].value);
        }
        return true;
    default:
        return false; // Escape: the default, IDCANCEL
    }
}

// A click on a line chooses its row.
void clickLine(WindowHandle dialog, intptr_t lParam) {
    if (const std::optional<std::size_t> at =
            clickedLine(choice.lines, lParam, regionFirstLineY, regionLineHeight, regionLines,
                        choice.shown.size())) {
        choice.lines.chosen = *at;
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
