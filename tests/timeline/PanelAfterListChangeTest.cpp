// The record panel and the line view's selection when the drawn lists
// change under them (a filter step, a cycle switch, a set-up): every
// command on the panel's record acts on that record, or the panel has
// closed and they act on none.
//
// Menu positions: events 0 No Category, 1 Art (2), 2 Zoo (1); spans
// 0 No Category, 1 Home (3), 2 Trip (2), 3 Work (1). Spans are drawn A, C
// on the first level and B on the second (C at x 188 to 419).

#include "TimelineFixture.h"

#include "app/Menu.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "model/RecordsModule_menus.h"
#include "platform/ArcShape.h"
#include "platform/Canvas.h"
#include "platform/Group2D.h"
#include "platform/RectShape.h"
#include "platform/StringShape.h"
#include "platform/TextArea.h"
#include "timeline/WSetEndPointsNew.h"
#include "timeline/WaxisPicker.h"

#include <cmath>

using namespace RecordsModule;

class PanelAfterListChange : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        EraseCategoryListMenu();
        UpdateCategoryListMenu();
        buildMain();
    }
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        Keyboard::releaseAll();
        TimelineFixture::TearDown();
    }
    NewTimelineW &w() { return main(); }
    int eventY() { return w().eventplacement - 10; }
    int spanRowY(int level) { return w().spanplacement + 13 * (level - 1) + 6; }
    void pressOnRing(int degrees, int distance)
    {
        const double a = (degrees + 0.5) * 3.141592653589793 / 180;
        w().Ccircle_MouseDown(int(std::lround(w().ccenter.x + distance * std::sin(a))),
                              int(std::lround(w().ccenter.y - distance * std::cos(a))));
    }
    QString panelName() { return w().EditField1->Text().section(QLatin1Char('\n'), 0, 0); }

    // What each command on the panel's record would take: the media key
    // (Media, a record picture), the record Return opens in its editor, the
    // stamp's colour. Empty with the panel closed.
    QString mediaKey() { return w().panelMediaKey(w().myRecord); }
    int returnOpens()
    {
        Window1::Instance()->Hide();
        Window2::Instance()->Hide();
        Window2::Instance()->therecordtoedit = 0;
        TheRecordToEdit = 0;
        HeldKeys keys{Qt::Key_Return};
        w().Event_KeyDown(QString());
        if (Window1::Instance()->Visible())
            return TheRecordToEdit;
        return Window2::Instance()->Visible() ? Window2::Instance()->therecordtoedit : 0;
    }
    // The start "ReSet..." offers: the panel's span's, else the window's.
    QString resetOffers()
    {
        QString start;
        Window::setModalHook([&](Window *modal) {
            start = deref(dynamic_cast<WSetEndPointsNew *>(modal)).holdsstring1;
            modal->Close();
        });
        w()._timeLineEndPoints_Action();
        Window::setModalHook(nullptr);
        return start;
    }
    void expectClosed(const char *what)
    {
        EXPECT_TRUE(w().EditField1->isHidden()) << what;
        EXPECT_TRUE(mediaKey().isEmpty()) << what;
        EXPECT_FALSE(w().recordisselectedL) << what;
        EXPECT_EQ(w().Gline->Count() + w().Gcircle->Count(), 0) << what << ": no mark is left";
        w().EditField1->show(); // even shown again by hand, Return opens nothing
        EXPECT_EQ(returnOpens(), 0) << what;
        w().EditField1->hide();
    }
};

// ---- The line view ---------------------------------------------------------------

