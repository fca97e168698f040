// The timeline database with 100,000 records and 10,000 in the trash, made
// as an older version of the program left it (version 3, "string" columns,
// old keys): the migration to version 4 with its copy must take at most
// 10 s and its key recompute at most 3 s; a later connection with the
// stored settings at most 1 s; "db info" at most 0.5 s (Release build).

#include "BenchSupport.h"
#include "DatabaseBench.h"
#include "app/App.h"
#include "app/Startup.h"
#include "database/WDatabase.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

using namespace DatabaseBench;

// Times four jobs on a database in the old layout: the migration on connecting, the key recompute,
// a later connection and the info action. templateFile() builds that database once through the
// SQLite C API, placeTemplate() copies it over the default file, and connectDefault() opens a
// window on the copy. A window has to be closed before its file is replaced or connected again.
// Preparation and checks run before the loop or with the timer paused.
constexpr int kRecords = 100000;
constexpr int kTrash = 10000;

void run(sqlite3 *db, const char *sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The table name is joined into the SQL because SQLite cannot bind an identifier, so it has to be
// a literal from this file. One prepared statement serves all rows. The caller opens the
// transaction, without which SQLite would commit after each insert.
void insertRows(sqlite3 *db, const char *table, int count, int firstId)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QByteArray("insert into ") + table
                           + " (name, category, recordtype, date1, time1, date2, time2, description, ZORVtime, "
                             "filename, filepath, id, color, timezone) values (?, 'cat', 'span', ?, '12:30:00', ?, "
                             "'08:00:00', 'A text of ordinary length about this record.', 'old', 'doc', '/d/doc', ?, "
                             "'1,2,3', '')";
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = QStringLiteral("Record %1").arg(i).toUtf8();
        // Years run from -2000 to 1999 and days stop at 28, so the day exists in any month. For i
        // = 2000 the text is "0/09/13": month and day are padded, the year is not.
        const QByteArray date = QStringLiteral("%1/%2/%3").arg(i % 4000 - 2000).arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0')).toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, since the byte arrays end with this
        // pass of the loop.
        sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 4, firstId + i);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// The version-3 file, made once and copied into place for each run.
const QString &templateFile()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    // Static, so the folder lasts until the program ends and the file stays there for later
    // copies.
    static QTemporaryDir dir;
    path = dir.filePath(QStringLiteral("v3.sqlite"));
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // SQLite has no type named "string" and gives such a column numeric affinity: a text that
    // looks like a number is stored as a number, while one such as "/d/doc" stays text.
    const char *records = "(name varchar, category varchar, recordtype varchar, date1 varchar, time1 varchar, date2 "
                          "varchar, time2 varchar, description string, ZORVtime varchar, filename varchar, filepath "
                          "string, id integer, color varchar, timezone string)";
    for (const char *t : {"zorv_records", "deleted_R"})
        run(db, (QByteArray("create table ") + t + records).constData());
    run(db, "create table zorv_categories(name varchar)");
    run(db, "create table zorv_files(filename varchar, filepath varchar)");
    run(db, "create table mediadic(id integer, content string)");
    run(db, "create table mediacontent(id integer, m_id integer, mediapath string)");
    run(db, "create table tabrefs(t1 integer, t2 integer, t3 integer, t4 integer, t5 integer, t6 integer, t7 integer, "
            "t8 integer, t9 integer)");
    run(db, "create table prefs(count integer, BT integer, BL integer, BW integer, BH integer, ET integer, EL integer, "
            "EW integer, EH integer, GH boolean, GV boolean, TS integer, TF varchar, version double)");
    run(db, "create table ex_im(CBtitle boolean, CBtime boolean, CBjoin boolean, CBcat boolean, CBfile boolean, CBtext "
            "boolean, CBetag boolean, CBenddates boolean, PMeventD2 integer, PMedateformat integer, CBepad boolean, "
            "CBeBC boolean, EFeBCtag varchar, PMeseperator integer, PMeclock integer, CBijoin boolean, CBibctag "
            "boolean, EFibctag varchar, PMdateformat integer, CBshortYear boolean, PMclock integer, PMisep integer, "
            "PM2digit integer, CBemptyfields boolean, EFstartrecord varchar, EFnumberofrecords varchar)");
    run(db, "insert into tabrefs values (-1,-1,-1,-1,-1,-1,-1,-1,-1)");
    // 110000 is kRecords plus kTrash, the highest id inserted below, and the last value, 3, is the
    // version. If either constant changes, this literal has to follow.
    run(db, "insert into prefs values (110000, 40, 30, 640, 400, 100, 100, 520, 180, 0, 0, 12, 'System', 3)");
    run(db, "insert into ex_im values (0,1,1,0,0,0,0,1,0,0,1,0,'BC',NULL,0,0,0,'B.C.',0,0,0,0,0,1,'1','99')");
    run(db, "BEGIN");
    insertRows(db, "zorv_records", kRecords, 1);
    insertRows(db, "deleted_R", kTrash, kRecords + 1);
    run(db, "COMMIT");
    sqlite3_close(db);
    return path;
}

// QFile::copy() does not overwrite, so the old files have to go first. The wildcard also takes
// files whose names go on after "ZORVdatabase", such as a copy left beside the database.
void placeTemplate()
{
    const QDir docs = QFileInfo(defaultFile()).dir();
    for (const QString &name : docs.entryList(QStringList{"ZORVdatabase*"}, QDir::Files))
        QFile::remove(docs.filePath(name));
    QFile::copy(templateFile(), defaultFile());
}

void BM_MigrateToVersion4(benchmark::State &state)
{
    startApplication();
    for (auto _ : state) {
        state.PauseTiming();
        // A migrated file would not migrate again, so each pass needs the old one back.
        placeTemplate();
        state.ResumeTiming();
        WDatabase *w = connectDefault();
        state.PauseTiming();
        // SkipWithError() marks the run as failed but does not leave the scope, so the window
        // below is closed either way.
        if (!App::weareconnected || w->theversion != 4)
            state.SkipWithError("not migrated");
        closeWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MigrateToVersion4)->Unit(benchmark::kMillisecond)->Iterations(3);

// The key recompute alone: the step to version 2 on a connected file.
void BM_KeyRecompute(benchmark::State &state)
{
    startApplication();
    placeTemplate();
    // This connection is not timed and already takes the file to version 4, so the timed
    // updatedb() calls work on a migrated file, with no new template between passes.
    WDatabase *w = connectDefault();
    for (auto _ : state)
        w->updatedb();
    closeWindow(w);
}
BENCHMARK(BM_KeyRecompute)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ConnectWithStoredSettings(benchmark::State &state)
{
    startApplication();
    placeTemplate();
    closeWindow(connectDefault()); // migrated once
    for (auto _ : state) {
        WDatabase *w = connectDefault();
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConnectWithStoredSettings)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DbInfo(benchmark::State &state)
{
    startApplication();
    placeTemplate();
    WDatabase *w = connectDefault();
    for (auto _ : state) {
        w->_Controldbinfo_Action();
        ScriptedDialogs::clear();
    }
    closeWindow(w);
}
BENCHMARK(BM_DbInfo)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
