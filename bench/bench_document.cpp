// Saving and opening a large timeline document: 100,000 events and 100,000
// spans, each with a text and a category. Budgets (Release build, 2 cores):
// save 150 ms, load 250 ms, the process's peak 210 MB (the counter
// peak_MB).

#include "app/App.h"
#include "app/Menu.h"
#include "model/RecordsModule.h"
#include "platform/FolderItem.h"

#include "BenchSupport.h"
#include "DocumentBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

namespace {

using namespace BenchSupport;
using DocumentBench::fillDocument;

FolderItem benchFile()
{
    static QTemporaryDir dir;
    return FolderItem(dir.path() + QStringLiteral("/big.zorv"));
}

void BM_SaveDocument(benchmark::State &state)
{
    startApplication();
    fillDocument(static_cast<int>(state.range(0)));
    const FolderItem file = benchFile();
    for (auto _ : state) {
        if (!App::Savethefile(file))
            state.SkipWithError("the save failed");
    }
    state.counters["file_MB"] = static_cast<double>(file.Length()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_SaveDocument)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadDocument(benchmark::State &state)
{
    startApplication();
    fillDocument(static_cast<int>(state.range(0)));
    const FolderItemPtr file = std::make_shared<FolderItem>(benchFile());
    App::Savethefile(*file);
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The window the last open replaced goes, as it does in the event
        // loop between two opens: each load then holds one replaced
        // window's memory, as the user's, not every earlier one's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App::initializeAll();
        App::f = file;
        const long before = minorFaults();
        state.ResumeTiming();
        if (!App::LoadTheFile(file) || RecordsModule::Ecount != state.range(0))
            state.SkipWithError("the load failed");
        faults += minorFaults() - before;
    }
    state.counters["peak_MB"] = peakMegabytes();
    // Pages first touched per load: on a loaded or virtual machine each
    // costs more than the parsing around it.
    state.counters["faults"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadDocument)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
