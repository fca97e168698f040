/*
 * Checks the helpers that split text into fields, turn text into numbers and numbers into text,
 * narrow doubles to integers and count clock ticks. Most tests walk a table of inputs and expected
 * results; the checks in those loops do not stop at a failure, so one run reports every bad row
 * together with its input. Some helpers are also held against a second source: CountFields against
 * NthField, decimalText against QString::number, and Ticks against Microseconds. The tests share
 * no variables, but the tick test depends on real time passing.
 */
#include "platform/TextHelpers.h"

#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// A field that is empty and a field that does not exist both come back as "": field 2 of "a,,c"
// looks like field 7 of a six-field text. A caller that must tell them apart needs CountFields. An
// empty separator splits nothing, so the whole text is field 1.
TEST(TextHelpers, NthFieldIsOneBasedAndEmptyWhenMissing)
{
    struct Case {
        const char *text, *sep;
        int n;
        const char *expected;
    };
    const Case cases[] = {
        {"2024,06,15,12,30,45", ",", 1, "2024"},
        {"2024,06,15,12,30,45", ",", 6, "45"},
        {"2024,06,15,12,30,45", ",", 7, ""},
        {"a,b", ",", 0, ""},
        {"a,b", ",", -1, ""},
        {"a,,c", ",", 2, ""},
        {"a,,c", ",", 3, "c"},
        {",a", ",", 1, ""},
        {"", ",", 1, ""},
        {"no separator", ",", 1, "no separator"},
        {"x\t\ty\t\tz", "\t\t", 2, "y"},
        {"a\t\t\tb", "\t\t", 2, "\tb"}, // occurrences do not overlap
        {"-2.5e+2", "e", 2, "+2"},
        {"abc", "", 1, "abc"},
        {"abc", "", 2, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NthField(QString::fromLatin1(c.text), QString::fromLatin1(c.sep), c.n), QString::fromLatin1(c.expected))
            << c.text << " field " << c.n;
}

// Empty text has no fields at all, while a separator at either end adds an empty one: "a," counts
// 2.
TEST(TextHelpers, CountFieldsAgreesWithNthField)
{
    struct Case {
        const char *text, *sep;
        int count;
    };
    const Case cases[] = {
        {"", ",", 0},   {"a", ",", 1},   {"a,b", ",", 2},   {"a,", ",", 2},   {",a", ",", 2},
        {",,,", ",", 4}, {"x\t\ty", "\t\t", 2}, {"a\t\t\tb", "\t\t", 2}, {"abc", "", 1},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const QString sep = QString::fromLatin1(c.sep);
        EXPECT_EQ(CountFields(text, sep), c.count) << c.text;
        // Joining the counted fields again gives back the text.
        QStringList fields;
        // For "" this loop does not run and the empty list joins to "". For ",,," it collects four
        // empty fields, which three commas join back into the text.
        for (int i = 1; i <= c.count; ++i)
            fields << NthField(text, sep, i);
        EXPECT_EQ(fields.join(sep), text) << c.text;
    }
}

// Reading stops at the first character that cannot continue the number, and text with no number
// gives 0. An exponent counts only when it has digits, so "1e+" is 1. Leading zeros do not mean
// octal ("09" is 9), and "0x1A" stops at the x. A blank is skipped before the sign but not after
// it, so "- 5" is 0.
TEST(TextHelpers, ValReadsTheLeadingNumber)
{
    struct Case {
        const char *text;
        double expected;
    };
    const Case cases[] = {
        {"12abc", 12},   {"", 0},        {"  -3.5x", -3.5}, {"\t7", 7},     {"+20", 20},
        {".5", 0.5},     {"5.", 5},      {"1e3", 1000},     {"1.5e+2", 150}, {"2E-1", 0.2},
        {"1e", 1},       {"1e+", 1},     {"-", 0},          {"abc", 0},      {"0010", 10},
        {"09", 9},       {"0x1A", 0},    {"1,234", 1},      {"--5", 0},      {"- 5", 0},
        {"1e-999", 0},   {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.expected) << c.text;
    // Too large a number keeps its sign and becomes infinite, whereas the too small "1e-999" in
    // the table becomes 0.
    EXPECT_EQ(Val(QStringLiteral("1e999")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val(QStringLiteral("-1e999")), -std::numeric_limits<double>::infinity());
}

// The seven digits are significant ones, not decimals: 1234567.8 rounds to "1234568". Whole values
// are exempt, and 1e20 lies beyond a 64-bit integer, so a plain cast could not print it. No
// exponent appears, even for 1e-10.
TEST(TextHelpers, StrShowsWholeNumbersFullyAndFractionsToSevenDigits)
{
    struct Case {
        double value;
        const char *expected;
    };
    const Case cases[] = {
        {0, "0"},
        {5, "5"},
        {-5, "-5"},
        {63885760245.0, "63885760245"},
        {1e20, "100000000000000000000"},
        {0.5, "0.5"},
        {1.0 / 3, "0.3333333"},
        {-1234.5, "-1234.5"},
        {1234567.8, "1234568"},
        {1e-10, "0.0000000001"},
        {5.05, "5.05"},
        {std::nan(""), "NAN"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Str(c.value), QString::fromLatin1(c.expected)) << c.value;
}

TEST(TextHelpers, FormatPatterns)
{
    struct Case {
        double value;
        const char *pattern, *expected;
    };
    const Case cases[] = {
        {5, "00", "05"},
        {12, "00", "12"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {5.6, "00", "06"},
        {0, "00", "00"},
        {42, "0000", "0042"},
        {10000, "0000", "10000"},
        {1, "00000", "00001"},
        {12, "000000000", "000000012"},
        {365, "0000000", "0000365"},
        // Long-year labels: at most two decimals, no leading zero, no trailing point.
        {1.234567, "##.##", "1.23"},
        {3.1536, "##.##", "3.15"},
        {1.5, "##.##", "1.5"},
        {9.9999999999, "##.##", "10"},
        {0.5, "##.##", ".5"},
        {0, "##.##", "0"},
        {12, "##.##", "12"},
        {12.3456789012, "###.##", "12.35"},
        // A fraction appended to a whole number.
        {131.0 / 365, ".##", ".36"},
        {0, ".##", ""},
        {0.001, ".##", ""},
        // Grouping.
        {1234567, "###,###,###,###", "1,234,567"},
        {123, "###,###,###,###", "123"},
        {-1234567, "###,###,###,###", "-1,234,567"},
        {12345678901234, "##,###,###,###", "12,345,678,901,234"},
        {1e21, "###,###", "1,000,000,000,000,000,000,000"},
        // Signed time labels.
        {1234567.891, "+###,###,###,###.##", "+1,234,567.89"},
        {-3.5, "+###,###,###,###.##", "-3.5"},
        {0, "+###,###,###,###.##", "0"},
        {-0.001, "+###,###,###,###.##", "0"},
        // Ties round away from zero.
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "#.##", ".13"},
        // Required decimals and literal text around the places.
        {0.5, "#.00", ".50"},
        {3, "$0.00 s", "$3.00 s"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value << " with " << c.pattern;
}

// C++ leaves the cast of a NaN or an out-of-range double to an integer undefined, so such values
// need handling before any cast: NaN gives 0, the others the nearest limit. Fractions are cut
// toward zero, so -2.9 gives -2.
TEST(TextHelpers, Int32SaturatesAndTruncates)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0, 0},           {2.9, 2},          {-2.9, -2},      {2147483646.5, 2147483646},
        {2147483647.0, max}, {2147483648.0, max}, {1e20, max},  {inf, max},
        {-2147483648.0, min}, {-2147483649.0, min}, {-1e20, min}, {-inf, min},
        {std::nan(""), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Int32(c.value), c.expected) << c.value;

    EXPECT_EQ(Int64(1e19), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Int64(-1e19), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Int64(9007199254740992.0), 9007199254740992LL);
    // This value is outside the 32-bit range, so a route through Int32 would give the wrong
    // result.
    EXPECT_EQ(Int64(-12345678901.7), -12345678901LL);
    EXPECT_EQ(Int64(std::nan("")), 0);
}

// The width is a minimum and counts the sign; longer numbers are written whole. The smallest long
// long is a case of its own because its positive counterpart does not fit the type.
TEST(TextHelpers, DecimalIsZeroFilledToItsWidth)
{
    struct Case {
        long long n;
        int width;
        const char *expected;
    } const cases[] = {
        {0, 0, "0"},         {7, 4, "0007"},        {12345, 4, "12345"},
        {-5, 4, "00-5"}, // as rightJustified fills a sign
        {1000000, 0, "1000000"}, {99, 3, "099"}, {-100, 5, "0-100"}, {50001, 5, "50001"},
        {std::numeric_limits<long long>::min(), 0, "-9223372036854775808"},
        {std::numeric_limits<long long>::max(), 22, "0009223372036854775807"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decimalText(c.n, c.width), QString::fromLatin1(c.expected)) << c.n << " " << c.width;
    // Each count of digits, at its edges and around the 32-bit limit.
    std::vector<long long> edges = {4294967295LL, 4294967296LL, 4294967297LL};
    for (long long power = 1;; power *= 10) {
        // For power 100 this gives 99, 100, 101 and 199, on both sides of the step from two digits
        // to three. Repeated values, such as those around 1, do no harm.
        for (const long long n : {power - 1, power, power + 1, 2 * power - 1})
            edges.insert(edges.end(), {n, -n});
        // Leaving before the multiplication keeps power from overflowing: 10^18 is the last one
        // used, and 2 * 10^18 - 1 still fits.
        if (power > std::numeric_limits<long long>::max() / 10)
            break;
    }
    for (const long long n : edges)
        EXPECT_EQ(decimalText(n), QString::number(n)) << n;
}

// A negative number is written as its 32-bit two's complement pattern, so -1 has eight digits, not
// sixteen.
TEST(TextHelpers, HexIsUpperCaseWithoutLeadingZeros)
{
    EXPECT_EQ(Hex(0), QStringLiteral("0"));
    EXPECT_EQ(Hex(255), QStringLiteral("FF"));
    EXPECT_EQ(Hex(0x7308000), QStringLiteral("7308000"));
    EXPECT_EQ(Hex(-1), QStringLiteral("FFFFFFFF"));
}

TEST(TextHelpers, TicksCountSixtiethsOfASecond)
{
    // The sixtieths of a second the clock has counted at a moment in microseconds.
    const auto sixtieths = [](double micros) { return std::int64_t(micros * 60 / 1e6); };
    const std::int64_t ticks = Ticks();
    const double micros = Microseconds();
    // Until the clock itself says 200 ms (12 sixtieths) have passed: the
    // ticks then count them, whatever the machine's load.
    double before = micros;
    while (before - micros < 200000.0) {
        QThread::yieldCurrentThread();
        before = Microseconds();
    }
    // This call must stay between the two clock readings, because before and after are the bounds
    // it is checked against.
    const std::int64_t later = Ticks();
    const double after = Microseconds();
    EXPECT_GE(later, sixtieths(before)) << "every sixtieth the clock counted is a tick";
    // Ticks may run ahead of the clock when calls come quickly, as each must give a new value;
    // ticks + 1 allows for a count that was already ahead at the start.
    EXPECT_LE(later, std::max(ticks + 1, sixtieths(after))) << "and no more";
    // A sixtieth lasts about 16667 microseconds, so these two calls usually fall within the same
    // one, and the second must still be larger.
    const std::int64_t first = Ticks();
    EXPECT_LT(first, Ticks()) << "two calls within a sixtieth still differ";
}
