// The media viewer's picture display on a 16-megapixel picture: fitting it
// into the canvas, each zoom step, and a drag repaint (a copy, no scaling).
#include "BenchSupport.h"

#include "media/WshowMedia.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Canvas.h"
#include "platform/MoviePlayer.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// A document event whose one picture is a generated 4000 x 4000 BMP.
WshowMedia *viewerWithBigPicture()
{
    MoviePlayer::chooseBackend();
    // Scripted, so that a refused picture's message fails the run, not waits.
    BenchSupport::startScripted();
    static QTemporaryDir dir;
    static const QString path = [] {
        QImage image(4000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
        }
        const QString p = dir.path() + QStringLiteral("/big.bmp");
        image.save(p, "BMP");
        return p;
    }();
    using namespace RecordsModule;
    Ecount = 1;
    Ename[1] = QStringLiteral("E1");
    MediaDic.SetValue(QStringLiteral("E1"), QStringLiteral("01,00,00,00;p\tbig.bmp"));
    getfileinfodic.SetValue(QStringLiteral("E1pbig.bmp"), path);
    DealWithMedia(QStringLiteral("E1"));
    return WshowMedia::Find();
}

void BM_ReadAndFitA16MegapixelPicture(benchmark::State &state)
{
    WshowMedia *v = viewerWithBigPicture();
    for (auto _ : state) {
        v->mykey = QStringLiteral("Nil"); // load afresh: read, fit, draw
        v->wakeup(false);
    }
}
BENCHMARK(BM_ReadAndFitA16MegapixelPicture)->Unit(benchmark::kMillisecond);

// The fit alone, from the picture already read: a resize fits it again.
void BM_FitA16MegapixelPicture(benchmark::State &state)
{
    WshowMedia *v = viewerWithBigPicture();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        v->setSize(wide ? 800 : 583, wide ? 500 : 311);
    }
}
BENCHMARK(BM_FitA16MegapixelPicture)->Unit(benchmark::kMillisecond);

void BM_ZoomStep(benchmark::State &state)
{
    WshowMedia *v = viewerWithBigPicture();
    for (auto _ : state) {
        v->_zorvmediamagnify_Action();
        v->_zorvmediashrink_Action();
    }
    state.SetLabel("one magnify and one shrink");
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

void BM_DragRepaint(benchmark::State &state)
{
    WshowMedia *v = viewerWithBigPicture();
    v->_zorvmediamagnify_Action();
    v->Canvas1_MouseDown(100, 100);
    int x = 100;
    for (auto _ : state) {
        x = x == 100 ? 60 : 100;
        v->Canvas1_MouseDrag(x, 100);
    }
}
BENCHMARK(BM_DragRepaint)->Unit(benchmark::kMillisecond);

} // namespace
