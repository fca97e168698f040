// The front timeline window's menu items: which it enables, marks and
// retitles, and where a chosen item goes.

#include "TimelineFixture.h"

#include "model/RecordsModule_menus.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Keyboard.h"
#include "platform/Picture.h"
#include "platform/TextArea.h"

#include <QTextBlock>

// Puts the main timeline window into a chosen state, has it set up its menu items, and compares
// what is enabled, checked and titled with what that state calls for. The window's fields are the
// input and the shared menu items the output, so a test changes fields first, calls enableFor, and
// only then reads the items. The last two tests choose items through MenuDispatcher instead, which
// needs the window shown and in front beforehand.
class FrontWindowMenus : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        buildMain();
        // The category menu is reached through static functions rather than through the window, so
        // it is emptied and filled again for each test; one test counts its entries.
        RecordsModule::EraseCategoryListMenu();
        RecordsModule::UpdateCategoryListMenu();
    }
    void TearDown() override
    {
        // Runs even when an ASSERT ended the test early, so a held Shift does not reach the next
        // test.
        Keyboard::releaseAll();
        TimelineFixture::TearDown();
    }
    static bool enabled(MenuItem *item) { return deref(item).Enabled(); }
    // The window's enabling alone, from everything off.
    static void enableFor(NewTimelineW &w)
    {
        // Only these nine are switched off, so an enabled one among them was enabled by the call
        // below. Stretch, category and other items keep their earlier state, as do check marks and
        // titles.
        for (MenuItem *(*item)() : {EditUndo, EditRedo, EditClear, ZORVOptionsLink, TimeLineMedia, EditPopUpBox,
                                    windowsTimeCircle, TapeMeasureMenuItem, WindowViewShowView})
            deref(item()).setEnabled(false);
        w.Event_EnableMenuItems();
    }
};

TEST_F(FrontWindowMenus, StretchItemsStayBelowTheWidestPicture)
{
    NewTimelineW &w = main();
    struct Case {
        int width;
        bool x[5];
    } cases[] = {
        {818, {true, true, true, true, true}},
        {819, {true, true, true, true, false}},
        {1022, {true, true, true, true, false}},
        {1023, {true, true, true, false, false}},
    };
    for (const Case &c : cases) {
        w.CLine->resize(c.width, w.CLine->height());
        enableFor(w);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(enabled(StretchLineX1(i)), c.x[i]) << c.width << " X" << i + 1;
    }
    // The factor counts from 1 and the item index from 0, so factor 3 must mark index 2 and no
    // other.
    w.imageMultiply = 3;
    enableFor(w);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(deref(StretchLineX1(i)).Checked(), i == 2) << "X" << i + 1;
    EXPECT_EQ(deref(TimeLinecirclemargins()).Text(), QStringLiteral("event margins..."));
}

TEST_F(FrontWindowMenus, TheClockViewOffersNoUndoAndNoStretch)
{
    NewTimelineW &w = main();
    // The list holds entries, so the items below are off because of the clock view and not because
    // there is nothing to undo.
    w.UndoRedoStrs.assign(4, QStringLiteral("x"));
    w.UndoRedoStrCount = 1;
    w.z1isALine = false;
    w.iscircle = true;
    enableFor(w);
    for (MenuItem *(*item)() : {EditUndo, EditRedo, EditClear})
        EXPECT_FALSE(enabled(item()));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(enabled(StretchLineX1(i)));
    EXPECT_EQ(deref(TimeLinecirclemargins()).Text(), QStringLiteral("circle margins..."));
}

TEST_F(FrontWindowMenus, UndoRedoAndClearFollowTheListOfRanges)
{
    NewTimelineW &w = main();
    struct Case {
        // upper is the last index of the list, not its size: 3 makes four entries. With count at 3
        // there is only something to undo, with count at 0 only something to redo, and a list of
        // one entry offers neither, nor Clear.
        int upper, count;
        bool undo, redo, clear;
    } cases[] = {{3, 3, true, false, true}, {3, 0, false, true, true}, {0, 0, false, false, false}};
    for (const Case &c : cases) {
        w.UndoRedoStrs.assign(std::size_t(c.upper) + 1, QStringLiteral("x"));
        w.UndoRedoStrCount = c.count;
        enableFor(w);
        EXPECT_EQ(enabled(EditUndo()), c.undo) << c.upper << "/" << c.count;
        EXPECT_EQ(enabled(EditRedo()), c.redo) << c.upper << "/" << c.count;
        EXPECT_EQ(enabled(EditClear()), c.clear) << c.upper << "/" << c.count;
    }
}

TEST_F(FrontWindowMenus, PanelItemsFollowWhatThePanelShows)
{
    NewTimelineW &w = main();
    struct Case {
        bool visible;
        const char *type;
        bool link, media, popUp;
    } cases[] = {
        {false, "S", false, false, false},
        {true, "S", true, true, true},
        {true, "E", false, true, true},
        {true, "N", false, false, true},
    };
    for (const Case &c : cases) {
        w.EditField1->setVisible(c.visible);
        w.mytype = QString::fromLatin1(c.type);
        enableFor(w);
        SCOPED_TRACE(std::string(c.type) + (c.visible ? " shown" : " hidden"));
        EXPECT_EQ(enabled(ZORVOptionsLink()), c.link);
        EXPECT_EQ(enabled(TimeLineMedia()), c.media);
        EXPECT_EQ(enabled(EditPopUpBox()), c.popUp);
    }
    w.POPuPisEdit = true;
    enableFor(w);
    EXPECT_TRUE(deref(PopUpBoxEditMe()).Checked());
    EXPECT_FALSE(deref(PopUpBoxMoveMe()).Checked());
}

