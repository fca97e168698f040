// A press on the line view of a window with 100,000 drawn events and
// 100,000 drawn spans must be hit-tested in no more than 5 ms. The worst
// presses are timed: a miss in the event band (every mark is looked at; the
// hit test alone, since a press that hits nothing goes on to drag the picture
// out, which waits for the user) and a hit on the last span of the last level.

#include "BenchSupport.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Canvas.h"
#include "platform/TextArea.h"
#include "timeline/NewTimelineW.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int records = 100000;
constexpr int levels = 10;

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
    QStringList counts;
    for (int i = 0; i < levels; ++i)
        counts << QString::number(records / levels);
    w->psperlevel = counts.join(QLatin1Char(','));
    return *w;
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
    for (auto _ : state) {
        w.EditField1->hide(); // each press selects anew
        benchmark::DoNotOptimize(w.CLine_MouseDown(920, y));
    }
}

} // namespace

BENCHMARK(BM_PressMissingEveryEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressOnTheLastSpan)->Unit(benchmark::kMillisecond);
