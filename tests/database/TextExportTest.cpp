// The tab-separated text export: the date, time and tag columns, the lines
// the options give, the export panel's rules and sample line, and the file
// the "Export" button writes.

#include "DatabaseWindowFixture.h"
#include "PrintedMessages.h"
#include "database/TextExportWriter.h"
#include "platform/AtomicFile.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString T(QChar(9));

// ---- Lines and columns, without a window ------------------------------------------

TEST(TextExportFormat, DateGroupsFollowFormatSeparatorClockAndPadding)
{
    // Format, separator and clock are row numbers of the panel's menus, with -1 for no row chosen.
    // Clock 0 counts to 24. Clocks 1 and 2 put AM or PM in front and differ in the hours 0 and 12,
    // which the first writes as 12 and the second as 00. The flag is called time_ because time is
    // already the text column.
    struct Case {
        const char *date, *time;
        int format, separator, clock;
        bool time_, join, pad;
        const char *tag;
        const char *expected; // after the leading TAB; "|" stands for a TAB
    };
    // A missing part can still leave its fixed text behind: an empty time under clock 1 gives AM
    // 12::, its absent hour read as 0, and format -1 leaves the joining space before the time.
    // Under the dash, -44 loses its sign and takes the tag, 44BC; an empty tag falls back to BC
    // after a space. Under the other two separators the sign stays and no tag is added.
    const Case cases[] = {
        {"2004/07/04", "15:30:00", 0, 0, 1, true, true, true, "BC", "2004/07/04 PM 03:30:00"},
        {"2004/07/04", "15:30:00", 0, 0, 0, true, false, true, "BC", "2004/07/04|15:30:00"},
        // The hours of the two twelve-hour clocks.
        {"2004/07/04", "00:05:06", 0, 0, 1, true, true, true, "BC", "2004/07/04 AM 12:05:06"},
        {"2004/07/04", "00:05:06", 0, 0, 2, true, true, true, "BC", "2004/07/04 AM 00:05:06"},
        {"2004/07/04", "12:05:06", 0, 0, 1, true, true, true, "BC", "2004/07/04 PM 12:05:06"},
        {"2004/07/04", "12:05:06", 0, 0, 2, true, true, true, "BC", "2004/07/04 PM 00:05:06"},
        {"2004/07/04", "23:05:06", 0, 0, 1, true, true, true, "BC", "2004/07/04 PM 11:05:06"},
        {"2004/07/04", "23:05:06", 0, 0, 2, true, true, true, "BC", "2004/07/04 PM 11:05:06"},
        {"2004/07/04", "07:05:06", 0, 0, 1, true, true, true, "BC", "2004/07/04 AM 07:05:06"},
        {"2004/07/04", "07:05:06", 0, 0, 2, true, true, true, "BC", "2004/07/04 AM 07:05:06"},
        // An empty time under each clock.
        {"2004/07/04", "", 0, 0, 0, true, true, true, "BC", "2004/07/04 "},
        {"2004/07/04", "", 0, 0, 1, true, true, true, "BC", "2004/07/04 AM 12::"},
        {"2004/07/04", "", 0, 0, 2, true, true, true, "BC", "2004/07/04 AM "},
        // Year padding: short AD years only.
        {"812/01/02", "", 0, 0, 0, false, true, true, "BC", "0812/01/02"},
        {"0/01/02", "", 0, 0, 0, false, true, true, "BC", "0000/01/02"},
        {"12345/01/02", "", 0, 0, 0, false, true, true, "BC", "12345/01/02"},
        {"-812/01/02", "", 0, 0, 0, false, true, true, "BC", "-812/01/02"},
        {"812/01/02", "", 0, 0, 0, false, true, false, "BC", "812/01/02"},
        // Years before the common era: the tag only under "-".
        {"-44/03/15", "", 1, 1, 0, false, true, true, "BC", "15-03-44BC"},
        {"-44/03/15", "", 1, 1, 0, false, true, true, "", "15-03-44 BC"},
        {"-44/03/15", "", 1, 0, 0, false, true, true, "BC", "15/03/-44"},
        {"-44/03/15", "", 2, 2, 0, false, true, true, "BC", "03.15.-44"},
        // Year only: one column whatever the time options; the tag still applies.
        {"2004/07/04", "15:30:00", 3, 0, 0, true, false, true, "BC", "2004"},
        {"-44/03/15", "15:30:00", 3, 1, 0, true, true, true, "BC", "44BC"},
        // No format or no separator chosen.
        {"2004/07/04", "15:30:00", -1, 0, 0, true, true, true, "BC", " 15:30:00"},
        {"2004/07/04", "15:30:00", 0, -1, -1, true, false, true, "BC", "20040704|"},
    };
    for (const Case &c : cases) {
        TextExportOptions o;
        o.dateFormat = c.format;
        o.separator = c.separator;
        o.clock = c.clock;
        o.time = c.time_;
        o.join = c.join;
        o.padYears = c.pad;
        o.bcTag = c.tag;
        QString expected = QString::fromUtf8(c.expected);
        expected.replace('|', T);
        EXPECT_EQ(TextExportWriter(o).dateGroup(c.date, c.time), T + expected) << c.date << " " << c.time;
    }
}

