/*
 * Each typed setter turns its value into a QVariant and passes it to set, which alone writes
 * m_columns.
 */
#include "platform/DatabaseRecord.h"

void DatabaseRecord::Column(const QString &name, const QString &value)
{
    set(name, value);
}

void DatabaseRecord::IntegerColumn(const QString &name, qint64 value)
{
    set(name, value);
}

void DatabaseRecord::DoubleColumn(const QString &name, double value)
{
    set(name, value);
}

void DatabaseRecord::BooleanColumn(const QString &name, bool value)
{
    set(name, qint64(value ? 1 : 0));
}

void DatabaseRecord::BlobColumn(const QString &name, const QByteArray &value)
{
    set(name, value);
}

void DatabaseRecord::set(const QString &name, const QVariant &value)
{
    // Replacing in place keeps the column's position and its first spelling: setting "Name", then
    // "NAME", leaves one entry called "Name".
    for (auto &column : m_columns) {
        if (column.first.compare(name, Qt::CaseInsensitive) == 0) {
            column.second = value;
            return;
        }
    }
    m_columns.emplace_back(name, value);
}
