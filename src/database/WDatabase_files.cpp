// The files view (mode 2): the documents whose records went into the
// database, listed in ListBoxFC above the records, with their status, their
// records, opening (or finding a lost one and re-pointing its rows) and the
// deletion of a document's row once it has no records left.
//
// A document is its file name and its path; paths compare exactly once
// cleaned of "." and ".." parts and doubled separators, and names reach the
// database only as bound parameters.

#include "database/WDatabase.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/FileType.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool samePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// "Found" only for an existing file, not a folder or a missing one.
bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString recordsStatus(bool inRecords, bool inTrash)
{
    const QString base = inRecords ? QStringLiteral("Occupied") : QStringLiteral("Empty");
    return inTrash ? QStringLiteral("(T)") + base : base;
}

} // namespace

void WDatabase::showfiles(int)
{
    FileStatusIsShowing = false;
    if (hasMenus())
        FilesStatus()->setChecked(false);
    ListBox *list = ListBoxFC();
    list->DeleteAllRows();
    list->setColumnCount(4);
    list->setHeadings(QStringLiteral("file name\tfile path\tstatus\trecords"));
    list->setColumnAlignment(0, ListBox::AlignLeft);
    list->setColumnAlignment(1, ListBox::AlignLeft);
    list->setColumnAlignment(2, ListBox::AlignRight);
    list->setColumnAlignment(3, ListBox::AlignRight);
    list->setColumnWidths(QStringLiteral("30%,70%, 0%, 0%"));
    fillSideList(QStringLiteral("select * from zorv_files"), {QStringLiteral("filename"), QStringLiteral("filepath")});
}

// ListBoxFC (single selection) with the given columns of the selection's rows.
void WDatabase::fillSideList(const QString &sql, const QStringList &columns)
{
    ListBox *list = ListBoxFC();
    list->setMultipleSelection(false);
    list->Refresh();
    auto rs = RecordsModule::db->SQLSelect(sql);
    if (!rs) {
        showError();
        return;
    }
    std::vector<QStringList> rows;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        QStringList cells;
        for (const QString &c : columns)
            cells << rs->Field(c).StringValue();
        rows.push_back(cells);
    }
    rs->Close();
    list->AddRows(rows);
}

// Files > Show and Categories > Show list all records in pane 0 when pane 1
// showed the trash, the subset or the editable records.
void WDatabase::backToAllRecords()
{
    if (!(trashshowing || SubsetShowing || EditisOpened))
        return;
    ShowRecords(0);
    trashshowing = SubsetShowing = EditisOpened = false;
    listbox1(1)->setVisible(false);
    listbox1(1)->setEnabled(false);
    listbox1(0)->setVisible(true);
    listbox1(0)->setEnabled(true);
    dropHiddenSelections();
}

bool WDatabase::hasRecordsOf(const QString &table, const QString &name, const QString &path, bool &found)
{
    found = false;
    auto rs = RecordsModule::db->SQLSelect(QStringLiteral("select filepath from ") + table
                                               + QStringLiteral(" where filename = ?"),
                                           {name});
    if (!rs)
        return false;
    for (rs->MoveFirst(); !rs->EOF_() && !found; rs->MoveNext())
        found = samePath(rs->Field(QStringLiteral("filepath")).StringValue(), path);
    rs->Close();
    return true;
}

void WDatabase::GetFilesStatus()
{
    ListBox *list = ListBoxFC();
    list->setColumnWidths(QStringLiteral("30%,50%, 10%, 10%"));
    list->Refresh();
    for (int r = 0; r < list->ListCount(); ++r) {
        const QString name = list->Cell(r, 0), path = list->Cell(r, 1);
        if (!path.isEmpty())
            list->setCell(r, 2, fileExists(path) ? QStringLiteral("Found") : QStringLiteral("Lost"));
        bool inRecords = false, inTrash = false;
        if (!hasRecordsOf(QStringLiteral("zorv_records"), name, path, inRecords)
            || !hasRecordsOf(QStringLiteral("deleted_R"), name, path, inTrash)) {
            showError();
            return;
        }
        list->setCell(r, 3, recordsStatus(inRecords, inTrash));
    }
}

bool WDatabase::_FilesShow_Action()
{
    if (filesshowing) {
        leaveSideView(2);
        return false;
    }
    filesshowing = true;
    leaveOtherSideView(CategoriesShowing, &CategoriesShow);
    backToAllRecords();
    if (hasMenus())
        FilesShow()->setText(QStringLiteral("Hide"));
    lastprocess = CurrentProcess;
    CurrentProcess = 2;
    showfiles(0);
    ProcessCheck();
    return false;
}

