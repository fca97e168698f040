// The text import of the database window, driven as the user drives it:
// "Read" a file, map its fields, "Check (c)", edit, "Check List (d)" and
// "import" under a file name chosen in the record chooser.

#include "DatabaseWindowFixture.h"
#include "LockWaits.h"
#include "TestSupport.h"
#include "database/DBEditRecs.h"
#include "database/TextLineReader.h"
#include "lists/ListFixture.h"
#include "platform/PopupMenu.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include "platform/CaptionFit.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace {

// Message texts and stored descriptions break their lines with a carriage return, not a line feed,
// so the expected strings below are joined with this.
const QString CR(QChar(13));

// What a child process of the two-process test says, each on a line of its own.
const char kReady[] = "ready";
const char kWaiting[] = "waiting";

// Reads child's standard error into said until word is on a line of its
// own; false when the child ended first.
bool heardFrom(QProcess &child, const char *word, QByteArray &said)
{
    // The newlines on both sides make the word match only as a whole line: "already" does not
    // count as "ready". The same newline is put before said when searching, so that the very first
    // line of the output can match too.
    const QByteArray line = '\n' + QByteArray(word) + '\n';
    for (;;) {
        // said belongs to the caller and grows over several calls, so a word that arrived in one
        // chunk with an earlier one is found at once, without waiting for output that may not
        // come.
        said += child.readAllStandardError();
        if (('\n' + said).contains(line))
            return true;
        // The wait has no time limit, so it ends with new output or with the end of the child. In
        // the second case the last bytes may still be unread, hence one more read before the
        // answer is given.
        if (!child.waitForReadyRead(-1)) {
            said += child.readAllStandardError();
            return ('\n' + said).contains(line);
        }
    }
}

// Opens the window on its import panel and gives the tests one helper for each step: read, map and
// importAs. They must be called in that order, with PBchecktext_Action between map and importAs to
// build the list of rows. File choices are answered by ScriptedDialogs and the record chooser by
// the modal hook, so no step stops for a user.
class ImportWindow : public DatabaseWindowFixture {
protected:
    void SetUp() override
    {
        // Must come first: it provides w, which the steps after it use.
        DatabaseWindowFixture::SetUp();
        // This is held outside the window and so could carry over from one test to the next. A
        // text that is no path used here makes the first Read of each test count as a new file,
        // which clears the mapping.
        RecordsModule::theheldtextfile = QStringLiteral("--1");
        w->_DatabaseImport_Action();
        // Process 5 is the import panel and 4 the export panel. The menu action is a switch:
        // called again while its panel is open, it goes back to all records, which the round trip
        // tests depend on.
        ASSERT_EQ(w->CurrentProcess, 5);
        // Drops whatever opening the panel may have said, so that lastMessage() in a test speaks
        // of the test's own steps.
        ScriptedDialogs::clear();
    }

    void TearDown() override
    {
        // The hook outlives the test body and may hold references to its local variables, so it is
        // taken away before the base class tears the window down.
        Window::setModalHook(nullptr);
        DatabaseWindowFixture::TearDown();
    }

    // Writes the bytes as they are, with no line end or text conversion. A file of the same name
    // is replaced, so a test can change the content behind a path it has already read. The file is
    // closed when f goes out of scope, before the caller gets the path to use.
    static QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(TestSupport::scratchFolder()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // n lines "name i<TAB>2000/01/dd"; the day runs 1..28.
    static QString numberedFile(const QString &name, int n)
    {
        QByteArray bytes;
        for (int i = 1; i <= n; ++i)
            bytes += "name " + QByteArray::number(i) + "\t2000/01/" + QByteArray::number((i - 1) % 28 + 1) + "\n";
        return writeFile(name, bytes);
    }

    void read(const QString &path, const QString &from = QStringLiteral("1"), const QString &count = QStringLiteral("99"))
    {
        w->EFstartrecord()->setText(from);
        w->Efnumberofrecords()->setText(count);
        // The answer has to be waiting before the action runs, because the file dialog is asked
        // for inside it.
        ScriptedDialogs::answerPath(path);
        w->PBopentextfile_Action();
    }

    // MarkField takes only the field's name and labels the selected row, so the row is selected
    // first. Rows count from 0 but Tabref holds file fields from 1: map(2, "name") leaves
    // Tabref[1] at 3.
    void map(int row, const QString &field)
    {
        w->ListBox2()->setListIndex(row);
        w->MarkField(field);
    }

    // The record chooser answers name.
    void importAs(const QString &name)
    {
        // The hook is called with each modal window, and the cast lets any other than the chooser
        // pass untouched. The name is captured by value because the hook stays installed after
        // this method returns. It is typed only after systemActivated(), so nothing done on
        // activation can overwrite it.
        Window::setModalHook([name](Window *win) {
            if (auto *chooser = dynamic_cast<DBEditRecs *>(win)) {
                chooser->systemActivated();
                chooser->EditField1()->setText(name);
                chooser->PushButton1(0)->click();
            }
        });
        w->PBimport_Action();
    }

    // A picture of the window for checking by eye, when ZORV_SHOTS names a folder.
    void shot(const QString &name)
    {
        // Does nothing in an ordinary run. With a folder set, the window gets a fixed size and
        // pending events are handled before the picture is taken, so the layout has settled.
        if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty()) {
            w->Show();
            w->setSize(900, 520);
            QCoreApplication::processEvents();
            w->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }

    // Has the form "1 of 10 records": the place within the range that was read, not within the
    // file, then the number of records in that range.
    QString counter() const { return w->stimport(5)->text(); }
    ListBox *list() const { return w->ListBox2(); }
    // Entry 0 is left out; entries 1 to 9 stand for the titles in their order, among them 1 name,
    // 2 category, 3 datetime1, 5 date1, 6 time1, 7 date2 and 9 text. Each holds the number of the
    // file field mapped to it, counted from 1, or -1 for none.
    std::vector<int> mapping() const { return {w->Tabref.begin() + 1, w->Tabref.end()}; }
    // After a check the columns are "Line", the mapped fields, the status and two more, so the
    // status is third from the end: column 3 of 6 when two fields are mapped. Before a check the
    // list has only two columns and this gives -1, which is no column.
    int status() const { return list()->ColumnCount() - 3; }
};

} // namespace

// ---- Read ---------------------------------------------------------------------------------

TEST_F(ImportWindow, ReadCountsTheRangeOrSaysTheFileIsShort)
{
    const QString ten = numberedFile("ten.txt", 10), hundred = numberedFile("hundred.txt", 100);
    const QString empty = writeFile("empty.txt", "");
    const struct {
        QString file;
        const char *from, *count;
        const char *said;    // the message, or nothing
        const char *counter; // the record counter after the Read
        int line;            // TextstreamLinenumber
    } cases[] = {
        {empty, "1", "99", "Less than 1 lines in file.", "0 of 0 records", 1},
        {ten, "11", "99", "Less than 11 lines in file.", "0 of 0 records", 11},
        {ten, "10", "99", "", "1 of 1 records", 10},
        {ten, "0", "99", "", "1 of 10 records", 1},
        {ten, "", "5x", "", "1 of 5 records", 1},
        {ten, "3", "0", "", "1 of 0 records", 3},
        {hundred, "1", "5", "", "1 of 5 records", 1},
        {empty, "0", "99", "Less than 0 lines in file.", "1 of 5 records", 1}, // the counter keeps its text
        {empty, "", "99", "Less than  lines in file.", "1 of 5 records", 1},
    };
    for (const auto &c : cases) {
        // Without this a case that expects silence would see the message of the case before it.
        ScriptedDialogs::clear();
        read(c.file, c.from, c.count);
        EXPECT_EQ(ScriptedDialogs::lastMessage(), QString::fromLatin1(c.said)) << c.from << " " << c.count;
        EXPECT_EQ(counter(), QString::fromLatin1(c.counter)) << c.from << " " << c.count;
        EXPECT_EQ(w->TextstreamLinenumber, c.line);
        // After a good Read the first row shows the first field of the start line. numberedFile
        // puts the line's number there, so the cell proves which line was read.
        if (!*c.said) {
            EXPECT_EQ(list()->Cell(0, 0), QStringLiteral("name %1").arg(c.line));
        }
        // Good or refused, a Read leaves the two-column field list, and the import button stays
        // off until a check has built the rows.
        EXPECT_EQ(list()->ColumnCount(), 2);
        EXPECT_FALSE(w->PBimport()->isEnabled());
    }
    // A range near the end of a long file: the range fields take 7 and 6 digits.
    QByteArray many;
    for (int i = 1; i <= 100000; ++i)
        many += "r" + QByteArray::number(i) + "\n";
    read(writeFile("many.txt", many), "99990", "20");
    EXPECT_EQ(counter(), QStringLiteral("1 of 11 records"));
    EXPECT_EQ(list()->Cell(0, 0), QStringLiteral("r99990"));
}

