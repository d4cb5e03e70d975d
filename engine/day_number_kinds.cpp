// The kinds that convert through the day number alone: each calendar's pair of day number
// and date, and its months, by kind.

#include <string>

#include "engine/arithmetic.h"
#include "engine/chinese.h"
#include "engine/umm_al_qura.h"

namespace {

constexpr int16_t twelveMonths = 12;
constexpr int16_t thirteenMonths = 13;

// A Chinese date from its slot, counting on past the month's end; nothing for a year without
// the slot.
std::optional<int32_t> chineseDayNumber(KindDate date) {
    const LunisolarMonth month = chineseMonthOfSlot(date.year, date.month);
    const auto first = dayNumberOfChinese({date.year, month.month, month.leap, 1});
    if (!first) {
        return std::nullopt;
    }
    return *first + date.day - 1;
}

std::optional<KindDate> chineseSlotDateOf(int32_t n) {
    const auto date = chineseDateOf(n);
    if (!date) {
        return std::nullopt;
    }
    return KindDate{date->year, chineseSlotOf(date->year, date->month, date->leapMonth), date->day};
}

int32_t firstDayOf(int16_t kind) {
    switch (kind) {
    case PERSIAN:
        return firstPersianDay;
    case ETHIOPIC:
        return firstEthiopicDay;
    case COPTIC:
        return firstCopticDay;
    case INDIAN:
        return firstIndianDay;
    case CHINESE: { // the year begun before day 1 is not shown
        static const int32_t firstOfYearOne = *dayNumberOfChinese({1, 1, false, 1});
        return firstOfYearOne;
    }
    case UMM_AL_QURA:
        return firstIslamicDay;
    default:
        return lastDayHandled + 1;
    }
}

// "1er", "2e": a French ordinal.
std::string frenchOrdinal(int16_t n) {
    return std::to_string(n) + (n == 1 ? "er" : "e");
}

} // namespace

std::optional<KindDate> dateOfDayIn(int16_t kind, int32_t n) {
    if (n < firstDayOf(kind)) {
        return std::nullopt;
    }
    switch (kind) {
    case PERSIAN:
        return persianDateOf(n);
    case ETHIOPIC:
        return ethiopicDateOf(n);
    case COPTIC:
        return copticDateOf(n);
    case INDIAN:
        return indianDateOf(n);
    case CHINESE:
        return chineseSlotDateOf(n);
    case UMM_AL_QURA:
        return ummAlQuraDateOf(n);
    default:
        return std::nullopt;
    }
}

int32_t dayNumberIn(int16_t kind, KindDate date) {
    switch (kind) {
    case PERSIAN:
        return persianDayNumber(date.year, date.month, date.day);
    case ETHIOPIC:
        return ethiopicDayNumber(date.year, date.month, date.day);
    case COPTIC:
        return copticDayNumber(date.year, date.month, date.day);
    case INDIAN:
        return indianDayNumber(date.year, date.month, date.day);
    case CHINESE:
        return chineseDayNumber(date).value_or(0);
    case UMM_AL_QURA:
        return dayNumberOfUmmAlQura({date.year, date.month, 1}).value_or(1 - date.day) + date.day -
               1;
    default:
        return 0;
    }
}

int32_t checkedDayNumberIn(int16_t kind, int32_t y, int32_t m, int32_t d) {
    constexpr int32_t noDay = 0;
    const YearRange range = yearRangeOf(kind);
    if (y < range.first || y > range.last || m < 1 || m > thirteenMonths || d < 1) {
        return noDay;
    }
    const KindDate date{static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d)};
    if (d > monthLengthIn(kind, date.year, date.month)) {
        return noDay;
    }
    const int32_t n = dayNumberIn(kind, date);
    return n <= lastDayHandled ? n : noDay;
}

int16_t monthsInYearOf(int16_t kind, int16_t y) {
    if (kind == CHINESE) {
        return chineseLeapMonthOf(y) != 0 ? thirteenMonths : twelveMonths;
    }
    return kind == ETHIOPIC || kind == COPTIC ? thirteenMonths : twelveMonths;
}

LunisolarMonth chineseMonthOfSlot(int16_t y, int16_t slot) {
    const int16_t leap = chineseLeapMonthOf(y);
    if (leap == 0 || slot <= leap) {
        return {slot, false};
    }
    return {static_cast<int16_t>(slot - 1), slot == leap + 1};
}

int16_t chineseSlotOf(int16_t y, int16_t month, bool leapMonth) {
    const int16_t leap = chineseLeapMonthOf(y);
    if ((leapMonth && month != leap) || month < 1 || month > twelveMonths) {
        return 0;
    }
    const bool afterLeap = leap != 0 && (leapMonth || month > leap);
    return static_cast<int16_t>(month + (afterLeap ? 1 : 0));
}

std::string chineseMonthName(LunisolarMonth month, int16_t inLanguage) {
    if (inLanguage == FRENCH) {
        return frenchOrdinal(month.month) + " mois" + (month.leap ? " intercalaire" : "");
    }
    return (month.leap ? "Leap month " : "Month ") + std::to_string(month.month);
}

std::string dayAndMonthInYear(int16_t kind, int16_t y, int16_t m, int16_t d, int16_t inLanguage) {
    const std::string month = monthNameInYear(kind, y, m, inLanguage);
    if (kind == CHINESE && inLanguage == FRENCH) {
        return frenchOrdinal(d) + " jour du " + month;
    }
    return std::to_string(d) + ' ' + month;
}

std::string monthNameInYear(int16_t kind, int16_t y, int16_t m, int16_t inLanguage) {
    if (kind != CHINESE) {
        return monthName(kind, m, inLanguage);
    }
    return chineseMonthName(chineseMonthOfSlot(y, m), inLanguage);
}

int16_t monthLengthIn(int16_t kind, int16_t y, int16_t m) {
    if (m < 1 || m > monthsInYearOf(kind, y)) {
        return 0;
    }
    switch (kind) {
    case PERSIAN:
        return persianDaysInMonth(y, m);
    case ETHIOPIC:
    case COPTIC:
        return thirteenMonthDaysInMonth(y, m);
    case INDIAN:
        return indianDaysInMonth(y, m);
    case CHINESE: {
        const LunisolarMonth month = chineseMonthOfSlot(y, m);
        return chineseMonthLength(y, month.month, month.leap);
    }
    case UMM_AL_QURA:
        return ummAlQuraMonthLength(y, m);
    default:
        return 0;
    }
}
