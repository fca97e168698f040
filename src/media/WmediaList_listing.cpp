// Filling the media list: from the open document (setmeup) or from
// database records (setdbup), one row per entry with its file's state.

#include "media/WmediaList.h"

#include "app/App.h"
#include "media/MediaControls.h"
#include "media/MediaFiles.h"
#include "media/MediaRefs.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"
#include "platform/ScreenPlacement.h"

#include <QLabel>
#include <QPushButton>

// Rebuilds the list from one of two sources and reports how many files are missing. Both setmeup
// and setdbup begin with startListing, which clears the rows and numberNils and sets isNOTdb, the
// flag that later steers deleting and finding. Their row builders pass each entry to addRow, which
// counts the missing files. The button and the status text are set only after that, because they
// depend on the final count.
void WmediaList::startListing(bool document)
{
    isNOTdb = document;
    m_ListBox1->DeleteAllRows();
    numberNils = 0;
}

// The number comes last in the row although it is the fourth parameter; the cell order must agree
// with the Col constants used to read and write the cells elsewhere.
void WmediaList::addRow(const QString &key, const QString &record, const QString &type, const QString &number,
                        const QString &name, const QString &kind, const QString &storedPath)
{
    const MediaFiles::State s = MediaFiles::stateOf(kind, storedPath);
    if (s.missing())
        ++numberNils;
    m_ListBox1->AddRow(QStringList{key, record, type, name, kind, s.path, s.status, s.size, number});
    // Sounds and movies cannot be played without a playback engine: their rows say so in orange.
    const int slot = MediaRefs::slotOf(kind);
    if (!RecordsModule::quicktimeisinstalled && (slot == 1 || slot == 2)) {
        // The row was just appended, so the last index is the one to colour.
        const int row = m_ListBox1->LastIndex();
        for (int c = 0; c < m_ListBox1->ColumnCount(); ++c)
            m_ListBox1->setCellTextColor(row, c, QColor(255, 100, 40));
    }
}

// Leaves numberNils alone: a caller that changes a row to or from "Nil" adjusts the count itself.
void WmediaList::setFileColumns(int row, const QString &path, const QString &status, const QString &size)
{
    m_ListBox1->setCell(row, ColPath, path);
    m_ListBox1->setCell(row, ColStatus, status);
    m_ListBox1->setCell(row, ColSize, size);
}

void WmediaList::showStatus()
{
    // Reads numberNils as it stands, giving "1 File Nil", "3 Files Nil" or, at zero, "ALL Files
    // OK".
    if (numberNils != 0) {
        MediaControls::setLabelText(m_STallfilesfound, QString::number(numberNils)
                                                           + (numberNils == 1 ? QStringLiteral(" File Nil")
                                                                              : QStringLiteral(" Files Nil")));
        MediaControls::setLabelColor(m_STallfilesfound, QColor(255, 0, 0));
    } else {
        MediaControls::setLabelText(m_STallfilesfound, QStringLiteral("ALL Files OK"));
        MediaControls::setLabelColor(m_STallfilesfound, QColor(0, 255, 0));
    }
    m_STallfilesfound->repaint();
    m_PBfindFiles->repaint();
}

// Records count from 1, so names[j] belongs to record j and element 0 is never read. A record
// beyond the end of names is listed with an empty name.
void WmediaList::addDocumentRows(bool spans)
{
    using namespace RecordsModule;
    const int count = spans ? Scount : Ecount;
    const std::vector<QString> &names = spans ? Sname : Ename;
    const QString type = spans ? QStringLiteral("S") : QStringLiteral("E");
    for (int j = 1; j <= count; ++j) {
        const QString key = MediaRefs::documentKey(spans, j);
        if (!MediaDic.HasKey(key))
            continue;
        const QString record = j < static_cast<int>(names.size()) ? names[std::size_t(j)] : QString();
        // Entry numbers start at 1, as deleteDocumentEntry expects: the second entry shows "2",
        // and deleting it erases element 1.
        int k = 0;
        for (const MediaRefs::Entry &e : MediaRefs::entries(MediaDic.Value(key))) {
            ++k;
            // An entry without a stored location lists as missing, never as an error.
            const QString path = getfileinfodic.Lookup(MediaRefs::fileInfoKey(key, e.kind, e.name), QString());
            addRow(key, record, type, QString::number(k), e.name, e.kind, path);
        }
    }
}

void WmediaList::setmeup()
{
    startListing(true);
    addDocumentRows(false);
    addDocumentRows(true);
    const bool missing = numberNils > 0;
    m_PBfindFiles->setEnabled(missing);
    m_PBfindFiles->setVisible(missing);
    showStatus();
    widenToRead();
}

void WmediaList::widenToRead()
{
    // Adds the width the list lacks to the window's width: a 600 wide window whose list is 420
    // wide but needs 500 asks for 680.
    widenOnScreen(*this, Width() + m_ListBox1->ReadableWidth() - m_ListBox1->width());
}

// The record's rows: its mediacontent rows in m_id order, paired by
// position with the entries of its media string.
void WmediaList::addDatabaseRows(const QString &idText, const QString &name)
{
    const std::optional<qint64> id = MediaRefs::databaseId(idText);
    Database &db = *RecordsModule::db;
    // An id that cannot be read, a failed query or a record without a mediadic row adds nothing
    // and shows no message; setdbup goes on with the next record.
    if (!id)
        return;
    const auto dic = db.SQLSelect(QStringLiteral("SELECT * from mediadic where id = ?"), {*id});
    if (!dic)
        return;
    dic->MoveFirst();
    if (dic->EOF_())
        return;
    const std::vector<MediaRefs::Entry> entries = MediaRefs::entries(dic->Field(QStringLiteral("content")).StringValue());
    dic->Close();
    const auto paths = db.SQLSelect(QStringLiteral("SELECT * from mediacontent where id = ? ORDER BY m_id"), {*id});
    if (!paths)
        return;
    std::size_t n = 0;
    for (paths->MoveFirst(); !paths->EOF_(); paths->MoveNext()) {
        // With three mediacontent rows and two entries, the third row gets an empty name and kind.
        // Entries beyond the last mediacontent row are not listed.
        const MediaRefs::Entry e = n < entries.size() ? entries[n] : MediaRefs::Entry{};
        ++n;
        // The number shown is the stored m_id, not the position n, because deleting and relocating
        // use it to address the mediacontent row.
        addRow(idText, name, QStringLiteral("db"), QString::number(paths->Field(QStringLiteral("m_id")).IntegerValue()),
               e.name, e.kind, paths->Field(QStringLiteral("mediapath")).StringValue());
    }
    paths->Close();
}

void WmediaList::setdbup(const std::vector<QString> &ids, const std::vector<QString> &names)
{
    // Checked before startListing, so a refusal leaves the present rows untouched; addDatabaseRows
    // dereferences db without a check of its own.
    if (!App::weareconnected || !RecordsModule::db) {
        Dialogs::MsgBox(QStringLiteral("no db connection!"));
        Close();
        return;
    }
    startListing(false);
    // Element 0 of ids is skipped: a vector of three lists ids[1] and ids[2]. A missing name
    // becomes an empty one.
    for (std::size_t j = 1; j < ids.size(); ++j)
        addDatabaseRows(ids[j], j < names.size() ? names[j] : QString());
    const bool missing = numberNils > 0;
    m_PBfindFiles->setEnabled(missing);
    m_PBfindFiles->setVisible(missing);
    showStatus();
    widenToRead();
    m_ListBox1->Refresh();
    Show();
}
