// The category dialog: adding and editing the document's categories, and
// handing names to the database window and the iCalendar import instead
// when one of them lies right behind the dialog.

#include "CategoryTestSupport.h"
#include "editors/addcategories.h"
#include "platform/Arrays.h"
#include "platform/Label.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextField.h"
#include "timeline/windowViewPoint.h"

#include <QPushButton>

using namespace RecordsModule;

namespace {

const QString taken = QStringLiteral("This name is already taken");

// The tests drive the dialog through its own controls: a helper sets the fields an opener would
// set, shows the dialog, types a name and clicks PushButton1. Results are then read from the
// category tables, the menus and the recorded messages. The numbers used for categories count from
// 1.
class CategoryDialog : public CategoryTest::Fixture {
protected:
    // The dialog shown over behind (none: over nothing in particular), set
    // up as an opener sets it.
    static addcategories *open(const QString &cue, Window *behind = nullptr)
    {
        // The window has to come up before the dialog does, so that it lies right behind it. Which
        // window lies there decides who gets the name.
        if (behind)
            behind->Show();
        addcategories *d = addcategories::Instance();
        d->IsAnEdit = false;
        // A dialog shown with this flag still set would only hide itself again, so both openers
        // clear it before Show().
        d->shouldiclose = false;
        d->STcue()->setText(cue);
        d->Show();
        return d;
    }
    // Opens the dialog on an existing category. The number is the category's place in the event or
    // span table, and it must be set before Show(), after which the name and colour are already
    // loaded.
    static addcategories *openEdit(bool events, int number)
    {
        addcategories *d = addcategories::Instance();
        d->IsAnEdit = true;
        d->isEvents = events;
        d->ACtherecord = number;
        d->shouldiclose = false;
        d->STcue()->setText(QStringLiteral("Edit Category"));
        d->Show();
        return d;
    }
    // The click stores or refuses the name before it returns, and it usually closes the dialog as
    // well. Callers therefore ask addcategories::Find() afterwards and use d again only where the
    // dialog is merely hidden, as with the import.
    static void record(addcategories *d, const QString &name)
    {
        d->EditField1()->setText(name);
        d->PushButton1()->click();
    }
    static void add(const QString &cue, const QString &name) { record(open(cue), name); }
};

TEST_F(CategoryDialog, ANameAlreadyTakenInAnyLetterCaseIsRefusedButTheDocumentCountsAsChanged)
{
    add(QStringLiteral("addEventCategory"), QStringLiteral("Work"));
    // The first add has set the flag, so it is cleared here to let the later check speak for the
    // refused add alone.
    App::theFileIsChanged = false;
    add(QStringLiteral("addEventCategory"), QStringLiteral("work"));
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{taken});
    EXPECT_EQ(eventCategories(), QStringList{QStringLiteral("Work")});
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_EQ(addcategories::Find(), nullptr) << "the dialog closes after a refusal too";
    // A span category of that name is another matter.
    add(QStringLiteral("AddSpanCategory"), QStringLiteral("work"));
    // Names are compared within one table only: the event category "Work" does not stand in the
    // way of a span category "work".
    EXPECT_EQ(spanCategories(), QStringList{QStringLiteral("work")});
}

TEST_F(CategoryDialog, TheCueChoosesWhatIsAdded)
{
    struct Case {
        const char *cue;
        QStringList events, spans;
    } cases[] = {
        {"addEventCategory", {"Trips"}, {}},
        {"addSpanCategory", {}, {"Trips"}}, // the span editor's spelling
        {"AddSpanCategory", {}, {"Trips"}},
        {"Untitled", {}, {}},
        {"Edit Category", {}, {}}, // not an edit: nothing to add
    };
    for (const Case &c : cases) {
        // Each case needs empty tables, so the fixture is set up and torn down by hand. GoogleTest
        // also does both around the whole test, which means SetUp() and TearDown() must bear being
        // run twice in a row.
        SetUp();
        add(QString::fromLatin1(c.cue), QStringLiteral("Trips"));
        EXPECT_EQ(eventCategories(), c.events) << c.cue;
        EXPECT_EQ(spanCategories(), c.spans) << c.cue;
        // The document counts as changed even for the two cues that add nothing.
        EXPECT_TRUE(App::theFileIsChanged) << c.cue;
        TearDown();
    }
}