TEST_F(FrontWindowMenus, EachEventCategoryOffersExactlyOneOfShowAndHide)
{
    NewTimelineW &w = main();
    // One category is hidden so that the loop meets both states.
    w.ShownEcategory[1] = false;
    enableFor(w);
    const int items = deref(EventCategoriesshow()).Count();
    // Stops the test on a wrong count, since the loop uses it to index ShownEcategory as well.
    ASSERT_EQ(items, 3) << "No Category, Art, Zoo";
    for (int i = 0; i < items; ++i) {
        // The first check rules out both or neither being enabled; the second settles which: a
        // shown category offers Hide.
        EXPECT_NE(enabled(hideNoCategory(i)), enabled(showNoCategory(i))) << i;
        EXPECT_EQ(enabled(hideNoCategory(i)), bool(w.ShownEcategory[std::size_t(i)])) << i;
    }
    EXPECT_TRUE(enabled(EventCategoriesshowALL()));
    w.ShownEcategory[1] = true;
    // enableFor does not reset this item, so without this line the state left by the first call
    // would satisfy the last check.
    deref(EventCategoriesshowALL()).setEnabled(false);
    enableFor(w);
    EXPECT_TRUE(enabled(EventCategoriesshowALL())) << "also when every category is shown";
}

TEST_F(FrontWindowMenus, KeysAndOptionsOfTheDocument)
{
    NewTimelineW &w = main();
    holdModifiers(Qt::ShiftModifier);
    enableFor(w);
    EXPECT_TRUE(enabled(WindowViewShowView()));
    EXPECT_EQ(deref(WindowViewShowView()).Text(), QStringLiteral("Show View in Me"));
    Keyboard::releaseAll();
    holdModifiers(Qt::NoModifier);
    GraphicsModule::DoTheCircle = false;
    w.clockeventflag = true;
    enableFor(w);
    EXPECT_FALSE(enabled(WindowViewShowView()));
    EXPECT_FALSE(enabled(windowsTimeCircle()));
    EXPECT_TRUE(enabled(windowsTimeLine()));
    EXPECT_FALSE(enabled(TapeMeasureMenuItem()));
    GraphicsModule::DoTheCircle = true;
    w.clockeventflag = false;
    enableFor(w);
    EXPECT_TRUE(enabled(windowsTimeCircle()));
    EXPECT_TRUE(enabled(TapeMeasureMenuItem()));
}

// ---- Binding ------------------------------------------------------------------

TEST_F(FrontWindowMenus, ChosenItemsReachTheFrontWindowThenTheApplication)
{
    NewTimelineW &w = main();
    w.Show();
    ASSERT_EQ(MenuDispatcher::frontWindow(), &w);
    EXPECT_TRUE(w.hasMenuHandler(QStringLiteral("Mstampsredraw")));
    EXPECT_EQ(deref(App::MenuBar()).Lookup(QStringLiteral("Mstampsredraw")), nullptr) << "it never fires";
    QStringList reached;
    // These handlers note that an item got past the front window. The name is captured by value
    // because the loop variable changes before the handler runs.
    for (const char *name : {"newevent", "WindowsEventList"})
        MenuDispatcher::addAppMenuHandler(QString::fromLatin1(name), [&reached, name] {
            reached << QString::fromLatin1(name);
            return false;
        });
    MenuDispatcher::choose(newevent());
    w.Show(); // the event editor it showed came to the front
    MenuDispatcher::choose(WindowsEventList());
    EXPECT_EQ(reached, QStringList{QStringLiteral("newevent")}) << "the window takes the events list itself";
    w.Show(); // the events list it showed came to the front

    // The carriage return makes two paragraphs, and the loop below checks the alignment of each
    // block.
    w.EditField1->setText(QStringLiteral("one\rtwo"));
    // The alignment items share one name and differ by index; index 2 is the one expected to align
    // right, whatever the name says.
    MenuDispatcher::choose(deref(App::MenuBar()).Lookup(QStringLiteral("alignmentleft"), 2));
    for (QTextBlock b = w.EditField1->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignRight);
}

TEST_F(FrontWindowMenus, CopyTakesThePictureOfTheFrontWindow)
{
    NewTimelineW &w = main();
    NewTimelineW *sub = RecordsModule::appendSubTimeline();
    sub->setSize(500, 300);
    sub->dummyimagewidth = 500;
    setRange(*sub, w.W_tlstart, w.W_tlend);
    sub->SetUpTimeline();
    // The main window comes last so that the clipboard still holds its picture for the row checks
    // after the loop.
    for (NewTimelineW *front : {sub, &w}) {
        front->Show();
        MenuDispatcher::choose(EditCopy());
        EXPECT_EQ(Clipboard().Picture().width(), front->dummyimagewidth);
    }
    // The line view is cut ten rows below its lowest drawing: the row
    // above the last nine holds some.
    const QImage copied = Clipboard().Picture();
    EXPECT_LT(copied.height(), w.PictureToGo->Height());
    bool lastRowsWhite = true;
    // In a copy 200 rows high, rows 191 to 199 must be white and row 190 must hold ink. Setting
    // the alpha bits makes the comparison depend on colour alone.
    for (int y = copied.height() - 9; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x)
            lastRowsWhite = lastRowsWhite && (copied.pixel(x, y) | 0xff000000) == 0xffffffff;
    EXPECT_TRUE(lastRowsWhite);
    bool drawn = false;
    for (int x = 0; x < copied.width(); ++x)
        drawn = drawn || (copied.pixel(x, copied.height() - 10) | 0xff000000) != 0xffffffff;
    EXPECT_TRUE(drawn);
    sub->Close();
}
