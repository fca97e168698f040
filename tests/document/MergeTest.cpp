// File > Merge: reading the second document, the category clashes, the
// appended records, the date duplicates and the command's ends.

#include "MergeSupport.h"

#include "app/FileTypes.h"
#include "document/DocumentMerge.h"
#include "document/MergeStores.h"
#include "editors/DateInputCC.h"
#include "model/ZORVtimezone.h"
#include "platform/PopupMenu.h"
#include "platform/QtDialogsBackend.h"
#include "platform/RadioButton.h"
#include "platform/Canvas.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <limits>

using namespace MergeSupport;
using namespace RecordsModule;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The open document of the scenario: events of category "work", one span,
// three views, no auto-update spans.
Doc aDoc()
{
    Doc a;
    a.events = {{date(2000), QStringLiteral("A1"), 1}, {date(2001), QStringLiteral("A2"), 0}};
    a.ecats = {{QStringLiteral("work"), QStringLiteral("1,1,1")}};
    a.spans = {{date(1990), date(1995), QStringLiteral("AS")}};
    a.views = {{1, 0}, {0, 1}, {0, 0}};
    return a;
}

// The merged document: Work, Home and HOME; one event sharing a date with
// the open document, two sharing one; one flagged span; media on E2.
Doc bDoc()
{
    Doc b;
    b.events = {{date(2000), QStringLiteral("B1"), 1}, {date(2005), QStringLiteral("B2"), 2}, {date(2005), QStringLiteral("B3"), 3}};
    b.ecats = {{QStringLiteral("Work"), QStringLiteral("2,2,2")}, {QStringLiteral("Home"), QStringLiteral("3,3,3")},
               {QStringLiteral("HOME"), QStringLiteral("4,4,4")}};
    b.spans = {{date(1980), date(1985), QStringLiteral("BS")}};
    b.update = QStringLiteral("0,1");
    b.mediaOnEvent = 2;
    b.media = QStringLiteral("02,00,00,00;p\tpic.jpg\t\tp\tlost.jpg"); // lost.jpg has no path line
    b.views = {{1, 0}, {0, 2}};
    return b;
}

} // namespace

class Merge : public MergeFixture {};

