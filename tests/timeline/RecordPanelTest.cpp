// The record panel under the mouse, the statistics it shows, the picture
// command, and the legend and size readout placards.

#include "TimelineFixture.h"

#include "model/RecordsModule_menus.h"
#include "picture/NewGraph.h"
#include "platform/Keyboard.h"
#include "platform/Placard.h"
#include "platform/TextArea.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

// Drives a main timeline window through its own mouse handlers, key events and menu actions, then
// reads back the panel's frame and text, the window's fields and the module-level values those
// calls change. One fixture places the panel at a fixed rectangle, which the pressed points are
// worked out from. The other leaves the panel unplaced, so that its first showing can be tested. A
// drag is a press, any number of moves and a release, and the press decides what the moves do.
class RecordPanel : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        buildMain();
        // Left 106, top 180, right 306 and bottom 260; the coordinates in the tests depend on
        // these numbers.
        panel().setGeometry(106, 180, 200, 80);
        panel().show();
    }
    void TearDown() override
    {
        // Held modifiers are static keyboard state and would carry over into the next test.
        Keyboard::releaseAll();
        TimelineFixture::TearDown();
    }
    TextArea &panel() { return *main().EditField1; }
    QRect frame() { return panel().geometry(); }
};

TEST_F(RecordPanel, APressOnTheBorderIsNotOnThePanel)
{
    NewTimelineW &w = main();
    // One point on each side of the frame. The right and bottom are left plus width, 106 + 200 =
    // 306, and top plus height, 180 + 80 = 260. A hit has to lie strictly between the sides, so
    // 107,181 is the first point inside the top left corner.
    const QPoint borders[] = {{106, 220}, {306, 220}, {200, 180}, {200, 260}};
    for (QPoint p : borders)
        EXPECT_FALSE(w.Event_MouseDown(p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_TRUE(w.Event_MouseDown(107, 181));
    panel().hide();
    EXPECT_FALSE(w.Event_MouseDown(200, 220)) << "a hidden panel takes nothing";
}

TEST_F(RecordPanel, TheUpperHalfMovesTheLowerHalfSizes)
{
    NewTimelineW &w = main();
    struct Case {
        int height, y;
        // At height 80 the middle is 180 + 40 = 220, and that row still moves. At height 81 it is
        // 220.5, so the split again falls between 220 and 221.
        bool moves;
    } cases[] = {{80, 220, true}, {80, 221, false}, {81, 220, true}, {81, 221, false}};
    for (const Case &c : cases) {
        panel().setGeometry(106, 180, 200, c.height);
        ASSERT_TRUE(w.Event_MouseDown(150, c.y));
        EXPECT_EQ(w.a1ismoveme, c.moves) << c.height << " at " << c.y;
        // Ends the drag before the next case sets a new frame and presses again.
        w.Event_MouseUp(150, c.y);
    }
}

TEST_F(RecordPanel, DraggingMovesOrSizesThePanel)
{
    NewTimelineW &w = main();
    // Row 250 is below the middle, 220, so this drag sizes the panel.
    ASSERT_TRUE(w.Event_MouseDown(150, 250));
    EXPECT_FALSE(panel().isEnabled());
    // The size runs from the panel's corner to the pointer: 110 - 106 = 4 wide and 185 - 180 = 5
    // high, both under the minimum.
    w.Event_MouseDrag(110, 185);
    EXPECT_EQ(frame(), QRect(106, 180, 23, 12)) << "never narrower than 23 nor lower than 12";
    // 200 - 106 = 94 and 300 - 180 = 120; where the press was made plays no part.
    w.Event_MouseDrag(200, 300);
    EXPECT_EQ(frame(), QRect(106, 180, 94, 120));
    EXPECT_EQ(GraphicsModule::zzeditfieldwidth, 94);
    w.Event_MouseUp(200, 300);

    // The panel is now 120 high with its middle at 240, so row 190 is in the upper half and moves
    // it.
    ASSERT_TRUE(w.Event_MouseDown(150, 190));
    w.Event_MouseDrag(160, 195);
    EXPECT_EQ(frame().topLeft(), QPoint(160, 195)) << "the corner goes to the pointer";
    EXPECT_EQ(GraphicsModule::zzeditfieldleft, 160);
    EXPECT_EQ(GraphicsModule::zzeditfieldtop, 195);
    w.Event_MouseUp(160, 195);
}

TEST_F(RecordPanel, TheScrollBarEdgeEnablesThePanelAndTheCommandKeyStartsNoDrag)
{
    NewTimelineW &w = main();
    // 6 pixels from the right side, 306, the press is left to the panel, which stays enabled so
    // that its scroll bar can work. At 293, 13 pixels from the side, the press starts a drag and
    // disables the panel.
    EXPECT_FALSE(w.Event_MouseDown(300, 200));
    EXPECT_TRUE(panel().isEnabled());
    EXPECT_TRUE(w.Event_MouseDown(293, 200));
    EXPECT_FALSE(panel().isEnabled());
    w.Event_MouseUp(293, 200);
    holdModifiers(Qt::ControlModifier);
    EXPECT_FALSE(w.Event_MouseDown(150, 200));
}

TEST_F(RecordPanel, ThePressAtTheLeftOfTheEventsShowsTheStatistics)
{
    NewTimelineW &w = main();
    // The statistics' first line shows this name; it is set by hand because this test opens no
    // document.
    App::fname = QStringLiteral("f.zorv");
    const int y = w.Eventheight - 10;
    w.Lineleft = -5;
    w.Event_MouseDown(10, y);
    EXPECT_EQ(frame().topLeft(), QPoint(106, 180)) << "only while the line is scrolled to its start";
    w.Lineleft = 0;
    // The area that reacts lies strictly between 0 and marginL across, and between Eventheight -
    // 50 and Eventheight down. Each point here is on one of those limits, and an unmoved panel
    // shows that the press was ignored.
    for (QPoint p : {QPoint(0, y), QPoint(w.marginL, y), QPoint(10, w.Eventheight), QPoint(10, w.Eventheight - 50)}) {
        w.Event_MouseDown(p.x(), p.y());
        EXPECT_EQ(frame().topLeft(), QPoint(106, 180)) << p.x() << "," << p.y();
    }
    panel().hide();
    w.Event_MouseDown(10, y);
    EXPECT_TRUE(!panel().isHidden());
    EXPECT_EQ(frame().topLeft(), QPoint(12, 10));
    EXPECT_TRUE(panel().Text().startsWith(QStringLiteral("File: f.zorv\n"))) << panel().Text().left(40).toStdString();
    EXPECT_EQ(w.mytype, QStringLiteral("I"));

    // A selection away from the start, so that the press on the panel has both a selection to
    // clear and a cursor to send back to 0.
    QTextCursor c = panel().textCursor();
    c.setPosition(3);
    c.setPosition(9, QTextCursor::KeepAnchor);
    panel().setTextCursor(c);
    ASSERT_TRUE(w.Event_MouseDown(50, 20));
    w.Event_MouseUp(50, 20);
    EXPECT_FALSE(panel().textCursor().hasSelection());
    EXPECT_EQ(panel().textCursor().position(), 0);
}

TEST_F(RecordPanel, StatisticsNameTheFileAndTheWindow)
{
    openFixtureDocument();
    NewTimelineW &w = main();
    panel().verticalScrollBar()->setValue(panel().verticalScrollBar()->maximum());
    w._TimeLineStats_Action();
    const QStringList lines = panel().Text().split(QLatin1Char('\n'));
    // Splitting keeps an empty piece after a final newline, so ten pieces with text in the last
    // one also mean that the text does not end in a newline.
    ASSERT_EQ(lines.size(), 10) << panel().Text().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("File: f.zorv  (main: f.zorv)"));
    EXPECT_TRUE(lines.contains(QStringLiteral("number of overlaping spans = 1")));
    EXPECT_EQ(lines[9], QStringLiteral("Axis Hash Marks are in units of DAYS"));
    EXPECT_EQ(frame().topLeft(), QPoint(0, 0));
    EXPECT_EQ(panel().verticalScrollBar()->value(), 0);
    keepShot(w, QStringLiteral("timeline-statistics"));

    NewTimelineW *sub = RecordsModule::appendSubTimeline();
    sub->setSize(654, 314);
    sub->DoNotDoDialog = true;
    sub->Wakemeup(w.W_tlstart, w.W_tlend, false, QStringLiteral("sub: part"));
    sub->_TimeLineStats_Action();
    EXPECT_TRUE(sub->EditField1->Text().startsWith(QStringLiteral("File: f.zorv  (sub: part)\n")));
    sub->Close();
}

// A window whose record panel has never shown.
class StatsPanel : public TimelineFixture {
protected:
    void pressCommandI()
    {
        // The modifier travels in the event itself, so no key has to be held. The event loop runs
        // afterwards to let posted layout work finish before sizes are read.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_I, Qt::ControlModifier, QStringLiteral("i"));
        QApplication::sendEvent(&main(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_I, Qt::ControlModifier, QStringLiteral("i"));
        QApplication::sendEvent(&main(), &release);
        QCoreApplication::processEvents();
    }
    // Every line of the text on one line of the panel, none scrolled out.
    static void expectWhole(TextArea &panel, const char *when)
    {
        // A scroll range of 0 shows only that the text fits in height; a wrapped line could still
        // fit, so the lines of each block are counted as well.
        EXPECT_EQ(panel.verticalScrollBar()->maximum(), 0) << when << ": lines are cut";
        for (QTextBlock b = panel.document()->begin(); b.isValid(); b = b.next())
            EXPECT_EQ(b.layout()->lineCount(), 1) << when << ": wrapped: " << b.text().toStdString();
    }
};

TEST_F(StatsPanel, TheFirstShowingTakesTheSizeItsTextNeedsAsLaterOnes)
{
    buildMain();
    main().Show();
    TextArea &panel = *main().EditField1;
    // The panel last showed a record whose text needed its scroll bar.
    panel.setText(QStringLiteral("a record's long text ").repeated(40));
    panel.show();
    QCoreApplication::processEvents();
    // Without a visible bar the test would prove nothing: the bar narrows the text area, and a
    // size worked out against that leftover state could differ from the later one.
    ASSERT_TRUE(panel.verticalScrollBar()->isVisible());
    panel.hide();
    pressCommandI();
    ASSERT_FALSE(panel.isHidden());
    const QSize first = panel.size();
    expectWhole(panel, "first showing");
    pressCommandI();
    ASSERT_TRUE(panel.isHidden()) << "the command hides what it showed";
    pressCommandI();
    ASSERT_FALSE(panel.isHidden());
    EXPECT_EQ(panel.size(), first);
    expectWhole(panel, "second showing");
}

TEST_F(RecordPanel, EachPictureCommandRegistersANewPictureWindow)
{
    using RecordsModule::w_LinePics;
    NewTimelineW &w = main();
    // The new windows' indexes are checked from 0, and this count is module-level state.
    RecordsModule::w_LinePicsCount = 0;
    w._Timelinepicture_Action();
    ASSERT_EQ(w_LinePics.size(), 1u);
    // Kept because the second command overwrites the window's value. The comparison further down
    // is strict, so two commands in quick succession still need different values.
    const std::int64_t first = w.thepicticks;
    EXPECT_EQ(w_LinePics[0]->index, 0);
    EXPECT_EQ(w_LinePics[0]->thepicticks, first);
    EXPECT_FALSE(w_LinePics[0]->my911);
    w._Timelinepicture_Action();
    ASSERT_EQ(w_LinePics.size(), 2u);
    EXPECT_EQ(w_LinePics[1]->index, 1);
    EXPECT_GT(w.thepicticks, first) << "the first picture's source is now lost";
    EXPECT_EQ(RecordsModule::w_LinePicsCount, 2);
}

TEST_F(RecordPanel, LegendAndSizeReadoutComeAndGoWhole)
{
    NewTimelineW &w = main();
    w.Show(); // the resize of its first showing is over before the readout is asked for
    QCoreApplication::processEvents();
    Placard &legend = *w.theLegend[0], &readout = *w.theLegend[1];
    w.Event_EnableMenuItems();
    EXPECT_FALSE(deref(ShowLegendmenuitem()).Visible()) << "no year label was shortened";
    // A million years: the year labels no longer fit and are shortened.
    setRange(w, QStringLiteral("-1000000,01,01,00,00,00"), QStringLiteral("1000000,01,01,00,00,00"));
    w.setTitle(QStringLiteral("far"));
    w.SetUpTimeline();
    ASSERT_TRUE(w.showlegend);
    w.Event_EnableMenuItems();
    EXPECT_TRUE(deref(ShowLegendmenuitem()).Visible());

    w._showlegendmenuitem_Action();
    EXPECT_TRUE(!legend.isHidden());
    // The second showing has to land here again, which catches a placement that drifts with each
    // showing.
    const QRect place = legend.geometry();
    w.theLegend_MouseDown(0, 5, 5);
    EXPECT_FALSE(!legend.isHidden());
    w._showlegendmenuitem_Action();
    EXPECT_EQ(legend.geometry(), place);
    EXPECT_EQ(w.StaticText1[7]->text(), QStringLiteral("Legend (Red digits on Axis = BC)"));
    EXPECT_TRUE(w.StaticText1[7]->alignment() & Qt::AlignHCenter);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(w.StaticText1[std::size_t(i)]->alignment() & Qt::AlignLeft) << i;
    for (QLabel *caption : w.St1)
        EXPECT_FALSE(caption->isVisibleTo(&w)) << "never on the legend";

    MenuItem &check = deref(CheckResizing());
    // The action is called directly, so the starting check state is set here. From then on check
    // and readout can disagree: showing checks the item, a click hides the readout but leaves the
    // check, the next command only clears it, and the one after shows the readout again.
    check.setChecked(false);
    w._checkResizing_Action();
    EXPECT_TRUE(!readout.isHidden());
    for (QLabel *caption : w.St1)
        EXPECT_TRUE(caption->isVisibleTo(&w));
    w.theLegend_MouseDown(1, 5, 5);
    EXPECT_FALSE(!readout.isHidden());
    for (QLabel *caption : w.St1)
        EXPECT_FALSE(caption->isVisibleTo(&w));
    EXPECT_TRUE(check.Checked());
    w._checkResizing_Action();
    EXPECT_FALSE(!readout.isHidden()) << "the next choice only unchecks";
    EXPECT_FALSE(check.Checked());
    w._checkResizing_Action();
    EXPECT_TRUE(!readout.isHidden());
    w._showlegendmenuitem_Action();
    keepShot(w, QStringLiteral("timeline-legend-readout"));
}
