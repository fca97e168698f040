/*
 * Tables of inputs and exact results drive two independent helpers: one writes exponent notation
 * as plain digits, the other gives a point's direction from a centre in whole degrees. A failing
 * row prints its input. A grid sweep then checks the range of the angle alone.
 */
#include "model/ParametersModule_angle.h"
#include "model/RecordsModule_digits.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ExpToFixed, ExponentFormBecomesPlainDigits)
{
    // Zeros added are the exponent less the digits after the point: 1.5e+20 has one such digit, so
    // 15 gets 19 zeros.
    const struct {
        const char *text;
        const char *fixed;
    } cases[] = {
        {"12345", "12345"},
        {"-12345", "-12345"},
        {"", ""},
        {"-2.5e+2", "-250"},
        {"2e+3", "2000"},
        {"1.25e+1", "125"},
        {"1.5e+20", "150000000000000000000"},
        {"6.02e23", "602000000000000000000000"},
        {"1.234e+2", "1234"},  // exponent shorter than the fraction: digits joined, no zeros
        {"1.5e-3", "15"},      // a negative exponent scales nothing
        {"7e0", "7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RecordsModule::ExpToFixed(QString::fromLatin1(c.text)), c.fixed) << c.text;
}

TEST(PtToAngle, DegreesClockwiseFromTwelveOClock)
{
    // Here y grows downwards, so a smaller y lies above the centre. Results are floored: (150,90)
    // seen from (100,100) is 90 - 11.31 = 78.69 degrees, hence 78.
    const struct {
        int cx, cy, x, y;
        int angle;
    } cases[] = {
        {100, 100, 100, 50, 0},
        {100, 100, 150, 100, 90},
        {100, 100, 100, 150, 180},
        {100, 100, 50, 100, 270},
        {100, 100, 101, 50, 1},     // floor of about 1.15
        {100, 100, 99, 50, 358},    // just left of twelve
        {100, 100, 150, 90, 78},    // one per quadrant, off the diagonals
        {100, 100, 110, 150, 168},
        {100, 100, 90, 150, 191},
        {100, 100, 50, 90, 281},
        {100, 100, 100, 100, 0},    // the centre itself
        {0, 0, INT_MIN, 0, 270},    // far points: no overflow, no NaN
        {INT_MIN, INT_MIN, INT_MAX, INT_MIN, 90},
        {0, INT_MAX, 0, INT_MIN, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParametersModule::PtToAngle(c.cx, c.cy, c.x, c.y), c.angle)
            << "(" << c.cx << "," << c.cy << ") to (" << c.x << "," << c.y << ")";
}

TEST(PtToAngle, EveryPointAroundACircleFallsIn0To359)
{
    // The grid includes the centre and all four axes.
    for (int x = -60; x <= 60; x += 3)
        for (int y = -60; y <= 60; y += 3) {
            const int a = ParametersModule::PtToAngle(0, 0, x, y);
            EXPECT_GE(a, 0) << x << "," << y;
            EXPECT_LE(a, 359) << x << "," << y;
        }
}
