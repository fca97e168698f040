/*
 * Runs SQL against one SQLite connection and turns its results into Qt values, recording the
 * outcome of each operation as an error flag and message. Database forwards its calls to a shared
 * DatabaseSession, which owns the handle, the transaction and scope state and the kept insertions.
 * Before SQL from run or select reaches SQLite, a small tokenizer serves to recognise commit and
 * rollback, retype "string" columns or add a rowid. A change opens a transaction when none is
 * open, and it stays open until a commit, a rollback, the end of the outermost scope or close. A
 * connection must be open first, and the error has to be read before the next operation clears it.
 */
#include "platform/Database.h"

#include "platform/DatabaseRecord.h"
#include "platform/RecordSet.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <utility>

namespace {

// How long a connection waits for another connection's transaction on the
// same file before it reports "database is locked". The document reader
// opens a short-lived connection while the database window may hold one.
constexpr int kBusyTimeoutMs = 5000;

// How many prepared insertions a connection keeps (one per table and column list).
constexpr std::size_t kKeptInserts = 16;

// A lexical piece of an SQL statement. Just enough of the language to tell
// words from quoted literals and identifiers, so that no decision is ever
// taken on text inside quotes.
struct Token {
    // Identifier means a name in double quotes, backticks or brackets, while bare names and
    // keywords are both Word. A column written as "select" in quotes therefore never matches a
    // keyword test.
    enum Kind { Word, Identifier, Literal, Number, Punct } kind;
    // Offsets count QString characters in the text that was tokenized, so they are valid only for
    // that unmodified string.
    qsizetype start;
    qsizetype length;
};

// Expects i at the opening quote and returns the index just past the closing one, or the text's
// end when the quote is never closed. For 'it''s' starting at 0, the pair at 3 and 4 is stepped
// over and the result is 7.
qsizetype skipQuoted(const QString &sql, qsizetype i)
{
    const QChar open = sql[i];
    const QChar close = open == u'[' ? u']' : open;
    for (++i; i < sql.size(); ++i) {
        if (sql[i] != close)
            continue;
        // Brackets have no doubling rule in SQL, so the first ] ends the name.
        if (close != u']' && i + 1 < sql.size() && sql[i + 1] == close) {
            ++i; // a doubled quote stands for itself
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

// Reads sql[i + 1] without a check, so the caller must have seen both characters of the comment
// opener. A comment that is never closed runs to the end of the text.
qsizetype skipComment(const QString &sql, qsizetype i)
{
    if (sql[i + 1] == u'-') {
        const qsizetype end = sql.indexOf(u'\n', i);
        return end < 0 ? sql.size() : end + 1;
    }
    const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
    return end < 0 ? sql.size() : end + 2;
}

// Splits the text in one pass, dropping white space and comments, so callers see a leading or
// trailing comment as nothing at all. Each branch moves i forward by at least one, which is what
// ends the loop on malformed text.
std::vector<Token> tokenize(const QString &sql)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            ++i;
        } else if ((c == u'-' || c == u'/') && i + 1 < n && sql[i + 1] == (c == u'-' ? u'-' : u'*')) {
            i = skipComment(sql, i);
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            i = skipQuoted(sql, i);
            tokens.push_back({c == u'\'' ? Token::Literal : Token::Identifier, start, i - start});
        } else if (c.isLetter() || c == u'_') {
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$'))
                ++i;
            tokens.push_back({Token::Word, start, i - start});
        } else if (c.isDigit()) {
            // Letters are taken along so that 1e5 or 0x1F stays one token instead of leaving a
            // stray word behind.
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'.'))
                ++i;
            tokens.push_back({Token::Number, start, i - start});
        } else {
            // Operators of two characters, such as <=, come out as two Punct tokens.
            ++i;
            tokens.push_back({Token::Punct, start, 1});
        }
    }
    return tokens;
}

