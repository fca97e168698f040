// The application's window commands (the timeline window list, new
// sub-timelines, stacking, closing, views, colour depth) and the record and
// tool commands that prepare other windows.

#include "../timeline/TimelineFixture.h"

#include "import/Wical1.h"
#include "media/WmediaList.h"
#include "model/RecordsModule_menus.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Picture.h"
#include "timeline/WSetEndPointsNew.h"
#include "timeline/windowViewPoint.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <utility>

using namespace RecordsModule;

namespace {

// ZORV_SHOTS=<folder> (with ZORV_TEST_VISIBLE under Xvfb) keeps a picture of
// the screen with the window's "ZORV Windows" menu open.
void keepScreenShot(Window &w, const QString &name)
{
    const QString shots = qEnvironmentVariable("ZORV_SHOTS");
    if (shots.isEmpty())
        return;
    // Stays null when the window has no menu bar or no menu whose text contains "Windows"; the
    // picture is then taken without a menu. The loop does not stop at a match, so the last
    // matching menu wins.
    QMenu *menu = nullptr;
    if (auto *bar = w.findChild<QMenuBar *>())
        for (QAction *a : bar->actions())
            if (a->text().contains(QStringLiteral("Windows")))
                menu = a->menu();
    if (menu)
        menu->popup(w.mapToGlobal(QPoint(120, 0)));
    // popup() returns at once, so these 30 rounds of 30 ms give the window system about 0.9 s to
    // map and paint the menu before the grab.
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(30);
    }
    // Grabs the whole screen (window id 0), because an open menu is a window of its own and
    // grabbing w alone would miss it.
    QGuiApplication::primaryScreen()->grabWindow(0).save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (menu)
        menu->hide();
}

} // namespace

// Works on the fixture document: the tests count on its three events, its three spans, the name
// f.zorv and a main timeline at w_timeline[0].
class AppWindows : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        openFixtureDocument();
    }
    void TearDown() override
    {
        // newTimeline's hook captures this and stays set after that call, so it has to go before
        // the fixture does. The views are global too and go back to one null slot with a count of
        // 0.
        Window::setModalHook(nullptr);
        Wviewpoints.assign(1, nullptr);
        wviewpointscount = 0;
        TimelineFixture::TearDown();
    }
    // New Timeline, its settings sheet answered with cancel; the sheet's
    // window title is kept in sheetOver.
    void newTimeline()
    {
        // The hook stands in for the sheet's modal loop and runs while the New Timeline command is
        // still under way. A failed ASSERT in here leaves only the lambda, not the test.
        Window::setModalHook([this](Window *modal) {
            auto *sheet = dynamic_cast<WSetEndPointsNew *>(modal);
            ASSERT_NE(sheet, nullptr);
            // The owner is read before the cancel, while the sheet is certainly still open.
            sheetOver = dynamic_cast<NewTimelineW *>(sheet->owner());
            sheet->PushButton2_Action();
        });
        EXPECT_FALSE(App::_ZORVwindowsNewTimeline_Action());
    }
    static std::pair<int, int> placeOf(int i) { return {w_timeline[std::size_t(i)]->Top(), w_timeline[std::size_t(i)]->Left()}; }
    // Puts timeline window i at places[i] (top, left), from the main window on.
    template <std::size_t N> static void placeAt(const std::pair<int, int> (&places)[N])
    {
        // Needs at least N timeline windows, so a test calls newTimeline N - 1 times first.
        for (std::size_t i = 0; i < N; ++i) {
            w_timeline[i]->setTop(places[i].first);
            w_timeline[i]->setLeft(places[i].second);
        }
    }
    NewTimelineW *sheetOver = nullptr;
};

