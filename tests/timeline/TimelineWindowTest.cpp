// The timeline window as a window: its list of open windows and the window
// menu's items, closing and hiding, resizing, moving, the defaults of a new
// window, its controls, scroll bars and readouts.

#include "../app/AppStartFixture.h"

#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Line.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/ScreenPlacement.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ScrollBar.h"
#include "platform/TextArea.h"
#include "timeline/WSetEndPointsNew.h"
#include "timeline/windowViewPoint.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

using namespace RecordsModule;

namespace {

// Sends a press with no release, so what a test sees next comes from the press handler alone.
// sendEvent delivers before it returns, and the default point lies just inside the widget's top
// left corner.
void press(QWidget *w, int x = 2, int y = 2)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// "text command-key" of every item of the window list.
QStringList windowListItems()
{
    // Trimming matters for an item without a command key: "main" joined to a space and an empty
    // key must read "main", while "sub 1" keeps its key as "sub 1 OPTION-1".
    QStringList items;
    MenuItem *list = ZORVtimelines();
    for (int i = 0; i < list->Count(); ++i)
        items << (list->Item(i)->Text() + QLatin1Char(' ') + list->Item(i)->CommandKey()).trimmed();
    return items;
}

// A pixel picture of the given size with one black pixel at (x, y).
std::shared_ptr<Picture> markedPicture(int w, int h, int x, int y)
{
    auto p = Picture::Make(w, h, 32);
    p->graphics().ForeColor = QColor(Qt::black);
    p->graphics().FillRect(x, y, 1, 1);
    return p;
}

// Scans row by row and returns the topmost, then leftmost, dark pixel, or (-1, -1) when there is
// none. It finds the mark of markedPicture as long as nothing else in the image has a lightness
// below 60.
QPoint blackPixelOf(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 60)
                return {x, y};
    return {-1, -1};
}

// Starts the program with one span record and leaves the main window in w_timeline[0]. The tests
// open sub-timelines of that span and call the windows' handlers directly.
class TimelineWindow : public AppStartFixture {
protected:
    // The order counts: main() needs the window list that is in place after Event_Open, and the
    // dialogs are cleared after opening so that a test can compare the whole message list with its
    // own messages. The modal hook casts to a reference, so a modal window of another type throws
    // std::bad_cast instead of being cancelled.
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        main().AAAAdoNothing = false; // shown by the tests, not hidden at its first activation
        ScriptedDialogs::clear();
        // The span lists are one-based, so an upper bound of 1 gives room for record 1, the one
        // loadsubtimeline(1) opens. The inner list is one-based too: its element 0 stays empty, 1
        // is the start and 2 the end.
        redim(Sstring, 1);
        redim(Sname, 1);
        Sstring[1] = {QString(), QStringLiteral("2000,01,01,00,00,00"), QStringLiteral("2001,01,01,00,00,00")};
        // A span's sub-timeline opens with its settings sheet: cancelled.
        Window::setModalHook([](Window *modal) { dynamic_cast<WSetEndPointsNew &>(*modal).PushButton2_Action(); });
    }
    void TearDown() override
    {
        // The hook is set for the Window class and not for one object, so it would otherwise stay
        // in force after this test.
        Window::setModalHook(nullptr);
        AppStartFixture::TearDown();
    }

    // Looks the window up at each call. After App::initializeAll it gives the new main window,
    // while a reference taken earlier still means the former one.
    NewTimelineW &main() { return *w_timeline[0]; }

    // Opens n windows on span 1 and collects each from the end of w_timeline. This relies on every
    // open succeeding: at the limit of nine, a refused open adds nothing and back() would give the
    // previous window again.
    std::vector<NewTimelineW *> openSubTimelines(int n)
    {
        std::vector<NewTimelineW *> made;
        for (int i = 0; i < n; ++i) {
            loadsubtimeline(1);
            made.push_back(w_timeline.back());
        }
        return made;
    }

    // Makes the items visible beforehand, so that a later check that they are hidden proves
    // something was hidden by the step under test.
    static void showEditTimelineItems()
    {
        for (MenuItem *(*item)() : {TimeLineEndPoints, CheckResizing, EditStamps})
            item()->setVisible(true);
    }
};

} // namespace

