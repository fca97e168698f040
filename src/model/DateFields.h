#pragma once
// Reading the fields of a record date string by position, the way every date
// routine does: fields split at ",", numbers read as the leading decimal value
// of the field (0 when there is none) and held as 32-bit integers that
// saturate instead of wrapping.

#include "platform/ExtInteger.h"

#include <QString>
#include <QStringView>

#include <array>

namespace DateFields {

// Field n (counted from 1) of the date; empty when the date has fewer fields.
QString field(const QString &date, int n);
// Fields 1 to 6 at once, as views into the date (empty where it has fewer):
// what field() gives, read in one pass by routines that make a text for
// every row of a long list.
std::array<QStringView, 6> fields(QStringView date);
// A date's fields for arithmetic: the year exact, the others read as value()
// reads them and held wider so that borrows and carries cannot overflow.
struct Parts {
    ExtInteger year;
    long long month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
Parts parts(QStringView date);
// The leading decimal value of a text as a 32-bit integer, truncated toward
// zero and saturated at the ends of the range.
int value(QStringView text);
inline int value(const QString &text) { return value(QStringView(text)); }
// value() of field n of the date.
inline int fieldValue(const QString &date, int n) { return value(field(date, n)); }

} // namespace DateFields
