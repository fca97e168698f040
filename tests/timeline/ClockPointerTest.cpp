// Presses on the clock view: dispatch by distance and angle, selection, the
// dial readout, the clock tape, the media rectangles of both views, the
// angled picture's move and the empty press that drags the picture out.
//
// The clock canvas is 500 x 300: radius 130 about (250, 150), 21,600
// seconds a degree from 2001,01,01,00,00,00. E1 at 0, E2 at 181, E3 at 356
// degrees; span ring 1 (90 < d < 110) holds A (4-76) and C (96-236), ring 2
// (70 < d < 90) holds B (36-124).

#include "TimelineFixture.h"

#include "model/ParametersModule_hooks.h"
#include "platform/ArcShape.h"
#include "platform/Canvas.h"
#include "platform/DragItem.h"
#include "platform/Group2D.h"
#include "platform/Line.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/RectShape.h"
#include "platform/StringShape.h"
#include "platform/TextArea.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>

#include <cmath>

using namespace RecordsModule;

// Drives the clock view by calling its mouse handlers directly with canvas coordinates, with no
// real mouse events. Picture drags end in a hook that notes what was dragged into the fields
// below. The span letters do not follow the record numbers: A is record 1, C is record 2 and B is
// record 3.
class ClockPointer : public TimelineFixture {
protected:
    // The base fixture comes first, then the sizes, then SetUpTimeline, because the dial is laid
    // out from the canvas size. polar() and many literal points rely on the resulting centre (250,
    // 150) and radius 130.
    void SetUp() override
    {
        TimelineFixture::SetUp();
        NewTimelineW &w = win();
        w.setTitle(QStringLiteral("a window"));
        w.setSize(500, 300);
        w.Ccircle->resize(500, 300);
        w.SetUpTimeline();
        w._windowstimecircle_Action();
        // Notes the number of marks at the moment of the drag. The handler may take marks out and
        // put them back within the same press, so a count taken after the press would not show it.
        DragItem::setRunHook([this](const QMimeData &data) {
            ++drags;
            marksDuringDrag = win().Gcircle->Count();
            draggedSize = qvariant_cast<QImage>(data.imageData()).size();
        });
    }
    // The hook from SetUp captures this fixture, so it must be replaced before the object goes, or
    // a later drag would write into a dead object. The replacement does nothing. The failure hook
    // and held keys are shared beyond this test as well and are reset before the base class tears
    // down.
    void TearDown() override
    {
        DragItem::setRunHook([](const QMimeData &) {});
        ParametersModule::setSecondsToDateStringFailureHook(nullptr);
        Keyboard::releaseAll();
        TimelineFixture::TearDown();
    }
    NewTimelineW &win() { return main(); }

    // The canvas point in the middle of the whole degree at a distance from
    // the dial's centre (no view offset).
    static QPoint polar(int degrees, int distance)
    {
        // Angles run clockwise from twelve o'clock, hence sine for x and minus cosine for y. The
        // half degree keeps rounding to whole pixels from slipping into the neighbouring degree:
        // polar(180, 100) gives (249, 250), which still reads as 180.
        const double a = (degrees + 0.5) * 3.141592653589793 / 180;
        return {int(std::lround(250 + distance * std::sin(a))), int(std::lround(150 - distance * std::cos(a)))};
    }
    // Returns the handler's own answer, which is true when the press was taken and false when it
    // hit nothing.
    bool press(QPoint p) { return win().Ccircle_MouseDown(p.x(), p.y()); }
    // Resets the selected type, both record numbers and the panel. The marks in Gcircle and
    // chosenSpan are left as they are.
    void clearSelection()
    {
        win().mytype.clear();
        win().myRecord = win().tabrecord = 0;
        win().EditField1->hide();
    }
    // Gives three lines: the year with its era, month and day, and the time.
    QStringList readout() { return win().stcircleplot->text().split(QLatin1Char('\n')); }
    // A drag of the armed clock tape from one point through others.
    void tape(QPoint from, std::initializer_list<QPoint> through)
    {
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(press(from));
        // Starting from the press point means that an empty list releases where the press was
        // made.
        QPoint last = from;
        for (QPoint p : through)
            win().Ccircle_MouseDrag((last = p).x(), p.y());
        win().Ccircle_MouseUp(last.x(), last.y());
    }

