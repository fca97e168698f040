// The contents of the menus, in the order they are appended. Shortcut texts
// name the keys of the desktop the program was made for: Cmd is Ctrl here,
// Option is Alt and Control is Meta (see MenuItem::keyFromShortcutText).
#include "app/Menu.h"

namespace {
using Row = Menu::Row;
using Kind = Menu::Kind;
// Y and N fill the fourth field of a Row, which appendRowTo() hands to setAutoEnable(). N does not
// disable an item: no row sets the enabled state.
constexpr bool Y = true;  // AutoEnable on
constexpr bool N = false; // AutoEnable off
} // namespace

// Each row is matched to Row's fields by position: name, text, shortcut, auto-enable, parent
// chain, then index and kind, which default to -1 and Plain. That is why the FileQuit row spells
// out -1 before Kind::Quit. The kind makes the item a QuitMenuItem, without which the accessor
// FileQuit() would throw IllegalCastException.
void Menu::Untitled0()
{
    // Rows are appended from top to bottom, so a parent's row must stand above those of its
    // children. OpenRecentFiles shows this: its chain is split into UntitledMenu20 and
    // FileOpenRecent, and both must already exist. Its index 0 makes it the first of a group, so
    // items made later with new MenuGroups::OpenRecentFiles follow from index 1.
    static const Row rows[] = {
        {"UntitledMenu20", "File", "", N, ""},
        {"FileNew", "New", "", N, "UntitledMenu20"},
        {"FileOpen", "Open...", "Cmd+O", N, "UntitledMenu20"},
        {"FileOpenRecent", "Recent Files", "", Y, "UntitledMenu20"},
        {"OpenRecentFiles", "No Files", "", Y, "UntitledMenu20>FileOpenRecent", 0},
        {"FileSave", "Save", "Cmd+S", N, "UntitledMenu20"},
        {"FileSaveAs", "Save As...", "", N, "UntitledMenu20"},
        {"Revert", "Revert", "", Y, "UntitledMenu20"},
        {"UntitledSeparator", "-", "", Y, "UntitledMenu20"},
        {"Filetimezone", "File time zone", "", Y, "UntitledMenu20"},
        {"UntitledMenu23", "-", "", N, "UntitledMenu20"},
        {"FileDrawCircles", "Draw Circles: Yes", "", Y, "UntitledMenu20"},
        {"FileColorDepth", "Millions of Colors", "", Y, "UntitledMenu20"},
        {"FileRecords", "Records...", "", Y, "UntitledMenu20"},
        {"UntitledItem", "-", "", Y, "UntitledMenu20"},
        {"Fileimporticalfile", "import ical \u2026", "", Y, "UntitledMenu20"},
        {"Filemerge", "merge\u2026", "", Y, "UntitledMenu20"},
        {"FileUpdatespans", "Update spans", "", Y, "UntitledMenu20"},
        {"UntitledMenu22", "-", "", N, "UntitledMenu20"},
        {"FilePageSetup", "Page Setup...", "", N, "UntitledMenu20"},
        {"PageSetupscreenresolution", "screen resolution", "", Y, "UntitledMenu20>FilePageSetup"},
        {"PageSetupprinterresolution", "printer resolution", "", Y, "UntitledMenu20>FilePageSetup"},
        {"FilePrint", "Print", "", N, "UntitledMenu20"},
        {"UntitledMenu21", "-", "", N, "UntitledMenu20"},
        {"FileQuit", "Quit", "Cmd+Q", Y, "UntitledMenu20", -1, Kind::Quit},
    };
    // A missing parent throws out of here, through Constructor() and the constructor of Menu, so
    // Instance() never hands out a half-built bar.
    appendRows(rows);
}

