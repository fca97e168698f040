// Stamping the record panel and the selected stamp's commands: the box a
// stamp takes, the refusal of a stamp inside another, its colour, reload,
// frame, colour picker and the erase sheet.

#include "TimelineFixture.h"

#include "app/Menu.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/MenuDispatcher.h"
#include "platform/Picture.h"
#include "platform/TextArea.h"
#include "timeline/Werasestamp.h"
#include "timeline/stamp.h"

#include <QTextCursor>

using namespace RecordsModule;

namespace {

class StampCommands : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        buildMain();
        NewTimelineW &w = main();
        w.Show();
        // The panel shows drawn event 1, which is red.
        w.EditField1->setText(QStringLiteral("E1\r2001-01-01\rthe first event"));
        w.EditField1->setGeometry(106, 180, 200, 80);
        w.EditField1->show();
        w.Lineleft = 0;
        w.eHeight = 30;
        w.mytype = QStringLiteral("E");
        w.myRecord = 1;
        colours = Ecolor;
        Ecolor[std::size_t(w.etoprint[1])] = RGB(255, 0, 0);
    }
    void TearDown() override
    {
        Ecolor = colours; // the next test's events have their own colours
        Window::setModalHook(nullptr);
        TimelineFixture::TearDown();
    }
    // The colour of the panel's first character.
    static Color panelColour(NewTimelineW &w)
    {
        QTextCursor c(w.EditField1->document());
        c.setPosition(1);
        return c.charFormat().foreground().color();
    }
    // Answers the erase sheet the next time it shows.
    static void answerSheet(void (*answer)(Werasestamp &))
    {
        Window::setModalHook([answer](Window *modal) {
            auto *sheet = dynamic_cast<Werasestamp *>(modal);
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->StaticText1->Text(), QStringLiteral("Erase this stamp?"));
            answer(*sheet);
        });
    }

private:
    std::vector<Color> colours; // the events' colours before the test
};

std::shared_ptr<stamp> commandStamp(int left, const QString &text = QStringLiteral("s"))
{
    return std::make_shared<stamp>(left, 10, left + 60, 50, -1, -1, false, text, false, QString(), 12, 1, 60, 40,
                                   RGB(0, 0, 0), false, 1);
}

} // namespace

TEST_F(StampCommands, StampingFixesThePanelInItsRecordsColour)
{
    NewTimelineW &w = main();
    MenuDispatcher::choose(deref(App::MenuBar()).Lookup(QStringLiteral("PopUpBoxStamp")));
    ASSERT_EQ(w.StampcountL, 1);
    const stamp &s = *w.StampsL[0];
    EXPECT_EQ(s.box, Rect(106, 150, 290, 230));
    EXPECT_EQ(s.mywidth, 184);
    EXPECT_EQ(s.myheight, 80);
    EXPECT_EQ(s.mycolor, RGB(255, 0, 0));
    EXPECT_EQ(s.magnification, w.imageMultiply);
    EXPECT_TRUE(s.frame); // the settings window's box is on
    EXPECT_TRUE(s.mytext.startsWith(QStringLiteral("E1")));
    EXPECT_EQ(panelColour(w), RGB(0, 0, 0));
    w.drawbuffer->graphics().end();
    EXPECT_EQ(w.drawbuffer->Pixel(106, 150), RGB(255, 0, 0)); // the frame's corner
    EXPECT_EQ(w.StampcountC, 0);
}

// Only a box wholly inside a stamp of the same view is refused (edges
// included), also a stamp not drawn at the present stretch.
TEST_F(StampCommands, AStampInsideAnotherIsRefused)
{
    NewTimelineW &w = main();
    w._popUpBoxStamp_Action();
    w.StampsL[0]->magnification = 2;
    struct Case {
        int left, top, width, height;
        bool refused;
    } cases[] = {{106, 180, 200, 80, true},  {110, 185, 150, 60, true}, {105, 180, 200, 80, false},
                 {106, 181, 200, 80, false}, {90, 170, 240, 100, false}};
    for (const Case &c : cases) {
        const int before = w.StampcountL;
        ScriptedDialogs::clear();
        w.EditField1->setGeometry(c.left, c.top, c.width, c.height);
        w._popUpBoxStamp_Action();
        EXPECT_EQ(ScriptedDialogs::lastMessage() == QStringLiteral("No OverLaping Stamps"), c.refused) << c.left;
        EXPECT_EQ(w.StampcountL, before + (c.refused ? 0 : 1)) << c.left;
    }
    // The clock view has a list of its own; its box is offset by the clock
    // picture's scroll.
    w.z1isALine = false;
    w.cbufferLeft = 5;
    w.cbuffertop = 7;
    w.clockeventflag = true;
    w.EditField1->setGeometry(106, 180, 200, 80);
    w._popUpBoxStamp_Action();
    ASSERT_EQ(w.StampcountC, 1);
    EXPECT_EQ(w.StampsC[0]->box, Rect(111, 187, 295, 267));
    EXPECT_EQ(w.StampsC[0]->magnification, -1);
    EXPECT_TRUE(w.StampsC[0]->circleisangled);
}

TEST_F(StampCommands, CommandClickOnThePanelStampsIt)
{
    NewTimelineW &w = main();
    holdModifiers(Qt::ControlModifier);
    EXPECT_TRUE(w.EditField1_MouseDown(190, 10)); // the scroll-bar strip starts at 188
    EXPECT_EQ(w.StampcountL, 0);
    EXPECT_TRUE(w.EditField1_MouseDown(20, 10));
    holdModifiers(Qt::NoModifier);
    EXPECT_EQ(w.StampcountL, 1);
    EXPECT_FALSE(w.EditField1->isEnabled());
}

