#pragma once
// The database window: the one window in which the timeline database is
// opened, browsed, edited, exported, imported and maintained. Every command
// of the database store is a method of it; its state lives in the
// properties of its one implicit instance.
//
// Bodies are split by concern:
//   WDatabase.cpp          construction, the window events, opening and closing
//   WDatabase_controls.cpp the control accessors
//   WDatabase_layout.cpp   the design: every control, made from one table
//   WDatabase_handlers.cpp the controls' events bound to the window's handlers
//   WDatabase_events.cpp   activation, moving, resizing, the pointer
//   WDatabase_file.cpp     creating, connecting and the "Control" commands
//   WDatabase_keys.cpp     the id counter and the sortable time key
//   WDatabase_migrate.cpp  the schema steps to versions 2, 3 and 4, the journal's room
//   WDatabase_prefs.cpp    reading and writing the stored settings
//   WDatabase_menus.cpp    the menu bindings, their enabling and the help
//   WDatabase_modes.cpp    the window modes and the mode commands
//   WDatabase_split.cpp    the split view, the panes and the floating placards
//   WDatabase_records.cpp  filling the records panes, their events, sorting
//   WDatabase_trash.cpp    the trash commands and compaction
//   WDatabase_files.cpp    the files view and its commands
//   WDatabase_categories.cpp the categories view and its commands
//   WDatabase_addfile.cpp  the open timeline into the database
//   WDatabase_addselection.cpp database records into the open timeline
//   WDatabase_media.cpp    media strings of records and the media commands
//   WDatabase_editpanel.cpp the edit panel's handlers and the record choosers
//   WDatabase_editload.cpp loading a record into the panel, the zone drawer
//   WDatabase_save.cpp     the panel's checks and its Save/Update
//   WDatabase_text.cpp     the record text window beside this one, speech
//   WDatabase_subset.cpp   the subset, find and time-zone commands
//   WDatabase_export.cpp   the text export ("Export"), its dates and tags
//   WDatabase_exportpanel.cpp the export panel's options and sample line
//   WDatabase_handovers.cpp commands handed to other windows: list display, Found
//   WDatabase_import.cpp   the text import: reading a file, the field mapping
//   WDatabase_importcheck.cpp the import rows list, its check and the check commands
//   WDatabase_importinsert.cpp inserting the checked rows
//   WDatabase_importoptions.cpp the import options and the panel's bindings
//
// Every command that changes the database runs in one command scope: its
// changes are committed together or not at all.
//
// The file's life: the default or a chosen file is created in one transaction,
// never over an existing file; the window connects only to files holding
// zorv_records, deleted_R and prefs. The time key has 20 digits, rounded and
// clamped. The schema step to 4 (updatedb4) first makes a VACUUM INTO copy
// "<file>.v<n>.bak" (the file's name cut short, between characters, where
// the copy's journal would not fit the folder; a failed copy is removed),
// recomputes keys by rowid and rebuilds "string" tables as "text" from quoted
// column names and an allow-list of the format's types, never the file's own
// type text. A file whose own journal name would not fit (journalFits) is
// read but never written: it is let go at once, before any step or stored
// setting, and the box says to rename it. "Connected" is said only once the
// file is usable, after its update. Stored settings are clamped and lost
// rows remade. Paths in the "Control" boxes are cut in the middle (ShownName).
//
// The design (107 controls under 76 names, three placards) is one table in
// WDatabase_layout.cpp; typed accessors come from the X-lists below, and
// controlAs<T> throws illegal-cast for a control of another kind. The split
// bar is a plain image well, not a QSplitter. Records panes are filled in one
// batch (ListBox::AddRows); the second sort is ListBox::SortWithinRuns, one
// stable sort.
//
// Every command acts on selectedRows(pane) within one command scope; names and
// paths go in as bound parameters, and paths compare exactly after
// QDir::cleanPath. Compaction, and the opening of a lost document found,
// reset the open timeline keptThroughReset, so the window and its connection
// stay. Ids are not unique, so each copy leaves by its own row
// (RecordSet::DeleteRecord, by rowid), and emptying the trash keeps the media
// rows of a record still in the database under the same id. Add File is one
// transaction with the id counter and the categories (the counts of copied
// records go back on failure; memory mode never removes); Add Selection takes
// exactly the selected rows, fetching before counting, through the editors'
// MakeRecord and MakeTheSpanRecord, with dbRecDic keyed by database path +
// newline + id. The panel's load fills holdTZ too ("Save" state has no zone);
// its save refuses month and day 0, commits record, counter, file name and
// category together, and reports a row that vanished, refilling the lists.
//
// Text import (WDatabase_import*.cpp): "Read" counts the range in one pass;
// "From" takes 7 digits and "For" 6 (values saturate), so a 100,000-line file
// is reachable. ImportDateParser and ImportRowCheck know no window. A re-check
// writes all three result cells; a refused "Check (c)" keeps fielddic and the
// rows; the mapping menu and the join option's label step act only on the
// field list (2 columns). The insertion takes exactly the selected rows (all
// when none) in one command scope with the categories (looked up once per
// name), the zorv_files row and the id counter: an error rolls it all back and
// every row stays listed. The join option's handler resets the date mapping
// only while the import panel is open, so a stored mapping survives the stored
// options being applied; the empty-fields caption follows its state. The rows
// list gives its line and status columns 6 % of its width each, the result
// cells 20 % each, the mapped fields the rest; ListBox::setColumnEditable
// makes its field columns editable.