// Names, not texts, tie these rows to other code. MenuPrepareAtOpen() and the list that
// Constructor() passes to setWindowItems() name ten of these items, so a rename must be made there
// and in the accessor list of Menu.h too. With an old name left behind, the accessor would return
// null and MenuPrepareAtOpen() would skip the item without an error.
void Menu::Untitled2()
{
    // These constants hold full chains, not just the last name, because appendRowTo() starts every
    // search at the bar.
    static const char *const edit = "UntitledMenu16";
    static const char *const copy = "UntitledMenu16>partcopy";
    static const char *const popUp = "UntitledMenu16>EditPopUpBox";
    // The three rows that use this chain share the name alignmentleft, so a lookup needs the index
    // to tell them apart: 0 is left, 1 centered and 2 right.
    static const char *const alignment = "UntitledMenu16>EditPopUpBox>PopUpBoxalignment";
    static const char *const stamps = "UntitledMenu16>EditStamps";
    // Editsep1 and sep4 are separators with names of their own, since MenuPrepareAtOpen() hides
    // them through their accessors. A separator without an accessor can reuse a name, as
    // UntitledItem does across several menus.
    static const Row rows[] = {
        {"UntitledMenu16", "Edit", "", N, ""},
        {"EditUndo", "Undo", "Cmd+Z", N, edit},
        {"EditRedo", "Redo", "Cmd+Option+Z", Y, edit},
        {"UntitledMenu19", "-", "", N, edit},
        {"EditCut", "Cut", "Cmd+X", N, edit},
        {"EditCopy", "Copy", "Cmd+C", N, edit},
        {"EditPaste", "Paste", "Cmd+V", N, edit},
        {"EditClear", "Clear", "Cmd+Control+Z", N, edit},
        {"Editsep1", "-", "", N, edit},
        {"EditFind", "Find...", "Cmd+F", N, edit},
        {"UntitledItem", "-", "", Y, edit},
        {"partcopy", "copy", "", Y, edit},
        {"copypartevent", "events", "", Y, copy},
        {"copypartspan", "spans   ", "", Y, copy},
        {"UntitledSeparator3", "-", "", Y, copy},
        {"copyCopymediapics", "Copy with media pics", "", Y, copy},
        {"EditDatePaste", "Date Paste", "Cmd+D", Y, edit},
        {"EditDatePasteSet", "DatePaste Set...", "", Y, edit},
        {"Editcalendar", "calendar", "Cmd+Shift+C", Y, edit},
        {"TimeLineEndPoints", "ReSet...", "Cmd+[", Y, edit},
        {"CheckResizing", "Check Resizing", "", Y, edit},
        {"sep4", "-", "", Y, edit},
        {"EditPopUpBox", "PopUp Box", "", Y, edit},
        {"PopUpBoxEditMe", "Edit Me", "", Y, popUp},
        {"PopUpBoxMoveMe", "Move Me  ", "", Y, popUp},
        {"UntitledMenu18", "-", "", Y, popUp},
        {"PopUpBoxStamp", "Stamp", "", Y, popUp},
        {"UntitledMenu17", "-", "", Y, popUp},
        {"PopUpBoxalignment", "alignment ", "", Y, popUp},
        {"alignmentleft", "left  ", "", Y, alignment, 0},
        {"alignmentleft", "centered ", "", Y, alignment, 1},
        {"alignmentleft", "right ", "", Y, alignment, 2},
        {"EditStamps", "Stamps", "", Y, edit},
        {"Mstampsbox", "Draw Box   ", "", Y, stamps},
        {"Stampscolor", "color ...", "", Y, stamps},
        {"Stampsreload", "reload", "", Y, stamps},
        {"Stampserase", "erase ...", "", Y, stamps},
    };
    appendRows(rows);
}