TEST(TextExportFormat, TimeTagsAreSignedTwentyDigitSeconds)
{
    // A tag is one sign place, 0 or a minus, and twenty digits, 21 characters in all. The first
    // day of year 0 already counts as a full day, hence 86400 seconds and not 0. The fixed width
    // is what lets tags that are not negative be compared as text.
    const QString yearZero = TextExportWriter::timeTag("0,01,01,00,00,00");
    EXPECT_EQ(yearZero, "0" + QString(15, '0') + "86400");
    EXPECT_EQ(yearZero.size(), 21);
    const QString before = TextExportWriter::timeTag("-1,01,01,00,00,00");
    EXPECT_TRUE(before.startsWith('-')) << before.toStdString();
    EXPECT_EQ(before.size(), 21);
    // Tags sort as text in the order of their instants (for non-negative ones).
    EXPECT_LT(TextExportWriter::timeTag("1969,07,16,13,32,00"), TextExportWriter::timeTag("2004,07,04,15,30,00"));
    // Slashes and colons become commas, and missing parts stay as empty places. The year and month
    // of -44/03 without a time are therefore followed by four blanks, which still makes six
    // fields.
    EXPECT_EQ(TextExportWriter::recordDateString("2004/07/04", "15:30:00"), "2004,07,04,15,30,00");
    EXPECT_EQ(TextExportWriter::recordDateString("-44/03", ""), "-44,03,,,,");
}

TEST(TextExportFormat, TitleLinesNameEveryColumnTheOptionsGive)
{
    // End dates, time and join are on by default, as the joined titles further down show, so join
    // has to be switched off here to give date and time a column each. With end dates on, the
    // date, time and tag titles are numbered 1 and 2; without them there is one of each and the
    // number goes.
    TextExportOptions all;
    all.category = all.file = all.tags = all.text = true;
    all.join = false;
    EXPECT_EQ(TextExportWriter(all).titleLine().split(T),
              QStringList({"name", "category", "file", "date1", "time1", "date2", "time2", "tag1", "tag2", "text"}));
    all.endDates = false;
    EXPECT_EQ(TextExportWriter(all).titleLine().split(T),
              QStringList({"name", "category", "file", "date", "time", "tag", "text"}));
    TextExportOptions joined;
    joined.endDates = false;
    EXPECT_EQ(TextExportWriter(joined).titleLine(), "name" + T + "date&time");
    joined.endDates = true;
    EXPECT_EQ(TextExportWriter(joined).titleLine(), "name" + T + "date&time1" + T + "date&time2");
    // Under "Year Only" a date is one column, and the titles say so.
    all.endDates = true;
    // Format 3 takes the time columns away although time is still on, so that the titles match the
    // single column a year gives in the record lines.
    all.dateFormat = 3;
    EXPECT_EQ(TextExportWriter(all).titleLine().split(T),
              QStringList({"name", "category", "file", "date1", "date2", "tag1", "tag2", "text"}));
}

