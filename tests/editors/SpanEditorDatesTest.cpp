// The span editor's date commands: dates in pasted or dropped text, quick
// entry, the calendar, the clock, switching, zero time, and durations added
// to the start or taken from the end.

#include "SpanEditorFixture.h"

#include "editors/Wcalendar.h"
#include "model/testwindow.h"
#include "platform/Clipboard.h"
#include "platform/ListBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace RecordsModule;

namespace {

// Runs the date commands on the span editor's two boxes, where datebox1 is the start and datebox2
// the end, and compares the text each box then shows. Every test begins with 1 AD in the start and
// 2 AD in the end, so a box that a command should have left alone is easy to tell. The helpers
// feed a command by its three ways in: the clipboard and a key, a quick field losing focus, and
// the duration list, which is modal and is answered by a hook set beforehand.
class SpanEditorDates : public SpanEditorFixture {
protected:
    void SetUp() override
    {
        // The base goes first, since setDates() needs the editor it prepares.
        SpanEditorFixture::SetUp();
        setDates("1,01,01,00,00,00", "2,01,01,00,00,00");
    }

    // The text on the clipboard, then Date Paste's key typed in the editor.
    void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        // The key is sent to the native window, and windowHandle() is null until one exists, so
        // the editor has to be shown before the first paste.
        if (!editor->Visible())
            editor->Show();
        QTest::keyClick(editor->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    }

    // Calls the focus handler directly, so no real focus is needed. The label's text is the order
    // in which the field is read. Parts missing from the text keep what the box had, so calls in a
    // row build on each other.
    QString quick(const QString &order, const QString &text)
    {
        editor->StaticText13()->setText(order);
        editor->EFQ1()->setText(text);
        editor->EFQ1_LostFocus();
        return shown(editor->datebox1);
    }

    // Runs a duration command as if the list handed over duration (an
    // empty duration: the list closed by its close box).
    void withDuration(bool add, const QString &duration)
    {
        // The hook runs while the list is open and leaves the choice where the command looks for
        // it afterwards: the flag durationpic and the string durationtime. With an empty duration
        // it touches neither and only hides the list.
        Window::setModalHook([this, duration](Window *w) {
            if (!duration.isEmpty()) {
                editor->durationpic = 1;
                editor->durationtime = duration;
            }
            w->Hide();
        });
        add ? editor->_AddIntervaltostart_Action() : editor->_AddIntervalfromEnd_Action();
        // Removed at once, so that a later modal window in the same test is not answered with this
        // duration.
        Window::setModalHook(nullptr);
    }
};

} // namespace

// ---- Pasted and dropped text ------------------------------------------------------------

TEST_F(SpanEditorDates, TwoDatesFillBothBoxesInTimeOrder)
{
    // The order comes from time, not from the text: 200 BC goes before 100 BC although its number
    // is larger, and an era belongs to its own date, so "150 BC until June 7, 120" ends in AD. The
    // slashed form differs from the written one in its short years: 80 there becomes 1980, while
    // "March 1, 50" stays 50.
    const struct {
        const char *text;
        const char *start;
        const char *end;
    } cases[] = {
        {"From March 5, 1999 to June 7, 2001", "1999 AD 3/5 0:0:0", "2001 AD 6/7 0:0:0"},
        {"From June 7, 2001 to March 5, 1999", "1999 AD 3/5 0:0:0", "2001 AD 6/7 0:0:0"},
        {"March 5, 200 BC until June 7, 100 BC", "200 BC 3/5 0:0:0", "100 BC 6/7 0:0:0"},
        {"June 7, 100 BC until March 5, 200 BC", "200 BC 3/5 0:0:0", "100 BC 6/7 0:0:0"},
        {"March 5, 150 BC until June 7, 120", "150 BC 3/5 0:0:0", "120 AD 6/7 0:0:0"},
        // Years of one or two digits are the years the boxes show, not 19xx.
        {"March 1, 50 BC to March 1, 100 BC", "100 BC 3/1 0:0:0", "50 BC 3/1 0:0:0"},
        {"March 1, 100 BC to March 1, 50 BC", "100 BC 3/1 0:0:0", "50 BC 3/1 0:0:0"},
        {"March 1, 50 to March 1, 100", "50 AD 3/1 0:0:0", "100 AD 3/1 0:0:0"},
        {"March 1, 100 to March 1, 50", "50 AD 3/1 0:0:0", "100 AD 3/1 0:0:0"},
        {"June 7, 5 to March 5, 1999", "05 AD 6/7 0:0:0", "1999 AD 3/5 0:0:0"},
        {"5/6/80 to 1/2/1975", "1975 AD 1/2 0:0:0", "1980 AD 5/6 0:0:0"},
    };
    for (const auto &c : cases) {
        paste(c.text);
        EXPECT_EQ(shown(editor->datebox1), c.start) << c.text;
        EXPECT_EQ(shown(editor->datebox2), c.end) << c.text;
    }
}

