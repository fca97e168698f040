#pragma once
// The hidden sort keys of the event and span lists. The list box sorts by
// cell text, so a key's text order must be the order of what it stands for:
//   - the position key is the fill position zero-filled to the width of the
//     largest position (at least four digits), so lists of 10,000 rows and
//     more keep their time order;
//   - the end key is the end's whole seconds zero-filled to 35 characters;
//   - the length key is the years zero-filled to 20 characters followed by
//     months, days, hours, minutes and seconds (two digits each).
// A negative end or length keeps "-" in front (before every digit in text
// order) and has its digits in nines' complement, so that negative values
// also sort in numeric order (-200 before -100).

#include <QString>
#include <QStringView>

#include <array>

namespace ListKeys {

// The number of digits position keys of a list of rowCount rows take.
int positionWidth(int rowCount);
// p zero-filled to width digits.
QString positionKey(int p, int width);
// The key of an end given as the text of its seconds ("500", "-62135596800",
// a fraction is dropped).
QString endKey(QStringView seconds);
// The key of a length given as a record date string (Y,MM,DD,hh,mm,ss, a
// negative length with "-" in front of the year).
QString lengthKey(const QString &length);
// The same from the length's first six fields, split at "," once by the caller.
QString lengthKey(const std::array<QStringView, 6> &fields);

} // namespace ListKeys
