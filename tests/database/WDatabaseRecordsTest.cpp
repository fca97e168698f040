// The records panes (filling, sorting, the second sort, showing one record)
// and the commands that move records: trash, restore, empty, compaction.

#include "DatabaseWindowFixture.h"
#include "lists/ListFixture.h"
#include "platform/Dialogs.h"
#include "platform/ScreenPlacement.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

namespace {

using WDatabaseRecords = DatabaseWindowFixture;

TEST_F(WDatabaseRecords, RowsShowWhereEachRecordLivesAndItsId)
{
    addRows({{"a", "", "", "/docs/t.zorv"}, {"b"}, {"c"}});
    const ListBox *pane = w->listbox1(0);
    ASSERT_EQ(pane->ListCount(), 3);
    EXPECT_EQ(column(pane, 7), QStringList({"FF", "db", "db"}));
    EXPECT_EQ(column(pane, 9), QStringList({"1", "2", "3"}));
    EXPECT_EQ(pane->Cell(0, 11), "/docs/t.zorv");
    EXPECT_EQ(pane->Heading(8), "ZORVtime");

    // Only the "db" rows are editable, in the same order.
    w->_DatabaseSHOWEDITABLES_Action();
    EXPECT_EQ(column(w->listbox1(1), 0), QStringList({"b", "c"}));
    EXPECT_EQ(w->CurrentProcess, 1);
}

TEST_F(WDatabaseRecords, DatesAndTimesSortByTheTimeKey)
{
    addRows({{"a", "", "2"}, {"b", "", "3"}, {"c", "", "1"}});
    ListBox *pane = w->listbox1(0);
    ASSERT_EQ(pane->ColumnSortDirection(8), ListBox::SortAscending);
    pane->PressHeader(1);
    EXPECT_EQ(column(pane, 8), QStringList({"3", "2", "1"}));
    EXPECT_EQ(pane->ColumnSortDirection(1), ListBox::SortDescending);
    EXPECT_EQ(pane->SortedColumn(), 8);
    pane->PressHeader(4);
    EXPECT_EQ(column(pane, 8), QStringList({"1", "2", "3"}));
}

TEST_F(WDatabaseRecords, OptionOrShiftOnAHeadingSortsEachRunByTheTimeKey)
{
    for (Qt::KeyboardModifier modifier : {Qt::AltModifier, Qt::ShiftModifier}) {
        RecordsModule::db->SQLExecute("delete from zorv_records");
        addRows({{"w", "B", "3"}, {"x", "A", "2"}, {"y", "a", "1"}, {"z", "B", "1"}});
        ListBox *pane = w->listbox1(0);
        pane->PressHeader(5);
        EXPECT_TRUE(w->enablesecondsort);
        holdModifiers(modifier);
        EXPECT_TRUE(w->listbox1_HeaderPressed(0, 3));
        holdModifiers(Qt::NoModifier);
        EXPECT_EQ(column(pane, 0), QStringList({"y", "x", "z", "w"})) << modifier;
        EXPECT_EQ(pane->SortedColumn(), 5);
        EXPECT_FALSE(w->listbox1_HeaderPressed(0, 5)) << "the sorted heading itself sorts as usual";
    }
    w->listbox1(1)->DeleteAllRows();
    holdModifiers(Qt::AltModifier);
    w->listbox1(1)->setSortedColumn(5);
    EXPECT_NO_THROW(w->listbox1_HeaderPressed(1, 3)) << "an empty pane";
}

TEST_F(WDatabaseRecords, SearchRecordShowPicksTheModeByTheFoundRow)
{
    addRows({{"a", "", "", "/docs/t.zorv"}, {"b"}, {"c", "", "", "/docs/t.zorv"}});
    w->_DatabaseSHOWEDITABLES_Action();
    w->SearchRecordShow("3");
    EXPECT_EQ(w->CurrentProcess, 0);
    EXPECT_EQ(w->listbox1(0)->ListIndex(), 2);
    EXPECT_EQ(w->listbox1(0)->SelCount(), 1);

    w->SearchRecordShow("2");
    EXPECT_EQ(w->CurrentProcess, 1);
    EXPECT_EQ(w->listbox1(1)->Cell(w->listbox1(1)->ListIndex(), 9), "2");

    w->SearchRecordShow("99");
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Record not found.");
    EXPECT_EQ(w->listbox1(0)->SelCount(), 0);
}

TEST_F(WDatabaseRecords, TrashMovesExactlyTheSelectedRowsAndBack)
{
    std::vector<Row> rows;
    for (int i = 1; i <= 9; ++i)
        rows.push_back({i == 3 ? "span" : "event", "", "", "", i == 3 ? "span" : "event", i == 3 ? "2001/01/01" : ""});
    addRows(rows);
    ListBox *all = w->listbox1(0);
    all->setSelected(2, true);
    all->setSelected(6, true);
    w->_DatabaseTrashRecord_Action();
    EXPECT_EQ(sql("select group_concat(id) from (select id from deleted_R order by id)"), "3,7");
    EXPECT_EQ(sql("select count(*) from zorv_records where id in (3, 7)"), "0");
    EXPECT_EQ(all->ListCount(), 7);

    w->_TrashShow_Action();
    ListBox *trash = w->listbox1(1);
    ASSERT_EQ(trash->ListCount(), 2);
    trash->setSelected(0, true);
    trash->setSelected(1, true);
    w->_TrashMovetodb_Action();
    EXPECT_EQ(sql("select date2, time2 from zorv_records where id = 3"), "2001/01/01|13:00:00");
    EXPECT_EQ(sql("select date2 is null from zorv_records where id = 7"), "1") << "an event carries no end";
    EXPECT_EQ(sql("select count(*) from deleted_R"), "0");

    // Only the pair of record tables trades rows.
    all->setListIndex(0);
    w->TrashSwap("zorv_records", "mediadic");
    EXPECT_EQ(sql("select count(*) from zorv_records"), "9");
}

// A record back from the trash lists in date order, not after the others.
TEST_F(WDatabaseRecords, ARestoredRecordTakesItsPlaceInDateOrder)
{
    addRows({{"first", "", "10000000000000000010"}, {"second", "", "10000000000000000020"},
             {"third", "", "10000000000000000030"}});
    ListBox *all = w->listbox1(0);
    ASSERT_EQ(column(all, 0), QStringList({"first", "second", "third"}));
    all->setSelected(1, true);
    w->_DatabaseTrashRecord_Action();
    w->_TrashShow_Action();
    w->listbox1(1)->setSelected(0, true);
    w->_TrashMovetodb_Action();
    w->_DatabaseShowALL_Action();
    EXPECT_EQ(column(all, 0), QStringList({"first", "second", "third"}));
}

// Ctrl+A in the records pane (what an export writes) selects every row; the
// menu key that shares it does not take it from the list.
TEST_F(WDatabaseRecords, SelectAllSelectsEveryRowOfTheFocusedPane)
{
    addRows({{"a"}, {"b"}, {"c"}});
    w->Show();
    w->activateWindow();
    auto *view = w->listbox1(0)->findChild<QTreeView *>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), view);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    QApplication::sendEvent(view, &press);
    EXPECT_EQ(w->listbox1(0)->SelCount(), 3);
}

