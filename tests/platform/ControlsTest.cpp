// The layer's controls where they differ from Qt's widgets: limits that bind
// the user only, change events for changes made by code, radio groups kept
// by the layer, and calendar and time values Qt cannot hold.

#include "TestSupport.h"
#include "platform/CalendarControl.h"
#include "platform/Exceptions.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/TimeControl.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

// Sends just the press, with no release, straight to the target, so the target needs no focus.
// sendEvent delivers before it returns, which lets a test check the result on the next line and
// lets the event live on the stack. Qt's letter key codes are the upper-case ones, so 'd' goes out
// as key D with the text "d".
void typeChar(QWidget *target, QChar c)
{
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
}

TEST(TextFieldTest, LimitBindsTypingNotTextSetByCode)
{
    TextField field;
    int changes = 0;
    field.TextChange = [&] { ++changes; };
    field.setLimitText(5);
    field.setText("a name of twenty-two c");
    EXPECT_EQ(field.Text(), "a name of twenty-two c");
    EXPECT_EQ(changes, 1);
    // The text is 22 characters long, so this is its end; the typed x is refused because the text
    // is already over the limit of 5.
    field.setCursorPosition(22);
    typeChar(&field, 'x');
    EXPECT_EQ(field.Text(), "a name of twenty-two c");
    // Three characters leave room for two: d and e go in, and f would be the sixth.
    field.setText("abc");
    typeChar(&field, 'd');
    typeChar(&field, 'e');
    typeChar(&field, 'f');
    EXPECT_EQ(field.Text(), "abcde");
}

TEST(TextFieldTest, SelectionEventsFollowCodeToo)
{
    TextField field;
    int selChanges = 0;
    field.SelChange = [&] { ++selChanges; };
    field.setText("hello");
    // The number of events is left open; the test needs at least one from setText alone.
    EXPECT_GT(selChanges, 0);
    field.setSelStart(1);
    field.setSelLength(3);
    EXPECT_EQ(field.SelStart(), 1);
    EXPECT_EQ(field.SelLength(), 3);
    EXPECT_EQ(field.SelText(), "ell");
}

TEST(PopupMenuTest, RowsNeverSelectThemselvesAndCodeRaisesChange)
{
    PopupMenu menu;
    int changes = 0;
    menu.Change = [&] { ++changes; };
    menu.AddRow("one");
    menu.AddSeparator();
    menu.AddRow("two");
    // A plain QComboBox selects the first row added to it; here -1, no selection, must survive the
    // adding.
    EXPECT_EQ(menu.ListIndex(), -1);
    EXPECT_EQ(menu.ListCount(), 3);
    EXPECT_EQ(changes, 0);
    // The separator takes an index of its own, so "two" is row 2.
    menu.setListIndex(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(menu.Text(), "two");
    menu.setListIndex(2);
    EXPECT_EQ(changes, 1);
    // With three rows the highest index is 2; an index equal to the count already throws.
    EXPECT_THROW(menu.setListIndex(3), OutOfBoundsException);
    menu.DeleteAllRows();
    EXPECT_EQ(menu.ListIndex(), -1);
    EXPECT_EQ(changes, 1);
}

TEST(PopupMenuTest, TypedCharactersAreNotATypeAheadSearch)
{
    PopupMenu menu;
    for (const char *row : {"1", "2", "3"})
        menu.AddRow(row);
    menu.setListIndex(0);
    // A QComboBox would jump to the row starting with the typed character, here index 2.
    typeChar(&menu, '3');
    EXPECT_EQ(menu.ListIndex(), 0);
}

TEST(RadioButtonTest, CodeChangesRaiseActionAndKeepTheGroup)
{
    QWidget group;
    auto *a = new RadioButton("a", &group);
    auto *b = new RadioButton("b", &group);
    QStringList heard;
    a->Action = [&] { heard << QStringLiteral("a=%1").arg(a->Value()); };
    b->Action = [&] { heard << QStringLiteral("b=%1").arg(b->Value()); };
    a->setValue(true);
    b->setValue(true);
    // Turning b on first turns a off, and a's handler runs before b's. Each handler already reads
    // the new value.
    EXPECT_EQ(heard, (QStringList{"a=1", "a=0", "b=1"}));
    EXPECT_FALSE(a->Value());
    // Code may leave the group with no button on; switching b off does not bring a back.
    b->setValue(false);
    EXPECT_FALSE(a->Value());
    EXPECT_FALSE(b->Value());
    heard.clear();
    a->click();
    a->click();
    // The second click finds a already on, so it changes nothing and raises no event.
    EXPECT_EQ(heard, QStringList{"a=1"});
}

TEST(LabelTest, TextIsNeverRichText)
{
    Label label("<b>bold</b>");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.Text(), "<b>bold</b>");
    label.setText("one\rtwo");
    EXPECT_EQ(label.Text(), "one\ntwo");
}

