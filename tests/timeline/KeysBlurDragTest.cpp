// The window's keys, the list of records near the pointer and dragging the
// line picture out of the window.

#include "TimelineFixture.h"

#include "editors/Window1.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "model/ParametersModule_hooks.h"
#include "platform/Canvas.h"
#include "platform/DragItem.h"
#include "platform/Group2D.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/Placard.h"
#include "platform/Picture.h"
#include "platform/StringShape.h"
#include "platform/TextArea.h"
#include "timeline/TimelineListLink.h"
#include "timeline/Wnotes.h"
#include "timeline/stamp.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

using namespace RecordsModule;


namespace {

// Gives one string per row: the cell's text, an at sign and the cell's tag. For a listed event the
// tag is its position in the time order, not its record number, so record 4 standing third reads
// "E2b@3".
QStringList rows(const ListBox &list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.Cell(i, 0) + QLatin1Char('@') + list.CellTag(i, 0).toString();
    return out;
}

} // namespace

// Starts each test from a built main window and calls its mouse, key and list handlers directly,
// so that what they return can be checked along with what they change.
class KeysBlurDrag : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        buildMain();
        // The seek range is a global that some tests change. Setting it before each test keeps one
        // test's value out of the next, and the tests that do not set it count on 2 pixels.
        ParametersModule::BlurSeekRange = 2;
    }
    void TearDown() override
    {
        // The hooks are static, while the lambdas the tests install capture locals by reference.
        // They must not run once a test body has ended, so they are replaced before the fixture's
        // own teardown.
        DragItem::setRunHook([](const QMimeData &) {});
        Picture::setFailureHook(nullptr);
        Window::setModalHook(nullptr);
        Keyboard::releaseAll();
        TimelineFixture::TearDown();
    }
    NewTimelineW &win() { return main(); }
    // Ten pixels above the event placement lies inside the event band. It is worked out at each
    // call because the band's height follows the widest event name, and a rebuild can move it.
    int eventY() { return win().eventplacement - 10; }
    // 329 is where the fixture draws E2's mark. The assertion sits in a helper, so a failure ends
    // the helper but not the test that called it.
    void selectE2() { ASSERT_TRUE(win().CLine_MouseDown(329, eventY())); }
    bool key(std::initializer_list<Qt::Key> held, const QString &text)
    {
        // A local, so the keys count as held while the handler runs. The text is passed
        // separately; keys without a character go in with an empty string.
        HeldKeys keys(held);
        return win().Event_KeyDown(text);
    }
    // Drawn event marks at these x, events 1, 2, ... in that order.
    void drawnMarks(std::vector<int> xs)
    {
        // Both tables count from one, and slot 0 of the points holds how many are drawn. Marks at
        // 50 and 98 give points {2, 50, 98} and positions {0, 1, 2}. Nothing is redrawn, so the
        // next set-up of the timeline replaces them.
        win().a1eventpoints.assign(xs.size() + 1, 0);
        win().etoprint.assign(xs.size() + 1, 0);
        win().a1eventpoints[0] = int(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            win().a1eventpoints[i + 1] = xs[i];
            win().etoprint[i + 1] = int(i + 1);
        }
    }
    void blurAt(int x, int y)
    {
        // Sets the pointer place by hand and fills the list at once, without the mouse move and
        // the space key that lead there in use.
        win().BlurX = x;
        win().BlurY = y;
        win().Blurdo();
    }
};

// ---- Dragging the picture out ----------------------------------------------------

