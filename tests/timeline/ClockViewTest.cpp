// The clock view: its pictures and geometry, the face, the events, the span
// rings and cycles, and switching between the line and clock views.

#include "TimelineFixture.h"

#include "app/Menu.h"
#include "platform/ArcShape.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/CurveShape.h"
#include "platform/Picture.h"
#include "platform/RectShape.h"
#include "platform/ScrollBar.h"
#include "platform/StringShape.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "timeline/Window7.h"

#include <QLineEdit>

#include <cmath>
#include <numbers>

using ParametersModule::GetSeconds;
using namespace RecordsModule;

namespace {

// Tables in this code are counted from 1, so slot 0 is no cycle. The helper gives back the entries
// from slot 1 on, which lets a test compare them with a plain list.
std::vector<int> cycleTable(const std::vector<int> &list, int cycles)
{
    return countedEntries(list, cycles);
}

// All three channels must be under 200, so a strong colour does not pass: the span red (200, 60,
// 60) used below fails on its first channel.
bool isDark(const Color &c)
{
    return c.red() < 200 && c.green() < 200 && c.blue() < 200;
}

// Spans numbered from 1, all starting and ending at the given dates.
void setClockSpans(const std::vector<std::pair<QString, QString>> &spans)
{
    // The number goes up before it is used, so slot 0 of the span tables stays untouched and the
    // first pair becomes span 1.
    int i = 0;
    for (const auto &[start, end] : spans) {
        ++i;
        Sname[std::size_t(i)] = QStringLiteral("Span%1").arg(i);
        Sstring[std::size_t(i)] = {QString(), start, end};
        // The seconds are worked out from the same strings stored above, so both forms of a date
        // agree. A test that later changes one of them alone breaks that on purpose.
        Sseconds1[std::size_t(i)] = GetSeconds(start);
        Sseconds2[std::size_t(i)] = GetSeconds(end);
        Scolor[std::size_t(i)] = RGB(200, 60, 60);
        scolorinv[std::size_t(i)] = RGB(55, 195, 195);
        Ssorted[std::size_t(i)] = i;
    }
    // The count is kept twice, in Scount and in slot 0 of Ssorted. Three spans leave Ssorted as 3,
    // 1, 2, 3.
    Scount = i;
    Ssorted[0] = i;
}

} // namespace

// Helpers for bringing the main window's clock to a known size and span packing, so that the
// expected pixels and angles can be worked out by hand.
class ClockView : public TimelineFixture {
protected:
    // The main window under a title of its own (so a set-up keeps its
    // range), sized so that its clock canvas is W x H, and set up.
    NewTimelineW &clockOf(int W, int H)
    {
        NewTimelineW &w = main();
        w.setTitle(QStringLiteral("a window"));
        w.setSize(W, H);
        // The canvas gets its size before the set-up, which builds the clock picture and the
        // radius from it. A test that resizes the canvas later has to call DoCircle itself.
        w.Ccircle->resize(W, H);
        w.SetUpTimeline();
        return w;
    }

    // The cycle tables as a packing of `counts` level counts over spans 1..n
    // drawn on the clock would leave them.
    static void packAs(NewTimelineW &w, const QString &counts, int spans)
    {
        // Span i starts on 1 January plus i days and they all end on 1 February, so each overlaps
        // the others. The day is padded to two digits, and spans must stay below 31 for the dates
        // to exist.
        std::vector<std::pair<QString, QString>> list;
        for (int i = 1; i <= spans; ++i)
            list.push_back({QStringLiteral("2001,01,%1,00,00,00").arg(i + 1, 2, 10, QLatin1Char('0')),
                            QStringLiteral("2001,02,01,00,00,00")});
        setClockSpans(list);
        w.scount2 = spans;
        // Slot 0 holds the count and the span numbers follow: three spans give 3, 1, 2, 3.
        w.printedspans.assign(1, spans);
        for (int i = 1; i <= spans; ++i)
            w.printedspans.push_back(i);
        // One slot more than there are spans, because the angles are stored from index 1 in
        // drawing order.
        for (auto *angles : {&w.a1spanAngle1, &w.a1spanangle2})
            angles->assign(std::size_t(spans + 1), 0);
        w.psperlevel = counts;
        // One level more than there are commas: "2,3,1,4,2" has four commas and so five levels.
        // The counts must add up to spans.
        w.psperlevelSize = int(counts.count(u',')) + 1;
        // Drawing has to come before getthecycles: the number of rings that fitted on the dial
        // decides how many levels go into one cycle.
        w.wdrawclockspans(w.cbuffer, w.printedspans, w.psperlevel, w.psperlevelSize);
        w.getthecycles();
    }

