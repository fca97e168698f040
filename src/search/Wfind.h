#pragma once
// The "Found" window: the result window of the search. Its list ListBox1
// holds one Found row per match, from the open timeline, documents on disk
// (the recent-files list, or dropped on the window) and the timeline
// database. It shows a chosen record's dates and text, opens a record of the
// open timeline in its editor, shows a database record in the database
// window and hands a record found on disk to an editor ("Add to Memory").
//
// A Found row has ten text cells (FoundCell): six shown, four hidden that
// tell where the record lies. Cell 7 is the source: "M" the open timeline,
// "D" the database, else the decimal file index into thefilesStr.
//
// One search runs at a time, inside the handler that started it, handing
// the event loop a turn at most every EventPump::SliceMs between records so
// that the window answers and "Stop" acts. While a run is active Find is
// disabled, drops are refused and a re-index waits; closing the window sets
// StopSearch and the window closes once the run has unwound.
//
// The window's parts by concern:
//   Wfind.cpp           window, controls, layout, keys, cursor, help
//   Wfind_run.cpp       wakeup, FindSearchStrCount, the open-timeline search
//   Wfind_list.cpp      the Found list: choice, sorting, bands, menu, Stop
//   Wfind_files.cpp     documents on disk: recent files and dropped files
//   Wfind_database.cpp  the database search
//   Wfind_text.cpp      the record text view (PBTEXT, EFTEXT)
//   Wfind_memory.cpp    Add to Memory
//
// Memory rows carry RecordsModule::documentGeneration (bumped by every
// emptying of the store) as their row tag; a row whose generation or index no
// longer holds re-runs the search instead of naming another record. The
// pattern is checked once per run (one message, no rows). Row bands are
// computed in one pass up to the painted row and again after a sort (not kept
// in cell tags); Alt- or Shift-click does the second sort
// (ListBox::SortWithinRuns). The database step reads only the columns it needs
// in one scan (name matches listed at once, text matches after them); ids go
// into queries bound, after a whole-number check. Documents on disk are read
// through DocumentReader::WalkRecords, which checks the whole records part
// before handing on any line; a damaged file gives nothing. A file row is used
// (text view, Add to Memory) only while the document's k-th record line still
// equals cell 9, else "file has changed since the search". A dropped folder's
// documents are its regular *.zorv files that start with the document header
// (subfolders are not entered); references compare as canonical paths,
// exactly. The similar-records question of Add to Memory is shown within the
// Found window.

#include "platform/EventPump.h"
#include "platform/RegEx.h"
#include "platform/Window.h"

#include <QElapsedTimer>
#include <QPointer>

#include <memory>
#include <vector>

class Label;
class ListBox;
class MenuItem;
class ProgressWheel;
class QPushButton;
class RecordSet;
class TextArea;

// The cells of a Found row.
enum FoundCell {
    CellSequence = 0, // the list's last-added-row index before the row was added, "00000"
    CellName = 1,
    CellField = 2,    // "N" name, "D" descriptive text
    CellKind = 3,     // "E" event, "S" span
    CellCount = 4,    // matches, "0000"
    CellFile = 5,     // file name, "Memory" or the database record's file
    CellIndex = 6,    // record index (1-based) or database id
    CellSource = 7,   // "M", "D" or a file index
    CellOffset = 8,   // byte offset of the record line ("N") or text block ("D") of a file row
    CellLine = 9,     // a file row's record line as stored
    FoundCells = 10
};

class Wfind : public Window, public ImplicitInstance<Wfind> {
    Q_OBJECT
public:
    Wfind();
    ~Wfind() override;

    // ---- state shared by the search parts ----
    bool StopSearch = false;        // the user pressed "Stop" (or closed the window mid-run)
    RegEx theregex;                 // the pattern of the last new search, with its case option
    std::shared_ptr<RegExMatch> theRegMatch; // the current match in the record text view
    int searchstrlength = 0;        // length of the typed search text: the selection length of a shown match
    std::vector<QString> thefilesStr{QString()}; // searched documents by file index (stored references)
    bool eventschanged = false;     // an event of the open timeline was deleted: re-run at activation
    bool spanschanged = false;      // the same for spans
    bool interrupted = false;       // the open-timeline or database step of this run was stopped
    bool wSearchFile = false, wsearchRecent = false, wSearchDatabase = false; // the run's sources
    bool wSearchName = false, wsearchDescription = false, wsearchComment = false; // the run's fields
    bool wsearchwholeword = false, wsearchcasesensitive = false;
    QString wsearchstringtext;      // the search text as typed
    bool enablesecondsort = false;  // the list was sorted once: Alt- or Shift-click does the second sort
    std::vector<QString> TextPosition{QString()}; // per file index: "event texts offset;span texts offset"
    bool thefileisnotfound = false; // kept with the window's state; nothing reads it

    // ---- controls ----
    QPushButton *PushButton1() const { return m_PushButton1; } // "Stop"
    ListBox *ListBox1() const { return m_ListBox1; }           // the Found list
    ProgressWheel *ProgressWheel1() const { return m_ProgressWheel1; }
    QPushButton *PBTEXT() const { return m_PBTEXT; }           // "text" / "List"
    TextArea *EFTEXT() const { return m_EFTEXT; }              // the record's text
    ListBox *ListBox2() const { return m_ListBox2; }           // the record header
    Label *StaticText2() const { return m_StaticText2; }       // "indexing"
    Label *StaticText1() const { return m_StaticText1; }       // the date label

