// Setting the event's date in the editor besides the date box: quick
// entry, a date found in pasted or dropped text, the calendar, the clock,
// zeroing the time; and the event's time zone.

#include "EventEditorFixture.h"

#include "app/App.h"
#include "editors/QuickDateEntry.h"
#include "editors/Wcalendar.h"
#include "editors/WrecordsDateParsing.h"
#include "editors/Wtimezone.h"
#include "editors/timezoneCC.h"
#include "platform/CheckBox.h"
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

using namespace RecordsModule;

namespace {

// Each test changes the editor's date by one route and compares the date box, read as one line by
// shownDate, with the expected text. Dates are set as "year,month,day,hour,minute,second", with a
// negative year for BC.
class EventEditorDates : public EventEditorFixture {
protected:
    void SetUp() override
    {
        EventEditorFixture::SetUp();
        // Each part of the starting date is 1, so a part that was left alone can be told from one
        // that was set to zero.
        setDate("1,01,01,01,01,01");
    }

    // Types text into the quick field and leaves it, under the order label.
    void quick(const QString &label, const QString &text)
    {
        editor->StaticText10()->setText(label);
        editor->EFQ1()->setText(text);
        // Leaving the field is what reads the text, so label and text must both be in place before
        // this call.
        editor->EFQ1_LostFocus();
    }

    static void setClipboard(const QString &text)
    {
        Clipboard c;
        c.setText(text);
        c.Close();
    }
};

} // namespace

TEST_F(EventEditorDates, QuickEntryReadsDateAndTimeInTheLabelsOrder)
{
    // Date and time are read as separate halves, and a half that is missing or invalid leaves the
    // box as it was: "4/31/1776 10:30" sets 10:30:0 but keeps 1 AD 1/1. A time without seconds
    // sets them to 0. Years are taken as written, so 76 means 76 AD with no century added. The
    // hour 24:00 is accepted while 25:00 is not.
    const struct {
        const char *label;
        const char *text;
        const char *shown; // from 1 AD 1/1 1:1:1
    } cases[] = {
        {"m/d/y h:m:s", "7/4/1776", "1776 AD 7/4 1:1:1"},
        {"m/d/y h:m:s", "7.4.1776 3:15 pm", "1776 AD 7/4 15:15:0"},
        {"m/d/y h:m:s", "7-4-1776", "1776 AD 7/4 1:1:1"},
        {"m/d/y h:m:s", "12:30 am", "1 AD 1/1 0:30:0"},
        {"m/d/y h:m:s", "3/15/44 bc", "44 BC 3/15 1:1:1"},
        {"m/d/y h:m:s", "3/15/0044", "44 AD 3/15 1:1:1"},
        {"m/d/y h:m:s", "1/2/99999999999", "99999999999 AD 1/2 1:1:1"},
        {"m/d/y h:m:s", "2/29/2000", "2000 AD 2/29 1:1:1"},
        {"d/m/y h:m:s", "4/7/1776", "1776 AD 7/4 1:1:1"},
        {"y/m/d h:m:s", "76/7/4", "76 AD 7/4 1:1:1"},
        {"y/m/d h:m:s", "1776/7/4", "1776 AD 7/4 1:1:1"},
        {"y/m/d h:m:s", "2001/2/3 24:00", "2001 AD 2/3 24:0:0"},
        // Out of the calendar or the clock: that half fills nothing.
        {"m/d/y h:m:s", "13/45/1776", "1 AD 1/1 1:1:1"},
        {"m/d/y h:m:s", "4/31/1776 10:30", "1 AD 1/1 10:30:0"},
        {"m/d/y h:m:s", "2/29/1900", "1 AD 1/1 1:1:1"},
        {"m/d/y h:m:s", "7/4/1776 25:00", "1776 AD 7/4 1:1:1"},
        {"m/d/y h:m:s", "7/4/1776 10:60", "1776 AD 7/4 1:1:1"},
        {"m/d/y h:m:s", "10:30:61", "1 AD 1/1 1:1:1"},
        {"m/d/y h:m:s", "nothing here", "1 AD 1/1 1:1:1"},
    };
    for (const auto &c : cases) {
        // The start date is restored for each case, since a half that fills nothing would
        // otherwise show the previous case's value.
        setDate("1,01,01,01,01,01");
        quick(c.label, c.text);
        EXPECT_EQ(shownDate(), c.shown) << c.label << " " << c.text;
        // The typed text stays in the field, even when nothing could be read from it, so the user
        // can correct it.
        EXPECT_EQ(editor->EFQ1()->Text(), c.text);
    }
}

