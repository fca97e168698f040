// The picture window's commands on the big document (100,000 events and
// 100,000 spans over 5,000 years): staggering 100,000 labels (High and Low,
// clustered at 40 instants or spread along the line) with all drawing; the
// row builder alone; a direction, side and text colour command; Copy; the
// SVG save; the text listing of every entry, written; a find near the end
// in a laid out listing and straight after a new one.
// Budgets (Release, 2 cores): staggering 1 s, a command 1 s, Copy 2 s, the
// SVG save 3 s, the listing 1.5 s, a find 100 ms.

#include "BenchSupport.h"
#include "TimelineBench.h"
#include "model/RecordsModule.h"
#include "picture/NewGraph.h"
#include "picture/StaggerRows.h"
#include "picture/wPicText.h"
#include "platform/ListingArea.h"
#include "platform/Picture.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextField.h"
#include "timeline/NewTimelineW.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <random>

namespace {

NewGraph &picture()
{
    static NewGraph *g = nullptr;
    if (!g) {
        NewTimelineW &w = TimelineBench::BigDocument::mainWindow();
        w._Timelinepicture_Action();
        g = RecordsModule::w_LinePics.back().get();
    }
    return *g;
}

// The labels clustered at 40 instants, or spread evenly over the range.
void placeLabels(NewGraph &g, bool clustered)
{
    const ExtFloat range = g.endseconds - g.startseconds;
    const std::size_t n = g.NGevent.size() - 1;
    for (std::size_t k = 1; k <= n; ++k) {
        const double part = clustered ? double(k % 40) / 40 : double(k) / double(n + 1);
        g.NGevent[k]->seconds = range * ExtFloat(part);
    }
}

void BM_Stagger(benchmark::State &state)
{
    NewGraph &g = picture();
    const bool low = state.range(0) == 1, clustered = state.range(1) == 1;
    placeLabels(g, clustered);
    g.EventsStaggared = true;
    g.staggarevents2 = low;
    g.drawEventBoxes = true;
    for (auto _ : state) {
        g.doEventsStaggared();
    }
    state.counters["labels"] = double(g.NGevent.size() - 1);
    state.counters["height"] = g.eventpic->Height();
    state.SetLabel(std::string(low ? "Low" : "High") + (clustered ? " clustered" : " spread"));
}

void BM_StaggerRowsOnly(benchmark::State &state)
{
    const int n = 100000;
    std::mt19937 random(3);
    std::vector<double> pxs{0};
    std::vector<int> widths{0};
    for (int k = 1; k <= n; ++k) {
        pxs.push_back(state.range(1) == 1 ? double(k % 40) * 15 : 600.0 * k / n);
        widths.push_back(std::uniform_int_distribution<int>(60, 200)(random));
    }
    for (auto _ : state) {
        StaggerRows rows = state.range(0) == 1 ? StaggerRows::low(pxs, widths, 5) : StaggerRows::high(pxs, widths, 5);
        benchmark::DoNotOptimize(rows.rows.data());
        state.counters["rows"] = double(rows.rows.size());
    }
}

void BM_Command(benchmark::State &state)
{
    NewGraph &g = picture();
    placeLabels(g, false);
    int turn = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: turn++ % 2 ? g._TimeGoesup_Action() : g._TimeGoesflat_Action(); break;
        case 1: turn++ % 2 ? g._EventsgoLeft_Action() : g._EventsgoRight_Action(); break;
        default: g.textColorChange(true, true, true, RGB(0, 0, 0)); break;
        }
    }
    state.SetLabel(state.range(0) == 0 ? "direction" : state.range(0) == 1 ? "side" : "text colour");
}

void BM_Copy(benchmark::State &state)
{
    NewGraph &g = picture();
    g._TimeGoesflat_Action();
    for (auto _ : state)
        g._editcopy_Action();
    state.counters["pixels"] = double(g.picwidth) * g.picheight;
}

void BM_SaveSVG(benchmark::State &state)
{
    NewGraph &g = picture();
    g._TimeGoesflat_Action();
    QTemporaryDir dir;
    for (auto _ : state) {
        ScriptedDialogs::answerPath(dir.filePath(QStringLiteral("big.svg")));
        g._filesaveasPicture_Action();
    }
    state.counters["MB"] = double(QFileInfo(dir.filePath(QStringLiteral("big.svg"))).size()) / 1e6;
}

void BM_Listing(benchmark::State &state)
{
    NewGraph &g = picture();
    wPicText &t = *g.mytextW;
    t.addtext = true;
    t.textusecolors = state.range(0) == 1;
    for (auto _ : state) {
        t.wakemeup(false, g.index);
        benchmark::DoNotOptimize(t.EditField1()); // a hidden window writes its listing when read
    }
    state.counters["entries"] = double(g.NGevent.size() + g.NGspan.size() - 2);
    state.counters["chars"] = double(t.EditField1()->document()->characterCount());
}

void BM_Find(benchmark::State &state)
{
    NewGraph &g = picture();
    wPicText &t = *g.mytextW;
    t.addtext = true;
    t.wakemeup(false, g.index);
    t.EditField1(); // written
    t.FindEditfield->setText(RecordsModule::Sname[std::size_t(g.NGspan.back()->record)]);
    for (auto _ : state)
        t.FindButton_Action();
}

// A find at once after a new listing, before anything of it was laid out.
void BM_FirstFind(benchmark::State &state)
{
    NewGraph &g = picture();
    wPicText &t = *g.mytextW;
    t.addtext = true;
    t.FindEditfield->setText(RecordsModule::Sname[std::size_t(g.NGspan.back()->record)]);
    for (auto _ : state) {
        state.PauseTiming();
        t.wakemeup(false, g.index);
        t.EditField1(); // written, not yet laid out
        state.ResumeTiming();
        t.FindButton_Action();
    }
}

} // namespace

BENCHMARK(BM_Stagger)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StaggerRowsOnly)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Command)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveSVG)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Listing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Find)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstFind)->Unit(benchmark::kMillisecond)->Iterations(2);
