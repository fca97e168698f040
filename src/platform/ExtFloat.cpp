#include "platform/ExtFloat.h"

#include "platform/ExtNumberText.h"
#include "platform/ExtValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace {

using Value = ExtFloatValue;

Value &V(ExtFloat &x) { return ExtValues::of(x); }
const Value &V(const ExtFloat &x) { return ExtValues::of(x); }

// Powers of ten up to 10^44 are exact in 104 bits (5^44 < 2^104).
constexpr int kExactPowers = 45;
// Significant digits read from a text; more would only be rounded away.
constexpr int kReadDigits = 38;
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

using Digits128 = unsigned __int128;

// Significant digits gathered from a number text: the first 38 (they fit
// 128 bits) are kept exactly, later ones only move the decimal point.
struct Significand {
    Digits128 digits = 0;
    int kept = 0;           // significant digits in `digits`
    long long exponent = 0; // value = digits x 10^exponent

    void add(QStringView run, bool fraction)
    {
        for (QChar c : run) {
            if (kept >= kReadDigits) {
                exponent += fraction ? 0 : 1;
                continue;
            }
            digits = digits * 10 + static_cast<unsigned>(c.unicode() - u'0');
            kept += digits != 0;
            exponent -= fraction ? 1 : 0;
        }
    }
};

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

// |x| for a whole x below 2^104, read straight from its binary digits (far
// cheaper than Boost's generic conversion): the digits hold the value
// scaled so that their top bit is bit 103 and the exponent says by how much.
unsigned __int128 wholeMagnitude(const Value &x)
{
    if (x.is_zero()) // its exponent is a marker, not a scale
        return 0;
    const auto &bits = x.backend().bits();
    using Limb = std::remove_cvref_t<decltype(bits.limbs()[0])>;
    unsigned __int128 m = 0;
    for (unsigned i = bits.size(); i-- > 0;) {
        if constexpr (sizeof(Limb) >= sizeof m)
            m = bits.limbs()[i];
        else
            m = (m << (8 * sizeof(Limb))) | bits.limbs()[i];
    }
    const int shift = 103 - static_cast<int>(x.backend().exponent());
    return shift >= 104 || shift < 0 ? 0 : m >> shift;
}

__int128 wholeValue(const Value &x)
{
    const auto m = static_cast<__int128>(wholeMagnitude(x));
    return x.sign() < 0 ? -m : m;
}

// Whole numbers below 2^104 fit a signed 128-bit integer with room to spare.
QString int128Text(__int128 v)
{
    char buffer[48];
    char *end = buffer + sizeof buffer;
    char *p = end;
    unsigned __int128 magnitude = v < 0 ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    do {
        *--p = static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (v < 0)
        *--p = '-';
    return QString::fromLatin1(p, end - p);
}

} // namespace

ExtFloat::ExtFloat() { new (m_storage) Value(); }
ExtFloat::ExtFloat(double v) { new (m_storage) Value(v); }
ExtFloat::ExtFloat(int v) { new (m_storage) Value(v); }
ExtFloat::ExtFloat(long v) { new (m_storage) Value(v); }
ExtFloat::ExtFloat(long long v) { new (m_storage) Value(v); }
ExtFloat::ExtFloat(unsigned v) { new (m_storage) Value(v); }
ExtFloat::ExtFloat(unsigned long v) { new (m_storage) Value(v); }
ExtFloat::ExtFloat(unsigned long long v) { new (m_storage) Value(v); }
ExtFloat::ExtFloat(const ExtInteger &v) { new (m_storage) Value(ExtValues::of(v)); }
ExtFloat::ExtFloat(const ExtFloat &o) { new (m_storage) Value(V(o)); }
ExtFloat::~ExtFloat() { V(*this).~Value(); }

ExtFloat &ExtFloat::operator=(const ExtFloat &o)
{
    V(*this) = V(o);
    return *this;
}

ExtFloat ExtFloat::fromInt128(__int128 v) { return ExtValues::real(Value(v)); }

double ExtFloat::ToDouble() const { return V(*this).convert_to<double>(); }

