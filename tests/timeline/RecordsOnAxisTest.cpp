// Records stand at their dates on the axis they are drawn against, in the
// line view and the clock view, also where the window's range lies inside
// the whole units its axis runs over; a span that began before the axis or
// ends after it runs to the axis's edge with no tick there.

#include "AxisDocument.h"

#include "app/Menu.h"

#include <QImage>

#include <cmath>
#include <numbers>

using namespace RecordsModule;
using AxisDocument::seconds;

namespace {

class RecordsOnAxis : public AxisDocumentFixture {
protected:
    // Whether the line picture shows the span's colour around x on the
    // rows of a tick above and below level 0's bar, clear of the bar itself.
    bool tickAt(int x)
    {
        NewTimelineW &w = win();
        const QImage image = deref(w.PictureToGo.get()).toImage();
        const double ratio = image.devicePixelRatio();
        const int y = w.spanplacement + w.levelPitch() * 0 + 6;
        for (int dy : {-5, -4, -3, -2, 2, 3, 4, 5}) {
            for (int dx : {-1, 0, 1}) {
                const QColor c = image.pixelColor(int((x + dx) * ratio), int((y + dy) * ratio));
                if (c.red() - c.green() > 60 && c.red() - c.blue() > 60)
                    return true;
            }
        }
        return false;
    }

    // Moves the span's ends and draws the window again.
    void spanBetween(const char *start, const char *end)
    {
        Sstring[1][1] = QString::fromLatin1(start);
        Sseconds1[1] = seconds(start);
        Sstring[1][2] = QString::fromLatin1(end);
        Sseconds2[1] = seconds(end);
        win().SetUpTimeline();
    }

    // The clock's angle, in degrees from the top, of an instant.
    double clockDegrees(const ExtFloat &at)
    {
        NewTimelineW &w = win();
        return ((at - w.z1CTimeLowstr) * w.z1radianspersecond).ToDouble() * 180 / std::numbers::pi;
    }
};

TEST_F(RecordsOnAxis, LineViewEventsAndSpansStandAtTheirDates)
{
    NewTimelineW &w = win();
    ASSERT_EQ(at(w.a1eventpoints, 0), AxisDocument::eventCount);
    for (int k = 1; k <= AxisDocument::eventCount; ++k) {
        const int e = at(w.etoprint, k);
        EXPECT_LE(pixelsOff(w.a1eventpoints[std::size_t(k)], ESeconds[std::size_t(e)]), 1)
            << Ename[std::size_t(e)].toStdString();
    }
    ASSERT_EQ(at(w.printedspans, 0), 1);
    EXPECT_LE(pixelsOff(w.a1spanpoints1[1], Sseconds1[1]), 1);
    EXPECT_LE(pixelsOff(w.a1spanpoints2[1], Sseconds2[1]), 1);
    EXPECT_TRUE(tickAt(w.a1spanpoints1[1]) && tickAt(w.a1spanpoints2[1])) << "both ends are the span's own";
    keepShot(w, QStringLiteral("line"));
}

// Each end of the span is put between the axis's end and the range's, then
// beyond the axis: the line and the clock draw it at its date, or at the
// axis's edge without a mark there.
TEST_F(RecordsOnAxis, ASpanPastEitherEndOfTheRangeStandsAtItsDateOrRunsToTheAxissEdge)
{
    NewTimelineW &w = win();
    using AxisDocument::spanEnd;
    using AxisDocument::spanStart;
    struct Case {
        const char *start, *end;
        bool startCut, endCut; // beyond the axis
    } cases[] = {
        {"2026,01,08,00,00,00", spanEnd, false, false},
        {"2025,12,20,00,00,00", spanEnd, true, false},
        {spanStart.date, "2026,10,31,12,00,00", false, false},
        {spanStart.date, "2027,02,20,00,00,00", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.end);
        spanBetween(c.start, c.end);
        ASSERT_EQ(seconds(c.start) < w.z1TimeLow, c.startCut);
        ASSERT_EQ(w.z1timehigh < seconds(c.end), c.endCut);
        ASSERT_EQ(at(w.printedspans, 0), 1);
        const ExtFloat shown1 = c.startCut ? w.z1TimeLow : seconds(c.start);
        const ExtFloat shown2 = c.endCut ? w.z1timehigh : seconds(c.end);
        const int x1 = w.a1spanpoints1[1], x2 = w.a1spanpoints2[1];
        EXPECT_LE(pixelsOff(x1, shown1), 1);
        EXPECT_LE(pixelsOff(x2, shown2), 1);
        if (c.startCut) {
            EXPECT_EQ(x1, w.marginL) << "from the axis's start";
        }
        EXPECT_EQ(tickAt(x1), !c.startCut) << "a start tick only where the span begins";
        EXPECT_EQ(tickAt(x2), !c.endCut) << "an end tick only where the span ends";

        w._windowstimecircle_Action();
        EXPECT_NEAR(w.a1spanAngle1[1], std::floor(clockDegrees(shown1)), 1) << "the clock starts it at the same instant";
        EXPECT_NEAR(w.a1spanangle2[1], std::ceil(clockDegrees(shown2)), 1) << "the clock ends it at the same instant";
        w._windowstimeLine_Action();
    }
}

// A Ctrl-drag from the Mar tick to the Jul tick: the window's range starts
// near Mar 1 inside an axis of whole units, and the span that began on
// Jan 15 runs in from the axis's start, unmarked.
TEST_F(RecordsOnAxis, AfterAZoomASpanBeganBeforeRunsInFromTheEdgeUnmarked)
{
    NewTimelineW &w = win();
    zoomBetween("2026,03,01,00,00,00", "2026,07,01,00,00,00");
    ASSERT_TRUE(w.W_tlstart.startsWith(QLatin1String("2026,02")) || w.W_tlstart.startsWith(QLatin1String("2026,03")))
        << w.W_tlstart.toStdString();
    ASSERT_EQ(at(w.printedspans, 0), 1);
    const int x1 = w.a1spanpoints1[1], x2 = w.a1spanpoints2[1];
    EXPECT_EQ(x1, w.marginL) << "the span began before the axis";
    EXPECT_LE(pixelsOff(x1, w.z1TimeLow), 1);
    EXPECT_LE(pixelsOff(x2, Sseconds2[1]), 1);
    EXPECT_FALSE(tickAt(x1)) << "no start tick: the span goes on before the axis";
    EXPECT_TRUE(tickAt(x2)) << "its own end is marked";
    ASSERT_EQ(at(w.a1eventpoints, 0), 1);
    EXPECT_LE(pixelsOff(w.a1eventpoints[1], ESeconds[2]), 1);
    keepShot(w, QStringLiteral("zoomed-line"));
    w._windowstimecircle_Action();
    EXPECT_EQ(w.a1spanAngle1[1], 0) << "the clock starts it at the top";
    keepShot(w, QStringLiteral("zoomed-clock"));
}

} // namespace
