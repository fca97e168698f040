// New records from a timeline window: the event editor at the readout's
// date, the span editor between the tape's ends.

#include "TimelineFixture.h"

#include "editors/DateInputCC.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "model/ParametersModule_hooks.h"
#include "platform/Placard.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ScrollBar.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// What a date box shows: "year era month-row day-row hh:mm:ss".
QString shown(const DateInputCC &box)
{
    return QStringLiteral("%1 %2 %3 %4 %5:%6:%7")
        .arg(box.EFyear()->Text(), box.RBbc()->Value() ? QStringLiteral("BC") : QStringLiteral("AD"))
        .arg(box.PMmonths()->ListIndex())
        .arg(box.PMday()->ListIndex())
        .arg(box.TC1()->Hours(), 2, 10, QLatin1Char('0'))
        .arg(box.TC1()->Minutes(), 2, 10, QLatin1Char('0'))
        .arg(box.TC1()->Seconds(), 2, 10, QLatin1Char('0'));
}

bool shownAndEnabled(const QWidget *w)
{
    return !w->isHidden() && w->isEnabled();
}

} // namespace

class NewRecords : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        openFixtureDocument(); // "main: f.zorv" over the extent, unit days
    }
    void TearDown() override
    {
        ParametersModule::setSecondsToDateStringFailureHook(nullptr);
        TimelineFixture::TearDown();
    }
    NewTimelineW &win() { return main(); }
    Window1 &events() { return *Window1::Instance(); }
    Window2 &spans() { return *Window2::Instance(); }
    int axisY() { return win().eventplacement + 5; }
    // The menu command's tape from canvas x0 to x1.
    void menuTape(int x0, int x1)
    {
        win()._tapeMeasureMenuItem_Action();
        ASSERT_TRUE(win().CLine_MouseDown(x0, axisY()));
        win().CLine_MouseDrag(x1, axisY());
        win().CLine_MouseUp(x1, axisY());
        ASSERT_FALSE(win().EditField2->isHidden());
    }
    // An editor in the middle of an edit, with a date of its own.
    void editorEditing()
    {
        Window1 &e = events();
        e.setEditMode();
        e.EditField2()->setText(QStringLiteral("old name"));
        e.EditField3()->setText(QStringLiteral("old text"));
        NewTimelineW::filldatebox(*e.datebox, QStringLiteral("1999,06,20,01,02,03"));
    }
};

TEST_F(NewRecords, AnEventTakesTheLineReadoutsDateAndTheEditorTurnsToANewRecord)
{
    struct Case {
        const char *readout;
        const char *box;
    } cases[] = {
        {"-44,03,15,12,30,05", "44 BC 2 14 12:30:05"},
        {"0,07,04,00,00,00", "0 AD 6 3 00:00:00"},
        {"1850,00,00,23,59,59", "1850 AD 0 0 23:59:59"},
    };
    for (const Case &c : cases) {
        editorEditing();
        win().a1HoldString = QString::fromLatin1(c.readout);
        win().PlacardLineplot->show();
        EXPECT_FALSE(win()._newevent_Action());
        Window1 &e = events();
        EXPECT_EQ(shown(*e.datebox), QString::fromLatin1(c.box)) << c.readout;
        EXPECT_TRUE(e.EditField2()->Text().isEmpty());
        EXPECT_TRUE(e.EditField3()->Text().isEmpty());
        EXPECT_TRUE(shownAndEnabled(e.record()) && shownAndEnabled(e.done()));
        EXPECT_TRUE(e.saveEdit()->isHidden() && !e.saveEdit()->isEnabled());
        EXPECT_TRUE(e.delete_()->isHidden() && !e.delete_()->isEnabled());
        EXPECT_TRUE(e.Visible());
    }
}

