// The category list window: its rows, its buttons and layout, switching
// kind, opening the category dialog, deleting a category with the records
// renumbered, and its placement.

#include "CategoryTestSupport.h"
#include "app/App.h"
#include "app/WindowPrefs.h"
#include "editors/Wcategories.h"
#include "editors/addcategories.h"
#include "picture/NewGraph.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/ScreenPlacement.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextField.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

using namespace RecordsModule;

namespace {

// Opens the category list through App's menu actions, works its rows and buttons, and checks the
// RecordsModule arrays that the window edits. Rows count from 0 but categories from 1, with 0 for
// a record without one, so row r stands for category r + 1. A single window serves both events and
// spans, found again with Wcategories::Find, which gives null once it is closed. Delete and edit
// act on the row clicked last, so a test clicks first; changes made in the category dialog show
// after the list's next activation.
class CategoryList : public CategoryTest::Fixture {
protected:
    static Wcategories *openList(bool events)
    {
        // If the list is already open, the action turns that window to the other kind, so the
        // pointer returned can be one the test already holds.
        events ? App::_EventCategoriesEditList_Action() : App::_SpanCategoriesEditList_Action();
        return Wcategories::Find();
    }
    static QStringList rows(const Wcategories *w)
    {
        QStringList names;
        for (int r = 0; r < w->ListBox1()->ListCount(); ++r)
            names << w->ListBox1()->Cell(r, 0);
        return names;
    }
    // The user clicks row r.
    static void click(Wcategories *w, int r)
    {
        // A real click both reports the cell and selects the row, so both are done here;
        // afterwards WCRecordnumber is r + 1 and the row buttons show.
        w->ListBox1_CellClick(r, 0);
        w->ListBox1()->setListIndex(r);
    }
    static void events(const std::vector<int> &categories)
    {
        // Room is made first, because the loop writes at indexes 1 to size; index 0 stands for no
        // event.
        EventsRedimension(int(categories.size()));
        Ecount = int(categories.size());
        for (std::size_t i = 0; i < categories.size(); ++i)
            Ecategory[i + 1] = categories[i];
    }
};

TEST_F(CategoryList, ListsTheCategoriesOfItsKindWithoutNoCategory)
{
    setEventCategories({"Work", "Home"});
    setSpanCategories({"Trips"});
    Wcategories *w = openList(true);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->Title(), QStringLiteral("Event Categories"));
    EXPECT_EQ(rows(w), (QStringList{"Work", "Home"}));
    EXPECT_FALSE(w->PushButton2()->isVisible());
    EXPECT_FALSE(w->PushButton3()->isVisible());

    // The span command, with the window in front, turns the same window.
    EXPECT_FALSE(w->_SpanCategoriesEditList_Action());
    openList(false);
    EXPECT_EQ(Wcategories::Find(), w);
    EXPECT_EQ(w->Title(), QStringLiteral("Span Categories"));
    EXPECT_EQ(rows(w), QStringList{"Trips"});
}

TEST_F(CategoryList, AClickShowsDeleteAndEditAndAResizeKeepsTheButtonsUnderTheList)
{
    setEventCategories({"Work"});
    Wcategories *w = openList(true);
    click(w, 0);
    EXPECT_TRUE(w->PushButton2()->isVisible());
    EXPECT_TRUE(w->PushButton3()->isEnabled());
    EXPECT_EQ(w->WCRecordnumber, 1);
    w->ListBox1()->setListIndex(-1);
    EXPECT_FALSE(w->PushButton2()->isVisible()) << "no selection, no row buttons";

    // Never narrower than its menu bar.
    const int wide = w->minimumWidth() + 80;
    w->setSize(wide, 500);
    // The upper button row lies 65 above the bottom edge and the lower one 33: 500 gives 435 and
    // 467, and 370 gives 305 and 337. The list is 70 shorter than the window, so 370 leaves it
    // 300.
    EXPECT_EQ(w->PushButton1()->y(), 435);
    EXPECT_EQ(w->PushButton4()->y(), 467);
    EXPECT_EQ(w->ListBox1()->width(), wide);
    w->setSize(220, 370);
    EXPECT_EQ(w->PushButton1()->y(), 305);
    EXPECT_EQ(w->PushButton2()->y(), 305);
    EXPECT_EQ(w->PushButton3()->y(), 337);
    EXPECT_EQ(w->PushButton4()->y(), 337);
    EXPECT_EQ(w->ListBox1()->height(), 300);
    EXPECT_EQ(w->PushButton3()->x(), 121);
    w->setSize(220, 64);
    // The height asked for, 64, is raised to 150, which leaves the list 150 - 70 = 80.
    EXPECT_EQ(w->Height(), 150) << "never below the buttons' row and a few rows";
    EXPECT_EQ(w->ListBox1()->height(), 80);
}

