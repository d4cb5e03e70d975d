#include "engine/arithmetic.h"
#include "engine/regions.h"

int16_t sourceCalendar = 0;
int16_t srcYear = 0;
int16_t srcMonth = 0;
int16_t srcDay = 0;
int16_t targetCalendar = 0;
int16_t dstYear = 0;
int16_t dstMonth = 0;
int16_t dstDay = 0;
int32_t dayNumber = 0;
int16_t clickedWeekday = 0;

int16_t hebrewNewYearWeekday = 0;
int16_t hebrewYearKind = 0;
int16_t hebrewDayOfYear = 0;

int16_t viewCalendar = 0;
uint16_t viewYear = 0;
int16_t language = ENGLISH;
int16_t oldStyle = 0;
int16_t weekStartsSunday = 1;

const int16_t civilMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int16_t islamicMonthLengths[12] = {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29};
const int16_t hebrewMonthLengths[13] = {30, 29, 30, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29};

void resetCalendarEngine() {
    sourceCalendar = srcYear = srcMonth = srcDay = 0;
    targetCalendar = dstYear = dstMonth = dstDay = 0;
    dayNumber = 0;
    clickedWeekday = 0;
    hebrewNewYearWeekday = hebrewYearKind = hebrewDayOfYear = 0;
    viewCalendar = 0;
    viewYear = 0;
    language = ENGLISH;
    oldStyle = 0;
    weekStartsSunday = 1;
    viewRegion = nullptr;
    resetWeekdayAbbreviations();
}
