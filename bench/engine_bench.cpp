// Timings of the calendar engine: each conversion at the top of its range, far from the
// reforms and the first Hebrew year; the dates of one day in every kind, over the range in
// steps and at its last day; and the day sweep over the whole range.

#include <benchmark/benchmark.h>

#include <string>

#include "cli/arguments.h"
#include "cli/results.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"

namespace {

// The last day of each kind's range, in its source numbering.
KindDate lastDayOf(int16_t kind) {
    switch (kind) {
    case JULIAN:
        return {5000, 11, 25};
    case HEBREW:
        return {8761, 3, 29};
    case ISLAMIC:
        return {4513, 11, 1};
    case REPUBLICAN:
        return {14, 4, 10};
    default:
        return {5000, 12, 31};
    }
}

void convertLastDay(benchmark::State& state, int16_t source, int16_t target) {
    resetCalendarEngine();
    const KindDate last = lastDayOf(source);
    for (auto _ : state) {
        benchmark::DoNotOptimize(convertDate(source, last, target));
    }
}

// The seven result dates of one day number, as the days command prints them: once over
// the whole range in steps, once at the last day.
void datesOfDaySweep(benchmark::State& state) {
    resetCalendarEngine();
    constexpr int32_t stride = 7919; // a prime, so the sweep meets every kind of year
    int32_t n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(datesOfDay(n));
        n = n + stride > lastDayHandled ? n + stride - lastDayHandled : n + stride;
    }
}

void datesOfLastDay(benchmark::State& state) {
    resetCalendarEngine();
    for (auto _ : state) {
        benchmark::DoNotOptimize(datesOfDay(lastDayHandled));
    }
}

// Every day handled in every kind, stepped from the first: what the days command costs
// over the whole range, output aside.
void daySweepOfTheWholeRange(benchmark::State& state) {
    resetCalendarEngine();
    for (auto _ : state) {
        DaySweep sweep = startDaySweep(1);
        while (sweep.day < lastDayHandled) {
            advanceDaySweep(sweep);
            benchmark::DoNotOptimize(sweep.dates);
        }
    }
    state.SetItemsProcessed(state.iterations() * lastDayHandled);
}

} // namespace

int main(int argc, char** argv) {
    for (int16_t source = firstCalendarKind; source <= lastCalendarKind; ++source) {
        for (int16_t target = firstCalendarKind; target <= lastCalendarKind; ++target) {
            const std::string name =
                "convert/" + std::string(kindName(source)) + "->" + std::string(kindName(target));
            benchmark::RegisterBenchmark(name.c_str(), convertLastDay, source, target);
        }
    }
    benchmark::RegisterBenchmark("days/sweep", datesOfDaySweep);
    benchmark::RegisterBenchmark("days/last-day", datesOfLastDay);
    benchmark::RegisterBenchmark("days/sweep-whole-range", daySweepOfTheWholeRange)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
