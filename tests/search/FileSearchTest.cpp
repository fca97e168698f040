// Documents on disk: the recent-files search, dropped documents and
// folders, the record text view and Add to Memory.

#include "SearchFixture.h"

#include "editors/Window1.h"
#include "editors/Window2.h"
#include "model/ZORVtimezone.h"
#include "platform/Label.h"
#include "platform/ProgressWheel.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QUrl>

// Writes documents into a scratch folder, searches them through the recent-files list or by
// dropping them on Wfind, and checks the rows and what is then done with a selected one. Wfind
// keeps the paths in thefilesStr and the places of the texts in TextPosition, and a file row's
// source cell is the index into them. The text view and AddtoMemory go back to the file, so one
// test changes and deletes it between search and use. Dialog answers are queued before the action
// that asks, and messages are cleared between steps.
class FileSearch : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        RecordsModule::searchFile = false;
        RecordsModule::searchRecent = true;
    }
    void TearDown() override
    {
        RecordsModule::searchRecent = false;
        SearchFixture::TearDown();
    }

    // Where a document of these records has its event and its span texts,
    // counted over the document's items as the writer lays them out.
    static QString textPositions(const std::vector<DocRecord> &events, const std::vector<DocRecord> &spans)
    {
        // Rebuilds the document as far as its span lines, since a position is the size of all that
        // comes before it. Items, order and line ends must match what writeDocument writes; a
        // difference shifts the numbers. The result joins two of them with a semicolon: where the
        // event texts begin and where the span texts begin.
        DocBytes d;
        d.line(QStringLiteral("ZORVversion,1.1")).line(QStringLiteral("FILETZNIL")).line(QString::number(events.size()));
        for (std::size_t i = 0; i < events.size(); ++i)
            d.line(events[i].start + QStringLiteral(";%1;").arg(i + 1) + events[i].name + QStringLiteral(";0,0,0;0"));
        // Taken right after the last event line, before the first text is added.
        const qint64 first = d.size();
        for (const DocRecord &r : events)
            d.block(r.text);
        for (const DocRecord &r : events)
            d.line(r.zone);
        d.line(QStringLiteral("0")).line(QString::number(spans.size()));
        for (std::size_t i = 0; i < spans.size(); ++i)
            d.line(spans[i].start + QLatin1Char(';') + spans[i].end + QStringLiteral(";%1;").arg(i + 1) + spans[i].name +
                   QStringLiteral(";0,0,0;0"));
        return QStringLiteral("%1;%2").arg(first).arg(d.size());
    }

    static void selectRow(Wfind *w, const QString &field, int index)
    {
        // Takes the first row with this field and number and does not look at the kind. Events and
        // spans are each numbered from 1, so of an event 1 and a span 1 it picks the one listed
        // first.
        for (int r = 0; r < w->ListBox1()->ListCount(); ++r) {
            if (w->ListBox1()->Cell(r, CellField) == field && w->ListBox1()->Cell(r, CellIndex) == QString::number(index)) {
                w->ListBox1()->setListIndex(r);
                return;
            }
        }
        // This does not stop the test, and the row selected before stays selected.
        ADD_FAILURE() << "no row " << field.toStdString() << index;
    }

    static std::pair<int, int> selection(const Wfind *w)
    {
        // Gives start and length rather than start and end, so a match of "cat" has a second value
        // of 3 wherever it stands.
        const QTextCursor c = w->EFTEXT()->textCursor();
        return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    }
};

