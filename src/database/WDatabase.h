#pragma once
// The database window: the one window in which the timeline database is
// opened, browsed, edited, exported, imported and maintained. Every command
// of the database store is a method of it; its state lives in the
// properties of its one implicit instance.
//
// Bodies are split by concern:
//   WDatabase.cpp          construction, the window events, opening and closing
//   WDatabase_controls.cpp the controls the window's settings are stored from
//   WDatabase_file.cpp     creating, connecting and the "Control" commands
//   WDatabase_keys.cpp     the id counter and the sortable time key
//   WDatabase_migrate.cpp  the schema steps to versions 2, 3 and 4
//   WDatabase_prefs.cpp    reading and writing the stored settings
//
// Every command that changes the database runs in one command scope: its
// changes are committed together or not at all.

#include "model/ZORVtimezone.h"
#include "platform/Dictionary.h"
#include "platform/ExtFloat.h"
#include "platform/FolderItem.h"
#include "platform/Window.h"

#include <QString>
#include <memory>
#include <vector>

class CheckBox;
class Database;
class Label;
class ListBox;
class PopupMenu;
class QVariant;
class TextField;

class WDatabase : public Window, public ImplicitInstance<WDatabase> {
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
    std::shared_ptr<ZORVtimezone> holdTZ; // zone of the record in the edit panel
    Dictionary<QString, QString> Subset;  // the user's subset: record ids -> "OK"

    // ---- Controls reached by the stored settings -----------------------------
    ListBox *listbox1(int index) const;
    Label *StaticText1() const { return m_StaticText1; } // "Updating Database ...."
    // The option controls of the export and import panels, by name.
    CheckBox *optionCheckBox(const QString &name) const;
    PopupMenu *optionPopup(const QString &name) const;
    TextField *optionField(const QString &name) const;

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

    // ---- Records and modes (stand-ins until the browser is built) -----------
    void ShowRecords(int mode);
    void ProcessCheck();

    // ---- Stored settings -----------------------------------------------------
    void loadprefs();
    // Gives both records panes the stored font, size and grid lines.
    void ChangeDisplay();
    // Writes tabrefs, ex_im and prefs; false (with the engine's message
    // shown) when a write failed.
    bool storeprefs();

    // Import field mapping (1..9) and the names of the import targets.
    std::vector<int> Tabref = std::vector<int>(10, 0);
    std::vector<QString> titles = std::vector<QString>(10);

protected:
    void Event_Open() override;
    bool Event_Close() override;
    bool Event_KeyDown(const QString &key) override;
    void Event_EnableMenuItems() override;

private:
    static constexpr int kMinWidthOfWindow = 600;
    static constexpr int kMinHeightOfWindow = 300;
    void Layout();
    bool findDefaultDatabase();
    void CreateControls();
    void AddMenuHandlers();
    void createOptionControls();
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
    void disconnect();
    void readExIm();
    bool writeExIm();
    bool writeTabrefs();
    bool writePrefs();
    bool recomputeKeys(const QString &table, int &unreadable);
    bool rebuildStringColumns(const QString &table);
    void placeOnScreen(int left, int top, int width, int height);

    std::vector<ListBox *> m_listbox1;
    Label *m_StaticText1 = nullptr;
};
