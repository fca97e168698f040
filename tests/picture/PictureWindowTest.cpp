// The picture window: composition, placement, painting, scrolling, the
// records-changed warning and closing.

#include "PictureFixture.h"

#include "app/App.h"
#include "app/WindowPrefs.h"
#include "picture/wPicText.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/ScrollBar.h"

#include <QPointer>
#include <QScreen>

namespace {

using namespace RecordsModule;

// Checks the picture window from its first state through composing, scrolling, placing and
// painting to closing. Most tests either take a bare window from Make or one from composed(),
// whose three parts have fixed sizes, so the expected positions are plain sums. Closing works on
// shared state, the w_LinePics list, its count and App::newgraphopen, so the tests about it set up
// that state first and then look at what a close left behind.
class PictureWindow : public PictureFixture {
protected:
    // Parts of (100, 700), (31, 700) and (50, 700), time vertical.
    static std::shared_ptr<NewGraph> composed(bool eventsLeft)
    {
        auto g = blankPicture();
        g->eventpic = Picture::Make(100, 700, 0);
        g->AxisPic = Picture::Make(31, 700, 0);
        g->spanpic = Picture::Make(50, 700, 0);
        g->eventsLeft = eventsLeft;
        // Comes last, because it works out the positions from the part sizes and the side chosen
        // above.
        g->setpics();
        return g;
    }
};

TEST_F(PictureWindow, ANewWindowBeforeItsBuild)
{
    auto g = NewGraph::Make();
    EXPECT_EQ(g->windowTitle(), "Timeline Pic");
    EXPECT_EQ(QSize(g->Width(), g->Height()), QSize(356, 325));
    EXPECT_EQ(g->Canvas1->size(), QSize(356, 325)) << "the canvas takes the whole window";
    // Each part starts as a 10 by 10 picture, so its size can be read before anything is drawn.
    for (const auto *part : {&g->eventpic, &g->AxisPic, &g->spanpic, &g->picstart, &g->picend})
        EXPECT_EQ(QSize((*part)->Width(), (*part)->Height()), QSize(10, 10));
    EXPECT_TRUE(g->ngdisplaytime);
    EXPECT_EQ(g->Hspacing, 5);
    EXPECT_EQ(g->Vspacing, 5);
    EXPECT_TRUE(g->mytextW);
    EXPECT_TRUE(g->SBV->isHidden() && g->SBH->isHidden() && g->StaticText1->isHidden());
}

TEST_F(PictureWindow, CompositionByDirectionAndSide)
{
    // The parts stand side by side: events 100 wide, axis at 100, spans at 100 + 31 = 131, total
    // 181. With the events on the right the order turns round: spans 50 wide, axis at 50, events
    // at 50 + 31 = 81.
    auto g = composed(true);
    EXPECT_EQ(QPoint(g->eventL, g->eventT), QPoint(0, 0));
    EXPECT_EQ(QPoint(g->axisL, g->axisT), QPoint(100, 0));
    EXPECT_EQ(QPoint(g->spanL, g->spanT), QPoint(131, 0));
    EXPECT_EQ(QSize(g->picwidth, g->picheight), QSize(181, 700));
    EXPECT_EQ(QPoint(g->title1L, g->title1T), QPoint(0, 686)) << "time up: the start title at the bottom";

    g = composed(false);
    EXPECT_EQ(QList<int>({g->spanL, g->axisL, g->eventL}), QList<int>({0, 50, 81}));

    // Flat: stacked; events below the axis with two rows let the axis cover 2 rows.
    g->eventpic = Picture::Make(700, 100, 0);
    g->AxisPic = Picture::Make(700, 31, 0);
    g->spanpic = Picture::Make(700, 50, 0);
    g->timearrow = 2;
    g->eventsLeft = true;
    g->AxisTwoRows = g->AxisIsTime = true;
    g->setpics();
    // The spans take rows 0 to 49 and the events start at 50 + 31 = 81. The axis is moved down 2,
    // to 52, and so reaches over the first two event rows, while the total height stays 181.
    EXPECT_EQ(QList<int>({g->spanT, g->axisT, g->eventT}), QList<int>({0, 52, 81}));
    EXPECT_EQ(QSize(g->picwidth, g->picheight), QSize(700, 181));
    EXPECT_EQ(QPoint(g->title2L, g->title2T), QPoint(677, 0));
}

TEST_F(PictureWindow, ScrollBarsScaleTheExcessAndAResizeDropsTheBand)
{
    auto g = composed(true);
    g->setSize(356, 530); // a canvas 170 pixels lower than the picture
    // setpics adds a band of 30 to the excess: (170 + 30) / 100 = 2.0 pixels per scroll step, so
    // the full value of 100 moves the picture up by 200.
    g->setpics();
    EXPECT_FALSE(g->SBV->isHidden());
    EXPECT_TRUE(g->SBH->isHidden()) << "181 wide fits 356";
    EXPECT_DOUBLE_EQ(g->sbvscale, 2.0);
    g->SBV->setValue(100);
    EXPECT_EQ(g->pictop, -200);

    // The size has to change for a resize to happen, hence 531 and back. A resize scales the bare
    // excess, 170 / 100 = 1.7, and scrolls back to the start.
    g->setSize(356, 531);
    g->setSize(356, 530);
    EXPECT_DOUBLE_EQ(g->sbvscale, 1.7);
    EXPECT_EQ(g->pictop, 0) << "back to the top-left";
    g->SBV->setValue(100);
    EXPECT_EQ(g->pictop, -170);

    // With 700 on 700 there is no excess and no bar; one pixel less brings it back.
    g->setSize(356, 700);
    EXPECT_TRUE(g->SBV->isHidden()) << "a canvas exactly as high as the picture";
    g->setSize(356, 699);
    EXPECT_FALSE(g->SBV->isHidden());
}

TEST_F(PictureWindow, PlacementFromTheRowIsUsedWhenItHasFiveFields)
{
    ASSERT_TRUE(RecordsModule::tempisopened);
    // The order is tag, top, left, height, width. The row below with only four fields is ignored
    // and the window keeps its default 356 by 325.
    WindowPrefs::storeText(WindowPrefs::PictureColumn, QStringLiteral("NG,100,200,400,500"));
    auto g = NewGraph::Make();
    g->dowindow();
    EXPECT_EQ(QRect(g->Left(), g->Top(), g->Width(), g->Height()), QRect(200, 100, 500, 400));

    WindowPrefs::storeText(WindowPrefs::PictureColumn, QStringLiteral("NG,1,2,3"));
    auto h = NewGraph::Make();
    h->dowindow();
    EXPECT_EQ(QSize(h->Width(), h->Height()), QSize(356, 325));

    // The short row is in the column at this point, so the five fields read back can only come
    // from this close.
    g->Close();
    EXPECT_EQ(WindowPrefs::readText(WindowPrefs::PictureColumn), "NG,100,200,400,500")
        << "closing stores the window's place";

    // A damaged document's place: the size is kept between 64 and the screen.
    WindowPrefs::storeText(WindowPrefs::PictureColumn, QStringLiteral("NG,-90000,90000,2,999999"));
    auto k = NewGraph::Make();
    k->dowindow();
    const QRect screen = k->screen()->availableGeometry();
    EXPECT_EQ(k->Height(), 64);
    EXPECT_LE(k->Width(), screen.width());
    EXPECT_TRUE(screen.intersects(k->frameGeometry())) << "the title bar stays on the screen";
}

TEST_F(PictureWindow, RecordsChangedWarnOnceAndShowTheNoticeAtEveryActivation)
{
    auto g = NewGraph::Make();
    g->Event_Activate();
    EXPECT_TRUE(g->StaticText1->isHidden());
    g->my911 = true;
    // Set before the activation, because the warning is answered while Event_Activate runs.
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    g->Event_Activate();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{NewGraph::recordsChangedWarning()});
    EXPECT_FALSE(g->StaticText1->isHidden());
    // The click hides the notice but my911 stays set, which is why the next activation shows it
    // again.
    g->StaticText1_MouseDown(5, 5);
    EXPECT_TRUE(g->StaticText1->isHidden());
    g->Event_Activate();
    EXPECT_FALSE(g->StaticText1->isHidden()) << "back at the next activation";
    EXPECT_EQ(ScriptedDialogs::messages().size(), 1) << "the warning only once";
}

