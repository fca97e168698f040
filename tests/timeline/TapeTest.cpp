// The tape measure of the line view, the zoom a Ctrl-press tape ends in, and
// "ReSet..." on the window or on the span the record panel shows.

#include "TimelineFixture.h"

#include "model/ParametersModule_hooks.h"
#include "model/ZORVtimezone.h"
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/Picture.h"
#include "platform/ScrollBar.h"
#include "platform/TextArea.h"
#include "timeline/WSetEndPointsNew.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>

using namespace RecordsModule;

class Tape : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        openFixtureDocument(); // the main window "main: f.zorv" over the extent
    }
    void TearDown() override
    {
        // The hooks and the document's zone are global, so they are cleared here even when a test
        // has stopped at a failed ASSERT.
        ParametersModule::setSecondsToDateStringFailureHook(nullptr);
        Window::setModalHook(nullptr);
        App::File_tz.reset();
        TimelineFixture::TearDown();
    }
    NewTimelineW &win() { return main(); }
    // The tape is started by a press just below eventplacement. Presses meant for an event are
    // made ten pixels above it.
    int axisY() { return win().eventplacement + 5; }
    QString readout() { return win().EditField2->text(); }
    // A Ctrl-press at x, drags through xs, and the release at the last.
    void zoomTape(int x, std::initializer_list<int> xs)
    {
        {
            // Ctrl is held for the press alone, as the block ends before the drags. The zoom is
            // therefore settled at the press, and the release does not need the key.
            HeldKeys ctrl{Qt::Key_Control};
            ASSERT_TRUE(win().CLine_MouseDown(x, axisY()));
        }
        measure(xs);
    }
    // The menu command's tape from x through xs.
    bool menuTape(int x, std::initializer_list<int> xs)
    {
        win()._tapeMeasureMenuItem_Action();
        const bool started = win().CLine_MouseDown(x, axisY());
        // A refused press is followed by no drags and no release, so the window stays armed and
        // the caller sees false.
        if (started)
            measure(xs);
        return started;
    }
    void measure(std::initializer_list<int> xs)
    {
        // The release comes at the last drag position, as with a real mouse. An empty list would
        // release at 0.
        int last = 0;
        for (int x : xs)
            win().CLine_MouseDrag(last = x, axisY());
        win().CLine_MouseUp(last, axisY());
    }
};

TEST_F(Tape, ACtrlPressTapeZoomsTheWindowToWhatItCovers)
{
    ASSERT_EQ(win().Title(), QStringLiteral("main: f.zorv"));
    const std::size_t undo = win().UndoRedoStrs.size();
    zoomTape(64, {100, 131});
    EXPECT_EQ(win().Title(), QStringLiteral("sub: main: f.zorv"));
    EXPECT_EQ(win().W_Name, QStringLiteral("sub: main: f.zorv"));
    // The line starts at x 30 and a pixel stands for about 0.1515 day. Position 64 is 34 pixels
    // in, or 5.15 days after 1 January, and 131 is 101 pixels in, or 15.30 days.
    EXPECT_EQ(win().W_tlstart, QStringLiteral("2001,01,06,03,38,10"));
    EXPECT_EQ(win().W_tlend, QStringLiteral("2001,01,16,07,16,21"));
    ASSERT_EQ(win().UndoRedoStrs.size(), undo + 1);
    // The counter is the index of the newest entry and not the number of entries, so it equals the
    // size before the zoom.
    EXPECT_EQ(win().UndoRedoStrCount, int(undo));
    // An entry is the start, the end and the title, separated by tabs.
    EXPECT_EQ(win().UndoRedoStrs.back(), QStringLiteral("2001,01,06,03,38,10\t2001,01,16,07,16,21\tsub: main: f.zorv"));
    EXPECT_FALSE(win().taping || win().autotaping || win().DoNotDoDialog);

    // Zooming a window that is already zoomed puts another "sub: " before its title.
    zoomTape(100, {300});
    EXPECT_EQ(win().Title(), QStringLiteral("sub: sub: main: f.zorv"));
}

TEST_F(Tape, TheReadoutShowsTheLengthInTheAxisUnit)
{
    EXPECT_TRUE(menuTape(64, {100, 131}));
    EXPECT_EQ(readout(), QStringLiteral("10.151  days")) << "a 67-pixel tape";
    EXPECT_EQ(win().Title(), QStringLiteral("main: f.zorv")) << "the menu's tape never zooms";
    EXPECT_FALSE(win().EditField2->isHidden());
    EXPECT_FALSE(win().taping) << "one arming measures one drag";
}

