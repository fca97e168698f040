// A timeline window's scale and axis: the unit chosen from the range, the
// widened ends, the scales, the tick interval, label texts, end headers,
// distances from the zero time and the placed marks of the axis picture.

#include "TimelineFixture.h"

#include "model/RecordsModule_dates.h"
#include "platform/CurveShape.h"
#include "platform/Picture.h"
#include "platform/StringShape.h"

#include <cmath>

using ParametersModule::GetSeconds;

namespace {

// The tests change the fields of one main timeline window in place, call a layout method and
// compare the fields, strings or pixel positions it leaves behind. The usual path is setRange,
// then GetParameters for the unit, widened ends and scales, then Wgethashinterval for the tick
// interval, then WdrawAxis, which leaves the marks in GraphicsModule's shared lists. Several tests
// skip GetParameters and write the unit or scale by hand, so a later call to it would replace
// those values. Most pixel numbers come from a 654-pixel picture with 30-pixel margins over 90
// days: 594 / 90 = 6.6 pixels a day.
ExtFloat X(double v) { return ExtFloat(v); }

// The axis picture as the line view makes it: 19 or 34 pixels high.
std::shared_ptr<Picture> axisPicture(const NewTimelineW &w)
{
    return Picture::Make(w.dummyimagewidth, w.AxisTwoLines ? 34 : 19, 0);
}

std::vector<int> placedX()
{
    // The mark lists count from 1, so entry 0 is skipped. The list must hold at least that entry,
    // even when no mark was placed, because begin() + 1 on an empty vector is undefined.
    return {GraphicsModule::AxisPicPoints.begin() + 1, GraphicsModule::AxisPicPoints.end()};
}

} // namespace

// Starts from the timeline fixture with the scale and tick interval already worked out, so a test
// can read them at once or change a field and recompute.
class ScaleAxis : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        // The order matters: the tick interval is worked out from the pixels per unit that
        // GetParameters sets. The axis buffer is as wide as the fixture's picture, so the right
        // limit for labels agrees with the scale.
        main().GetParameters();
        main().Wgethashinterval();
        main().Axisbuffer = Picture::Make(654, 19, 0);
    }

    // The fixture's first label: "Jan/06" only where it fits the 20-pixel limit.
    static QString firstLabel()
    {
        // Text width depends on the fonts of the machine running the test, so the expected label
        // is measured rather than fixed. The font and size have to be set on the shared buffer
        // first, or the width would be that of whatever text was measured last.
        Graphics &g = GraphicsModule::TextBuffer->graphics();
        g.TextFont = GraphicsModule::fontaxis;
        g.TextSize = GraphicsModule::fontAxisSize;
        return int(g.StringWidth(QStringLiteral("Jan/06"))) <= 20 ? QStringLiteral("Jan/06") : QStringLiteral("06");
    }

    // Runs the layout without looking at a picture. With false as the last argument the right
    // limit comes from the window's Axisbuffer, not from the 10-pixel pictures passed here, and
    // the result is read back through placedX() and the label lists.
    void drawOff()
    {
        std::shared_ptr<Picture> a = Picture::Make(10, 10, 0), b = Picture::Make(10, 10, 32);
        main().WdrawAxis(a, b, false);
    }

    // The range's unit with the fixture's thresholds.
    int unitOf(const char *start, const char *end)
    {
        NewTimelineW &w = main();
        setRange(w, QString::fromLatin1(start), QString::fromLatin1(end));
        w.GetParameters();
        return w.z1lineEndPointsAtNearest;
    }
};

