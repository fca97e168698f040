/*
 * Runs the database classes against real SQLite files in a scratch folder and checks what lands in
 * them. Most tests build the records table with makeRecords, fill it through addRecord or
 * SQLExecute, and read it back through the record set that SQLSelect returns. Changes stay pending
 * in a transaction until a commit, a rollback or the closing of the connection, so the tests of
 * visibility open a second Database on the same path. Failures are judged in two ways: the call
 * returns false or null, and Error with ErrorMessage tells the reason until the next operation.
 * The last tests damage files on purpose and group several statements into one command with
 * CommandScope.
 */
#include "common/LockWaits.h"
#include "common/TestSupport.h"
#include "platform/Database.h"
#include "platform/DatabaseRecord.h"
#include "platform/Exceptions.h"
#include "platform/RecordSet.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace {

// A fresh database file per test, with the records table of the timeline
// store in the declared types the program writes.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Static because the test framework builds a new fixture object for every test; a plain
        // member would give each of them the same name. The first test gets db1.sqlite, the second
        // db2.sqlite. A run started later counts from 1 again, hence the removal of a leftover
        // file before the database is created.
        static int serial = 0;
        path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("db%1.sqlite").arg(++serial));
        QFile::remove(path);
        db.DatabaseFile = path;
        // Creating the file also leaves db connected: the tests go on to run statements without
        // calling Connect. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(db.CreateDatabaseFile()) << db.ErrorMessage().toStdString();
    }

    // A failed ASSERT in a helper like this leaves only the helper, not the test that called it,
    // so the test goes on and reports further failures after the first one.
    void makeRecords()
    {
        // The order of the columns matters to tests that read by position: name is 1 and id is 3.
        // SQLite itself would treat the declared type "string" as numeric, which is why
        // description is declared that way here.
        ASSERT_TRUE(db.SQLExecute("create table zorv_records(name varchar, description string, id integer, "
                                  "shown boolean, version double)"))
            << db.ErrorMessage().toStdString();
    }

    // Leaves shown and version unset, so they are null in such rows, and does not commit: the
    // insertion stays pending on db until the test ends the transaction.
    void addRecord(const QString &name, const QString &description, qint64 id)
    {
        DatabaseRecord r;
        r.Column("name", name);
        r.Column("description", description);
        r.IntegerColumn("id", id);
        ASSERT_TRUE(db.InsertRecord("zorv_records", r)) << db.ErrorMessage().toStdString();
    }

    // Takes the connection as a parameter so that a test can ask a second one what it sees. The
    // condition is appended directly to the table name and must therefore begin with a space. A
    // failed selection gives -1, which keeps it apart from an empty table's 0.
    int count(Database &on, const QString &where = {}, const QVariantList &params = {})
    {
        auto rs = on.SQLSelect("select * from zorv_records" + where, params);
        return rs ? rs->RecordCount() : -1;
    }

    // Kept beside db so that a test can open further connections to the same file, or write into
    // the file while db is closed.
    QString path;
    Database db;
};

TEST_F(DatabaseTest, TypedColumnsComeBackAsStored)
{
    makeRecords();
    DatabaseRecord r;
    r.Column("name", "Battle of Hastings");
    r.Column("description", "long text");
    r.IntegerColumn("id", 42);
    r.BooleanColumn("shown", true);
    r.DoubleColumn("version", 2.5);
    ASSERT_TRUE(db.InsertRecord("zorv_records", r));

    auto rs = db.SQLSelect("SELECT * FROM zorv_records");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->FieldCount(), 5);
    EXPECT_EQ(rs->Field("name").StringValue(), "Battle of Hastings");
    EXPECT_EQ(rs->Field("ID").IntegerValue(), 42); // column names ignore letter case
    EXPECT_TRUE(rs->Field("shown").BooleanValue());
    EXPECT_DOUBLE_EQ(rs->Field("version").DoubleValue(), 2.5);
    // Positions count from 1, so 1 is name and 3 is id in the order of makeRecords.
    EXPECT_EQ(rs->IdxField(1).Name(), "name");
    EXPECT_EQ(rs->IdxField(3).IntegerValue(), 42);
}

