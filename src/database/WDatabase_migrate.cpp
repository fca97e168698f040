// The schema steps: version 2 (time keys written anew), version 3 (the
// column timezone), version 4 (keys recomputed with the mended record
// seconds, text columns, indexes). Each step is one transaction: a failure
// leaves the database, its version included, as it was, so a later
// connection runs the step again.

#include "database/WDatabase.h"

#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FileNameRoom.h"
#include "platform/Label.h"
#include "platform/RecordSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QStringList kRecordTables{QStringLiteral("zorv_records"), QStringLiteral("deleted_R")};

// A start the program can read: "y/m/d" (y with an optional "-") and "h:m:s".
bool readableStart(const QString &date1, const QString &time1)
{
    static const QRegularExpression date(QStringLiteral("^-?\\d{1,28}/\\d{1,2}/\\d{1,2}$"));
    static const QRegularExpression time(QStringLiteral("^\\d{1,2}:\\d{1,2}:\\d{1,2}$"));
    return date.match(date1).hasMatch() && time.match(time1).hasMatch();
}

bool setVersion(Database &db, int version)
{
    return db.SQLExecute(QStringLiteral("UPDATE prefs SET version = ?"), {double(version)});
}

// The names and declared types of a table's columns, in order.
std::vector<std::pair<QString, QString>> columnsOf(Database &db, const QString &table)
{
    std::vector<std::pair<QString, QString>> columns;
    auto rs = db.SQLSelect(QStringLiteral("PRAGMA table_info(") + DatabaseSession::quoteIdentifier(table) + ')');
    if (!rs)
        return columns;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        columns.emplace_back(rs->Field(QStringLiteral("name")).StringValue(), rs->Field(QStringLiteral("type")).StringValue());
    rs->Close();
    return columns;
}

// SQLite changes a database through a journal beside it named after it:
// "<file>-journal", or "<file>-wal" and "<file>-shm" in WAL mode.
constexpr int kJournalEnding = 8; // "-journal", the longest

// The bytes the database's journal adds to its name, by its journal mode.
int journalEndingOf(Database &db)
{
    auto rs = db.SQLSelect(QStringLiteral("SELECT journal_mode FROM pragma_journal_mode"));
    const QString mode = rs ? rs->Field(QStringLiteral("journal_mode")).StringValue().toLower() : QString();
    if (mode == QLatin1String("wal"))
        return 4;
    if (mode == QLatin1String("memory") || mode == QLatin1String("off"))
        return 0;
    return kJournalEnding;
}

// A free name for the copy of the file before it is changed: "<file>.v3.bak",
// then "<file>.v3-2.bak" and so on, so that no older copy is ever replaced.
// The copy is written through a journal too: where the whole name would
// leave that no room in the folder, the file's name is cut short before the
// ending, between two characters.
QString backupName(const QString &file, int version)
{
    const QFileInfo info(file);
    const QByteArray name = QFile::encodeName(info.fileName());
    const long room = FileNameRoom::longestIn(info.path()) - kJournalEnding;
    for (int n = 1;; ++n) {
        const QByteArray ending = n == 1 ? QStringLiteral(".v%1.bak").arg(version).toLatin1()
                                         : QStringLiteral(".v%1-%2.bak").arg(version).arg(n).toLatin1();
        const QString copy = info.dir().filePath(QFile::decodeName(FileNameRoom::cut(name, room - ending.size()) + ending));
        if (!QFile::exists(copy))
            return copy;
    }
}

// The declared type a rebuilt column gets: one of the types the format
// uses, whatever letter case; anything else the file declares, which would
// otherwise be pasted into the new table's SQL, is text.
QString allowedType(const QString &declared)
{
    if (declared.isEmpty())
        return QStringLiteral("varchar");
    static const char *const kept[] = {"varchar", "integer", "boolean", "double", "text"};
    for (const char *type : kept)
        if (declared.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            return QLatin1String(type);
    return QStringLiteral("text");
}

qint64 rowCount(Database &db, const QString &table)
{
    auto rs = db.SQLSelect(QStringLiteral("SELECT count(*) AS n FROM ") + DatabaseSession::quoteIdentifier(table));
    return rs ? rs->Field(QStringLiteral("n")).Value().toLongLong() : 0;
}

} // namespace

