// The database window's modes, menus, split view and floating placards.

#include "DatabaseWindowFixture.h"
#include "app/WHelp.h"
#include "platform/ImageWell.h"
#include "platform/MenuDispatcher.h"
#include "platform/Placard.h"
#include "platform/TextField.h"
#include "search/WSearch.h"
#include "search/Wfind.h"

#include <QTextEdit>

namespace {

using WDatabaseModes = DatabaseWindowFixture;

// Enabled() on a menu item reflects the last enabling pass, so the tests call this again after
// each change of mode or selection and before they read it.
void openMenus()
{
    MenuDispatcher::runEnabling(App::MenuBar());
}

TEST_F(WDatabaseModes, FilesViewSplitsTheWindowAndTheBarKeepsItsLimits)
{
    // The pixel values below depend on this window size, so the test stops here if the fixture
    // opens another one.
    ASSERT_EQ(w->Width(), 601);
    ASSERT_EQ(w->Height(), 428);
    w->_FilesShow_Action();
    EXPECT_EQ(w->Title(), "db: Files");
    EXPECT_TRUE(DatabaseFiles()->Checked());
    EXPECT_EQ(FilesShow()->Text(), "Hide");
    // The bar's top fixes both neighbours: the side list ends 5 above it (277 - 5 = 272) and the
    // record list starts 20 below it (277 + 20 = 297). The record list's bottom stays at 297 + 116
    // = 413.
    EXPECT_EQ(w->ListBoxFC()->geometry(), QRect(0, 0, 601, 272));
    EXPECT_EQ(w->WindowSplit()->y(), 277);
    EXPECT_EQ(w->listbox1(0)->geometry(), QRect(0, 297, 601, 116));
    EXPECT_TRUE(w->ListBoxFC()->isVisible() && w->WindowSplit()->isVisible());

    // A drag step from the bar's top; only tops strictly between 150 and 318 are taken.
    const struct { int to, expected; } drags[] = {{150, 277}, {318, 277}, {151, 151}, {317, 317}, {200, 200}};
    for (const auto &d : drags) {
        // Each pass starts again from 277, so a refused move shows as 277 and not as the previous
        // case's result. The drag takes the pointer's y relative to the press: 150 is sent as -127
        // and refused, 151 as -126 and taken.
        w->WindowSplit()->move(0, 277);
        w->WindowSplit_MouseDrag(0, d.to - 277);
        EXPECT_EQ(w->WindowSplit()->y(), d.expected) << d.to;
    }
    EXPECT_EQ(w->listbox1(0)->y(), 297) << "the lists move only at the release";
    // The release lays the lists out from where the bar stands, which is 200 after the last drag
    // case. That gives a side list of 200 - 5 = 195, a record list top of 200 + 20 = 220 and a
    // height of 413 - 220 = 193. Reordering the drag cases changes these numbers.
    w->WindowSplit_MouseUp(0, 0);
    EXPECT_EQ(w->ListBoxFC()->height(), 195);
    EXPECT_EQ(w->listbox1(0)->y(), 220);
    EXPECT_EQ(w->listbox1(0)->height(), 193);

    // Categories replace the files view; hiding them unsplits and resets both items.
    w->_CategoriesShow_Action();
    EXPECT_EQ(w->CurrentProcess, 9);
    EXPECT_FALSE(w->filesshowing);
    EXPECT_EQ(FilesShow()->Text(), "Show");
    // The same action shows and hides the view, so this second call closes the categories and the
    // split with them.
    w->_CategoriesShow_Action();
    EXPECT_EQ(w->CurrentProcess, 2);
    EXPECT_FALSE(w->SplitWindow);
    EXPECT_FALSE(w->ListBoxFC()->isVisible());
    EXPECT_EQ(w->listbox1(0)->geometry().top(), 0);
    EXPECT_EQ(CategoriesShow()->Text(), "Show");
    EXPECT_FALSE(DatabaseFiles()->Checked() || DatabaseCategories()->Checked());
}

TEST_F(WDatabaseModes, DroppedPlacardsArePulledBackInsideTheWindow)
{
    struct Case {
        const char *what;
        Placard *placard;
        // Travel counts from the placard's start at (0, 20). A dx of 300 gives x = 300, which
        // comes back to 5; a dy of -30 gives y = -10, which comes back to 10, not 0.
        int dx, dy; // pointer travel from a press at (1000, 1000)
        QPoint expected;
    };
    const Case cases[] = {
        {"past the right edge", w->PlacardEdit(), 300, 0, {5, 20}},
        {"export low", w->PlacardExport(), 0, 900, {0, 232}},
        {"edit low", w->PlacardEdit(), 0, 900, {0, 279}},
        {"negative left", w->PlacardExport(), -50, 40, {0, 60}},
        {"above the top", w->PlacardEdit(), 3, -30, {3, 10}},
    };
    for (const Case &c : cases) {
        c.placard->move(0, 20);
        EXPECT_TRUE(w->placardDown(c.placard, 1000, 1000));
        EXPECT_TRUE(c.placard->Value());
        // The pointer goes to (600, 600), a travel of -400 both ways, so the placard lands at (0 -
        // 400, 20 - 400).
        w->placardDrag(c.placard, 1000 - 400, 1000 - 400);
        EXPECT_EQ(c.placard->pos(), QPoint(-400, -380)) << "no bounds while dragging";
        // The release position is worked out from the press, not from the last drag step: with
        // travel (-50, 40) the top is 20 + 40 = 60, although the drag had left it at -380.
        w->placardUp(c.placard, 1000 + c.dx, 1000 + c.dy);
        EXPECT_EQ(c.placard->pos(), c.expected) << c.what;
        EXPECT_FALSE(c.placard->Value());
    }
    EXPECT_FALSE(w->PlacardImport()->MouseDown) << "the import placard does not move";
    EXPECT_EQ(w->PlacardImport()->pos(), QPoint(0, 0));
}

TEST_F(WDatabaseModes, ModesSetTitlesPlacardsAndMarks)
{
    w->_DatabaseExport_Action();
    EXPECT_EQ(w->Title(), "db: Export Records");
    EXPECT_TRUE(w->PlacardExport()->isVisible());
    EXPECT_FALSE(DatabaseShowALL()->Checked());
    openMenus();
    // The command of the mode in use is disabled, while the one for another mode stays available.
    EXPECT_FALSE(DatabaseExport()->Enabled());
    EXPECT_FALSE(DB_time_zoneMenu()->Enabled());
    EXPECT_TRUE(DatabaseSHOWEDITABLES()->Enabled());

    // Import from export, then Import again: back to export, unchecked.
    w->_DatabaseImport_Action();
    EXPECT_EQ(w->CurrentProcess, 5);
    EXPECT_TRUE(DatabaseImport()->Checked());
    EXPECT_TRUE(w->ListBox2()->isVisible());
    EXPECT_FALSE(w->listbox1(0)->isVisible());
    // Import works as a toggle that remembers where it came from: mode 4 to 5, then back to 4
    // rather than to 0.
    w->_DatabaseImport_Action();
    EXPECT_EQ(w->CurrentProcess, 4);
    EXPECT_FALSE(DatabaseImport()->Checked());
    w->_DatabaseShowALL_Action();
    EXPECT_EQ(w->CurrentProcess, 0);
    EXPECT_TRUE(DatabaseShowALL()->Checked()) << "mode 0 marks Show ALL again";
    EXPECT_FALSE(w->PlacardExport()->isVisible());

    w->_TrashShow_Action();
    EXPECT_EQ(w->Title(), "db: Showing Trash");
    EXPECT_TRUE(DatabaseTrash()->Checked());
    EXPECT_FALSE(DatabaseSHOWEDITABLES()->Checked());
    EXPECT_TRUE(DatabaseShowALL()->Checked());
    // The casts give the braced list a single element type, which cannot be deduced when the
    // pointer types differ.
    for (QWidget *p : {static_cast<QWidget *>(w->PlacardEdit()), static_cast<QWidget *>(w->PlacardExport()),
                       static_cast<QWidget *>(w->PlacardImport())})
        EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(w->listbox1(1)->isVisible());
    w->_TrashShow_Action();
    EXPECT_EQ(w->lastprocess, 8) << "Show again does not reload";

    w->_DatabaseSHOWEDITABLES_Action();
    EXPECT_EQ(w->Title(), "db: Editable Records");
    EXPECT_TRUE(w->PlacardEdit()->isVisible());
    EXPECT_TRUE(DatabaseSHOWEDITABLES()->Checked());
    EXPECT_FALSE(DatabaseTrash()->Checked());
}

TEST_F(WDatabaseModes, MenuEnablingFollowsSelectionsAndViews)
{
    addRows({{"a"}, {"b"}});
    openMenus();
    for (MenuItem *item : {DatabaseShowText(), DatabaseTrashRecord(), DatabaseAddtoSubset(),
                           AddtoTimeLineAddSelection(), DB_time_zoneMenu(), FilesStatus(), CategoriesNew()})
        EXPECT_FALSE(item->Enabled()) << item->Name().toStdString();
    // Showing the subset needs no selected row, unlike adding to it.
    EXPECT_TRUE(DatabaseShowSubset()->Enabled());
    EXPECT_FALSE(EditRedo()->Enabled()) << "the application leaves Redo enabled; this window has no history to redo";
    // Indexes start at 0, so this selects the second row, "b".
    w->listbox1(0)->setListIndex(1);
    openMenus();
    for (MenuItem *item : {DatabaseShowText(), DatabaseTrashRecord(), DatabaseAddtoSubset(),
                           AddtoTimeLineAddSelection(), DB_time_zoneMenu()})
        EXPECT_TRUE(item->Enabled()) << item->Name().toStdString();

    // Files > Delete needs the file view, one selected file and the status.
    ASSERT_TRUE(RecordsModule::db->SQLExecute("insert into zorv_files values ('f.zorv', '/nowhere/f.zorv')"));
    // The file row is inserted before the view opens, so the list has an entry to select at index
    // 0.
    w->_FilesShow_Action();
    openMenus();
    EXPECT_TRUE(FilesStatus()->Enabled());
    EXPECT_FALSE(FilesDelete()->Enabled());
    w->ListBoxFC()->setListIndex(0);
    openMenus();
    EXPECT_TRUE(FilesLaunch()->Enabled());
    EXPECT_FALSE(FilesDelete()->Enabled());
    w->_FilesStatus_Action();
    openMenus();
    EXPECT_TRUE(FilesDelete()->Enabled());
    EXPECT_TRUE(FilesStatus()->Checked());
}

TEST_F(WDatabaseModes, WindowHelpFollowsTheMode)
{
    const struct { int mode; const char *title; } cases[] = {
        {0, "Records Help: database"}, {8, "db Control Help: database"}, {20, "Display Help: database"}};
    for (const auto &c : cases) {
        // The mode is set directly, without running its action, because the help title is chosen
        // from this field alone.
        w->CurrentProcess = c.mode;
        EXPECT_TRUE(w->_ZORVHelpWindow_Action());
        EXPECT_EQ(WHelp::Instance()->Title(), c.title);
        EXPECT_FALSE(WHelp::Instance()->EditField1()->toPlainText().isEmpty());
    }
    // A marker title makes "nothing happened" visible; the loop's last title would otherwise still
    // be there. The action returns true even when it has no help to show.
    WHelp::Instance()->setTitle("unchanged");
    w->CurrentProcess = -1;
    EXPECT_TRUE(w->_ZORVHelpWindow_Action());
    EXPECT_EQ(WHelp::Instance()->Title(), "unchanged") << "the subset has no help";
    // The mode is still -1 here, so the general help does not depend on it.
    EXPECT_TRUE(w->_ZORVHelpGeneral_Action());
    EXPECT_EQ(WHelp::Instance()->Title(), "General Help: database");
}

TEST_F(WDatabaseModes, FindOpensItsOwnDialogAndItsSearchShowsTheFoundWindow)
{
    w->Show();
    // The hook has to be in place before Find runs, since it plays the user inside the modal
    // dialog. The cast lets it ignore other dialogs.
    Window::setModalHook([](Window *dialog) {
        if (auto *s = dynamic_cast<WSearch *>(dialog)) {
            s->EditField1()->setText("Rome");
            s->PushButton1_Action();
        }
    });
    w->_editfind_Action();
    // The hook is static and would outlast this test. It is cleared before the ASSERT, which can
    // leave the function early.
    Window::setModalHook(nullptr);
    ASSERT_NE(Wfind::Find(), nullptr);
    EXPECT_TRUE(Wfind::Find()->Visible());
    EXPECT_EQ(Wfind::Find()->Title(), "Search = Rome");
    EXPECT_EQ(Window::FindAny<WSearch>(), nullptr) << "the dialog closes before the search";
}

// "Create db" leaves the window on the database it made: the old rows go,
// "db info" names the new file, and "Show ALL" lists its records.
TEST_F(WDatabaseModes, ACreatedDatabaseIsTheOneInUse)
{
    addRows({{"Rome"}, {"Athens"}});
    ASSERT_EQ(w->listbox1(0)->ListCount(), 2);
    const QString made = QFileInfo(documentsFile()).dir().filePath(QStringLiteral("second.zorvdb"));
    // A file left by an interrupted run must not be there when the database is created.
    QFile::remove(made);
    // The path answer is queued first because the create action asks for it while it runs.
    ScriptedDialogs::answerPath(made);
    w->_ControlCreatedb_Action();
    EXPECT_TRUE(App::weareconnected);
    EXPECT_EQ(w->listbox1(0)->ListCount(), 0) << "the old database's records still show";
    w->_Controldbinfo_Action();
    EXPECT_TRUE(ScriptedDialogs::lastMessage().startsWith(QStringLiteral("Connected @"))) << ScriptedDialogs::lastMessage().toStdString();
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains(QStringLiteral("second.zorvdb")));
    // An empty list after creation could just mean it was cleared. Listing again reads the
    // records, and the old database would give 2.
    w->_DatabaseShowALL_Action();
    EXPECT_EQ(w->listbox1(0)->ListCount(), 0);
    w->Close();
    QFile::remove(made);
}

} // namespace

