// The settings window at 100,000 spans (run a Release build; budgets for a
// 2-core machine): applying new colour bands recomputes every span's text
// colour in at most 20 ms before the timeline windows rebuild; copying the
// category colours into 100,000 events and 100,000 spans takes at most
// 50 ms; an activation, which fills the three font menus, at most 100 ms.

#include "BenchSupport.h"
#include "dialogs/Wglobalsettings.h"
#include "model/RecordsModule.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Slider.h"
#include "timeline/NewTimelineW.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int records = 100000;

// A document of records in ten categories, and no timeline window to
// rebuild, so that only the window's own work is timed.
// Made once: the benchmark library calls a benchmark several times, and the
// reset needs the main window that the first set-up lets go of.
Wglobalsettings *setUp()
{
    using namespace RecordsModule;
    static Wglobalsettings *made = nullptr;
    if (made)
        return made;
    BenchSupport::startScripted();
    App::initializeAll();
    EventsRedimension(records);
    SpansRedimension(records);
    Ecount = Scount = records;
    for (int i = 1; i <= records; ++i) {
        Ecategory[std::size_t(i)] = Scategory[std::size_t(i)] = i % 11;
        Scolor[std::size_t(i)] = RGB(i % 256, (i / 7) % 256, (i / 13) % 256);
    }
    w_timeline.assign(1, nullptr);
    made = Wglobalsettings::Instance();
    return made;
}

void BM_ApplyColourBands(benchmark::State &state)
{
    Wglobalsettings *w = setUp();
    int offset = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w->SliderRED()->setValue(++offset % 2 ? 40 : -40); // a real change each time
        state.ResumeTiming();
        w->theapply();
    }
    state.SetItemsProcessed(state.iterations() * records);
}

void BM_CategoryColourCopy(benchmark::State &state)
{
    Wglobalsettings *w = setUp();
    for (auto _ : state)
        w->PushButton5_Action();
    state.SetItemsProcessed(state.iterations() * 2 * records);
}

void BM_Activation(benchmark::State &state)
{
    Wglobalsettings *w = setUp();
    for (auto _ : state)
        w->Event_Activate();
}

} // namespace

BENCHMARK(BM_ApplyColourBands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryColourCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Activation)->Unit(benchmark::kMillisecond);