    int drags = 0;
    // Stays at -1 until a drag runs, which tells "no drag" apart from "a drag without marks".
    int marksDuringDrag = -1;
    QSize draggedSize;
};

// Guards the numbers the other tests take for granted, so a change of layout fails here first with
// a clear cause.
TEST_F(ClockPointer, TheFixtureIsTheClockThePressesAssume)
{
    EXPECT_EQ(win().cradius, 130);
    EXPECT_EQ(win().ccenter, Point(250, 150));
    EXPECT_EQ(win().a1eventAngles[2], 181);
    EXPECT_EQ(win().psperclevel[1], QStringLiteral("2,1"));
    // Slots count from 1 and hold the record numbers 1, 3, 2, that is A, B, C in order of their
    // start angles.
    EXPECT_EQ(std::vector<int>(win().printedCspans.begin() + 1, win().printedCspans.begin() + 4),
              (std::vector<int>{1, 3, 2}));
}

TEST_F(ClockPointer, PressesSelectByDistanceAndAngle)
{
    // The first point lies 2 left of and 135 below the centre, so its distance is about 135 and
    // its angle 180.85, read as 180, one short of E2's 181. Two degrees past the mark still hits,
    // three short does not. The ring limits are exclusive: (250, 240) is exactly 90 from the
    // centre and belongs to neither ring.
    struct Case {
        const char *what;
        QPoint at;
        bool taken;
        const char *type;
        int record;
    } cases[] = {
        {"E2, 1 degree short of its mark", {248, 285}, true, "E", 2},
        {"E2, 2 degrees past", polar(183, 140), true, "E", 2},
        {"3 degrees from E2, no other event", polar(178, 140), false, "", 0},
        {"beyond the event ring", {248, 305}, false, "", 0},
        {"on the rim", {250, 280}, false, "", 0},
        {"between the dial band and the rings", polar(181, 112), false, "", 0},
        {"C in ring 1", polar(180, 100), true, "S", 2},
        {"C at its start angle", polar(96, 100), true, "S", 2},
        {"C at its end angle", polar(236, 100), true, "S", 2},
        {"past C's end", polar(237, 100), false, "", 0},
        {"between A and C", polar(90, 100), false, "", 0},
        {"on the boundary of rings 1 and 2", {250, 240}, false, "", 0},
        {"B in ring 2", polar(100, 80), true, "S", 3},
        {"ring 2 outside B", polar(180, 80), false, "", 0},
        {"inside the innermost ring", polar(100, 60), false, "", 0},
        {"the very centre", {250, 150}, false, "", 0},
    };
    for (const Case &c : cases) {
        // Rows that expect no selection would otherwise still see the one before, and a panel left
        // open could cover the next press.
        clearSelection();
        drags = 0;
        EXPECT_EQ(press(c.at), c.taken) << c.what;
        EXPECT_EQ(win().mytype, QString::fromLatin1(c.type)) << c.what;
        EXPECT_EQ(win().myRecord, c.record) << c.what;
        EXPECT_EQ(win().tabrecord, c.record) << c.what;
        EXPECT_EQ(!win().EditField1->isHidden(), c.taken) << c.what;
        // The flag is the opposite of the handler's answer: a press that selects something must
        // not also start a drag.
        EXPECT_EQ(win().ShouldiDrag, !c.taken) << c.what;
        EXPECT_EQ(drags, c.taken ? 0 : 1) << c.what << ": every other press drags the picture out";
    }
}

TEST_F(ClockPointer, OfTwoCloseEventsTheOneDrawnFirstWins)
{
    win().a1eventAngles[1] = 100;
    win().a1eventAngles[2] = 101;
    // The first match wins, not the nearest: 102 is one degree from event 2 and two from event 1,
    // yet event 1 is chosen.
    for (int degrees : {100, 101, 102}) {
        clearSelection();
        ASSERT_TRUE(press(polar(degrees, 140))) << degrees;
        EXPECT_EQ(win().myRecord, 1) << degrees;
    }
    // A press at 0 is only one degree past 359 on the dial, but the plain difference of the
    // numbers is 359, so nothing is hit.
    win().a1eventAngles[1] = 359;
    clearSelection();
    EXPECT_FALSE(press(polar(0, 140))) << "no wrap at twelve o'clock";
}

