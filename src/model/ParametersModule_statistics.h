#pragma once
// The statistics text of a timeline window, shown in its record panel.

#include <QString>

namespace ParametersModule {

// Nine lines about timeline window n (its position in
// RecordsModule::w_timeline): the range as two dates, its calendar length,
// seconds per pixel of the line view and per degree of the clock view (each
// rounded to six decimals and broken into fixed 365-day years, 30-day months,
// days, hours, minutes and seconds), the span levels and the axis unit.
// Lines end with a carriage return (13), the last with none. Reads the
// window's range, scale and axis unit, which must have been set up; changes
// nothing. A missing window is a NilObjectException, n outside the list an
// OutOfBoundsException.
QString getstatistics(int n);

} // namespace ParametersModule
