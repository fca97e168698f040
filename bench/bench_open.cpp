// File > Open of the big document (100,000 events and 100,000 spans over
// 5,000 years, every name distinct) as the user waits for it: the file read
// from disk into a fresh document, its extent found, the main window woken
// over the whole extent, set up, and its line canvas painted through the
// widget's own paint event. Each open starts from what the user has at that
// moment: a document just read, no text measured yet, no window drawn.
// Budgets (Release build, 2 cores): the whole open 1.0 s, the window's
// set-up and first paint 0.5 s; with 200,000 events and 200,000 spans the
// whole open 2.0 s.
//
// The counters name every stage in milliseconds: load, extent, wakeUp (the
// window shown over the document's extent), setUp (its activation, which
// builds its pictures), paint (what the system delivers to the shown window
// and the first paint of the line canvas), and the number of set-ups the
// open ran (one is enough).

#include "BenchSupport.h"
#include "TimelineBench.h"
#include "app/App.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Canvas.h"
#include "platform/TextWidths.h"
#include "platform/WindowList.h"
#include "timeline/NewTimelineW.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point &from)
{
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - from).count();
    from = now;
    return ms;
}

struct Stages {
    double load = 0, extent = 0, wakeUp = 0, setUp = 0, paint = 0;
    int setUps = 0;
    int width = 0, height = 0; // the line canvas
};

// One open as File > Open runs it, timed stage by stage.
bool openOnce(const FolderItemPtr &file, Stages &stages)
{
    Clock::time_point t = Clock::now();
    if (!App::openAndRead(file))
        return false;
    stages.load += millisecondsSince(t);
    RecordsModule::S_findLeastUpperBounds();
    ParametersModule::FindGlobalEndpoints();
    stages.extent += millisecondsSince(t);
    NewTimelineW &w = *RecordsModule::w_timeline[0];
    const int setUpsBefore = App::debugCount;
    // Shown as showMainTimeline shows it, with the activation that sets the
    // window up timed apart: the window counts as active already, so that
    // showing it does not activate it, and is then activated as the system
    // activates a window it shows.
    WindowList::setActive(&w);
    App::showMainTimeline();
    stages.wakeUp += millisecondsSince(t);
    w.Event_Activate();
    stages.setUp += millisecondsSince(t);
    // Whatever the system still has to deliver to the shown window, then
    // the line canvas's own paint event.
    QCoreApplication::processEvents();
    QImage screen = BenchSupport::screenImage(*w.CLine);
    w.CLine->render(&screen);
    stages.paint += millisecondsSince(t);
    stages.setUps += App::debugCount - setUpsBefore;
    stages.width = w.CLine->width();
    stages.height = w.CLine->height();
    return w.PictureToGo != nullptr;
}

// range(0) events and as many spans.
void BM_OpenBigDocument(benchmark::State &state)
{
    const FolderItemPtr file = TimelineBench::BigDocument::savedBigDocument(20, false, int(state.range(0)));
    if (!file) {
        state.SkipWithError("the document could not be saved");
        return;
    }
    Stages stages;
    for (auto _ : state) {
        state.PauseTiming();
        TextWidths::forgetTexts();
        // The window replaced by the last open goes, as in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        if (!openOnce(file, stages))
            state.SkipWithError("the open failed");
    }
    const double n = double(state.iterations());
    state.counters["load"] = stages.load / n;
    state.counters["extent"] = stages.extent / n;
    state.counters["wakeUp"] = stages.wakeUp / n;
    state.counters["setUp"] = stages.setUp / n;
    state.counters["paint"] = stages.paint / n;
    state.counters["setUps"] = stages.setUps / n;
    state.counters["width"] = stages.width;
    state.counters["height"] = stages.height;
    state.counters["peakMB"] = BenchSupport::peakMegabytes();
}

} // namespace

BENCHMARK(BM_OpenBigDocument)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
