// The category filters of a timeline window: the steps through the Options
// menu's handlers (menu position and Tag), the view filter strings and
// their replay, the link, the span placements, and copy and print.
//
// Menu positions: events 0 No Category, 1 Art (2), 2 Zoo (1); spans
// 0 No Category, 1 Home (3), 2 Trip (2), 3 Work (1).

#include "TimelineFixture.h"
#include "MenuClicks.h"

#include "app/Menu.h"
#include "model/RecordsModule_menus.h"
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/Clipboard.h"
#include "platform/MenuItem.h"
#include "platform/MenuRenderer.h"
#include "platform/Picture.h"
#include "platform/ScrollBar.h"
#include "platform/PrinterSetup.h"
#include "platform/RecordingPrinter.h"
#include "platform/TextArea.h"
#include "printing/PrintingModule.h"
#include "printing/Window4.h"
#include "timeline/SpanGaps.h"
#include "timeline/SpanPacking.h"
#include "timeline/windowViewPoint.h"

#include <QMenu>
#include <QMenuBar>

#include <cmath>
#include <random>

using namespace RecordsModule;

namespace {

// Prints the window with its records' text (names only) into a recording
// printer; the printed text's record lines, "k) name".
QStringList printedRecordLines(NewTimelineW &win)
{
    ScriptedDialogs::answerYes(true); // the printer dialog
    printRecorded(win, [](Window4 &settings) {
        settings.CBdescriptions->setValue(false);
        settings.CBnotes->setValue(false);
    });
    QStringList lines;
    for (const QString &line : Window4::Instance()->EditField1->Text().split(QChar(13)))
        if (!line.isEmpty() && line[0].isDigit())
            lines << line.left(line.indexOf(QStringLiteral("   [")));
    return lines;
}


std::vector<int> listed(const std::vector<int> &list)
{
    return {list.begin() + 1, list.begin() + 1 + list[0]};
}

// Spans of a category given in days from 2001-01-01, in the store in
// start order (stable).
struct DaySpan {
    int from, to, category;
};

void setSpans(const std::vector<DaySpan> &spans)
{
    const ExtFloat base = ParametersModule::GetSeconds(QStringLiteral("2001,01,01,00,00,00"));
    const int n = int(spans.size());
    SpansRedimension(n);
    for (int i = 1; i <= n; ++i) {
        const DaySpan &s = spans[std::size_t(i - 1)];
        Sname[std::size_t(i)] = QStringLiteral("s%1").arg(i);
        Sseconds1[std::size_t(i)] = base + ExtFloat(s.from * 86400);
        Sseconds2[std::size_t(i)] = base + ExtFloat(s.to * 86400);
        Scategory[std::size_t(i)] = s.category;
        Ssorted[std::size_t(i)] = i;
    }
    Scount = n;
    std::stable_sort(Ssorted.begin() + 1, Ssorted.begin() + 1 + n,
                     [](int a, int b) { return Sseconds1[std::size_t(a)] < Sseconds1[std::size_t(b)]; });
}

} // namespace

class CategoryFilter : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        rebuild();
    }
    // A window built as its activation leaves it: menus, then set-up.
    void rebuild()
    {
        activation();
        buildMain();
    }
    static void activation()
    {
        EraseCategoryListMenu();
        UpdateCategoryListMenu();
    }
    NewTimelineW &w() { return main(); }
    int pressOnRing(int degrees, int distance)
    {
        const double a = (degrees + 0.5) * 3.141592653589793 / 180;
        const int x = int(std::lround(w().ccenter.x + distance * std::sin(a)));
        const int y = int(std::lround(w().ccenter.y - distance * std::cos(a)));
        w().mytype.clear();
        w().Ccircle_MouseDown(x, y);
        return w().mytype == QLatin1String("S") ? w().myRecord : 0;
    }
    // The clock's shown cycle holds the line view's levels.
    void expectClockFollows()
    {
        EXPECT_EQ(w().psperclevel[1], w().psperlevel);
        const int n = w().printedCspans[0];
        EXPECT_EQ(std::vector<int>(w().printedCspans.begin() + 1, w().printedCspans.begin() + 1 + n),
                  std::vector<int>(w().printedspans.begin() + 1, w().printedspans.begin() + 1 + n));
    }
};

