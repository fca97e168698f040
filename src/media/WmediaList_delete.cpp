// Deleting one media reference: the selected row's entry leaves its
// record's media string and its location is dropped; the file stays.

#include "media/WmediaList.h"

#include "app/App.h"
#include "media/MediaRefs.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"
#include "platform/TextHelpers.h"

void WmediaList::PBdelete_Action()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString key = m_ListBox1->Cell(row, ColKey);
    const int n = Int32(Val(m_ListBox1->Cell(row, ColNumber)));
    if (isNOTdb) {
        deleteDocumentEntry(key, n);
        m_ListBox1->RemoveRow(row);
        setmeup();
        return;
    }
    if (!App::weareconnected || !RecordsModule::db) {
        Dialogs::MsgBox(QStringLiteral("No db connections."));
        return;
    }
    if (!deleteDatabaseEntry(key, n))
        return;
    m_ListBox1->RemoveRow(row);
    // The record's later entries moved down by one, as their stored m_id did.
    for (int r = 0; r < m_ListBox1->ListCount(); ++r) {
        const int number = Int32(Val(m_ListBox1->Cell(r, ColNumber)));
        if (m_ListBox1->Cell(r, ColKey) == key && number > n)
            m_ListBox1->setCell(r, ColNumber, QString::number(number - 1));
    }
}

// Entry n (from 1) of the record's media string leaves it; the location
// goes only when no remaining entry shares its kind and name (both would
// use the same file-info key).
void WmediaList::deleteDocumentEntry(const QString &key, int n)
{
    using namespace RecordsModule;
    std::vector<MediaRefs::Entry> entries = MediaRefs::entries(MediaDic.Lookup(key, QString()));
    if (n < 1 || n > static_cast<int>(entries.size()))
        return;
    const MediaRefs::Entry gone = entries[std::size_t(n - 1)];
    entries.erase(entries.begin() + (n - 1));
    const bool shared = std::any_of(entries.begin(), entries.end(), [&gone](const MediaRefs::Entry &e) {
        return e.kind == gone.kind && e.name == gone.name;
    });
    if (!shared)
        getfileinfodic.Remove(MediaRefs::fileInfoKey(key, gone.kind, gone.name));
    if (entries.empty())
        MediaDic.Remove(key);
    else
        MediaDic.SetValue(key, MediaRefs::mediaString(entries));
}

// The entry leaves mediadic's content, its mediacontent row is deleted and
// the later rows' m_id move down by one, all in one transaction: on a
// failure nothing changes and the database's message is shown.
bool WmediaList::deleteDatabaseEntry(const QString &key, int n)
{
    Database &db = *RecordsModule::db;
    const std::optional<qint64> id = MediaRefs::databaseId(key);
    if (!id)
        return false;
    auto fail = [&db] {
        const QString message = db.ErrorMessage();
        db.Rollback();
        Dialogs::MsgBox(message);
        return false;
    };
    const auto dic = db.SQLSelect(QStringLiteral("SELECT * from mediadic where id = ?"), {*id});
    if (!dic)
        return fail();
    dic->MoveFirst();
    if (!dic->EOF_()) {
        std::vector<MediaRefs::Entry> entries = MediaRefs::entries(dic->Field(QStringLiteral("content")).StringValue());
        if (n >= 1 && n <= static_cast<int>(entries.size()))
            entries.erase(entries.begin() + (n - 1));
        if (entries.empty()) {
            if (!dic->DeleteRecord())
                return fail();
        } else {
            dic->Edit();
            dic->Field(QStringLiteral("content")).setStringValue(MediaRefs::mediaString(entries));
            if (!dic->Update())
                return fail();
        }
    }
    dic->Close();
    const auto paths = db.SQLSelect(QStringLiteral("SELECT * from mediacontent where id = ? ORDER BY m_id"), {*id});
    if (!paths)
        return fail();
    for (paths->MoveFirst(); !paths->EOF_();) {
        const int number = paths->Field(QStringLiteral("m_id")).IntegerValue();
        if (number == n) {
            if (!paths->DeleteRecord())
                return fail();
            continue; // the cursor stands on the next row already
        }
        if (number > n) {
            paths->Edit();
            paths->Field(QStringLiteral("m_id")).setIntegerValue(number - 1);
            if (!paths->Update())
                return fail();
        }
        paths->MoveNext();
    }
    paths->Close();
    return db.Commit() || fail();
}