bool isWord(const QString &sql, const Token &t, const char *word)
{
    return t.kind == Token::Word
        && QStringView(sql).mid(t.start, t.length).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isPunct(const QString &sql, const Token &t, char c)
{
    return t.kind == Token::Punct && sql[t.start] == QLatin1Char(c);
}

bool isName(const Token &t)
{
    return t.kind == Token::Word || t.kind == Token::Identifier;
}

// The words of a statement, lower case, without its semicolons.
QStringList words(const QString &sql, const std::vector<Token> &tokens)
{
    // Quoted pieces keep their quotes here, so a quoted "commit" cannot equal the bare word.
    // "Commit;" gives the single entry commit.
    QStringList out;
    for (const Token &t : tokens) {
        if (isPunct(sql, t, ';'))
            continue;
        out << sql.mid(t.start, t.length).toLower();
    }
    return out;
}

enum class Transaction { None, Commit, Rollback };

// "Commit" and "Rollback" as whole statements; they end the transaction the
// layer opened, and succeed when none is open.
Transaction transactionStatement(const QString &sql)
{
    const QStringList w = words(sql, tokenize(sql));
    // Only one word, or one word followed by "transaction", qualifies. "rollback to savepoint a"
    // has four words and goes to SQLite as an ordinary statement.
    const bool plain = w.size() == 1 || (w.size() == 2 && w[1] == QLatin1String("transaction"));
    if (w.isEmpty() || !plain)
        return Transaction::None;
    if (w[0] == QLatin1String("commit") || w[0] == QLatin1String("end"))
        return Transaction::Commit;
    if (w[0] == QLatin1String("rollback"))
        return Transaction::Rollback;
    return Transaction::None;
}

// The index of the type word `string` in a column definition that starts
// at token i ("name string"), or -1.
qsizetype stringTypeAt(const QString &sql, const std::vector<Token> &tokens, size_t i)
{
    // The bounds test comes first because callers pass an index that may lie past the last token.
    if (i + 1 < tokens.size() && isName(tokens[i]) && isWord(sql, tokens[i + 1], "string"))
        return qsizetype(i + 1);
    return -1;
}

// A column declared "string" would get SQLite's numeric affinity, which
// stores the text "007" as 7 and "3.0e+5" as 300000. Declaring it "text"
// keeps every text exactly as written. Only the column definitions of
// CREATE TABLE and ALTER TABLE ... ADD COLUMN are touched.
QString declareStringsAsText(const QString &sql)
{
    const std::vector<Token> tokens = tokenize(sql);
    if (tokens.size() < 4)
        return sql;
    std::vector<qsizetype> types;
    // In "create table t (a string, b string)" the parenthesis is token 3 and the comma token 6,
    // so the definitions start at 4 and 7 and the type words found are 5 and 8.
    if (isWord(sql, tokens[0], "create")) {
        int depth = 0;
        for (size_t i = 1; i < tokens.size(); ++i) {
            const bool opens = isPunct(sql, tokens[i], '(');
            // Depth 1 is the column list itself. The comma in decimal(10, 2) sits at depth 2 and
            // starts no column.
            const bool separates = isPunct(sql, tokens[i], ',') && depth == 1;
            if ((opens && depth == 0) || separates) {
                const qsizetype at = stringTypeAt(sql, tokens, i + 1);
                if (at >= 0)
                    types.push_back(at);
            }
            // The depth changes after the tests above, so the parenthesis that opens the column
            // list is still seen at depth 0.
            depth += opens ? 1 : isPunct(sql, tokens[i], ')') ? -1 : 0;
        }
    } else if (isWord(sql, tokens[0], "alter")) {
        for (size_t i = 1; i < tokens.size(); ++i) {
            if (!isWord(sql, tokens[i], "add"))
                continue;
            // The word COLUMN is optional in SQLite, so the name is one or two tokens after ADD.
            const size_t name = i + 1 < tokens.size() && isWord(sql, tokens[i + 1], "column") ? i + 2 : i + 1;
            const qsizetype at = stringTypeAt(sql, tokens, name);
            if (at >= 0)
                types.push_back(at);
            break;
        }
    }
    // Replacing from the last type to the first keeps the earlier offsets valid, since "text" is
    // two characters shorter than "string" and shifts what follows it.
    QString out = sql;
    for (auto it = types.rbegin(); it != types.rend(); ++it)
        out.replace(tokens[size_t(*it)].start, tokens[size_t(*it)].length, QStringLiteral("text"));
    return out;
}

// A plain selection from one table, to which the rowid can be added as an
// extra first column without changing which rows come back.
bool canCarryRowid(const QString &sql)
{
    // The test errs towards refusal: one of these words anywhere outside quotes, even in a
    // subquery, is enough. A refusal costs no rows, as select then runs the statement as written
    // and leaves the record set without a table name or rowids.
    const std::vector<Token> tokens = tokenize(sql);
    if (tokens.empty() || !isWord(sql, tokens[0], "select"))
        return false;
    static const char *const changesRows[] = {"distinct", "group", "union", "intersect", "except",
                                              "join", "having", "window", "over", "values"};
    for (const Token &t : tokens)
        for (const char *w : changesRows)
            if (isWord(sql, t, w))
                return false;
    return true;
}

QString withRowid(const QString &sql)
{
    // Needs a statement that canCarryRowid accepted, so that a first token exists and is SELECT.
    // "select a from t" becomes "select _rowid_, a from t", and a comment before the SELECT does
    // not disturb the position.
    const Token select = tokenize(sql).front();
    QString out = sql;
    out.insert(select.start + select.length, QStringLiteral(" _rowid_,"));
    return out;
}

// A prepared statement, finalized when it goes.
class Statement {
public:
    Statement() = default;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    // Finalizing a null statement does nothing, so an empty or released object needs no test.
    ~Statement() { sqlite3_finalize(m_stmt); }
    sqlite3_stmt *get() const { return m_stmt; }
    // Hands SQLite the slot to fill. The object must be empty at that point, because a statement
    // already held would be overwritten without being finalized.
    sqlite3_stmt **out() { return &m_stmt; }
    // Passes ownership to the caller, who must finalize the statement from then on.
    sqlite3_stmt *release() { return std::exchange(m_stmt, nullptr); }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// White space and comments yield no tokens, so they may follow the statement as freely as
// semicolons.
bool onlySemicolons(const QString &rest)
{
    for (const Token &t : tokenize(rest))
        if (!isPunct(rest, t, ';'))
            return false;
    return true;
}

// The index counts from 1, as SQLite numbers its parameters. Types without a case of their own are
// bound as their text form.
int bindValue(sqlite3_stmt *stmt, int index, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int64(stmt, index, v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        if (bytes.isEmpty())
            return sqlite3_bind_zeroblob(stmt, index, 0); // a null pointer would bind NULL
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. The local array is gone
        // before the statement is stepped, so a borrowed pointer would dangle.
        return sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        // In Qt 6 a variant holding a null QString is not itself null, so it arrives here and is
        // stored as text of length 0 rather than as NULL.
        const QByteArray text = v.toString().toUtf8();
        return sqlite3_bind_text64(stmt, index, text.isNull() ? "" : text.constData(),
                                   sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

// The type is that of the stored value, not of the column, so one column can give different
// variant types from row to row. NULL becomes an invalid variant, which bindValue turns back into
// NULL.
QVariant readCell(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
        // The text pointer is fetched before the byte count, because fetching the text may convert
        // the value and so change its length. The copy is needed since the next step invalidates
        // the pointer.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)));
    }
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(stmt, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(stmt, column)));
    }
    default:
        return QVariant();
    }
}

// The table every result column comes from, or empty when the columns come
// from several tables, from expressions or from nowhere.
QString singleSourceTable(sqlite3_stmt *stmt)
{
    // A statement without result columns leaves the name empty, the same answer as for mixed
    // sources.
    const int n = sqlite3_column_count(stmt);
    QString table;
    for (int i = 0; i < n; ++i) {
        const char *name = sqlite3_column_table_name(stmt, i);
        if (!name)
            return {};
        const QString t = QString::fromUtf8(name);
        if (i > 0 && t != table)
            return {};
        table = t;
    }
    return table;
}

// Keeps two parallel lists: the name shown and the table column behind it. "select a as b" gives
// the name b and the column a, while an expression has no origin and uses its name for both.
// Columns before first are left out, which hides an added rowid.
void describeColumns(sqlite3_stmt *stmt, int first, RecordSetRows &rows)
{
    for (int i = first; i < sqlite3_column_count(stmt); ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        const char *origin = sqlite3_column_origin_name(stmt, i);
        rows.names << name;
        rows.columns << (origin ? QString::fromUtf8(origin) : name);
    }
}

} // namespace

