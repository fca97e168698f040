// The files view (status, open and re-point, delete) and the categories
// view (add, list, put records in, delete) of the database window.

#include "DatabaseWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "timeline/NewTimelineW.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>

namespace {

// Drives the files and categories lists of the database window through their menu actions and
// checks the tables and the list cells afterwards. File rows are written straight into the tables
// first, then the Show action fills ListBoxFC, and the following actions work on its current row.
// Answers to dialogs are laid down in ScriptedDialogs before the action that asks. File paths are
// matched letter for letter, so a test must use one spelling of a path in the file list, the
// records and the trash.
class WDatabaseFiles : public DatabaseWindowFixture {
protected:
    void SetUp() override
    {
        DatabaseWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    // Leaves an empty file behind, closed when f goes out of scope, and returns the cleaned path
    // so that it can be compared as text.
    QString makeFile(const QString &name)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return QDir::cleanPath(f.fileName());
    }
    void listFile(const QString &name, const QString &path)
    {
        ASSERT_TRUE(RecordsModule::db->SQLExecute("insert into zorv_files values (?, ?)", {name, path}));
        RecordsModule::db->Commit();
    }
    QTemporaryDir dir;
};

TEST_F(WDatabaseFiles, StatusTellsFoundOrLostAndWhereTheRecordsAre)
{
    // gone.zorv is only a path; no file is made for it, which is what makes it Lost.
    const QString here = makeFile("here.zorv"), gone = dir.filePath("gone.zorv");
    const QString trashed = makeFile("it's.zorv");
    listFile("here.zorv", here);
    listFile("gone.zorv", gone);
    listFile("it's.zorv", trashed);
    // addRows is handed plain char pointers, so the UTF-8 bytes need named owners that last until
    // the calls are done.
    const QByteArray hereUtf8 = here.toUtf8(), trashedUtf8 = trashed.toUtf8();
    addRows({{"r", "", "", hereUtf8.constData(), "event", "", "", "here.zorv"}});
    // This record goes into the trash table alone. The file then counts as empty among the
    // records, and the "(T)" tells that the trash still holds something of it.
    addRows({{"t", "", "", trashedUtf8.constData(), "event", "", "", "it's.zorv"}}, "deleted_R", 5);
    w->_FilesShow_Action();
    w->_FilesStatus_Action();
    const ListBox *files = w->ListBoxFC();
    EXPECT_EQ(column(files, 2), QStringList({"Found", "Lost", "Found"}));
    EXPECT_EQ(column(files, 3), QStringList({"Occupied", "Empty", "(T)Empty"}));

    // Delete asks the tables again: a row with records stays, an empty one goes.
    w->ListBoxFC()->setListIndex(2);
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    w->_FilesDelete_Action();
    // The records table has nothing for this file; the trashed record alone is enough to keep the
    // row.
    EXPECT_EQ(ScriptedDialogs::shown().back().message, "File can Not be Deleted from DataBase (db).");
    EXPECT_EQ(sql("select count(*) from zorv_files"), "3");
    w->ListBoxFC()->setListIndex(1);
    w->_FilesDelete_Action();
    EXPECT_EQ(sql("select group_concat(filename) from zorv_files"), "here.zorv,it's.zorv");
    EXPECT_EQ(w->ListBoxFC()->ListCount(), 2);

    // Show Records in lists that file's records, by exact path.
    w->ListBoxFC()->setListIndex(0);
    w->_FilesShowRecordsin_Action();
    EXPECT_EQ(column(w->listbox1(0), 0), QStringList({"r"}));
}

TEST_F(WDatabaseFiles, FindingALostFileRepointsItsRowsExactly)
{
    const QString old = dir.filePath("old/t.zorv");
    const QString moved = makeFile("t2.zorv");
    // Differs from the old path only in the case of the folder name, so a comparison that ignored
    // case would move record b as well.
    const QString otherCase = dir.filePath("OLD/t.zorv");
    listFile("t.zorv", old);
    const QByteArray o = old.toUtf8(), c = otherCase.toUtf8();
    addRows({{"a", "", "", o.constData(), "event", "", "", "t.zorv"},
             {"b", "", "", c.constData(), "event", "", "", "t.zorv"}});
    addRows({{"t", "", "", o.constData(), "event", "", "", "t.zorv"}}, "deleted_R", 3);
    w->_FilesShow_Action();
    w->ListBoxFC()->setListIndex(0);
    // Two answers for one action: the place of the lost file, then the consent to re-point its
    // rows.
    ScriptedDialogs::answerPath(moved);
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    w->_FilesLaunch_Action();
    EXPECT_EQ(sql("select filename, filepath from zorv_files"), "t2.zorv|" + moved);
    EXPECT_EQ(sql("select filename, filepath from zorv_records where id = 1"), "t2.zorv|" + moved);
    EXPECT_EQ(sql("select filepath from zorv_records where id = 2"), otherCase) << "letter case counts";
    // Record b keeps its path, while the trashed record below is re-pointed along with a, so that
    // it would come back under the new place.
    EXPECT_EQ(sql("select filepath from deleted_R where id = 3"), moved);
    EXPECT_EQ(w->ListBoxFC()->Cell(0, 1), moved);
    // The record list shows the new file name as well, not just the tables.
    EXPECT_EQ(w->listbox1(0)->Cell(0, 6), "t2.zorv");
}

// The lost document found opens at once, and a later open resets the
// document, which closes the other windows: the database window stays for
// its question, and "Yes" re-points the rows.
TEST_F(WDatabaseFiles, ALostDocumentFoundOpensAndItsRowsArePointedAtIt)
{
    const QString old = dir.filePath("old/centuries.zorv");
    const QString moved = dir.filePath("centuries.zorv");
    // A real document is copied here, since this one is opened and an empty file would not do.
    ASSERT_TRUE(QFile::copy(TestSupport::dataPath(QStringLiteral("centuries.zorv")), moved));
    listFile("centuries.zorv", old);
    const QByteArray o = old.toUtf8();
    addRows({{"a", "", "", o.constData(), "event", "", "", "centuries.zorv"}});
    // The document needs a main timeline window to open into; the list is set to exactly this one.
    RecordsModule::w_timeline.assign(1, NewTimelineW::MakeMain());
    App::LoopTheWindows = true; // not the run's first reset
    w->_FilesShow_Action();
    w->ListBoxFC()->setListIndex(0);
    ScriptedDialogs::answerPath(QDir::cleanPath(moved));
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    w->_FilesLaunch_Action();
    EXPECT_EQ(App::fname, QStringLiteral("centuries.zorv")) << "the found document is open";
    // Opening the document closes other windows, but the action still has its question to ask and
    // rows to update in this one.
    EXPECT_FALSE(w->isClosed());
    EXPECT_EQ(sql("select filepath from zorv_files"), QDir::cleanPath(moved));
    EXPECT_EQ(sql("select filepath from zorv_records"), QDir::cleanPath(moved));
    EXPECT_EQ(w->ListBoxFC()->Cell(0, 1), QDir::cleanPath(moved));
}

TEST_F(WDatabaseFiles, CategoryNamesArePlainTextToTheDatabase)
{
    w->_CategoriesShow_Action();
    EXPECT_EQ(w->Title(), "db: Categories");
    EXPECT_EQ(w->ListBoxFC()->Heading(0), "Category Name");
    // Both names hold quote marks, which would end an SQL text early if pasted into a statement;
    // they must come back letter for letter.
    for (const char *name : {"Bob's", "x' OR '1'='1"})
        w->CategoryNewProcess(name);
    EXPECT_EQ(column(w->ListBoxFC(), 0), QStringList({"Bob's", "x' OR '1'='1"}));
    // A repeated name gives the message and adds no row, so the count stays at 2.
    w->CategoryNewProcess("Bob's");
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Category 'Bob's' already exists.");
    EXPECT_EQ(sql("select count(*) from zorv_categories"), "2");

    // Put Records in: only database records in another category (letter case ignored).
    addRows({{"db", "x"}, {"ff", "x", "", "/d/f.zorv"}, {"same", "bob's"}});
    w->ListBoxFC()->setListIndex(0);
    // All three rows are selected, but only db moves to Bob's. ff belongs to a file, and same is
    // already there under another letter case, so it keeps its own spelling.
    for (int r = 0; r < 3; ++r)
        w->listbox1(0)->setSelected(r, true);
    w->_CategoriesMoveRecords_Action();
    EXPECT_EQ(sql("select group_concat(category, '|') from (select category from zorv_records order by id)"),
              "Bob's|x|bob's");
    EXPECT_EQ(w->listbox1(0)->Cell(0, 5), "Bob's");

    // Deletion waits until no record, in the records or the trash, carries the name.
    w->_CategoriesDelete_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Category has records in the database, can not delete the category.");
    w->listbox1(0)->setListIndex(0);
    // Trashing the record only changes the reason for the refusal: from the trash it could return
    // and would need its category.
    w->_DatabaseTrashRecord_Action();
    w->_CategoriesDelete_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "Category has records in db Trash, can not delete the category.");
    RecordsModule::db->SQLExecute("delete from deleted_R");
    RecordsModule::db->Commit();
    // With the trash emptied the category can go; row 0 is chosen again so that the action has a
    // current row.
    w->ListBoxFC()->setListIndex(0);
    w->_CategoriesDelete_Action();
    EXPECT_EQ(column(w->ListBoxFC(), 0), QStringList({"x' OR '1'='1"}));
}

} // namespace
