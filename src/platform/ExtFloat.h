#pragma once
// Extended-precision numbers of 104 binary digits (about 31 decimal digits):
// every count of seconds of the program. Whole numbers are exact up to
// 2^104 (about 2 x 10^31), so the seconds of a year of 10^20 or more keep
// their last digit.
//
// Text output has 26 significant digits and never an exponent; a whole
// number below 2^104 prints all its digits. Division by zero gives an
// infinity (0 / 0 gives NaN), which prints as "INF", "-INF" or "NAN";
// converted to an ExtInteger either gives 0.
//
// Like ExtInteger, it keeps its Boost number out of this header.

#include "platform/ExtInteger.h"

#include <QString>
#include <QStringView>

#include <cmath>
#include <compare>

class ExtFloat {
public:
    ExtFloat();
    ExtFloat(double v);
    ExtFloat(int v);
    ExtFloat(long v);
    ExtFloat(long long v);
    ExtFloat(unsigned v);
    ExtFloat(unsigned long v);
    ExtFloat(unsigned long long v);
    ExtFloat(const ExtInteger &v);
    // The leading decimal number of the text: blanks skipped, optional sign,
    // leading zeros ignored (never octal), optional fraction; no exponent
    // ("1e3" is 1). 0 when the text holds no number.
    explicit ExtFloat(QStringView text);
    explicit ExtFloat(const QString &text) : ExtFloat(QStringView(text)) {}
    ExtFloat(const ExtFloat &o);
    ExtFloat &operator=(const ExtFloat &o);
    ~ExtFloat();
    // A 128-bit whole number: exact below 2^104, rounded once beyond.
    static ExtFloat fromInt128(__int128 v);

    // 26 significant digits in plain decimal, trailing zeros removed:
    // "63885760245", "-1234.25", "0.5", "0.000000000000000000000000000001".
    QString ToString() const;
    double ToDouble() const;
    // A double within two units in the last place of ToDouble's, never
    // reversing an order (a < b gives a.Approximate() <= b.Approximate()):
    // for comparing and placing by the hundred thousand.
    double Approximate() const;
    ExtFloat Floor() const;
    ExtFloat Ceil() const;
    // Half away from zero: 2.5 gives 3, -2.5 gives -3.
    ExtFloat Round() const;
    // Truncated toward zero; an infinity or NaN gives 0.
    ExtInteger ToExtInteger() const;

    bool isZero() const;
    bool isFinite() const;
    int sign() const;

    ExtFloat operator-() const;
    ExtFloat operator+() const { return *this; }

    ExtFloat &operator+=(const ExtFloat &o);
    ExtFloat &operator-=(const ExtFloat &o);
    ExtFloat &operator*=(const ExtFloat &o);
    ExtFloat &operator/=(const ExtFloat &o);

    // Doubles, built-in integers and ExtIntegers convert implicitly, so these
    // serve every mix of operands; the result is always an ExtFloat.
    friend ExtFloat operator+(ExtFloat a, const ExtFloat &b) { return a += b; }
    friend ExtFloat operator-(ExtFloat a, const ExtFloat &b) { return a -= b; }
    friend ExtFloat operator*(ExtFloat a, const ExtFloat &b) { return a *= b; }
    friend ExtFloat operator/(ExtFloat a, const ExtFloat &b) { return a /= b; }

    friend bool operator==(const ExtFloat &a, const ExtFloat &b) { return a.compare(b) == std::partial_ordering::equivalent; }
    friend std::partial_ordering operator<=>(const ExtFloat &a, const ExtFloat &b) { return a.compare(b); }

private:
    friend struct ExtValues;
    std::partial_ordering compare(const ExtFloat &o) const;

    // Room for the Boost number; ExtValues.h checks size and alignment.
    alignas(16) unsigned char m_storage[32];
};

// Whether a < b, given their doubles (a.Approximate(), b.Approximate(), or
// both ToDouble()): neither conversion reverses an order, so only equal
// doubles need the numbers themselves. A NaN is less than nothing, as
// with operator<.
inline bool lessBy(double da, double db, const ExtFloat &a, const ExtFloat &b)
{
    return da < db || (da == db && a < b);
}

// The remainder of x divided by m, truncated to an integer, with the sign of
// x (-7 mod 4 is -3). By 0, or with x not finite, it is 0.
ExtInteger Mod(const ExtFloat &x, double m);
ExtInteger Mod(const ExtInteger &x, double m);

inline ExtFloat Floor(const ExtFloat &x) { return x.Floor(); }
inline ExtFloat Ceil(const ExtFloat &x) { return x.Ceil(); }
inline ExtFloat Round(const ExtFloat &x) { return x.Round(); }
inline ExtFloat Abs(const ExtFloat &x) { return x.sign() < 0 ? -x : x; }

// The same names on plain doubles, so that a call with a double is never
// ambiguous between the two extended types. Round is half away from zero.
inline double Floor(double x) { return std::floor(x); }
inline double Ceil(double x) { return std::ceil(x); }
inline double Round(double x) { return std::round(x); }
inline double Abs(double x) { return std::fabs(x); }