// ---------------------------------------------------------------- session

DatabaseSession::~DatabaseSession()
{
    close();
}

QString DatabaseSession::quoteIdentifier(const QString &name)
{
    // Doubling inner quotes keeps the name one identifier: a"b becomes "a""b".
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

void DatabaseSession::clearError()
{
    // Leaves m_scopeFailed alone, so a later successful statement does not rescue a scope in which
    // an earlier one failed.
    m_error = false;
    m_errorMessage.clear();
}

bool DatabaseSession::fail(const QString &message)
{
    m_error = true;
    if (m_scopeDepth > 0)
        m_scopeFailed = true;
    m_errorMessage = message;
    return false;
}

bool DatabaseSession::connectionMissing()
{
    if (m_handle)
        return false;
    fail(QStringLiteral("The database is not connected."));
    return true;
}

bool DatabaseSession::lastCallFailed()
{
    // SQLite's message describes the latest call on the connection, so this has to run before a
    // reset or another statement replaces it.
    return fail(QString::fromUtf8(sqlite3_errmsg(m_handle)));
}

bool DatabaseSession::open(const QString &path, bool create)
{
    // The old connection is ended first, committing or rolling back what it had pending, even when
    // the new path then proves unusable.
    close();
    clearError();
    if (path.isEmpty())
        return fail(QStringLiteral("No database file is set."));
    sqlite3 *handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
        // Opening reads nothing; this makes a file that is no database (or a
        // damaged one) fail here rather than at the first statement.
        if (sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
            // The member is set only once the probe has succeeded, so isOpen() never reports a
            // file that turned out not to be a database.
            m_handle = handle;
            ++m_generation;
            return true;
        }
    }
    // SQLite usually returns a handle even when opening fails. The message must be read from it
    // before it is closed, and closing it is still required.
    const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("out of memory");
    sqlite3_close_v2(handle);
    return fail(message);
}