TEST_F(ScaleAxis, TheFixtureIsScaledInDaysOverNinetyDays)
{
    NewTimelineW &w = main();
    EXPECT_EQ(w.z1lineEndPointsAtNearest, 3);
    EXPECT_EQ(w.z1LineLabel, QStringLiteral("D"));
    EXPECT_EQ(w.z1Boundarylow, QStringLiteral("2001,01,01,00,00,00"));
    EXPECT_EQ(w.z1Boundaryhigh, QStringLiteral("2001,03,32,00,00,00"));
    // January, February and March 2001 have 31 + 28 + 31 = 90 days, and 90 x 86,400 = 7,776,000
    // seconds. Day 32 of March is thus read as the first instant of April.
    EXPECT_EQ(w.z1timehigh - w.z1TimeLow, X(7776000));
    EXPECT_NEAR(w.z1PixelsPerDay.ToDouble(), 6.6, 1e-12);
    EXPECT_NEAR(w.z1SecondsPerPixel.ToDouble(), 13090.909090909, 1e-6);
    // The tolerance is far finer than a double can hold, so this fails if either scale is worked
    // out in double precision.
    EXPECT_NEAR((w.z1SecondsPerPixel * w.z1pixelsPersecond).ToDouble(), 1, 1e-25);
    EXPECT_NEAR((w.z1secondsPerDegree * X(360) - (w.z1ctimehighstr - w.z1CTimeLowstr)).ToDouble(), 0, 1e-15);
    // The same 7,776,000 seconds spread over a full circle: 7,776,000 / 360 = 21,600.
    EXPECT_NEAR(w.z1secondsPerDegree.ToDouble(), 21600, 1e-9);
    // A tick has to span 30 pixels, and 30 / 6.6 = 4.55 days is rounded up to 5.
    EXPECT_EQ(w.GMhashfraction.ToString(), QStringLiteral("5"));
    std::vector<int> xs;
    for (int i = 1; i <= 3; ++i)
        xs.push_back(w.xOfSeconds(RecordsModule::ESeconds[i]));
    EXPECT_EQ(xs, (std::vector<int>{30, 329, 617}));
    // Pixel 63 is 33 pixels past the left margin, and 33 / 6.6 is exactly 5 days. A quotient a
    // hair under 5 that was then cut to whole seconds would fall back to the evening before.
    EXPECT_EQ(w.dateAtX(63), QStringLiteral("2001,01,06,00,00,00")) << "never 2001,01,05,23,59,59";
}

TEST_F(ScaleAxis, TheUnitFollowsTheThresholds)
{
    // The pairs sit on both sides of a limit: 4 years against 3 years 11 months, 36 hours against
    // 35, 4 hours against 3 hours 59 minutes. Units run from 1 for years to 6 for seconds.
    const struct {
        const char *start, *end;
        int unit;
    } cases[] = {
        {"2000,01,01,00,00,00", "2004,01,01,00,00,00", 1}, // exactly 4 years
        {"2000,01,01,00,00,00", "2003,12,01,00,00,00", 2}, // 3 years 11 months
        {"2000,01,01,00,00,00", "2000,03,01,00,00,00", 3}, // 2 months
        {"2000,01,01,00,00,00", "2000,01,02,12,00,00", 3}, // 1 day 12 hours
        {"2000,01,01,00,00,00", "2000,01,02,11,00,00", 4}, // 1 day 11 hours
        {"2000,01,01,00,00,00", "2000,01,01,04,00,00", 4}, // 4 hours
        {"2000,01,01,00,00,00", "2000,01,01,03,59,00", 5}, // 3 hours 59 minutes
        {"2000,01,01,00,00,00", "2000,01,01,00,03,59", 6}, // 3 minutes 59 seconds
        {"2000,01,01,00,00,00", "2000,01,01,00,00,59", 6}, // 59 seconds
        {"2000,01,01,00,00,00", "2000,01,01,00,00,00", 6}, // start = end
    };
    for (const auto &c : cases)
        EXPECT_EQ(unitOf(c.start, c.end), c.unit) << c.end;
    // Reads the state left by the last case, whose start equals its end. The added second keeps
    // the range from being empty, which would leave no length to divide the pixels by.
    EXPECT_EQ(main().z1Boundaryhigh, QStringLiteral("2000,01,01,00,00,01")) << "one second after a point";
}

