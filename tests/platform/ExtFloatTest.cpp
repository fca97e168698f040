/*
 * Checks the arithmetic, text conversion and ordering of ExtFloat, a float of about 104 bits, and
 * of ExtInteger, an integer wider than 128 bits. Expectations are mostly decimal texts, because a
 * double literal could not spell out the digits under test. ExtInteger also serves as the exact
 * reference for ExtFloat where whole results outgrow a double. The tests share no state and can
 * run in any order; two of them share the TextCase rows, and some spell long digit runs with a
 * helper.
 */
#include "platform/ExtFloat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

namespace {

// One row of a reading test: the text handed to the constructor and the text ToString must give
// back.
struct TextCase {
    const char *text;
    const char *shown;
};

// Makes the number of zeros or repeated digits in an expectation readable as a count.
QString repeated(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

} // namespace

TEST(ExtFloat, ReadsDecimalTextAndPrintsPlainDigits)
{
    // Reading stops at the first character that cannot continue the number, and gives 0 when no
    // digit came before it. A whole number below 2^104, about 2.03e31, prints every digit, so the
    // 30-digit row comes back unchanged while the 39-digit row is rounded.
    const TextCase cases[] = {
        {"0010", "10"},                 // leading zeros are decimal, not octal
        {"09", "9"},
        {"0008.50", "8.5"},
        {"-0", "0"},
        {"+5", "5"},
        {"  7", "7"},
        {"12abc", "12"},                // the leading number only
        {"1e3", "1"},                   // no exponent form in record texts
        {"", "0"},
        {"abc", "0"},
        {"-", "0"},
        {".5", "0.5"},
        {"-.25", "-0.25"},
        {"5.", "5"},
        {"-1234.25", "-1234.25"},
        {"63885760245", "63885760245"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
        {"0000000000000000000000000000000000000000000042", "42"},
        // More than 26 significant digits in a fraction: rounded to 26.
        {"0.1234567890123456789012345678901234", "0.12345678901234567890123457"},
        {"1.99999999999999999999999999999", "2"},
        // Beyond 2^104 only 26 digits are significant; the rest print as zeros.
        {"123456789012345678901234567890123456789", "123456789012345678901234570000000000000"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(ExtFloat(QString::fromLatin1(c.text)).ToString(), QString::fromLatin1(c.shown)) << c.text;
}

TEST(ExtFloat, SmallAndLargeMagnitudesNeverUseAnExponent)
{
    // 10^-30 prints as 29 zeros after the point and then the 1. The limit of 26 significant digits
    // counts from the first digit that is not zero, so leading zeros use none of it.
    const ExtFloat tiny = ExtFloat(1) / ExtFloat(QStringLiteral("1") + repeated('0', 30));
    EXPECT_EQ(tiny.ToString(), QStringLiteral("0.") + repeated('0', 29) + QStringLiteral("1"));
    EXPECT_EQ((-tiny).ToString(), QStringLiteral("-0.") + repeated('0', 29) + QStringLiteral("1"));

    const ExtFloat huge(QStringLiteral("1") + repeated('0', 40));
    EXPECT_EQ(huge.ToString(), QStringLiteral("1") + repeated('0', 40));

    // Rounding happens at the 26th significant digit: a third ends in a 3, two thirds rounds its
    // last 6 up to 7, and the sign makes no difference to the digits.
    EXPECT_EQ((ExtFloat(1) / 3).ToString(), QStringLiteral("0.") + repeated('3', 26));
    EXPECT_EQ((ExtFloat(2) / 3).ToString(), QStringLiteral("0.") + repeated('6', 25) + QStringLiteral("7"));
    EXPECT_EQ((ExtFloat(-1) / 3).ToString(), QStringLiteral("-0.") + repeated('3', 26));
    // A result that misses a whole number by rounding noise prints as the whole number.
    EXPECT_EQ((ExtFloat(QStringLiteral("0.1")) * 10).ToString(), QStringLiteral("1"));
    EXPECT_EQ(ExtFloat(0.5).ToString(), QStringLiteral("0.5"));
    EXPECT_EQ(ExtFloat(1e20).ToString(), QStringLiteral("100000000000000000000"));
}

TEST(ExtFloat, SecondsOfHugeYearsStayExact)
{
    // The last second of the first day of year 10^20 (and of 10^20 + 1).
    const ExtFloat secondsPerYear(QStringLiteral("31536000"));
    // The products are near 3.15e27, where neighbouring doubles lie 2^39 apart, so one step
    // through a double would swallow the 86399 seconds. They stay below 2^104, so ExtFloat can
    // hold each whole second.
    for (const char *year : {"100000000000000000000", "100000000000000000001"}) {
        const ExtFloat seconds = ExtFloat(QString::fromLatin1(year)) * secondsPerYear + ExtFloat(QStringLiteral("86399"));
        const QString text = seconds.ToString();
        // The expected value is worked out in integers, so a rounding error in ExtFloat cannot
        // hide in both sides of the comparison.
        const ExtInteger expected = ExtInteger(QString::fromLatin1(year)) * 31536000 + 86399;
        EXPECT_EQ(text, expected.ToString()) << year;
        // Printing and reading back must give the same value, not just a near one.
        EXPECT_EQ(ExtFloat(text), seconds) << year;
        // If adding 1 were rounded away at this size, the difference would be 0.
        EXPECT_EQ((seconds + 1 - seconds).ToString(), QStringLiteral("1")) << year;
        EXPECT_EQ(seconds.ToExtInteger(), expected) << year;
    }
    EXPECT_EQ(ExtFloat(QStringLiteral("3153600000000000000000086399")).ToString(), QStringLiteral("3153600000000000000000086399"));
}

TEST(ExtFloat, MixedOperandsOnEitherSide)
{
    // A mix with a double or an ExtInteger must yield ExtFloat whichever side it stands on; a
    // result in the other type would drop digits or the fraction. These fail at compile time.
    static_assert(std::is_same_v<decltype(ExtFloat() + 1.5), ExtFloat>);
    static_assert(std::is_same_v<decltype(1.5 * ExtFloat()), ExtFloat>);
    static_assert(std::is_same_v<decltype(ExtInteger() - ExtFloat()), ExtFloat>);
    static_assert(std::is_same_v<decltype(ExtFloat() / ExtInteger()), ExtFloat>);

    const ExtFloat a(QStringLiteral("2.5"));
    const ExtInteger four(4);
    struct Case {
        ExtFloat result;
        const char *expected;
    };
    // 4 / 8 gives 0.5 because the integer is widened before dividing. 2.5 / 0.1 prints 25 although
    // a tenth has no exact binary form, since printing rounds the noise away.
    const Case cases[] = {
        {a + 1, "3.5"},          {1 + a, "3.5"},          {a - 0.5, "2"},
        {10.0 - a, "7.5"},       {a * 2LL, "5"},          {2 * a, "5"},
        {a / 2, "1.25"},         {10.0 / a, "4"},         {a * four, "10"},
        {four * a, "10"},        {four / ExtFloat(8), "0.5"}, {a - four, "-1.5"},
        {-a, "-2.5"},            {a / ExtFloat(QStringLiteral("0.1")), "25"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result.ToString(), QString::fromLatin1(c.expected));

    // Runs 1, 3, 30, 26, 13, taking an int, an ExtFloat, an ExtInteger and a double as right
    // operands.
    ExtFloat x(1);
    x += 2;
    x *= ExtFloat(QStringLiteral("10"));
    x -= four;
    x /= 2.0;
    EXPECT_EQ(x.ToString(), QStringLiteral("13"));
    EXPECT_DOUBLE_EQ(ExtFloat(QStringLiteral("63885760245.5")).ToDouble(), 63885760245.5);
}

// Every pair of special and ordinary values orders as the same doubles do:
// infinities at the ends, the two zeros equal, NaN unordered with all.
TEST(ExtFloat, OrdersEveryPairAsDoublesDo)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {-inf, -1e30, -1, -0.0, 0.0, 1e-30, 0.5, 1, 1e30, inf, std::nan("")};
    for (double a : values) {
        for (double b : values)
            EXPECT_EQ(ExtFloat(a) <=> ExtFloat(b), a <=> b) << a << " and " << b;
    }
    // 10^29 + 1 needs 97 bits, so it and its successor are the same double; the order shows only
    // when all bits are compared.
    const ExtFloat big(QStringLiteral("100000000000000000000000000001"));
    EXPECT_EQ(big <=> big + ExtFloat(1), std::partial_ordering::less);
    EXPECT_EQ(-big <=> -big - ExtFloat(1), std::partial_ordering::greater);
}

TEST(ExtFloat, ComparesWithDoublesAndIntegers)
{
    const ExtFloat half(QStringLiteral("0.5"));
    EXPECT_TRUE(half < 1);
    EXPECT_TRUE(1 > half);
    EXPECT_TRUE(half == 0.5);
    EXPECT_TRUE(0.5 == half);
    EXPECT_TRUE(half >= 0.5 && half <= 0.5);
    EXPECT_TRUE(half != 0.25);
    EXPECT_TRUE(ExtFloat(QStringLiteral("-0")) == 0);
    EXPECT_FALSE(ExtFloat(QStringLiteral("-0")) < 0);
    EXPECT_TRUE(ExtFloat(QStringLiteral("-3")) < 0.0);
    // 0.1 in 104 bits is closer to a tenth than the double 0.1 is.
    EXPECT_TRUE(ExtFloat(QStringLiteral("0.1")) != 0.1);
    // Both sides would be 1e20 as doubles, so neither may be narrowed before comparing.
    EXPECT_TRUE(ExtFloat(QStringLiteral("100000000000000000001")) > ExtInteger(QStringLiteral("100000000000000000000")));
    EXPECT_TRUE(ExtInteger(7) == ExtFloat(7.0));
}

TEST(ExtFloat, FloorCeilRoundIncludingNegatives)
{
    struct Case {
        const char *x, *floor, *ceil, *round;
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Results between -1 and 0 that
    // go up to zero print without a minus sign. The 27-digit row needs 88 bits, half included,
    // which a double cannot hold.
    const Case cases[] = {
        {"2.5", "2", "3", "3"},        {"-2.5", "-3", "-2", "-3"}, {"-0.1", "-1", "0", "0"},
        {"0.4999", "0", "1", "0"},     {"7", "7", "7", "7"},       {"-7.5", "-8", "-7", "-8"},
        {"123456789012345678901234567.5", "123456789012345678901234567", "123456789012345678901234568",
         "123456789012345678901234568"},
    };
    for (const Case &c : cases) {
        const ExtFloat x(QString::fromLatin1(c.x));
        EXPECT_EQ(Floor(x).ToString(), QString::fromLatin1(c.floor)) << c.x;
        EXPECT_EQ(Ceil(x).ToString(), QString::fromLatin1(c.ceil)) << c.x;
        EXPECT_EQ(Round(x).ToString(), QString::fromLatin1(c.round)) << c.x;
    }
    EXPECT_EQ(Abs(ExtFloat(-2.5)).ToString(), QStringLiteral("2.5"));
    // Conversion to an integer cuts the fraction off: -2.7 becomes -2, where Floor would give -3.
    EXPECT_EQ(ExtFloat(-2.7).ToExtInteger(), ExtInteger(-2));
    EXPECT_EQ(Round(2.5), 3.0);
    EXPECT_EQ(Floor(-0.5), -1.0);
}

TEST(ExtFloat, ModuloByDoubleKeepsTheDividendsSign)
{
    struct Case {
        const char *x;
        double m;
        const char *expected;
    };
    // The modulus keeps its fraction: 7 mod 2.5 is 7 - 2 * 2.5 = 2, where a modulus cut to 2 would
    // give 1. The result is whole even for a fractional dividend, so 7.5 mod 4 is 3, and a zero
    // modulus gives 0.
    const Case cases[] = {
        {"2024", 4, "0"},   {"2023", 4, "3"},     {"1900", 400, "300"}, {"-7", 4, "-3"},
        {"7", -4, "3"},     {"7.5", 4, "3"},      {"5", 2.5, "0"},      {"7", 2.5, "2"},
        {"100000000000000000002", 4, "2"},        {"-100000000000000000002", 400, "-2"},
        {"7", 0, "0"},      {"0.5", 4, "0"},      {"-0.5", 4, "0"},     {"0", 7, "0"},
    };
    for (const Case &c : cases) {
        const QString x = QString::fromLatin1(c.x);
        EXPECT_EQ(Mod(ExtFloat(x), c.m).ToString(), QString::fromLatin1(c.expected)) << c.x << " mod " << c.m;
        // ExtInteger must agree on whole dividends. Texts with a point are skipped because it
        // would drop their fraction while reading.
        if (!x.contains(u'.')) {
            EXPECT_EQ(Mod(ExtInteger(x), c.m).ToString(), QString::fromLatin1(c.expected)) << c.x << " mod " << c.m;
        }
    }
}

TEST(ExtFloat, DivisionByZeroGivesInfinityNotACrash)
{
    const ExtFloat inf = ExtFloat(1) / 0;
    EXPECT_FALSE(inf.isFinite());
    EXPECT_EQ(inf.ToString(), QStringLiteral("INF"));
    EXPECT_EQ((ExtFloat(-1) / 0.0).ToString(), QStringLiteral("-INF"));
    EXPECT_EQ((ExtFloat(0) / 0).ToString(), QStringLiteral("NAN"));
    EXPECT_TRUE(inf > ExtFloat(QStringLiteral("1") + repeated('0', 60)));
    EXPECT_TRUE(std::isinf(inf.ToDouble()));
    // Infinity has no integer value or remainder, so both come out as 0.
    EXPECT_EQ(inf.ToExtInteger(), 0);
    EXPECT_EQ(Mod(inf, 4), 0);
}

TEST(ExtInteger, ReadsLeadingDecimalInteger)
{
    // The last rows sit just past the limits of 64-bit integers, signed and unsigned, and 10^40 +
    // 1 is past 128 bits.
    const TextCase cases[] = {
        {"0010", "10"},   {"09", "9"},     {"-0012", "-12"}, {"12.9", "12"},  {"-12.9", "-12"},
        {"", "0"},        {"x12", "0"},    {"-0", "0"},      {" +42x", "42"}, {"9999999999999999999", "9999999999999999999"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
        {"0000000000000000000000000000000000000001", "1"},
        {"10000000000000000000000000000000000000001", "10000000000000000000000000000000000000001"},
        {"-9223372036854775809", "-9223372036854775809"},
        {"18446744073709551616", "18446744073709551616"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(ExtInteger(QString::fromLatin1(c.text)).ToString(), QString::fromLatin1(c.shown)) << c.text;
}

TEST(ExtInteger, ArithmeticTruncatesTowardZero)
{
    const ExtInteger big(QStringLiteral("1000000000000000000000000000000"));
    // 7 * 142857142857142857142857142857 is 10^30 - 1, which leaves the remainder 1.
    EXPECT_EQ((big / 7).ToString(), QStringLiteral("142857142857142857142857142857"));
    EXPECT_EQ((big % 7).ToString(), QStringLiteral("1"));
    // The product 10^60 must survive in full for the division to return the same number.
    EXPECT_EQ((big * big / big), big);
    EXPECT_EQ(ExtInteger(-7) / 2, -3);
    // The remainder takes the dividend's sign: -7 / 4 is -1, leaving -3.
    EXPECT_EQ(ExtInteger(-7) % 4, -3);
    EXPECT_EQ(ExtInteger(7) % -4, 3);
    // Unlike ExtFloat, which gives infinity, an integer division or remainder by zero gives 0.
    EXPECT_EQ(ExtInteger(7) / 0, 0);
    EXPECT_EQ(ExtInteger(7) % 0, 0);
    EXPECT_EQ(ExtInteger(10) + 2.9, 12); // a double operand is truncated first
    EXPECT_EQ(1 - ExtInteger(3), -2);
    EXPECT_EQ(-ExtInteger(QStringLiteral("5")), -5);
    EXPECT_EQ(Abs(ExtInteger(-5)), 5);
    EXPECT_EQ(ExtInteger(-2.9), -2);
    EXPECT_EQ(ExtInteger(std::nan("")), 0);
    EXPECT_EQ(ExtInteger(1e20).ToString(), QStringLiteral("100000000000000000000"));
}

TEST(ExtInteger, ComparesExactlyWithDoublesAndWideIntegers)
{
    const ExtInteger five(5);
    // Comparison does not truncate the double as arithmetic does; otherwise 5 would equal 5.5.
    EXPECT_TRUE(five < 5.5);
    EXPECT_TRUE(five > 4.5);
    EXPECT_TRUE(five == 5.0);
    EXPECT_FALSE(five == 5.5);
    EXPECT_TRUE(5.5 > five);
    EXPECT_TRUE(ExtInteger(-5) < -4.5);
    EXPECT_TRUE(ExtInteger(-5) > -5.5);
    EXPECT_FALSE(five < std::nan(""));
    EXPECT_TRUE(five < std::numeric_limits<double>::infinity());
    // 2^60 + 1 is not a double; the comparison must not go through one.
    const long long wide = (1LL << 60) + 1;
    EXPECT_TRUE(ExtInteger(wide) == wide);
    // As a double, wide would round to 2^60, which is wide - 1, and the two would look equal.
    EXPECT_TRUE(ExtInteger(wide) > wide - 1);
    EXPECT_TRUE(ExtInteger(0) == 0);
}

TEST(ExtInteger, ConvertsToSmallerTypesSafely)
{
    const ExtInteger big(QStringLiteral("100000000000000000000"));
    EXPECT_FALSE(big.fitsInt64());
    // Values out of range clamp to the nearest limit instead of wrapping, so a caller that must
    // tell a clamped value from a real one asks fitsInt64 first.
    EXPECT_EQ(big.toInt64(), std::numeric_limits<long long>::max());
    EXPECT_EQ((-big).toInt64(), std::numeric_limits<long long>::min());
    EXPECT_TRUE(ExtInteger(-42).fitsInt64());
    EXPECT_EQ(ExtInteger(-42).toInt64(), -42);
    EXPECT_DOUBLE_EQ(big.ToDouble(), 1e20);
    EXPECT_EQ(ExtFloat(big).ToString(), QStringLiteral("100000000000000000000"));
}

// The quick double is the correctly rounded one give or take a unit in the
// last place, and never reverses an order: instants a nanosecond apart,
// magnitudes from tiny to beyond a double's reach, both signs.
TEST(ExtFloat, ApproximateKeepsOrderAndStaysClose)
{
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(65);
    std::vector<ExtFloat> values = {ExtFloat(0), -ExtFloat(0), ExtFloat(1), ExtFloat(-1),
                                    ExtFloat::fromInt128(__int128(1) << 60),
                                    ExtFloat::fromInt128((__int128(1) << 60) + 1)};
    const ExtFloat nano(QStringLiteral("0.000000001"));
    for (int i = 0; i < 3000; ++i) {
        // The shift leaves 53 random bits, which a double holds exactly; ldexp then scales them by
        // 2^-150 to 2^49.
        const ExtFloat v = ExtFloat(std::ldexp(double(random() >> 11), int(random() % 200) - 150)) *
                           (i % 2 ? ExtFloat(-1) : ExtFloat(1));
        values.push_back(v);
        // These neighbours often differ from v by less than a double can show, which is where a
        // quick conversion could swap two values.
        values.push_back(v + nano);
        values.push_back(v * ExtFloat(QStringLiteral("1.0000000000000000000000001")));
    }
    ExtFloat huge = ExtFloat(1);
    for (int i = 0; i < 1100; ++i)
        huge *= ExtFloat(2);
    values.push_back(huge);
    values.push_back(-huge);
    for (const ExtFloat &v : values) {
        const double exact = v.ToDouble(), quick = v.Approximate();
        // Infinity is compared directly, since infinity minus infinity is NaN and would fail the
        // tolerance check.
        if (std::isinf(exact)) {
            EXPECT_EQ(quick, exact);
            continue;
        }
        // The tolerance is relative, so for zero it is 0 and the quick value must be zero too.
        ASSERT_LE(std::fabs(quick - exact), std::fabs(exact) * 0x1p-52) << v.ToString().toStdString();
    }
    // NaN is kept out of the list and checked at the end, because std::sort needs a consistent
    // order.
    std::sort(values.begin(), values.end());
    // Equal results are allowed, since distinct values such as 2^60 and 2^60 + 1 may share a
    // double. Checking neighbours is enough to cover the whole sorted list.
    for (std::size_t i = 1; i < values.size(); ++i)
        ASSERT_LE(values[i - 1].Approximate(), values[i].Approximate()) << values[i].ToString().toStdString();
    const ExtFloat nan = ExtFloat(0) / ExtFloat(0);
    EXPECT_TRUE(std::isnan(nan.Approximate()));
}