bool DatabaseSession::keepJournalInMemory()
{
    clearError();
    if (connectionMissing())
        return false;
    // Outside a transaction only: within one the mode silently stays.
    if (!sqlite3_get_autocommit(m_handle))
        return fail(QStringLiteral("The journal cannot change within a transaction."));
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_handle, "PRAGMA journal_mode = MEMORY", -1, &stmt, nullptr) != SQLITE_OK)
        return lastCallFailed();
    const bool row = sqlite3_step(stmt) == SQLITE_ROW;
    const QByteArray mode = row ? QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))) : QByteArray();
    sqlite3_finalize(stmt);
    return mode == "memory" || fail(QStringLiteral("The database keeps its journal in a file."));
}

void DatabaseSession::close()
{
    if (!m_handle)
        return;
    // Autocommit is off exactly while a transaction is open. Closing inside a failed scope rolls
    // back instead of committing that scope's partial work.
    if (!sqlite3_get_autocommit(m_handle))
        runPlain(m_scopeDepth > 0 && m_scopeFailed ? "ROLLBACK" : "COMMIT"); // a failure stays in the error; closing then drops the changes
    m_scopeDepth = 0;
    m_scopeFailed = false;
    // Kept statements go before the handle, since sqlite3_close_v2 would otherwise hold the
    // connection open until the last of them is finalized.
    dropKeptInserts();
    sqlite3_close_v2(m_handle);
    m_handle = nullptr;
    // The number moves on at close as well as at open, so a record set's stored generation stops
    // matching as soon as its connection ends.
    ++m_generation;
}

