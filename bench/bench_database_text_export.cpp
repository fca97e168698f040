// The text export of 100,000 selected database records (Release build):
//   <= 1 s with the default options, <= 2 s with "Text." (one description
//   read per record), and the line building alone for comparison.

#include "BenchSupport.h"
#include "DatabaseBench.h"
#include "database/TextExportWriter.h"
#include "database/WDatabase.h"
#include "platform/CheckBox.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"
#include "platform/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace DatabaseBench;

constexpr int kRecords = 100000;

// Four events to one span; a description of ordinary length.
void fill()
{
    const char *insert = "insert into zorv_records (name, category, recordtype, date1, time1, date2, time2, "
                         "description, ZORVtime, filename, filepath, id, color, timezone) values (?, ?, ?, ?, "
                         "'12:30:00', ?, ?, 'A text of ordinary length, with a few words in it.', '', 'doc', '', ?, "
                         "'1,2,3', '')";
    insertRows(defaultFile(), insert, kRecords, [](sqlite3_stmt *st, int i) {
        const bool span = i % 5 == 0;
        const QByteArray name = QStringLiteral("Record %1").arg(i).toUtf8();
        const QByteArray cat = QStringLiteral("cat%1").arg(i % 50).toUtf8();
        const QByteArray date = QStringLiteral("%1/%2/%3")
                                    .arg(i % 4000 - 2000)
                                    .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                    .toUtf8();
        const QByteArray end = span ? QStringLiteral("%1/12/31").arg(i % 4000 - 1999).toUtf8() : QByteArray();
        sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, cat.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, span ? "span" : "event", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, end.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, span ? "08:00:00" : "", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 7, i + 1);
    });
}

// The window on a new default database with the records, all selected, in
// the export mode.
WDatabase *filledWindow()
{
    QFile::remove(defaultFile());
    ScriptedDialogs::answerPath(defaultFile());
    closeWindow(WDatabase::Instance());
    fill();
    WDatabase *w = connectDefault();
    w->_DatabaseExport_Action();
    // One selection of every row, as a shift-click or Select All makes it:
    // selecting the rows one by one merges each into the selection and lets
    // the window count it after each, which is quadratic and took minutes.
    w->listbox1(0)->findChild<QAbstractItemView *>()->selectAll();
    ScriptedDialogs::clear();
    return w;
}

void runExport(benchmark::State &state, bool text, bool macRoman)
{
    startApplication();
    WDatabase *w = filledWindow();
    w->CBtext()->setValue(text);
    w->RBencodeExport(macRoman ? 0 : 1)->setValue(true);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("export.txt"));
    for (auto _ : state) {
        ScriptedDialogs::answerPath(out);
        w->PBexport_Action();
    }
    state.counters["rows"] = w->listbox1(0)->SelCount();
    state.counters["MB"] = static_cast<double>(QFileInfo(out).size()) / 1e6;
    state.counters["message boxes"] = double(std::count_if(ScriptedDialogs::shown().begin(), ScriptedDialogs::shown().end(),
                                                           [](const ShownDialog &d) { return d.kind == ShownDialog::Kind::MessageBox; }));
    state.counters["peak MB"] = BenchSupport::peakMegabytes();
    closeWindow(w);
}

void BM_ExportDefaultOptions(benchmark::State &state)
{
    runExport(state, false, false);
}
BENCHMARK(BM_ExportDefaultOptions)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportWithText(benchmark::State &state)
{
    runExport(state, true, false);
}
BENCHMARK(BM_ExportWithText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportWithTextInMacRoman(benchmark::State &state)
{
    runExport(state, true, true);
}
BENCHMARK(BM_ExportWithTextInMacRoman)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every column: category, file, twelve-hour clock, tags and text.
void BM_LineBuildingAllColumns(benchmark::State &state)
{
    TextExportOptions o;
    o.category = o.file = o.tags = o.text = true;
    o.clock = 1;
    const TextExportWriter writer(o);
    const TextExportRow row{"Record 1", "1969/07/16", "13:32:00", "1969/07/24", "16:50:35", "cat1", "doc"};
    const QString description = QStringLiteral("A text of ordinary length, with a few words in it.");
    for (auto _ : state) {
        for (int i = 0; i < kRecords; ++i)
            benchmark::DoNotOptimize(writer.recordLine(row, description));
    }
}
BENCHMARK(BM_LineBuildingAllColumns)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
