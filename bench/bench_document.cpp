// Saving and opening a large timeline document: 100,000 events and 100,000
// spans, each with a text and a category, must save in 0.3 s and load in
// 0.5 s on one core, with the process staying under 300 MB (run a Release
// build; the peak is reported as the counter peak_MB).

#include "app/App.h"
#include "app/Menu.h"
#include "model/RecordsModule.h"
#include "platform/FolderItem.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

namespace {

using namespace BenchSupport;

// The started application the commands run in, made once.

QString dateOf(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> year(1, 2100), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(year(rng), 4, 10, QLatin1Char('0'))
        .arg(month(rng), 2, 10, QLatin1Char('0'))
        .arg(day(rng), 2, 10, QLatin1Char('0'))
        .arg(hour(rng), 2, 10, QLatin1Char('0'))
        .arg(minute(rng), 2, 10, QLatin1Char('0'))
        .arg(minute(rng), 2, 10, QLatin1Char('0'));
}

// Fills the open document with n events and n spans in time order, ten
// categories of each kind, a text on every record.
void fillDocument(int n)
{
    using namespace RecordsModule;
    App::initializeAll();
    std::mt19937 rng(7);
    std::vector<QString> dates(static_cast<std::size_t>(n));
    for (QString &d : dates)
        d = dateOf(rng);
    std::sort(dates.begin(), dates.end());

    ECategoryCount = ScategoryCount = 10;
    for (int c = 1; c <= 10; ++c) {
        Ecategorys[c] = QStringLiteral("event category %1").arg(c);
        SCategorys[c] = QStringLiteral("span category %1").arg(c);
    }
    EventsRedimension(n);
    SpansRedimension(n);
    Ecount = Scount = n;
    for (int i = 1; i <= n; ++i) {
        const QString &d = dates[static_cast<std::size_t>(i - 1)];
        Estring[i] = d;
        Ename[i] = QStringLiteral("Event number %1").arg(i);
        Etext[i] = QStringLiteral("What happened at event %1, told in a sentence or two of ordinary length.").arg(i);
        Ecategory[i] = i % 11;
        Esorted[i] = i;
        Sstring[i][1] = d;
        Sstring[i][2] = QString::number(d.left(4).toInt() + 1).rightJustified(4, QLatin1Char('0')) + d.mid(4);
        Sname[i] = QStringLiteral("Span number %1").arg(i);
        Stext[i] = QStringLiteral("What went on during span %1, told in a sentence or two.").arg(i);
        Scategory[i] = i % 11;
        Ssorted[i] = i;
    }
}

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
