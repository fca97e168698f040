// The record editor panel of the database window: the date fields' key
// filter, the year hint and era labels, the checks, Save and Update, loading
// a record, the record text window, speech, the subset and Media List.

#include "DatabaseWindowFixture.h"
#include "PrintedMessages.h"
#include "database/DBEditRecs.h"
#include "database/wDbEdit.h"
#include "media/WmediaList.h"
#include "model/ZORVtimezone.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/ShapeControl.h"
#include "platform/Speech.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Writes the spoken texts and the stops into one list, so a test can check their order too. The
// list belongs to the test and is held by reference, because Speech takes over the backend itself.
class RecordedSpeech : public SpeechBackend {
public:
    explicit RecordedSpeech(QStringList &said) : m_said(said) {}
    bool say(const QString &text) override
    {
        m_said << text;
        return true;
    }
    void stop() override { m_said << "<stop>"; }

private:
    QStringList &m_said;
};

class RecordEditor : public DatabaseWindowFixture {
protected:
    // The modal hook and the speech backend are set through static functions, so they outlast the
    // test body unless they are cleared here. A hook left behind would answer the windows of the
    // next test. Both go before the fixture takes down the window.
    void TearDown() override
    {
        Window::setModalHook(nullptr);
        Speech::setBackend(nullptr);
        DatabaseWindowFixture::TearDown();
    }

    // The start and end rows of the panel: year, month, day, hour, minute,
    // second, then the era ("AD" or "BC").
    void fill(const QStringList &start, const QStringList &end = {"", "", "", "", "", "", "AD"})
    {
        // dateFields() gives the six start fields first and then the six end fields, both from
        // year to second, so field i + 6 is the partner of field i: the start hour is 3, the end
        // hour 9. Both lists need seven entries, since the era is read at index 6.
        const std::vector<TextField *> fields = w->dateFields();
        for (int i = 0; i < 6; ++i) {
            fields[std::size_t(i)]->setText(start[i]);
            fields[std::size_t(i + 6)]->setText(end[i]);
        }
        w->StaticText4()->setText(start[6]);
        w->StaticText5()->setText(end[6]);
    }

    // The file chooser answers name.
    void chooseFile(const QString &name)
    {
        // The hook has to be in place before the button's action, because the chooser is answered
        // while that action runs. The name is captured by value, since the hook stays installed
        // after this helper returns. Windows other than a DBEditRecs are left unanswered.
        Window::setModalHook([name](Window *win) {
            if (auto *chooser = dynamic_cast<DBEditRecs *>(win)) {
                chooser->systemActivated();
                chooser->EditField1()->setText(name);
                chooser->PushButton1(0)->click();
            }
        });
        w->BevelButton1_Action(0);
    }

    void editable()
    {
        w->_DatabaseSHOWEDITABLES_Action();
        ASSERT_EQ(w->CurrentProcess, 1);
    }

    void selectEditable(int row) { w->listbox1(1)->setListIndex(row); }

