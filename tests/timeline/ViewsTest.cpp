// Saved views applied to a timeline window (size, range, axis, filters,
// stamps), the replay of their filter strings, and the range undo list.

#include "TimelineFixture.h"

#include "model/RecordsModule_menus.h"
#include "platform/Canvas.h"
#include "app/Menu.h"
#include "platform/Label.h"
#include "platform/MenuDispatcher.h"
#include "platform/ScreenPlacement.h"
#include "platform/TextField.h"
#include "dialogs/Wrename.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <QGuiApplication>
#include <QScreen>

using namespace RecordsModule;

namespace {

// Dates are written year,month,day,hour,minute,second. The ranges nest: A (January 1 to March 31)
// holds B, and B holds C. D starts after C has ended and runs past B's end. The four starts all
// differ, so a test can tell from W_tlstart alone which range is shown.
const QString A1 = QStringLiteral("2001,01,01,00,00,00"), A2 = QStringLiteral("2001,03,31,00,00,00");
const QString B1 = QStringLiteral("2001,01,10,00,00,00"), B2 = QStringLiteral("2001,02,20,00,00,00");
const QString C1 = QStringLiteral("2001,01,15,00,00,00"), C2 = QStringLiteral("2001,01,30,00,00,00");
const QString D1 = QStringLiteral("2001,02,01,00,00,00"), D2 = QStringLiteral("2001,03,01,00,00,00");

// The box is 50 wide and 30 high: left to left + 50, top 10 to bottom 40. The later 50 and 30 give
// the same size again as the stamp's own width and height, so change both places together.
std::shared_ptr<stamp> aStamp(int left, int magnification)
{
    return std::make_shared<stamp>(left, 10, left + 50, 40, -1, -1, false, QStringLiteral("note"), true,
                                   QString(), 12, magnification, 50, 30, RGB(0, 0, 0), false, 0);
}

class Views : public TimelineFixture {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, because the lines after it already use main() and the
        // category records.
        TimelineFixture::SetUp();
        EraseCategoryListMenu();
        UpdateCategoryListMenu();
        setTitle(main(), QStringLiteral("A"));
        main().AAAisSeeded = true; // has had its first range: activations keep its range
    }
    static void setTitle(NewTimelineW &w, const QString &title)
    {
        // Title and W_Name are set together because the tests on applying and saving a view
        // compare both with the view's name.
        w.setTitle(title);
        w.W_Name = title;
    }
    // A view over B with the given filter strings and the window's axis.
    static std::shared_ptr<windowViewPoint> view(const QString &events = QString(), const QString &spans = QString())
    {
        auto v = std::make_shared<windowViewPoint>();
        v->name = QStringLiteral("Winter");
        // The order is top, left, height, width, so this view gives a window 400 high and 700
        // wide, the reverse of setSize(width, height). The margins are emarginTop, then cmargin.
        v->dimensions = QStringLiteral("44,10,400,700");
        v->setableMargins = QStringLiteral("15,20");
        v->starttime = B1;
        v->endtime = B2;
        // Five thresholds in the order year, month, day, hour, minute.
        v->AxisParameters = QStringLiteral("4,3,36,4,4");
        v->AxisHashWidth = 40;
        v->windowActionsE = events;
        v->windowActionsS = spans;
        return v;
    }
    static void store(std::shared_ptr<windowViewPoint> v)
    {
        // The list and its count are separate variables, so each change to one needs the other.
        // assign drops whatever views were there, which puts this view at index 0, the index the
        // tests pass on.
        Wviewpoints.assign(1, std::move(v));
        wviewpointscount = 1;
    }
    void TearDown() override
    {
        // The view list does not belong to the window, so a view left here would reach the next
        // test. Having no views is one null element with a count of 0, and the saving tests start
        // from the same state.
        Wviewpoints.assign(1, nullptr);
        wviewpointscount = 0;
        TimelineFixture::TearDown();
    }
};

} // namespace

