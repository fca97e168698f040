// The application's menu bar: every menu as the user sees it, the state at
// open, the accessors, the application's bindings, where a chosen command
// goes, run-time item groups, window menus shown in every rendered bar and
// the key that Redo and Zero Time share.

#include "app/App.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/ApplicationWindow.h"
#include "platform/MenuDispatcher.h"
#include "platform/Window.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every item of the bar, depth by indentation: name, "text" (blanks kept),
// [shortcut], auto or manual enabling, #index of a group item, and the class
// where it is not a plain item.
const char *const kExpectedBar = R"(UntitledMenu20 "File" manual
  FileNew "New" manual
  FileOpen "Open..." [Cmd+O] manual
  FileOpenRecent "Recent Files" auto
    OpenRecentFiles "No Files" auto #0
  FileSave "Save" [Cmd+S] manual
  FileSaveAs "Save As..." manual
  Revert "Revert" auto
  UntitledSeparator "-" auto
  Filetimezone "File time zone" auto
  UntitledMenu23 "-" manual
  FileDrawCircles "Draw Circles: Yes" auto
  FileColorDepth "Millions of Colors" auto
  FileRecords "Records..." auto
  UntitledItem "-" auto
  Fileimporticalfile "import ical …" auto
  Filemerge "merge…" auto
  FileUpdatespans "Update spans" auto
  UntitledMenu22 "-" manual
  FilePageSetup "Page Setup..." manual
    PageSetupscreenresolution "screen resolution" auto
    PageSetupprinterresolution "printer resolution" auto
  FilePrint "Print" manual
  UntitledMenu21 "-" manual
  FileQuit "Quit" [Cmd+Q] auto (quit)