TEST_F(ClockPointer, ASelectionMarksShowsAndLinksAsOnTheLine)
{
    win().EditField1->setGeometry(0, 0, 40, 20); // clear of the presses
    ASSERT_TRUE(press(polar(180, 100)));
    // This is C's slot in printedCspans, not its record number, which is 2.
    EXPECT_EQ(win().chosenSpan, 3) << "C";
    EXPECT_EQ(win().Gcircle->Count(), 4) << "the ring sector's arcs and end lines";
    EXPECT_TRUE(win().EditField1->Text().startsWith(QStringLiteral("C")));
    // Set by hand to see which presses clear it: choosing the same span again keeps the link,
    // choosing another drops it.
    win().LinkedSandE = true;
    ASSERT_TRUE(press(polar(180, 100)));
    EXPECT_TRUE(win().LinkedSandE) << "the same span again";
    ASSERT_TRUE(press(polar(100, 80)));
    EXPECT_FALSE(win().LinkedSandE) << "another span";
    ASSERT_TRUE(press({248, 285}));
    EXPECT_EQ(win().GECstr->Text, QStringLiteral("E2"));
    // The event's two marks replace the span's four instead of adding to them.
    EXPECT_EQ(win().Gcircle->Count(), 2);

    // A press inside the shown panel is left to it, even over a mark.
    const QPoint overE2(248, 285);
    win().EditField1->setGeometry(overE2.x() - 20, overE2.y() - 10, 60, 20);
    clearSelection();
    // clearSelection hides the panel, so it has to be shown again after that call for the press to
    // land in it.
    win().EditField1->show();
    EXPECT_FALSE(press(overE2));
    EXPECT_TRUE(win().mytype.isEmpty());
    EXPECT_EQ(drags, 0);
}

// ---- The dial readout --------------------------------------------------------------

TEST_F(ClockPointer, APressInTheDialBandReadsTheDate)
{
    keepShot(win(), QStringLiteral("clock_before_readout"));
    // The point is 125 right of and 22 below the centre, at an angle of 99.98 that is cut down to
    // 99. At 21,600 seconds a degree that is 24.75 days after 1 January, so 25 January, 18:00.
    // Rounding up to 100 would give midnight of the 26th.
    ASSERT_TRUE(press({375, 172})); // distance 126, angle 99
    EXPECT_EQ(readout(), (QStringList{QStringLiteral("2001 AD"), QStringLiteral("Jan/25"), QStringLiteral("18:00:00")}));
    EXPECT_EQ(win().circledatestring, QStringLiteral("2001,01,25,18,00,00"));
    EXPECT_FALSE(win().placardCirclePlot->isHidden());
    EXPECT_FALSE(win().linecircleplot->isHidden());
    EXPECT_EQ(win().placardCirclePlot->geometry(), QRect(200, 125, 100, 50)) << "centred on the dial";
    // The result is left in the shared GraphicsModule::pp, so it must be read before the next
    // conversion overwrites it. The line runs from the pressed distance, 126, in to 10 from the
    // centre.
    win().DegreeRadiusToScreenPoint(99, 126);
    EXPECT_EQ(QPoint(win().linecircleplot->X1(), win().linecircleplot->Y1()),
              QPoint(int(GraphicsModule::pp.x), int(GraphicsModule::pp.y)));
    win().DegreeRadiusToScreenPoint(99, 10);
    EXPECT_EQ(QPoint(win().linecircleplot->X2(), win().linecircleplot->Y2()),
              QPoint(int(GraphicsModule::pp.x), int(GraphicsModule::pp.y)));
    EXPECT_FALSE(win().ShouldiDrag);
    EXPECT_EQ(drags, 0);
    keepShot(win(), QStringLiteral("clock_dial_readout"));

    ASSERT_TRUE(press(polar(0, 120)));
    EXPECT_EQ(win().circledatestring, win().z1Boundarylow) << "angle 0 is the clock's start itself";
    EXPECT_EQ(win().circledatestring, QStringLiteral("2001,01,01,00,00,00"));
}