TEST_F(EventEditorDates, TheOrderLabelCyclesAndTheTextInputToggles)
{
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        editor->StaticText10_MouseDown(1, 1);
        seen << editor->StaticText10()->Text();
    }
    EXPECT_EQ(seen, QStringList({"m/d/y h:m:s", "d/m/y h:m:s", "y/m/d h:m:s"}));
    // A label that is not one of the three orders comes back unchanged.
    EXPECT_EQ(QuickDateEntry::nextOrder("other"), "other");

    editor->_RecordOptionsTextInput_Action();
    EXPECT_TRUE(editor->cbquick);
    // isVisibleTo asks whether the field would be seen if the editor were shown, so the check does
    // not depend on the editor being on screen.
    EXPECT_TRUE(editor->EFQ1()->isVisibleTo(editor) && editor->EFQ1()->isEnabled());
    EXPECT_FALSE(editor->datebox->stdayofyear()->isVisibleTo(editor)); // it lies under the order label
    editor->_RecordOptionsTextInput_Action();
    // Both halves of this condition must be false: the field is hidden and the order label is
    // disabled.
    EXPECT_FALSE(editor->EFQ1()->isVisibleTo(editor) || editor->StaticText10()->isEnabled());
    EXPECT_TRUE(editor->datebox->stdayofyear()->isVisibleTo(editor));

    // Every activation sets the order from the parsing setting.
    parse_abbSeting = false;
    editor->Show();
    // The clicks above left the label at y/m/d. Showing the editor overrides that choice with the
    // order that belongs to the setting.
    EXPECT_EQ(editor->StaticText10()->Text(), "d/m/y h:m:s");
    // The setting is put back by hand. The check before it is an EXPECT, which lets the test run
    // on to this line even when it fails.
    parse_abbSeting = true;
}

// Hide All while "No date could be found." is open over the editor takes
// the box out of sight with it; the message is not lost: it shows again
// once the editor is back.
TEST_F(EventEditorDates, AMessageHiddenWithItsEditorShowsAgainWhenTheEditorIsBack)
{
    editor->Show();
    setClipboard("no date in these words at all");
    // The action has to be registered before the paste, because the message opens inside the paste
    // call.
    ScriptedDialogs::whileOpen([] { App::_ZORVwindowsHA_Action(); });
    editor->_EditDatePaste_Action();
    ASSERT_FALSE(editor->isVisible());
    // A few turns of the event loop give a message that would reappear too early the chance to do
    // so. The list must still hold a single entry while the editor is hidden.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{"No date could be found."}) << "shown over the hidden editor";
    editor->Show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList(2, "No date could be found."))
        << "the message went with its window";
}

TEST_F(EventEditorDates, PastedTextIsSearchedWordByWordForADate)
{
    setClipboard("Signed on July 4th, 1776 in Philadelphia");
    editor->_EditDatePaste_Action();
    // Unlike quick entry, a date found without a time sets the time to 0:0:0 instead of keeping
    // 1:1:1.
    EXPECT_EQ(shownDate(), "1776 AD 7/4 0:0:0");
    ASSERT_TRUE(editor->parsedDate());
    EXPECT_EQ(editor->parsedDate()->Year(), 1776);
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());

    setClipboard("no date in these words at all");
    editor->_EditDatePaste_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "No date could be found.");
    // A failed search reports itself but leaves the date from the previous paste in the box.
    EXPECT_EQ(shownDate(), "1776 AD 7/4 0:0:0");

    // The earlier message is cleared first, so that the check below can prove an empty clipboard
    // is passed over silently.
    ScriptedDialogs::clear();
    QGuiApplication::clipboard()->clear();
    editor->_EditDatePaste_Action();
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());

    setClipboard("Caesar died March 15, 44 BC in Rome");
    editor->_EditDatePaste_Action();
    EXPECT_EQ(shownDate(), "44 BC 3/15 0:0:0");
}