UntitledMenu16 "Edit" manual
  EditUndo "Undo" [Cmd+Z] manual
  EditRedo "Redo" [Cmd+Option+Z] auto
  UntitledMenu19 "-" manual
  EditCut "Cut" [Cmd+X] manual
  EditCopy "Copy" [Cmd+C] manual
  EditPaste "Paste" [Cmd+V] manual
  EditClear "Clear" [Cmd+Control+Z] manual
  Editsep1 "-" manual
  EditFind "Find..." [Cmd+F] manual
  UntitledItem "-" auto
  partcopy "copy" auto
    copypartevent "events" auto
    copypartspan "spans   " auto
    UntitledSeparator3 "-" auto
    copyCopymediapics "Copy with media pics" auto
  EditDatePaste "Date Paste" [Cmd+D] auto
  EditDatePasteSet "DatePaste Set..." auto
  Editcalendar "calendar" [Cmd+Shift+C] auto
  TimeLineEndPoints "ReSet..." [Cmd+[] auto
  CheckResizing "Check Resizing" auto
  sep4 "-" auto
  EditPopUpBox "PopUp Box" auto
    PopUpBoxEditMe "Edit Me" auto
    PopUpBoxMoveMe "Move Me  " auto
    UntitledMenu18 "-" auto
    PopUpBoxStamp "Stamp" auto
    UntitledMenu17 "-" auto
    PopUpBoxalignment "alignment " auto
      alignmentleft "left  " auto #0
      alignmentleft "centered " auto #1
      alignmentleft "right " auto #2
  EditStamps "Stamps" auto
    Mstampsbox "Draw Box   " auto
    Stampscolor "color ..." auto
    Stampsreload "reload" auto
    Stampserase "erase ..." auto
UntitledMenu15 "" manual
RecordOptions "Options" auto
  RecordOptionsMacDate "Get Mac Date" auto
    MacDatestartdate "start date" [Cmd+Option+S] auto
    MacDateenddate "end date" [Cmd+Option+E] auto
  RecordOptionsSwitchDates "Switch Dates" [Cmd+Option+F] auto
  RecordOptionsAddInterval "Add Interval" auto
    AddIntervaltostart "To Start..." [Cmd+Control+S] auto
    AddIntervalfromEnd "From End..." [Cmd+Control+E] auto
  RecordOptionsZeroSeconds "Zero Time" [Cmd+Option+Z] auto
  RecordOptionsTextInput "Text Input" [Cmd+Option+T] auto
  RecOptSep1 "-" auto
  RecordOptionsNextRecord "Next Record" [Cmd+Option+N] auto
  RecordOptionsPreviousRecord "Previous Record" [Cmd+Option+B] auto
DatabaseMenu "Database" auto
  DatabaseDisplay "Display..." auto
  DatabaseExport "Export..." auto
  DatabaseImport "Import..." auto
  DatabaseFiles "Files" auto
    FilesShow "Show" auto
    FilesShowRecordsin "Show Records in" [Cmd+Option+F] auto
    UntitledItem "-" auto
    FilesStatus "Status" auto
    FilesLaunch "Open" auto
    UntitledItem "-" auto
    FilesDelete "Delete" auto
  DatabaseCategories "Categories" auto
    CategoriesShow "Show" auto
    CategoriesshowRecordsIn "Show Records in" [Cmd+Option+C] auto
    UntitledItem "-" auto
    CategoriesNew "New..." auto
    CategoriesMoveRecords "Put Records in" auto
    UntitledItem "-" auto
    CategoriesDelete "Delete" auto
  UntitledItem "-" auto
  DatabaseControl "Control" auto
    Controldbinfo "db info" auto
    UntitledItem "-" auto
    ControlCreatedb "Create db" auto
    ControlOpenusedb "Open (use) db" auto
    UntitledItem "-" auto
    ControlCompactdb "Compact db" auto
    UntitledItem "-" auto
    ControlClosedb "Close db" auto
  UntitledItem "-" auto
  DatabaseShowALL "Show ALL" [Cmd+Option+A] auto
  DatabaseAddtoSubset "+ to Subset" [Cmd+Option+=] auto
  DatabaseShowSubset "Show Subset" [Cmd+Option+S] auto
  DatabaseSHOWEDITABLES "EditAble Records" [Cmd+Option+E] auto
  DatabaseTrash "Trash" auto
    TrashShow "Show" auto
    UntitledItem "-" auto
    TrashMovetodb "Move to db" auto
    DatabaseTrashRecord "Move to Trash" auto
    UntitledItem "-" auto
    TrashEmpty "Empty" auto
  UntitledItem "-" auto
  DB_time_zoneMenu "time zone" [Cmd+Option+T] auto
  UntitledSeparator0 "-" auto
  DatabaseShowText "Show Text..." [Cmd+T] auto
  databaseMedia "Media" auto
  DatabaseADDXtoDB "Add Memory to db" auto
  DatabaseAddSelectiontoTimeLine "Add to TimeLine" auto
    AddtoTimeLineAddSelection "Add Selection" [Cmd+Option+L] auto
    AddtoTimeLineIncludeMedia "Include Media" auto
  DatabaseSpeak "Speak text" auto
TimelineOptions "Options" manual
  windowsTimeLine "Time Line" [Cmd+T] manual
  windowsTimeCircle "Time Circle" [Cmd+Y] manual
  TimeLinePicture "Picture..." [Cmd+Option+P] auto
  OptionsFonts "Fonts..." auto
  OptionsSpanSizeWindow "Span Sizes Graph" [Cmd+Option+G] auto
  UntitledMenu14 "-" manual
  TimeLineEventCategories "Event Categories" manual
    EventCategoriesshowALL "show ALL" manual
    EventCategoriesshowNONE "show NONE" manual
    EventCategoriesshow "show" manual
      showNoCategory "No Category" manual #0
    EventCategorieshide "hide" manual
      hideNoCategory "No Category" auto #0
  ZORVOptionsLink "Link" [Cmd+Option+L] manual
  TimeLineSpanCategories "Span Categories" manual
    SpanCategoriesshowALL "show ALL" manual
    SpanCategoriesshowNONE "show NONE" manual
    SpanCategoriesshow "show" manual
      showNoCategory2 "No Category" manual #0
    SpanCategorieshide "hide" manual
      hideNoCategory2 "No Category" auto #0
    UntitledMenu13 "-" auto
    SpanCategoriesPlacement "Placement..." [Cmd+;] auto
  UntitledMenu12 "-" manual
  Timeclockchange "Angle Events" [Cmd+/] manual
  OptionsAngleEventsPicSize "AngleEventsPicSize" auto
  TimeLineCycleSpans "Cycle Circle Spans" manual
    CycleSpansLevel "Level 0" [Cmd+0] auto #0
  TimeLinecirclemargins "circle margins..." [Cmd+Option+M] auto
  TimeLineStretch "Stretch Line" manual
    StretchLineX1 "X 1" [Cmd+1] auto #0
  TimeLinedrawbox "draw box" [Cmd+Option+B] auto
  OptionsAxis "Axis" auto
    ZORVOptionsaxiscolor "Axis Display..." [Cmd+Option+A] auto
    AxisParameters "Axis Parameters..." auto
  UntitledMenu11 "-" manual
  TimeLinestats "stats" [Cmd+i] manual
  TapeMeasureMenuItem "TapeMeasure" [Cmd+M] manual
  ShowLegendmenuitem "Show Legend" auto
  Musespeech "Use speech" [Cmd+Option+S] auto
  UntitledMenu10 "-" auto
  Comments "Comments" auto
    makeanote "make a note" [Cmd+Option+N] auto
    selectanote "-" auto
    usenote "use note" auto
      thenotes "where they go" auto #0
  UntitledMenu9 "-" auto
  TimeLineMedia "Media" [Cmd+Shift+Option+M] auto
  mediatest "pic on timeline" [Cmd+\] auto
  backgroundTransparency "Pic on timeline settings..." [Cmd+Option+\] auto
  UntitledItem "-" auto
  OptionsHideScrollbar "Hide Scroll bar" [Cmd+Option+H] auto
ZORVMedia "Options" auto
  ZORVMediapictures "pictures" auto
    MMpics "none" auto #0
  ZORVMediamovies "movies" auto
    MMmovies "none" auto #0
  ZORVMediasounds "sounds" auto
    MMsnds "none" auto #0
  ZORVMediawebsites "web sites" auto
    MMweb "none" auto #0
  UntitledMenu8 "-" auto
  ZORVMediamagnify "magnify" [Cmd+=] auto
  ZORVMediashrink "shrink" [Cmd+-] auto
  ZORVMediadefault "default" auto
  UntitledMenu7 "-" auto
  ResizeVideo "AutoResize Video" auto
  PairPicSound "Pair Pic with Sound" auto
  UntitledMenu6 "-" auto
  ZORVMediaaddMedia "add Media" auto
  ZORVMediaList "List" auto
  OptionsGetMediaPosition "GetMedia RePosition" auto
MSpansCompair "Options" auto
  SPOptionsdisplay "display" [Cmd+Option+D] auto
  SPreversesort "reverse sort" [Cmd+Option+S] auto
  SPRemoveRecord "Remove Record" [Cmd+Option+R] auto
  SPRecordInfo "Record Info" [Cmd+Option+I] auto
ListsMenu "Options" auto
  OptionsAppearance "Display..." [Cmd+Option+D] auto
  UntitledItem "-" auto
  OptionsShowALL "Show" auto
    MShowAll "All" [Cmd+Option+A] auto
    ShowFrontTimeline "Front Timeline" [Cmd+Option+F] auto
  OptionsEditRecord "Edit Record" [Cmd+Option+R] auto
  OptionsExport "Export Options..." [Cmd+Option+E] auto
  OptionsCopyforTable "Copy for Table" auto
  MSep11 "-" auto
  OptionsshowGMTOffSet "show GMT OffSet" auto
  OptionsListinFileTime "List in FileTime" auto
  OptionsCompareTZtimes "Compare TZ times" auto
  UntitledSeparator1 "-" auto
  OptionsGraphSpan "Graph Span" [Cmd+Option+G] auto
  UntitledItem "-" auto
  OptionsDeleteRecord "Delete Record" auto
wMenu "ZORV Windows" manual
  ZORVWindowsHelp "ZORV Help" auto
    ZORVHelpGeneral "General..." auto
    ZORVHelpWindow "Window..." auto
    UntitledSeparator2 "-" auto
    MversionReadme "Version ReadMe..." auto
  UntitledItem "-" auto
  newevent "EventRecord" [Cmd+E] manual
  newinterval "SpanRecord" [Cmd+R] manual
  UntitledMenu5 "-" manual
  ZORVwindowsNewTimeline "New Timeline" [Cmd+N] auto
  ZORVtimelines "timelines" auto
    ZORVwShow "main" [Cmd+A] auto #0
  Wviewpoint "Window View" auto
    SaveView "Save Window View" [Cmd+Shift+S] auto
    WindowViewShowView "Show View" auto
      Wview "No Views " auto #0
  UntitledMenu4 "-" auto
  WindowsEventList "EventsEditList" [Cmd+L] manual
  WindowsSpansList "SpanEditList" [Cmd+K] manual
  UntitledMenu3 "-" manual
  EventCategoriesEditList "EventCategories" manual
  SpanCategoriesEditList "Span Categories" manual
  UntitledMenu2 "-" manual
  globalsettings "global settings..." [Cmd+G] manual
  ZORVicalimport "ical import " manual
  UntitledMenu1 "-" auto
  ZORVwindowsMediaList "Media List" [Cmd+Shift+M] manual
  ZORVdatabase "DataBase" [Cmd+B] manual
  UntitledMenu0 "-" auto
  M_ShowTimelines "Show Timelines" auto
    ShowTimelinesStackThem "Stack Them" auto
    ShowTimelinesStackReverse "Stack Reverse" auto
    ShowTimelinesUnStack "UnStack" auto
  ZORVwindowsHA "Hide All" manual
  ZORVwindowsBATF "Bring All to Front" manual
  wfrontclose "CLOSE WINDOW" [Cmd+Shift+W] auto
debug "" auto
  showallopen "show all open" auto
  AppleAbout "About…" manual (about)
)";

