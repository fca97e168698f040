// Presses on the line view, the axis readout, the record panel's text, its
// box, stepping through the drawn records and the selection marks.

#include "TimelineFixture.h"

#include "editors/Window1.h"
#include "model/RecordsModule_menus.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/ArcShape.h"
#include "platform/Canvas.h"
#include "platform/CurveShape.h"
#include "platform/Graphics.h"
#include "platform/Group2D.h"
#include "platform/Keyboard.h"
#include "platform/Line.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/RectShape.h"
#include "platform/Speech.h"
#include "platform/StringShape.h"
#include "platform/TextArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

using ParametersModule::GetSeconds;
using namespace RecordsModule;

namespace {

// The panel() helper turns the panel's line feeds into this character, so every expected text
// below is joined with it.
const QString CR = QStringLiteral("\r");

// Stands in for the platform's voice: what would be spoken is added to the caller's list, and
// say() reports success. The list is held by reference, so it must live as long as this backend is
// installed.
class FakeSpeech : public SpeechBackend {
public:
    explicit FakeSpeech(QStringList &log) : m_log(log) {}
    bool say(const QString &text) override
    {
        m_log << text;
        return true;
    }
    void stop() override {}

private:
    QStringList &m_log;
};

} // namespace

class Pointer : public TimelineFixture {
protected:
    // The record texts are set before SetUpTimeline lays out the window. Index 2 is the record's
    // own number: "text two" belongs to E2 and "about B" to span B, although B is drawn third.
    void SetUp() override
    {
        TimelineFixture::SetUp();
        Etext[2] = QStringLiteral("text two");
        Stext[2] = QStringLiteral("about B");
        main().setTitle(QStringLiteral("a window"));
        main().SetUpTimeline();
    }
    // Tests that show zone notes set the file's zone, which belongs to the application and not to
    // the window. It is cleared here so that the next test starts in a document without a zone.
    void TearDown() override
    {
        App::File_tz.reset();
        TimelineFixture::TearDown();
    }
    NewTimelineW &win() { return main(); }
    // The panel's text with its lines joined by CR, as the window set it.
    QString panel() { return win().EditField1->Text().replace(QLatin1Char('\n'), QLatin1Char('\r')); }
    // Ten pixels above the bottom of the event band, which is in the half that takes presses. The
    // strip directly above the axis does not take them.
    int eventY() { return win().eventplacement - 10; }
    // Span rows are 13 pixels high and levels count from 1, so level 2 gives spanplacement + 13 +
    // 6, a point near the middle of the second row.
    int spanRowY(int level) { return win().spanplacement + 13 * (level - 1) + 6; }
};

// E2's mark is at x 329 and a press may miss it by 4 pixels: 325 and 333 hit, 334 does not. For a
// span the record is its place in the drawn order A, C, B, which is why B reads 3.
TEST_F(Pointer, PressesSelectByBandAndPosition)
{
    struct Case {
        int x, y;
        bool taken;
        const char *type;
        int record;
    } cases[] = {
        {333, eventY(), true, "E", 2},                  // 4 pixels right of E2's mark
        {325, eventY(), true, "E", 2},                  // 4 pixels left
        {334, eventY(), false, "", 0},                  // 5 pixels right: an empty press
        {329, win().eventplacement / 2 - 1, false, "", 0},  // the upper half of the event band
        {329, win().eventplacement - 3, false, "", 0},      // the strip just above the axis
        {150, spanRowY(2), true, "S", 3},               // B, drawn third, on the second row
        {150, spanRowY(1), true, "S", 1},               // A on the first row
        {170, spanRowY(1), false, "", 0},               // between A and C
        {150, spanRowY(3), false, "", 0},               // below the last row
        {20, spanRowY(1), false, "", 0},                // in the margin
    };
    for (const Case &c : cases) {
        // The selection is wiped and the panel hidden before each press, so what is checked
        // afterwards can only come from that press. A panel left showing could also swallow a
        // press that lands inside it.
        win().mytype.clear();
        win().myRecord = win().tabrecord = 0;
        win().EditField1->hide();
        EXPECT_EQ(win().CLine_MouseDown(c.x, c.y), c.taken) << c.x << "," << c.y;
        EXPECT_EQ(win().mytype, QString::fromLatin1(c.type)) << c.x << "," << c.y;
        EXPECT_EQ(win().myRecord, c.record) << c.x << "," << c.y;
        EXPECT_EQ(win().tabrecord, c.record) << c.x << "," << c.y;
        EXPECT_EQ(!win().EditField1->isHidden(), c.taken) << c.x << "," << c.y;
    }
}

