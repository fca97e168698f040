// Building a picture from its source window, and the events part it draws.

#include "PictureFixture.h"

#include "model/GraphicsModule.h"
#include "platform/Arrays.h"
#include "platform/TextWidths.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

using namespace RecordsModule;

// Sets up a source window by hand, with round numbers, so that the picture built from it can be
// checked by arithmetic.
class PictureBuild : public PictureFixture {
protected:
    // The main window as drawn over 1,000 s to 11,000 s after the start of
    // its axis (which runs over the same) on a line picture 1,000 pixels
    // wide with marginL 30: event 1 at 3,500 s, spans 1 to 5 on two levels
    // (three and two).
    NewTimelineW &issueSource()
    {
        buildMain();
        NewTimelineW &w = main();
        w.W_Name = QStringLiteral("my line");
        // Taken before the next line overwrites z1TimeLow; the times below are all counted from
        // this old start.
        const ExtFloat base = w.z1TimeLow;
        w.thelow = w.z1TimeLow = base + ExtFloat(1000);
        w.thehigh = w.z1timehigh = base + ExtFloat(11000);
        w.PictureToGo = Picture::Make(1000, 100, 0);
        w.marginL = 30;
        ESeconds[1] = base + ExtFloat(3500);
        // Element 0 is the number of points and the positions follow. 265 is 30 + 2,500 s at 0.094
        // pixels a second.
        w.a1eventpoints = {1, 265};
        w.etoprint = {0, 1};
        // Row 0 is filler, as spans count from 1. Span 1 reaches past both ends of the range, to
        // show clipping.
        const double ends[6][2] = {{0, 0}, {500, 20000}, {2000, 3000}, {4000, 5000}, {6000, 7000}, {8000, 9000}};
        for (int i = 1; i <= 5; ++i) {
            Sname[std::size_t(i)] = QStringLiteral("S%1").arg(i);
            Sseconds1[std::size_t(i)] = base + ExtFloat(ends[i][0]);
            Sseconds2[std::size_t(i)] = base + ExtFloat(ends[i][1]);
            Scolor[std::size_t(i)] = RGB(200, 0, 0);
            scolorinv[std::size_t(i)] = RGB(255, 255, 255);
        }
        Scount = 5;
        // One number for each level, saying how many spans it holds. The two must add up to the
        // five spans set above.
        w.psperlevel = QStringLiteral("3,2");
        w.psperlevelSize = 2;
        w.a1spanpoints1 = {0, 30, 130, 330, 530, 730};
        w.a1spanpoints2 = {0, 970, 230, 430, 630, 830};
        w.printedspans = {0, 1, 2, 3, 4, 5};
        return w;
    }
};

TEST_F(PictureBuild, TakesTheSourcesScaleRecordsAndTicks)
{
    NewTimelineW &w = issueSource();
    NewGraph &g = pictureOfMain();
    // 1,000 pixels less a margin of 30 on each side is 940, and 940 pixels over 10,000 s gives the
    // ratio 0.094.
    EXPECT_EQ(g.sourcelength, 940);
    EXPECT_EQ(g.GraphLength, 940);
    EXPECT_EQ(g.Gpicmargin, 30);
    EXPECT_NEAR(g.plotratio.ToDouble(), 0.094, 1e-12);
    ASSERT_EQ(g.NGevent.size(), 2u);
    EXPECT_EQ(g.NGevent[1]->record, 1);
    EXPECT_EQ(g.NGevent[1]->seconds.ToDouble(), 2500);

    EXPECT_EQ(g.NumberOfSpanLevels, 2);
    ASSERT_EQ(g.NGspan.size(), 6u);
    // Seconds are counted from the start of the range and clipped to it: span 1 runs from 500 to
    // 20,000 and becomes 0 to 10,000, while span 2 only moves from 2,000 to 1,000.
    const double relative[3][2] = {{0, 0}, {0, 10000}, {1000, 2000}};
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(g.NGspan[std::size_t(i)]->seconds1.ToDouble(), relative[i][0]) << i;
        EXPECT_EQ(g.NGspan[std::size_t(i)]->seconds2.ToDouble(), relative[i][1]) << i;
    }
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(g.NGspan[std::size_t(i)]->record, i) << "level 1 holds 1-3, level 2 holds 4-5";

    // The shared axis arrays are empty again once the picture has been built. Drawing the axis
    // once more fills them, which gives a size to compare the picture's own arrays with.
    EXPECT_EQ(ubound(GraphicsModule::AxisPicPoints), 0);
    EXPECT_EQ(ubound(GraphicsModule::AxisPicLabelT), 0);
    EXPECT_EQ(ubound(GraphicsModule::AxisPicLabelB), 0);
    EXPECT_EQ(ubound(GraphicsModule::AxisPicColor), 0);
    std::shared_ptr<Picture> a, b;
    w.WdrawAxis(a, b, false);
    EXPECT_GT(ubound(GraphicsModule::AxisPicPoints), 0);
    EXPECT_EQ(ubound(g.AxisPoints), ubound(GraphicsModule::AxisPicPoints));
    EXPECT_EQ(ubound(g.AxisTextT), ubound(g.AxisPoints));

    EXPECT_EQ(g.windowTitle(), "Timeline Pic: my line");
    EXPECT_TRUE(g.Visible());
    ASSERT_TRUE(g.mytextW);
    EXPECT_TRUE(g.mytextW->addtext);
    EXPECT_EQ(g.mytextW->Title(), "Picture Text: my line") << "listed, hidden";
    EXPECT_FALSE(g.mytextW->Visible());
    EXPECT_EQ(g.eventscolor, RGB(255, 255, 255));
    EXPECT_EQ(g.labelcolor, g.myaxiscolor);
}