// Writes an item in the notation of kExpectedBar, so built and expected bars compare as plain
// strings. FileOpen at depth 1 gives two blanks, then FileOpen "Open..." [Cmd+O] manual. The order
// of the parts is fixed: name, text, shortcut, enabling, index, class. A part added here must be
// added to the table too.
QString describe(const MenuItem *item, int depth)
{
    QString line = QString(depth * 2, QLatin1Char(' ')) + item->Name() + QStringLiteral(" \"") + item->Text()
        + QLatin1Char('"');
    // An item without a shortcut gets no brackets at all, which is how the table writes it.
    if (!item->KeyboardShortcut().isEmpty())
        line += QStringLiteral(" [") + item->KeyboardShortcut() + QLatin1Char(']');
    line += item->AutoEnable() ? QStringLiteral(" auto") : QStringLiteral(" manual");
    // Group indexes start at 0 and an item outside a group has a negative one, so the test is >=
    // 0: the first item of a group must still show its #0.
    if (item->Index() >= 0)
        line += QStringLiteral(" #") + QString::number(item->Index());
    // The class is tested, not the name: a plain MenuItem built here with the same name, text and
    // key would lack the mark and differ from the table.
    if (dynamic_cast<const QuitMenuItem *>(item))
        line += QStringLiteral(" (quit)");
    if (dynamic_cast<const AppleMenuItem *>(item))
        line += QStringLiteral(" (about)");
    return line;
}

// Goes depth first, a parent's line before those of its children one level deeper. The container
// itself gets no line, so starting from the bar at depth 0 leaves the top menus without
// indentation. An item with a Count of 0 ends the recursion.
void walk(const MenuItem *container, int depth, QStringList &lines)
{
    for (int i = 0; i < container->Count(); ++i) {
        lines << describe(container->Item(i), depth);
        walk(container->Item(i), depth + 1, lines);
    }
}

// Delivers the press straight to the widget and returns once it is handled, so a caller can check
// the outcome on its next line. sendEvent takes no ownership, hence the event on the stack. No
// release follows the press.
void pressKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(to, &event);
}