TEST_F(Merge, TwoDocumentsWithClashesDuplicatesViewsAndMedia)
{
    openDocument(aDoc());
    answerMerge();                          // Work into work
    answerRename(QStringLiteral("Home2")); // HOME against the appended Home
    answerLetThemBe();
    merge(writeMerged(bDoc().bytes(font).bytes()));

    ASSERT_EQ(clashes.size(), 2u);
    EXPECT_EQ(clashes[0].title, QStringLiteral("event category duplicate name"));
    EXPECT_EQ(clashes[0].top, QStringLiteral("b.zorv"));
    EXPECT_EQ(clashes[0].upper, QStringLiteral("Work"));
    EXPECT_EQ(clashes[0].middle, QStringLiteral("a.zorv"));
    EXPECT_EQ(clashes[0].lower, QStringLiteral("work"));
    EXPECT_EQ(clashes[0].upperColour, RGB(2, 2, 2));
    EXPECT_EQ(clashes[0].lowerColour, RGB(1, 1, 1));
    EXPECT_EQ(clashes[1].upper, QStringLiteral("HOME"));
    EXPECT_EQ(clashes[1].lower, QStringLiteral("Home"));

    ASSERT_EQ(ECategoryCount, 3);
    EXPECT_EQ(Ecategorys[1], QStringLiteral("work"));
    EXPECT_EQ(Ecategorys[2], QStringLiteral("Home"));
    EXPECT_EQ(Ecategorys[3], QStringLiteral("Home2"));
    EXPECT_EQ(EcategoryColor[3], RGB(4, 4, 4));
    ASSERT_EQ(Ecount, 5);
    EXPECT_EQ((std::vector<int>{Ecategory[3], Ecategory[4], Ecategory[5]}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ecolor[3], RGB(1, 2, 3)); // its own colour, not the category's

    EXPECT_EQ(questions, QStringList{QStringLiteral("There are 2 date duplicates.")});
    EXPECT_EQ(App::dupevents.size(), 11u);
    EXPECT_EQ((std::vector<int>{App::dupevents[0], App::dupevents[1], App::dupevents[2]}), (std::vector<int>{2, 3, 5}));

    EXPECT_EQ(App::fname, QStringLiteral("a.zorv(merged)"));
    EXPECT_EQ(mainWindow().Title(), QStringLiteral("main: a.zorv merged w/ b.zorv"));
    EXPECT_TRUE(App::theFileIsChanged);

    ASSERT_EQ(wviewpointscount, 5);
    EXPECT_EQ(Wviewpoints[3]->stamps_Lcount, 1);
    EXPECT_EQ(Wviewpoints[3]->Stamps_L[0]->mytext, QStringLiteral("L0"));
    EXPECT_EQ(Wviewpoints[4]->stamps_Ccount, 2);
    EXPECT_EQ(Wviewpoints[4]->Stamps_C[1]->mytext, QStringLiteral("C1"));

    EXPECT_TRUE(MediaDic.HasKey(QStringLiteral("E4")));
    EXPECT_EQ(getfileinfodic.Lookup(QStringLiteral("E4ppic.jpg"), QString()), QStringLiteral("/pics/pic.jpg"));
    EXPECT_EQ(getfileinfodic.Lookup(QStringLiteral("E4plost.jpg"), QStringLiteral("none")), QString());
    EXPECT_EQ(MediaCount, 1) << "the count b.zorv stored";

    EXPECT_EQ(Scount, 2);
    EXPECT_EQ(D_updateString, QStringLiteral("0,2"));
    EXPECT_EQ(Ssorted[1], 2); // the merged span starts first
    EXPECT_EQ(SLUB[1], 2);
}

// The open document's media count grows by the count the merged document
// stored with its media, whatever its media strings list. A stored count
// the rest of its file cannot hold, or a negative one, makes the file
// unmergeable like any other such count; the sum stops at the largest
// count instead of wrapping.
TEST_F(Merge, TheMediaCountGrowsByTheMergedDocumentsStoredCount)
{
    constexpr int most = std::numeric_limits<int>::max();
    struct Case {
        int open; // media the open document was given since it was read
        const char *header;
        const char *media;
        bool merged;
        int count;
    };
    const Case cases[] = {
        {4, "1,1", "02,00,00,00;p\tpic.jpg\t\tp\tlost.jpg", true, 5},
        {4, "1,3", "01,00,00,00;p\tpic.jpg", true, 7},
        {4, "1,2147483647", "01,00,00,00;p\tpic.jpg", false, 4},
        {4, "1,-7", "01,00,00,00;p\tpic.jpg", false, 4},
        {most - 1, "1,3", "01,00,00,00;p\tpic.jpg", true, most},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        openDocument(aDoc());
        MediaCount = c.open;
        Doc b;
        b.events = {{date(2005), QStringLiteral("B1"), 0}};
        b.mediaOnEvent = 1;
        b.media = QString::fromLatin1(c.media);
        b.mediaHeader = QString::fromLatin1(c.header);
        merge(writeMerged(b.bytes(font).bytes()));
        EXPECT_EQ(MediaDic.HasKey(QStringLiteral("E3")), c.merged);
        EXPECT_EQ(Ecount, c.merged ? 3 : 2);
        EXPECT_EQ(MediaCount, c.count);
        if (!c.merged) {
            EXPECT_EQ(ScriptedDialogs::lastMessage(), DocumentMerge::couldNotMergeText());
        }
    }
}

TEST_F(Merge, RecordZonesAreShiftedIntoTheDocumentsZone)
{
    const QString plusOne = QStringLiteral("CET\tF\t-150,-150\tParis\t1");
    struct Case {
        QString docZone, recordZone;
        double hours;
    };
    const Case cases[] = {
        {plusOne, QStringLiteral("EST\tT\t-150,-150\tNew York\t-5"), 5},  // -5 with daylight saving is -4
        {plusOne, QStringLiteral("X\tF\t-150,-150\tDateline\t-12"), -11}, // across the date line
        {QStringLiteral("FILETZNIL"), QStringLiteral("EST\tT\t-150,-150\tNew York\t-5"), 0},
        {plusOne, QStringLiteral("RECORDNIL"), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.recordZone.toStdString() + " into " + c.docZone.toStdString());
        Doc a;
        a.zone = c.docZone;
        Doc b;
        b.events = {{date(1999, 6, 1), QStringLiteral("zoned"), 0, c.recordZone}};
        b.spans = {{date(1999), date(2000), QStringLiteral("zoned span"), 0, c.recordZone}};
        openDocument(a);
        merge(writeMerged(b.bytes(font).bytes()));
        ASSERT_EQ(Ecount, 1);
        const ExtFloat shift(c.hours * 3600);
        EXPECT_EQ(ESeconds[1], ParametersModule::GetSeconds(date(1999, 6, 1)) + shift);
        EXPECT_EQ(Sseconds2[1], ParametersModule::GetSeconds(date(2000)) + shift);
        if (E_tz[1] && App::File_tz) {
            EXPECT_EQ(E_tz[1]->shift, float(c.hours));
        }
    }
}

// A zoned date with a field past 32 bits gives the record seconds far past
// the document's end, which the zone's shift of the date text cannot reach:
// its mark goes right of the canvas, where its time lies, not to a wrapped
// place on the left.
TEST_F(Merge, AMarkFarPastTheWindowsEndIsPlacedRightOfTheCanvas)
{
    const QString newYork = QStringLiteral("EST\tF\t120,80\tNew York\t-5");
    Doc b;
    b.events = {{date(2001, 3, 4), QStringLiteral("near"), 0, newYork},
                {QStringLiteral("2001,03,12,10,222222222222222222222222222,30"), QStringLiteral("far"), 0, newYork}};
    openDocument(aDoc());
    merge(writeMerged(b.bytes(font).bytes()));
    ASSERT_EQ(Ecount, 4);
    NewTimelineW &w = mainWindow();
    ASSERT_EQ(w.a1eventpoints[0], 4);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(Ename[std::size_t(w.esorted2[std::size_t(k)])].toStdString());
        const int x = w.a1eventpoints[std::size_t(k)];
        if (Ename[std::size_t(w.esorted2[std::size_t(k)])] == QLatin1String("far")) {
            EXPECT_GT(x, w.CLine->width());
        } else {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, w.CLine->width());
        }
    }
}