TEST_F(ImportWindow, ReadRefusesSpecialFilesAndEndsAtALineOverTheLimit)
{
    const QString fifo = QDir(TestSupport::scratchFolder()).filePath("pipe.txt");
    // mkfifo fails when the name exists, so a pipe left by an earlier run is removed first.
    QFile::remove(fifo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A writer waits for the FIFO's reader: should Read open the FIFO after
    // all, the writer comes in and closes at once, so the read ends instead
    // of hanging; else the test's own reader lets the writer go after Read.
    std::thread writer([&] {
        if (const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC); fd >= 0)
            ::close(fd);
    });
    read(fifo);
    // This must come before join(): a writer still blocked in its open is released only by a
    // reader, and join() would otherwise wait for ever. O_NONBLOCK lets this open return even when
    // the writer has already come and gone.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    if (reader >= 0)
        ::close(reader);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("The text file cannot be read.") + CR + "cannot read \""
                                                  + fifo + "\": it is not a regular file");

    // A line over the limit in the range: the lines before it are shown,
    // and the message names the line the read ended at.
    const QString longLine = writeFile("longline.txt", "a\tb\nc\n" + QByteArray(TextLineReader::kMaxLineBytes + 1, 'z'));
    ScriptedDialogs::clear();
    read(longLine);
    EXPECT_TRUE(ScriptedDialogs::lastMessage().startsWith(QStringLiteral("Line 3 of the text file is longer")))
        << ScriptedDialogs::lastMessage().toStdString();
    // The line that ended the read is counted, so the total is 3 although only two lines can be
    // shown whole. The list shows the first of them, "a" and "b".
    EXPECT_EQ(counter(), QStringLiteral("1 of 3 records"));
    EXPECT_EQ(column(list(), 0), (QStringList{"a", "b"}));
    ScriptedDialogs::clear();
    // Started right at the long line, the read has no earlier line to fall back on and still gives
    // the same message with the number counted from the top of the file.
    read(longLine, "3");
    EXPECT_TRUE(ScriptedDialogs::lastMessage().startsWith(QStringLiteral("Line 3 of the text file is longer")));
}

TEST_F(ImportWindow, FieldListShowsAtMostTwentyFiveFields)
{
    // Empty fields count, also the one after a tab at the end of the line: three tabs make four
    // rows.
    read(writeFile("four.txt", "a\t\tb\t\n"));
    EXPECT_EQ(column(list(), 0), (QStringList{"a", "", "b", ""}));
    QStringList thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << QStringLiteral("f%1").arg(i);
    // The message names both numbers, those kept and those found. Row 24 is the last one, as rows
    // count from 0, and fields 26 to 30 are left out of the list.
    read(writeFile("thirty.txt", thirty.join('\t').toUtf8() + "\n"));
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Will only read the first 25 fields of 30 fields."));
    EXPECT_EQ(list()->ListCount(), 25);
    EXPECT_EQ(list()->Cell(24, 0), QStringLiteral("f25"));
}

TEST_F(ImportWindow, SameFileKeepsTheMappingAnotherClearsIt)
{
    // Whether the mapping stays depends on the path alone: the same path keeps it even when the
    // content has changed, and another path clears it.
    const QString path = writeFile("map.txt", "a\tb\tc\n"), other = writeFile("other.txt", "a\tb\n");
    w->Tabref[1] = 2; // a mapping loaded from the database: the run's first Read clears it
    read(path);
    EXPECT_EQ(mapping(), std::vector<int>(9, -1));
    // The fields are mapped out of order on purpose, so that the labels after the second Read must
    // come from the mapping and not from the order of the titles.
    map(2, "name");
    map(0, "date1");
    read(path);
    EXPECT_EQ(column(list(), 1), (QStringList{"date1", "", "name"}));
    EXPECT_EQ(w->Tabref[1], 3);
    // A shorter line of the same file: the label past the end is not shown, and the entry stays.
    writeFile("map.txt", "a\tb\n");
    read(path);
    EXPECT_EQ(column(list(), 1), (QStringList{"date1", ""}));
    EXPECT_EQ(w->Tabref[1], 3);
    read(other);
    EXPECT_EQ(mapping(), std::vector<int>(9, -1));
}

// ---- Mapping --------------------------------------------------------------------------------

TEST_F(ImportWindow, MarkFieldMovesLabelsAndEntries)
{
    // A row has at most one label and a field at most one row. Marking row 3 as "name" therefore
    // takes the label off row 1, and entry 1 moves from 2 to 4.
    read(writeFile("five.txt", "a\tb\tc\td\te\n"));
    map(1, "name");
    map(3, "name");
    EXPECT_EQ(column(list(), 1), (QStringList{"", "", "", "name", ""}));
    EXPECT_EQ(w->Tabref[1], 4);
    // Marking a row that already has a label frees the old field first: date1, entry 5, goes back
    // to -1 before category, entry 2, takes file field 3.
    map(2, "date1");
    map(2, "category");
    EXPECT_EQ(w->Tabref[5], -1);
    EXPECT_EQ(w->Tabref[2], 3);
    map(0, "clear"); // no label: nothing changes
    EXPECT_EQ(column(list(), 1), (QStringList{"", "", "category", "name", ""}));
    map(3, "file"); // "file" only labels its row
    EXPECT_EQ(column(list(), 1), (QStringList{"", "", "category", "file", ""}));
    EXPECT_EQ(w->Tabref[1], -1);
    // The label moves from row 3 to row 4, so the two spellings count as the same field whatever
    // their case, while the row shows the spelling it was given.
    map(4, "FILE");
    EXPECT_EQ(column(list(), 1), (QStringList{"", "", "category", "", "FILE"}));
    map(4, "clear");
    EXPECT_EQ(list()->Cell(4, 1), QString());
    // Two more labels are set first, so that "clear all" has rows to clear other than the selected
    // one. It also leaves entry 0 at -1, which mapping() does not show.
    map(0, "text");
    map(1, "time1");
    map(1, "clear all");
    EXPECT_EQ(column(list(), 1), QStringList(5, QString()));
    EXPECT_EQ(mapping(), std::vector<int>(9, -1));
    EXPECT_EQ(w->Tabref[0], -1);
}

TEST_F(ImportWindow, PopupAndContextualMenuMapAlike)
{
    read(writeFile("three.txt", "a\tb\tc\n"));
    list()->setListIndex(1);
    EXPECT_TRUE(w->PMfieldlist()->isEnabled());
    EXPECT_TRUE(w->stimport(4)->isVisible());
    PopupMenu *popup = w->PMfieldlist();
    // Choosing a row in the popup is enough to map the selected list row; no other call is needed.
    // List row 1 is file field 2, so that is what entry 6 gets.
    popup->setListIndex(popup->findText("time1"));
    EXPECT_EQ(w->Tabref[6], 2);
    list()->setListIndex(2);
    // The contextual menu takes time1 away from row 1, as the popup would, and the popup then
    // follows it, so both show the same label for the selected row.
    w->ListBox2_ContextualMenuAction("time1");
    EXPECT_EQ(w->Tabref[6], 3);
    EXPECT_EQ(column(list(), 1), (QStringList{"", "", "time1"}));
    EXPECT_EQ(popup->Text(), QStringLiteral("time1"));
    EXPECT_EQ(w->ListBox2_ContextualItems(),
              (QStringList{"name", "category", "file", "date1", "time1", "date2", "time2", "text", "-", "clear", "clear all"}));
    // A click on the only selected row leaves none selected.
    EXPECT_TRUE(w->ListBox2_CellClick(2, 0, 1, 1));
    EXPECT_EQ(list()->SelCount(), 0);
    EXPECT_FALSE(w->PMfieldlist()->isEnabled());
    EXPECT_FALSE(w->stimport(4)->isVisible());
}

