// The time-zone drawer and its map picker at a test host standing in for
// the event editor, the span editor and the database window: the layout,
// choosing a zone and a place, showing a given zone, staging a record's
// zone, the database modes, and the ways the drawer closes.

#include "EditorTestSupport.h"
#include "app/App.h"
#include "editors/TimeZoneHost.h"
#include "editors/Wtimezone.h"
#include "editors/timezoneCC.h"
#include "model/ZORVtimezone.h"
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/MenuRenderer.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"

#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>
#include <set>

namespace {

// Answers as one of the three hosts: kind 1 event editor, 2 span editor,
// 3 database window (mode as its CurrentProcess).
class ZoneHost : public Window, public TimeZoneHost {
public:
    // Tests set kind and mode before opening the drawer, because the answers below are worked out
    // from them at each call.
    int kind = 1;
    int mode = 0;
    Label *STtz = new Label(QStringLiteral("?"));

    ZoneHost() { placeControl(STtz, 10, 10, 80, 20); }
    int zoneHostKind() const override { return kind; }
    // The database window has no zone label, so code that writes the zone's code to the host has
    // to cope with null.
    Label *zoneLabel() const override { return kind == 3 ? nullptr : STtz; }
    // Kinds 1 and 2 can always be edited; kind 3 only with a mode above 0.
    bool zoneEditable() const override { return kind != 3 || mode > 0; }
};

// Sets just these three members; place, marker position and shift keep the values a new zone has,
// which is why a later test finds mapX at -150.
std::shared_ptr<ZORVtimezone> zoneOf(float hours, const QString &code = {}, bool dst = false)
{
    auto z = std::make_shared<ZORVtimezone>();
    z->zone = hours;
    z->code = code;
    z->dst = dst;
    return z;
}

// Sends press and release straight to the widget, with the point in the widget's own coordinates.
// sendEvent returns after handling, so the result can be checked on the next line. The release
// reports no button as still held, as Qt does.
void press(QWidget *w, QPoint at, Qt::KeyboardModifiers mods = {})
{
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, mods);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, mods);
    QApplication::sendEvent(w, &up);
}

// The host is the only window made up front; each test sets its zone, kind and mode and then opens
// the drawer on it.
class TimeZoneDrawerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScriptedDialogs::clear();
        // The document zone and the changed flag are statics shared by the whole test program, so
        // they are reset before and after each test.
        App::File_tz.reset();
        App::theFileIsChanged = false;
        host = Window::Make<ZoneHost>();
        host->Show();
    }
    void TearDown() override
    {
        EditorTest::closeAllWindows();
        App::File_tz.reset();
        App::theFileIsChanged = false;
        ScriptedDialogs::clear();
    }

    // Opens the drawer for target which at the host and hands back its picker.
    timezoneCC *open(int which)
    {
        // The argument names the target: 0 is the document's zone, 1 and 3 are used here for a
        // record of the event editor and of the database window. A host left without a drawer
        // gives null.
        host->openTimeZoneDrawer(which);
        return host->TZW ? host->TZW->tz : nullptr;
    }
    static QPoint topLeft(const QWidget *w) { return w->pos(); }

    ZoneHost *host = nullptr;
};

