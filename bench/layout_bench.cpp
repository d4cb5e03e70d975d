// Timings of the page builders. The Hebrew and Old Style pages are built at every paint,
// scrolling included, so their cost is paid per repaint.

#include <benchmark/benchmark.h>

#include "engine/calendar.h"
#include "layout/yearpage.h"

namespace {

void showSettings(int16_t kind, uint16_t year, bool oldStyleOn) {
    resetCalendarEngine();
    resetYearPage();
    viewCalendar = kind;
    viewYear = year;
    oldStyle = oldStyleOn ? 1 : 0;
}

void buildPage(benchmark::State& state, void (*build)(uint16_t), int16_t kind, uint16_t year,
               bool oldStyleOn) {
    showSettings(kind, year, oldStyleOn);
    for (auto _ : state) {
        build(year);
        benchmark::DoNotOptimize(yearGrid.data());
        benchmark::ClobberMemory();
    }
}

// The last day of a page: the longest search.
void locateLastDay(benchmark::State& state) {
    showSettings(GREGORIAN_STANDARD, 1995, false);
    buildCivilYear(1995);
    markerMonth = 12;
    markerDay = 31;
    for (auto _ : state) {
        benchmark::DoNotOptimize(locateMarkedDay());
    }
}

BENCHMARK_CAPTURE(buildPage, standard_1995, buildCivilYear, GREGORIAN_STANDARD, 1995, false);
BENCHMARK_CAPTURE(buildPage, standard_reform_1582, buildCivilYear, GREGORIAN_STANDARD, 1582, false);
BENCHMARK_CAPTURE(buildPage, islamic_1416, buildCivilYear, ISLAMIC, 1416, false);
BENCHMARK_CAPTURE(buildPage, republican_3, buildCivilYear, REPUBLICAN, 3, false);
BENCHMARK_CAPTURE(buildPage, hebrew_leap_5755, buildHebrewYear, HEBREW, 5755, false);
BENCHMARK_CAPTURE(buildPage, hebrew_common_8761, buildHebrewYear, HEBREW, 8761, false);
BENCHMARK_CAPTURE(buildPage, old_style_1701, buildOldStyleYear, GREGORIAN_UK, 1701, true);
BENCHMARK(locateLastDay);

} // namespace

BENCHMARK_MAIN();
