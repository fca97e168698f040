// Saved views and copies on the big document (100,000 events and 100,000
// spans over 5,000 years). Budgets (Release build, 2 cores): applying a
// view over the whole document with 20 filter steps and 50 stamps 1.5 s
// (the steps replayed on the window's state, the window drawn once); the
// copy with its record picture at stretch 5, and its trim alone (also of a
// copy that is mostly white), 200 ms. The copy's figure is the first Copy
// on a window just shown over the document just read; "Again" repeats it.

#include "BenchSupport.h"
#include "TimelineBench.h"
#include "model/GraphicsModule.h"
#include "model/GraphicsModule_media.h"
#include "model/RecordsModule_menus.h"
#include "platform/Canvas.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "timeline/NewTimelineW.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace TimelineBench::BigDocument;

// Ten steps of each kind: every category shown and hidden by name, spans
// with both placement letters.
QString filterSteps(const QString &kind, bool spans)
{
    QString s = QStringLiteral("NONE;");
    for (int i = 0; i < 10; ++i) {
        const QString sign = i % 2 ? QStringLiteral("-") : QStringLiteral("+");
        const QString placement = spans ? (i % 3 ? QStringLiteral("F") : QStringLiteral("T")) : QString();
        s += sign + placement + kind + QString::number(i / 2 % 4 + 1) + QLatin1Char('\t');
    }
    return s;
}

std::shared_ptr<windowViewPoint> bigView(const QString &events = filterSteps(QStringLiteral("event kind "), false),
                                         const QString &spans = filterSteps(QStringLiteral("span kind "), true))
{
    auto v = std::make_shared<windowViewPoint>();
    v->name = QStringLiteral("Everything");
    v->dimensions = QStringLiteral("0,0,314,654");
    v->setableMargins = QStringLiteral("15,20");
    v->starttime = ParametersModule::TLStart;
    v->endtime = ParametersModule::TLEnd;
    v->AxisParameters = QStringLiteral("4,3,36,4,4");
    v->AxisHashWidth = 30;
    v->windowActionsE = events;
    v->windowActionsS = spans;
    v->Stamps_L.clear();
    for (int i = 0; i < 50; ++i) {
        const int left = (i % 10) * 60, top = (i / 10) * 50;
        v->Stamps_L.push_back(std::make_shared<stamp>(left, top, left + 56, top + 46, -1, -1, false,
                                                      QStringLiteral("Event %1\na stamp of a few wrapped words").arg(i),
                                                      true, QString(), 10, 1, 56, 46, RGB(0, 0, 200), false, i % 4));
    }
    v->stamps_Lcount = 50;
    return v;
}

void BM_ApplyViewWith20FilterStepsAnd50Stamps(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    RecordsModule::EraseCategoryListMenu();
    RecordsModule::UpdateCategoryListMenu();
    RecordsModule::Wviewpoints.assign(1, bigView());
    RecordsModule::wviewpointscount = 1;
    for (auto _ : state)
        w.AAAdoview(0);
    state.counters["events"] = w.ecount2;
    state.counters["spans"] = w.scount2;
    state.counters["stamps"] = w.StampcountL;
    state.counters["peakMB"] = BenchSupport::peakMegabytes();
}
BENCHMARK(BM_ApplyViewWith20FilterStepsAnd50Stamps)->Unit(benchmark::kMillisecond);

// Steps that end with every record shown: the one drawing is then the
// whole window's, as a set-up's.
void BM_ApplyViewEndingWithEverythingShown(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    RecordsModule::EraseCategoryListMenu();
    RecordsModule::UpdateCategoryListMenu();
    const QString tab = QStringLiteral("\t");
    RecordsModule::Wviewpoints.assign(1, bigView(QStringLiteral("ALL;-event kind 1") + tab + "+event kind 1" + tab,
                                                 QStringLiteral("ALL;-Fspan kind 1") + tab + "+Tspan kind 1" + tab));
    RecordsModule::wviewpointscount = 1;
    for (auto _ : state)
        w.AAAdoview(0);
    state.counters["events"] = w.etoprint[0];
    state.counters["spans"] = w.printedspans[0];
}
BENCHMARK(BM_ApplyViewEndingWithEverythingShown)->Unit(benchmark::kMillisecond);

// The window's own rebuild over the same range, which the view's share is
// measured against.
void BM_SetUpTimelineAlone(benchmark::State &state)
{
    NewTimelineW &w = mainWindow();
    for (auto _ : state)
        w.SetUpTimeline();
}
BENCHMARK(BM_SetUpTimelineAlone)->Unit(benchmark::kMillisecond);