TEST_F(Views, ApplyingAViewSetsTheWindowFromItsFields)
{
    NewTimelineW &w = main();
    auto v = view();
    // All five numbers differ from each other and from the ones view() gives, so a threshold that
    // is swapped or not read shows up in the comparison below.
    v->AxisParameters = QStringLiteral("5,2,30,6,7");
    v->myaxiscolor = RGB(1, 2, 3);
    store(v);
    // The argument is the view's index in Wviewpoints.
    w.AAAdoview(0);
    EXPECT_EQ(w.Height(), 400);
    EXPECT_EQ(w.Width(), 700);
    EXPECT_EQ(w.W_tlstart, B1);
    EXPECT_EQ(w.W_tlend, B2);
    EXPECT_EQ(w.Title(), QStringLiteral("Winter"));
    EXPECT_EQ(w.W_Name, QStringLiteral("Winter"));
    EXPECT_EQ(w.emarginTop, 15);
    EXPECT_EQ(w.cmargin, 20);
    EXPECT_EQ((std::vector<int>{w.AxisResYear, w.AxisResMonth, w.AxisResDay, w.AxisResHour, w.AxisResMin}),
              (std::vector<int>{5, 2, 30, 6, 7}));
    EXPECT_EQ(w.myaxiscolor, RGB(1, 2, 3));
    EXPECT_FALSE(w.z1ParametersHaveChanged);
    // isVisibleTo asks whether the line would be seen once its window is shown, so the check holds
    // although this test never shows the window.
    EXPECT_TRUE(w.CLine->isVisibleTo(&w));
}

TEST_F(Views, AxisHashWidthAndThresholdsFromOldViews)
{
    // The hash widths test a border: 20 is replaced by 30 while 21 is kept. One window serves all
    // the cases, so each starts from the values the case before has left, and an expected value
    // that differs from those must have been written by applying the view.
    struct Case {
        int hash;
        const char *parameters;
        int expectedHash;
        int expectedYear;
    } cases[] = {{20, "4,3,36,4,4", 30, 4}, {21, "4,3,36,4,4", 21, 4}, {0, "", 30, 0}};
    NewTimelineW &w = main();
    for (const Case &c : cases) {
        auto v = view();
        v->AxisHashWidth = c.hash;
        v->AxisParameters = QString::fromLatin1(c.parameters);
        store(v);
        w.AAAdoview(0);
        EXPECT_EQ(w.AxisHashWidth, c.expectedHash) << c.hash;
        EXPECT_EQ(w.AxisResYear, c.expectedYear) << c.parameters;
    }
}

TEST_F(Views, FilterStringsAreReplayedByCategoryName)
{
    // A filter string starts with ALL; or NONE;, then has entries of a sign, a name and a TAB. A
    // span entry has T or F before the name, which sets SpanStartOnNewLine. "NONE;+TWork\t" hides
    // the four span categories, shows Work again and turns the flag on: {0,0,0,1}, true. Names
    // match in either case (zoo finds Zoo). An unknown name such as Gone, or a sign other than +
    // and -, changes nothing. In the fourth case Art stays hidden and Home stays shown, since an
    // entry with no TAB after it is dropped.
    struct Case {
        const char *events;
        const char *spans;
        std::vector<char> shownE; // by menu position: No Category, Art, Zoo
        std::vector<char> shownS; // No Category, Home, Trip, Work
        bool startOnNewLine;
    } cases[] = {
        {"ALL;", "", {1, 1, 1}, {1, 1, 1, 1}, false},
        {"NONE;", "NONE;+TWork\t", {0, 0, 0}, {0, 0, 0, 1}, true},
        {"NONE;+zoo\t+Gone\t", "ALL;-FTrip\t", {0, 0, 1}, {1, 1, 0, 1}, false},
        {"NONE;+Zoo\t+Art", "ALL;-TTrip\t-FHome", {0, 0, 1}, {1, 1, 0, 1}, true}, // last entries lack their TAB
        {"ALL;-No Category\t*Zoo\t", "", {0, 1, 1}, {1, 1, 1, 1}, false},
    };
    NewTimelineW &w = main();
    for (const Case &c : cases) {
        // The case before may have left the flag on; without this reset its value could pass for
        // the result of a case that has no span entry.
        w.SpanStartOnNewLine = false;
        store(view(QString::fromLatin1(c.events), QString::fromLatin1(c.spans)));
        for (int twice = 0; twice < 2; ++twice) { // applying again gives the same state
            w.AAAdoview(0);
            // Just the positions that have a category are compared: three for events, four for
            // spans.
            EXPECT_EQ(std::vector<char>(w.ShownEcategory.begin(), w.ShownEcategory.begin() + 3), c.shownE) << c.events;
            EXPECT_EQ(std::vector<char>(w.ShownScategory.begin(), w.ShownScategory.begin() + 4), c.shownS) << c.spans;
            EXPECT_EQ(w.SpanStartOnNewLine, c.startOnNewLine) << c.spans;
            // The window keeps the string as it was given, with entries that matched nothing, and
            // saving a view takes its filter from here. The text therefore survives a round of
            // applying and saving.
            EXPECT_EQ(w.w_action_E, QString::fromLatin1(c.events));
            EXPECT_EQ(w.w_action_S, QString::fromLatin1(c.spans));
        }
    }
}