TEST_F(AppWindows, NewTimelineOpensASubWindowOverTheExtentWithItsSheet)
{
    newTimeline();
    // Cancelling the sheet leaves the new window in place. The ASSERT stops the test before index
    // 1 is used on a list that is too short.
    ASSERT_EQ(w_timeline.size(), 2u);
    NewTimelineW &sub = *w_timeline[1];
    EXPECT_EQ(sheetOver, &sub);
    EXPECT_EQ(sub.index, 1);
    EXPECT_EQ(sub.Title(), QStringLiteral("sub: 1"));
    EXPECT_EQ(sub.W_tlstart, ParametersModule::TLStart);
    EXPECT_EQ(sub.W_tlend, ParametersModule::TLEnd);
    EXPECT_TRUE(sub.Visible());
    // The menu item's index is the window's index in w_timeline: sub window 1 has item 1.
    EXPECT_EQ(deref(ZORVwShow(1)).Text(), QStringLiteral("sub 1"));
    EXPECT_EQ(deref(ZORVwShow(1)).CommandKey(), QStringLiteral("OPTION-1"));
}

TEST_F(AppWindows, NoTenthSubWindowAndNoneForAnEmptyDocument)
{
    Window::setModalHook([](Window *modal) { dynamic_cast<WSetEndPointsNew &>(*modal).PushButton2_Action(); });
    // Nine sub windows and the main one fill ten entries; the next request must be refused and add
    // none.
    for (int i = 0; i < 9; ++i)
        App::_ZORVwindowsNewTimeline_Action();
    ASSERT_EQ(w_timeline.size(), 10u);
    ScriptedDialogs::clear();
    App::_ZORVwindowsNewTimeline_Action();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("Max = 9 timeline windows.")});
    EXPECT_EQ(w_timeline.size(), 10u);

    // Zero counts alone make the document look empty; the records stay, so the counts are put back
    // to 3 at the end.
    Ecount = Scount = 0;
    ScriptedDialogs::clear();
    App::_ZORVwindowsNewTimeline_Action();
    // Hidden first, so that a window still hidden afterwards shows that the show command refused.
    // Each of the two commands gives its own "NO DATA".
    w_timeline[0]->Hide();
    App::_ZORVwShow_Action(0);
    EXPECT_EQ(ScriptedDialogs::messages(), (QStringList{QStringLiteral("NO DATA"), QStringLiteral("NO DATA")}));
    EXPECT_FALSE(w_timeline[0]->Visible());
    Ecount = Scount = 3;
}

TEST_F(AppWindows, StackingCascadesMirrorsAndRestores)
{
    newTimeline();
    newTimeline();
    const std::pair<int, int> start[] = {{50, 40}, {300, 300}, {100, 600}};
    placeAt(start);
    App::isstacked = App::isreversed = false;
    App::_showtimelinesstackThem_Action();
    // The main window keeps its place and each next one lies 25 lower and 10 further right: window
    // 2 lands at 50 + 2 * 25 = 100, 40 + 2 * 10 = 60.
    EXPECT_EQ(placeOf(0), std::pair(50, 40));
    EXPECT_EQ(placeOf(1), std::pair(75, 50));
    EXPECT_EQ(placeOf(2), std::pair(100, 60));
    EXPECT_TRUE(App::isstacked);

    App::_showtimelinesUnStack_Action();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(placeOf(i), start[i]) << i;

    App::_showtimelinesstackThem_Action();
    App::_showtimelinesstackReverse_Action();
    // The same three places are dealt out from the other end: the last window takes the main
    // window's place and the main window the last.
    EXPECT_EQ(placeOf(2), std::pair(50, 40));
    EXPECT_EQ(placeOf(1), std::pair(75, 50));
    EXPECT_EQ(placeOf(0), std::pair(100, 60));
    EXPECT_TRUE(App::isreversed);
    App::_showtimelinesstackThem_Action();
    keepScreenShot(*w_timeline[2], QStringLiteral("stacked-windows-menu"));
    // The flags are static and outlive the test, so they are cleared for the next one.
    App::isstacked = App::isreversed = false;
}

