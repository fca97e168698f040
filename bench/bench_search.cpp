// The search and the Found window (Release build, 2 cores):
//   the open timeline of 100,000 events and 100,000 spans with 200-character
//   texts <= 2 s; a recent document of about 30 MB <= 1 s; 100,000 database
//   rows <= 1.5 s; sorting 100,000 Found rows <= 0.5 s; the record text view
//   and Add to Memory at record 100,000 <= 0.3 s; 100,000 Found rows in
//   <= 80 MB.

#include "BenchSupport.h"
#include "DatabaseBench.h"
#include "app/App.h"
#include "database/WDatabase.h"
#include "model/RecordsModule.h"
#include "platform/EventPump.h"
#include "platform/ListBox.h"
#include "platform/ScriptedDialogs.h"
#include "search/WSearch.h"
#include "search/Wfind.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

// Times the search that fills the Found window from an open timeline, a recent document or a
// database, and also the sorting and text view of the rows found. Each benchmark prepares its
// source outside the timed loop, sets the shared search fields of RecordsModule through
// settings(), then runs the search by calling wakeup on Wfind. The row count is read from the list
// before closeFound() takes the window down, so the next benchmark does not start with it open.
constexpr int kRecords = 100000;

void start()
{
    DatabaseBench::startApplication();
}

// A text of about 200 characters; every tenth one holds the word searched.
QString text(int i)
{
    QString t = QStringLiteral("Record %1 tells of a day in the life of a town by the river, of markets and of "
                               "boats that came and went, of weather and harvests, and of people whose names ")
                    .arg(i);
    // With 100,000 records the word is in 10,000 texts (10, 20, ... 100,000), while "river" is in
    // the shared opening and so in every text. The choice of search word thus sets how many rows
    // are found.
    t += i % 10 == 0 ? QStringLiteral("the harbour keeps.") : QStringLiteral("nobody keeps now.");
    return t;
}

// Fills the record arrays directly, with no file read. Records are numbered from 1, so index
// kRecords is written too and the arrays must be redimensioned before the loop.
void fillStore()
{
    using namespace RecordsModule;
    App::initializeAll();
    EventsRedimension(kRecords);
    SpansRedimension(kRecords);
    for (int i = 1; i <= kRecords; ++i) {
        Ename[std::size_t(i)] = QStringLiteral("Event number %1").arg(i);
        Etext[std::size_t(i)] = text(i);
        Estring[std::size_t(i)] = QStringLiteral("2000,01,01,00,00,00");
        Sname[std::size_t(i)] = QStringLiteral("Span number %1").arg(i);
        Stext[std::size_t(i)] = text(i);
        // A span's dates are at index 1 (start) and 2 (end); index 0 stays empty.
        Sstring[std::size_t(i)] = {QString(), QStringLiteral("2000,01,01,00,00,00"), QStringLiteral("2001,01,01,00,00,00")};
    }
    Ecount = kRecords;
    Scount = kRecords;
}

// The three flags choose the sources searched. Names and descriptions are both switched on here,
// so a benchmark that wants descriptions alone must clear searchName after this call, not before.
void settings(const QString &text, bool file, bool recent, bool database)
{
    RecordsModule::searchstringtext = text;
    // The text and its pattern are separate fields and must be set together, or one would still
    // belong to the previous search.
    RecordsModule::searchString = WSearch::pattern(text);
    RecordsModule::searchFile = file;
    RecordsModule::searchRecent = recent;
    RecordsModule::searchDataBase = database;
    RecordsModule::searchName = true;
    RecordsModule::searchDescription = true;
    RecordsModule::searchWholeword = false;
    RecordsModule::searchCaseSensitive = false;
}

