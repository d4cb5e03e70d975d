#pragma once
// One day number in every calendar kind, as the commands print it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct ResultDate {
    int16_t year;
    int16_t month; // result numbering: Hebrew slots 0 to 12
    int16_t day;
};

// Indexed by kind - 1; empty where the kind has no date for the day (Republican outside its
// fourteen years, Hebrew before 1 Tishri 3763, Islamic before 1 Muharram 1).
using DatesOfDay = std::array<std::optional<ResultDate>, 7>;

// Converts day number n (1 to lastDayHandled) into every kind; British dates follow oldStyle.
DatesOfDay datesOfDay(int32_t n);

// 1 Sunday to 7 Saturday.

// The English month name of a result date, in UTF-8.
std::string monthNameOf(int16_t kind, const ResultDate& date);