    // The events go straight to the field and are handled before this returns, so its text can be
    // checked at once. Key code and text are given separately; the text holds the character to be
    // inserted.
    static void typeInto(QWidget *field, int key, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
};

TEST_F(RecordEditor, TheChecksRefuseImpossibleValuesAndNormaliseTheRest)
{
    const QString CR(QChar(13));
    // Blank months and days count as 1 and blank time parts as 0, so 2001 with day 31 and no month
    // is 31 January. The leap rows follow the Gregorian rule: 1996 divides by 4 and 2000 by 400,
    // so both have a 29 February, while 1900 divides by 100 but not by 400 and is refused. A null
    // endString expects an empty end, and with it an event.
    const struct {
        QStringList start, end;
        const char *message; // "" when the checks pass
        const char *startString = nullptr;
        const char *endString = nullptr;
    } cases[] = {
        {{"2001", "13", "1", "", "", "", "AD"}, {}, "Value for start month is too high."},
        {{"2001", "0", "1", "", "", "", "AD"}, {}, "Value for start month is too low."},
        {{"2001", "3", "0", "", "", "", "AD"}, {}, "Value for start day is too low."},
        {{"1900", "2", "29", "", "", "", "AD"}, {}, "Value for start day is too high."},
        {{"2000", "2", "29", "", "", "", "AD"}, {}, "", "2000,02,29,00,00,00"},
        {{"1996", "2", "29", "", "", "", "AD"}, {}, "", "1996,02,29,00,00,00"},
        {{"2001", "", "31", "", "", "", "AD"}, {}, "", "2001,01,31,00,00,00"},
        {{"2001", "1", "1", "24", "", "", "AD"}, {}, "Hours go from 0 = 12 PM thru 23 = 11 PM"},
        {{"2001", "1", "1", "23", "60", "", "AD"}, {}, "Minutes go from 0 to 59"},
        {{"2001", "1", "1", "23", "59", "60", "AD"}, {}, "Seconds go from 0 to 59"},
        {{"", "1", "1", "", "", "", "AD"}, {}, "Need a start year value."},
        {{"0012", "7", "4", "5", "", "", "AD"}, {}, "", "12,07,04,05,00,00"},
        {{"44", "3", "15", "", "", "", "BC"}, {}, "", "-44,03,15,00,00,00"},
        {{"1999", "", "", "", "", "", "AD"}, {"", "2", "", "", "", "", "AD"}, "Need an end year value"},
        {{"1999", "", "", "", "", "", "AD"}, {"2001", "", "", "", "", "", "AD"}, "", "1999,01,01,00,00,00",
         "2001,01,01,00,00,00"},
        {{"2001", "1", "1", "10", "0", "0", "AD"}, {"2001", "1", "1", "10", "0", "0", "AD"}, "lower_values = upper_values"},
        {{"2001", "1", "1", "10", "0", "0", "AD"}, {"2001", "1", "1", "9", "59", "59", "AD"},
         "lower_values < upper_values"},
    };
    for (const auto &c : cases) {
        // An empty end list stands for a blank lower row with the era AD. All fourteen values are
        // set each time, so nothing the checks wrote back in one case reaches the next.
        fill(c.start, c.end.isEmpty() ? QStringList{"", "", "", "", "", "", "AD"} : c.end);
        ScriptedDialogs::clear();
        QString start, end;
        bool isEvent = false;
        const bool passed = w->Check_dbRecordValues(start, end, isEvent);
        const QString where = c.start.join(',') + " / " + c.end.join(',');
        // A message that is not empty marks a case to be refused. Only its start is compared,
        // because some messages go on after a carriage return; those are checked in full after the
        // loop.
        if (*c.message) {
            EXPECT_FALSE(passed) << qPrintable(where);
            EXPECT_TRUE(ScriptedDialogs::lastMessage().startsWith(c.message))
                << qPrintable(where) << " said " << qPrintable(ScriptedDialogs::lastMessage());
            continue;
        }
        EXPECT_TRUE(passed) << qPrintable(where) << " said " << qPrintable(ScriptedDialogs::lastMessage());
        EXPECT_EQ(start, c.startString) << qPrintable(where);
        EXPECT_EQ(end, c.endString ? c.endString : "") << qPrintable(where);
        EXPECT_EQ(isEvent, c.endString == nullptr) << qPrintable(where);
    }
    // The second lines of the end's and of the equal dates' messages.
    fill({"1999", "", "", "", "", "", "AD"}, {"", "2", "", "", "", "", "AD"});
    QString s, e;
    bool ev = false;
    w->Check_dbRecordValues(s, e, ev);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Need an end year value" + CR + "(or blank all lower fields).");
    fill({"1", "", "", "", "", "", "AD"}, {"1", "", "", "", "", "", "AD"});
    w->Check_dbRecordValues(s, e, ev);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "lower_values = upper_values" + CR + "(clear lower values to create an event)");
    // The fields keep their normalised texts.
    fill({"0012", "7", "", "5", "", "", "AD"});
    w->Check_dbRecordValues(s, e, ev);
    // The check also changes the panel: it writes the values it completed back into the fields.
    // The year loses its leading zeros, 0012 to 12, the others are padded to two digits, and the
    // blank day turns up as 01.
    EXPECT_EQ(QStringList({w->EFY1()->Text(), w->EFM1()->Text(), w->EFD1()->Text(), w->EFH1()->Text()}),
              QStringList({"12", "07", "01", "05"}));
}

