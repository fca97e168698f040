// The menus the record store rebuilds from the document (categories, notes,
// saved views), opening sub-timeline windows up to the limit, the Edit items
// hidden for list windows, the media viewer's request and the width of the
// widest event name.

#include "model/RecordsModule_menus.h"

#include "app/App.h"
#include "app/Menu.h"
#include "media/WshowMedia.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/testwindow.h"
#include "platform/Arrays.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/ScriptedDialogs.h"
#include "timeline/NewTimelineW.h"
#include "timeline/WSetEndPointsNew.h"
#include "timeline/windowViewPoint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace RecordsModule;

namespace {

// "text tag" of every item of a submenu, in menu order.
QStringList itemsOf(MenuItem *submenu)
{
    // The tag is what ties a sorted item back to its record, so it is compared along with the
    // text: "Alpha 2" is the category numbered 2, wherever it stands in the menu.
    QStringList items;
    for (int i = 0; i < submenu->Count(); ++i)
        items << submenu->Item(i)->Text() + QLatin1Char(' ') + QString::number(submenu->Item(i)->Tag().toInt());
    return items;
}

QStringList textsOf(MenuItem *submenu)
{
    QStringList texts;
    for (int i = 0; i < submenu->Count(); ++i)
        texts << submenu->Item(i)->Text();
    return texts;
}

std::shared_ptr<windowViewPoint> view(const char *name)
{
    auto v = std::make_shared<windowViewPoint>();
    v->name = QString::fromUtf8(name);
    return v;
}

// Gives each test a newly made menu bar, one timeline window at index 0, no categories beyond
// number 0, the default note and no saved views. The record store is global state, so whatever a
// test changes there must be reset in SetUp or it leaks into the next one.
class Submenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Any menu bar left from before is released first, so that Instance builds a new one
        // without items added by an earlier test.
        Menu::ReleaseInstance();
        App::setMenuBar(Menu::Instance());
        w_timeline.assign(1, Window::Make<NewTimelineW>());
        ECategoryCount = ScategoryCount = 0;
        // Slot 0 is reserved for "No Category" and names go in from slot 1, so the 21 slots leave
        // room for at most 20 names in the helpers below.
        Ecategorys.assign(21, QString());
        SCategorys.assign(21, QString());
        Ecategorys[0] = SCategorys[0] = QStringLiteral("No Category");
        AAEmcount = AREmcount = AASmcount = ARSmcount = 0;
        notenames = {QStringLiteral("where they go")};
        filenotes = {QStringLiteral("the notes go in pop up boxes")};
        // No saved views is stored as one null element with a count of 0. The count, not the
        // vector's size, tells whether there are views.
        Wviewpoints.assign(1, nullptr);
        wviewpointscount = 0;
        App::theFileIsChanged = false;
        Emarginslocked = false;
        // A span's sub-timeline opens with its settings sheet: cancelled.
        Window::setModalHook([](Window *modal) { dynamic_cast<WSetEndPointsNew &>(*modal).PushButton2_Action(); });
    }

    void TearDown() override
    {
        Window::setModalHook(nullptr);
        // The loop runs over a copy, so it stays valid even if deleting a window changes
        // w_timeline.
        const std::vector<NewTimelineW *> open = w_timeline;
        for (NewTimelineW *w : open)
            delete w;
        w_timeline.assign(1, nullptr);
        if (testwindow *t = testwindow::Find())
            t->Close();
        // The media viewer answers its deactivation through the menu bar,
        // which goes with this fixture.
        if (WshowMedia *viewer = WshowMedia::Find())
            viewer->Close();
        // Deletions that Qt has deferred are carried out here, while the menu bar still exists;
        // left pending, they would run after it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App::setMenuBar(nullptr);
        Menu::ReleaseInstance();
    }

    // Categories by number from 1.
    static void setEventCategories(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i)
            Ecategorys[std::size_t(i + 1)] = names[i];
        ECategoryCount = int(names.size());
    }
    static void setSpanCategories(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i)
            SCategorys[std::size_t(i + 1)] = names[i];
        ScategoryCount = int(names.size());
    }

    // Erasing comes before updating, the order a rebuild needs so that items of the previous round
    // do not appear twice.
    static void activation()
    {
        EraseCategoryListMenu();
        UpdateCategoryListMenu();
    }

    // Views are numbered from 0 by their place in the vector, unlike categories, which start at 1.
    static void saveViews(std::initializer_list<const char *> names)
    {
        Wviewpoints.clear();
        for (const char *name : names)
            Wviewpoints.push_back(view(name));
        wviewpointscount = int(names.size());
    }
};

