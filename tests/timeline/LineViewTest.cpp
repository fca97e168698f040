// The timeline on screen: the records in range, the line view's bands,
// span levels, waking a window, its activation, stretch and resize.

#include "TimelineFixture.h"

#include "app/Menu.h"
#include "model/RecordsModule_menus.h"
#include "platform/Canvas.h"
#include "platform/CurveShape.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/RectShape.h"
#include "platform/ScrollBar.h"
#include "platform/StringShape.h"
#include "timeline/WSetEndPointsNew.h"

#include <QLineEdit>

#include <stdexcept>

using ParametersModule::GetSeconds;
using namespace RecordsModule;

namespace {

// Spans given in seconds from a base date, as the store keeps them.
void setLineSpans(std::initializer_list<std::pair<int, int>> spans,
              const ExtFloat &base = GetSeconds(QStringLiteral("2001,01,01,00,00,00")))
{
    // The tables count from one: the first pair becomes span 1, named A. The sorted order is not
    // touched, so a test that goes through it sets it as well. An empty list just sets the count
    // to 0.
    int i = 0;
    for (auto [a, b] : spans) {
        ++i;
        Sname[std::size_t(i)] = QString(QChar('A' + i - 1));
        Sseconds1[std::size_t(i)] = base + ExtFloat(a);
        Sseconds2[std::size_t(i)] = base + ExtFloat(b);
    }
    Scount = i;
}

} // namespace

// Does not build the main window in its set-up, because some tests fill the tables first or watch
// the first build itself. Those that want the fixture as it stands call the helper.
class LineView : public TimelineFixture {
protected:
    void setUpMain() { buildMain(); }
};

TEST_F(LineView, OpeningTheFixtureWakesTheMainWindowOverTheExtentOnce)
{
    // Counts the modal windows that come up during opening. None may, as the range is taken from
    // the document without asking.
    int sheets = 0;
    Window::setModalHook([&](Window *) { ++sheets; });
    openFixtureDocument();
    Window::setModalHook(nullptr);
    NewTimelineW &w = main();
    EXPECT_EQ(w.Title(), QStringLiteral("main: f.zorv"));
    EXPECT_EQ(w.W_tlstart, QStringLiteral("2001,01,01,00,00,00"));
    EXPECT_EQ(w.W_tlend, QStringLiteral("2001,03,31,00,00,00"));
    EXPECT_EQ(sheets, 0);
    EXPECT_EQ(w.UndoRedoStrs.size(), 1u);
    EXPECT_FALSE(w.z1ParametersHaveChanged);
    ASSERT_TRUE(w.PictureToGo);
    // Kept for comparing, not for use: a rebuild makes a new picture, and the old one may be gone
    // by then.
    const Picture *built = w.PictureToGo.get();
    w.Event_Activate();
    EXPECT_EQ(w.PictureToGo.get(), built) << "a second activation does not rebuild";
    w.z1ParametersHaveChanged = true;
    w.Event_Activate();
    EXPECT_NE(w.PictureToGo.get(), built);
    EXPECT_FALSE(w.z1ParametersHaveChanged);
}

TEST_F(LineView, AWindowMadeToWaitHidesAtItsFirstActivationUnbuilt)
{
    // The window starts out told to wait. Showing it activates it, which uses up that wait and
    // hides it again. The changed flag stays set, so a later activation still has the build to do.
    NewTimelineW *w = NewTimelineW::MakeMain();
    w->z1ParametersHaveChanged = true;
    w->Show();
    EXPECT_FALSE(w->Visible());
    EXPECT_FALSE(w->AAAAdoNothing);
    EXPECT_TRUE(w->z1ParametersHaveChanged) << "not built";
}