TEST_F(PictureWindow, ClosingRenumbersTheLaterWindowsAndKeepsPositionZero)
{
    std::vector<std::shared_ptr<NewGraph>> made;
    w_LinePics.clear();
    for (int i = 0; i <= 4; ++i) {
        made.push_back(NewGraph::Make());
        // The index equals the position in the list, and a close has to keep it so: when 2 goes,
        // window 3 moves to 2 and window 4 to 3.
        made.back()->index = i;
        w_LinePics.push_back(made.back());
    }
    w_LinePicsCount = 5;
    App::newgraphopen = true;
    made[2]->Close();
    ASSERT_EQ(w_LinePics.size(), 4u);
    EXPECT_EQ(w_LinePics[2], made[3]);
    EXPECT_EQ(made[3]->index, 2);
    EXPECT_EQ(made[4]->index, 3);
    // The count does not follow the list, which now holds 4, so it cannot serve as the list's
    // size.
    EXPECT_EQ(w_LinePicsCount, 5);
    EXPECT_FALSE(App::newgraphopen);
    // The text window may be closed or already deleted, and either will do.
    EXPECT_TRUE(!made[2]->mytextW || made[2]->mytextW->isClosed()) << "its text window went with it";

    made[0]->Close();
    EXPECT_EQ(w_LinePics.size(), 4u);
    EXPECT_EQ(w_LinePics[0], made[0]) << "position 0 keeps the closed window";
}

