// The region window: the regions by name in the language, filtered by what the user types,
// one of them chosen with the arrows and taken with Enter.

#include <algorithm>
#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialogs/dialogs.h"
#include "engine/regions.h"
#include "platform/accessibility.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"

namespace {

using platform::WindowHandle;

// The letters of a name as the filter compares them: small, without their accents.
constexpr std::string_view unaccentedFrom0xE0 = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
constexpr unsigned char firstAccentedSmall = 0xE0;

std::string folded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto small = static_cast<unsigned char>(cp1252::lowerCase(c));
        out += small >= firstAccentedSmall ? unaccentedFrom0xE0[small - firstAccentedSmall]
                                           : static_cast<char>(small);
    }
    return out;
}

const char* nameOf(const Region& region) {
    return language == FRENCH ? region.french : region.english;
}

// The state of the window, program-start value in resetRegionDialog.
struct RegionChoice {
    std::string typed;              // folded
    std::vector<std::size_t> shown; // rows of the region table that match, by name
    std::size_t chosen = 0;         // within shown
    std::size_t top = 0;            // the first of shown on the window's first line
};
RegionChoice choice;

void findMatches() {
    const std::span<const Region> table = regionTable();
    choice.shown.clear();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A code is typed without its hyphen: "nlgr" for NL-GR.
        std::string code = folded(table[i].code);
        std::erase(code, '-');
        const bool matches = folded(nameOf(table[i])).find(choice.typed) != std::string::npos ||
                             code.starts_with(choice.typed);
        if (matches) {
            choice.shown.push_back(i);
        }
    }
    std::stable_sort(choice.shown.begin(), choice.shown.end(), [&](std::size_t a, std::size_t b) {
        return folded(nameOf(table[a])) < folded(nameOf(table[b]));
    });
    choice.chosen = 0;
    choice.top = 0;
}

// Readers read the window as the list of the regions that match, the chosen one selected
// and named.
void describeChoice(WindowHandle dialog) {
    const std::span<const Region> table = regionTable();
    platform::AccessibleText list;
    list.name = platform::getWindowText(dialog);
    for (std::size_t at = 0; at < choice.shown.size(); ++at) {
        const Region& region = table[choice.shown[at]];
        const std::string line =
            std::string(nameOf(region)) + " (" + std::string(region.code) + ")";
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
    const std::span<const Region> table = regionTable();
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
            const Region& region = table[choice.shown[at]];
            text = std::string(at == choice.chosen ? "\xBB " : "  ") + nameOf(region) + " (" +
                   std::string(region.code) + ")";
        }
        platform::setDlgItemText(dialog, static_cast<uint16_t>(REGION_FIRST_LINE + line), text);
    }
    const std::string count = std::to_string(choice.shown.size()) + (french ? " sur " : " of ") +
                              std::to_string(table.size());
    platform::setDlgItemText(dialog, REGION_COUNT,
                             choice.shown.empty() ? (french ? "Aucun lieu" : "No place") : count);
    describeChoice(dialog);
}

void initialise(WindowHandle dialog) {
    const bool french = language == FRENCH;
    platform::setWindowText(dialog, french ? "GRÉGORIEN D'UN LIEU"_cp1252 : "GREGORIAN OF A PLACE");
    platform::setDlgItemText(dialog, REGION_PROMPT,
                             french ? "Tapez un nom, puis Entrée :"_cp1252
                                    : "Type a name, then Enter:");
    choice = {};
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
            platform::endDialog(dialog, static_cast<intptr_t>(choice.shown[choice.chosen]) + 1);
        }
        return true;
    default:
        return false; // Escape: the default, IDCANCEL
    }
}

// A click on a line chooses its region.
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

intptr_t regionDialogProcedure(WindowHandle dialog, uint32_t message, uintptr_t wParam,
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

void resetRegionDialog() {
    choice = {};
}
