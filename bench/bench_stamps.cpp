// Stamps and record pictures on a timeline window: 50 stamps of both
// layouts redrawn into the line overlay, and a 24-megapixel record picture
// read, fitted and faded as the line view's backdrop (time and peak memory).
#include "BenchSupport.h"

#include "model/RecordsModule.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "timeline/NewTimelineW.h"
#include "timeline/stamp.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

NewTimelineW &window()
{
    BenchSupport::startApplication();
    NewTimelineW &w = *RecordsModule::w_timeline[0];
    w.setSize(1200, 800);
    return w;
}

void BM_Redraw50Stamps(benchmark::State &state)
{
    NewTimelineW &w = window();
    w.drawbuffer = Picture::Make(1200, 700, 32);
    w.drawbuffer->setTransparent(1);
    w.stampsClear();
    for (int i = 0; i < 50; ++i) {
        const int left = (i % 10) * 115, top = (i / 10) * 130;
        w.stampAdd(true, std::make_shared<stamp>(left, top, left + 110, top + 120, -1, -1, false,
                                                 QStringLiteral("Event %1\nfrom 2001-01-01 to 2001-03-31, a "
                                                                "stamp of a few wrapped words")
                                                     .arg(i),
                                                 true, QString(), 12, 1, 110, 120, RGB(0, 0, 200), false, i % 4));
    }
    w.imageMultiply = 1;
    w.z1isALine = true;
    for (auto _ : state) {
        w.stampsRedraw();
        w.drawbuffer->graphics().end();
    }
}
BENCHMARK(BM_Redraw50Stamps)->Unit(benchmark::kMillisecond);

// A generated 6000 x 4000 JPEG, made in a child process so that its
// making does not count in this process's peak memory.
QString bigPicture()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.path() + QStringLiteral("/big.jpg");
        const pid_t child = fork();
        if (child != 0) {
            int status = 0;
            waitpid(child, &status, 0);
            return p;
        }
        QImage image(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
        }
        image.save(p, "JPG");
        _exit(0);
    }();
    return path;
}

// Made before main, while this process has no other thread.
const QString bigPicturePath = bigPicture();

void BM_RecordPicture24Megapixels(benchmark::State &state)
{
    const FolderItemPtr f = FolderItem::GetFolderItem(bigPicturePath);
    NewTimelineW &w = window();
    const double before = BenchSupport::peakMegabytes();
    for (auto _ : state)
        w.Backgroundaddpic(*f);
    state.counters["peak_growth_MB"] = BenchSupport::peakMegabytes() - before;
}
BENCHMARK(BM_RecordPicture24Megapixels)->Unit(benchmark::kMillisecond);

} // namespace