TEST_F(ImportWindow, NextRecordStepsThroughTheRangeKeepingLabels)
{
    const QString path = writeFile("lines.txt", "a\tb\tc\nd\te\nf\tg\th\n");
    read(path, "1", "99");
    // One label sits on the third field, which the second line does not have. Stepping must leave
    // out that label there without losing the mapping behind it.
    map(2, "name");
    map(0, "date1");
    w->PBnextRecord_Action();
    EXPECT_EQ(counter(), QStringLiteral("2 of 3 records"));
    EXPECT_EQ(column(list(), 0), (QStringList{"d", "e"}));
    EXPECT_EQ(column(list(), 1), (QStringList{"date1", ""}));
    EXPECT_EQ(w->Tabref[1], 3); // the mapping itself does not change
    // The third line has three fields again, yet row 2 comes up without "name": the labels are
    // carried from one shown record to the next, while the entry in Tabref stays as it was.
    w->PBnextRecord_Action();
    EXPECT_EQ(column(list(), 0), (QStringList{"f", "g", "h"}));
    EXPECT_EQ(column(list(), 1), (QStringList{"date1", "", ""}));
    w->PBnextRecord_Action(); // 99 lines asked for, 3 in the file
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("end of file"));
    // Here the range ends before the file: two lines were asked for and the file has three, so the
    // second step past the first record gives the message about the range and not the one about
    // the file.
    read(path, "1", "2");
    w->PBnextRecord_Action();
    w->PBnextRecord_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("end of lines to read"));
    // From a later start line: the file ends before the range does.
    read(path, "2", "99");
    w->PBnextRecord_Action();
    ScriptedDialogs::clear();
    w->PBnextRecord_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("end of file"));
    // A step that fails changes nothing: the last record stays in the list and the counter does
    // not run past its total.
    EXPECT_EQ(column(list(), 0), (QStringList{"f", "g", "h"}));
    EXPECT_EQ(counter(), QStringLiteral("2 of 2 records"));
}

// ---- Check -----------------------------------------------------------------------------------

TEST_F(ImportWindow, ChecksRefuseWhatCannotBeImported)
{
    // Nothing has been read yet, so the check stops before it looks at any mapping.
    w->PBchecktext_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Nothing to import. You must first..." + CR + "Read (open) a text file, "
                                                  + CR + "starting at a line number " + CR + "for so many lines.");
    read(writeFile("refuse.txt", "a\t2000/1/1\t10:00\t2000/1/2\t11:00\n"));
    // The join option decides which start field is required, a time field needs the date field of
    // the same number, and a ticked bc tag needs more than blanks. The marks give the file field,
    // counted from 0, and the title it is mapped to. The last case passes and must say nothing.
    const struct {
        bool join;
        std::vector<std::pair<int, const char *>> marks;
        bool tag;
        const char *tagText;
        const char *said;
    } cases[] = {
        {true, {{1, "date1"}}, false, "", "Need dateTime1 (for start date)"},
        {false, {{1, "datetime1"}}, false, "", "Need date1 (for start date)"},
        {true, {{1, "datetime1"}, {2, "time1"}}, false, "", "need date1 for time1"},
        {false, {{1, "date1"}, {4, "time2"}}, false, "", "need date2 for time2"},
        {false, {{1, "date1"}, {3, "date2"}}, true, "  ", "bc tag checked, but no tag!"},
        {false, {{1, "date1"}, {3, "date2"}}, true, " B C ", ""},
    };
    for (const auto &c : cases) {
        ScriptedDialogs::clear();
        w->CBijoin()->setValue(c.join);
        // Clears what the case before it mapped. Entry 0 is left alone, as it belongs to no file
        // field.
        std::fill(w->Tabref.begin() + 1, w->Tabref.end(), -1);
        // A field's place in titles is also its index in Tabref. For {1, "date1"} that makes
        // Tabref[5] = 2.
        for (const auto &[row, field] : c.marks) // set directly: the menu offers only one kind of date field
            w->Tabref[std::size_t(QStringList(w->titles.begin(), w->titles.end()).indexOf(field))] = row + 1;
        w->CBibctag()->setValue(c.tag);
        w->efibctag()->setText(QString::fromLatin1(c.tagText));
        // The re-check applies the same refusals as the first check, here without a rows list
        // having been built.
        w->PBcheckedits_Action();
        EXPECT_EQ(ScriptedDialogs::lastMessage(), QString::fromLatin1(c.said)) << c.said;
    }
    // The accepted tag is left as typed, with its blanks.
    EXPECT_EQ(w->efibctag()->Text(), QStringLiteral(" B C "));
}

TEST_F(ImportWindow, RowsListTakesMappedFieldsInFieldOrder)
{
    // The second line lacks the name and the third has a field that is not mapped. Both must still
    // give a row, with an empty cell and without the extra text.
    read(writeFile("rows.txt", "1998/5/7\tfirst\n1998/5/8\n1998/5/9\tthird\textra\n"));
    // name is file field 2 and date1 is file field 1, so a list in the file's order would show the
    // date first. The columns are to follow the order of the titles instead.
    map(1, "name");
    map(0, "date1");
    w->PBchecktext_Action();
    EXPECT_EQ(list()->ColumnCount(), 6);
    QStringList headings;
    for (int c = 0; c < 6; ++c)
        headings << list()->Heading(c);
    EXPECT_EQ(headings, (QStringList{"Line", "name", "date1", "status", "1ZORV", "2ZORV"}));
    // fielddic gives the list column of a field, counted after "Line" in column 0, or -1 for one
    // that is not mapped. It describes the rows as last checked, not the mapping as it may have
    // changed since.
    EXPECT_EQ(w->fielddic.Value("name"), 1);
    EXPECT_EQ(w->fielddic.Value("date1"), 2);
    EXPECT_EQ(w->fielddic.Value("text"), -1);
    EXPECT_EQ(column(list(), 0), (QStringList{"001", "002", "003"}));
    EXPECT_EQ(column(list(), 1), (QStringList{"first", "", "third"}));
    // The first result column holds the start in its full form: month and day padded to two
    // digits, and midnight where no time is mapped.
    EXPECT_EQ(column(list(), 4), (QStringList{"1998/05/07@00:00:00", "1998/05/08@00:00:00", "1998/05/09@00:00:00"}));
    // The mapped fields can be corrected in place; the status is a result and cannot be typed
    // over.
    EXPECT_TRUE(list()->ColumnEditable(1));
    EXPECT_FALSE(list()->ColumnEditable(3));
    EXPECT_FALSE(w->PMfieldlist()->isVisible());
    EXPECT_FALSE(w->PBnextRecord()->isVisible());
    EXPECT_TRUE(w->PBimport()->isEnabled());
    EXPECT_TRUE(w->PBcheckedits()->isEnabled());
    // The mapping menu does not reach into the rows.
    EXPECT_TRUE(w->ListBox2_ContextualItems().isEmpty());
    // A row is selected so that only the state of the list, and not a missing selection, can be
    // why the action changes nothing.
    list()->setListIndex(0);
    w->ListBox2_ContextualMenuAction("category");
    EXPECT_EQ(list()->Cell(0, 1), QStringLiteral("first"));

    // An edit and a re-check: the old end does not survive (the cells are cleared first).
    list()->setCell(1, 2, "1998/13/8");
    // Column 2 is date1, where the edit has put month 13. The re-check reads the cells and not the
    // file, and the reason takes the place of the start date in the column after the status.
    w->PBcheckedits_Action();
    EXPECT_EQ(list()->Cell(1, status()), QStringLiteral("XX"));
    EXPECT_EQ(list()->Cell(1, status() + 1), QStringLiteral("invalid date"));
    // A refused "Check (c)" keeps the rows and the columns they were checked with.
    w->CBijoin()->setValue(true);
    w->PBchecktext_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Need dateTime1 (for start date)"));
    // The refusal comes before the list is rebuilt, so the cells and the column numbers that
    // describe them still belong together.
    EXPECT_EQ(w->fielddic.Value("name"), 1);
    EXPECT_EQ(list()->ListCount(), 3);
}