TEST(TextExportFormat, RecordLinesForSpansEventsAndTheirOptions)
{
    const TextExportRow trip{"Trip", "2004/07/04", "15:30:00", "2004/07/10", "08:00:00", "travel", "f"};
    const TextExportRow launch{"Launch", "1969/07/16", "13:32:00", "", "", "", ""};
    struct Case {
        const char *label;
        std::function<void(TextExportOptions &)> set;
        const TextExportRow &row;
        QString expected;
    };
    const QString tag1 = TextExportWriter::timeTag("1969,07,16,13,32,00");
    // By default an event repeats its start in the end columns. With endDup off these stay empty
    // but keep their TABs, so later columns do not shift: one TAB when date and time are joined,
    // when time is off or under Year Only, two when they stand apart. The tag of the missing end
    // stays empty even when the date is repeated.
    const Case cases[] = {
        {"span", [](TextExportOptions &) {}, trip, "Trip" + T + "2004/07/04 15:30:00" + T + "2004/07/10 08:00:00"},
        {"dup value", [](TextExportOptions &) {}, launch,
         "Launch" + T + "1969/07/16 13:32:00" + T + "1969/07/16 13:32:00"},
        {"no value", [](TextExportOptions &o) { o.endDup = false; }, launch, "Launch" + T + "1969/07/16 13:32:00" + T},
        {"no value, no join", [](TextExportOptions &o) { o.endDup = false; o.join = false; }, launch,
         "Launch" + T + "1969/07/16" + T + "13:32:00" + T + T},
        {"no value, no time", [](TextExportOptions &o) { o.endDup = false; o.time = false; }, launch,
         "Launch" + T + "1969/07/16" + T},
        {"no value, year only", [](TextExportOptions &o) { o.endDup = false; o.join = false; o.dateFormat = 3; },
         launch, "Launch" + T + "1969" + T},
        {"tags of an event", [](TextExportOptions &o) { o.tags = true; }, launch,
         "Launch" + T + "1969/07/16 13:32:00" + T + "1969/07/16 13:32:00" + T + tag1 + T},
        {"tag without end dates", [](TextExportOptions &o) { o.tags = true; o.endDates = false; }, launch,
         "Launch" + T + "1969/07/16 13:32:00" + T + tag1},
        {"category and file", [](TextExportOptions &o) { o.category = o.file = true; o.endDates = false; }, trip,
         "Trip" + T + "travel" + T + "f" + T + "2004/07/04 15:30:00"},
        {"empty text", [](TextExportOptions &o) { o.text = true; o.endDates = false; }, launch,
         "Launch" + T + "1969/07/16 13:32:00" + T},
    };
    for (const Case &c : cases) {
        TextExportOptions o;
        c.set(o);
        EXPECT_EQ(TextExportWriter(o).recordLine(c.row, QString()), c.expected) << c.label;
    }
}