TEST_F(ScaleAxis, TheEndsAreWidenedToWholeUnits)
{
    // The ends are compared as text, so spelling counts: a field that was raised loses its leading
    // zero, as in "2003,5,01". Different spellings can name one instant: an end on January 30
    // becomes "2003,2,01" and one on January 31 becomes "2003,01,32", both the start of February
    // 1. Low ends are cut down to the start of their unit, for example 19:10 to 19:00 in hours.
    const struct {
        const char *start, *end;
        const char *low, *high;
    } cases[] = {
        // years and months end at the first instant of the next unit
        {"1990,05,05,00,00,00", "2003,06,30,00,00,00", "1990,01,01,00,00,00", "2004,01,01,00,00,00"},
        {"2003,01,10,00,00,00", "2003,12,10,00,00,00", "2003,01,01,00,00,00", "2004,01,01,00,00,00"},
        {"2003,01,10,00,00,00", "2003,04,10,00,00,00", "2003,01,01,00,00,00", "2003,5,01,00,00,00"},
        {"-5,03,01,00,00,00", "-1,06,01,00,00,00", "-5,01,01,00,00,00", "0,01,01,00,00,00"},
        // days
        {"2003,01,01,00,00,00", "2003,01,30,00,00,00", "2003,01,01,00,00,00", "2003,2,01,00,00,00"},
        {"2003,01,01,00,00,00", "2003,01,31,00,00,00", "2003,01,01,00,00,00", "2003,01,32,00,00,00"},
        {"2003,12,01,00,00,00", "2003,12,30,00,00,00", "2003,12,01,00,00,00", "2004,01,01,00,00,00"},
        {"2003,12,01,00,00,00", "2003,12,31,00,00,00", "2003,12,01,00,00,00", "2003,12,32,00,00,00"},
        // hours, minutes, seconds
        {"2003,05,05,19,10,00", "2003,05,05,23,10,00", "2003,05,05,19,00,00", "2003,05,05,24,00,00"},
        {"2003,05,05,20,10,00", "2003,05,05,20,59,00", "2003,05,05,20,10,00", "2003,05,05,20,60,00"},
        {"2003,05,05,20,10,00", "2003,05,05,20,10,59", "2003,05,05,20,10,00", "2003,05,05,20,11,00"},
        {"2003,05,05,20,10,00", "2003,05,05,20,10,09", "2003,05,05,20,10,00", "2003,05,05,20,10,10"},
    };
    for (const auto &c : cases) {
        unitOf(c.start, c.end);
        EXPECT_EQ(main().z1Boundarylow, QString::fromLatin1(c.low)) << c.end;
        EXPECT_EQ(main().z1Boundaryhigh, QString::fromLatin1(c.high)) << c.end;
    }
}

// A damaged date's field can stand at the largest 32-bit value: the end
// widened by one unit still lies after the range's end, not before its
// start, so the scale keeps its direction.
TEST_F(ScaleAxis, AnEndFieldAtTheLargestIntegerWidensForward)
{
    // The day, minute and second fields are tried in turn. In the last case the start is close to
    // the end, so the range is only 47 seconds although both second fields are huge.
    const struct {
        const char *start, *end;
    } cases[] = {
        {"2003,01,01,00,00,00", "2003,01,2147483647,00,00,00"},
        {"2003,05,05,20,00,00", "2003,05,05,20,2147483647,00"},
        {"2003,05,05,20,10,00", "2003,05,05,20,10,2147483647"},
        {"2003,05,05,20,10,2147483600", "2003,05,05,20,10,2147483647"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.end);
        unitOf(c.start, c.end);
        const NewTimelineW &w = main();
        // Compared in seconds rather than as text, because a field this large may be spelled in
        // more than one way once it is widened.
        EXPECT_GT(ParametersModule::GetSeconds(w.z1Boundaryhigh), ParametersModule::GetSeconds(QString::fromLatin1(c.end)))
            << w.z1Boundaryhigh.toStdString();
        EXPECT_GT(w.z1pixelsPersecond, ExtFloat(0));
    }
}

TEST_F(ScaleAxis, RecordsOnTheLastDayOfAYearRangeLieOnTheAxis)
{
    unitOf("1990,01,01,00,00,00", "2003,12,31,12,00,00");
    NewTimelineW &w = main();
    // The year range ends at the first instant of 2004, so noon on December 31 still lies inside
    // it. An end at the start of December 31 would push that record off the axis.
    EXPECT_LE(GetSeconds(QStringLiteral("2003,12,31,12,00,00")), w.z1timehigh);
    // marginL is kept free on the right side too, so the last usable pixel is the width less that
    // margin.
    EXPECT_LE(w.xOfSeconds(GetSeconds(QStringLiteral("2003,12,31,12,00,00"))), w.dummyimagewidth - w.marginL);
}

TEST_F(ScaleAxis, ANarrowPictureKeepsTheLastScale)
{
    NewTimelineW &w = main();
    const ExtFloat before = w.z1pixelsPersecond;
    // 60 pixels are used up by the two 30-pixel margins, so nothing is left to scale.
    // GetParameters then keeps the earlier value; a scale of zero would have no reciprocal for the
    // seconds per pixel.
    w.dummyimagewidth = 60;
    w.GetParameters();
    EXPECT_EQ(w.z1pixelsPersecond, before);
}

