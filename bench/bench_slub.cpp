// Rebuilding the span end order, which follows every change of the records:
// 100,000 spans must take no more than 50 ms (run a Release build).

#include "model/RecordsModule.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Span ends of realistic record seconds (years 1900 to 2100), drawn from
// `distinct` different instants so that many spans share an end.
void fillSpans(int count, int distinct)
{
    using namespace RecordsModule;
    Scount = count;
    SpansRedimension(count);
    std::mt19937_64 random(42);
    std::uniform_int_distribution<long long> instant(0, distinct - 1);
    const double first = 59958144000.0; // about the year 1900
    const double step = 6311520000.0 / distinct;
    for (int i = 1; i <= count; ++i)
        Sseconds2[i] = ExtFloat(first + static_cast<double>(instant(random)) * step);
}

void BM_S_findLeastUpperBounds(benchmark::State &state)
{
    fillSpans(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        RecordsModule::S_findLeastUpperBounds();
        benchmark::DoNotOptimize(RecordsModule::SLUB.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// spans, distinct ends: all different, many ties, a few huge tie groups.
BENCHMARK(BM_S_findLeastUpperBounds)
    ->Args({100000, 100000})
    ->Args({100000, 5000})
    ->Args({100000, 10})
    ->Unit(benchmark::kMillisecond);