TEST_F(SpanEditorDates, OneDateGoesToTheBoxTheLastDropChose)
{
    QMimeData drop;
    drop.setText("on June 7, 2001 at noon");
    // The height of the drop picks the box: 150 falls to the end and 40 to the start. The other
    // box must keep its date, as a single date says nothing about it.
    editor->Event_DropObject(&drop, 10, 150);
    EXPECT_EQ(shown(editor->datebox1), "1 AD 1/1 0:0:0");
    EXPECT_EQ(shown(editor->datebox2), "2001 AD 6/7 0:0:0");
    editor->Event_DropObject(&drop, 10, 40);
    EXPECT_EQ(shown(editor->datebox1), "2001 AD 6/7 0:0:0");
}

TEST_F(SpanEditorDates, TextWithoutADateSaysSoAndLeavesTheBoxes)
{
    // The first try goes through the key and the second through the handler with an empty
    // clipboard. Each leaves one message, so the list holds the same text twice.
    paste("nothing to see here");
    QGuiApplication::clipboard()->clear(); // greys Date Paste: only its handler is left to ask
    editor->_EditDatePaste_Action();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"No date could be found.", "No date could be found."}));
    EXPECT_EQ(shown(editor->datebox1), "1 AD 1/1 0:0:0");
    EXPECT_EQ(shown(editor->datebox2), "2 AD 1/1 0:0:0");
}

// ---- Quick entry -------------------------------------------------------------------------

TEST_F(SpanEditorDates, QuickEntryReadsTheLabelsOrder)
{
    const QString mdy = "m/d/y h:m:s";
    // The rows depend on their order. 10:30 pm gives 22:30, which the next entry keeps because it
    // has no time; "12:15 am" then changes only the time, to 0:15, and that stays to the end. A
    // trailing b means BC, and a month or day of 0 becomes 1.
    EXPECT_EQ(quick(mdy, "12/25/1980 10:30 pm"), "1980 AD 12/25 22:30:0");
    EXPECT_EQ(quick(mdy, "5/6/200 b"), "200 BC 5/6 22:30:0");
    EXPECT_EQ(quick(mdy, "12:15 am"), "200 BC 5/6 0:15:0");
    EXPECT_EQ(quick(mdy, "0/0/1980"), "1980 AD 1/1 0:15:0");
    EXPECT_EQ(quick(mdy, "13/45/1980"), "1980 AD 1/1 0:15:0"); // no such date: nothing changes
    EXPECT_EQ(quick("y/m/d h:m:s", "1980/5/6"), "1980 AD 5/6 0:15:0");
    EXPECT_EQ(shown(editor->datebox2), "2 AD 1/1 0:0:0"); // the start's field fills only the start

    // Both quick fields read their order from this one label.
    editor->StaticText13()->setText(mdy);
    editor->EFQ2()->setText("7/4/1776");
    editor->EFQ2_LostFocus();
    EXPECT_EQ(shown(editor->datebox2), "1776 AD 7/4 0:0:0");
}

TEST_F(SpanEditorDates, TextInputShowsTheQuickFieldsAndTabPassesToTheEndField)
{
    editor->Show();
    editor->_RecordOptionsTextInput_Action();
    EXPECT_TRUE(editor->cbquick);
    for (QWidget *w : std::initializer_list<QWidget *>{editor->EFQ1(), editor->EFQ2(), editor->StaticText13()})
        EXPECT_TRUE(!w->isHidden() && w->isEnabled());
    editor->activateWindow();
    // Tab is tried from the end's field, the second of the two quick fields, from where it has to
    // leave for the name.
    editor->EFQ2()->setFocus();
    QCoreApplication::processEvents();
    EditorTest::typeKey(editor->EFQ2(), Qt::Key_Tab, "\t");
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->EditField2()->hasFocus());
    EditorTest::typeKey(editor->EditField2(), Qt::Key_Backtab, "\t", Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->EFQ2()->hasFocus());
    editor->_RecordOptionsTextInput_Action();
    EXPECT_TRUE(editor->EFQ1()->isHidden());
}

