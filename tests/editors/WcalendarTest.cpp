// The calendar picker with a fake opener in place of the editors: what it
// shows after waking, what "record" hands back, the goto-year label, and
// the ways of closing that write nothing.

#include "EditorTestSupport.h"
#include "editors/CalendarOpener.h"
#include "editors/Wcalendar.h"
#include "platform/CalendarControl.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"

#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

using EditorTest::typeKey;

namespace {

// Stands in for the event editor (source 1) or the span editor (source 2).
class FakeOpener : public Window, public CalendarOpener {
public:
    // Handed to the calendar by calendarSource; the two-date test sets it to 2 before waking the
    // calendar.
    int source = 1;
    // True plays an editor that is changing an existing record, which takes the default state away
    // from the record button.
    bool editing = false;
    QStringList written; // one entry per write-back: start, TAB, end

    int calendarSource() const override { return source; }
    bool saveEditVisible() const override { return editing; }
    // The tab is written even when end is empty, so a one-date entry ends in a tab, and the list's
    // size counts the write-backs.
    void takeCalendarDates(const QString &start, const QString &end) override { written << start + '\t' + end; }
};

class WcalendarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        opener = Window::Make<FakeOpener>();
        cal = Wcalendar::Instance();
    }
    void TearDown() override { EditorTest::closeAllWindows(); }

    // Numbers are not padded: 5 March 1999 gives 1999-3-5.
    static QString ymd(const Date &d) { return QStringLiteral("%1-%2-%3").arg(d.LongYear()).arg(d.Month()).arg(d.Day()); }

    FakeOpener *opener = nullptr;
    Wcalendar *cal = nullptr;
};

TEST_F(WcalendarTest, OneDateModeShowsTheDateAndRecordsItUnpadded)
{
    // The text holds year, month, day, hour, minute and second. Padding is accepted here but not
    // written back: 03 returns as 3 and 00 as 0.
    cal->wakeUp(1, false, "1999,03,05,09,05,00");
    EXPECT_EQ(ymd(cal->Calcon(0)->SelectedDate()), "1999-3-5");
    EXPECT_EQ(cal->EditField1(0)->Text(), "1999");
    EXPECT_EQ(cal->TimeC(0)->shownText(), "09:05:00");
    EXPECT_FALSE(cal->Calcon(1)->isEnabled());
    EXPECT_FALSE(cal->EditField1(1)->isEnabled());
    EXPECT_FALSE(cal->TimeC(1)->isEnabled());
    EXPECT_FALSE(cal->Calcon(0)->HideYearArrows());

    cal->PushButton1()->click();
    EXPECT_EQ(opener->written, QStringList{"1999,3,5,9,5,0\t"});
    EXPECT_TRUE(cal->isClosed());
}

TEST_F(WcalendarTest, RecordTakesTheTimeFromTheTimeControlAndTheDateFromTheCalendar)
{
    cal->wakeUp(1, false, "1999,03,05,09,05,00");
    // Only the hour is changed, so minute 5 and second 0 must survive from the waking text.
    cal->TimeC(0)->setHours(23);
    cal->EditField1(0)->setText("2005"); // not applied without the label
    cal->PushButton1_Action();
    EXPECT_EQ(opener->written, QStringList{"1999,3,5,23,5,0\t"});
}

TEST_F(WcalendarTest, YearsTheCalendarCannotShowComeBackUnchanged)
{
    // The last year does not fit in 32 bits. All four are leap years by the Gregorian rule, so 29
    // February exists in each, and hour 24 must come back as 24, not as 0 of the next day.
    for (const char *year : {"0", "20000", "12000000", "99999999996"}) {
        opener->written.clear();
        // Recording closes the calendar, so each pass asks Instance for one again instead of
        // keeping cal.
        Wcalendar *c = Wcalendar::Instance();
        c->wakeUp(1, false, QString::fromLatin1(year) + ",02,29,24,00,00");
        c->PushButton1_Action();
        const QString expected = QString::fromLatin1(year) + ",2,29,24,0,0\t";
        EXPECT_EQ(opener->written, QStringList{expected}) << year;
    }
}

TEST_F(WcalendarTest, GotoYearLabelMovesTheCalendarOnlyWhenReleasedInside)
{
    cal->wakeUp(1, false, "1999,03,05,09,05,00");
    cal->EditField1(0)->setText("2005");
    Label *label = cal->StaticText1();

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 5), QPointF(10, 5), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(label, &press);
    EXPECT_TRUE(label->Bold());
    // The events go straight to the label, so positions count from its own corner: x of -4 lies
    // just left of it and the release must be ignored.
    QMouseEvent outside(QEvent::MouseButtonRelease, QPointF(-4, 5), QPointF(-4, 5), Qt::LeftButton, {}, {});
    QApplication::sendEvent(label, &outside);
    EXPECT_EQ(ymd(cal->Calcon(0)->SelectedDate()), "1999-3-5");
    EXPECT_FALSE(label->Bold());

    QApplication::sendEvent(label, &press);
    QMouseEvent inside(QEvent::MouseButtonRelease, QPointF(10, 5), QPointF(10, 5), Qt::LeftButton, {}, {});
    QApplication::sendEvent(label, &inside);
    // Only the year moves; month 3 and day 5 stay.
    EXPECT_EQ(ymd(cal->Calcon(0)->SelectedDate()), "2005-3-5");

    // An empty text converts to 0 with toLongLong, so the empty field is expected to give year 0,
    // like "0".
    for (const char *year : {"0", "20000", ""}) {
        cal->EditField1(0)->setText(QString::fromLatin1(year));
        cal->StaticText1_MouseUp(10, 5);
        EXPECT_EQ(cal->Calcon(0)->SelectedDate().LongYear(), QString::fromLatin1(year).toLongLong()) << year;
    }
}

