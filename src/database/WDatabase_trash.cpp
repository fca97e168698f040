// The trash: records moved out of zorv_records into deleted_R keep their id
// (and so their media rows) and can come back; "Empty" ends them with their
// media. Compaction moves later copies of a record into the trash.
//
// Each command is one transaction: on any error nothing of it is kept and
// the panes are left as they were, so no record ends up in both tables.

#include "database/WDatabase.h"

#include "app/App.h"
#include "app/WMessage.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/DatabaseRecord.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

namespace {

const QString kRecordsTable = QStringLiteral("zorv_records");
const QString kTrash = QStringLiteral("deleted_R");

bool isTable(const QString &name, const QString &table)
{
    return name.compare(table, Qt::CaseInsensitive) == 0;
}

QString text(RecordSet &rs, const char *column)
{
    return rs.Field(QString::fromLatin1(column)).StringValue();
}

// The progress text, shown at most ten times a second.
class Progress {
public:
    Progress() { m_clock.start(); }
    void show(const QString &message, bool always = false)
    {
        if (!always && m_clock.elapsed() < 100)
            return;
        m_clock.restart();
        WMessage *w = WMessage::Instance();
        w->Message()->setText(message);
        w->update();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QElapsedTimer m_clock;
};

} // namespace

// ---- Moving between the tables -------------------------------------------------------

// Copies the record of that id from source into target and deletes it from
// source; an id source lacks is passed over (moved stays false).
bool WDatabase::moveRecord(const QString &source, const QString &target, const QString &id, bool &moved)
{
    Database &db = *RecordsModule::db;
    moved = false;
    auto rs = db.SQLSelect(QStringLiteral("select * from ") + source + QStringLiteral(" where id = ?"), {id.toLongLong()});
    if (!rs)
        return false;
    rs->MoveFirst();
    if (rs->EOF_())
        return true;
    DatabaseRecord r;
    for (const char *c : {"name", "category", "recordtype", "date1", "time1"})
        r.Column(QString::fromLatin1(c), text(*rs, c));
    if (text(*rs, "recordtype").compare(QLatin1String("span"), Qt::CaseInsensitive) == 0) {
        r.Column(QStringLiteral("date2"), text(*rs, "date2"));
        r.Column(QStringLiteral("time2"), text(*rs, "time2"));
    }
    for (const char *c : {"description", "ZORVtime", "filename", "filepath"})
        r.Column(QString::fromLatin1(c), text(*rs, c));
    r.IntegerColumn(QStringLiteral("id"), rs->Field(QStringLiteral("id")).Value().toLongLong());
    r.Column(QStringLiteral("color"), text(*rs, "color"));
    r.Column(QStringLiteral("timezone"), text(*rs, "timezone"));
    rs->Close();
    if (!db.InsertRecord(target, r))
        return false;
    if (!db.SQLExecute(QStringLiteral("delete from ") + source + QStringLiteral(" where id = ?"), {id.toLongLong()}))
        return false;
    moved = true;
    return true;
}

// Only the two record tables trade rows; any other name does nothing.
void WDatabase::TrashSwap(const QString &source, const QString &target)
{
    const bool toTrash = isTable(source, kRecordsTable) && isTable(target, kTrash);
    const bool fromTrash = isTable(source, kTrash) && isTable(target, kRecordsTable);
    if (!(toTrash || fromTrash) || !RecordsModule::db)
        return;
    const int pane = toTrash ? visiblePane() : 1;
    if (pane < 0)
        return;
    const QString from = toTrash ? kRecordsTable : kTrash, to = toTrash ? kTrash : kRecordsTable;
    ListBox *list = listbox1(pane);
    const std::vector<int> rows = selectedRows(pane);
    std::vector<int> done;
    Database::CommandScope scope(*RecordsModule::db);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        bool moved = false;
        if (!moveRecord(from, to, list->Cell(*it, 9), moved)) {
            showError();
            scope.Fail();
            scope.End();
            return;
        }
        if (moved)
            done.push_back(*it);
    }
    if (!scope.End()) {
        showError();
        return;
    }
    list->RemoveRows(done);
    setCreatorAndType();
}

bool WDatabase::_TrashShow_Action()
{
    if (!trashshowing) {
        listbox1(1)->DeleteAllRows();
        ShowRecords(6);
        SubsetShowing = false;
        trashshowing = true;
    }
    lastprocess = CurrentProcess;
    CurrentProcess = 8;
    ProcessCheck();
    return false;
}

bool WDatabase::_TrashMovetodb_Action()
{
    TrashSwap(kTrash, kRecordsTable);
    return false;
}

bool WDatabase::_DatabaseTrashRecord_Action()
{
    TrashSwap(kRecordsTable, kTrash);
    return false;
}

// A trashed record goes for good, with its media list and every media file
// row. Media rows are keyed by id, which a record still in the database may
// share (ids are not unique): they stay while such a record is there.
bool WDatabase::emptyRecord(const QString &id)
{
    Database &db = *RecordsModule::db;
    const QVariantList key{id.toLongLong()};
    const QVariantList media{id.toLongLong(), id.toLongLong()};
    const QString unshared = QStringLiteral(" where id = ? and not exists (select 1 from zorv_records where id = ?)");
    return db.SQLExecute(QStringLiteral("delete from deleted_R where id = ?"), key)
           && db.SQLExecute(QStringLiteral("delete from mediadic") + unshared, media)
           && db.SQLExecute(QStringLiteral("delete from mediacontent") + unshared, media);
}