// Texts in columns declared "string" must not be turned into numbers.
TEST_F(DatabaseTest, StringColumnsKeepNumberLikeTextExactly)
{
    makeRecords();
    // Adding a column is a different statement from creating a table, and its "string" type must
    // be handled as well. The loop below writes each text into a column of either origin.
    ASSERT_TRUE(db.SQLExecute("ALTER TABLE zorv_records ADD COLUMN timezone string"));
    // Under a numeric column type SQLite would store "007" as 7, "3.0e+5" as 300000, " 12" as 12,
    // "1.50" as 1.5 and "-0" as 0. "12abc" is no whole number and would stay text in either case.
    const QStringList texts = {"007", "3.0e+5", " 12", "1.50", "-0", "12abc"};
    for (const QString &t : texts) {
        DatabaseRecord r;
        r.Column("description", t);
        r.Column("timezone", t);
        ASSERT_TRUE(db.InsertRecord("zorv_records", r));
    }
    auto rs = db.SQLSelect("select description, timezone from zorv_records");
    ASSERT_TRUE(rs);
    // The selection has no order clause; the comparison relies on the rows coming back in the
    // order of their insertion.
    for (const QString &t : texts) {
        ASSERT_FALSE(rs->EOF_());
        EXPECT_EQ(rs->Field("description").StringValue(), t);
        EXPECT_EQ(rs->Field("timezone").StringValue(), t);
        rs->MoveNext();
    }
}

// Only the type of a column definition changes: a column or table named
// "string" and a quoted 'string' keep their text.
TEST_F(DatabaseTest, OnlyStringColumnTypesAreDeclaredAsText)
{
    // The word stands here as table name, column name, column type and default value. Only its two
    // uses as a type may change.
    ASSERT_TRUE(db.SQLExecute("create table string(string varchar, note string default 'string', n string)"))
        << db.ErrorMessage().toStdString();
    auto rs = db.SQLSelect("select name, type, dflt_value from pragma_table_info('string')");
    ASSERT_TRUE(rs);
    // Each entry is name, type and default joined by spaces. A column without a default has null
    // there, which reads as empty text and leaves the trailing space, as in "n text ". The default
    // of note keeps its quotes because SQLite reports it as written in the statement.
    const QStringList expected = {"string varchar ", "note text 'string'", "n text "};
    QStringList got;
    for (; !rs->EOF_(); rs->MoveNext())
        got << rs->IdxField(1).StringValue() + ' ' + rs->IdxField(2).StringValue() + ' '
                + rs->IdxField(3).StringValue();
    EXPECT_EQ(got.join('|').toLower().toStdString(), expected.join('|').toStdString());
}

TEST_F(DatabaseTest, HostileTextIsBoundAndFoundExactly)
{
    makeRecords();
    // Pasted into the text of a statement, several of these would end a literal early or start
    // another statement. Bound to a placeholder they are plain values, and must come back
    // character for character.
    const QStringList names = {"O'Brien", "a;b", "' OR 1=1 --", "x'); DROP TABLE zorv_records; --",
                               "\"double\"", "Ünïcødé ☃", ""};
    // The id is the position in the list, so the lookup below can tell that it found the right row
    // and not just one row.
    for (int i = 0; i < names.size(); ++i)
        ASSERT_TRUE(db.SQLExecute("insert into zorv_records(name, id) values(?, ?)", {names[i], i}))
            << db.ErrorMessage().toStdString();
    ASSERT_TRUE(db.SQLExecute("Commit"));

    for (int i = 0; i < names.size(); ++i) {
        auto rs = db.SQLSelect("select * from zorv_records where name = ?", {names[i]});
        ASSERT_TRUE(rs) << db.ErrorMessage().toStdString();
        ASSERT_EQ(rs->RecordCount(), 1) << names[i].toStdString();
        EXPECT_EQ(rs->Field("name").StringValue(), names[i]);
        EXPECT_EQ(rs->Field("id").IntegerValue(), i);
    }
    EXPECT_EQ(count(db), int(names.size()));
}

