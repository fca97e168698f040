#include "platform/ExtInteger.h"

#include "platform/ExtNumberText.h"

#include <cmath>
#include <limits>

namespace {

constexpr qsizetype kChunk = 19; // decimal digits that always fit an unsigned 64-bit value
constexpr unsigned long long kChunkScale = 10'000'000'000'000'000'000ull;

// The exact value of a run of decimal digits of any length.
ExtInteger::Value digitsToInteger(QStringView digits)
{
    if (digits.size() <= 18)
        return ExtInteger::Value(ExtNumberText::digitsValue(digits));
    ExtInteger::Value v;
    qsizetype first = digits.size() % kChunk;
    if (first == 0)
        first = kChunk;
    v = ExtNumberText::digitsValue(digits.first(first));
    for (qsizetype i = first; i < digits.size(); i += kChunk) {
        v *= kChunkScale;
        v += ExtNumberText::digitsValue(digits.mid(i, kChunk));
    }
    return v;
}

} // namespace

ExtInteger::ExtInteger(double v)
{
    if (std::isfinite(v))
        m_v = Value(std::trunc(v));
}

ExtInteger::ExtInteger(QStringView text)
{
    const ExtNumberText::Scan s = ExtNumberText::scan(text);
    m_v = digitsToInteger(s.whole);
    if (s.negative)
        m_v = -m_v;
}

QString ExtInteger::ToString() const
{
    if (fitsInt64())
        return QString::number(m_v.convert_to<long long>());
    return QString::fromStdString(m_v.str());
}

double ExtInteger::ToDouble() const
{
    return m_v.convert_to<double>();
}

bool ExtInteger::fitsInt64() const
{
    return m_v >= std::numeric_limits<long long>::min() && m_v <= std::numeric_limits<long long>::max();
}

long long ExtInteger::toInt64() const
{
    if (fitsInt64())
        return m_v.convert_to<long long>();
    return m_v.sign() < 0 ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
}

ExtInteger &ExtInteger::operator/=(const ExtInteger &o)
{
    if (o.m_v.is_zero())
        m_v = 0;
    else
        m_v /= o.m_v;
    return *this;
}

ExtInteger &ExtInteger::operator%=(const ExtInteger &o)
{
    if (o.m_v.is_zero())
        m_v = 0;
    else
        m_v %= o.m_v;
    return *this;
}

std::partial_ordering ExtInteger::compareDouble(double b) const
{
    if (std::isnan(b))
        return std::partial_ordering::unordered;
    if (std::isinf(b))
        return b > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
    const double whole = std::floor(b);
    const std::strong_ordering c = *this <=> ExtInteger(Value(whole));
    if (whole == b)
        return c;
    // b lies strictly between floor(b) and floor(b) + 1, where no integer is.
    return c == std::strong_ordering::greater ? std::partial_ordering::greater : std::partial_ordering::less;
}