// The main window on the big document just read (no text measured yet),
// stretched five times with a record picture behind it and shown once, as
// it is before anyone can choose Copy; null when the document could not be
// saved or read.
NewTimelineW *stretchedWithPicture()
{
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/photo.png");
    if (!QFile::exists(path)) {
        QImage photo(1200, 800, QImage::Format_RGB32);
        photo.fill(QColor(120, 160, 200));
        photo.save(path, "PNG");
    }
    if (!TimelineBench::freshDocument(savedBigDocument()))
        return nullptr;
    NewTimelineW &w = wakeMainWindow();
    w.stretchline(5);
    w.Backgroundaddpic(*FolderItem::GetFolderItem(path));
    QImage screen(w.CLine->size(), QImage::Format_ARGB32_Premultiplied);
    w.CLine->render(&screen);
    return &w;
}

// The first Copy on the window, or (again) Copy repeated on it.
void copyWithMediaPics(benchmark::State &state, bool again)
{
    const auto copy = [](NewTimelineW &w) { w._copyCopymediapics_Action(); };
    NewTimelineW *w = nullptr;
    for (auto _ : state) {
        w = BenchSupport::roundSubject(state, w, again, stretchedWithPicture, copy);
        if (!w)
            break;
        copy(*w);
    }
    if (!w)
        return;
    state.counters["width"] = w->PictureToGo->Width();
    state.counters["height"] = w->PictureToGo->Height();
}

void BM_CopyWithMediaPicsAtStretch5(benchmark::State &state)
{
    copyWithMediaPics(state, false);
}
BENCHMARK(BM_CopyWithMediaPicsAtStretch5)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CopyWithMediaPicsAtStretch5Again(benchmark::State &state)
{
    copyWithMediaPics(state, true);
}
BENCHMARK(BM_CopyWithMediaPicsAtStretch5Again)->Unit(benchmark::kMillisecond);

// The picture Copy hands on before it is trimmed: the record picture, the
// line picture and the selection marks over it, at the size of the line
// picture.
QImage composedCopy(NewTimelineW &w)
{
    const std::shared_ptr<Picture> copy =
        Picture::Make(w.PictureToGo->Width(), w.PictureToGo->Height(), GraphicsModule::thecolordepth);
    Graphics &g = copy->graphics();
    if (const std::shared_ptr<Picture> backdrop = w.CLine->Backdrop())
        g.DrawPicture(*backdrop, 0, 0);
    g.DrawPicture(*w.PictureToGo, 0, 0);
    g.DrawPicture(*w.drawbuffer, 0, 0);
    return copy->toImage();
}

// Times the trim of composed; the rows it kept.
int timeTrim(benchmark::State &state, const QImage &composed)
{
    int kept = 0;
    for (auto _ : state) {
        QImage trimmed = composed;
        GraphicsModule::trimpicture(trimmed);
        kept = trimmed.height();
        benchmark::DoNotOptimize(trimmed);
    }
    state.counters["megapixels"] = double(composed.width()) * composed.height() / 1e6;
    // The white rows below the content the trim looked at and cut.
    state.counters["rowsCut"] = composed.height() - kept;
    return kept;
}

// The composed copy of the stretched window into composed; false, with the
// benchmark failed, when there is no window.
bool stretchedCopy(benchmark::State &state, QImage &composed)
{
    NewTimelineW *w = stretchedWithPicture();
    if (!w) {
        state.SkipWithError("the document could not be saved or read");
        return false;
    }
    composed = composedCopy(*w);
    return true;
}

void BM_TrimOfTheStretchedCopy(benchmark::State &state)
{
    QImage composed;
    if (stretchedCopy(state, composed))
        timeTrim(state, composed);
}
BENCHMARK(BM_TrimOfTheStretchedCopy)->Unit(benchmark::kMillisecond);

// The same copy with white below its top tenth, as a stretched copy of a
// short document is: the trim then looks at every row and copies what it
// keeps, its most costly case.
void BM_TrimOfAMostlyWhiteCopy(benchmark::State &state)
{
    QImage composed;
    if (!stretchedCopy(state, composed))
        return;
    const int content = composed.height() / 10;
    for (int y = content; y < composed.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(composed.scanLine(y)), composed.width(), 0xffffffffu);
    if (timeTrim(state, composed) > content + 10)
        state.SkipWithError("the white rows were not cut");
}
BENCHMARK(BM_TrimOfAMostlyWhiteCopy)->Unit(benchmark::kMillisecond);

} // namespace
