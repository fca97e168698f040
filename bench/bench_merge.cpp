// File > Merge of a large document into a large open document: the reading
// and checking of the merged file, the category clashes (answered by a
// script), the appending with the time orders, duplicates and zone shifts,
// and the closing steps. Budget: a merged document of 100,000 records
// (events and spans with texts, categories and zones) into an open one of
// 100,000 in 2 s (run a Release build). The first argument is the records
// of each kind in each document, so 50,000 is the budget's size; the second
// the span length in days (1 or 365): one-day spans pack into a few long
// levels, which fill the clock's rings.

#include "app/App.h"
#include "document/DocumentMerge.h"
#include "document/MergeStores.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/FolderItem.h"
#include "platform/Window.h"
#include "timeline/NewTimelineW.h"

#include "BenchSupport.h"
#include "DocumentBench.h"
#include "../tests/common/UnattendedMerge.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>


namespace {

using namespace BenchSupport;

std::shared_ptr<ZORVtimezone> zone(float hours, bool dst)
{
    auto z = std::make_shared<ZORVtimezone>();
    z->code = QStringLiteral("Z%1").arg(hours);
    z->zone = hours;
    z->dst = dst;
    return z;
}

// n events and n spans in time order with ten categories of each kind
// (named alike in both documents, so every one clashes) and a text on every
// record; a zone on the document and on every third record. Written to file.
void writeDocument(int n, unsigned seed, bool oneDay, const FolderItem &file)
{
    using namespace RecordsModule;
    DocumentBench::fillDocument(n, seed, oneDay);
    App::File_tz = zone(1, false);
    for (int i = 3; i <= n; i += 3) {
        E_tz[std::size_t(i)] = zone(-5, true);
        S_tz[std::size_t(i)] = zone(9, false);
    }
    App::Savethefile(file);
}

// The two documents written once; every clash is merged into the open
// category and duplicates are left be.
struct MergeFiles {
    FolderItemPtr open;
    FolderItem merged;
};

const MergeFiles &files(int n, int spanDays = 365)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, int>, MergeFiles> made;
    if (auto it = made.find({n, spanDays}); it != made.end())
        return it->second;
    const QString suffix = QStringLiteral("%1_%2.zorv").arg(n).arg(spanDays);
    MergeFiles f{std::make_shared<FolderItem>(dir.path() + QStringLiteral("/a") + suffix),
                 FolderItem(dir.path() + QStringLiteral("/b") + suffix)};
    writeDocument(n, 7, spanDays == 1, *f.open);
    writeDocument(n, 8, spanDays == 1, f.merged);
    Window::setModalHook(UnattendedMerge::answer);
    return made.emplace(std::make_pair(n, spanDays), f).first->second;
}

// A fresh open document with one timeline window, as after File > Open
// (the main windows of earlier rounds are closed).
void openDocument(const MergeFiles &f)
{
    App::initializeAll();
    for (int k = Window::WindowCount() - 1; k >= 0; --k) {
        auto *w = dynamic_cast<NewTimelineW *>(Window::WindowAt(k));
        if (w && w != RecordsModule::w_timeline[0]) {
            w->index = -1;
            w->Close();
        }
    }
    App::f = f.open;
    App::LoadTheFile(f.open);
    ScriptedDialogs::clear();
}

// The whole merge after the dialogs: reading, clashes, appending, the
// duplicates question and the closing steps. These end with the main
// timeline window's full rebuild over the new extent, which is the window's
// own cost (bench_timeline.cpp) and here the largest part.
void BM_MergeDocument(benchmark::State &state)
{
    startScripted();
    const int n = static_cast<int>(state.range(0));
    const MergeFiles &f = files(n, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        openDocument(f);
        state.ResumeTiming();
        if (DocumentMerge::Merge(f.merged, App::fname) != DocumentMerge::Result::Merged || RecordsModule::Ecount != 2 * n)
            state.SkipWithError("the merge failed");
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_MergeDocument)
    ->Args({50000, 365})
    ->Args({50000, 1})
    ->Args({100000, 365})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The merge's own parts: reading and checking the file alone, then the
// category clashes and the appending (everything but the closing steps).
void BM_MergeRead(benchmark::State &state)
{
    startScripted();
    const MergeFiles &f = files(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MergeStores s;
        if (!DocumentMerge::readAll(f.merged, s))
            state.SkipWithError("the read failed");
    }
}
BENCHMARK(BM_MergeRead)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MergeAppend(benchmark::State &state)
{
    startScripted();
    const MergeFiles &f = files(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        openDocument(f);
        MergeStores s;
        DocumentMerge::readAll(f.merged, s);
        state.ResumeTiming();
        DocumentMerge::settleCategories(s, f.merged.Name(), App::fname);
        DocumentMerge::applyStores(s, f.merged);
    }
}
BENCHMARK(BM_MergeAppend)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