bool DatabaseSession::runPlain(const char *sql)
{
    // On success an earlier error stays in place, which endScope relies on when it rolls back
    // after a failed commit.
    if (sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return lastCallFailed();
    return true;
}

bool DatabaseSession::beginIfNeeded()
{
    // IMMEDIATE takes the write lock now, so a busy file makes this wait
    // (up to the timeout) instead of failing half-way through a change.
    return !sqlite3_get_autocommit(m_handle) || runPlain("BEGIN IMMEDIATE");
}

bool DatabaseSession::beginWriting()
{
    // The transaction opened here lasts until a commit, a rollback, the scope's end or close, even
    // if no change follows.
    clearError();
    return !connectionMissing() && beginIfNeeded();
}

bool DatabaseSession::commit()
{
    clearError();
    if (m_scopeDepth > 0)
        return true; // the scope's end commits
    if (!m_handle || sqlite3_get_autocommit(m_handle))
        return true;
    return runPlain("COMMIT");
}

bool DatabaseSession::rollback()
{
    clearError();
    if (m_scopeDepth > 0) {
        // Nothing is undone yet: later statements in the same scope still see the changes until
        // the outermost end.
        m_scopeFailed = true; // the scope's end rolls everything back
        return true;
    }
    if (!m_handle || sqlite3_get_autocommit(m_handle))
        return true;
    return runPlain("ROLLBACK");
}

void DatabaseSession::beginScope()
{
    // Only the outermost scope clears the failure, so opening a nested one cannot hide an error
    // met before it.
    if (m_scopeDepth++ == 0)
        m_scopeFailed = false;
}

bool DatabaseSession::endScope(bool keep)
{
    // With two scopes open, the inner end takes the depth from 2 to 1 and reports the state so far
    // without committing. A depth already at 0 occurs when close() ended the scopes first.
    if (m_scopeDepth == 0 || --m_scopeDepth > 0)
        return keep && !m_scopeFailed;
    const bool commitIt = keep && !m_scopeFailed;
    m_scopeFailed = false;
    // No transaction is open when the command changed nothing, or when SQLite itself rolled back
    // after a serious error.
    if (!m_handle || sqlite3_get_autocommit(m_handle))
        return commitIt;
    if (commitIt) {
        if (runPlain("COMMIT"))
            return true;
        // A commit refused because the file is busy leaves the transaction open, so it is dropped
        // here. Otherwise these changes would join the next command's.
        runPlain("ROLLBACK");
        return false;
    }
    // Saved because a ROLLBACK that fails would overwrite the message of the error that caused it.
    const QString reason = m_errorMessage;
    const bool hadError = m_error;
    runPlain("ROLLBACK");
    m_error = hadError; // the caller reports the error that failed the command
    m_errorMessage = reason;
    return false;
}

namespace {

// Prepares the one statement of sql; more than one is refused, so that no
// text can ever smuggle a second statement in.
bool prepareOne(sqlite3 *handle, const QString &sql, Statement &stmt, QString &error)
{
    const QByteArray utf8 = sql.toUtf8();
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(handle, utf8.constData(), int(utf8.size()), stmt.out(), &tail) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(handle));
        return false;
    }
    // The tail points into the UTF-8 buffer, so the remainder is measured in bytes there, not in
    // characters of sql.
    const qsizetype used = tail ? tail - utf8.constData() : utf8.size();
    if (!onlySemicolons(QString::fromUtf8(utf8.constData() + used, utf8.size() - used))) {
        error = QStringLiteral("Only one statement can be run at a time.");
        return false;
    }
    return true;
}

bool bindAll(sqlite3 *handle, sqlite3_stmt *stmt, const QVariantList &params, QString &error)
{
    // SQLite reports the highest parameter number, so ?1 used twice counts as one value. Checking
    // the count keeps a forgotten value from being stored silently as NULL.
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size()) {
        error = QStringLiteral("The statement takes %1 values but %2 were given.").arg(expected).arg(params.size());
        return false;
    }
    for (int i = 0; i < expected; ++i) {
        if (bindValue(stmt, i + 1, params[i]) != SQLITE_OK) {
            error = QString::fromUtf8(sqlite3_errmsg(handle));
            return false;
        }
    }
    return true;
}

} // namespace

bool DatabaseSession::run(const QString &sql, const QVariantList &params, RecordSetRows *rows)
{
    clearError();
    if (connectionMissing())
        return false;
    // Handled before SQLite sees the text, because a raw COMMIT fails when no transaction is open
    // and would end a command scope's transaction too early.
    switch (transactionStatement(sql)) {
    case Transaction::Commit:
        return commit();
    case Transaction::Rollback:
        return rollback();
    case Transaction::None:
        break;
    }
    Statement stmt;
    QString error;
    // Text that is empty or all comment prepares without error but yields no statement, hence the
    // separate test and the message of its own.
    if (!prepareOne(m_handle, declareStringsAsText(sql), stmt, error) || !stmt.get()
        || !bindAll(m_handle, stmt.get(), params, error))
        return fail(error.isEmpty() ? QStringLiteral("There is no statement to run.") : error);
    // VACUUM (and VACUUM INTO, the copy of a file) cannot run inside a
    // transaction: it runs on its own, after what is pending was committed.
    const QStringList w = words(sql, tokenize(sql));
    const bool vacuum = !w.isEmpty() && w.front() == QLatin1String("vacuum");
    if (vacuum && !sqlite3_get_autocommit(m_handle))
        return fail(QStringLiteral("cannot VACUUM from within a transaction"));
    // VACUUM is not read-only either, so without the exclusion it would get a transaction opened
    // around it and fail. Plain reads take no write lock.
    if (!vacuum && !sqlite3_stmt_readonly(stmt.get()) && !beginIfNeeded())
        return false;
    if (rows)
        describeColumns(stmt.get(), 0, *rows);
    int rc;
    // Stepping goes on even when no rows are wanted, since the statement has finished its work
    // only at SQLITE_DONE.
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (!rows)
            continue;
        std::vector<QVariant> row;
        for (int i = 0; i < rows->names.size(); ++i)
            row.push_back(readCell(stmt.get(), i));
        rows->values.push_back(std::move(row));
    }
    return rc == SQLITE_DONE || lastCallFailed();
}

