#include "platform/ExtFloat.h"

#include "platform/ExtNumberText.h"

#include <array>
#include <cmath>
#include <string>

namespace {

using Value = ExtFloat::Value;

// Powers of ten up to 10^44 are exact in 104 bits (5^44 < 2^104).
constexpr int kExactPowers = 45;
// Significant digits read from a text; more would only be rounded away.
constexpr qsizetype kReadDigits = 40;
constexpr int kOutputDigits = 26;

const Value &powerOfTenExact(int n)
{
    static const std::array<Value, kExactPowers> table = [] {
        std::array<Value, kExactPowers> t;
        t[0] = 1;
        for (int i = 1; i < kExactPowers; ++i)
            t[i] = t[i - 1] * 10;
        return t;
    }();
    return table[n];
}

Value powerOfTen(int n)
{
    if (n < kExactPowers)
        return powerOfTenExact(n);
    return boost::multiprecision::pow(Value(10), n);
}

// sig x 10^exponent, rounded once to 104 bits when the parts are exact.
Value scaled(const Value &sig, long long exponent)
{
    if (exponent >= 0)
        return sig * powerOfTen(static_cast<int>(std::min<long long>(exponent, 1'000'000'000)));
    return sig / powerOfTen(static_cast<int>(std::min<long long>(-exponent, 1'000'000'000)));
}

// The value of a number text with more than 19 significant digits: the first
// 40 are read exactly, the rest only move the decimal point.
Value longDigitsValue(QStringView whole, QStringView fraction)
{
    QString digits;
    digits.reserve(whole.size() + fraction.size());
    digits.append(whole).append(fraction);
    qsizetype lead = 0;
    while (lead < digits.size() && digits[lead] == u'0')
        ++lead;
    const QStringView significant = QStringView(digits).mid(lead);
    const QStringView kept = significant.first(std::min(significant.size(), kReadDigits));
    const ExtInteger integer{kept};
    const long long exponent = static_cast<long long>(significant.size() - kept.size()) - fraction.size();
    return scaled(Value(integer.value()), exponent);
}

QString nonFiniteText(const Value &v)
{
    if (boost::multiprecision::isnan(v))
        return QStringLiteral("NAN");
    return v.sign() < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

const Value &int64Limit()
{
    static const Value limit = Value(9'000'000'000'000'000'000.0);
    return limit;
}

const Value &exactLimit()
{
    static const Value limit = boost::multiprecision::ldexp(Value(1), 104);
    return limit;
}

} // namespace

ExtFloat::ExtFloat(QStringView text)
{
    const ExtNumberText::Scan s = ExtNumberText::scan(text);
    if (!s.found)
        return;
    QStringView fraction = s.fraction;
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    if (s.whole.size() + fraction.size() <= 19) {
        // Fast path: the digits fit a 64-bit integer and 10^fraction is exact.
        const unsigned long long sig =
            ExtNumberText::digitsValue(s.whole) * powerOfTenExact(static_cast<int>(fraction.size())).convert_to<unsigned long long>()
            + ExtNumberText::digitsValue(fraction);
        m_v = sig;
        if (!fraction.isEmpty())
            m_v /= powerOfTenExact(static_cast<int>(fraction.size()));
    } else {
        m_v = longDigitsValue(s.whole, fraction);
    }
    if (s.negative)
        m_v = -m_v;
}

QString ExtFloat::ToString() const
{
    if (!isFinite())
        return nonFiniteText(m_v);
    if (m_v.is_zero())
        return QStringLiteral("0");
    const Value magnitude = abs(m_v);
    if (magnitude < exactLimit() && trunc(m_v) == m_v) {
        if (magnitude < int64Limit())
            return QString::number(m_v.convert_to<long long>());
        return QString::fromStdString(m_v.convert_to<ExtInteger::Value>().str());
    }
    return ExtNumberText::plainFromScientific(m_v.str(kOutputDigits - 1, std::ios_base::scientific));
}

ExtInteger ExtFloat::ToExtInteger() const
{
    if (!isFinite())
        return ExtInteger();
    const Value whole = trunc(m_v);
    if (abs(whole) < int64Limit())
        return ExtInteger(whole.convert_to<long long>());
    return ExtInteger(whole.convert_to<ExtInteger::Value>());
}

ExtInteger Mod(const ExtInteger &x, double m)
{
    if (std::isnan(m) || m == 0)
        return ExtInteger();
    if (std::isinf(m))
        return x;
    if (m == std::trunc(m))
        return x % ExtInteger(m);
    return Mod(ExtFloat(x), m);
}

ExtInteger Mod(const ExtFloat &x, double m)
{
    if (!x.isFinite() || std::isnan(m) || m == 0)
        return ExtInteger();
    if (std::isinf(m))
        return x.ToExtInteger();
    // For a whole divisor the truncated remainder of x equals that of trunc(x),
    // which integer arithmetic gives exactly at any size.
    if (m == std::trunc(m))
        return x.ToExtInteger() % ExtInteger(m);
    const ExtFloat divisor(m);
    const ExtFloat quotient = x / divisor;
    const ExtFloat whole(Value(trunc(quotient.value())));
    return (x - whole * divisor).ToExtInteger();
}
