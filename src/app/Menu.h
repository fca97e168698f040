#pragma once
// The application's menu bar: eleven menus built once at start-up, and one
// global accessor per menu item that the program names. An accessor looks
// its item up by name in the application's menu bar on every call and keeps
// nothing, so an item added, renamed or closed at run time is found or
// missed at the next call. The accessors of the run-time item groups take
// the item's index.
//
// The run-time items of a group (further views, timeline windows, media,
// notes, stretch factors, cycle levels, categories, recent files) are made
// as instances of the group's class in the namespace MenuGroups; a new
// instance joins its group in the application's bar with the next index.
//
// The menus are built from tables in Menu_builders.cpp; the run-time groups
// live in Menu_runtime.cpp.

#include "platform/MenuBar.h"

// The About item, which the desktop of old showed in its application menu.
class AppleMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
};

class Menu : public MenuBar {
public:
    // The implicit instance, built with all its menus on the first call.
    static Menu *Instance();
    // Drops the implicit instance (shutdown); the next Instance() builds anew.
    static void ReleaseInstance();

    // A bar with all its menus (Constructor runs the builders).
    Menu();

    // Runs the eleven builders in bar order.
    void Constructor();
    void Untitled0();  // File
    void Untitled2();  // Edit
    void Untitled3();  // the empty third menu
    void Untitled4();  // record options (event and span editors)
    void Untitled5();  // Database
    void Untitled6();  // timeline options
    void Untitled7();  // media options (media viewer)
    void Untitled8();  // span-size options
    void Untitled9();  // lists options (event and span lists)
    void Untitled10(); // ZORV Windows, with the help submenu
    void Untitled11(); // the last, untitled menu: "show all open" and About

    // One row of a builder: an item, its looks and where it goes.
    enum class Kind { Plain, Quit, About };
    struct Row {
        const char *name;
        const char *text;     // UTF-8; "-" makes a separator
        const char *shortcut; // "" for none
        bool autoEnable;
        const char *in;       // the parent as a chain of names from the bar, ">"-separated; "" is the bar
        int index = -1;       // 0, 1, ... for the first items of an indexed group
        Kind kind = Kind::Plain;
    };
    // Makes the row's item and appends it to its parent, found by name one
    // level at a time; NilObjectException when a parent is missing.
    void appendRow(const Row &row) { appendRowTo(*this, row); }
    // The same for any menu bar (the picture windows' bar is built the same way).
    static void appendRowTo(MenuItem &bar, const Row &row);
    template <size_t N> void appendRows(const Row (&rows)[N])
    {
        for (const Row &row : rows)
            appendRow(row);
    }
};

// What the application's open event does to the menus: hides the window
// menus but the timeline options, hides the Edit menu's timeline and editor
// groups with their separator, disables "Date Paste", and adds the stretch
// factors 2 to 5.
void MenuPrepareAtOpen();

// The six menus that windows show while they are in front: the bar's window
// menus (MenuBar.h).
QStringList WindowSpecificMenus();
// Shows the named window menu and hides the other five (a window's activation).
void ShowOnlyWindowMenu(const QString &name);

// ---- Accessors ------------------------------------------------------------
// Each throws NilObjectException while the application has no menu bar and
// returns null when no item bears its name (or index).