// ---- Categories -------------------------------------------------------------------

TEST_F(Submenus, CategoriesAreListedByNameWithTheirNumbersAsTagsAndEveryWindowShowsThemAll)
{
    // The names mix upper and lower case, so a sort by character code would fail: it would also
    // put "Alpha" first, but "zeta" and "Eta" together with the tags show that each name keeps its
    // number, with beta as 1 and Alpha as 2.
    setEventCategories({"beta", "Alpha", "gamma"});
    setSpanCategories({"zeta", "Eta"});
    NewTimelineW *sub = Window::Make<NewTimelineW>();
    w_timeline.push_back(sub);
    // Three categories start out hidden in the second window, so the later check for all true
    // proves that the rebuild resets the flags and does not just resize them.
    sub->ShownEcategory = {true, false, false, false};
    testwindow *picker = testwindow::Instance(); // the list window in another use
    picker->setTitle(testwindow::addTitle);
    picker->ListBox1()->AddRow(QStringList({"a span", "1 yrs.", "00001", "000000001,00,0000000,00,00,00"}));
    picker->TheAddListNumber = 1;

    // Twice: every activation of a timeline window rebuilds.
    for (int round = 0; round < 2; ++round) {
        activation();
        const QStringList events = {"No Category 0", "Alpha 2", "beta 1", "gamma 3"};
        const QStringList spans = {"No Category 0", "Eta 2", "zeta 1"};
        EXPECT_EQ(itemsOf(EventCategoriesshow()), events) << round;
        EXPECT_EQ(itemsOf(EventCategorieshide()), events) << round;
        EXPECT_EQ(itemsOf(SpanCategoriesshow()), spans) << round;
        EXPECT_EQ(itemsOf(SpanCategorieshide()), spans) << round;
        EXPECT_EQ(showNoCategory(3)->Index(), 3);
        EXPECT_FALSE(showNoCategory(1)->AutoEnable()) << "the window enables the show items";
        EXPECT_TRUE(hideNoCategory(1)->AutoEnable());
        // These counters leave out category zero, so three event categories give 3, while the
        // shown flags below have four entries because they include it.
        EXPECT_EQ(AAEmcount, 3);
        EXPECT_EQ(AREmcount, 3);
        EXPECT_EQ(AASmcount, 2);
        EXPECT_EQ(ARSmcount, 2);
        for (NewTimelineW *w : w_timeline) {
            EXPECT_EQ(w->ShownEcategory, std::vector<char>(4, true)) << "window " << w->index;
            EXPECT_EQ(w->ShownScategory, std::vector<char>(3, true)) << "window " << w->index;
        }
    }
    EXPECT_EQ(testwindow::Find(), nullptr) << "the sorting ends the list window's other use";
}

