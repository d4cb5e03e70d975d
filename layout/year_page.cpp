// The page itself: its lines, its marked day, and the text shown of each line.

#include "layout/yearpage.h"

namespace {

// The kinds that convert by the day number: Persian, Chinese, Umm al-Qura, Ethiopic, Coptic
// and Indian.
constexpr std::array<int16_t, lastKind + 1> initialLayoutLines = {36, 36, 36, 36, 36, 45, 36,
                                                                  42, 36, 36, 36, 45, 45, 36};

} // namespace

// --- The state of the page and its marked day, program-start values in resetYearPage. -------
std::array<char, yearGridBytes> yearGrid = [] {
    std::array<char, yearGridBytes> page{};
    page.fill(blank);
    return page;
}();

std::array<int16_t, lastKind + 1> layoutLines = initialLayoutLines;

int16_t markerShown = 0;
int16_t markerMonth = 0;
int16_t markerDay = 0;
int16_t markerLine = 0;
int16_t markerColumn = 0;

void clearYearGrid() {
    yearGrid.fill(blank);
}

char digitChar(int16_t v) {
    return static_cast<char>((v & 0xFF) + '0');
}

std::string_view shownText(int line) {
    return {&pageChar(line, firstShownColumn), shownColumns};
}

std::string_view shownTextTrimmed(int line) {
    const std::string_view text = shownText(line);
    const std::size_t end = text.find_last_not_of(' ');
    return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

void resetYearPage() {
    clearYearGrid();
    layoutLines = initialLayoutLines;
    markerShown = markerMonth = markerDay = 0;
    markerLine = markerColumn = 0;
}