// RecordOptions must match its entry in WindowSpecificMenus(): a window menu not found under its
// listed name is skipped without an error and keeps whatever visibility it had. Five of the six
// window menus show the text "Options", so only the name tells them apart.
void Menu::Untitled4()
{
    static const char *const options = "RecordOptions";
    // The two submenus named here and in the next chain have no accessor in Menu.h; a rename
    // touches only their row and their chain.
    static const char *const macDate = "RecordOptions>RecordOptionsMacDate";
    static const char *const interval = "RecordOptions>RecordOptionsAddInterval";
    // Key texts such as Cmd+Option+S and Cmd+Option+E come back in other window menus for other
    // commands. ShowOnlyWindowMenu() leaves at most one of those menus visible, so a new key has
    // to be compared with the menus that stay in the bar as well as with this table.
    static const Row rows[] = {
        {"RecordOptions", "Options", "", Y, ""},
        {"RecordOptionsMacDate", "Get Mac Date", "", Y, options},
        {"MacDatestartdate", "start date", "Cmd+Option+S", Y, macDate},
        {"MacDateenddate", "end date", "Cmd+Option+E", Y, macDate},
        {"RecordOptionsSwitchDates", "Switch Dates", "Cmd+Option+F", Y, options},
        {"RecordOptionsAddInterval", "Add Interval", "", Y, options},
        {"AddIntervaltostart", "To Start...", "Cmd+Control+S", Y, interval},
        {"AddIntervalfromEnd", "From End...", "Cmd+Control+E", Y, interval},
        {"RecordOptionsZeroSeconds", "Zero Time", "Cmd+Option+Z", Y, options},
        {"RecordOptionsTextInput", "Text Input", "Cmd+Option+T", Y, options},
        {"RecOptSep1", "-", "", Y, options},
        {"RecordOptionsNextRecord", "Next Record", "Cmd+Option+N", Y, options},
        {"RecordOptionsPreviousRecord", "Previous Record", "Cmd+Option+B", Y, options},
    };
    appendRows(rows);
}

// The parent field alone decides where an item goes, not its name. DatabaseTrashRecord has the
// prefix of the top menu's items but lands in the Trash submenu, because its row gives the chain
// trash.
void Menu::Untitled5()
{
    static const char *const db = "DatabaseMenu";
    static const char *const files = "DatabaseMenu>DatabaseFiles";
    static const char *const categories = "DatabaseMenu>DatabaseCategories";
    static const char *const control = "DatabaseMenu>DatabaseControl";
    static const char *const trash = "DatabaseMenu>DatabaseTrash";
    // The children's names begin with AddtoTimeLine, but the chain must end in the submenu's own
    // name or the build stops with NilObjectException.
    static const char *const add = "DatabaseMenu>DatabaseAddSelectiontoTimeLine";
    // UntitledItem names several separators, even within one submenu. That works while nothing
    // hangs below them: a chain step asks for a child by name alone, so a parent's name has to be
    // unique on its level.
    static const Row rows[] = {
        {"DatabaseMenu", "Database", "", Y, ""},
        {"DatabaseDisplay", "Display...", "", Y, db},
        {"DatabaseExport", "Export...", "", Y, db},
        {"DatabaseImport", "Import...", "", Y, db},
        {"DatabaseFiles", "Files", "", Y, db},
        {"FilesShow", "Show", "", Y, files},
        {"FilesShowRecordsin", "Show Records in", "Cmd+Option+F", Y, files},
        {"UntitledItem", "-", "", Y, files},
        {"FilesStatus", "Status", "", Y, files},
        {"FilesLaunch", "Open", "", Y, files},
        {"UntitledItem", "-", "", Y, files},
        {"FilesDelete", "Delete", "", Y, files},
        {"DatabaseCategories", "Categories", "", Y, db},
        {"CategoriesShow", "Show", "", Y, categories},
        {"CategoriesshowRecordsIn", "Show Records in", "Cmd+Option+C", Y, categories},
        {"UntitledItem", "-", "", Y, categories},
        {"CategoriesNew", "New...", "", Y, categories},
        {"CategoriesMoveRecords", "Put Records in", "", Y, categories},
        {"UntitledItem", "-", "", Y, categories},
        {"CategoriesDelete", "Delete", "", Y, categories},
        {"UntitledItem", "-", "", Y, db},
        {"DatabaseControl", "Control", "", Y, db},
        {"Controldbinfo", "db info", "", Y, control},
        {"UntitledItem", "-", "", Y, control},
        {"ControlCreatedb", "Create db", "", Y, control},
        {"ControlOpenusedb", "Open (use) db", "", Y, control},
        {"UntitledItem", "-", "", Y, control},
        {"ControlCompactdb", "Compact db", "", Y, control},
        {"UntitledItem", "-", "", Y, control},
        {"ControlClosedb", "Close db", "", Y, control},
        {"UntitledItem", "-", "", Y, db},
        {"DatabaseShowALL", "Show ALL", "Cmd+Option+A", Y, db},
        {"DatabaseAddtoSubset", "+ to Subset", "Cmd+Option+=", Y, db},
        {"DatabaseShowSubset", "Show Subset", "Cmd+Option+S", Y, db},
        {"DatabaseSHOWEDITABLES", "EditAble Records", "Cmd+Option+E", Y, db},
        {"DatabaseTrash", "Trash", "", Y, db},
        {"TrashShow", "Show", "", Y, trash},
        {"UntitledItem", "-", "", Y, trash},
        {"TrashMovetodb", "Move to db", "", Y, trash},
        {"DatabaseTrashRecord", "Move to Trash", "", Y, trash},
        {"UntitledItem", "-", "", Y, trash},
        {"TrashEmpty", "Empty", "", Y, trash},
        {"UntitledItem", "-", "", Y, db},
        {"DB_time_zoneMenu", "time zone", "Cmd+Option+T", Y, db},
        {"UntitledSeparator0", "-", "", Y, db},
        {"DatabaseShowText", "Show Text...", "Cmd+T", Y, db},
        {"databaseMedia", "Media", "", Y, db},
        {"DatabaseADDXtoDB", "Add Memory to db", "", Y, db},
        {"DatabaseAddSelectiontoTimeLine", "Add to TimeLine", "", Y, db},
        {"AddtoTimeLineAddSelection", "Add Selection", "Cmd+Option+L", Y, add},
        {"AddtoTimeLineIncludeMedia", "Include Media", "", Y, add},
        {"DatabaseSpeak", "Speak text", "", Y, db},
    };
    appendRows(rows);
}