// A window standing in for one that owns a window menu: activation shows
// its menu, and it writes down the commands that reach its handlers.
class StandInWindow : public Window {
public:
    // The name of the top menu to show on activation. Left empty, the window changes no menu when
    // it comes to the front.
    QString ownMenu;
    // One entry per handler call, oldest first, as "name index". The name is spelled as it was
    // bound, which may differ in case from the item's own. Nothing empties the list, so a test
    // compares all that has arrived so far.
    QStringList heard;

    // Makes the window answer a menu command by name. A result of true takes the command and ends
    // its way; false hands it on to the application. Binding a name again with another result
    // makes the new result the one that counts.
    void bind(const QString &name, bool result)
    {
        addMenuHandler(name, [this, name, result](int index) {
            // Noted before the result is returned, so a handler that passes the command on leaves
            // its entry as well. The index is -1 for an item outside a group, as in "filequit -1".
            heard << name + QStringLiteral(" ") + QString::number(index);
            return result;
        });
    }

protected:
    void Event_Activate() override
    {
        // Without this test a window made with an empty menu name would ask for a menu that has no
        // name.
        if (!ownMenu.isEmpty())
            ShowOnlyWindowMenu(ownMenu);
    }
};

// The menu bar, the command handlers and the quit hook are shared by the whole process. The
// fixture therefore gives a test a newly built bar and takes all of it down afterwards, so items
// inserted, closed or hidden by one test don't reach the next.
class AppMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No document an earlier test changed asks to be saved at a quit.
        App::theFileIsChanged = false;
        // Dropped before the startup runs, so that the tests count items in a bar built anew and
        // not in one that an earlier test has grown.
        Menu::ReleaseInstance();
        Startup::_Startup();
    }

    // The order matters: windows go first, while the bar and the handlers they use still exist,
    // then the handlers, then the bar.
    void TearDown() override
    {
        // Index 0 each time, because the list shrinks as windows close. The guard stops after 20
        // rounds, so a window that stays open can't hang the test run.
        for (int guard = 0; Window::WindowCount() > 0 && guard < 20; ++guard)
            Window::WindowAt(0)->Close();
        // Qt carries out deleteLater only from an event loop, and none runs here. This call
        // carries out the waiting deletions now, ahead of the release of the menu bar.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The quit test's hook refers to a counter local to that test, so it must not outlive it
        // and be called by a later quit.
        Application::setQuitHook(nullptr);
        MenuDispatcher::clearAppMenuHandlers();
        // The application's pointer is cleared before the bar is released, so no accessor can
        // reach a bar that is gone. A test may have cleared it already; doing so twice does no
        // harm.
        App::setMenuBar(nullptr);
        Menu::ReleaseInstance();
    }

    // Makes the window without showing it. The menu name is thus in place before Show activates
    // the window, and the test decides in which order its windows come to the front. TearDown
    // closes it, so callers don't delete it.
    static StandInWindow *standIn(const QString &ownMenu)
    {
        auto *w = Window::Make<StandInWindow>();
        w->ownMenu = ownMenu;
        return w;
    }

    // Looks a top menu up by name because titles don't tell them apart: RecordOptions,
    // TimelineOptions, ZORVMedia, MSpansCompair and ListsMenu all read "Options".
    MenuItem *topMenu(const char *name) { return App::MenuBar()->Child(QString::fromLatin1(name)); }
};