TEST_F(RecordEditor, SaveMakesARecordAndFilesANewNameOnce)
{
    editable();
    fill({"1999", "", "", "", "", "", "AD"});
    chooseFile("notes");
    EXPECT_TRUE(w->isnewfilename);
    EXPECT_EQ(w->PBsavedbedit()->text(), "Save");
    w->PBsavedbedit_Action();
    // Only the year and the file name were given, so the rest shows the defaults. The empty
    // filepath leaves two bars together; after it come 1 for a null date2 and 20 for the length of
    // the time key.
    EXPECT_EQ(sql("select id, date1, time1, recordtype, name, category, description, filename, filepath, "
                  "date2 is null, length(ZORVtime) from zorv_records"),
              "1|1999/01/01|00:00:00|event|No Name|No Category|No text|notes||1|20");
    EXPECT_EQ(sql("select ZORVtime from zorv_records"), w->timeKeyOf("1999/01/01", "00:00:00"));
    EXPECT_EQ(sql("select count from prefs"), "1");
    EXPECT_EQ(sql("select count(*) from zorv_files where filename = 'notes'"), "1");
    EXPECT_EQ(w->efdbfile()->text(), "");
    EXPECT_FALSE(w->isnewfilename);
    EXPECT_EQ(w->listbox1(1)->ListCount(), 1);

    // A second record filed under the same name, then an update of the first.
    w->EFname()->setText("second");
    chooseFile("notes");
    EXPECT_FALSE(w->isnewfilename);
    w->PBsavedbedit_Action();
    // Selecting the row turns the same button into an update of theRECORDid. The counts at the end
    // prove it: the name changes, yet three presses leave two records and one file row.
    selectEditable(0);
    EXPECT_EQ(w->PBsavedbedit()->text(), "Update");
    EXPECT_EQ(w->theRECORDid, "1");
    w->EFname()->setText("first");
    w->PBsavedbedit_Action();
    EXPECT_EQ(sql("select name from zorv_records where id = 1"), "first");
    EXPECT_EQ(sql("select count(*) from zorv_files where filename = 'notes'"), "1");
    EXPECT_EQ(sql("select count(*) from zorv_records"), "2");
}

TEST_F(RecordEditor, ASpanLoadsAndBecomesAnEventByClearingItsEnd)
{
    ZORVtimezone rome;
    rome.code = "CET";
    rome.zone = 1;
    ASSERT_TRUE(RecordsModule::db->SQLExecute(
        "insert into zorv_records (id, name, category, recordtype, date1, time1, date2, time2, description, color, "
        "filename, filepath, timezone) values (5, 'Ides', 'Rome', 'span', '-44/03/15', '12:00:00', '-44/03/16', "
        "'13:00:00', 'Caesar', '0,128,255', 'notes', '', ?)",
        {App::pack_tz(rome)}));
    RecordsModule::db->Commit();
    editable();
    selectEditable(0);
    // Loading splits the stored date: -44/03/15 puts 44 into the year field without its sign, and
    // the sign becomes a red BC in the era label. Saving has to join the two again, as the
    // -44/03/15 after the update shows.
    EXPECT_EQ(QStringList({w->EFY1()->Text(), w->EFM1()->Text(), w->EFD1()->Text(), w->EFH1()->Text(),
                           w->EFmin1()->Text(), w->EFS1()->Text(), w->EFY2()->Text()}),
              QStringList({"44", "03", "15", "12", "00", "00", "44"}));
    EXPECT_EQ(w->StaticText4()->Text(), "BC");
    EXPECT_EQ(w->StaticText4()->TextColor(), QColor(255, 0, 0));
    EXPECT_EQ(w->Rcolor()->FillColor(), QColor(0, 128, 255));
    EXPECT_EQ(w->STcat()->Text(), "Rome");
    EXPECT_EQ(w->theedittext, "Caesar");
    ASSERT_TRUE(w->holdTZ);
    EXPECT_EQ(w->holdTZ->code, "CET");

    w->StaticText10_MouseDown();
    EXPECT_EQ(w->EFY2()->Text() + w->EFM2()->Text() + w->EFS2()->Text(), "");
    EXPECT_EQ(w->StaticText5()->Text(), "AD");
    w->PBsavedbedit_Action();
    // The same id shows an update, not a new record. Zone and description were not touched in the
    // panel, so they must come through from what loading put into holdTZ and theedittext.
    EXPECT_EQ(sql("select id, recordtype, date1, date2, time2, timezone, description from zorv_records"),
              "5|event|-44/03/15|||" + App::pack_tz(rome) + "|Caesar");
    EXPECT_EQ(w->PBsavedbedit()->text(), "Save");
    EXPECT_FALSE(w->holdTZ) << "a new record starts without a zone";
}

