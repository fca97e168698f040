// The timeline window's small commands, the axis drawn again after the
// picker or new thresholds, and stamps chosen with the pointer.

#include "TimelineFixture.h"

#include "app/Menu.h"
#include "app/WHelp.h"
#include "lists/WSpanCompare.h"
#include "lists/Window3.h"
#include "model/RecordsModule_menus.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/Picture.h"
#include "platform/PopupMenu.h"
#include "platform/ScrollBar.h"
#include "platform/Slider.h"
#include "platform/TextArea.h"
#include "timeline/WAxisParameters.h"
#include "timeline/WaxisPicker.h"
#include "timeline/Werasestamp.h"
#include "timeline/Wnotes.h"
#include "timeline/stamp.h"

#include <QTextEdit>

namespace {

// The box is 60 by 30, and the same size is given again as the stamp's own width and height. The
// magnification of 1 is the stretch the window has in these tests; a stamp made at another stretch
// is not found by a press.
std::shared_ptr<stamp> placedStamp(int left, int top, int magnification = 1)
{
    return std::make_shared<stamp>(left, top, left + 60, top + 30, -1, -1, false, QStringLiteral("s"), false,
                                   QString(), 12, magnification, 60, 30, RGB(0, 0, 0), false, 1);
}

} // namespace

class WindowCommands : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        openFixtureDocument(); // "main: f.zorv" over the extent, unit days
        win().Show();
        // The records and stamps are pressed at fixed points, and the text panel could lie over
        // them.
        win().EditField1->hide(); // no panel over the presses
    }
    void TearDown() override
    {
        // An ASSERT can end a test while its hook is still set. Left in place, it would answer the
        // modal windows of later tests.
        Window::setModalHook(nullptr);
        TimelineFixture::TearDown();
    }
    NewTimelineW &win() { return main(); }
    // A second timeline window over the same range, in front.
    NewTimelineW &subWindow()
    {
        NewTimelineW *w = RecordsModule::appendSubTimeline();
        // Set before Wakemeup, which would otherwise show the settings sheet and wait for an
        // answer that no hook gives.
        w->DoNotDoDialog = true;
        w->isnewfile = true;
        w->Wakemeup(ParametersModule::TLStart, ParametersModule::TLEnd, false, QStringLiteral("sub: 1"));
        w->Show();
        // Activating comes after Show, so that this window is in front and the menu commands
        // chosen next go to it.
        w->systemActivated();
        return *w;
    }
    // The modal window the command shows, of class W, handed to act and
    // then closed if it is still open.
    template <class W> void whenShown(std::function<void(W &)> act)
    {
        // The hook has to be set before the command, which shows its window and waits for it. It
        // keeps its own copy of act and stays until it is replaced or TearDown removes it, so it
        // answers each later modal window too. W cannot be worked out from a lambda and must be
        // named in the call.
        Window::setModalHook([act](Window *modal) {
            auto *w = dynamic_cast<W *>(modal);
            ASSERT_NE(w, nullptr);
            act(*w);
            if (!w->isClosed())
                w->Close();
        });
    }
};

// The window's list command ends the command: the application's would
// list the whole document instead.
TEST_F(WindowCommands, TheListCommandsOfASubWindowListItsRecords)
{
    NewTimelineW &sub = subWindow();
    ASSERT_EQ(sub.index, 1);
    // The command goes to the front window first, so the test has no meaning unless the sub-window
    // is in front.
    ASSERT_EQ(Window::FrontVisibleWindow(), &sub);
    MenuDispatcher::choose(WindowsEventList());
    EXPECT_EQ(Window3::Instance()->Windex, 1);
    // Calls the application's handler directly to show what it would have left behind: -1 stands
    // for the whole document, where the menu command gave the window's own index 1.
    App::_WindowsEventList_Action();
    EXPECT_EQ(Window3::Instance()->Windex, -1);
}

TEST_F(WindowCommands, TheScrollBarItemFollowsItsOwnTextNotTheWindowsBar)
{
    NewTimelineW &a = win();
    // The two windows share one menu item, and its text decides what the command does. Here it
    // says Hide, so a's bar is hidden and disabled and the text turns to Show.
    a.ScrollBar2->show();
    MenuItem &item = deref(OptionsHideScrollbar());
    ASSERT_EQ(item.Text(), QStringLiteral("Hide Scroll bar"));
    EXPECT_FALSE(a._OptionsHideScrollbar_Action());
    EXPECT_TRUE(a.ScrollBar2->isHidden());
    EXPECT_FALSE(a.ScrollBar2->isEnabled());
    EXPECT_EQ(item.Text(), QStringLiteral("Show Scroll Bar"));

    NewTimelineW &b = subWindow();
    b.ScrollBar2->show();
    // b's bar is visible, but the item still says Show from the step before. The command therefore
    // shows the bar, which changes nothing, and turns the text back to Hide.
    b._OptionsHideScrollbar_Action();
    EXPECT_FALSE(b.ScrollBar2->isHidden());
    EXPECT_EQ(item.Text(), QStringLiteral("Hide Scroll bar"));

    // The text is compared without regard to case: the capitals still mean Hide, and the command
    // puts back its own spelling afterwards.
    item.setText(QStringLiteral("HIDE SCROLL BAR"));
    b._OptionsHideScrollbar_Action();
    EXPECT_TRUE(b.ScrollBar2->isHidden());
    EXPECT_EQ(item.Text(), QStringLiteral("Show Scroll Bar"));
}

