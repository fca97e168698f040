#pragma once
// The media list: one row per media entry of the open document (setmeup)
// or of chosen timeline database records (setdbup), with the state of its
// file; it finds missing files in a folder, deletes references, copies the
// document's media files and a copy of the document into a folder,
// launches a medium and shows a file's information.
//
// Columns: 0 media key or record id, 1 record name, 2 "E"/"S"/"db",
// 3 media name, 4 kind, 5 path, 6 status ("OK", "Nil", "N/A"), 7 size text,
// 8 the entry's number (its place in the media string, or its m_id).
// Columns 0 and 8 are hidden.
//
// The buttons act on the list's selected row. Bodies: WmediaList.cpp
// (window, events), WmediaList_listing.cpp, WmediaList_find.cpp,
// WmediaList_delete.cpp, WmediaList_copy.cpp, WmediaList_launch.cpp.
//
// Database media changes run in one transaction each and roll back on failure.
// The document reader (and a merge) runs theautofind on the document's folder
// after a load.

#include "platform/FolderItem.h"
#include "platform/Window.h"

#include <QString>
#include <vector>

class ListBox;
class QLabel;
class QPushButton;

class WmediaList : public Window, public ImplicitInstance<WmediaList> {
    Q_OBJECT
public:
    WmediaList();

    enum Column { ColKey = 0, ColRecord, ColRecordType, ColName, ColKind, ColPath, ColStatus, ColSize, ColNumber };

    // ---- Controls ----
    ListBox *ListBox1() const { return m_ListBox1; }
    QLabel *STallfilesfound() const { return m_STallfilesfound; }
    QPushButton *PBfindFiles() const { return m_PBfindFiles; }
    QPushButton *PBdelete() const { return m_PBdelete; }
    QPushButton *PBMakeFiles() const { return m_PBMakeFiles; }
    QPushButton *PBlaunch() const { return m_PBlaunch; }
    QPushButton *PBfileinfo() const { return m_PBfileinfo; }

    // ---- Handlers ----
    void ListBox1_Open();
    bool ListBox1_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column);
    bool ListBox1_CellClick(int row, int column);
    void ListBox1_Change();
    void PBfindFiles_Action();
    void PBdelete_Action();
    void PBMakeFiles_Action();
    void PBlaunch_Action();
    void PBfileinfo_Action();
    bool _ZORVHelpWindow_Action();
    bool Event_KeyDown(const QString &key) override;

    // ---- Listing and relocation ----
    // The open document's media.
    void setmeup();
    // The media of database records ids[j], named names[j], j from 1
    // (element 0 is not read); shows the window.
    void setdbup(const std::vector<QString> &ids, const std::vector<QString> &names);
    // Looks for the "Nil" rows' files, by their names, directly inside folder.
    void findthefiles(const FolderItem &folder);
    // After a document was loaded or merged: lists the document's media and
    // looks for the missing files in folder, while the document has media.
    void theautofind(const FolderItem &folder);

    // ---- Properties ----
    int theselected = 0;       // the row last clicked
    int numberNils = 0;        // rows whose file is missing
    int theselectedcolumn = 0; // the column last clicked
    FolderItemPtr copyfile;    // the last copy of the document
    bool isNOTdb = true;       // the rows are the open document's media

protected:
    void Event_Open() override;
    bool Event_Close() override;
    void Event_Resized() override;
    void Event_EnableMenuItems() override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();

    // Listing: empties the list and counts; appends one entry's row.
    void startListing(bool document);
    void addRow(const QString &key, const QString &record, const QString &type, const QString &number,
                const QString &name, const QString &kind, const QString &storedPath);
    void addDocumentRows(bool spans);
    void addDatabaseRows(const QString &id, const QString &name);
    // The status line and the find button for numberNils.
    void showStatus();
    // Wide enough to read the rows listed, as far as the screen allows.
    void widenToRead();
    // A row's path, status and size columns.
    void setFileColumns(int row, const QString &path, const QString &status, const QString &size);

    // The selected row, -1 when none.
    int selectedRow() const;
    // Whether the row names a file that was found (not "w", not "Nil").
    bool isFoundFileRow(int row) const;
    // The row's file at the press; nothing (after saying so and marking the
    // row "Nil") when it has gone since it was listed.
    FolderItemPtr fileAtPress(int row);
    FolderItemPtr selectedFoundFile(int &row);

    // Relocation of one row; true when its file was found and stored.
    bool relocateRow(int row, const FolderItem &folder);
    bool storeDatabasePath(int row, const QString &path);

    // Deleting.
    void deleteDocumentEntry(const QString &key, int n);
    bool deleteDatabaseEntry(const QString &key, int n);

    // Copying. The rows whose files are copied: found files that are the
    // media their entry says; refused gets "name: why" of each other file.
    std::vector<int> copiedRows(QStringList &refused) const;
    std::vector<QStringList> copiedCells(const std::vector<int> &rows) const;
    double totalSize(const std::vector<int> &rows) const;
    QString copyQuestion(const std::vector<int> &rows, const QStringList &refused) const;
    bool copyChecks(FolderItemPtr &folder, const std::vector<int> &rows, const QStringList &refused);

    ListBox *m_ListBox1 = nullptr;
    QLabel *m_STallfilesfound = nullptr;
    QPushButton *m_PBfindFiles = nullptr;
    QPushButton *m_PBdelete = nullptr;
    QPushButton *m_PBMakeFiles = nullptr;
    QPushButton *m_PBlaunch = nullptr;
    QPushButton *m_PBfileinfo = nullptr;
};