// Two flags report a press in the event band: a hit sets recordisselectedL and leaves ShouldiDrag
// off, a miss does the opposite. A press outside the band's lower half must leave
// recordisselectedL as it was, hence the order hit, upper half, miss.
TEST_F(Pointer, BandPressesTellWhetherARecordIsSelected)
{
    EXPECT_TRUE(win().CLine_MouseDown(333, eventY()));
    EXPECT_TRUE(win().recordisselectedL);
    EXPECT_FALSE(win().ShouldiDrag);
    win().EditField1->hide();
    EXPECT_FALSE(win().CLine_MouseDown(329, win().eventplacement / 2 - 1));
    EXPECT_TRUE(win().recordisselectedL) << "the upper half is no band press";
    EXPECT_FALSE(win().CLine_MouseDown(334, eventY()));
    EXPECT_FALSE(win().recordisselectedL);
    EXPECT_TRUE(win().ShouldiDrag);
}

TEST_F(Pointer, APressInsideTheShownPanelIsLeftAlone)
{
    // The panel covers x 106 to 305 and y 180 to 259. The first press, at x 333, falls beside it
    // and selects E2; the second, at 150,200, falls inside and must neither be taken nor change
    // the text.
    win().EditField1->setGeometry(106, 180, 200, 80);
    win().EditField1->show();
    win().CLine_MouseDown(333, eventY());
    const QString text = panel();
    EXPECT_FALSE(win().CLine_MouseDown(150, 200));
    EXPECT_EQ(win().Xforstretch, 120);
    EXPECT_EQ(panel(), text);
}

// The press is taken, yet it selects nothing: no record type is set and the panel stays hidden,
// although the same point without the keys selects E2. The keys count as held until the HeldKeys
// object goes out of scope.
TEST_F(Pointer, CommandOptionPressIsTheMediaRectangleAlone)
{
    HeldKeys keys{Qt::Key_Control, Qt::Key_Alt};
    EXPECT_TRUE(win().CLine_MouseDown(333, eventY()));
    EXPECT_TRUE(win().mytype.isEmpty());
    EXPECT_FALSE(!win().EditField1->isHidden());
}

// The link depends on whether the chosen span changes, not on the press itself. B pressed twice
// keeps it; A after B clears it and makes span 1 the chosen one.
TEST_F(Pointer, ChoosingAnotherSpanEndsTheLinkTheSameSpanKeepsIt)
{
    win().CLine_MouseDown(150, spanRowY(2));
    win().LinkedSandE = true;
    win().CLine_MouseDown(150, spanRowY(2));
    EXPECT_TRUE(win().LinkedSandE);
    win().CLine_MouseDown(150, spanRowY(1));
    EXPECT_FALSE(win().LinkedSandE);
    EXPECT_EQ(win().chosenSpan, 1);
}

// B is third in the drawn order but second in the name and text arrays, so speaking by drawn
// position would say another span's words. The list must hold exactly one entry, so a press speaks
// once.
TEST_F(Pointer, SpeechSaysTheSelectedSpansOwnNameAndText)
{
    QStringList said;
    auto previous = Speech::setBackend(std::make_unique<FakeSpeech>(said));
    deref(Musespeech()).setChecked(true);
    win().CLine_MouseDown(150, spanRowY(2));
    deref(Musespeech()).setChecked(false);
    // The earlier backend goes back before the list leaves scope, because the fake one still
    // refers to it.
    Speech::setBackend(std::move(previous));
    EXPECT_EQ(said, QStringList{QStringLiteral("B, about B")});
}