TEST_F(TimeZoneDrawerTest, OvalsStandInTheirRowsWithTheirColoursAndTags)
{
    timezoneCC *p = open(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(topLeft(p->OVtz(0)), QPoint(575, 345));
    EXPECT_EQ(topLeft(p->OVtz(24)), QPoint(561, 365));
    EXPECT_EQ(topLeft(p->OVtz(25)), QPoint(413, 365));
    EXPECT_EQ(p->OVtz(11)->FillColor(), QColor(255, 255, 0));
    EXPECT_EQ(p->OVtz(12)->FillColor(), QColor(0, 255, 0));
    for (int i : {25, 26, 27})
        EXPECT_EQ(p->OVtz(i)->FillColor(), QColor(150, 150, 150)) << i;
    // The comparison works both ways: it fails for a listed tag without the closing return and for
    // an unlisted tag that has one.
    const std::set<int> endWithCR = {0, 10, 11, 16, 17, 25};
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(timezoneCC::helpTagOfOval(i).endsWith('\r'), endWithCR.count(i) == 1) << i;
    EXPECT_TRUE(timezoneCC::helpTagOfOval(15).contains("Saudia Arabia"));
    // The map stands at (10, 17) and ends above the first oval row.
    const QRect map = p->Canvas1()->geometry();
    EXPECT_EQ(map.topLeft(), QPoint(10, 17));
    // QRect's bottom is the last row inside the rectangle, so 344 is the last one above the ovals
    // that start at y = 345.
    EXPECT_LE(map.bottom(), 344);
    EXPECT_LE(map.right(), 613);
    EXPECT_FALSE(p->O_place(0)->isVisible());
    // -99 means that no oval is held.
    EXPECT_EQ(p->heldindex, -99);
}

TEST_F(TimeZoneDrawerTest, TheDrawerIsTitledAfterWhatItHolds)
{
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(host->TZW->Title(), QStringLiteral("Time Zone"));
}

TEST_F(TimeZoneDrawerTest, WithoutAMapTheCanvasKeepsItsDesignSize)
{
    timezoneCC *p = open(1);
    // Null takes the place of the map picture. The canvas then reaches down to y = 358, past the
    // top of the first oval row, which a loaded map must not do.
    p->placeMap(nullptr);
    EXPECT_EQ(p->Canvas1()->geometry(), QRect(10, 17, 614, 342));
    press(p->Canvas1(), {100, 50}); // a plain press on the blank map does nothing
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}

TEST_F(TimeZoneDrawerTest, PressingAnOvalChoosesItsZoneAndAgainClearsIt)
{
    timezoneCC *p = open(1);
    p->CheckBox1()->setValue(true); // "set timezone first": no zone yet
    ScriptedDialogs::clear();
    press(p->OVtz(25), {8, 8});
    ASSERT_TRUE(p->holdTZ);
    EXPECT_EQ(p->holdTZ->zone, 5.5f);
    EXPECT_EQ(p->holdTZ->code, "+5.5 = E'");
    // The box was ticked while no zone was held, so the choice has to read the box and not start
    // with daylight time off.
    EXPECT_TRUE(p->holdTZ->dst); // the box's tick goes with the chosen zone
    EXPECT_EQ(p->EFcode()->Text(), "+5.5 = E'");
    EXPECT_EQ(p->heldindex, 25);
    EXPECT_TRUE(p->STrecord()->isVisible());
    // The label hangs 5 to the right of and 14 below the corner of its oval: (413, 365) gives
    // (418, 379).
    EXPECT_EQ(topLeft(p->STrecord()), QPoint(418, 379));
    EXPECT_EQ(topLeft(p->STfile()).x(), -22); // still out of sight, as laid out

    press(p->OVtz(25), {8, 8});
    EXPECT_FALSE(p->holdTZ);
    // Pressing the held oval works as a switch: zone, index and label go, while the code field
    // keeps its text.
    EXPECT_EQ(p->heldindex, -99);
    EXPECT_FALSE(p->STrecord()->isVisible());
    EXPECT_EQ(p->EFcode()->Text(), "+5.5 = E'");
}

TEST_F(TimeZoneDrawerTest, AGivenZoneIsShownWithTheLabelOfItsTarget)
{
    host->holdTZ = zoneOf(9.5f, "CST", true);
    host->holdTZ->place = "Darwin";
    host->holdTZ->shift = 3;
    timezoneCC *p = open(1);
    // 9.5 is one of the half-hour zones, whose ovals 25 to 27 follow the whole hours.
    EXPECT_EQ(p->heldindex, 27);
    EXPECT_EQ(topLeft(p->STrecord()), QPoint(516, 379));
    EXPECT_TRUE(p->STrecord()->isVisible());
    EXPECT_FALSE(p->STfile()->isVisible());
    EXPECT_EQ(p->EFcode()->Text(), "CST");
    EXPECT_EQ(p->EFplace()->Text(), "Darwin");
    EXPECT_TRUE(p->CheckBox1()->Value());
    ASSERT_TRUE(p->holdTZ && p->givenTZ);
    // Host, held and given zone are three separate objects, so edits in the picker cannot reach
    // the host before "save". The copy does not take over the host's shift of 3.
    EXPECT_NE(p->holdTZ, host->holdTZ);
    EXPECT_NE(p->holdTZ, p->givenTZ);
    EXPECT_EQ(p->holdTZ->shift, 0.0f);
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());

    // The document's zone is opened while the drawer still shows the record's, so the one label
    // has to go as the other appears.
    App::File_tz = zoneOf(9.5f, "I'");
    p = open(0);
    EXPECT_EQ(topLeft(p->STfile()), QPoint(516, 379));
    EXPECT_TRUE(p->STfile()->isVisible());
    EXPECT_FALSE(p->STrecord()->isVisible());
    EXPECT_TRUE(p->isfile);
    // Still 1, the kind of the host, although the drawer was opened with 0; isfile tells the
    // document's zone from the record's.
    EXPECT_EQ(p->whichwindow, 1);
}