// The window's stamps are new copies, counted as they are made: a count
// that disagrees with the list cannot send a redraw past its end.
TEST_F(Views, StampsComeBackAsCopiesCountedAsMade)
{
    NewTimelineW &w = main();
    auto v = view();
    v->Stamps_L = {aStamp(10, 1), aStamp(100, 1)};
    // Both counts disagree with their lists on purpose. The count of 5 over two stamps must give
    // 2, and the count of 0 over one stamp must give 0, so neither the count nor the list length
    // is followed blindly.
    v->stamps_Lcount = 5;
    v->Stamps_C = {aStamp(10, -1)};
    v->stamps_Ccount = 0;
    store(v);
    // A stamp already in the window must go when the view is applied. Were the view's stamps
    // appended to it, the count below would be 3.
    w.stampAdd(true, aStamp(300, 1));
    w.AAAdoview(0);
    ASSERT_EQ(w.StampcountL, 2);
    EXPECT_EQ(w.StampcountC, 0);
    // These are pointers, so this checks that the window holds another object; the next two lines
    // check that its contents are equal.
    EXPECT_NE(w.StampsL[0], v->Stamps_L[0]);
    EXPECT_EQ(w.StampsL[1]->box, v->Stamps_L[1]->box);
    EXPECT_EQ(w.StampsL[1]->mytext, QStringLiteral("note"));
    w.StampsL[0]->frame = false; // the view keeps its own
    EXPECT_TRUE(v->Stamps_L[0]->frame);
}