TEST_F(Merge, TheOpenDocumentItselfIsRefused)
{
    const Doc a = aDoc();
    openDocument(a);
    App::dupevents.assign(3, 7);
    merge(App::f);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), QStringLiteral("Can not merge file with itself"));
    EXPECT_EQ(Ecount, 2);
    EXPECT_EQ(App::dupevents.size(), 11u);
    EXPECT_EQ(App::fname, QStringLiteral("a.zorv"));

    // The same name in another folder is another document.
    QDir(TestSupport::scratchFolder()).mkpath(QStringLiteral("other"));
    answerMerge(); // its "work" against the open "work"
    answerLetThemBe();
    merge(writeMerged(a.bytes(font).bytes(), QStringLiteral("other/a.zorv")));
    EXPECT_EQ(Ecount, 4);
}

// Whatever is wrong with the file, nothing of the open document changes:
// a save after the attempt writes the bytes a save before it wrote.
TEST_F(Merge, AFileThatCannotBeMergedLeavesTheDocumentAsItWas)
{
    DocBytes cut;
    cut.line(QStringLiteral("ZORVversion,1.1")).line(QStringLiteral("FILETZNIL")).line(QStringLiteral("1"));
    cut.line(QStringLiteral("2000,01,01,00,00,00;1;B1;1,2,3;0")).block(QStringLiteral("t")).line(QStringLiteral("RECORDNIL"));
    DocBytes huge;
    huge.line(QStringLiteral("ZORVversion,1.1")).line(QStringLiteral("FILETZNIL")).line(QStringLiteral("2000000000"));
    huge.line(QStringLiteral("2000,01,01,00,00,00;1;B1;1,2,3;0"));
    Doc negativeStamps = bDoc();
    negativeStamps.views = {{-5, 0}};
    Doc eventMonth = bDoc();
    eventMonth.events[1].date = QStringLiteral("2005,50,01,00,00,00");
    Doc monthZero = bDoc();
    monthZero.events[1].date = QStringLiteral("2005,00,01,00,00,00");
    Doc spanMonth = bDoc();
    spanMonth.spans[0].end = QStringLiteral("1985,13,01,00,00,00");
    const QByteArray whole = bDoc().bytes(font).bytes();

    struct Case {
        const char *what;
        QByteArray bytes;
        bool closeClash;
        QString reason; // the explanation under the message; "damaged": what was found wrong
    };
    const QString damaged = QStringLiteral("damaged");
    const Case cases[] = {
        {"cut after its events", cut.bytes(), false, damaged},
        {"two billion events", huge.bytes(), false, damaged},
        {"a stamp count of -5", negativeStamps.bytes(font).bytes(), false, damaged},
        {"an event dated in month 50", eventMonth.bytes(font).bytes(), false, damaged},
        {"a span ending in month 13", spanMonth.bytes(font).bytes(), false, damaged},
        {"an event dated in month 0", monthZero.bytes(font).bytes(), false, damaged},
        {"not a document", QByteArray("hello"), false, QStringLiteral("The file is not a timeline document.")},
        {"cut inside the stamps", whole.left(whole.indexOf("StampData") + 15), false, damaged},
        {"the clash dialog closed", whole, true, QString()},
    };
    static const QRegularExpression damagedSaid(QStringLiteral("^The file is damaged \\(.+\\)\\.$"));
    openDocument(aDoc());
    const QString before = TestSupport::scratchFolder() + QStringLiteral("/before.zorv");
    ASSERT_TRUE(App::Savethefile(*FolderItem::GetFolderItem(before)));
    const auto notes = notenames;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs::clear();
        if (c.closeClash)
            answerCloseBox();
        merge(writeMerged(c.bytes));
        if (!c.closeClash) {
            ASSERT_FALSE(ScriptedDialogs::shown().isEmpty());
            const ShownDialog &said = ScriptedDialogs::shown().last();
            EXPECT_EQ(said.message, DocumentMerge::couldNotMergeText());
            if (c.reason == damaged) {
                EXPECT_TRUE(damagedSaid.match(said.explanation).hasMatch()) << said.explanation.toStdString();
            } else {
                EXPECT_EQ(said.explanation, c.reason);
            }
        }
        EXPECT_EQ(Ecount, 2);
        EXPECT_EQ(ECategoryCount, 1);
        EXPECT_EQ(wviewpointscount, 3);
        EXPECT_EQ(MediaCount, 0);
        EXPECT_EQ(notenames, notes);
        EXPECT_EQ(App::fname, QStringLiteral("a.zorv"));
        const QString after = TestSupport::scratchFolder() + QStringLiteral("/after.zorv");
        ASSERT_TRUE(App::Savethefile(*FolderItem::GetFolderItem(after)));
        EXPECT_EQ(fileBytes(after), fileBytes(before));
    }
}