// ---- The list of timeline windows ------------------------------------------------

TEST_F(TimelineWindow, NineSubTimelinesAreListedAndATenthIsRefused)
{
    // The main window holds slot 0 and the subs slots 1 to 9, so ubound is 9 when the list is
    // full.
    const auto subs = openSubTimelines(9);
    QStringList expected{QStringLiteral("main")};
    for (int i = 1; i <= 9; ++i) {
        // subs counts from 0 and the window index from 1: the window made third is subs[2], has
        // index 3 and is listed as "sub 3 OPTION-3".
        EXPECT_EQ(subs[i - 1]->index, i);
        expected << QStringLiteral("sub %1 OPTION-%1").arg(i);
    }
    EXPECT_EQ(windowListItems(), expected);
    // The refusal shows as a single message and an unchanged list; no tenth window is left behind.
    loadsubtimeline(1);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("Max = 9 open timeline Windows.")});
    EXPECT_EQ(ubound(w_timeline), 9);
}

TEST_F(TimelineWindow, ClosingASubTimelineRenumbersTheLaterOnesAndRenamesTheItems)
{
    const auto subs = openSubTimelines(3); // A, B, C
    // A QPointer turns null if its window is destroyed, so these stay usable whatever closing does
    // to the objects.
    QPointer<NewTimelineW> a = subs[0], b = subs[1], c = subs[2];
    showEditTimelineItems();
    ASSERT_TRUE(b->Close());
    // C moves from slot 3 to slot 2. Its index, its item text and its command key must all follow,
    // or the menu would point at the wrong window.
    EXPECT_EQ(w_timeline, (std::vector<NewTimelineW *>{&main(), a, c}));
    EXPECT_EQ(c->index, 2);
    EXPECT_EQ(windowListItems(),
              (QStringList{QStringLiteral("main"), QStringLiteral("sub 1 OPTION-1"),
                           QStringLiteral("sub 2 OPTION-2")}));
    EXPECT_FALSE(TimeLineEndPoints()->Visible()) << "a closing window hides the Edit menu's timeline items";
    EXPECT_FALSE(EditStamps()->Visible());

    ASSERT_TRUE(a->Close());
    ASSERT_TRUE(c->Close());
    EXPECT_EQ(windowListItems(), QStringList{QStringLiteral("main")});
    EXPECT_EQ(ubound(w_timeline), 0);
}

TEST_F(TimelineWindow, TheMainWindowsCloseBoxOnlyHidesIt)
{
    main().Show();
    // Close returns false because the window refuses to go, yet it is hidden as a side effect. It
    // keeps its slot and its menu item.
    EXPECT_FALSE(main().Close());
    EXPECT_FALSE(main().Visible());
    EXPECT_FALSE(main().isClosed());
    EXPECT_EQ(w_timeline[0], &main());
    EXPECT_EQ(windowListItems(), QStringList{QStringLiteral("main")});
}

TEST_F(TimelineWindow, AfterASecondResetTheFormerMainWindowIsHiddenAndStillRefusesToClose)
{
    // Run once here so that the window taken as former is itself the product of a reset; the
    // second run below then replaces it in slot 0.
    App::initializeAll();
    QPointer<NewTimelineW> former = &main();
    former->Show();
    App::initializeAll();
    ASSERT_TRUE(former);
    EXPECT_NE(w_timeline[0], former.data());
    EXPECT_FALSE(former->Visible());
    // The replaced window keeps index 0 although slot 0 now holds another window, and it goes on
    // refusing to close.
    EXPECT_EQ(former->index, 0);
    EXPECT_FALSE(former->Close());
    EXPECT_TRUE(former) << "it stays open until the program quits";
}

// ---- Resizing and moving -------------------------------------------------------