TEST(TextExportFormat, CellsNeverBreakTheLineOrItsColumns)
{
    // Each TAB, carriage return or line feed turns into one space, except that a carriage return
    // followed directly by a line feed counts as one break. In the reverse order, or with two
    // carriage returns, there are two spaces.
    const struct { const char *cell, *expected; } cases[] = {
        {"a\tb\rc", "a b c"}, {"a\r\nb", "a b"}, {"a\n\rb", "a  b"}, {"a\r\rb", "a  b"}, {"\tlead", " lead"},
        {"plain", "plain"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextExportWriter::cleanCell(c.cell), c.expected) << c.cell;

    TextExportOptions o;
    o.text = o.category = true;
    o.endDates = false;
    const TextExportRow row{"na\tme", "2004/07/04", "15:30:00", "", "", "cat\r\negory", ""};
    const QString line = TextExportWriter(o).recordLine(row, "a\tb\rc");
    EXPECT_EQ(line, "na me" + T + "cat egory" + T + "2004/07/04 15:30:00" + T + "a b c");
}

TEST(TextExportFormat, RecordsBeforeTheEraAreLeftOutOnlyUnderDashWithoutTheTag)
{
    const TextExportRow bc{"Ides", "-44/03/15", "12:00:00", "", "", "", ""};
    const TextExportRow ad{"Later", "44/03/15", "12:00:00", "", "", "", ""};
    // A minus sign in front of the year could not be told from the dash, so with separator 1 and
    // the tag off a record such as -44/03/15 is left out. With the tag on, or under another
    // separator, it stays. The record of the year 44 is kept under all four settings.
    const struct { int separator; bool bcRecords; bool skipped; } cases[] = {
        {1, false, true}, {1, true, false}, {0, false, false}, {2, false, false},
    };
    for (const auto &c : cases) {
        TextExportOptions o;
        o.separator = c.separator;
        o.bcRecords = c.bcRecords;
        EXPECT_EQ(TextExportWriter(o).skips(bc), c.skipped) << c.separator << c.bcRecords;
        EXPECT_FALSE(TextExportWriter(o).skips(ad));
    }
}

// ---- The panel and the "Export" button in the window ------------------------------------

class TextExport : public DatabaseWindowFixture {
protected:
    void SetUp() override
    {
        // The base has to make the window first, since w is used below. Entering the export panel
        // brings the window to state 4, and each test starts from there.
        DatabaseWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        w->_DatabaseExport_Action();
        ASSERT_EQ(w->CurrentProcess, 4);
    }

    // Inserts records (name, date1, time1, date2, time2, description) and lists them.
    void addRecords(const std::vector<QStringList> &records)
    {
        int id = 1;
        for (const QStringList &r : records) {
            // The id also serves as the time key, padded to twenty digits. An empty date2 makes
            // the record an event. r.value(5) gives an empty text when the description is left
            // out, so five entries are enough, but r[0] to r[4] must be there.
            ASSERT_TRUE(RecordsModule::db->SQLExecute(
                QStringLiteral("insert into zorv_records (name, category, recordtype, date1, time1, date2, time2, "
                               "description, ZORVtime, filename, filepath, id, color, timezone) "
                               "values (?, 'cat', ?, ?, ?, ?, ?, ?, ?, 'file', '', ?, '0,0,0', '')"),
                {r[0], r[3].isEmpty() ? "event" : "span", r[1], r[2], r[3], r[4], r.value(5),
                 QStringLiteral("%1").arg(id, 20, 10, QLatin1Char('0')), id}));
            ++id;
        }
        RecordsModule::db->Commit();
        w->ShowRecords(0);
    }

    // The row of pane 0 whose name is name.
    int rowOf(const QString &name) const { return column(w->listbox1(0), 0).indexOf(name); }

    void select(const QStringList &names)
    {
        ListBox *list = w->listbox1(0);
        // Every row is set or cleared, so an earlier selection does not linger and an empty list
        // of names deselects everything. Rows that share a name are selected together.
        for (int r = 0; r < list->ListCount(); ++r)
            list->setSelected(r, names.contains(list->Cell(r, 0)));
    }

    // Presses "Export" with the save dialog answering path; the file's bytes.
    QByteArray exportTo(const QString &path)
    {
        // The answer is queued before the click because the save dialog runs inside it. The
        // fallback text at the end keeps a file that was not made apart from one that is empty,
        // which is a valid result when all selected records are left out.
        ScriptedDialogs::answerPath(path);
        w->PBexport()->click();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // The texts of the message boxes shown, in order.
    static QStringList boxes()
    {
        QStringList out;
        for (const ShownDialog &d : ScriptedDialogs::shown()) {
            if (d.kind == ShownDialog::Kind::MessageBox)
                out << d.message;
        }
        return out;
    }

    QTemporaryDir dir;
};

TEST_F(TextExport, ExportsExactlyTheSelectedRowsAsLinesEndingInLineFeeds)
{
    addRecords({{"Trip", "2004/07/04", "15:30:00", "2004/07/10", "08:00:00", "a\tb\rc"},
                {"Launch", "1969/07/16", "13:32:00", "", "", "lift-off"},
                {"Mid", "1990/01/01", "00:00:00", "", ""},
                {"Other", "1991/01/01", "00:00:00", "", ""}});
    w->CBtext()->setValue(true);
    select({"Trip", "Other"}); // not adjacent: the rows between stay out

    const QByteArray bytes = exportTo(path("out.txt"));
    // Lines follow the order of the list, which the test does not assume; the expected lines are
    // swapped if Other stands first.
    const QString first = rowOf("Trip") < rowOf("Other") ? "Trip" : "Other";
    QStringList expected{"Trip" + T + "2004/07/04 15:30:00" + T + "2004/07/10 08:00:00" + T + "a b c",
                         "Other" + T + "1991/01/01 00:00:00" + T + "1991/01/01 00:00:00" + T};
    if (first == "Other")
        std::swap(expected[0], expected[1]);
    EXPECT_EQ(QString::fromUtf8(bytes), expected.join('\n') + '\n');
    const ShownDialog &save = ScriptedDialogs::shown().front();
    EXPECT_EQ(save.message, "Export to plain text file:");
    EXPECT_EQ(save.filters, QStringList({"Text (*.txt *.text *.tsv)", "All files (*)"}));
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
    EXPECT_EQ(w->listbox1(0)->SelCount(), 2) << "the export leaves the selection alone";

    // A record the database no longer has still gets its text column.
    ASSERT_TRUE(RecordsModule::db->SQLExecute("delete from zorv_records where name = 'Other'"));
    RecordsModule::db->Commit();
    select({"Other"});
    w->CBenddates()->setValue(false);
    // The list was not filled again after the delete, so it still has the row. Name and dates come
    // through, and only the text, which is looked up in the database, is empty; its TAB stays.
    EXPECT_EQ(exportTo(path("gone.txt")), "Other\t1991/01/01 00:00:00\t\n");
}

TEST_F(TextExport, EveryLineGetsItsOwnRecordsTextAcrossManyRows)
{
    std::vector<QStringList> records;
    // Name and description carry the same number, so a line with the text of another record shows
    // up whatever the order of the list: r17 must end in d17. With end dates and time switched
    // off, three columns are left to split.
    for (int i = 1; i <= 1201; ++i)
        records.push_back({QStringLiteral("r%1").arg(i), "2000/01/01", "00:00:00", "", "", QStringLiteral("d%1").arg(i)});
    addRecords(records);
    w->CBtext()->setValue(true);
    w->CBenddates()->setValue(false);
    w->CBtime()->setValue(false);
    ListBox *list = w->listbox1(0);
    for (int r = 0; r < list->ListCount(); ++r)
        list->setSelected(r, true);
    const QStringList lines = QString::fromUtf8(exportTo(path("many.txt"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1201);
    for (const QString &line : lines) {
        const QStringList cells = line.split(T);
        ASSERT_EQ(cells.size(), 3) << line.toStdString();
        EXPECT_EQ(cells[2], "d" + cells[0].mid(1)) << line.toStdString();
    }
}

TEST_F(TextExport, EncodingsWriteTheChosenBytesAndCountWhatMacRomanLacks)
{
    // The first character exists in MacRoman and the other two do not. UTF-8 writes them as 2, 3
    // and 3 bytes. MacRoman gives one byte for each: 8E for the first and a question mark for the
    // others, which are the 2 in the message.
    addRecords({{QString::fromUtf8("é日本"), "2004/07/04", "15:30:00", "", ""}});
    w->CBenddates()->setValue(false);
    w->CBtitles()->setValue(true);
    select({QString::fromUtf8("é日本")});

    w->RBencodeExport(1)->setValue(true);
    EXPECT_EQ(exportTo(path("utf8.txt")), "name\tdate&time\n\xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC\t2004/07/04 15:30:00\n");
    EXPECT_TRUE(boxes().isEmpty());

    w->RBencodeExport(0)->setValue(true);
    EXPECT_EQ(exportTo(path("mac.txt")), "name\tdate&time\n\x8E??\t2004/07/04 15:30:00\n");
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "2 characters could not be written in MacRoman and became \"?\".");
}

TEST_F(TextExport, NothingSelectedCancelledOrUnwritableMakesNoFile)
{
    addRecords({{"Trip", "2004/07/04", "15:30:00", "", ""}});
    select({});
    w->PBexport()->click();
    EXPECT_EQ(boxes(), QStringList{"No records selected."});
    EXPECT_EQ(ScriptedDialogs::shown().size(), 1) << "no save dialog";

    select({"Trip"});
    // Shown dialogs pile up until they are cleared; the box about the empty selection would
    // otherwise still be counted after the cancelled export.
    ScriptedDialogs::clear();
    ScriptedDialogs::answerCancel();
    w->PBexport()->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    QString printed;
    {
        const PrintedMessages terminal;
        EXPECT_EQ(exportTo(path("missing/folder/out.txt")), "<no file>");
        printed = terminal.text();
    }
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "could not create file, \rtry a different name");
    EXPECT_EQ(printed, QString()) << "the user is told in the box, not on the terminal";
}

TEST_F(TextExport, ADatabaseErrorLeavesTheOlderFileWhole)
{
    addRecords({{"Trip", "2004/07/04", "15:30:00", "", ""}});
    select({"Trip"});
    // The text column is what makes the export read zorv_records, so renaming the table breaks it.
    // The title line needs no database and could be written before the failure, yet the older file
    // must keep its content.
    w->CBtext()->setValue(true);
    w->CBtitles()->setValue(true);
    const QString target = path("old.txt");
    ASSERT_TRUE(writeFileAtomically(target, "older content\n"));
    ASSERT_TRUE(RecordsModule::db->SQLExecute("alter table zorv_records rename to gone"));
    RecordsModule::db->Commit();

    EXPECT_EQ(exportTo(target), "older content\n");
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains("zorv_records")) << ScriptedDialogs::lastMessage().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.txt"}) << "no temporary file is left";
    // The table gets its name back before the fixture takes the window down, so nothing there
    // meets a missing table.
    ASSERT_TRUE(RecordsModule::db->SQLExecute("alter table gone rename to zorv_records"));
}

TEST_F(TextExport, BCRecordsUnderTheDashSeparatorFollowTheBCBox)
{
    addRecords({{"Ides", "-44/03/15", "12:00:00", "", ""}, {"Later", "44/03/15", "12:00:00", "", ""}});
    w->CBenddates()->setValue(false);
    w->CBtime()->setValue(false);
    w->PMedateformat()->setListIndex(1);
    w->PMeseperator()->setListIndex(1);
    select({"Ides"});
    // This is an empty file, not a missing one: the only selected record is left out, but the file
    // is still made.
    EXPECT_EQ(exportTo(path("none.txt")), "");
    w->CBeBC()->setValue(true);
    select({"Ides", "Later"});
    const QByteArray bytes = exportTo(path("both.txt"));
    EXPECT_TRUE(bytes.contains("Ides\t15-03-44BC\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("Later\t15-03-0044\n")) << bytes.toStdString();
}

TEST_F(TextExport, PanelShowsOptionsByTheirRulesAndTheSampleLine)
{
    EXPECT_EQ(w->StaticText12(1)->text(), "Name^datetime1^datetime2.") << "the layout's text until a change";
    EXPECT_EQ(w->PMeseperator()->List(1), " - ");
    EXPECT_TRUE(w->CBeBC()->isHidden());

    // Separator " - " shows the BC box; its state shows the tag field and names it.
    w->PMeseperator()->setListIndex(1);
    EXPECT_FALSE(w->CBeBC()->isHidden());
    EXPECT_TRUE(w->EFeBCtag()->isHidden());
    w->CBeBC()->setValue(true);
    EXPECT_EQ(w->CBeBC()->Caption(), "BC tag =");
    EXPECT_FALSE(w->EFeBCtag()->isHidden());
    EXPECT_EQ(w->EFeBCtag()->Text(), "BC");
    w->CBeBC()->setValue(false);
    EXPECT_EQ(w->CBeBC()->Caption(), "No BC");
    EXPECT_TRUE(w->EFeBCtag()->isHidden());
    w->CBeBC()->setValue(true);
    // The BC box is still on when the separator changes, so the box and the tag field must both go
    // by the separator and not by the value of the box alone.
    w->PMeseperator()->setListIndex(2);
    EXPECT_TRUE(w->CBeBC()->isHidden() || !w->CBeBC()->isEnabled());
    EXPECT_TRUE(w->EFeBCtag()->isHidden());

    // "Year Only" hides the separator, which keeps its row.
    w->PMedateformat()->setListIndex(3);
    EXPECT_TRUE(w->PMeseperator()->isHidden());
    w->PMedateformat()->setListIndex(2);
    EXPECT_FALSE(w->PMeseperator()->isHidden());
    EXPECT_EQ(w->PMeseperator()->ListIndex(), 2);

    // Time off hides join and clock, which keep their values.
    w->PMeclock()->setListIndex(2);
    w->CBtime()->setValue(false);
    EXPECT_TRUE(w->CBjoin()->isHidden() && w->PMeclock()->isHidden());
    EXPECT_EQ(w->StaticText12(1)->text(), "Name ^ date1^date2.");
    w->CBtime()->setValue(true);
    EXPECT_FALSE(w->CBjoin()->isHidden() || w->PMeclock()->isHidden());
    EXPECT_EQ(w->PMeclock()->ListIndex(), 2);
    EXPECT_EQ(w->StaticText12(1)->text(), "Name ^ datetime1^datetime2.");
    w->CBenddates()->setValue(false);
    EXPECT_TRUE(w->PMeventD2()->isHidden());

    const struct { bool cat, file, join, ends, tag, text; const char *sample; } samples[] = {
        {true, true, false, true, true, true, "Name ^ category^file^date1^time1^date2^time2^tag1^tag2^text."},
        {false, false, true, true, false, false, "Name ^ datetime1^datetime2."},
        {false, false, true, false, true, false, "Name ^ datetime1^tag."},
    };
    // The sample follows each change, and its text is compared once all six options are set. Time
    // stays on throughout, so join decides between date1^time1 and datetime1. Without end dates
    // the tag loses its number, while the date part keeps its 1.
    for (const auto &s : samples) {
        w->CBcat()->setValue(s.cat);
        w->CBfile()->setValue(s.file);
        w->CBjoin()->setValue(s.join);
        w->CBenddates()->setValue(s.ends);
        w->CBetag()->setValue(s.tag);
        w->CBtext()->setValue(s.text);
        EXPECT_EQ(w->StaticText12(1)->text(), s.sample);
    }
    // Options the sample ignores leave it as it is.
    const QString before = w->StaticText12(1)->text();
    // Titles, padding and the order of day and month change the file but not the sample, which
    // shows only which columns there are.
    w->CBtitles()->setValue(true);
    w->CBepad()->setValue(false);
    w->PMedateformat()->setListIndex(1);
    EXPECT_EQ(w->StaticText12(1)->text(), before);
}

TEST_F(TextExport, TheTagFieldRefusesDigitsAndCarets)
{
    w->PMeseperator()->setListIndex(1);
    w->CBeBC()->setValue(true);
    TextField *field = w->EFeBCtag();
    field->setText("");
    // The keys spell 7^b 0.cdef. The 7, the caret and the 0 are refused and use up no room, so b,
    // space, period, c and d fill the five places and nothing is left for e and f.
    const struct { int key; const char *text; } keys[] = {
        {Qt::Key_7, "7"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_B, "b"}, {Qt::Key_Space, " "}, {Qt::Key_0, "0"},
        {Qt::Key_Period, "."}, {Qt::Key_C, "c"}, {Qt::Key_D, "d"}, {Qt::Key_E, "e"}, {Qt::Key_F, "f"},
    };
    for (const auto &k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, k.text);
        QApplication::sendEvent(field, &press);
    }
    EXPECT_EQ(field->Text(), "b .cd") << "no digit or caret, and at most five characters";
}

TEST_F(TextExport, StoredOptionsComeBackButTheSeparatorStartsAtSlash)
{
    w->CBtime()->setValue(false);
    w->CBeBC()->setValue(true);
    w->PMeclock()->setListIndex(1);
    w->PMeseperator()->setListIndex(1);
    w->RBencodeExport(0)->setValue(true);
    // Closing stores the options, and the window that Instance() then gives reads them back. w has
    // to take the new pointer, because the checks below and the fixture go on using it.
    w->Close();
    App::databaseexists = true;
    w = WDatabase::Instance();
    EXPECT_FALSE(w->CBtime()->Value());
    EXPECT_TRUE(w->CBjoin()->isHidden()) << "the rules follow the stored options";
    EXPECT_EQ(w->PMeclock()->ListIndex(), 1);
    EXPECT_TRUE(w->CBeBC()->Value());
    // Row 1 was chosen before the close, yet the separator comes back at row 0. The BC box keeps
    // its stored value but is hidden, since it belongs to the dash.
    EXPECT_EQ(w->PMeseperator()->ListIndex(), 0);
    EXPECT_TRUE(w->CBeBC()->isHidden());
    EXPECT_TRUE(w->EFeBCtag()->isHidden()) << "no tag field beside a hidden BC box";
    // The encoding is not restored: MacRoman was on at the close, and now none of the three
    // buttons is.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w->RBencodeExport(i)->Value()) << i;
}

} // namespace