// ---- Calendar, clock, switching, zero time ---------------------------------------------

TEST_F(SpanEditorDates, TheCalendarGetsTheDatesWithoutLeadingZeros)
{
    setDates("42,03,05,07,04,09", "1999,03,05,07,04,09");
    // The zeros are typed into the box itself, since the command must tidy what the user sees as
    // well as what it hands to the calendar.
    editor->datebox1->EFyear()->setText("00042");
    editor->_editcalendar_Action();
    EXPECT_EQ(editor->datebox1->EFyear()->Text(), "42");
    Wcalendar *calendar = Wcalendar::Find();
    ASSERT_TRUE(calendar);
    // Index 0 is the calendar's start year and index 1 its end year.
    EXPECT_EQ(calendar->EditField1(0)->Text(), "42");
    EXPECT_EQ(calendar->EditField1(1)->Text(), "1999");
    calendar->Close();
}

TEST_F(SpanEditorDates, TheClockSwitchingAndZeroTime)
{
    // A fixed present, so that the start date command gives a result that can be compared to the
    // second.
    Date::setNowForTests(Date(2009, 3, 5, 7, 4, 9));
    setDates("-44,03,15,23,59,59", "2000,12,31,23,59,59");
    // The era has to travel with the date: after one switch the BC date is in the end box, and
    // after two everything is back in place.
    editor->_RecordOptionsSwitchDates_Action();
    EXPECT_EQ(shown(editor->datebox1), "2000 AD 12/31 23:59:59");
    EXPECT_EQ(shown(editor->datebox2), "44 BC 3/15 23:59:59");
    editor->_RecordOptionsSwitchDates_Action();
    EXPECT_EQ(shown(editor->datebox1), "44 BC 3/15 23:59:59");
    EXPECT_EQ(shown(editor->datebox2), "2000 AD 12/31 23:59:59");

    editor->_RecordOptionsZeroSeconds_Action();
    EXPECT_EQ(shown(editor->datebox1), "44 BC 3/15 0:0:0");
    EXPECT_EQ(shown(editor->datebox2), "2000 AD 12/31 0:0:0");

    editor->_MacDatestartdate_Action(); // the present is AD
    EXPECT_EQ(shown(editor->datebox1), "2009 AD 3/5 7:4:9");
    EXPECT_EQ(shown(editor->datebox2), "2000 AD 12/31 0:0:0");
}

// ---- Durations ---------------------------------------------------------------------------

TEST_F(SpanEditorDates, TheDurationListKeysEachSpanInStartOrder)
{
    // Stored with the later span first, so the order of the rows shows that the list sorts by
    // start.
    addSpan("2000,01,15,00,00,00", "2000,03,10,12,30,00", "worked");
    addSpan("1990,01,01,00,00,00", "1991,01,01,00,00,00", "year");
    editor->dothedurations();
    const ListBox *list = testwindow::Instance()->ListBox1();
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->Cell(0, 0), "year");
    EXPECT_EQ(list->Cell(0, 2), "00001");
    EXPECT_EQ(list->Cell(0, 3), "000000001,00,0000000,00,00,00");
    EXPECT_EQ(list->Cell(1, 1), "0yrs.55days, h:m:s =12:30:00");
    // From 15 January to 10 March 2000 is 16 + 29 + 10 = 55 days, with the leap day counted. The
    // days are not turned into months, so the month part stays 00. The parts have fixed widths,
    // padded with zeros.
    EXPECT_EQ(list->Cell(1, 3), "000000000,00,0000055,12,30,00");
}

