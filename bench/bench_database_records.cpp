// The open timeline into and out of the database, and the record editor
// panel, at size (Release build):
//   "Add File to db" of a 100,000-record document <= 10 s new, <= 15 s as
//   an update; "Add Selection" of 10,000 rows <= 5 s; an editor Save or
//   Update with the list refill over 100,000 records <= 1.5 s;
//   "EditAble Records" over 100,000 records <= 2 s.

#include "BenchSupport.h"
#include "DatabaseBench.h"
#include "app/App.h"
#include "database/WDatabase.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/FolderItem.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextField.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace DatabaseBench;

// Fills the timeline in memory with a large document, stores it through the database window and
// times the ways between them: adding, updating, loading a selection back, and the editor panel.
// The set-up functions build on one another: emptyWindow(), then filledWindow(), then
// editableWindow(). The document lives in globals of RecordsModule and App, so what one step
// leaves there is what the next one stores. The benchmarks leave their window open; the next
// emptyWindow() closes it before it deletes the file.
constexpr int kEvents = 80000;
constexpr int kSpans = 20000;
constexpr int kSelected = 10000;

// i = 1 gives "-1999,02,02,01,00,00". Year, month, day and hour wrap separately, and days stop at
// 28 so that the date fits any month.
QString dateString(int i)
{
    return QStringLiteral("%1,%2,%3,%4,00,00")
        .arg(i % 4000 - 2000)
        .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
        .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
        .arg(i % 24, 2, 10, QLatin1Char('0'));
}

// 80,000 events and 20,000 spans in 50 categories of each; one record in a
// hundred has two media entries.
void fillDocument()
{
    using namespace RecordsModule;
    resetToEmptyDocument();
    // The arrays are filled from index 1 up to and including the count, so this has to come first
    // and make that last index valid.
    EventsRedimension(kEvents);
    SpansRedimension(kSpans);
    EventCategoriesRedimension(60);
    SpanCategoriesRedimension(60);
    ECategoryCount = ScategoryCount = 50;
    for (int c = 1; c <= 50; ++c)
        Ecategorys[std::size_t(c)] = SCategorys[std::size_t(c)] = QStringLiteral("category %1").arg(c);
    for (int j = 1; j <= kEvents; ++j) {
        const auto i = std::size_t(j);
        Ename[i] = QStringLiteral("Event %1").arg(j);
        Etext[i] = QStringLiteral("A text of ordinary length for event %1.").arg(j);
        Estring[i] = dateString(j);
        // Runs through 0 to 50: event 50 gets 50 and event 51 gets 0, an index the category loop
        // above leaves unnamed.
        Ecategory[i] = j % 51;
        if (j % 100 == 0) {
            const QString key = QStringLiteral("E%1").arg(j);
            MediaDic.SetValue(key, QStringLiteral("01,01,00,00;p\ta.jpg\t\ts\tb.aif"));
            // The key joins the record key, the letter and the file name from the MediaDic value:
            // event 100 gets "E100pa.jpg" here and "E100sb.aif" below.
            getfileinfodic.SetValue(key + QStringLiteral("pa.jpg"), QStringLiteral("/m/a.jpg"));
            getfileinfodic.SetValue(key + QStringLiteral("sb.aif"), QStringLiteral("/m/b.aif"));
        }
    }
    for (int l = 1; l <= kSpans; ++l) {
        const auto i = std::size_t(l);
        Sname[i] = QStringLiteral("Span %1").arg(l);
        Stext[i] = QStringLiteral("A text of ordinary length for span %1.").arg(l);
        // Index 0 stays empty, 1 holds the start and 2 the end: span 1 runs from
        // "-1999,02,02,01,00,00" to "-1998,03,03,02,00,00".
        Sstring[i] = {QString(), dateString(l), dateString(l + 1)};
        Scategory[i] = l % 51;
    }
    Ecount = kEvents;
    Scount = kSpans;
}

// A new, empty default database and the window on it.
WDatabase *emptyWindow()
{
    if (WDatabase *open = WDatabase::Find())
        closeWindow(open);
    QFile::remove(defaultFile());
    App::databaseexists = false;
    ScriptedDialogs::answerPath(defaultFile());
    WDatabase *w = WDatabase::Instance();
    ScriptedDialogs::clear();
    return w;
}

QTemporaryDir &documents()
{
    static QTemporaryDir dir;
    return dir;
}

// The big document as a saved file the database does (not) list yet.
void asSavedFile(bool listed)
{
    const QString path = documents().filePath(QStringLiteral("big.zorv"));
    QFile file(path);
    // Opening creates the file empty; the records stay in memory. The path is the same on each
    // call, so an update names the document stored before.
    file.open(QIODevice::WriteOnly);
    App::f = std::make_shared<FolderItem>(path);
    App::databasefilecode = 1;
    App::databaseHasFile = listed;
}