TEST_F(KeysBlurDrag, AnEmptyPressDragsTheWholeLinePictureAsDataAndFile)
{
    // The colour has to be set before the rebuild, which draws the marks; the pixel check at the
    // end looks for it.
    Ecolor[2] = RGB(200, 0, 0);
    win().SetUpTimeline();
    const QMimeData *seen = nullptr;
    QImage image;
    QList<QUrl> urls;
    // The image and the URLs are copied inside the hook because the drag data need not outlive it.
    // Afterwards the pointer serves just to tell that the hook ran.
    DragItem::setRunHook([&](const QMimeData &data) {
        seen = &data;
        image = qvariant_cast<QImage>(data.imageData());
        urls = data.urls();
    });
    // 334 is five pixels right of E2's mark and hits no record. The press then starts a drag, and
    // false says that nothing was selected.
    EXPECT_FALSE(win().CLine_MouseDown(334, eventY()));
    ASSERT_TRUE(seen);
    EXPECT_EQ(image.size(), QSize(win().PictureToGo->Width(), win().PictureToGo->Height()));
    ASSERT_EQ(urls.size(), 1);
    ASSERT_TRUE(urls[0].isLocalFile());
    // Opened after the press has returned, so the file must still exist once the drag is over.
    // Format and size are asked of the file itself, not taken from its name.
    QImageReader file(urls[0].toLocalFile());
    EXPECT_EQ(file.format(), QByteArray("png"));
    EXPECT_EQ(file.size(), image.size());
    // E2's mark is in the picture.
    EXPECT_EQ(image.pixelColor(329, win().eventplacement - 2), QColor(200, 0, 0));
}

TEST_F(KeysBlurDrag, AnAxisPressWhoseDateFailsSaysSoAndDragsNothing)
{
    bool dragged = false;
    DragItem::setRunHook([&](const QMimeData &) { dragged = true; });
    ParametersModule::setSecondsToDateStringFailureHook([](const ExtFloat &) { return true; });
    // The event band ends 4 pixels below the event placement, so 5 below it is the first pixel or
    // so of the axis, where a press asks for the date under the pointer.
    const bool taken = win().CLine_MouseDown(64, win().eventplacement + 5);
    // Cleared at once, since this class's teardown does not reset this hook.
    ParametersModule::setSecondsToDateStringFailureHook(nullptr);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("oops!  Lost that click, try again.")});
    EXPECT_FALSE(dragged);
    EXPECT_FALSE(taken);
    EXPECT_TRUE(win().PlacardLineplot->isHidden()) << "no readout";
}

TEST_F(KeysBlurDrag, TheMarksLeaveTheDraggedPictureOnlyWhileThePanelShows)
{
    // Minus one tells a drag that did not run from one that ran with no marks in the picture.
    int marksDuringDrag = -1;
    DragItem::setRunHook([&](const QMimeData &) { marksDuringDrag = win().Gline->Count(); });
    selectE2();
    ASSERT_EQ(win().Gline->Count(), 2);
    win().CLine_MouseDown(20, eventY()); // the margin
    EXPECT_EQ(marksDuringDrag, 0);
    EXPECT_EQ(win().Gline->Count(), 2) << "the marks come back after the drop";

    // The second press has to overwrite the 0 left by the first, so the 2 expected below also
    // shows that this drag ran.
    win().EditField1->hide();
    win().CLine_MouseDown(20, eventY());
    EXPECT_EQ(marksDuringDrag, 2) << "a hidden panel leaves the marks in the picture";
}

TEST_F(KeysBlurDrag, NoPictureForTheDragIsSaidAndNothingIsDragged)
{
    bool dragged = false;
    DragItem::setRunHook([&](const QMimeData &) { dragged = true; });
    selectE2();
    // Installed after the selection, so that the failure meets the drag's own picture. The hook
    // refuses every picture, whatever its size.
    Picture::setFailureHook([](int, int, int) { return true; });
    win().CLine_MouseDown(20, eventY());
    Picture::setFailureHook(nullptr);
    EXPECT_FALSE(dragged);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("no memory for drag picture")});
    EXPECT_EQ(win().Gline->Count(), 2) << "the marks come back all the same";

    // The failure hook is off by now, so it is the absent view picture that stops this drag. No
    // second message is expected.
    win().PictureToGo.reset(); // a view without its picture drags nothing, silently
    win().CLine_MouseDown(20, eventY());
    EXPECT_FALSE(dragged);
}