TEST_F(WindowCommands, ANoteShowsInThePanelAsItsNameALineEndAndItsText)
{
    // A stored note separates its lines with a carriage return, which the panel shows as a line
    // feed: "plans" and "go\rstay" become "plans\ngo\nstay". A note without text still gets the
    // line end after its name.
    RecordsModule::notenames = {QStringLiteral("plans"), QStringLiteral("empty")};
    RecordsModule::filenotes = {QStringLiteral("go\rstay"), QString()};
    struct Case {
        int index;
        const char *panel;
    } cases[] = {{0, "plans\ngo\nstay"}, {1, "empty\n"}};
    for (const Case &c : cases) {
        EXPECT_FALSE(win()._thenotes_Action(c.index));
        EXPECT_EQ(win().EditField1->toPlainText(), QString::fromLatin1(c.panel));
        // mytype and thenoteindex record what the panel is showing: N for a note, and which one.
        EXPECT_EQ(win().mytype, QStringLiteral("N"));
        EXPECT_EQ(win().thenoteindex, c.index);
        EXPECT_FALSE(win().EditField1->isHidden());
    }
}

// The note's item hides the note it showed; another note's item shows that
// note in its place, and the stats item the statistics.
TEST_F(WindowCommands, ANoteIsHiddenByTheItemThatShowedIt)
{
    // The menu items of the old notes are erased before the names change, and UpdateNoteList then
    // builds items for the new ones.
    RecordsModule::EraseNoteList();
    RecordsModule::notenames = {QStringLiteral("plans"), QStringLiteral("trips")};
    RecordsModule::filenotes = {QStringLiteral("go"), QStringLiteral("stay")};
    RecordsModule::UpdateNoteList();
    win().Show();
    TextArea &panel = *win().EditField1;
    // The table holds pointers to menu items, so it is built after UpdateNoteList. The steps
    // depend on each other: choosing a note twice running hides it, while choosing another item in
    // between swaps the contents and leaves the panel open. For a hidden panel the starts value is
    // not looked at.
    struct Step {
        MenuItem *item;
        bool shown;
        const char *starts;
    } steps[] = {
        {::thenotes(0), true, "plans"}, {::thenotes(0), false, ""},   {::thenotes(0), true, "plans"},
        {::thenotes(1), true, "trips"}, {::thenotes(1), false, ""},   {::thenotes(1), true, "trips"},
        {TimeLinestats(), true, "File: "}, {::thenotes(1), true, "trips"},
    };
    for (const Step &s : steps) {
        ASSERT_TRUE(s.item);
        MenuDispatcher::choose(s.item);
        EXPECT_EQ(!panel.isHidden(), s.shown) << s.item->Text().toStdString();
        if (s.shown) {
            EXPECT_TRUE(panel.toPlainText().startsWith(QString::fromLatin1(s.starts))) << s.item->Text().toStdString();
        }
    }
}

TEST_F(WindowCommands, MakeANoteReArmsTheNotesWindowForANewNote)
{
    // There is one notes window for the whole program, so the state of an earlier edit would still
    // be there when the command is given. These flags imitate that.
    Wnotes *notes = Wnotes::Instance();
    notes->isanedit = true;
    notes->holdthecontent = true;
    EXPECT_FALSE(win()._makeanote_Action());
    EXPECT_FALSE(notes->isanedit);
    EXPECT_TRUE(notes->Visible());
    EXPECT_EQ(notes->Title(), QStringLiteral("Notes"));
}

TEST_F(WindowCommands, HelpAndTheSpanSizeGraphAreTitledForTheWindow)
{
    EXPECT_FALSE(win()._zorvhelpwindow_Action());
    EXPECT_EQ(WHelp::Instance()->Title(), QStringLiteral("timeline Help"));
    EXPECT_FALSE(WHelp::Instance()->EditField1()->toPlainText().isEmpty());

    // The graph's title takes in the title of the window the command was given to, so a sub-window
    // is used to tell it from the main one.
    NewTimelineW &sub = subWindow();
    EXPECT_FALSE(sub._OptionsSpanSizeWindow_Action());
    EXPECT_EQ(WSpanCompare::Instance()->Title(), QStringLiteral("Span Sizes for sub: 1"));
}