TEST_F(RecordEditor, AVanishedRecordIsNotUpdated)
{
    addRows({{"a"}, {"b"}});
    editable();
    selectEditable(1);
    ASSERT_EQ(w->theRECORDid, "2");
    RecordsModule::db->SQLExecute("delete from zorv_records where id = 2");
    RecordsModule::db->Commit();
    w->EFname()->setText("changed");
    w->efdbfile()->setText("notes");
    w->PBsavedbedit_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Record not found in the database.");
    EXPECT_EQ(sql("select count(*) from zorv_records"), "1");
    EXPECT_EQ(w->listbox1(1)->ListCount(), 1) << "the list is refilled";

    // Loading a row that is gone keeps the panel on the record it had.
    addRows({{"c"}}, "zorv_records", 7);
    // The list now holds a with id 1 and c with id 7, so row 1 is record 7. Deleting id 1 without
    // another refill leaves row 0 pointing to a record that is gone.
    w->refillEditables();
    selectEditable(1);
    ASSERT_EQ(w->theRECORDid, "7");
    RecordsModule::db->SQLExecute("delete from zorv_records where id = 1");
    RecordsModule::db->Commit();
    selectEditable(0);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Record not found in the database.");
    EXPECT_EQ(w->theRECORDid, "7");
}

TEST_F(RecordEditor, AFailedSaveKeepsTheTextAndTheCounter)
{
    editable();
    // The trigger makes every insert into zorv_records fail with a chosen text, so the save is
    // stopped by the database and not by the panel's checks. That text has to turn up in the
    // message box.
    ASSERT_TRUE(RecordsModule::db->SQLExecute(
        "create trigger refuse before insert on zorv_records begin select raise(abort, 'disk full'); end"));
    RecordsModule::db->Commit();
    fill({"2001", "", "", "", "", "", "AD"});
    w->efdbfile()->setText("notes");
    // Set by hand so that a save which went through would add notes to zorv_files. The count of 0
    // below then shows that a failed save files nothing.
    w->isnewfilename = true;
    w->theedittext = "typed";
    QString printed;
    {
        const PrintedMessages terminal;
        w->PBsavedbedit_Action();
        printed = terminal.text();
    }
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Not saved!" + QString(QChar(13)) + "disk full");
    EXPECT_EQ(printed, QString()) << "the user is told in the box, not on the terminal";
    EXPECT_EQ(w->theedittext, "typed");
    EXPECT_EQ(sql("select count from prefs"), "0");
    EXPECT_EQ(sql("select count(*) from zorv_files"), "0");

    w->efdbfile()->setText("");
    // The trigger is still there, so getting this message instead of "Not saved!" shows that the
    // missing name is caught before an insert is tried.
    w->PBsavedbedit_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Need a db file name");
}

TEST_F(RecordEditor, DateFieldsTakeDigitsAndTheEditingKeysOnly)
{
    editable();
    w->Show();
    for (TextField *field : w->dateFields()) {
        field->setText("1");
        field->setFocus();
        typeInto(field, Qt::Key_A, "a");
        typeInto(field, Qt::Key_Minus, "-");
        EXPECT_EQ(field->Text(), "1") << qPrintable(field->objectName());
        typeInto(field, Qt::Key_2, "2");
        EXPECT_EQ(field->Text(), "12") << qPrintable(field->objectName());
        // Backspace arrives with character 8 as its text, which is no digit; a filter that let
        // only digits through would swallow it.
        typeInto(field, Qt::Key_Backspace, QString(QChar(8)));
        EXPECT_EQ(field->Text(), "1") << qPrintable(field->objectName());
    }
    // A year takes eleven digits, the others two.
    w->EFY1()->setText("");
    w->EFM1()->setText("");
    // Twelve digits go to both fields, with Key_1 as the key code throughout and the digit itself
    // in the text. The year keeps the first eleven and drops the last 2; the month stops after 12.
    for (const char *digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2"}) {
        typeInto(w->EFY1(), Qt::Key_1, digit);
        typeInto(w->EFM1(), Qt::Key_1, digit);
    }
    EXPECT_EQ(w->EFY1()->Text(), "12345678901");
    EXPECT_EQ(w->EFM1()->Text(), "12");
}

