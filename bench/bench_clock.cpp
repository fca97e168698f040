// Setting up the main timeline window of a document with 100,000 events and
// 100,000 spans over 5,000 years, with the clock view drawn too ("Draw
// Circles" on, the default), must take no more than 1 s on a 2-core machine
// (run a Release build); the clock's first paint, where its events are made,
// counts as part of it, and the benchmark fails unless that paint shows the
// events' marks. The clock's own build is timed on its own, so its share of
// the set-up shows.
//
// Each figure is the first one on a document just read from disk, with no
// text measured and no window drawn yet; the set-up repeated on the same
// window is a figure of its own ("Again").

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
#include <cmath>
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

// A fresh main window over the whole of the document just read, not yet set up.
NewTimelineW *freshWindow()
{
    if (!freshDocument(savedDocument(QStringLiteral("clock.zorv"), fillDocument)))
        return nullptr;
    NewTimelineW *w = RecordsModule::w_timeline[0];
    w->AAAAdoNothing = false;
    w->setTitle(QStringLiteral("bench"));
    w->setSize(654, 314);
    w->W_tlstart = ParametersModule::TLStart;
    w->W_tlend = ParametersModule::TLEnd;
    w->thelow = ParametersModule::GetSeconds(w->W_tlstart);
    w->thehigh = ParametersModule::GetSeconds(w->W_tlend);
    return w;
}

// The window's set-up, with the clock view's first paint into screen when
// the clock is drawn.
void setUp(NewTimelineW &w, QImage &screen)
{
    w.SetUpTimeline();
    if (!GraphicsModule::DoTheCircle)
        return;
    // The clock's events are made when it is first painted: the user waits
    // for that paint as part of the set-up.
    screen = QImage(std::max(1, w.Ccircle->width()), std::max(1, w.Ccircle->height()),
                    QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    Graphics g(&painter, screen.width(), screen.height());
    w.Ccircle_Paint(g);
}

// Whether screen shows the events' marks all round the clock: the marks
// run from the face's rim 10 pixels outwards, and the document's events
// fill every degree, so a ring 5 pixels out is dark wherever it is on the
// screen.
bool eventMarksShown(const NewTimelineW &w, const QImage &screen)
{
    const double cx = w.ccenter.x - w.cbufferLeft, cy = w.ccenter.y - w.cbuffertop, r = w.cradius + 5;
    int seen = 0, dark = 0;
    for (int degree = 0; degree < 360; ++degree) {
        const double a = degree * M_PI / 180;
        const int x = int(std::lround(cx + r * std::sin(a))), y = int(std::lround(cy - r * std::cos(a)));
        if (!screen.rect().contains(x, y))
            continue;
        ++seen;
        dark += qGray(screen.pixel(x, y)) < 240;
    }
    return seen >= 180 && dark >= seen * 9 / 10;
}

// A fresh window set up, its clock's picture drawn as far as the set-up
// went (the picture draws its waiting shapes when read), so that a part
// timed after it draws only its own.
NewTimelineW *freshWindowSetUp()
{
    NewTimelineW *w = freshWindow();
    if (w) {
        w->SetUpTimeline();
        benchmark::DoNotOptimize(w->cbuffer->Pixel(0, 0));
    }
    return w;
}

// 0: the line view alone; 1: with the clock view ("Draw Circles" on).
// again: the set-up repeated on a window set up already.
void setUpTimeline(benchmark::State &state, bool again)
{
    const bool clock = state.range(0) == 1;
    GraphicsModule::DoTheCircle = clock;
    NewTimelineW *w = nullptr;
    QImage screen;
    for (auto _ : state) {
        w = BenchSupport::roundSubject(state, w, again, freshWindow, [&](NewTimelineW &x) { setUp(x, screen); });
        if (!w)
            break;
        setUp(*w, screen);
        state.PauseTiming();
        const bool shown = !clock || eventMarksShown(*w, screen);
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the clock's first paint did not show its events");
            break;
        }
    }
    GraphicsModule::DoTheCircle = true;
    if (!w)
        return;
    state.counters["levels"] = w->psperlevelSize;
    state.counters["cycles"] = w->cycletotal;
    state.counters["peak MB"] = BenchSupport::peakMegabytes();
}

void BM_SetUpTimeline(benchmark::State &state)
{
    setUpTimeline(state, false);
}

void BM_SetUpTimelineAgain(benchmark::State &state)
{
    setUpTimeline(state, true);
}

// The clock's build on a window set up in the line view, whose clock
// waits for its events: first on a fresh window, or again on the same one.
void doCircle(benchmark::State &state, bool again)
{
    GraphicsModule::DoTheCircle = true;
    NewTimelineW *w = nullptr;
    for (auto _ : state) {
        w = BenchSupport::roundSubject(state, w, again, freshWindowSetUp, [](NewTimelineW &x) { x.DoCircle(); });
        if (!w)
            break;
        w->DoCircle();
    }
}

void BM_DoCircle(benchmark::State &state)
{
    doCircle(state, false);
}

void BM_DoCircleAgain(benchmark::State &state)
{
    doCircle(state, true);
}

// The clock's parts on a fresh window set up: 0 the face, 1 the events, 2
// the rings, 3 the cycles.
void BM_ClockPart(benchmark::State &state)
{
    GraphicsModule::DoTheCircle = true;
    NewTimelineW *w = nullptr;
    for (auto _ : state) {
        w = BenchSupport::roundSubject(state, w, false, freshWindowSetUp, [](NewTimelineW &) {});
        if (!w)
            break;
        switch (state.range(0)) {
        case 0: w->Wdrawclock(w->cbuffer); break;
        case 1: w->Wdrawclockevents(w->cbuffer); break;
        case 2: w->wdrawclockspans(w->cbuffer, w->printedspans, w->psperlevel, w->psperlevelSize); break;
        default: w->getthecycles(); break;
        }
        // The picture draws its waiting shapes when read.
        benchmark::DoNotOptimize(w->cbuffer->Pixel(0, 0));
    }
}

} // namespace

// Every first round reads the document and makes its window untimed, so
// the rounds are few.
BENCHMARK(BM_ClockPart)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SetUpTimeline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SetUpTimelineAgain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoCircle)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DoCircleAgain)->Unit(benchmark::kMillisecond);