TEST_F(KeysBlurDrag, AnEmptyPressEndsAStampSelectionOnlyWhereThereAreStamps)
{
    // The selection text is set by hand while the line has no stamps, which tells apart a press
    // that clears it from one that leaves it alone.
    win().stampSelected = QStringLiteral("L9");
    win().CLine_MouseDown(334, eventY());
    EXPECT_EQ(win().stampSelected, QStringLiteral("L9")) << "no line stamps: left alone";
    win().stampAdd(true, std::make_shared<stamp>(20, 20, 140, 80, -1, -1, false, QStringLiteral("s"), false,
                                                 QString(), 14, 1, 120, 60, RGB(200, 0, 0), false, 1));
    // Selects the stamp just added, at index 0. The same empty press must now clear both the flag
    // and the text.
    win().stampSelect(true, 0);
    ASSERT_TRUE(win().stampisselected);
    win().CLine_MouseDown(334, eventY());
    EXPECT_FALSE(win().stampisselected);
    EXPECT_TRUE(win().stampSelected.isEmpty());
}

// ---- Keys --------------------------------------------------------------------------

TEST_F(KeysBlurDrag, WithThePanelHiddenOnlyUpAndDownAct)
{
    // Selecting E2 before hiding the panel leaves a current record behind, so a key that wrongly
    // acted would have something to step or open.
    selectE2();
    win().EditField1->hide();
    const int top = win().Top();
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right}) {
        EXPECT_FALSE(key({k}, QString()));
        EXPECT_EQ(win().myRecord, 2);
        EXPECT_EQ(win().Top(), top);
    }
    EXPECT_FALSE(Window1::Instance()->Visible()) << "Return opened nothing";
    // False comes back although the window moved: for the arrows the return value does not tell
    // whether the key did something.
    EXPECT_FALSE(key({Qt::Key_Down}, QString()));
    EXPECT_EQ(win().Top(), top + 10);
    // Two presses up from 10 below the start end 10 above it, so both directions move by the same
    // 10 pixels.
    key({Qt::Key_Up}, QString());
    key({Qt::Key_Up}, QString());
    EXPECT_EQ(win().Top(), top - 10);
}

TEST_F(KeysBlurDrag, TabAndDeleteStepThePanelArrowsMoveAndSizeIt)
{
    // With three events, Tab goes from 2 to 3, Shift+Tab wraps on to 1, and Backspace wraps back
    // from 1 to 3.
    selectE2();
    EXPECT_FALSE(key({Qt::Key_Tab}, QString()));
    EXPECT_EQ(win().myRecord, 3);
    EXPECT_FALSE(key({Qt::Key_Shift, Qt::Key_Tab}, QString())) << "Shift+Tab steps forward too";
    EXPECT_EQ(win().myRecord, 1);
    key({Qt::Key_Backspace}, QString());
    EXPECT_EQ(win().myRecord, 3);

    // A plain arrow moves the panel by 1 pixel and Shift+arrow sizes it by 5. The limit is tested
    // before the step, so a size can end beyond it: width 31 shrinks to 26 while 30 stays, and 399
    // grows to 404. Height 350 no longer grows.
    struct Case {
        std::initializer_list<Qt::Key> keys;
        QRect before, after;
    } cases[] = {
        {{Qt::Key_Left}, {100, 100, 31, 40}, {99, 100, 31, 40}},
        {{Qt::Key_Shift, Qt::Key_Left}, {100, 100, 31, 40}, {100, 100, 26, 40}},
        {{Qt::Key_Shift, Qt::Key_Left}, {100, 100, 30, 40}, {100, 100, 30, 40}},
        {{Qt::Key_Shift, Qt::Key_Right}, {100, 100, 399, 40}, {100, 100, 404, 40}},
        {{Qt::Key_Shift, Qt::Key_Down}, {100, 100, 50, 350}, {100, 100, 50, 350}},
        {{Qt::Key_Down}, {100, 100, 50, 40}, {100, 101, 50, 40}},
        {{Qt::Key_Shift, Qt::Key_Up}, {100, 100, 50, 21}, {100, 100, 50, 16}},
    };
    const int top = win().Top();
    for (const Case &c : cases) {
        // Every case sets its own geometry, so none depends on where the case before left the
        // panel.
        win().EditField1->setGeometry(c.before);
        EXPECT_FALSE(key(c.keys, QString()));
        EXPECT_EQ(win().EditField1->geometry(), c.after) << c.before.width() << "x" << c.before.height();
    }
    EXPECT_EQ(win().Top(), top) << "the window stays while the panel shows";
}