    // True while a search of this window runs.
    bool Running() const { return m_running; }
    static QString helpText();

    // ---- the search run (Wfind_run.cpp) ----
    void wakeup(bool reindex);
    int FindSearchStrCount(const QString &text);
    void SearchMemory();
    void FillListboxMemory(const std::vector<QString> &names, const std::vector<QString> &texts,
                           const int &recordCount, const QString &fieldCode, const QString &recordCode);
    // The pattern the run searches for: the dialog's pattern, wrapped for
    // whole words.
    static QString runPattern(const QString &searchString, bool wholeWord);

    // ---- documents on disk (Wfind_files.cpp) ----
    void SearchRecentFiles();
    void SearchThisRecentFile(int k);
    void FillListboxFile(const QString &name, const QString &field, const QString &kind, int count,
                         const QString &fileName, int index, int fileIndex, qint64 offset, const QString &line);
    void DragSearch(bool newList, bool isFolder, const QString &path);
    // Timeline documents directly inside a folder: regular files named
    // *.zorv that start with a document header, in the folder's order.
    static std::vector<QString> folderDocuments(const QString &folder);

    // ---- the database (Wfind_database.cpp) ----
    void searchDatabase();

    // ---- the Found list (Wfind_list.cpp) ----
    void PushButton1_Action();
    void ListBox1_Open();
    void ListBox1_Change();
    bool ListBox1_SortColumn(int column);
    bool ListBox1_HeaderPressed(int column);
    bool ListBox1_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column);
    bool ListBox1_ConstructContextualMenu(MenuItem *base, int x, int y);
    bool ListBox1_ContextualMenuAction(MenuItem *hitItem);
    bool ListBox1_MouseDown(int x, int y);
    void ListBox1_DoubleClick(int row);
    // The band (0 or 1) of each row, from one pass over the list.
    int rowBand(int row);
    // The date label's text for a row.
    QString rowDates(int row);
    // The database record with the id a cell holds, on its first row; none
    // when the cell is not a whole number or the database is not connected.
    static std::shared_ptr<RecordSet> databaseRecord(const QString &idCell);

    // ---- the record text view (Wfind_text.cpp) ----
    void PBTEXT_Action();
    bool EFTEXT_KeyDown(const QString &key);
    void ListBox2_Open();

    // ---- Add to Memory (Wfind_memory.cpp) ----
    void AddtoMemory();

    // ---- window events and menus (Wfind.cpp), public for the tests ----
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Resized() override;
    bool Event_KeyDown(const QString &key) override;
    void Event_MouseEnter() override;
    void Event_MouseMove(int x, int y) override;
    void Event_MouseExit() override;
    void Event_EnableMenuItems() override;
    void Event_DropObject(const QMimeData *data, int x, int y) override;
    bool Event_ConstructContextualMenu(MenuItem *base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem *hitItem) override;
    bool Event_CancelClose(bool appQuitting) override;
    bool _editfind_Action();
    bool _ZORVHelpWindow_Action();

    // The text shown when a file row's document no longer holds its record.
    static QString fileChangedText() { return QStringLiteral("file has changed since the search"); }

private:
    // Shows and enables a control, or hides and disables it, and redraws it.
    static void showControl(QWidget *w, bool shown);
    void CreateControls();
    void AddMenuHandlers();
    void applyPointer();
    void closeAfterRun();
    // Marks a run (or a drop's search) under way or over.
    void setRunning(bool running);
    // Run bookkeeping (Wfind_run.cpp).
    void beginRun();
    void endRun();
    bool pump();             // a time-sliced turn of the event loop; true when the run must stop
    void addFoundRow(const QStringList &cells, const QVariant &tag = {});
    void flushRows(bool now);
    bool storeChanged() const; // the open timeline was replaced since the run began
    // A memory row that no longer names its record re-runs the search;
    // true when the row may be used.
    bool memoryRowValid(int row);
    // The document of a file row and the record it names, checked against
    // the row (Wfind_text.cpp); empty path when the file is gone.
    struct FileRecord {
        bool found = false;    // the file exists
        bool matches = false;  // it still holds the row's record line at its place
        QString line, text, zone;
    };
    FileRecord readFileRecord(const QStringList &row);
    QStringList rowCells(int row) const; // the ten cells of a Found row
    void showText(const QString &text);
    void selectMatch();

    QPushButton *m_PushButton1 = nullptr;
    ListBox *m_ListBox1 = nullptr;
    ProgressWheel *m_ProgressWheel1 = nullptr;
    QPushButton *m_PBTEXT = nullptr;
    TextArea *m_EFTEXT = nullptr;
    ListBox *m_ListBox2 = nullptr;
    Label *m_StaticText2 = nullptr;
    Label *m_StaticText1 = nullptr;

    bool m_running = false;        // a run (or a drop's search) is active
    bool m_closeAfterRun = false;  // the window was asked to close during the run
    bool m_quitAfterRun = false;   // ... by a quit, which goes on after the run
    bool m_widenAfterRun = false;  // opened: widened to read its rows once the first run ends
    quint64 m_generation = 0;      // the document generation when the run began
    EventPump m_pump;
    QElapsedTimer m_lastFlush;     // the list was scrolled to its top and redrawn then
    std::vector<unsigned char> m_bands; // each row's band, valid up to m_bandsValid
    int m_bandsValid = 0;
};
