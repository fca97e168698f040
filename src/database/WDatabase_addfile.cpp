// The open timeline into the database: "Add File to db" copies every event
// and span of the document into zorv_records (with its media rows and its
// categories) and lists the document in zorv_files; "Update File in db"
// first removes the rows stored for that file and hands their ids out again;
// "Add Memory to db" files the records of a document without a file under a
// chosen name, adding only those beyond the ones copied before.
//
// The whole command is one transaction with the id counter: on any error
// nothing of it stays, and the document's copied-record counts go back.

#include "database/WDatabase.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "platform/RecordSet.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/Label.h"

#include <QDir>
#include <QSet>
#include <deque>

namespace {

const QString kUpdateFile = QStringLiteral("Update File in db");
const QString kAddFile = QStringLiteral("Add File to db");
const QString kAddMemory = QStringLiteral("Add Memory to db");

// Fields first..first + 2 of a record date string joined by separator.
QString dateFields(const QString &dateString, int first, QChar separator)
{
    const QString comma = QStringLiteral(",");
    return NthField(dateString, comma, first) + separator + NthField(dateString, comma, first + 1) + separator
           + NthField(dateString, comma, first + 2);
}

QString colourText(const Color &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// One run of the command: the ids to hand out again, the counter, the
// categories known to the database, and the document's name and path.
class AddRun {
public:
    AddRun(const WDatabase &window, QString name, QString path)
        : m_window(window), m_db(*RecordsModule::db), m_name(std::move(name)), m_path(std::move(path))
    {
    }

    // Removes the rows stored for the document (exact path), keeping their ids.
    bool removeStoredRows()
    {
        auto rs = m_db.SQLSelect(
            QStringLiteral("select rowid as rid, id, filepath from zorv_records where filename = ? order by rowid"),
            {m_name});
        if (!rs)
            return false;
        std::vector<std::pair<qint64, qint64>> gone; // rowid, id
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
            if (QDir::cleanPath(rs->Field(QStringLiteral("filepath")).StringValue()) == QDir::cleanPath(m_path))
                gone.emplace_back(rs->Field(QStringLiteral("rid")).Value().toLongLong(),
                                  rs->Field(QStringLiteral("id")).Value().toLongLong());
        }
        rs->Close();
        for (const auto &[rowid, id] : gone) {
            m_reuse.push_back(id);
            if (!m_db.SQLExecute(QStringLiteral("delete from mediadic where id = ?"), {id})
                || !m_db.SQLExecute(QStringLiteral("delete from mediacontent where id = ?"), {id})
                || !m_db.SQLExecute(QStringLiteral("delete from zorv_records where rowid = ?"), {rowid}))
                return false;
        }
        return true;
    }

    bool loadCategories()
    {
        auto rs = m_db.SQLSelect(QStringLiteral("select name from zorv_categories"));
        if (!rs)
            return false;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            m_categories.insert(rs->IdxField(1).StringValue());
        rs->Close();
        return true;
    }

    void setCounter(qint64 counter) { m_counter = counter; }
    qint64 counter() const { return m_counter; }

    bool addEvent(int j)
    {
        using namespace RecordsModule;
        ++DatabaseEcount;
        const QString &date = at(Estring, j);
        const QVariant none;
        return addRecord(QStringLiteral("event"), at(Ename, j), at(Ecategorys, at(Ecategory, j)), date, none, none,
                         at(Etext, j), at(Ecolor, j), at(E_tz, j), QStringLiteral("E") + QString::number(j));
    }

    bool addSpan(int l)
    {
        using namespace RecordsModule;
        ++DatabaseScount;
        const auto &dates = at(Sstring, l);
        return addRecord(QStringLiteral("span"), at(Sname, l), at(SCategorys, at(Scategory, l)), dates[1],
                         dateFields(dates[2], 1, u'/'), dateFields(dates[2], 4, u':'), at(Stext, l), at(Scolor, l),
                         at(S_tz, l), QStringLiteral("S") + QString::number(l));
    }

    // The document's row in zorv_files, unless one with its name and path is there.
    bool addFileRow()
    {
        auto rs = m_db.SQLSelect(QStringLiteral("select filepath from zorv_files where filename = ?"), {m_name});
        if (!rs)
            return false;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
            if (QDir::cleanPath(rs->IdxField(1).StringValue()) == QDir::cleanPath(m_path))
                return true;
        }
        return m_db.SQLExecute(QStringLiteral("insert into zorv_files (filename, filepath) values (?, ?)"),
                               {m_name, m_path});
    }

private:
    qint64 nextId()
    {
        if (!m_reuse.empty()) {
            const qint64 id = m_reuse.front();
            m_reuse.pop_front();
            return id;
        }
        return ++m_counter;
    }

    bool addCategory(const QString &name)
    {
        if (m_categories.contains(name))
            return true;
        m_categories.insert(name);
        return m_db.SQLExecute(QStringLiteral("insert into zorv_categories (name) values (?)"), {name});
    }