TEST_F(Merge, DuplicatesAreWalkedInTheEditorOnlyWhenAsked)
{
    Doc a;
    a.events = {{QStringLiteral("-44,03,15,00,00,00"), QStringLiteral("Caesar")}};
    Doc b;
    b.events = {{QStringLiteral("-44,03,15,00,00,00"), QStringLiteral("Ides")}, {date(2000), QStringLiteral("X")},
                {date(2000), QStringLiteral("Y"), 0}};
    openDocument(a);
    QStringList years;
    editorStep = [&](Window1 &w) {
        years << w.datebox->EFyear()->Text() + (w.datebox->RBbc()->Value() ? QStringLiteral(" BC") : QString());
        EXPECT_EQ(w.EditField2()->Text(), Ename[std::size_t(TheRecordToEdit)]);
        EXPECT_EQ(w.PopupMenu6()->ListIndex(), 0);
        EXPECT_TRUE(w.isthisamerge);
        w.cancel_Action();
    };
    answerShift();
    const FolderItemPtr bFile = writeMerged(b.bytes(font).bytes());
    merge(bFile);
    EXPECT_EQ(editorShowings, (std::vector<int>{2, 4}));
    EXPECT_EQ(years, (QStringList{QStringLiteral("44 BC"), QStringLiteral("2000")}));
    EXPECT_FALSE(Window1::Instance()->isthisamerge);

    // Closing the next merge's question means "Let them be".
    App::theFileIsChanged = false;
    answerQuestionCloseBox();
    merge(bFile);
    EXPECT_EQ(editorShowings.size(), 2u);
    EXPECT_EQ(App::Mergedupevents, 0);
}