TEST_F(ScaleAxis, TheTickIntervalSpansTheHashWidth)
{
    NewTimelineW &w = main();
    // 660 pixels over 600 seconds: 1 pixel a second, 60 a minute.
    w.dummyimagewidth = 660;
    // The end at minute 9 is widened to minute 10, which makes the range 600 seconds. With 660 -
    // 60 = 600 pixels between the margins, that is one pixel a second.
    setRange(w, QStringLiteral("2001,01,01,00,00,00"), QStringLiteral("2001,01,01,00,09,00"));
    w.GetParameters();
    ASSERT_EQ(w.z1lineEndPointsAtNearest, 5);
    EXPECT_NEAR(w.z1pixelsPersecond.ToDouble(), 1, 1e-20);
    EXPECT_NEAR(w.z1PixelsPerMinute.ToDouble(), 60, 1e-18);
    // The interval is the hash width divided by the pixels per unit, rounded up: 30 / 60 gives 1
    // minute, 90 / 60 gives 2.
    for (auto [hash, expected] : {std::pair{30, "1"}, {90, "2"}}) {
        w.AxisHashWidth = hash;
        w.Wgethashinterval();
        EXPECT_EQ(w.GMhashfraction.ToString(), QString::fromLatin1(expected)) << hash;
    }
    // From here the unit and the scale are set by hand. GetParameters must not run again in this
    // test, as it would restore the scale in minutes.
    w.z1lineEndPointsAtNearest = 6;
    const struct {
        int hash;
        double p;
        const char *expected;
    } cases[] = {{30, 30, "1"}, {30, 29.99, "2"}, {30, 7, "5"}, {30, 10, "3"}, {30, 0.001, "30000"}, {30, 500, "1"}};
    // 30 / 10 is exactly 3 and must not round up to 4, while 30 / 29.99 is just over 1 and gives
    // 2. At 500 pixels a second the quotient is far below 1, but the interval stays at 1.
    for (const auto &c : cases) {
        w.AxisHashWidth = c.hash;
        w.z1pixelsPersecond = ExtFloat(c.p);
        w.Wgethashinterval();
        EXPECT_EQ(w.GMhashfraction.ToString(), QString::fromLatin1(c.expected)) << c.p;
    }
}

TEST_F(ScaleAxis, TickLabelsTakeTheLongestFormThatFits)
{
    NewTimelineW &w = main();
    const QString date = QStringLiteral("2001,03,15,10,30,45");
    // A maxWidth of 500 is a marker, replaced in the loop by the measured width of the expected
    // label. The other widths are used as they stand and force a middle or the shortest form.
    const struct {
        int unit;
        int maxWidth;
        const char *label;
    } cases[] = {
        {4, 500, "Mar/15  10:00"}, {4, 52, "03/15  10"}, {4, 5, "10"},
        {3, 500, "2001/Mar/15"},   {3, 50, "Mar/15"},    {3, 5, "15"},
        {2, 500, "2001   Mar"},    {2, 5, "Mar"},        {5, 500, "03/15  10:30"},
        {5, 5, "30"},              {6, 500, "10:30:45"}, {6, 5, "45"},
    };
    // The fixed size keeps the limits of 52 and 50 pixels between the long and the middle forms;
    // with another size these cases could pick a different form.
    GraphicsModule::fontAxisSize = 9;
    auto width = [](const char *t) {
        Graphics &g = GraphicsModule::TextBuffer->graphics();
        return int(g.StringWidth(QString::fromLatin1(t)));
    };
    for (const auto &c : cases) {
        // The set of label forms depends on the unit alone, so it is enough to set the unit
        // without giving the window a matching range.
        w.z1lineEndPointsAtNearest = c.unit;
        QString label;
        Color color;
        // A width exactly the long form's still takes the long form.
        w.AxisDoStringshape(label, color, date, c.maxWidth == 500 ? width(c.label) : c.maxWidth);
        EXPECT_EQ(label, QString::fromLatin1(c.label)) << c.unit << " " << c.maxWidth;
        EXPECT_EQ(color, w.myadcolor);
    }
    w.z1lineEndPointsAtNearest = 2;
    QString label;
    Color color;
    w.AxisDoStringshape(label, color, QStringLiteral("2001,00,15,10,30,45"), 5);
    EXPECT_EQ(label, QStringLiteral("Jan")) << "month 00 reads January";
}