TEST_F(CategoryDialog, TablesGrowByTenOnlyWhenTheNextNumberDoesNotFit)
{
    // The numbers are padded to two digits, c01 to c20, and all differ, so no add is refused as a
    // duplicate.
    for (int i = 1; i <= 20; ++i)
        add(QStringLiteral("addEventCategory"), QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')));
    // ubound is the highest index, not the size. Category 20 still fits a table that ends at 20;
    // category 21 does not, and the bound moves on to 30.
    EXPECT_EQ(ubound(Ecategorys), 20);
    EXPECT_EQ(ubound(mainWindow()->ShownEcategory), 20);
    add(QStringLiteral("addEventCategory"), QStringLiteral("c21"));
    EXPECT_EQ(ECategoryCount, 21);
    EXPECT_EQ(ubound(Ecategorys), 30);
    EXPECT_EQ(ubound(EcategoryColor), 30);
    EXPECT_EQ(ubound(SCategorys), 20) << "the span tables keep their size";
    EXPECT_EQ(Ecategorys[21], QStringLiteral("c21"));
}

TEST_F(CategoryDialog, NewCategoriesAreListedInTheSubmenusByName)
{
    for (const char *name : {"Work", "R&D", "garden"})
        add(QStringLiteral("addEventCategory"), QString::fromLatin1(name));
    EXPECT_EQ(eventCategories(), (QStringList{"Work", "R&D", "garden"})) << "numbered in the order added";
    // The sort ignores letter case: "garden" comes before "R&D", where a plain character
    // comparison would put it last. "No Category" stays on top, outside the sort.
    EXPECT_EQ(itemTexts(EventCategoriesshow()), (QStringList{"No Category", "garden", "R&D", "Work"}));
    EXPECT_EQ(itemTexts(EventCategorieshide()), (QStringList{"No Category", "garden", "R&D", "Work"}));
    // Items count from 0, so item 2 is "R&D". Without literal text Qt would take the "&" as the
    // mark of a shortcut letter and not show it.
    EXPECT_TRUE(EventCategoriesshow()->Item(2)->LiteralText()) << "the menu shows the \"&\" as typed";
}

TEST_F(CategoryDialog, AnAddedCategoryHasTheColourTheSwatchShows)
{
    addcategories *d = open(QStringLiteral("addEventCategory"));
    EXPECT_EQ(d->Rectangle1()->FillColor(), RGB(255, 255, 255));
    record(d, QStringLiteral("untouched"));
    EXPECT_EQ(EcategoryColor[1], RGB(255, 255, 255));

    d = open(QStringLiteral("addEventCategory"));
    // The answer has to be ready beforehand, because the picker asks for it while the mouse click
    // is still being handled.
    ScriptedDialogs::answerColor(RGB(200, 0, 0));
    d->Rectangle1_MouseDown(5, 5);
    EXPECT_EQ(ScriptedDialogs::shown().last().message, QStringLiteral("select a color"));
    EXPECT_EQ(d->Rectangle1()->FillColor(), RGB(200, 0, 0));
    ScriptedDialogs::answerCancel();
    d->Rectangle1_MouseDown(5, 5);
    EXPECT_EQ(d->thecolor, RGB(200, 0, 0)) << "a cancelled picker keeps the colour";
    record(d, QStringLiteral("picked"));
    EXPECT_EQ(EcategoryColor[2], RGB(200, 0, 0));
}

TEST_F(CategoryDialog, CancelAndCommandWStoreNothing)
{
    addcategories *d = open(QStringLiteral("addEventCategory"));
    d->EditField1()->setText(QStringLiteral("gone"));
    d->PushButton2()->click();
    EXPECT_EQ(addcategories::Find(), nullptr);

    d = open(QStringLiteral("addEventCategory"));
    EXPECT_EQ(d->EditField1()->Text(), QString()) << "a closed dialog comes back new";
    d->EditField1()->setText(QStringLiteral("gone"));
    // On macOS Qt reports the Command key as ControlModifier, so this is Command-W there and
    // Ctrl+W elsewhere.
    EditorTest::typeKey(d, Qt::Key_W, QStringLiteral("w"), Qt::ControlModifier);
    EXPECT_EQ(addcategories::Find(), nullptr);
    EXPECT_EQ(ECategoryCount, 0);
    // Leaving the dialog this way does not mark the document as changed, unlike an add that is
    // refused.
    EXPECT_FALSE(App::theFileIsChanged);
}

TEST_F(CategoryDialog, AnEditLoadsTheCategorySelectedAndAColourOnlyEditKeepsTheName)
{
    setEventCategories({"Work", "Home"}, {RGB(1, 2, 3), RGB(10, 20, 30)});
    EventsRedimension(2);
    Ecount = 2;
    // Record 1 belongs to category 2, the one being edited, but has a colour of its own that the
    // edit must not overwrite.
    Ecategory[1] = 2;
    Ecolor[1] = RGB(7, 7, 7);

    addcategories *d = openEdit(true, 2);
    EXPECT_EQ(d->EditField1()->Text(), QStringLiteral("Home"));
    // The loaded name is selected in full, all four letters of "Home", so typing replaces it.
    EXPECT_EQ(d->EditField1()->SelLength(), 4);
    EXPECT_EQ(d->Rectangle1()->FillColor(), RGB(10, 20, 30));
    // The dialog remembers the name it loaded as well as the number. The number alone may come to
    // mean another category while the dialog is open.
    EXPECT_EQ(d->heldName(), QStringLiteral("Home"));
    ScriptedDialogs::answerColor(RGB(0, 128, 0));
    d->Rectangle1_MouseDown(1, 1);
    // The name is left as loaded. It must not count as taken by the very category being edited.
    d->PushButton1()->click();

    EXPECT_EQ(eventCategories(), (QStringList{"Work", "Home"}));
    EXPECT_EQ(EcategoryColor[2], RGB(0, 128, 0));
    EXPECT_EQ(Ecolor[1], RGB(7, 7, 7)) << "records keep their own colours";
    EXPECT_EQ(Ecategory[1], 2);
    EXPECT_TRUE(App::theFileIsChanged);
}

TEST_F(CategoryDialog, ARenameRetitlesTheShowItemOnly)
{
    setEventCategories({"Work", "Home"});
    record(openEdit(true, 1), QStringLiteral("Job"));
    EXPECT_EQ(eventCategories(), (QStringList{"Job", "Home"}));
    // "Work" and "Job" both sort after "Home", so the renamed item keeps its place and this list
    // says nothing about re-sorting.
    EXPECT_EQ(itemTexts(EventCategoriesshow()), (QStringList{"No Category", "Home", "Job"}));
    EXPECT_EQ(itemTexts(EventCategorieshide()), (QStringList{"No Category", "Home", "Work"}))
        << "the hide submenu waits for the next rebuild";
}

TEST_F(CategoryDialog, ARenameToAnotherCategorysNameIsRefusedAndChangesNothing)
{
    struct Case {
        bool events;
        QString name;
    };
    for (const Case &c : {Case{true, "Home"}, Case{true, "hOME"}, Case{false, "home"}}) {
        SCOPED_TRACE(c.name.toStdString());
        // Messages from the round before must go, or the search for the refusal below could be
        // satisfied by an old one.
        ScriptedDialogs::clear();
        setEventCategories({"Work", "Home"}, {RGB(1, 2, 3), RGB(10, 20, 30)});
        setSpanCategories({"Work", "Home"});
        // Only the event colours were passed in above, so the span colour gets a known value here
        // to compare with after the refusal.
        ScategoryColor[1] = RGB(1, 2, 3);
        App::theFileIsChanged = false;
        addcategories *d = openEdit(c.events, 1);
        ScriptedDialogs::answerColor(RGB(0, 128, 0));
        d->Rectangle1_MouseDown(1, 1);
        record(d, c.name);
        EXPECT_TRUE(ScriptedDialogs::messages().contains(taken)) << "the colour picker speaks first";
        EXPECT_EQ(c.events ? eventCategories() : spanCategories(), (QStringList{"Work", "Home"}));
        EXPECT_EQ((c.events ? EcategoryColor : ScategoryColor)[1], RGB(1, 2, 3)) << "the colour goes with the refused edit";
        // A refused rename leaves the flag alone, whereas a refused add sets it.
        EXPECT_FALSE(App::theFileIsChanged);
        EXPECT_EQ(addcategories::Find(), nullptr) << "the dialog ends as a refused add does";
    }
    // A category may change the letter case of its own name.
    ScriptedDialogs::clear();
    // Only other categories can make a name taken: "HOME" matches "Home", but that is category 2
    // itself, so the rename goes through.
    record(openEdit(true, 2), QStringLiteral("HOME"));
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_EQ(eventCategories(), (QStringList{"Work", "HOME"}));
}

TEST_F(CategoryDialog, AnEditWhoseCategoryWentAwayMeanwhileChangesNothing)
{
    setSpanCategories({"A", "B", "C"});
    addcategories *d = openEdit(false, 2);
    // The category list deletes "B" while the dialog is up: number 2 is now "C".
    SCategorys[2] = QStringLiteral("C");
    // Moving "C" down and lowering the count leaves the old "C" in slot 3. The table still has
    // that slot, but it no longer belongs to a category.
    ScategoryCount = 2;
    App::theFileIsChanged = false;
    record(d, QStringLiteral("Renamed"));
    EXPECT_EQ(spanCategories(), (QStringList{"A", "C"}));
    EXPECT_FALSE(App::theFileIsChanged);

    // Slot 3 still holds a name, so only the comparison with the count of 2 tells that there is no
    // such category.
    d = openEdit(false, 3); // beyond the count
    record(d, QStringLiteral("Renamed"));
    EXPECT_EQ(spanCategories(), (QStringList{"A", "C"}));
    EXPECT_EQ(SCategorys[3], QStringLiteral("C")) << "nothing written past the count";
}

TEST_F(CategoryDialog, ARenameFollowsTheCategoryIntoSavedViewsAndOpenWindowFilters)
{
    setEventCategories({"Work"});
    setSpanCategories({"Work"});
    auto view = std::make_shared<windowViewPoint>();
    // A filter is a start word, a semicolon, and then steps made of a sign, a name and a closing
    // tab. Here the first and third steps match the category, "-Home" does not, and the last one
    // lacks its tab.
    view->windowActionsE = QStringLiteral("ALL;+Work\t-Home\t-WORK\t+Work");
    // Span steps carry one more letter, T or F, between sign and name. A rename must step over it
    // and keep it: "+TWork" becomes "+TTrip".
    view->windowActionsS = QStringLiteral("NONE;+TWork\t");
    // Saved views are stored from index 0, unlike categories. The list shares the view object, so
    // the test can read the result through its own pointer.
    Wviewpoints.assign(1, view);
    wviewpointscount = 1;
    mainWindow()->w_action_E = QStringLiteral("NONE;+Work\t");
    mainWindow()->w_action_S = QStringLiteral("ALL;-FWork\t");

    record(openEdit(true, 1), QStringLiteral("Job"));
    EXPECT_EQ(view->windowActionsE, QStringLiteral("ALL;+Job\t-Home\t-Job\t+Work"))
        << "every closed step of the old name, in any case; the open end is no step";
    EXPECT_EQ(mainWindow()->w_action_E, QStringLiteral("NONE;+Job\t"));
    EXPECT_EQ(view->windowActionsS, QStringLiteral("NONE;+TWork\t")) << "span steps belong to the span category";

    record(openEdit(false, 1), QStringLiteral("Trip"));
    EXPECT_EQ(view->windowActionsS, QStringLiteral("NONE;+TTrip\t"));
    EXPECT_EQ(mainWindow()->w_action_S, QStringLiteral("ALL;-FTrip\t"));
}

TEST_F(CategoryDialog, AnActivationAfterAnEditorLoadedARecordOnlyHidesTheDialog)
{
    addcategories *d = addcategories::Instance();
    d->shouldiclose = true; // an editor loaded a record
    d->Show();
    EXPECT_FALSE(d->Visible());
    // The flag works once: the activation that hides the dialog also clears it.
    EXPECT_FALSE(d->shouldiclose);
    d = open(QStringLiteral("addEventCategory"));
    EXPECT_TRUE(d->Visible()) << "the next opening works";
    EXPECT_EQ(d->heldName(), addcategories::noEdit);
}

TEST_F(CategoryDialog, TheImportTakesNamesIntoItsOwnListAndKeepsTheDialog)
{
    auto *import = Window::Make<CategoryTest::Wical1>();
    addcategories *d = open(QStringLiteral("add ical import category"), import);
    d->thecolor = RGB(0, 0, 255);
    // The import's list already has "No Category" in slot 0, and the comparison ignores letter
    // case. That slot is not counted, which is why icatcount is still 0 after the refusal.
    record(d, QStringLiteral("no category"));
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{taken});
    EXPECT_EQ(import->icatcount, 0);
    EXPECT_EQ(addcategories::Find(), d) << "hidden, not closed";
    EXPECT_FALSE(d->Visible());

    // Show() is called directly instead of open(), so the cue and the fields stay as the refusal
    // left them.
    d->Show();
    EXPECT_EQ(d->EditField1()->Text(), QStringLiteral("no category")) << "a hidden dialog keeps its name";
    record(d, QStringLiteral("Concerts"));
    EXPECT_EQ(import->icategorys, (std::vector<QString>{"No Category", "Concerts"}));
    EXPECT_EQ(import->icatcolors.back(), RGB(0, 0, 255));
    EXPECT_EQ(import->icatcount, 1);
    // The new category is also selected: popup row 1 matches slot 1 of the list, as row 0 is "No
    // Category".
    EXPECT_EQ(import->PopupMenu1()->ListIndex(), 1);
    EXPECT_EQ(import->PopupMenu1()->Text(), QStringLiteral("Concerts"));
    EXPECT_EQ(import->Rectangle1()->FillColor(), RGB(0, 0, 255));
    EXPECT_EQ(ECategoryCount, 0);
    EXPECT_FALSE(App::theFileIsChanged);
}