TEST_F(WDatabaseRecords, AFailedMoveKeepsEveryRecordWhereItWas)
{
    addRows({{"a"}, {"b"}, {"c"}});
    ASSERT_TRUE(RecordsModule::db->SQLExecute(
        "create trigger refuse before insert on deleted_R when new.id = 1 begin select raise(abort, 'refused'); end"));
    RecordsModule::db->Commit();
    ListBox *all = w->listbox1(0);
    all->setSelected(0, true);
    all->setSelected(2, true);
    w->_DatabaseTrashRecord_Action();
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains("refused"));
    EXPECT_EQ(sql("select count(*) from zorv_records"), "3");
    EXPECT_EQ(sql("select count(*) from deleted_R"), "0");
    EXPECT_EQ(all->ListCount(), 3);
}

TEST_F(WDatabaseRecords, EmptyEndsTheRecordsWithAllTheirMedia)
{
    addRows({{"a"}, {"b"}}, "deleted_R");
    ASSERT_TRUE(RecordsModule::db->SQLExecute("insert into mediadic values (1, 'm'), (9, 'other')"));
    ASSERT_TRUE(RecordsModule::db->SQLExecute("insert into mediacontent values (1, 1, '/p'), (2, 1, '/q'), (9, 1, '/r')"));
    RecordsModule::db->Commit();
    w->_TrashShow_Action();
    w->listbox1(1)->setSelected(0, true);
    w->listbox1(1)->setSelected(1, true);
    w->_TrashEmpty_Action();
    EXPECT_EQ(sql("select count(*) from deleted_R"), "0");
    EXPECT_EQ(sql("select group_concat(id) from mediadic"), "9");
    EXPECT_EQ(sql("select group_concat(id) from mediacontent"), "9") << "also without a media list row";
    EXPECT_EQ(w->listbox1(1)->ListCount(), 0);
}