// TimelineOptions is the one window menu that MenuPrepareAtOpen() leaves visible, by comparing
// with that literal name. Several of its submenus hold a single group item with index 0 after the
// build and gain the others at run time.
void Menu::Untitled6()
{
    static const char *const tl = "TimelineOptions";
    static const char *const eventCats = "TimelineOptions>TimeLineEventCategories";
    // Events and spans have parallel show and hide submenus, and their groups differ by the suffix
    // 2: showNoCategory sits under the event submenu, showNoCategory2 under the span one. Swapped
    // chains would still build without an error, but each accessor would then reach an item in the
    // wrong submenu.
    static const char *const eventShow = "TimelineOptions>TimeLineEventCategories>EventCategoriesshow";
    static const char *const eventHide = "TimelineOptions>TimeLineEventCategories>EventCategorieshide";
    static const char *const spanCats = "TimelineOptions>TimeLineSpanCategories";
    static const char *const spanShow = "TimelineOptions>TimeLineSpanCategories>SpanCategoriesshow";
    static const char *const spanHide = "TimelineOptions>TimeLineSpanCategories>SpanCategorieshide";
    static const char *const cycles = "TimelineOptions>TimeLineCycleSpans";
    // Holds only "X 1" (index 0, Cmd+1) after the build. MenuPrepareAtOpen() needs that first
    // item; without it the loop that adds the factors 2 to 5 does not start.
    static const char *const stretch = "TimelineOptions>TimeLineStretch";
    static const char *const axis = "TimelineOptions>OptionsAxis";
    static const char *const comments = "TimelineOptions>Comments";
    // A submenu inside the Comments submenu, so the rows of Comments and usenote must both come
    // before thenotes.
    static const char *const notes = "TimelineOptions>Comments>usenote";
    // A first group item repeats the text and auto-enable flag that ZORV_MENU_GROUPS gives for the
    // items made later: the show rows have N and the hide rows Y in both places. In the key texts
    // the doubled backslash is a single character, so mediatest gets Cmd with the backslash key.
    static const Row rows[] = {
        {"TimelineOptions", "Options", "", N, ""},
        {"windowsTimeLine", "Time Line", "Cmd+T", N, tl},
        {"windowsTimeCircle", "Time Circle", "Cmd+Y", N, tl},
        {"TimeLinePicture", "Picture...", "Cmd+Option+P", Y, tl},
        {"OptionsFonts", "Fonts...", "", Y, tl},
        {"OptionsSpanSizeWindow", "Span Sizes Graph", "Cmd+Option+G", Y, tl},
        {"UntitledMenu14", "-", "", N, tl},
        {"TimeLineEventCategories", "Event Categories", "", N, tl},
        {"EventCategoriesshowALL", "show ALL", "", N, eventCats},
        {"EventCategoriesshowNONE", "show NONE", "", N, eventCats},
        {"EventCategoriesshow", "show", "", N, eventCats},
        {"showNoCategory", "No Category", "", N, eventShow, 0},
        {"EventCategorieshide", "hide", "", N, eventCats},
        {"hideNoCategory", "No Category", "", Y, eventHide, 0},
        {"ZORVOptionsLink", "Link", "Cmd+Option+L", N, tl},
        {"TimeLineSpanCategories", "Span Categories", "", N, tl},
        {"SpanCategoriesshowALL", "show ALL", "", N, spanCats},
        {"SpanCategoriesshowNONE", "show NONE", "", N, spanCats},
        {"SpanCategoriesshow", "show", "", N, spanCats},
        {"showNoCategory2", "No Category", "", N, spanShow, 0},
        {"SpanCategorieshide", "hide", "", N, spanCats},
        {"hideNoCategory2", "No Category", "", Y, spanHide, 0},
        {"UntitledMenu13", "-", "", Y, spanCats},
        {"SpanCategoriesPlacement", "Placement...", "Cmd+;", Y, spanCats},
        {"UntitledMenu12", "-", "", N, tl},
        {"Timeclockchange", "Angle Events", "Cmd+/", N, tl},
        {"OptionsAngleEventsPicSize", "AngleEventsPicSize", "", Y, tl},
        {"TimeLineCycleSpans", "Cycle Circle Spans", "", N, tl},
        {"CycleSpansLevel", "Level 0", "Cmd+0", Y, cycles, 0},
        {"TimeLinecirclemargins", "circle margins...", "Cmd+Option+M", Y, tl},
        {"TimeLineStretch", "Stretch Line", "", N, tl},
        {"StretchLineX1", "X 1", "Cmd+1", Y, stretch, 0},
        {"TimeLinedrawbox", "draw box", "Cmd+Option+B", Y, tl},
        {"OptionsAxis", "Axis", "", Y, tl},
        {"ZORVOptionsaxiscolor", "Axis Display...", "Cmd+Option+A", Y, axis},
        {"AxisParameters", "Axis Parameters...", "", Y, axis},
        {"UntitledMenu11", "-", "", N, tl},
        {"TimeLinestats", "stats", "Cmd+i", N, tl},
        {"TapeMeasureMenuItem", "TapeMeasure", "Cmd+M", N, tl},
        {"ShowLegendmenuitem", "Show Legend", "", Y, tl},
        {"Musespeech", "Use speech", "Cmd+Option+S", Y, tl},
        {"UntitledMenu10", "-", "", Y, tl},
        {"Comments", "Comments", "", Y, tl},
        {"makeanote", "make a note", "Cmd+Option+N", Y, comments},
        {"selectanote", "-", "", Y, comments},
        {"usenote", "use note", "", Y, comments},
        {"thenotes", "where they go", "", Y, notes, 0},
        {"UntitledMenu9", "-", "", Y, tl},
        {"TimeLineMedia", "Media", "Cmd+Shift+Option+M", Y, tl},
        {"mediatest", "pic on timeline", "Cmd+\\", Y, tl},
        {"backgroundTransparency", "Pic on timeline settings...", "Cmd+Option+\\", Y, tl},
        {"UntitledItem", "-", "", Y, tl},
        {"OptionsHideScrollbar", "Hide Scroll bar", "Cmd+Option+H", Y, tl},
    };
    appendRows(rows);
}