// A rebuild over another range keeps what was measured of the names that
// stayed as they were, and measures again a renamed event and every name in
// a new font size: the event margin is always the widest name's, as the
// records' own measuring gives it.
TEST_F(LineView, ARebuildKeepsTheMeasuredNamesThatStayed)
{
    setUpMain();
    NewTimelineW &w = main();
    ASSERT_GE(w.ecount2, 2);
    // The order table gives record numbers, and the kept measurements are looked up by record, not
    // by position.
    const int renamed = w.esorted2[1], kept = w.esorted2[2];
    ASSERT_LT(std::size_t(kept), w.keptEventNames.size());
    const auto measured = w.keptEventNames[std::size_t(kept)];
    ASSERT_TRUE(measured);
    const int margin = w.maxename;
    // The records' own measuring is the reference throughout. It shows that a margin put together
    // from kept values equals one measured afresh.
    EXPECT_EQ(margin, findmaxEname(w.index));
    // Changed in the record table alone, with nothing told to the window. The rebuild has to
    // notice by itself that the kept measurement no longer fits the name.
    Ename[std::size_t(renamed)] += QStringLiteral(" and a much longer name than any other");
    w.SetUpTimeline();
    EXPECT_GT(w.maxename, margin);
    EXPECT_EQ(w.maxename, findmaxEname(w.index));
    EXPECT_EQ(w.keptEventNames[std::size_t(kept)], measured) << "not measured again";
    // The font size is a global shared with the other tests, so it is kept here and put back at
    // the end.
    const int size = GraphicsModule::fontEventsize;
    GraphicsModule::fontEventsize = size + 4;
    w.SetUpTimeline();
    EXPECT_EQ(w.maxename, findmaxEname(w.index));
    EXPECT_NE(w.keptEventNames[std::size_t(kept)], measured) << "measured in the new size";
    GraphicsModule::fontEventsize = size;
}

