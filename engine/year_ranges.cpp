#include "engine/calendar.h"

YearRange yearRangeOf(int16_t kind) {
    switch (kind) {
    case HEBREW:
        return {3764, 8761};
    case ISLAMIC:
        return {1, 4513};
    case REPUBLICAN:
        return {1, lastRepublicanYear};
    // The calendars that convert by the day number, to the year of the last day handled.
    case PERSIAN:
        return {1, 4379};
    case CHINESE: // year 0 began before day 1
        return {1, 5000};
    case UMM_AL_QURA:
        return {1, 4513};
    case ETHIOPIC:
        return {1, 4993};
    case COPTIC:
        return {1, 4717};
    case INDIAN:
        return {1, 4922};
    default: // the three Gregorian kinds and the Julian calendar
        return {1, 5000};
    }
}
