// The Umm al-Qura calendar: a table of the announced years, written at build time from ICU
// (tools/icu_calendar_tables), each year's first day and which of its months have 30 days;
// the civil calendar of islamic.cpp before and after them.

#include "engine/umm_al_qura.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "engine/arithmetic.h"

namespace {

struct UmmAlQuraYearRow {
    int32_t firstDay;    // the day number of 1 Muharram
    uint16_t longMonths; // bit m - 1: month m has 30 days
};

#include "engine/generated/umm_al_qura_years.inc"

constexpr int announcedYears = lastAnnouncedUmmAlQuraYear - firstAnnouncedUmmAlQuraYear + 1;
// The row after the last announced year holds the first day of the next year alone.
static_assert(std::size(ummAlQuraYears) == announcedYears + 1);

constexpr int16_t shortMonthDays = 29;
constexpr int16_t monthsInYear = 12;
// Thirty lunar years have 10631 days, on the announced months' average as on the civil ones'.
constexpr int32_t daysInThirtyYears = 10631;
constexpr int32_t thirtyYears = 30;

constexpr int32_t firstAnnouncedDay = ummAlQuraYears[0].firstDay;
constexpr int32_t firstDayAfterAnnounced = ummAlQuraYears[announcedYears].firstDay;

const UmmAlQuraYearRow& rowOf(int16_t year) {
    return ummAlQuraYears[year - firstAnnouncedUmmAlQuraYear];
}

bool isMonthOf(int16_t month) {
    return month >= 1 && month <= monthsInYear;
}

// The days of the year before its month m (1 to 12): 29 a month and one more for each month
// of 30 days among them.
int32_t daysBeforeMonth(const UmmAlQuraYearRow& row, int16_t month) {
    const unsigned earlierMonths = (1U << (month - 1)) - 1;
    return shortMonthDays * (month - 1) +
           std::popcount(static_cast<unsigned>(row.longMonths) & earlierMonths);
}

// The announced date of day n, between firstAnnouncedDay and firstDayAfterAnnounced: the
// mean lunar year puts n in its year or next to it.
KindDate announcedDateOf(int32_t n) {
    int index = (n - firstAnnouncedDay) * thirtyYears / daysInThirtyYears;
    index = std::min(index, announcedYears - 1);
    while (n < ummAlQuraYears[index].firstDay) {
        --index;
    }
    while (n >= ummAlQuraYears[index + 1].firstDay) {
        ++index;
    }
    const UmmAlQuraYearRow& row = ummAlQuraYears[index];
    const int32_t dayOfYear = n - row.firstDay; // from 0
    // Day k lies in month k div 29 + 1 at the latest, and at most one month before it.
    auto month =
        static_cast<int16_t>(std::min<int32_t>(dayOfYear / shortMonthDays + 1, monthsInYear));
    while (daysBeforeMonth(row, month) > dayOfYear) {
        --month;
    }
    return {static_cast<int16_t>(firstAnnouncedUmmAlQuraYear + index), month,
            static_cast<int16_t>(dayOfYear - daysBeforeMonth(row, month) + 1)};
}

} // namespace

bool ummAlQuraAnnounced(int16_t year) {
    return year >= firstAnnouncedUmmAlQuraYear && year <= lastAnnouncedUmmAlQuraYear;
}

std::optional<KindDate> ummAlQuraDateOf(int32_t n) {
    if (n < firstIslamicDay || n > lastDayHandled) {
        return std::nullopt;
    }
    if (n >= firstAnnouncedDay && n < firstDayAfterAnnounced) {
        return announcedDateOf(n);
    }
    return islamicDate(n);
}

int16_t ummAlQuraMonthLength(int16_t year, int16_t month) {
    if (year < 1 || !isMonthOf(month)) {
        return 0;
    }
    if (ummAlQuraAnnounced(year)) {
        return static_cast<int16_t>(shortMonthDays +
                                    ((rowOf(year).longMonths >> (month - 1)) & 1U));
    }
    return islamicDaysInMonth(year, month);
}

int16_t ummAlQuraDaysInYear(int16_t year) {
    if (year < 1) {
        return 0;
    }
    if (ummAlQuraAnnounced(year)) {
        return static_cast<int16_t>((&rowOf(year))[1].firstDay - rowOf(year).firstDay);
    }
    constexpr int16_t commonYearDays = 354;
    return static_cast<int16_t>(commonYearDays + (islamicIsLeap(year) ? 1 : 0));
}

std::optional<int32_t> dayNumberOfUmmAlQura(const KindDate& date) {
    if (date.day < 1 || date.day > ummAlQuraMonthLength(date.year, date.month)) {
        return std::nullopt;
    }
    if (ummAlQuraAnnounced(date.year)) {
        const UmmAlQuraYearRow& row = rowOf(date.year);
        return row.firstDay + daysBeforeMonth(row, date.month) + date.day - 1;
    }
    return islamicDayNumber(date.year, date.month, date.day);
}

int32_t ummAlQuraDayNumberOf(int32_t y, int32_t m, int32_t d) {
    constexpr int32_t noDay = 0;
    constexpr int32_t twelveMonths = 12;
    const YearRange range = yearRangeOf(UMM_AL_QURA);
    if (y < range.first || y > range.last || m < 1 || m > twelveMonths || d < 1) {
        return noDay;
    }
    const auto year = static_cast<int16_t>(y);
    const auto month = static_cast<int16_t>(m);
    if (d > ummAlQuraMonthLength(year, month)) {
        return noDay;
    }
    const int32_t n = ummAlQuraAnnounced(year)
                          ? rowOf(year).firstDay + daysBeforeMonth(rowOf(year), month) + d - 1
                          : islamicDayNumber(year, month, static_cast<int16_t>(d));
    return n <= lastDayHandled ? n : noDay;
}