// The window with the big document stored in it.
WDatabase *filledWindow()
{
    WDatabase *w = emptyWindow();
    fillDocument();
    asSavedFile(false);
    w->AddFileToDB();
    return w;
}

// Gives -1 when the query returns no record set. No expected count equals that, so the callers'
// comparison fails in this case too. IdxField() counts from 1.
int rowCount(const char *table)
{
    auto rs = RecordsModule::db->SQLSelect(QStringLiteral("select count(*) from ") + QLatin1String(table));
    if (!rs)
        return -1;
    rs->MoveFirst();
    return rs->IdxField(1).IntegerValue();
}

void BM_AddFileToDB_New(benchmark::State &state)
{
    startApplication();
    fillDocument();
    for (auto _ : state) {
        state.PauseTiming();
        WDatabase *w = emptyWindow();
        asSavedFile(false);
        state.ResumeTiming();
        w->AddFileToDB();
        state.PauseTiming();
        if (rowCount("zorv_records") != kEvents + kSpans)
            state.SkipWithError("records missing");
        state.ResumeTiming();
    }
    state.counters["rows"] = rowCount("zorv_records");
}
BENCHMARK(BM_AddFileToDB_New)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AddFileToDB_Update(benchmark::State &state)
{
    startApplication();
    WDatabase *w = filledWindow();
    for (auto _ : state) {
        App::databaseHasFile = true;
        w->AddFileToDB();
    }
    // An update that added rows instead of replacing them would leave more than 100,000 here.
    if (rowCount("zorv_records") != kEvents + kSpans)
        state.SkipWithError("records missing");
    state.counters["rows"] = rowCount("zorv_records");
}
BENCHMARK(BM_AddFileToDB_Update)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AddSelection(benchmark::State &state)
{
    startApplication();
    WDatabase *w = filledWindow();
    ListBox *pane = w->listbox1(0);
    for (auto _ : state) {
        state.PauseTiming();
        // filledWindow() leaves the big document in memory; it has to go, or the count checked
        // below would include its 100,000 records.
        RecordsModule::resetToEmptyDocument();
        App::f.reset();
        pane->setListIndex(-1);
        // With 100,000 rows the step is 10, which selects rows 0, 10 and so on to 99,990, exactly
        // kSelected of them. The pane has to list at least kSelected rows: with fewer the step
        // would be 0 and the loop would not end.
        for (int r = 0; r < pane->ListCount(); r += pane->ListCount() / kSelected)
            pane->setSelected(r, true);
        state.ResumeTiming();
        w->AddSelectionToTimeline();
        state.PauseTiming();
        if (RecordsModule::Ecount + RecordsModule::Scount != kSelected)
            state.SkipWithError("rows not added");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddSelection)->Unit(benchmark::kMillisecond)->Iterations(2);

// The big document stored under a memory-file name, so every row is editable.
WDatabase *editableWindow()
{
    WDatabase *w = filledWindow();
    RecordsModule::db->SQLExecute(QStringLiteral("update zorv_records set filepath = ''"));
    RecordsModule::db->Commit();
    return w;
}

// Save (isNew) or Update of record 1, each with the refill of both panes.
void editorStore(benchmark::State &state, bool isNew)
{
    startApplication();
    WDatabase *w = editableWindow();
    w->_DatabaseSHOWEDITABLES_Action();
    for (auto _ : state) {
        state.PauseTiming();
        // The fields, the record id and the caption are set again before each pass, so that a pass
        // does not depend on what the last action left in the panel.
        w->EFY1()->setText(QStringLiteral("1999"));
        w->efdbfile()->setText(QStringLiteral("notes"));
        w->theRECORDid = QStringLiteral("1");
        w->PBsavedbedit()->setText(isNew ? QStringLiteral("Save") : QStringLiteral("Update"));
        state.ResumeTiming();
        w->PBsavedbedit_Action();
    }
    state.counters["rows"] = w->listbox1(1)->ListCount();
}

void BM_EditorSave(benchmark::State &state)
{
    editorStore(state, true);
}
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EditorUpdate(benchmark::State &state)
{
    editorStore(state, false);
}
BENCHMARK(BM_EditorUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EditableRecords(benchmark::State &state)
{
    startApplication();
    WDatabase *w = editableWindow();
    for (auto _ : state) {
        // Cleared before each call so that a later pass starts with the same flag value as the
        // first.
        w->EditisOpened = false;
        w->_DatabaseSHOWEDITABLES_Action();
    }
    state.counters["rows"] = w->listbox1(1)->ListCount();
}
BENCHMARK(BM_EditableRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
