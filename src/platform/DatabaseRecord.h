#pragma once
// A new row for Database::InsertRecord: named column values, in the order
// they were first set. Setting a column again (letter case ignored)
// replaces its value; columns never set are left to the table's default.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class DatabaseRecord {
public:
    void Column(const QString &name, const QString &value);
    void IntegerColumn(const QString &name, qint64 value);
    void DoubleColumn(const QString &name, double value);
    // Stored as 1 or 0, as record-set fields store Booleans.
    void BooleanColumn(const QString &name, bool value);
    void BlobColumn(const QString &name, const QByteArray &value);

    int FieldCount() const { return static_cast<int>(m_columns.size()); }
    const std::vector<std::pair<QString, QVariant>> &columns() const { return m_columns; }

private:
    void set(const QString &name, const QVariant &value);

    std::vector<std::pair<QString, QVariant>> m_columns;
};