// The side list shows files or categories, never both: the view shown
// last replaces the other even when another mode (the subset) came
// between, which the mode change alone does not see. Left on, the other
// view's commands would act on rows of the wrong kind.
void WDatabase::leaveOtherSideView(bool &showing, MenuItem *(*showItem)())
{
    if (!showing)
        return;
    showing = false;
    if (hasMenus())
        showItem()->setText(QStringLiteral("Show"));
}

// Files > Hide and Categories > Hide: back to the mode before, all records
// again when only one file's or category's were listed.
void WDatabase::leaveSideView(int mode)
{
    (mode == 2 ? filesshowing : CategoriesShowing) = false;
    if (hasMenus())
        (mode == 2 ? FilesShow() : CategoriesShow())->setText(QStringLiteral("Show"));
    CurrentProcess = lastprocess;
    lastprocess = mode;
    if (selectionshowing && !trashshowing)
        ShowRecords(0);
    WindowUnSplit();
    ProcessCheck();
}

bool WDatabase::_FilesStatus_Action()
{
    if (!filesshowing)
        return false; // the side list holds no files to give a status
    if (FileStatusIsShowing) {
        showfiles(0);
        FileStatusIsShowing = false;
        return false;
    }
    GetFilesStatus();
    if (hasMenus())
        FilesStatus()->setChecked(true);
    FileStatusIsShowing = true;
    return false;
}

bool WDatabase::_FilesShowRecordsin_Action()
{
    selectionshowing = true;
    therow = ListBoxFC()->ListIndex();
    ShowRecords(2);
    return false;
}

// ---- Open, and re-pointing a found file -------------------------------------------------

bool WDatabase::repointRows(const QString &table, const QString &oldPath, const QString &newPath,
                            const QString &newName)
{
    Database &db = *RecordsModule::db;
    auto rs = db.SQLSelect(QStringLiteral("select rowid as r, filepath from ") + table);
    if (!rs)
        return false;
    std::vector<qint64> rowids;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        if (samePath(rs->Field(QStringLiteral("filepath")).StringValue(), oldPath)) {
            rowids.push_back(rs->Field(QStringLiteral("r")).Value().toLongLong());
            if (table == QLatin1String("zorv_files"))
                break; // one document row is re-pointed
        }
    }
    rs->Close();
    for (qint64 rowid : rowids) {
        if (!db.SQLExecute(QStringLiteral("update ") + table
                               + QStringLiteral(" set filepath = ?, filename = ? where rowid = ?"),
                           {newPath, newName, rowid}))
            return false;
    }
    return true;
}

void WDatabase::repointLists(const QString &oldPath, const QString &newPath, const QString &newName)
{
    ListBox *pane = listbox1(listbox1(0)->isHidden() ? 1 : 0);
    for (int r = 0; r < pane->ListCount(); ++r) {
        if (samePath(pane->Cell(r, 11), oldPath)) {
            pane->setCell(r, 11, newPath);
            pane->setCell(r, 6, newName);
        }
    }
    ListBox *files = ListBoxFC();
    if (const int row = files->ListIndex(); row >= 0) {
        files->setCell(row, 0, newName);
        files->setCell(row, 1, newPath);
    }
    pane->Refresh();
    files->Refresh();
}

