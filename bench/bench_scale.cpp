// The timeline on a screen of a scale factor, against scale 1 on the same
// window in points: run as `bench_scale --scale=2` (1, 1.5, 2, 3; 1 when
// not given), each scale in a process of its own, since a scale is taken
// only before the application starts. The screen is an offscreen one of
// 1600 x 1000 points at that scale; the document has 50,000 events and
// 50,000 spans over 5,000 years, every name distinct, read from disk; the
// main window is 654 x 314 points (its line canvas 654 x 291).
//
// Budgets (Release build) at a whole-number scale: each step within 1.5
// times its time at scale 1 — the main window's set-up and first paint
// (BM_OpenDocument's setUpAndPaint counter), the zoom from the whole
// extent, the clock's first paint — and the memory (peakMB, pixelMB, the
// window's pictures in the screen's pixels) within 1.5 times scale 1's.

#include "BenchSupport.h"
#include "TimelineBench.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace TimelineBench;
using namespace TimelineBench::BigDocument;

constexpr int eachKind = 50000;

FolderItemPtr document()
{
    return savedBigDocument(20, false, eachKind);
}

void BM_OpenDocument(benchmark::State &state)
{
    const FolderItemPtr file = document();
    timeOpens(state, file);
    if (!RecordsModule::w_timeline.empty() && RecordsModule::w_timeline[0]) {
        const NewTimelineW &w = *RecordsModule::w_timeline[0];
        state.counters["ratio"] = w.devicePixelRatioF();
        state.counters["pixelMB"] = double(pictureBytes(w)) / (1024 * 1024);
    }
}

// The main window on the document as read from disk, ranged over the
// whole document and built.
NewTimelineW &openWindow()
{
    BenchSupport::startScripted();
    freshDocument(document());
    return wakeMainWindow();
}

void BM_ZoomFromTheWholeExtent(benchmark::State &state)
{
    timeZoom(state, openWindow());
}

void BM_FirstClockPaint(benchmark::State &state)
{
    NewTimelineW &w = openWindow();
    timeFirstClockPaint(state, w);
    state.counters["pixelMB"] = double(pictureBytes(w)) / (1024 * 1024);
    state.counters["peakMB"] = BenchSupport::peakMegabytes();
}

// The scale named by --scale=, taken out of the arguments: an offscreen
// screen of 1600 x 1000 points at that scale, as the platform's options.
bool useScale(int &argc, char **argv, QTemporaryDir &folder)
{
    QByteArray scale = "1";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--scale=", 8) == 0)
            scale = QByteArray(argv[i] + 8);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    bool ok = false;
    const double factor = scale.toDouble(&ok);
    if (!ok || factor < 1 || factor > 4)
        return false;
    const QString screen = folder.path() + QStringLiteral("/screen.json");
    QFile config(screen);
    const QByteArray text = QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                                .arg(int(1600 * factor))
                                .arg(int(1000 * factor))
                                .toUtf8();
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate) || config.write(text) != text.size())
        return false;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.toUtf8());
    qputenv("QT_SCALE_FACTOR", scale);
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    return true;
}

} // namespace

BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZoomFromTheWholeExtent)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FirstClockPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !useScale(argc, argv, folder)) {
        std::fputs("bench_scale: --scale= takes a number from 1 to 4\n", stderr);
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