TEST_F(AppMenuTest, TheBarHoldsEveryMenuItemInOrderWithItsTextShortcutAndEnabling)
{
    QStringList built;
    walk(App::MenuBar(), 0, built);
    // Read as UTF-8 because some texts hold an ellipsis character. The table ends with a line
    // break; skipping empty parts drops the empty string after it, which would make the expected
    // list one longer than the built one.
    const QStringList expected = QString::fromUtf8(kExpectedBar).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Runs to the end of the shorter list and stops at the first difference, since one added or
    // lost item shifts all lines after it. Extra lines at the end of either list are caught by the
    // size check that follows.
    for (int i = 0; i < std::min(built.size(), expected.size()); ++i)
        ASSERT_EQ(built[i].toStdString(), expected[i].toStdString()) << "at line " << i + 1;
    EXPECT_EQ(built.size(), expected.size());

    // The builders make 263 items under 244 distinct names.
    QSet<QString> names;
    // Item names hold no blanks, so the first word of a trimmed line is the name, even where the
    // text beside it is empty.
    for (const QString &line : built)
        names.insert(line.trimmed().section(QLatin1Char(' '), 0, 0));
    EXPECT_EQ(built.size(), 263);
    // The 19 names fewer come from two repeats: 18 items are called UntitledItem (17 more than
    // one) and three are called alignmentleft (2 more). 263 - 17 - 2 = 244. Adding another
    // UntitledItem raises the item count only.
    EXPECT_EQ(names.size(), 244);

    // Every shortcut text reads as a key here (Cmd is Ctrl, Option Alt, Control Meta).
    std::function<void(const MenuItem *)> checkKeys = [&](const MenuItem *container) {
        for (int i = 0; i < container->Count(); ++i) {
            const MenuItem *item = container->Item(i);
            if (!item->KeyboardShortcut().isEmpty()) {
                // An empty key sequence means the text could not be read as a key, so the menu
                // would promise a shortcut that no key press triggers.
                EXPECT_FALSE(item->shortcutKey().isEmpty()) << item->KeyboardShortcut().toStdString();
            }
            // The lambda can call itself because checkKeys is a std::function captured by
            // reference; declared with auto it could not be named inside its own initializer.
            checkKeys(item);
        }
    };
    checkKeys(App::MenuBar());
    EXPECT_EQ(mediatest()->shortcutKey(), QKeySequence(Qt::CTRL | Qt::Key_Backslash));
    // The table has a small letter here, "Cmd+i", and it must give the same key as a capital
    // would.
    EXPECT_EQ(TimeLinestats()->shortcutKey(), QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_EQ(TimeLineMedia()->shortcutKey(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_M));

    // One ellipsis character where the texts have one; three full stops elsewhere.
    EXPECT_EQ(Filemerge()->Text().size(), 6);
    // U+2026 is one character but three bytes in UTF-8. Read as Latin-1, the five letters of
    // "merge" and those bytes would make 8 characters, not 6, and the last would not be the
    // ellipsis.
    EXPECT_EQ(Filemerge()->Text().back(), QChar(0x2026));
    EXPECT_EQ(Fileimporticalfile()->Text().back(), QChar(0x2026));
    EXPECT_TRUE(FileOpen()->Text().endsWith(QStringLiteral("...")));
}

TEST_F(AppMenuTest, AtOpenOnlyTheTimelineOptionsOfTheWindowMenusShow)
{
    // SetUp only builds the bar; the state a user finds at open comes from this call, so it
    // precedes the checks.
    MenuPrepareAtOpen();
    struct Case {
        const char *name;
        bool visible;
    };
    // Keyed by name, as several of these menus share one title. Of the six menus that belong to
    // kinds of windows, TimelineOptions alone is expected to be visible.
    const Case tops[] = {{"UntitledMenu20", true}, {"UntitledMenu16", true}, {"RecordOptions", false},
                         {"DatabaseMenu", false},  {"TimelineOptions", true}, {"ZORVMedia", false},
                         {"MSpansCompair", false}, {"ListsMenu", false},      {"wMenu", true},
                         {"debug", true}};
    for (const Case &c : tops)
        EXPECT_EQ(topMenu(c.name)->Visible(), c.visible) << c.name;

    // The Edit menu's timeline and editor groups wait for their windows.
    for (MenuItem *hidden : {TimeLineEndPoints(), CheckResizing(), sep4(), partcopy(), EditPopUpBox(), EditStamps(),
                             EditDatePaste(), EditDatePasteSet(), Editcalendar(), Editsep1()})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
    // Shows that the groups above are hidden one by one, and not the Edit menu's content as a
    // whole.
    EXPECT_TRUE(EditUndo()->Visible());
    // Visibility and enabling are separate states; Date Paste, hidden above, has to be disabled as
    // well.
    EXPECT_FALSE(EditDatePaste()->Enabled());

    // Stretch factors 1 to 5: the first keeps its shortcut, the others have a digit as command key.
    const struct {
        const char *text;
        const char *shortcut;
        const char *commandKey;
    } stretch[] = {{"X 1", "Cmd+1", ""}, {"X 2", "", "2"}, {"X 3", "", "3"}, {"X 4", "", "4"}, {"X 5", "", "5"}};
    // The built bar has a single stretch item, X 1, so the preparation has added four. A wrong
    // count ends the test before the loop asks for items by index.
    ASSERT_EQ(TimeLineStretch()->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        MenuItem *item = StretchLineX1(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->Text(), QString::fromLatin1(stretch[i].text));
        EXPECT_EQ(item->KeyboardShortcut(), QString::fromLatin1(stretch[i].shortcut));
        EXPECT_EQ(item->CommandKey(), QString::fromLatin1(stretch[i].commandKey));
        // shortcutKey gives one answer for both ways of setting a key, the shortcut text and the
        // command key. Qt's digit keys follow one another, so i = 2 gives Key_3, and "X 3" with
        // command key "3" must read as Ctrl+3.
        EXPECT_EQ(item->shortcutKey(), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
    }
    // Run again on a bar already prepared: appending four more items would make 9.
    MenuPrepareAtOpen();
    EXPECT_EQ(TimeLineStretch()->Count(), 5) << "a second preparation adds nothing";
}

TEST_F(AppMenuTest, TheApplicationWindowShowsTheVisibleMenuTitles)
{
    MenuPrepareAtOpen();
    // Lives on the stack, so this rendering of the bar is destroyed at the end of the test, before
    // TearDown releases the bar it shows.
    ApplicationWindow window(QStringLiteral("ZORV"), App::MenuBar());
    QStringList shown;
    for (QAction *action : window.qtMenuBar()->actions()) {
        // Hidden menus keep their action in the Qt bar and are only invisible, so they have to be
        // filtered out. Five titles remain; the last is that of the debug menu, whose own text is
        // empty and which appears under the application's display name.
        if (action->isVisible())
            shown << action->text();
    }
    // Each with its Alt letter: the menus are reached from the keyboard too.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Options"),
                                  QStringLiteral("&ZORV Windows"),
                                  QStringLiteral("&") + QGuiApplication::applicationDisplayName()}));
}

// Makes a table entry from an accessor: its name as a string and a call to it, both from one
// token, so the two can't drift apart. The comma at the end lets the expanded entries stand side
// by side in the initializer without separators.
#define ZORV_ACCESSOR_CASE(name) {#name, [] { return name(); }},
// Group accessors take an index, and 0 exists in a newly built bar. The text and autoEnable
// arguments are there because the group list passes three; this use drops them.
#define ZORV_GROUP_ACCESSOR_CASE(name, text, autoEnable) {#name, [] { return name(0); }},