#include "editors/CategoryHosts.h"
#include "editors/TimeZoneHost.h"
#include "search/WSearch.h"
#include "model/ZORVtimezone.h"
#include "platform/Dictionary.h"
#include "platform/Exceptions.h"
#include "platform/ExtFloat.h"
#include "platform/FolderItem.h"
#include "platform/TextEncoding.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class BevelButton;
class CheckBox;
class GroupBox;
class ImageWell;
class Placard;
class QPushButton;
class RadioButton;
class Rectangle;
class Separator;
class QColor;
class Database;
class Label;
class ListBox;
class MenuItem;
class TextLineReader;
class PopupMenu;
class QVariant;
class QPainter;
class QRect;
class TextField;
struct TextExportOptions;

// The window's controls by name and kind, in the window's control order
// (listbox1 and StaticText1 have accessors of their own).
#define WDATABASE_SINGLE_CONTROLS(X)                                                                          \
    X(ListBox, ListBoxFC) X(Placard, PlacardEdit) X(TextField, EFname) X(TextField, EFM1) X(TextField, EFD1)   \
    X(TextField, EFH1) X(TextField, EFmin1) X(TextField, EFS1) X(TextField, EFY2) X(TextField, EFM2)           \
    X(TextField, EFD2) X(TextField, EFH2) X(TextField, EFmin2) X(TextField, EFS2) X(Label, StaticText5)        \
    X(QPushButton, PBsavedbedit) X(Separator, Separator2) X(Label, StaticText10) X(Label, STCOMMAS)           \
    X(Label, STcat) X(Label, StaticText4) X(Rectangle, Rcolor) X(TextField, EFY1) X(Label, efdbfile)          \
    X(ListBox, ListBox2) X(Placard, PlacardExport) X(CheckBox, CBtitles) X(CheckBox, CBtime)                  \
    X(CheckBox, CBjoin) X(CheckBox, CBcat) X(CheckBox, CBfile) X(CheckBox, CBtext) X(CheckBox, CBetag)        \
    X(CheckBox, CBenddates) X(PopupMenu, PMeventD2) X(CheckBox, CBepad) X(CheckBox, CBeBC)                   \
    X(TextField, EFeBCtag) X(PopupMenu, PMedateformat) X(PopupMenu, PMeseperator) X(PopupMenu, PMeclock)      \
    X(GroupBox, GroupBox2) X(QPushButton, PBexport) X(Placard, PlacardImport) X(QPushButton, PBopentextfile)  \
    X(TextField, EFstartrecord) X(TextField, Efnumberofrecords) X(QPushButton, PBnextRecord)                  \
    X(PopupMenu, PMfieldlist) X(QPushButton, PBchecktext) X(QPushButton, PBcheckedits)                        \
    X(QPushButton, PBimport) X(CheckBox, CBijoin) X(CheckBox, CBibctag) X(TextField, efibctag)                \
    X(PopupMenu, PMdateformat) X(PopupMenu, PMisep) X(CheckBox, CBshortYear) X(PopupMenu, PM2digit)           \
    X(PopupMenu, PMclock) X(CheckBox, CBemptyfields) X(GroupBox, GroupBox1) X(ImageWell, WindowSplit)         \
    X(ListBox, L5)