#define ZORV_MENU_ITEM_ACCESSORS(X)                                                                            \
    /* File */                                                                                                \
    X(FileNew) X(FileOpen) X(FileOpenRecent) X(FileSave) X(FileSaveAs) X(Revert) X(Filetimezone)               \
    X(FileDrawCircles) X(FileColorDepth) X(FileRecords) X(Fileimporticalfile) X(Filemerge) X(FileUpdatespans)  \
    X(FilePageSetup) X(PageSetupscreenresolution) X(PageSetupprinterresolution) X(FilePrint)                  \
    /* Edit */                                                                                                \
    X(EditUndo) X(EditRedo) X(EditCopy) X(EditPaste) X(EditClear) X(Editsep1) X(EditFind) X(partcopy)          \
    X(copypartevent) X(copypartspan) X(copyCopymediapics) X(EditDatePaste) X(EditDatePasteSet) X(Editcalendar) \
    X(TimeLineEndPoints) X(CheckResizing) X(sep4) X(EditPopUpBox) X(PopUpBoxEditMe) X(PopUpBoxMoveMe)          \
    X(PopUpBoxalignment) X(EditStamps) X(Mstampsbox) X(Stampscolor) X(Stampsreload) X(Stampserase)             \
    /* Record options */                                                                                      \
    X(RecordOptions) X(RecordOptionsPreviousRecord) X(RecordOptionsNextRecord) X(RecordOptionsTextInput)       \
    X(RecordOptionsZeroSeconds) X(AddIntervalfromEnd) X(AddIntervaltostart) X(RecordOptionsSwitchDates)       \
    X(MacDateenddate) X(MacDatestartdate)                                                                     \
    /* Database */                                                                                            \
    X(DatabaseMenu) X(DatabaseSpeak) X(AddtoTimeLineIncludeMedia) X(AddtoTimeLineAddSelection)                \
    X(DatabaseADDXtoDB) X(databaseMedia) X(DatabaseShowText) X(DB_time_zoneMenu) X(DatabaseTrash) X(TrashEmpty) \
    X(DatabaseTrashRecord) X(TrashMovetodb) X(TrashShow) X(DatabaseSHOWEDITABLES) X(DatabaseShowSubset)        \
    X(DatabaseAddtoSubset) X(DatabaseShowALL) X(ControlClosedb) X(ControlCompactdb) X(ControlOpenusedb)        \
    X(ControlCreatedb) X(Controldbinfo) X(DatabaseCategories) X(CategoriesDelete) X(CategoriesMoveRecords)     \
    X(CategoriesNew) X(CategoriesshowRecordsIn) X(CategoriesShow) X(DatabaseFiles) X(FilesDelete)              \
    X(FilesLaunch) X(FilesStatus) X(FilesShowRecordsin) X(FilesShow) X(DatabaseImport) X(DatabaseExport)       \
    X(DatabaseDisplay)                                                                                        \
    /* Timeline options */                                                                                    \
    X(TimelineOptions) X(windowsTimeLine) X(windowsTimeCircle) X(TimeLinePicture) X(OptionsFonts)              \
    X(OptionsSpanSizeWindow) X(TimeLineEventCategories) X(EventCategoriesshowALL) X(EventCategoriesshowNONE)   \
    X(EventCategoriesshow) X(EventCategorieshide) X(ZORVOptionsLink) X(TimeLineSpanCategories)                \
    X(SpanCategoriesshowALL) X(SpanCategoriesshowNONE) X(SpanCategoriesshow) X(SpanCategorieshide)            \
    X(SpanCategoriesPlacement) X(Timeclockchange) X(OptionsAngleEventsPicSize) X(TimeLineCycleSpans)           \
    X(TimeLinecirclemargins) X(TimeLineStretch) X(TimeLinedrawbox) X(ZORVOptionsaxiscolor) X(AxisParameters)  \
    X(TimeLinestats) X(TapeMeasureMenuItem) X(ShowLegendmenuitem) X(Musespeech) X(Comments) X(makeanote)       \
    X(usenote) X(TimeLineMedia) X(mediatest) X(backgroundTransparency) X(OptionsHideScrollbar)                \
    /* Media */                                                                                               \
    X(ZORVMedia) X(ZORVMediapictures) X(ZORVMediamovies) X(ZORVMediasounds) X(ZORVMediawebsites)              \
    X(ZORVMediamagnify) X(ZORVMediashrink) X(ZORVMediadefault) X(ResizeVideo) X(PairPicSound)                 \
    X(ZORVMediaaddMedia) X(ZORVMediaList) X(OptionsGetMediaPosition)                                          \
    /* Lists and span sizes */                                                                                \
    X(ListsMenu) X(OptionsAppearance) X(MShowAll) X(ShowFrontTimeline) X(OptionsEditRecord) X(OptionsExport)   \
    X(OptionsCopyforTable) X(OptionsshowGMTOffSet) X(OptionsListinFileTime) X(OptionsCompareTZtimes)           \
    X(UntitledSeparator1) X(OptionsGraphSpan) X(OptionsDeleteRecord) X(MSpansCompair) X(SPOptionsdisplay)      \
    X(SPreversesort) X(SPRemoveRecord) X(SPRecordInfo)                                                        \
    /* Windows and help */                                                                                    \
    X(ZORVHelpGeneral) X(ZORVHelpWindow) X(MversionReadme) X(newevent) X(newinterval)                         \
    X(ZORVwindowsNewTimeline) X(ZORVtimelines) X(Wviewpoint) X(SaveView) X(WindowViewShowView)                \
    X(WindowsEventList) X(WindowsSpansList) X(EventCategoriesEditList) X(SpanCategoriesEditList)              \
    X(globalsettings) X(ZORVicalimport) X(ZORVwindowsMediaList) X(ZORVdatabase) X(M_ShowTimelines)            \
    X(ShowTimelinesStackThem) X(ShowTimelinesStackReverse) X(ShowTimelinesUnStack) X(ZORVwindowsHA)           \
    X(ZORVwindowsBATF) X(wfrontclose)