// A press below eventplacement turns its x into a date. The same instant is kept twice: with
// slashes for reading and, in a1HoldString, with commas in the form the records' own date strings
// use.
TEST_F(Pointer, AxisReadout)
{
    Window1 *editor = Window1::Instance();
    editor->Show();
    ASSERT_TRUE(win().CLine_MouseDown(64, win().eventplacement + 5));
    EXPECT_FALSE(editor->Visible()) << "the event editor is put away";
    EXPECT_EQ(win().Stlineplot->text(), QStringLiteral("2001/01/06  03:38:10"));
    EXPECT_EQ(win().a1HoldString, QStringLiteral("2001,01,06,03,38,10"));
    EXPECT_TRUE(!win().PlacardLineplot->isHidden());
    EXPECT_TRUE(!win().lineforplot->isHidden());
    EXPECT_FALSE(win().ShouldiDrag);
    Graphics &g = win().drawbuffer->graphics();
    // The widths are compared with the text measured at size 10, so the size is set before
    // StringWidth is called. The placard adds 8 pixels to the text and the label 6.
    g.TextSize = 10;
    const int textWidth = int(g.StringWidth(win().Stlineplot->text()));
    EXPECT_EQ(win().PlacardLineplot->width(), textWidth + 8);
    EXPECT_EQ(win().Stlineplot->width(), textWidth + 6);
    EXPECT_EQ(win().PlacardLineplot->y() + win().PlacardLineplot->height(), win().eventplacement);
    EXPECT_EQ(win().lineforplot->X1(), 64);

    // One pixel to the left of the previous press is exactly the start of January 6. The reading
    // must be midnight itself and not the last second of the day before.
    ASSERT_TRUE(win().CLine_MouseDown(63, win().eventplacement + 5));
    EXPECT_EQ(win().Stlineplot->text(), QStringLiteral("2001/01/06  00:00:00")) << "a whole day reads no :59";

    // The placard stands beside the press at a margin, else centred on it.
    const int right = win().CLine->width() - 31;
    // Taking the placard's 8 extra pixels off its width gives the text width tw. At x 31 the left
    // edge is the press itself, at the right margin it is the press less tw, and at 300 it is 300
    // less half of tw, cut to a whole pixel.
    for (int x : {31, 300, right}) {
        ASSERT_TRUE(win().CLine_MouseDown(x, win().eventplacement + 5));
        const int tw = win().PlacardLineplot->width() - 8;
        const int left = x == 31 ? 31 : x == 300 ? int(300 - tw / 2.0) : right - tw;
        EXPECT_EQ(win().PlacardLineplot->x(), left) << x;
    }
    EXPECT_FALSE(win().CLine_MouseDown(20, win().eventplacement + 5)) << "the margin comes first";
}

// The events are sent straight to the line view, so no real pointer is needed. The move without a
// button stores 40,50; the one with the left button down goes to 90,70 and must leave the stored
// position alone.
TEST_F(Pointer, HelpTagAndPointerTracking)
{
    EXPECT_EQ(win().CLine->toolTip().split(CR).size(), 6);
    EXPECT_TRUE(win().CLine->toolTip().startsWith(QStringLiteral("Click inside Axis for Axis date.\rCtrl-Click")));
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 50), QPointF(40, 50), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(win().CLine, &move);
    EXPECT_EQ(std::pair(win().BlurX, win().BlurY), std::pair(40, 50));
    QMouseEvent drag(QEvent::MouseMove, QPointF(90, 70), QPointF(90, 70), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(win().CLine, &drag);
    EXPECT_EQ(std::pair(win().BlurX, win().BlurY), std::pair(40, 50)) << "drags are not tracked";
}

// ---- Panel text ------------------------------------------------------------------

TEST_F(Pointer, EventText)
{
    win().filleditfieldevents(2);
    EXPECT_EQ(panel(), QStringLiteral("E2") + CR + "2001/Feb/15  09:00:00" + CR + "text two");

    // Builds a zone from its code, its hours and the shift that takes a record's time to the
    // file's time. With a shift of -5, 09:00 in E5 becomes 04:00 in the file's GMT.
    auto zone = [](const char *code, float hours, float shift) {
        auto z = std::make_shared<ZORVtimezone>();
        z->code = QString::fromLatin1(code);
        z->zone = hours;
        z->shift = shift;
        return z;
    };
    E_tz[2] = zone("E5", 5, -5);
    win().filleditfieldevents(2);
    EXPECT_EQ(panel(), QStringLiteral("E2") + CR + "2001/Feb/15  09:00:00" + CR + "text two")
        << "no note while the document has no zone";
    App::File_tz = zone("GMT", 0, 0);
    win().filleditfieldevents(2);
    EXPECT_EQ(panel(), QStringLiteral("E2") + CR + "2001/Feb/15  09:00:00 (tz = E5)" + CR +
                                        "2001/Feb/15  04:00:00 (tz = GMT [file time])" + CR + "text two");
    // This zone has another code but the same hours and shift as the file's. The record's line
    // still names its zone, while a second line would only repeat the same time and is left out.
    E_tz[2] = zone("G+", 0, 0);
    win().filleditfieldevents(2);
    EXPECT_EQ(panel(), QStringLiteral("E2") + CR + "2001/Feb/15  09:00:00 (tz = G+)" + CR + "text two");
    E_tz[2].reset();

    // A year of five digits is shown with a thousands separator. The file's zone is still set
    // here, yet the line has no zone note, because the record's own zone was cleared just above.
    Estring[2] = QStringLiteral("12345,01,01,00,00,00");
    win().filleditfieldevents(2);
    EXPECT_EQ(panel().section(CR, 1, 1), QStringLiteral("12,345/Jan/01  00:00:00"));
}

