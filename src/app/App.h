#pragma once
// The application object: its state and handlers are static members, since
// the program has exactly one and every window reaches it directly.
//
// The bodies are split by concern: App_open the start-up defaults, App_reset
// the reset to an empty document, App_lifecycle New/Open/Save/Revert/Quit,
// App_enabling the menu enabling, App_errors the unhandled-exception event,
// App_merge, App_import, App_windows (stacking waits for the window manager's
// move confirmations before it marks the windows stacked), App_circles,
// App_spans. The reset makes a new main timeline window and disposes of the
// one it replaces with deleteLater, so a run of New and Open does not pile up
// hidden windows with their pictures (tests and benchmarks flush deferred
// deletions to see it). A save that fails or is cancelled after "save" cancels
// the command that asked; the error window's OK asks the save question first.

#include "platform/Dialogs.h"
#include "platform/FolderItem.h"

#include <QString>
#include <memory>
#include <vector>

class BinaryStream;
class MenuBar;
class RuntimeException;
class FolderItem;
class ZORVtimezone;

class App {
public:
    // The last error location codes stored on entry by window methods,
    // module routines and application methods; the error window shows them.
    static inline QString theErrorWindow;
    static inline QString theErrorMethod;
    static inline QString theerrorapp;

    // ---- Start-up ----------------------------------------------------------
    // The application object's constructor: it has nothing to do. The start
    // routine (Startup.h) gives the application its menu bar and binds its
    // menu commands.
    static void Constructor();
    // The application's menu bar, in which the menu-item accessors search and
    // run-time items install themselves; null before start-up and after shutdown.
    static ::MenuBar *MenuBar();
    static void setMenuBar(::MenuBar *bar);

    // ---- The application's events ------------------------------------------
    // The first event of the loop.
    static void Event_Open();
    // A document handed over at launch (a command-line path), after Event_Open.
    static void Event_OpenDocument(const QString &path);
    // A failure no handler caught; true when it was dealt with.
    static bool Event_UnhandledException(const RuntimeException &e);

    // ---- Menu commands -----------------------------------------------------
    // True stops the quit; false lets it go on.
    static bool _FileQuit_Action();

    // ---- Menu commands bound at start-up (Startup::_ApplicationAddMenuHandlers)
    // True ends the command, false passes it on. Bodies in App.cpp and the
    // App_*.cpp files of their topic.
    static bool _FileSaveAs_Action();
    static bool _FileOpen_Action();
    static bool _newevent_Action();
    static bool _WindowsEventList_Action();
    static bool _FileNew_Action();
    static bool _WindowsSpansList_Action();
    static bool _newinterval_Action();
    static bool _AppleAbout_Action();
    static bool _EventCategoriesEditList_Action();
    static bool _SpanCategoriesEditList_Action();
    static bool _FileSave_Action();
    static bool _ZORVHelpGeneral_Action();
    static bool _globalsettings_Action();
    static bool _Musespeech_Action();
    static bool _Filemerge_Action();
    static bool _FileUpdatespans_Action();
    static bool _Fileimporticalfile_Action();
    static bool _Revert_Action();
    static bool _ZORVwindowsMediaList_Action();
    static bool _ZORVdatabase_Action();
    static bool _ZORVwindowsBATF_Action();
    static bool _ZORVwindowsHA_Action();
    static bool _pageSetupprinterresolution_Action();
    static bool _pageSetupscreenresolution_Action();
    static bool _ZORVwShow_Action(int index);
    static bool _ZORVwindowsNewTimeline_Action();
    static bool _WFrontclose_Action();
    static bool _wview_Action(int index);
    static bool _showtimelinesstackThem_Action();
    static bool _showtimelinesstackReverse_Action();
    static bool _showtimelinesUnStack_Action();
    static bool _FileDrawCircles_Action();
    static bool _FileColorDepth_Action();
    static bool _FileRecords_Action();
    static bool _OpenRecentFiles_Action(int index);
    static bool _Filetimezone_Action();
    static bool _MversionReadme_Action();

    // ==== The open document, start-up, placements, preferences, reset ======
    // ---- The open document
    static inline FolderItemPtr f;              // the document's file; a handed-over file waits here until opened
    static inline QString fabsolutepath;        // absolute path of the open document
    static inline QString fname;                // file name of the open document ("main: " + fname titles the main window)
    static inline QString fString;              // the last line the document reader or writer handled
    static inline std::shared_ptr<BinaryStream> frecord; // the stream the document reader reads from
    static inline bool theFileIsChanged = false; // changes not yet saved
    static inline bool thefileissaved = false;  // the document was loaded from or saved to a file
    static inline bool isNotNewFile = false;    // the document came from a file (else saving enters it in the recent files)
    static inline bool iSiTaMediaCopy = false;  // the media list copied files: the writer clears this instead of the changed flag
    static inline bool LoopTheWindows = false;  // a reset has run: later resets close the other windows
    static inline bool isAclickedfile = false;  // a document handed over during start-up waits in f
    static inline bool programisopened = false; // Event_Open has finished

    // ---- Error recovery
    static inline QString theErrorString;            // kind of the last unhandled exception
    static inline bool theErrorIsIt = false;         // an unhandled exception was reported since the last new document
    static inline bool theErrorTriedSavefile = false; // a save was tried while theErrorIsIt was set

    // ---- Merge of a second document
    static inline int Mergedupevents = 0;                 // answer of the duplicate-dates dialog
    static inline std::vector<int> dupevents = std::vector<int>(11); // events with duplicate dates found by the merge
    static inline int dupcount = 0;                       // entries of dupevents in use