// Opens the selected document here; a lost one can be found and the
// database's rows pointed at where it is now.
bool WDatabase::_FilesLaunch_Action()
{
    ListBox *files = ListBoxFC();
    const int row = files->ListIndex();
    if (row < 0 || files->Cell(row, 1).isEmpty())
        return false;
    thefilepath = files->Cell(row, 1);
    if (fileExists(thefilepath)) {
        App::prefileopen(1, thefilepath);
        return false;
    }
    FileDialog d;
    d.PromptText = QStringLiteral("Search for lost  file:  ") + files->Cell(row, 0);
    d.ActionButtonCaption = QStringLiteral("Use");
    d.Filters = FileTypeSet::Registered().Filters(QStringLiteral("ZORVdocument"));
    const QString chosen = Dialogs::GetOpenFile(d, this);
    if (chosen.isEmpty())
        return false;
    const QFileInfo found(chosen);
    const QString newPath = found.absoluteFilePath(), newName = found.fileName();
    // The open resets the document, which closes the other windows: this
    // one stays to ask whether its rows follow the document.
    keptThroughReset([&newPath] { App::prefileopen(1, newPath); });
    MessageDialog q;
    q.icon = MessageDialog::Note;
    q.Message = QStringLiteral("Update File Path in Database?");
    q.Explanation = QStringLiteral("Old File Path: ") + thefilepath + QChar(13) + QStringLiteral("New File Path: ")
                    + newPath + QChar(13) + QChar(13) + QStringLiteral("This updates FilePath, Not FileRecords in db.");
    q.ActionButton = {QStringLiteral("Yes"), true};
    q.CancelButton = {QStringLiteral("No"), true};
    if (Dialogs::ShowMessageDialog(q, this) != MessageDialogButton::Action)
        return false;
    bool ok = true;
    {
        Database::CommandScope scope(*RecordsModule::db);
        for (const char *table : {"zorv_files", "zorv_records", "deleted_R"})
            ok = ok && repointRows(QString::fromLatin1(table), thefilepath, newPath, newName);
        if (!ok)
            scope.Fail();
        ok = scope.End() && ok;
    }
    if (!ok) {
        showError();
        return false;
    }
    repointLists(thefilepath, newPath, newName);
    thefilepath = newPath;
    if (samePath(App::fabsolutepath, newPath)) {
        App::databaseHasFile = true;
        filecheck();
    }
    return false;
}

// Only a document with no records in either table loses its row; the
// tables are asked again at the press, whatever the status column says.
bool WDatabase::_FilesDelete_Action()
{
    ListBox *files = ListBoxFC();
    const int row = files->ListIndex();
    if (row < 0)
        return false;
    const QString name = files->Cell(row, 0), path = files->Cell(row, 1);
    bool inRecords = false, inTrash = false;
    if (!hasRecordsOf(QStringLiteral("zorv_records"), name, path, inRecords)
        || !hasRecordsOf(QStringLiteral("deleted_R"), name, path, inTrash)) {
        showError();
        return false;
    }
    files->setCell(row, 3, recordsStatus(inRecords, inTrash));
    if (inRecords || inTrash) {
        MessageDialog m;
        m.Message = QStringLiteral("File can Not be Deleted from DataBase (db).");
        m.Explanation = QStringLiteral("File has records in the db or in the db trash (T)") + QChar(13)
                        + QStringLiteral("These files must be removed from database before Deleting File.");
        Dialogs::ShowMessageDialog(m, this);
        return false;
    }
    Database &db = *RecordsModule::db;
    auto rs = db.SQLSelect(QStringLiteral("select rowid as r, filepath from zorv_files where filename = ?"), {name});
    if (!rs) {
        showError();
        return false;
    }
    qint64 rowid = -1;
    for (rs->MoveFirst(); !rs->EOF_() && rowid < 0; rs->MoveNext()) {
        if (samePath(rs->Field(QStringLiteral("filepath")).StringValue(), path))
            rowid = rs->Field(QStringLiteral("r")).Value().toLongLong();
    }
    rs->Close();
    if (rowid >= 0) {
        Database::CommandScope scope(db);
        db.SQLExecute(QStringLiteral("delete from zorv_files where rowid = ?"), {rowid});
        if (!scope.End()) {
            showError();
            return false;
        }
        files->RemoveRow(row);
    }
    setCreatorAndType();
    return false;
}

// ---- The list's events -------------------------------------------------------------------

void WDatabase::ListBoxFC_Open()
{
    ListBoxFC()->move(0, 0);
}

// A press on the selected row clears the selection (and the press ends
// there, so the row stays unselected) and ends a "Show Records in" listing.
bool WDatabase::ListBoxFC_CellClick(int row, int, int, int)
{
    ListBox *list = ListBoxFC();
    if (!list->Selected(row))
        return false;
    list->setListIndex(-1);
    list->Refresh();
    if (selectionshowing) {
        selectionshowing = false;
        ShowRecords(0);
    }
    return true;
}

// In the categories view the second heading toggles the names' alignment.
bool WDatabase::ListBoxFC_SortColumn(int column)
{
    if (!CategoriesShowing || column != 1)
        return false;
    ListBox *list = ListBoxFC();
    list->setColumnAlignment(0, list->ColumnAlignment(0) == ListBox::AlignCenter ? ListBox::AlignLeft
                                                                                : ListBox::AlignCenter);
    return true;
}
