#include "engine/calendar.h"

YearRange yearRangeOf(int16_t kind) {
    switch (kind) {
    case HEBREW:
        return {3764, 8761};
    case ISLAMIC:
        return {1, 4513};
    case REPUBLICAN:
        return {1, lastRepublicanYear};
    default: // the three Gregorian kinds and the Julian calendar
        return {1, 5000};
    }
}