TEST_F(ScaleAxis, YearLabelsOfBeforeTheEraAndOfLongYears)
{
    NewTimelineW &w = main();
    w.z1lineEndPointsAtNearest = 1;
    // A width of 1 fits no year, yet years of up to four digits come out whole. Longer ones are
    // shortened when the room is small: 12,345,678 is counted in tens of millions as 1.23T and
    // 1,234,567 in millions as 1.23M. The short form drops the minus sign, so the colour alone
    // tells that the year is before the era, and the legend flag is raised.
    const struct {
        const char *date;
        int maxWidth;
        const char *label;
        bool bc, legend;
    } cases[] = {
        {"1999,01,01,00,00,00", 1, "1999", false, false},
        {"-500,01,01,00,00,00", 1, "-500", true, false},
        // Four digits before the era keep their sign however narrow the room,
        // as -984 beside them does.
        {"-1236,01,01,00,00,00", 1, "-1236", true, false},
        {"-1740,01,01,00,00,00", 1, "-1740", true, false},
        {"-9999,01,01,00,00,00", 1, "-9999", true, false},
        {"-12345,01,01,00,00,00", 500, "-12,345", true, false},
        {"12345678,01,01,00,00,00", 5, "1.23T", false, true},
        {"-1234567,01,01,00,00,00", 5, "1.23M", true, true},
    };
    for (const auto &c : cases) {
        // Cleared before each call, so that a flag raised by one label cannot pass for the result
        // of the next.
        w.showlegend = false;
        QString label;
        Color color;
        w.AxisDoStringshape(label, color, QString::fromLatin1(c.date), c.maxWidth);
        EXPECT_EQ(label, QString::fromLatin1(c.label)) << c.date;
        EXPECT_EQ(color, c.bc ? w.mybccolor : w.myadcolor) << c.date;
        EXPECT_EQ(w.showlegend, c.legend) << c.date;
    }
}

TEST_F(ScaleAxis, ACentredAxisSplitsTheSparePixels)
{
    NewTimelineW &w = main();
    // 630 pixels less two margins of 30 leave 570. The axis buffer is given the same width so that
    // both sources of the axis's size agree.
    w.dummyimagewidth = 630;
    w.Axisbuffer = Picture::Make(630, 19, 0);
    w.AxisHashWidth = 100;
    // 570 seconds over the 570 pixels between the margins, in seconds.
    w.z1lineEndPointsAtNearest = 6;
    w.z1Boundarylow = QStringLiteral("2024,06,15,12,30,00");
    w.z1TimeLow = GetSeconds(w.z1Boundarylow);
    w.z1timehigh = w.z1TimeLow + ExtFloat(570);
    w.z1pixelsPersecond = ExtFloat(1);
    const QString first = w.getcentered();
    // 570 holds five ticks of 100 with 70 pixels to spare. Half of these, 35, go before the first
    // mark, which at one pixel a second is 35 seconds after the start.
    EXPECT_EQ(first, QStringLiteral("2024,06,15,12,30,35"));
    EXPECT_EQ(w.xOfSeconds(GetSeconds(first)), 30 + 35);
    w.AxisHashWidth = 95; // 570 = 6 x 95: no spare pixels
    EXPECT_EQ(w.getcentered(), QStringLiteral("2024,06,15,12,30,00"));
}

TEST_F(ScaleAxis, EndHeadersAndLabelFormats)
{
    NewTimelineW &w = main();
    // In days, a date at midnight is shown with the month's name and no time. Any other time of
    // day switches to the numeric form with the time, and so does the hour unit further down, even
    // at midnight.
    EXPECT_EQ(w.AxisLabelFormat(QStringLiteral("2001,03,15,00,00,00")), QStringLiteral("2001/Mar/15"));
    EXPECT_EQ(w.AxisLabelFormat(QStringLiteral("2001,03,15,10,00,00")), QStringLiteral("2001/03/15  10:00:00"));
    w.z1lineEndPointsAtNearest = 4;
    EXPECT_EQ(w.AxisLabelFormat(QStringLiteral("2001,03,15,00,00,00")), QStringLiteral("2001/03/15  00:00:00"));

    auto picture = Picture::Make(654, 200, 32);
    // The headers are built from the boundary strings, so these can be set without recomputing the
    // scale. Years in the tens of millions get an era suffix in place of the sign, while
    // -9,999,999 keeps its minus.
    w.z1Boundarylow = QStringLiteral("-20000000,01,01,00,00,00");
    w.z1Boundaryhigh = QStringLiteral("20000000,01,01,00,00,00");
    w.AxisDrawEndLabels(picture);
    EXPECT_EQ(GraphicsModule::AxisHeaderStart, QStringLiteral("20,000,000 BC"));
    EXPECT_EQ(GraphicsModule::AxisHeaderEnd, QStringLiteral("20,000,000 AD"));
    w.z1Boundarylow = QStringLiteral("-9999999,01,01,00,00,00");
    w.AxisDrawEndLabels(picture);
    // The first ten characters are exactly the signed year with its separators; what follows is
    // left unchecked.
    EXPECT_EQ(GraphicsModule::AxisHeaderStart.left(10), QStringLiteral("-9,999,999"));
}