TEST_F(CategoryDialog, TheDatabaseTakesTheNameEvenForAnEdit)
{
    setEventCategories({"Work"});
    auto *database = Window::Make<CategoryTest::WDatabase>();
    addcategories *d = open(QStringLiteral("add Database Category"), database);
    EXPECT_FALSE(d->StaticText2()->isVisible());
    EXPECT_FALSE(d->Rectangle1()->isVisible());
    record(d, QStringLiteral("Robert'); DROP TABLE zorv_categories;--"));
    EXPECT_EQ(database->received, QStringList{"Robert'); DROP TABLE zorv_categories;--"}) << "handed over as typed";
    EXPECT_EQ(addcategories::Find(), nullptr);

    d = openEdit(true, 1);
    database->Show();
    // openEdit() has already shown the dialog, so it is shown again after the database window to
    // have that window right behind it. The window then outranks both IsAnEdit and the "Edit
    // Category" cue, and category 1 keeps its name.
    d->Show();
    record(d, QStringLiteral("Job"));
    EXPECT_EQ(database->received.size(), 2);
    EXPECT_EQ(eventCategories(), QStringList{"Work"});
    EXPECT_FALSE(App::theFileIsChanged);
}

// Shown within the database window as its command shows it, the dialog
// still hands the name over after the user worked another window, which
// then stands right behind the dialog.
TEST_F(CategoryDialog, TheWindowItWasShownWithinTakesTheNameAfterAnotherWasActive)
{
    auto *database = Window::Make<CategoryTest::WDatabase>();
    database->Show();
    Window *other = Window::Make<Window>();
    // The hook does the user's part while the dialog is shown modally, so it must be in place
    // before ShowModalWithin() is called. It passes over windows of other types.
    Window::setModalHook([other](Window *w) {
        auto *d = qobject_cast<addcategories *>(w);
        if (!d)
            return;
        // Showing the other window and then activating the dialog puts that window right behind
        // it, in the place the database window had.
        other->Show();
        d->systemActivated();
        record(d, QStringLiteral("Concerts"));
    });
    addcategories *d = addcategories::Instance();
    d->IsAnEdit = false;
    d->shouldiclose = false;
    d->STcue()->setText(QStringLiteral("add Database Category"));
    d->ShowModalWithin(database);
    // The hook holds a pointer to a window of this test, so it is removed before that window is
    // closed.
    Window::setModalHook(nullptr);
    EXPECT_EQ(database->received, QStringList{"Concerts"});
    EXPECT_EQ(ECategoryCount, 0) << "not the document's";
    other->Close();
}

} // namespace