bool WDatabase::_TrashEmpty_Action()
{
    if (!RecordsModule::db)
        return false;
    ListBox *list = listbox1(1);
    const std::vector<int> rows = selectedRows(1);
    Database::CommandScope scope(*RecordsModule::db);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (!emptyRecord(list->Cell(*it, 9))) {
            showError();
            scope.Fail();
            scope.End();
            return false;
        }
    }
    if (!scope.End()) {
        showError();
        return false;
    }
    list->RemoveRows(rows);
    setCreatorAndType();
    return false;
}

// ---- Compaction ------------------------------------------------------------------------

bool WDatabase::_ControlCompactdb_Action()
{
    compactDatabase();
    return false;
}

namespace {

QString mediaText(Database &db, qint64 id, bool &ok)
{
    auto rs = db.SQLSelect(QStringLiteral("select content from mediadic where id = ?"), {id});
    ok = rs != nullptr;
    if (!rs)
        return {};
    rs->MoveFirst();
    const QString content = rs->EOF_() ? QString() : rs->Field(QStringLiteral("content")).StringValue();
    rs->Close();
    return content;
}

const char *const kCompared[] = {"name", "date1", "time1", "date2", "time2", "description", "category"};

} // namespace

// Of the rows of one name (exact equality), the first by descending path is
// kept; every later row equal to it (letter case ignored) in the compared
// columns and the media text moves to the trash under its own id.
bool WDatabase::compactName(const QString &name, int &moved)
{
    Database &db = *RecordsModule::db;
    auto rs = db.SQLSelect(QStringLiteral("select * from zorv_records where name = ? order by filepath desc"), {name});
    if (!rs)
        return false;
    rs->MoveFirst();
    if (rs->EOF_())
        return true;
    QStringList kept;
    for (const char *c : kCompared)
        kept << text(*rs, c);
    bool ok = true;
    const QString keptMedia = mediaText(db, rs->Field(QStringLiteral("id")).Value().toLongLong(), ok);
    if (!ok)
        return false;
    rs->MoveNext();
    while (!rs->EOF_()) {
        bool same = true;
        for (int i = 0; same && i < kept.size(); ++i)
            same = QString::compare(text(*rs, kCompared[i]), kept[i], Qt::CaseInsensitive) == 0;
        if (!same) {
            rs->MoveNext();
            continue;
        }
        const qint64 id = rs->Field(QStringLiteral("id")).Value().toLongLong();
        if (QString::compare(mediaText(db, id, ok), keptMedia, Qt::CaseInsensitive) != 0 || !ok) {
            if (!ok)
                return false;
            rs->MoveNext();
            continue;
        }
        DatabaseRecord r;
        r.Column(QStringLiteral("name"), kept[0]);
        r.Column(QStringLiteral("category"), kept[6]);
        r.Column(QStringLiteral("recordtype"), text(*rs, "recordtype"));
        for (int i = 1; i <= 5; ++i)
            r.Column(QString::fromLatin1(kCompared[i]), kept[i]);
        for (const char *c : {"ZORVtime", "filename", "filepath", "color"})
            r.Column(QString::fromLatin1(c), text(*rs, c));
        r.IntegerColumn(QStringLiteral("id"), id);
        r.Column(QStringLiteral("timezone"), text(*rs, "timezone"));
        // The copy goes by its own row: ids are not unique, and a row that
        // shares this one's id (the kept one among them) stays.
        if (!db.InsertRecord(QStringLiteral("deleted_R"), r) || !rs->DeleteRecord())
            return false;
        ++moved;
    }
    rs->Close();
    return true;
}

// Removes duplicate records into the trash. The open timeline is closed
// first; the database window and its connection stay through that reset.
void WDatabase::compactDatabase()
{
    if (!Dialogs::OkCancel(QStringLiteral("Need to close open file") + QChar(13)
                               + QStringLiteral("(i.e. clear ZORV memory)."),
                           this))
        return;
    bool cleared = false;
    keptThroughReset([&cleared] { cleared = App::Event_NewDocument(); });
    // The save question cancelled (or left unanswered) keeps the document
    // open, and the compaction it was to make room for does not happen.
    if (!cleared || !App::weareconnected || !RecordsModule::db)
        return;
    Database &db = *RecordsModule::db;
    Progress progress;
    progress.show(QStringLiteral("Compacting..."), true);
    auto names = db.SQLSelect(
        QStringLiteral("select name from zorv_records group by name having count(*) > 1"));
    if (!names) {
        WMessage::Instance()->Close();
        showError();
        return;
    }
    QStringList repeated;
    for (names->MoveFirst(); !names->EOF_(); names->MoveNext())
        repeated << names->Field(QStringLiteral("name")).StringValue();
    names->Close();
    progress.show(QStringLiteral("Gathering data ...") + QString::number(repeated.size()), true);
    int moved = 0;
    bool ok = true;
    {
        Database::CommandScope scope(db);
        for (int k = 0; ok && k < repeated.size(); ++k) {
            progress.show(QStringLiteral("checking data ...") + QString::number(repeated.size() - k - 1));
            ok = compactName(repeated[k], moved);
        }
        if (!ok)
            scope.Fail();
        ok = scope.End() && ok;
    }
    WMessage::Instance()->Close();
    if (!ok) {
        showError();
        return;
    }
    setCreatorAndType();
}