TEST_F(ScaleAxis, DistancesFromTheZeroTime)
{
    NewTimelineW &w = main();
    // Years count the whole years and then a share of 365 days: May 12 is 131 days after January
    // 1, and 131 / 365 = 0.36, giving 12.36. In the carry case 364.5 / 365 rounds to 1.00, which
    // must be added to the year to read 2. A date before the zero time gets a minus sign, and an
    // equal one reads "-0".
    const struct {
        const char *zero, *date;
        const char *text;
    } cases[] = {
        {"2001,05,05,10,00,00", "2001,05,05,15,30,00", "5.5 h"},
        {"2024,05,05,10,00,00", "2024,05,05,15,30,00", "5.5 h"},  // a leap year
        {"2001,05,05,21,00,00", "2001,05,06,02,30,00", "5.5 h"},  // across midnight
        {"2001,05,05,23,00,00", "2001,05,06,01,00,00", "2 h"},
        {"2001,05,05,10,00,45", "2001,05,05,10,00,00", "-45 s"},
        {"2001,05,05,10,00,00", "2001,05,05,10,00,00", "-0"},
        {"2001,01,01,00,00,00", "2013,05,12,00,00,00", "12.36 Y"},
        {"2001,01,01,00,00,00", "2002,12,31,12,00,00", "2 Y"},   // 1 year 364.5 days carries
        {"2001,01,01,00,00,00", "2001,01,03,12,00,00", "2.5 d"},
    };
    for (const auto &c : cases) {
        w.AxisZeroTime = QString::fromLatin1(c.zero);
        // The zero time is held both as text and as seconds, and the two must change together, or
        // the distance would mix two different starting points.
        w.AxisZeroTimesecs = GetSeconds(w.AxisZeroTime);
        const QString date = QString::fromLatin1(c.date);
        EXPECT_EQ(w.axisgetTemporalDistance(date, GetSeconds(date)), QString::fromLatin1(c.text)) << c.date;
    }
}

// The date at an offset from the axis's start, which a press on the axis,
// the tape and a Ctrl+drag zoom all read, lies exactly that many seconds
// from the start (whole seconds, a fraction counting toward the past),
// however far: geological and cosmological ranges, before the start too,
// up to the largest whole number of seconds the program's numbers hold.
TEST_F(ScaleAxis, EveryOffsetReadsTheDateThatFarFromTheAxissStart)
{
    NewTimelineW &w = main();
    w.z1Boundarylow = QStringLiteral("2026,01,01,00,00,00");
    const ExtFloat start = GetSeconds(w.z1Boundarylow);
    // Whole numbers are exact below 2^104: the sum with the start stays below it.
    const ExtFloat largest = ExtFloat::fromInt128((__int128(1) << 104) - 1) - start;
    for (const ExtFloat &size : {X(1.8e14), X(1.9e14), X(1e16), X(1e20), largest}) {
        for (const int sign : {1, -1}) {
            const ExtFloat offset = size * ExtFloat(sign);
            QString date;
            ASSERT_TRUE(w.offsetDate(offset, date)) << offset.ToString().toStdString();
            EXPECT_EQ(w.dateAtOffset(offset), date);
            // Comparing the printed values shows both numbers in the message when a case fails,
            // and the date itself is printed as well.
            EXPECT_EQ((GetSeconds(date) - start).ToString(), offset.ToString()) << date.toStdString();
        }
    }
    // Fractions round down, not toward zero: 1.75 becomes 1, but -0.25 becomes -1 and lands on the
    // last second of the year before. The third check goes back 365 days, a whole year because
    // 2025 is not a leap year.
    EXPECT_EQ(w.dateAtOffset(X(1.75)), QStringLiteral("2026,01,01,00,00,01"));
    EXPECT_EQ(w.dateAtOffset(X(-0.25)), QStringLiteral("2025,12,31,23,59,59"));
    EXPECT_EQ(w.dateAtOffset(X(-86400) * X(365)), QStringLiteral("2025,01,01,00,00,00"));
}