// A window manager that confirms the stack's moves late makes them look like
// the user's; "Stack Them" again must not take the stack for the places to
// go back to, so "UnStack" still restores them.
TEST_F(AppWindows, UnStackRestoresThePlacesAfterLateConfirmedMoves)
{
    newTimeline();
    const std::pair<int, int> start[] = {{60, 70}, {260, 320}};
    placeAt(start);
    App::isstacked = App::isreversed = false;
    App::_showtimelinesstackThem_Action();
    ASSERT_EQ(placeOf(1), std::pair(85, 80));
    // Each window takes the event for a move by the user, which drops isstacked. The next stacking
    // therefore starts with the flag off while window 1 still stands at its stacked place 85, 80,
    // not at 260, 320.
    for (NewTimelineW *w : w_timeline)
        w->Event_Moved(); // the late confirmation
    ASSERT_FALSE(App::isstacked);
    App::_showtimelinesstackThem_Action();
    App::_showtimelinesUnStack_Action();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(placeOf(i), start[i]) << i;
    App::isstacked = App::isreversed = false;
}

TEST_F(AppWindows, ColourDepthSwitchesAndRebuildsEveryWindow)
{
    newTimeline();
    struct Case {
        int before, after;
    } cases[] = {{32, 16}, {16, 32}, {8, 32}, {24, 16}};
    for (const Case &c : cases) {
        // Only the global depth is set here; the windows keep the pictures of the previous case.
        // In the last case they go from 32 to 16, which shows that the pictures really were made
        // again.
        GraphicsModule::thecolordepth = c.before;
        App::_FileColorDepth_Action();
        EXPECT_EQ(GraphicsModule::thecolordepth, c.after) << c.before;
        for (NewTimelineW *w : w_timeline) {
            // No events are processed in between, so the rebuild must be finished when the command
            // returns.
            EXPECT_FALSE(w->z1ParametersHaveChanged);
            EXPECT_EQ(deref(w->PictureToGo.get()).Depth(), c.after) << c.before;
        }
    }
}

TEST_F(AppWindows, CloseWindowHidesTheMainWindowAndClosesOthers)
{
    NewTimelineW *main = w_timeline[0];
    main->Show();
    // The close command works on the front window, so the window has to be activated first.
    main->systemActivated();
    ASSERT_EQ(Window::WindowAt(0), main);
    App::_WFrontclose_Action();
    EXPECT_FALSE(main->Visible());
    EXPECT_FALSE(main->isClosed());

    newTimeline();
    NewTimelineW *sub = w_timeline[1];
    sub->systemActivated();
    App::_WFrontclose_Action();
    EXPECT_EQ(w_timeline.size(), 1u);
}

TEST_F(AppWindows, TheViewMenuShowsOrDeletesTheChosenView)
{
    // Stored in the order Beta, Alpha, while the menu lists Alpha first: menu row 0 is stored view
    // 1.
    for (const char *name : {"Beta", "Alpha"}) {
        auto v = std::make_shared<windowViewPoint>();
        v->name = QString::fromLatin1(name);
        v->dimensions = QStringLiteral("44,10,314,654");
        v->setableMargins = QStringLiteral("15,20");
        v->starttime = ParametersModule::TLStart;
        v->endtime = ParametersModule::TLEnd;
        v->AxisParameters = QStringLiteral("4,3,36,4,4");
        v->AxisHashWidth = 30;
        // Inserts before the closing null slot, so the list ends as Beta, Alpha, null with a count
        // of 2.
        Wviewpoints.insert(Wviewpoints.begin() + wviewpointscount++, v);
    }
    wviewLOAD();
    ASSERT_EQ(deref(Wview(0)).Text(), QStringLiteral("Alpha"));
    // The text of this item decides what choosing a view does, so the test switches modes by
    // renaming it.
    MenuItem &mode = deref(WindowViewShowView());

    mode.setText(QStringLiteral("Show View in Me"));
    App::_wview_Action(0);
    EXPECT_EQ(w_timeline.size(), 1u);
    EXPECT_EQ(wviewpointscount, 2);

    mode.setText(QStringLiteral("Show View"));
    App::_wview_Action(0);
    ASSERT_EQ(w_timeline.size(), 2u);
    EXPECT_EQ(w_timeline[1]->Title(), QStringLiteral("Alpha"));

    mode.setText(QStringLiteral("Delete View"));
    App::_wview_Action(0); // "Alpha", stored second
    ASSERT_EQ(wviewpointscount, 1);
    // Had the menu row been used as the storage index, Beta would have been deleted and Alpha
    // left.
    EXPECT_EQ(Wviewpoints[0]->name, QStringLiteral("Beta"));
}