TEST_F(TimelineWindow, ResizingKeepsTwoHundredPixelsAndReadsTheWidth)
{
    // Each side is held to at least 200 on its own: 150 x 400 becomes 200 x 400. Inches are pixels
    // divided by 72, shown with up to seven significant digits: 200 / 72 gives 2.777778 and 720 /
    // 72 gives a plain 10.
    const struct {
        int w, h;
        int expectW, expectH;
        const char *pixels, *inches;
    } cases[] = {
        {150, 400, 200, 400, "200", "2.777778"},
        {150, 150, 200, 200, "200", "2.777778"},
        {720, 300, 720, 300, "720", "10"},
    };
    for (const auto &c : cases) {
        main().setSize(c.w, c.h);
        EXPECT_EQ(main().Width(), c.expectW) << c.w;
        EXPECT_EQ(main().Height(), c.expectH) << c.h;
        EXPECT_EQ(main().STpixels->text(), QString::fromLatin1(c.pixels));
        EXPECT_EQ(main().STinches->text(), QString::fromLatin1(c.inches));
    }
}

TEST_F(TimelineWindow, MovingAStackedWindowClearsTheStackedMark)
{
    App::isstacked = true;
    main().Event_Moved();
    EXPECT_FALSE(App::isstacked);
    // The second move shows that the mark is cleared and not toggled.
    main().Event_Moved();
    EXPECT_FALSE(App::isstacked);
}

TEST_F(TimelineWindow, LosingTheFrontHidesTheEditTimelineItems)
{
    showEditTimelineItems();
    main().Event_Deactivate();
    EXPECT_FALSE(TimeLineEndPoints()->Visible());
    EXPECT_FALSE(CheckResizing()->Visible());
}

// ---- Defaults of a new window ------------------------------------------------

TEST_F(TimelineWindow, ANewWindowTakesTheAxisDefaults)
{
    // A default width of 218 is taken as it stands, while 219 is replaced by 30.
    const struct {
        int defaultWidth;
        int textOption;
        int expectWidth;
    } cases[] = {{30, 0, 30}, {219, 1, 30}, {218, 2, 218}};
    GraphicsModule::AxisTimeZerodefault = QStringLiteral("1970,01,01,00,00,00");
    ParametersModule::AxisResDayFile = 36;
    for (const auto &c : cases) {
        // The defaults have to be in place before Make, since the new window is checked right
        // after it is built, with no further setup call.
        GraphicsModule::AxisHashWidthDefault = c.defaultWidth;
        GraphicsModule::AxisTextOptionsDefault = c.textOption;
        auto *w = Window::Make<NewTimelineW>();
        EXPECT_EQ(w->AxisHashWidth, c.expectWidth) << c.defaultWidth;
        EXPECT_EQ(w->AxisTextOption, c.textOption);
        EXPECT_EQ(w->AxisResDay, 36);
        if (c.textOption == 2)
            EXPECT_EQ(w->AxisZeroTimesecs, ParametersModule::GetSeconds(QStringLiteral("1970,01,01,00,00,00")));
        else
            EXPECT_EQ(w->AxisZeroTimesecs, ExtFloat()) << "set only for label option 2";
        // Index -1 matches no slot of w_timeline. A window with index 0 would be treated as the
        // main one and refuse to close.
        w->index = -1;
        w->Close();
    }
    // These defaults are global and outlive the test, so the width and label option are put back
    // for windows made later.
    GraphicsModule::AxisHashWidthDefault = 30;
    GraphicsModule::AxisTextOptionsDefault = 0;
}