TEST_F(KeysBlurDrag, ReturnOpensThePanelsRecordOrWithOptionItsListRow)
{
    Window1 *editor = Window1::Instance();
    editor->Hide();
    // Created but not shown, so that showing it is left to the key. It is closed at the end of the
    // test, and the next test relies on finding no list open.
    auto *list = new Window3;
    selectE2();
    EXPECT_FALSE(key({Qt::Key_Alt, Qt::Key_Return}, QString()));
    EXPECT_EQ(list->Windex, 0);
    EXPECT_TRUE(list->subIsShowing);
    EXPECT_TRUE(list->Visible());
    EXPECT_FALSE(list->MessageFrom) << "the list's activation took the request";
    ASSERT_EQ(list->ListBox1()->SelCount(), 1);
    EXPECT_EQ(list->recordOfRow(list->ListBox1()->ListIndex()), 2) << "the row of the event";
    EXPECT_FALSE(editor->Visible());

    // Undoes what Option+Return left on the list, so that the checks after plain Return see that
    // key's effect alone.
    list->Hide();
    list->AV = 0;
    list->subIsShowing = false;
    key({Qt::Key_Return}, QString());
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(TheRecordToEdit, 2);
    EXPECT_EQ(list->AV, 1) << "the list is told the row";
    EXPECT_FALSE(list->Visible());
    EXPECT_FALSE(list->subIsShowing);

    // A record that is no longer in the time order opens nothing.
    editor->Hide();
    // Position 2 now repeats record 3, so a search of the time order for record 2 finds no row to
    // open.
    Esorted[2] = 3;
    key({Qt::Key_Return}, QString());
    EXPECT_FALSE(editor->Visible());
    list->Close();
}

// The list need not be open: Option+Return makes it, shown at the row.
TEST_F(KeysBlurDrag, OptionReturnShowsAListThatWasNotOpen)
{
    // The span case needs its y as much as its x: 150 lies in both A (37 to 155) and B (89 to
    // 235). The level rows stand 6 and 19 pixels down the span band, and 13 + 6 picks the second.
    struct Case {
        const char *what;
        bool event;
        int x, y;
        int record;
    } cases[] = {
        {"event", true, 329, eventY(), 2},
        {"span", false, 150, win().spanplacement + 13 + 6, 2}, // B, on the second level
    };
    for (const Case &c : cases) {
        // Checked on each pass, so it also proves that closing the list at the end of the pass
        // before made it unfindable.
        ASSERT_EQ(Window3::Find(), nullptr) << c.what;
        ASSERT_EQ(SpanList::Find(), nullptr) << c.what;
        ASSERT_TRUE(win().CLine_MouseDown(c.x, c.y)) << c.what;
        EXPECT_FALSE(key({Qt::Key_Alt, Qt::Key_Return}, QString()));
        // The two lists are brought to their common base, so that one set of checks serves events
        // and spans.
        RecordList *list = c.event ? static_cast<RecordList *>(Window3::Find())
                                   : static_cast<RecordList *>(SpanList::Find());
        ASSERT_NE(list, nullptr) << c.what;
        EXPECT_TRUE(list->Visible()) << c.what;
        ASSERT_EQ(list->ListBox1()->SelCount(), 1) << c.what;
        EXPECT_EQ(list->recordOfRow(list->ListBox1()->ListIndex()), c.record) << c.what;
        list->Close();
    }
}