TEST_F(Views, UndoRedoAndClearStepThroughTheShownRanges)
{
    NewTimelineW &w = main();
    // UndoRedoAppend records the range and title the window has at that moment, so both have to be
    // set before it is called.
    auto zoom = [&w](const QString &s, const QString &e, const QString &title) {
        setRange(w, s, e);
        setTitle(w, title);
        w.UndoRedoAppend();
    };
    // An entry is start, TAB, end, TAB, title, and UndoRedoStrCount is the index of the entry now
    // shown, not a length. After the two zooms the list is A, B, C with the index at 2.
    w.UndoRedoStrs.assign(1, A1 + "\t" + A2 + "\tA");
    w.UndoRedoStrCount = 0;
    zoom(B1, B2, QStringLiteral("sub: A"));
    zoom(C1, C2, QStringLiteral("sub: sub: A"));
    // Starting at index 2, the steps go to B (1), A (0), forward to B (1) and back to A (0). The
    // title has to follow the range at each step, as both come from the same entry.
    struct Step {
        bool (NewTimelineW::*action)();
        QString start, title;
        int position;
    } steps[] = {{&NewTimelineW::_EditUndo_Action, B1, "sub: A", 1},
                 {&NewTimelineW::_EditUndo_Action, A1, "A", 0},
                 {&NewTimelineW::_EditRedo_Action, B1, "sub: A", 1},
                 {&NewTimelineW::_EditUndo_Action, A1, "A", 0}};
    for (const Step &s : steps) {
        EXPECT_TRUE((w.*s.action)());
        EXPECT_EQ(w.W_tlstart, s.start);
        EXPECT_EQ(w.Title(), s.title);
        EXPECT_EQ(w.UndoRedoStrCount, s.position);
    }
    // The index is 0 here, yet the new range goes to the end of the list and cuts nothing off: A,
    // B, C, D with the index at 3. An undo from D therefore leads to C, the entry before it in the
    // list, and not to A, which was on show before D.
    zoom(D1, D2, QStringLiteral("D"));
    EXPECT_EQ(w.UndoRedoStrs.size(), 4u);
    EXPECT_EQ(w.UndoRedoStrCount, 3);
    w._EditUndo_Action();
    EXPECT_EQ(w.W_tlstart, C1);
    w._EditUndo_Action(); // B
    // Clearing keeps the entry on show, here B, as the one entry at index 0, and leaves the
    // window's range alone.
    EXPECT_TRUE(w._EditClear_Action());
    EXPECT_EQ(w.UndoRedoStrs, std::vector<QString>{B1 + "\t" + B2 + "\tsub: A"});
    EXPECT_EQ(w.UndoRedoStrCount, 0);
    EXPECT_EQ(w.W_tlstart, B1);
}

TEST_F(Views, AViewInANewWindowIsWhereUndoGoesBackTo)
{
    store(view());
    // With true the view opens in a window of its own, which is added at the end of w_timeline;
    // main() stays at index 0.
    abcDoView(0, true);
    ASSERT_EQ(w_timeline.size(), 2u);
    NewTimelineW &w = *w_timeline[1];
    EXPECT_EQ(w.Title(), QStringLiteral("Winter"));
    // The undo list begins with the view's own range as its one entry. Had the new window first
    // recorded some other range, the undo below could go back past the view.
    EXPECT_EQ(w.UndoRedoStrs, std::vector<QString>{B1 + "\t" + B2 + "\tWinter"});
    setRange(w, C1, C2);
    w.UndoRedoAppend();
    w._EditUndo_Action();
    EXPECT_EQ(w.W_tlstart, B1);
    EXPECT_EQ(w.W_tlend, B2);
    EXPECT_EQ(w.Title(), QStringLiteral("Winter"));
}

// "Show View" beside the window the view was saved from: the new window is
// told apart by its title, the other keeps its own.
TEST_F(Views, AViewBesideItsWindowTakesATitleOfItsOwn)
{
    store(view());
    // The window must bear the view's name before the view is opened, because the number in
    // brackets comes from the titles already in use.
    setTitle(main(), QStringLiteral("Winter"));
    abcDoView(0, true);
    ASSERT_EQ(w_timeline.size(), 2u);
    EXPECT_EQ(main().Title(), QStringLiteral("Winter"));
    EXPECT_EQ(w_timeline[1]->Title(), QStringLiteral("Winter (2)"));
    EXPECT_EQ(w_timeline[1]->W_Name, QStringLiteral("Winter (2)"));
    // Winter and Winter (2) are both taken by now, so the number goes on to 3.
    abcDoView(0, true);
    EXPECT_EQ(w_timeline[2]->Title(), QStringLiteral("Winter (3)"));
}