TEST_F(ClockPointer, TheReadoutsYearIsGroupedAndCarriesItsEra)
{
    // A leading minus turns into BC and is dropped from the number. Only years of five digits show
    // a comma here; 2001 stays as it is.
    struct Case {
        const char *start, *year;
    } cases[] = {
        {"2001,01,01,00,00,00", "2001 AD"},
        {"12345,01,01,00,00,00", "12,345 AD"},
        {"-44,03,15,00,00,00", "44 BC"},
        {"-12345,01,01,00,00,00", "12,345 BC"},
    };
    for (const Case &c : cases) {
        // Changing the start text alone is enough, because a press at angle 0 shows the clock's
        // start itself.
        win().z1Boundarylow = QString::fromLatin1(c.start);
        ASSERT_TRUE(press(polar(0, 120))) << c.start;
        EXPECT_EQ(readout().value(0), QString::fromLatin1(c.year)) << c.start;
    }
}

TEST_F(ClockPointer, AnAngleWithoutADateShowsNothing)
{
    // Returning true makes every conversion of seconds to a date fail; TearDown removes the hook.
    ParametersModule::setSecondsToDateStringFailureHook([](const ExtFloat &) { return true; });
    EXPECT_FALSE(press({375, 172}));
    EXPECT_TRUE(win().placardCirclePlot->isHidden());
    EXPECT_TRUE(win().circledatestring.isEmpty());
    // The flag is set, yet no drag runs: a failed readout ends the press without treating it as an
    // empty one.
    EXPECT_TRUE(win().ShouldiDrag);
    EXPECT_EQ(drags, 0);
}

TEST_F(ClockPointer, WithAngledNamesAReleaseBringsTheReadoutBackToTheCentre)
{
    ASSERT_TRUE(press({375, 172}));
    const QRect placard = win().placardCirclePlot->geometry();
    const QLine line(win().linecircleplot->X1(), win().linecircleplot->Y1(), win().linecircleplot->X2(),
                     win().linecircleplot->Y2());
    // The offset is subtracted when points are placed, so raising it by 30 and 20 must move the
    // readout by -30 and -20. The first release leaves it alone because clockeventflag is still
    // off.
    win().cbufferLeft += 30; // the view offset changed since the readout
    win().cbuffertop += 20;
    win().Ccircle_MouseUp(375, 172);
    EXPECT_EQ(win().placardCirclePlot->geometry(), placard) << "without angled names it stays";

    win().clockeventflag = true;
    win().Ccircle_MouseUp(375, 172);
    EXPECT_EQ(win().placardCirclePlot->geometry(), placard.translated(-30, -20));
    EXPECT_EQ(QLine(win().linecircleplot->X1(), win().linecircleplot->Y1(), win().linecircleplot->X2(),
                    win().linecircleplot->Y2()),
              line.translated(-30, -20));
}

// ---- The clock tape ------------------------------------------------------------------

TEST_F(ClockPointer, TheTapeMeasuresClockwiseInAxisUnits)
{
    win()._tapeMeasureMenuItem_Action();
    ASSERT_TRUE(win().ctaping);
    ASSERT_TRUE(press({250, 15})); // twelve o'clock
    EXPECT_EQ(win().EditField2->text(), QStringLiteral("0.  days"));
    EXPECT_EQ(win().EditField2->pos(), QPoint(250, 20)) << "on the rim at the start";
    // The pointer is 135 right of and 3 below the centre, at 91.27 degrees, read as 91. At 21,600
    // seconds a degree that makes 22.75 days.
    win().Ccircle_MouseDrag(385, 153); // 91 degrees
    EXPECT_EQ(win().tapeend, 91);
    EXPECT_EQ(win().EditField2->text(), QStringLiteral("22.75  days")) << "in the axis unit while dragging";
    win().DegreeRadiusToScreenPoint(91, 130);
    EXPECT_EQ(win().EditField2->pos(), QPoint(int(GraphicsModule::pp.x), int(GraphicsModule::pp.y)));
    const ArcShape &arc = *win().tapearc;
    // The width is a diameter: 266 is twice 133, so the arc runs 3 pixels outside the rim of
    // radius 130.
    EXPECT_EQ(std::tuple(arc.X, arc.Y, arc.Width), std::tuple(250.0, 150.0, 266.0));
    EXPECT_NEAR(arc.StartAngle, -1.5707963267948966, 1e-9) << "twelve o'clock, in three o'clock terms";
    // The text uses the whole degree, but the arc ends at the pointer's exact angle: a quarter
    // turn plus the small angle of 3 over 135.
    EXPECT_NEAR(arc.ArcAngle, 1.5707963267948966 + std::atan2(3, 135), 1e-9) << "to the pointer";
    win().Ccircle_MouseUp(385, 153);
    EXPECT_EQ(win().EditField2->text(), QStringLiteral("22.75  days"));
    EXPECT_TRUE(win().ctaping) << "armed from release to release";
    EXPECT_FALSE(win().EditField2->isHidden());
}