TEST_F(PanelAfterListChange, AnEventPanelFollowsItsEventThroughAFilterStepAndClosesWithIt)
{
    // Shown first, so that its first activation (which may set it up) is
    // over before the picture of the panel is kept.
    w().Show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w().CLine_MouseDown(329, eventY())); // E2, drawn second
    ASSERT_EQ(w().myRecord, 2);

    w()._hideNoCategory_Action(2); // Zoo: E1 goes, E2 is drawn first
    ASSERT_FALSE(w().EditField1->isHidden());
    EXPECT_EQ(std::pair(w().myRecord, w().tabrecord), std::pair(1, 1));
    EXPECT_EQ(mediaKey(), QStringLiteral("E2"));
    EXPECT_EQ(returnOpens(), 2);
    EXPECT_EQ(w().GELstr->Text, QStringLiteral("E2"));
    EXPECT_EQ(w().GELrect->X, 329 + 2) << "the mark stays on E2";
    EXPECT_TRUE(w().recordisselectedL);
    keepShot(w(), QStringLiteral("panel-after-filter"));
    w().tabit();
    EXPECT_EQ(panelName(), QStringLiteral("E3")) << "stepping goes on from E2";
    w().backit();

    w()._shownoCategory_Action(2); // Zoo back, drawn after E2 and E3
    EXPECT_EQ(mediaKey(), QStringLiteral("E2"));

    w()._hideNoCategory_Action(1); // Art: E2 itself goes
    expectClosed("E2 hidden");
}

TEST_F(PanelAfterListChange, ASpanPanelFollowsItsSpanThroughEveryKindOfStep)
{
    struct Case {
        const char *what;
        std::function<void(NewTimelineW &)> step;
        bool stays;
    } cases[] = {
        {"another category hidden", [](NewTimelineW &w) { w._hideNoCategory2_Action(3); }, true},
        {"an event category hidden", [](NewTimelineW &w) { w._hideNoCategory_Action(2); }, true},
        {"all spans shown", [](NewTimelineW &w) { w._spanCategoriesshowaLL_Action(); }, true},
        {"boxes drawn", [](NewTimelineW &w) { w._timeLinedrawbox_Action(); }, true},
        {"its own category hidden", [](NewTimelineW &w) { w._hideNoCategory2_Action(1); }, false},
        {"no span shown", [](NewTimelineW &w) { w._spanCategoriesshowNONE_Action(); }, false},
    };
    for (const Case &c : cases) {
        buildMain();
        ASSERT_TRUE(w().CLine_MouseDown(300, spanRowY(1))) << c.what;
        ASSERT_EQ(std::pair(w().myRecord, panelName()), std::pair(2, QStringLiteral("C"))) << c.what;
        c.step(w());
        if (!c.stays) {
            expectClosed(c.what);
            EXPECT_EQ(resetOffers(), w().W_tlstart) << c.what;
            continue;
        }
        ASSERT_FALSE(w().EditField1->isHidden()) << c.what;
        EXPECT_EQ(w().printedspans[std::size_t(w().myRecord)], 3) << c.what;
        EXPECT_EQ(mediaKey(), QStringLiteral("S3")) << c.what;
        EXPECT_EQ(returnOpens(), 3) << c.what;
        EXPECT_EQ(w().chosenSpan, 3) << c.what;
        EXPECT_EQ(w().Gline->Count(), 1) << c.what << ": C's mark";
        EXPECT_EQ(resetOffers(), Sstring[3][1]) << c.what; // last: the sheet may set the window up
    }
}

// "Axis Display..." offers the selected record's dates: after a zoom there
// is none.
TEST_F(PanelAfterListChange, AxisDisplayAfterAZoomOffersNoRecordsDates)
{
    QString time1;
    Window::setModalHook([&](Window *modal) {
        time1 = deref(dynamic_cast<WaxisPicker *>(modal)).time1;
        modal->Close();
    });
    ASSERT_TRUE(w().CLine_MouseDown(617, eventY())); // E3, drawn third
    w()._zorvoptionsaxiscolor_Action();
    ASSERT_EQ(time1, Estring[3]);

    setRange(w(), QStringLiteral("2001,01,01,00,00,00"), QStringLiteral("2001,02,01,00,00,00"));
    w().SetUpTimeline(); // E1 alone is drawn
    ASSERT_EQ(w().etoprint[0], 1);
    w()._zorvoptionsaxiscolor_Action();
    EXPECT_EQ(time1, QStringLiteral("NIL"));
    expectClosed("zoomed");
}

