// The media list over a large document: listing 10,000 media entries whose
// files lie on the local disk must take at most 2 s, and a relocation pass
// over 10,000 missing ("Nil") rows at most 2 s plus one update per file
// found (here every file is found in the chosen folder).

#include "BenchSupport.h"
#include "app/App.h"
#include "media/MediaRefs.h"
#include "media/WmediaList.h"
#include "model/RecordsModule.h"
#include "platform/FolderItem.h"
#include "platform/ListBox.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kEvents = 5000; // two media each: 10,000 entries

using BenchSupport::startApplication;

// The folder holding the 10,000 media files, made once.
const QString &mediaFolder()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        for (int j = 1; j <= kEvents; ++j)
            for (const QString &name : {QStringLiteral("p%1.jpg").arg(j), QStringLiteral("s%1.aif").arg(j)}) {
                QFile f(dir.path() + '/' + name);
                f.open(QIODevice::WriteOnly);
                f.write("media");
            }
        return dir.path();
    }();
    return path;
}

// A document of kEvents events with a picture and a sound each, whose
// files are in folder.
void fillDocument(const QString &folder)
{
    using namespace RecordsModule;
    App::initializeAll();
    EventsRedimension(kEvents);
    Ecount = kEvents;
    for (int j = 1; j <= kEvents; ++j) {
        Ename[std::size_t(j)] = QStringLiteral("event %1").arg(j);
        const QString key = MediaRefs::documentKey(false, j);
        const QString p = QStringLiteral("p%1.jpg").arg(j);
        const QString s = QStringLiteral("s%1.aif").arg(j);
        MediaDic.SetValue(key, MediaRefs::mediaString({{"p", p}, {"s", s}}));
        getfileinfodic.SetValue(MediaRefs::fileInfoKey(key, "p", p), folder + '/' + p);
        getfileinfodic.SetValue(MediaRefs::fileInfoKey(key, "s", s), folder + '/' + s);
    }
    MediaCount = 2 * kEvents;
}

void BM_ListingTenThousandMedia(benchmark::State &state)
{
    startApplication();
    fillDocument(mediaFolder());
    WmediaList *list = WmediaList::Instance();
    for (auto _ : state) {
        list->setmeup();
        benchmark::DoNotOptimize(list->numberNils);
    }
    state.counters["rows"] = list->ListBox1()->ListCount();
    state.counters["missing"] = list->numberNils;
}
BENCHMARK(BM_ListingTenThousandMedia)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RelocatingTenThousandMissingFiles(benchmark::State &state)
{
    startApplication();
    const QString found = mediaFolder();
    WmediaList *list = WmediaList::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        fillDocument(QStringLiteral("/nowhere"));
        list->setmeup();
        state.ResumeTiming();
        list->findthefiles(FolderItem(found));
    }
    state.counters["rows"] = list->ListBox1()->ListCount();
    state.counters["missing_after"] = list->numberNils;
}
BENCHMARK(BM_RelocatingTenThousandMissingFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
