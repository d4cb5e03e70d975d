// What falls on a day: the look-up per day, over the whole range in order as the days command
// asks, and at scattered days as single conversions ask; and the days command's lines written
// with and without the observances.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "cli/day_output.h"
#include "cli/output.h"
#include "cli/results.h"
#include "engine/calendar.h"
#include "engine/day_sweep.h"
#include "engine/observances.h"

namespace {

void observancesOfEveryDay(benchmark::State& state) {
    resetCalendarEngine();
    for (auto _ : state) {
        for (int32_t n = 1; n <= lastDayHandled; ++n) {
            benchmark::DoNotOptimize(observancesOn(n));
        }
    }
    state.SetItemsProcessed(state.iterations() * lastDayHandled);
}

// Each day in a year of its own, so every tradition works its year out afresh.
void observancesOfScatteredDays(benchmark::State& state) {
    resetCalendarEngine();
    constexpr int32_t stride = 7919 * 53; // a prime number of weeks: a new year every time
    int32_t n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(observancesOn(n));
        n = n + stride > lastDayHandled ? n + stride - lastDayHandled : n + stride;
    }
}

// The days command's text over the whole range, into /dev/null.
void daysLines(benchmark::State& state, bool withObservances) {
    resetCalendarEngine();
    const int fd = open("/dev/null", O_WRONLY);
    for (auto _ : state) {
        Output out(fd);
        DaySweep sweep = startDaySweep(1);
        for (;;) {
            const DatesOfDay dates = resultDatesOf(sweep.day, sweep.dates);
            if (withObservances) {
                const DayObservances observances = observancesOn(sweep.day);
                writeDayLine(out, sweep.day, dates, &observances);
            } else {
                writeDayLine(out, sweep.day, dates);
            }
            if (sweep.day == lastDayHandled) {
                break;
            }
            advanceDaySweep(sweep);
        }
        out.flush();
    }
    close(fd);
    state.SetItemsProcessed(state.iterations() * lastDayHandled);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("observances/every-day", observancesOfEveryDay)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("observances/scattered-days", observancesOfScatteredDays)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("days/lines", daysLines, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("days/lines-with-observances", daysLines, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