TEST_F(ImportWindow, EncodingChoiceChangesOnlyTheTexts)
{
    // The same word in two encodings: byte 8E is the accented e of Mac Roman, C3 A9 the same
    // letter in UTF-8. Each choice therefore gets one of the two lines right, and the number of
    // lines does not depend on it.
    const QString path = writeFile("enc.txt", "caf\x8E\t2000/1/1\ncaf\xC3\xA9\t2000/1/2\n");
    w->RB1(0)->setValue(true);
    read(path);
    EXPECT_EQ(counter(), QStringLiteral("1 of 2 records"));
    map(0, "name");
    map(1, "date1");
    w->PBchecktext_Action();
    EXPECT_EQ(list()->Cell(0, 1), QStringLiteral("caf\u00E9"));
    // The new choice takes effect with the next check, without another Read. In UTF-8 a lone 8E
    // starts no character, so the first line now shows the replacement character, and the mapping
    // is kept.
    w->RB1(1)->setValue(true);
    w->PBchecktext_Action();
    EXPECT_EQ(list()->Cell(1, 1), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(list()->Cell(0, 1), QStringLiteral("caf\uFFFD"));
}

TEST_F(ImportWindow, StatusXXIsPaintedRed)
{
    // The first row gets the status "OK" and the second "XX", as its date cannot be read.
    read(writeFile("red.txt", "x\t2000/1/1\ny\tbad\n"));
    map(1, "date1");
    w->PBchecktext_Action();
    QImage image(20, 20, QImage::Format_RGB32);
    // The paint method is called straight on a white picture, so the colour does not depend on the
    // style or the screen. The painter must end before the pixel is read.
    for (int row : {0, 1}) {
        image.fill(Qt::white);
        QPainter g(&image);
        EXPECT_FALSE(w->ListBox2_CellBackgroundPaint(g, QRect(0, 0, 20, 20), row, status()));
        g.end();
        EXPECT_EQ(image.pixelColor(10, 10), row == 1 ? QColor(255, 50, 50) : QColor(Qt::white));
    }
}

// ---- The panel as it shows ---------------------------------------------------------------------

// Once a file is read, "Next Record (n)" shows beside step 2's heading:
// the heading stands whole and clear of it.
TEST_F(ImportWindow, NextRecordStandsClearOfStepTwosHeading)
{
    w->Show();
    QCoreApplication::processEvents();
    // The real button is clicked here rather than its action called, so the panel goes through the
    // same changes as for a user.
    ScriptedDialogs::answerPath(numberedFile("steps.txt", 3));
    QTest::mouseClick(w->PBopentextfile(), Qt::LeftButton);
    const QPushButton *next = w->PBnextRecord();
    ASSERT_TRUE(next->isVisible());
    const Label *heading = w->stimport(3);
    shot("import-panel-after-read");
    // Three separate checks: the heading is not cut, its whole area ends before the button begins,
    // and the drawn texts do not touch. A label that fits its text could still lie under the
    // button.
    EXPECT_TRUE(CaptionFit::fits(heading)) << "the heading is cut";
    EXPECT_LT(heading->geometry().right(), next->geometry().left()) << "the button lies over the heading's place";
    EXPECT_FALSE(CaptionFit::textExtent(heading).intersects(CaptionFit::textExtent(next)));
}

// After "Check (c)" the list shows every heading whole, the result dates,
// times and statuses whole and the first 20 characters of each field,
// scrolling sideways where the window, at the screen's width, is too narrow.
TEST_F(ImportWindow, CheckListShowsItsHeadingsAndCellsWhole)
{
    // Set before the mapping, because only with the join option on does the panel offer the
    // datetime fields used below.
    w->CBijoin()->setValue(true);
    // Long names, both dates with times and one refused row make every column carry its widest
    // kind of text. Day 40 gives the third row its status "XX".
    read(writeFile("board.txt", "Board meeting of the year\tMeetings and committees\t2026/03/14 10:00:00\t2026/03/14 12:30:00\n"
                                "Board dinner\tDinners\t2026/03/14 19:00:00\t2026/03/14 23:00:00\n"
                                "Bad day\t\t2026/03/40 10:00:00\t\n"));
    map(0, "name");
    map(1, "category");
    map(2, "datetime1");
    map(3, "datetime2");
    w->Show();
    QCoreApplication::processEvents();
    QTest::mouseClick(w->PBchecktext(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Asserted and not merely expected, since the measurements below mean nothing when the rows or
    // their statuses are not the ones intended.
    ASSERT_EQ(list()->ListCount(), 3);
    ASSERT_EQ(list()->Cell(0, status()), QStringLiteral("OK"));
    ASSERT_EQ(list()->Cell(2, status()), QStringLiteral("XX"));
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
        w->grab().save(shots + QStringLiteral("/import-check-list.png"));
    const QTreeView &view = *list()->view();
    // The header's own size hint is the width it needs to draw the heading uncut, so a column must
    // be at least that wide.
    for (int c = 0; c < list()->ColumnCount(); ++c)
        EXPECT_GE(view.columnWidth(c), view.header()->sectionSizeHint(c)) << "heading cut: " << list()->Heading(c).toStdString();
    for (int row = 0; row < list()->ListCount(); ++row) {
        for (int c = 0; c < list()->ColumnCount(); ++c) {
            // Compares what is really drawn with the start of the cell's text. left() gives a
            // shorter text whole, so short cells such as the status must show in full, while
            // longer ones may be cut after the named number of characters.
            const QString shown = ListTest::drawnText(*list(), row, c);
            EXPECT_TRUE(shown.startsWith(list()->Cell(row, c).left(ListTest::kNameChars)))
                << "row " << row << " column " << list()->Heading(c).toStdString() << ": " << shown.toStdString();
        }
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(w->Width(), screen.width());
    // Both sides are yes or no: the list scrolls sideways exactly when its columns need more room
    // than it has. A scroll bar without need fails just as a missing one does.
    EXPECT_EQ(view.horizontalScrollBar()->maximum() > 0, list()->ReadableWidth() > list()->width());
}

// Step 5 asks for the file name in a chooser titled for what it asks, which
// says what the name is for.
TEST_F(ImportWindow, ImportAsksForTheFileNameByName)
{
    read(numberedFile("asked.txt", 2));
    map(0, "name");
    map(1, "date1");
    w->PBchecktext_Action();
    w->Show();
    QCoreApplication::processEvents();
    // The checks inside the hook run only when the chooser opens. Without this flag, an import
    // that never asked would pass them all.
    bool asked = false;
    Window::setModalHook([&asked](Window *win) {
        auto *chooser = dynamic_cast<DBEditRecs *>(win);
        if (!chooser)
            return;
        asked = true;
        chooser->systemActivated();
        QCoreApplication::processEvents();
        if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
            chooser->grab().save(shots + QStringLiteral("/import-file-chooser.png"));
        EXPECT_EQ(chooser->Title(), QStringLiteral("Choose File"));
        // The sentence may be spread over several labels or lines. The visible texts are joined
        // and their white space reduced to single blanks before the words are looked for.
        QStringList said;
        for (const QLabel *label : chooser->findChildren<QLabel *>()) {
            if (label->isVisible()) {
                said << label->text();
                EXPECT_TRUE(CaptionFit::fits(label)) << label->text().toStdString();
            }
        }
        EXPECT_TRUE(said.join(QLatin1Char(' ')).simplified().contains(QStringLiteral("file name the records are filed under")))
            << said.join(QLatin1Char('|')).toStdString();
        // Emptied first, because the keys are added to whatever the field already holds.
        chooser->EditField1()->setText(QString());
        QTest::keyClicks(chooser->EditField1(), QStringLiteral("asked"));
        QTest::mouseClick(chooser->PushButton1(0), Qt::LeftButton);
    });
    QTest::mouseClick(w->PBimport(), Qt::LeftButton);
    EXPECT_TRUE(asked);
    // sql() returns its result as text, so counts are compared as strings; several columns come
    // joined with a bar.
    EXPECT_EQ(sql("select count(*) from zorv_records where filename = 'asked'"), "2");
}

// ---- Import ------------------------------------------------------------------------------------

TEST_F(ImportWindow, ImportFilesOKRowsWithFallingIdsNamesAndCategories)
{
    // With a limit of 18, a name of exactly 18 characters stays whole. One of 19 is cut to 17 and
    // an ellipsis, which makes 18 again, and the full name goes into the description, followed by
    // a carriage return.
    RecordsModule::NameTextLength = 18;
    // Each line has its own purpose: a name at the limit, a name over it with no category or text,
    // no name with quotes in the category, and a date that does not exist.
    read(writeFile("recs.txt", "Exactly18Character\t2000/1/1\tWork\tone\n"
                               "Nineteen Characters\t2000/1/2\t\t\n"
                               "\t2000/1/3\tx' OR '1'='1\tthree\n"
                               "bad\t2000/1/40\tWork\t\n"));
    map(0, "name");
    map(1, "date1");
    map(2, "category");
    map(3, "text");
    w->PBchecktext_Action();
    const int before = w->DBgetrecordcount();
    importAs("imported");
    // The rows are walked from the last up, and each takes the next id. The third line therefore
    // gets before + 1 and the first before + 3; the refused fourth row takes none.
    EXPECT_EQ(w->DBgetrecordcount(), before + 3);
    EXPECT_EQ(sql("select name, category, description, filename, recordtype from zorv_records where id = " + QString::number(before + 3)),
              "Exactly18Character|Work|one|imported|event");
    EXPECT_EQ(sql("select name, category, description from zorv_records where id = " + QString::number(before + 2)),
              "Nineteen Characte\u2026|No Category|Nineteen Characters" + CR);
    EXPECT_EQ(sql("select name, category, description from zorv_records where id = " + QString::number(before + 1)),
              "no name|x' OR '1'='1|three");
    // Each new category is added once, and the quotes arrive as plain text. The row without a
    // category goes under "No Category" and must not create an empty one, so the count is 2.
    EXPECT_EQ(sql("select count(*) from zorv_categories where name in ('Work', 'x'' OR ''1''=''1', '')"), "2");
    EXPECT_EQ(sql("select count(*) from zorv_files where filename = 'imported'"), "1");
    // SQLite gives 1 for a comparison that holds, so the last column says whether the stored time
    // key equals the one worked out for this date and time.
    EXPECT_EQ(sql("select date1, time1, ZORVtime = '" + w->timeKeyOf("2000/01/01", "00:00:00")
                  + "' from zorv_records where name = 'Exactly18Character'"),
              "2000/01/01|00:00:00|1");
    // The refused row stays with its status and message: the report of what was skipped.
    ASSERT_EQ(list()->ListCount(), 1);
    EXPECT_EQ(list()->Cell(0, status()), QStringLiteral("XX"));
    EXPECT_EQ(list()->Cell(0, status() + 1), QStringLiteral("day too high"));
    // Importing again under the same name adds no second file row.
    w->PBchecktext_Action();
    // The check has read all four lines of the file again, so three more records are added, making
    // 6 in all.
    importAs("imported");
    EXPECT_EQ(sql("select count(*) from zorv_files where filename = 'imported'"), "1");
    EXPECT_EQ(w->DBgetrecordcount(), before + 6);
}

// Records from a text file are kept in the database ("db" in the "is"
// column), and the records pane shows that whole at each size the display
// sheet offers.
TEST_F(ImportWindow, ImportedRecordsShowWhereTheyAreKeptWhole)
{
    read(writeFile("recs.txt", "Kickoff\t2026/1/15\nBeta release\t2026/6/1\n"));
    map(0, "name");
    map(1, "date1");
    w->PBchecktext_Action();
    importAs("Timeline_of_age");
    w->ShowRecords(0);
    ListBox &pane = *w->listbox1(0);
    ASSERT_EQ(pane.ListCount(), 2);
    w->Show();
    // The size is only stored by the assignment; ChangeDisplay() applies it, and the events must
    // be handled before the text is measured as drawn.
    for (int size : {10, 12, 14, 16, 18}) {
        w->thetextsize = size;
        w->ChangeDisplay();
        QCoreApplication::processEvents();
        SCOPED_TRACE(size);
        for (int row = 0; row < pane.ListCount(); ++row) {
            // Cell() gives the full text whatever the column's width, so the drawn text is what
            // shows a cut. Column 6 is the file name and column 7 says where the record is kept.
            EXPECT_EQ(pane.Cell(row, 7), QStringLiteral("db"));
            EXPECT_EQ(ListTest::drawnText(pane, row, 7), QStringLiteral("db"));
            EXPECT_EQ(ListTest::drawnText(pane, row, 6), QStringLiteral("Timeline_of_age"));
        }
    }
    // Back to size 12 before the picture is taken, so it does not show the largest size, which the
    // loop ends with.
    w->thetextsize = 12;
    w->ChangeDisplay();
    shot(QStringLiteral("database-imported-records"));
}

// The import and export panels' menus show each of their rows whole in
// the menu's own field, in its font: measured, and on the screen, where a
// cut text's ink runs to the field's edge.
TEST_F(ImportWindow, OptionMenusShowTheirRowsWhole)
{
    w->Show();
    w->setSize(900, 520);
    QCoreApplication::processEvents();
    for (const char *name : {"PMdateformat", "PMisep", "PM2digit", "PMclock", "PMfieldlist", "PMedateformat",
                             "PMeseperator", "PMeclock", "PMeventD2"}) {
        PopupMenu &menu = *w->controlAs<PopupMenu>(QString::fromLatin1(name));
        SCOPED_TRACE(name);
        // Asks the style for the part of the menu in which the text is drawn, without the arrow
        // and the frame. Using the whole width would let a cut text pass.
        QStyleOptionComboBox o;
        o.initFrom(&menu);
        const QRect field = menu.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &menu);
        for (int row = 0; row < menu.ListCount(); ++row) {
            EXPECT_LE(QFontMetrics(menu.font()).horizontalAdvance(menu.List(row)), field.width())
                << menu.List(row).toStdString() << " in " << menu.font().pixelSize() << "/" << menu.font().pointSize();
            menu.setListIndex(row);
            // Inside the loop this image hides the fixture's method of the same name, which is
            // called again after it. The loops count in logical pixels, so the ratio turns them
            // into pixels of the image on a dense screen.
            const QImage shot = menu.grab().toImage();
            // Stays at -1 for a row without ink, such as the empty separator, which then passes.
            int rightmost = -1;
            // x only grows, so rightmost ends as the last column of the field with a dark pixel in
            // it. Dark means a grey value under 128.
            for (int x = field.left(); x <= field.right(); ++x)
                for (int y = field.top(); y <= field.bottom(); ++y)
                    if (qGray(shot.pixel(int(x * shot.devicePixelRatio()), int(y * shot.devicePixelRatio()))) < 128)
                        rightmost = x;
            // The last two columns must be free: with a field that ends at 100, ink may reach 98.
            EXPECT_LT(rightmost, field.right() - 1) << menu.List(row).toStdString() << ": its ink reaches the edge";
        }
        menu.setListIndex(0);
    }
    shot(QStringLiteral("database-import-panel"));
}

TEST_F(ImportWindow, ImportTakesExactlyTheSelectedRows)
{
    read(numberedFile("sel.txt", 8));
    map(0, "name");
    map(1, "date1");
    w->PBchecktext_Action();
    // Rows count from 0, so these are "name 3" and "name 7". Where no row is selected, the import
    // takes every row that is OK; with a selection it takes only those.
    list()->setSelected(2, true);
    list()->setSelected(6, true);
    const int before = w->DBgetrecordcount();
    importAs("sel");
    // The ids are shown relative to the count before the import. The walk from the last row up
    // gives "name 7" the first new id and "name 3" the second.
    EXPECT_EQ(sql("select group_concat(name || '=' || (id - " + QString::number(before) + "), ',') from "
                  "(select name, id from zorv_records where filename = 'sel' order by id)"),
              "name 7=1,name 3=2");
    EXPECT_EQ(list()->ListCount(), 6);
    EXPECT_FALSE(column(list(), 1).contains("name 3"));
}

TEST_F(ImportWindow, CancelledChooserImportsNothing)
{
    read(numberedFile("cancel.txt", 2));
    map(1, "date1");
    w->PBchecktext_Action();
    // Button 1 is the chooser's cancel, where button 0 accepts.
    Window::setModalHook([](Window *win) {
        if (auto *chooser = dynamic_cast<DBEditRecs *>(win)) {
            chooser->systemActivated();
            chooser->PushButton1(1)->click();
        }
    });
    const int before = w->DBgetrecordcount();
    w->PBimport_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Need file name for import, import is cancelled"));
    // Neither the stored count nor the list changes, so the user can start the import again
    // without another check.
    EXPECT_EQ(w->DBgetrecordcount(), before);
    EXPECT_EQ(list()->ListCount(), 2);
}

TEST_F(ImportWindow, FailedInsertCommitsNothing)
{
    read(numberedFile("fail.txt", 6));
    map(0, "name");
    map(1, "category");
    // Takes the row over from category, which ends up unmapped.
    map(1, "date1");
    w->PBchecktext_Action();
    const int before = w->DBgetrecordcount();
    // Row 3 is the third row inserted (the walk runs from the last row up).
    ASSERT_TRUE(RecordsModule::db->SQLExecute(
        "CREATE TRIGGER refuse BEFORE INSERT ON zorv_records WHEN NEW.name = 'name 4' BEGIN SELECT RAISE(ABORT, 'disk says no'); END"));
    // The trigger is committed on its own first. Left in the open transaction, it would be undone
    // together with the failed import.
    RecordsModule::db->Commit();
    ScriptedDialogs::clear();
    importAs("broken");
    // Exactly one message: the import stops at the first refused insert instead of reporting each
    // row.
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{"disk says no"});
    // "name 6" and "name 5" went in before "name 4" was refused, so this and the two checks after
    // it prove that a rollback took them, the new file name and the raised count back.
    EXPECT_EQ(w->DBgetrecordcount(), before);
    EXPECT_EQ(sql("select count(*) from zorv_records where filename = 'broken'"), "0");
    EXPECT_EQ(sql("select count(*) from zorv_files where filename = 'broken'"), "0");
    EXPECT_EQ(list()->ListCount(), 6);
    // The rows keep their status and stay in the list, ready for another try.
    EXPECT_EQ(column(list(), status()), QStringList(6, "OK"));
}

// ---- The whole runs ---------------------------------------------------------------------

TEST_F(ImportWindow, RoundTripOfTenRecords)
{
    // Ten records, nine spans and one event, exported in UTF-8 with Time,
    // Join and End Dates ("dup value"), read back and imported as "trip".
    for (int i = 0; i < 10; ++i) {
        // Record 3 is the event, with no end. For it the values are 2004/07/04 and 15:33:03. The
        // start days run from 01 to 09 and begin again at 01 for record 9, while the ends run from
        // the 10th to the 19th, so each span ends after it starts.
        const bool span = i != 3;
        ASSERT_TRUE(RecordsModule::db->SQLExecute(
            "insert into zorv_records (name, category, recordtype, date1, time1, date2, time2, description, ZORVtime, "
            "filename, filepath, id, color, timezone) values (?, 'cat', ?, ?, ?, ?, ?, '', '', 'old', '', ?, '0,0,0', '')",
            {QStringLiteral("Trip %1").arg(i), span ? "span" : "event", QStringLiteral("2004/07/0%1").arg(i % 9 + 1),
             QStringLiteral("15:%1:0%2").arg(30 + i).arg(i), span ? QStringLiteral("2004/07/1%1").arg(i) : QString(),
             span ? QStringLiteral("08:00:00") : QString(), 100 + i}));
    }
    RecordsModule::db->Commit();
    w->_DatabaseImport_Action(); // back to all records, then on to the export
    w->_DatabaseExport_Action();
    ASSERT_EQ(w->CurrentProcess, 4);
    w->ShowRecords(0);
    w->CBtime()->setValue(true);
    w->CBjoin()->setValue(true);
    w->CBenddates()->setValue(true);
    w->PMeventD2()->setListIndex(0);
    w->RBencodeExport(1)->setValue(true);
    ListBox *records = w->listbox1(0);
    ASSERT_EQ(records->ListCount(), 10);
    for (int r = 0; r < records->ListCount(); ++r)
        records->setSelected(r, true);
    const QString path = QDir(TestSupport::scratchFolder()).filePath("trip.txt");
    // The old file is removed so that the lines read below can only come from this export.
    QFile::remove(path);
    ScriptedDialogs::answerPath(path);
    w->PBexport_Action();
    // The prompt for the file is the only message, so the export reported no error.
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{"Export to plain text file:"});
    QFile exported(path);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    // The event has no end, so with "dup value" its start is written twice. The import must turn
    // two equal dates back into an event, which the comparison of recordtype below checks.
    EXPECT_TRUE(exported.readAll().contains("Trip 3\t2004/07/04 15:33:03\t2004/07/04 15:33:03\n"));

    // Leaves the export panel, by the same switch that opened it, before the import panel is
    // opened.
    w->_DatabaseExport_Action();
    w->_DatabaseImport_Action();
    ASSERT_EQ(w->CurrentProcess, 5);
    w->RB1(1)->setValue(true);
    w->CBijoin()->setValue(true);
    read(path);
    EXPECT_EQ(counter(), QStringLiteral("1 of 10 records"));
    map(0, "name");
    map(1, "datetime1");
    map(2, "datetime2");
    w->PBchecktext_Action();
    EXPECT_EQ(column(list(), status()), QStringList(10, "OK"));
    shot("databaseImport");
    const int before = w->DBgetrecordcount();
    const QString firstName = list()->Cell(0, 1);
    // Counted in the table and kept apart from before: the ten records above were inserted
    // directly, without raising the stored count from which the import takes its ids.
    const int rows = sql("select count(*) from zorv_records").toInt();
    importAs("trip");
    EXPECT_EQ(list()->ListCount(), 0);
    EXPECT_EQ(sql("select count(*) from zorv_records").toInt(), rows + 10);
    EXPECT_EQ(sql("select count(*) from zorv_records where filename = 'trip'"), "10");
    // The first row of the list is walked last and so gets the highest id.
    EXPECT_EQ(sql("select id from zorv_records where filename = 'trip' and name = '" + firstName + "'").toInt(),
              before + 10);
    // Every imported record has the dates, times and kind of the one it came from.
    const char *differing = "select count(*) from zorv_records n join zorv_records o on o.name = n.name "
                            "and o.filename = 'old' where n.filename = 'trip' and (n.date1, n.time1, "
                            "coalesce(n.date2, ''), coalesce(n.time2, ''), n.recordtype) is not (o.date1, "
                            "o.time1, coalesce(o.date2, ''), coalesce(o.time2, ''), o.recordtype)";
    // A missing end may be stored as null or as an empty text; coalesce makes the two equal, so
    // only real differences are counted.
    EXPECT_EQ(sql(differing), "0");
    // Finding no difference would also be true if no record had found its partner, so the number
    // of pairs is checked as well.
    EXPECT_EQ(sql("select count(*) from zorv_records n join zorv_records o on o.name = n.name and "
                  "o.filename = 'old' where n.filename = 'trip'"),
              "10");
    EXPECT_EQ(w->DBgetrecordcount(), before + 10);
}

// What the export writes, the import reads: each set of export options
// writes the records through the real export, the import reads the file back
// with the matching options, and every imported record equals the one it came
// from (dates, times, kind, and the category and text when they were written).
TEST_F(ImportWindow, EveryExportOptionReadsBackThroughTheImport)
{
    struct Rec {
        const char *name, *date1, *time1, *date2, *time2, *category, *text;
    };
    // Written in this order (their time keys); the BC spans come last.
    const Rec recs[] = {
        {"Zürich – 東京", "2004/07/01", "00:05:09", "2004/07/10", "12:30:00", "Städte", "über alles"},
        {"Noon", "2004/07/02", "12:30:00", "", "", "cat", ""},
        {"Afternoon", "2004/07/03", "13:45:07", "2004/07/04", "23:59:59", "cat", "a, b"},
        {"Midnight", "2004/07/05", "00:00:00", "", "", "cat", "x"},
        {"Old", "-0500/03/01", "11:59:59", "-0400/06/30", "12:00:00", "cat", ""},
        {"Older", "-1200/01/15", "23:00:00", "-1100/01/15", "00:30:00", "cat", "y"},
    };
    for (int i = 0; i < int(std::size(recs)); ++i) {
        const Rec &r = recs[i];
        // An empty end date makes the record an event, whose end is stored as null.
        const bool span = *r.date2;
        // The time key is only the two-digit index, "00" to "05". It is no real key, but it sorts
        // the records in the order of the list.
        ASSERT_TRUE(RecordsModule::db->SQLExecute(
            "insert into zorv_records (name, category, recordtype, date1, time1, date2, time2, description, ZORVtime, "
            "filename, filepath, id, color, timezone) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 'old', '', ?, '0,0,0', '')",
            {QString::fromUtf8(r.name), QString::fromUtf8(r.category), span ? "span" : "event", r.date1, r.time1,
             span ? QVariant(r.date2) : QVariant(), span ? QVariant(r.time2) : QVariant(), QString::fromUtf8(r.text),
             QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 100 + i}));
    }
    RecordsModule::db->Commit();

    // endDup repeats an event's start as its end; otherwise the end is left empty. bcRecords and
    // bcTag matter here under the dash separator: with it, and without bcRecords, the two BC spans
    // are left out and 4 of the 6 records are written. With the other separators all 6 go out,
    // though bcRecords is off.
    struct Options {
        const char *what;
        bool titles, join, category, file, text, tags, endDup;
        int dateFormat, separator, clock; // 0 YMD/1 DMY/2 MDY; 0 "/"/1 "-"/2 "."; 0 0-23, 1 12-11 AM/PM, 2 0-11 AM/PM
        bool bcRecords;
        const char *bcTag;
        int written; // records the options write
    };
    const Options cases[] = {
        {"24 hours, joined", false, true, false, false, false, false, true, 0, 0, 0, false, "BC", 6},
        {"12-11 AM/PM, joined", false, true, false, false, false, false, true, 0, 0, 1, false, "BC", 6},
        {"0-11 AM/PM, joined, DMY with dots", false, true, false, false, false, false, true, 1, 2, 2, false, "BC", 6},
        {"12-11 AM/PM in columns, MDY, every column", true, false, true, true, true, true, true, 2, 0, 1, false, "BC", 6},
        {"end dates without a value", false, false, true, false, true, false, false, 0, 0, 0, false, "BC", 6},
        {"BC tag under dashes, 12-11 AM/PM, joined, DMY", true, true, true, false, false, true, false, 1, 1, 1, true,
         "BC", 6},
        {"B.C. tag under dashes, 24 hours in columns", false, false, false, false, true, false, true, 0, 1, 0, true,
         "B.C.", 6},
        {"dashes without the BC records", false, true, false, false, false, false, true, 0, 1, 2, false, "BC", 4},
    };
    // Gives each case its own text file and its own file name in the database, so the records of
    // one round are not counted in the next.
    int n = 0;
    for (const Options &c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        // Each round begins on the import panel: the fixture opens it for the first one, and every
        // round ends there for the next.
        w->_DatabaseImport_Action(); // back to all records, then on to the export
        w->_DatabaseExport_Action();
        ASSERT_EQ(w->CurrentProcess, 4);
        w->ShowRecords(0);
        w->CBtitles()->setValue(c.titles);
        w->CBtime()->setValue(true);
        w->CBjoin()->setValue(c.join);
        w->CBcat()->setValue(c.category);
        w->CBfile()->setValue(c.file);
        w->CBtext()->setValue(c.text);
        w->CBetag()->setValue(c.tags);
        w->CBenddates()->setValue(true);
        w->PMeventD2()->setListIndex(c.endDup ? 0 : 1);
        w->PMedateformat()->setListIndex(c.dateFormat);
        w->PMeseperator()->setListIndex(c.separator);
        w->PMeclock()->setListIndex(c.clock);
        w->CBeBC()->setValue(c.bcRecords);
        w->EFeBCtag()->setText(QString::fromLatin1(c.bcTag));
        w->RBencodeExport(1)->setValue(true);
        ListBox *records = w->listbox1(0);
        // The database also holds what the earlier rounds imported, so only the original records
        // are selected.
        for (int r = 0; r < records->ListCount(); ++r)
            records->setSelected(r, records->Cell(r, 6) == QLatin1String("old"));
        const QString path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("round%1.txt").arg(n));
        QFile::remove(path);
        ScriptedDialogs::clear();
        ScriptedDialogs::answerPath(path);
        w->PBexport_Action();
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{"Export to plain text file:"});

        w->_DatabaseExport_Action();
        w->_DatabaseImport_Action();
        ASSERT_EQ(w->CurrentProcess, 5);
        w->RB1(1)->setValue(true);
        w->CBijoin()->setValue(c.join);
        // Ticked for each case with dashes, also the one that writes no BC records, where the tag
        // then simply does not occur.
        w->CBibctag()->setValue(c.separator == 1);
        w->efibctag()->setText(QString::fromLatin1(c.bcTag));
        w->PMdateformat()->setListIndex(c.dateFormat);
        w->PMisep()->setListIndex(c.separator);
        w->PMclock()->setListIndex(c.clock);
        w->CBshortYear()->setValue(false);
        w->CBemptyfields()->setValue(true);
        // The line of titles is no record, so the read starts after it and the counter gives only
        // the records.
        read(path, c.titles ? QStringLiteral("2") : QStringLiteral("1"));
        ASSERT_EQ(counter(), QStringLiteral("1 of %1 records").arg(c.written));
        // The columns in the export's order.
        int field = 0;
        // field is the file column, counted from 0, and moves on past columns that are not mapped.
        // With every column written it goes name 0, category 1, file 2 skipped, dates and times 3
        // to 6, tags 7 and 8 skipped, text 9.
        map(field++, "name");
        if (c.category)
            map(field++, "category");
        if (c.file)
            ++field;
        for (const char *date : {"1", "2"}) {
            if (c.join) {
                map(field++, QStringLiteral("datetime") + date);
            } else {
                map(field++, QStringLiteral("date") + date);
                map(field++, QStringLiteral("time") + date);
            }
        }
        if (c.tags)
            field += 2;
        if (c.text)
            map(field++, "text");
        w->PBchecktext_Action();
        // On a failure the column after the status is printed, since it holds the reason for each
        // refused row.
        ASSERT_EQ(column(list(), status()), QStringList(c.written, "OK"))
            << column(list(), status() + 1).join("|").toStdString();
        const QString name = QStringLiteral("round%1").arg(n);
        importAs(name);
        EXPECT_EQ(sql("select count(*) from zorv_records where filename = '" + name + "'").toInt(), c.written);
        // Category and text are compared only when they were exported; otherwise the imported
        // records cannot have them.
        QString compared = "n.date1, n.time1, coalesce(n.date2, ''), coalesce(n.time2, ''), n.recordtype";
        if (c.category)
            compared += ", n.category";
        if (c.text)
            compared += ", n.description";
        // The second list of columns is the first with the prefix n. changed to o., so the two
        // sides cannot drift apart. The result names the records that differ, which says more than
        // a count.
        const QString differing =
            "select coalesce(group_concat(n.name, '|'), '') from zorv_records n join zorv_records o on o.name = "
            "n.name and o.filename = 'old' where n.filename = '" + name + "' and (" + compared + ") is not (" +
            QString(compared).replace("n.", "o.") + ")";
        EXPECT_EQ(sql(differing), "");
        // Shows that each imported record found its original, without which an empty list of
        // differences would prove nothing.
        EXPECT_EQ(sql("select count(*) from zorv_records n join zorv_records o on o.name = n.name and "
                      "o.filename = 'old' where n.filename = '" + name + "'").toInt(),
                  c.written);
    }
}

