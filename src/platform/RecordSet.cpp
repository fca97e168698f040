/*
 * Keeps a selection's rows in memory and moves a cursor over them. A DatabaseField holds only a
 * weak reference and a column number, so it reads and writes whichever row the cursor stands on at
 * the time of the call. setCell changes the copy in memory and flags the cell; Update sends the
 * flagged cells to the database, and DeleteRecord removes the row there first and here second.
 * Both get their session from writableSession. The row values, the rowids and m_changed run in
 * parallel and must keep the same length.
 */
#include "platform/RecordSet.h"

#include "platform/Database.h"
#include "platform/Exceptions.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The number a text starts with, as the database itself reads text as a
// number: leading blanks, an optional sign, digits with an optional
// fraction and exponent; whatever follows is ignored, and no number is 0.
QVariant leadingNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?))"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return qint64(0);
    const QString digits = m.captured(1);
    bool whole = false;
    // Fails for a fraction, an exponent or a number beyond 64 bits, and the text is then read as a
    // double: "12abc" gives the integer 12, "1e3" the double 1000.
    const qint64 n = digits.toLongLong(&whole);
    if (whole)
        return n;
    return digits.toDouble();
}

qint64 truncateToInt64(double d)
{
    if (std::isnan(d))
        return 0;
    // Converting a double outside the 64-bit range is undefined, so both ends are caught first.
    // The limit is 2^63, which a double holds exactly while the largest qint64 it does not; hence
    // >= and not >.
    if (d >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (d <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return qint64(d);
}

bool isInteger(const QVariant &v)
{
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Bool;
}

} // namespace

// ---------------------------------------------------------------- field

DatabaseField::DatabaseField(std::weak_ptr<RecordSet> owner, int column, QString requestedName)
    : m_owner(std::move(owner)), m_column(column), m_requestedName(std::move(requestedName))
{
}

// The gate for reading and writing a value: cell() and setCell() index without checks and rely on
// the row and column having been tested here.
RecordSet &DatabaseField::owner() const
{
    const std::shared_ptr<RecordSet> rs = m_owner.lock();
    if (!rs)
        throw NilObjectException(QStringLiteral("The record set of field \"%1\" is gone.").arg(m_requestedName));
    if (m_column < 0)
        throw NilObjectException(QStringLiteral("The record set has no field \"%1\".").arg(m_requestedName));
    if (!rs->hasCurrentRow())
        throw NilObjectException(QStringLiteral("The record set has no current record."));
    return *rs; // the caller holds the record set, so it outlives this call
}

// Does not go through owner(), because a column has its name even when the cursor stands on no
// row.
QString DatabaseField::Name() const
{
    const std::shared_ptr<RecordSet> rs = m_owner.lock();
    if (!rs || m_column < 0)
        throw NilObjectException(QStringLiteral("The record set has no field \"%1\".").arg(m_requestedName));
    return rs->m_rows.names[m_column];
}

QVariant DatabaseField::Value() const
{
    return owner().cell(m_column);
}

QString DatabaseField::StringValue() const
{
    return toText(Value());
}

int DatabaseField::IntegerValue() const
{
    // Clamped while still 64 bits wide: 3000000000 reads as 2147483647 instead of wrapping to a
    // negative number.
    const qint64 n = toInt64(Value());
    return int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double DatabaseField::DoubleValue() const
{
    return toDouble(Value());
}

bool DatabaseField::BooleanValue() const
{
    return toBoolean(Value());
}

void DatabaseField::setValue(const QVariant &value)
{
    // A Boolean is kept as the 1 or 0 it will be stored as, so it reads the
    // same before and after the row is written back.
    owner().setCell(m_column, value.typeId() == QMetaType::Bool ? QVariant(qint64(value.toBool())) : value);
}

void DatabaseField::setStringValue(const QString &value)
{
    setValue(value);
}

void DatabaseField::setIntegerValue(qint64 value)
{
    setValue(value);
}

void DatabaseField::setDoubleValue(double value)
{
    setValue(value);
}

void DatabaseField::setBooleanValue(bool value)
{
    setValue(qint64(value ? 1 : 0));
}

QString DatabaseField::toText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads as "0.3", and 2.0 as "2".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

qint64 DatabaseField::toInt64(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    if (isInteger(v))
        return v.toLongLong();
    if (v.typeId() == QMetaType::Double)
        return truncateToInt64(v.toDouble());
    // Text and bytes take this way: "12.7 km" leads with the double 12.7, which is cut to 12.
    const QVariant n = leadingNumber(toText(v));
    return n.typeId() == QMetaType::LongLong ? n.toLongLong() : truncateToInt64(n.toDouble());
}

double DatabaseField::toDouble(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    if (isInteger(v) || v.typeId() == QMetaType::Double)
        return v.toDouble();
    return leadingNumber(toText(v)).toDouble();
}

bool DatabaseField::toBoolean(const QVariant &v)
{
    if (isInteger(v) || v.typeId() == QMetaType::Double)
        return v.toDouble() != 0;
    const QString text = toText(v).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    // Null ends here too, as empty text and so false; "0.5" is true, since nothing is truncated
    // before the test.
    return leadingNumber(text).toDouble() != 0;
}

// ---------------------------------------------------------------- record set

RecordSet::RecordSet(std::weak_ptr<DatabaseSession> session, quint64 generation, RecordSetRows rows)
    : m_session(std::move(session)), m_generation(generation), m_rows(std::move(rows))
{
    // One flag per cell, all off: the rows start out equal to what was read.
    m_changed.assign(m_rows.values.size(), std::vector<bool>(size_t(m_rows.names.size()), false));
}

bool RecordSet::EOF_() const
{
    return m_position >= RecordCount();
}

bool RecordSet::BOF() const
{
    return m_position < 0 || RecordCount() == 0;
}

void RecordSet::MoveFirst()
{
    m_position = 0;
}

void RecordSet::MoveNext()
{
    // Stops one past the last row, so repeated calls there change nothing and a single
    // MovePrevious returns to the last row.
    m_position = std::min(m_position + 1, RecordCount());
}

void RecordSet::MovePrevious()
{
    m_position = std::max(m_position - 1, -1);
}

void RecordSet::MoveLast()
{
    m_position = RecordCount() - 1;
}

bool RecordSet::hasCurrentRow() const
{
    return m_position >= 0 && m_position < RecordCount();
}

DatabaseField RecordSet::Field(const QString &name)
{
    int column = -1;
    for (int i = 0; i < FieldCount() && column < 0; ++i)
        if (m_rows.names[i].compare(name, Qt::CaseInsensitive) == 0)
            column = i;
    // An unknown name is no error yet: the field carries -1 and throws when it is used. If names
    // repeat, the first match wins. weak_from_this needs the record set to be owned by a
    // shared_ptr; otherwise the field finds no owner.
    return DatabaseField(weak_from_this(), column, name);
}

DatabaseField RecordSet::IdxField(int index)
{
    if (index < 1 || index > FieldCount())
        throw OutOfBoundsException(QStringLiteral("Field %1 of %2").arg(index).arg(FieldCount()));
    return DatabaseField(weak_from_this(), index - 1, m_rows.names[index - 1]);
}

const QVariant &RecordSet::cell(int column) const
{
    return m_rows.values[size_t(m_position)][size_t(column)];
}

void RecordSet::setCell(int column, const QVariant &value)
{
    m_rows.values[size_t(m_position)][size_t(column)] = value;
    // Flagged even when the new value equals the old one, so Update writes it all the same.
    m_changed[size_t(m_position)][size_t(column)] = true;
}

void RecordSet::Edit()
{
}

std::shared_ptr<DatabaseSession> RecordSet::writableSession(const char *action)
{
    std::shared_ptr<DatabaseSession> session = m_session.lock();
    if (!session)
        return nullptr; // the database is gone: nobody is left to read an error
    // Cleared before the checks, so an error found afterwards belongs to this action and not to an
    // earlier one.
    session->clearError();
    QString why;
    // A session that was closed and opened again may be open yet have another generation; rowids
    // read under the old one must not be used on it.
    if (!session->isOpen() || session->generation() != m_generation)
        why = QStringLiteral("The connection this record set came from is closed.");
    else if (m_rows.table.isEmpty())
        why = QStringLiteral("These rows do not come from one table and cannot be changed.");
    else if (!hasCurrentRow())
        why = QStringLiteral("The record set has no current record.");
    if (why.isEmpty())
        return session;
    session->fail(QStringLiteral("Cannot %1: %2").arg(QLatin1String(action), why));
    return nullptr;
}

bool RecordSet::Update()
{
    const bool anyChange = hasCurrentRow()
        && std::find(m_changed[size_t(m_position)].begin(), m_changed[size_t(m_position)].end(), true)
            != m_changed[size_t(m_position)].end();
    // Decided before writableSession is asked, so an Update without changes succeeds even for rows
    // that cannot be written back or whose connection is closed.
    if (!anyChange) {
        if (auto session = m_session.lock())
            session->clearError();
        return true;
    }
    const std::shared_ptr<DatabaseSession> session = writableSession("update");
    if (!session)
        return false;
    QStringList assignments;
    QVariantList values;
    std::vector<bool> &changed = m_changed[size_t(m_position)];
    for (int i = 0; i < FieldCount(); ++i) {
        if (!changed[size_t(i)])
            continue;
        assignments << DatabaseSession::quoteIdentifier(m_rows.columns[i]) + QStringLiteral(" = ?");
        values << cell(i);
    }
    // Goes last because its placeholder follows those of SET: with columns 0 and 2 changed, the
    // values are cell 0, cell 2, rowid.
    values << m_rows.rowids[size_t(m_position)];
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?")
                            .arg(DatabaseSession::quoteIdentifier(m_rows.table), assignments.join(u", "));
    // On failure the flags stay set, so a later Update sends the same cells again.
    if (!session->run(sql, values))
        return false;
    std::fill(changed.begin(), changed.end(), false);
    return true;
}

bool RecordSet::DeleteRecord()
{
    const std::shared_ptr<DatabaseSession> session = writableSession("delete");
    if (!session)
        return false;
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(DatabaseSession::quoteIdentifier(m_rows.table));
    if (!session->run(sql, {m_rows.rowids[size_t(m_position)]}))
        return false;
    // The cursor keeps its number while the rows behind it move up. Deleting the last of three
    // rows leaves position 2 with two rows, which is the end.
    const auto at = size_t(m_position);
    m_rows.values.erase(m_rows.values.begin() + qsizetype(at));
    m_rows.rowids.erase(m_rows.rowids.begin() + qsizetype(at));
    m_changed.erase(m_changed.begin() + qsizetype(at));
    return true;
}

// The column names stay, so FieldCount() and Name() still answer. With no rows, position 0 is both
// BOF and EOF.
void RecordSet::Close()
{
    m_rows.values.clear();
    m_rows.rowids.clear();
    m_changed.clear();
    m_position = 0;
}