TEST_F(RecordEditor, TheYearHintAndTheEraLabels)
{
    editable();
    w->EFY1()->setText("12345678901");
    w->yearField_GotFocus(1);
    EXPECT_FALSE(w->STCOMMAS()->isHidden());
    EXPECT_EQ(w->STCOMMAS()->Text(), "12,345,678,901");
    w->eraLabel_MouseDown(1);
    EXPECT_EQ(w->StaticText4()->Text(), "BC");
    EXPECT_EQ(w->STCOMMAS()->TextColor(), QColor(255, 0, 0)) << "the hint takes the era's colour at once";
    w->eraLabel_MouseDown(1);
    EXPECT_EQ(w->StaticText4()->Text(), "AD");
    EXPECT_EQ(w->StaticText4()->TextColor(), QColor(0, 0, 0));
    w->yearField_LostFocus(1);
    EXPECT_TRUE(w->STCOMMAS()->isHidden());

    // The era is BC again when the year is emptied, and it falls back to AD without a click. With
    // no year the next click changes nothing either, so a blank year can't be left as BC.
    w->eraLabel_MouseDown(1);
    w->EFY1()->setText("");
    EXPECT_EQ(w->StaticText4()->Text(), "AD") << "a year of 0 is AD";
    w->eraLabel_MouseDown(1);
    EXPECT_EQ(w->StaticText4()->Text(), "AD");
}

TEST_F(RecordEditor, TheCategoryAndColourChoosers)
{
    editable();
    RecordsModule::db->SQLExecute("insert into zorv_categories values ('Work')");
    QStringList listed;
    Window::setModalHook([&listed](Window *win) {
        auto *chooser = dynamic_cast<DBEditRecs *>(win);
        chooser->systemActivated();
        for (int r = 0; r < chooser->ListBox1()->ListCount(); ++r)
            listed << chooser->ListBox1()->Cell(r, 0);
        chooser->ListBox1()->setListIndex(int(listed.indexOf("Work")));
        chooser->PushButton1(0)->click();
    });
    w->STcat_MouseDown();
    EXPECT_TRUE(listed.contains("Work"));
    EXPECT_EQ(w->STcat()->Text(), "Work");

    const QColor before = w->Rcolor()->FillColor();
    ScriptedDialogs::answerCancel();
    w->Rcolor_MouseDown();
    EXPECT_EQ(w->Rcolor()->FillColor(), before);
    ScriptedDialogs::answerColor(RGB(1, 2, 3));
    w->Rcolor_MouseDown();
    EXPECT_EQ(w->Rcolor()->FillColor(), QColor(1, 2, 3));
}

TEST_F(RecordEditor, TheTextWindowOpensOnTheChosenEdge)
{
    // These sizes decide those of the text window: at position 1 it takes the database window's
    // width of 640 and is 300 high, and at position 3, Left, it takes the height of 420 and is 300
    // wide.
    w->setSize(640, 420);
    w->TextReposition(1);
    wDbEdit *text = wDbEdit::Find();
    ASSERT_TRUE(text);
    EXPECT_EQ(QSize(text->Width(), text->Height()), QSize(640, 300));
    MenuItem left("Left");
    text->Event_ContextualMenuAction(&left);
    EXPECT_EQ(w->textPosition, 3);
    EXPECT_EQ(QSize(text->Width(), text->Height()), QSize(300, 420));
    EXPECT_TRUE(text->isVisible());
    // The edit field keeps a margin of 5 on each side, so 400 by 250 leaves it 390 by 240. Pending
    // events are processed before the check so that the resize has reached it.
    text->setSize(400, 250);
    QApplication::processEvents();
    EXPECT_EQ(text->EditField1()->geometry(), QRect(5, 5, 390, 240));

    // "Text" opens the edited description for typing; typing reaches theedittext.
    editable();
    w->theedittext = "draft";
    w->BevelButton1_Action(1);
    text = wDbEdit::Find();
    EXPECT_EQ(text->EditField1()->Text(), "draft");
    EXPECT_FALSE(text->EditField1()->isReadOnly());
    text->EditField1()->setText("draft two");
    EXPECT_EQ(w->theedittext, "draft two");
}