// Pictures, movies, sounds and web sites each get a submenu with one item "none" at index 0, which
// the run-time items of the same group follow.
void Menu::Untitled7()
{
    static const char *const media = "ZORVMedia";
    // Only the text "-" makes a separator; in ZORVMediashrink the minus stands in the shortcut
    // field, so that row is an ordinary item. The submenu chains are written out in full in their
    // rows, so renaming ZORVMedia means changing them as well as the constant above.
    static const Row rows[] = {
        {"ZORVMedia", "Options", "", Y, ""},
        {"ZORVMediapictures", "pictures", "", Y, media},
        {"MMpics", "none", "", Y, "ZORVMedia>ZORVMediapictures", 0},
        {"ZORVMediamovies", "movies", "", Y, media},
        {"MMmovies", "none", "", Y, "ZORVMedia>ZORVMediamovies", 0},
        {"ZORVMediasounds", "sounds", "", Y, media},
        {"MMsnds", "none", "", Y, "ZORVMedia>ZORVMediasounds", 0},
        {"ZORVMediawebsites", "web sites", "", Y, media},
        {"MMweb", "none", "", Y, "ZORVMedia>ZORVMediawebsites", 0},
        {"UntitledMenu8", "-", "", Y, media},
        {"ZORVMediamagnify", "magnify", "Cmd+=", Y, media},
        {"ZORVMediashrink", "shrink", "Cmd+-", Y, media},
        {"ZORVMediadefault", "default", "", Y, media},
        {"UntitledMenu7", "-", "", Y, media},
        {"ResizeVideo", "AutoResize Video", "", Y, media},
        {"PairPicSound", "Pair Pic with Sound", "", Y, media},
        {"UntitledMenu6", "-", "", Y, media},
        {"ZORVMediaaddMedia", "add Media", "", Y, media},
        {"ZORVMediaList", "List", "", Y, media},
        {"OptionsGetMediaPosition", "GetMedia RePosition", "", Y, media},
    };
    appendRows(rows);
}

