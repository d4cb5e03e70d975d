// The sky of a whole year at a place: dayglass-cli sky's own work (sun, dusk, moon phases,
// local clocks, the text), written to /dev/null, and the engine's arithmetic alone.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "cli/commands.h"
#include "engine/candle_lighting.h"
#include "engine/sky.h"

namespace {

constexpr int daysOfTheYear = 365;

void skyCommandForAYear(benchmark::State& state) {
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const std::vector<std::string_view> args{"--place", "Jerusalem", "2027"};
    for (auto _ : state) {
        Output out(devNull);
        benchmark::DoNotOptimize(skyCommand(args, out));
        out.flush();
    }
    close(devNull);
    state.counters["perDay"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * daysOfTheYear,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(skyCommandForAYear)->Unit(benchmark::kMillisecond);

void sunAndMoonOfAYear(benchmark::State& state) {
    const GeoPosition jerusalem{31.7806, 35.2239};
    constexpr int32_t firstDayOf2027 = 740004;
    constexpr int32_t offset = 7200;
    for (auto _ : state) {
        for (int32_t n = firstDayOf2027; n < firstDayOf2027 + daysOfTheYear; ++n) {
            benchmark::DoNotOptimize(sunDayOf(jerusalem, n, offset));
            benchmark::DoNotOptimize(restDayTimesOn(jerusalem, n, offset, {}));
        }
        benchmark::DoNotOptimize(
            moonPhasesBetween(universalMidnightOf(firstDayOf2027),
                              universalMidnightOf(firstDayOf2027 + daysOfTheYear)));
    }
    state.counters["perDay"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * daysOfTheYear,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(sunAndMoonOfAYear)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