TEST_F(TimelineWindow, ANewWindowStartsInTheLineViewWithEveryCategoryShown)
{
    NewTimelineW &w = main();
    EXPECT_EQ(w.w_action_E, QStringLiteral("ALL;"));
    EXPECT_EQ(w.w_action_S, QStringLiteral("ALL;"));
    EXPECT_EQ(w.Eventheight, 150);
    EXPECT_EQ(w.marginT, 135);
    EXPECT_EQ(w.marginL, 30);
    EXPECT_EQ(w.dummyimagewidth, 654);
    EXPECT_TRUE(w.z1isALine);
    EXPECT_EQ(w.imageMultiply, 1);
    EXPECT_TRUE(w.Ccircle->isHidden());
    EXPECT_FALSE(w.Ccircle->isEnabled());
    EXPECT_EQ(w.CLine->geometry(), QRect(0, 0, 654, 314));
    EXPECT_TRUE(w.ShowallFlagEvents && w.ShowallFlagSpans);
    // The buffers exist from the start as pictures 10 pixels wide, not as null pointers. The
    // ASSERT stops the test before a missing one is dereferenced.
    for (const auto &p : {w.drawbuffer, w.cdrawbuffer, w.cbuffer, w.Ebuffer, w.Sbuffer, w.Axisbuffer}) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Width(), 10);
    }
    EXPECT_EQ(w.Ebuffer->Depth(), 0);
    EXPECT_EQ(w.cbuffer->Transparent(), 1);
    // ubound is the last index, not the size: 10 here means eleven elements, and 0 below means one
    // element.
    EXPECT_EQ(ubound(w.cycleend), 10);
    EXPECT_EQ(ubound(w.ShownEcategory), 20);
    EXPECT_EQ(ubound(w.printedspans), 0);
}

// ---- Controls --------------------------------------------------------------

TEST_F(TimelineWindow, ANewWindowShowsOnlyTheLineCanvasAndTheVerticalScrollBar)
{
    // isHidden tells whether a control itself was hidden, whereas isVisible would also depend on
    // the window being shown. The cast skips children of the surface that are not widgets.
    NewTimelineW &w = main();
    QStringList shown;
    for (QObject *child : w.surface()->children()) {
        auto *c = qobject_cast<QWidget *>(child);
        if (c && !c->isHidden())
            shown << c->metaObject()->className();
    }
    EXPECT_EQ(shown.size(), 2) << shown.join(QLatin1Char(' ')).toStdString()
                               << " (the clock canvas is hidden by the defaults)";
    EXPECT_FALSE(w.CLine->isHidden());
    EXPECT_FALSE(w.ScrollBar2->isHidden());
    EXPECT_EQ(w.ScrollBar2->geometry(), QRect(643, 9, 10, 285));
    for (QWidget *c : std::initializer_list<QWidget *>{w.EditField1, w.ScrollBar1, w.EditField2, w.theLegend[0],
                                                       w.theLegend[1], w.efdup, w.PlacardLineplot,
                                                       w.placardCirclePlot, w.LBblur})
        EXPECT_FALSE(c->isEnabled());
    // Control finds a member of a control array by name and index, without regard to case: "St1"
    // and "ST1" reach the same array.
    EXPECT_EQ(w.Control(QStringLiteral("theLegend"), 1), w.theLegend[1]);
    EXPECT_EQ(w.Control(QStringLiteral("St1"), 1), w.St1[1]);
    EXPECT_EQ(w.Control(QStringLiteral("ST1"), 2), w.St1[2]);
    EXPECT_EQ(w.St1[2]->text(), QStringLiteral("window size (width):"));
    EXPECT_EQ(w.Control(QStringLiteral("staticText1"), 7)->property("text").toString(),
              QStringLiteral("Legend (Red digits on Axis = BC)"));
}

TEST_F(TimelineWindow, TheSizeReadoutHidesAndShowsItsLabelsWithTheirTexts)
{
    NewTimelineW &w = main();
    // isVisible is true only if the ancestors are visible too, so the window has to be shown
    // first.
    w.Show();
    w.setSize(720, 314);
    w.showSizeReadout(true);
    const std::vector<QLabel *> labels{w.St1[0], w.St1[1], w.St1[2], w.STpixels, w.STinches};
    for (QLabel *l : labels)
        EXPECT_TRUE(l->isVisible());
    w.showSizeReadout(false);
    for (QLabel *l : labels)
        EXPECT_FALSE(l->isVisible());
    w.showSizeReadout(true);
    for (QLabel *l : labels)
        EXPECT_TRUE(l->isVisible());
    // The texts are read after the hide and show, so they prove that toggling the readout leaves
    // them intact.
    EXPECT_EQ(w.STpixels->text(), QStringLiteral("720"));
    EXPECT_EQ(w.STinches->text(), QStringLiteral("10"));
}

