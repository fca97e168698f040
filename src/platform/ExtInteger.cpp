/*
 * Keeps each number as a Boost cpp_int built by placement new inside the object's raw m_storage:
 * every constructor must build it there before V may reach it, and the destructor ends it by hand.
 * Text goes through ExtNumberText::scan and is then gathered 19 digits at a time; printing splits
 * large values into the same chunks from the other end. Comparisons with a double go through its
 * floor, so that no fraction is lost.
 */
#include "platform/ExtInteger.h"

#include "platform/ExtNumberText.h"
#include "platform/ExtValues.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr qsizetype kChunk = 19; // decimal digits that always fit an unsigned 64-bit value
// Ten to the power kChunk: change one and the other must follow.
constexpr unsigned long long kChunkScale = 10'000'000'000'000'000'000ull;

// The exact value of a run of decimal digits of any length.
ExtIntegerValue digitsToInteger(QStringView digits)
{
    // An empty run also ends here and gives 0, which is how text without a number becomes 0.
    if (digits.size() <= 18)
        return ExtIntegerValue(ExtNumberText::digitsValue(digits));
    ExtIntegerValue v;
    // The odd digits go first, so that each later chunk is exactly 19 long and matches
    // kChunkScale: 40 digits split into 2, 19 and 19.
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

using Value = ExtIntegerValue;

// The decimal digits of a value of any size, 19 at a time from the low end.
// Boost's own str() is not used: gcc 12 inlines its string assignment and
// warns of an overlapping copy it cannot rule out (a false alarm that a
// clean build must not print).
QString digitsOf(const Value &n)
{
    const Value scale(kChunkScale);
    // Working on the magnitude keeps the remainders from being negative; the sign is put back
    // once, in front.
    Value rest = abs(n);
    std::vector<unsigned long long> chunks; // lowest first
    while (rest >= scale) {
        Value quotient, remainder;
        divide_qr(rest, scale, quotient, remainder);
        chunks.push_back(remainder.convert_to<unsigned long long>());
        rest = std::move(quotient);
    }
    QString out = n.sign() < 0 ? QStringLiteral("-") : QString();
    out += QString::number(rest.convert_to<unsigned long long>());
    // A chunk's leading zeros count. For ten to the 19th plus 5, rest is 1 and the chunk is 5,
    // printed as eighteen zeros and a 5; without the padding the result would read "15".
    for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk)
        out += QString::number(*chunk).rightJustified(kChunk, QLatin1Char('0'));
    return out;
}

// Valid only once a Value has been built in x's storage.
Value &V(ExtInteger &x) { return ExtValues::of(x); }
const Value &V(const ExtInteger &x) { return ExtValues::of(x); }

} // namespace

ExtInteger::ExtInteger() { new (m_storage) Value(); }
ExtInteger::ExtInteger(int v) { new (m_storage) Value(v); }
ExtInteger::ExtInteger(long v) { new (m_storage) Value(v); }
ExtInteger::ExtInteger(long long v) { new (m_storage) Value(v); }
ExtInteger::ExtInteger(unsigned v) { new (m_storage) Value(v); }
ExtInteger::ExtInteger(unsigned long v) { new (m_storage) Value(v); }
ExtInteger::ExtInteger(unsigned long long v) { new (m_storage) Value(v); }
ExtInteger::ExtInteger(const ExtInteger &o) { new (m_storage) Value(V(o)); }
// The source still holds a live Value afterwards, which its own destructor ends.
ExtInteger::ExtInteger(ExtInteger &&o) noexcept { new (m_storage) Value(std::move(V(o))); }
// The compiler sees only bytes in m_storage, so the Value, and any memory it took for a large
// number, must be released explicitly.
ExtInteger::~ExtInteger() { V(*this).~Value(); }

ExtInteger &ExtInteger::operator=(const ExtInteger &o)
{
    V(*this) = V(o);
    return *this;
}

ExtInteger &ExtInteger::operator=(ExtInteger &&o) noexcept
{
    V(*this) = std::move(V(o));
    return *this;
}

bool ExtInteger::isZero() const { return V(*this).is_zero(); }
int ExtInteger::sign() const { return V(*this).sign(); }
ExtInteger ExtInteger::operator-() const { return ExtValues::integer(-V(*this)); }
int ExtInteger::compare(const ExtInteger &o) const { return V(*this).compare(V(o)); }

ExtInteger &ExtInteger::operator+=(const ExtInteger &o)
{
    V(*this) += V(o);
    return *this;
}

ExtInteger &ExtInteger::operator-=(const ExtInteger &o)
{
    V(*this) -= V(o);
    return *this;
}

ExtInteger &ExtInteger::operator*=(const ExtInteger &o)
{
    V(*this) *= V(o);
    return *this;
}

ExtInteger::ExtInteger(double v)
{
    // Starting from 0 gives NaN and the infinities their result without converting them.
    new (m_storage) Value();
    if (std::isfinite(v))
        V(*this) = Value(std::trunc(v));
}

ExtInteger::ExtInteger(QStringView text)
{
    new (m_storage) Value();
    const ExtNumberText::Scan s = ExtNumberText::scan(text);
    Value &n = V(*this);
    n = digitsToInteger(s.whole);
    // For "-12.9" whole is "12", so the value is -12.
    if (s.negative)
        n = -n;
}

QString ExtInteger::ToString() const
{
    const Value &n = V(*this);
    // Values in the 64-bit range skip the chunked division.
    if (fitsInt64())
        return QString::number(n.convert_to<long long>());
    return digitsOf(n);
}

double ExtInteger::ToDouble() const
{
    const Value &n = V(*this);
    return n.convert_to<double>();
}

bool ExtInteger::fitsInt64() const
{
    const Value &n = V(*this);
    return n >= std::numeric_limits<long long>::min() && n <= std::numeric_limits<long long>::max();
}

long long ExtInteger::toInt64() const
{
    const Value &n = V(*this);
    if (fitsInt64())
        return n.convert_to<long long>();
    return n.sign() < 0 ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
}

ExtInteger &ExtInteger::operator/=(const ExtInteger &o)
{
    Value &n = V(*this);
    // Tested first because Boost throws on division by zero.
    if (V(o).is_zero())
        n = 0;
    else
        n /= V(o);
    return *this;
}

ExtInteger &ExtInteger::operator%=(const ExtInteger &o)
{
    Value &n = V(*this);
    if (V(o).is_zero())
        n = 0;
    else
        n %= V(o);
    return *this;
}

std::partial_ordering ExtInteger::compareDouble(double b) const
{
    // NaN and the infinities must be gone before the conversion below, as no Value can stand for
    // them.
    if (std::isnan(b))
        return std::partial_ordering::unordered;
    if (std::isinf(b))
        return b > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
    // Floor, not truncation, keeps the last line right below zero: for -5 against -5.5, whole is
    // -6 and -5 is greater. For 5 against 5.5, whole is 5, the integers are equal, and the answer
    // is less.
    const double whole = std::floor(b);
    const std::strong_ordering c = *this <=> ExtValues::integer(Value(whole));
    if (whole == b)
        return c;
    // b lies strictly between floor(b) and floor(b) + 1, where no integer is.
    return c == std::strong_ordering::greater ? std::partial_ordering::greater : std::partial_ordering::less;
}