TEST_F(WDatabaseRecords, CompactionTrashesLaterCopiesOfTheKeptRecord)
{
    addRows({
        {"A", "c", "1", "/z/doc.zorv", "event", "", "same"},
        {"A", "c", "2", "", "event", "", "SAME"},           // copy of the first but for case: moves
        {"B", "c", "3", "/z/doc.zorv", "event", "", "first"}, // kept
        {"B", "c", "4", "", "event", "", "other"},
        {"B", "c", "5", "", "event", "", "other"},          // equal to the one before, not to the kept one
        {"C", "c", "6", "", "event", "", "x"},
        {"C", "c", "7", "", "event", "", "x"},              // its media differ: stays
        {"D'x", "c", "8", "", "event", "", "q"},
        {"D'x", "c", "9", "", "event", "", "q"},            // a quote in the name
    });
    ASSERT_TRUE(RecordsModule::db->SQLExecute("insert into mediadic values (7, 'pic')"));
    RecordsModule::db->Commit();
    // The open timeline is reset first, as from the second reset of a run,
    // which closes the other windows.
    RecordsModule::w_timeline.assign(1, NewTimelineW::MakeMain());
    App::LoopTheWindows = true;
    ScriptedDialogs::answerYes(true);
    w->compactDatabase();
    EXPECT_EQ(sql("select group_concat(id) from (select id from deleted_R order by id)"), "2,9");
    EXPECT_EQ(sql("select description, ZORVtime, color from deleted_R where id = 2"), "same|2|1,2,3");
    EXPECT_FALSE(w->isClosed()) << "the window stays through the reset";
    EXPECT_TRUE(App::weareconnected);

    ScriptedDialogs::answerYes(false);
    w->compactDatabase();
    EXPECT_EQ(sql("select count(*) from deleted_R"), "2");
}