TEST_F(TimelineWindow, ScrollValuesMoveTheLinePictures)
{
    NewTimelineW &w = main();
    w.Show();
    // The mark at (100, 200) makes the scroll offset measurable. The maxima below are the picture
    // less the 654 x 314 canvas: 800 - 314 = 486 and 1000 - 654 = 346. They are set before the
    // values, since a value beyond the range is not kept.
    w.PictureToGo = markedPicture(1000, 800, 100, 200);
    w.drawbuffer = Picture::Make(1000, 800, 32);
    w.drawbuffer->setTransparent(1);
    w.ScrollBar2->setMaximum(486);
    w.ScrollBar1->setMaximum(346);

    // Scrolling down by 150 gives the offset -150, so the mark is drawn at y 200 - 150 = 50 while
    // x stays 100.
    w.ScrollBar2->setValue(150);
    EXPECT_EQ(w.eHeight, -150);
    EXPECT_EQ(w.Lineleft, 0);
    EXPECT_EQ(App::theErrorWindow, QStringLiteral("7z"));
    EXPECT_EQ(blackPixelOf(w.CLine->grab().toImage()), QPoint(100, 50));

    // Cleared so that the next step can show that the horizontal bar, unlike the vertical one,
    // does not write this text.
    App::theErrorWindow.clear();
    // The offset -40 moves the mark to x 100 - 40 = 60; the vertical offset from the step before
    // is kept.
    w.ScrollBar1->setValue(40);
    EXPECT_EQ(w.Lineleft, -40);
    EXPECT_EQ(w.eHeight, -150);
    EXPECT_TRUE(App::theErrorWindow.isEmpty());
    EXPECT_EQ(blackPixelOf(w.CLine->grab().toImage()), QPoint(60, 50));
}

TEST_F(TimelineWindow, AScrollBarWithoutRangeKeepsItsValueAtZero)
{
    ScrollBar &bar = *main().ScrollBar2;
    bar.setValue(30);
    // A picture 254 high on a canvas of 314 would give -60. The range must collapse to 0..0: a
    // plain QScrollBar would lower its minimum to -60 as well, which the check on Minimum rules
    // out.
    bar.setMaximum(-60); // a picture shorter than the canvas
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(main().eHeight, 0);
    bar.setValue(10);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.Minimum(), 0);
}

TEST_F(TimelineWindow, PressesOnReadoutsHideThem)
{
    NewTimelineW &w = main();
    w.Show();
    // A disabled widget drops mouse presses even when they are sent to it directly, and a new
    // window has its legends disabled.
    for (Placard *p : w.theLegend) {
        p->show();
        p->setEnabled(true);
    }
    press(w.theLegend[0]);
    EXPECT_TRUE(w.theLegend[0]->isHidden());
    EXPECT_FALSE(w.theLegend[1]->isHidden()) << "only the legend pressed hides";

    // A press on the placard or on the text in the readout must have the same effect. Each round
    // shows everything again because the round before hid it.
    for (QWidget *target : std::initializer_list<QWidget *>{w.PlacardLineplot, w.Stlineplot}) {
        w.PlacardLineplot->show();
        w.PlacardLineplot->setEnabled(true);
        w.lineforplot->show();
        w.Stlineplot->setText(QStringLiteral("2001/Jan/06"));
        press(target);
        EXPECT_TRUE(w.PlacardLineplot->isHidden());
        // isVisible is also false when an ancestor is hidden, so this holds whether the label is
        // hidden itself or goes with a parent.
        EXPECT_FALSE(w.Stlineplot->isVisible());
        EXPECT_TRUE(w.lineforplot->isHidden());
        EXPECT_EQ(w.Stlineplot->text(), QStringLiteral("2001/Jan/06")) << "the readout's text is kept";
    }
}

