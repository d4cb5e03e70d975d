#pragma once

#include <gtest/gtest.h>

#include "engine/arithmetic.h"
#include "engine/calendar.h"

inline std::ostream& operator<<(std::ostream& os, const KindDate& date) {
    return os << date.year << '-' << date.month << '-' << date.day;
}

// Every test starts from the program-start state.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { resetCalendarEngine(); }
    void TearDown() override { resetCalendarEngine(); }
};

// A date from the plain ints that the tests count with.
inline KindDate dateOf(int y, int m, int d) {
    return {static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d)};
}

inline KindDate dstDate() {
    return {dstYear, dstMonth, dstDay};
}