TEST_F(Pointer, SpanTextTellsWhatIsNotShowing)
{
    // Span A, 18 days, is drawn first; the range is moved around it.
    const ExtFloat S1 = Sseconds1[1];
    const ExtFloat S2 = Sseconds2[1];
    // The shares below are parts of this length. A share of 0.25 starts the range 4.5 days into
    // the 18, which the panel reports as 25% missing from the start.
    const ExtFloat L = S2 - S1;
    const QString dates = QStringLiteral("2001/Jan/02  00:00:00") + CR + " TO " + CR + "2001/Jan/20  00:00:00" + CR;
    // Percentages are cut, not rounded: 0.0199 reads 1% and 0.3001 reads 30%, while anything above
    // zero but under one percent reads "< 1%". The start's note runs on into what follows; the
    // end's note closes with a line break before the dates.
    struct Case {
        double hiddenStart, hiddenEnd; // shares of the length, 0 = none
        QString second;                // the line after the name, up to the start date
    } cases[] = {
        {0, 0, dates},
        {0.25, 0, "Not Showing:  25%  from Start. " + dates},
        {0.25, 0.3001, "Not Showing:  25%  from Start.  30% from End." + CR + dates},
        {0.005, 0, "Not Showing:   < 1%  from Start. " + dates},
        {0, 0.005, "Not Showing:  < 1% from End." + CR + dates},
        {0, 0.0199, "Not Showing:  1% from End." + CR + dates},
        {0.0099, 0.0099, "Not Showing:   < 1%  from Start.  < 1% from End." + CR + dates},
    };
    for (const Case &c : cases) {
        // Where nothing is to be hidden the limit is put one second outside the span, so the whole
        // span lies within the range and no share can arise at that end.
        win().thelow = win().z1TimeLow = S1 + L * ExtFloat(c.hiddenStart) - ExtFloat(c.hiddenStart > 0 ? 0 : 1);
        win().thehigh = win().z1timehigh = S2 - L * ExtFloat(c.hiddenEnd) + ExtFloat(c.hiddenEnd > 0 ? 0 : 1);
        win().filleditfieldspans(1);
        EXPECT_EQ(panel(), QStringLiteral("A") + CR + c.second) << c.hiddenStart << " " << c.hiddenEnd;
    }
    // The axis runs over whole units around the range: what lies on it shows.
    win().thelow = S1 + L * ExtFloat(0.25);
    win().thehigh = S2 - L * ExtFloat(0.25);
    // Here thelow and thehigh cut a quarter off each end, while z1TimeLow and z1timehigh enclose
    // the whole span. No note may appear, so the wider axis limits decide what counts as showing.
    win().z1TimeLow = S1;
    win().z1timehigh = S2;
    win().filleditfieldspans(1);
    EXPECT_EQ(panel(), QStringLiteral("A") + CR + dates);
}

TEST_F(Pointer, SpanSharesUseTheDrawnSecondsAndSkipAZeroLength)
{
    // A zoned span: its date strings lie a day before the seconds drawn,
    // which the range holds whole.
    Sseconds1[1] = GetSeconds(QStringLiteral("2001,01,03,00,00,00"));
    Sseconds2[1] = GetSeconds(QStringLiteral("2001,01,21,00,00,00"));
    win().thelow = Sseconds1[1];
    win().thehigh = Sseconds2[1];
    win().filleditfieldspans(1);
    EXPECT_FALSE(panel().contains(QStringLiteral("Not Showing")));
    // Start and end now coincide, so a share of the length would mean dividing by zero. No share
    // is given, even though the range starts ten seconds after the span.
    Sseconds2[1] = Sseconds1[1];
    win().thelow = Sseconds1[1] + ExtFloat(10);
    win().filleditfieldspans(1);
    EXPECT_FALSE(panel().contains(QStringLiteral("Not Showing")));
}

// The start line names the span's zone and is followed by the file's time with the file's code.
// The end repeats neither code and only tags its second line as file time. Five hours before
// midnight on January 2 is 19:00 on January 1, so the day changes as well.
TEST_F(Pointer, SpanTextWithZones)
{
    auto z = std::make_shared<ZORVtimezone>();
    z->code = QStringLiteral("E5");
    z->zone = 5;
    z->shift = -5;
    S_tz[1] = z;
    App::File_tz = std::make_shared<ZORVtimezone>();
    App::File_tz->code = QStringLiteral("GMT");
    win().filleditfieldspans(1);
    EXPECT_EQ(panel(), QStringLiteral("A") + CR + "2001/Jan/02  00:00:00 (tz = E5)" + CR +
                                        "2001/Jan/01  19:00:00 (tz = GMT [file time])" + CR + " TO " + CR +
                                        "2001/Jan/20  00:00:00" + CR + "2001/Jan/19  19:00:00 [file time]" + CR);
    S_tz[1].reset();
}

// ---- Stepping ------------------------------------------------------------------------

