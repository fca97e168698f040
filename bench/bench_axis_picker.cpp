// The axis picker on the big document's main window (100,000 events and
// 100,000 spans over 5,000 years). Budget (Release build, 2 cores): making
// the picker through the window's command with its first activation, and a
// check of the dates tab, each at most 50 ms.

#include "TimelineBench.h"
#include "platform/TabPanel.h"
#include "platform/TextField.h"
#include "timeline/NewTimelineW.h"
#include "timeline/WaxisPicker.h"

#include <benchmark/benchmark.h>

namespace {

using namespace TimelineBench::BigDocument;

// The window's "Axis Display..." command: the picker made, filled from the
// window and shown, which activates it. It is closed outside the timing.
void BM_OpenAxisPicker(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    WaxisPicker *shown = nullptr;
    Window::setModalHook([&shown](Window *modal) { shown = dynamic_cast<WaxisPicker *>(modal); });
    for (auto _ : state) {
        w._zorvoptionsaxiscolor_Action();
        state.PauseTiming();
        if (shown)
            shown->Close();
        state.ResumeTiming();
    }
    Window::setModalHook(nullptr);
}

// checkByDates on a first date and step that pass, on the window's scale.
void BM_CheckByDates(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    WaxisPicker *picker = nullptr;
    Window::setModalHook([&picker](Window *modal) { picker = dynamic_cast<WaxisPicker *>(modal); });
    w._zorvoptionsaxiscolor_Action();
    Window::setModalHook(nullptr);
    if (!picker || !picker->checkByDates()) {
        state.SkipWithError("the suggested first date and step do not pass");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(picker->checkByDates());
    picker->Close();
}

} // namespace

BENCHMARK(BM_OpenAxisPicker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckByDates)->Unit(benchmark::kMillisecond);