    static QStringList cycleItems()
    {
        // Reads the menu until the first index without an item, so items left over from an earlier
        // packing would show up in the list.
        QStringList texts;
        for (int i = 0; MenuItem *item = CycleSpansLevel(i); ++i)
            texts << item->Text();
        return texts;
    }
};

// ---- Geometry ------------------------------------------------------------------

TEST_F(ClockView, RadiusCentreAndPictureFollowTheCanvas)
{
    struct Case {
        int W, H, margin;
        int radius, marginAfter;
    };
    // The radius is half the shorter side less the margin: 300 / 2 - 20 = 130. When that is below
    // 90 the margin becomes 20 and the radius is taken again.
    const Case cases[] = {
        {500, 300, 20, 130, 20},
        {500, 240, 40, 100, 20}, // 120 - 40 < 90: the margin falls back to 20
        {300, 200, 20, 80, 20},  // under 90 even so: kept
        {400, 400, 20, 180, 20}, // equal sides: the width
    };
    for (const Case &c : cases) {
        NewTimelineW &w = main();
        w.cmargin = c.margin;
        clockOf(c.W, c.H);
        // Set a second time because the set-up builds the clock too and may already have put the
        // margin back to 20. Without this the 40 of the second case would never reach the DoCircle
        // call being checked.
        w.cmargin = c.margin;
        w.DoCircle();
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.W).arg(c.H).toStdString());
        EXPECT_EQ(w.cradius, c.radius);
        EXPECT_EQ(w.cmargin, c.marginAfter);
        EXPECT_EQ(w.cbuffer->Width(), c.W) << "plain names: the window's size";
        EXPECT_EQ(w.cbuffer->Height(), c.H);
        EXPECT_EQ(w.cdrawbuffer->Width(), c.W);
        EXPECT_EQ(w.ccenter, Point(c.W / 2, c.H / 2));
        EXPECT_EQ(w.cbufferLeft, 0);
        EXPECT_EQ(w.cbuffertop, 0);
    }
}

// With angled names the picture may be larger than the canvas, and cbufferLeft and cbuffertop tell
// how far it reaches past the left and top edges.
TEST_F(ClockView, AngledNamesKeepRoomAroundTheDial)
{
    struct Case {
        int E;
        int left, top, width, height;
    };
    // The dial with its margin takes 200 pixels each way from the centre, and E is added to that.
    // E 150 gives a side of 2 * 350 = 700, so left is (700 - 600) / 2 = 50 and top (700 - 400) / 2
    // = 150. E 60 needs 520, less than the canvas width, so the width stays 600 and left 0.
    const Case cases[] = {
        {150, 50, 150, 700, 700},
        {60, 0, 60, 600, 520},
        {300, 200, 300, 1000, 1000},
    };
    NewTimelineW &w = clockOf(600, 400);
    w.clockeventflag = true;
    for (const Case &c : cases) {
        w.AngleCircleExtraSpace = c.E;
        ASSERT_TRUE(w.circlebuffermaker());
        EXPECT_EQ(std::vector<int>({w.cbufferLeft, w.cbuffertop, w.cbuffer->Width(), w.cbuffer->Height()}),
                  std::vector<int>({c.left, c.top, c.width, c.height}))
            << "E " << c.E;
        EXPECT_EQ(w.ccenter, Point(c.width / 2, c.height / 2));
    }
    w.AngleCircleExtraSpace = 150;
    w.circlebuffermaker();
    // Points are in the picture's coordinates, not the canvas's: the centre is (350, 350). Zero
    // degrees is at the top and angles grow clockwise, so 90 degrees lies to the right.
    const std::pair<int, Point> points[] = {
        {0, Point(350, 250)}, {90, Point(450, 350)}, {180, Point(350, 450)}, {270, Point(250, 350)}};
    for (const auto &[degrees, point] : points) {
        w.DegreeRadiusToScreenPoint(degrees, 100);
        // The conversion returns its result through the shared pp, which the next call overwrites,
        // so it is read at once.
        EXPECT_EQ(GraphicsModule::pp, point) << degrees << " degrees";
    }
    w.RadiansRadiusToScreenpoint(0, 100);
    EXPECT_EQ(GraphicsModule::pp, Point(350, 250));
    // Angled names off again: the window's size, no offsets.
    w.clockeventflag = false;
    w.circlebuffermaker();
    EXPECT_EQ(std::vector<int>({w.cbufferLeft, w.cbuffertop, w.cbuffer->Width(), w.cbuffer->Height()}),
              std::vector<int>({0, 0, 600, 400}));
}