TEST_F(ImportWindow, BadInputIsReportedRowByRowAndTheRestImported)
{
    // Only the first two of the 30 fields matter; the rest push the line over the 25 that are
    // shown, which must not stop the line from being imported.
    QStringList first;
    for (int i = 1; i <= 30; ++i)
        first << (i == 1 ? "alpha" : i == 2 ? "2001/02/03" : QStringLiteral("x%1").arg(i));
    QByteArray file = first.join('\t').toUtf8() + "\n";
    file += "short\n";                  // no date field at all
    file += "beta\t2001/02/30\n";       // no such day
    file += "gamma\t2001/03/04\textra\n";
    file += QByteArray(TextLineReader::kMaxLineBytes + 1, 'z') + "\n";
    read(writeFile("bad.txt", file));
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Will only read the first 25 fields of 30 fields."));
    map(0, "name");
    map(1, "date1");
    w->PBchecktext_Action();
    // One row for each line, refused or not, so the rows keep the order of the file. Each refusal
    // has its own reason in the next column.
    EXPECT_EQ(column(list(), status()), (QStringList{"OK", "XX", "XX", "OK", "XX"}));
    EXPECT_EQ(column(list(), status() + 1),
              (QStringList{"2001/02/03@00:00:00", "bad data length", "day too high", "2001/03/04@00:00:00", "line too long"}));
    shot("databaseImportRefused");
    w->PBcheckedits_Action(); // a re-check keeps the long line refused
    EXPECT_EQ(list()->Cell(4, status() + 1), QStringLiteral("line too long"));
    importAs("bad");
    EXPECT_EQ(sql("select group_concat(name) from (select name from zorv_records where filename = 'bad' order by name)"),
              "alpha,gamma");
    // The refused rows stay. The last name is empty because no fields were taken from the line
    // that was too long.
    EXPECT_EQ(column(list(), 1), (QStringList{"short", "beta", ""}));
}

