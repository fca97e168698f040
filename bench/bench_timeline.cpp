// The timeline on screen with a large document: 100,000 events and 100,000
// spans over 5,000 years, every name distinct. Budgets (Release build):
// the main window's full rebuild 1 s, an activation without rebuild 50 ms,
// painting the line canvas from its pictures 16 ms, stretching to X5 3 s,
// the window's pictures 150 MB; 100,000 spans that all overlap pack in
// 1 s and end in the memory message rather than a picture of 1.3 million
// rows.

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

constexpr int records = 100000;
constexpr int firstYear = 1;
constexpr int years = 5000;

// Events spread evenly at random over the years; spans of a day to twenty
// years starting anywhere; four categories of each.
void fillDocument(int spanYears, bool allOverlapping)
{
    using namespace RecordsModule;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> year(firstYear, firstYear + years - 1), month(1, 12), day(1, 28);
    std::uniform_int_distribution<int> length(0, spanYears), category(0, 4);
    EventsRedimension(records);
    SpansRedimension(records);
    for (int c = 1; c <= 4; ++c) {
        Ecategorys[std::size_t(c)] = QStringLiteral("event kind %1").arg(c);
        SCategorys[std::size_t(c)] = QStringLiteral("span kind %1").arg(c);
    }
    ECategoryCount = ScategoryCount = 4;
    for (int i = 1; i <= records; ++i) {
        Ename[std::size_t(i)] = QStringLiteral("Event number %1 of the big document").arg(i);
        Estring[std::size_t(i)] = dateText(year(random), month(random), day(random));
        ESeconds[std::size_t(i)] = ParametersModule::GetSeconds(Estring[std::size_t(i)]);
        Ecategory[std::size_t(i)] = category(random);
        const int from = allOverlapping ? firstYear + i % 50 : year(random);
        const int to = allOverlapping ? firstYear + years : from + length(random);
        Sname[std::size_t(i)] = QStringLiteral("Span %1").arg(i);
        Sstring[std::size_t(i)] = {QString(), dateText(from, month(random), day(random)), dateText(to, 12, 31)};
        Sseconds1[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][1]);
        Sseconds2[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][2]);
        Scategory[std::size_t(i)] = category(random);
    }
    Ecount = Scount = records;
    const std::vector<int> e = inOrderOf(ESeconds, records);
    std::copy(e.begin(), e.end(), Esorted.begin());
    const std::vector<int> s = inOrderOf(Sseconds1, records);
    std::copy(s.begin(), s.end(), Ssorted.begin());
    Ssorted[0] = latestEndingSpan();
    S_findLeastUpperBounds();
    ParametersModule::FindGlobalEndpoints();
}

// The main window, 654 x 314, ranged over the whole document and built.
NewTimelineW &mainWindow(int spanYears = 20, bool allOverlapping = false)
{
    BenchSupport::startScripted();
    App::initializeAll();
    App::fname = QStringLiteral("big.zorv");
    fillDocument(spanYears, allOverlapping);
    NewTimelineW &w = *RecordsModule::w_timeline[0];
    w.AAAAdoNothing = false;
    w.setSize(654, 314);
    w.DoNotDoDialog = true;
    w.Wakemeup(ParametersModule::TLStart, ParametersModule::TLEnd, false,
               QStringLiteral("main: ") + App::fname);
    return w;
}

std::int64_t pictureBytes(const NewTimelineW &w)
{
    std::int64_t bytes = 0;
    for (const auto *p : {&w.PictureToGo, &w.drawbuffer, &w.cbuffer, &w.cdrawbuffer})
        if (*p)
            bytes += std::int64_t((*p)->Width()) * (*p)->Height() * 4;
    return bytes;
}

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

void BM_PaintLineCanvas(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    QImage screen(w.CLine->width(), w.CLine->height(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&screen);
        Graphics g(&painter, screen.width(), screen.height());
        w.CLine_Paint(g);
    }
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
BENCHMARK(BM_StretchToX5)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PackAllOverlapping)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SetUpAllOverlapping)->Unit(benchmark::kMillisecond)->Iterations(1);
