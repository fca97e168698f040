// Finding missing media files again: each "Nil" row's file is looked for
// under its recorded name directly inside one folder, and taken when its
// type fits the entry's kind.

#include "media/WmediaList.h"

#include "app/App.h"
#include "media/MediaFiles.h"
#include "media/MediaRefs.h"
#include "media/WgetMedia.h"
#include "media/WshowMedia.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"

#include <QLabel>
#include <QPushButton>

// Looks in one folder for the files of rows marked "Nil" and records each new location. A chosen
// folder, or one handed to theautofind, reaches findthefiles, which tries the listed rows through
// relocateRow. Document rows store the path in getfileinfodic, database rows through
// storeDatabasePath. The rows, isNOTdb and numberNils must already be set by a listing, since they
// decide what is searched and where it is stored.
void WmediaList::PBfindFiles_Action()
{
    const QString chosen = Dialogs::SelectFolder(QString(), QString(), this);
    if (chosen.isEmpty())
        return;
    findthefiles(FolderItem(chosen));
}

void WmediaList::theautofind(const FolderItem &folder)
{
    if (RecordsModule::MediaCount <= 0)
        return;
    // Rebuilds the rows and numberNils from the document and sets isNOTdb, so the search below
    // never takes the database branch.
    setmeup();
    findthefiles(folder);
}

void WmediaList::findthefiles(const FolderItem &folder)
{
    // Only open media windows are touched: making them here (after every
    // load) would leave hidden windows behind.
    if (WshowMedia *viewer = WshowMedia::Find()) {
        viewer->mykey = QStringLiteral("Nil");
        viewer->iamshowing = false;
        viewer->Hide();
    }
    if (WgetMedia *getMedia = WgetMedia::Find()) {
        getMedia->iSiTaDrag = false;
        getMedia->iamshowing = false;
        getMedia->Hide();
    }
    if (!isNOTdb && (!App::weareconnected || !RecordsModule::db)) {
        Dialogs::MsgBox(QStringLiteral("no db connection!"));
        return;
    }
    // relocateRow stands left of the || on purpose: the other way round, the first hit would
    // short-circuit the call and leave later rows unsearched.
    bool found = false;
    for (int row = 0; row < m_ListBox1->ListCount(); ++row)
        found = relocateRow(row, folder) || found;
    if (found)
        m_ListBox1->Refresh();

    if (numberNils != 0) {
        showStatus();
    } else {
        m_PBfindFiles->setEnabled(false);
        m_PBfindFiles->setVisible(false);
        showStatus();
    }
}

bool WmediaList::relocateRow(int row, const FolderItem &folder)
{
    if (m_ListBox1->Cell(row, ColStatus).compare(QLatin1String("Nil"), Qt::CaseInsensitive) != 0)
        return false;
    const FolderItemPtr item = MediaFiles::childNamed(folder, m_ListBox1->Cell(row, ColName));
    if (!item || !MediaRefs::typeFitsKind(m_ListBox1->Cell(row, ColKind), item->Type()))
        return false;
    if (isNOTdb) {
        // The key is built from record, kind and name, so entries of one record that share both
        // also share this location.
        RecordsModule::getfileinfodic.SetValue(MediaRefs::fileInfoKey(m_ListBox1->Cell(row, ColKey),
                                                                      m_ListBox1->Cell(row, ColKind),
                                                                      m_ListBox1->Cell(row, ColName)),
                                               item->AbsolutePath());
        App::theFileIsChanged = true;
    } else if (!storeDatabasePath(row, item->AbsolutePath())) {
        return false;
    }
    // Reached only once the path is stored, so a failed database write leaves the row "Nil" and
    // still counted.
    --numberNils;
    const MediaFiles::State s = MediaFiles::foundState(*item);
    setFileColumns(row, s.path, s.status, s.size);
    return true;
}

// Points the row's mediacontent row at path; true only once that is committed.
bool WmediaList::storeDatabasePath(int row, const QString &path)
{
    Database &db = *RecordsModule::db;
    const std::optional<qint64> id = MediaRefs::databaseId(m_ListBox1->Cell(row, ColKey));
    // For database rows ColNumber holds the m_id, which with the record's id picks the row to
    // update.
    const std::optional<qint64> number = MediaRefs::databaseId(m_ListBox1->Cell(row, ColNumber));
    if (!id || !number)
        return false;
    const auto rs = db.SQLSelect(QStringLiteral("SELECT * from mediacontent where id = ? AND m_id = ?"), {*id, *number});
    if (!rs) {
        Dialogs::MsgBox(db.ErrorMessage());
        return false;
    }
    rs->MoveFirst();
    if (rs->EOF_())
        return false;
    rs->Edit();
    rs->Field(QStringLiteral("mediapath")).setStringValue(path);
    // Each row commits by itself, so a failure here keeps the paths stored for earlier rows. The
    // message is fetched before Rollback so that it describes the failed call.
    if (!rs->Update() || !db.Commit()) {
        const QString message = db.ErrorMessage();
        db.Rollback();
        Dialogs::MsgBox(message);
        return false;
    }
    rs->Close();
    return true;
}