class Stepping : public Pointer {
protected:
    // This calls the base fixture directly and skips Pointer::SetUp, so the window is laid out
    // once, after the fourth event is in place, and record 2 gets no extra text.
    void SetUp() override
    {
        TimelineFixture::SetUp();
        // A fourth event, drawn third: E1, E2, E4, E3.
        Ecount = 4;
        Ename[4] = QStringLiteral("E4");
        Estring[4] = QStringLiteral("2001,03,01,00,00,00");
        ESeconds[4] = GetSeconds(Estring[4]);
        // Esorted leads from a drawn position to an event number. E4, dated March 1, comes between
        // E2 and E3, so position 3 holds event 4 and position 4 holds event 3.
        Esorted[3] = 4;
        Esorted[4] = 3;
        win().setTitle(QStringLiteral("a window"));
        win().SetUpTimeline();
    }
    QString selectedName() { return panel().section(CR, 0, 0); }
};

TEST_F(Stepping, TabAndDeleteWalkTheDrawnEventsAndWrap)
{
    // Entry 0 of a1eventpoints is the number of events drawn; the x positions follow from entry 1
    // in drawn order.
    ASSERT_EQ(win().a1eventpoints[0], 4);
    ASSERT_TRUE(win().CLine_MouseDown(win().a1eventpoints[3], eventY()));
    EXPECT_EQ(selectedName(), QStringLiteral("E4"));
    win().tabit();
    // Both numbers are drawn positions and not event numbers: position 4 is E3. The next Tab wraps
    // from 4 to 1, and Delete wraps back from 1 to 4.
    EXPECT_EQ(std::pair(win().myRecord, win().tabrecord), std::pair(4, 4));
    EXPECT_EQ(selectedName(), QStringLiteral("E3"));
    EXPECT_EQ(win().GELstr->Text, QStringLiteral("E3"));
    win().tabit();
    EXPECT_EQ(win().myRecord, 1);
    win().backit();
    EXPECT_EQ(std::pair(win().myRecord, win().tabrecord), std::pair(4, 4));
    EXPECT_EQ(win().mytype, QStringLiteral("E"));
}

TEST_F(Stepping, NothingMovesWithoutAShownRecordToStepFrom)
{
    win().CLine_MouseDown(win().a1eventpoints[2], eventY());
    const QString text = panel();
    // Each case breaks one condition for stepping and then restores it, so that the next case
    // fails on its own condition alone. The record and the panel's text must stay as the first
    // press left them.
    struct Case {
        const char *what;
        std::function<void()> arrange, undo;
    } cases[] = {
        {"hidden", [&] { win().EditField1->hide(); }, [&] { win().EditField1->show(); }},
        {"stretched", [&] { win().imageMultiply = 2; }, [&] { win().imageMultiply = 1; }},
        {"note", [&] { win().mytype = QStringLiteral("N"); }, [&] { win().mytype = QStringLiteral("E"); }},
        {"statistics", [&] { win().mytype = QStringLiteral("I"); }, [&] { win().mytype = QStringLiteral("E"); }},
        {"no event drawn", [&] { win().a1eventpoints[0] = 0; }, [&] { win().a1eventpoints[0] = 4; }},
    };
    for (const Case &c : cases) {
        c.arrange();
        win().tabit();
        win().backit();
        EXPECT_EQ(std::pair(win().myRecord, win().tabrecord), std::pair(2, 2)) << c.what;
        EXPECT_EQ(panel(), text) << c.what;
        c.undo();
    }
}

TEST_F(Stepping, AListThatShrankIsReadNoFurtherThanItsCount)
{
    win().CLine_MouseDown(win().a1eventpoints[4], eventY());
    ASSERT_EQ(win().tabrecord, 4);
    // The selected position, 4, now lies past the count of 2. Delete ends at 1, as it would from
    // the last remaining entry, and Tab wraps to 1; the old entries 3 and 4 are never visited.
    win().a1eventpoints[0] = 2; // two categories hidden while the panel stayed open
    win().backit();
    EXPECT_EQ(win().myRecord, 1);
    win().tabrecord = 4;
    win().tabit();
    EXPECT_EQ(win().myRecord, 1);
}