// While the tape is dragged the readout already says what the release will.
TEST_F(Tape, TheReadoutShowsTheLengthInTheAxisUnitWhileDragging)
{
    win()._tapeMeasureMenuItem_Action();
    ASSERT_TRUE(win().CLine_MouseDown(64, axisY()));
    win().CLine_MouseDrag(131, axisY());
    // The text is checked before and after the release, so the live readout and the final one have
    // to agree for the same 67 pixels.
    EXPECT_EQ(readout(), QStringLiteral("10.151  days"));
    const QLineEdit &field = *win().EditField2;
    EXPECT_GE(field.width(), QFontMetrics(field.font()).horizontalAdvance(readout())) << "shown whole";
    win().CLine_MouseUp(131, axisY());
    EXPECT_EQ(readout(), QStringLiteral("10.151  days"));
}

// Options > stats: the panel holds the whole text without a scroll bar, and
// the item hides what it showed, before and after a tape measurement.
TEST_F(Tape, TheStatsItemShowsAndHidesThePanelSizedToItsText)
{
    NewTimelineW &w = win();
    // The window has to be on screen: in a hidden window isVisible() is false for every child, and
    // the scroll bar check below would prove nothing.
    w.Show();
    const TextArea &panel = *w.EditField1;
    for (bool afterTape : {false, true}) {
        SCOPED_TRACE(afterTape ? "after a tape" : "before a tape");
        w._TimeLineStats_Action();
        ASSERT_FALSE(panel.isHidden());
        // Pending layout work is done first, since the scroll bar ranges depend on the panel's
        // final size.
        QCoreApplication::processEvents();
        EXPECT_EQ(panel.verticalScrollBar()->maximum(), 0) << "the text is longer than the panel";
        EXPECT_EQ(panel.horizontalScrollBar()->maximum(), 0);
        EXPECT_FALSE(panel.verticalScrollBar()->isVisible());
        // The room left under the text must be less than one line, which catches a panel that fits
        // by being far too tall.
        EXPECT_LT(panel.viewport()->height() - panel.document()->size().height(), QFontMetrics(panel.font()).lineSpacing())
            << "the panel is taller than its text";
        if (!afterTape) {
            keepShot(w, QStringLiteral("timeline-statistics-fitted"));
            // The tape is measured while the statistics are showing, so the first round's hiding
            // already comes after a measurement, and the second round starts after one.
            EXPECT_TRUE(menuTape(64, {131}));
        }
        w._TimeLineStats_Action();
        EXPECT_TRUE(panel.isHidden()) << "the item hides the statistics it shows";
        w._TimeLineStats_Action();
        EXPECT_FALSE(panel.isHidden());
        // Each round ends with the panel hidden, because the next one expects its first use of the
        // item to show it.
        w._TimeLineStats_Action();
        EXPECT_TRUE(panel.isHidden());
    }
}

TEST_F(Tape, TheTapeStartsAtTheLeftMarginAndStopsAtTheRightEnd)
{
    struct Case {
        const char *what;
        int press;
        std::vector<int> drags;
        int start, end;
        bool pastEnd;
        const char *live; // the readout before the release; "" when not checked here
        int fieldLeft;
    } cases[] = {
        {"from the margin", 12, {97}, 30, 97, false, "", 107},
        {"at the margin", 30, {30}, 30, 40, false, "0.  days", 30},
        {"past the right end", 64, {200, 700}, 64, 624, true, "", 634},
        {"dragged back left", 64, {131, 50}, 64, 74, false, "0.  days", 64},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A release disarms the tape, so every case has to arm it again.
        win()._tapeMeasureMenuItem_Action();
        ASSERT_TRUE(win().CLine_MouseDown(c.press, axisY()));
        EXPECT_EQ(readout(), QStringLiteral("0.  days"));
        EXPECT_EQ(win().EditField2->x(), c.start + 10);
        for (int x : c.drags)
            win().CLine_MouseDrag(x, axisY());
        // A press at 12 lies left of the line, and the start is moved to the margin at 30.
        EXPECT_EQ(win().tapestart1, c.start);
        // A drag to 700 is held at 624, the right end of the line, and istheendoftimeline records
        // that the end was reached.
        EXPECT_EQ(win().tapeend, c.end);
        EXPECT_EQ(win().istheendoftimeline, c.pastEnd);
        EXPECT_EQ(win().EditField2->x(), c.fieldLeft);
        if (*c.live) {
            EXPECT_EQ(readout(), QString::fromLatin1(c.live));
        }
        win().CLine_MouseUp(c.drags.back(), axisY());
    }
    // From the margin, 67 pixels read as from x 30.
    menuTape(12, {97});
    EXPECT_EQ(readout(), QStringLiteral("10.151  days"));
}