// The leading 64 of the 104 binary digits, rounded once to a double: an
// order-keeping map (cutting digits off and rounding each keep one), off
// by at most a unit and a hair in the last place, and some ten times
// quicker than the correctly rounded ToDouble.
double ExtFloat::Approximate() const
{
    using Backend = Value::backend_type;
    const Backend &b = V(*this).backend();
    const double sign = b.sign() ? -1.0 : 1.0;
    switch (b.exponent()) {
    case Backend::exponent_zero: return sign * 0.0;
    case Backend::exponent_infinity: return sign * std::numeric_limits<double>::infinity();
    case Backend::exponent_nan: return std::numeric_limits<double>::quiet_NaN();
    default: break;
    }
    static_assert(Backend::bit_count == 104, "the leading one at bit 103");
    const auto *limbs = b.bits().limbs();
    using Limb = std::remove_cv_t<std::remove_reference_t<decltype(*limbs)>>;
    static_assert(sizeof(Limb) == 16 || sizeof(Limb) == 8, "limbs of 128 or 64 bits");
    unsigned __int128 digits = limbs[0];
    if constexpr (sizeof(Limb) == 8) {
        if (b.bits().size() > 1)
            digits |= static_cast<unsigned __int128>(limbs[1]) << 64;
    }
    const auto leading = std::uint64_t(digits >> 40);
    const auto exponent = b.exponent() - 63;
    if (exponent > 2000)
        return sign * std::numeric_limits<double>::infinity();
    if (exponent < -2000)
        return sign * 0.0;
    return sign * std::ldexp(double(leading), int(exponent));
}
ExtFloat ExtFloat::Floor() const { return ExtValues::real(floor(V(*this))); }
ExtFloat ExtFloat::Ceil() const { return ExtValues::real(ceil(V(*this))); }
ExtFloat ExtFloat::Round() const { return ExtValues::real(round(V(*this))); }
bool ExtFloat::isZero() const { return V(*this).is_zero(); }
bool ExtFloat::isFinite() const { return boost::multiprecision::isfinite(V(*this)); }
int ExtFloat::sign() const { return V(*this).sign(); }
ExtFloat ExtFloat::operator-() const { return ExtValues::real(-V(*this)); }

ExtFloat &ExtFloat::operator+=(const ExtFloat &o)
{
    V(*this) += V(o);
    return *this;
}

ExtFloat &ExtFloat::operator-=(const ExtFloat &o)
{
    V(*this) -= V(o);
    return *this;
}

ExtFloat &ExtFloat::operator*=(const ExtFloat &o)
{
    V(*this) *= V(o);
    return *this;
}

ExtFloat &ExtFloat::operator/=(const ExtFloat &o)
{
    V(*this) /= V(o);
    return *this;
}

std::partial_ordering ExtFloat::compare(const ExtFloat &o) const
{
    const Value &a = V(*this);
    const Value &b = V(o);
    // One comparison of the two numbers, not one for each answer: the
    // timeline compares hundreds of thousands of instants in each set-up.
    if (boost::multiprecision::isnan(a) || boost::multiprecision::isnan(b))
        return std::partial_ordering::unordered;
    const int c = a.compare(b);
    if (c < 0)
        return std::partial_ordering::less;
    return c > 0 ? std::partial_ordering::greater : std::partial_ordering::equivalent;
}

ExtFloat::ExtFloat(QStringView text)
{
    new (m_storage) Value();
    Value &n = V(*this);
    const ExtNumberText::Scan s = ExtNumberText::scan(text);
    if (!s.found)
        return;
    QStringView fraction = s.fraction;
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    Significand sig;
    sig.add(s.whole, false);
    sig.add(fraction, true);
    // Exact when the digits fit 104 bits and the power of ten is exact; one
    // rounding otherwise.
    n = sig.digits;
    if (sig.exponent != 0)
        n = scaled(n, sig.exponent);
    if (s.negative)
        n = -n;
}

QString ExtFloat::ToString() const
{
    const Value &n = V(*this);
    if (!isFinite())
        return nonFiniteText(n);
    if (n.is_zero())
        return QStringLiteral("0");
    const Value magnitude = abs(n);
    if (magnitude < exactLimit() && trunc(n) == n) {
        if (magnitude < int64Limit())
            return QString::number(n.convert_to<long long>());
        return int128Text(wholeValue(n));
    }
    return ExtNumberText::plainFromScientific(n.str(kOutputDigits - 1, std::ios_base::scientific));
}

ExtInteger ExtFloat::ToExtInteger() const
{
    const Value &n = V(*this);
    if (!isFinite())
        return ExtInteger();
    const Value whole = trunc(n);
    const Value magnitude = abs(whole);
    if (magnitude < int64Limit())
        return ExtInteger(whole.convert_to<long long>());
    if (magnitude < exactLimit())
        return ExtValues::integer(ExtIntegerValue(wholeValue(whole)));
    return ExtValues::integer(whole.convert_to<ExtIntegerValue>());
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
    if (m == std::trunc(m)) {
        const Value whole = trunc(V(x));
        if (abs(whole) < exactLimit() && std::fabs(m) < 9e18)
            return ExtInteger(static_cast<long long>(wholeValue(whole) % static_cast<long long>(m)));
        return ExtValues::integer(whole.convert_to<ExtIntegerValue>()) % ExtInteger(m);
    }
    const ExtFloat divisor(m);
    const ExtFloat quotient = x / divisor;
    const ExtFloat whole = ExtValues::real(trunc(V(quotient)));
    return (x - whole * divisor).ToExtInteger();
}