TEST_F(KeysBlurDrag, ReturnOnANoteOpensTheNotesWindowOnIt)
{
    notenames = {QString(), QStringLiteral("n1"), QStringLiteral("n2")};
    filenotes = {QString(), QStringLiteral("one"), QStringLiteral("two")};
    // The panel is shown by hand because Return does nothing while it is hidden. The note tables
    // count from one, so index 2 is "n2".
    win().EditField1->show();
    win().mytype = QStringLiteral("N");
    win().thenoteindex = 2;
    int edited = 0;
    // Stands in for the user at the modal window. The result stays 0 if no window opens and
    // becomes -1 if it opens without editing, so 2 proves both that it opened and on which note.
    Window::setModalHook([&](Window *w) {
        auto *notes = dynamic_cast<Wnotes *>(w);
        ASSERT_TRUE(notes);
        edited = notes->isanedit ? notes->theedit : -1;
        notes->Hide();
    });
    key({Qt::Key_Return}, QString());
    EXPECT_EQ(edited, 2);
}

TEST_F(KeysBlurDrag, CommandWClosesOneLayerAPressThenHidesTheWindow)
{
    win().Show();
    selectE2();
    win().EditField2->show();
    win().LBblur->show();
    // Asks for the widgets' own hidden state rather than their visibility, which Qt also reports
    // as false when a parent is hidden. The window is asked separately.
    auto shown = [&] {
        return std::tuple(!win().LBblur->isHidden(), !win().EditField2->isHidden(), !win().EditField1->isHidden(),
                          win().Visible());
    };
    // The layers go from the top down, one for each press: the near-pointer list, the second
    // field, the panel, then the window itself.
    EXPECT_TRUE(key({Qt::Key_Control, Qt::Key_W}, QStringLiteral("w")));
    EXPECT_EQ(shown(), std::tuple(false, true, true, true));
    EXPECT_TRUE(key({Qt::Key_Control, Qt::Key_W}, QStringLiteral("w")));
    EXPECT_EQ(shown(), std::tuple(false, false, true, true));
    win().LinkedSandE = true;
    // Ctrl+Shift+W is also "CLOSE WINDOW", whose shortcut the held keys
    // would fire: only the window's own key handling is tested here.
    MenuDispatcher::addAppMenuHandler(QStringLiteral("wfrontclose"), [] { return false; });
    EXPECT_TRUE(key({Qt::Key_Control, Qt::Key_Shift, Qt::Key_W}, QStringLiteral("W")));
    EXPECT_EQ(shown(), std::tuple(false, false, false, true));
    EXPECT_EQ(win().Gline->Count(), 0) << "the selection marks go with the panel";
    EXPECT_FALSE(win().LinkedSandE);
    EXPECT_TRUE(key({Qt::Key_Control, Qt::Key_W}, QStringLiteral("w")));
    EXPECT_EQ(shown(), std::tuple(false, false, false, false));
    // The last press hides the window but does not close it, so it can be shown again.
    EXPECT_FALSE(win().isClosed());
    EXPECT_FALSE(key({Qt::Key_W}, QStringLiteral("w"))) << "w alone is no command";
}

// ---- Records near the pointer -----------------------------------------------------