TEST_F(DatabaseTest, OnlyOneStatementRunsAtATime)
{
    makeRecords();
    addRecord("a", "", 1);
    // The call is refused as a whole: the deletion in front of the semicolon must not run either,
    // so the row is still counted below, and the table still exists to be counted.
    EXPECT_FALSE(db.SQLExecute("delete from zorv_records where id = 1; drop table zorv_records"));
    EXPECT_TRUE(db.Error());
    EXPECT_EQ(count(db), 1);
    // A trailing semicolon is still one statement.
    EXPECT_TRUE(db.SQLExecute("delete from zorv_records where id = 1;"));
    EXPECT_EQ(count(db), 0);
}

// An empty column reads as 0 and the empty text; Booleans read from the
// forms a column may hold.
TEST_F(DatabaseTest, ValuesConvertOnReading)
{
    // Column x has no declared type, so SQLite keeps every value in the form it was bound in:
    // null, integer, real, text or blob. That lets one table serve all the cases.
    ASSERT_TRUE(db.SQLExecute("create table v(x)"));
    struct Case {
        QVariant stored;
        QString text;
        int integer;
        double number;
        bool boolean;
    };
    // Text gives the number it begins with, so "12abc" reads as 12, while "true" reads as 0 yet is
    // true as a Boolean. Fractions are cut towards zero: 3.9 gives 3 and -2.5 gives -2. An integer
    // too large for an int is clamped: 1 shifted by 40 is 1099511627776 and reads as 2147483647,
    // though its text and double stay whole.
    const Case cases[] = {
        {QVariant(), "", 0, 0, false},
        {qint64(1), "1", 1, 1, true},
        {qint64(0), "0", 0, 0, false},
        {true, "1", 1, 1, true},
        {"true", "true", 0, 0, true},
        {"True", "True", 0, 0, true},
        {"false", "false", 0, 0, false},
        {"12abc", "12abc", 12, 12, true},
        {3.9, "3.9", 3, 3.9, true},
        {-2.5, "-2.5", -2, -2.5, true},
        {qint64(1) << 40, "1099511627776", 2147483647, 1099511627776.0, true},
        {QByteArray("7 up"), "7 up", 7, 7, true},
    };
    for (const Case &c : cases) {
        // Empties the table first, so that the selection holds just the row of this case.
        ASSERT_TRUE(db.SQLExecute("delete from v"));
        ASSERT_TRUE(db.SQLExecute("insert into v values(?)", {c.stored}));
        auto rs = db.SQLSelect("select x from v");
        ASSERT_TRUE(rs);
        const std::string what = c.text.toStdString();
        EXPECT_EQ(rs->Field("x").StringValue(), c.text) << what;
        EXPECT_EQ(rs->Field("x").IntegerValue(), c.integer) << what;
        EXPECT_DOUBLE_EQ(rs->Field("x").DoubleValue(), c.number) << what;
        EXPECT_EQ(rs->Field("x").BooleanValue(), c.boolean) << what;
    }
}

TEST_F(DatabaseTest, CursorMovesAndStopsAtTheEnds)
{
    makeRecords();
    for (int i = 1; i <= 3; ++i)
        addRecord(QString::number(i), "", i);
    auto rs = db.SQLSelect("select * from zorv_records order by id");
    ASSERT_TRUE(rs);
    EXPECT_FALSE(rs->BOF());
    EXPECT_EQ(rs->Field("id").IntegerValue(), 1);
    rs->MoveLast();
    EXPECT_EQ(rs->Field("id").IntegerValue(), 3);
    // From the last row the first step reaches the end and the second stays there. A single step
    // back must therefore land on row 3 again; a cursor that counted the extra step would still be
    // past the end.
    rs->MoveNext();
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    // There is no current row past the end, so reading a value throws instead of giving an empty
    // one.
    EXPECT_THROW(rs->Field("id").IntegerValue(), NilObjectException);
    rs->MovePrevious();
    EXPECT_EQ(rs->Field("id").IntegerValue(), 3);
    rs->MoveFirst();
    // The same at the other end: the first step leaves row 1, the second changes nothing, and one
    // MoveNext returns to row 1.
    rs->MovePrevious();
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    rs->MoveNext();
    EXPECT_EQ(rs->Field("id").IntegerValue(), 1);

    EXPECT_THROW(rs->Field("nosuch").StringValue(), NilObjectException);
    // With five columns the valid positions are 1 to 5, so 0 and 6 are the nearest ones outside.
    EXPECT_THROW(rs->IdxField(0), OutOfBoundsException);
    EXPECT_THROW(rs->IdxField(6), OutOfBoundsException);

    // A closed set acts like an empty one: it stands at its end and holds no rows.
    rs->Close();
    EXPECT_TRUE(rs->EOF_());
    EXPECT_EQ(rs->RecordCount(), 0);

    // A selection without rows is not a failure. It gives a record set that is at both ends at
    // once.
    auto none = db.SQLSelect("select * from zorv_records where id = ?", {99});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->EOF_());
    EXPECT_TRUE(none->BOF());
}