TEST_F(LineView, TheFixturesBandsAndTheirRecords)
{
    setUpMain();
    NewTimelineW &w = main();
    EXPECT_EQ(countedEntries(w.etoprint, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(countedEntries(w.a1eventpoints, 3), (std::vector<int>{30, 329, 617}));
    // The bands stack up from the widest name: event band, 19 pixels of axis, then the spans,
    // whose placement begins 4 pixels before the axis ends.
    EXPECT_EQ(w.Eventheight, w.maxename + 40);
    EXPECT_EQ(w.eventplacement, w.Eventheight - 4);
    EXPECT_EQ(w.axisheight, 19);
    EXPECT_EQ(w.spanplacement, w.Eventheight + 15);
    EXPECT_EQ(w.spanheight, 314);
    // One number per level. A (37 to 155) and C (188 to 419) share the first, while B (89 to 235)
    // overlaps both and goes to the second. The printed order follows the levels, not the starts.
    EXPECT_EQ(w.psperlevel, QStringLiteral("2,1"));
    EXPECT_EQ(countedEntries(w.printedspans, 3), (std::vector<int>{1, 3, 2})) << "A, C, B";
    EXPECT_EQ(w.levelstodraw, 1);
    EXPECT_EQ(countedEntries(w.a1spanpoints1, 3), (std::vector<int>{37, 188, 89}));
    EXPECT_EQ(countedEntries(w.a1spanpoints2, 3), (std::vector<int>{155, 419, 235}));
    // The first event's mark and the span bars' rows.
    auto *mark = dynamic_cast<CurveShape *>(w.Ebuffer->Objects().Item(0).get());
    ASSERT_TRUE(mark);
    EXPECT_EQ(std::vector<double>({mark->X, mark->Y, mark->Y2}),
              std::vector<double>({30, double(w.Eventheight - 23), double(w.Eventheight)}));
    // Span bars are the curves with equal y at both ends; other curves in the buffer are passed
    // over. Levels stand 13 pixels apart, which gives 6, 6 and 19.
    std::vector<double> rows;
    for (const auto &shape : w.Sbuffer->Objects().items())
        if (auto *bar = dynamic_cast<CurveShape *>(shape.get()); bar && bar->Y == bar->Y2)
            rows.push_back(bar->Y);
    EXPECT_EQ(rows, (std::vector<double>{6, 6, 19}));
    EXPECT_EQ(w.PictureToGo->Height(), w.spanheight + w.Eventheight + w.axisheight);
}

TEST_F(LineView, RecordsInRange)
{
    NewTimelineW &w = main();
    // Seconds from the range's low end, with the range running from 0 to 100. The set covers the
    // edge cases: equal to the range, touching an end from inside or outside, lying across the low
    // end, and reaching beyond both.
    setLineSpans({{10, 20}, {0, 100}, {50, 100}, {100, 100}, {-20, 0}, {-20, 30}, {-10, 200}});
    // By start, as the store keeps the order. The helper leaves this table alone, and the search
    // goes through the spans in this order.
    Ssorted = {0, 6, 5, 7, 2, 1, 3, 4};
    w.thelow = GetSeconds(QStringLiteral("2001,01,01,00,00,00"));
    w.thehigh = w.thelow + ExtFloat(100);
    w.W_tlstart = QStringLiteral("2001,01,01,00,00,00");
    w.W_tlend = QStringLiteral("2001,01,01,00,01,40");
    w.overlapTrue = true;
    // Spans 5 (-20 to 0) and 4 (100 to 100) merely touch the range and drop out. Span 6 crosses
    // the low end and stays. Spans 7 and 2 cover the range and are moved behind the rest.
    w.FindSpansToDraw();
    EXPECT_EQ(countedEntries(w.ssorted2, w.scount2), (std::vector<int>{6, 1, 3, 7, 2})) << "covering spans last";
    w.overlapTrue = false;
    // Without overlap just the spans inside are left. Span 3 may end on the high end, but span 2,
    // equal to the whole range, counts as covering and is out.
    w.FindSpansToDraw();
    EXPECT_EQ(countedEntries(w.ssorted2, w.scount2), (std::vector<int>{1, 3}));
    // The same beyond 2^60 seconds, where a second is below what a double
    // tells apart: the ends touching the range's ends are still told.
    const ExtFloat far = ExtFloat::fromInt128(__int128(1) << 60);
    // At this size neighbouring doubles are 256 apart, so the whole range of 100 seconds would
    // fall on one value. The expected lists are the same as near the base date.
    setLineSpans({{10, 20}, {0, 100}, {50, 100}, {100, 100}, {-20, 0}, {-20, 30}, {-10, 200}}, far);
    w.thelow = far;
    w.thehigh = far + ExtFloat(100);
    for (bool overlap : {true, false}) {
        w.overlapTrue = overlap;
        w.FindSpansToDraw();
        EXPECT_EQ(countedEntries(w.ssorted2, w.scount2),
                  overlap ? (std::vector<int>{6, 1, 3, 7, 2}) : (std::vector<int>{1, 3}));
    }

    // Both ends of the range are taken.
    setRange(w, QStringLiteral("2001,01,01,00,00,00"), QStringLiteral("2001,02,15,09,00,00"));
    w.FindEventsToDraw();
    EXPECT_EQ(countedEntries(w.esorted2, w.ecount2), (std::vector<int>{1, 2}));
    // A window 1900-1990 in a document 950-1980 leaves out the 950 event.
    Estring[1] = QStringLiteral("950,01,01,00,00,00");
    // A date is held both as text and as seconds. Both are changed together, so that whichever the
    // code reads gives the same time.
    ESeconds[1] = GetSeconds(Estring[1]);
    Estring[2] = QStringLiteral("1950,01,01,00,00,00");
    ESeconds[2] = GetSeconds(Estring[2]);
    Estring[3] = QStringLiteral("1980,01,01,00,00,00");
    ESeconds[3] = GetSeconds(Estring[3]);
    // The document's extent follows the new first and last events, which leaves the window's range
    // starting inside it and ending beyond it.
    ParametersModule::TLStart = Estring[1];
    ParametersModule::TLEnd = Estring[3];
    setRange(w, QStringLiteral("1900,01,01,00,00,00"), QStringLiteral("1990,01,01,00,00,00"));
    w.FindEventsToDraw();
    EXPECT_EQ(countedEntries(w.esorted2, w.ecount2), (std::vector<int>{2, 3}));
}

TEST_F(LineView, SpansArePackedOnLevels)
{
    NewTimelineW &w = main();
    w.thelow = GetSeconds(QStringLiteral("2001,01,01,00,00,00"));
    w.thehigh = w.thelow + ExtFloat(20);
    // Spans go to the first level with room, in the order given. Ends that touch, 5 and 5, share a
    // level. In the third case 1 to 10 comes first and pushes two spans down; in the last 2 to 3
    // comes first, so the long span goes down and three stay above.
    const struct {
        std::vector<std::pair<int, int>> spans;
        std::vector<int> order;
        const char *levels;
        std::vector<int> printed;
    } cases[] = {
        {{{1, 5}, {5, 9}}, {0, 1, 2}, "2", {1, 2}},
        {{{1, 5}, {4, 9}}, {0, 1, 2}, "1,1", {1, 2}},
        {{{1, 10}, {2, 3}, {4, 5}, {11, 12}}, {0, 1, 2, 3, 4}, "2,2", {1, 4, 2, 3}},
        {{{1, 10}, {2, 3}, {4, 5}, {11, 12}}, {0, 2, 1, 3, 4}, "3,1", {2, 3, 4, 1}},
    };
    for (const auto &c : cases) {
        // The number of spans is handed to the drawing as an argument, so this test does not need
        // the store's count.
        Scount = 0;
        for (std::size_t i = 0; i < c.spans.size(); ++i) {
            Sname[i + 1] = QString(QChar('A' + int(i)));
            Sseconds1[i + 1] = w.thelow + ExtFloat(c.spans[i].first);
            Sseconds2[i + 1] = w.thelow + ExtFloat(c.spans[i].second);
        }
        const int n = int(c.spans.size());
        // The drawing fills these three tables. No set-up has run for this window to size them, so
        // it is done here for every case.
        redim(w.printedspans, n);
        redim(w.a1spanpoints1, n);
        redim(w.a1spanpoints2, n);
        // The drawing adds its level counts to this text, so what the case before left has to go
        // first.
        w.psperlevel.clear();
        auto picture = Picture::Make(654, 100, 0);
        w.WdrawSpans(picture, c.order, n, 0, 0);
        EXPECT_EQ(w.psperlevel, QString::fromLatin1(c.levels));
        EXPECT_EQ(countedEntries(w.printedspans, n), c.printed) << c.levels;
    }
}

TEST_F(LineView, SpanLabelsAreShortenedToTheirBars)
{
    NewTimelineW &w = main();
    setUpMain();
    Graphics &g = GraphicsModule::TextBuffer->graphics();
    // The measuring needs the font and size the labels are drawn with; otherwise the width worked
    // out below would not be the one at which a label stops fitting.
    g.TextFont = GraphicsModule::fontnames;
    g.TextSize = GraphicsModule::FontSpanSize;
    const QString name = QStringLiteral("Journey");
    // A label fits when its bar is as wide as the text, rounded up, plus 4 pixels. The loop tries
    // that width and one pixel less.
    const int full = int(std::ceil(g.StringWidth(name))) + 4;
    for (int width : {full, full - 1}) {
        Sname[1] = name;
        // A span exactly `width` pixels wide at 1 pixel a second.
        w.z1pixelsPersecond = ExtFloat(1);
        w.thelow = w.z1TimeLow;
        w.thehigh = w.z1TimeLow + ExtFloat(1000);
        Sseconds1[1] = w.z1TimeLow;
        // At one pixel a second, with the scale starting at the span's own start, a length in
        // seconds is the bar's width in pixels.
        Sseconds2[1] = w.z1TimeLow + ExtFloat(width);
        auto picture = Picture::Make(654, 100, 0);
        w.psperlevel.clear();
        w.WdrawSpans(picture, {0, 1}, 1, 0, 0);
        QString label;
        // One span is drawn, so the text found is its label.
        for (const auto &shape : picture->Objects().items())
            if (auto *s = dynamic_cast<StringShape *>(shape.get()))
                label = s->Text;
        if (width == full)
            EXPECT_EQ(label, name);
        else
            EXPECT_TRUE(name.startsWith(label) && label.size() < name.size()) << label.toStdString();
    }
}

// A damaged date can give a window a range in seconds far wider than its
// scale, whose ends come from the range's date texts. Here the scale is a
// thousand pixels a second over a range of twenty years: a span of ten years
// covers the canvas and one a year later lies far to its right. Both ends of
// each lie far off the canvas, and a box's middle and width come from two
// such places.
TEST_F(LineView, SpansFarOffTheCanvasKeepTheirBoxesWhole)
{
    NewTimelineW &w = main();
    setUpMain();
    // Five years are 157,680,000 seconds, which an int still holds. At 1,000 pixels a second they
    // come to about 158,000 million pixels, which it does not, though the places read below are
    // ints.
    const int year = 365 * 86400;
    const ExtFloat base = GetSeconds(QStringLiteral("2001,01,01,00,00,00"));
    setLineSpans({{-5 * year, 5 * year}, {year, 2 * year}}, base);
    // Set after the window has been built, so that the build's own scale does not replace these
    // values.
    w.z1TimeLow = base;
    w.z1pixelsPersecond = ExtFloat(1000);
    w.thelow = base - ExtFloat(10 * year);
    w.thehigh = base + ExtFloat(10 * year);
    w.drawbox_value = true;
    const int width = 654;
    auto picture = Picture::Make(width, 100, 0);
    w.psperlevel.clear();
    w.WdrawSpans(picture, {0, 1, 2}, 2, 0, 0);
    ASSERT_EQ(w.printedspans[0], 2);
    for (int n = 1; n <= 2; ++n) {
        const int x1 = w.a1spanpoints1[std::size_t(n)], x2 = w.a1spanpoints2[std::size_t(n)];
        // The spans are told apart by name, because which of them is printed first is not what
        // this test is about.
        if (Sname[std::size_t(w.printedspans[std::size_t(n)])] == QLatin1String("A")) {
            EXPECT_LT(x1, 0);
            EXPECT_GT(x2, width);
        } else {
            EXPECT_GT(x1, width);
            EXPECT_GT(x2, width);
        }
    }
    int boxes = 0;
    for (const auto &shape : picture->Objects().items())
        if (auto *box = dynamic_cast<RectShape *>(shape.get())) {
            ++boxes;
            // The shape's X is its middle, so an edge lies half the width away. The box must reach
            // both canvas edges, though the span's real ends are far outside them.
            EXPECT_LE(box->X - box->Width / 2, 0) << "the covering span's box reaches the left edge";
            EXPECT_GE(box->X + box->Width / 2, width) << "and the right";
        }
    EXPECT_EQ(boxes, 1) << "the far span has no width to box";
}

TEST_F(LineView, TheSpanBandIsAsHighAsItsLevelsOrTheClockCanvas)
{
    NewTimelineW &w = main();
    w.thelow = GetSeconds(QStringLiteral("2001,01,01,00,00,00"));
    // The spans start a second apart and all end at 1000, so all of them overlap and each needs a
    // level of its own.
    auto nested = [&](int levels) {
        for (int i = 1; i <= levels; ++i) {
            Sseconds1[std::size_t(i)] = w.thelow + ExtFloat(i);
            Sseconds2[std::size_t(i)] = w.thelow + ExtFloat(1000);
        }
        w.ssorted2.assign(std::size_t(levels) + 1, 0);
        for (int i = 1; i <= levels; ++i)
            w.ssorted2[std::size_t(i)] = i;
        w.scount2 = levels;
    };
    // Room for the 20 spans of the last case has to be there before the first call writes to the
    // tables.
    redim(Sseconds1, 30);
    redim(Sseconds2, 30);
    w.Eventheight = 150;
    w.Ccircle->resize(654, 10);
    // A level takes 13 pixels on top of a fixed 26: 4 levels give 78 and 20 give 286.
    nested(4);
    EXPECT_EQ(w.FindCbufferSize(), 78);
    w.Ccircle->resize(654, 300);
    EXPECT_EQ(w.FindCbufferSize(), 300);
    // The canvas is still 300 high here, yet 286 is expected: the result is not simply the greater
    // of the two heights.
    nested(20);
    EXPECT_EQ(w.FindCbufferSize(), 286);
}

TEST_F(LineView, DrawBoxTwiceRestoresTheModeAndTheText)
{
    setUpMain();
    NewTimelineW &w = main();
    MenuItem &item = *TimeLinedrawbox();
    // Gives the menu item a known text to begin with, since the action swaps it and the second run
    // must bring it back.
    item.setText(QStringLiteral("draw box"));
    w._timeLinedrawbox_Action();
    EXPECT_TRUE(w.drawbox_value);
    EXPECT_EQ(item.Text(), QStringLiteral("no box"));
    EXPECT_EQ(w.psperlevel, QStringLiteral("2,1")) << "counted afresh, not appended";
    w._timeLinedrawbox_Action();
    EXPECT_FALSE(w.drawbox_value);
    EXPECT_EQ(item.Text(), QStringLiteral("draw box"));
    EXPECT_EQ(w.psperlevel, QStringLiteral("2,1"));
}

TEST_F(LineView, TheSheetDecidesWhatChanges)
{
    setUpMain();
    NewTimelineW &w = main();
    const QString title = w.Title();
    // Answers the sheet in the user's place. The action is copied into the hook, which is called
    // after this helper has returned.
    auto answer = [](std::function<void(WSetEndPointsNew &)> act) {
        Window::setModalHook([act](Window *win) { act(*dynamic_cast<WSetEndPointsNew *>(win)); });
    };
    // Cancel keeps range, title and undo list.
    answer([](WSetEndPointsNew &s) { s.PushButton2_Action(); });
    // Range and title both differ from what the window has, so either one getting through despite
    // the cancel would show.
    w.Wakemeup(QStringLiteral("2001,01,10,00,00,00"), QStringLiteral("2001,01,20,00,00,00"), false,
               QStringLiteral("other"));
    EXPECT_EQ(w.W_tlstart, QStringLiteral("2001,01,01,00,00,00"));
    EXPECT_EQ(w.Title(), title);
    EXPECT_FALSE(w.iscanceled);
    // Set without a change rebuilds nothing.
    const Picture *built = w.PictureToGo.get();
    // The sheet is confirmed with the window's own range, so the same picture has to stand
    // afterwards.
    answer([](WSetEndPointsNew &s) { s.PushButton1_Action(); });
    w.Wakemeup(w.W_tlstart, w.W_tlend, false, QStringLiteral("named\tby tab"));
    EXPECT_EQ(w.PictureToGo.get(), built);
    EXPECT_TRUE(w.AAAisSeeded);
    ASSERT_EQ(w.UndoRedoStrs.size(), 1u);
    // An entry is three fields parted by two TABs. One let in from the title would make a third
    // and shift the fields.
    EXPECT_EQ(w.UndoRedoStrs[0].count(QLatin1Char('\t')), 2) << "no TAB of the title reaches the entry";
    // A new range rebuilds.
    answer([](WSetEndPointsNew &s) {
        s.holdsstring1 = QStringLiteral("2001,01,10,00,00,00");
        s.holdsstring2 = QStringLiteral("2001,01,20,00,00,00");
        // Puts the two new dates into the sheet's fields before the button is pressed, as if they
        // had been typed.
        s.FillDataFields();
        s.PushButton1_Action();
    });
    w.Wakemeup(w.W_tlstart, w.W_tlend, false, QStringLiteral("part"));
    Window::setModalHook(nullptr);
    EXPECT_NE(w.PictureToGo.get(), built);
    EXPECT_EQ(w.W_tlstart, QStringLiteral("2001,01,10,00,00,00"));
    EXPECT_EQ(w.Title(), QStringLiteral("part"));
    EXPECT_EQ(w.z1lineEndPointsAtNearest, 3);
}

TEST_F(LineView, TheMainWindowUnderItsDefaultTitleShowsTheWholeDocument)
{
    NewTimelineW &w = main();
    App::fname = QStringLiteral("f.zorv");
    w.setTitle(QStringLiteral("main: f.zorv"));
    // January 10 to 20 holds none of the three events, so a count of 3 shows that the range was
    // put back to the document's.
    setRange(w, QStringLiteral("2001,01,10,00,00,00"), QStringLiteral("2001,01,20,00,00,00"));
    w.SetUpTimeline();
    EXPECT_EQ(w.W_tlstart, ParametersModule::TLStart);
    EXPECT_EQ(w.ecount2, 3);
}

TEST_F(LineView, StretchingThreeTimesWidens)
{
    setUpMain();
    NewTimelineW &w = main();
    ASSERT_EQ(w.CLine->width(), 654);
    // 299 is E2's distance from the first event's mark, 329 - 30, so the stretch is made about E2.
    w.Xforstretch = 299;
    w._stretchLineX1_Action(2);
    EXPECT_EQ(w.dummyimagewidth, 1962);
    EXPECT_EQ(w.ScrollBar1->Maximum(), 1308);
    // The bar covers what does not fit, 1962 - 654 = 1308, and a page is a third of that.
    EXPECT_EQ(w.ScrollBar1->PageStep(), 436);
    EXPECT_EQ(w.a1eventpoints[2], 989);
    // E2 moves from 329 to 989, that is by 660. Scrolling by the same 660 keeps it at 329 in the
    // view, and the line is shifted left by as much.
    EXPECT_EQ(w.ScrollBar1->Value(), 660);
    EXPECT_EQ(w.Lineleft, -660);
    const Picture *built = w.PictureToGo.get();
    w._stretchLineX1_Action(2);
    EXPECT_EQ(w.PictureToGo.get(), built) << "X3 twice rebuilds once";
}

TEST_F(LineView, AResizeUnstretchesAndHidesTheSizeReadout)
{
    setUpMain();
    NewTimelineW &w = main();
    w.Show();
    w._stretchLineX1_Action(2);
    // Switching the check off brings up the size readout, which gives the resize below something
    // to hide.
    CheckResizing()->setChecked(false);
    w._checkResizing_Action();
    EXPECT_TRUE(w.theLegend[1]->isVisible());
    w.setSize(700, 320);
    EXPECT_EQ(w.imageMultiply, 1);
    // The picture takes the new window width itself, not three times it: the stretch is dropped,
    // not carried over.
    EXPECT_EQ(w.dummyimagewidth, 700);
    EXPECT_FALSE(w.theLegend[1]->isVisible());
    EXPECT_TRUE(CheckResizing()->Checked());

    // The mark of a fresh load holds for one resize, which clears it and empties the picture. The
    // changed flag stays set, so the drawing is left to the next activation.
    GraphicsModule::wtimelineisnewfile = true;
    w.setSize(720, 320);
    EXPECT_FALSE(GraphicsModule::wtimelineisnewfile);
    EXPECT_TRUE(w.z1ParametersHaveChanged) << "a resize right after a load draws nothing";
    EXPECT_EQ(w.PictureToGo->Objects().Count(), 0);
}

// The right end's date stands whole left of the vertical scroll bar at any
// window size: the caption is the only drawing in the right margin above
// the spans, and none of it lies where the bar covers the canvas.
TEST_F(LineView, TheEndDateStandsLeftOfTheScrollBarAtEverySize)
{
    openFixtureDocument();
    NewTimelineW &w = main();
    w.setTitle(QStringLiteral("a window")); // a rebuild keeps the range it is given
    setRange(w, QStringLiteral("2001,01,01,00,00,00"), QStringLiteral("2001,02,05,12,00,00"));
    w.Show();
    const QSize sizes[] = {{700, 419}, {654, 314}, {1000, 260}, {420, 700}, {300, 200}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        w.setSize(size.width(), size.height());
        // Lets the pending layout and scroll bar changes happen first, as the positions are read
        // right after this.
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.PictureToGo);
        ASSERT_TRUE(w.ScrollBar2->isVisible());
        keepShot(w, QStringLiteral("end-date-%1x%2").arg(size.width()).arg(size.height()));
        const QImage picture = w.PictureToGo->toImage();
        const double ratio = picture.devicePixelRatio();
        // The bar's left edge in picture pixels.
        const int bar = int((w.ScrollBar2->x() - w.CLine->x() - w.Lineleft) * ratio);
        // The picture can have more pixels than the window has units, so every place is scaled by
        // the ratio. The right margin is the last stretch of the line, as wide as the left one.
        const int margin = int((w.dummyimagewidth - w.marginL) * ratio);
        int caption = 0, underBar = 0;
        for (int y = 0; y < int(w.spanplacement * ratio); ++y) {
            for (int x = margin; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y); // white is the picture's see-through
                // Pixels that are see-through or nearly white count as background, so the very
                // faint edges of letters are not taken for drawing.
                if (qAlpha(p) == 0 || (qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240))
                    continue;
                // Adds to one of two counters, depending on which side of the bar's left edge the
                // pixel lies.
                ++(x < bar ? caption : underBar);
            }
        }
        // Without this check a picture with no caption at all would also pass the one below.
        EXPECT_GT(caption, 0) << "no end date drawn";
        EXPECT_EQ(underBar, 0) << "the end date runs under the scroll bar";
    }
}