TEST_F(ClockPointer, TheTapeNeitherRunsBackNorMovesUnderADegree)
{
    win()._tapeMeasureMenuItem_Action();
    ASSERT_TRUE(press(polar(90, 135)));
    const QPoint start = win().EditField2->pos();
    // Going from 90 degrees back to 0 is not taken as 270 degrees clockwise; the reading and the
    // field both stay at the start.
    win().Ccircle_MouseDrag(250, 15); // counter-clockwise to twelve o'clock
    EXPECT_EQ(win().EditField2->text(), QStringLiteral("0.  days"));
    EXPECT_EQ(win().EditField2->pos(), start);
    win().Ccircle_MouseDrag(polar(120, 135).x(), polar(120, 135).y());
    const double sweep = win().tapearc->ArcAngle;
    EXPECT_GT(sweep, 0);
    // The reading falls back to zero, while the arc keeps the sweep it had at 120 degrees, since
    // an end in the start's own degree does not redraw it.
    win().Ccircle_MouseDrag(polar(90, 135).x(), polar(90, 135).y()); // back into the start's own degree
    EXPECT_EQ(win().EditField2->text(), QStringLiteral("0.  days"));
    EXPECT_EQ(win().tapearc->ArcAngle, sweep) << "less than a degree keeps the arc";
    win().Ccircle_MouseUp(polar(90, 135).x(), polar(90, 135).y());
    EXPECT_EQ(win().EditField2->text(), QStringLiteral("0.  days"));
}

TEST_F(ClockPointer, EachReleaseOfTheArmedTapeBringsThePanelBack)
{
    ASSERT_TRUE(press({248, 285}));
    win()._tapeMeasureMenuItem_Action();
    EXPECT_TRUE(win().EditField1->isHidden()) << "arming hides the panel";
    // The second round runs without arming the tape again. The panel is hidden by hand in between,
    // so each release has to bring it back by itself.
    for (int i = 0; i < 2; ++i) {
        tape({250, 15}, {{385, 153}});
        EXPECT_FALSE(win().EditField1->isHidden()) << i;
        EXPECT_EQ(win().mytype, QStringLiteral("E")) << "a tape press selects nothing";
        win().EditField1->hide();
    }
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(win().Ccircle->cursor().shape(), Qt::PointingHandCursor) << "every release";
    win().Ccircle_MouseEnter();
    EXPECT_EQ(win().Ccircle->cursor().shape(), Qt::BitmapCursor) << "the tape's own, back over the canvas";
}

// ---- Media rectangles -------------------------------------------------------------------