// Rows with identical values: an edit or deletion reaches only the current one.
TEST_F(DatabaseTest, UpdateAndDeleteReachOnlyTheCurrentRow)
{
    makeRecords();
    // Three rows alike in every column: no condition on the column values could single one out, so
    // an update or deletion that relied on such a condition would reach all three.
    for (int i = 0; i < 3; ++i)
        addRecord("same", "same", 7);

    auto rs = db.SQLSelect("select * from zorv_records");
    ASSERT_TRUE(rs);
    // Edits the second row, so that a write that always went to the first or the last row would
    // not pass for correct by position alone.
    rs->MoveNext();
    rs->Edit();
    rs->Field("description").setStringValue("it's changed");
    rs->Field("shown").setBooleanValue(true);
    ASSERT_TRUE(rs->Update()) << db.ErrorMessage().toStdString();
    EXPECT_FALSE(db.Error());
    ASSERT_TRUE(db.Commit());
    EXPECT_EQ(count(db, " where description = ?", {"it's changed"}), 1);
    EXPECT_EQ(count(db, " where description = 'same'"), 2);
    // The other rows have null in shown, which equals nothing in SQL, so only the edited row is
    // counted. It also shows that a Boolean true is stored as 1.
    EXPECT_EQ(count(db, " where shown = 1"), 1);

    auto del = db.SQLSelect("select * from zorv_records where description = 'same'");
    ASSERT_TRUE(del);
    // Two rows were selected. The first deletion leaves one and moves the cursor to it; the second
    // leaves none and puts the cursor at the end.
    ASSERT_TRUE(del->DeleteRecord()) << db.ErrorMessage().toStdString();
    EXPECT_EQ(del->RecordCount(), 1);
    EXPECT_FALSE(del->EOF_()); // now on the row that followed
    ASSERT_TRUE(del->DeleteRecord());
    EXPECT_TRUE(del->EOF_());
    // Updating after the last deletion has nothing to write and is no error.
    EXPECT_TRUE(del->Update());
    EXPECT_FALSE(db.Error());
    ASSERT_TRUE(db.Commit());
    // One of the three rows is left, and it is the edited one.
    EXPECT_EQ(count(db), 1);
    EXPECT_EQ(count(db, " where description = ?", {"it's changed"}), 1);
}

TEST_F(DatabaseTest, RowsThatCannotBeWrittenBackSayWhy)
{
    makeRecords();
    addRecord("a", "", 1);
    // A count is computed and belongs to no stored row, so it can be read like a field, but there
    // is nowhere to write a change back to.
    auto counted = db.SQLSelect("select count(*) as n from zorv_records");
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->Field("n").IntegerValue(), 1);
    counted->Field("n").setIntegerValue(5);
    EXPECT_FALSE(counted->Update());
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(db.ErrorMessage().isEmpty());

    auto rs = db.SQLSelect("select * from zorv_records");
    ASSERT_TRUE(rs);
    // The record set outlives its connection. A field still takes a new value, but Update and
    // DeleteRecord must fail, and the reason is set on db.
    db.Close();
    rs->Field("name").setStringValue("b");
    EXPECT_FALSE(rs->Update());
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(rs->DeleteRecord());
}

