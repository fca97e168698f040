// The record and cancel buttons: the held medium becomes a new entry of the
// record's media, in the document or in the timeline database.

#include "media/WgetMedia.h"

#include "app/App.h"
#include "media/MediaRefs.h"
#include "media/WshowMedia.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/DatabaseRecord.h"
#include "platform/Dialogs.h"
#include "platform/RecordSet.h"

void WgetMedia::PushButton1_Action(int index)
{
    if (index != 0) {
        iSiTaDrag = false;
        iamshowing = false;
        Close();
        return;
    }
    if (MediaRefs::slotOf(theMediaType) < 0 || heldKindIsFull())
        return; // nothing recordable is held (the button is disabled then)
    ++countOf(theMediaType);
    RecordsModule::countMediaEntry();
    if (isdb)
        recordInDatabase();
    else
        recordInDocument();

    WshowMedia *viewer = WshowMedia::Instance();
    viewer->mykey = QStringLiteral("Nil");
    viewer->thesentkey = thekey;
    viewer->wakeup(isdb);
    Close();
}

// The entry goes after the record's present entries, read from the store
// itself, so the media string stays whole whatever changed since set-up.
void WgetMedia::recordInDocument()
{
    using RecordsModule::MediaDic;
    const QString present = MediaDic.Lookup(thekey, QString());
    MediaDic.SetValue(thekey, MediaRefs::appended(present, {theMediaType, fnameMedia}));
    RecordsModule::getfileinfodic.SetValue(MediaRefs::fileInfoKey(thekey, theMediaType, fnameMedia), fpathMedia);
    App::theFileIsChanged = true;
}

// Both rows are written in one transaction: on any failure nothing is
// stored and the database's message is shown.
void WgetMedia::recordInDatabase()
{
    const std::shared_ptr<Database> &db = RecordsModule::db;
    if (!App::weareconnected || !db) {
        Dialogs::MsgBox(QStringLiteral("no db connection"));
        return;
    }
    const std::optional<qint64> id = MediaRefs::databaseId(thekey);
    if (!id)
        return;
    auto fail = [&db] {
        const QString message = db->ErrorMessage();
        db->Rollback();
        Dialogs::MsgBox(message);
    };

    const auto dic = db->SQLSelect(QStringLiteral("SELECT * from mediadic where id = ?"), {*id});
    if (!dic)
        return fail();
    dic->MoveFirst();
    const bool hasRow = !dic->EOF_();
    const QString content =
        MediaRefs::appended(hasRow ? dic->Field(QStringLiteral("content")).StringValue() : QString(),
                            {theMediaType, fnameMedia});
    if (hasRow) {
        dic->Edit();
        dic->Field(QStringLiteral("content")).setStringValue(content);
        if (!dic->Update())
            return fail();
    } else {
        DatabaseRecord row;
        row.IntegerColumn(QStringLiteral("id"), *id);
        row.Column(QStringLiteral("content"), content);
        if (!db->InsertRecord(QStringLiteral("mediadic"), row))
            return fail();
    }
    dic->Close();

    const auto paths = db->SQLSelect(QStringLiteral("SELECT * from mediacontent where id = ?"), {*id});
    if (!paths)
        return fail();
    DatabaseRecord path;
    path.IntegerColumn(QStringLiteral("id"), *id);
    path.IntegerColumn(QStringLiteral("m_id"), paths->RecordCount() + 1);
    path.Column(QStringLiteral("mediapath"), fpathMedia);
    paths->Close();
    if (!db->InsertRecord(QStringLiteral("mediacontent"), path) || !db->Commit())
        return fail();
}