// "Show View" from a window, at the screen's corner or anywhere else: the
// view's window opens a step down and to the right of it, where both title
// bars show, as new windows are staggered.
TEST_F(Views, ShowViewOpensItsWindowStaggeredFromTheWindowItCameFrom)
{
    store(view());
    // Loads the view into the menu, so that Wview(0) is an item that can be chosen below.
    wviewLOAD();
    NewTimelineW &source = main();
    source.Show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The first place leaves just the height of a title bar above the window, since Top() is the
    // top of its contents and the bar lies over that.
    const QPoint places[] = {{screen.left(), screen.top() + kDefaultTitleBarHeight}, {screen.left() + 60, screen.top() + 120}};
    for (QPoint at : places) {
        source.setLeft(at.x());
        source.setTop(at.y());
        source.Show();
        // The item's text is set when the menus are enabled. With no Shift held it reads "Show
        // View" and choosing it opens a new window, while "Show View in Me" would use the source
        // itself.
        source.Event_EnableMenuItems();
        App::Event_EnableMenuItems();
        ASSERT_EQ(WindowViewShowView()->Text(), QStringLiteral("Show View"));
        MenuDispatcher::choose(Wview(0));
        NewTimelineW &shown = *w_timeline.back();
        ASSERT_NE(&shown, &source);
        EXPECT_GT(shown.Top(), source.Top()) << at.x() << "," << at.y();
        EXPECT_GT(shown.Left(), source.Left()) << at.x() << "," << at.y();
        // Being lower is not enough: the step down has to be at least the source's title bar, or
        // the new window would hide part of it.
        EXPECT_GE(shown.Top() - source.Top(), titleBarHeightOf(source)) << "the source's title bar is covered";
        // Closing takes the window out of w_timeline, so the second place also starts with the
        // source alone and back() is again the window just opened.
        shown.Close();
        ASSERT_EQ(w_timeline.size(), 1u);
    }
}

TEST_F(Views, SavingRecordsTheWindowAndItsStampCopies)
{
    NewTimelineW &w = main();
    // Cleared first, so that the check at the end proves it was the save that marked the document
    // as changed.
    App::theFileIsChanged = false;
    Wviewpoints.assign(1, nullptr);
    wviewpointscount = 0;
    w.setSize(700, 400);
    w.setLeft(10);
    w.setTop(44);
    setTitle(w, QStringLiteral("Winter"));
    w.emarginTop = 15;
    w.cmargin = 20;
    w.w_action_E = QStringLiteral("NONE;+Zoo\t");
    w.stampAdd(true, aStamp(10, 1));
    w.stampAdd(true, aStamp(100, 2));
    EXPECT_FALSE(w._saveView_Action());
    ASSERT_EQ(wviewpointscount, 1);
    const windowViewPoint &v = *Wviewpoints[0];
    EXPECT_EQ(v.name, QStringLiteral("Winter"));
    // The position is compared with what the window reports and not with the 10 and 44 asked for
    // above. Height comes before width, although setSize takes the width first.
    EXPECT_EQ(v.dimensions, QStringLiteral("%1,%2,400,700").arg(w.Top()).arg(w.Left()));
    EXPECT_EQ(v.setableMargins, QStringLiteral("15,20"));
    EXPECT_EQ(v.AxisParameters, QStringLiteral("4,3,36,4,4"));
    EXPECT_EQ(v.windowActionsE, QStringLiteral("NONE;+Zoo\t"));
    EXPECT_EQ(v.starttime, w.W_tlstart);
    ASSERT_EQ(v.stamps_Lcount, 2);
    ASSERT_EQ(v.Stamps_L.size(), 2u);
    EXPECT_NE(v.Stamps_L[1], w.StampsL[1]);
    EXPECT_EQ(v.Stamps_L[1]->magnification, 2);
    EXPECT_EQ(v.stamps_Ccount, 0);
    // A list without stamps still holds one element, so the count and not size() says how many
    // stamps there are.
    EXPECT_EQ(v.Stamps_C.size(), 1u);
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_EQ(Wview(0)->Text(), QStringLiteral("Winter"));
}