TEST_F(SpanEditorDates, AddingADurationToTheStartSetsTheEnd)
{
    // Days carry through months and years: 25 December plus 40 days is 7 days to 1 January and 33
    // more to 3 February. Years are added as plain signed numbers, so -10 plus 10 gives year 0,
    // shown as AD.
    const struct {
        const char *start;
        const char *duration;
        const char *end;
    } cases[] = {
        {"2001,02,01,00,00,00", "0,00,55,12,30,00", "2001 AD 3/28 12:30:0"},
        {"2001,12,25,00,00,00", "0,00,40,00,00,00", "2002 AD 2/3 0:0:0"},
        {"-10,06,01,00,00,00", "10,00,0,00,00,00", "0 AD 6/1 0:0:0"},
        {"0010,06,01,00,00,00", "5,00,0,00,00,00", "15 AD 6/1 0:0:0"},
    };
    for (const auto &c : cases) {
        setDates(c.start, "1,01,01,00,00,00");
        // Puts a padded year in the box, which must be read as 10 and not as octal or text: 10 + 5
        // = 15.
        if (QString(c.start).startsWith("0010"))
            editor->datebox1->EFyear()->setText("0010");
        withDuration(true, c.duration);
        EXPECT_EQ(shown(editor->datebox2), c.end) << c.start << " + " << c.duration;
    }
    // 99,999,999,990 + 20 passes the largest year by 11, so the command must report it and leave
    // the end at 1 AD.
    setDates("99999999990,06,01,00,00,00", "1,01,01,00,00,00");
    withDuration(true, "20,00,0,00,00,00");
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "100,000,000,010 is greater than the maximum year allowed in this "
                                              "version of ZORV\r(max = 99,999,999,999).");
    EXPECT_EQ(shown(editor->datebox2), "1 AD 1/1 0:0:0");
}

TEST_F(SpanEditorDates, TakingADurationFromTheEndSetsTheStart)
{
    // Borrowing uses the real length of the month before: 10 March less 15 days is 23 February in
    // 2001 but 24 February in the leap year 2000. Two hours taken from 1:00 borrow a day and give
    // 23:00. Years cross the era by plain subtraction, 5 - 10 = -5, shown as 5 BC.
    const struct {
        const char *end;
        const char *duration;
        const char *start;
    } cases[] = {
        {"2001,03,28,12,30,00", "0,00,55,12,30,00", "2001 AD 2/1 0:0:0"},
        {"2001,03,10,00,00,00", "0,00,15,00,00,00", "2001 AD 2/23 0:0:0"},
        {"2000,03,10,00,00,00", "0,00,15,00,00,00", "2000 AD 2/24 0:0:0"},
        {"2001,03,10,00,00,00", "0,00,10,00,00,00", "2001 AD 2/28 0:0:0"},
        {"2001,03,02,01,00,00", "0,00,0,02,00,00", "2001 AD 3/1 23:0:0"},
        {"5,06,01,00,00,00", "10,00,0,00,00,00", "5 BC 6/1 0:0:0"},
        {"2001,01,10,00,00,00", "0,00,10,00,00,00", "2000 AD 12/31 0:0:0"},
    };
    for (const auto &c : cases) {
        setDates("1,01,01,00,00,00", c.end);
        withDuration(false, c.duration);
        EXPECT_EQ(shown(editor->datebox1), c.start) << c.end << " - " << c.duration;
    }
}

TEST_F(SpanEditorDates, NoChoiceInTheListChangesNothing)
{
    addSpans(3);
    // The flag and string of an earlier choice are still set when the command starts. It must not
    // take them for a new one when the list closes without a choice.
    editor->durationpic = 1;
    editor->durationtime = "1,00,0,00,00,00"; // an earlier choice
    withDuration(true, QString());            // the close box
    EXPECT_EQ(shown(editor->datebox2), "2 AD 1/1 0:0:0");

    testwindow *list = testwindow::Instance();
    // With three spans in the list, row 5 does not exist. Return in the list must give the message
    // instead of reading past the last row, and the end keeps its date.
    list->TheAddListNumber = 5; // more than the rows there are now
    Window::setModalHook([list](Window *) {
        EditorTest::typeKey(list->ListBox1(), Qt::Key_Return, "\r");
        list->Hide();
    });
    editor->_AddIntervaltostart_Action();
    Window::setModalHook(nullptr);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "No previous addition recorded.");
    EXPECT_EQ(shown(editor->datebox2), "2 AD 1/1 0:0:0");
}
