// Category filter steps on the big document (100,000 events and 100,000
// spans over 5,000 years, five categories of each, the main window with
// its clock). Budget (Release build, 2 cores): one step 0.5 s. Each
// benchmark times one kind of step; the step that undoes it runs untimed.

#include "BenchSupport.h"
#include "TimelineBench.h"
#include "model/RecordsModule_menus.h"
#include "timeline/NewTimelineW.h"

#include <benchmark/benchmark.h>

namespace {

using namespace TimelineBench::BigDocument;

// The main window with its category menus; "event kind 2" and "span kind
// 2" sit at menu position 2.
NewTimelineW &filteredWindow()
{
    NewTimelineW &w = mainWindow();
    RecordsModule::EraseCategoryListMenu();
    RecordsModule::UpdateCategoryListMenu();
    return w;
}

void counters(benchmark::State &state, const NewTimelineW &w)
{
    state.counters["events"] = w.ecount2;
    state.counters["spans"] = w.scount2;
    state.counters["levels"] = w.psperlevelSize;
}

void BM_HideEventCategory(benchmark::State &state)
{
    NewTimelineW &w = filteredWindow();
    for (auto _ : state) {
        w.MeventsHideCat(2, 2);
        state.PauseTiming();
        w.MeventsShowCat(2, 2);
        state.ResumeTiming();
    }
    counters(state, w);
}
BENCHMARK(BM_HideEventCategory)->Unit(benchmark::kMillisecond);

void BM_ShowEventCategory(benchmark::State &state)
{
    NewTimelineW &w = filteredWindow();
    for (auto _ : state) {
        state.PauseTiming();
        w.MeventsHideCat(2, 2);
        state.ResumeTiming();
        w.MeventsShowCat(2, 2);
    }
    counters(state, w);
}
BENCHMARK(BM_ShowEventCategory)->Unit(benchmark::kMillisecond);

void BM_HideSpanCategory(benchmark::State &state)
{
    NewTimelineW &w = filteredWindow();
    for (auto _ : state) {
        w.MspansHideCat(2, 2);
        state.PauseTiming();
        w.MspansShowAll();
        state.ResumeTiming();
    }
    counters(state, w);
}
BENCHMARK(BM_HideSpanCategory)->Unit(benchmark::kMillisecond);

// Shown again on new levels (state.range(0) 1) or into the gaps of the
// levels drawn (0).
void BM_ShowSpanCategory(benchmark::State &state)
{
    NewTimelineW &w = filteredWindow();
    w.SpanStartOnNewLine = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        w.MspansShowAll();
        w.MspansHideCat(2, 2);
        state.ResumeTiming();
        w.MspansShowCat(2, 2);
    }
    counters(state, w);
}
BENCHMARK(BM_ShowSpanCategory)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
