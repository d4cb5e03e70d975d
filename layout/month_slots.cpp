// The page's month slots and the months they hold, both ways: a slot numbers the month blocks
// of the page in reading order, 1 to 13. Most pages put month m in slot m; the Old Style and
// Hebrew pages are the two that do not.

#include "layout/page_parts.h"

namespace {

constexpr int16_t january = 1;
constexpr int16_t february = 2;
constexpr int16_t march = 3; // the Old Style year runs from 25 March
constexpr int16_t oldStyleNewYearDay = 25;
constexpr int lastSlotOfOldStyleYear = 10; // December
// A common Hebrew year has one Adar: a conversion gives it the number of Adar II (result slot
// 6), convert() reads it as slot 6, and the page shows it in slot 6.
constexpr int16_t hebrewCommonAdar = 6;

} // namespace

// 25..31 March is slot 1, April to December 2..10, January and February 11 and 12, 1..24
// March 13.
int16_t oldStyleSlot(int16_t month, int16_t day) {
    if (month > march) {
        return static_cast<int16_t>(month - 2);
    }
    if (month < march) {
        return static_cast<int16_t>(month + 10);
    }
    return day >= oldStyleNewYearDay ? 1 : loneMonthSlot;
}

int16_t oldStyleMonthOfSlot(int slot) {
    if (slot <= lastSlotOfOldStyleYear) {
        return static_cast<int16_t>(slot + 2);
    }
    return slot == lastSlotOfOldStyleYear + 1   ? january
           : slot == lastSlotOfOldStyleYear + 2 ? february
                                                : march;
}

// A conversion into HEBREW numbers months from 0 and gives a common year's Adar the number
// of Adar II; the page's slots count from 1 and have no gap.
int16_t hebrewSlot(int16_t resultMonth, uint16_t year) {
    const bool leap = hebrewIsLeap(static_cast<int16_t>(year)) != 0;
    return leap || resultMonth < hebrewCommonAdar ? static_cast<int16_t>(resultMonth + 1)
                                                  : resultMonth;
}

// convert() reads the months as the slots of a leap year: a common year's page, which has no
// Adar II, holds the month after its Adar one slot earlier.
int16_t hebrewMonthOfSlot(int slot, uint16_t year) {
    const bool leap = hebrewIsLeap(static_cast<int16_t>(year)) != 0;
    return static_cast<int16_t>(leap || slot <= hebrewCommonAdar ? slot : slot + 1);
}