// A readout counts only in its own view: the clock's shown readout dates
// the event there, and one left over from the other view dates nothing.
TEST_F(NewRecords, OnlyTheReadoutOfTheViewShownDatesTheEvent)
{
    const QString kept = QStringLiteral("1999 AD 5 19 01:02:03");
    win().a1HoldString = QStringLiteral("2001,02,01,00,00,00");
    win().circledatestring = QStringLiteral("2001,03,10,06,00,00");
    struct Case {
        const char *what;
        bool line, linePlacard, clockPlacard;
        QString box;
    } cases[] = {
        {"no readout", true, false, false, kept},
        {"line readout", true, true, false, QStringLiteral("2001 AD 1 0 00:00:00")},
        {"line placard in the clock view", false, true, false, kept},
        {"clock readout", false, false, true, QStringLiteral("2001 AD 2 9 06:00:00")},
        {"clock placard in the line view", true, false, true, kept},
    };
    for (const Case &c : cases) {
        editorEditing();
        win().z1isALine = c.line;
        win().PlacardLineplot->setVisible(c.linePlacard);
        win().placardCirclePlot->setVisible(c.clockPlacard);
        win()._newevent_Action();
        EXPECT_EQ(shown(*events().datebox), c.box) << c.what;
    }
}

TEST_F(NewRecords, APressOnTheAxisThenTheMenuCommandDatesTheEventThere)
{
    ASSERT_TRUE(win().CLine_MouseDown(64, axisY()));
    ASSERT_FALSE(win().PlacardLineplot->isHidden());
    MenuDispatcher::choose(newevent());
    EXPECT_EQ(shown(*events().datebox), QStringLiteral("2001 AD 0 5 03:38:10"));
}

TEST_F(NewRecords, ASpanTakesTheTapesEnds)
{
    menuTape(64, 131);
    EXPECT_FALSE(win()._newinterval_Action());
    Window2 &s = spans();
    EXPECT_EQ(shown(*s.datebox1), QStringLiteral("2001 AD 0 5 03:38:10"));
    EXPECT_EQ(shown(*s.datebox2), QStringLiteral("2001 AD 0 15 07:16:21"));
    EXPECT_TRUE(shownAndEnabled(s.srecord()) && shownAndEnabled(s.sdone()));
    EXPECT_TRUE(s.ssaveedit()->isHidden() && s.sdelete()->isHidden());
    EXPECT_TRUE(s.Visible());
}

// The tape's ends are picture positions: scrolling the stretched line
// does not shift the dates.
TEST_F(NewRecords, AStretchedScrolledTapeGivesTheDatesUnderItsEnds)
{
    win()._stretchLineX1_Action(1);
    win().ScrollBar1->setValue(200);
    ASSERT_EQ(win().Lineleft, -200);
    ASSERT_EQ(win().dateAtX(264), QStringLiteral("2001,01,17,21,00,00"));
    ASSERT_EQ(win().dateAtX(331), QStringLiteral("2001,01,22,16,57,41"));
    menuTape(64, 131);
    win()._newinterval_Action();
    EXPECT_EQ(shown(*spans().datebox1), QStringLiteral("2001 AD 0 16 21:00:00"));
    EXPECT_EQ(shown(*spans().datebox2), QStringLiteral("2001 AD 0 21 16:57:41"));
}

TEST_F(NewRecords, WithoutATapeBothDatesAreEmpty)
{
    Window2 &s = spans();
    NewTimelineW::filldatebox(*s.datebox1, QStringLiteral("-5,02,03,04,05,06"));
    win()._newinterval_Action();
    EXPECT_EQ(shown(*s.datebox1), QStringLiteral(" AD 0 0 00:00:00"));
    EXPECT_EQ(shown(*s.datebox2), QStringLiteral(" AD 0 0 00:00:00"));
}

// A conversion that fails leaves its box alone instead of filling it with
// what "error" would make of it.
TEST_F(NewRecords, ATapeEndWithoutADateLeavesItsBox)
{
    menuTape(64, 131);
    Window2 &s = spans();
    NewTimelineW::filldatebox(*s.datebox1, QStringLiteral("1999,06,20,01,02,03"));
    NewTimelineW::filldatebox(*s.datebox2, QStringLiteral("1999,06,20,01,02,03"));
    // Only the start's date (34 pixels' worth after the axis's start) fails.
    const ExtFloat axisStart = ParametersModule::GetSeconds(win().z1Boundarylow);
    ParametersModule::setSecondsToDateStringFailureHook(
        [axisStart](const ExtFloat &v) { return (v - axisStart).ToDouble() < 500000; });
    win()._newinterval_Action();
    EXPECT_EQ(shown(*s.datebox1), QStringLiteral("1999 AD 5 19 01:02:03"));
    EXPECT_EQ(shown(*s.datebox2), QStringLiteral("2001 AD 0 15 07:16:21"));
}