// ---- The axis drawn again ---------------------------------------------------------

TEST_F(WindowCommands, TheThresholdSheetShowsTheWindowsValuesAndSetsThem)
{
    // 48 is not the usual day threshold of 36, so finding it in the sheet shows that the value
    // came from this window.
    win().AxisResDay = 48;
    whenShown<WAxisParameters>([](WAxisParameters &sheet) {
        EXPECT_EQ(sheet.Sdays->Value(), 48);
        sheet.Syears->setValue(5);
        sheet.PushButton4_Action();
    });
    EXPECT_FALSE(win()._AxisParameters_Action());
    EXPECT_EQ(win().AxisResYear, 5);
    EXPECT_EQ(win().AxisResDay, 48);
    // Accepting the sheet also sets the value kept for the file, not just the one in the window.
    EXPECT_EQ(ParametersModule::AxisResYearFile, 5);
}

// Events and spans follow a scale the thresholds change, not only the axis.
TEST_F(WindowCommands, ANewUnitRedrawsMarksAndBarsAtTheNewScale)
{
    NewTimelineW &w = win();
    ASSERT_EQ(w.a1eventpoints[2], 329);
    // With a year threshold of 0 the ends of the line are rounded to years (1) and not to days
    // (3), so the line covers a longer time and the same event moves left.
    w.AxisparametersReset(0, 3, 36, 4, 4);
    EXPECT_EQ(w.z1lineEndPointsAtNearest, 1);
    EXPECT_EQ(w.z1Boundarylow, QStringLiteral("2001,01,01,00,00,00"));
    const int e2 = w.xOfSeconds(RecordsModule::ESeconds[2]);
    // Checked before the comparison with the drawn mark: if the scale had not changed, a mark left
    // at its old x of 329 would satisfy that comparison as well.
    EXPECT_LT(e2, 329);
    EXPECT_EQ(w.a1eventpoints[2], e2);
    // printedspans turns the place of a bar on the window into the number of its record, which is
    // what the seconds are looked up by.
    const int a = w.printedspans[1];
    EXPECT_EQ(w.a1spanpoints1[1], w.xOfSeconds(RecordsModule::Sseconds1[std::size_t(a)]));
}

TEST_F(WindowCommands, ASecondLabelLineMovesSpansAndLowStampsOnce)
{
    NewTimelineW &w = win();
    ASSERT_EQ(w.axisheight, 19);
    // The values are kept before the change, as the checks below are about how far things move.
    const int spans = w.spanplacement;
    const int pictureHeight = w.PictureToGo->Height();
    // The three stamps lie on both sides of the limit and on it. A top greater than Eventheight
    // moves with the spans; a top equal to it or smaller stays.
    w.stampAdd(true, placedStamp(100, w.Eventheight + 10)); // below the events
    w.stampAdd(true, placedStamp(200, w.Eventheight));      // at their foot: stays
    w.stampAdd(true, placedStamp(300, 20));                 // among them: stays

    whenShown<WaxisPicker>([](WaxisPicker &picker) {
        picker.PMTextOptions->setListIndex(1); // staggered: two lines
        picker.PushButton1_Action();
    });
    w._zorvoptionsaxiscolor_Action();
    EXPECT_EQ(w.axisheight, 34);
    EXPECT_EQ(w.spanplacement, spans + 19);
    EXPECT_EQ(w.PictureToGo->Height(), pictureHeight + 15);
    EXPECT_FALSE(w.AxisChanged);
    // The amounts are not the same for everything: the axis and the picture grow by 15, the spans
    // go down by 19, and the low stamp moves from 10 to 26 below Eventheight, which is 16.
    const std::vector<double> moved{w.Eventheight + 26.0, double(w.Eventheight), 20.0};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.StampsL[std::size_t(i)]->box.top, moved[std::size_t(i)]) << i;

    // Draws the axis again while it already has two lines. If the shift were made at each drawing
    // and not at the change of height, the low stamp would now be 16 further down.
    w.AxisparametersReset(4, 3, 36, 4, 4); // the same thresholds: only the axis again
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.StampsL[std::size_t(i)]->box.top, moved[std::size_t(i)]) << i;
    EXPECT_EQ(w.spanplacement, spans + 19);

    whenShown<WaxisPicker>([](WaxisPicker &picker) {
        picker.PMTextOptions->setListIndex(0);
        picker.PushButton1_Action();
    });
    // Back to one line: the spans and the low stamp return by just the amounts they had moved, so
    // switching to and fro does not make them drift.
    w._zorvoptionsaxiscolor_Action();
    EXPECT_EQ(w.axisheight, 19);
    EXPECT_EQ(w.spanplacement, spans);
    EXPECT_EQ(w.StampsL[0]->box.top, w.Eventheight + 10.0);
}

