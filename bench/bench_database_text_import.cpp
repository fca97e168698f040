// The text import of the database window on a 100,000-line file into a
// database of 100,000 records (Release build):
//   "Read" (count and field list) <= 0.5 s; "Check (c)" building and
//   checking all rows <= 4 s; inserting 100,000 "OK" rows in one
//   transaction <= 3 s; the whole import <= 10 s, peak memory <= 300 MB.
// The row check alone is measured too, without the list around it.

#include "BenchSupport.h"
#include "DatabaseBench.h"
#include "database/DBEditRecs.h"
#include "database/ImportRowCheck.h"
#include "database/WDatabase.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextField.h"
#include "platform/CheckBox.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace DatabaseBench;

constexpr int kLines = 100000;

// Lines as the export writes them with Time, Join and End Dates, and the
// category and text columns.
const QString &textFile()
{
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty())
        return path;
    path = dir.filePath(QStringLiteral("records.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray block;
    for (int i = 0; i < kLines; ++i) {
        const int year = i % 4000 - 1999, month = i % 12 + 1, day = i % 28 + 1;
        block += QStringLiteral("Record %1\tcat%2\t%3/%4/%5 %6:%7:00\t%3/%4/%5 23:59:59\tA text of ordinary length.\n")
                     .arg(i)
                     .arg(i % 50)
                     .arg(year)
                     .arg(month, 2, 10, QLatin1Char('0'))
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(i % 24, 2, 10, QLatin1Char('0'))
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .toUtf8();
    }
    f.write(block);
    return path;
}

// A default database holding 100,000 records, made once and copied for each window.
const QString &templateDatabase()
{
    static const QString path = makeTemplate([](sqlite3 *db) {
        sqlite3_exec(db,
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                     "INSERT INTO zorv_records (name, category, recordtype, date1, time1, description, ZORVtime, "
                     "filename, filepath, id, color, timezone) SELECT 'Stored ' || i, 'cat' || (i % 50), 'event', "
                     "(i % 3000) || '/01/01', '12:00:00', 'text', '', 'stored', '', i, '1,2,3', '' FROM n; "
                     "UPDATE prefs SET count = 100000; "
                     "INSERT INTO zorv_categories (name) SELECT DISTINCT category FROM zorv_records;",
                     nullptr, nullptr, nullptr);
    });
    return path;
}

// The window on a fresh copy of the database, in import mode, with the
// options of the file above; the record chooser answers "imported".
WDatabase *importWindow()
{
    WDatabase *w = windowOnCopyOf(templateDatabase());
    w->_DatabaseImport_Action();
    w->RB1(1)->setValue(true);
    w->CBijoin()->setValue(true);
    w->EFstartrecord()->setText(QStringLiteral("1"));
    w->Efnumberofrecords()->setText(QStringLiteral("999999"));
    Window::setModalHook([](Window *win) {
        if (auto *chooser = dynamic_cast<DBEditRecs *>(win)) {
            chooser->systemActivated();
            chooser->EditField1()->setText(QStringLiteral("imported"));
            chooser->PushButton1(0)->click();
        }
    });
    ScriptedDialogs::clear();
    return w;
}

void readAndMap(WDatabase *w)
{
    ScriptedDialogs::answerPath(textFile());
    w->PBopentextfile_Action();
    const char *fields[] = {"name", "category", "datetime1", "datetime2", "text"};
    for (int row = 0; row < 5; ++row) {
        w->ListBox2()->setListIndex(row);
        w->MarkField(QString::fromLatin1(fields[row]));
    }
}

int okRows(const ListBox *list)
{
    int ok = 0;
    for (int r = 0; r < list->ListCount(); ++r)
        ok += list->Cell(r, list->ColumnCount() - 3) == QLatin1String("OK");
    return ok;
}

void BM_ImportRead(benchmark::State &state)
{
    startApplication();
    WDatabase *w = importWindow();
    textFile();
    for (auto _ : state) {
        ScriptedDialogs::answerPath(textFile());
        w->PBopentextfile_Action();
    }
    state.counters["fields"] = w->ListBox2()->ListCount();
    closeWindow(w);
}
BENCHMARK(BM_ImportRead)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ImportCheck(benchmark::State &state)
{
    startApplication();
    WDatabase *w = importWindow();
    readAndMap(w);
    for (auto _ : state)
        w->PBchecktext_Action();
    state.counters["OK rows"] = okRows(w->ListBox2());
    closeWindow(w);
}
BENCHMARK(BM_ImportCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

// The row check alone over the rows' cells, as the check reads them.
void BM_RowCheckCore(benchmark::State &state)
{
    startApplication();
    std::vector<QStringList> rows;
    QFile f(textFile());
    f.open(QIODevice::ReadOnly);
    while (!f.atEnd())
        rows.push_back(QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char('\t')));
    ImportCheckOptions o;
    o.join = true;
    o.datetime1 = 3;
    o.datetime2 = 4;
    const ImportRowCheck check(o);
    int ok = 0;
    for (auto _ : state) {
        for (const QStringList &row : rows)
            ok += check.check([&](int c) { return row.value(c - 1); }).status == QLatin1String("OK");
    }
    state.counters["OK rows"] = ok / double(state.iterations());
}
BENCHMARK(BM_RowCheckCore)->Unit(benchmark::kMillisecond)->Iterations(3);

// One import on a fresh window; only the steps named by timed are timed.
void importOnce(benchmark::State &state, bool timeReading)
{
    state.PauseTiming();
    WDatabase *w = importWindow();
    if (timeReading)
        state.ResumeTiming();
    readAndMap(w);
    w->PBchecktext_Action();
    state.counters["OK rows"] = okRows(w->ListBox2());
    if (!timeReading)
        state.ResumeTiming();
    w->PBimport_Action();
    state.PauseTiming();
    if (w->ListBox2()->ListCount() != 0)
        state.SkipWithError("rows left after the import");
    closeWindow(w);
    state.ResumeTiming();
}

void BM_ImportInsert(benchmark::State &state)
{
    startApplication();
    for (auto _ : state)
        importOnce(state, false);
}
BENCHMARK(BM_ImportInsert)->Unit(benchmark::kMillisecond)->Iterations(2);

// Read, mapping, Check (c) and insertion; run it alone for its peak memory.
void BM_WholeImport(benchmark::State &state)
{
    startApplication();
    for (auto _ : state)
        importOnce(state, true);
    state.counters["peak MB"] = BenchSupport::peakMegabytes();
}
BENCHMARK(BM_WholeImport)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