bool DatabaseSession::insert(const QString &table, const DatabaseRecord &record)
{
    clearError();
    if (connectionMissing())
        return false;
    const auto &columns = record.columns();
    // Names are compared in order and by letter case, so the same columns in another order get a
    // statement of their own. That order is also the binding order below.
    const auto sameColumns = [&](const KeptInsert &k) {
        if (k.table != table || k.columns.size() != qsizetype(columns.size()))
            return false;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (k.columns[qsizetype(i)] != columns[i].first)
                return false;
        return true;
    };
    auto kept = std::find_if(m_keptInserts.begin(), m_keptInserts.end(), sameColumns);
    if (kept == m_keptInserts.end()) {
        QStringList names, quoted;
        for (const auto &column : columns) {
            names << column.first;
            quoted << quoteIdentifier(column.first);
        }
        // Table t with columns a and b gives INSERT INTO "t" ("a", "b") VALUES (?, ?). The
        // two-argument arg() fills both places in one pass, so a column name containing %2 is not
        // itself expanded.
        QString sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(table);
        if (quoted.isEmpty())
            sql += QStringLiteral(" DEFAULT VALUES");
        else
            sql += QStringLiteral(" (%1) VALUES (%2)").arg(quoted.join(u", "), QStringList(quoted.size(), QStringLiteral("?")).join(u", "));
        Statement prepared;
        QString error;
        if (!prepareOne(m_handle, sql, prepared, error) || !prepared.get())
            return fail(error.isEmpty() ? QStringLiteral("There is no statement to run.") : error);
        // A full list is emptied as a whole: the 17th distinct insertion finalizes the 16 before
        // it. This precedes the push so that the new statement survives.
        if (m_keptInserts.size() >= kKeptInserts)
            dropKeptInserts();
        m_keptInserts.push_back({table, names, prepared.release()});
        // Found anew because emptying or growing the vector invalidates the earlier iterator.
        kept = m_keptInserts.end() - 1;
    }
    sqlite3_stmt *stmt = kept->stmt;
    // A kept statement accepts new values only after a reset, so the paths below that have stepped
    // it reset it before returning.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (bindValue(stmt, int(i) + 1, columns[i].second) != SQLITE_OK) {
            lastCallFailed();
            sqlite3_reset(stmt);
            return false;
        }
    }
    // Values are bound before the transaction opens, so a value that cannot be bound takes no
    // write lock.
    if (!beginIfNeeded()) {
        sqlite3_clear_bindings(stmt);
        return false;
    }
    // The error text is taken before the reset, while it still belongs to this step.
    const bool done = sqlite3_step(stmt) == SQLITE_DONE || lastCallFailed();
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt); // no bound text outlives the call
    return done;
}

void DatabaseSession::dropKeptInserts()
{
    for (auto &kept : m_keptInserts)
        sqlite3_finalize(kept.stmt);
    m_keptInserts.clear();
}