// A second save under the same name asks for another: cancel saves nothing,
// a name no view has saves under it and renames the window.
TEST_F(Views, ASecondSaveAsksForANewName)
{
    NewTimelineW &w = main();
    Wviewpoints.assign(1, nullptr);
    wviewpointscount = 0;
    setTitle(w, QStringLiteral("Springtime"));
    // No view has this name yet, so the save goes through without a dialog. That is why the modal
    // hook can be set after it.
    w._saveView_Action();
    QString proposed, shown;
    std::vector<const char *> typed;
    // The hook holds typed by reference, so giving typed a new value below changes what the next
    // dialog is told without setting the hook again. A null entry stands for Cancel and ends the
    // answers.
    Window::setModalHook([&](Window *modal) {
        auto *dialog = dynamic_cast<Wrename *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->Event_Activate();
        proposed = dialog->EditField1->text();
        for (const char *t : typed) {
            if (!t) {
                dialog->PushButton2_Action();
                return;
            }
            dialog->EditField1->setText(QString::fromLatin1(t));
            dialog->wviewname_Action();
            shown = dialog->st1->Text();
        }
    });
    typed = {nullptr};
    w._saveView_Action();
    // The proposal is the first five letters of Springtime followed by five dots.
    EXPECT_EQ(proposed, QStringLiteral("Sprin....."));
    EXPECT_EQ(wviewpointscount, 1);
    EXPECT_EQ(w.Title(), QStringLiteral("Springtime"));

    // The first answer is refused although its case differs from the saved name, so names are
    // compared without regard to case. Summer is the answer that saves.
    typed = {"SPRINGTIME", "", "Summer"};
    w._saveView_Action();
    // The hook refers to local variables of this test, so it is removed before the ASSERT below
    // can leave the function early.
    Window::setModalHook(nullptr);
    // shown is written again after each answer, so this is the label as it stood after the last
    // one: the later answers have not replaced the refused name.
    EXPECT_EQ(shown, QStringLiteral("SPRINGTIME")); // a taken name keeps the dialog open
    ASSERT_EQ(wviewpointscount, 2);
    EXPECT_EQ(Wviewpoints[1]->name, QStringLiteral("Summer"));
    EXPECT_EQ(w.Title(), QStringLiteral("Summer"));
    EXPECT_EQ(w.W_Name, QStringLiteral("Summer"));
}

// A saved view goes through the document whole: every field and every stamp
// of both lists comes back as it was saved.
TEST_F(Views, SaveAndReloadKeepEveryViewFieldAndStamp)
{
    // The filter strings hold TABs and semicolons, which have to come through the document as part
    // of the field's text.
    auto v = view(QStringLiteral("NONE;+Zoo\t"), QStringLiteral("ALL;-TTrip\t"));
    v->PlotExcessSpans = true;
    v->myaxiscolor = RGB(1, 2, 3);
    v->mybccolor = RGB(4, 5, 6);
    v->myadcolor = RGB(7, 8, 9);
    v->AxisZeroTime = A1;
    v->AxisHashWidth = 44;
    v->AxisTextOption = 2;
    v->AxisIsCentered = true;
    v->AxisIsByDate = true;
    v->AxisbyDateStart = B1;
    v->AxisByDateAdd = QStringLiteral("0,0,7,0,0,0");
    const QString font = ParametersModule::system_font;
    // The first text holds a line end and a letter outside ASCII, so both the line structure and
    // the encoding are put to the test.
    v->Stamps_L = {std::make_shared<stamp>(10, 20, 194, 100, -1, -1, false, QStringLiteral("E1\nzoo ü"), true, font,
                                           13, 2, 184, 80, RGB(200, 0, 0), false, 2),
                   std::make_shared<stamp>(300, 40, 400, 90, -1, -1, false, QString(), false, font, 9, 1, 100, 50,
                                           RGB(0, 0, 160), false, 1)};
    v->stamps_Lcount = 2;
    v->Stamps_C = {std::make_shared<stamp>(5, 6, 105, 66, -1, -1, false, QStringLiteral("clock"), true, font, 11,
                                           -1, 100, 60, RGB(0, 90, 0), true, 3)};
    v->stamps_Ccount = 1;
    store(v);
    // The view list is loaded anew here. The local v still holds the object that was saved, and
    // the comparisons below use it as the expected side.
    openFixtureDocument();
    ASSERT_EQ(wviewpointscount, 1);
    const windowViewPoint &r = *Wviewpoints[0];
    // Gathers the eleven text fields in one list, so that one comparison covers them. A text field
    // added to the view needs an entry here, or its loss would go unnoticed.
    const auto texts = [](const windowViewPoint &x) {
        return QStringList{x.dimensions,     x.setableMargins, x.windowActionsE, x.starttime,
                           x.endtime,        x.windowActionsS, x.name,           x.AxisZeroTime,
                           x.AxisbyDateStart, x.AxisByDateAdd, x.AxisParameters};
    };
    EXPECT_EQ(texts(r), texts(*v));
    EXPECT_EQ((std::vector<int>{r.PlotExcessSpans, r.AxisHashWidth, r.AxisTextOption, r.AxisIsCentered,
                                r.AxisIsByDate}),
              (std::vector<int>{true, 44, 2, true, true}));
    EXPECT_EQ((std::vector<Color>{r.myaxiscolor, r.mybccolor, r.myadcolor}),
              (std::vector<Color>{RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)}));
    ASSERT_EQ(r.stamps_Lcount, 2);
    ASSERT_EQ(r.stamps_Ccount, 1);
    // The stamp's text is added to a failure message because the same checks run for all three
    // stamps. A new stamp field has to be added on both sides.
    const auto same = [](const stamp &a, const stamp &b) {
        EXPECT_EQ(a.box, b.box);
        EXPECT_EQ(a.mytext, b.mytext);
        EXPECT_EQ((std::vector<int>{a.frame, a.mytextsize, a.magnification, a.mywidth, a.myheight,
                                    a.circleisangled, a.alignment}),
                  (std::vector<int>{b.frame, b.mytextsize, b.magnification, b.mywidth, b.myheight,
                                    b.circleisangled, b.alignment}))
            << a.mytext.toStdString();
        EXPECT_EQ(a.mytextfont, b.mytextfont);
        EXPECT_EQ(a.mycolor, b.mycolor);
    };
    for (int i = 0; i < 2; ++i)
        same(deref(at(r.Stamps_L, i)), *v->Stamps_L[std::size_t(i)]);
    same(deref(at(r.Stamps_C, 0)), *v->Stamps_C[0]);
}