// The rectangle is centred on the press, as its feedback was drawn, so a
// drag left or up keeps the press point (see the record pictures).
TEST_F(ClockPointer, ACtrlAltDragSetsEachViewsMediaRectangle)
{
    // The stored values are the press point followed by the size without sign. Dragging from (160,
    // 90) to (100, 50) stores 160, 90, 60, 40, so the corner is not moved to the upper left; a
    // click stores a size of zero.
    struct Case {
        QPoint from, to;
        std::array<int, 4> stored;
    } cases[] = {
        {{100, 50}, {160, 90}, {100, 50, 60, 40}},
        {{160, 90}, {100, 50}, {160, 90, 60, 40}},
        {{100, 50}, {100, 50}, {100, 50, 0, 0}},
    };
    for (bool clock : {false, true}) {
        NewTimelineW &w = win();
        clock ? w._windowstimecircle_Action() : w._windowstimeLine_Action();
        for (const Case &c : cases) {
            // Lives for one case, so the keys are down from the press to the release and up again
            // before the next case.
            HeldKeys keys{Qt::Key_Control, Qt::Key_Alt};
            // The stop halfway makes sure that the stored size comes from the last position and
            // not from the first drag.
            const QPoint mid((c.from.x() + c.to.x()) / 2, (c.from.y() + c.to.y()) / 2);
            if (clock) {
                ASSERT_TRUE(w.Ccircle_MouseDown(c.from.x(), c.from.y()));
                w.Ccircle_MouseDrag(mid.x(), mid.y());
                w.Ccircle_MouseDrag(c.to.x(), c.to.y());
                w.Ccircle_MouseUp(c.to.x(), c.to.y());
            } else {
                ASSERT_TRUE(w.CLine_MouseDown(c.from.x(), c.from.y()));
                w.CLine_MouseDrag(mid.x(), mid.y());
                w.CLine_MouseDrag(c.to.x(), c.to.y());
                w.CLine_MouseUp(c.to.x(), c.to.y());
            }
            const std::array<int, 4> stored =
                clock ? std::array{w.backgroundC_user_X, w.backgroundC_user_Y, w.backgroundC_user_width,
                                   w.backgroundC_user_height}
                      : std::array{w.Background_user_X, w.Background_User_Y, w.Background_user_width,
                                   w.Background_user_height};
            EXPECT_EQ(stored, c.stored) << (clock ? "clock " : "line ") << c.to.x();
        }
    }
    EXPECT_EQ(std::pair(win().Background_user_X, win().Background_user_width), std::pair(100, 0))
        << "the clock's drags leave the line's rectangle alone";
}

TEST_F(ClockPointer, TheMediaRectanglesFeedbackIsWipedAtTheRelease)
{
    HeldKeys keys{Qt::Key_Control, Qt::Key_Alt};
    ASSERT_TRUE(win().Ccircle_MouseDown(100, 50));
    win().Ccircle_MouseDrag(160, 90);
    // The feedback is centred on (100, 50) and measures 60 by 40, so it covers x 70 to 130 and y
    // 30 to 70, and (110, 55) lies well inside.
    const Color inside = win().cdrawbuffer->Pixel(110, 55);
    EXPECT_LT(inside.red(), 255) << "grey over the overlay";
    EXPECT_EQ(win().Background_rectshape->Width, 60);
    win().Ccircle_MouseUp(160, 90);
    EXPECT_EQ(win().cdrawbuffer->Pixel(110, 55), RGB(255, 255, 255));
}

TEST_F(ClockPointer, ACtrlAltPressTakesNothingElseEvenWithTheTapeArmed)
{
    win()._tapeMeasureMenuItem_Action();
    HeldKeys keys{Qt::Key_Control, Qt::Key_Alt};
    // The points are E2's mark, the dial band, span C and the empty centre. Even the centre, which
    // otherwise returns false and starts a drag, is taken here.
    for (QPoint p : {QPoint(248, 285), QPoint(375, 172), polar(180, 100), QPoint(250, 150)}) {
        EXPECT_TRUE(press(p)) << p.x() << "," << p.y();
        win().Ccircle_MouseUp(p.x(), p.y());
    }
    EXPECT_TRUE(win().mytype.isEmpty());
    EXPECT_TRUE(win().placardCirclePlot->isHidden());
    EXPECT_TRUE(win().EditField2->isHidden()) << "no tape started";
    EXPECT_EQ(drags, 0);
    win()._windowstimeLine_Action();
    EXPECT_TRUE(win().CLine_MouseDown(64, win().eventplacement + 5)) << "the line's axis";
    EXPECT_TRUE(win().PlacardLineplot->isHidden());
}

// ---- The angled picture's move -------------------------------------------------------------

