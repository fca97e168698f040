#pragma once
// The decimal reading shared by ExtInteger and ExtFloat: where the leading
// number of a text lies. Only decimal digits count, so "0010" is ten and
// "09" nine; nothing here ever reads octal or hexadecimal.

#include <QString>
#include <QStringView>

#include <string_view>

namespace ExtNumberText {

struct Scan {
    bool found = false;    // at least one digit before the rest of the text
    bool negative = false; // a "-" stood before the digits
    QStringView whole;     // digits before the point, leading zeros removed
    QStringView fraction;  // digits after the point, as written
};

// Blanks (space, tab) are skipped, then an optional sign, digits, and an
// optional "." with more digits. Whatever follows is ignored ("12abc" is 12).
Scan scan(QStringView text);

// The value of at most 19 decimal digits.
unsigned long long digitsValue(QStringView digits);

// A number in scientific notation ("-1.2345e+05", as printf's %e or Boost
// write it) laid out in plain decimal with its trailing zeros removed
// ("-123450"); the digits themselves are kept as given. Beyond 100,000
// digits of zeros the text is returned as it is.
QString plainFromScientific(std::string_view sci);

} // namespace ExtNumberText