TEST_F(WcalendarTest, TwoDateModeCarriesEachColumnsTime)
{
    opener->source = 2;
    Wcalendar *c = Window::Make<Wcalendar>();
    c->wakeup(2, true, "1999,03,05,09,05,00", "2001,12,31,23,59,58");
    EXPECT_TRUE(c->Calcon(1)->isEnabled());
    EXPECT_EQ(ymd(c->Calcon(1)->SelectedDate()), "2001-12-31");
    EXPECT_EQ(c->EditField1(1)->Text(), "2001");
    c->TimeC(1)->setMinutes(1);
    c->EditField1(0)->setText("1998");
    c->EditField1(1)->setText("20000");
    // One release on the label applies the year fields of both columns.
    c->StaticText1_MouseUp(3, 3);
    c->PushButton1_Action();
    // The start takes 1998 and keeps its time. The end takes 20000 and minute 1 in place of 59,
    // while hour 23 and second 58 stay.
    EXPECT_EQ(opener->written, QStringList{"1998,3,5,9,5,0\t20000,12,31,23,1,58"});
}

TEST_F(WcalendarTest, RecordIsNotTheDefaultWhileAnExistingRecordIsEdited)
{
    opener->editing = true;
    cal->wakeUp(1, false, "1999,03,05,09,05,00");
    EXPECT_FALSE(cal->PushButton1()->isDefault());
    typeKey(cal, Qt::Key_Return, "\r");
    EXPECT_TRUE(opener->written.isEmpty());
    EXPECT_FALSE(cal->isClosed());

    opener->editing = false;
    // Waking the same window again asks the opener anew, so the button becomes the default once
    // editing is false.
    cal->wakeUp(1, false, "1999,03,05,09,05,00");
    EXPECT_TRUE(cal->PushButton1()->isDefault());
    typeKey(cal, Qt::Key_Return, "\r");
    EXPECT_EQ(opener->written.size(), 1);
}

TEST_F(WcalendarTest, CancelCloseBoxAndCloseKeysWriteNothing)
{
    const std::function<void(Wcalendar *)> closers[] = {
        [](Wcalendar *c) { c->PushButton2()->click(); },
        [](Wcalendar *c) { c->Close(); },
        [](Wcalendar *c) { typeKey(c, Qt::Key_W, "w", Qt::ControlModifier); },
        [](Wcalendar *c) { typeKey(c, Qt::Key_C, "c", Qt::ControlModifier | Qt::AltModifier); },
        [](Wcalendar *c) { typeKey(c, Qt::Key_Escape, QString(QChar(27))); },
        [](Wcalendar *c) { c->_filequit_Action(); },
    };
    int n = 0;
    for (const auto &close : closers) {
        // The closer before has closed its calendar, so every closer gets one newly woken; n tells
        // in a failure which closer it was, counted from 0.
        Wcalendar *c = Wcalendar::Instance();
        c->wakeUp(1, false, "1999,03,05,09,05,00");
        close(c);
        EXPECT_TRUE(c->isClosed()) << "closer " << n;
        EXPECT_TRUE(opener->written.isEmpty()) << "closer " << n;
        ++n;
    }
    Wcalendar *c = Wcalendar::Instance();
    typeKey(c, Qt::Key_C, "c", Qt::ControlModifier); // Cmd-C alone does not close
    EXPECT_FALSE(c->isClosed());
}

TEST_F(WcalendarTest, YearFieldsTakeDigitsTheLeftOneFourAtMost)
{
    cal->wakeup(2, true, "1,01,01,00,00,00", "1,01,01,00,00,00");
    for (int i : {0, 1}) {
        // Waking filled in year 1, which would otherwise stand before the typed digits.
        cal->EditField1(i)->setText(QString());
        EditorTest::typeText(cal->EditField1(i), "12a-34567");
    }
    // The letter and the dash are dropped, leaving 1234567, and the left field stops after four
    // digits. The limit holds for typing: setText puts 20000 into the same field in the label
    // test.
    EXPECT_EQ(cal->EditField1(0)->Text(), "1234");
    EXPECT_EQ(cal->EditField1(1)->Text(), "1234567");
}

} // namespace