TEST_F(PictureBuild, BoxedSourceSwapsEachSpanLabelsColours)
{
    // Boxed labels are filled with scolorinv, here white, and the span's own red becomes the
    // inverse colour.
    issueSource().drawbox_value = true;
    NewGraph &g = pictureOfMain();
    EXPECT_EQ(g.NGspan[1]->name->FillColor, RGB(255, 255, 255));
    EXPECT_EQ(g.NGspan[1]->invertcolor, RGB(200, 0, 0));
}

TEST_F(PictureBuild, LevelsComeFromTheLevelTextsNotAStaleCount)
{
    NewTimelineW &w = issueSource();
    w.psperlevel.clear();
    // The level text is empty, so this leftover 4 must not count. The one entry left in NGspan is
    // the unused element 0.
    w.psperlevelSize = 4; // kept from an earlier drawing with spans
    NewGraph &g = pictureOfMain();
    EXPECT_EQ(g.NumberOfSpanLevels, 0);
    EXPECT_EQ(g.NGspan.size(), 1u);
    EXPECT_EQ(g.spanpic->Width(), 16) << "no empty band of levels";
}

TEST_F(PictureBuild, ARangeOfNoLengthBuildsWithNoScale)
{
    NewTimelineW &w = issueSource();
    // With both ends equal there is no length to divide by. The ratio becomes 0, and no position
    // may turn out infinite or undefined.
    w.thehigh = w.z1timehigh = w.thelow;
    NewGraph &g = pictureOfMain();
    EXPECT_EQ(g.plotratio.ToDouble(), 0);
    for (std::size_t i = 1; i < g.NGevent.size(); ++i)
        EXPECT_TRUE(std::isfinite(g.NGevent[i]->pxs));
    for (std::size_t i = 1; i < g.NGspan.size(); ++i)
        EXPECT_TRUE(std::isfinite(g.NGspan[i]->px1s) && std::isfinite(g.NGspan[i]->px2s));
}

TEST_F(PictureBuild, HeadersAreTheSourcesOwnAndTheCueFollowsItsAxisRequest)
{
    NewTimelineW &w = issueSource();
    w.axisHeaderStart = QStringLiteral("start of mine");
    w.axisHeaderEnd = QStringLiteral("end of mine");
    // The shared header and the cue below are given wrong values, so the test fails if the picture
    // reads either of them. The zero time lies after the range, which gives a cue of 1.
    GraphicsModule::AxisHeaderStart = QStringLiteral("another window's");
    w.AxisTextOption = 2;
    w.AxisZeroTimesecs = w.thehigh + ExtFloat(9000); // after the range
    RecordsModule::AxisPicZeroCue = -1;   // left by another window's axis
    NewGraph &g = pictureOfMain();
    EXPECT_EQ(g.AxisHeader1, "start of mine");
    EXPECT_EQ(g.AxisHeader2, "end of mine");
    EXPECT_EQ(g.trianglecue, 1);
    EXPECT_TRUE(g.AxisTwoRows && g.AxisIsTime);
}

// ---- The events part -----------------------------------------------------------------