TEST_F(AppWindows, HideAllThenBringAllToFrontLeavesTheHiddenHidden)
{
    NewTimelineW *main = w_timeline[0];
    main->Show();
    App::_ZORVwindowsHA_Action();
    EXPECT_FALSE(main->Visible());
    App::_ZORVwindowsBATF_Action();
    EXPECT_FALSE(main->Visible());
}

// Bring All to Front shows the visible windows in turn. The first one's
// activation warns (as a picture window does after a delete), and the
// user of the warning closes a window still to be shown: before, the loop
// then showed the freed window.
TEST_F(AppWindows, BringAllToFrontOutlivesAWindowClosedFromAnActivationsBox)
{
    struct Warns : Window {
        bool warn = false;
        void Event_Activate() override
        {
            // The flag is cleared before the box opens, so a further activation does not warn
            // again.
            if (std::exchange(warn, false))
                Dialogs::MsgBox(QStringLiteral("A record has been deleted or changed"), this);
        }
    };
    // QPointers turn null when their window is deleted, so the test can ask about a freed window
    // without touching it.
    QPointer<Warns> asker = Window::Make<Warns>();
    asker->Show();
    QPointer<Window> toCome = Window::Make<Window>();
    toCome->Show(); // in front: shown after the asker
    // Lets the activations caused by showing the windows pass before warn is set; otherwise one of
    // them could use the warning up early.
    QCoreApplication::processEvents();
    asker->warn = true;
    ScriptedDialogs::whileOpen([&] {
        toCome->Close(); // the window manager's close, say
        // Close alone may leave the deletion pending; sending the deferred deletes frees the
        // window while the box is still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    App::_ZORVwindowsBATF_Action();
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty()) << "the box showed while windows were still to be shown";
    // The box has to wait until the command has returned; it shows here, and its callback closes
    // toCome.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("A record has been deleted or changed")});
    EXPECT_TRUE(toCome.isNull());
    ASSERT_FALSE(asker.isNull());
    delete asker.data();
}

// ---- Record and tool commands ------------------------------------------------------

TEST_F(AppWindows, TheMediaListIsTitledWithTheDocument)
{
    App::_ZORVwindowsMediaList_Action();
    EXPECT_EQ(WmediaList::Instance()->Title(), QStringLiteral("Media List for f.zorv"));
    EXPECT_TRUE(WmediaList::Instance()->Visible());
}

// The calendar file is asked for first: giving up there leaves the
// document as it was.
TEST_F(AppWindows, AnImportCancelledAtItsFileDialogChangesNothing)
{
    // The answer is set before the command runs, because the scripted dialog takes it as soon as
    // it is asked.
    ScriptedDialogs::answerCancel();
    App::_Fileimporticalfile_Action();
    EXPECT_EQ(Ecount, 3);
    EXPECT_EQ(Scount, 3);
    EXPECT_EQ(App::fname, QStringLiteral("f.zorv"));
    EXPECT_EQ(Wical1::Find(), nullptr);
}

TEST_F(AppWindows, SpeechIsTheItemsCheckMark)
{
    MenuItem &item = deref(Musespeech());
    // The starting state is not assumed: one call must flip the mark and a second must bring it
    // back.
    const bool before = item.Checked();
    App::_Musespeech_Action();
    EXPECT_NE(item.Checked(), before);
    App::_Musespeech_Action();
    EXPECT_EQ(item.Checked(), before);
}