TEST_F(LineView, MoreLevelsThanAPictureHoldsGiveTheMemoryMessage)
{
    NewTimelineW &w = main();
    setLineSpans({});
    // 2,000 mutually overlapping spans need more levels than a picture holds.
    const int n = 2000;
    // The tables run in parallel and are read at the same record number, so all of them grow to n
    // together. They count from one, and n itself must be a valid index.
    redim(Sname, n);
    redim(Sseconds1, n);
    redim(Sseconds2, n);
    redim(Ssorted, n);
    redim(Sstring, n);
    redim(Scolor, n);
    redim(scolorinv, n);
    for (int i = 1; i <= n; ++i) {
        // The starts spread over about half an hour on January 2 and all spans end on March 1, so
        // no two can share a level. At 13 pixels a level that is over 26,000 pixels of height.
        Sseconds1[std::size_t(i)] = GetSeconds(QStringLiteral("2001,01,02,00,00,00")) + ExtFloat(i);
        Sseconds2[std::size_t(i)] = GetSeconds(QStringLiteral("2001,03,01,00,00,00"));
        Ssorted[std::size_t(i)] = i;
    }
    Scount = n;
    w.dummyimagewidth = 4000;
    setUpMain();
    // The list holds one entry, so the failure is reported a single time.
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("Not enough memory to create picture")});
}

