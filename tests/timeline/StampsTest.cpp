// Stamps on a timeline window: drawing in the view state they were made in,
// text placement, the selection rectangle, and clearing.

#include "TimelineFixture.h"

#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <QCoreApplication>
#include <QImage>

namespace {

// The right and bottom edges are derived from left and top, so every stamp made here is 120 by 60
// pixels. The same 120 and 60 are passed again further on, so a change of size has to be made in
// both places. Clock stamps are made with a magnification of -1.
std::shared_ptr<stamp> lineStamp(int left, int top, int magnification, int alignment, bool frame = false,
                                 const QString &text = QStringLiteral("MMMM MMMM"))
{
    return std::make_shared<stamp>(left, top, left + 120, top + 60, -1, -1, false, text, frame, QString(), 14,
                                   magnification, 120, 60, RGB(200, 0, 0), false, alignment);
}

// The first row of the rectangle holding a non-white pixel; -1 when none.
int firstInkRow(const Picture &p, const QRect &r)
{
    const QImage img = p.toImage();
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the <=.
    // QRect(20, 20, 120, 60) scans rows 20 to 79 and columns 20 to 139. The rectangle must lie
    // within the picture: outside it pixelColor gives an invalid colour, which differs from white
    // and would pass for ink.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white))
                return y;
    return -1;
}

class Stamps : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        NewTimelineW &w = main();
        // The window gets overlays of a known size, so the rectangles the tests scan can be
        // written as plain numbers below 400 and 300. The ink checks rely on an untouched overlay
        // reading as white.
        w.drawbuffer = Picture::Make(400, 300, 32);
        w.drawbuffer->setTransparent(1);
        w.cdrawbuffer = Picture::Make(400, 300, 32);
        w.cdrawbuffer->setTransparent(1);
    }
    int ink(bool line, const QRect &r)
    {
        NewTimelineW &w = main();
        // The overlay is fetched from the window at each call, so a picture the window has put in
        // place since SetUp is the one that is read.
        auto &pic = line ? w.drawbuffer : w.cdrawbuffer;
        // Drawing on the overlay is ended before its pixels are read.
        pic->graphics().end();
        return firstInkRow(*pic, r);
    }
};

} // namespace

TEST(Stamp, SelectMeHitsTheBoxEdgesIncluded)
{
    const stamp s(10, 20, 110, 80, -1, -1, false, QString(), false, QString(), 12, 1, 100, 60, RGB(0, 0, 0), false,
                  0);
    struct Case {
        double x, y;
        bool hit;
    } cases[] = {{60, 50, true}, {9, 50, false}, {111, 50, false}, {60, 19, false}, {60, 81, false}, {10, 20, true},
                 {110, 80, true}};
    for (const Case &c : cases)
        EXPECT_EQ(s.selectMe(Point(c.x, c.y)), c.hit) << c.x << "," << c.y;
}

TEST_F(Stamps, ALineStampShowsOnlyAtTheStretchItWasMadeAt)
{
    NewTimelineW &w = main();
    w.stampAdd(true, lineStamp(20, 20, 2, 1, true));
    const QRect box(20, 20, 120, 60);
    // The second 1 matters: it shows that a redraw also wipes a stamp drawn by the redraw before
    // it. The stamp has a frame, so a visible one is sure to leave ink in the box.
    for (int stretch : {1, 2, 1}) {
        w.imageMultiply = stretch;
        w.stampsRedraw();
        EXPECT_EQ(ink(true, box) >= 0, stretch == 2) << stretch;
    }
    // The clock overlay was never touched.
    EXPECT_EQ(ink(false, QRect(0, 0, 400, 300)), -1);
}

TEST_F(Stamps, AClockStampShowsOnlyUnderItsAngledEventsSetting)
{
    NewTimelineW &w = main();
    auto s = lineStamp(20, 20, -1, 1, true);
    // The stamp remembers the angled setting it belongs to. With it true, the redraw under
    // clockeventflag false must leave the box blank and the one under true must fill it.
    s->circleisangled = true;
    w.stampAdd(false, s);
    w.z1isALine = false;
    for (bool angled : {false, true}) {
        w.clockeventflag = angled;
        w.stampsRedraw();
        EXPECT_EQ(ink(false, QRect(20, 20, 120, 60)) >= 0, angled) << angled;
    }
}