TEST_F(FileSearch, TheOpenDocumentAtTheHeadIsLeftOutAndTheOthersGetFileIndices)
{
    // Each document gives three rows: the name of event 1, the name of span 1 and that span's
    // description. The event "dog" and the text "a" match nothing.
    const std::vector<DocRecord> events{{"cat one", "a"}, {"dog"}}, spans{{"cat span", "one cat"}};
    const QString open = writeDocument(QStringLiteral("open.zorv"), events, spans);
    const QString second = writeDocument(QStringLiteral("second.zorv"), events, spans);
    const QString third = writeDocument(QStringLiteral("third.zorv"), events, spans);
    setRecentFiles({open, second, third});
    // With the flag set the head of the recent files counts as the open document, so index 0
    // belongs to the second file of the list.
    RecordsModule::searchNotFirstRecent = true;
    Wfind *w = search(QStringLiteral("cat"));
    EXPECT_EQ(w->thefilesStr, std::vector<QString>({second, third}));
    EXPECT_EQ(column(w, CellSource), QStringList({"0", "0", "0", "1", "1", "1"}));
    EXPECT_EQ(column(w, CellFile), QStringList({"second.zorv", "second.zorv", "second.zorv", "third.zorv",
                                                "third.zorv", "third.zorv"}));
    EXPECT_EQ(column(w, CellField), QStringList({"N", "N", "D", "N", "N", "D"}));
    EXPECT_EQ(column(w, CellKind), QStringList({"E", "S", "S", "E", "S", "S"}));
    // The row keeps the record's whole line as it stands in the file, not just its name.
    EXPECT_EQ(column(w, CellLine).first(), "2000,01,01,00,00,00;1;cat one;0,0,0;0");
    const QString positions = textPositions(events, spans);
    // One entry for each searched file, in the order of thefilesStr.
    EXPECT_EQ(w->TextPosition, std::vector<QString>({positions, positions}));

    RecordsModule::searchNotFirstRecent = false;
    w = search(QStringLiteral("cat"));
    EXPECT_EQ(w->thefilesStr.size(), 3u) << "after a new document the head is searched too";
}

TEST_F(FileSearch, DamagedDocumentsAreSkippedWithoutAMessage)
{
    const QString good = writeDocument(QStringLiteral("good.zorv"), {{"cat"}});
    // The document breaks off twelve bytes before its end. Its names match, yet none may be
    // listed, not even those that come before the break.
    QByteArray cut = documentBytes({{"cat"}, {"cat two", "cat text"}}, {}).bytes();
    cut.chop(12);
    DocBytes huge;
    // The count line announces 2000000000 events but a single one follows, so a reader that
    // reserved space by the count could run out of memory.
    huge.line(QStringLiteral("ZORVversion,1.1")).line(QStringLiteral("FILETZNIL")).line(QStringLiteral("2000000000"));
    huge.line(QStringLiteral("2000,01,01,00,00,00;1;cat;0,0,0;0"));
    const QString notDocument = writeBytes("\x05hello cat", QStringLiteral("plain.zorv"));
    // The good document comes last: a search that stopped at a damaged one would not reach it.
    setRecentFiles({writeBytes(cut, QStringLiteral("cut.zorv")), writeBytes(huge.bytes(), QStringLiteral("huge.zorv")),
                    notDocument, QStringLiteral("/no/such/file.zorv"), good});
    Wfind *w = search(QStringLiteral("cat"));
    EXPECT_EQ(column(w, CellFile), QStringList({"good.zorv"}));
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST_F(FileSearch, TheTextViewShowsTheRecordsBlockAndStepsThroughTheMatches)
{
    // The third record is chosen so that the view has to pass the texts of the first two. In its
    // own text the word starts at 0, 8 and 16, the selections checked below.
    const std::vector<DocRecord> events{{"one"}, {"two", "no match here"}, {"cat three", "cat one cat two cat"}};
    setRecentFiles({writeDocument(QStringLiteral("doc.zorv"), events)});
    Wfind *w = search(QStringLiteral("cat"));
    selectRow(w, QStringLiteral("N"), 3);
    w->PBTEXT_Action();
    // The caption names the view the next press leads to: "List" while the text is shown, "text"
    // while the list is.
    EXPECT_EQ(w->PBTEXT()->text(), "List");
    EXPECT_EQ(w->EFTEXT()->Text(), "cat one cat two cat");
    EXPECT_EQ(w->ListBox2()->Cell(0, CellName), "cat three") << "rows from disk get no prefix";
    EXPECT_EQ(w->ListBox2()->Cell(0, CellFile), "F=doc.zorv");
    EXPECT_EQ(w->ListBox2()->Cell(0, CellLine), w->ListBox1()->Cell(w->ListBox1()->ListIndex(), CellLine));
    EXPECT_TRUE(w->EFTEXT()->isVisible());
    EXPECT_FALSE(w->ListBox1()->isVisible());
    EXPECT_EQ(selection(w), std::make_pair(0, 3));
    w->EFTEXT_KeyDown(QStringLiteral("\t"));
    EXPECT_EQ(selection(w), std::make_pair(8, 3));
    w->EFTEXT_KeyDown(QStringLiteral("g"));
    EXPECT_EQ(selection(w), std::make_pair(16, 3));
    // From the last match, at 16, this key lands on the first one again.
    w->EFTEXT_KeyDown(QStringLiteral("G"));
    EXPECT_EQ(selection(w), std::make_pair(0, 3));
    w->PBTEXT_Action();
    EXPECT_EQ(w->PBTEXT()->text(), "text");
    EXPECT_TRUE(w->ListBox1()->isVisible());
    EXPECT_FALSE(w->EFTEXT()->isVisible());
}

TEST_F(FileSearch, WholeWordsInADocumentEndAtPunctuationAndTheWordIsSelected)
{
    // Names are listed before descriptions over the whole document, so "dog,cat" comes first
    // although "x" is the earlier record. "catalog" and "cats" do not match, nor does "bobcat".
    const QString doc = writeDocument(QStringLiteral("doc.zorv"), {{"x", "the cat sat"}, {"dog,cat", "(cat) bobcat"},
                                                                    {"catalog", "cats"}});
    setRecentFiles({doc});
    Wfind *w = search(QStringLiteral("cat"), true);
    EXPECT_EQ(column(w, CellName), QStringList({"dog,cat", "x", "dog,cat"}));
    EXPECT_EQ(column(w, CellField), QStringList({"N", "D", "D"}));
    selectRow(w, QStringLiteral("D"), 1);
    w->PBTEXT_Action();
    EXPECT_EQ(selection(w), std::make_pair(4, 3));
    // Back to the list before the next row is chosen; without this the following press would close
    // the text instead of opening the other record's.
    w->PBTEXT_Action();
    selectRow(w, QStringLiteral("D"), 2);
    w->PBTEXT_Action();
    EXPECT_EQ(selection(w), std::make_pair(1, 3)) << "the word inside the brackets";

    // A dropped document is searched with the same word bounds.
    w->PBTEXT_Action();
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(doc)});
    // The answer New List empties the list, so the rows below come from the drop and not from the
    // search before.
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    w->Event_DropObject(&dropped, 5, 5);
    EXPECT_EQ(column(w, CellName), QStringList({"dog,cat", "x", "dog,cat"}));
    EXPECT_EQ(column(w, CellField), QStringList({"N", "D", "D"}));
}

