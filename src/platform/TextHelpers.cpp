/*
 * Converts between numbers and text, cuts text into fields and reads the time since the program
 * started. Val parses in one pass over the text; Format splits its pattern into parts, rounds the
 * value to digit strings and assembles the result from both. Ticks and Microseconds share one
 * clock, started during static initialisation. decimalText takes a separate path that counts the
 * digits first and writes them directly into the finished string.
 */
#include "platform/TextHelpers.h"

#include "platform/ExtNumberText.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Gives the index of the first character that is no digit, or i itself when there is none to skip,
// so callers get the digit count by subtraction.
qsizetype skipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    return i;
}

// An empty text counts as all zeros, which Format needs when the pattern has no fraction.
bool allZeros(const QString &digits)
{
    for (QChar c : digits)
        if (c != u'0')
            return false;
    return true;
}

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The parts of a format pattern.
struct Pattern {
    QString prefix;
    QString suffix;
    bool plus = false;  // show "+" before positive numbers
    int intZeros = 0;   // "0" places before the point
    int intPlaces = 0;  // "0" and "#" places before the point
    bool group = false; // "," among the places before the point
    int fracMin = 0;    // "0" places after the point
    int fracMax = 0;    // all places after the point
};

// Reads left to right: prefix, "+", whole places, point and fraction, suffix. "$+#,##0.00 kg"
// gives prefix "$", plus, grouping, 4 whole places of which 1 is a zero, 2 fraction places and
// suffix " kg". A "," after the point ends the fraction and starts the suffix.
Pattern parsePattern(QStringView p)
{
    Pattern r;
    const auto isPlace = [](QChar c) { return c == u'#' || c == u'0' || c == u',' || c == u'.' || c == u'+'; };
    qsizetype i = 0;
    while (i < p.size() && !isPlace(p[i]))
        ++i;
    r.prefix = p.first(i).toString();
    if (i < p.size() && p[i] == u'+') {
        r.plus = true;
        ++i;
    }
    for (; i < p.size() && (p[i] == u'#' || p[i] == u'0' || p[i] == u','); ++i) {
        r.group = r.group || p[i] == u',';
        r.intZeros += p[i] == u'0';
        r.intPlaces += p[i] != u',';
    }
    if (i < p.size() && p[i] == u'.') {
        for (++i; i < p.size() && (p[i] == u'#' || p[i] == u'0'); ++i) {
            r.fracMin += p[i] == u'0';
            ++r.fracMax;
        }
    }
    r.suffix = p.mid(i).toString();
    return r;
}

// The digits of |value| rounded to `decimals` places, split at the point.
// Ties go away from zero (2.5 with no places gives 3).
void roundedDigits(double magnitude, int decimals, QString &whole, QString &fraction)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = magnitude * scale;
    QString digits;
    if (scaled < 9007199254740992.0) { // 2^53: every integer below is exact
        digits = QString::number(std::round(scaled), 'f', 0);
        // Padding leaves at least one digit before the point: 0.05 with 2 places scales to "5",
        // becomes "005" and splits into "0" and "05".
        digits = digits.rightJustified(decimals + 1, u'0');
        whole = digits.first(digits.size() - decimals);
        fraction = digits.last(decimals);
    } else {
        // From here on scaling could lose digits, so Qt formats the unscaled number; with no
        // decimals it writes no point.
        digits = QString::number(magnitude, 'f', decimals);
        const qsizetype point = digits.indexOf(u'.');
        whole = point < 0 ? digits : digits.first(point);
        fraction = point < 0 ? QString() : digits.mid(point + 1);
    }
}

QString groupedInThrees(const QString &digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // three: "12345" gets it before the 3.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

const QElapsedTimer &startClock()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

// Starts the clock when the program starts rather than at the first call.
[[maybe_unused]] const bool g_clockStarted = (startClock(), true);

} // namespace

