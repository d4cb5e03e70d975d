// The first day of the week: the weekday abbreviations of both languages are rotated in
// place, so that whoever reads position 0 reads the first day of the displayed week.

#include <algorithm>

#include "layout/yearpage.h"

namespace {

constexpr int englishFirst = 0;
constexpr int frenchFirst = frenchAbbreviationOffset;
constexpr int weekLength = 7;

template <typename Rotate> void rotateBothLanguages(Rotate rotate) {
    for (const int first : {englishFirst, frenchFirst}) {
        const auto begin = weekdayAbbreviations.begin() + first;
        rotate(begin, begin + weekLength);
    }
}

} // namespace

void startWeekOnSunday() {
    weekStartsSunday = 1;
    // Mo .. Sa Su becomes Su Mo .. Sa: the last text wraps to the front.
    rotateBothLanguages([](auto begin, auto end) { std::rotate(begin, end - 1, end); });
}

void startWeekOnMonday() {
    weekStartsSunday = 0;
    // Su Mo .. Sa becomes Mo .. Sa Su: the first text wraps to the end.
    rotateBothLanguages([](auto begin, auto end) { std::rotate(begin, begin + 1, end); });
}