// Tab and Delete in the media windows step the timeline window whose record
// they show, also once a sub-timeline listed before it has closed and the
// window list has moved up.
TEST_F(Stepping, TheMediaWindowsStepTheWindowTheirRecordCameFrom)
{
    // Opens a sub-timeline, lays it out and presses its first event, so each window starts with
    // position 1 selected and its panel showing, which stepping requires.
    const auto sub = []() -> NewTimelineW & {
        NewTimelineW &w = *RecordsModule::appendSubTimeline();
        setUpWindow(w);
        w.setTitle(QStringLiteral("a sub window"));
        w.SetUpTimeline();
        w.Show();
        EXPECT_TRUE(w.CLine_MouseDown(w.a1eventpoints[1], w.eventplacement - 10));
        return w;
    };
    NewTimelineW &first = sub();
    NewTimelineW &second = sub();
    NewTimelineW &third = sub();
    ASSERT_EQ(std::pair(second.tabrecord, third.tabrecord), std::pair(1, 1));
    // From here on the second window is the one whose record the media windows show. Closing the
    // first moves it down to index 1 and the third to index 2, the place the second had before, so
    // a remembered index would now step the wrong window.
    second.prepareformedia();
    first.Close();
    ASSERT_EQ(second.index, 1);
    ASSERT_EQ(third.index, 2);
    {
        // stepFromMediaWindow takes no argument and goes by the key that is held: Tab steps
        // forward, Backspace steps back. The braces release each key before the next one is
        // pressed.
        HeldKeys tab({Qt::Key_Tab});
        NewTimelineW::stepFromMediaWindow();
    }
    EXPECT_EQ(std::pair(second.tabrecord, third.tabrecord), std::pair(2, 1));
    {
        HeldKeys back({Qt::Key_Backspace});
        NewTimelineW::stepFromMediaWindow();
    }
    EXPECT_EQ(std::pair(second.tabrecord, third.tabrecord), std::pair(1, 1));
    // With its window closed, the media windows step no timeline.
    second.Close();
    {
        HeldKeys tab({Qt::Key_Tab});
        NewTimelineW::stepFromMediaWindow();
    }
    EXPECT_EQ(third.tabrecord, 1);
    EXPECT_EQ(main().tabrecord, 0);
    third.Close();
}

// Spans are stepped level by level: A and C on the first row, then B on the second, whatever their
// numbers.
TEST_F(Stepping, SpansStepByLevelAndInTheClocksShownCycle)
{
    win().CLine_MouseDown(150, spanRowY(1)); // A, drawn first
    win().tabit();
    EXPECT_EQ(selectedName(), QStringLiteral("C"));
    win().tabit();
    EXPECT_EQ(selectedName(), QStringLiteral("B"));
    EXPECT_EQ(win().Grect->Y, 13 + win().spanplacement + 6) << "B on the second level";

    // The clock view steps through the spans of the cycle it shows.
    win().z1isALine = false;
    // Entry 0 is again a count: two spans are shown, number 3 and then number 1. Stepping from
    // position 1 reaches position 2, which is span 1, and the next step wraps to position 1, which
    // is span 3. So myRecord holds the position and chosenSpan the span's number.
    win().printedCspans = {2, 3, 1};
    win().cyclenumber = 0;
    win().psperclevel[0] = QStringLiteral("1,1");
    win().tabrecord = 1;
    win().tabit();
    EXPECT_EQ(std::pair(win().myRecord, win().chosenSpan), std::pair(2, 1));
    win().tabit();
    EXPECT_EQ(std::pair(win().myRecord, win().chosenSpan), std::pair(1, 3));
    // Each level lies 20 pixels further inside the circle, and the arc's width is its diameter,
    // hence twice the radius less 20.
    EXPECT_EQ(win().Garc1->Width, 2 * (win().cradius - 20)) << "level 1";
}

// ---- Marks ------------------------------------------------------------------------------