// After Hide All a picture window has no way back of its own (Bring All to
// Front leaves it hidden): its timeline's picture command is the way, and
// the hidden picture it replaces goes with its text window, while a
// picture still in sight and one of another timeline stay.
TEST_F(PictureWindow, APictureMadeAgainReplacesTheOneHideAllHid)
{
    // A new picture is added at the end of the list, so the last entry is the one just made.
    const auto pictureAgain = [this] {
        main()._Timelinepicture_Action();
        return w_LinePics.back();
    };
    buildMain();
    main().Show();
    const std::shared_ptr<NewGraph> hidden = pictureAgain();
    hidden->_zoRVwindowsText_Action();
    // A QPointer turns null when the window is deleted, so it can still be asked after the picture
    // has been replaced.
    const QPointer<wPicText> hiddenText = hidden->mytextW;
    ASSERT_TRUE(hiddenText && hiddenText->Visible());
    App::_ZORVwindowsHA_Action();
    App::_ZORVwindowsBATF_Action();
    ASSERT_FALSE(hidden->Visible()) << "Bring All to Front leaves hidden windows hidden";
    // Never shown, so it is out of sight like the one to be replaced, and only its source keeps it
    // from being closed.
    const std::shared_ptr<NewGraph> otherSource = NewGraph::Make();
    otherSource->sourcewindow = 1;
    w_LinePics.push_back(otherSource);

    main().Show();
    const std::shared_ptr<NewGraph> again = pictureAgain();
    EXPECT_TRUE(again->Visible());
    EXPECT_TRUE(hidden->isClosed()) << "the hidden picture stays hidden until quit";
    EXPECT_TRUE(!hiddenText || hiddenText->isClosed()) << "its text window went with it";
    EXPECT_FALSE(otherSource->isClosed()) << "a picture of another timeline";

    const std::shared_ptr<NewGraph> third = pictureAgain();
    EXPECT_FALSE(again->isClosed()) << "a picture in sight stays";
    EXPECT_TRUE(third->Visible());
    otherSource->Close();
}

TEST_F(PictureWindow, TheResetClosesEachWindowOnce)
{
    buildMain();
    main()._Timelinepicture_Action();
    // Position 0 keeps a closed window in the list, so the reset comes across it again.
    const std::shared_ptr<NewGraph> g = w_LinePics[0];
    g->Close();
    // Closing a picture window clears this flag, so finding it still set after the reset shows
    // that no further close ran.
    App::newgraphopen = true; // as a later build would leave it
    App::initializeAll();
    EXPECT_TRUE(App::newgraphopen) << "no second close of the closed window";
    EXPECT_TRUE(g->isClosed());
}

TEST_F(PictureWindow, PaintShowsEachPartAtItsPlaceAndFollowsARedraw)
{
    auto g = composed(true);
    g->eventscolor = RGB(255, 0, 0);
    g->drawevents();
    g->setpics();
    // grab paints the canvas anew at each call, so every look shows the current state.
    const auto pixelAt = [&](int x, int y) { return QColor(g->Canvas1->grab().toImage().pixel(x, y)); };
    EXPECT_EQ(pixelAt(5, 5), QColor(255, 0, 0));
    g->eventscolor = RGB(0, 255, 0);
    // No setpics follows this time; the drawing alone must refresh what the canvas shows.
    g->drawevents();
    EXPECT_EQ(pixelAt(5, 5), QColor(0, 255, 0)) << "the cached part follows the new drawing";
    // The events part starts at the top of the picture, so this puts its lower edge 10 pixels
    // above the canvas.
    g->pictop = -g->eventpic->Height() - 10;
    EXPECT_NE(pixelAt(5, 5), QColor(0, 255, 0)) << "scrolled past the part";
}

} // namespace
