// How late the window system's timers fire, at the intervals a user waits on: the day
// tooltip's half second and the splash's five seconds (Qt, offscreen platform). Each
// iteration sets a timer, waits in the message loop for its first WM_TIMER and counts the time
// between; the counters give the lateness in milliseconds, a negative one early.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/offscreen_bench.h"
#include "platform/window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uintptr_t benchTimer = 1;
platform::WindowHandle timerWindow = platform::NO_WINDOW;
Clock::time_point fired;

intptr_t timerWindowProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t lParam) {
    if (message == platform::WM_TIMER && wParam == benchTimer) {
        fired = Clock::now();
        platform::killTimer(window, benchTimer);
        platform::postQuitMessage(0);
        return 0;
    }
    return platform::defaultWindowProc(window, message, wParam, lParam);
}

void firstTick(benchmark::State& state) {
    const auto interval = static_cast<unsigned>(state.range(0));
    double latest = -1e9;
    double earliest = 1e9;
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point set = Clock::now();
        platform::setTimer(timerWindow, benchTimer, interval);
        platform::runMessageLoop();
        const double seconds = std::chrono::duration<double>(fired - set).count();
        state.SetIterationTime(seconds);
        const double lateMs = seconds * 1000 - interval;
        latest = std::max(latest, lateMs);
        earliest = std::min(earliest, lateMs);
        total += lateMs;
    }
    state.counters["late_ms_mean"] = total / static_cast<double>(state.iterations());
    state.counters["late_ms_max"] = latest;
    state.counters["late_ms_min"] = earliest;
}

BENCHMARK(firstTick)->Arg(500)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(firstTick)->Arg(5000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int openWindowAndMeasure() {
    platform::registerWindowClass({.name = "TimerBench", .proc = timerWindowProc});
    timerWindow = platform::createWindow("TimerBench", "timer bench", 0, 100, 100);
    if (timerWindow == platform::NO_WINDOW) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    platform::destroyWindow(timerWindow);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return runOffscreenBenchmarks(argc, argv, openWindowAndMeasure);
}
