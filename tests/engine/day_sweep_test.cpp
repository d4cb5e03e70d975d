#include "engine/day_sweep.h"

#include "engine_fixture.h"

// Found by the test framework next to KindDate for its messages.
inline std::ostream& operator<<(std::ostream& os, const KindDate& date) {
    return os << date.year << '-' << date.month << '-' << date.day;
}

namespace {

struct SweepRange {
    int32_t first;
    int32_t last;
};

void PrintTo(const SweepRange& r, std::ostream* os) {
    *os << r.first << ".." << r.last;
}

class DaySweepTest : public EngineTest, public ::testing::WithParamInterface<SweepRange> {};

// Every day of the range, in every kind, against its own conversion.
TEST_P(DaySweepTest, GivesEachDayItsOwnConversion) {
    const SweepRange range = GetParam();
    DaySweep sweep = startDaySweep(range.first);
    for (int32_t n = range.first;; ++n) {
        ASSERT_EQ(sweep.day, n);
        const KindDates expected = convertIntoEveryKind(n);
        for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
            const int k = kind - firstCalendarKind;
            ASSERT_EQ(sweep.dates[k], expected[k]) << "day " << n << " kind " << kind;
        }
        if (n == range.last) {
            break;
        }
        advanceDaySweep(sweep);
    }
}

// The whole range in pieces that CTest runs side by side; each piece starts a sweep afresh.
constexpr int32_t pieceDays = 100000;

std::vector<SweepRange> wholeRangeInPieces() {
    std::vector<SweepRange> pieces;
    for (int32_t first = 1; first <= lastDayHandled; first += pieceDays) {
        pieces.push_back({first, std::min(first + pieceDays - 1, lastDayHandled)});
    }
    return pieces;
}

INSTANTIATE_TEST_SUITE_P(WholeRange, DaySweepTest, ::testing::ValuesIn(wholeRangeInPieces()));

using OldStyleSweepTest = EngineTest;

// Old Style numbers British years from 25 March until 1751; only that kind reads it.
TEST_F(OldStyleSweepTest, BritishDatesChangeYearOn25March) {
    constexpr int32_t firstDayOf1760 = 642464;
    oldStyle = 1;
    DaySweep sweep = startDaySweep(1);
    for (int32_t n = 1; n <= firstDayOf1760; ++n) {
        julianDate(n);
        const Date expected = convertDate(JULIAN, dstDate(), GREGORIAN_UK);
        const KindDate& british = *sweep.dates[GREGORIAN_UK - firstCalendarKind];
        ASSERT_EQ((Date{british.year, british.month, british.day}), expected) << "day " << n;
        advanceDaySweep(sweep);
    }
}

} // namespace