TEST_F(RecordEditor, ASelectedRecordIsShownAndSpokenWhenSpeechIsOn)
{
    QStringList said;
    Speech::setBackend(std::make_unique<RecordedSpeech>(said));
    addRows({{"Rome", "", "", "", "event", "", "Founded"}, {"Troy", "", "", "", "event", "", "Fell"}});
    w->_DatabaseSpeak_Action();
    ASSERT_TRUE(DatabaseSpeak()->Checked());
    w->listbox1(0)->setListIndex(0);
    EXPECT_EQ(said, QStringList({"<stop>", "Rome, Founded"}));
    ASSERT_TRUE(wDbEdit::Find());
    EXPECT_EQ(wDbEdit::Find()->EditField1()->Text(), "Founded");
    EXPECT_TRUE(wDbEdit::Find()->EditField1()->isReadOnly());
    EXPECT_EQ(w->theedittext, "Founded");

    w->_DatabaseSpeak_Action();
    // The list is emptied after speech is switched off, so a stop logged by the switch itself does
    // not count. The check that follows looks only for the spoken text.
    said.clear();
    w->listbox1(0)->setListIndex(1);
    EXPECT_FALSE(said.contains("Troy, Fell"));
}

TEST_F(RecordEditor, TheSubsetTakesExactlyTheSelectedRows)
{
    std::vector<Row> rows;
    for (const char *name : {"a", "b", "c", "d", "e", "f", "g", "h"})
        rows.push_back({name});
    addRows(rows);
    ListBox *all = w->listbox1(0);
    // The names a to h get the ids 1 to 8, so row 3 is d with id 4 and row 7 is h with id 8.
    // Subset is keyed by these ids as text, not by row numbers. The gap between the rows would
    // expose a range taken in place of single rows.
    all->setSelected(3, true);
    all->setSelected(7, true);
    w->_DatabaseAddtoSubset_Action();
    EXPECT_EQ(w->Subset.Keys(), std::vector<QString>({"4", "8"}));

    w->_DatabaseShowSubset_Action();
    EXPECT_EQ(w->CurrentProcess, -1);
    EXPECT_EQ(column(w->listbox1(1), 0), QStringList({"d", "h"}));
    EXPECT_TRUE(w->_DatabaseShowSubset_Action()) << "the built subset is shown again";

    // "- From Subset" works on the subset the user sees.
    ASSERT_EQ(DatabaseAddtoSubset()->Text(), "- From Subset");
    // Row 0 is d in the subset pane but a in the full list. Only 8 remains afterwards, so the
    // command must have read the selection of the pane that shows the subset.
    w->listbox1(1)->setSelected(0, true);
    w->_DatabaseAddtoSubset_Action();
    EXPECT_EQ(w->Subset.Keys(), std::vector<QString>({"8"}));
    EXPECT_EQ(column(w->listbox1(1), 0), QStringList({"h"}));
    EXPECT_EQ(all->ListCount(), 8);
}

TEST_F(RecordEditor, MediaListListsExactlyTheSelectedRecords)
{
    addRows({{"a"}, {"b"}, {"c"}});
    for (int id : {1, 2, 3}) {
        RecordsModule::db->SQLExecute("insert into mediadic values (?, ?)",
                                      {id, QString("01,00,00,00;p\tpic%1.jpg").arg(id)});
        RecordsModule::db->SQLExecute("insert into mediacontent values (?, 1, ?)", {id, QString("/m/pic%1.jpg").arg(id)});
    }
    RecordsModule::db->Commit();
    w->listbox1(0)->setSelected(0, true);
    w->listbox1(0)->setSelected(2, true);
    w->_ZORVwindowsMediaList_Action();
    WmediaList *list = WmediaList::Find();
    ASSERT_TRUE(list);
    QStringList shown;
    // All cells are scanned, so the check does not depend on which column holds the file name. The
    // stored paths begin with /m/ and are passed over. A pic2.jpg here would mean that the
    // unselected row was included.
    for (int r = 0; r < list->ListBox1()->ListCount(); ++r)
        for (int c = 0; c < list->ListBox1()->ColumnCount(); ++c)
            if (list->ListBox1()->Cell(r, c).startsWith("pic"))
                shown << list->ListBox1()->Cell(r, c);
    EXPECT_EQ(shown, QStringList({"pic1.jpg", "pic3.jpg"}));
    EXPECT_TRUE(w->medialistisopened);
    list->Close();
}

} // namespace
