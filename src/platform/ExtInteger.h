#pragma once
// Arbitrary-size integers: years of any length and the date arithmetic on them.
//
// Arithmetic with a double on either side first truncates the double toward
// zero; comparison with a double is exact (5 < 5.5). Division and remainder
// by zero give 0 rather than failing: no date routine divides by a value the
// user controls, and a wrong 0 on screen is better than a crash.
//
// The Boost number behind it lives in the .cpp files (platform/ExtValues.h):
// nearly every file of the program passes these numbers around, and parsing
// Boost.Multiprecision in each of them cost more than the rest of the build.

#include <QString>
#include <QStringView>

#include <compare>
#include <concepts>
#include <type_traits>

class ExtFloat;

class ExtInteger {
public:
    ExtInteger();
    ExtInteger(int v);
    ExtInteger(long v);
    ExtInteger(long long v);
    ExtInteger(unsigned v);
    ExtInteger(unsigned long v);
    ExtInteger(unsigned long long v);
    // Truncated toward zero; NaN and infinities give 0.
    ExtInteger(double v);
    // The leading decimal integer of the text: blanks skipped, optional sign,
    // leading zeros ignored (never octal), any fraction or rest dropped;
    // 0 when the text holds no number.
    explicit ExtInteger(QStringView text);
    explicit ExtInteger(const QString &text) : ExtInteger(QStringView(text)) {}
    ExtInteger(const ExtInteger &o);
    ExtInteger(ExtInteger &&o) noexcept;
    ExtInteger &operator=(const ExtInteger &o);
    ExtInteger &operator=(ExtInteger &&o) noexcept;
    ~ExtInteger();

    // All digits, with "-" when negative: "-123456789012345678901234567890".
    QString ToString() const;
    double ToDouble() const;
    bool fitsInt64() const;
    // Saturates at the ends of the 64-bit range.
    long long toInt64() const;
    bool isZero() const;
    int sign() const;

    ExtInteger operator-() const;
    ExtInteger operator+() const { return *this; }

    ExtInteger &operator+=(const ExtInteger &o);
    ExtInteger &operator-=(const ExtInteger &o);
    ExtInteger &operator*=(const ExtInteger &o);
    // Truncates toward zero; by zero gives 0.
    ExtInteger &operator/=(const ExtInteger &o);
    // Takes the sign of the dividend; by zero gives 0.
    ExtInteger &operator%=(const ExtInteger &o);

    friend ExtInteger operator+(ExtInteger a, const ExtInteger &b) { return a += b; }
    friend ExtInteger operator-(ExtInteger a, const ExtInteger &b) { return a -= b; }
    friend ExtInteger operator*(ExtInteger a, const ExtInteger &b) { return a *= b; }
    friend ExtInteger operator/(ExtInteger a, const ExtInteger &b) { return a /= b; }
    friend ExtInteger operator%(ExtInteger a, const ExtInteger &b) { return a %= b; }

    friend bool operator==(const ExtInteger &a, const ExtInteger &b) { return a.compare(b) == 0; }
    friend std::strong_ordering operator<=>(const ExtInteger &a, const ExtInteger &b)
    {
        const int c = a.compare(b);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

    // Exact comparison with any built-in number (no truncation of doubles).
    template <typename T>
        requires std::is_arithmetic_v<T>
    friend bool operator==(const ExtInteger &a, T b)
    {
        return a.compareNumber(b) == std::partial_ordering::equivalent;
    }
    template <typename T>
        requires std::is_arithmetic_v<T>
    friend std::partial_ordering operator<=>(const ExtInteger &a, T b)
    {
        return a.compareNumber(b);
    }

private:
    friend struct ExtValues;

    template <typename T>
    std::partial_ordering compareNumber(T b) const
    {
        if constexpr (std::is_floating_point_v<T>)
            return compareDouble(static_cast<double>(b));
        else
            return static_cast<std::partial_ordering>(*this <=> ExtInteger(b));
    }
    std::partial_ordering compareDouble(double b) const;
    int compare(const ExtInteger &o) const;

    // Room for the Boost integer; ExtValues.h checks size and alignment.
    alignas(16) unsigned char m_storage[32];
};

inline ExtInteger Floor(const ExtInteger &x) { return x; }
inline ExtInteger Ceil(const ExtInteger &x) { return x; }
inline ExtInteger Round(const ExtInteger &x) { return x; }
inline ExtInteger Abs(const ExtInteger &x) { return x.sign() < 0 ? -x : x; }
