/*
 * Splits the leading decimal number of a text into views, and lays scientific notation out as
 * plain digits. The views in a Scan point into the scanned text and last no longer than it does.
 * digitsValue checks neither characters nor length, so it relies on runs that scan has already
 * picked out.
 */
#include "platform/ExtNumberText.h"

#include "platform/TextHelpers.h"

#include <charconv>
#include <string>

namespace ExtNumberText {

namespace {

constexpr long long kMaxPlainDigits = 100'000;

qsizetype skipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    return i;
}

} // namespace

Scan scan(QStringView text)
{
    Scan s;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        s.negative = text[i] == u'-';
        ++i;
    }
    const qsizetype wholeStart = i;
    i = skipDigits(text, i);
    qsizetype firstSignificant = wholeStart;
    while (firstSignificant < i && text[firstSignificant] == u'0')
        ++firstSignificant;
    // "0010" leaves "10", while "000" leaves an empty view; found is what tells a zero from no
    // number.
    s.whole = text.mid(firstSignificant, i - firstSignificant);
    s.found = i > wholeStart;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fractionStart = i + 1;
        const qsizetype end = skipDigits(text, fractionStart);
        s.fraction = text.mid(fractionStart, end - fractionStart);
        // ".5" counts as a number with an empty whole part, but a lone "." does not.
        s.found = s.found || end > fractionStart;
    }
    // A sign with no number after it, as in "-abc", must not count as negative.
    if (!s.found)
        s.negative = false;
    return s;
}

unsigned long long digitsValue(QStringView digits)
{
    // An empty run gives 0; more than 19 digits could wrap around unnoticed.
    unsigned long long v = 0;
    for (QChar c : digits)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

QString plainFromScientific(std::string_view sci)
{
    const bool negative = !sci.empty() && sci[0] == '-';
    const std::size_t e = sci.find_first_of("eE");
    if (e == std::string_view::npos)
        return QString::fromLatin1(sci.data(), static_cast<qsizetype>(sci.size()));
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.')
            digits += sci[i];
    std::string_view exponentText = sci.substr(e + 1);
    // std::from_chars accepts a "-" but not a "+".
    if (!exponentText.empty() && exponentText[0] == '+')
        exponentText.remove_prefix(1);
    long long exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // One digit always stays, so "0.000e+00" comes out as "0".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Absurd magnitudes keep their exponent rather than spell out a
    // gigabyte of zeros.
    if (exponent > kMaxPlainDigits || exponent < -kMaxPlainDigits)
        return QString::fromLatin1(sci.data(), static_cast<qsizetype>(sci.size()));
    // Counts on one digit before the point in sci. "1.2345e+05" has digits 12345 and pointAt 6, so
    // one zero is added: 123450. With e+02 pointAt is 3, giving 123.45. "1.5e-03" has pointAt -2,
    // giving "0.", two zeros and 15: 0.0015.
    const long long pointAt = exponent + 1; // digits before the point
    std::string out = negative ? "-" : "";
    if (pointAt <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-pointAt), '0');
        out += digits;
    } else if (pointAt >= static_cast<long long>(digits.size())) {
        out += digits;
        out.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(pointAt));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(pointAt));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace ExtNumberText