TEST_F(WindowCommands, TheAxisPickerGetsTheSelectedRecordsDates)
{
    NewTimelineW &w = win();
    QString time1, time2;
    // The dates are copied out of the picker because it is closed when the hook returns. The same
    // hook answers the second command below.
    whenShown<WaxisPicker>([&](WaxisPicker &picker) {
        time1 = picker.time1;
        time2 = picker.time2;
        EXPECT_EQ(picker.endpointatnearest, 3);
        EXPECT_EQ(picker.LineLength, 654 - 60);
    });
    w._zorvoptionsaxiscolor_Action();
    // With nothing selected both dates are the text NIL.
    EXPECT_EQ(std::pair(time1, time2), std::pair(QStringLiteral("NIL"), QStringLiteral("NIL")));

    // A press on span A's bar on the first level.
    const int level1 = w.spanplacement + w.eHeight + NewTimelineW::levelPitch() / 2 + 2;
    // The press lands 5 pixels inside the bar's left end, and half a level pitch and 2 pixels down
    // from the top of the spans.
    ASSERT_TRUE(w.CLine_MouseDown(w.a1spanpoints1[1] + 5, level1));
    ASSERT_EQ(w.mytype, QStringLiteral("S"));
    // myRecord is the place among the drawn spans, so it goes through printedspans to reach the
    // record. In Sstring element 1 is the start and element 2 the end.
    const int s = w.printedspans[std::size_t(w.myRecord)];
    w._zorvoptionsaxiscolor_Action();
    EXPECT_EQ(time1, RecordsModule::Sstring[std::size_t(s)][1]);
    EXPECT_EQ(time2, RecordsModule::Sstring[std::size_t(s)][2]);
}

// ---- Stamps chosen with the pointer ----------------------------------------------

TEST_F(WindowCommands, APressOnAStampOfThePresentStretchSelectsIt)
{
    NewTimelineW &w = win();
    w.stampAdd(true, placedStamp(100, 30, 2)); // made at stretch 2
    w.stampAdd(true, placedStamp(100, 30));    // at stretch 1, under the same point
    // The point (120, 40) lies in both boxes, which reach from 100 to 160 and from 30 to 60. The
    // stamp at index 0 was made for stretch 2 and is passed over, so the selection is L1: the
    // list's letter and the index in it.
    ASSERT_TRUE(w.CLine_MouseDown(120, 40));
    EXPECT_TRUE(w.stampisselected);
    EXPECT_EQ(w.stampSelected, QStringLiteral("L1"));
    EXPECT_TRUE(w.EditField1->isHidden());

    // 250 is right of both boxes, which end at 160, and there is no record there either, so the
    // press returns false.
    EXPECT_FALSE(w.CLine_MouseDown(250, 40)); // beside it: the selection ends
    EXPECT_FALSE(w.stampisselected);
    EXPECT_TRUE(w.stampSelected.isEmpty());
}

TEST_F(WindowCommands, ErasingKeepsOneElementAndMovesLaterStampsDown)
{
    NewTimelineW &w = win();
    // The press comes first because the erase command works on the selected stamp. The hook is set
    // before the command, which shows its sheet and waits; PushButton1 on the sheet confirms.
    auto erase = [&](int x) {
        ASSERT_TRUE(w.CLine_MouseDown(x, 40));
        whenShown<Werasestamp>([](Werasestamp &sheet) { sheet.PushButton1_Action(); });
        w._stampserase_Action();
    };
    w.stampAdd(true, placedStamp(100, 30));
    ASSERT_TRUE(w.CLine_MouseDown(120, 40));
    EXPECT_EQ(w.stampSelected, QStringLiteral("L0"));
    erase(120);
    EXPECT_EQ(w.StampcountL, 0);
    // The list keeps one element even when the count has gone to 0, so code that walks the stamps
    // has to go by the count.
    EXPECT_EQ(w.StampsL.size(), 1u);

    w.stampAdd(true, placedStamp(100, 30));
    w.stampAdd(true, placedStamp(200, 30));
    // The stamp at 100 has index 0. Erasing it moves the one at 200 from index 1 to 0, and the
    // selection is dropped, since its index would now name a different stamp.
    erase(120);
    EXPECT_EQ(w.StampcountL, 1);
    EXPECT_EQ(w.StampsL[0]->box.left, 200);
    EXPECT_FALSE(w.stampisselected);
}
