#include "engine_fixture.h"

namespace {

using RoundTripTest = EngineTest;

// Converts day number n into a kind and back; the day must survive.
void expectRoundTrip(int16_t kind, int32_t n) {
    julianDate(n);
    convertDate(JULIAN, dstDate(), kind);
    const KindDate date = dstDate();
    KindDate source = date;
    if (kind == HEBREW) {
        source.month += 1; // result slots count from 0, source slots from 1
    }
    ASSERT_EQ(dayNumberOf(kind, source), n) << "kind " << kind << " date " << date;
}

TEST_F(RoundTripTest, JulianDatesInvertTheDayCount) {
    for (int32_t n = 1; n <= lastDayHandled; ++n) {
        julianDate(n);
        ASSERT_EQ(julianDayCount(dstYear, dstMonth, dstDay), n);
    }
}

TEST_F(RoundTripTest, EveryDayOfTheGregorianKinds) {
    for (int16_t kind = GREGORIAN_STANDARD; kind <= GREGORIAN_UK; ++kind) {
        for (int32_t n = 1; n <= lastDayHandled; n += kind == GREGORIAN_STANDARD ? 1 : 7) {
            expectRoundTrip(kind, n);
        }
    }
}

TEST_F(RoundTripTest, EveryIslamicAndRepublicanDay) {
    for (int32_t n = 227017; n <= lastDayHandled; ++n) {
        expectRoundTrip(ISLAMIC, n);
    }
    for (int32_t n = 654417; n <= 659264; ++n) {
        expectRoundTrip(REPUBLICAN, n);
    }
}

TEST_F(RoundTripTest, HebrewDaysAcrossTheWholeRange) {
    // Every day of the first and last years and around each block edge; a stride elsewhere.
    for (int32_t n = 634; n <= lastDayHandled; n += n < 2000 || n > 1825000 ? 1 : 53) {
        expectRoundTrip(HEBREW, n);
    }
    for (const int32_t edge : hebrewBlockDays) {
        for (int32_t n = edge + 627 - 400; n <= edge + 627 + 400; ++n) {
            expectRoundTrip(HEBREW, n);
        }
    }
}

} // namespace
