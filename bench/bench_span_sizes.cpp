// The "Span Sizes" window over the 100,000 spans of the big document, all
// drawn by the main window: the opening (rows, keys and length texts, the
// sort and the picture), a rebuild, a paint scrolled into the middle, a
// press on a bar near the end, and the opening of each option sheet.

#include "TimelineBench.h"
#include "lists/WListsDisplay.h"
#include "lists/WListsOutput.h"
#include "lists/WSpanCompare.h"
#include "lists/Window3.h"
#include "lists/WspcompairDisplay.h"
#include "model/RecordsModule.h"
#include "platform/Canvas.h"
#include "platform/ScrollBar.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace RecordsModule;

namespace {

// The document once, every span drawn by the main window, and the window opened.
WSpanCompare &window()
{
    static WSpanCompare *made = [] {
        BenchSupport::startScripted();
        App::initializeAll();
        App::fname = QStringLiteral("big.zorv");
        TimelineBench::BigDocument::fillDocument(20, false);
        std::vector<int> &drawn = w_timeline[0]->printedspans;
        drawn.assign(std::size_t(Scount) + 1, 0);
        std::iota(drawn.begin() + 1, drawn.end(), 1);
        drawn[0] = Scount;
        WSpanCompare *w = WSpanCompare::Instance();
        w->wakeup(0);
        QCoreApplication::processEvents();
        return w;
    }();
    return *made;
}

void BM_SpanSizesWakeup(benchmark::State &state)
{
    WSpanCompare &w = window();
    for (auto _ : state)
        w.wakeup(0);
    state.counters["rows"] = w.rowCount();
}

void BM_SpanSizesDopicture(benchmark::State &state)
{
    WSpanCompare &w = window();
    for (auto _ : state)
        w.dopicture();
    state.counters["rows"] = w.rowCount();
}

// The canvas drawn as a screen would draw it, at two places in the middle
// of the picture in turn.
void BM_SpanSizesPaint(benchmark::State &state)
{
    WSpanCompare &w = window();
    w.dopicture();
    const int middle = w.ScrollBar1()->Maximum() / 2;
    bool other = false;
    for (auto _ : state) {
        w.ScrollBar1()->setValue(middle + ((other = !other) ? 0 : 40));
        benchmark::DoNotOptimize(w.Canvas1()->grab());
    }
}

// A press on the last bars: the row is worked out, not searched for.
void BM_SpanSizesPress(benchmark::State &state)
{
    WSpanCompare &w = window();
    w.dopicture();
    w.ScrollBar1()->setValue(w.ScrollBar1()->Maximum());
    for (auto _ : state)
        w.Canvas1_MouseDown(5, w.Canvas1()->height() - 5);
}

// Each sheet made, filled and shown on its window, then closed.
template <class Sheet> void openAndClose(Window *owner, const std::function<void(Sheet &)> &before = {})
{
    Sheet *sheet = Sheet::Instance();
    if (before)
        before(*sheet);
    sheet->ShowWithin(owner);
    sheet->systemActivated();
    sheet->Close();
}

void BM_OpenSpanSizeOptions(benchmark::State &state)
{
    WSpanCompare &w = window();
    for (auto _ : state) {
        openAndClose<WspcompairDisplay>(&w, [&](WspcompairDisplay &s) {
            s.wakeup(w.textfont, w.textheight, w.textcolor, w.rectcolor, w.DoNotUseRecColor);
        });
    }
}

// The list is active before its sheet opens, as when its menu opens it: its
// own activation (a refill of 100,000 rows) is not the sheet's.
void BM_OpenListDisplayOptions(benchmark::State &state)
{
    window();
    Window3 *list = Window3::Instance();
    list->systemActivated();
    for (auto _ : state)
        openAndClose<WListsDisplay>(list);
}

void BM_OpenListOutputOptions(benchmark::State &state)
{
    window();
    Window3 *list = Window3::Instance();
    list->systemActivated();
    for (auto _ : state)
        openAndClose<WListsOutput>(list);
}

} // namespace

BENCHMARK(BM_SpanSizesWakeup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpanSizesDopicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpanSizesPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpanSizesPress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSpanSizeOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenListDisplayOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenListOutputOptions)->Unit(benchmark::kMillisecond);