// SQLite reads a database whose name leaves its journal no room in its
// folder, but fails every write to it (the settings stored at closing, any
// update) with a bare "unable to open database file". Such a database is
// not kept connected: the window lets it go before the box says why and
// what to do, so that nothing after the box depends on this window.
bool WDatabase::journalFits()
{
    Database &db = *RecordsModule::db;
    const QFileInfo file(db.DatabaseFile);
    const qsizetype bytes = QFile::encodeName(file.fileName()).size();
    const int ending = journalEndingOf(db);
    const long longest = FileNameRoom::longestIn(file.path());
    if (bytes + ending <= longest)
        return true;
    disconnect();
    Dialogs::MsgBox(QStringLiteral("This database cannot be used under its name: it is not connected, and nothing was "
                                   "changed. Its name is %1 bytes long, and every change to it, an update too, needs a "
                                   "journal beside it whose name is %2 bytes longer, more than the %3 bytes its folder "
                                   "takes.")
                            .arg(bytes)
                            .arg(ending)
                            .arg(longest)
                        + QChar(13)
                        + QStringLiteral("Rename the file to a name of at most %1 bytes, then open it again.").arg(longest - ending),
                    this);
    return false;
}

void WDatabase::showUpdating(bool shown)
{
    m_StaticText1->setVisible(shown);
    m_StaticText1->repaint();
}

// Writes the key of every row anew, addressed by rowid (ids may repeat). A
// row whose start cannot be read keeps its key and is counted.
bool WDatabase::recomputeKeys(const QString &table, int &unreadable)
{
    Database &db = *RecordsModule::db;
    const QString name = DatabaseSession::quoteIdentifier(table);
    auto rs = db.SQLSelect(QStringLiteral("SELECT rowid AS r, date1, time1 FROM ") + name);
    if (!rs)
        return false;
    const QString update = QStringLiteral("UPDATE ") + name + QStringLiteral(" SET ZORVtime = ? WHERE rowid = ?");
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        const QString date1 = rs->Field(QStringLiteral("date1")).StringValue();
        const QString time1 = rs->Field(QStringLiteral("time1")).StringValue();
        QString key;
        try {
            if (readableStart(date1, time1))
                key = timeKeyOf(date1, time1);
        } catch (const RuntimeException &) {
            key.clear(); // a month beyond 12
        }
        if (key.isEmpty()) {
            ++unreadable;
            continue;
        }
        if (!db.SQLExecute(update, {key, rs->Field(QStringLiteral("r")).Value()}))
            return false;
    }
    rs->Close();
    return true;
}

void WDatabase::updatedb()
{
    Show();
    showUpdating(true);
    int unreadable = 0;
    {
        Database::CommandScope scope(*RecordsModule::db);
        for (const QString &table : kRecordTables) {
            if (!recomputeKeys(table, unreadable))
                break;
        }
        if (!scope.Failed())
            setVersion(*RecordsModule::db, 2);
        if (!scope.End())
            Dialogs::MsgBox(RecordsModule::db->ErrorMessage(), this);
    }
    showUpdating(false);
}

// A column that is there already is the step done, not a failure.
void WDatabase::updatedb3()
{
    Show();
    showUpdating(true);
    {
        Database &db = *RecordsModule::db;
        Database::CommandScope scope(db);
        for (const QString &table : kRecordTables) {
            const QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN timezone string").arg(table);
            if (!db.SQLExecute(sql) && db.ErrorMessage().contains(QLatin1String("duplicate column name")))
                scope.Tolerate();
        }
        if (!scope.Failed())
            setVersion(db, 3);
        if (!scope.End())
            Dialogs::MsgBox(db.ErrorMessage(), this);
    }
    showUpdating(false);
}

