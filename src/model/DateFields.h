#pragma once
// Reading the fields of a record date string by position, the way every date
// routine does: fields split at ",", numbers read as the leading decimal value
// of the field (0 when there is none) and held as 32-bit integers that
// saturate instead of wrapping.

#include <QString>

namespace DateFields {

// Field n (counted from 1) of the date; empty when the date has fewer fields.
QString field(const QString &date, int n);
// The leading decimal value of a text as a 32-bit integer, truncated toward
// zero and saturated at the ends of the range.
int value(const QString &text);
// value() of field n of the date.
inline int fieldValue(const QString &date, int n) { return value(field(date, n)); }

} // namespace DateFields