TEST_F(ClockView, APictureThatCannotBeMadeKeepsTheClockAndSaysSo)
{
    NewTimelineW &w = clockOf(500, 300);
    const Picture *before = w.cbuffer.get();
    // A margin of 40 would give a radius of 150 - 40 = 110, so a radius changed before the picture
    // is known to exist would be noticed below.
    w.cmargin = 40;
    Picture::setFailureHook([](int, int, int) { return true; });
    // Forgets earlier messages, so the text checked below can come from this DoCircle alone.
    ScriptedDialogs::clear();
    w.DoCircle();
    // The hook is global and would make pictures fail in later tests too, so it is taken off
    // before the first check.
    Picture::setFailureHook(nullptr);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Not enough memory to create picture"));
    EXPECT_EQ(w.cbuffer.get(), before);
    EXPECT_EQ(w.cradius, 130) << "the radius keeps its value";
}

// ---- Face --------------------------------------------------------------------------

TEST_F(ClockView, FaceLabelsCountTheRangeInAxisUnits)
{
    // The range is 90 days, so a degree is a quarter of a day, or 21600 seconds. At 30 degrees
    // that makes 30 * 21600 / 86400 = 7.5 days.
    NewTimelineW &w = clockOf(500, 300);
    EXPECT_EQ(w.z1clocklabel, QStringLiteral("D")) << "0 degrees reads \"0 D\"";
    auto label = [&w](int degrees) {
        return NewTimelineW::clockLabelText(ExtFloat(degrees) * w.z1secondsPerDegree / w.z1clocksecondsper,
                                            w.z1lineEndPointsAtNearest);
    };
    EXPECT_EQ(label(30), QStringLiteral("7.5"));
    EXPECT_EQ(label(90), QStringLiteral("22.5"));
    EXPECT_EQ(label(360), QStringLiteral("90.0"));

    struct Case {
        const char *value;
        int unit;
        const char *label;
    };
    // Long values are shortened by size: 12345.67 is shown in hundreds as 123c, 123456 in
    // thousands as 123m, 1234567 in millions as 1.23M. Thirteen digits are written out in full.
    // Otherwise up to two decimals are kept, and a whole number still gets ".0".
    const Case cases[] = {
        {"2500", 1, "2500.0"},      {"12345.67", 1, "123c"},        {"123456", 1, "123m"},
        {"1234567", 1, "1.23M"},    {"123456789012", 1, "12.35X"},  {"1234567890123", 1, "1234567890123"},
        {"7.33333", 2, "7.33"},     {"30", 3, "30.0"},              {"2.5", 4, "2.5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NewTimelineW::clockLabelText(ExtFloat(QString::fromLatin1(c.value)), c.unit),
                  QString::fromLatin1(c.label))
            << c.value;
}

TEST_F(ClockView, TheTopTickCrossesTheFaceTheOthersAreShort)
{
    NewTimelineW &w = clockOf(500, 300);
    w.Wdrawclock(w.cbuffer);
    // Centre (250, 150), radius 130: the face runs from y 20 to y 39 at the
    // top, and the long tick crosses all of it.
    for (int y : {22, 30, 37})
        EXPECT_TRUE(isDark(w.cbuffer->Pixel(250, y))) << y;
    // The last tick drawn (330 degrees) runs 4 pixels in from the rim.
    const auto &tick = deref(GraphicsModule::aLine.get());
    EXPECT_NEAR(std::hypot(tick.X2 - tick.X, tick.Y2 - tick.Y), 4, 0.8);
    // Distance of the outer end from the centre (250, 150). The tolerance leaves room for ends
    // that lie on whole pixels.
    EXPECT_NEAR(std::hypot(tick.X2 - 250, tick.Y2 - 150), 130, 0.8);
}

// ---- Events -------------------------------------------------------------------------

TEST_F(ClockView, EventsStandAtTheirAngleOutsideTheRim)
{
    NewTimelineW &w = clockOf(500, 300);
    ASSERT_EQ(w.cradius, 130);
    // The line view leaves the clock's events until the clock is seen.
    EXPECT_TRUE(w.clockStale);
    // Switching to the clock view works out the angles that were left waiting, so the checks on
    // a1eventAngles must come after it.
    w._windowstimecircle_Action();
    EXPECT_FALSE(w.clockStale);
    // The day after the end closes the range: 90 days, 4 degrees a day.
    EXPECT_EQ(countedEntries(w.a1eventAngles, 3), (std::vector<int>{0, 181, 356}));
    // E2 alone: its mark is the last one drawn.
    w.etoprint = {1, 2};
    w.Wdrawclockevents(w.cbuffer);
    const auto &mark = deref(GraphicsModule::aLine.get());
    // At 181 degrees the mark is just past the bottom, slightly left of the centre. It starts on
    // the rim at y 150 + 130 = 280 and runs 10 pixels outward to 290.
    EXPECT_EQ(std::vector<double>({mark.X, mark.Y, mark.X2, mark.Y2}), std::vector<double>({247, 280, 246, 290}));
    // An event exactly on a whole degree keeps it.
    ESeconds[2] = w.z1CTimeLowstr + ExtFloat(182 * 21600);
    w.Wdrawclockevents(w.cbuffer);
    // Angles are stored by place in etoprint, not by event number: event 2 is first in the list
    // and so has entry 1.
    EXPECT_EQ(w.a1eventAngles[1], 182);
}

TEST_F(ClockView, AngleEventsMovesTheNamesAndNeverTheAngles)
{
    NewTimelineW &w = clockOf(500, 300);
    w._windowstimecircle_Action();
    const std::vector<int> angles = countedEntries(w.a1eventAngles, 3);
    w._timeclockchange_Action();
    EXPECT_TRUE(w.clockeventflag);
    // The margin and radius take 150 pixels and the names another 150, so the side is 600. The
    // picture then reaches (600 - 500) / 2 = 50 past the left edge and (600 - 300) / 2 = 150 past
    // the top.
    EXPECT_EQ(std::vector<int>({w.cbuffer->Width(), w.cbuffer->Height(), w.cbufferLeft, w.cbuffertop}),
              std::vector<int>({600, 600, 50, 150}));
    // On the left half (E3 at 356 degrees) a name reads towards the centre.
    w.Wdrawclockevents(w.cbuffer);
    // 4.712388981 is three quarters of a turn in radians, so the name of E3 is turned by 356 - 270
    // = 86 degrees.
    EXPECT_NEAR(deref(GraphicsModule::aStr.get()).Rotation, 356 * M_PI / 180 - 4.712388981, 1e-6);
    EXPECT_EQ(countedEntries(w.a1eventAngles, 3), angles);
    // The same action switches angled names off again, and the picture goes back to the canvas
    // size.
    w._timeclockchange_Action();
    EXPECT_FALSE(w.clockeventflag);
    EXPECT_EQ(w.cbuffer->Width(), 500);
    EXPECT_EQ(countedEntries(w.a1eventAngles, 3), angles);
}

// ---- Rings -----------------------------------------------------------------------------

TEST_F(ClockView, LevelsBecomeRingsUntilTheyReachTheCentre)
{
    // All four spans overlap, so no two can share a level and the packing must give four levels of
    // one span. The first starts a day before the range set below.
    setClockSpans({{"2001,01,02,00,00,00", "2001,03,01,00,00,00"},
              {"2001,01,03,00,00,00", "2001,03,01,00,00,00"},
              {"2001,01,04,00,00,00", "2001,03,01,00,00,00"},
              {"2001,01,05,00,00,00", "2001,03,01,00,00,00"}});
    NewTimelineW &w = main();
    // The range is set before clockOf, whose set-up packs the spans and works out their angles
    // from it.
    setRange(w, QStringLiteral("2001,01,03,00,00,00"), QStringLiteral("2001,03,31,00,00,00"));
    clockOf(500, 300);
    ASSERT_EQ(w.psperlevel, QStringLiteral("1,1,1,1"));
    EXPECT_EQ(GraphicsModule::GMcyclesDrawn, 3) << "rings at 110, 90 and 70; a fourth at 50 is not drawn";
    // The last arc drawn belongs to the innermost ring, and its width is the diameter: 2 * 70.
    EXPECT_EQ(deref(GraphicsModule::aArc.get()).Width, 140);
    EXPECT_EQ(w.a1spanAngle1[1], 0) << "the span that begins before the range starts at the top";
    // 57 / 88 * 360 is 233.2, and an end angle that is not whole goes up to the next degree.
    EXPECT_EQ(w.a1spanangle2[1], 234) << "57 of 88 days, rounded up";
    EXPECT_TRUE(w.cycleflag);
    // Three rings take the first three levels, which leaves the fourth for a second cycle.
    EXPECT_EQ(w.cycletotal, 2);

    // Each level one ring further in.
    for (int levels : {1, 2, 3}) {
        w.wdrawclockspans(w.cbuffer, w.printedspans, w.psperlevel, levels);
        // The first ring lies 20 pixels inside the rim and each further one another 20, so the
        // widths are 220, 180 and 140.
        EXPECT_EQ(deref(GraphicsModule::aArc.get()).Width, 2 * (130 - 20 - (levels - 1) * 20));
    }
    // A name is written letter by letter; a span of no length has none.
    struct Case {
        const char *end;
        bool named;
    };
    for (const Case c : {Case{"2001,03,01,00,00,00", true}, Case{"2001,01,03,00,00,00", false}}) {
        Sseconds2[2] = GetSeconds(QString::fromLatin1(c.end));
        // Slot 0 is zero here and the span is still drawn: the drawing goes by the level counts,
        // and here takes one span from slot 1.
        w.wdrawclockspans(w.cbuffer, {0, 2}, QStringLiteral("1"), 1);
        EXPECT_EQ(!deref(GraphicsModule::aStr.get()).Text.isEmpty(), c.named) << c.end;
    }
    // The last case left span 2 ending at the moment it starts, so both of its angles are the
    // same.
    EXPECT_EQ(w.a1spanAngle1[1], w.a1spanangle2[1]);
}

// A damaged date can place a span's end inside the window's range in seconds
// but countless turns past the dial: its arc and angles stay on the dial.
TEST_F(ClockView, ASpanEndingTurnsPastTheDialStaysOnIt)
{
    setClockSpans({{"2001,01,02,00,00,00", "2001,03,01,00,00,00"}});
    NewTimelineW &w = main();
    setRange(w, QStringLiteral("2001,01,03,00,00,00"), QStringLiteral("2001,03,31,00,00,00"));
    clockOf(500, 300);
    // Raised far above the dates in use so that an end at 1e25 still counts as inside the range.
    w.thehigh = ExtFloat(1e30);
    for (double end : {1e25, -1e25}) {
        SCOPED_TRACE(end);
        Sseconds2[1] = ExtFloat(end);
        w.wdrawclockspans(w.cbuffer, {0, 1}, QStringLiteral("1"), 1);
        EXPECT_GE(w.a1spanAngle1[1], 0);
        EXPECT_LE(w.a1spanangle2[1], 360);
        const ArcShape &arc = deref(GraphicsModule::aArc.get());
        // An arc may cover one full turn in either direction at most, however far away the end in
        // seconds is.
        EXPECT_GE(arc.ArcAngle, -2 * std::numbers::pi);
        EXPECT_LE(arc.ArcAngle, 2 * std::numbers::pi);
    }
}

TEST_F(ClockView, NoRingFitsATinyClock)
{
    // A 150 pixel canvas gives a radius of 75 - 20 = 55, so the first ring would lie at 35, too
    // close to the centre to be drawn.
    NewTimelineW &w = clockOf(500, 300);
    w.Ccircle->resize(150, 150);
    w.DoCircle();
    EXPECT_EQ(GraphicsModule::GMcyclesDrawn, 0);
    // Even without a ring there is one cycle, so the menu keeps a single item and the span list is
    // just its count of zero.
    EXPECT_EQ(w.cycletotal, 1);
    EXPECT_FALSE(w.cycleflag);
    EXPECT_EQ(w.printedCspans, std::vector<int>{0});
    EXPECT_EQ(cycleItems(), QStringList{QStringLiteral("Level 0")});
}

// ---- Cycles -------------------------------------------------------------------------

TEST_F(ClockView, LevelsThatDoNotFitAreGroupedIntoCycles)
{
    struct Case {
        int H;
        const char *counts;
        int spans;
        std::vector<const char *> perCycle;
        std::vector<int> starts, ends;
    };
    // Height 260 gives radius 110 and rings at 90 and 70, so two levels go into a cycle:
    // "2,3,1,4,2" splits into 2 + 3, 1 + 4 and 2 spans, which are spans 1 to 5, 6 to 10 and 11 to
    // 12. Height 300 has three rings, so "2,1" fits in one cycle.
    const Case cases[] = {
        {260, "2,3,1,4,2", 12, {"2,3", "1,4", "2"}, {1, 6, 11}, {5, 10, 12}},
        {260, "4,2,1", 7, {"4,2", "1"}, {1, 7}, {6, 7}},
        {300, "2,1", 3, {"2,1"}, {1}, {3}},
    };
    for (const Case &c : cases) {
        NewTimelineW &w = clockOf(500, c.H);
        packAs(w, QString::fromLatin1(c.counts), c.spans);
        SCOPED_TRACE(c.counts);
        const int cycles = int(c.perCycle.size());
        EXPECT_EQ(w.cycletotal, cycles);
        EXPECT_EQ(w.cycleflag, cycles >= 2);
        EXPECT_EQ(w.cyclenumber, 1);
        QStringList perCycle, items;
        for (int k = 0; k < cycles; ++k) {
            perCycle << QString::fromLatin1(c.perCycle[std::size_t(k)]);
            // Menu items count from 0 and cyclenumber from 1, so "Level 0" belongs to cycle 1.
            items << QStringLiteral("Level %1").arg(k);
        }
        EXPECT_EQ(QStringList(w.psperclevel.begin() + 1, w.psperclevel.begin() + 1 + cycles), perCycle);
        EXPECT_EQ(cycleTable(w.cyclestart, cycles), c.starts);
        EXPECT_EQ(cycleTable(w.cycleend, cycles), c.ends);
        EXPECT_EQ(cycleItems(), items);
        // Cycle 1 is the one shown after packing, so its span list must be the first n entries of
        // the full list.
        const int n = c.ends[0];
        EXPECT_EQ(w.printedCspans[0], n);
        EXPECT_EQ(countedEntries(w.printedCspans, n), countedEntries(w.printedspans, n));
    }
}

TEST_F(ClockView, TwelveCyclesGetTwelveItemsAndTheFirstEightKeys)
{
    NewTimelineW &w = clockOf(500, 200); // radius 80: one ring
    packAs(w, QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1"), 12);
    ASSERT_EQ(GraphicsModule::GMcyclesDrawn, 1);
    EXPECT_EQ(w.cycletotal, 12);
    EXPECT_EQ(cycleTable(w.cycleend, 12), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const QStringList items = cycleItems();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.last(), QStringLiteral("Level 11"));
    // Items 1 to 8 have their own number as the key; 9 and above would need two digits and have
    // none.
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(CycleSpansLevel(i)->CommandKey(), i <= 8 ? QString::number(i) : QString()) << i;
    // A later window with fewer cycles leaves no stale items.
    packAs(w, QStringLiteral("1,1"), 2);
    EXPECT_EQ(cycleItems(), (QStringList{QStringLiteral("Level 0"), QStringLiteral("Level 1")}));
}

TEST_F(ClockView, ChoosingACycleDrawsItsLevelsInTheRings)
{
    NewTimelineW &w = clockOf(500, 260);
    packAs(w, QStringLiteral("2,3,1,4,2"), 12);
    // Gives the clock something selected, so that a change of cycle can be told from a call that
    // does nothing.
    w.Gcircle->Append(std::make_shared<RectShape>());
    w._cycleSpansLevel_Action(0);
    EXPECT_EQ(w.Gcircle->Count(), 1) << "the cycle shown: nothing happens";
    EXPECT_EQ(w.printedCspans[0], 5);

    w._cycleSpansLevel_Action(1);
    EXPECT_EQ(w.Gcircle->Count(), 0) << "the selection goes";
    // cyclenumber counts from 1 while cyclehold keeps the index of the chosen menu item.
    EXPECT_EQ(w.cyclenumber, 2);
    EXPECT_EQ(w.cyclehold, 1);
    EXPECT_EQ(countedEntries(w.printedCspans, w.printedCspans[0]), (std::vector<int>{6, 7, 8, 9, 10}));
    // Span 6 starts on 2001-01-07: six days into the range, 24 degrees.
    EXPECT_EQ(w.a1spanAngle1[1], 24);
    // The second cycle holds the levels "1,4", which fill both rings.
    EXPECT_EQ(GraphicsModule::GMcyclesDrawn, 2);

    w._cycleSpansLevel_Action(2);
    EXPECT_EQ(countedEntries(w.printedCspans, w.printedCspans[0]), (std::vector<int>{11, 12}));
    EXPECT_EQ(GraphicsModule::GMcyclesDrawn, 1) << "the last cycle has one level";
    // Going back to the first cycle must restore its five spans, not just cut down the list of the
    // last one.
    w._cycleSpansLevel_Action(0);
    EXPECT_EQ(countedEntries(w.printedCspans, w.printedCspans[0]), (std::vector<int>{1, 2, 3, 4, 5}));
}

// ---- Switching views ---------------------------------------------------------------

TEST_F(ClockView, TimeCircleSwapsTheCanvasesAndTimeLineSwapsThemBack)
{
    NewTimelineW &w = clockOf(500, 300);
    // The window is shown first so that the hidden state of each canvas and scroll bar comes from
    // the switch itself.
    w.Show();
    w._windowstimecircle_Action();
    EXPECT_TRUE(w.iscircle);
    EXPECT_FALSE(w.z1isALine);
    EXPECT_TRUE(w.CLine->isHidden());
    EXPECT_FALSE(w.Ccircle->isHidden());
    EXPECT_TRUE(w.ScrollBar1->isHidden());
    EXPECT_TRUE(w.ScrollBar2->isHidden());
    w._windowstimeLine_Action();
    EXPECT_TRUE(w.z1isALine);
    EXPECT_FALSE(w.iscircle);
    EXPECT_FALSE(w.CLine->isHidden());
    EXPECT_TRUE(w.Ccircle->isHidden());
    EXPECT_FALSE(w.ScrollBar2->isHidden());
}

TEST_F(ClockView, TimeCircleClosesTheRecordPanelAndEndsTheLink)
{
    NewTimelineW &w = clockOf(500, 300);
    // Qt's isVisible is false for any child of a window that is not shown, so without this the
    // checks on EditField1 would pass whatever the action did.
    w.Show();
    w.EditField1->show();
    w.LinkedSandE = true;
    deref(ZORVOptionsLink()).setChecked(true);
    w.Gline->Append(std::make_shared<RectShape>());
    w._windowstimecircle_Action();
    EXPECT_FALSE(w.EditField1->isVisible());
    EXPECT_FALSE(w.LinkedSandE);
    EXPECT_FALSE(deref(ZORVOptionsLink()).Checked());
    EXPECT_EQ(w.Gline->Count(), 0);
    w._windowstimeLine_Action();
    EXPECT_FALSE(w.EditField1->isVisible()) << "the panel stays closed";
}

TEST_F(ClockView, TimeCircleDuringALineTapeErasesTheTape)
{
    NewTimelineW &w = clockOf(500, 300);
    w.Show();
    // The open EditField2 together with the tape's two ends and its height puts the window in the
    // middle of a tape on the line view.
    w.EditField2->show();
    w.EditField2->setEnabled(true);
    w.tapestart1 = 100;
    w.tapeend = 200;
    w.theYoffsetcursor = 40;
    Graphics &g = w.drawbuffer->graphics();
    g.ForeColor = RGB(0, 0, 0);
    g.DrawLine(100, 40, 200, 40);
    // Drawing is ended before Pixel reads the picture, here and again after the action.
    g.end();
    // Makes sure the line is really there; on a picture still white the last check would prove
    // nothing.
    ASSERT_TRUE(isDark(w.drawbuffer->Pixel(150, 40)));
    w._windowstimecircle_Action();
    w.drawbuffer->graphics().end();
    EXPECT_FALSE(w.EditField2->isVisible());
    EXPECT_EQ(w.drawbuffer->Pixel(150, 40), RGB(255, 255, 255));
}

TEST_F(ClockView, TheMarginSheetRebuildsOnlyWhenConfirmed)
{
    NewTimelineW &w = clockOf(500, 300);
    w._windowstimecircle_Action();
    // Angled names are switched on because a confirmed margin turns them off, which tells a
    // rebuild from a cancelled sheet.
    w._timeclockchange_Action();
    ASSERT_TRUE(w.clockeventflag);
    auto answer = [](const QString &text, bool ok) {
        // The hook runs when the sheet would wait for the user, after this lambda has returned, so
        // text and ok are captured by value.
        Window::setModalHook([text, ok](Window *shown) {
            auto *sheet = dynamic_cast<Window7 *>(shown);
            ASSERT_TRUE(sheet);
            // The sheet is activated by hand before its title and limits are read and before the
            // answer is typed.
            sheet->Event_Activate();
            EXPECT_EQ(sheet->Title(), QStringLiteral("margin for circles"));
            EXPECT_EQ(sheet->StaticText2->text(), QStringLiteral("20 ≤ margin < 56"));
            sheet->EditField1->setText(text);
            if (ok)
                sheet->PushButton1_Action();
            else
                sheet->PushButton2_Action();
        });
    };
    // Kept to show that Cancel leaves the very same picture object in place, not an equal one made
    // anew.
    const Picture *before = w.cbuffer.get();
    answer(QStringLiteral("30"), false);
    w._timelinecirclemargins_Action();
    EXPECT_EQ(w.cmargin, 20);
    EXPECT_TRUE(w.clockeventflag) << "cancel changes nothing";
    EXPECT_EQ(w.cbuffer.get(), before);

    answer(QStringLiteral("30"), true);
    w._timelinecirclemargins_Action();
    EXPECT_EQ(w.cmargin, 30);
    EXPECT_FALSE(w.clockeventflag);
    // 150 - 30 = 120.
    EXPECT_EQ(w.cradius, 120) << "rebuilt with the new margin";
    EXPECT_EQ(std::vector<int>({w.cbufferLeft, w.cbuffertop, w.cbuffer->Width()}), std::vector<int>({0, 0, 500}));

    // A sheet closed neither by OK nor by Cancel reuses no earlier answer.
    w.clockeventflag = true;
    Window::setModalHook([](Window *shown) { shown->Close(); });
    w._timelinecirclemargins_Action();
    // The hook is global, so it is taken off before the checks.
    Window::setModalHook(nullptr);
    EXPECT_TRUE(w.clockeventflag);
    EXPECT_FALSE(w.ithasbeendone);
}

TEST_F(ClockView, DrawCirclesBuildsEveryClockOrSendsClocksBackToTheirLines)
{
    NewTimelineW &w = clockOf(500, 300);
    w._windowstimecircle_Action();
    // Each call flips the one setting shared by all windows and rewrites its menu text. Switched
    // off, it also leaves the clock view of a window that shows one.
    App::_FileDrawCircles_Action();
    EXPECT_FALSE(GraphicsModule::DoTheCircle);
    EXPECT_EQ(deref(FileDrawCircles()).Text(), QStringLiteral("Draw Circles: No"));
    EXPECT_TRUE(w.z1isALine) << "back on its line";
    const Picture *before = w.cbuffer.get();
    App::_FileDrawCircles_Action();
    EXPECT_TRUE(GraphicsModule::DoTheCircle);
    EXPECT_EQ(deref(FileDrawCircles()).Text(), QStringLiteral("Draw Circles: Yes"));
    // A different picture object shows that switching the setting on again made a new one and did
    // not reuse the old.
    EXPECT_NE(w.cbuffer.get(), before) << "the clock is built again";
    EXPECT_EQ(w.cradius, 130);
}

TEST_F(ClockView, ActivationGivesTheCycleItemsOfTheWindowInFront)
{
    NewTimelineW &w = clockOf(500, 260);
    packAs(w, QStringLiteral("2,3,1,4,2"), 12);
    ASSERT_EQ(cycleItems().size(), 3);
    // The menu is shared between windows, so activation must fill it from the cycletotal of its
    // own window. The changed number shows that the three items already there are not simply kept.
    w.cycletotal = 2; // as another window would have it
    w.Event_Activate();
    EXPECT_EQ(cycleItems(), (QStringList{QStringLiteral("Level 0"), QStringLiteral("Level 1")}));
}