// The event editor, open since before a merge that brings new event
// categories, shows each duplicate in its category, one the merge added.
// Its menu had no rows for them: a duplicate in the third category fell
// on "New Category", which asked for a new one (a category further on was
// past the menu's last row).
TEST_F(Merge, DuplicatesInCategoriesTheMergeAddedShowInAnEditorOpenBefore)
{
    Doc a;
    a.ecats = {{QStringLiteral("Home")}};
    a.events = {{date(2000), QStringLiteral("Caesar"), 1}, {date(2001), QStringLiteral("Brutus"), 1}};
    Doc b;
    b.ecats = {{QStringLiteral("Rome")}, {QStringLiteral("Gaul")}, {QStringLiteral("Iberia")}};
    b.events = {{date(2000), QStringLiteral("Ides"), 2}, {date(2001), QStringLiteral("Pompey"), 3}};
    openDocument(a);
    Window1::Instance()->Show(); // its menu: the open document's categories alone
    Window1::Instance()->Hide();
    QStringList categories;
    editorStep = [&](Window1 &w) {
        categories << w.EditField2()->Text() + QStringLiteral(": ") + w.PopupMenu6()->Text();
        w.cancel_Action();
    };
    answerShift();
    merge(writeMerged(b.bytes(font).bytes()));
    EXPECT_EQ(categories, (QStringList{QStringLiteral("Ides: Gaul"), QStringLiteral("Pompey: Iberia")}));
}

TEST_F(Merge, MergeSaveReloadSaveGivesTheSameBytes)
{
    openDocument(aDoc());
    answerMerge();
    answerRename(QStringLiteral("Home2"));
    answerLetThemBe();
    // b stores the count of the entries it lists: a reload counts the
    // entries it reads, so only then does the merged count come back.
    Doc b = bDoc();
    b.mediaHeader = QStringLiteral("1,2");
    merge(writeMerged(b.bytes(font).bytes()));
    ASSERT_EQ(MediaCount, 2);
    const QString first = TestSupport::scratchFolder() + QStringLiteral("/first.zorv");
    const QString second = TestSupport::scratchFolder() + QStringLiteral("/second.zorv");
    ASSERT_TRUE(App::Savethefile(*FolderItem::GetFolderItem(first)));
    App::initializeAll();
    ASSERT_TRUE(App::LoadTheFile(FolderItem::GetFolderItem(first)));
    EXPECT_FALSE(ReaderSupport::damagedReported());
    ASSERT_TRUE(App::Savethefile(*FolderItem::GetFolderItem(second)));
    EXPECT_EQ(fileBytes(second), fileBytes(first));
}