TEST_F(Tape, AZoomPastTheRightEndEndsAtTheWindowsOwnEnd)
{
    const QString end = win().W_tlend;
    zoomTape(64, {700});
    // Past the right end the window's stored end date is kept as it stands, so no pixel rounding
    // creeps into it.
    EXPECT_EQ(win().W_tlend, end);
    EXPECT_EQ(win().W_tlstart, QStringLiteral("2001,01,06,03,38,10"));
}

TEST_F(Tape, AZoomOnAStretchedScrolledLineTakesTheDatesUnderTheTape)
{
    win()._stretchLineX1_Action(1);
    ASSERT_EQ(win().imageMultiply, 2);
    win().ScrollBar1->setValue(200);
    ASSERT_EQ(win().Lineleft, -200);
    // Positions on the line count from its own left edge. Scrolled by 200, the press at 64 falls
    // on 264 and the release at 131 on 331. The dates must be read before the zoom, which changes
    // the range they are worked out from.
    const QString start = win().dateAtX(264);
    const QString end = win().dateAtX(331);
    const int xforstretch = win().Xforstretch;
    zoomTape(64, {131});
    EXPECT_EQ(win().Xforstretch, xforstretch) << "a press while stretched leaves it";
    EXPECT_EQ(win().W_tlstart, start);
    EXPECT_EQ(win().W_tlend, end);
}

TEST_F(Tape, AZoomWithoutDatesChangesNothing)
{
    const QString start = win().W_tlstart, end = win().W_tlend;
    const auto undo = win().UndoRedoStrs;
    // With this hook every conversion from seconds to a date fails, so the tape is drawn but the
    // zoom has no dates to use.
    ParametersModule::setSecondsToDateStringFailureHook([](const ExtFloat &) { return true; });
    zoomTape(64, {131});
    ParametersModule::setSecondsToDateStringFailureHook(nullptr);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("oops!  Lost that click, try again.")});
    EXPECT_EQ(std::pair(win().W_tlstart, win().W_tlend), std::pair(start, end));
    EXPECT_EQ(win().UndoRedoStrs, undo);
    EXPECT_EQ(win().Title(), QStringLiteral("main: f.zorv"));
    // The flags are cleared after a failed zoom too; otherwise the next ordinary press could be
    // taken for a tape.
    EXPECT_FALSE(win().taping || win().autotaping || win().DoNotDoDialog);
}

TEST_F(Tape, ArmingHidesThePanelUntilTheRelease)
{
    // The press on an event opens the record panel, which gives the arming something to hide and
    // the release something to bring back.
    ASSERT_TRUE(win().CLine_MouseDown(329, win().eventplacement - 10)); // E2
    win()._tapeMeasureMenuItem_Action();
    EXPECT_TRUE(win().EditField1->isHidden());
    EXPECT_TRUE(win().EditField2->isEnabled());
    win().CLine_MouseDown(64, axisY());
    win().CLine_MouseDrag(131, axisY());
    win().CLine_MouseUp(131, axisY());
    EXPECT_FALSE(win().EditField1->isHidden());
}

TEST_F(Tape, APressRightOfTheDrawingStartsNoTape)
{
    win()._tapeMeasureMenuItem_Action();
    // 640 lies beyond 624, where the line ends. The press is not taken, so no drag may follow, yet
    // the arming stays until the release.
    EXPECT_FALSE(win().CLine_MouseDown(640, axisY())) << "an ordinary press in the margin";
    EXPECT_TRUE(win().EditField2->isHidden());
    EXPECT_TRUE(win().taping) << "armed until the release";
    win().CLine_MouseUp(640, axisY());
    EXPECT_FALSE(win().taping);
}

TEST_F(Tape, AReadoutThatWouldPassTheRightEdgeStandsLeftOfTheStart)
{
    menuTape(500, {620});
    const QLineEdit &field = *win().EditField2;
    // Right of the end the field would start at 630 and run out of the view. It is placed before
    // the start at 500 instead, with a gap of three pixels.
    EXPECT_EQ(field.x(), 500 - field.width() - 3);
    EXPECT_LE(field.x() + field.width(), win().CLine->width());
    keepShot(win(), QStringLiteral("tape-readout"));
}