TEST_F(ScaleAxis, TheFixturesMarksFallEveryFiveDaysWithinTheMargins)
{
    drawOff();
    std::vector<int> expected;
    // Five days are 5 x 6.6 = 33 pixels, so the marks run from 63 to 591. The right limit is 654 -
    // 30 = 624, and a label centred there would have its right half beyond it.
    for (int x = 63; x < 624; x += 33)
        expected.push_back(x);
    EXPECT_EQ(placedX(), expected) << "the mark at 624 is dropped: its label passes the right limit";
    EXPECT_EQ(GraphicsModule::AxisPicLabelT[1], firstLabel());
    // Points and labels are parallel lists read with the same index, so both must grow together
    // even when a label is empty.
    EXPECT_EQ(GraphicsModule::AxisPicLabelT.size(), GraphicsModule::AxisPicPoints.size());
    EXPECT_EQ(GraphicsModule::AxisPicLabelB[1], QString());
}

TEST_F(ScaleAxis, ALabelTouchingTheLimitFitsAndOnePixelMoreDropsTheMark)
{
    NewTimelineW &w = main();
    drawOff();
    const int last = placedX().back();
    QString label;
    Color color;
    // March 27 is 85 days after the start and 85 x 6.6 = 561 pixels, which puts it at 591, the
    // last mark. The room for a label is the hash width less 10 pixels, as in the layout itself.
    w.AxisDoStringshape(label, color, QStringLiteral("2001,03,27,00,00,00"), w.AxisHashWidth - 10);
    const int half = int(GraphicsModule::TextBuffer->graphics().StringWidth(label)) / 2;
    // A picture whose right limit is exactly the last label's right edge.
    w.Axisbuffer = Picture::Make(last + half + w.marginL, 19, 0);
    drawOff();
    EXPECT_EQ(placedX().back(), last);
    w.Axisbuffer = Picture::Make(last + half + w.marginL - 1, 19, 0);
    drawOff();
    EXPECT_LT(placedX().back(), last);
}

TEST_F(ScaleAxis, DrawnAxisShapesStandWhereTheLayoutPutsThem)
{
    NewTimelineW &w = main();
    auto axis = axisPicture(w);
    auto window = Picture::Make(654, 300, 32);
    w.WdrawAxis(axis, window, true);
    EXPECT_EQ(w.eventplacement, w.Eventheight - 4);
    // The shapes are checked by their place in the list: the axis line first, then the tick and
    // label of the first mark. Drawing them in another order would break these casts.
    const auto &items = axis->Objects().items();
    auto *axisLine = dynamic_cast<CurveShape *>(items.at(0).get());
    ASSERT_TRUE(axisLine);
    EXPECT_EQ(std::vector<double>({axisLine->X, axisLine->Y, axisLine->X2, axisLine->Y2}),
              std::vector<double>({30, 4, 624, 4}));
    auto *hash = dynamic_cast<CurveShape *>(items.at(1).get());
    auto *label = dynamic_cast<StringShape *>(items.at(2).get());
    ASSERT_TRUE(hash && label);
    // The tick runs from 0 to 6 and so crosses the axis line at 4, standing at the first mark's 63
    // pixels.
    EXPECT_EQ(std::vector<double>({hash->X, hash->Y, hash->X2, hash->Y2}), std::vector<double>({63, 0, 63, 6}));
    EXPECT_EQ(label->Text, firstLabel());
    EXPECT_EQ(label->X, 63);
    EXPECT_EQ(label->Y, 16);
    EXPECT_EQ(GraphicsModule::AxisHeaderStart, QStringLiteral("2001/Jan/01"));

    // Both fields must be set before axisPicture() is called, as it takes the height of 34 from
    // AxisTwoLines.
    w.AxisTextOption = 1;
    w.AxisTwoLines = true;
    auto twoLines = axisPicture(w);
    w.WdrawAxis(twoLines, window, true);
    EXPECT_EQ(twoLines->Height(), 34);
    EXPECT_EQ(w.eventplacement, w.Eventheight);
    const auto &two = twoLines->Objects().items();
    // With two lines the second axis line comes right after the first, which moves the later
    // shapes along: the first pair of texts is now at 4 and 5.
    auto *second = dynamic_cast<CurveShape *>(two.at(1).get());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Y, 30);
    auto *top = dynamic_cast<StringShape *>(two.at(4).get());
    auto *bottom = dynamic_cast<StringShape *>(two.at(5).get());
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->Y, GraphicsModule::fontAxisSize + 4);
    EXPECT_EQ(bottom->Y, 25);
    EXPECT_TRUE(top->Text.isEmpty() != bottom->Text.isEmpty()) << "staggered: one row per placed label";
}