// A flat menu whose items share one parent. Another window menu would need a row with an empty
// chain, as here, and its name in WindowSpecificMenus(); without the second step neither
// ShowOnlyWindowMenu() nor MenuPrepareAtOpen() would hide it.
void Menu::Untitled8()
{
    static const char *const sizes = "MSpansCompair";
    static const Row rows[] = {
        {"MSpansCompair", "Options", "", Y, ""},
        {"SPOptionsdisplay", "display", "Cmd+Option+D", Y, sizes},
        {"SPreversesort", "reverse sort", "Cmd+Option+S", Y, sizes},
        {"SPRemoveRecord", "Remove Record", "Cmd+Option+R", Y, sizes},
        {"SPRecordInfo", "Record Info", "Cmd+Option+I", Y, sizes},
    };
    appendRows(rows);
}

void Menu::Untitled9()
{
    static const char *const lists = "ListsMenu";
    // OptionsShowALL is a submenu in spite of its name; the item labelled "All" is MShowAll inside
    // it.
    static const char *const show = "ListsMenu>OptionsShowALL";
    // UntitledSeparator1 is the one separator here with an accessor in Menu.h, which searches by
    // name alone, so no other item of the bar may take that name.
    static const Row rows[] = {
        {"ListsMenu", "Options", "", Y, ""},
        {"OptionsAppearance", "Display...", "Cmd+Option+D", Y, lists},
        {"UntitledItem", "-", "", Y, lists},
        {"OptionsShowALL", "Show", "", Y, lists},
        {"MShowAll", "All", "Cmd+Option+A", Y, show},
        {"ShowFrontTimeline", "Front Timeline", "Cmd+Option+F", Y, show},
        {"OptionsEditRecord", "Edit Record", "Cmd+Option+R", Y, lists},
        {"OptionsExport", "Export Options...", "Cmd+Option+E", Y, lists},
        {"OptionsCopyforTable", "Copy for Table", "", Y, lists},
        {"MSep11", "-", "", Y, lists},
        {"OptionsshowGMTOffSet", "show GMT OffSet", "", Y, lists},
        {"OptionsListinFileTime", "List in FileTime", "", Y, lists},
        {"OptionsCompareTZtimes", "Compare TZ times", "", Y, lists},
        {"UntitledSeparator1", "-", "", Y, lists},
        {"OptionsGraphSpan", "Graph Span", "Cmd+Option+G", Y, lists},
        {"UntitledItem", "-", "", Y, lists},
        {"OptionsDeleteRecord", "Delete Record", "", Y, lists},
    };
    appendRows(rows);
}