TEST_F(Tape, APressOnTheReadoutOffersTheMeasuredRangeInTheSheet)
{
    menuTape(64, {131});
    QStringList offered;
    Window::setModalHook([&](Window *w) {
        // The cast to a reference throws if another window opens here, so the hook cannot quietly
        // answer the wrong one.
        auto &sheet = dynamic_cast<WSetEndPointsNew &>(*w);
        offered << sheet.holdsstring1 << sheet.holdsstring2 << sheet.editfieldname->text();
        sheet.PushButton2_Action();
    });
    EXPECT_TRUE(win().EditField2_MouseDown(3, 3));
    // The list holds exactly three entries, so the sheet must have opened once. The range offered
    // is the one a Ctrl-press tape over the same pixels zooms to.
    EXPECT_EQ(offered, QStringList({"2001,01,06,03,38,10", "2001,01,16,07,16,21", "sub: main: f.zorv"}));
    EXPECT_EQ(win().W_tlstart, QStringLiteral("2001,01,01,00,00,00")) << "cancelled: the window keeps its range";
}

// ---- "ReSet..." ---------------------------------------------------------------------

class ReSet : public Tape {
protected:
    // What the sheet offers (start, end, name, "New Window" enabled).
    QStringList offered()
    {
        QStringList out;
        Window::setModalHook([&](Window *w) {
            auto &sheet = dynamic_cast<WSetEndPointsNew &>(*w);
            out << sheet.holdsstring1 << sheet.holdsstring2 << sheet.editfieldname->text()
                << (sheet.Cbnewwindow->isEnabled() ? "new window" : "no new window");
            sheet.PushButton2_Action();
        });
        EXPECT_FALSE(win()._timeLineEndPoints_Action());
        // The hook writes to out, which ends with this function, so it must not stay in place
        // after the return.
        Window::setModalHook(nullptr);
        return out;
    }
    void selectC() { ASSERT_TRUE(win().CLine_MouseDown(300, win().spanplacement + 6)); }
};

TEST_F(ReSet, TheSheetOpensOnTheSpanInThePanelElseOnTheWindow)
{
    const QStringList own{"2001,01,01,00,00,00", "2001,03,31,00,00,00", "main: f.zorv", "new window"};
    EXPECT_EQ(offered(), own);
    selectC();
    EXPECT_EQ(offered(), QStringList({"2001,01,25,00,00,00", "2001,03,01,00,00,00", "C", "new window"}));
    // The span still chosen does not count once its panel is hidden: the sheet goes by what the
    // user can see.
    win().EditField1->hide();
    EXPECT_EQ(offered(), own);
    ASSERT_TRUE(win().CLine_MouseDown(329, win().eventplacement - 10)); // E2
    // The panel is open again, but on an event, and the sheet falls back to the window's range.
    EXPECT_EQ(offered(), own);
}

TEST_F(ReSet, ZonedSpansComeInTheDocumentsZone)
{
    auto zone = [](float shift) {
        auto z = std::make_shared<ZORVtimezone>();
        z->shift = shift;
        return z;
    };
    S_tz[3] = zone(-5.5f);
    selectC();
    EXPECT_EQ(offered().mid(0, 2), QStringList({"2001,01,25,00,00,00", "2001,03,01,00,00,00"}))
        << "no document zone: the stored dates";
    App::File_tz = zone(0);
    // Moving from a shift of -5.5 hours, midnight on 25 January becomes 18:30 on the 24th, and
    // midnight on 1 March becomes 18:30 on 28 February. Both the span and the document need a zone
    // for this to happen.
    EXPECT_EQ(offered().mid(0, 2), QStringList({"2001,01,24,18,30,00", "2001,02,28,18,30,00"}));
    // The span zones are global and TearDown resets the document's zone but not this one.
    S_tz[3].reset();
}

TEST_F(ReSet, WithTenWindowsOpenNoNewWindowIsOffered)
{
    selectC();
    w_timeline.resize(10); // nine sub-timelines open
    const QStringList got = offered();
    // The list is cut back before the check, so the added entries do not reach the clean-up.
    w_timeline.resize(1);
    // value(3) gives an empty string when the list is too short, so a sheet that never opened
    // fails the check and does not crash it.
    EXPECT_EQ(got.value(3), QStringLiteral("no new window"));
}