TEST(TimeControlTest, ValuesAClockCannotShowAreKept)
{
    const struct { int h, m, s; const char *shown; } cases[] = {
        {24, 0, 0, "24:00:00"}, {9, 60, 0, "09:60:00"}, {-1, -1, -1, "--:--:--"}, {9, 5, 0, "09:05:00"},
    };
    for (const auto &c : cases) {
        TimeControl t;
        // The parts are set one at a time, so an odd value must survive the setters after it: 24
        // hours stays when the minutes arrive, and 60 minutes is not carried into the hour.
        t.setHours(c.h);
        t.setMinutes(c.m);
        t.setSeconds(c.s);
        EXPECT_EQ(t.Hours(), c.h);
        EXPECT_EQ(t.Minutes(), c.m);
        EXPECT_EQ(t.Seconds(), c.s);
        EXPECT_EQ(t.shownText(), c.shown);
    }
}

TEST(TimeControlTest, TheUsersChangeReplacesAHeldValue)
{
    TimeControl t;
    t.setHours(24);
    // Changing the inner editor takes the place of the user's edit. The held 24 must give way, or
    // Hours would still return it.
    t.editor()->setTime(QTime(10, 30, 0));
    EXPECT_EQ(t.Hours(), 10);
    EXPECT_EQ(t.Minutes(), 30);
    EXPECT_EQ(t.shownText(), "10:30:00");
}

// Digits typed into the time control go into a section whatever way the
// user came to it, and into the hours when no section is under the cursor.
TEST(TimeControlTest, TypedDigitsSetTheSectionTheUserCameTo)
{
    const struct {
        const char *way;
        int clickAtDigit; // the click's place in "00:00:00", counted in characters; -1: no click
        Qt::FocusReason reason;
        const char *typed;
        // Two digits fill a section and typing moves to the next: "1230" begun in the hours gives
        // 12:30:00, begun in the minutes 00:12:30.
        QTime expected;
    } cases[] = {
        {"a click on the hours", 0, Qt::MouseFocusReason, "1230", QTime(12, 30, 0)},
        {"a click on the minutes", 3, Qt::MouseFocusReason, "1230", QTime(0, 12, 30)},
        {"a click past the text", 40, Qt::MouseFocusReason, "1230", QTime(12, 30, 0)},
        {"focus back with its window", -1, Qt::ActiveWindowFocusReason, "1230", QTime(12, 30, 0)},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *t = new TimeControl(&window);
        t->resize(200, 24);
        auto *other = new TextField(&window);
        other->move(0, 40);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        // Focus starts elsewhere, so the control really gains it by the way under test.
        other->setFocus();
        auto *line = t->editor()->findChild<QLineEdit *>();
        ASSERT_NE(line, nullptr);
        if (c.clickAtDigit >= 0) {
            // The offset is measured in digit widths plus 3 pixels, to land inside a character and
            // not on its edge; 40 widths lie well past the eight characters shown.
            const QPoint at(line->fontMetrics().horizontalAdvance(QString(c.clickAtDigit, QLatin1Char('0'))) + 3,
                            line->height() / 2);
            TestSupport::pressAndRelease(line, at, at);
        } else {
            t->editor()->setFocus(c.reason);
        }
        for (const char *d = c.typed; *d; ++d)
            typeChar(t->editor(), QLatin1Char(*d));
        EXPECT_EQ(QTime(t->Hours(), t->Minutes(), t->Seconds()), c.expected) << c.way;
    }
}

TEST(CalendarControlTest, YearsBeyondQtComeBackAsSetOnAStandInGrid)
{
    // The grid year is 2000 plus the year's remainder modulo 400, taken as non-negative: 1999
    // leaves 399 and gives 2399, -44 leaves 356 and gives 2356. The Gregorian calendar repeats its
    // weekdays and leap years every 400 years, so the grid's days fall as in the true year.
    const struct { long long year; int standIn; const char *title; } cases[] = {
        {0, 2000, "Mar 0"}, {12'000'000, 2000, "Mar 12000000"}, {1999, 2399, "Mar 1999"}, {20000, 2000, "Mar 20000"},
        {-44, 2356, "Mar -44"},
    };
    for (const auto &c : cases) {
        CalendarControl cal;
        cal.setSelectedDate(Date(c.year, 3, 15));
        EXPECT_EQ(cal.SelectedDate().LongYear(), c.year);
        EXPECT_EQ(cal.grid()->selectedDate(), QDate(c.standIn, 3, 15)) << c.year;
        EXPECT_EQ(cal.shownMonthText(), c.title);
    }
}

TEST(CalendarControlTest, AClickMovesTheTrueDateAcrossMonthsAndYears)
{
    CalendarControl cal;
    cal.setSelectedDate(Date(12'000'000, 12, 31));
    // Year 12000000 is shown as 2000, so picking a day in 2001 moves the true year on by one, to
    // 12000001.
    cal.grid()->setSelectedDate(QDate(2001, 1, 1)); // a day of the next month shown in the grid
    const Date d = cal.SelectedDate();
    EXPECT_EQ(d.LongYear(), 12'000'001);
    EXPECT_EQ(d.Month(), 1);
    EXPECT_EQ(d.Day(), 1);
}

} // namespace