// ---- Options -------------------------------------------------------------------------------------

// Ticking "Join time to date" keeps what was mapped: a date column becomes
// the joined date and time, only a time column loses its place, and says so.
TEST_F(ImportWindow, JoinOptionSwitchesTheOfferedFieldsAndKeepsTheMapping)
{
    read(writeFile("join.txt", "a\tb\tc\td\te\n"));
    map(0, "name");
    map(2, "date1");
    map(3, "time1");
    map(4, "text");
    ScriptedDialogs::clear();
    w->CBijoin()->setValue(true);
    // File field 3 keeps its place: its entry moves from date1, number 5, to datetime1, number 3.
    // time1 has no joined counterpart and loses its entry, while name and text are not touched.
    EXPECT_EQ(column(list(), 1), (QStringList{"name", "", "datetime1", "", "text"}));
    EXPECT_EQ(mapping(), (std::vector<int>{1, -1, 3, -1, -1, -1, -1, -1, 5}));
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains(QStringLiteral("time1"))) << "nothing goes silently";
    QStringList offered;
    for (int i = 0; i < w->PMfieldlist()->ListCount(); ++i)
        offered << w->PMfieldlist()->List(i);
    EXPECT_TRUE(offered.contains("datetime1"));
    EXPECT_FALSE(offered.contains("date1"));
    EXPECT_TRUE(w->ListBox2_ContextualItems().contains("datetime2"));
    map(1, "datetime2");
    ScriptedDialogs::clear();
    w->CBijoin()->setValue(false);
    // Both joined fields go back to plain dates in the same rows. time1 does not return, as its
    // place was given up when the option was ticked.
    EXPECT_EQ(column(list(), 1), (QStringList{"name", "date2", "date1", "", "text"}));
    EXPECT_EQ(mapping(), (std::vector<int>{1, -1, -1, -1, 3, -1, 2, -1, 5}));
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty()) << "nothing was dropped";
}

