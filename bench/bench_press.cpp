// A press on the line view or on the clock view of a window with 100,000
// drawn events and 100,000 drawn spans must be hit-tested in no more than
// 5 ms. The worst presses are timed: a miss among the event marks (every
// mark is looked at; the hit test alone, since a press that hits nothing
// goes on to drag the picture out, which waits for the user), a hit on the
// last event drawn (clock), and a hit on the last span of the last level
// (on the clock the innermost ring).

#include "BenchSupport.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Canvas.h"
#include "platform/TextArea.h"
#include "timeline/NewTimelineW.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <cmath>

namespace {

constexpr int records = 100000;
constexpr int levels = 10;
constexpr int rings = 8;
constexpr int lastAngle = 200; // the clock's last event and last span; every other one is near 10 degrees

QString countsOf(int parts)
{
    QStringList counts;
    for (int i = 0; i < parts; ++i)
        counts << QString::number(records / parts);
    return counts.join(QLatin1Char(','));
}

// The clock of 1000 x 600 (radius 250) with every event but the last at 10
// degrees, and the spans on 8 rings, all but the last from 5 to 15 degrees.
void drawnOnTheClock(NewTimelineW &w)
{
    w.cradius = 250;
    w.ccenter = Point(500, 300);
    GraphicsModule::FontSpanSize = 10;
    RecordsModule::Ename[1] = QStringLiteral("an event");
    RecordsModule::Estring[1] = QStringLiteral("2001,01,01,00,00,00");
    w.a1eventAngles.assign(records + 1, 10);
    w.a1eventAngles[records] = lastAngle;
    w.printedCspans = w.printedspans;
    w.a1spanAngle1.assign(records + 1, 5);
    w.a1spanangle2.assign(records + 1, 15);
    w.a1spanAngle1[records] = lastAngle - 1;
    w.a1spanangle2[records] = lastAngle + 1;
    w.psperclevel[1] = countsOf(rings);
    w.cyclenumber = 1;
}

NewTimelineW &window()
{
    static NewTimelineW *w = nullptr;
    if (w)
        return *w;
    BenchSupport::startApplication();
    w = RecordsModule::w_timeline[0];
    RecordsModule::EventsRedimension(records);
    RecordsModule::SpansRedimension(records);
    w->setSize(1000, 600);
    w->CLine->resize(1000, 600);
    w->eventplacement = 100;
    w->spanplacement = 119;
    w->a1eventpoints.assign(records + 1, 500);
    w->etoprint.assign(records + 1, 1);
    w->a1eventpoints[0] = records;
    // Every mark stands at x 500; a press at 600 misses them all.
    RecordsModule::Sname[1] = QStringLiteral("a span");
    RecordsModule::Sstring[1] = {QString(), QStringLiteral("2001,01,01,00,00,00"), QStringLiteral("2001,02,01,00,00,00")};
    RecordsModule::Sseconds1[1] = ParametersModule::GetSeconds(RecordsModule::Sstring[1][1]);
    RecordsModule::Sseconds2[1] = ParametersModule::GetSeconds(RecordsModule::Sstring[1][2]);
    w->printedspans.assign(records + 1, 1);
    w->printedspans[0] = records;
    w->a1spanpoints1.assign(records + 1, 40);
    w->a1spanpoints2.assign(records + 1, 60);
    w->a1spanpoints1[records] = 900;
    w->a1spanpoints2[records] = 950;
    w->psperlevel = countsOf(levels);
    drawnOnTheClock(*w);
    return *w;
}

// The canvas point in the middle of the degree at a distance from the
// clock's centre.
QPoint polar(int degrees, int distance)
{
    const double a = (degrees + 0.5) * 3.141592653589793 / 180;
    return {int(std::lround(500 + distance * std::sin(a))), int(std::lround(300 - distance * std::cos(a)))};
}

void BM_PressMissingEveryEvent(benchmark::State &state)
{
    NewTimelineW &w = window();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.lineEventAt(600 - w.Lineleft));
}

void BM_PressOnTheLastSpan(benchmark::State &state)
{
    NewTimelineW &w = window();
    const int y = w.spanplacement + NewTimelineW::levelPitch() * (levels - 1) + 3;
    w.z1isALine = true;
    for (auto _ : state) {
        w.EditField1->hide(); // each press selects anew
        benchmark::DoNotOptimize(w.CLine_MouseDown(920, y));
    }
}

void BM_ClockPressMissingEveryEvent(benchmark::State &state)
{
    NewTimelineW &w = window();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.clockEventAt(300));
}

// Whole presses at the clock's last record, at a distance from the centre.
void timeClockPress(benchmark::State &state, int distance)
{
    NewTimelineW &w = window();
    const QPoint p = polar(lastAngle, distance);
    w.z1isALine = false;
    if (!w.Ccircle_MouseDown(p.x(), p.y()) || w.myRecord != records)
        state.SkipWithError("the press does not reach the last record");
    for (auto _ : state) {
        w.EditField1->hide(); // each press selects anew
        benchmark::DoNotOptimize(w.Ccircle_MouseDown(p.x(), p.y()));
    }
}

void BM_ClockPressOnTheLastEvent(benchmark::State &state)
{
    timeClockPress(state, window().cradius + 10);
}

void BM_ClockPressOnTheLastSpan(benchmark::State &state)
{
    const int ring = GraphicsModule::FontSpanSize + 10;
    timeClockPress(state, window().cradius - 20 - rings * ring + ring / 2);
}

} // namespace

BENCHMARK(BM_PressMissingEveryEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressOnTheLastSpan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockPressMissingEveryEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockPressOnTheLastEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockPressOnTheLastSpan)->Unit(benchmark::kMillisecond);