TEST_F(Stamps, CentredAndRightTextStartsThreePixelsLowerThanLeftText)
{
    NewTimelineW &w = main();
    int firstRow[4] = {};
    for (int alignment = 0; alignment < 4; ++alignment) {
        // Each alignment is drawn alone at the same place. Without the clearing, the stamps of
        // earlier rounds would still be there and the first inked row would be the highest of them
        // all.
        w.stampsClear();
        // No frame is asked for, so the first inked row belongs to the text and not to the box
        // edge at row 20.
        w.stampAdd(true, lineStamp(20, 20, 1, alignment));
        w.stampsRedraw();
        firstRow[alignment] = ink(true, QRect(20, 20, 120, 60));
    }
    // Two blank drawings would both give -1 and compare as equal, so the test first makes sure
    // that text was found inside the box.
    ASSERT_GE(firstRow[0], 20);
    // Alignments 0 and 1 both mean left; 2 is centred and 3 is right.
    EXPECT_EQ(firstRow[1], firstRow[0]);
    EXPECT_EQ(firstRow[2], firstRow[0] + 3);
    EXPECT_EQ(firstRow[3], firstRow[0] + 3);
}

TEST_F(Stamps, AnEmptyStampDrawsItsFrameAndRedrawKeepsTheForeColor)
{
    NewTimelineW &w = main();
    // Blue differs from the stamp's red, so a redraw that left its own colour behind would be
    // noticed.
    w.drawbuffer->graphics().ForeColor = RGB(0, 0, 255);
    w.stampAdd(true, lineStamp(30, 40, 1, 2, true, QString()));
    w.stampsRedraw();
    EXPECT_EQ(w.drawbuffer->graphics().ForeColor, RGB(0, 0, 255));
    w.drawbuffer->graphics().end();
    EXPECT_EQ(w.drawbuffer->Pixel(30, 40), RGB(200, 0, 0));  // the frame's corner
    // The box runs from 30,40 to 150,100, which puts 90,70 at its centre.
    EXPECT_EQ(w.drawbuffer->Pixel(90, 70), RGB(255, 255, 255)); // nothing inside
}

TEST_F(Stamps, SelectionRectangleComesAndGoesWithItsView)
{
    NewTimelineW &w = main();
    w.stampAdd(true, lineStamp(20, 20, 1, 1));
    w.stampAdd(false, lineStamp(40, 50, -1, 1));
    for (bool line : {true, false}) {
        Group2D &group = line ? *w.Gline : *w.Gcircle;
        // Stamps are numbered separately for the two views, so position 0 exists in both; the
        // letter L or C in stampSelected tells them apart.
        w.stampSelect(line, 0);
        EXPECT_TRUE(w.stampisselected);
        EXPECT_EQ(w.stampSelected, line ? QStringLiteral("L0") : QStringLiteral("C0"));
        ASSERT_EQ(group.Count(), 1);
        EXPECT_EQ(group.Item(0), w.stampselRect);
        // X and Y are the centre of the rectangle, not its corner. The line stamp from 20,20 to
        // 140,80 gives 80,50, and the clock stamp from 40,50 to 160,110 gives 100,80.
        EXPECT_EQ(w.stampselRect->X, line ? 80 : 100);
        EXPECT_EQ(w.stampselRect->Y, line ? 50 : 80);
        w.stampDeSelect();
        EXPECT_FALSE(w.stampisselected);
        EXPECT_EQ(w.stampSelected, QString());
        EXPECT_EQ(group.Count(), 0);
    }
    // Without a selection nothing changes.
    w.Gline->Append(w.stampselRect);
    // The rectangle was put into the group by hand while no selection was recorded. Deselecting
    // goes by the recorded selection and not by what the group holds, so the count stays 1.
    w.stampDeSelect();
    EXPECT_EQ(w.Gline->Count(), 1);
}