// The merged document keeps its name with the tag, in its title and in the
// self-merge check, yet the file a save writes is one File > Open lists: Save
// and Save As propose the tag before the extension, which Qt's own save
// dialog keeps (it adds an extension only to a name without a dot).
TEST_F(Merge, AMergedDocumentIsSavedAsAFileOpenLists)
{
    openDocument(aDoc());
    answerMerge();
    answerRename(QStringLiteral("Home2"));
    answerLetThemBe();
    merge(writeMerged(bDoc().bytes(font).bytes()));
    ASSERT_EQ(App::fname, QStringLiteral("a.zorv(merged)"));
    const QString folder = TestSupport::scratchFolder();
    const QStringList documents = {QStringLiteral("Timeline document (*.zorv)")};

    const struct {
        const char *command;
        bool (*action)();
    } commands[] = {{"Save", &App::_FileSave_Action}, {"Save As", &App::_FileSaveAs_Action}};
    for (const auto &c : commands) {
        SCOPED_TRACE(c.command);
        ScriptedDialogs::clear();
        ScriptedDialogs::answerCancel();
        c.action();
        ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
        const QString proposed = ScriptedDialogs::shown()[0].suggestedName;
        EXPECT_EQ(proposed, QStringLiteral("a(merged).zorv"));
        const auto dialog = QtDialogsBackend::buildFileDialog(
            {.SuggestedFileName = proposed, .InitialDirectory = folder, .Filters = documents}, QFileDialog::AcceptSave,
            nullptr);
        EXPECT_EQ(dialog->selectedFiles(), QStringList{QDir(folder).absoluteFilePath(QStringLiteral("a(merged).zorv"))});
        EXPECT_EQ(App::fname, QStringLiteral("a.zorv(merged)")) << "a cancelled save keeps the name";
    }

    ScriptedDialogs::answerPath(QDir(folder).absoluteFilePath(QStringLiteral("a(merged).zorv")));
    App::_FileSave_Action();
    EXPECT_EQ(App::fname, QStringLiteral("a(merged).zorv"));
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.zorv")}, QDir::Files).contains(App::fname));
    EXPECT_EQ(mainWindow().Title(), QStringLiteral("main: a(merged).zorv"));
}

// The names a save proposes for the document's name: the tags the program
// puts after a name go before the extension; any other name stays.
TEST(DocumentFileName, TheTagGoesBeforeTheExtension)
{
    const struct {
        const char *name;
        const char *file;
    } cases[] = {
        {"a.zorv(merged)", "a(merged).zorv"},
        {"a(merged).zorv(merged)", "a(merged)(merged).zorv"},
        {"a.zorv(merged)(merged)", "a(merged)(merged).zorv"},
        {"Trip.ZORV(merged)", "Trip(merged).ZORV"},
        {"Cal.2026(imported)", "Cal.2026(imported).zorv"},
        {"my (old) notes.zorv(merged)", "my (old) notes(merged).zorv"},
        {"Family(imported)", "Family(imported)"}, // the save dialog gives a bare name its extension
        {"a.zorv", "a.zorv"},
        {"notes (2).zorv", "notes (2).zorv"},
        {"diary.bak", "diary.bak"},
        {"(merged)", "(merged)"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileTypes::documentFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.file)) << c.name;
}

