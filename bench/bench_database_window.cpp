// The database window over 100,000 records (10,000 of them later copies of
// others) in 10 documents, with 100 documents listed (Release build):
//   listing all records <= 1.5 s (pane <= 100 MB), a heading sort <= 0.3 s,
//   a second sort <= 0.5 s, trash / restore / "Empty" of 10,000 selected
//   rows <= 5 s each, compaction <= 30 s, the files status over 100
//   documents <= 2 s, re-pointing a found document's 10,000 rows <= 5 s.

#include "BenchSupport.h"
#include "DatabaseBench.h"
#include "app/App.h"
#include "database/WDatabase.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"
#include "platform/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

using namespace DatabaseBench;

// Times the window's listing, sorting, trash, compaction and files work on copies of one filled
// database. fill() writes the rows once, and freshWindow() puts a copy in place and opens the
// window on it. A benchmark that changes rows takes a new window in each pass, while those that
// list, sort or read the files status keep one for all passes. Selecting rows, queueing dialog
// answers and closing the window stay outside the timed stretches.
constexpr int kRecords = 100000;
constexpr int kDistinct = 90000; // rows from here on repeat earlier ones
constexpr int kSelected = 10000;

void fill(sqlite3 *db)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "insert into zorv_records (name, category, recordtype, date1, time1, date2, time2, "
                       "description, ZORVtime, filename, filepath, id, color, timezone) values (?, ?, 'event', ?, "
                       "'12:30:00', '', '', 'A text of ordinary length.', '', ?, ?, ?, '1,2,3', '')",
                       -1, &st, nullptr);
    for (int i = 0; i < kRecords; ++i) {
        // Row 90,000 gets k = 0 and so repeats row 0 in all columns but the id, which is taken
        // from i. The last 10,000 rows are copies made in this way.
        const int k = i % kDistinct;
        const QByteArray name = QStringLiteral("Record %1").arg(k).toUtf8();
        const QByteArray cat = QStringLiteral("cat%1").arg(k % 50).toUtf8();
        const QByteArray date = QStringLiteral("%1/%2/%3").arg(k % 4000 - 2000).arg(k % 12 + 1).arg(k % 28 + 1).toUtf8();
        // Each of the ten documents gets 9,000 distinct rows and 1,000 copies, which makes the
        // 10,000 rows that BM_RepointFoundDocument counts on.
        const QByteArray file = QStringLiteral("doc%1").arg(k % 10).toUtf8();
        const QByteArray path = QStringLiteral("/d/doc%1").arg(k % 10).toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, cat.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, file.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, path.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 6, i + 1);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    // The one arg() fills both places marked %1. doc0 to doc9 have records; doc10 to doc99 are
    // listed without any.
    for (int d = 0; d < 100; ++d) {
        const QByteArray row = QStringLiteral("insert into zorv_files values ('doc%1', '/d/doc%1')").arg(d).toUtf8();
        sqlite3_exec(db, row.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// A new default database filled once, then copied into place for each run.
const QString &templateFile()
{
    static const QString path = makeTemplate(fill);
    return path;
}

// The window on a fresh copy, all records listed.
WDatabase *freshWindow()
{
    return windowOnCopyOf(templateFile());
}

// A list shorter than count is selected whole, without an error. Selecting row by row has a cost
// of its own, so the callers pause the timer first.
void selectFirst(ListBox *list, int count)
{
    for (int r = 0; r < count && r < list->ListCount(); ++r)
        list->setSelected(r, true);
}

void BM_ShowAllRecords(benchmark::State &state)
{
    startApplication();
    WDatabase *w = freshWindow();
    for (auto _ : state)
        w->ShowRecords(0);
    state.counters["rows"] = w->listbox1(0)->ListCount();
    state.counters["peak MB"] = BenchSupport::peakMegabytes();
    closeWindow(w);
}
BENCHMARK(BM_ShowAllRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HeadingSortByTimeKey(benchmark::State &state)
{
    startApplication();
    WDatabase *w = freshWindow();
    // The same heading is pressed on the same window, so a later pass starts from the order the
    // last press left.
    for (auto _ : state)
        w->listbox1(0)->PressHeader(1);
    closeWindow(w);
}
BENCHMARK(BM_HeadingSortByTimeKey)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SecondSort(benchmark::State &state)
{
    startApplication();
    WDatabase *w = freshWindow();
    // The first sort is not timed; its column, 5, is the one passed on to SecondSort() below, and
    // the two have to agree.
    w->listbox1(0)->PressHeader(5);
    for (auto _ : state)
        w->SecondSort(0, 5, 8, true);
    closeWindow(w);
}
BENCHMARK(BM_SecondSort)->Unit(benchmark::kMillisecond)->Iterations(3);

// Move to Trash, Move to db, then Move to Trash and Empty, of 10,000 rows.
void BM_TrashRestoreEmpty(benchmark::State &state)
{
    startApplication();
    for (auto _ : state) {
        state.PauseTiming();
        WDatabase *w = freshWindow();
        selectFirst(w->listbox1(0), kSelected);
        // The timer runs in three stretches, for the trash, the restore and the emptying, and the
        // benchmark reports their sum. To hold one step against its own limit, it has to be timed
        // by itself.
        state.ResumeTiming();
        w->_DatabaseTrashRecord_Action();
        state.PauseTiming();
        w->_TrashShow_Action();
        selectFirst(w->listbox1(1), kSelected);
        state.ResumeTiming();
        w->_TrashMovetodb_Action();
        state.PauseTiming();
        w->doshowall();
        w->ShowRecords(0);
        selectFirst(w->listbox1(0), kSelected);
        // Not timed: the restore has taken the rows out of the trash, and this move gives the
        // emptying below its 10,000 rows again.
        w->_DatabaseTrashRecord_Action();
        // The first showing in this pass may have left the flag set, so it is cleared before the
        // trash is shown a second time.
        w->trashshowing = false;
        w->_TrashShow_Action();
        selectFirst(w->listbox1(1), kSelected);
        state.ResumeTiming();
        w->_TrashEmpty_Action();
        state.PauseTiming();
        if (w->listbox1(1)->ListCount() != 0)
            state.SkipWithError("trash not emptied");
        closeWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TrashRestoreEmpty)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Compaction(benchmark::State &state)
{
    startApplication();
    for (auto _ : state) {
        state.PauseTiming();
        WDatabase *w = freshWindow();
        ScriptedDialogs::answerYes(true);
        state.ResumeTiming();
        w->compactDatabase();
        state.PauseTiming();
        // fill() puts nothing in the trash, so the rows counted here are those the compaction
        // moved there. The counter shows -1 if the query gives no record set.
        auto rs = RecordsModule::db->SQLSelect(QStringLiteral("select count(*) as n from deleted_R"));
        state.counters["moved"] = rs ? rs->Field(QStringLiteral("n")).Value().toDouble() : -1;
        closeWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Compaction)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FilesStatus(benchmark::State &state)
{
    startApplication();
    WDatabase *w = freshWindow();
    w->_FilesShow_Action();
    for (auto _ : state)
        w->GetFilesStatus();
    closeWindow(w);
}
BENCHMARK(BM_FilesStatus)->Unit(benchmark::kMillisecond)->Iterations(3);

// Open on a lost document, found elsewhere: its 10,000 rows re-pointed.
void BM_RepointFoundDocument(benchmark::State &state)
{
    startApplication();
    static QTemporaryDir dir;
    const QString found = dir.filePath(QStringLiteral("found.zorv"));
    // The unnamed QFile creates an empty file and closes it at the end of the statement, so the
    // path answered below exists.
    QFile(found).open(QIODevice::WriteOnly);
    for (auto _ : state) {
        state.PauseTiming();
        WDatabase *w = freshWindow();
        w->_FilesShow_Action();
        // The chosen row has to be one of doc0 to doc9; a later document has no records, and there
        // would be nothing to re-point.
        w->ListBoxFC()->setListIndex(0);
        // Both answers, the path and the button, have to be waiting before the action runs, as its
        // dialogs have no user to answer them.
        ScriptedDialogs::answerPath(found);
        ScriptedDialogs::answerButton(MessageDialogButton::Action);
        state.ResumeTiming();
        w->_FilesLaunch_Action();
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RepointFoundDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
