#pragma once
// The embedded SQL database: one SQLite file per Database object, with the
// error flag and message of the last operation that the program reads after
// every statement, selection, insertion and commit.
//
// Values always travel as bound parameters, never spliced into the SQL text.
// The layer opens a transaction itself before the first change, so callers
// only ever commit: Commit() and the statement "Commit" succeed even when
// nothing is pending, and closing a connection commits what is pending.
//
// A command scope makes one command one transaction: while it is open the
// commits the command makes (Commit(), "Commit", record-set updates) are
// deferred, and its end commits everything at once, or rolls everything
// back when an error happened inside it.
//
// Connections are opened defensively: the schema cannot be written through
// pragmas, functions in the file's schema are not trusted, and extensions
// can never be loaded, so a foreign file cannot run code through us.
//
// The transaction is BEGIN IMMEDIATE, and CommandScope::LockForWriting opens
// it at once: every command that hands out record ids (text import, Add File,
// a new record) reads the id counter only after it, so a second process waits
// and counts on from the first one's ids. A busy file is waited on for 5 s.
// Columns declared "string" are made "text" (SQLite would give them numeric
// affinity); Booleans are stored as 1 or 0. VACUUM runs outside any
// transaction. InsertRecord keeps its prepared statement per table and column
// list, at most 16 per connection, finalized at close.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class RecordSet;
class DatabaseRecord;
struct RecordSetRows;

// The open connection and the outcome of the last operation. It lives as
// long as its Database; record sets hold it weakly so that their updates
// report through the database and fail cleanly once it is closed or gone.
class DatabaseSession {
public:
    DatabaseSession() = default;
    DatabaseSession(const DatabaseSession &) = delete;
    DatabaseSession &operator=(const DatabaseSession &) = delete;
    ~DatabaseSession();

    // Opens path (creating it when create is set); false with the error set.
    bool open(const QString &path, bool create);
    // Keeps each change's journal in memory rather than in a file beside the
    // database; false (the error set) when the database refused.
    bool keepJournalInMemory();
    // Commits what is pending and closes; record sets made before can no longer write.
    void close();
    bool isOpen() const { return m_handle != nullptr; }
    // Changes every time a connection is opened, so a record set can tell
    // whether the connection it came from is still the open one.
    quint64 generation() const { return m_generation; }

    // Runs one statement with values bound to its parameters; the rows it
    // yields go to rows when given.
    bool run(const QString &sql, const QVariantList &params, RecordSetRows *rows = nullptr);
    // A selection whose rows carry their rowid when they come from one table.
    bool select(const QString &sql, const QVariantList &params, RecordSetRows &rows);
    // Inserts the record's values into its columns of table. The statement
    // is prepared once per table and column list and kept, so a long run of
    // insertions only binds and steps.
    bool insert(const QString &table, const DatabaseRecord &record);
    bool commit();
    bool rollback();

    // Opens the write transaction now (see CommandScope::LockForWriting).
    bool beginWriting();
    // Command scopes (they nest; the outermost one's end decides).
    void beginScope();
    // true when everything was committed.
    bool endScope(bool keep);
    bool inScope() const { return m_scopeDepth > 0; }
    bool scopeFailed() const { return m_scopeFailed; }
    // The error just met is expected by the command (it goes on regardless).
    void tolerateError() { m_scopeFailed = false; }
    void markScopeFailed() { m_scopeFailed = m_scopeDepth > 0; }

    bool error() const { return m_error; }
    const QString &errorMessage() const { return m_errorMessage; }
    void clearError();
    // Records a failure; always returns false so callers can `return fail(...)`.
    bool fail(const QString &message);

    // A table or column name as it goes into a statement.
    static QString quoteIdentifier(const QString &name);

private:
    bool beginIfNeeded();
    bool runPlain(const char *sql);
    bool connectionMissing();
    bool lastCallFailed();
    void dropKeptInserts();

    sqlite3 *m_handle = nullptr;
    // Prepared insertions by table and columns; finalized before the connection closes.
    struct KeptInsert {
        QString table;
        QStringList columns;
        sqlite3_stmt *stmt;
    };
    std::vector<KeptInsert> m_keptInserts;
    quint64 m_generation = 0;
    int m_scopeDepth = 0;       // open command scopes
    bool m_scopeFailed = false; // an error happened inside the open scope
    bool m_error = false;
    QString m_errorMessage;
};

class Database {
public:
    class CommandScope;

    Database();
    explicit Database(const QString &file);
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    // Closes the connection, committing what is pending.
    ~Database();

    // The path of the database file; set it before CreateDatabaseFile or Connect.
    QString DatabaseFile;

    // Creates the file and connects to it. An existing database file is
    // connected as it is; an existing file that is no database is left
    // untouched and the result is false.
    bool CreateDatabaseFile();
    // The same for a file of the caller's own, whose name then goes: the
    // database lives on in the open file alone, which the system frees when
    // the connection closes or the process ends, however it ends. Its
    // journal stays in memory, as one beside a file without a name could
    // never be played back. False (the error set, not connected) on failure.
    bool CreateNamelessDatabaseFile();
    // Connects to the existing file; false when it is missing or no database.
    bool Connect();
    // Commits what is pending and closes the connection.
    void Close();
    bool IsConnected() const { return m_session->isOpen(); }

    // Runs a statement. "Commit" and "Rollback" (in any letter case) act as
    // Commit() and Rollback(). Returns false when the statement failed.
    bool SQLExecute(const QString &sql, const QVariantList &params = {});
    // Runs a selection; nil when it fails.
    std::shared_ptr<RecordSet> SQLSelect(const QString &sql, const QVariantList &params = {});
    // Inserts a row of the record's named column values into table.
    bool InsertRecord(const QString &table, const DatabaseRecord &record);
    // Makes every change since the last commit permanent; succeeds when none is pending.
    bool Commit();
    // Drops every change since the last commit.
    bool Rollback();

    // The outcome of the last operation on this database or its record sets.
    bool Error() const { return m_session->error(); }
    QString ErrorMessage() const { return m_session->errorMessage(); }

private:
    std::shared_ptr<DatabaseSession> m_session;
};

// One command as one transaction (see above). Ends at End() or when it goes.
class Database::CommandScope {
public:
    explicit CommandScope(Database &db);
    CommandScope(const CommandScope &) = delete;
    CommandScope &operator=(const CommandScope &) = delete;
    ~CommandScope() { End(); }

    // Commits the command's changes, or rolls them back when an error
    // happened inside the scope or Fail() was called; true when committed.
    bool End();
    // The error just met is part of the command's plan.
    void Tolerate() { m_session->tolerateError(); }
    // Takes the file's write lock now, waiting while another connection or
    // process holds it, so that what the command reads from here on (the
    // next record id) stays true until its end. False, with the error set
    // and the command failed, when the lock cannot be had.
    bool LockForWriting() { return m_session->beginWriting(); }
    // Rolls the command back at its end.
    void Fail() { m_session->markScopeFailed(); }
    bool Failed() const { return m_session->scopeFailed(); }

private:
    std::shared_ptr<DatabaseSession> m_session;
    bool m_open = true;
};