TEST_F(CategoryList, DeletingRenumbersEveryRecordAndRebuildsBothSubmenus)
{
    setEventCategories({"A", "B", "C"}, {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0)});
    setSpanCategories({"S"});
    events({1, 2, 3, 0, 2});
    // Event 2 belongs to the category about to go but has a colour of its own, which must outlive
    // it.
    Ecolor[2] = RGB(9, 9, 9);
    SpansRedimension(1);
    Scount = 1;
    Scategory[1] = 1;
    const auto picture = NewGraph::Make();
    NewTimelineW *sub = Window::Make<NewTimelineW>();
    // The list of timelines is how the deletion reaches this second window, whose changed flag is
    // checked below.
    w_timeline.push_back(sub);
    // One entry for No Category and one for each of the three categories; after the deletion three
    // entries must be left, all true.
    mainWindow()->ShownEcategory.assign(4, false); // categories hidden on the window
    Wcategories *w = openList(true);

    click(w, 1);
    w->PushButton2()->click();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{"Events of this category will now have no category"});
    // Row 1 is category 2. Events with 2 drop to 0, those with 3 move down to 2, and 1 and 0 stay,
    // so 1,2,3,0,2 becomes 1,0,2,0,0.
    EXPECT_EQ(std::vector<int>(Ecategory.begin() + 1, Ecategory.begin() + 6), (std::vector<int>{1, 0, 2, 0, 0}));
    EXPECT_EQ(eventCategories(), (QStringList{"A", "C"}));
    // The colour of C moves down to slot 2 together with its name.
    EXPECT_EQ(EcategoryColor[2], RGB(3, 0, 0));
    EXPECT_EQ(Ecolor[2], RGB(9, 9, 9)) << "a record keeps its own colour";
    EXPECT_EQ(rows(w), (QStringList{"A", "C"}));
    EXPECT_EQ(itemTexts(EventCategoriesshow()), (QStringList{"No Category", "A", "C"}));
    EXPECT_EQ(itemTexts(SpanCategoriesshow()), (QStringList{"No Category", "S"}));
    EXPECT_EQ(mainWindow()->ShownEcategory, (std::vector<char>{1, 1, 1})) << "every category shown again";
    // The span has a category number too, but deleting an event category must not touch it.
    EXPECT_EQ(Scategory[1], 1);
    EXPECT_EQ(spanCategories(), QStringList{"S"});
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_TRUE(mainWindow()->z1ParametersHaveChanged);
    EXPECT_TRUE(sub->z1ParametersHaveChanged);
    EXPECT_TRUE(picture->my911);
    EXPECT_FALSE(w->PushButton2()->isVisible());
}

TEST_F(CategoryList, DeletingTheLastCategoryMovesNoName)
{
    setSpanCategories({"A", "B"});
    SpansRedimension(3);
    Scount = 3;
    Scategory[1] = 2;
    Scategory[2] = 1;
    Scategory[3] = 0;
    Wcategories *w = openList(false);
    click(w, 1);
    w->PushButton2()->click();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Spans of this category will now have no category"));
    EXPECT_EQ(spanCategories(), QStringList{"A"});
    // No later name exists to move down, so only the count shrinks and the old text stays in its
    // slot. Code reading SCategorys must stop at the count.
    EXPECT_EQ(SCategorys[2], QStringLiteral("B")) << "left beyond the count";
    // The spans held 2, 1 and 0; only the one with the deleted category 2 changes.
    EXPECT_EQ(std::vector<int>(Scategory.begin() + 1, Scategory.begin() + 4), (std::vector<int>{0, 1, 0}));
}

TEST_F(CategoryList, AClickLeftFromBeforeAChangeActsOnNothing)
{
    setEventCategories({"A", "B"});
    setSpanCategories({"S"});
    Wcategories *w = openList(true);
    click(w, 1); // "B", number 2
    w->_SpanCategoriesEditList_Action(); // one span category only
    // The remembered number 2 is now beyond the single span category, so neither handler may show
    // a message, delete or open the dialog.
    w->PushButton2_Action();
    w->PushButton3_Action();
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_EQ(spanCategories(), QStringList{"S"});
    EXPECT_EQ(addcategories::Find(), nullptr);
}

