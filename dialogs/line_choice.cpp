#include "dialogs/line_choice.h"

#include <algorithm>

#include "platform/accessibility.h"
#include "platform/dialog.h"

void moveLineChoice(LineChoice& choice, std::size_t count, long step) {
    if (count == 0) {
        return;
    }
    const long last = static_cast<long>(count) - 1;
    choice.chosen =
        static_cast<std::size_t>(std::clamp(static_cast<long>(choice.chosen) + step, 0L, last));
}

std::optional<long> lineStepOfKey(uintptr_t key, std::size_t shown, std::size_t count) {
    const auto page = static_cast<long>(shown);
    const auto all = static_cast<long>(count);
    switch (key) {
    case platform::KEY_UP:
        return -1;
    case platform::KEY_DOWN:
        return 1;
    case platform::KEY_PAGE_UP:
        return -page;
    case platform::KEY_PAGE_DOWN:
        return page;
    case platform::KEY_HOME:
        return -all;
    case platform::KEY_END:
        return all;
    default:
        return std::nullopt;
    }
}

void scrollToChosenLine(LineChoice& choice, std::size_t shown) {
    if (choice.chosen < choice.top) {
        choice.top = choice.chosen;
    } else if (choice.chosen >= choice.top + shown) {
        choice.top = choice.chosen - shown + 1;
    }
}

std::optional<std::size_t> clickedLine(const LineChoice& choice, intptr_t lParam, int firstLineY,
                                       int lineHeight, std::size_t shown, std::size_t count) {
    const int y = static_cast<int16_t>((lParam >> 16) & 0xFFFF) / platform::PIXELS_PER_DIALOG_UNIT;
    if (y < firstLineY) {
        return std::nullopt;
    }
    const auto line = static_cast<std::size_t>((y - firstLineY) / lineHeight);
    if (line < shown && choice.top + line < count) {
        return choice.top + line;
    }
    return std::nullopt;
}

std::string markedLine(const std::string& line, bool chosen) {
    return (chosen ? "\xBB " : "  ") + line;
}

void describeLines(platform::WindowHandle dialog, const std::vector<std::string>& lines,
                   std::size_t chosen) {
    platform::AccessibleText heard;
    heard.name = platform::getWindowText(dialog);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (at == chosen) {
            heard.description = lines[at];
            heard.caret = static_cast<int>(heard.text.size());
            heard.selectionLength = static_cast<int>(lines[at].size());
        }
        heard.text += lines[at] + '\n';
    }
    platform::setAccessibleText(dialog, heard);
}
