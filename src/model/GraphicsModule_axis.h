#pragma once
// Texts of a timeline window's axis: where the hash marks start and how far
// apart they lie, and year labels shortened to fit between two marks.

#include "platform/ExtInteger.h"

#include <QString>

namespace GraphicsModule {

// From the axis unit (1 year ... 6 second, also the number of the date field
// the unit counts), the interval between hash marks in that unit and the
// window's lower boundary: start = the boundary's fields 1 to unit copied
// as they are, the smaller fields "00"; step = a duration of the interval in
// that unit ("00" elsewhere), to be added to start mark after mark.
void getaxiscounters(const ExtInteger &interval, int unit, const QString &date, QString &start, QString &step);

// Shortens a year label of 5 to 11 digits with a suffix for its order of
// magnitude: 12345 -> 123c, 123456 -> 123m (digits cut), then the value in
// millions "M", ten millions "T", hundred millions "H", billions "B" and ten
// billions "X" rounded to at most two decimals (1234567 -> 1.23M). Other
// lengths stay as they are. A leading "-" is removed and reported in
// beforeYear0, so that the axis can colour the label.
void formatlongyeardate(QString &year, bool &beforeYear0);

} // namespace GraphicsModule
