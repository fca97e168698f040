#pragma once
// Small text and number routines with the semantics the program's texts
// and files rely on.

#include <QString>
#include <QStringView>

#include <cstdint>

// Whether c is one of the ASCII digits 0-9 (no other script's digits).
bool isAsciiDigit(QChar c);

// A number of at least two digits, zero-padded ("07"; "-5" stays as it is).
QString twoDigits(int v);

// n in decimal, zero-filled on the left to at least width characters: what
// QString::number(n).rightJustified(width, '0') gives, made in one
// allocation (a list makes a few for every row).
QString decimalText(long long n, int width = 0);

// Whether two texts are equal apart from letter case.
bool sameText(const QString &a, const QString &b);
bool sameText(const QString &a, const char *b); // b in UTF-8

// Field n (1-based) of text cut at every occurrence of sep; empty when n is
// below 1 or beyond the last field. The separator is matched exactly (case
// matters). An empty separator leaves the whole text as its one field.
QString NthField(const QString &text, const QString &sep, int n);

// The number of fields NthField can return: occurrences of sep plus one,
// except that an empty text has no fields at all (0), so an empty list
// means no entries rather than one empty entry.
int CountFields(const QString &text, const QString &sep);

// The leading decimal number of the text: blanks (space, tab) skipped, then
// an optional sign, digits with an optional fraction, and an optional
// exponent ("1.5e+3"). 0 when the text does not start with a number;
// whatever follows the number is ignored ("12abc" is 12). Never reads octal
// or hexadecimal. A number too large for a double gives an infinity.
double Val(QStringView text);
inline double Val(const QString &text) { return Val(QStringView(text)); }

// A double as text the way the program shows numbers: whole numbers with all
// their digits and no point ("63885760245"); other numbers with up to 7
// significant digits, trailing zeros removed ("0.3333333", "1234.5").
// Never an exponent. NaN and infinities give "NAN", "INF", "-INF".
QString Str(double value);

// A number through a format pattern: "0" a digit always shown, "#" a digit
// shown only when significant, "," grouping in threes, "." the decimal point,
// a leading "+" showing the sign of positive numbers too. Fractions are
// rounded to the pattern's decimal places. Digits the pattern has no room
// for are still shown, so no value is ever cut.
// Rules where patterns leave it open (the same everywhere):
// - no trailing point: 12 with "##.##" gives "12", 1.2 gives "1.2";
// - no leading zero unless a "0" asks for one: 0.5 with "##.##" gives ".5";
// - a value that rounds to zero gives "0", without sign, when the pattern has
//   places before the point, and "" when it has none (".##"), so a fraction
//   formatted with ".##" can always be appended to a whole number.
// Other characters before or after the placeholders are copied as they are.
QString Format(double value, const QString &pattern);

// A double as a 32-bit integer: truncated toward zero, saturated at the ends
// of the range, NaN gives 0. Never undefined behaviour.
std::int32_t Int32(double value);
// The same for 64-bit integers.
std::int64_t Int64(double value);

// Upper-case hexadecimal digits without leading zeros; negative numbers show
// their 32-bit two's complement ("FFFFFFFF" for -1).
QString Hex(std::int32_t value);

// Sixtieths of a second since the program started, strictly increasing
// from call to call.
std::int64_t Ticks();
// Microseconds since the program started.
double Microseconds();