void closeFound()
{
    if (Wfind *w = Wfind::Find())
        w->Close();
    // Benchmarks run outside an event loop, so deletions posted with deleteLater would otherwise
    // stay pending; this carries them out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_SearchOpenTimeline(benchmark::State &state)
{
    start();
    fillStore();
    settings(QStringLiteral("harbour"), true, false, false);
    for (auto _ : state)
        Wfind::Instance()->wakeup(false);
    state.counters["rows"] = Wfind::Find()->ListBox1()->ListCount();
    closeFound();
}
BENCHMARK(BM_SearchOpenTimeline)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 Found rows: every event text matches.
void BM_FoundRowsMemory(benchmark::State &state)
{
    start();
    fillStore();
    settings(QStringLiteral("river"), true, false, false);
    RecordsModule::searchName = false;
    // With no spans counted and names left out, only the 100,000 event texts are searched.
    RecordsModule::Scount = 0;
    double grown = 0;
    for (auto _ : state) {
        closeFound();
        // Read after the old window is closed, so that only the new search is measured. Each minor
        // fault counts as one page of 4096 bytes: 20,480 faults give 80 MB. Pages the process
        // already holds do not fault again, which is why a single iteration is run.
        const long before = BenchSupport::minorFaults();
        Wfind::Instance()->wakeup(false);
        grown = double(BenchSupport::minorFaults() - before) * 4096.0 / (1024.0 * 1024.0);
    }
    state.counters["rows"] = Wfind::Find()->ListBox1()->ListCount();
    state.counters["MB touched"] = grown;
    closeFound();
}
BENCHMARK(BM_FoundRowsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SortFoundRows(benchmark::State &state)
{
    start();
    fillStore();
    settings(QStringLiteral("river"), true, false, false);
    RecordsModule::searchName = false;
    Wfind *w = Wfind::Instance();
    w->wakeup(false);
    int column = CellName;
    for (auto _ : state) {
        w->ListBox1()->PressHeader(column);
        // Changing the column each round gives every press a different sort key from the press
        // before.
        column = column == CellName ? CellCount : CellName;
    }
    state.counters["rows"] = w->ListBox1()->ListCount();
    closeFound();
}
BENCHMARK(BM_SortFoundRows)->Unit(benchmark::kMillisecond)->Iterations(4);

// A document of 100,000 events and 100,000 spans with their texts.
const QString &bigDocument()
{
    static QTemporaryDir dir;
    static QString path;
    // The document is written once per process and shared by two benchmarks; the static folder
    // keeps it on disk until exit.
    if (!path.isEmpty())
        return path;
    path = dir.filePath(QStringLiteral("big.zorv"));
    QByteArray b;
    const auto line = [&b](const QString &t) {
        const QByteArray u = t.toUtf8();
        // The length prefix is a single byte, so a line may hold at most 255 bytes. The longest
        // record line here, for span 100,000, has 73.
        b += char(u.size());
        b += u;
    };
    const auto block = [&](const QString &t) {
        const QByteArray u = t.toUtf8();
        // Texts can outgrow a one-byte length, so the size goes ahead as a line of digits: a
        // 180-byte text becomes the byte 3, "180", then the 180 bytes.
        line(QString::number(u.size()));
        b += u;
    };
    line(QStringLiteral("ZORVversion,1.1"));
    line(QStringLiteral("FILETZNIL"));
    line(QString::number(kRecords));
    for (int i = 1; i <= kRecords; ++i)
        line(QStringLiteral("2000,01,01,00,00,00;%1;Event number %1;0,0,0;0").arg(i));
    for (int i = 1; i <= kRecords; ++i)
        block(text(i) + (i == kRecords ? QStringLiteral(" harbour") : QString()));
    for (int i = 1; i <= kRecords; ++i)
        line(QStringLiteral("RECORDNIL"));
    line(QStringLiteral("0"));
    line(QString::number(kRecords));
    for (int i = 1; i <= kRecords; ++i)
        line(QStringLiteral("2000,01,01,00,00,00;2001,01,01,00,00,00;%1;Span number %1;0,0,0;0").arg(i));
    for (int i = 1; i <= kRecords; ++i)
        block(text(i));
    for (int i = 1; i <= kRecords; ++i)
        line(QStringLiteral("RECORDNIL"));
    line(QStringLiteral("0"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return path;
}

void BM_SearchRecentDocument(benchmark::State &state)
{
    start();
    App::initializeAll();
    const QString doc = bigDocument();
    App::RecentFilesSTRINGS.assign(1, doc);
    App::RecentFilesCount = 1;
    RecordsModule::searchNotFirstRecent = false;
    settings(QStringLiteral("harbour"), false, true, false);
    for (auto _ : state)
        Wfind::Instance()->wakeup(false);
    state.counters["rows"] = Wfind::Find()->ListBox1()->ListCount();
    state.counters["MB"] = double(QFile(doc).size()) / (1024.0 * 1024.0);
    closeFound();
}
BENCHMARK(BM_SearchRecentDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

// The last event's text (record 100,000) in the text view, and Add to Memory of it.
void BM_TextViewAndAddToMemoryAtTheLastRecord(benchmark::State &state)
{
    start();
    App::initializeAll();
    const QString doc = bigDocument();
    App::RecentFilesSTRINGS.assign(1, doc);
    App::RecentFilesCount = 1;
    // Only the last event bears this name, so row 0, selected below, is record 100,000.
    settings(QStringLiteral("Event number 100000"), false, true, false);
    Wfind *w = Wfind::Instance();
    w->wakeup(false);
    w->ListBox1()->setListIndex(0);
    for (auto _ : state) {
        w->PBTEXT_Action(); // the text view
        w->PBTEXT_Action(); // back to the list
        w->AddtoMemory();
    }
    state.counters["rows"] = w->ListBox1()->ListCount();
    closeFound();
}
BENCHMARK(BM_TextViewAndAddToMemoryAtTheLastRecord)->Unit(benchmark::kMillisecond)->Iterations(5);

void fillDatabase()
{
    sqlite3 *db = nullptr;
    sqlite3_open(DatabaseBench::defaultFile().toUtf8().constData(), &db);
    // One transaction around all the inserts; otherwise SQLite would commit each row separately,
    // and the set-up would be far slower.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "insert into zorv_records (name, category, recordtype, date1, time1, date2, time2, "
                       "description, ZORVtime, filename, filepath, id, color, timezone) values (?, '', 'event', "
                       "'2000/01/01', '12:30:00', '', '', ?, '', 'doc', '/d/doc', ?, '1,2,3', '')",
                       -1, &st, nullptr);
    for (int i = 1; i <= kRecords; ++i) {
        const QByteArray name = QStringLiteral("Record %1").arg(i).toUtf8();
        const QByteArray description = text(i).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes. Bindings survive sqlite3_reset, while
        // these byte arrays end with each round.
        sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, description.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 3, i);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_SearchDatabase(benchmark::State &state)
{
    start();
    App::initializeAll();
    QFile::remove(DatabaseBench::defaultFile());
    ScriptedDialogs::answerPath(DatabaseBench::defaultFile());
    // The old file has just been removed and fillDatabase() inserts into zorv_records without
    // creating it, so this opening and closing of the window must come first.
    DatabaseBench::closeWindow(WDatabase::Instance());
    fillDatabase();
    // Connected only after the rows are committed and the direct SQLite connection is closed; the
    // window then stays open through all the searches.
    WDatabase *dbw = DatabaseBench::connectDefault();
    settings(QStringLiteral("harbour"), false, false, true);
    for (auto _ : state)
        Wfind::Instance()->wakeup(false);
    state.counters["rows"] = Wfind::Find()->ListBox1()->ListCount();
    closeFound();
    DatabaseBench::closeWindow(dbw);
}
BENCHMARK(BM_SearchDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