TEST_F(AppMenuTest, EveryAccessorFindsTheItemOfItsName)
{
    const std::vector<std::pair<const char *, std::function<MenuItem *()>>> accessors = {
        ZORV_MENU_ITEM_ACCESSORS(ZORV_ACCESSOR_CASE) ZORV_MENU_GROUPS(ZORV_GROUP_ACCESSOR_CASE)
        {"AppleAbout", [] { return AppleAbout(); }},
        {"FileQuit", [] { return FileQuit(); }},
    };
    QSet<QString> seen;
    for (const auto &[name, accessor] : accessors) {
        MenuItem *item = accessor();
        ASSERT_NE(item, nullptr) << name;
        // Names are looked up in any letter case, so an accessor spelled differently from the item
        // would still find it. This exact comparison is what catches the difference.
        EXPECT_EQ(item->Name(), QString::fromLatin1(name)) << "spelled as built";
        seen.insert(QString::fromLatin1(name));
    }
    // A set counts a repeated name once, so an accessor listed twice in place of another brings
    // the number below 199.
    EXPECT_EQ(seen.size(), 199) << "one accessor per named item, none twice";

    // A group index beyond the last item gives null and doesn't throw, so code can ask whether an
    // item of a group exists.
    EXPECT_EQ(Wview(1), nullptr) << "a group index that does not exist";
    EXPECT_EQ(OpenRecentFiles(0)->Text(), QStringLiteral("No Files"));
    EXPECT_NE(dynamic_cast<QuitMenuItem *>(FileQuit()), nullptr);
    EXPECT_NE(dynamic_cast<AppleMenuItem *>(AppleAbout()), nullptr);

    // Submenu titles without accessors are still found by name.
    for (const char *name : {"DatabaseControl", "DatabaseAddSelectiontoTimeLine", "RecordOptionsMacDate",
                             "RecordOptionsAddInterval", "RecOptSep1"})
        EXPECT_NE(App::MenuBar()->Lookup(QString::fromLatin1(name)), nullptr) << name;
}

// Covers the two failures of an accessor: an item found under the name but of the wrong class
// throws IllegalCastException, and having no menu bar throws NilObjectException.
TEST_F(AppMenuTest, AnAccessorOfAMissingOrWrongItemFailsLoudly)
{
    // An item of another class under the quit item's name.
    auto *impostor = new MenuItem(QStringLiteral("Quit"));
    impostor->setName(QStringLiteral("FileQuit"));
    // Goes in at position 0, ahead of the real quit item, so a search by name meets the impostor
    // first. Appended to the end, it would come after the real one.
    topMenu("UntitledMenu20")->Insert(0, impostor);
    EXPECT_THROW(FileQuit(), IllegalCastException);

    App::setMenuBar(nullptr);
    EXPECT_THROW(FileSave(), NilObjectException);
    // Null stands only for a missing index in a bar that exists. Without a bar, a group accessor
    // throws like the others, even for index 0.
    EXPECT_THROW(Wview(0), NilObjectException);
    // A new group item joins its submenu while it is constructed, which needs the bar. When a
    // constructor throws, the new expression frees the memory itself, so nothing is left to
    // delete.
    EXPECT_THROW(new MenuGroups::Wview, NilObjectException);
}

TEST_F(AppMenuTest, EachBoundNameReachesItsItemInAnyLetterCase)
{
    const auto &bindings = Startup::ApplicationMenuBindings();
    QSet<QString> names;
    for (const Startup::Binding &b : bindings) {
        const QString name = QString::fromLatin1(b.name);
        // Lowered because commands match in any letter case: two bindings that differ only in case
        // are the same command and count once towards the 38.
        names.insert(name.toLower());
        MenuItem *item = App::MenuBar()->Lookup(name);
        ASSERT_NE(item, nullptr) << b.name;
        // Asks by the item's own spelling, not the binding's, so the handler must be found even
        // where the two differ in case.
        EXPECT_TRUE(MenuDispatcher::hasAppMenuHandler(item->Name())) << b.name;
        // Both sides must agree: an item in a group needs a handler that receives its index, and
        // an item outside one, whose index is negative, must not have such a handler.
        EXPECT_EQ(b.indexedHandler != nullptr, item->Index() >= 0) << b.name << ": indexed handlers for groups only";
    }
    EXPECT_EQ(names.size(), 38);
    // The item comes back with the name it was built with, not with the spelling asked for.
    EXPECT_EQ(App::MenuBar()->Lookup(QStringLiteral("WFrontclose"))->Name(), QStringLiteral("wfrontclose"));
    EXPECT_EQ(App::MenuBar()->Lookup(QStringLiteral("wview"))->Name(), QStringLiteral("Wview"));

    // Items the application leaves to windows, or to nobody.
    for (MenuItem *item : {FilePrint(), EditCopy(), ZORVicalimport(), ZORVHelpWindow(), MacDatestartdate()})
        EXPECT_FALSE(MenuDispatcher::hasAppMenuHandler(item->Name())) << item->Name().toStdString();
    // The item exists in the bar but has no handler, and choose reports that by returning false.
    EXPECT_FALSE(MenuDispatcher::choose(App::MenuBar()->Lookup(QStringLiteral("showallopen"))))
        << "choosing \"show all open\" does nothing";
}