TEST_F(TimeZoneDrawerTest, AZoneWithNoOvalIsShownUnmarked)
{
    host->holdTZ = zoneOf(16, "far");
    timezoneCC *p = open(1);
    ASSERT_TRUE(p->holdTZ);
    EXPECT_EQ(p->holdTZ->zone, 16.0f);
    EXPECT_EQ(p->EFcode()->Text(), "far");
    EXPECT_EQ(p->heldindex, -99);
    // 16 + 12 gives 28, one past the last oval, 27. Nothing can be marked, so heldindex stays at
    // -99 while the zone itself is kept.
    EXPECT_EQ(p->givenindex, 28);
    EXPECT_FALSE(p->STrecord()->isVisible());
    EXPECT_FALSE(p->STfile()->isVisible());
}

TEST_F(TimeZoneDrawerTest, GetindexMapsZoneTextsToOvals)
{
    // Whole hours map to hour + 12, so -5 gives 7. The halves 5.5, 6.5 and 9.5 have ovals of their
    // own, and the other fractions fall to 0. From 13 on the sum runs into the half-hour ovals, as
    // 13 gives 25. An empty text counts as hour 0.
    const std::pair<const char *, int> cases[] = {
        {"-12", 0}, {"-5", 7}, {"0", 12}, {"12", 24}, {"5.5", 25}, {"6.5", 26}, {"9.5", 27},
        {"-3.5", 0}, {"3.5", 0}, {"5.75", 0}, {"5.25", 0}, {"13", 25}, {"14", 26}, {"15", 27}, {"16", 28}, {"", 12},
    };
    for (const auto &[text, index] : cases)
        EXPECT_EQ(Wtimezone::getindex(text), index) << text;
}

TEST_F(TimeZoneDrawerTest, CtrlPressPlacesTheMarkerAndCtrlAltRemovesIt)
{
    host->holdTZ = zoneOf(0, "Z");
    timezoneCC *p = open(1);
    press(p->Canvas1(), {100, 50}); // without Ctrl nothing happens
    // -150 is the position of a zone that never had a marker; a removed marker leaves -99 instead.
    EXPECT_EQ(p->holdTZ->mapX, -150);

    press(p->Canvas1(), {100, 50}, Qt::ControlModifier);
    // The press is in canvas coordinates and the marker in the drawer's: 100 + 10 - 5 is 105, and
    // 50 + 17 - 5 is 62, with the canvas at (10, 17).
    EXPECT_EQ(topLeft(p->O_place(0)), QPoint(105, 62));
    EXPECT_TRUE(p->O_place(0)->isVisible());
    EXPECT_EQ(p->holdTZ->mapX, 105);
    EXPECT_EQ(p->holdTZ->mapY, 62);

    // Each round places the marker again first, so the second combination also has a visible one
    // to remove. Shift works like Alt here.
    for (Qt::KeyboardModifiers removing : {Qt::ControlModifier | Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier}) {
        press(p->Canvas1(), {100, 50}, Qt::ControlModifier);
        press(p->Canvas1(), {30, 30}, removing);
        EXPECT_FALSE(p->O_place(0)->isVisible());
        EXPECT_EQ(p->holdTZ->mapX, -99);
        EXPECT_EQ(p->holdTZ->mapY, -99);
        // Removing hides the marker without moving it; only the zone's coordinates change. That is
        // how the next chosen zone can pick up 105 again.
        EXPECT_EQ(topLeft(p->O_place(0)), QPoint(105, 62));
    }
    // A zone chosen now takes the hidden marker's last place.
    press(p->OVtz(3), {8, 8});
    EXPECT_EQ(p->holdTZ->mapX, 105);
    EXPECT_FALSE(p->O_place(0)->isVisible());
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}