TEST_F(ScaleAxis, StepsThatWouldNeverEndFinishAtOnce)
{
    NewTimelineW &w = main();
    w.AxisIsByDate = true;
    w.AxisbyDateStart = QStringLiteral("2001,01,01,00,00,00");
    // With nothing to add, a walk from the start would stay on the same date for ever, so the
    // layout has to notice this before it steps.
    w.AxisByDateAdd = QStringLiteral("0,00,00,00,00,00");
    drawOff();
    EXPECT_TRUE(placedX().empty()) << "a zero step places nothing";

    // Ten thousand years back, every 10 days: the marks are those of a start
    // on the window's own grid.
    w.AxisbyDateStart = QStringLiteral("-8000,01,01,00,00,00");
    // Ten thousand years in steps of ten days are about 365,000 steps before the window is
    // reached. Each mark should then be 10 x 6.6 = 66 pixels from the one before.
    w.AxisByDateAdd = QStringLiteral("0,00,10,00,00,00");
    drawOff();
    const std::vector<int> far = placedX();
    ASSERT_FALSE(far.empty());
    for (std::size_t i = 1; i < far.size(); ++i)
        EXPECT_EQ(far[i] - far[i - 1], 66);
    // Walking every step from the start reaches the same first mark.
    QString walk = w.AxisbyDateStart;
    // This is the slow way, used to check the jump: it adds the step until the date is no longer
    // before the window's start. It ends because the step is positive.
    while (GetSeconds(walk) < w.z1TimeLow)
        walk = RecordsModule::addDates(walk, w.AxisByDateAdd);
    int firstX = w.xOfSeconds(GetSeconds(walk));
    // The walk may find a mark that lies before the first one placed. It is moved on by whole
    // steps of 66 pixels only, so a mark off the grid keeps its remainder and the comparison
    // fails.
    if (firstX < far.front())
        firstX += 66 * ((far.front() - firstX) / 66);
    EXPECT_EQ(firstX, far.front()) << "marks lie on the by-date grid";

    w.AxisIsByDate = false;
    // Without a lower bound a width of 0 would give an interval of 0, and the marks would never
    // advance. Wgethashinterval has to run again before the new width counts.
    w.AxisHashWidth = 0;
    w.Wgethashinterval();
    drawOff();
    EXPECT_FALSE(placedX().empty()) << "a tick width of 0 counts as 1";
}

// A by-date start so far back that its steps to the window outnumber the
// largest count: the jump goes as far as that count, and the count of marks
// kept for the distance labels must not run over (the undefined-behaviour
// checks of the sanitizer build stop there; the plain build wraps silently).
TEST_F(ScaleAxis, AStartMoreStepsBackThanTheLargestCountIsJumpedOver)
{
    NewTimelineW &w = main();
    w.AxisIsByDate = true;
    w.AxisTextOption = 2;
    w.AxisByDateAdd = QStringLiteral("0,00,00,00,00,01");
    // 400 billion years in steps of one second are about 1.3 x 10^19 steps, more than a signed
    // 64-bit integer can hold (about 9.2 x 10^18). Even after the longest jump the date is still
    // before the window, so no mark is placed.
    w.AxisbyDateStart = QStringLiteral("-400000000000,01,01,00,00,00");
    drawOff();
    EXPECT_TRUE(placedX().empty()) << "still further back than a window's marks reach";
}

TEST_F(ScaleAxis, ANarrowAxisPictureIsLeftAlone)
{
    NewTimelineW &w = main();
    // The width equals the two margins together, so there is no room for an axis line, and the
    // picture must stay without shapes even though drawing is asked for.
    auto axis = Picture::Make(60, 19, 0);
    auto window = Picture::Make(60, 300, 32);
    w.WdrawAxis(axis, window, true);
    EXPECT_EQ(axis->Objects().Count(), 0);
}
