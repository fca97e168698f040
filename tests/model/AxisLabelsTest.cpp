/*
 * Checks by table two text helpers for a time axis: one turns an interval, a unit and a boundary
 * date into a start and a step, the other shortens long years to a label. Both hand their results
 * back through reference arguments, so the table loops seed those arguments with values that the
 * call must overwrite. The tests use only local data and can run in any order.
 */
#include "model/GraphicsModule_axis.h"

#include <gtest/gtest.h>

using GraphicsModule::formatlongyeardate;
using GraphicsModule::getaxiscounters;

TEST(AxisCounters, StartCutToTheUnitAndStepOfTheInterval)
{
    const struct {
        long long interval;
        // Position of the field the interval counts in, from 1 for years to 6 for seconds. Later
        // fields become 00 in the start: interval 6 with unit 4 keeps 2005,03,07,14 and clears the
        // rest, while the step holds 06 in its fourth field.
        int unit;
        const char *date;
        const char *start;
        const char *step;
    } cases[] = {
        {500, 1, "-123,06,15,10,20,30", "-123,00,00,00,00,00", "500,00,00,00,00,00"},
        {2, 3, "2005,03,07,14,05,09", "2005,03,07,00,00,00", "00,00,02,00,00,00"},
        {15, 6, "2005,03,07,14,05,09", "2005,03,07,14,05,09", "00,00,00,00,00,15"},
        {5, 6, "2005,03,07,14,05,09", "2005,03,07,14,05,09", "00,00,00,00,00,05"},
        {120, 6, "2005,03,07,14,05,09", "2005,03,07,14,05,09", "00,00,00,00,00,120"},
        {3, 2, "2005,03,07,14,05,09", "2005,03,00,00,00,00", "00,03,00,00,00,00"},
        {6, 4, "2005,03,07,14,05,09", "2005,03,07,14,00,00", "00,00,00,06,00,00"},
        {30, 5, "2005,03,07,14,05,09", "2005,03,07,14,05,00", "00,00,00,00,30,00"},
        {1, 1, "12345678901234567890,1,2,3,4,5", "12345678901234567890,00,00,00,00,00", "01,00,00,00,00,00"},
        // the boundary's fields are copied as they stand
        {7, 3, "2005,3,7,14,5,9", "2005,3,7,00,00,00", "00,00,07,00,00,00"},
    };
    for (const auto &c : cases) {
        QString start = QStringLiteral("old"), step = QStringLiteral("old");
        getaxiscounters(ExtInteger(c.interval), c.unit, QString::fromLatin1(c.date), start, step);
        EXPECT_EQ(start, c.start) << c.date << " unit " << c.unit;
        EXPECT_EQ(step, c.step) << c.interval << " unit " << c.unit;
    }
}

TEST(AxisCounters, IntervalBeyondSixtyFourBitsKeepsItsDigits)
{
    QString start, step;
    // Built from text because the number is too large for the long long used in the table above.
    getaxiscounters(ExtInteger(QStringLiteral("100000000000000000000000")), 1, QStringLiteral("-5,01,01,00,00,00"),
                    start, step);
    EXPECT_EQ(start, "-5,00,00,00,00,00");
    EXPECT_EQ(step, "100000000000000000000000,00,00,00,00,00");
}

// Five and six digits keep their first three. Seven to eleven are scaled to one digit before the
// point and at most three significant digits, so 31536000 becomes 3.1536 and then 3.15T.
TEST(LongYearLabels, ShortenedWithTheSuffixOfTheirMagnitude)
{
    const struct {
        const char *year;
        const char *label;
        bool beforeYear0;
    } cases[] = {
        {"12345", "123c", false},
        {"12399", "123c", false},     // digits are cut, not rounded
        {"99999", "999c", false},
        {"123456", "123m", false},
        {"100000", "100m", false},
        {"-123456", "123m", true},
        {"1234567", "1.23M", false},
        {"1000000", "1M", false},
        {"9999999", "10M", false},    // the quotient rounds up to 10
        {"31536000", "3.15T", false},
        {"126230400", "1.26H", false},
        {"1500000000", "1.5B", false},
        {"-1500000000", "1.5B", true},
        {"99999999999", "10X", false},
        {"12345678901", "1.23X", false},
        {"123456789012", "123456789012", false}, // 12 digits: unchanged
        {"1999", "1999", false},
        {"-1999", "1999", true},     // four digits after the sign: no suffix
        {"", "", false},
        {"-", "", true},
    };
    for (const auto &c : cases) {
        QString year = QString::fromLatin1(c.year);
        // Starts as the opposite of the expected value, so a row passes only if the call sets the
        // flag.
        bool beforeYear0 = !c.beforeYear0;
        formatlongyeardate(year, beforeYear0);
        EXPECT_EQ(year, c.label) << c.year;
        EXPECT_EQ(beforeYear0, c.beforeYear0) << c.year;
    }
}