TEST_F(TimeZoneDrawerTest, WithoutAZoneEveryEditAsksForOneFirst)
{
    timezoneCC *p = open(1);
    ASSERT_FALSE(p->holdTZ);
    press(p->Canvas1(), {100, 50}, Qt::ControlModifier);
    EditorTest::typeText(p->EFplace(), "ab");
    EditorTest::typeText(p->EFcode(), "c");
    p->CheckBox1()->click();
    // One message for the map press, one for each of the letters a, b and c, and one for the box
    // make five.
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList(5, "set timezone first"));
    EXPECT_FALSE(p->holdTZ);
    EXPECT_FALSE(p->O_place(0)->isVisible());
    // The refusal does not undo the edit: the text and the tick stay in their controls, with no
    // zone to go to.
    EXPECT_EQ(p->EFplace()->Text(), "ab");
    EXPECT_TRUE(p->CheckBox1()->Value());
}

TEST_F(TimeZoneDrawerTest, SaveStagesTheZoneInTheHostWithOnePlusForDaylight)
{
    timezoneCC *p = open(1);
    press(p->OVtz(7), {8, 8});
    p->EFcode()->setText("EST");
    // Tab, return and line feed are taken out on saving, so the two words run together.
    p->EFplace()->setText("New\tYork\r\n");
    p->CheckBox1()->setValue(true);
    p->PushButton1()->click();
    ASSERT_TRUE(host->holdTZ);
    // Daylight time adds a "+" to the code that was typed, in the host's zone as well as on its
    // label.
    EXPECT_EQ(host->holdTZ->code, "EST+");
    EXPECT_EQ(host->holdTZ->place, "NewYork");
    EXPECT_EQ(host->holdTZ->zone, -5.0f);
    EXPECT_TRUE(host->holdTZ->dst);
    EXPECT_EQ(host->STtz->Text(), "EST+");
    EXPECT_FALSE(host->TZW);

    // Loaded back and saved again with DST still on: still one "+".
    p = open(1);
    EXPECT_EQ(p->EFcode()->Text(), "EST+");
    // The loaded code already ends in "+", so saving must not make it "EST++".
    p->PushButton1()->click();
    EXPECT_EQ(host->holdTZ->code, "EST+");
    EXPECT_EQ(host->STtz->Text(), "EST+");

    // No zone chosen stages none.
    p = open(1);
    // Opening marked oval 7 for the staged zone -5, so this press clears the zone and does not
    // choose it anew.
    press(p->OVtz(7), {8, 8}); // the held oval: cleared
    p->PushButton1()->click();
    EXPECT_FALSE(host->holdTZ);
    // The label goes back from "EST+" to the mark for no zone.
    EXPECT_EQ(host->STtz->Text(), "?");
    EXPECT_FALSE(App::File_tz);
}

