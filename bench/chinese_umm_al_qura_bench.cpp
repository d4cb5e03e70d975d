// The Chinese and Umm al-Qura calendars beside the standard Gregorian one: a batch of 100,000
// dates of random days, each turned into its day number and that back into a date, as a
// conversion from the calendar does.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/calendar.h"
#include "engine/chinese.h"
#include "engine/umm_al_qura.h"

namespace {

constexpr int batchSize = 100000;

// Random days over the range handled, the same in every run.
std::vector<int32_t> randomDays(int32_t first) {
    std::mt19937 generator(26);
    std::uniform_int_distribution<int32_t> day(first, lastDayHandled);
    std::vector<int32_t> days(batchSize);
    for (int32_t& n : days) {
        n = day(generator);
    }
    return days;
}

// Random standard dates of the years handled, the days dropped by the reform left out.
std::vector<KindDate> randomStandardDates() {
    std::mt19937 generator(26);
    std::uniform_int_distribution<int16_t> year(1, lastEasterYear);
    std::uniform_int_distribution<int16_t> month(1, 12);
    std::uniform_int_distribution<int16_t> day(1, 31);
    std::vector<KindDate> dates;
    while (dates.size() < batchSize) {
        const KindDate date{year(generator), month(generator), day(generator)};
        if (dateExists(GREGORIAN_STANDARD, date.year, date.month, date.day, false)) {
            dates.push_back(date);
        }
    }
    return dates;
}

void standardBatch(benchmark::State& state) {
    resetCalendarEngine();
    const std::vector<KindDate> dates = randomStandardDates();
    for (auto _ : state) {
        for (const KindDate& date : dates) {
            benchmark::DoNotOptimize(convertDate(GREGORIAN_STANDARD, date, GREGORIAN_STANDARD));
        }
    }
    state.SetItemsProcessed(state.iterations() * batchSize);
}

void chineseBatch(benchmark::State& state) {
    std::vector<ChineseDate> dates;
    for (const int32_t n : randomDays(1)) {
        dates.push_back(*chineseDateOf(n));
    }
    for (auto _ : state) {
        for (const ChineseDate& date : dates) {
            benchmark::DoNotOptimize(chineseDateOf(*dayNumberOfChinese(date)));
        }
    }
    state.SetItemsProcessed(state.iterations() * batchSize);
}

void ummAlQuraBatch(benchmark::State& state) {
    std::vector<KindDate> dates;
    for (const int32_t n : randomDays(firstIslamicDay)) {
        dates.push_back(*ummAlQuraDateOf(n));
    }
    for (auto _ : state) {
        for (const KindDate& date : dates) {
            benchmark::DoNotOptimize(ummAlQuraDateOf(*dayNumberOfUmmAlQura(date)));
        }
    }
    state.SetItemsProcessed(state.iterations() * batchSize);
}

// The announced years alone, where every date comes from the table.
void announcedUmmAlQuraBatch(benchmark::State& state) {
    std::vector<KindDate> dates;
    const int32_t first = *dayNumberOfUmmAlQura({firstAnnouncedUmmAlQuraYear, 1, 1});
    const int32_t span = *dayNumberOfUmmAlQura({lastAnnouncedUmmAlQuraYear, 12, 1}) - first;
    for (const int32_t n : randomDays(1)) {
        dates.push_back(*ummAlQuraDateOf(first + n % span));
    }
    for (auto _ : state) {
        for (const KindDate& date : dates) {
            benchmark::DoNotOptimize(ummAlQuraDateOf(*dayNumberOfUmmAlQura(date)));
        }
    }
    state.SetItemsProcessed(state.iterations() * batchSize);
}

BENCHMARK(standardBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(chineseBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(ummAlQuraBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(announcedUmmAlQuraBatch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