// With ZORV_SHOT_DIR set (under Xvfb) the window is also saved as a picture.
TEST_F(TimelineWindow, ReadoutsRecordPanelAndScrollBarsStandWhereTheLayoutPutsThem)
{
    NewTimelineW &w = main();
    w.Show();
    w.PictureToGo = markedPicture(654, 600, 10, 10);
    for (Placard *p : w.theLegend) {
        p->show();
        p->setEnabled(true);
    }
    w.setSize(654, 314);
    w.EditField1->setText(QStringLiteral("Battle of Hastings\n1066/Oct/14\nNormans and English"));
    w.EditField1->show();
    w.EditField1->setEnabled(true);
    w.ScrollBar1->show();
    w.ScrollBar1->setEnabled(true);
    w.ScrollBar2->setMaximum(286);
    w.ScrollBar1->setMaximum(300);

    EXPECT_EQ(w.theLegend[0]->geometry(), QRect(174, 14, 330, 135));
    // The label's own geometry is relative to its parent, so it is mapped to the surface. It
    // stands 15 right of and 5 below the legend's corner at (174, 14).
    EXPECT_EQ(w.StaticText1[7]->mapTo(w.surface(), QPoint(0, 0)), QPoint(189, 19));
    EXPECT_EQ(w.STpixels->mapTo(w.surface(), QPoint(0, 0)), QPoint(62, 39));
    EXPECT_EQ(w.EditField1->geometry(), QRect(106, 180, 200, 80));
    // The resize lays the horizontal bar along the bottom edge.
    EXPECT_EQ(w.ScrollBar1->geometry(), QRect(0, 314 - 16, 654 - 13, 16));
    EXPECT_EQ(w.STpixels->text(), QStringLiteral("654"));
    if (const QByteArray dir = qgetenv("ZORV_SHOT_DIR"); !dir.isEmpty()) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/timeline-layout.png")));
    }
}

// A saved view gives the window its height and width, made to fit the
// screen as every stored size is (title bar and menu bar included); the
// window keeps its place unless that would leave part of it off the screen.
TEST_F(TimelineWindow, AViewsSizeIsMadeToFitTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The minimum is read back from the window instead of being written here, so the table follows
    // the window's own limit.
    main().setSize(1, 1); // the smallest size the window takes
    const int minWidth = main().Width(), minHeight = main().Height();
    // height() is the whole widget and Height() the content, so their difference is what the
    // window uses above its content. With 1000 available, a title bar of 30 and a difference of
    // 20, the tallest content is 950.
    const int tallest = screen.height() - titleBarHeightOf(main()) - (main().height() - main().Height());
    // The third field is the height and the fourth the width, the reverse of setSize. Values too
    // large, even beyond a 32-bit int, are cut to the screen, and negative ones are raised to the
    // minimum. Zero or missing fields give the design size instead.
    const struct {
        const char *dimensions;
        int height, width;
    } cases[] = {
        {"44,10,300,500", 300, 500},
        {"44,10,2147483647,99999999999", tallest, screen.width()},
        {"44,10,-5,-99999999999", minHeight, minWidth},
        {"44,10,0,0", NewTimelineW::DesignHeight, NewTimelineW::DesignWidth},
        {"44,10", NewTimelineW::DesignHeight, NewTimelineW::DesignWidth},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dimensions);
        // Size and place are reset for each case, since the widest one moves the window. On a
        // screen 1920 wide starting at 0, a width of 500 keeps left at 20, while 1920 forces
        // min(20, 0) = 0.
        main().setSize(400, 200);
        main().setTop(screen.top() + 30);
        main().setLeft(screen.left() + 20);
        windowViewPoint view;
        view.dimensions = QString::fromLatin1(c.dimensions);
        main().applyViewSize(view);
        EXPECT_EQ(main().Height(), c.height);
        EXPECT_EQ(main().Width(), c.width);
        EXPECT_EQ(main().Top(), screen.top() + 30) << "the window keeps its place";
        // ... as far as the whole window stays on the screen
        EXPECT_EQ(main().Left(), std::min(screen.left() + 20, screen.left() + screen.width() - c.width));
    }
}
