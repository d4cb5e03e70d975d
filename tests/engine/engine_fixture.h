#pragma once

#include <gtest/gtest.h>

#include "engine/arithmetic.h"
#include "engine/calendar.h"

struct Date {
    int y, m, d;
    bool operator==(const Date&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Date& date) {
    return os << date.y << '-' << date.m << '-' << date.d;
}

// Every test starts from the program-start state.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { resetCalendarEngine(); }
    void TearDown() override { resetCalendarEngine(); }
};

// Runs one conversion through the registers and returns the result date.
inline Date convertDate(int16_t from, Date date, int16_t to) {
    sourceCalendar = from;
    srcYear = static_cast<int16_t>(date.y);
    srcMonth = static_cast<int16_t>(date.m);
    srcDay = static_cast<int16_t>(date.d);
    targetCalendar = to;
    convert();
    return {dstYear, dstMonth, dstDay};
}

inline int32_t dayNumberOf(int16_t kind, Date date) {
    convertDate(kind, date, kind);
    return dayNumber;
}

inline Date dstDate() {
    return {dstYear, dstMonth, dstDay};
}