TEST_F(KeysBlurDrag, TheBlurListGathersTheMarksWithinTheSeekRange)
{
    // Around 100 the range counts at both ends: 2 takes 98 and 102, 1 takes neither, and 5 reaches
    // 105 as well. The mark at 50 stays out throughout.
    drawnMarks({50, 98, 102, 105});
    struct Case {
        int range;
        QStringList rows;
        bool shown;
    } cases[] = {
        {2, {"E2@2", "E3@3"}, true},
        {1, {}, false},
        {5, {"E2@2", "E3@3", "E4@4"}, true},
    };
    // The fixture has three events, so the fourth mark needs a name of its own to be listed.
    Ename[4] = QStringLiteral("E4");
    for (const Case &c : cases) {
        ParametersModule::BlurSeekRange = c.range;
        blurAt(100, 10);
        EXPECT_EQ(rows(*win().LBblur), c.rows) << c.range;
        EXPECT_EQ(!win().LBblur->isHidden(), c.shown) << c.range;
        EXPECT_EQ(win().blurIsSpan, false);
    }
    // From 102 a range of 1 reaches 101 to 103, which holds one mark. The list is filled before
    // its length decides whether it shows.
    ParametersModule::BlurSeekRange = 1;
    blurAt(102, 10);
    EXPECT_EQ(rows(*win().LBblur), QStringList{"E3@3"}) << "one row shows no list";
    EXPECT_TRUE(win().LBblur->isHidden());

    // Marks beyond the drawn count are left overs of an earlier drawing.
    ParametersModule::BlurSeekRange = 2;
    drawnMarks({98, 99, 101});
    // Three marks are in the table and all lie within 2 of 100, but the count now admits the first
    // alone.
    win().a1eventpoints[0] = 1;
    blurAt(100, 10);
    EXPECT_EQ(rows(*win().LBblur), QStringList{"E1@1"});
}

TEST_F(KeysBlurDrag, TheBlurListOfSpansHoldsThoseThatCoverTheLowEnd)
{
    // The low end is 100 - 2 = 98. A starts at 99 and is left out although it covers the pointer;
    // B starts at 98 and is in; C ends at 98 and is in although it stops short of the pointer.
    win().printedspans = {3, 1, 2, 3};
    win().a1spanpoints1 = {0, 99, 98, 60};
    win().a1spanpoints2 = {0, 150, 150, 98};
    const int spans = win().Eventheight + win().axisheight + 5;
    blurAt(100, spans);
    EXPECT_EQ(rows(*win().LBblur), QStringList({"B@2", "C@3"}));
    EXPECT_TRUE(win().blurIsSpan);
    EXPECT_EQ(win().LBblur->y(), win().Eventheight + win().axisheight + 20);

    // Over the axis the list empties and stays as it was.
    ASSERT_FALSE(win().LBblur->isHidden());
    blurAt(100, win().Eventheight + 3);
    EXPECT_EQ(win().LBblur->ListCount(), 0);
    EXPECT_FALSE(win().LBblur->isHidden());
}

TEST_F(KeysBlurDrag, TheBlurListStaysInsideTheCanvas)
{
    // The marks come in groups of at least two around each pointer place tested, because a single
    // row would not show the list.
    drawnMarks({8, 10, 12, 328, 330, 640, 642});
    const int width = win().LBblur->width();
    struct Case {
        int x, left;
    } cases[] = {{10, 0}, {641, win().CLine->width() - width}, {329, 329 - width / 2}};
    // Centred on 10 the list would begin left of the canvas, and on 641 it would run past the
    // right edge, so it is held at the edges. At 329 it stays centred.
    for (const Case &c : cases) {
        blurAt(c.x, 10);
        EXPECT_EQ(win().LBblur->x(), c.left) << c.x;
        EXPECT_EQ(win().LBblur->y(), 5);
    }
}