TEST_F(Pointer, LineMarks)
{
    Ecolor[2] = RGB(200, 30, 0);
    win().GLineEventSelect(2);
    ASSERT_EQ(win().Gline->Count(), 2);
    EXPECT_EQ(win().Gline->Item(0), win().GELrect);
    EXPECT_EQ(win().Gline->Item(1), win().GELstr);
    EXPECT_EQ(win().GELstr->X, 333);
    EXPECT_EQ(win().GELrect->X, 331);
    EXPECT_EQ(win().GELrect->FillColor, RGB(200, 30, 0));
    EXPECT_EQ(win().GELstr->FillColor, getinvertcolor(RGB(200, 30, 0)));
    EXPECT_EQ(win().GELstr->Rotation, -1.57079632);
    Ecolor[2] = RGB(0, 0, 0);
    win().GLineEventSelect(2);
    EXPECT_EQ(std::pair(win().GELstr->FillColor, win().GELrect->FillColor), std::pair(RGB(255, 255, 255), RGB(0, 0, 0)));

    scolorinv[2] = RGB(1, 2, 3);
    // The arguments are the drawn position and the level. The rectangle is placed by its centre:
    // from 89 to 235 the width is 146 and the centre (89 + 235) / 2 = 162.
    win().GLinespanselect(3, 2); // B: 89 to 235
    ASSERT_EQ(win().Gline->Count(), 1);
    EXPECT_EQ(win().Gline->Item(0), win().Grect);
    EXPECT_EQ(std::vector<double>({win().Grect->X, win().Grect->Y, win().Grect->Width}),
              std::vector<double>({162, double(13 + win().spanplacement + 6), 146}));
    EXPECT_EQ(win().Grect->BorderColor, RGB(1, 2, 3));
    EXPECT_EQ(win().chosenSpan, 2);
    // A span that starts and ends on the same pixel would have no width, so its mark is kept at
    // least one pixel wide. An end at 90 gives a true width of 1, and the centre keeps its half
    // pixel, 89.5.
    win().a1spanpoints2[3] = 89;
    win().GLinespanselect(3, 2);
    EXPECT_EQ(win().Grect->Width, 1);
    win().a1spanpoints2[3] = 90;
    win().GLinespanselect(3, 2);
    EXPECT_EQ(win().Grect->X, 89.5);

    // A type that is neither event nor span leaves the group empty after a reload. A lower-case
    // "s" still counts as a span.
    win().mytype = QStringLiteral("N");
    win().DUMPSELECTIONS_L();
    win().LoadSelections();
    EXPECT_EQ(win().Gline->Count(), 0);
    win().mytype = QStringLiteral("s");
    win().LoadSelections();
    EXPECT_EQ(win().Gline->Count(), 1);
    // The buffer shares the very same group and not a copy, so marks added to Gline belong to what
    // is drawn without being handed over again.
    EXPECT_EQ(&win().drawbuffer->Objects(), win().Gline.get());
}

TEST_F(Pointer, ClockMarks)
{
    win()._windowstimecircle_Action();
    ASSERT_FALSE(win().z1isALine);
    // Angle 0 is the top of the circle, where the name is level and begins beside the centre line.
    // That is why its expected x depends on half the measured width.
    win().a1eventAngles[2] = 0;
    Ecolor[2] = RGB(0, 0, 0);
    win().GcircleEventselect(2);
    ASSERT_EQ(win().Gcircle->Count(), 2);
    EXPECT_EQ(win().Gcircle->Item(0), win().GECrect);
    EXPECT_EQ(win().Gcircle->Item(1), win().GECstr);
    Graphics &g = GraphicsModule::TextBuffer->graphics();
    const int width = int(g.StringWidth(QStringLiteral("E2")));
    // At twelve o'clock a level name stands right of the top.
    EXPECT_NEAR(win().GECstr->X, win().ccenter.x - 2 + width / 2.0, 1e-6);
    EXPECT_NEAR(win().GECstr->Y, win().ccenter.y - (win().cradius + 10), 1e-6);
    EXPECT_EQ(std::pair(win().GECstr->FillColor, win().GECrect->FillColor), std::pair(RGB(255, 255, 255), RGB(0, 0, 0)));

    // These angles are in degrees, clockwise from the top: 90 is three o'clock and 180 is six
    // o'clock. The mark is made of two arcs and the two lines that close their ends.
    win().a1spanAngle1[1] = 90;
    win().a1spanangle2[1] = 180;
    win().printedCspans[1] = 1;
    win().GcircleSpanselect(1, 2);
    ASSERT_EQ(win().Gcircle->Count(), 4);
    EXPECT_EQ(win().Gcircle->Item(0), win().GarcL2);
    EXPECT_EQ(win().Gcircle->Item(3), win().Garc2);
    // On level 2 the outer arc lies 20 pixels inside that of level 1, and the inner arc another 20
    // further in.
    const double outer = win().cradius - 20 - 20;
    EXPECT_EQ(win().Garc1->Width, 2 * outer);
    EXPECT_EQ(win().Garc2->Width, 2 * (outer - 20));
    EXPECT_NEAR(win().GarcL1->X, win().ccenter.x + outer, 1e-3) << "three o'clock";
    EXPECT_NEAR(win().GarcL2->Y, win().ccenter.y + outer, 1e-3) << "six o'clock";
    EXPECT_EQ(win().Gline->Count(), 0) << "the line view's group is left alone";

    win().dumpselections();
    EXPECT_EQ(win().Gcircle->Count() + win().Gline->Count(), 0);
}

// The result is in radians, from 0 up to a full turn, with y counted upward. Nine o'clock must
// therefore be three quarters of a turn and not a negative quarter. The centre has no direction
// and gives 0.
TEST(GetAngle, RunsClockwiseFromTheTop)
{
    const double pi = 3.141592653589793;
    EXPECT_DOUBLE_EQ(NewTimelineW::getangle(0, 5), 0);
    EXPECT_DOUBLE_EQ(NewTimelineW::getangle(5, 0), pi / 2);
    EXPECT_DOUBLE_EQ(NewTimelineW::getangle(0, -5), pi);
    EXPECT_DOUBLE_EQ(NewTimelineW::getangle(-5, 0), 3 * pi / 2);
    EXPECT_EQ(NewTimelineW::getangle(0, 0), 0) << "the centre";
}