TEST_F(PictureBuild, EventLabelsStandBesideTheirInstantInEachDirection)
{
    issueSource();
    NewGraph &g = pictureOfMain(); // time goes up, events right of the axis
    const CL_events &e = *g.NGevent[1];
    // The expected places are built from the label's measured width and text size, since positions
    // refer to the label's centre.
    const double w = charWidth * e.name->Text.size(), s = e.name->TextSize;
    EXPECT_EQ(g.emaxstringlength, int(w));
    EXPECT_EQ(g.eheight, int(w) + 40);
    EXPECT_EQ(g.eventpic->Width(), g.eheight);
    EXPECT_EQ(g.eventpic->Height(), 1000);
    // 2,500 s is 235 pixels from the start; with time going up it is counted from the other end,
    // 940 - 235 = 705. The margin of 30 then makes 735. The leader ends at 23 and the label starts
    // at 26.
    EXPECT_EQ(e.pxs, 705);
    EXPECT_EQ(posOf(*e.name), QPointF(26 + w / 2, 735 + s / 2));
    EXPECT_EQ(e.name->Rotation, 0);
    auto leaders = shapesIn<CurveShape>(g.eventpic->Objects());
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_EQ(lineOf(*leaders[0]), QLineF(0, 735, 23, 735));
    EXPECT_EQ(leaders[0]->BorderColor, e.name->FillColor);

    g.eventsLeft = true;
    // Changing sides only needs the events drawn again. A change of timearrow swaps width and
    // height, so it goes through dopicture below.
    g.drawevents();
    EXPECT_EQ(posOf(*e.name), QPointF(g.eheight - 26 - w / 2, 735 + s / 2)) << "labels end flush";
    EXPECT_EQ(lineOf(*shapesIn<CurveShape>(g.eventpic->Objects())[0]), QLineF(g.eheight, 735, g.eheight - 23, 735));

    g.timearrow = 2;
    g.eventsLeft = false;
    g.dopicture();
    EXPECT_EQ(e.pxs, 235);
    EXPECT_EQ(g.eventpic->Width(), 1000);
    // With time running across, the label is turned a quarter and its distances are measured up
    // from the bottom edge, with the same gap of 3 after the leader.
    EXPECT_EQ(posOf(*e.name), QPointF(265 + s / 2, (g.eheight - 3) - (23 + w / 2)));
    EXPECT_DOUBLE_EQ(e.name->Rotation, -1.570796326794897);

    g.timearrow = 0;
    g.dopicture();
    EXPECT_EQ(e.name->Rotation, 0) << "back upright after flat";
}

TEST_F(PictureBuild, AnEventsPartWithoutEventsHasItsSizeAndBackgroundOnly)
{
    NewTimelineW &w = issueSource();
    w.a1eventpoints = {0};
    NewGraph &g = pictureOfMain();
    // The longest label counts as 1 and not 0 when there are no events.
    EXPECT_EQ(g.emaxstringlength, 1);
    EXPECT_EQ(g.eventpic->Height(), 1000);
    EXPECT_EQ(g.eventpic->Objects().Count(), 2) << "background and the empty label group";
}

// The source window keeps each event's name, measured in the labels' font,
// when it draws it; a picture of 100,000 events drawing its own copy of
// each held twice the names' memory.
TEST_F(PictureBuild, EventLabelsDrawWithTheNamesTheSourceKept)
{
    NewTimelineW &w = issueSource();
    constexpr int n = 40; // enough labels to be drawn straight into the pixels
    // Starts with the count; the loop appends one position and one event index for each event.
    w.a1eventpoints = {n};
    w.etoprint = {0};
    // Indexed by event number, so there is one element more than there are events.
    w.keptEventNames.resize(n + 1);
    for (int i = 1; i <= n; ++i) {
        Ename[std::size_t(i)] = QStringLiteral("Event %1").arg(i);
        ESeconds[std::size_t(i)] = w.thelow + ExtFloat(200 * i);
        w.a1eventpoints.push_back(30 + 20 * i);
        w.etoprint.push_back(i);
        // The name is kept in the font and size the labels use, so that drawing can find it again
        // instead of keeping another.
        w.keptEventNames[std::size_t(i)] = TextWidths::keep(GraphicsModule::fontnames, GraphicsModule::fontEventsize,
                                                            false, false, Ename[std::size_t(i)]);
    }
    Ecount = n;
    NewGraph &g = pictureOfMain();
    ASSERT_EQ(g.NGevent.size(), std::size_t(n) + 1);

    const Picture &part = *g.eventpic;
    QImage image(part.Width(), part.Height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage background = image;
    // Read just before the drawing, so that names kept while the picture was being built are not
    // counted.
    const long long before = TextWidths::keptCount();
    QPainter painter(&image);
    part.drawInto(painter, QRectF(image.rect()), QRectF(image.rect()));
    painter.end();
    EXPECT_EQ(TextWidths::keptCount() - before, 0) << "no name kept again";
    // Without this, a drawing that produced nothing would also pass the count above.
    EXPECT_NE(image, background);
}

} // namespace