TEST_F(FileSearch, ADocumentChangedSinceTheSearchIsNotReadAtTheOldPlaces)
{
    const QString path = writeDocument(QStringLiteral("doc.zorv"), {{"cat", "the cat"}});
    setRecentFiles({path});
    Wfind *w = search(QStringLiteral("cat"));
    // The new name is as long as the old one, so the file's size and its text positions stay the
    // same and a check of these alone would miss the change. The text still holds the word
    // searched for.
    writeDocument(QStringLiteral("doc.zorv"), {{"dog", "the cat"}});
    selectRow(w, QStringLiteral("D"), 1);
    w->PBTEXT_Action();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({Wfind::fileChangedText()}));
    // The caption shows that the list stayed up and no text was opened.
    EXPECT_EQ(w->PBTEXT()->text(), "text");
    ScriptedDialogs::clear();
    w->AddtoMemory();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({Wfind::fileChangedText()}));
    // A file that is gone is told in the text field itself.
    QFile::remove(path);
    w->PBTEXT_Action();
    EXPECT_EQ(w->EFTEXT()->Text(), "file not found!");
}

TEST_F(FileSearch, AFolderDropAsksAndListsItsDocumentsAndAddSkipsListedOnes)
{
    const QString folder = TestSupport::scratchFolder() + QStringLiteral("/drop");
    QDir().mkpath(folder + QStringLiteral("/inner"));
    const QString a = writeDocument(QStringLiteral("a.zorv"), {{"cat a"}}, {}, folder);
    writeDocument(QStringLiteral("b.zorv"), {{"cat b"}}, {}, folder);
    writeDocument(QStringLiteral("c.zorv"), {{"cat c"}}, {}, folder);
    writeDocument(QStringLiteral("d.zorv"), {{"cat d"}}, {}, folder + QStringLiteral("/inner"));
    writeBytes("cat", QStringLiteral("notes.txt"), folder);
    // The first search covers the timeline in memory, so the list holds a row from elsewhere that
    // the New answer has to remove.
    RecordsModule::searchRecent = false;
    addEvent(QStringLiteral("cat memory"));
    RecordsModule::searchFile = true;
    Wfind *w = search(QStringLiteral("cat"));
    ASSERT_EQ(w->ListBox1()->ListCount(), 1);

    QMimeData data;
    // a.zorv is dropped twice, in its folder and by itself, yet is listed once. The count of 3
    // leaves out notes.txt for its ending and d.zorv because the inner folder is not entered.
    data.setUrls({QUrl::fromLocalFile(folder), QUrl::fromLocalFile(a)});
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    w->Event_DropObject(&data, 5, 5);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"Search folder's 3 ZORV files:\rNew List or Add to List"}));
    EXPECT_EQ(column(w, CellName), QStringList({"cat a", "cat b", "cat c"})) << "New removed the memory row";
    EXPECT_EQ(column(w, CellSource), QStringList({"0", "1", "2"}));
    EXPECT_EQ(w->thefilesStr.size(), 3u);

    ScriptedDialogs::clear();
    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(a)});
    // Alternate answers Add to List, so the three rows stay. The path is in thefilesStr already
    // and is not searched again; the progress wheel must not be left showing on this short way
    // out.
    ScriptedDialogs::answerButton(MessageDialogButton::Alternate);
    w->Event_DropObject(&one, 5, 5);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"Search file: New List or Add to List"}));
    EXPECT_EQ(w->ListBox1()->ListCount(), 3) << "Add of a listed document searches nothing";
    EXPECT_FALSE(w->ProgressWheel1()->isVisible());

    const QString empty = TestSupport::scratchFolder() + QStringLiteral("/empty");
    QDir().mkpath(empty);
    QMimeData none;
    none.setUrls({QUrl::fromLocalFile(empty)});
    ScriptedDialogs::clear();
    // A New answer stands ready, so if the question came up in spite of the empty folder, the list
    // would lose its three rows.
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    w->Event_DropObject(&none, 5, 5);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"No ZORV files in this folder"}));
    EXPECT_EQ(w->ListBox1()->ListCount(), 3);
}

