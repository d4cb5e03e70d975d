#include "engine/day_sweep.h"

#include "engine_fixture.h"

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

class EveryKindAtOnceTest : public DaySweepTest {};

// The conversion of a day into every kind at once gives each kind what converting into it
// alone gives, Old Style or not.
TEST_P(EveryKindAtOnceTest, AgreesWithEachKindsOwnConversion) {
    const SweepRange range = GetParam();
    for (const int16_t style : {int16_t{0}, int16_t{1}}) {
        oldStyle = style;
        for (int32_t n = range.first; n <= range.last; ++n) {
            const KindDates dates = convertIntoEveryKind(n);
            julianDate(n);
            const KindDate julian = dstDate();
            for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
                const std::optional<KindDate> alone =
                    kindHasDate(kind, n) ? std::optional(convertDate(JULIAN, julian, kind))
                                         : std::nullopt;
                ASSERT_EQ(dates[kind - firstCalendarKind], alone)
                    << "day " << n << " kind " << kind << " old style " << style;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WholeRange, EveryKindAtOnceTest,
                         ::testing::ValuesIn(wholeRangeInPieces()));

class DayNumberKindsSweepTest : public DaySweepTest {};

// The same for the kinds that convert by the day number, their first days and the Chinese
// leap months included.
TEST_P(DayNumberKindsSweepTest, GivesEachDayItsOwnConversion) {
    const SweepRange range = GetParam();
    DayNumberKindsSweep sweep = startDayNumberKindsSweep(range.first);
    for (int32_t n = range.first;; ++n) {
        ASSERT_EQ(sweep.day, n);
        for (int16_t kind = firstDayNumberKind; kind <= lastKind; ++kind) {
            ASSERT_EQ(sweep.dates[kind - firstDayNumberKind], dateOfDayIn(kind, n))
                << "day " << n << " kind " << kind;
        }
        if (n == range.last) {
            break;
        }
        advanceDayNumberKindsSweep(sweep);
    }
}

INSTANTIATE_TEST_SUITE_P(WholeRange, DayNumberKindsSweepTest,
                         ::testing::ValuesIn(wholeRangeInPieces()));

using DaySweepMoveTest = EngineTest;

// Runs of days with jumps between them, forward and back, as dates read from a list come.
TEST_F(DaySweepMoveTest, GivesEachDayItsOwnConversion) {
    const int32_t days[] = {730120,  730121,  730122,  730122, 730123, 634,    635,    577737,
                            577738,  577739,  1,       2,      654416, 654417, 659264, 659265,
                            1826213, 1826214, 1826214, 227016, 227017, 730119};
    DaySweep sweep = startDaySweep(days[0]);
    for (const int32_t n : days) {
        moveDaySweepTo(sweep, n);
        ASSERT_EQ(sweep.day, n);
        EXPECT_EQ(sweep.dates, convertIntoEveryKind(n)) << "day " << n;
    }
}

using OldStyleSweepTest = EngineTest;

// Old Style numbers British years from 25 March until 1751; only that kind reads it.
TEST_F(OldStyleSweepTest, BritishDatesChangeYearOn25March) {
    constexpr int32_t firstDayOf1760 = 642464;
    oldStyle = 1;
    DaySweep sweep = startDaySweep(1);
    for (int32_t n = 1; n <= firstDayOf1760; ++n) {
        julianDate(n);
        const KindDate expected = convertDate(JULIAN, dstDate(), GREGORIAN_UK);
        const KindDate& british = *sweep.dates[GREGORIAN_UK - firstCalendarKind];
        ASSERT_EQ((KindDate{british.year, british.month, british.day}), expected) << "day " << n;
        advanceDaySweep(sweep);
    }
}

} // namespace
