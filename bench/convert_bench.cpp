// The convert command over a batch of standard input, as dayglass-cli runs it: scattered
// random dates of 1583 to 5000, as a script's lines of unrelated dates come, and a run of
// consecutive days, which the day sweep steps through; their lines go to /dev/null.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/output.h"
#include "engine/calendar.h"

namespace {

constexpr int batchDates = 100000;
constexpr int16_t firstYear = 1583; // the first whole Gregorian year
constexpr int16_t lastYear = 5000;

std::string isoDate(int16_t y, int16_t m, int16_t d) {
    char text[24]; // room for any int16_t, as the compiler counts
    std::snprintf(text, sizeof text, "%04d-%02d-%02d\n", y, m, d);
    return text;
}

// The same dates in every run: a generator with a fixed seed.
std::string scatteredDates() {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> year(firstYear, lastYear);
    std::uniform_int_distribution<int> month(1, 12);
    std::string lines;
    for (int i = 0; i < batchDates; ++i) {
        const auto y = static_cast<int16_t>(year(random));
        const auto m = static_cast<int16_t>(month(random));
        std::uniform_int_distribution<int> day(1, civilDaysInMonth(GREGORIAN_STANDARD, y, m));
        lines += isoDate(y, m, static_cast<int16_t>(day(random)));
    }
    return lines;
}

std::string consecutiveDays() {
    std::string lines;
    int16_t y = 2000;
    int16_t m = 1;
    int16_t d = 1;
    for (int i = 0; i < batchDates; ++i) {
        lines += isoDate(y, m, d);
        if (++d > civilDaysInMonth(GREGORIAN_STANDARD, y, m)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    return lines;
}

// The lines on standard input, read from the start at each iteration.
void convertBatch(benchmark::State& state, const std::string& lines) {
    resetCalendarEngine();
    std::FILE* input = std::tmpfile();
    std::fwrite(lines.data(), 1, lines.size(), input);
    std::fflush(input);
    const int keptInput = dup(STDIN_FILENO);
    dup2(fileno(input), STDIN_FILENO);
    const int fd = open("/dev/null", O_WRONLY);
    const std::vector<std::string_view> args{"standard", "-"};
    for (auto _ : state) {
        lseek(STDIN_FILENO, 0, SEEK_SET);
        Output out(fd);
        benchmark::DoNotOptimize(convertCommand(args, out));
        out.flush();
    }
    close(fd);
    dup2(keptInput, STDIN_FILENO);
    close(keptInput);
    std::fclose(input);
    state.SetItemsProcessed(state.iterations() * batchDates);
}

} // namespace

int main(int argc, char** argv) {
    const std::string scattered = scatteredDates();
    const std::string consecutive = consecutiveDays();
    benchmark::RegisterBenchmark("convert/scattered-dates", convertBatch, scattered)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("convert/consecutive-days", convertBatch, consecutive)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