TEST_F(FileSearch, AddToMemoryComparesWithTheOpenTimelineBeforeFillingAnEditor)
{
    // Event and span are record 1 of their kinds. The event will agree with the open timeline in
    // name, text and date, the span in all but its end, which leads to two different messages.
    const std::vector<DocRecord> events{{"Ides", "Caesar dies", "44,03,15,12,00,00"}};
    const std::vector<DocRecord> spans{{"Reign", "cat", "1,01,01,0,00,00", "2,01,01,0,00,00",
                                        "EST\tF\t1,2\tNew York\t-5"}};
    setRecentFiles({writeDocument(QStringLiteral("doc.zorv"), events, spans)});
    // The event is here already but for letter case.
    addEvent(QStringLiteral("IDES"), QStringLiteral("caesar DIES"), QStringLiteral("44,03,15,12,00,00"));
    // A span that differs only in its end.
    addSpan(QStringLiteral("reign"), QStringLiteral("CAT"), QStringLiteral("1,01,01,0,00,00"),
            QStringLiteral("3,01,01,0,00,00"));
    // The letter is in both names, so either record can be selected by its name row.
    Wfind *w = search(QStringLiteral("e"));
    selectRow(w, QStringLiteral("N"), 1); // the event Ides
    w->AddtoMemory();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"This record is already duplicated in memory."}));

    ScriptedDialogs::clear();
    ScriptedDialogs::answerButton(MessageDialogButton::Cancel);
    // selectRow would stop at the event, which has the same field and number, so the span's row is
    // looked for by its kind.
    for (int r = 0; r < w->ListBox1()->ListCount(); ++r)
        if (w->ListBox1()->Cell(r, CellKind) == QLatin1String("S"))
            w->ListBox1()->setListIndex(r);
    w->AddtoMemory();
    ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
    // The starts agree as well, but the ends do not, and the explanation names neither date.
    EXPECT_EQ(ScriptedDialogs::shown().first().explanation, "Equality found for each of the following:\rName & Description");
    // Find can give null while there is no editor, hence the test before Visible is called.
    EXPECT_FALSE(Window2::Find() && Window2::Find()->Visible()) << "cancel fills no editor";

    ScriptedDialogs::clear();
    // Action goes on in spite of the likeness; the same row is still selected from the cancelled
    // try.
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    w->AddtoMemory();
    Window2 *editor = Window2::Find();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Visible());
    // The editor's activation kept what the search put in (and cleared the flag).
    EXPECT_FALSE(editor->isSearch);
    EXPECT_EQ(editor->EditField2()->Text(), "Reign");
    EXPECT_EQ(editor->EditField3()->Text(), "cat");
    // The end arrives in the form the file holds it, and the zone's place below is the fourth of
    // the tab-separated parts of the zone line.
    EXPECT_EQ(editor->HoldSstring2, "2,01,01,0,00,00");
    ASSERT_TRUE(editor->holdTZ);
    EXPECT_EQ(editor->holdTZ->place, "New York");
}