// The list window the user has in sight (here the duration picker) stays
// theirs while the names are sorted: as it was, rows, title and remembered
// pick, and in sight; the menus are in name order all the same.
TEST_F(Submenus, AListWindowInSightIsLeftAsItIsByTheSorting)
{
    // Both lists are stored out of name order, so a rebuild that skipped sorting to spare the
    // visible window would show up in the expected items.
    setEventCategories({"beta", "Alpha"});
    saveViews({"west", "east"});
    // Two different routes lead to a sort: showing a timeline window, which activates it, and
    // rebuilding the saved views. Each case carries the submenu to read afterwards; it is fetched
    // through a function because the items are looked up after the rebuild.
    const struct {
        const char *how;
        std::function<void()> rebuild;
        std::function<MenuItem *()> submenu;
        QStringList items;
    } cases[] = {
        {"the timeline's activation", [] { w_timeline[0]->Show(); }, EventCategoriesshow,
         {"No Category 0", "Alpha 2", "beta 1"}},
        {"the saved views' rebuild", wviewLOAD, WindowViewShowView, {"east 1", "west 0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        testwindow *picker = testwindow::Instance();
        picker->setTitle(testwindow::addTitle);
        // The window from the previous round can come back with its row still in it, and the check
        // below expects exactly one.
        picker->ListBox1()->DeleteAllRows();
        picker->ListBox1()->AddRow(QStringList({"a span", "1 yrs.", "00001", "000000001,00,0000000,00,00,00"}));
        picker->TheAddListNumber = 1;
        picker->Show();

        c.rebuild();
        // A close of the list window might only have been queued; running the deferred deletions
        // now makes it visible to the Find that follows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(testwindow::Find(), picker) << "the sorting closed the list window in sight";
        EXPECT_TRUE(picker->isVisible());
        EXPECT_EQ(picker->Title(), testwindow::addTitle);
        ASSERT_EQ(picker->ListBox1()->ListCount(), 1);
        EXPECT_EQ(picker->ListBox1()->Cell(0, 0), QStringLiteral("a span"));
        EXPECT_EQ(picker->TheAddListNumber, 1);
        EXPECT_EQ(itemsOf(c.submenu()), c.items);
        picker->Hide();
    }
}

TEST_F(Submenus, ErasingLeavesOnlyCategoryZeroUntilTheNextRebuild)
{
    setEventCategories({"a", "b"});
    setSpanCategories({"c"});
    activation();

    // Erasing also cuts the shown flags of the window down to the single entry for category zero,
    // keeping flags and menu items in step.
    EraseCategoryListMenu(); // a category deleted in the editor
    for (MenuItem *submenu : {EventCategoriesshow(), EventCategorieshide(), SpanCategoriesshow(), SpanCategorieshide()})
        EXPECT_EQ(itemsOf(submenu), QStringList{"No Category 0"}) << submenu->Name().toStdString();
    EXPECT_EQ(AAEmcount + AREmcount + AASmcount + ARSmcount, 0);
    EXPECT_EQ(w_timeline[0]->ShownEcategory.size(), 1u);
    EXPECT_EQ(w_timeline[0]->ShownScategory.size(), 1u);

    // The names "a", "b" and "c" are still in their slots; setting the counts to 0 is enough to
    // keep them out of the menus, since the rebuild goes by the counts.
    ECategoryCount = ScategoryCount = 0; // no categories left
    UpdateCategoryListMenu();
    EXPECT_EQ(itemsOf(EventCategoriesshow()), QStringList{"No Category 0"});
    EXPECT_EQ(itemsOf(SpanCategorieshide()), QStringList{"No Category 0"});
    EXPECT_EQ(w_timeline[0]->ShownEcategory, std::vector<char>(1, true));
}

// ---- Notes ------------------------------------------------------------------------

struct NotesCase {
    // One round of note sorting: names and texts are parallel lists, and the sorted pair gives the
    // order expected in both after the update.
    const char *what;
    QStringList names, texts;
    QStringList sortedNames, sortedTexts;
};

TEST_F(Submenus, NotesAreSortedByNameWithTheirTextsAndListedInTheUseNoteSubmenu)
{
    // A text must move with its name: beta/T1 and alpha/T2 become alpha/T2 and beta/T1. With two
    // notes called "same", looking a text up by name would give S1 twice, so the last case needs
    // S1 and S2 to survive in their original order.
    const NotesCase cases[] = {
        {"only the default note", {"where they go"}, {"default"}, {"where they go"}, {"default"}},
        {"beta and alpha", {"beta", "alpha"}, {"T1", "T2"}, {"alpha", "beta"}, {"T2", "T1"}},
        {"the default note takes part", {"where they go", "Apples", "zoo"}, {"D", "A", "Z"},
         {"Apples", "where they go", "zoo"}, {"A", "D", "Z"}},
        {"equal names keep their own texts", {"x", "same", "same"}, {"X", "S1", "S2"},
         {"same", "same", "x"}, {"S1", "S2", "X"}},
    };
    for (const NotesCase &c : cases) {
        notenames.assign(c.names.begin(), c.names.end());
        filenotes.assign(c.texts.begin(), c.texts.end());
        UpdateNoteList();
        EXPECT_EQ(QStringList(notenames.begin(), notenames.end()), c.sortedNames) << c.what;
        EXPECT_EQ(QStringList(filenotes.begin(), filenotes.end()), c.sortedTexts) << c.what;
        EXPECT_EQ(textsOf(usenote()), c.sortedNames) << c.what;
        EXPECT_EQ(thenotes(int(c.names.size()) - 1)->Index(), int(c.names.size()) - 1) << c.what;
        // Erasing after each round leaves a single item in the submenu, from which the next,
        // possibly longer, list is built.
        EraseNoteList();
        EXPECT_EQ(usenote()->Count(), 1) << c.what;
    }
}

// ---- Saved views ------------------------------------------------------------------

TEST_F(Submenus, WithoutViewsTheSubmenuSaysNoViews)
{
    // The vector still has its null element here, so the rebuild has to go by the count of 0 and
    // list no view for it.
    wviewLOAD();
    EXPECT_EQ(textsOf(WindowViewShowView()), QStringList{"No Views"});
}

TEST_F(Submenus, ViewsAreListedByNameWithTheirPositionsAsTags)
{
    // Gamma comes last although its capital would sort ahead of the small letters by character
    // code, so case is ignored. The tag is the place in Wviewpoints, not in the menu: alpha is
    // first in the menu but carries 1.
    saveViews({"beta", "alpha", "Gamma"});
    wviewLOAD();
    EXPECT_EQ(itemsOf(WindowViewShowView()), QStringList({"alpha 1", "beta 0", "Gamma 2"}));
    EXPECT_EQ(testwindow::Find(), nullptr);

    saveViews({"one"}); // fewer views: the earlier items go
    wviewLOAD();
    EXPECT_EQ(itemsOf(WindowViewShowView()), QStringList{"one 0"});
}

TEST_F(Submenus, DeletingAViewRenumbersTheRestAndMarksTheDocumentChanged)
{
    saveViews({"c", "a", "b"});
    wviewLOAD();
    // Position 0 is "c", which the menu lists last. Once it is gone, "a" moves from 1 to 0 and "b"
    // from 2 to 1, and the tags have to be rebuilt to match or a menu choice would open the wrong
    // view.
    ABCdeleteView(0);
    EXPECT_EQ(wviewpointscount, 2);
    ASSERT_EQ(Wviewpoints.size(), 2u);
    EXPECT_EQ(itemsOf(WindowViewShowView()), QStringList({"a 0", "b 1"}));
    EXPECT_TRUE(App::theFileIsChanged);
}

TEST_F(Submenus, DeletingTheLastViewKeepsElementZeroAndShowsNoViews)
{
    saveViews({"only"});
    wviewLOAD();
    ABCdeleteView(0);
    EXPECT_EQ(wviewpointscount, 0);
    // The vector keeps one element after the last view is deleted, the same shape as the empty
    // state in SetUp, so the size stays 1 while the count is 0.
    EXPECT_EQ(Wviewpoints.size(), 1u);
    EXPECT_EQ(textsOf(WindowViewShowView()), QStringList{"No Views"});
    EXPECT_TRUE(App::theFileIsChanged);

    // Clearing the flag first lets the second call show that a deletion with nothing to delete
    // does not mark the document as changed.
    App::theFileIsChanged = false;
    ABCdeleteView(0); // nothing left to delete
    EXPECT_EQ(wviewpointscount, 0) << "the count never goes below zero";
    EXPECT_FALSE(App::theFileIsChanged);
}

// ---- Sub-timeline windows -----------------------------------------------------------
// A span's sub-timeline is drawn as it opens: with the picture names are
// measured in, which the start-up makes.

TEST_F(Submenus, ASubTimelineTakesTheNextPlaceTitleAndCommandKey)
{
    GraphicsModule::TextBuffer = Picture::Make(20, 300, 2);
    // The number given to redim is the highest usable index rather than the length, so spans 0 to
    // 2 exist after this call.
    redim(Sstring, 2);
    redim(Sname, 2);
    // Element 1 of a span's strings is its start and element 2 its end; these become the end
    // points of the new window.
    Sstring[1] = {QString(), QStringLiteral("2000,01,01,00,00,00"), QStringLiteral("2001,01,01,00,00,00")};
    Sname[1] = QStringLiteral("war");
    // The settings sheet that opens here is cancelled by the hook from SetUp, and the new window
    // is expected to stay open all the same.
    loadsubtimeline(1);
    ASSERT_EQ(w_timeline.size(), 2u);
    NewTimelineW *sub = w_timeline[1];
    EXPECT_EQ(sub->index, 1);
    EXPECT_EQ(sub->Title(), QStringLiteral("war")) << "named for the span";
    EXPECT_EQ(sub->W_tlstart, Sstring[1][1]);
    EXPECT_EQ(sub->W_tlend, Sstring[1][2]);
    EXPECT_TRUE(sub->Visible());
    ASSERT_NE(ZORVwShow(1), nullptr);
    EXPECT_EQ(ZORVwShow(1)->Text(), QStringLiteral("sub 1"));
    EXPECT_EQ(ZORVwShow(1)->CommandKey(), QStringLiteral("OPTION-1"));

    // Span 5 is above the highest index of 2. The exception must come before a window is added,
    // otherwise the list would grow to three.
    EXPECT_THROW(loadsubtimeline(5), OutOfBoundsException);
    EXPECT_EQ(w_timeline.size(), 2u) << "a span not stored opens no window";
}

TEST_F(Submenus, TenTimelineWindowsAreTheLimitForSpansAndViews)
{
    GraphicsModule::TextBuffer = Picture::Make(20, 300, 2);
    redim(Sstring, 1);
    redim(Sname, 1);
    Sstring[1] = {QString(), QStringLiteral("2000,01,01,00,00,00"), QStringLiteral("2001,01,01,00,00,00")};
    saveViews({"v"});
    // Window 0 exists already, so eight spans bring the list to nine and the view after them makes
    // ten, with indexes 0 to 9. The limit in the message, 9, leaves out window 0.
    for (int n = 1; n <= 8; ++n)
        loadsubtimeline(1);
    abcDoView(0, true); // the tenth window
    ASSERT_EQ(w_timeline.size(), 10u);
    EXPECT_EQ(w_timeline[9]->Title(), QStringLiteral("v")) << "the view's name";
    EXPECT_EQ(w_timeline[9]->index, 9);
    EXPECT_EQ(ZORVwShow(9)->Text(), QStringLiteral("sub 9"));
    EXPECT_EQ(ZORVwShow(9)->CommandKey(), QStringLiteral("OPTION-9"));
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());

    // Spans and views are refused by separate paths with their own wording, so both are tried, and
    // the list and the menu must remain at ten.
    loadsubtimeline(1);
    abcDoView(0, true);
    const QChar CR(13);
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({QStringLiteral("Max = 9 open timeline Windows."),
                           QStringLiteral("All timeline windows open:") + CR + "Either close one" + CR +
                               "Or Open view in one " + CR + "(SHIFT key + Menu select)"}));
    EXPECT_EQ(w_timeline.size(), 10u);
    EXPECT_EQ(ZORVtimelines()->Count(), 10);
}

