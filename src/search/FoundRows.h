#pragma once
// The number forms of Found rows, and the check of a number read back
// from a cell.

#include <QString>
#include <optional>

namespace FoundRows {

// At least `digits` digits, zero-filled, a minus sign before a negative
// number: -1 with 5 digits is "-00001", so that the list's text order
// agrees with the numbers.
inline QString padded(qint64 value, int digits)
{
    const QString body = QString::number(value < 0 ? -value : value).rightJustified(digits, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + body : body;
}

// The sequence cell: the last-added-row index before the row was added.
inline QString sequence(int lastIndex) { return padded(lastIndex, 5); }
// The matches cell.
inline QString count(int n) { return padded(n, 4); }

// A cell's text as a whole number (digits with an optional minus sign and
// nothing else), or nothing.
inline std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const QString t = text.trimmed();
    if (t.isEmpty() || t != text)
        return std::nullopt;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!(t[i].isDigit() && t[i].unicode() < 128) && !(i == 0 && t[i] == u'-'))
            return std::nullopt;
    }
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace FoundRows