// The side list shows files or categories. With the subset shown between
// them, the change of mode alone left the other view's flag on, so its
// commands stayed enabled over rows of the wrong kind: Files > Status over
// the categories wrote a fourth column the list does not have.
TEST_F(WDatabaseModes, TheSideListsViewShownLastTurnsTheOtherOffWhateverCameBetween)
{
    ASSERT_TRUE(RecordsModule::db->SQLExecute("insert into zorv_files values ('f.zorv', '/nowhere/f.zorv')"));
    // With one file and one category stored, both side views have a row to show.
    w->CategoryNewProcess(QStringLiteral("trips"));
    // Lambdas without captures convert to the plain function pointers that Case holds.
    const auto showFiles = [](WDatabase &d) { d._FilesShow_Action(); };
    const auto showCategories = [](WDatabase &d) { d._CategoriesShow_Action(); };
    struct Case {
        const char *what;
        void (*first)(WDatabase &);
        void (*last)(WDatabase &);
        bool (*firstShowing)(const WDatabase &);
        MenuItem *(*firstItem)();
    } const cases[] = {
        {"files, then categories", showFiles, showCategories, [](const WDatabase &d) { return d.filesshowing; },
         &FilesShow},
        {"categories, then files", showCategories, showFiles, [](const WDatabase &d) { return d.CategoriesShowing; },
         &CategoriesShow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.first(*w);
        w->_DatabaseShowSubset_Action();
        c.last(*w);
        EXPECT_FALSE(c.firstShowing(*w));
        EXPECT_EQ(c.firstItem()->Text(), "Show");
        openMenus();
        // Only the first case ends on the categories; in the second the files view is up and
        // Status belongs to it.
        if (w->CategoriesShowing) {
            EXPECT_FALSE(FilesStatus()->Enabled());
            // The action is called directly, past the disabled menu item, so it has to cope with
            // the wrong view by itself.
            EXPECT_NO_THROW(w->_FilesStatus_Action());
        }
        // The show actions toggle. Without this reset the second case would begin with the
        // categories still up, and its first step would hide them.
        w->WindowUnSplit();
    }
}