TEST_F(Stamps, ClearingForgetsEveryStampAndTheNextTakesPositionZero)
{
    NewTimelineW &w = main();
    w.stampAdd(true, lineStamp(20, 20, 1, 1));
    w.stampAdd(true, lineStamp(200, 20, 1, 1));
    w.stampAdd(false, lineStamp(20, 20, -1, 1));
    w.stampSelect(true, 1);
    w.stampsClear();
    EXPECT_EQ(w.StampcountL, 0);
    EXPECT_EQ(w.StampcountC, 0);
    EXPECT_FALSE(w.stampisselected);
    EXPECT_EQ(w.stampSelected, QString());
    auto next = lineStamp(5, 5, 1, 1);
    w.stampAdd(true, next);
    EXPECT_EQ(w.StampcountL, 1);
    EXPECT_EQ(w.StampsL[0], next);
    w.stampsRedraw();
    // Inside the cleared stamp's place (its selection rectangle stays in the
    // group until the caller rebuilds the pictures).
    EXPECT_EQ(ink(true, QRect(204, 24, 110, 50)), -1);
}

// The window as the user sees it: a saved view applied, with two framed
// stamps (one centred, one left-aligned) over the line view and a faded
// record picture behind. ZORV_SHOTS=<folder> keeps a picture of it.
TEST_F(Stamps, AnAppliedViewShowsItsStampsOverTheRecordPicture)
{
    NewTimelineW &w = main();
    auto v = std::make_shared<windowViewPoint>();
    v->name = QStringLiteral("Winter view");
    // The fourth number is the width, which is checked below as 700.
    v->dimensions = QStringLiteral("40,40,360,700");
    v->setableMargins = QStringLiteral("15,20");
    v->starttime = QStringLiteral("2001,01,01,00,00,00");
    v->endtime = QStringLiteral("2001,03,31,00,00,00");
    v->AxisParameters = QStringLiteral("4,3,36,4,4");
    v->AxisHashWidth = 30;
    v->Stamps_L = {std::make_shared<stamp>(360, 40, 560, 100, -1, -1, false,
                                           QStringLiteral("E2\n2001-02-15 09:00\ncentred stamp"), true, QString(), 12,
                                           1, 200, 60, RGB(200, 0, 0), false, 2),
                   std::make_shared<stamp>(40, 40, 220, 100, -1, -1, false,
                                           QStringLiteral("Span A runs from the second to the twentieth of January"),
                                           true, QString(), 12, 1, 180, 60, RGB(0, 0, 160), false, 1)};
    // The count is kept beside the list and has to be set to match it by hand.
    v->stamps_Lcount = 2;
    RecordsModule::Wviewpoints.assign(1, v);
    RecordsModule::wviewpointscount = 1;
    w.AAAdoview(0);
    // The view list is shared by the whole program. It is put back before the first check, so a
    // failing check cannot leave the view behind for another test.
    RecordsModule::Wviewpoints.assign(1, nullptr);
    RecordsModule::wviewpointscount = 0;
    EXPECT_EQ(w.Title(), QStringLiteral("Winter view"));
    EXPECT_EQ(w.Width(), 700);
    const QString path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("sky.png"));
    QImage sky(400, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            sky.setPixelColor(x, y, QColor(40 + x / 4, 90 + y / 3, 200));
    sky.save(path, "PNG");
    w.background_transparency_value = 150;
    w.Backgroundaddpic(*FolderItem::GetFolderItem(path));
    ASSERT_EQ(w.StampcountL, 2);
    // The scan begins one pixel inside the frame and ends before its far edges, so the frame alone
    // cannot satisfy it: the ink has to come from the text.
    EXPECT_GE(ink(true, QRect(361, 41, 198, 58)), 0);
    EXPECT_GE(ink(true, QRect(41, 41, 178, 58)), 0);
    QCoreApplication::processEvents();
    // Without the variable no picture is written, and the test consists of the checks above.
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
        w.grab().save(shots + QStringLiteral("/timeline-stamps.png"));
}