TEST_F(AppMenuTest, AWindowsQuitHandlerReturningFalsePassesTheQuitOnAndTrueStopsIt)
{
    int quits = 0;
    // Counts the quits that get past the windows. With the hook in place the test program carries
    // on after a quit, so the checks below can run.
    Application::setQuitHook([&] { ++quits; });
    StandInWindow *dialog = standIn(QString());
    dialog->Show();

    // Bound in small letters although the item is called FileQuit: window handlers, too, are
    // matched in any letter case.
    dialog->bind(QStringLiteral("filequit"), true);
    MenuDispatcher::choose(FileQuit());
    EXPECT_EQ(dialog->heard, QStringList{QStringLiteral("filequit -1")});
    EXPECT_EQ(quits, 0) << "the window took the command";

    // Replaces the answer given before. If the earlier handler still took the command, quits would
    // stay at 0 below.
    dialog->bind(QStringLiteral("filequit"), false);
    MenuDispatcher::choose(FileQuit());
    EXPECT_EQ(quits, 1) << "window, then the application's Quit, then the quit itself";
    // By now the quit has closed the window, so dialog must not be used again; that is why its
    // heard list is checked only after the first choice.
    EXPECT_EQ(Window::WindowCount(), 0) << "quitting closes the windows";
}

// ---- Run-time item groups ------------------------------------------------------

struct GroupCase {
    const char *name;
    // A function and not a ready item, because constructing the item already changes the bar; this
    // way it happens only when the loop reaches the case.
    std::function<MenuItem *()> make;
    const char *submenu; // where item 0 lives
    // What a new item reads before anyone sets its text: the same as item 0 in the table of the
    // bar, blanks at the end included, as in "No Views ".
    const char *text;
    bool autoEnable;
};

TEST_F(AppMenuTest, ANewItemOfEachGroupJoinsItsSubmenuWithoutAShortcut)
{
    const GroupCase groups[] = {
        {"Wview", [] { return new MenuGroups::Wview; }, "WindowViewShowView", "No Views ", true},
        {"ZORVwShow", [] { return new MenuGroups::ZORVwShow; }, "ZORVtimelines", "main", true},
        {"MMweb", [] { return new MenuGroups::MMweb; }, "ZORVMediawebsites", "none", true},
        {"MMsnds", [] { return new MenuGroups::MMsnds; }, "ZORVMediasounds", "none", true},
        {"MMmovies", [] { return new MenuGroups::MMmovies; }, "ZORVMediamovies", "none", true},
        {"MMpics", [] { return new MenuGroups::MMpics; }, "ZORVMediapictures", "none", true},
        {"thenotes", [] { return new MenuGroups::thenotes; }, "usenote", "where they go", true},
        {"StretchLineX1", [] { return new MenuGroups::StretchLineX1; }, "TimeLineStretch", "X 1", true},
        {"CycleSpansLevel", [] { return new MenuGroups::CycleSpansLevel; }, "TimeLineCycleSpans", "Level 0", true},
        {"hideNoCategory2", [] { return new MenuGroups::hideNoCategory2; }, "SpanCategorieshide", "No Category", true},
        {"showNoCategory2", [] { return new MenuGroups::showNoCategory2; }, "SpanCategoriesshow", "No Category", false},
        {"hideNoCategory", [] { return new MenuGroups::hideNoCategory; }, "EventCategorieshide", "No Category", true},
        {"showNoCategory", [] { return new MenuGroups::showNoCategory; }, "EventCategoriesshow", "No Category", false},
        {"OpenRecentFiles", [] { return new MenuGroups::OpenRecentFiles; }, "FileOpenRecent", "No Files", true},
    };
    for (const GroupCase &g : groups) {
        // No parent is passed and the pointer is not deleted here: the constructor itself hangs
        // the item into the group's submenu, as the checks on Parent show.
        MenuItem *made = g.make();
        const QString name = QString::fromLatin1(g.name);
        EXPECT_EQ(made->Name(), name);
        // Index 1 and a count of 2 hold only in a bar not yet prepared, where these submenus have
        // just item 0. After MenuPrepareAtOpen the stretch group would already have five items.
        EXPECT_EQ(made->Index(), 1) << g.name;
        EXPECT_EQ(made->Parent()->Name(), QString::fromLatin1(g.submenu)) << g.name;
        EXPECT_EQ(made->Parent()->Count(), 2) << g.name;
        EXPECT_EQ(made->Text(), QString::fromUtf8(g.text)) << g.name;
        EXPECT_EQ(made->AutoEnable(), g.autoEnable) << g.name;
        // Item 0 has a key in some groups, such as Cmd+1 for "X 1" or Cmd+A for "main". A copy of
        // it would leave two items claiming one key.
        EXPECT_TRUE(made->KeyboardShortcut().isEmpty()) << g.name << " must not share item 0's key";
        EXPECT_EQ(App::MenuBar()->Lookup(name, 1), made);
    }
}