// ---- The panel box ------------------------------------------------------------------------

TEST_F(Pointer, ArrowKeysMoveAndSizeThePanelInMoveMode)
{
    win().EditField1->setGeometry(100, 100, 31, 21);
    win().EditField1->show();
    // The cases build on each other. Shift with an arrow changes the size by 5, an arrow alone
    // moves the panel by 1, and Left wins over Right. Width 26 and height 16 stay put, since one
    // more step would give 21 and 11.
    struct Case {
        std::initializer_list<Qt::Key> keys;
        QRect after;
    } cases[] = {
        {{Qt::Key_Shift, Qt::Key_Left}, {100, 100, 26, 21}},
        {{Qt::Key_Shift, Qt::Key_Left}, {100, 100, 26, 21}},
        {{Qt::Key_Shift, Qt::Key_Up}, {100, 100, 26, 16}},
        {{Qt::Key_Shift, Qt::Key_Up}, {100, 100, 26, 16}},
        {{Qt::Key_Left, Qt::Key_Right}, {99, 100, 26, 16}},
        {{Qt::Key_Down}, {99, 101, 26, 16}},
        {{Qt::Key_Shift, Qt::Key_Right}, {99, 101, 31, 16}},
    };
    for (const Case &c : cases) {
        HeldKeys held(c.keys);
        EXPECT_FALSE(win().EditField1_KeyDown(QString()));
        EXPECT_EQ(win().EditField1->geometry(), c.after);
    }
}

// In edit mode arrows and presses must reach the text, so the handlers neither move the panel nor
// take the press. Outside it the same held key moves the panel by one pixel, though the handler
// still returns false.
TEST_F(Pointer, ThePanelsKeysAndPressesInEditModeAreItsOwn)
{
    win().EditField1->setGeometry(100, 100, 200, 80);
    win().EditField1->show();
    {
        HeldKeys keys{Qt::Key_Left};
        win().POPuPisEdit = true;
        EXPECT_FALSE(win().EditField1_KeyDown(QString()));
        EXPECT_EQ(win().EditField1->x(), 100);
        EXPECT_FALSE(win().EditField1_MouseDown(10, 10));
        win().POPuPisEdit = false;
        EXPECT_FALSE(win().EditField1_KeyDown(QString())) << "never consumed";
        EXPECT_EQ(win().EditField1->x(), 99);
    }
    // The panel is 200 wide and its last 12 pixels, from 188 on, are left to the scroll bar. A
    // press there keeps the panel enabled, while one at 187 disables it.
    EXPECT_TRUE(win().EditField1_MouseDown(188, 10));
    EXPECT_TRUE(win().EditField1->isEnabled()) << "the scroll-bar strip";
    EXPECT_TRUE(win().EditField1_MouseDown(187, 10));
    EXPECT_FALSE(win().EditField1->isEnabled());
    EXPECT_EQ(win().EditField1->toolTip(), QStringLiteral("Ctrl-W to close"));
}

// The marks are drawn over the line view: the selected event's name box
// shows in its colour right of the name's baseline. ZORV_SHOTS=<folder>
// keeps pictures of the window with an event and with a span selected.
TEST_F(Pointer, TheMarkIsDrawnOverTheLineView)
{
    win().Show();
    // Pending events are handled so that the window is laid out and painted before the press, and
    // again afterwards before the picture is taken.
    QCoreApplication::processEvents();
    ASSERT_TRUE(win().CLine_MouseDown(333, eventY()));
    QCoreApplication::processEvents();
    const QImage line = win().CLine->grab().toImage();
    // Three pixels right of the baseline at 333 is still inside the box but clear of the letters
    // of E2, so the pixel shows the box's own colour and not the white name.
    const QPoint inBox(336, int(win().GELrect->Y));
    EXPECT_EQ(QColor(line.pixel(inBox)), QColor(0, 0, 0)) << "E2 is black: a black box";
    const QString shots = qEnvironmentVariable("ZORV_SHOTS");
    if (!shots.isEmpty())
        win().grab().save(shots + QStringLiteral("/timeline_event_selected.png"));
    ASSERT_TRUE(win().CLine_MouseDown(150, spanRowY(2)));
    // The axis press leaves the span selected, so the second picture shows the span's mark and the
    // date placard together.
    ASSERT_TRUE(win().CLine_MouseDown(64, win().eventplacement + 5));
    QCoreApplication::processEvents();
    if (!shots.isEmpty())
        win().grab().save(shots + QStringLiteral("/timeline_span_selected.png"));
}
