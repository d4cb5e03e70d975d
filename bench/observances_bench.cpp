// What falls on a day: over the whole range in order as the days command steps through it,
// and at scattered days as single conversions ask; and the days command itself, plain,
// with the observances and as JSON.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/output.h"
#include "engine/calendar.h"
#include "engine/observances.h"

namespace {

// As the days command steps through them.
void observancesOfEveryDay(benchmark::State& state) {
    resetCalendarEngine();
    for (auto _ : state) {
        ObservanceCursor cursor;
        for (int32_t n = 1; n <= lastDayHandled; ++n) {
            benchmark::DoNotOptimize(cursor.on(n).count);
        }
    }
    state.SetItemsProcessed(state.iterations() * lastDayHandled);
}

// Each day in a year of its own, as a day's tooltip asks, so every tradition works its year
// out afresh.
void observancesOfScatteredDays(benchmark::State& state) {
    resetCalendarEngine();
    constexpr int32_t stride = 7919 * 53; // a prime number of weeks: a new year every time
    int32_t n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(observancesOn(n));
        n = n + stride > lastDayHandled ? n + stride - lastDayHandled : n + stride;
    }
}

// The days command over the whole range, into /dev/null, as the command line runs it: its
// lines, with observances, or as JSON.
void daysCommandOverTheRange(benchmark::State& state, std::vector<std::string_view> options) {
    resetCalendarEngine();
    const int fd = open("/dev/null", O_WRONLY);
    std::vector<std::string_view> args = std::move(options);
    args.insert(args.end(), {"1", "1826214"});
    for (auto _ : state) {
        Output out(fd);
        daysCommand(args, out);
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
    const std::vector<std::string_view> none;
    benchmark::RegisterBenchmark("days/lines", daysCommandOverTheRange, none)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("days/lines-with-observances", daysCommandOverTheRange,
                                 std::vector<std::string_view>{"--observances"})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("days/json", daysCommandOverTheRange,
                                 std::vector<std::string_view>{"--json"})
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