// ---- The clock view --------------------------------------------------------------

TEST_F(PanelAfterListChange, AClockSpanPanelFollowsItsRingOrCloses)
{
    w()._windowstimecircle_Action();
    pressOnRing(50, w().cradius - 50);
    ASSERT_EQ(std::pair(w().myRecord, panelName()), std::pair(3, QStringLiteral("B")));

    w()._hideNoCategory2_Action(3); // Work: A goes, B is drawn second, still on the second ring
    ASSERT_FALSE(w().EditField1->isHidden());
    EXPECT_EQ(w().myRecord, 2);
    EXPECT_EQ(mediaKey(), QStringLiteral("S2"));
    EXPECT_EQ(returnOpens(), 2);

    w()._hideNoCategory2_Action(1); // Home: C goes, B alone on the first ring
    EXPECT_EQ(w().myRecord, 1);
    EXPECT_EQ(mediaKey(), QStringLiteral("S2"));
    EXPECT_EQ(w().Garc1->Width, 2 * (w().cradius - 20)) << "B's mark on the first ring";

    w()._hideNoCategory2_Action(2); // Trip: B itself goes
    expectClosed("B hidden");
}

TEST_F(PanelAfterListChange, ACycleSwitchKeepsAnEventPanelAndClosesASpanPanelItDoesNotShow)
{
    // Twelve spans on levels 2,3,1,4,2 over a clock of two rings: three
    // cycles, the last holding two spans.
    w().setSize(500, 260);
    w().Ccircle->resize(500, 260);
    SpansRedimension(12);
    for (int i = 1; i <= 12; ++i) {
        Sname[std::size_t(i)] = QStringLiteral("Span%1").arg(i);
        Sstring[std::size_t(i)] = {QString(), QStringLiteral("2001,01,%1,00,00,00").arg(i + 1, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("2001,02,01,00,00,00")};
        Sseconds1[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][1]);
        Sseconds2[std::size_t(i)] = ParametersModule::GetSeconds(Sstring[std::size_t(i)][2]);
        Scategory[std::size_t(i)] = 1;
        Ssorted[std::size_t(i)] = i;
    }
    Scount = 12;
    Ssorted[0] = 12;
    buildMain();
    w()._windowstimecircle_Action();
    NewTimelineW &win = w();
    win.psperlevel = QStringLiteral("2,3,1,4,2");
    win.psperlevelSize = 5;
    win.printedspans.assign(13, 0);
    win.printedspans[0] = 12;
    for (int i = 1; i <= 12; ++i)
        win.printedspans[std::size_t(i)] = i;
    win.wdrawclockspans(win.cbuffer, win.printedspans, win.psperlevel, win.psperlevelSize);
    win.getthecycles();
    ASSERT_EQ(win.cycletotal, 3);

    pressOnRing(50, win.cradius - 50); // span 3, first on the second ring
    ASSERT_EQ(std::pair(win.myRecord, panelName()), std::pair(3, QStringLiteral("Span3")));
    win._cycleSpansLevel_Action(2); // the last cycle: spans 11 and 12
    expectClosed("a cycle without the span");

    win._cycleSpansLevel_Action(0);
    ASSERT_GT(win.a1eventpoints[0], 1);
    pressOnRing(win.a1eventAngles[2], win.cradius + 10);
    ASSERT_EQ(std::pair(win.mytype, panelName()), std::pair(QStringLiteral("E"), QStringLiteral("E2")));
    win._cycleSpansLevel_Action(1);
    EXPECT_FALSE(win.EditField1->isHidden()) << "the events are the same in every cycle";
    EXPECT_EQ(mediaKey(), QStringLiteral("E2"));
    EXPECT_EQ(win.Gcircle->Count(), 2) << "E2's mark is drawn again";
}
