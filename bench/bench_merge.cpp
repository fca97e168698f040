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

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <random>

namespace {

using namespace BenchSupport;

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

std::shared_ptr<ZORVtimezone> zone(float hours, bool dst)
{
    auto z = std::make_shared<ZORVtimezone>();
    z->code = QStringLiteral("Z%1").arg(hours);
    z->zone = hours;
    z->dst = dst;
    return z;
}

// n events and n spans in time order, ten categories of each kind (named
// alike in both documents, so every one clashes), a text on every record
// and a zone on every third, written to file.
void writeDocument(int n, unsigned seed, const FolderItem &file)
{
    using namespace RecordsModule;
    App::initializeAll();
    App::File_tz = zone(1, false);
    std::mt19937 rng(seed);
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
        if (i % 3 == 0) {
            E_tz[i] = zone(-5, true);
            S_tz[i] = zone(9, false);
        }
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