QString NthField(const QString &text, const QString &sep, int n)
{
    if (n < 1 || text.isEmpty())
        return {};
    if (sep.isEmpty())
        return n == 1 ? text : QString();
    // Each search resumes after the whole separator, so matches never overlap, and CountFields
    // steps the same way. Field 2 of "a,,b" starts and ends at index 2 and is empty.
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype at = text.indexOf(sep, start);
        if (at < 0)
            return {};
        start = at + sep.size();
    }
    const qsizetype end = text.indexOf(sep, start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

int CountFields(const QString &text, const QString &sep)
{
    if (text.isEmpty())
        return 0;
    if (sep.isEmpty())
        return 1;
    int count = 1;
    for (qsizetype at = text.indexOf(sep); at >= 0; at = text.indexOf(sep, at + sep.size()))
        ++count;
    return count;
}

double Val(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    const qsizetype start = i;
    qsizetype end = skipDigits(text, i);
    const qsizetype wholeDigits = end - start;
    qsizetype fractionDigits = 0;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fractionEnd = skipDigits(text, end + 1);
        fractionDigits = fractionEnd - end - 1;
        end = fractionEnd;
    }
    // A sign or a point without digits is no number.
    if (wholeDigits + fractionDigits == 0)
        return 0;
    long long exponent = 0;
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype k = end + 1;
        if (k < text.size() && (text[k] == u'+' || text[k] == u'-'))
            ++k;
        const qsizetype exponentEnd = skipDigits(text, k);
        // An "e" without digits after it stays outside the number, so "12e+" reads as 12.
        if (exponentEnd > k) {
            const ExtNumberText::Scan e = ExtNumberText::scan(text.mid(end + 1, exponentEnd - end - 1));
            // Longer exponents are capped, which is enough because the exponent is only used to
            // tell overflow from underflow.
            exponent = e.whole.size() > 9 ? 1'000'000'000 : static_cast<long long>(ExtNumberText::digitsValue(e.whole));
            exponent = e.negative ? -exponent : exponent;
            end = exponentEnd;
        }
    }
    std::string number; // short numbers stay in the string's own buffer
    number.reserve(static_cast<std::size_t>(end - start));
    // Only ASCII digits, point, exponent letter and signs lie in this range, so narrowing loses
    // nothing. The leading sign is left out because from_chars accepts no "+".
    for (qsizetype k = start; k < end; ++k)
        number += static_cast<char>(text[k].unicode());
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: decide by the decimal magnitude.
        const ExtNumberText::Scan s = ExtNumberText::scan(text.mid(start, end - start));
        // from_chars leaves value untouched on a range error. One whole digit with exponent 400
        // sums to 401 and gives infinity; with -400 the sum is -399 and gives 0.
        const bool huge = static_cast<long long>(s.whole.size()) + exponent > 0;
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

QString Str(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    // Also catches negative zero, which Val returns for "-0", so no sign is shown.
    if (value == 0)
        return QStringLiteral("0");
    if (value == std::trunc(value))
        return QString::number(value, 'f', 0);
    // Six decimals in scientific form make seven significant digits.
    return ExtNumberText::plainFromScientific(QString::number(value, 'e', 6).toStdString());
}

QString Format(double value, const QString &pattern)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const Pattern p = parsePattern(pattern);
    QString whole;
    QString fraction;
    roundedDigits(std::fabs(value), p.fracMax, whole, fraction);
    // Judged on the rounded digits, so -0.004 with "0.00" gives "0.00" without a minus.
    const bool zero = allZeros(whole) && allZeros(fraction);
    while (fraction.size() > p.fracMin && fraction.endsWith(u'0'))
        fraction.chop(1);
    qsizetype lead = 0;
    while (lead < whole.size() && whole[lead] == u'0')
        ++lead;
    // The number's own zeros go first, then the pattern's are filled in: 5 with "000" gives "005".
    // Filling never shortens, so 1234 with "00" stays whole.
    whole = whole.mid(lead).rightJustified(p.intZeros, u'0');
    if (whole.isEmpty() && fraction.isEmpty() && p.intPlaces > 0)
        whole = QStringLiteral("0");
    // Grouping follows the filling, so filled zeros are grouped too: 5 with "0,000" gives "0,005".
    if (p.group)
        whole = groupedInThrees(whole);
    QString sign;
    if (!zero)
        sign = value < 0 ? QStringLiteral("-") : p.plus ? QStringLiteral("+") : QString();
    QString out = p.prefix + sign + whole;
    if (!fraction.isEmpty())
        out += u'.' + fraction;
    return out + p.suffix;
}

