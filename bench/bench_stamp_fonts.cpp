// Memory of text in many fonts: a saved view whose line stamps are each in
// an installed family at a text size of its own, shown as Window View >
// Show View shows it (a window of its own, drawn, then closed); and 200
// documents in a row, each with its own families and sizes. The figures
// are memory: the process's peak (peakMB), what the allocator still holds
// after the views are closed (keptMB), and the fonts text measuring keeps.
// Budget: the 3,000-stamp view within 200 MB of peak, keeping under 50 MB.
#include "BenchSupport.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Canvas.h"
#include "platform/TextWidths.h"
#include "timeline/NewTimelineW.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <benchmark/benchmark.h>

namespace {

const QStringList &installedFamilies()
{
    static const QStringList families = [] {
        QStringList f;
        for (const QString &family : QFontDatabase::families())
            if (!QFontDatabase::isPrivateFamily(family))
                f << family;
        return f;
    }();
    return families;
}

// A view of count line stamps, stamp k of them (counted from first) in
// family k modulo the families, at text size 1 + k / families: no two in
// the same font while there are sizes left.
std::shared_ptr<windowViewPoint> viewOfStamps(int first, int count)
{
    const QStringList &families = installedFamilies();
    auto v = std::make_shared<windowViewPoint>();
    v->name = QStringLiteral("Stamps");
    v->dimensions = QStringLiteral("44,10,400,700");
    v->setableMargins = QStringLiteral("15,20");
    v->starttime = QStringLiteral("1980,01,01,00,00,00");
    v->endtime = QStringLiteral("2001,01,01,00,00,00");
    v->AxisParameters = QStringLiteral("4,3,36,4,4");
    v->Stamps_L.clear();
    for (int k = first; k < first + count; ++k) {
        const int left = k % 20 * 20, top = k / 20 % 25 * 28;
        const int size = 1 + k / int(families.size()) % 500;
        v->Stamps_L.push_back(std::make_shared<stamp>(left, top, left + 100, top + 40, -1, -1, false,
                                                      QStringLiteral("Stamp %1 of the view").arg(k), false,
                                                      families[k % families.size()], size, 1, 100, 40,
                                                      RGB(0, 0, 200), false, 0));
    }
    v->stamps_Lcount = count;
    return v;
}

// Window View > Show View on the document's one view, its window drawn
// and closed again.
void showAndClose(const std::shared_ptr<windowViewPoint> &view)
{
    RecordsModule::Wviewpoints.assign(1, view);
    RecordsModule::wviewpointscount = 1;
    RecordsModule::w_timeline.at(0)->Show();
    RecordsModule::abcDoView(0, true);
    NewTimelineW &shown = *RecordsModule::w_timeline.back();
    shown.CLine->grab();
    shown.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void counters(benchmark::State &state, double allocatedBefore)
{
    state.counters["peakMB"] = BenchSupport::peakMegabytes();
    state.counters["keptMB"] = BenchSupport::allocatedMegabytes() - allocatedBefore;
    state.counters["fonts"] = double(TextWidths::held().fonts);
    state.counters["learntKB"] = double(TextWidths::held().learntBytes) / 1024;
}

void BM_ShowViewOfStampsEachInItsOwnFont(benchmark::State &state)
{
    BenchSupport::startScripted();
    const double before = BenchSupport::allocatedMegabytes();
    for (auto _ : state)
        showAndClose(viewOfStamps(0, int(state.range(0))));
    counters(state, before);
}
BENCHMARK(BM_ShowViewOfStampsEachInItsOwnFont)->Arg(500)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

// File > New, then a document's view of 10 stamps in fonts no document
// before it used, 200 times.
void BM_TwoHundredDocumentsEachWithItsOwnFonts(benchmark::State &state)
{
    BenchSupport::startScripted();
    const double before = BenchSupport::allocatedMegabytes();
    for (auto _ : state) {
        for (int d = 0; d < 200; ++d) {
            App::initializeAll();
            showAndClose(viewOfStamps(d * 10, 10));
        }
    }
    counters(state, before);
}
BENCHMARK(BM_TwoHundredDocumentsEachWithItsOwnFonts)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
