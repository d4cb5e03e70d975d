#include "engine/anniversaries.h"

#include "engine/arithmetic.h"

namespace {

// Hebrew month slots as convert() reads them.
constexpr int16_t heshvan = 2;
constexpr int16_t kislev = 3;
constexpr int16_t tevet = 4;
constexpr int16_t shevat = 5;
constexpr int16_t adarI = 6; // a common year's one Adar too
constexpr int16_t adarII = 7;
constexpr int16_t fullMonth = 30;
constexpr int16_t shortMonth = 29;

// Day number of day d of a Hebrew month slot, counted from the month's first day, so that
// the 30th of a 29-day month is the 1st of the next.
int32_t hebrewDay(int16_t y, int16_t month, int16_t d) {
    convertDate(HEBREW, {y, 1, 1}, HEBREW);
    const int32_t beforeYear = dayNumber - hebrewDaysIntoYear(y, 1, 1);
    return beforeYear + hebrewDaysIntoYear(y, month, 1) + d - 1;
}

int16_t hebrewMonthDays(int16_t y, int16_t month) {
    const int16_t next = month == adarI && hebrewIsLeap(y) == 0 ? static_cast<int16_t>(adarII + 1)
                                                                : static_cast<int16_t>(month + 1);
    return static_cast<int16_t>(hebrewDaysIntoYear(y, next, 1) - hebrewDaysIntoYear(y, month, 1));
}

int16_t lastAdarOf(int16_t y) {
    return hebrewIsLeap(y) != 0 ? adarII : adarI;
}

bool isLastAdar(const KindDate& date) {
    return date.month == lastAdarOf(date.year);
}

int32_t yahrzeitDay(const KindDate& death, int16_t y) {
    const auto nextYear = static_cast<int16_t>(death.year + 1);
    if (death.month == heshvan && death.day == fullMonth &&
        hebrewMonthDays(nextYear, heshvan) != fullMonth) {
        return hebrewDay(y, kislev, 1) - 1;
    }
    if (death.month == kislev && death.day == fullMonth &&
        hebrewMonthDays(nextYear, kislev) == shortMonth) {
        return hebrewDay(y, tevet, 1) - 1;
    }
    if (death.month == adarII && hebrewIsLeap(death.year) != 0) {
        return hebrewDay(y, lastAdarOf(y), death.day);
    }
    if (death.month == adarI && death.day == fullMonth && hebrewIsLeap(y) == 0) {
        return hebrewDay(y, shevat, fullMonth);
    }
    return hebrewDay(y, death.month, death.day);
}

int32_t birthdayDay(const KindDate& birth, int16_t y) {
    if (isLastAdar(birth)) {
        return hebrewDay(y, lastAdarOf(y), birth.day);
    }
    return hebrewDay(y, birth.month, birth.day);
}

int32_t sameDateDay(int16_t kind, const KindDate& date, int16_t y) {
    if (kind == HEBREW) {
        return birthdayDay(date, y);
    }
    int16_t d = date.day;
    while (d > 1 && !dateExists(kind, y, date.month, d, oldStyle == 1)) {
        --d;
    }
    return dayNumberOf(kind, {y, date.month, d});
}

} // namespace

std::optional<int32_t> anniversaryDay(AnniversaryRule rule, int16_t kind, KindDate date,
                                      int16_t y) {
    const YearRange years = yearRangeOf(kind);
    if (y < years.first || y > years.last) {
        return std::nullopt;
    }
    const DateRegistersKept kept;
    switch (rule) {
    case AnniversaryRule::yahrzeit:
        return yahrzeitDay(date, y);
    case AnniversaryRule::birthday:
        return birthdayDay(date, y);
    case AnniversaryRule::sameDate:
        break;
    }
    return sameDateDay(kind, date, y);
}

KindDate hebrewDateOfDay(int32_t n) {
    const DateRegistersKept kept;
    julianDate(n);
    const KindDate result = convertDate(JULIAN, {dstYear, dstMonth, dstDay}, HEBREW);
    return {result.year, hebrewMonthAsRead(result.month, result.year), result.day};
}
