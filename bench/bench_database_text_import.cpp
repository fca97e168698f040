// The text import of the database window on a 100,000-line file into a
// database of 100,000 records (Release build):
//   "Read" (count and field list) <= 0.5 s; "Check (c)" building and
//   checking all rows <= 4 s; inserting 100,000 "OK" rows in one
//   transaction <= 3 s; the whole import <= 10 s, peak memory <= 300 MB.
// The row check alone is measured too, without the list around it.
// Each is measured on numeric dates ("1999/03/05", argument 0) and on dates
// with month names ("1999 March 05", argument 1), which go through the
// month-name normalisation.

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
#include "platform/PopupMenu.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace DatabaseBench;

constexpr int kLines = 100000;

// Lines as the export writes them with Time, Join and End Dates, and the
// category and text columns; with monthNames the dates name their month
// ("1999 March 05") instead of numbering it.
const QString &textFile(bool monthNames)
{
    static QTemporaryDir dir;
    static QString paths[2];
    QString &path = paths[monthNames];
    if (!path.isEmpty())
        return path;
    path = dir.filePath(monthNames ? QStringLiteral("names.txt") : QStringLiteral("records.txt"));
    static const char *const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray block;
    for (int i = 0; i < kLines; ++i) {
        const int year = i % 4000 - 1999, month = i % 12 + 1, day = i % 28 + 1;
        const QString date = monthNames ? QStringLiteral("%1 %2 %3")
                                              .arg(year)
                                              .arg(QLatin1String(names[month - 1]))
                                              .arg(day, 2, 10, QLatin1Char('0'))
                                        : QStringLiteral("%1/%2/%3")
                                              .arg(year)
                                              .arg(month, 2, 10, QLatin1Char('0'))
                                              .arg(day, 2, 10, QLatin1Char('0'));
        block += QStringLiteral("Record %1\tcat%2\t%3 %4:%5:00\t%3 23:59:59\tA text of ordinary length.\n")
                     .arg(i)
                     .arg(i % 50)
                     .arg(date)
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
WDatabase *importWindow(bool monthNames)
{
    WDatabase *w = windowOnCopyOf(templateDatabase());
    w->_DatabaseImport_Action();
    w->RB1(1)->setValue(true);
    if (monthNames)
        w->PMisep()->setListIndex(4); // "{jan, feb, ..., dec}"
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

void readAndMap(WDatabase *w, bool monthNames)
{
    ScriptedDialogs::answerPath(textFile(monthNames));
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
    WDatabase *w = importWindow(false);
    textFile(false);
    for (auto _ : state) {
        ScriptedDialogs::answerPath(textFile(false));
        w->PBopentextfile_Action();
    }
    state.counters["fields"] = w->ListBox2()->ListCount();
    closeWindow(w);
}
BENCHMARK(BM_ImportRead)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ImportCheck(benchmark::State &state)
{
    startApplication();
    const bool monthNames = state.range(0) == 1;
    WDatabase *w = importWindow(monthNames);
    readAndMap(w, monthNames);
    for (auto _ : state)
        w->PBchecktext_Action();
    state.counters["OK rows"] = okRows(w->ListBox2());
    closeWindow(w);
}
BENCHMARK(BM_ImportCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The row check alone over the rows' cells, as the check reads them.
void BM_RowCheckCore(benchmark::State &state)
{
    startApplication();
    std::vector<QStringList> rows;
    const bool monthNames = state.range(0) == 1;
    QFile f(textFile(monthNames));
    f.open(QIODevice::ReadOnly);
    while (!f.atEnd())
        rows.push_back(QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char('\t')));
    ImportCheckOptions o;
    o.join = true;
    o.datetime1 = 3;
    o.datetime2 = 4;
    o.separator = monthNames ? 4 : 0;
    ImportRowCheck check(o);
    int ok = 0;
    for (auto _ : state) {
        for (const QStringList &row : rows)
            ok += check.check([&](int c) { return row.value(c - 1); }).status == QLatin1String("OK");
    }
    state.counters["OK rows"] = ok / double(state.iterations());
}
BENCHMARK(BM_RowCheckCore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// One import on a fresh window; only the steps named by timed are timed.
void importOnce(benchmark::State &state, bool timeReading)
{
    const bool monthNames = state.range(0) == 1;
    state.PauseTiming();
    WDatabase *w = importWindow(monthNames);
    if (timeReading)
        state.ResumeTiming();
    readAndMap(w, monthNames);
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
BENCHMARK(BM_ImportInsert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// Read, mapping, Check (c) and insertion; run it alone for its peak memory.
void BM_WholeImport(benchmark::State &state)
{
    startApplication();
    for (auto _ : state)
        importOnce(state, true);
    state.counters["peak MB"] = BenchSupport::peakMegabytes();
}
BENCHMARK(BM_WholeImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