TEST_F(CategoryList, AddAndEditOpenTheDialogAndTheNewRowShowsAtTheNextActivation)
{
    setSpanCategories({"Trips"});
    Wcategories *w = openList(false);
    w->PushButton1()->click();
    addcategories *d = addcategories::Find();
    // A fatal check, since the lines below use the pointer.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->STcue()->Text(), QStringLiteral("AddSpanCategory"));
    EXPECT_FALSE(d->IsAnEdit);
    d->EditField1()->setText(QStringLiteral("Holidays"));
    d->PushButton1()->click();
    // Stands in for the list coming to the front after the dialog, which is when it reads the
    // categories again.
    w->systemActivated();
    EXPECT_EQ(rows(w), (QStringList{"Trips", "Holidays"}));

    click(w, 0);
    w->PushButton3()->click();
    d = addcategories::Find();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->STcue()->Text(), QStringLiteral("Edit Category"));
    EXPECT_EQ(d->EditField1()->Text(), QStringLiteral("Trips"));
    d->EditField1()->setText(QStringLiteral("Journeys"));
    d->PushButton1()->click();
    w->systemActivated();
    EXPECT_EQ(rows(w), (QStringList{"Journeys", "Holidays"}));
}

TEST_F(CategoryList, CommandWClosesAndTheWindowReopensWhereItWasClosed)
{
    // The assignment keeps createtemp's result in tempisopened, and the assertion tests that same
    // value.
    ASSERT_TRUE(RecordsModule::tempisopened = App::createtemp());
    Wcategories *w = openList(true);
    // Left enough that the window, as wide as its menu bar in any font, is
    // wholly on the test screen and keeps this place.
    w->setLeft(40);
    w->setTop(120);
    const int width = w->minimumWidth() + 30; // never narrower than its menu bar
    w->setSize(width, 400);
    EditorTest::typeKey(w, Qt::Key_W, QStringLiteral("w"), Qt::ControlModifier);
    EXPECT_EQ(Wcategories::Find(), nullptr);
    EXPECT_TRUE(App::wcategoriesisnewfile);

    // Closed as the event list and reopened as the span list: both kinds share one stored place.
    w = openList(false);
    EXPECT_EQ(w->Width(), width);
    EXPECT_EQ(w->Height(), 400);
    EXPECT_EQ(w->Left(), 40);
    // A move alone is not remembered, so the next activation returns the window to the 40 it had
    // when closed.
    w->setLeft(300);
    Window::Make<Window>()->Show();
    w->systemActivated();
    EXPECT_EQ(w->Left(), 40) << "every activation puts it back";
}

// A stored place of a tiny window above and left of the screen (as old
// documents hold) opens the list whole: its buttons and rows show, its title
// bar is on the screen.
TEST_F(CategoryList, AStoredTinyPlaceOffTheScreenOpensTheWindowWholeOnIt)
{
    ASSERT_TRUE(RecordsModule::tempisopened = App::createtemp());
    Wcategories *w = openList(true);
    w->setSize(10, 10);
    // Both coordinates put the window beyond the top left corner; the place is taken up when the
    // window closes.
    w->setLeft(-300);
    w->setTop(-200);
    EditorTest::typeKey(w, Qt::Key_W, QStringLiteral("w"), Qt::ControlModifier);
    ASSERT_EQ(Wcategories::Find(), nullptr);

    w = openList(false);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPushButton *lowest = w->PushButton4();
    EXPECT_GE(w->Width(), lowest->x() + lowest->width()) << "the buttons are cut";
    EXPECT_GE(w->Height(), lowest->y() + lowest->height());
    EXPECT_GT(w->ListBox1()->height(), 40) << "rows of the list show";
    EXPECT_GE(w->Left(), screen.left());
    // Top is measured at the content, below the title bar, so the bar's height is taken off to
    // find the window's real upper edge.
    EXPECT_GE(w->Top() - titleBarHeightOf(*w), screen.top()) << "the title bar is above the screen";
}

// Made as small as it goes, by the user or by a stored place, the window
// still shows every title of its menu bar.
TEST_F(CategoryList, TheNarrowestWindowShowsItsWholeMenuBar)
{
    Wcategories *w = openList(true);
    w->Show();
    const QMenuBar *bar = w->findChild<QMenuBar *>();
    ASSERT_TRUE(bar);
    w->setSize(10, 10);
    // The size hint is the width the bar needs for all its titles in the current font, so no fixed
    // number is compared here.
    EXPECT_GE(w->width(), bar->sizeHint().width()) << "the menu titles are cut";
    EXPECT_GT(bar->sizeHint().width(), 206) << "a bar that would fit anyway proves nothing";
}

} // namespace
