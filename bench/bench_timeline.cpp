// The timeline on screen with a large document: 100,000 events and 100,000
// spans over 5,000 years, every name distinct. Budgets (Release build, 2
// cores): the main window's set-up 0.5 s (its first open, stage by stage,
// is bench_open's), an activation without rebuild 50 ms, painting the line
// canvas through its paint event 16 ms, a zoom from the whole extent (set-up
// and paint) 0.5 s, a zoom among 1,000 records 15 ms, stretching to X5 3 s,
// the window's pictures 150 MB; 100,000 spans that all overlap pack in
// 1 s and end in the memory message rather than a picture of 1.3 million
// rows. The clock's picture is drawn at its first paint, timed apart.

#include "BenchSupport.h"
#include "TimelineBench.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/ScriptedDialogs.h"
#include "timeline/NewTimelineW.h"
#include "timeline/SpanPacking.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <random>

namespace {

using namespace TimelineBench;
using namespace TimelineBench::BigDocument;

void BM_SetUpTimeline(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    for (auto _ : state)
        w.SetUpTimeline();
    state.counters["levels"] = w.levelstodraw + 1;
    state.counters["events"] = w.ecount2;
    state.counters["spans"] = w.scount2;
    state.counters["pixelMB"] = double(pictureBytes(w)) / (1024 * 1024);
    state.counters["peakMB"] = BenchSupport::peakMegabytes();
}

void BM_ActivateWithoutRebuild(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    for (auto _ : state)
        w.Event_Activate();
    if (w.z1ParametersHaveChanged)
        state.SkipWithError("the activation was to rebuild");
}

// The line canvas painted through the widget's own paint event.
void BM_PaintLineCanvas(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    QImage screen = BenchSupport::screenImage(*w.CLine);
    for (auto _ : state)
        w.CLine->render(&screen);
}

void BM_ZoomFromTheWholeExtent(benchmark::State &state)
{
    timeZoom(state, mainWindow());
}

// The same zoom in a document of 500 events and 500 spans.
void BM_ZoomAt1000Items(benchmark::State &state)
{
    timeZoom(state, mainWindow(20, false, 500));
}

void BM_FirstClockPaint(benchmark::State &state)
{
    timeFirstClockPaint(state, mainWindow());
}

void BM_StretchToX5(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    for (auto _ : state) {
        w._stretchLineX1_Action(4);
        state.PauseTiming();
        w._stretchLineX1_Action(0);
        state.ResumeTiming();
    }
    w._stretchLineX1_Action(4);
    state.counters["pixelMB"] = double(pictureBytes(w)) / (1024 * 1024);
    state.counters["peakMB"] = BenchSupport::peakMegabytes();
}

// Every span overlaps every other: one level each. Packing alone, then the
// whole rebuild, which must refuse the picture with the memory message.
void BM_PackAllOverlapping(benchmark::State &state)
{
    BenchSupport::startApplication();
    fillDocument(0, true);
    std::vector<int> order(RecordsModule::Ssorted.begin(), RecordsModule::Ssorted.begin() + records + 1);
    int levels = 0;
    for (auto _ : state)
        levels = packSpanLevels(order, records).levelCount;
    state.counters["levels"] = levels;
}

void BM_SetUpAllOverlapping(benchmark::State &state)
{
    NewTimelineW &w = mainWindow(0, true);
    for (auto _ : state) {
        ScriptedDialogs::clear();
        w.SetUpTimeline();
    }
    if (!ScriptedDialogs::messages().contains(QStringLiteral("Not enough memory to create picture")))
        state.SkipWithError("no memory message");
}

} // namespace

BENCHMARK(BM_SetUpTimeline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ActivateWithoutRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLineCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomFromTheWholeExtent)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZoomAt1000Items)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstClockPaint)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StretchToX5)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PackAllOverlapping)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SetUpAllOverlapping)->Unit(benchmark::kMillisecond)->Iterations(1);
