// The timeline picture of a large document: 100,000 events and 50,000
// spans with 40-character names over 5,000 years, from the main window at
// 654 x 314. Budgets (Release build, 2 cores): the build with its first
// paint 1.5 s; the spans part 1 s; a full paint and a scroll step 30 ms
// each; 100 MB for the window (the windowMB counter).

#include "BenchSupport.h"
#include "TimelineBench.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "picture/NewGraph.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/ScrollBar.h"
#include "timeline/NewTimelineW.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <random>

namespace {

using namespace TimelineBench;

constexpr int events = 100000;
constexpr int spans = 50000;
constexpr int years = 5000;

void fillDocument()
{
    using namespace RecordsModule;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> year(1, years), month(1, 12), day(1, 28), length(0, 20);
    EventsRedimension(events);
    SpansRedimension(spans);
    for (int i = 1; i <= events; ++i) {
        Ename[std::size_t(i)] = QStringLiteral("Event %1 of the big picture").arg(i);
        Estring[std::size_t(i)] = dateText(year(random), month(random), day(random));
        ESeconds[std::size_t(i)] = ParametersModule::GetSeconds(Estring[std::size_t(i)]);
    }
    for (int i = 1; i <= spans; ++i) {
        const int from = year(random);
        Sname[std::size_t(i)] = QStringLiteral("Span %1 with a name forty long").arg(i, 6, 10, QLatin1Char('0'))
                                    .leftJustified(40, QLatin1Char('.'));
        Sstring[std::size_t(i)] = {QString(), dateText(from, month(random), day(random)),
                                   dateText(from + length(random), 12, 31)};
        Sseconds1[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][1]);
        Sseconds2[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][2]);
    }
    settleRecords(events, spans);
    ParametersModule::FindGlobalEndpoints();
}

// The main window over the whole document, drawn; made once.
NewTimelineW &source()
{
    static NewTimelineW *w = nullptr;
    if (w)
        return *w;
    BenchSupport::startScripted();
    App::initializeAll();
    App::fname = QStringLiteral("big.zorv");
    fillDocument();
    w = RecordsModule::w_timeline[0];
    w->AAAAdoNothing = false;
    w->setSize(654, 314);
    w->DoNotDoDialog = true;
    w->Wakemeup(ParametersModule::TLStart, ParametersModule::TLEnd, false, QStringLiteral("main: ") + App::fname);
    return *w;
}

// What the canvas shows, painted into an image as the screen would.
void paint(NewGraph &g, QImage &screen)
{
    g.Canvas1->render(&screen);
}

NewGraph &builtPicture()
{
    NewTimelineW &w = source();
    if (RecordsModule::w_LinePicsCount == 0)
        w._Timelinepicture_Action();
    return *RecordsModule::w_LinePics[0];
}

// windowMB: what one picture window holds once built and painted (its
// records, parts, part renderings and text window), the memory in use
// after less before; the largest of the iterations. Each window is closed
// and let go before the next is built, as after a user's close.
void BM_BuildPictureWithFirstPaint(benchmark::State &state)
{
    NewTimelineW &w = source();
    double windowMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = BenchSupport::allocatedMegabytes();
        state.ResumeTiming();
        w._Timelinepicture_Action();
        NewGraph &g = *RecordsModule::w_LinePics.back();
        QImage screen(g.Canvas1->size(), QImage::Format_ARGB32_Premultiplied);
        paint(g, screen);
        state.PauseTiming();
        windowMB = std::max(windowMB, BenchSupport::allocatedMegabytes() - before);
        state.counters["events"] = double(g.NGevent.size() - 1);
        state.counters["spans"] = double(g.NGspan.size() - 1);
        if (g.index > 0)
            g.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["windowMB"] = windowMB;
    state.counters["peakMB"] = BenchSupport::peakMegabytes();
}

void BM_DrawSpans(benchmark::State &state)
{
    NewGraph &g = builtPicture();
    g.timearrow = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 1; i < g.NGspan.size(); ++i) // the fitting starts from whole names each time
            g.NGspan[i]->name->Text = RecordsModule::Sname[std::size_t(g.NGspan[i]->record)];
        state.ResumeTiming();
        g.drawspans();
    }
    state.counters["spans"] = double(g.NGspan.size() - 1);
    state.counters["levels"] = g.NumberOfSpanLevels;
}

void BM_FullPaint(benchmark::State &state)
{
    NewGraph &g = builtPicture();
    g.dopicture();
    g.setpics();
    g.dotitles();
    QImage screen(g.Canvas1->size(), QImage::Format_ARGB32_Premultiplied);
    paint(g, screen); // the parts' renderings are made once, at the first paint
    for (auto _ : state)
        paint(g, screen);
    state.counters["peakMB"] = BenchSupport::peakMegabytes();
}

void BM_ScrollStep(benchmark::State &state)
{
    NewGraph &g = builtPicture();
    g.setSize(356, 200);
    QImage screen(g.Canvas1->size(), QImage::Format_ARGB32_Premultiplied);
    paint(g, screen);
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 101;
        g.SBV->setValue(value);
        paint(g, screen);
    }
}

} // namespace

BENCHMARK(BM_BuildPictureWithFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DrawSpans)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);