// A cancelled question or save dialog stops the command before the merge
// dialog; the duplicate list still ends with upper bound 10.
TEST_F(Merge, ACancelledSaveQuestionMergesNothing)
{
    for (bool saveDialogCancelled : {false, true}) {
        SCOPED_TRACE(saveDialogCancelled ? "save dialog cancelled" : "question cancelled");
        openDocument(aDoc());
        App::theFileIsChanged = true;
        App::dupevents.assign(2, 0);
        if (saveDialogCancelled) {
            ScriptedDialogs::answerButton(MessageDialogButton::Action);
            ScriptedDialogs::answerCancel();
        } else {
            ScriptedDialogs::answerButton(MessageDialogButton::Cancel);
        }
        App::_Filemerge_Action();
        EXPECT_EQ(ScriptedDialogs::shown().size(), saveDialogCancelled ? 2 : 1);
        EXPECT_EQ(App::dupevents.size(), 11u);
        EXPECT_EQ(Ecount, 2);
        EXPECT_TRUE(App::f);
    }
}

// What the reading keeps: notes (the default note 0 dropped in any letter
// case, a later note of that name kept), the update list's keys, and the
// view items by version, and a category outside the table as none.
TEST_F(Merge, ReadingKeepsNotesUpdateListAndVersionedViewItems)
{
    Doc b;
    b.header = QStringLiteral("ZORVversion,0.96");
    b.events = {{date(1), QStringLiteral("no such category"), 9}};
    b.spans = {{date(1), date(2), QStringLiteral("s")}};
    b.update = QStringLiteral("0,3,7,3");
    b.notes = {{QStringLiteral("WHERE THEY GO"), QStringLiteral("x")}, {QStringLiteral("where they go"), QStringLiteral("kept")}};
    b.views = {{0, 0}};
    b.viewByDate = false;
    MergeStores s;
    ASSERT_TRUE(DocumentMerge::readAll(*writeMerged(b.bytes(font).bytes()), s));
    EXPECT_EQ(s.notenames, (std::vector<QString>{QStringLiteral("where they go")}));
    EXPECT_EQ(s.filenotes, (std::vector<QString>{QStringLiteral("kept")}));
    EXPECT_EQ(s.mrgD_updateString.Keys(), (std::vector<QString>{QStringLiteral("3"), QStringLiteral("7")}));
    EXPECT_EQ(s.mrgEcategory[1], 0);
    EXPECT_EQ(s.mrgE_tz[1], nullptr); // no zones before version 1.1
    ASSERT_EQ(s.views.size(), 1u);
    const windowViewPoint &v = *s.views[0];
    EXPECT_TRUE(v.PlotExcessSpans);
    EXPECT_EQ(v.AxisHashWidth, 45);
    EXPECT_EQ(v.AxisTextOption, 2);
    EXPECT_EQ(v.AxisZeroTime, QStringLiteral("1990,01,01,00,00,00"));
    EXPECT_TRUE(v.AxisIsCentered);
    EXPECT_FALSE(v.AxisIsByDate);
    EXPECT_TRUE(v.AxisParameters.isEmpty());
}

TEST_F(Merge, RenameRefusesNamesEqualButForLetterCase)
{
    struct Case {
        QString upper, lower;
        bool accepted;
    };
    const Case cases[] = {
        {QStringLiteral("Work"), QStringLiteral("WORK"), false},
        {QString(), QString(), false},
        {QString(), QStringLiteral("x"), true},
        {QStringLiteral("Work"), QStringLiteral("Work "), true},
    };
    Wmerge *w = Wmerge::Instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.upper.toStdString() + "|" + c.lower.toStdString());
        ScriptedDialogs::clear();
        w->answered = false;
        w->isamerge = true;
        w->EditField1()->setText(c.upper);
        w->EditField2()->setText(c.lower);
        w->PushButton1_Action();
        EXPECT_EQ(w->answered, c.accepted);
        EXPECT_EQ(w->isamerge, !c.accepted);
        EXPECT_EQ(ScriptedDialogs::lastMessage(), c.accepted ? QString() : QStringLiteral("can't have same name"));
    }
}