TEST_F(CategoryFilter, TheFixturesSequenceThroughTheMenus)
{
    NewTimelineW &win = w();
    const QString tab = QStringLiteral("\t");
    keepShot(win, QStringLiteral("filter-start")); // shown (and activated) before the steps
    rebuild();

    win._hideNoCategory_Action(2); // Zoo, Tag 1
    EXPECT_EQ(listed(win.etoprint), (std::vector<int>{2, 3}));
    EXPECT_EQ(win.w_action_E, "ALL;-Zoo" + tab);
    EXPECT_FALSE(win.ShownEcategory[2]);
    EXPECT_TRUE(win.ShownEcategory[1]) << "Art, category 2, stays shown";

    win._shownoCategory_Action(2);
    EXPECT_EQ(listed(win.etoprint), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(listed(win.a1eventpoints), (std::vector<int>{329, 617, 30}));
    EXPECT_EQ(win.w_action_E, "ALL;-Zoo" + tab + "+Zoo" + tab);

    win._hideNoCategory2_Action(2); // Trip
    EXPECT_EQ(win.psperlevel, "2");
    EXPECT_EQ(listed(win.printedspans), (std::vector<int>{1, 3})) << "A, C";
    expectClockFollows();

    win._hideNoCategory2_Action(3); // Work
    EXPECT_EQ(listed(win.printedspans), (std::vector<int>{3}));
    keepShot(win, QStringLiteral("filter-line"));

    win.SpanStartOnNewLine = true;
    win._shownoCategory2_Action(3);
    EXPECT_EQ(win.psperlevel, "1,1");
    EXPECT_EQ(listed(win.printedspans), (std::vector<int>{3, 1})) << "C, A";
    EXPECT_EQ(listed(win.sbycat), (std::vector<int>{1})) << "the step's own list";
    EXPECT_EQ(win.w_action_S, "ALL;-FTrip" + tab + "-FWork" + tab + "+TWork" + tab);
    expectClockFollows();

    PrintingModule::theps = std::make_shared<PrinterSetup>();
    PrintingModule::thePrintSettings = PrintingModule::theps->SetupString();
    // Every span still shown: C and A.
    EXPECT_EQ(printedRecordLines(win), QStringList({"1) E2", "2) E3", "3) E1", "1) C", "2) A"}));
    PrintingModule::theps.reset();
    PrintingModule::thePrintSettings.clear();

    win._windowstimecircle_Action();
    keepShot(win, QStringLiteral("filter-clock"));
    const int ring1 = win.cradius - 30, ring2 = win.cradius - 50; // the middles of the two rings
    ASSERT_EQ(pressOnRing(50, ring2), 2) << "A, on the second ring";
    win._spanCategoriesshowNONE_Action();
    EXPECT_EQ(win.printedspans[0], 0);
    EXPECT_EQ(win.printedCspans[0], 0);
    EXPECT_EQ(win.w_action_S, "NONE;");
    for (int degrees : {50, 150})
        for (int distance : {ring1, ring2})
            EXPECT_EQ(pressOnRing(degrees, distance), 0) << degrees << " " << distance;
}

// Span Categories > show offers the hidden span categories: with every one
// shown it is greyed, item and rendered submenu alike; after a hide it is
// enabled and offers only the hidden category.
TEST_F(CategoryFilter, SpanShowIsEnabledOnlyWhileASpanCategoryIsHidden)
{
    NewTimelineW &win = w();
    win.Show();
    ASSERT_TRUE(win.qtMenuBar());
    MenuRenderer *rendering = win.qtMenuBar()->findChild<MenuRenderer *>();
    ASSERT_TRUE(rendering);
    const auto openedOptions = [&] {
        QMenu *options = MenuClicks::open(win.qtMenuBar(), QStringLiteral("Options"));
        EXPECT_TRUE(options);
        const bool shown = rendering->actionFor(SpanCategoriesshow())->isEnabled();
        EXPECT_EQ(shown, SpanCategoriesshow()->Enabled());
        if (options)
            options->hide();
        return shown;
    };
    EXPECT_FALSE(openedOptions()) << "every span category shown";
    EXPECT_FALSE(SpanCategoriesshowALL()->Enabled());
    EXPECT_TRUE(rendering->actionFor(SpanCategorieshide())->isEnabled());

    win._hideNoCategory2_Action(2); // Trip
    EXPECT_TRUE(openedOptions());
    EXPECT_TRUE(SpanCategoriesshowALL()->Enabled());
    QStringList offered;
    for (int i = 0; i < SpanCategoriesshow()->Count(); ++i)
        if (showNoCategory2(i)->Enabled())
            offered << showNoCategory2(i)->Text();
    EXPECT_EQ(offered, QStringList{QStringLiteral("Trip")});
}

TEST_F(CategoryFilter, DrawBoxAfterAHideKeepsTheLevelsOfWhatIsShown)
{
    NewTimelineW &win = w();
    win._hideNoCategory2_Action(2);
    win._timeLinedrawbox_Action();
    EXPECT_EQ(win.psperlevel, "2");
    EXPECT_EQ(listed(win.printedspans), (std::vector<int>{1, 3}));
    expectClockFollows();
}

TEST_F(CategoryFilter, EventSteps)
{
    const QString tab = QStringLiteral("\t");
    struct Case {
        const char *what;
        std::function<void(NewTimelineW &)> steps;
        std::vector<int> shown;
        QString filter;
    } cases[] = {
        {"none, then Art",
         [](NewTimelineW &x) {
             x._eventCategoriesshowNONE_Action();
             x._shownoCategory_Action(1);
         },
         {2},
         "NONE;+Art" + tab},
        {"position 0 is No Category", [](NewTimelineW &x) { x._hideNoCategory_Action(0); }, {1, 2},
         "ALL;-No Category" + tab},
        {"a hidden category hidden again removes nothing",
         [](NewTimelineW &x) {
             x._hideNoCategory_Action(1);
             x._hideNoCategory_Action(1);
         },
         {1, 3},
         "ALL;-Art" + tab + "-Art" + tab},
        {"showing a shown category adds nothing",
         [](NewTimelineW &x) { x._shownoCategory_Action(1); }, {1, 2, 3}, "ALL;+Art" + tab},
        {"all again", [](NewTimelineW &x) {
             x._eventCategoriesshowNONE_Action();
             x._eventCategoriesshowaLL_Action();
         },
         {1, 2, 3}, "ALL;"},
    };
    for (const Case &c : cases) {
        rebuild();
        c.steps(w());
        EXPECT_EQ(listed(w().etoprint), c.shown) << c.what;
        EXPECT_EQ(w().a1eventpoints[0], w().etoprint[0]) << c.what;
        EXPECT_EQ(w().w_action_E, c.filter) << c.what;
    }
}

// A category shown again goes onto the picture once: what was shown
// already is not drawn a second time (names would darken at their edges),
// so each band looks as a fresh drawing of what it holds, new levels too.
TEST_F(CategoryFilter, AShowStepDrawsOnlyWhatItAdds)
{
    NewTimelineW &win = w();
    auto rows = [&win](int top, int height, int margin = 0) {
        return win.PictureToGo->toImage().copy(margin, top, win.PictureToGo->Width() - 2 * margin, height);
    };
    // Between the end labels, which a hide step writes again.
    const int labels = 26;
    const QImage events = rows(0, win.eventplacement, labels);
    win._hideNoCategory_Action(2); // Zoo
    EXPECT_EQ(win.cbuffer->Transparent(), 1) << "the clock blanked for the step";
    win._shownoCategory_Action(2);
    EXPECT_TRUE(rows(0, win.eventplacement, labels) == events) << "the names stand apart: the set-up's picture";

    win._hideNoCategory2_Action(3); // Work
    win.SpanStartOnNewLine = true;
    win._shownoCategory2_Action(3);
    ASSERT_EQ(win.psperlevel, "1,1,1");
    auto once = Picture::Make(win.Sbuffer->Width(), win.Sbuffer->Height(), 32);
    once->graphics().DrawPicture(*win.Sbuffer, 0, 0);
    EXPECT_TRUE(rows(win.spanplacement, win.Sbuffer->Height()) == once->toImage());
}

// A hide step keeps the drawing of the events that stay: the band holds
// just what drawing their list afresh makes, at the same places, also
// after a show step put a category at the end of the list.
TEST_F(CategoryFilter, AHideStepsBandIsTheDrawingOfWhatStays)
{
    NewTimelineW &win = w();
    auto expectFresh = [&win](const char *what) {
        const std::vector<int> places = listed(win.a1eventpoints);
        auto fresh = Picture::Make(win.Ebuffer->Width(), win.Ebuffer->Height(), 0);
        win.a1eventpoints[0] = 0;
        win.Wdrawevents(fresh, win.etoprint);
        EXPECT_EQ(listed(win.a1eventpoints), places) << what;
        EXPECT_TRUE(fresh->toImage() == win.Ebuffer->toImage()) << what;
    };
    win._hideNoCategory_Action(1); // Art
    expectFresh("Art hidden");
    win._shownoCategory_Action(1);
    win._hideNoCategory_Action(0); // No Category, now between Zoo and Art
    EXPECT_EQ(listed(win.etoprint), (std::vector<int>{1, 2}));
    expectFresh("No Category hidden");
}

TEST_F(CategoryFilter, ACategoryWithNothingInRangeIsMarkedAndRecorded)
{
    Ecategorys[3] = QStringLiteral("Bird");
    ECategoryCount = 3;
    rebuild(); // Bird at position 2, Zoo moves to 3
    w()._eventCategoriesshowNONE_Action();
    const int drawn = w().Ebuffer->Objects().Count();
    w()._shownoCategory_Action(2);
    EXPECT_EQ(w().etoprint[0], 0);
    EXPECT_EQ(w().Ebuffer->Objects().Count(), drawn) << "nothing drawn";
    EXPECT_TRUE(w().ShownEcategory[2]);
    EXPECT_EQ(w().w_action_E, QStringLiteral("NONE;+Bird\t"));
}

// A window that never had a range has nothing to redraw; its steps are
// still recorded.
TEST_F(CategoryFilter, AWindowNeverComposedStillRecordsItsSteps)
{
    NewTimelineW *fresh = Window::Make<NewTimelineW>();
    fresh->MeventsHideCat(2, 1);
    fresh->MeventsShowCat(2, 1);
    fresh->MspansShowNone();
    fresh->MspansShowCat(3, 1);
    EXPECT_EQ(fresh->w_action_E, QStringLiteral("ALL;-Zoo\t+Zoo\t"));
    EXPECT_EQ(fresh->w_action_S, QStringLiteral("NONE;+FWork\t"));
    delete fresh;
}

TEST_F(CategoryFilter, AnActivationKeepsTheHiddenCategoriesOnOffer)
{
    NewTimelineW &win = w();
    win._hideNoCategory_Action(2);
    win._hideNoCategory2_Action(1);
    activation();
    win.Event_EnableMenuItems();
    EXPECT_TRUE(showNoCategory(2)->Enabled());
    EXPECT_FALSE(hideNoCategory(2)->Enabled());
    EXPECT_FALSE(showNoCategory(1)->Enabled());
    EXPECT_TRUE(hideNoCategory(1)->Enabled());
    EXPECT_TRUE(showNoCategory2(1)->Enabled());
    EXPECT_FALSE(hideNoCategory2(1)->Enabled());
    EXPECT_TRUE(SpanCategoriesshowALL()->Enabled());

    // A set-up shows everything, and the strings say so.
    win.SetUpTimeline();
    activation();
    win.Event_EnableMenuItems();
    EXPECT_FALSE(showNoCategory(2)->Enabled());
    EXPECT_EQ(win.w_action_E, QStringLiteral("ALL;"));
    EXPECT_EQ(win.w_action_S, QStringLiteral("ALL;"));
}

// Five spans of Work on levels "3,2" and three of Trip that need "2,1".
TEST_F(CategoryFilter, ACategoryShownOnNewLinesTakesLevelsBelow)
{
    setSpans({{0, 10, 1}, {10, 20, 1}, {20, 30, 1}, {5, 15, 1}, {15, 25, 1}, {40, 46, 2}, {46, 50, 2}, {42, 44, 2}});
    rebuild();
    NewTimelineW &win = w();
    win._hideNoCategory2_Action(2);
    ASSERT_EQ(win.psperlevel, "3,2");
    win.SpanStartOnNewLine = true;
    win._shownoCategory2_Action(2);
    EXPECT_EQ(win.psperlevel, "3,2,2,1");
    EXPECT_EQ(std::vector<int>(win.printedspans.begin() + 6, win.printedspans.begin() + 9),
              (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(win.printedspans[0], 8);
    EXPECT_TRUE(win.ShowallFlagSpans);
}

// Hiding the category with most spans leaves few kept; showing it again on
// new lines must still list all of it.
TEST_F(CategoryFilter, ALargerCategoryShownOnNewLinesAfterHidingIt)
{
    setSpans({{0, 10, 1}, {40, 46, 2}, {46, 50, 2}, {42, 44, 2}, {50, 60, 2}});
    rebuild();
    NewTimelineW &win = w();
    win._hideNoCategory2_Action(2);
    ASSERT_EQ(win.printedspans[0], 1);
    win.SpanStartOnNewLine = true;
    win._shownoCategory2_Action(2);
    EXPECT_EQ(win.sbycat, (std::vector<int>{4, 2, 4, 3, 5})) << "all of it, in start order";
    EXPECT_EQ(win.printedspans[0], 5);
    EXPECT_TRUE(win.ShowallFlagSpans);
}

TEST_F(CategoryFilter, NewLevelsBeyondTheBandGrowItAndTheScrollRange)
{
    std::vector<DaySpan> spans;
    for (int i = 0; i < 20; ++i) {
        spans.push_back({0, 10, 1});
        spans.push_back({10, 20, 2});
    }
    setSpans(spans);
    rebuild();
    NewTimelineW &win = w();
    const int band = win.Sbuffer->Height();
    win._hideNoCategory2_Action(2);
    win.SpanStartOnNewLine = true;
    win._shownoCategory2_Action(2);
    ASSERT_EQ(win.levelstodraw, 39);
    EXPECT_GE(win.Sbuffer->Height(), 42 * NewTimelineW::levelPitch());
    EXPECT_GT(win.Sbuffer->Height(), band);
    EXPECT_EQ(win.PictureToGo->Height(), win.Eventheight + win.axisheight + win.Sbuffer->Height());
    EXPECT_EQ(win.drawbuffer->Height(), win.PictureToGo->Height());
    EXPECT_EQ(win.ScrollBar2->Maximum(), win.PictureToGo->Height() - win.CLine->height());
    // The last level is drawn in the picture, not cut off.
    const int lastRow = win.spanplacement + 39 * NewTimelineW::levelPitch() + 6 + 3;
    EXPECT_NE(win.PictureToGo->Pixel(win.a1spanpoints1[40], lastRow), RGB(255, 255, 255)) << "its end tick";
}

TEST_F(CategoryFilter, FillInPutsASpanIntoTheFirstGapThatHoldsIt)
{
    struct Case {
        const char *what;
        std::vector<DaySpan> spans; // the last one is the category shown again
        std::vector<int> list;       // sbycat after the show
        QString levels;
    } cases[] = {
        {"inside the gap of level 0", {{0, 10, 1}, {20, 30, 1}, {12, 18, 2}}, {1, 3, 2}, "3"},
        {"after a level's last span", {{0, 10, 1}, {5, 15, 1}, {12, 30, 2}}, {1, 3, 2}, "2,1"},
        {"ending after the range's end: last", {{0, 10, 1}, {5, 15, 1}, {12, 100, 2}}, {1, 2, 3}, "2,1"},
    };
    for (const Case &c : cases) {
        setSpans(c.spans);
        rebuild();
        w()._hideNoCategory2_Action(2);
        w().SpanStartOnNewLine = false;
        w()._shownoCategory2_Action(2);
        EXPECT_EQ(listed(w().sbycat), c.list) << c.what;
        EXPECT_EQ(w().psperlevel, c.levels) << c.what;
        EXPECT_EQ(w().printedspans[0], int(c.spans.size())) << c.what;
    }
}

TEST_F(CategoryFilter, ASavedViewReplaysToTheSameLists)
{
    NewTimelineW &win = w();
    win._hideNoCategory_Action(2);
    win._hideNoCategory_Action(0);
    win._shownoCategory_Action(2);
    win._hideNoCategory2_Action(2);
    win._hideNoCategory2_Action(3);
    win.SpanStartOnNewLine = true;
    win._shownoCategory2_Action(3);
    win.SpanStartOnNewLine = false;
    win._shownoCategory2_Action(2);
    const std::vector<int> events = listed(win.etoprint), spans = listed(win.printedspans);
    const QString levels = win.psperlevel, filterE = win.w_action_E, filterS = win.w_action_S;
    win._saveView_Action();

    win.SetUpTimeline();
    ASSERT_EQ(listed(win.etoprint), (std::vector<int>{1, 2, 3}));
    win.AAAdoview(0);
    EXPECT_EQ(listed(win.etoprint), events);
    EXPECT_EQ(listed(win.printedspans), spans);
    EXPECT_EQ(win.psperlevel, levels);
    EXPECT_EQ(win.w_action_E, filterE);
    EXPECT_EQ(win.w_action_S, filterS);
}

namespace {

// What a replay leaves: the lists, flags and strings, the clock's cycles
// and the pictures.
struct Replayed {
    // The clock as it is when first seen.
    struct Seen {
        explicit Seen(NewTimelineW &w) { w.drawClockIfStale(); }
    } ready;
    std::vector<int> events, eventPlaces, eventAngles, lastShownEvents, spans, spanStarts, spanEnds, lastShownSpans,
        clockSpans;
    QString levels, clockLevels, filterE, filterS;
    std::vector<char> shownE, shownS;
    std::set<int> hiddenE, hiddenS;
    bool allEvents, allSpans, newLines;
    QImage line, events_, spans_, clock;

    explicit Replayed(NewTimelineW &w)
        : ready(w), events(listed(w.etoprint)), eventPlaces(listed(w.a1eventpoints)),
          eventAngles(w.a1eventAngles.begin() + 1, w.a1eventAngles.begin() + 1 + w.etoprint[0]),
          lastShownEvents(listed(w.ebycat)), spans(listed(w.printedspans)),
          spanStarts(w.a1spanpoints1.begin() + 1, w.a1spanpoints1.begin() + 1 + w.printedspans[0]),
          spanEnds(w.a1spanpoints2.begin() + 1, w.a1spanpoints2.begin() + 1 + w.printedspans[0]),
          lastShownSpans(listed(w.sbycat)), clockSpans(listed(w.printedCspans)), levels(w.psperlevel),
          clockLevels(w.psperclevel[1]), filterE(w.w_action_E), filterS(w.w_action_S), shownE(w.ShownEcategory),
          shownS(w.ShownScategory), hiddenE(w.hiddenEcategories), hiddenS(w.hiddenScategories),
          allEvents(w.ShowallFlagEvents), allSpans(w.ShowallFlagSpans), newLines(w.SpanStartOnNewLine),
          line(w.PictureToGo->toImage()), events_(w.Ebuffer->toImage()), spans_(w.Sbuffer->toImage()),
          clock(w.cbuffer->toImage())
    {
    }
};

void expectSame(const Replayed &held, const Replayed &oneByOne, const QString &steps)
{
    const std::string what = steps.toStdString();
    EXPECT_EQ(held.events, oneByOne.events) << what;
    EXPECT_EQ(held.eventPlaces, oneByOne.eventPlaces) << what;
    EXPECT_EQ(held.eventAngles, oneByOne.eventAngles) << what;
    EXPECT_EQ(held.lastShownEvents, oneByOne.lastShownEvents) << what;
    EXPECT_EQ(held.spans, oneByOne.spans) << what;
    EXPECT_EQ(held.spanStarts, oneByOne.spanStarts) << what;
    EXPECT_EQ(held.spanEnds, oneByOne.spanEnds) << what;
    EXPECT_EQ(held.lastShownSpans, oneByOne.lastShownSpans) << what;
    EXPECT_EQ(held.clockSpans, oneByOne.clockSpans) << what;
    EXPECT_EQ(held.levels, oneByOne.levels) << what;
    EXPECT_EQ(held.clockLevels, oneByOne.clockLevels) << what;
    EXPECT_EQ(held.filterE, oneByOne.filterE) << what;
    EXPECT_EQ(held.filterS, oneByOne.filterS) << what;
    EXPECT_EQ(held.shownE, oneByOne.shownE) << what;
    EXPECT_EQ(held.shownS, oneByOne.shownS) << what;
    EXPECT_EQ(held.hiddenE, oneByOne.hiddenE) << what;
    EXPECT_EQ(held.hiddenS, oneByOne.hiddenS) << what;
    EXPECT_EQ(held.allEvents, oneByOne.allEvents) << what;
    EXPECT_EQ(held.allSpans, oneByOne.allSpans) << what;
    EXPECT_EQ(held.newLines, oneByOne.newLines) << what;
    EXPECT_TRUE(held.line == oneByOne.line) << what << ": the line picture";
    EXPECT_TRUE(held.events_ == oneByOne.events_) << what << ": the event band";
    EXPECT_TRUE(held.spans_ == oneByOne.spans_) << what << ": the span band";
    EXPECT_TRUE(held.clock == oneByOne.clock) << what << ": the clock";
}

// A view of the window as it is (size, range, axis, colours) with the
// given filter strings.
std::shared_ptr<windowViewPoint> viewOfTheWindow(const NewTimelineW &win, const QString &events, const QString &spans)
{
    auto v = std::make_shared<windowViewPoint>();
    v->name = QStringLiteral("Steps");
    v->dimensions = QStringLiteral("0,0,%1,%2").arg(win.Height()).arg(win.Width());
    v->setableMargins = QStringLiteral("%1,%2").arg(win.emarginTop).arg(win.cmargin);
    v->starttime = win.W_tlstart;
    v->endtime = win.W_tlend;
    v->AxisParameters = QStringLiteral("4,3,36,4,4");
    v->AxisHashWidth = 30;
    v->myaxiscolor = win.myaxiscolor;
    v->mybccolor = win.mybccolor;
    v->myadcolor = win.myadcolor;
    v->windowActionsE = events;
    v->windowActionsS = spans;
    return v;
}

} // namespace

// A saved view's steps replayed on the window's state and drawn once give
// what replaying them one by one gives: hides, shows, new lines, fill-in.
TEST_F(CategoryFilter, AViewReplayedOnTheStateDrawsWhatItsStepsDraw)
{
    // Work 0-10, 5-15, 40-50; Trip 20-30, 12-18; Home 25-40, 2-60.
    setSpans({{0, 10, 1}, {5, 15, 1}, {20, 30, 2}, {12, 18, 2}, {25, 40, 3}, {40, 50, 1}, {2, 60, 3}});
    // Events in a colour of their own, E2 on the axis mark of 15 February
    // (x 327): where its line meets the mark, the one drawn last shows.
    const auto colours = Ecolor;
    const ExtFloat e2 = ESeconds[2];
    for (int e = 1; e <= 3; ++e)
        Ecolor[std::size_t(e)] = RGB(220, 0, 0);
    ESeconds[2] = ParametersModule::GetSeconds(QStringLiteral("2001,02,15,00,00,00"));
    rebuild();
    ASSERT_EQ(w().a1eventpoints[2], 327);
    NewTimelineW &win = w();
    const QString tab = QStringLiteral("\t");
    struct Case {
        QString events, spans;
    } cases[] = {
        {"ALL;-Zoo" + tab + "+Zoo" + tab, "ALL;-FTrip" + tab + "-FWork" + tab + "+TWork" + tab + "+FTrip" + tab},
        {"NONE;+Art" + tab + "+No Category" + tab, "NONE;+THome" + tab + "+FWork" + tab},
        {"ALL;-Art" + tab, "ALL;-THome" + tab + "+THome" + tab + "-FWork" + tab},
        {"ALL;", "NONE;+FTrip" + tab + "+TWork" + tab + "+FHome" + tab},
        {"ALL;-Zoo" + tab + "-Art" + tab + "-No Category" + tab + "+Zoo" + tab, "ALL;"},
    };
    win.SetUpTimeline();
    const Replayed setUp(win);
    // In the line view the steps leave the clock to be drawn when seen; in
    // the clock view each step draws it.
    for (bool clockView : {false, true}) {
        if (clockView)
            win._windowstimecircle_Action();
        for (const Case &c : cases) {
            Wviewpoints.assign(1, viewOfTheWindow(win, c.events, c.spans));
            wviewpointscount = 1;
            win.viewStepsHeld = false;
            win.AAAdoview(0);
            const Replayed oneByOne(win);
            ASSERT_FALSE(oneByOne.events == setUp.events && oneByOne.spans == setUp.spans
                         && oneByOne.levels == setUp.levels)
                << "the steps change what is shown: " << (c.events + c.spans).toStdString();
            win.viewStepsHeld = true;
            win.AAAdoview(0);
            EXPECT_FALSE(win.stepsHeld);
            expectSame(Replayed(win), oneByOne, (clockView ? "clock: " : "line: ") + c.events + c.spans);
        }
    }
    win._windowstimeLine_Action();
    Wviewpoints.assign(1, nullptr);
    wviewpointscount = 0;
    Ecolor = colours;
    ESeconds[2] = e2;
}

TEST_F(CategoryFilter, LinkShowsTheEventsOfTheCategoryNamedLikeTheSpan)
{
    NewTimelineW &win = w();
    Sname[1] = QStringLiteral("art");
    win.chosenSpan = 1;
    win._zorVoptionsLink_Action();
    EXPECT_EQ(listed(win.etoprint), (std::vector<int>{2}));
    EXPECT_TRUE(win.LinkedSandE);
    EXPECT_TRUE(ZORVOptionsLink()->Checked());
    EXPECT_EQ(win.w_action_E, QStringLiteral("NONE;+Art\t"));

    win._zorVoptionsLink_Action();
    EXPECT_EQ(listed(win.etoprint), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(win.LinkedSandE);
    EXPECT_FALSE(ZORVOptionsLink()->Checked());
    EXPECT_EQ(win.w_action_E, QStringLiteral("ALL;"));

    win._hideNoCategory_Action(0);
    win.chosenSpan = 2; // "B": no event category
    win._zorVoptionsLink_Action();
    EXPECT_EQ(listed(win.etoprint), (std::vector<int>{1, 2}));
    EXPECT_FALSE(win.LinkedSandE);
    EXPECT_FALSE(ZORVOptionsLink()->Checked());
    EXPECT_EQ(win.w_action_E, QStringLiteral("ALL;-No Category\t"));
}

namespace {

// The lowest row holding a pixel other than white; 0 when none does.
int lowestDrawnRow(const QImage &image)
{
    for (int y = image.height() - 1; y > 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff)
                return y;
    return 0;
}

QImage composedLine(NewTimelineW &w)
{
    QImage whole(w.PictureToGo->Width(), w.PictureToGo->Height(), QImage::Format_ARGB32);
    auto p = Picture::Make(whole.width(), whole.height(), 32);
    p->graphics().DrawPicture(*w.PictureToGo, 0, 0);
    p->graphics().DrawPicture(*w.drawbuffer, 0, 0);
    return p->toImage();
}

} // namespace

TEST_F(CategoryFilter, CopiesOfTheViewsAndTheirParts)
{
    NewTimelineW &win = w();
    Clipboard reader;
    win._editcopy_Action();
    const int lowest = lowestDrawnRow(composedLine(win));
    ASSERT_LT(lowest + 10, win.PictureToGo->Height());
    EXPECT_EQ(reader.Picture().height(), lowest + 10) << "cut 10 rows below the drawing";
    EXPECT_EQ(reader.Picture().width(), win.PictureToGo->Width());

    win._copypartevent_Action();
    EXPECT_EQ(reader.Picture().size(), QSize(win.Ebuffer->Width(), win.eventplacement + win.axisheight));
    EXPECT_EQ(reader.Picture().pixel(win.a1eventpoints[1], win.eventplacement - 2) & 0xffffff, 0u)
        << "E1's mark, black";

    win._copypartspan_Action();
    EXPECT_LT(reader.Picture().height(), win.spanheight + win.axisheight) << "cut below the spans";
    EXPECT_NE(reader.Picture().pixel(win.a1spanpoints1[1], win.axisheight + 6) & 0xffffff, 0xffffffu)
        << "A's start tick below the axis";

    win._windowstimecircle_Action();
    win._editcopy_Action();
    EXPECT_EQ(reader.Picture().size(), QSize(win.cdrawbuffer->Width(), win.cdrawbuffer->Height())) << "not cut";
    win._copypartevent_Action();
    EXPECT_EQ(reader.Picture().size(), QSize(win.cdrawbuffer->Width(), win.cdrawbuffer->Height()));
}

TEST_F(CategoryFilter, ACopyWithoutAPictureLeavesTheClipboardAlone)
{
    Clipboard writer;
    writer.setText(QStringLiteral("keep me"));
    writer.Close();
    Picture::setFailureHook([](int, int, int) { return true; });
    for (bool (NewTimelineW::*copy)() : {&NewTimelineW::_editcopy_Action, &NewTimelineW::_copypartevent_Action,
                                         &NewTimelineW::_copypartspan_Action}) {
        ScriptedDialogs::clear();
        (w().*copy)();
        EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("no memory for buffer"));
    }
    Picture::setFailureHook(nullptr);
    EXPECT_EQ(Clipboard().Text(), QStringLiteral("keep me"));
}

// A window whose range could not be drawn has no pictures yet: Copy in
// either view leaves the clipboard as it was.
TEST_F(CategoryFilter, ACopyOfAWindowNotDrawnYetLeavesTheClipboardAlone)
{
    Clipboard writer;
    writer.setText(QStringLiteral("keep me"));
    writer.Close();
    for (bool line : {true, false}) {
        NewTimelineW &win = w();
        win.z1isALine = line;
        (line ? win.PictureToGo : win.cdrawbuffer).reset();
        EXPECT_NO_THROW(win._editcopy_Action()) << line;
        EXPECT_NO_THROW(win._copyCopymediapics_Action()) << line;
    }
    EXPECT_EQ(Clipboard().Text(), QStringLiteral("keep me"));
}

TEST_F(CategoryFilter, PrintListsEverySpanInRangeInStartOrder)
{
    NewTimelineW &win = w();
    PrintingModule::thePrintSettings.clear();
    PrintingModule::theps.reset();
    ScriptedDialogs::answerYes(true); // the page setup, asked first
    const QStringList lines = printedRecordLines(win);
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({"1) A", "2) B", "3) C"}));
    ASSERT_TRUE(win.W_Name.isEmpty()); // no title: the text starts with the events heading
    EXPECT_EQ(Window4::Instance()->EditField1->Text().section(QChar(13), 0, 0), QStringLiteral("*** EVENTS:  "));
    PrintingModule::theps.reset();
    PrintingModule::thePrintSettings.clear();
}

// The index of the gaps places every span where the walk along the list
// does, on packed lists and on lists in any order (runs that split and
// join), with spans reaching past both ends of the range, candidates in
// time order or not, and lists long enough for a deep tree of runs.
TEST(SpanGaps, TheIndexPlacesAsTheWalkDoes)
{
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        const int n = 2 + int(random() % (round < 200 ? 40 : 400));
        SpansRedimension(n);
        std::uniform_int_distribution<int> day(-5, 60), length(0, 25);
        for (int i = 1; i <= n; ++i) {
            const int from = day(random);
            Sseconds1[std::size_t(i)] = ExtFloat(from);
            Sseconds2[std::size_t(i)] = ExtFloat(from + length(random));
        }
        std::vector<int> shown{0}, candidates{0};
        for (int i = 1; i <= n; ++i)
            (random() % 3 ? shown : candidates).push_back(i);
        shown[0] = int(shown.size()) - 1;
        candidates[0] = int(candidates.size()) - 1;
        auto byStart = [](int a, int b) { return Sseconds1[std::size_t(a)] < Sseconds1[std::size_t(b)]; };
        if (round % 5 != 4)
            std::stable_sort(candidates.begin() + 1, candidates.end(), byStart);
        if (round % 2 == 0) {
            // Level by level, as a drawing lists them.
            std::stable_sort(shown.begin() + 1, shown.end(), byStart);
            const SpanLevels levels = packSpanLevels(shown, shown[0]);
            std::vector<int> packed{shown[0]};
            for (int L = 0; L < levels.levelCount; ++L)
                for (int k = 1; k <= shown[0]; ++k)
                    if (levels.level[std::size_t(k)] == L)
                        packed.push_back(shown[std::size_t(k)]);
            shown = packed;
        } else {
            std::shuffle(shown.begin() + 1, shown.end(), random);
        }
        std::vector<int> byIndex = shown, byScan = shown;
        placeInGaps(byIndex, candidates, ExtFloat(0), ExtFloat(50));
        placeInGapsByScan(byScan, candidates, ExtFloat(0), ExtFloat(50));
        ASSERT_EQ(byIndex, byScan) << "round " << round;
    }
}