bool DatabaseSession::select(const QString &sql, const QVariantList &params, RecordSetRows &rows)
{
    clearError();
    if (connectionMissing())
        return false;
    Statement plain;
    QString error;
    if (!prepareOne(m_handle, sql, plain, error) || !plain.get())
        return fail(error.isEmpty() ? QStringLiteral("There is no statement to run.") : error);

    // Rows that come from one table are read with their rowid, so that the
    // record set can write them back.
    const QString table = singleSourceTable(plain.get());
    Statement keyed;
    QString ignored;
    // Any failed condition falls back to the statement as written. A table WITHOUT ROWID, for
    // instance, makes the second preparation fail, and that message is dropped because the
    // selection itself is still good. The last test makes sure the added column really belongs to
    // the same table.
    bool hasRowid = !table.isEmpty() && canCarryRowid(sql)
        && prepareOne(m_handle, withRowid(sql), keyed, ignored) && keyed.get()
        && sqlite3_column_count(keyed.get()) == sqlite3_column_count(plain.get()) + 1
        && QString::fromUtf8(sqlite3_column_table_name(keyed.get(), 0) ? sqlite3_column_table_name(keyed.get(), 0) : "") == table;
    sqlite3_stmt *stmt = hasRowid ? keyed.get() : plain.get();
    const int first = hasRowid ? 1 : 0;

    // Only the chosen statement gets values. The added rowid brings no parameter, so the caller's
    // list fits either one.
    if (!bindAll(m_handle, stmt, params, error))
        return fail(error);
    if (!sqlite3_stmt_readonly(stmt) && !beginIfNeeded())
        return false;
    rows.table = hasRowid ? table : QString();
    describeColumns(stmt, first, rows);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<QVariant> row;
        for (int i = first; i < sqlite3_column_count(stmt); ++i)
            row.push_back(readCell(stmt, i));
        rows.values.push_back(std::move(row));
        // Kept in step with values, one entry per row. The 0 is a filler and rows.table is empty
        // in that case, so it must not be taken for a row's key.
        rows.rowids.push_back(hasRowid ? sqlite3_column_int64(stmt, 0) : 0);
    }
    return rc == SQLITE_DONE || lastCallFailed();
}

// ---------------------------------------------------------------- database

Database::Database() : m_session(std::make_shared<DatabaseSession>()) {}

Database::Database(const QString &file) : Database()
{
    DatabaseFile = file;
}

Database::~Database()
{
    // Closed explicitly because a CommandScope may still share the session, and its destructor
    // would then run later than this one.
    m_session->close();
}

bool Database::CreateDatabaseFile()
{
    return m_session->open(DatabaseFile, true);
}

bool Database::CreateNamelessDatabaseFile()
{
    if (!m_session->open(DatabaseFile, true))
        return false;
    // The journal mode must be settled while the file still has its name, before any change could
    // create a journal beside it.
    if (!m_session->keepJournalInMemory()) {
        m_session->close();
        return false;
    }
    if (!QFile::remove(DatabaseFile)) {
        m_session->close();
        // Reported after the close, so that nothing done while closing can replace this message.
        return m_session->fail(QStringLiteral("The database file could not be made nameless."));
    }
    return true;
}

bool Database::Connect()
{
    return m_session->open(DatabaseFile, false);
}

void Database::Close()
{
    // Cleared before closing, so a final commit that fails can still be read from Error()
    // afterwards.
    m_session->clearError();
    m_session->close();
}

bool Database::SQLExecute(const QString &sql, const QVariantList &params)
{
    return m_session->run(sql, params);
}

std::shared_ptr<RecordSet> Database::SQLSelect(const QString &sql, const QVariantList &params)
{
    RecordSetRows rows;
    if (!m_session->select(sql, params, rows))
        return nullptr;
    // The current generation goes along so that the record set can later tell whether this
    // connection is still the open one.
    return std::make_shared<RecordSet>(m_session, m_session->generation(), std::move(rows));
}

bool Database::InsertRecord(const QString &table, const DatabaseRecord &record)
{
    if (table.isEmpty()) {
        // This path never reaches the session's insert, which would otherwise have cleared the
        // previous outcome.
        m_session->clearError();
        return m_session->fail(QStringLiteral("No table is named for the new record."));
    }
    return m_session->insert(table, record);
}

Database::CommandScope::CommandScope(Database &db) : m_session(db.m_session)
{
    m_session->beginScope();
}

bool Database::CommandScope::End()
{
    // The destructor calls End() again after an explicit one. Without this test the second call
    // would lower the depth once more and end an enclosing scope early.
    if (!m_open)
        return false;
    m_open = false;
    return m_session->endScope(true);
}

bool Database::Commit()
{
    return m_session->commit();
}

bool Database::Rollback()
{
    return m_session->rollback();
}
