#pragma once
// The Umm al-Qura calendar, as ICU's `islamic-umalqura` calendar reckons it: the months
// announced for the years of ICU's table, of 29 or 30 days each, and outside those years the
// civil (tabular) Islamic calendar, as ICU counts them too. It begins on 1 Muharram 1, the
// first day of the tabular calendar.

#include <cstdint>
#include <optional>

#include "engine/calendar.h"

// The years of announced months; the civil calendar counts the others.
inline constexpr int16_t firstAnnouncedUmmAlQuraYear = 1300;
inline constexpr int16_t lastAnnouncedUmmAlQuraYear = 1600;

// nullopt before 1 Muharram 1 or after the last day handled.
std::optional<KindDate> ummAlQuraDateOf(int32_t n);
// nullopt for a date that the calendar does not have (a year before 1, a month outside 1 to 12,
// a day past its month's end).
std::optional<int32_t> dayNumberOfUmmAlQura(const KindDate& date);
// The same as a plain number for the hot path of a batch of dates: 0 also for a year past
// those read and for a day past the last day handled.
int32_t ummAlQuraDayNumberOf(int32_t y, int32_t m, int32_t d);
// 29 or 30, or 0 when there is no such month.
int16_t ummAlQuraMonthLength(int16_t year, int16_t month);
// 354 or 355, or 0 for a year before 1.
int16_t ummAlQuraDaysInYear(int16_t year);
// Whether the year's months are announced ones rather than the civil calendar's.
bool ummAlQuraAnnounced(int16_t year);