TEST_F(ImportWindow, OptionControlsFollowTheirStateAndSurviveReopening)
{
    EXPECT_EQ(w->CBemptyfields()->Caption(), QStringLiteral("Fill."));
    EXPECT_EQ(w->stimport(10)->text(), QStringLiteral("no bc tag"));
    EXPECT_FALSE(w->efibctag()->isVisible());
    EXPECT_FALSE(w->PM2digit()->isVisible());
    QStringList separators;
    for (int i = 0; i < w->PMisep()->ListCount(); ++i)
        separators << w->PMisep()->List(i);
    EXPECT_EQ(separators, (QStringList{" / ", " - ", " . ", "", "{jan, feb, ..., dec}"}));

    w->CBibctag()->setValue(true);
    EXPECT_EQ(w->stimport(10)->text(), QStringLiteral("bc tag = "));
    EXPECT_TRUE(w->efibctag()->isVisible());
    // A key the field does not take turns it read-only, so the key has no effect; the next
    // permitted key opens it again. Digits, the dash and the blank are refused, as they could be
    // taken for part of a date.
    for (const char *key : {"7", "-", " "}) {
        w->efibctag_KeyDown(QString::fromLatin1(key));
        EXPECT_TRUE(w->efibctag()->ReadOnly()) << key;
    }
    for (const char *key : {"B", "."}) {
        w->efibctag_KeyDown(QString::fromLatin1(key));
        EXPECT_FALSE(w->efibctag()->ReadOnly()) << key;
    }
    // The range fields work the same way but with digits permitted and letters refused.
    w->rangeField_KeyDown(w->EFstartrecord(), "a");
    EXPECT_TRUE(w->EFstartrecord()->ReadOnly());
    w->rangeField_KeyDown(w->EFstartrecord(), "4");
    EXPECT_FALSE(w->EFstartrecord()->ReadOnly());

    w->CBemptyfields()->setValue(false);
    EXPECT_EQ(w->CBemptyfields()->Caption(), QStringLiteral("No Fill"));
    w->CBshortYear()->setValue(true);
    EXPECT_TRUE(w->PM2digit()->isVisible());
    w->PM2digit()->setListIndex(1);
    w->PMisep()->setListIndex(4);
    w->efibctag()->setText("AC");
    w->CBijoin()->setValue(true);
    w->Tabref[3] = 2; // a joined mapping stored with the join option
    // As many digits as each field takes, seven and six, so a store that shortened them would
    // show.
    w->EFstartrecord()->setText("1234567");
    w->Efnumberofrecords()->setText("654321");
    w->Close();
    // Deletes the closed window now, as a deferred delete would otherwise wait for the event loop.
    // Without it the next call could find the old window, and its controls would prove nothing
    // about what was stored.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The old pointer is no longer valid, and the fixture's teardown works through w as well, so
    // it is replaced by the new window.
    w = WDatabase::Instance();
    EXPECT_EQ(w->CBemptyfields()->Caption(), QStringLiteral("No Fill"));
    EXPECT_TRUE(w->CBibctag()->Value());
    EXPECT_EQ(w->efibctag()->Text(), QStringLiteral("AC"));
    EXPECT_EQ(w->PM2digit()->ListIndex(), 1);
    EXPECT_EQ(w->PMisep()->ListIndex(), 4);
    EXPECT_TRUE(w->CBijoin()->Value());
    EXPECT_EQ(w->Tabref[3], 2);
    EXPECT_EQ(w->EFstartrecord()->Text(), QStringLiteral("1234567"));
    EXPECT_EQ(w->Efnumberofrecords()->Text(), QStringLiteral("654321"));
}

