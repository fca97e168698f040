// Setting up the main timeline window of a document with 100,000 events and
// 100,000 spans over 5,000 years, with the clock view drawn too ("Draw
// Circles" on, the default), must take no more than 1 s on a 2-core machine
// (run a Release build); the clock's first paint, where its events are made,
// counts as part of it. The clock's own build is timed on its own, so its
// share of the set-up shows.

#include "BenchSupport.h"
#include "TimelineBench.h"
#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/ScriptedDialogs.h"
#include "timeline/NewTimelineW.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <random>

namespace {

using namespace TimelineBench;

constexpr int records = 100000;
constexpr int years = 5000;

// Events and spans at random dates from year 1 to 5000; spans last up to
// 60 years, so a few hundred of them overlap at any time.
void fillDocument()
{
    using namespace RecordsModule;
    std::mt19937 random(23);
    std::uniform_int_distribution<int> year(1, years), month(1, 12), day(1, 28), length(1, 60);
    EventsRedimension(records);
    SpansRedimension(records);
    for (int i = 1; i <= records; ++i) {
        const auto k = std::size_t(i);
        Ename[k] = QStringLiteral("Event number %1 of the document").arg(i);
        Estring[k] = dateText(year(random), month(random), day(random));
        ESeconds[k] = ParametersModule::GetSeconds(Estring[k]);
        Ecolor[k] = RGB(30, 30, 30);
        const int from = year(random);
        Sname[k] = QStringLiteral("Span number %1").arg(i);
        Sstring[k] = {QString(), dateText(from, month(random), day(random)),
                      dateText(from + length(random), month(random), day(random))};
        Sseconds1[k] = ParametersModule::GetSeconds(Sstring[k][1]);
        Sseconds2[k] = ParametersModule::GetSeconds(Sstring[k][2]);
        Scolor[k] = RGB(40 + i % 200, 90, 160);
        scolorinv[k] = RGB(255, 255, 255);
    }
    Ecount = Scount = records;
    const std::vector<int> e = inOrderOf(ESeconds, records);
    std::copy(e.begin() + 1, e.end(), Esorted.begin() + 1);
    const std::vector<int> s = inOrderOf(Sseconds1, records);
    std::copy(s.begin() + 1, s.end(), Ssorted.begin() + 1);
    S_findLeastUpperBounds();
    ParametersModule::FindGlobalEndpoints();
}

NewTimelineW &mainWindow()
{
    static NewTimelineW *w = nullptr;
    if (w)
        return *w;
    BenchSupport::startScripted();
    App::initializeAll();
    fillDocument();
    w = RecordsModule::w_timeline[0];
    w->AAAAdoNothing = false;
    w->setTitle(QStringLiteral("bench"));
    w->setSize(654, 314);
    w->W_tlstart = ParametersModule::TLStart;
    w->W_tlend = ParametersModule::TLEnd;
    w->thelow = ParametersModule::GetSeconds(w->W_tlstart);
    w->thehigh = ParametersModule::GetSeconds(w->W_tlend);
    return *w;
}

// 0: the line view alone; 1: with the clock view ("Draw Circles" on).
void BM_SetUpTimeline(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    const bool clock = state.range(0) == 1;
    GraphicsModule::DoTheCircle = clock;
    QImage screen(std::max(1, w.Ccircle->width()), std::max(1, w.Ccircle->height()),
                  QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        w.SetUpTimeline();
        if (clock) {
            // The clock's events are made when it is first painted: the user
            // waits for that paint as part of the set-up.
            QPainter painter(&screen);
            Graphics g(&painter, screen.width(), screen.height());
            w.Ccircle_Paint(g);
        }
    }
    GraphicsModule::DoTheCircle = true;
    state.counters["levels"] = w.psperlevelSize;
    state.counters["cycles"] = w.cycletotal;
    state.counters["peak MB"] = BenchSupport::peakMegabytes();
}

void BM_DoCircle(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    GraphicsModule::DoTheCircle = true;
    w.SetUpTimeline();
    for (auto _ : state)
        w.DoCircle();
}

// The clock's parts: 0 the face, 1 the events, 2 the rings, 3 the cycles.
void BM_ClockPart(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    GraphicsModule::DoTheCircle = true;
    w.SetUpTimeline();
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: w.Wdrawclock(w.cbuffer); break;
        case 1: w.Wdrawclockevents(w.cbuffer); break;
        case 2: w.wdrawclockspans(w.cbuffer, w.printedspans, w.psperlevel, w.psperlevelSize); break;
        default: w.getthecycles(); break;
        }
        // The picture draws its waiting shapes when read.
        benchmark::DoNotOptimize(w.cbuffer->Pixel(0, 0));
    }
}

} // namespace

BENCHMARK(BM_ClockPart)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetUpTimeline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoCircle)->Unit(benchmark::kMillisecond);