// The control arrays; an accessor gives null for an index the array lacks.
#define WDATABASE_CONTROL_ARRAYS(X)                                                                           \
    X(Label, stedit11) X(BevelButton, BevelButton1) X(Label, StaticText14) X(Label, StaticText12)             \
    X(Label, stexport) X(Separator, Separator3) X(RadioButton, RBencodeExport) X(Label, stimport)             \
    X(Separator, Separator1) X(RadioButton, RB1)

class WDatabase : public Window, public ImplicitInstance<WDatabase>, public DatabaseCategoryHost,
                  public TimeZoneHost, public SearchHost {
    Q_OBJECT
public:
    WDatabase();
    ~WDatabase() override;

    // ---- Properties ----------------------------------------------------------
    FolderItemPtr fdata;           // the database file the window works on
    bool readonly = false;         // the record text window shows the text read-only
    QString theedittext;           // descriptive text of the record in the edit panel
    QString theRECORDid;           // id (as text) of the record in the edit panel
    QString thefilepath;           // the document the file view's Open works on
    int EWT = 0, EWL = 0, EWW = 0, EWH = 0; // record text window placement as stored
    double theversion = 0;         // schema version of the connected database
    int yearinshort = 0;           // last two digits of the current year
    bool itisanewdbtextfile = false;
    QString lastfilename;          // file name last given for records without a document
    bool ismessagecancel = false;
    bool isnewfilename = false;
    bool dbspeachflag = false;     // the next deactivation keeps speech going
    int CurrentProcess = 0;        // the window mode (-1 subset, 0 all, 1 edit, 2 files, 4 export, 5 import, 8 trash, 9 categories)
    bool beenthereonce = false;
    bool trashshowing = false;
    bool mediaisopened = false;
    bool medialistisopened = false;
    bool FontForTextBox = false;
    int MouseX = 0, MouseY = 0, PlacardX = 0, PlacardY = 0;
    bool ExportisOpen = false;
    int lastprocess = 0;           // the mode before the last mode change
    bool EditisOpened = false;
    bool ImportIsOpened = false;
    bool SubsetShowing = false;
    QString dbfilepath;            // absolute path of the connected database file
    bool isNewCategory = false;
    bool filesshowing = false;
    QString thetextfont;           // font of the records list
    int thetextsize = 0;           // text size of the records list
    int thegridH = 0;              // horizontal grid-line style: 3 solid, 1 none
    int thegridV = 0;              // vertical grid-line style
    bool SplitWindow = false;
    bool gotstatus = false;
    bool FileStatusIsShowing = false;
    bool CategoriesShowing = false;
    int therow = 0;
    bool selectionshowing = false;
    int textPosition = 0;          // record text window side: 1 below, 2 right, 3 left
    bool enablesecondsort = false;
    ExtFloat sortADDtoEXT;         // added to record seconds before the time key is made
    Dictionary<QString, QString> Subset;  // the user's subset: record ids -> "OK"

    // ---- Controls ------------------------------------------------------------
    // The control of that name (and index, for an array member) as a T;
    // null when there is none; IllegalCastException when it is no T.
    template <class T> T *controlAs(const QString &name, int index = -1) const;
    // The number of controls the window made.
    int ControlCount() const { return static_cast<int>(m_made.size()); }
    ListBox *listbox1(int index) const;
#define WDATABASE_SINGLE_ACCESSOR(Type, Name) Type *Name() const;
#define WDATABASE_ARRAY_ACCESSOR(Type, Name) Type *Name(int index) const;
    WDATABASE_SINGLE_CONTROLS(WDATABASE_SINGLE_ACCESSOR)
    WDATABASE_CONTROL_ARRAYS(WDATABASE_ARRAY_ACCESSOR)
#undef WDATABASE_SINGLE_ACCESSOR
#undef WDATABASE_ARRAY_ACCESSOR
    Label *StaticText1() const { return m_StaticText1; } // "Updating Database ...."
    // The option controls of the export and import panels, by name.
    CheckBox *optionCheckBox(const QString &name) const;
    PopupMenu *optionPopup(const QString &name) const;
    TextField *optionField(const QString &name) const;

    // ---- The time-zone drawer's host ------------------------------------------
    int zoneHostKind() const override { return 3; }
    // A record's zone may change only where records are edited.
    bool zoneEditable() const override { return CurrentProcess > 0; }

    // ---- The database file ---------------------------------------------------
    bool createDatabase(bool defaultFile);
    void OpenDatabase();
    bool _Controldbinfo_Action();
    bool _ControlCreatedb_Action();
    bool _ControlOpenusedb_Action();
    bool _ControlClosedb_Action();

    // ---- Ids and time keys ---------------------------------------------------
    int DBgetrecordcount();
    void DBstorerecordcount(int count);
    QString ZORVtimeADDzeroes(const ExtFloat &seconds) const;
    // The time key of a record's start, from its date1 ("y/mm/dd") and time1 ("hh:mm:ss").
    QString timeKeyOf(const QString &date1, const QString &time1) const;

    // ---- Schema versions -----------------------------------------------------
    void updatedb();
    void updatedb3();
    // The step to version 4 (time keys recomputed, text columns, indexes).
    // False when it failed; the database is then as it was.
    bool updatedb4();

    // ---- Records panes ---------------------------------------------------------
    // Fills a pane: 0 all records, 2 the records of the file in ListBoxFC row
    // therow, 6 the trash (pane 1), 9 the records of the category in row therow.
    void ShowRecords(int kind);
    // The window widened to read what list shows: the records at its
    // opening and when its first records arrive, the import rows when checked.
    void widenToRead(const ListBox *list);
    // The selected rows of a pane, in list order: what every command acts on.
    std::vector<int> selectedRows(int pane) const;
    // The pane that shows, -1 when neither does.
    int visiblePane() const;
    // A pane out of sight keeps no selection: a command chosen over the
    // view now shown must never act on a row the user no longer sees.
    void dropHiddenSelections();
    void listbox1_Open(int index);
    bool listbox1_CellBackgroundPaint(int index, QPainter &g, const QRect &cell, int row, int column);
    bool listbox1_CellClick(int index, int row, int column, int x, int y);
    void listbox1_Change(int index);
    bool listbox1_SortColumn(int index, int column);
    bool listbox1_HeaderPressed(int index, int column);
    // Orders every run of rows with equal text in primary by secondary.
    void SecondSort(int pane, int primary, int secondary, bool ascending);
    void doshowall();
    void doshoweditables();
    void SearchDo();
    void searchdo() override;
    void SearchRecordShow(const QString &id);

    // ---- Modes ------------------------------------------------------------------
    void ProcessCheck();
    void checkPlacards();
    bool _DatabaseDisplay_Action();
    bool _DatabaseSHOWEDITABLES_Action();
    bool _DatabaseExport_Action();
    bool _DatabaseImport_Action();
    bool _DatabaseShowALL_Action();

    // ---- Split view and placards -------------------------------------------------
    void SplitDo();
    void WindowUnSplit();
    void showListbox1_2();
    void copy1to2(int row);
    bool WindowSplit_MouseDown(int x, int y);
    void WindowSplit_MouseDrag(int x, int y);
    void WindowSplit_MouseUp(int x, int y);
    void PlacardEdit_Open();
    void PlacardExport_Open();
    void PlacardImport_Open();
    // The floating placards' drag; globalX/Y is the pointer on the screen.
    void placardEnter(Placard *placard);
    bool placardDown(Placard *placard, int globalX, int globalY);
    void placardDrag(Placard *placard, int globalX, int globalY);
    void placardUp(Placard *placard, int globalX, int globalY);

    // ---- Menus -----------------------------------------------------------------
    bool _ZORVHelpGeneral_Action();
    bool _ZORVHelpWindow_Action();

    // ---- Trash and compaction ------------------------------------------------------
    // Moves the selected rows between the two record tables (only that pair).
    void TrashSwap(const QString &source, const QString &target);
    bool _TrashShow_Action();
    bool _TrashMovetodb_Action();
    bool _DatabaseTrashRecord_Action();
    bool _TrashEmpty_Action();
    void compactDatabase();
    bool _ControlCompactdb_Action();

    // ---- Files ---------------------------------------------------------------------
    void showfiles(int unused);
    void GetFilesStatus();
    bool _FilesShow_Action();
    bool _FilesStatus_Action();
    bool _FilesShowRecordsin_Action();
    bool _FilesLaunch_Action();
    bool _FilesDelete_Action();
    void ListBoxFC_Open();
    bool ListBoxFC_CellClick(int row, int column, int x, int y);
    bool ListBoxFC_SortColumn(int column);

    // ---- Categories ----------------------------------------------------------------
    void showCategories();
    void CategoryNewProcess(const QString &name) override;
    void cagetoryCheck(const QString &name);
    bool _CategoriesShow_Action();
    bool _CategoriesshowRecordsIn_Action();
    bool _CategoriesNew_Action();
    bool _CategoriesMoveRecords_Action();
    bool _CategoriesDelete_Action();

    // ---- The open timeline into and out of the database -------------------------
    // Sets the "Add ... to db" item's wording for the open document.
    void filecheck();
    bool _DatabaseADDXtoDB_Action();
    void AddFileToDB();
    bool _AddtoTimeLineIncludeMedia_Action();
    bool _AddtoTimeLineAddSelection_Action();
    void AddSelectionToTimeline();

    // ---- Record media ------------------------------------------------------------
    // The entries of a media string; touches no table.
    static int dbCountMedia(const QString &media);
    // The stored location of entry n (from 1) of a record of the open
    // timeline; empty when none is stored.
    static QString getmediapath(const QString &key, const QString &media, int n);
    // The location look-up key of entry n: the media key, its kind and its name.
    static QString getmediapathKey(const QString &media, const QString &key, int n);
    bool _databaseMedia_Action();
    bool _ZORVwindowsMediaList_Action();

    // ---- The record chooser ------------------------------------------------------
    // Shows the chooser of file names as a sheet, proposing efdbfile's text;
    // the answer is in ismessagecancel, App::databaseNotSavedName,
    // itisanewdbtextfile and efdbfile when it returns. The argument is not used.
    void getdbfielname(const QString &unused);
    // The same for a category name, proposed from and answered into STcat.
    void geteditCategory();

    // ---- The record editor panel ----------------------------------------------------
    bool EFY1TRUE = false;         // the start year has the keyboard focus
    bool EFY2istrue = false;       // the end year has the keyboard focus
    QString ZORVtimeHold;          // time key of the start, made by the checks for the save
    // The twelve date and time fields: the start's, then the end's.
    std::vector<TextField *> dateFields() const;
    // The key filter of the twelve date and time fields; always false.
    bool dateField_KeyDown(TextField *field, const QString &key);
    // which: 1 the start year (EFY1, StaticText4), 2 the end year (EFY2, StaticText5).
    void yearField_GotFocus(int which);
    void yearField_LostFocus(int which);
    void yearField_TextChange(int which);
    bool eraLabel_MouseDown(int which);
    bool StaticText10_MouseDown();
    bool STcat_MouseDown();
    bool Rcolor_MouseDown();
    void BevelButton1_Action(int index);
    // Checks and normalises the date fields; false (message shown) at the
    // first rule that fails. start, end and isEvent as the save needs them.
    bool Check_dbRecordValues(QString &start, QString &end, bool &isEvent);
    void PBsavedbedit_Action();
    // Loads the record of row of pane 1 into the panel ("Update").
    void edittherecord(int row);
    // The panel takes a new record ("Save"): no name, no zone, no text window.
    void newRecordState();
    // Pane 0 with all records, pane 1 with those that live only in the database.
    void refillEditables();
    // The zone of a stored timezone text: none when it is shorter than 3
    // once its first blank is taken out, else the whole text unpacked.
    static std::shared_ptr<ZORVtimezone> storedZone(const QString &stored);

    // ---- The record text window ------------------------------------------------------
    // Shows the description of a row read-only, and speaks it when speech is on.
    void showthetext0(int row, int pane);
    void TextReposition(int position);
    // Sizes the text window for textPosition and shows it as a drawer there.
    void dodrawer();
    // The record text window, when one is open.
    Window *recordTextWindow() const;
    bool _DatabaseShowText_Action();
    bool _DatabaseSpeak_Action();

    // ---- Subset, find and time zone ------------------------------------------------------
    bool _DatabaseAddtoSubset_Action();
    bool _DatabaseShowSubset_Action();
    bool _editfind_Action();
    bool _DB_time_zoneMenu_Action();
    // Replaces the time-zone drawer with one showing holdTZ.
    void showtimezone();
    // The list display options dialog, shown as a sheet; returns when it closes.
    void showListsDisplay();

    // ---- Stored settings -----------------------------------------------------
    void loadprefs();
    // Gives both records panes the stored font, size and grid lines.
    void ChangeDisplay();
    // A pane's column widths for its font.
    static void setPaneWidths(ListBox &list);
    // Writes tabrefs, ex_im and prefs; false (with the engine's message
    // shown) when a write failed.
    bool storeprefs();

    // ---- Text export -----------------------------------------------------------
    // Writes exactly the selected rows of the showing pane to a text file.
    void PBexport_Action();
    // One date's export columns, with the TAB before them, by the panel's options.
    QString doexportdates(const QString &date, const QString &time) const;
    // The time number tag of a record date string.
    static QString maketag(const QString &recordDateString);
    // The export panel's options as they stand.
    TextExportOptions exportOptions() const;
    void updatestring();
    void CBtime_Action();
    void CBenddates_Action();
    void CBeBC_Action();
    bool EFeBCtag_KeyDown(const QString &key);
    void PMedateformat_Change();
    void PMeseperator_Open();
    void PMeseperator_Change();

    // Import field mapping (1..9) and the names of the import targets.
    std::vector<int> Tabref = std::vector<int>(10, 0);
    std::vector<QString> titles = std::vector<QString>(10);

    // ---- Text import ----------------------------------------------------------
    FolderItemPtr thetextfile;     // the text file "Read" chose; none until then
    int TextstreamLinenumber = 0;  // file line (from 1) the field list shows
    int thelinecount = 0;          // that line's place in the line range, from 1
    QString atextrecordstr;        // " of " + lines in the range + " records"
    Dictionary<QString, int> fielddic; // record-field name -> its rows-list column, -1 none
    void PBopentextfile_Action();
    void ImportLoadTextFile();
    // The key filter of "From" and "For": digits only; always false.
    bool rangeField_KeyDown(TextField *field, const QString &key);
    void PBnextRecord_Action();
    // Applies a record-field name, "file", "clear" or "clear all" to the field list's current row.
    void MarkField(const QString &name);
    void ListBox2_Open();
    void ListBox2_Change();
    bool ListBox2_CellClick(int row, int column, int x, int y);
    bool ListBox2_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column);
    // The items of the field list's contextual menu; none while it shows rows.
    QStringList ListBox2_ContextualItems() const;
    bool ListBox2_ContextualMenuAction(const QString &item);
    void PMfieldlist_Open();
    void PMfieldlist_Change();
    void filltextrecords();
    void checktextrecords();
    bool dodate(const QString &year, const QString &month, const QString &day, const QString &bcTag, bool fill,
                QString &result) const;
    bool doTime(QString &time, int clock) const;
    void PBchecktext_Action();
    void PBcheckedits_Action();
    void PBimport_Action();
    void CBijoin_Action();
    void CBibctag_Action();
    bool efibctag_KeyDown(const QString &key);
    void PMisep_Open();
    void CBshortYear_Open();
    void CBshortYear_Action();
    void CBemptyfields_Action();