// A table declaring "string" columns holds numeric-looking texts as numbers
// ("1.50" became 1.5). It is made anew with those columns as text: same
// columns in the same order, same rows with the same rowids and values.
// Only quoted names and allowed types from the old schema reach the SQL.
bool WDatabase::rebuildStringColumns(const QString &table)
{
    Database &db = *RecordsModule::db;
    const auto columns = columnsOf(db, table);
    const bool declaresString = std::any_of(columns.begin(), columns.end(), [](const auto &c) {
        return c.second.compare(QLatin1String("string"), Qt::CaseInsensitive) == 0;
    });
    if (!declaresString)
        return true;
    QStringList definitions, names;
    for (const auto &[name, type] : columns) {
        const QString quoted = DatabaseSession::quoteIdentifier(name);
        definitions << quoted + ' ' + allowedType(type);
        names << quoted;
    }
    const QString target = DatabaseSession::quoteIdentifier(table);
    const QString fresh = DatabaseSession::quoteIdentifier(table + QStringLiteral("_v4"));
    const QString list = names.join(QStringLiteral(", "));
    return db.SQLExecute(QStringLiteral("DROP TABLE IF EXISTS ") + fresh)
           && db.SQLExecute(QStringLiteral("create table ") + fresh + '(' + definitions.join(QStringLiteral(", ")) + ')')
           && db.SQLExecute(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM %3").arg(fresh, list, target))
           && db.SQLExecute(QStringLiteral("DROP TABLE ") + target)
           && db.SQLExecute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(fresh, target));
}

bool WDatabase::updatedb4()
{
    Database &db = *RecordsModule::db;
    const int version = static_cast<int>(theversion);
    QString copy;
    if (rowCount(db, QStringLiteral("zorv_records")) + rowCount(db, QStringLiteral("deleted_R")) > 0) {
        db.Commit();
        copy = backupName(db.DatabaseFile, version);
        if (!db.SQLExecute(QStringLiteral("VACUUM INTO ?"), {copy})) {
            const QString reason = db.ErrorMessage();
            // The name was free: what is there is what the copy left, unless
            // another program took the name meanwhile (SQLite then wrote nothing).
            if (!reason.contains(QLatin1String("output file already exists")))
                QFile::remove(copy);
            Dialogs::MsgBox(QStringLiteral("The database was not brought up to date, and nothing was changed: no copy "
                                           "of it could be made first (%1).")
                                    .arg(reason)
                                + QChar(13)
                                + QStringLiteral("Make room on its disk, or move it to a folder you may write in, then "
                                                 "open it again."),
                            this);
            return false;
        }
    }
    Show();
    showUpdating(true);
    int unreadable = 0;
    bool ok;
    {
        Database::CommandScope scope(db);
        for (const QString &table : kRecordTables) {
            if (!recomputeKeys(table, unreadable))
                break;
        }
        for (const char *table : {"zorv_records", "deleted_R", "mediadic", "mediacontent"}) {
            if (scope.Failed() || !rebuildStringColumns(QString::fromLatin1(table)))
                break;
        }
        static const char *const indexes[] = {
            "CREATE INDEX IF NOT EXISTS zorv_records_id ON zorv_records(id)",
            "CREATE INDEX IF NOT EXISTS deleted_R_id ON deleted_R(id)",
            "CREATE INDEX IF NOT EXISTS mediadic_id ON mediadic(id)",
            "CREATE INDEX IF NOT EXISTS mediacontent_id_m_id ON mediacontent(id, m_id)",
            "CREATE INDEX IF NOT EXISTS zorv_records_filename ON zorv_records(filename)",
            "CREATE INDEX IF NOT EXISTS zorv_records_name ON zorv_records(name)",
        };
        for (const char *sql : indexes) {
            if (scope.Failed() || !db.SQLExecute(QString::fromLatin1(sql)))
                break;
        }
        if (!scope.Failed())
            setVersion(db, 4);
        ok = scope.End();
    }
    showUpdating(false);
    if (!ok) {
        QString text = QStringLiteral("The database could not be brought up to date; nothing was changed.") + QChar(13)
                       + db.ErrorMessage();
        if (!copy.isEmpty())
            text += QChar(13) + QStringLiteral("A copy made before the update: ") + copy;
        Dialogs::MsgBox(text, this);
        return false;
    }
    if (unreadable > 0)
        Dialogs::MsgBox(QStringLiteral("%1 records have a start date that cannot be read; their sort keys are unchanged.")
                            .arg(unreadable),
                        this);
    theversion = 4;
    return true;
}