// ---- Two processes at once ---------------------------------------------------------------

// Run by ImportWindow.TwoProcessesImportingAtOnceGiveEveryRecordItsOwnId in
// a process of its own: imports 300 lines into the database it names. It
// says "ready" on its standard error when it is connected, waits for "go"
// on its standard input, and says "waiting" when its import first waits
// for the lock the test holds.
TEST_F(ImportWindow, DISABLED_ImportFromAnotherProcess)
{
    const QString shared = qEnvironmentVariable("ZORV_SHARED_DATABASE");
    ASSERT_FALSE(shared.isEmpty()) << "run only by the two-process test";
    const auto say = [](const char *word) {
        // The word and its newline go out in one direct write, with no buffer to flush, so the
        // parent hears of it at once and as a whole line.
        const QByteArray line = QByteArray(word) + '\n';
        (void)!::write(STDERR_FILENO, line.constData(), size_t(line.size()));
    };
    // Kept in a variable for the length of the test, so that it is still in force when the import
    // runs at the end.
    const LockWaits lockWaits([say] { say(kWaiting); });
    // Reading, mapping and checking are done before the shared database is opened. Only the import
    // itself then remains when "go" arrives, which brings the two processes to the lock close
    // together.
    read(numberedFile("child.txt", 300), "1", "300");
    map(0, "name");
    map(1, "date1");
    w->PBchecktext_Action();
    ASSERT_EQ(list()->ListCount(), 300);
    // The open connection has to be closed before the file is changed, as the new name is used by
    // the Connect() that follows.
    RecordsModule::db->Close();
    RecordsModule::db->DatabaseFile = shared;
    ASSERT_TRUE(RecordsModule::db->Connect());
    say(kReady);
    QByteArray heard;
    char c = 0;
    // Reads one byte at a time up to the newline. If the parent goes away the read returns 0 and
    // the loop ends, and the check below fails instead of waiting for ever.
    while (c != '\n' && ::read(STDIN_FILENO, &c, 1) == 1)
        heard += c;
    ASSERT_EQ(heard, "go\n");
    // The process id keeps the file names of the two children apart.
    importAs(QStringLiteral("child %1").arg(QCoreApplication::applicationPid()));
    // Imported rows leave the list, so an empty one means that all 300 went in.
    EXPECT_EQ(list()->ListCount(), 0) << ScriptedDialogs::lastMessage().toStdString();
}

TEST_F(ImportWindow, TwoProcessesImportingAtOnceGiveEveryRecordItsOwnId)
{
    // With 100 records and a stored count of 100, the ids given out by the imports start at 101.
    std::vector<Row> rows(100, Row{"old"});
    addRows(rows);
    w->DBstorerecordcount(100);
    // Another connection holds the write lock while both imports start, so
    // both come to it at once; when it lets go, one import runs, then the other.
    Database holder;
    holder.DatabaseFile = documentsFile();
    ASSERT_TRUE(holder.Connect());
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < 2; ++i) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZORV_SHARED_DATABASE", documentsFile());
        child->setProcessEnvironment(env);
        // waitForReadyRead() waits on the current read channel, and heardFrom listens for words on
        // standard error. On the default channel it would wait for the wrong output.
        child->setReadChannel(QProcess::StandardError);
        // The child is this same test program, told to run only the disabled test above.
        child->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_also_run_disabled_tests", "--gtest_filter=ImportWindow.DISABLED_ImportFromAnotherProcess"});
        ASSERT_TRUE(child->waitForStarted());
        children.push_back(std::move(child));
    }
    // One buffer for each child, kept for both words, since "waiting" may arrive in the same chunk
    // as the end of an earlier line.
    QByteArray said[2];
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(heardFrom(*children[i], kReady, said[i])) << said[i].toStdString();
    // Changes no value but begins a transaction, which holds the lock until the commit. It is
    // taken only after both children are connected, so that their connecting does not have to wait
    // for it.
    ASSERT_TRUE(holder.SQLExecute("update prefs set count = count")); // takes the write lock
    for (auto &child : children)
        child->write("go\n");
    // Until both imports wait for the lock, or one ended without waiting.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(heardFrom(*children[i], kWaiting, said[i])) << said[i].toStdString();
    // Lets the first waiting import go on. Had it been released earlier, one import could have
    // finished before the other began, and the two would never have met.
    ASSERT_TRUE(holder.Commit());
    for (auto &child : children) {
        ASSERT_TRUE(child->waitForFinished(-1));
        // A test program exits with 0 only when its tests passed, so a failed check in the child
        // shows here, with its output.
        EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardOutput().toStdString()
                                        << child->readAllStandardError().toStdString();
    }
    holder.Close();
    // 100 old records and twice 300 new ones. As many different ids as records means none was
    // given twice, and a highest id of 700 means none was passed over.
    EXPECT_EQ(sql("select count(*), count(distinct id), max(id) from zorv_records"), "700|700|700");
    // The stored count has been raised by both imports, so neither wrote back a number it had read
    // before the other ran.
    EXPECT_EQ(sql("select count from prefs"), "700");
}