// ---- Edit menu --------------------------------------------------------------------

TEST_F(Submenus, ListWindowsHideTheTimelineAndEditorItemsOfTheEditMenu)
{
    // The Edit menu is reached as the parent of one of its items.
    MenuItem *edit = EditUndo()->Parent();
    // Everything is made visible first, so an item found hidden afterwards was hidden by
    // closeeditmenus and not by its starting state. The expected names are in menu order.
    for (int i = 0; i < edit->Count(); ++i)
        edit->Item(i)->setVisible(true);
    closeeditmenus();
    QStringList hidden;
    for (int i = 0; i < edit->Count(); ++i) {
        if (!edit->Item(i)->Visible())
            hidden << edit->Item(i)->Name();
    }
    EXPECT_EQ(hidden, QStringList({"Editsep1", "partcopy", "EditDatePaste", "EditDatePasteSet", "Editcalendar",
                                   "TimeLineEndPoints", "CheckResizing", "sep4", "EditPopUpBox", "EditStamps"}));
}

// ---- Media viewer -----------------------------------------------------------------

TEST_F(Submenus, AMediaKeyNamesItsRecordForTheViewer)
{
    // With 3 and 12 as the highest indexes, the keys "e3" and "S12" point at the last event and
    // the last span, and "E4" falls one past the end.
    redim(Ename, 3);
    redim(Sname, 12);
    Ename[3] = QStringLiteral("landing");
    Sname[12] = QStringLiteral("voyage");
    // A key is a letter for the kind, in either case, followed by the record number: "S12" is span
    // 12, giving the title "Span: voyage". The key itself is passed on unchanged, so "e3" stays in
    // small letters.
    struct Case {
        const char *key, *kind, *name;
    } cases[] = {{"S12", "Span", "voyage"}, {"e3", "Event", "landing"}, {"E3", "Event", "landing"}};
    for (const Case &c : cases) {
        const MediaViewerRequest r = mediaViewerRequest(QString::fromLatin1(c.key));
        EXPECT_EQ(r.typeName, QString::fromLatin1(c.kind)) << c.key;
        EXPECT_EQ(r.recordname, QString::fromLatin1(c.name)) << c.key;
        EXPECT_EQ(r.title, QString::fromLatin1(c.kind) + ": " + c.name) << c.key;
        EXPECT_EQ(r.thesentkey, QString::fromLatin1(c.key));
        EXPECT_EQ(r.thiskey, QString::fromLatin1(c.key));
    }
    EXPECT_THROW(mediaViewerRequest(QStringLiteral("E4")), OutOfBoundsException);

    // Hidden beforehand, so that finding the media menu visible afterwards is the work of
    // DealWithMedia.
    ZORVMedia()->setVisible(false);
    DealWithMedia(QStringLiteral("S12"));
    EXPECT_TRUE(ZORVMedia()->Visible());
    EXPECT_FALSE(DatabaseMenu()->Visible());
    EXPECT_FALSE(TimelineOptions()->Visible());
    EXPECT_FALSE(MSpansCompair()->Visible());
}