TEST_F(TimeZoneDrawerTest, CancelAndCmdWCloseWithoutStoring)
{
    host->holdTZ = zoneOf(2, "B");
    // Compared as a pointer later: cancelling has to leave the very same object in the host, not
    // an equal copy.
    const auto before = host->holdTZ;
    timezoneCC *p = open(1);
    press(p->OVtz(20), {8, 8});
    p->PushButton2()->click();
    EXPECT_EQ(host->holdTZ, before);
    EXPECT_EQ(host->holdTZ->code, "B");
    EXPECT_FALSE(host->TZW);

    p = open(1);
    // A QPointer turns null when its object is deleted, so it can show that the closed drawer is
    // really gone.
    QPointer<Wtimezone> drawer = host->TZW;
    EditorTest::typeKey(drawer, Qt::Key_W, "w"); // "w" alone passes
    EXPECT_FALSE(drawer->isClosed());
    EditorTest::typeKey(drawer, Qt::Key_W, "w", Qt::ControlModifier);
    EXPECT_FALSE(host->TZW);
    // The host lets go of the drawer at once, but the deletion waits in the event queue, and no
    // event loop runs here to carry it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(drawer);
    // Opening again after the drawer went works on a fresh one.
    p = open(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->EFcode()->Text(), "B");
    // Closes the host with its drawer still open and then runs the waiting deletions, so a wrong
    // order of destruction would show up here.
    host->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TimeZoneDrawerTest, ADatabaseRecordIsReadOnlyOutsideTheEditableMode)
{
    host->kind = 3;
    host->holdTZ = zoneOf(1, "A");
    // The read-only mode comes first, so the second opening also shows that the controls are
    // released again.
    for (int mode : {0, 1}) {
        host->mode = mode;
        timezoneCC *p = open(3);
        const bool editable = mode == 1;
        EXPECT_EQ(p->EFcode()->ReadOnly(), !editable) << mode;
        EXPECT_EQ(p->EFplace()->ReadOnly(), !editable) << mode;
        EXPECT_EQ(p->PushButton1()->isEnabled(), editable) << mode;
        EXPECT_EQ(host->TZW->isdbeditable, editable) << mode;
        EXPECT_EQ(p->whichwindow, 3);
    }
    // A record without a zone leaves the picker as made.
    host->holdTZ.reset();
    host->mode = 0;
    timezoneCC *p = open(3);
    // Enabled although the mode is 0: with no zone to show, the read-only state is not applied.
    EXPECT_TRUE(p->PushButton1()->isEnabled());
    EXPECT_FALSE(p->holdTZ);
}

TEST_F(TimeZoneDrawerTest, ContextMenuMovesTheSameDrawerToAnotherSide)
{
    host->holdTZ = zoneOf(3, "C");
    timezoneCC *p = open(1);
    press(p->OVtz(4), {8, 8});
    Wtimezone *drawer = host->TZW;
    QStringList offered;
    const std::pair<int, int> choices[] = {{2, Window::EdgeBottom}, {0, Window::EdgeLeft}};
    for (const auto &[position, edge] : choices) {
        // The hook plays the user: it notes the items on offer and picks one by position. The
        // position is copied by name because a structured binding could not be captured directly
        // before C++20.
        MenuRenderer::setPopUpHook([&, position = position](MenuItem *base) {
            offered.clear();
            for (int i = 0; i < base->Count(); ++i)
                offered << base->Item(i)->Text();
            return base->Item(position);
        });
        drawer->showContextualMenuAt(20, 20);
        EXPECT_EQ(offered, (QStringList{"Left", "Right", "Bottom"}));
        EXPECT_EQ(drawer->drawerEdge(), edge);
        EXPECT_EQ(host->TZW, drawer);
        EXPECT_EQ(drawer->drawerHost(), host);
        EXPECT_TRUE(drawer->Visible());
        EXPECT_EQ(drawer->tz, p);
        // Oval 4 stands for -8 and was never saved, so its code shows that both moves keep the
        // picker and its unsaved choice.
        EXPECT_EQ(p->holdTZ->code, "-8 = U");
    }
    // The hook refers to local variables of this test and must not outlive them.
    MenuRenderer::setPopUpHook(nullptr);
}

TEST_F(TimeZoneDrawerTest, FileTimeZoneOpensTheDocumentZoneAtTheFrontEditor)
{
    App::File_tz = zoneOf(-5, "R");
    EXPECT_TRUE(App::_Filetimezone_Action());
    ASSERT_TRUE(host->TZW);
    // The drawer's own whichwindow keeps the 0 it was opened with, unlike the picker's, which
    // holds the kind of host.
    EXPECT_EQ(host->TZW->whichwindow, 0);
    EXPECT_TRUE(host->TZW->tz->STfile()->isVisible());
    EXPECT_EQ(host->TZW->tz->EFcode()->Text(), "R");

    host->kind = 3; // the database window is no editor
    // Closed first, so that a drawer found afterwards could only come from the second action. The
    // action still answers true when it opens none.
    host->closeTimeZoneDrawer();
    EXPECT_TRUE(App::_Filetimezone_Action());
    EXPECT_FALSE(host->TZW);
}

} // namespace