// The open document must close first: when its save question is cancelled,
// or the save it asks for is not made, the document stays and the
// database is left as it was.
TEST_F(WDatabaseRecords, CompactionWaitsForTheOpenDocumentToClose)
{
    addRows({{"A", "c", "1", "", "event", "", "same"}, {"A", "c", "2", "", "event", "", "same"}});
    RecordsModule::db->Commit();
    const struct {
        const char *name;
        std::function<void()> answer;
    } ways[] = {
        {"the save question cancelled", [] { ScriptedDialogs::answerButton(MessageDialogButton::Cancel); }},
        {"the save's file dialog cancelled",
         [] {
             ScriptedDialogs::answerButton(MessageDialogButton::Action);
             ScriptedDialogs::answerCancel();
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        RecordsModule::w_timeline.assign(1, NewTimelineW::MakeMain());
        App::LoopTheWindows = true;
        App::theFileIsChanged = true;
        ScriptedDialogs::answerYes(true); // "Need to close open file"
        way.answer();
        w->compactDatabase();
        EXPECT_TRUE(App::theFileIsChanged) << "the document stays, unsaved";
        EXPECT_EQ(sql("select count(*) from deleted_R"), "0");
        EXPECT_EQ(sql("select count(*) from zorv_records"), "2");
        ScriptedDialogs::clear();
    }
    App::theFileIsChanged = false;
}

// Ids are not unique in a database that merged others: the copy that moves
// goes alone, and the kept row and any other row of its id stay.
TEST_F(WDatabaseRecords, CompactionMovesOnlyTheCopyWhenRowsShareItsId)
{
    addRows({{"E", "c", "1", "/z/doc.zorv", "event", "", "same"}}, "zorv_records", 30);
    addRows({{"E", "c", "2", "", "event", "", "same"}}, "zorv_records", 30);   // the copy
    addRows({{"G", "c", "3", "", "event", "", "other"}}, "zorv_records", 30);  // another record, same id
    ASSERT_TRUE(RecordsModule::db->SQLExecute("insert into mediadic values (30, 'pic')"));
    ASSERT_TRUE(RecordsModule::db->SQLExecute("insert into mediacontent values (30, 1, '/p')"));
    RecordsModule::db->Commit();
    RecordsModule::w_timeline.assign(1, NewTimelineW::MakeMain());
    App::LoopTheWindows = true;
    ScriptedDialogs::answerYes(true);
    w->compactDatabase();
    EXPECT_EQ(sql("select group_concat(name || ':' || ZORVtime, ' ') from "
                  "(select name, ZORVtime from zorv_records where id = 30 order by name)"),
              "E:1 G:3");
    EXPECT_EQ(sql("select group_concat(name || ':' || ZORVtime) from deleted_R"), "E:2");

    // Emptying the trash leaves the media of the records that keep the id.
    w->_TrashShow_Action();
    ASSERT_EQ(w->listbox1(1)->ListCount(), 1);
    w->listbox1(1)->setSelected(0, true);
    w->_TrashEmpty_Action();
    EXPECT_EQ(sql("select count(*) from deleted_R"), "0");
    EXPECT_EQ(sql("select content from mediadic where id = 30"), "pic");
    EXPECT_EQ(sql("select mediapath from mediacontent where id = 30"), "/p");
}

// What the records pane of the window shows: the headings whole, every
// date and time whole, and the first 20 characters of each name, category
// and file name (the document a record belongs to).
void expectReadable(WDatabase &w)
{
    const ListBox &pane = *w.listbox1(0);
    const QTreeView &view = *pane.view();
    for (int col = 0; col < pane.ColumnCount(); ++col) {
        if (!view.isColumnHidden(col)) {
            EXPECT_GE(view.columnWidth(col), view.header()->sectionSizeHint(col))
                << "heading cut: " << pane.Heading(col).toStdString();
        }
    }
    for (int row = 0; row < pane.ListCount(); ++row) {
        for (int col : {1, 2, 3, 4})
            EXPECT_EQ(ListTest::drawnText(pane, row, col), pane.Cell(row, col)) << "row " << row << " column " << col;
        for (int col : {0, 5, 6}) {
            const QString shown = ListTest::drawnText(pane, row, col);
            EXPECT_TRUE(shown.startsWith(pane.Cell(row, col).left(ListTest::kNameChars)))
                << "row " << row << " column " << col << ": " << shown.toStdString();
        }
    }
}

// ZORV_SHOTS=<folder> keeps a picture of the window to look at.
void keepShot(WDatabase &w, const QString &name)
{
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
        w.grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The file column tells which document each record belongs to, right after
// the first records come into the empty window and when it opens again.
TEST_F(WDatabaseRecords, FileNamesShowWholeAfterTheFirstRecordsAndAtOpening)
{
    ASSERT_EQ(w->listbox1(0)->ListCount(), 0);
    addRows({{"Fall of Rome", "History", "1", "/docs/centuries.zorv", "event", "", "", "centuries.zorv"},
             {"Launch", "Work", "2", "/docs/project(merged).zorv", "event", "", "", "project(merged).zorv"},
             {"Meeting", "", "3", "/docs/a document of many words.zorv", "event", "", "", "a document of many words.zorv"},
             {"Kickoff", "", "4", "/docs/Timeline_of_age.zorv", "event", "", "", "Timeline_of_age.zorv"}});
    w->Show();
    QCoreApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        SCOPED_TRACE("after the first records");
        keepShot(*w, QStringLiteral("database-after-first-records"));
        EXPECT_TRUE(screen.contains(frameWithTitleBar(*w)));
        expectReadable(*w);
    }
    w->Close();
    w = WDatabase::Instance();
    w->Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(w->listbox1(0)->ListCount(), 4);
    SCOPED_TRACE("at opening");
    keepShot(*w, QStringLiteral("database-at-opening"));
    EXPECT_TRUE(screen.contains(frameWithTitleBar(*w)));
    expectReadable(*w);
}

// Rows wider than the screen: the window takes the screen's width and the
// pane scrolls sideways; nothing is cut, nor when the user narrows it.
TEST_F(WDatabaseRecords, RowsWiderThanTheScreenScrollSideways)
{
    const QString longName = QStringLiteral("W").repeated(30);
    const QByteArray name = longName.toUtf8(), file = (longName + QStringLiteral(".zorv")).toUtf8();
    addRows({{name.constData(), name.constData(), "1", "/docs/x.zorv", "span", "2000/12/31", "", file.constData()}});
    ASSERT_TRUE(RecordsModule::db->SQLExecute(
        QStringLiteral("update zorv_records set date1 = '-4,500,000,000/01/01', date2 = '-4,400,000,000/12/31'")));
    RecordsModule::db->Commit();
    w->Close();
    w = WDatabase::Instance();
    w->Show();
    QCoreApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(w->listbox1(0)->ReadableWidth(), screen.width()) << "the rows must be wider than the screen";
    keepShot(*w, QStringLiteral("database-wider-than-the-screen"));
    EXPECT_EQ(w->Width(), screen.width());
    expectReadable(*w);
    EXPECT_GT(w->listbox1(0)->view()->horizontalScrollBar()->maximum(), 0);
    w->setSize(w->minimumWidth(), w->Height());
    QCoreApplication::processEvents();
    SCOPED_TRACE("narrowed by the user");
    expectReadable(*w);
}

} // namespace