// Reload brings the stamp back into the panel, which takes the stamp's
// block size; stamped again, it keeps the stamp's colour.
TEST_F(StampCommands, ReloadGivesThePanelTheStampBack)
{
    NewTimelineW &w = main();
    w._popUpBoxStamp_Action();
    w.stampSelect(true, 0);
    EXPECT_TRUE(w.EditField1->isHidden());
    MenuDispatcher::choose(Stampsreload());
    EXPECT_FALSE(w.EditField1->isHidden());
    EXPECT_EQ(w.EditField1->width(), 184);
    EXPECT_EQ(w.EditField1->height(), 80);
    EXPECT_EQ(w.mytype, QStringLiteral("R"));
    EXPECT_EQ(w.EditField1->toPlainText(), w.StampsL[0]->mytext);
    EXPECT_TRUE(w.stampisselected);
    w.EditField1->move(20, 40);
    w._popUpBoxStamp_Action();
    ASSERT_EQ(w.StampcountL, 2);
    EXPECT_EQ(w.StampsL[1]->mycolor, RGB(255, 0, 0));
    EXPECT_EQ(w.StampsL[1]->mywidth, 168);
}

TEST_F(StampCommands, DrawBoxAndColourChangeOnlyTheSelectedStamp)
{
    NewTimelineW &w = main();
    w.stampAdd(true, commandStamp(10));
    w.stampAdd(true, commandStamp(100));
    w.stampSelect(true, 1);
    MenuDispatcher::choose(Mstampsbox());
    EXPECT_TRUE(w.StampsL[1]->frame);
    w.drawbuffer->graphics().end();
    EXPECT_EQ(w.drawbuffer->Pixel(100, 10), RGB(0, 0, 0)); // redrawn with its frame
    w._Mstampsbox_Action();
    EXPECT_FALSE(w.StampsL[1]->frame);
    EXPECT_FALSE(w.StampsL[0]->frame);

    ScriptedDialogs::answerCancel();
    w._stampscolor_Action();
    EXPECT_EQ(w.StampsL[1]->mycolor, RGB(0, 0, 0));
    ScriptedDialogs::answerColor(RGB(0, 128, 0));
    w._stampscolor_Action();
    EXPECT_EQ(ScriptedDialogs::shown().last().message, QStringLiteral("Stamp Color"));
    EXPECT_EQ(w.StampsL[1]->mycolor, RGB(0, 128, 0));
    EXPECT_EQ(w.StampsL[0]->mycolor, RGB(0, 0, 0));
    EXPECT_TRUE(w.stampisselected);
}

// Only "Yes" pressed in this showing erases: an answer left from an earlier
// showing does not count when the sheet was closed by Quit.
TEST_F(StampCommands, EraseAsksAndClosesTheGap)
{
    NewTimelineW &w = main();
    for (int left : {10, 100, 200})
        w.stampAdd(true, commandStamp(left, QString::number(left)));
    w.stampAdd(false, commandStamp(10));
    struct Case {
        const char *what;
        void (*answer)(Werasestamp &);
        bool erased;
    } cases[] = {
        {"cancel", [](Werasestamp &s) { s.PushButton2_Action(); }, false},
        {"quit", [](Werasestamp &s) { EXPECT_FALSE(s._filequit_Action()); }, false},
        {"yes", [](Werasestamp &s) { s.PushButton1_Action(); }, true},
    };
    for (const Case &c : cases) {
        w.stampSelect(true, 0);
        w.Stamps_doErase = true;
        answerSheet(c.answer);
        MenuDispatcher::choose(Stampserase());
        EXPECT_EQ(w.StampcountL, c.erased ? 2 : 3) << c.what;
        EXPECT_EQ(w.stampisselected, !c.erased) << c.what;
    }
    EXPECT_EQ(w.StampsL[0]->mytext, QStringLiteral("100"));
    EXPECT_EQ(w.StampsL[1]->mytext, QStringLiteral("200"));
    EXPECT_EQ(w.StampcountC, 1);
    w.drawbuffer->graphics().end();
    EXPECT_EQ(w.drawbuffer->Pixel(12, 20), RGB(255, 255, 255)); // the erased stamp is gone from the overlay
}

TEST_F(StampCommands, EditAndMoveModesOfThePanel)
{
    NewTimelineW &w = main();
    MenuDispatcher::choose(PopUpBoxEditMe());
    EXPECT_TRUE(w.POPuPisEdit);
    EXPECT_TRUE(w.EditField1->isEnabled());
    w.Event_EnableMenuItems();
    EXPECT_TRUE(PopUpBoxEditMe()->Checked());
    MenuDispatcher::choose(PopUpBoxMoveMe());
    EXPECT_FALSE(w.POPuPisEdit);
    EXPECT_FALSE(w.EditField1->isEnabled());
}

// Stamps come back when the view they were made in does: stretching and
// angled events redraw the overlay.
TEST_F(StampCommands, ViewSwitchesRedrawTheStampsOfTheirState)
{
    NewTimelineW &w = main();
    auto s = commandStamp(100);
    s->frame = true;
    s->magnification = 2;
    w.stampAdd(true, s);
    auto framed = [&w] {
        w.drawbuffer->graphics().end();
        return w.drawbuffer->Pixel(100, 10) == RGB(0, 0, 0);
    };
    w._stretchLineX1_Action(1);
    EXPECT_TRUE(framed());
    w._stretchLineX1_Action(0);
    EXPECT_FALSE(framed());
}