TEST_F(DatabaseTest, CommitSucceedsWithNothingPending)
{
    // SQLite reports an error when asked to commit without an open transaction. Every spelling
    // must be recognised as a commit and succeed: in either letter case, with spaces around it,
    // with a semicolon or with the word transaction.
    for (const char *statement : {"Commit", "COMMIT", " commit; ", "commit transaction"}) {
        EXPECT_TRUE(db.SQLExecute(statement)) << statement;
        EXPECT_FALSE(db.Error()) << statement << ": " << db.ErrorMessage().toStdString();
    }
    EXPECT_TRUE(db.Commit());
    EXPECT_FALSE(db.Error());
}

TEST_F(DatabaseTest, CommitStatementMakesChangesVisibleToOthers)
{
    makeRecords();
    // Commits the empty table first. Otherwise the second connection would not know the table at
    // all, and count would give -1 instead of 0.
    ASSERT_TRUE(db.Commit());
    addRecord("pending", "", 1);
    Database other(path);
    ASSERT_TRUE(other.Connect());
    EXPECT_EQ(count(other), 0);
    ASSERT_TRUE(db.SQLExecute("Commit"));
    EXPECT_EQ(count(other), 1);

    addRecord("dropped", "", 2);
    // Undoes only what came after the last commit: "dropped" goes and "pending" stays, which makes
    // one row.
    ASSERT_TRUE(db.SQLExecute("Rollback"));
    EXPECT_EQ(count(db), 1);
}

TEST_F(DatabaseTest, FailingStatementsSetTheErrorAndGiveNoRecordSet)
{
    EXPECT_EQ(db.SQLSelect("select * from nosuchtable"), nullptr);
    EXPECT_TRUE(db.Error());
    EXPECT_TRUE(db.ErrorMessage().contains("no such table")) << db.ErrorMessage().toStdString();

    makeRecords();
    EXPECT_FALSE(db.Error()); // the next operation clears it

    // Each statement must fail by itself, set the error and supply a message. The two insertions
    // with a wrong number of values show that missing and surplus parameters are both refused, not
    // filled up or ignored.
    const struct {
        const char *sql;
        QVariantList params;
    } failing[] = {
        {"create table zorv_records(name varchar)", {}}, // exists already
        {"selec * from zorv_records", {}},
        {"insert into zorv_records(name) values(?)", {}},       // a value missing
        {"insert into zorv_records(name) values(?)", {"a", "b"}}, // one too many
        {"", {}},
    };
    for (const auto &f : failing) {
        EXPECT_FALSE(db.SQLExecute(f.sql, f.params)) << f.sql;
        EXPECT_TRUE(db.Error()) << f.sql;
        EXPECT_FALSE(db.ErrorMessage().isEmpty()) << f.sql;
    }
    EXPECT_FALSE(db.InsertRecord("nosuchtable", DatabaseRecord()));
    EXPECT_TRUE(db.Error());

    // Has a path but never calls Connect. A selection must report an error and give null rather
    // than open the file by itself.
    Database unconnected(path);
    EXPECT_EQ(unconnected.SQLSelect("select * from zorv_records"), nullptr);
    EXPECT_TRUE(unconnected.Error());
}

// Insertions keep their prepared statement: a failed one must leave it
// ready for the next row, a rebuilt table must get the rows, and the kept
// statement must neither block VACUUM nor outlive the connection.
TEST_F(DatabaseTest, RepeatedInsertionsSurviveFailuresSchemaChangesAndReconnecting)
{
    makeRecords();
    // The unique index lets the table refuse the twin row below, which has the id of the first
    // one, while the insertion itself is well formed.
    ASSERT_TRUE(db.SQLExecute("create unique index one_id on zorv_records(id)"));
    addRecord("first", "", 1);
    DatabaseRecord twin;
    twin.Column("name", "twin");
    twin.Column("description", "");
    twin.IntegerColumn("id", 1);
    EXPECT_FALSE(db.InsertRecord("zorv_records", twin));
    EXPECT_TRUE(db.ErrorMessage().contains("UNIQUE")) << db.ErrorMessage().toStdString();
    // Names the same columns as the failed twin, so it can run through the same kept statement.
    addRecord("second", "", 2);
    EXPECT_FALSE(db.Error());
    EXPECT_EQ(count(db), 2);

    ASSERT_TRUE(db.SQLExecute("drop table zorv_records"));
    // The new table has the old name but another column order and one more column. The insertion
    // must go by column names: by position the text "rebuilt" would land in id. The column extra,
    // which the record does not name, must take its default.
    ASSERT_TRUE(db.SQLExecute("create table zorv_records(id integer, description text, name text, extra text default 'x')"));
    addRecord("rebuilt", "d", 3);
    EXPECT_EQ(count(db, " where name = 'rebuilt' and id = 3 and extra = 'x'"), 1);
    // SQLite refuses VACUUM inside a transaction, so the pending insertion has to be committed
    // first.
    ASSERT_TRUE(db.Commit());
    EXPECT_TRUE(db.SQLExecute("VACUUM")) << db.ErrorMessage().toStdString();

    db.Close();
    ASSERT_TRUE(db.Connect());
    addRecord("after reconnecting", "", 4);
    // Counts "rebuilt" and "after reconnecting"; the rows from before went with the dropped table.
    EXPECT_EQ(count(db), 2);
}