std::int32_t Int32(double value)
{
    if (std::isnan(value))
        return 0;
    // Both ends are tested before the cast, because casting a double outside the integer's range
    // is undefined.
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int64_t Int64(double value)
{
    if (std::isnan(value))
        return 0;
    // The largest 64-bit integer has no exact double; it would round up to this bound, hence >=.
    if (value >= 9223372036854775808.0) // 2^63, the first double beyond the range
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

QString Hex(std::int32_t value)
{
    return QString::number(static_cast<std::uint32_t>(value), 16).toUpper();
}

// Two calls within one sixtieth still differ, so a number taken from Ticks
// tells apart the moments it marks.
std::int64_t Ticks()
{
    static std::int64_t last = -1;
    // Calls made faster than the clock advances run ahead of it: three calls at tick 100 give 100,
    // 101 and 102, and the clock takes over again once it has passed them.
    last = std::max<std::int64_t>(last + 1, startClock().nsecsElapsed() * 60 / 1'000'000'000);
    return last;
}

// Reads the clock as it is, so unlike with Ticks two calls may give the same value.
double Microseconds()
{
    return static_cast<double>(startClock().nsecsElapsed()) / 1000.0;
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

namespace {

// Holds 1 up to 10^19, the largest power of ten that fits. The final multiplication wraps, which
// is defined for unsigned numbers, and its result is never stored.
constexpr std::array<unsigned long long, 20> powersOfTen = [] {
    std::array<unsigned long long, 20> p{};
    unsigned long long v = 1;
    for (unsigned long long &x : p) {
        x = v;
        v *= 10;
    }
    return p;
}();

// The decimal digits of n (at least one): from its bits, a power of ten
// to tell the two counts they allow apart.
qsizetype decimalDigits(unsigned long long n)
{
    // Makes 0 count as one digit and changes no other count, since only an even last digit goes up
    // by one.
    n |= 1;
    const int below = (std::bit_width(n) * 1233) >> 12; // bits times log10(2), rounded down
    // 999 and 1001 both have 10 bits, so below is 3; 999 lies under 1000 and gets 3 digits, 1001
    // gets 4.
    return below + 1 - (n < powersOfTen[std::size_t(below)] ? 1 : 0);
}

// Writes n's digits before last, last first, two at a time.
template <class Unsigned>
char16_t *writeDigits(char16_t *last, Unsigned n)
{
    // 12345 writes 45, then 23, and leaves 1 for the end. Zero still writes one digit, as
    // decimalDigits counts it.
    while (n >= 100) {
        const unsigned two = unsigned(n % 100);
        n /= 100;
        *--last = char16_t(u'0' + two % 10);
        *--last = char16_t(u'0' + two / 10);
    }
    if (n >= 10) {
        *--last = char16_t(u'0' + n % 10);
        n /= 10;
    }
    *--last = char16_t(u'0' + n);
    return last;
}

} // namespace

// The magnitude is negated as unsigned, so the smallest long long works too. The zeros go before
// the sign, as rightJustified puts them: -5 at width 4 gives "00-5".
QString decimalText(long long n, int width)
{
    // A long list's row numbers and keys: the digits counted, then written
    // straight into the text, in 32 bits where they fit.
    const unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const qsizetype digits = decimalDigits(magnitude);
    const qsizetype size = digits + (n < 0 ? 1 : 0);
    const qsizetype pad = std::max<qsizetype>(0, width - size);
    QString text(pad + size, Qt::Uninitialized);
    char16_t *out = std::fill_n(reinterpret_cast<char16_t *>(text.data()), pad, u'0');
    if (n < 0)
        *out++ = u'-';
    // The digits are written backwards from their end, so the count must be exact: one too few
    // would overwrite the sign or padding, one too many would leave a character unset.
    if (magnitude <= std::numeric_limits<quint32>::max())
        writeDigits(out + digits, quint32(magnitude));
    else
        writeDigits(out + digits, magnitude);
    return text;
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool sameText(const QString &a, const char *b)
{
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}