TEST_F(AppMenuTest, AGroupGrowsWithTheNextIndexesAndShrinksBackToItsFirstItems)
{
    // Sub-timeline windows 1 to 3 open.
    for (int n = 1; n <= 3; ++n) {
        // The pointer isn't kept, since the item can be reached by index at once. That works
        // because item 0 exists and the indexes go up by one, so round n creates item n.
        new MenuGroups::ZORVwShow;
        ZORVwShow(n)->setText(QStringLiteral("sub ") + QString::number(n));
        ZORVwShow(n)->setCommandKey(QStringLiteral("OPTION-") + QString::number(n));
    }
    MenuItem *timelines = ZORVtimelines();
    ASSERT_EQ(timelines->Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(timelines->Item(i)->Index(), i);
    EXPECT_EQ(ZORVwShow(0)->shortcutKey(), QKeySequence(Qt::CTRL | Qt::Key_A)) << "item 0 keeps Cmd+A";
    // "OPTION-2" as command key reads as Alt+2, without Ctrl, while item 0 has its key from the
    // shortcut text.
    EXPECT_EQ(ZORVwShow(2)->shortcutKey(), QKeySequence(Qt::ALT | Qt::Key_2));

    // The handler gets the chosen item's index.
    StandInWindow *front = standIn(QString());
    front->Show();
    front->bind(QStringLiteral("zorvwshow"), true);
    MenuDispatcher::choose(ZORVwShow(3));
    // Three choices of one name differ only in this number, so a handler has nothing else to tell
    // the windows apart by.
    EXPECT_EQ(front->heard, QStringList{QStringLiteral("zorvwshow 3")});

    // A rebuild for one window: close from the highest index down to 2.
    for (int i = timelines->Count() - 1; i >= 2; --i)
        ZORVwShow(i)->Close();
    // Of four items, 3 and then 2 were closed. Going down from the highest index leaves the
    // indexes of the items still to be handled untouched.
    ASSERT_EQ(timelines->Count(), 2);
    EXPECT_EQ(ZORVwShow(0)->Text(), QStringLiteral("main"));
    EXPECT_EQ(ZORVwShow(1)->Text(), QStringLiteral("sub 1"));
    EXPECT_EQ(ZORVwShow(2), nullptr);
    MenuItem *again = new MenuGroups::ZORVwShow;
    // Numbering continues after the highest item left, 1, and not after the highest ever given, 3,
    // so the indexes stay without gaps.
    EXPECT_EQ(again->Index(), 2);
    EXPECT_EQ(again->Parent(), timelines);
}

// ---- Window menus and shared keys ------------------------------------------------

// The position of a top menu in the bar is the position of its title in a rendering.
bool titleShown(QMenuBar *bar, MenuItem *menu)
{
    const int position = App::MenuBar()->positionOf(menu);
    // The conditions run from left to right, so a null bar, a menu that isn't in the bar (negative
    // position) or a rendering with too few titles gives false before anything is indexed. False
    // therefore means hidden or absent alike.
    return bar && position >= 0 && position < bar->actions().size() && bar->actions()[position]->isVisible();
}

TEST_F(AppMenuTest, AWindowMenuShownOnActivationShowsInEveryRenderedBar)
{
    MenuPrepareAtOpen();
    ApplicationWindow applicationWindow(QStringLiteral("ZORV"), App::MenuBar());
    StandInWindow *list = standIn(QStringLiteral("ListsMenu"));
    StandInWindow *timeline = standIn(QStringLiteral("TimelineOptions"));
    timeline->Show();
    // Shown last, so it is the window in front and its menu is the one on view; the order in which
    // the two were made plays no part.
    list->Show();

    const QList<QMenuBar *> bars = {applicationWindow.qtMenuBar(), list->qtMenuBar(), timeline->qtMenuBar()};
    for (QMenuBar *bar : bars) {
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(titleShown(bar, ListsMenu()));
        // The timeline's menu was on view a moment ago, when that window was shown, so activating
        // the list has to hide it as well as show its own.
        EXPECT_FALSE(titleShown(bar, TimelineOptions()));
        EXPECT_FALSE(titleShown(bar, DatabaseMenu()));
    }
    // Brings the timeline back to the front as the window system would, which runs its
    // Event_Activate. The switch must also reach the bars of the list and of the application
    // window, which are not the ones activated.
    timeline->systemActivated();
    for (QMenuBar *bar : bars) {
        EXPECT_FALSE(titleShown(bar, ListsMenu()));
        EXPECT_TRUE(titleShown(bar, TimelineOptions()));
    }
}

TEST_F(AppMenuTest, CmdOptionZGoesToZeroTimeWhileAnEditorIsInFrontAndToRedoElsewhere)
{
    MenuPrepareAtOpen();
    StandInWindow *timeline = standIn(QStringLiteral("TimelineOptions"));
    // Bound to return true, so the command ends here and the entry in heard shows where it went.
    // The editor below does the same for Zero Time.
    timeline->bind(QStringLiteral("EditRedo"), true);
    StandInWindow *editor = standIn(QStringLiteral("RecordOptions"));
    editor->bind(QStringLiteral("RecordOptionsZeroSeconds"), true);
    timeline->Show();
    editor->Show();
    // Both items carry Cmd+Option+Z. Unless both are visible at this point, the key isn't
    // contested and the press below would prove nothing.
    ASSERT_TRUE(RecordOptions()->Visible());
    ASSERT_TRUE(EditRedo()->Visible()) << "Redo stays in view beside Zero Time";

    pressKey(editor, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(editor->heard, QStringList{QStringLiteral("RecordOptionsZeroSeconds -1")});
    EXPECT_TRUE(timeline->heard.isEmpty());

    // Activating the timeline puts the editor's menu out of view, and Zero Time with it, which
    // leaves Redo to answer the key.
    timeline->systemActivated();
    pressKey(timeline, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(timeline->heard, QStringList{QStringLiteral("EditRedo -1")});
    // Still the one entry from the first press: the second did not reach the editor, although its
    // window is open.
    EXPECT_EQ(editor->heard.size(), 1);
}

} // namespace
