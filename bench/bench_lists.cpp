// The event and span lists on the big document (100,000 events and 100,000
// spans): filling, a heading sort, the second sort, the zone columns, Copy
// for Table and the detail text of every row, ten edits with and without
// columns that fit their cells, deleting 10,000 selected events, and the
// event list shown from its menu command. The fills, the zone columns and
// the deletion run with the list's columns fitted as the window makes them
// (fitted:1) and with no column fitting its cells (fitted:0), the reference
// the fit is held to. "peak_MB" is the process's peak memory with both lists filled.
// CPU is the whole process's, every thread's included, so the steps that
// run on every core count in full: on a quiet machine the time is at most that.

#include "TimelineBench.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Clipboard.h"
#include "platform/ListBox.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <algorithm>

using namespace RecordsModule;

namespace {

// The document once, and both lists filled.
struct Lists {
    Window3 *events;
    SpanList *spans;
};

void fillDocumentWithZones()
{
    TimelineBench::BigDocument::fillDocument(20, false);
    auto tz = std::make_shared<ZORVtimezone>();
    tz->zone = -7;
    tz->shift = 8;
    for (int i = 1; i <= Ecount; i += 2)
        E_tz[std::size_t(i)] = tz;
    App::File_tz = std::make_shared<ZORVtimezone>();
    App::File_tz->zone = 1;
}

Lists &lists()
{
    static Lists made = [] {
        BenchSupport::startScripted();
        App::initializeAll();
        App::fname = QStringLiteral("big.zorv");
        fillDocumentWithZones();
        Lists l{Window3::Instance(), SpanList::Instance()};
        l.events->Windex = l.spans->Windex = -1;
        l.events->fillthelist(-1);
        l.spans->fillthelist(-1);
        return l;
    }();
    return made;
}

// The list's dates fitting their cells and its names, categories and
// lengths showing their first characters, as the window makes it; or none
// of that. Either way the widths are brought up to date before the step.
void fitList(RecordList *w, bool fitted)
{
    ListBox &list = *w->ListBox1();
    const RecordList::Kind &kind = w->kind();
    for (int c : kind.dataColumns) {
        const bool date = std::find(kind.dateColumns.begin(), kind.dateColumns.end(), c) != kind.dateColumns.end();
        list.setColumnFitsCells(c, fitted && date);
        list.setColumnShowsChars(c, fitted && !date ? ListBox::NameChars : 0);
    }
    list.ColumnWidthActual(1);
}

void fill(benchmark::State &state, RecordList *w)
{
    fitList(w, state.range(0) != 0);
    for (auto _ : state)
        w->fillthelist(-1);
    state.counters["rows"] = w->ListBox1()->ListCount();
    state.counters["peak_MB"] = BenchSupport::peakMegabytes();
    fitList(w, true);
}

void BM_FillEventList(benchmark::State &state)
{
    fill(state, lists().events);
}
BENCHMARK(BM_FillEventList)->ArgName("fitted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_FillSpanList(benchmark::State &state)
{
    fill(state, lists().spans);
}
BENCHMARK(BM_FillSpanList)->ArgName("fitted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// A fill as the window's activation makes it, with the column widths that
// follow it once the event loop runs: the date columns measure every date.
void BM_FillSpanListAndFitDates(benchmark::State &state)
{
    SpanList *w = lists().spans;
    for (auto _ : state) {
        w->fillthelist(-1);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = w->ListBox1()->ListCount();
    state.counters["date_px"] = w->ListBox1()->ColumnWidthActual(3);
}
BENCHMARK(BM_FillSpanListAndFitDates)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// The date heading after a sort by name: time order through the key column.
void BM_HeadingSortByDate(benchmark::State &state)
{
    Window3 *w = lists().events;
    for (auto _ : state) {
        state.PauseTiming();
        w->ListBox1_SortColumn(1);
        state.ResumeTiming();
        w->ListBox1_SortColumn(3);
    }
}
BENCHMARK(BM_HeadingSortByDate)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_HeadingSortByName(benchmark::State &state)
{
    SpanList *w = lists().spans;
    for (auto _ : state) {
        state.PauseTiming();
        w->ListBox1_SortColumn(5);
        state.ResumeTiming();
        w->ListBox1_SortColumn(1);
    }
}
BENCHMARK(BM_HeadingSortByName)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// Category, then Option on the date heading: time order within each category.
void BM_SecondSort(benchmark::State &state)
{
    Window3 *w = lists().events;
    for (auto _ : state) {
        state.PauseTiming();
        w->ListBox1_SortColumn(1);
        w->ListBox1_SortColumn(2);
        state.ResumeTiming();
        w->secondSort(3);
    }
}
BENCHMARK(BM_SecondSort)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// The zone column shown, then file time on (half the events shifted).
void BM_ZoneColumns(benchmark::State &state)
{
    Window3 *w = lists().events;
    fitList(w, state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        w->GMT_offset_showing = w->listInFiletime = false;
        w->fillthelist(-1);
        state.ResumeTiming();
        w->_OptionsshowGMTOffSet_Action();
        w->_OptionsListinFileTime_Action();
    }
    w->GMT_offset_showing = w->listInFiletime = false;
    w->fillthelist(-1);
    fitList(w, true);
}
BENCHMARK(BM_ZoneColumns)->ArgName("fitted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

// Rows first, first + step, ... selected in one change, as a shift- or
// control-click selection arrives.
void selectEvery(RecordList *w, int step)
{
    ListBox &list = *w->ListBox1();
    QAbstractItemModel *model = list.view()->model();
    QItemSelection selection;
    const int last = model->columnCount() - 1;
    if (step == 1)
        selection.select(model->index(0, 0), model->index(list.ListCount() - 1, last));
    else
        for (int r = 0; r < list.ListCount(); r += step)
            selection.select(model->index(r, 0), model->index(r, last));
    list.view()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void BM_CopyForTableAllRows(benchmark::State &state)
{
    SpanList *w = lists().spans;
    selectEvery(w, 1);
    for (auto _ : state)
        w->_OptionsCopyforTable_Action();
    w->ListBox1()->setListIndex(-1);
    state.counters["chars"] = double(Clipboard().Text().size());
}
BENCHMARK(BM_CopyForTableAllRows)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// No row selected: every row, in the records' colours, into the styled buffer.
void BM_DetailTextStyledAllRows(benchmark::State &state)
{
    Window3 *w = lists().events;
    w->ListBox1()->setListIndex(-1);
    w->ExportUseColors = true;
    for (auto _ : state) {
        w->filldetailtext();
        w->cleardetailtext();
    }
    w->ExportUseColors = false;
}
BENCHMARK(BM_DetailTextStyledAllRows)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

// Edits of a filled span list (100,000 rows), each followed by the turn of
// the event loop that brings the column widths up to date: with its two
// date columns fitting their cells and its names, categories and lengths
// showing their first characters, as the window makes it (arg 1), or none
// of that (arg 0). The fitted columns keep their widest cells, so an edit
// measures only the cells it changed.
enum class Edit { Names, BoldCategories, Dates };

void fitSpanList(ListBox &list, bool fitted)
{
    for (int c : {3, 4})
        list.setColumnFitsCells(c, fitted);
    for (int c : {1, 2, 5})
        list.setColumnShowsChars(c, fitted ? ListBox::NameChars : 0);
    list.ColumnWidthActual(3); // measured before the edits, as on screen
}

void spanListEdits(benchmark::State &state, Edit edit)
{
    ListBox &list = *lists().spans->ListBox1();
    lists().spans->fillthelist(-1);
    fitSpanList(list, state.range(0) != 0);
    const int n = list.ListCount();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 10; ++i) {
            const int row = int((i * 9973LL + round * 31) % n);
            switch (edit) {
            case Edit::Names:
                list.setCell(row, 1, QStringLiteral("Renamed span %1 of round %2").arg(i).arg(round));
                break;
            case Edit::BoldCategories:
                list.setCellBold(row, 2, !list.CellBold(row, 2));
                break;
            case Edit::Dates:
                list.setCell(row, 3, list.Cell((row + 1) % n, 3));
                break;
            }
            QCoreApplication::processEvents();
        }
    }
    state.counters["rows"] = n;
    state.counters["date_px"] = list.ColumnWidthActual(3);
    fitSpanList(list, true);
}

void BM_SpanListTenNameEdits(benchmark::State &state)
{
    spanListEdits(state, Edit::Names);
}
BENCHMARK(BM_SpanListTenNameEdits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_SpanListTenBoldToggles(benchmark::State &state)
{
    spanListEdits(state, Edit::BoldCategories);
}
BENCHMARK(BM_SpanListTenBoldToggles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_SpanListTenDateEdits(benchmark::State &state)
{
    spanListEdits(state, Edit::Dates);
}
BENCHMARK(BM_SpanListTenDateEdits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// 10,000 selected rows spread over the list: the deletion and the refill.
void BM_DeleteTenThousandSelectedEvents(benchmark::State &state)
{
    Window3 *w = lists().events;
    fitList(w, state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        fillDocumentWithZones();
        w->fillthelist(-1);
        selectEvery(w, 10);
        state.ResumeTiming();
        w->_OptionsDeleteRecord_Action();
        QCoreApplication::processEvents();
    }
    state.counters["left"] = Ecount;
    fitList(w, true);
}
BENCHMARK(BM_DeleteTenThousandSelectedEvents)->ArgName("fitted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

// The user's Events list command on the big document: the window made,
// shown and brought to the front (which fills it), then the event loop
// until it is idle, which brings the column widths up to date. The window
// is closed between rounds; last, since it closes the list the others use.
void BM_ShowEventListFromMenu(benchmark::State &state)
{
    lists();
    for (auto _ : state) {
        state.PauseTiming();
        if (Window3 *open = Window3::Find())
            open->Close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        App::_WindowsEventList_Action();
        Window3::Find()->systemActivated();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = Window3::Find()->ListBox1()->ListCount();
}
BENCHMARK(BM_ShowEventListFromMenu)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

} // namespace
