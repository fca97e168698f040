#pragma once
// The application object: its state and handlers are static members, since
// the program has exactly one and every window reaches it directly.

#include <QString>
#include <memory>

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
    // True ends the command, false passes it on. Those still to be written
    // are stubs in App.cpp that do nothing and return false.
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
    static std::shared_ptr<ZORVtimezone> Unpack_tz(const QString &text);
};
