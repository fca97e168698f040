/*
 * Builds and reads small SQLite files through the C API, so tests can set up or check a database
 * without the program's own database code. makeOld only collects statements as text and hands them
 * to exec, which runs them in order over one connection. value opens its own read-only connection
 * for one query, so it sees committed data only.
 */
#pragma once
// Old timeline databases made with SQLite directly, as older versions of
// the program left them: columns declared "string" (numeric to SQLite),
// old time keys, and the settings rows.

#include <QString>
#include <QStringList>
#include <sqlite3.h>

namespace DatabaseFixture {

// Runs statements on the file, making it when missing; false on any error.
inline bool exec(const QString &path, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    // Once a statement fails, ok stays false and the && skips all the rest, so statements may rely
    // on those before them.
    bool ok = true;
    for (const QString &s : statements)
        ok = ok && sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// One text value of a query's first row ("" when none).
inline QString value(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    QString out;
    // Opened read-only, a missing file is not created by asking about it; the answer is then the
    // empty text.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW) {
            // All columns of the first row are taken, joined by "|". A NULL cell gives a null
            // pointer, which fromUtf8 turns into an empty text: a row of 1, NULL and 'a' reads
            // "1||a", so NULL and '' look alike here.
            QStringList cells;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                cells << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
            out = cells.join(QLatin1Char('|'));
        }
        // The statement must be finalized before the close, as sqlite3_close refuses a connection
        // that still has one. After a failed prepare st is null, which finalize accepts.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// A database of the given version (1 to 3) with an AD and a BC record in
// both record tables, each with an old key, and a text that looks numeric.
inline bool makeOld(const QString &path, int version, int rows = 1)
{
    // Both record tables share this column list; only version 3 and up has the timezone column.
    // The description '1.50' goes into a "string" column, which SQLite treats as numeric, so it is
    // stored as the number 1.5 and its trailing zero is gone.
    const QString records = QStringLiteral(
        "(name varchar, category varchar, recordtype varchar, date1 varchar, time1 varchar, date2 varchar, "
        "time2 varchar, description string, ZORVtime varchar, filename varchar, filepath string, id integer, "
        "color varchar%1)")
                                .arg(version >= 3 ? QStringLiteral(", timezone string") : QString());
    // No "if not exists" here: on a file that already has these tables the first statement fails
    // and makeOld returns false. Tests need a fresh path.
    QStringList s{
        "create table zorv_categories(name varchar)",
        "create table zorv_records" + records,
        "create table tabrefs(t1 integer, t2 integer, t3 integer, t4 integer, t5 integer, t6 integer, t7 integer, "
        "t8 integer, t9 integer)",
        "create table deleted_R" + records,
        "create table mediadic(id integer, content string)",
        "create table mediacontent(id integer, m_id integer, mediapath string)",
        "create table zorv_files(filename varchar, filepath varchar)",
        "create table prefs(count integer, BT integer, BL integer, BW integer, BH integer, ET integer, EL integer, "
        "EW integer, EH integer, GH boolean, GV boolean, TS integer, TF varchar, version double)",
        "create table ex_im(CBtitle boolean, CBtime boolean, CBjoin boolean, CBcat boolean, CBfile boolean, CBtext "
        "boolean, CBetag boolean, CBenddates boolean, PMeventD2 integer, PMedateformat integer, CBepad boolean, CBeBC "
        "boolean, EFeBCtag varchar, PMeseperator integer, PMeclock integer, CBijoin boolean, CBibctag boolean, "
        "EFibctag varchar, PMdateformat integer, CBshortYear boolean, PMclock integer, PMisep integer, PM2digit "
        "integer, CBemptyfields boolean, EFstartrecord varchar, EFnumberofrecords varchar)",
        "insert into tabrefs values (-1,-1,-1,-1,-1,-1,-1,-1,-1)",
        QStringLiteral("insert into prefs values (%1, 40, 30, 640, 400, 100, 100, 520, 180, 0, 0, 12, 'System', %2)")
            .arg(rows * 4)
            .arg(version),
        "insert into ex_im values (0,1,1,0,0,0,0,1,0,0,1,0,'BC',NULL,0,0,0,'B.C.',0,0,0,0,0,1,'1','99')",
        "insert into mediadic values (1, '01,00,00,00;p\t\tpic')",
        "insert into mediacontent values (1, 1, '/tmp/pic.png')",
        "BEGIN",
    };
    for (int i = 0; i < rows; ++i) {
        for (const char *table : {"zorv_records", "deleted_R"}) {
            // Each pass uses four ids, two per table, so none repeats across the tables: pass 0
            // gives 1 and 2 to zorv_records and 3 and 4 to deleted_R, pass 1 gives 5 and 6, then 7
            // and 8. The count written to prefs is rows * 4 and equals the highest id; change both
            // together.
            const int id = i * 4 + (QLatin1String(table) == QLatin1String("zorv_records") ? 1 : 3);
            s << QStringLiteral("insert into %1 (name, recordtype, date1, time1, description, ZORVtime, filename, id) "
                                "values ('start', 'event', '-1/12/31', '23:59:59', '1.50', 'old', 'f', %2)")
                     .arg(QLatin1String(table))
                     .arg(id)
              << QStringLiteral("insert into %1 (name, recordtype, date1, time1, description, ZORVtime, filename, id) "
                                "values ('a year BC', 'span', '-2/12/31', '23:59:59', 'text', 'old', 'f', %2)")
                     .arg(QLatin1String(table))
                     .arg(id + 1);
        }
    }
    // exec stops at the first failure, so a failed insert means COMMIT is never reached and
    // closing the connection rolls the records back. The tables and settings made before BEGIN
    // stay in the file.
    s << "COMMIT";
    return exec(path, s);
}

} // namespace DatabaseFixture
