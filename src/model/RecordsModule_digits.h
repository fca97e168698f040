#pragma once
// Plain digits from a number text in exponent form, for year fields computed
// through doubles before they are shown or stored.

#include <QString>

namespace RecordsModule {

// "1.5e+20" -> "150000000000000000000", "-2.5e+2" -> "-250", "2e+3" ->
// "2000"; a text without "e" comes back unchanged. The mantissa's digits are
// joined without a point and padded with zeros up to the exponent; an
// exponent shorter than the fraction adds no zeros and moves no point.
QString ExpToFixed(const QString &text);

} // namespace RecordsModule