TEST_F(DatabaseTest, ClosingCommitsWhatIsPending)
{
    makeRecords();
    addRecord("kept", "", 1);
    db.Close();
    EXPECT_FALSE(db.Error());
    EXPECT_FALSE(db.IsConnected());

    {
        // This connection is never closed by a call. Its insertion must be committed when the
        // object goes at the end of the block, and db, connected anew, must then see both rows.
        Database reopened(path);
        ASSERT_TRUE(reopened.Connect());
        EXPECT_EQ(count(reopened), 1);
        DatabaseRecord r;
        r.Column("name", "by destructor");
        ASSERT_TRUE(reopened.InsertRecord("zorv_records", r));
    }
    ASSERT_TRUE(db.Connect());
    EXPECT_EQ(count(db), 2);
}

// The reader's short connection must wait for the window's transaction,
// not fail at once with "database is locked".
TEST_F(DatabaseTest, SecondConnectionWaitsForTheFirstsTransaction)
{
    makeRecords();
    // The table has to be committed before the other connection can insert into it; the pending
    // insertion that follows is what holds that connection up.
    ASSERT_TRUE(db.Commit());
    addRecord("first", "", 1); // opens the transaction and holds the write lock

    // Both threads use done while they run, so it is atomic. The plain variables ok and message
    // are written by the second thread and read only after the join.
    std::atomic<bool> done = false;
    bool ok = false;
    QString message;
    // Created before the thread starts, so that the second connection's first wait already falls
    // within its lifetime.
    const LockWaits lockWaits;
    std::thread second([&] {
        Database other(path);
        if (other.Connect()) {
            DatabaseRecord r;
            r.Column("name", "second");
            ok = other.InsertRecord("zorv_records", r) && other.Commit();
        }
        message = other.ErrorMessage();
        done = true;
    });
    // Until the second connection waits for the lock, or gives up at once.
    while (!LockWaits::waited() && !done)
        std::this_thread::yield();
    EXPECT_TRUE(LockWaits::waited()) << "the second connection gave up without waiting";
    // Releases the write lock and must come before the join: the second thread waits for this
    // lock, and joining first would leave both sides waiting.
    ASSERT_TRUE(db.Commit());
    second.join();
    EXPECT_TRUE(ok) << message.toStdString();
    EXPECT_EQ(count(db), 2);
}