protected:
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_Resized() override;
    bool Event_Close() override;
    bool Event_KeyDown(const QString &key) override;
    void Event_EnableMenuItems() override;
    bool Event_ConstructContextualMenu(MenuItem *base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem *hitItem) override;
    void Event_Moved() override;
    void Event_MouseEnter() override;
    void Event_MouseMove(int x, int y) override;
    void Event_MouseExit() override;

private:
    static constexpr int kMinWidthOfWindow = 600;
    static constexpr int kMinHeightOfWindow = 300;
    void Layout();
    bool findDefaultDatabase();
    // Runs work, which resets the document, with this window kept open
    // through the reset (a property the reset honours), so that the
    // command goes on here afterwards.
    void keptThroughReset(const std::function<void()> &work);
    // The menus exist once the application has made its bar.
    static bool hasMenus();
    void showOwnMenu(bool shown);
    void CreateControls();
    void AddMenuHandlers();
    void BindControlEvents();
    void showHelp(const QString &title, const QString &text);
    // The pointer over the window: the second-sort cursor or the arrow.
    void applyPointer();
    // The one side of the split view (files or categories) turned on.
    void enterSideView(int mode);
    void fillSideList(const QString &sql, const QStringList &columns);
    void backToAllRecords();
    void leaveSideView(int mode);
    void leaveOtherSideView(bool &showing, MenuItem *(*showItem)());
    // A file's records in zorv_records and deleted_R, by name and exact path.
    bool hasRecordsOf(const QString &table, const QString &name, const QString &path, bool &found);
    // Rewrites filepath and filename of every row whose path is oldPath.
    bool repointRows(const QString &table, const QString &oldPath, const QString &newPath, const QString &newName);
    void repointLists(const QString &oldPath, const QString &newPath, const QString &newName);
    bool moveRecord(const QString &source, const QString &target, const QString &id, bool &moved);
    bool emptyRecord(const QString &id);
    bool compactName(const QString &name, int &moved);
    void showError();
    void applyDesignDetails();
    static void setFieldBackground(TextField *field, const QColor &color);
    static void fitTwoDigits(TextField *field);
    // Connects to fdata; true when connected.
    bool connectToFile();
    void insertDefaultRows(Database &on);
    void insertDefaultRowOf(Database &on, const QString &table);
    void insertDefaultPrefs(Database &on);
    double storedVersion();
    // What follows every successful connection: settings, migrations, mode 0.
    void afterConnecting();
    // The tables a timeline database has; false with a message when the file is not one.
    bool isTimelineDatabase();
    void setCreatorAndType() const {} // files here carry no Mac creator or type
    void showUpdating(bool shown);
    // Whether the database's name leaves room for its journal in its
    // folder; when not, it is disconnected and the box says so and what to do.
    bool journalFits();
    void disconnect();
    void readExIm();
    bool writeExIm();
    bool writeTabrefs();
    bool writePrefs();
    bool recomputeKeys(const QString &table, int &unreadable);
    bool rebuildStringColumns(const QString &table);
    void placeOnScreen(int left, int top, int width, int height);
    // The place of a first opening, which a new database stores: beside the
    // window in front, else near the screen's corner.
    void placeBesideFrontWindow();

    // The edit panel (WDatabase_editpanel.cpp, WDatabase_editload.cpp, WDatabase_save.cpp).
    void BindEditPanel();
    void BindExportPanel();
    TextField *yearField(int which) const;
    Label *eraLabel(int which) const;
    void showYearHint(int which);
    static void setEra(Label *label, bool bc);
    static void showDate(const QString &stored, TextField *year, TextField *month, TextField *day, Label *era);
    static void showTime(const QString &stored, TextField *hour, TextField *minute, TextField *second);
    enum class SaveOutcome { Saved, Failed, Vanished };
    SaveOutcome writeEditedRecord(bool isNew, const QString &start, const QString &end, bool isEvent);
    bool registerFileName(const QString &name);
    // Copies of the rows of pane 0 that are wanted, in order.
    std::vector<QStringList> rowsOfPane0(const std::function<bool(int row)> &wanted) const;

    // Adding to the open timeline (WDatabase_addfile.cpp, WDatabase_addselection.cpp).
    bool addTimelineRows(bool fileMode, const QString &name, const QString &path);
    enum class AddOutcome { Added, Passed, Failed };
    AddOutcome addRowToTimeline(const ListBox &list, int row, bool withMedia);
    bool copyMediaToTimeline(const QString &id, const QString &mediaKey);

    // The text import (WDatabase_import*.cpp).
    void BindImportPanel();
    // The import options' readers: the chosen encoding, a range field's value.
    TextEncoding importEncoding() const;
    static int rangeValue(const TextField *field);
    // Shows the fields of one line in the field list (at most 25; a message above that).
    void showFieldsOf(const QString &line);
    QStringList fieldListItems() const;
    // The mapping popup's items for the join option; no item shown.
    void fillFieldPopup();
    bool isFieldList() const;
    bool runChecks(bool rebuild);
    // Opens the import's text file; false with a message when it cannot be read.
    bool openTextFile(TextLineReader &reader, const QString &path);

    std::vector<ListBox *> m_listbox1;
    Label *m_StaticText1 = nullptr;
    std::vector<QWidget *> m_made; // every control, in creation order
};

template <class T> T *WDatabase::controlAs(const QString &name, int index) const
{
    QWidget *control = index < 0 ? Control(name) : Control(name, index);
    if (!control)
        return nullptr;
    T *typed = dynamic_cast<T *>(control);
    if (!typed)
        throw IllegalCastException(QStringLiteral("%1 is no control of the asked kind").arg(name));
    return typed;
}
