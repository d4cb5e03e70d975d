#pragma once
// Today's date from the local clock, the moment now, and a millisecond tick count.

#include <cstdint>

namespace platform {

struct LocalDate {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
};

LocalDate today();

// The moment now: seconds since 1 January 1970, 00:00 UT.
double now();

// Milliseconds since an arbitrary start; wraps around after 2^32.
uint32_t tickCount();

} // namespace platform
