#pragma once
// The rows a selection returned, with a cursor over them. The rows are read
// in full when the selection runs, each with the rowid it has in its table,
// so that edits and deletions reach exactly that row even when other rows
// hold the same values, and no statement stays open between calls.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class DatabaseSession;
class RecordSet;

// What a selection produced.
struct RecordSetRows {
    QString table;          // the one table every column comes from; empty: the rows cannot be written back
    QStringList names;      // the result column names, as the statement named them
    QStringList columns;    // the matching column of `table` for each result column
    std::vector<qint64> rowids;
    std::vector<std::vector<QVariant>> values;
};

// One column of the current row of a record set. Reading or writing it when
// the record set has no current row, or when the column does not exist,
// raises NilObjectException.
class DatabaseField {
public:
    QString Name() const;
    QVariant Value() const;
    // NULL reads as the empty text, 0, 0.0 and false.
    QString StringValue() const;
    // Saturates to the 32-bit range; text gives its leading number.
    int IntegerValue() const;
    double DoubleValue() const;
    // True for a non-zero number and for the text "true" in any letter case.
    bool BooleanValue() const;

    // Changes the value in the current row; Update() writes it to the database.
    void setValue(const QVariant &value);
    void setStringValue(const QString &value);
    void setIntegerValue(qint64 value);
    void setDoubleValue(double value);
    // Stored as 1 or 0.
    void setBooleanValue(bool value);

    // The conversions of a stored value, shared with the tests.
    static QString toText(const QVariant &v);
    static qint64 toInt64(const QVariant &v);
    static double toDouble(const QVariant &v);
    static bool toBoolean(const QVariant &v);

private:
    friend class RecordSet;
    DatabaseField(std::weak_ptr<RecordSet> owner, int column, QString requestedName);
    RecordSet &owner() const;

    std::weak_ptr<RecordSet> m_owner;
    int m_column;             // 0-based; -1 when no column has the name
    QString m_requestedName;  // for the failure message
};

class RecordSet : public std::enable_shared_from_this<RecordSet> {
public:
    RecordSet(std::weak_ptr<DatabaseSession> session, quint64 generation, RecordSetRows rows);

    // Named EOF_ because EOF is the C library's macro: true past the last row.
    bool EOF_() const;
    // True before the first row, and for a record set without rows.
    bool BOF() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    int RecordCount() const { return static_cast<int>(m_rows.values.size()); }
    int FieldCount() const { return static_cast<int>(m_rows.names.size()); }

    // The column of the current row by name (letter case ignored).
    DatabaseField Field(const QString &name);
    // The column by position, 1 to FieldCount(); OutOfBoundsException beyond.
    DatabaseField IdxField(int index);

    // Starts changing the current row; changes are tracked per field, so
    // this only marks the intent.
    void Edit();
    // Writes the changed fields of the current row back by its rowid. With
    // nothing changed it succeeds and writes nothing. Errors go to the database.
    bool Update();
    // Deletes the current row from its table; the cursor then stands on the
    // row that followed it.
    bool DeleteRecord();
    // Drops the rows; the record set then stands at its end.
    void Close();

private:
    friend class DatabaseField;
    bool hasCurrentRow() const;
    const QVariant &cell(int column) const;
    void setCell(int column, const QVariant &value);
    // The session to write through, or nullptr after recording why not.
    std::shared_ptr<DatabaseSession> writableSession(const char *action);

    std::weak_ptr<DatabaseSession> m_session;
    quint64 m_generation;
    RecordSetRows m_rows;
    std::vector<std::vector<bool>> m_changed;  // per row, per column: set since the last Update
    int m_position = 0;                         // -1 before the first row, RecordCount() past the last
};
