// File > Merge of a large document into a large open document: the reading
// and checking of the merged file, the category clashes (answered by a
// script), the appending with the time orders, duplicates and zone shifts,
// and the closing steps. Budget: a merged document of 100,000 records
// (events and spans with texts, categories and zones) into an open one of
// 100,000 in 2 s (run a Release build). The argument is the records of each
// kind in each document.

#include "app/App.h"
#include "document/DocumentMerge.h"
#include "document/Wmerge.h"
#include "editors/Wmergedup.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/FolderItem.h"
#include "platform/Window.h"

#include "BenchSupport.h"
#include "DocumentBench.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>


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
void writeDocument(int n, unsigned seed, const FolderItem &file)
{
    using namespace RecordsModule;
    DocumentBench::fillDocument(n, seed);
    App::File_tz = zone(1, false);
    for (int i = 3; i <= n; i += 3) {
        E_tz[std::size_t(i)] = zone(-5, true);
        S_tz[std::size_t(i)] = zone(9, false);
    }
    App::Savethefile(file);
}

void BM_MergeDocument(benchmark::State &state)
{
    startScripted();
    const int n = static_cast<int>(state.range(0));
    static QTemporaryDir dir;
    const auto open = std::make_shared<FolderItem>(dir.path() + QStringLiteral("/a.zorv"));
    const FolderItem merged(dir.path() + QStringLiteral("/b.zorv"));
    writeDocument(n, 7, *open);
    writeDocument(n, 8, merged);
    // Every clash is merged into the open category; duplicates are left be.
    Window::setModalHook([](Window *w) {
        if (auto *m = dynamic_cast<Wmerge *>(w))
            m->PushButton2_Action();
        else if (auto *q = dynamic_cast<Wmergedup *>(w))
            q->PushButton2_Action();
        else
            w->Hide();
    });
    for (auto _ : state) {
        state.PauseTiming();
        App::initializeAll();
        App::f = open;
        App::LoadTheFile(open);
        ScriptedDialogs::clear();
        state.ResumeTiming();
        if (DocumentMerge::Merge(merged, App::fname) != DocumentMerge::Result::Merged || RecordsModule::Ecount != 2 * n)
            state.SkipWithError("the merge failed");
    }
    Window::setModalHook(nullptr);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_MergeDocument)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