// ---- Event-name width -------------------------------------------------------------

TEST_F(Submenus, TheWidestDrawnEventNameSetsTheWidthWithoutItsFraction)
{
    GraphicsModule::TextBuffer = Picture::Make(20, 300, 2);
    const QFont font = Graphics::makeFont(QString(), 14); // sizes are pixel sizes
    // The store is given the family name the font object reports, so that the width measured in
    // the test and the one computed by findmaxEname come from the same font.
    GraphicsModule::fontnames = font.family();
    GraphicsModule::fontEventsize = 14;
    redim(Ename, 3);
    Ename[1] = QStringLiteral("short");
    Ename[2] = QStringLiteral("a rather longer name");
    Ename[3] = QStringLiteral("the longest name of all, but not drawn");
    NewTimelineW &w = *w_timeline[0];
    // Entry 0 is a placeholder and the drawn events start at entry 1. With ecount2 at 2, entries 1
    // and 2 count, and event 3, the longest name, is listed but must be ignored.
    w.esorted2 = {0, 1, 2, 3};
    w.ecount2 = 0;
    EXPECT_EQ(findmaxEname(0), 0) << "no events drawn";

    w.ecount2 = 2;
    const double widest = QFontMetricsF(font).horizontalAdvance(Ename[2]);
    // Guards the test itself: if the font did not make the second name wider, the next check could
    // pass with the wrong name measured.
    ASSERT_GT(widest, QFontMetricsF(font).horizontalAdvance(Ename[1]));
    // The width is cut down to a whole number, not rounded, so a measured 131.8 would give 131.
    EXPECT_EQ(findmaxEname(0), int(std::floor(widest)));

    Emarginslocked = true;
    // The value 77 is arbitrary and differs from the 0 stored for no events; with margins locked
    // it must come back whatever the names would measure.
    w.maxename = 77;
    EXPECT_EQ(findmaxEname(0), 77) << "locked margins keep the stored width";
}

} // namespace