TEST_F(DatabaseTest, DamagedFilesGiveACleanError)
{
    const QString junk = QDir(TestSupport::scratchFolder()).filePath("junk.db");
    QByteArray bytes(8192, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator rng(1234);
    for (char &b : bytes)
        b = char(rng.bounded(256));
    {
        // The inner block closes the file, so that all bytes are written out before the database
        // opens it.
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    Database damaged(junk);
    EXPECT_FALSE(damaged.Connect());
    EXPECT_TRUE(damaged.Error());
    EXPECT_FALSE(damaged.ErrorMessage().isEmpty());
    // Creating on top of it refuses as well, and leaves the file as it was.
    EXPECT_FALSE(damaged.CreateDatabaseFile());
    EXPECT_TRUE(damaged.Error());
    // Reads the file back to show that neither the failed connection nor the refused creation
    // changed a byte.
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);

    Database missing(QDir(TestSupport::scratchFolder()).filePath("missing.db"));
    EXPECT_FALSE(missing.Connect());
    EXPECT_TRUE(missing.Error());
    EXPECT_FALSE(QFile::exists(missing.DatabaseFile)); // connecting never creates
}

// A valid header over a ruined table page: the selection fails cleanly.
TEST_F(DatabaseTest, RuinedTablePageFailsTheSelection)
{
    makeRecords();
    // Fifty names of 200 characters come to 10,000 characters, more than two pages of 4096 bytes
    // can hold, so the table spreads over several pages. The letter follows the row: 0 and 26 both
    // give a.
    for (int i = 0; i < 50; ++i)
        addRecord(QString(200, QChar(u'a' + i % 26)), "", i);
    // Closing commits the rows and gives up the connection, so the next one has to read the
    // damaged page from the file.
    db.Close();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 3 * 4096);
        f.seek(4096); // page 2, the records table's first page
        f.write(QByteArray(4096, '\xA5'));
    }
    // Connecting succeeds because the first page, with the header, is untouched. The damage shows
    // only once the selection reads the table.
    ASSERT_TRUE(db.Connect());
    EXPECT_EQ(db.SQLSelect("select * from zorv_records"), nullptr);
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(db.ErrorMessage().isEmpty());
}

} // namespace

namespace {

TEST_F(DatabaseTest, CommandScopeCommitsOnceAtItsEnd)
{
    makeRecords();
    ASSERT_TRUE(db.Commit());
    Database other(path);
    {
        Database::CommandScope scope(db);
        addRecord("one", "", 1);
        // Commits inside the scope, by statement and by method alike, report success but are put
        // off. Were one of them carried out, the other connection would already count a row.
        ASSERT_TRUE(db.SQLExecute("Commit"));
        addRecord("two", "", 2);
        ASSERT_TRUE(db.Commit());
        ASSERT_TRUE(other.Connect());
        EXPECT_EQ(count(other), 0); // nothing is visible before the end
        other.Close();
        // End does the one real commit and returns whether the command succeeded. The other
        // connection, opened anew, then finds both rows.
        EXPECT_TRUE(scope.End());
    }
    ASSERT_TRUE(other.Connect());
    EXPECT_EQ(count(other), 2);
}

TEST_F(DatabaseTest, AnErrorInsideACommandScopeRollsTheWholeCommandBack)
{
    makeRecords();
    ASSERT_TRUE(db.Commit());
    {
        Database::CommandScope scope(db);
        addRecord("one", "", 1);
        // This commit comes before the error, and still the row "one" must be gone at the end: the
        // failing insertion makes End roll back everything since the scope began.
        db.Commit();
        EXPECT_FALSE(db.SQLExecute("insert into no_such_table values (1)"));
        EXPECT_FALSE(scope.End());
        EXPECT_TRUE(db.Error()); // the reason stays for the message
    }
    EXPECT_EQ(count(db), 0);

    {
        Database::CommandScope scope(db);
        // Fails because makeRecords has already given the table a column called name. Without the
        // Tolerate that follows, this error would undo the command as in the block above.
        EXPECT_FALSE(db.SQLExecute("alter table zorv_records add column name varchar"));
        scope.Tolerate(); // a column that is there already is what the command wanted
        addRecord("kept", "", 3);
        EXPECT_TRUE(scope.End());
    }
    EXPECT_EQ(count(db), 1);
}

TEST_F(DatabaseTest, ForeignFilesCannotRewriteTheSchemaOrLoadCode)
{
    makeRecords();
    db.SQLExecute("PRAGMA writable_schema = ON");
    EXPECT_FALSE(db.SQLExecute("update sqlite_master set sql = 'x' where name = 'zorv_records'"));
    // Asking SQLite to load a library through a selection must fail like any other failing
    // selection: no record set, and the error set.
    auto rs = db.SQLSelect("select load_extension('libnothing')");
    EXPECT_EQ(rs, nullptr);
    EXPECT_TRUE(db.Error());
}

} // namespace