// A set-up of a large document takes a while: the wait cursor shows over
// the window and both canvases while it runs, and the pointers come back
// after it, also when it fails (a tape's cursor goes: the set-up ends it).
TEST_F(LineView, ASetUpShowsTheWaitCursorAndThePointersComeBack)
{
    NewTimelineW &w = main();
    w.setTitle(QStringLiteral("a window"));
    // Switches on the tape, whose cursor differs from the usual one, so the test also shows that
    // the set-up does not bring it back.
    w._tapeMeasureMenuItem_Action();
    std::vector<Qt::CursorShape> during;
    bool fail = false;
    // Used as a look into the middle of the set-up, which makes pictures on its way. The first
    // call notes the three cursors; false lets the picture be made, and throwing stands for a
    // failure.
    Picture::setFailureHook([&](int, int, int) {
        if (during.empty())
            during = {w.cursor().shape(), w.CLine->cursor().shape(), w.Ccircle->cursor().shape()};
        if (fail)
            throw std::runtime_error("no picture");
        return false;
    });
    // In the order window, line canvas, clock canvas. The clock canvas rests on a pointing hand,
    // so putting an arrow back everywhere would not do.
    const std::vector<Qt::CursorShape> wait(3, Qt::WaitCursor),
        after{Qt::ArrowCursor, Qt::ArrowCursor, Qt::PointingHandCursor};
    auto shapes = [&] {
        return std::vector<Qt::CursorShape>{w.cursor().shape(), w.CLine->cursor().shape(),
                                            w.Ccircle->cursor().shape()};
    };
    w.SetUpTimeline();
    EXPECT_EQ(during, wait);
    EXPECT_EQ(shapes(), after);

    // Emptied so that the hook notes the cursors again; otherwise the values of the first run
    // would pass for the second.
    during.clear();
    fail = true;
    EXPECT_ANY_THROW(w.SetUpTimeline());
    // The hook holds references to locals of this test and has to go before they do. The class has
    // no teardown of its own to take it away.
    Picture::setFailureHook(nullptr);
    EXPECT_EQ(during, wait);
    EXPECT_EQ(shapes(), after);
}