TEST_F(KeysBlurDrag, SpaceListsTheRecordsUnderThePointerOnlyAtStretchOne)
{
    // A fourth event an hour after E2 is drawn on E2's mark.
    Ecount = 4;
    Ename[4] = QStringLiteral("E2b");
    Estring[4] = QStringLiteral("2001,02,15,10,00,00");
    ESeconds[4] = ParametersModule::GetSeconds(Estring[4]);
    // Record 4 takes position 3, ahead of E3. An hour cannot be told from E2 on screen, since a
    // pixel here is about 3.6 hours wide.
    Esorted = {0, 1, 2, 4, 3};
    win().SetUpTimeline();
    // The mouse move leaves the pointer place that the space key uses later. 330 is one pixel off
    // the shared mark, within the seek range.
    win().CLine_MouseMove(330, win().Eventheight - 10);
    win().imageMultiply = 2;
    EXPECT_FALSE(key({Qt::Key_Space}, QStringLiteral(" ")));
    EXPECT_EQ(win().LBblur->ListCount(), 0);
    win().imageMultiply = 1;
    key({Qt::Key_Space}, QStringLiteral(" "));
    EXPECT_EQ(rows(*win().LBblur), QStringList({"E2@2", "E2b@3"}));
    EXPECT_FALSE(win().LBblur->isHidden());
    keepShot(win(), QStringLiteral("blur-list"));

    // A double-click on a row selects its record through the step.
    win().LBblur->setListIndex(1);
    win().LBblur_DoubleClick();
    EXPECT_EQ(std::tuple(win().mytype, win().myRecord, win().tabrecord), std::tuple(QString("E"), 3, 3));
    EXPECT_FALSE(win().EditField1->isHidden());
}

TEST_F(KeysBlurDrag, DoubleClickingTheFirstRowWrapsToPositionOne)
{
    drawnMarks({98, 100, 300});
    blurAt(99, 10);
    win().LBblur->setListIndex(-1);
    win().LBblur_DoubleClick();
    EXPECT_TRUE(win().EditField1->isHidden()) << "no row chosen: nothing";
    // The first row holds position 1, which stepping forward reaches by wrapping round from the
    // last event.
    win().LBblur->setListIndex(0);
    win().LBblur_DoubleClick();
    EXPECT_EQ(std::tuple(win().mytype, win().myRecord), std::tuple(QString("E"), 1));
    EXPECT_EQ(win().GELstr->Text, QStringLiteral("E1"));
}

TEST_F(KeysBlurDrag, TheContextualMenuSetsTheSeekRangeForTheNextList)
{
    // From 100, a range of 2 takes 99 and 100, while 4 also takes 103 and 104. The list's length
    // thus tells which range was used.
    drawnMarks({99, 100, 103, 104});
    blurAt(100, 10);
    ASSERT_FALSE(win().LBblur->isHidden());
    MenuItem base;
    const QPoint onList = win().LBblur->geometry().center();
    ASSERT_TRUE(win().Event_ConstructContextualMenu(&base, onList.x(), onList.y()));
    ASSERT_EQ(base.Count(), 7);
    EXPECT_EQ(base.Item(0)->Text(), QStringLiteral("Blur Seek Range (\u00b1pixels)"));
    EXPECT_TRUE(base.Item(3)->Checked());
    EXPECT_FALSE(base.Item(2)->Checked());
    // The title and the line still answer true: the action counts as handled even where it sets no
    // range.
    for (int i : {0, 1})
        EXPECT_TRUE(win().Event_ContextualMenuAction(base.Item(i)));
    EXPECT_EQ(ParametersModule::BlurSeekRange, 2) << "the title and the line change nothing";
    // The choices follow the title and the line, so an item's range is its index less one: item 3
    // is 2 and item 5 is 4.
    EXPECT_TRUE(win().Event_ContextualMenuAction(base.Item(5)));
    EXPECT_EQ(ParametersModule::BlurSeekRange, 4);
    EXPECT_EQ(win().LBblur->ListCount(), 2) << "the open list stays";
    blurAt(100, 10);
    EXPECT_EQ(win().LBblur->ListCount(), 4);

    MenuItem elsewhere;
    EXPECT_FALSE(win().Event_ConstructContextualMenu(&elsewhere, 5, 5));
    EXPECT_EQ(elsewhere.Count(), 0);
}