// The run-time item groups: name, text, shortcut and auto-enable of every
// item the group's class makes.
#define ZORV_MENU_GROUPS(X)                                                                                   \
    X(Wview, "No Views ", true)                                                                               \
    X(ZORVwShow, "main", true)                                                                                \
    X(MMweb, "none", true)                                                                                    \
    X(MMsnds, "none", true)                                                                                   \
    X(MMmovies, "none", true)                                                                                 \
    X(MMpics, "none", true)                                                                                   \
    X(thenotes, "where they go", true)                                                                        \
    X(StretchLineX1, "X 1", true)                                                                             \
    X(CycleSpansLevel, "Level 0", true)                                                                       \
    X(hideNoCategory2, "No Category", true)                                                                   \
    X(showNoCategory2, "No Category", false)                                                                  \
    X(hideNoCategory, "No Category", true)                                                                    \
    X(showNoCategory, "No Category", false)                                                                   \
    X(OpenRecentFiles, "No Files", true)

#define ZORV_DECLARE_ITEM_ACCESSOR(name) MenuItem *name();
#define ZORV_DECLARE_GROUP_ACCESSOR(name, text, autoEnable) MenuItem *name(int index);
ZORV_MENU_ITEM_ACCESSORS(ZORV_DECLARE_ITEM_ACCESSOR)
ZORV_MENU_GROUPS(ZORV_DECLARE_GROUP_ACCESSOR)
#undef ZORV_DECLARE_ITEM_ACCESSOR
#undef ZORV_DECLARE_GROUP_ACCESSOR

// The two items of a class of their own; IllegalCastException when the item
// of that name is of another class.
AppleMenuItem *AppleAbout();
QuitMenuItem *FileQuit();

// ---- Run-time item classes -------------------------------------------------
// `new MenuGroups::Wview` makes the next item of the group Wview in the
// application's bar and gives it to the bar, which owns it; read it back with
// the accessor Wview(index). A run-time item carries no keyboard shortcut:
// those that need a key get a command key from the code that makes them.
// NilObjectException when the application has no bar or the bar no such group.
namespace MenuGroups {
#define ZORV_DECLARE_GROUP_CLASS(name, text, autoEnable)                                                      \
    class name : public MenuItem {                                                                            \
    public:                                                                                                   \
        name();                                                                                               \
    };
ZORV_MENU_GROUPS(ZORV_DECLARE_GROUP_CLASS)
#undef ZORV_DECLARE_GROUP_CLASS
} // namespace MenuGroups
