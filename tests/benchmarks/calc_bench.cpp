// How long the result line takes: one call, and every date the calendar
// offers in turn.
#include "duedate/due_date.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace std::chrono;

constexpr year_month_day kToday = 2026y / December / 20;

void BuildResultTextOnce(benchmark::State& state) {
    year_month_day picked = 2026y / May / 24;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        benchmark::DoNotOptimize(picked);
        benchmark::DoNotOptimize(duedate::BuildResultText(picked, kToday));
    }
}
BENCHMARK(BuildResultTextOnce);

void BuildResultTextWholeRange(benchmark::State& state) {
    const sys_days first{1752y / September / 14};
    const sys_days last{9999y / December / 31};
    const auto dates = static_cast<double>((last - first).count() + 1);
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        for (sys_days day = first; day <= last; day += days{1}) {
            benchmark::DoNotOptimize(duedate::BuildResultText(year_month_day{day}, kToday));
        }
    }
    state.counters["dates"] = dates;
    state.counters["per_date"] =
        benchmark::Counter(dates, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BuildResultTextWholeRange)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
