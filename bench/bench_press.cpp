// A press on the line view or on the clock view of the big document's main
// window (100,000 events and 100,000 spans over 5,000 years, drawn in both
// views) must be hit-tested in no more than 5 ms. The worst presses the
// drawn window has are timed, found by trying every pixel across the line
// and every degree around the clock: the press among the event marks whose
// hit test looks at the most marks (the hit test alone, since a press that
// hits nothing goes on to drag the picture out, which waits for the user),
// and the whole press that looks at the most spans of a level (line) or
// ring (clock) before it hits one.

#include "BenchSupport.h"
#include "TimelineBench.h"
#include "model/GraphicsModule.h"
#include "platform/Canvas.h"
#include "platform/TextArea.h"
#include "timeline/NewTimelineW.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace TimelineBench::BigDocument;

// The big window drawn in the line view and, for the clock's presses, its
// clock drawn too, as when it was first seen.
NewTimelineW &drawnWindow()
{
    static NewTimelineW *w = nullptr;
    if (w)
        return *w;
    w = &mainWindow();
    if (!w->PictureToGo)
        w->SetUpTimeline();
    w->DoCircle(true);
    return *w;
}

// How many entries a hit test looks at before it finds one: first is the
// first entry it tries, hit the entry found (0: none, all of them looked at).
int lookedAt(int first, int hit, int count)
{
    return hit == 0 ? count - first + 1 : hit - first + 1;
}

struct Press {
    int x = 0;
    int y = 0;
    int lookedAt = -1;
};

// The press in the event band whose hit test looks at the most marks.
Press worstEventPress(const NewTimelineW &w)
{
    Press worst;
    for (int x = 0; x < w.CLine->width(); ++x) {
        const int n = lookedAt(1, w.lineEventAt(x - w.Lineleft), w.a1eventpoints[0]);
        if (n > worst.lookedAt)
            worst = {x, 0, n};
    }
    return worst;
}

// The press on a span that looks at the most spans of its level first.
Press worstSpanPress(const NewTimelineW &w)
{
    Press worst;
    const int row = GraphicsModule::FontSpanSize + 3;
    const std::vector<int> counts = NewTimelineW::levelCounts(w.psperlevel);
    int first = 1;
    for (int k = 1; k <= int(counts.size()); ++k) {
        const int y = w.spanplacement + w.eHeight + row * (k - 1) + row / 2;
        for (int x = w.marginL; x <= w.CLine->width() - w.marginL; ++x) {
            int level = 0;
            const int hit = w.lineSpanAt(y, x - w.Lineleft, level);
            if (hit != 0 && lookedAt(first, hit, 0) > worst.lookedAt)
                worst = {x, y, lookedAt(first, hit, 0)};
        }
        first += counts[std::size_t(k - 1)];
    }
    return worst;
}

// The canvas point at a distance from the clock's centre, in the middle of
// the degree.
Press clockPoint(const NewTimelineW &w, int degrees, int distance)
{
    const double a = (degrees + 0.5) * std::numbers::pi / 180;
    return {int(std::lround(w.ccenter.x - w.cbufferLeft + distance * std::sin(a))),
            int(std::lround(w.ccenter.y - w.cbuffertop - distance * std::cos(a))), 0};
}

// The angle around the clock whose event hit test looks at the most events.
int worstClockEventAngle(const NewTimelineW &w, int &looked)
{
    int worst = 0;
    looked = -1;
    for (int a = 0; a < 360; ++a) {
        const int n = lookedAt(1, w.clockEventAt(a), w.a1eventpoints[0]);
        if (n > looked) {
            looked = n;
            worst = a;
        }
    }
    return worst;
}

// The press on a clock span that looks at the most spans of its ring first.
Press worstClockSpanPress(const NewTimelineW &w)
{
    Press worst;
    const std::vector<int> counts = NewTimelineW::levelCounts(w.psperclevel[std::size_t(w.cyclenumber)]);
    // The rings as the clock draws them: the outermost 20 pixels inside
    // the rim, each its font size and 10 wide.
    const int ring = GraphicsModule::FontSpanSize + 10;
    int first = 1;
    for (int j = 1; j <= int(counts.size()); ++j) {
        const int d = w.cradius - 20 - j * ring + ring / 2;
        for (int a = 0; a < 360; ++a) {
            int found = 0;
            const int hit = w.clockSpanAt(d, a, found);
            if (hit != 0 && lookedAt(first, hit, 0) > worst.lookedAt)
                worst = {clockPoint(w, a, d).x, clockPoint(w, a, d).y, lookedAt(first, hit, 0)};
        }
        first += counts[std::size_t(j - 1)];
    }
    return worst;
}

void BM_PressAmongTheEventMarks(benchmark::State &state)
{
    NewTimelineW &w = drawnWindow();
    const Press p = worstEventPress(w);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.lineEventAt(p.x - w.Lineleft));
    state.counters["marks"] = w.a1eventpoints[0];
    state.counters["lookedAt"] = p.lookedAt;
}

void BM_PressOnASpan(benchmark::State &state)
{
    NewTimelineW &w = drawnWindow();
    w.z1isALine = true;
    const Press p = worstSpanPress(w);
    if (p.lookedAt < 0 || !w.CLine_MouseDown(p.x, p.y))
        state.SkipWithError("no press hits a span");
    for (auto _ : state) {
        w.EditField1->hide(); // each press selects anew
        benchmark::DoNotOptimize(w.CLine_MouseDown(p.x, p.y));
    }
    state.counters["spans"] = w.printedspans[0];
    state.counters["lookedAt"] = p.lookedAt;
}

void BM_ClockPressAmongTheEvents(benchmark::State &state)
{
    NewTimelineW &w = drawnWindow();
    int looked = 0;
    const int a = worstClockEventAngle(w, looked);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.clockEventAt(a));
    state.counters["events"] = w.a1eventpoints[0];
    state.counters["lookedAt"] = looked;
}

void BM_ClockPressOnASpan(benchmark::State &state)
{
    NewTimelineW &w = drawnWindow();
    w.z1isALine = false;
    const Press p = worstClockSpanPress(w);
    if (p.lookedAt < 0 || !w.Ccircle_MouseDown(p.x, p.y))
        state.SkipWithError("no press hits a span on the clock");
    for (auto _ : state) {
        w.EditField1->hide(); // each press selects anew
        benchmark::DoNotOptimize(w.Ccircle_MouseDown(p.x, p.y));
    }
    w.z1isALine = true;
    state.counters["lookedAt"] = p.lookedAt;
}

} // namespace

BENCHMARK(BM_PressAmongTheEventMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressOnASpan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockPressAmongTheEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockPressOnASpan)->Unit(benchmark::kMillisecond);