    // ---- Dialogs made once at start-up
    static inline FileDialog dlg;  // the save dialog of every save command
    static inline FileDialog dlgO; // the open dialog of open, merge and import

    // ---- The timeline database
    static inline bool databaseexists = false;   // the default timeline database file exists
    static inline FolderItemPtr fdatabase;       // the timeline database file
    static inline bool weareconnected = false;   // the database window holds an open connection
    static inline bool databaseHasFile = false;  // the open document is listed in the database's files
    static inline QString databaseNotSavedName;  // a name handed from the record editor to the database window
    static inline int databasefilecode = 0;      // the open document's state towards the database

    // ---- Apply flags: the window takes its stored placement when it opens
    static inline bool window1isnewfile = false;        // event editor
    static inline bool window2isnewfile = false;        // span editor
    static inline bool window3isnewfile = false;        // event list
    static inline bool spanlistisnewfile = false;       // span list
    static inline bool wcategoriesisnewfile = false;    // category window
    static inline bool wglobalsettingsisnewfile = false; // settings window
    static inline bool wgetMediaisnewfile = false;      // get-media window
    static inline bool wshowmediaisnewfile = false;     // media viewer
    static inline bool wmediaListisnewfile = false;     // media list
    static inline bool newgraphopen = false;            // the picture window is open (the writer stores its frame)
    static inline bool newgraphtextopen = false;        // its text window is open

    // ---- Window arrangement and the set-up trace
    static inline bool isstacked = false;   // the timeline windows are stacked
    static inline bool isreversed = false;  // stacked in reverse order
    static inline int debugCount = 0;       // timeline set-ups traced
    static inline QString debugString;      // the trace; nothing reads it

    // ---- Recent files (entry 0 is the most recent)
    static inline std::vector<QString> RecentFilesNAMES = std::vector<QString>(1);   // display names
    static inline std::vector<QString> RecentFilesSTRINGS = std::vector<QString>(1); // saved file references
    static inline int RecentFilesCount = 0;            // entries in use
    static inline int RecentFilesMax = 10;             // most entries kept; 0 switches the list off
    static inline bool RecentFilesIncludeMerge = true; // merged documents are entered too
    static inline bool PreferenceFolderExists = false; // the preferences file existed at start-up

    // Start-up, second half: the main timeline window, dialogs, constants,
    // fonts, defaults, then a document handed over meanwhile.
    static void Do_on_open();
    static void Event_Activate();
    static void Event_Deactivate();
    // The end of the run: drops the temporary placement database.
    static void Event_Close();
    // True when an installed font has that name (letter case ignored).
    static bool fontavailable(const QString &name);
    // Appends a numbered line naming window n to the set-up trace.
    static void debugdo(int n);
    // Makes the temporary placement database with its one row; true when it worked.
    static bool createtemp();
    // Turns the open document into an empty, unnamed, unchanged one.
    static void initializeAll();
    // Shows the main timeline window over the extent, after a load or build.
    static void showMainTimeline();
    // The preferences file: the recent-files list and its options.
    static void LoadPreferences();
    static void savepreferences();
    // Enters f at the head of the recent files and rebuilds their menu.
    static void RecentFilesUpdate(const FolderItem &f);
    // Rebuilds the Recent Files menu from the list.
    static void RecentFilesFillMenu();
    // Keeps the newest keep entries (none for keep <= 0) and the two arrays at
    // the count, one empty element when the list is empty.
    static void RecentFilesTrim(int keep);
    // Removes entry i (later ones move up); an i outside the list does nothing.
    static void RecentFilesRemove(int i);

    // ==== Saving the document and the packed time zone ======================
    static inline std::shared_ptr<ZORVtimezone> File_tz; // the document's own time zone; empty when it has none
    // Writes the open document to f as one complete file, replacing it only
    // when every byte was written. True on success; on failure the user is
    // told, the old file stays whole and the document still counts as changed.
    static bool Savethefile(const FolderItem &f);
    // A zone as the one-line text that documents and the timeline database
    // store: code, "T"/"F", mapX,mapY, place, hours, joined by TABs.
    static QString pack_tz(const ZORVtimezone &tz);
    // A new zone read from a packed text; missing fields read empty, false or 0.
    // A zone whose hours are no plain decimal within a day of GMT ("nan",
    // "inf", 1e39) gets 0 hours, and *readable turns false.
    static std::shared_ptr<ZORVtimezone> Unpack_tz(const QString &text, bool *readable = nullptr);

    // ==== Reading a document ================================================
    // Reads the document in f into the (just reset) open document. False,
    // with nothing changed, when f is missing or cannot be read as a timeline
    // document ("could not open file."). A caller that resets first opens
    // with DocumentReader::Open before the reset and hands the stream in.
    // A damaged file loads as far as it is consistent, with a warning, and
    // is left unsaved.
    static bool LoadTheFile(const FolderItemPtr &f, std::shared_ptr<BinaryStream> opened = nullptr);
    // The reading part of opening file: the file is opened as a document
    // before the open document is given up (reset), so a file that cannot be
    // read changes nothing; then it becomes f and is loaded. False when it
    // could not be opened or loaded.
    static bool openAndRead(const FolderItemPtr &file);

    // ==== Document lifecycle and the application's menu enabling ===========
    // The new-document event: the save question, then the reset; false
    // when the document stays (the question cancelled, the save not made).
    static bool Event_NewDocument();
    // Opens a document: mode 0 asks for the file in the open dialog, any
    // other mode opens the file at path. The open document stays as it is
    // when the user cancels or the file cannot be read.
    static void prefileopen(int mode, const QString &path);
    // Brings the application's menu items in line with the document, the
    // open windows and the modifier keys; runs before a menu opens.
    static void Event_EnableMenuItems();
};