TEST_F(ClockPointer, ACtrlDragWithAngledNamesMovesThePictureWhileHeld)
{
    win()._timeclockchange_Action();
    ASSERT_TRUE(win().clockeventflag);
    const int left = win().cbufferLeft, top = win().cbuffertop;
    // At least one offset must be above zero, or the checks below could not tell a kept view from
    // one reset to zero.
    ASSERT_GT(left + top, 0) << "the picture is larger than the canvas";
    const QImage before = win().Ccircle->grab().toImage();
    {
        HeldKeys ctrl{Qt::Key_Control};
        ASSERT_TRUE(press({200, 100}));
        win().Ccircle_MouseDrag(220, 105);
        win().Ccircle_MouseDrag(240, 110);
        // During the move the offsets stay as they were; only the picture on the canvas is drawn
        // shifted.
        EXPECT_EQ(std::pair(win().cbufferLeft, win().cbuffertop), std::pair(left, top));
        const QImage held = win().Ccircle->grab().toImage();
        // From (200, 100) to (240, 110) the picture moves by (40, 10), so each sampled pixel must
        // turn up that far from its old place.
        for (QPoint p : {QPoint(250, 20), QPoint(120, 150), QPoint(250, 280), QPoint(300, 100)})
            EXPECT_EQ(held.pixel(p + QPoint(40, 10)), before.pixel(p)) << p.x() << "," << p.y();
        EXPECT_NE(held, before);
        win().Ccircle_MouseUp(240, 110);
    }
    // The release puts the old view back, so the move lasts only while the button is held.
    EXPECT_EQ(std::pair(win().cbufferLeft, win().cbuffertop), std::pair(left, top));
    EXPECT_FALSE(win().isaanglecirclemove);
    EXPECT_EQ(win().Ccircle->grab().toImage(), before);

    // A click without a drag leaves the view where it is, whatever an
    // earlier move held.
    win().cbufferleftHold = win().cbuffertopHold = 0;
    {
        HeldKeys ctrl{Qt::Key_Control};
        ASSERT_TRUE(press({200, 100}));
        win().Ccircle_MouseUp(200, 100);
    }
    EXPECT_EQ(std::pair(win().cbufferLeft, win().cbuffertop), std::pair(left, top));
}

TEST_F(ClockPointer, WithoutAngledNamesACtrlPressIsAnOrdinaryPress)
{
    // Ctrl starts a move only while clockeventflag is set. It is off here, so the press goes on to
    // select E2.
    HeldKeys ctrl{Qt::Key_Control};
    ASSERT_TRUE(press({248, 285}));
    EXPECT_EQ(win().mytype, QStringLiteral("E"));
    EXPECT_FALSE(win().isaanglecirclemove);
}

// ---- The empty press ----------------------------------------------------------------------

TEST_F(ClockPointer, AnEmptyPressDragsTheClockPictureWithoutTheShownPanelsMarks)
{
    ASSERT_TRUE(press({248, 285}));
    // Hiding the panel does not remove E2's two marks, so they are still there when the picture is
    // dragged.
    win().EditField1->hide();
    EXPECT_FALSE(press({250, 150}));
    EXPECT_EQ(marksDuringDrag, 2) << "a hidden panel leaves the marks in the picture";
    EXPECT_EQ(draggedSize, QSize(win().cdrawbuffer->Width(), win().cdrawbuffer->Height()));
    // With the panel shown the marks are taken out for the drag and put back afterwards, so the
    // dragged picture is without them.
    win().EditField1->show();
    EXPECT_FALSE(press({250, 150}));
    EXPECT_EQ(marksDuringDrag, 0);
    EXPECT_EQ(win().Gcircle->Count(), 2) << "back after the drop";
    EXPECT_EQ(drags, 2);
}

TEST_F(ClockPointer, AnEmptyPressEndsAStampSelectionOnlyWhereTheClockHasStamps)
{
    struct Case {
        int clockStamps;
        bool cleared;
    } cases[] = {{0, false}, {1, true}};
    // The line's stamp and the selection "L1" are the same in both rounds; only the clock's own
    // count decides whether the selection ends.
    for (const Case &c : cases) {
        win().StampcountC = c.clockStamps;
        win().StampcountL = 1;
        win().stampSelected = QStringLiteral("L1");
        EXPECT_FALSE(press({250, 150}));
        EXPECT_EQ(win().stampSelected.isEmpty(), c.cleared) << c.clockStamps;
    }
    // The counts were set with no stamps behind them, so they go back to zero before the window is
    // torn down.
    win().StampcountC = win().StampcountL = 0;
}