// The window answers the view menu with Shift held, and the Edit menu's
// Undo, Redo and Clear; Save Window View saves through the same table.
TEST_F(Views, TheMenuItemsReachTheWindowsHandlers)
{
    NewTimelineW &w = main();
    w.Show();
    store(view());
    wviewLOAD();
    // Shift must be down before the menus are enabled, as that is when the item's text is set, and
    // stay down until the item is chosen. It is let go right after, so that the Undo, Redo and
    // Clear below run without it.
    holdModifiers(Qt::ShiftModifier);
    w.Event_EnableMenuItems();
    EXPECT_EQ(WindowViewShowView()->Text(), QStringLiteral("Show View in Me"));
    MenuDispatcher::choose(Wview(0));
    holdModifiers(Qt::NoModifier);
    EXPECT_EQ(w.W_tlstart, B1);
    EXPECT_EQ(w.Title(), QStringLiteral("Winter"));
    EXPECT_EQ(w_timeline.size(), 1u);

    // The list is written by hand: A at index 0 and the window's present state (B, Winter) at
    // index 1. Undo then shows A, Redo shows B again, and Clear keeps B alone.
    w.UndoRedoStrs = {A1 + "\t" + A2 + "\tA", w.undoEntry()};
    w.UndoRedoStrCount = 1;
    MenuDispatcher::choose(EditUndo());
    EXPECT_EQ(w.W_tlstart, A1);
    MenuDispatcher::choose(EditRedo());
    EXPECT_EQ(w.W_tlstart, B1);
    MenuDispatcher::choose(EditClear());
    EXPECT_EQ(w.UndoRedoStrs.size(), 1u);

    // The name Winter is taken by the stored view, so saving under it would open the rename
    // dialog. A new title lets the save go straight through and bring the count to 2.
    setTitle(w, QStringLiteral("Summer"));
    MenuDispatcher::choose(SaveView());
    EXPECT_EQ(wviewpointscount, 2);
}