TEST_F(EventEditorDates, DroppedTextIsReadLikeAPaste)
{
    QMimeData data;
    data.setText("the meeting on Dec 25, 2008 10:30 PM went on");
    EXPECT_TRUE(editor->acceptsDrop(&data));
    QMimeData none;
    // This data holds an image and no text, so the drop is refused. Dropping it anyway must change
    // nothing and show no message.
    none.setImageData(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_FALSE(editor->acceptsDrop(&none));
    editor->Event_DropObject(&data, 10, 10);
    // 10:30 PM becomes hour 22, and the surrounding words are skipped as in a paste.
    EXPECT_EQ(shownDate(), "2008 AD 12/25 22:30:0");
    editor->Event_DropObject(&none, 10, 10);
    EXPECT_EQ(shownDate(), "2008 AD 12/25 22:30:0");
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST_F(EventEditorDates, TheClockGivesTodayInTheCommonEraAndZeroTimeClearsTheTime)
{
    Date::setNowForTests(Date(2026, 12, 13, 14, 5, 9));
    // Starting from 44 BC shows that the clock action also switches the era, not just the numbers.
    setDate("-44,03,15,12,00,00");
    editor->_MacDatestartdate_Action();
    EXPECT_EQ(shownDate(), "2026 AD 12/13 14:5:9");
    editor->_RecordOptionsZeroSeconds_Action();
    // Hours and minutes are cleared along with the seconds, and the date is kept.
    EXPECT_EQ(shownDate(), "2026 AD 12/13 0:0:0");
}

TEST_F(EventEditorDates, TheCalendarOpensOnTheYearWithoutLeadingZerosAndFillsTheBox)
{
    setDate("0012,05,06,07,08,09");
    editor->_editcalendar_Action();
    // Opening the calendar rewrites the year in the date box too, not just in the calendar's own
    // field.
    EXPECT_EQ(editor->datebox->EFyear()->Text(), "12");
    Wcalendar *calendar = Wcalendar::Find();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->EditField1(0)->Text(), "12");
    calendar->PushButton1_Action();
    // Accepting the calendar writes year, month and day. The time 7:8:9 comes through untouched.
    EXPECT_EQ(shownDate(), "12 AD 5/6 7:8:9");

    editor->datebox->EFyear()->setText("");
    editor->_editcalendar_Action();
    // An empty year becomes "0" here, so the calendar has a number to open on.
    EXPECT_EQ(editor->datebox->EFyear()->Text(), "0");
    Wcalendar::Find()->PushButton2_Action();
}

TEST_F(EventEditorDates, DatePasteSetOpensTheParsingOptions)
{
    bool opened = false;
    Window::setModalHook([&opened](Window *w) {
        opened = dynamic_cast<WrecordsDateParsing *>(w) != nullptr;
        // The hook closes the window itself, so that the modal call can return without a user.
        w->Close();
    });
    editor->_EditDatePasteSet_Action();
    EXPECT_TRUE(opened);
}

// ---- The time zone -----------------------------------------------------------------------

TEST_F(EventEditorDates, ZonesAreRefusedBeforeTenAd)
{
    editor->Show();
    const struct {
        const char *year;
        bool bc;
    } refused[] = {{"9", false}, {"", false}, {"2000", true}};
    for (const auto &c : refused) {
        // The answer is queued before the press, because the message opens during it.
        ScriptedDialogs::answerButton(MessageDialogButton::Action);
        editor->datebox->EFyear()->setText(c.year);
        editor->datebox->RBad()->setValue(!c.bc);
        editor->datebox->RBbc()->setValue(c.bc);
        // The press returns true when it is refused and false when it opens the drawer, as the
        // year 10 below shows.
        EXPECT_TRUE(editor->IWtz_MouseDown(1, 1)) << c.year;
        EXPECT_EQ(ScriptedDialogs::lastMessage(), "No timezones for year < 10 AD");
        EXPECT_EQ(ScriptedDialogs::shown().last().buttons, QStringList({"OK"}));
        EXPECT_FALSE(editor->TZW);
    }
    // The last refused case left the era at BC, so AD is chosen again before the year 10 can pass.
    editor->datebox->RBad()->setValue(true);
    editor->datebox->EFyear()->setText("10");
    EXPECT_FALSE(editor->IWtz_MouseDown(1, 1));
    // A QPointer turns null when its window is destroyed, so the last check holds whether the old
    // drawer was deleted or merely hidden.
    QPointer<Wtimezone> first = editor->TZW;
    ASSERT_TRUE(first);
    editor->IWtz_MouseDown(1, 1);
    EXPECT_TRUE(editor->TZW);
    EXPECT_NE(editor->TZW, first); // a second press replaces the drawer
    EXPECT_FALSE(first && first->Visible());
}

TEST_F(EventEditorDates, AZoneSavedInTheDrawerIsStoredWithTheEvent)
{
    editor->Show();
    setDate("2000,01,01,00,00,00");
    editor->IWtz_MouseDown(1, 1);
    timezoneCC *picker = editor->TZW->tz;
    picker->OVtz_MouseDown(7, 1, 1); // -5
    picker->EFcode()->setText("EST");
    // The check box adds the plus sign to the code, turning "EST" into "EST+".
    picker->CheckBox1()->setValue(true);
    picker->PushButton1()->click();
    EXPECT_FALSE(editor->TZW);
    ASSERT_TRUE(editor->holdTZ);
    EXPECT_EQ(editor->STtz()->Text(), "EST+");
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(editor->STtz()->Text(), "EST+"); // closing the drawer did not reactivate the editor

    editor->record_Action();
    ASSERT_TRUE(E_tz[1]);
    EXPECT_EQ(E_tz[1]->code, "EST+");
    EXPECT_EQ(E_tz[1]->zone, -5.0f);
    // The comparison is between the objects, not their contents: the event gets its own zone
    // object, so later changes to the one held by the editor do not reach the stored event.
    EXPECT_NE(E_tz[1], editor->holdTZ);
}

TEST_F(EventEditorDates, LoadingAnotherEventReplacesAVisibleDrawer)
{
    const int a = addEvent("2000,01,01,00,00,00", "a", zone(3, "Z3"));
    // This event is a year later than the first, so the next-record action goes from a to b.
    const int b = addEvent("2001,01,01,00,00,00", "b", zone(-5, "EST"));
    Edittheeventrecord(a);
    editor->IWtz_MouseDown(1, 1);
    QPointer<Wtimezone> first = editor->TZW;
    ASSERT_TRUE(first);
    editor->_RecordOptionsNextRecord_Action();
    EXPECT_EQ(TheRecordToEdit, b);
    ASSERT_TRUE(editor->TZW);
    EXPECT_NE(editor->TZW, first);
    // The replacement drawer carries the zone of the event just loaded, -5, and not the 3 of the
    // event it was opened for.
    EXPECT_EQ(editor->TZW->tz->holdTZ->zone, -5.0f);

    // A hidden drawer stays as it is.
    editor->TZW->Hide();
    QPointer<Wtimezone> hidden = editor->TZW;
    editor->_RecordOptionsNextRecord_Action();
    // The same drawer remains, so loading a record goes by whether the drawer is visible, not by
    // whether one exists.
    EXPECT_EQ(editor->TZW, hidden);
}