// wMenu is not in WindowSpecificMenus(), so ShowOnlyWindowMenu() leaves it in place beside
// whichever window menu it shows. Help is a submenu of it, not a menu of the bar.
void Menu::Untitled10()
{
    static const char *const w = "wMenu";
    static const char *const help = "wMenu>ZORVWindowsHelp";
    static const char *const views = "wMenu>Wviewpoint";
    static const char *const arrange = "wMenu>M_ShowTimelines";
    // The Wview row walks through wMenu, Wviewpoint and WindowViewShowView and becomes index 0, so
    // the first new MenuGroups::Wview reads back as Wview(1). ZORVwShow works the same way: "main"
    // is index 0 and further timeline windows come after it.
    static const Row rows[] = {
        {"wMenu", "ZORV Windows", "", N, ""},
        {"ZORVWindowsHelp", "ZORV Help", "", Y, w},
        {"ZORVHelpGeneral", "General...", "", Y, help},
        {"ZORVHelpWindow", "Window...", "", Y, help},
        {"UntitledSeparator2", "-", "", Y, help},
        {"MversionReadme", "Version ReadMe...", "", Y, help},
        {"UntitledItem", "-", "", Y, w},
        {"newevent", "EventRecord", "Cmd+E", N, w},
        {"newinterval", "SpanRecord", "Cmd+R", N, w},
        {"UntitledMenu5", "-", "", N, w},
        {"ZORVwindowsNewTimeline", "New Timeline", "Cmd+N", Y, w},
        {"ZORVtimelines", "timelines", "", Y, w},
        {"ZORVwShow", "main", "Cmd+A", Y, "wMenu>ZORVtimelines", 0},
        {"Wviewpoint", "Window View", "", Y, w},
        {"SaveView", "Save Window View", "Cmd+Shift+S", Y, views},
        {"WindowViewShowView", "Show View", "", Y, views},
        {"Wview", "No Views ", "", Y, "wMenu>Wviewpoint>WindowViewShowView", 0},
        {"UntitledMenu4", "-", "", Y, w},
        {"WindowsEventList", "EventsEditList", "Cmd+L", N, w},
        {"WindowsSpansList", "SpanEditList", "Cmd+K", N, w},
        {"UntitledMenu3", "-", "", N, w},
        {"EventCategoriesEditList", "EventCategories", "", N, w},
        {"SpanCategoriesEditList", "Span Categories", "", N, w},
        {"UntitledMenu2", "-", "", N, w},
        {"globalsettings", "global settings...", "Cmd+G", N, w},
        {"ZORVicalimport", "ical import ", "", N, w},
        {"UntitledMenu1", "-", "", Y, w},
        {"ZORVwindowsMediaList", "Media List", "Cmd+Shift+M", N, w},
        {"ZORVdatabase", "DataBase", "Cmd+B", N, w},
        {"UntitledMenu0", "-", "", Y, w},
        {"M_ShowTimelines", "Show Timelines", "", Y, w},
        {"ShowTimelinesStackThem", "Stack Them", "", Y, arrange},
        {"ShowTimelinesStackReverse", "Stack Reverse", "", Y, arrange},
        {"ShowTimelinesUnStack", "UnStack", "", Y, arrange},
        {"ZORVwindowsHA", "Hide All", "", N, w},
        {"ZORVwindowsBATF", "Bring All to Front", "", N, w},
        {"wfrontclose", "CLOSE WINDOW", "Cmd+Shift+W", Y, w},
    };
    appendRows(rows);
}
