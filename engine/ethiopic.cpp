// The Ethiopic calendar of the Amete Mihret era, from 29 August 8 Julian: the months of the
// Coptic calendar, whose years it runs 276 ahead of.

#include "engine/arithmetic.h"

int32_t ethiopicDayNumber(int16_t y, int16_t m, int16_t d) {
    return thirteenMonthDayNumber(firstEthiopicDay, y, m, d);
}

KindDate ethiopicDateOf(int32_t n) {
    return thirteenMonthDateOf(firstEthiopicDay, n);
}
