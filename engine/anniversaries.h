#pragma once
// The day a date comes back in a later year: the same day and month of its own calendar, or
// a Hebrew yahrzeit or birthday by the customary rules.
//
// The Hebrew rules are those Reingold and Dershowitz give (Calendrical Calculations, "Hebrew
// anniversaries"), where customs differ:
//   yahrzeit  a death in Adar of a common year is kept in Adar I of a leap year; in Adar II,
//             in the last Adar of every year; on 30 Adar I, on 30 Shevat of a common year;
//             on 30 Heshvan or 30 Kislev, on the day before 1 Kislev or 1 Tevet in every year
//             when the year after the death had no such day, else on the 1st of the next month
//             in a year that lacks it
//   birthday  a birth in Adar of a common year or in Adar II is kept in the last Adar of every
//             year; a birth on 30 Adar I, 30 Heshvan or 30 Kislev on the 1st of the next month
//             in a year that lacks that day

#include <cstdint>
#include <optional>

#include "engine/calendar.h"

enum class AnniversaryRule : int8_t { sameDate, yahrzeit, birthday };

// The day number of the anniversary of date in year y, both of calendar kind (HEBREW, months
// as convert() reads them, for a yahrzeit or a birthday), or nullopt when y is not a year of
// the kind. sameDate keeps the day and month; a day the year lacks (29 February, 30 Adar I,
// a Republican year's sixth complementary day...) becomes the month's last day.
std::optional<int32_t> anniversaryDay(AnniversaryRule rule, int16_t kind, KindDate date, int16_t y);

// The Hebrew date of day number n, months as convert() reads them. The date registers are
// left as they were.
KindDate hebrewDateOfDay(int32_t n);