    bool addRecord(const QString &kind, const QString &name, const QString &category, const QString &start,
                   const QVariant &date2, const QVariant &time2, const QString &text, const Color &colour,
                   const std::shared_ptr<ZORVtimezone> &zone, const QString &mediaKey)
    {
        const qint64 id = nextId();
        if (!addCategory(category))
            return false;
        const QVariant packed = zone ? QVariant(App::pack_tz(*zone)) : QVariant();
        if (!m_db.SQLExecute(
                QStringLiteral("insert into zorv_records (id, name, category, recordtype, date1, time1, date2, time2, "
                               "description, color, filename, filepath, timezone, ZORVtime) "
                               "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {id, name, category, kind, dateFields(start, 1, u'/'), dateFields(start, 4, u':'), date2, time2, text,
                 colourText(colour), m_name, m_path, packed,
                 m_window.ZORVtimeADDzeroes(ParametersModule::GetSeconds(start))}))
            return false;
        return addMedia(mediaKey, id);
    }

    bool addMedia(const QString &key, qint64 id)
    {
        if (!RecordsModule::MediaDic.HasKey(key))
            return true;
        const QString media = RecordsModule::MediaDic.Value(key);
        if (!m_db.SQLExecute(QStringLiteral("insert into mediadic (id, content) values (?, ?)"), {id, media}))
            return false;
        const int n = WDatabase::dbCountMedia(media);
        for (int m = 1; m <= n; ++m) {
            if (!m_db.SQLExecute(QStringLiteral("insert into mediacontent (id, m_id, mediapath) values (?, ?, ?)"),
                                 {id, m, WDatabase::getmediapath(key, media, m)}))
                return false;
        }
        return true;
    }

    const WDatabase &m_window;
    Database &m_db;
    QString m_name, m_path;
    std::deque<qint64> m_reuse;
    qint64 m_counter = 0;
    QSet<QString> m_categories;
};

} // namespace

// The item's wording for the open document.
void WDatabase::filecheck()
{
    if (!hasMenus())
        return;
    QString text;
    if (App::databasefilecode == 1)
        text = App::databaseHasFile ? kUpdateFile : kAddFile;
    else
        text = RecordsModule::Scount > 0 || RecordsModule::Ecount > 0 ? kAddMemory : QStringLiteral("no data");
    DatabaseADDXtoDB()->setText(text);
}

bool WDatabase::_DatabaseADDXtoDB_Action()
{
    AddFileToDB();
    return false;
}

void WDatabase::AddFileToDB()
{
    if (!RecordsModule::db)
        return;
    const bool fileMode = App::databasefilecode == 1;
    QString name, path;
    if (fileMode) {
        if (!App::f || !App::f->Exists() || App::f->Directory()) {
            Dialogs::MsgBox(QStringLiteral("File not found."), this);
            return;
        }
        name = App::f->Name();
        path = App::f->AbsolutePath();
    } else {
        if (RecordsModule::Ecount == 0 && RecordsModule::Scount == 0)
            return;
        getdbfielname(efdbfile()->text());
        if (ismessagecancel)
            return;
        name = App::databaseNotSavedName;
    }
    const int heldEvents = RecordsModule::DatabaseEcount, heldSpans = RecordsModule::DatabaseScount;
    if (!addTimelineRows(fileMode, name, path)) {
        RecordsModule::DatabaseEcount = heldEvents;
        RecordsModule::DatabaseScount = heldSpans;
        return;
    }
    setCreatorAndType();
    ShowRecords(0);
    App::databaseHasFile = true;
    filecheck();
}

// The rows of one run in one transaction; false (with the message shown and
// everything rolled back) on any error.
bool WDatabase::addTimelineRows(bool fileMode, const QString &name, const QString &path)
{
    Database &db = *RecordsModule::db;
    AddRun run(*this, name, path);
    Database::CommandScope scope(db);
    const auto failed = [&] {
        const QString message = db.ErrorMessage();
        scope.Fail();
        scope.End();
        Dialogs::MsgBox(message, this);
        return false;
    };
    // Under the write lock from the start: an import or a copy in another
    // process waits, and the id counter read below stays this command's.
    if (!scope.LockForWriting())
        return failed();
    // A memory file's earlier rows stay: only the records beyond them are added.
    if (fileMode && App::databaseHasFile && !run.removeStoredRows())
        return failed();
    const int counter = DBgetrecordcount();
    if (counter == -1) {
        scope.Fail();
        scope.End();
        Dialogs::MsgBox(QStringLiteral("bad connection from db count"), this);
        return false;
    }
    run.setCounter(counter);
    if (!run.loadCategories())
        return failed();
    const int firstEvent = fileMode ? 1 : RecordsModule::DatabaseEcount + 1;
    const int firstSpan = fileMode ? 1 : RecordsModule::DatabaseScount + 1;
    for (int j = firstEvent; j <= RecordsModule::Ecount; ++j) {
        if (!run.addEvent(j))
            return failed();
    }
    for (int l = firstSpan; l <= RecordsModule::Scount; ++l) {
        if (!run.addSpan(l))
            return failed();
    }
    const bool fileRow = path.isEmpty() ? itisanewdbtextfile : !App::databaseHasFile;
    if (fileRow && !run.addFileRow())
        return failed();
    if (!db.SQLExecute(QStringLiteral("update prefs set count = ?"), {run.counter()}))
        return failed();
    if (!scope.End()) {
        Dialogs::MsgBox(db.ErrorMessage(), this);
        return false;
    }
    return true;
}
