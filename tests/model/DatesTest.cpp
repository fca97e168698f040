#include "app/App.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>


using namespace RecordsModule;

namespace {

struct TextCase {
    const char *a;
    const char *b;
    const char *expected;
};

QString t(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(SubtractDates, GivesTheCalendarDifference)
{
    const TextCase cases[] = {
        {"2000,03,01,00,00,00", "2000,01,31,00,00,00", "0,00,30,00,00,00"}, // borrows February 2000, then January
        {"2000,01,31,00,00,00", "2000,03,01,00,00,00", "-0,00,30,00,00,00"},
        {"2001,03,01,00,00,00", "2001,02,28,00,00,00", "0,00,01,00,00,00"},
        {"-5,06,01,00,00,00", "-10,03,01,00,00,00", "5,03,00,00,00,00"},
        {"-5,03,01,00,00,00", "-5,02,28,00,00,00", "0,00,01,00,00,00"}, // no leap day before year 0
        {"1,01,01,00,00,00", "-1,12,31,23,59,59", "1,00,00,00,00,01"},
        {"2000,01,01,00,00,00", "1999,12,31,23,59,59", "0,00,00,00,00,01"},
        {"2000,1,1,0,0,0", "2000,01,01,00,00,00", "0,00,00,00,00,00"},
        {"2000,06,15,00,00,00", "2,00,00,00,00,00", "1998,06,15,00,00,00"}, // two years back
        {"123456789012345678901,01,01,00,00,00", "1,01,01,00,00,00", "123456789012345678900,00,00,00,00,00"},
        // days next to a year end are one day apart, not equal or reversed
        {"2005,01,01,00,00,00", "2004,12,31,00,00,00", "0,00,01,00,00,00"},
        {"2000,01,01,00,00,00", "1999,12,31,00,00,00", "0,00,01,00,00,00"},
        {"1999,12,31,00,00,00", "2000,01,01,00,00,00", "-0,00,01,00,00,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SubtractDates(t(c.a), t(c.b)), t(c.expected)) << c.a << " - " << c.b;
    EXPECT_EQ(App::theErrorMethod, "R9");
    EXPECT_THROW(SubtractDates(t("2000,13,01,00,00,00"), t("2000,01,01,00,00,00")), OutOfBoundsException);
}

TEST(AddDates, MovesADateByADuration)
{
    const TextCase cases[] = {
        {"1999,12,31,23,59,59", "0,00,00,00,00,01", "2000,01,01,00,00,00"},
        {"2000,01,31,00,00,00", "0,01,00,00,00,00", "2000,03,02,00,00,00"},
        {"2001,01,31,00,00,00", "0,00,60,00,00,00", "2001,04,01,00,00,00"},
        {"-5,06,15,00,00,00", "-3,00,00,00,00,00", "-8,06,15,00,00,00"},
        {"-5,06,15,00,00,00", "3,00,00,00,00,00", "-2,06,15,00,00,00"},
        {"5,06,15,00,00,00", "-3,00,00,00,00,00", "2,06,15,00,00,00"},
        {"0,00,00,00,00,00", "0,00,00,00,00,00", "0,01,01,00,00,00"},
        {"2003,07,04,10,20,30", "1,00,00,00,00,00", "2004,07,04,10,20,30"},
        {"2000,02,29,00,00,00", "1,00,00,00,00,00", "2001,03,01,00,00,00"}, // month length of the result year
        {"2003,12,15,00,00,00", "0,02,14,00,00,00", "2004,02,29,00,00,00"},
        {"2000,6,5,1,2,3", "0,0,0,0,0,0", "2000,06,05,01,02,03"},
        {"2000,06,15,00,00,00", "0,30,00,00,00,00", "2002,12,15,00,00,00"}, // months past a year carry whole years
        {"99999999999999999999,12,31,00,00,00", "0,00,01,00,00,00", "100000000000000000000,01,01,00,00,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(addDates(t(c.a), t(c.b)), t(c.expected)) << c.a << " + " << c.b;
    EXPECT_EQ(App::theErrorMethod, "R1");
}

TEST(AddDates, LongDayCountsLandOnTheRightDay)
{
    // The record seconds of the sum lie exactly that many days later; across
    // the end of year -1 the zero point adds its 86,399 seconds.
    struct Case {
        const char *date;
        long long days;
        long long extra;
    } const cases[] = {
        {"2000,01,01,00,00,00", 1000000, 0},
        {"2000,03,15,12,00,00", 146097 * 3 + 17, 0},
        {"-100000,01,01,00,00,00", 1000000, 0},
        {"-100000,07,31,00,00,00", 146000, 0},
        {"-1000,01,01,00,00,00", 1000000, 86399},
        {"-1,12,31,00,00,00", 1, 86399},
        {"5,01,31,00,00,00", 2147483647, 0},
        {"-5,01,31,00,00,00", 2147483647, 86399},
    };
    for (const auto &c : cases) {
        const QString sum = addDates(t(c.date), QStringLiteral("0,00,%1,00,00,00").arg(c.days));
        const ExtFloat apart = ParametersModule::GetSeconds(sum) - ParametersModule::GetSeconds(t(c.date));
        EXPECT_EQ(apart.ToString(), (ExtFloat(c.days) * ExtFloat(86400) + ExtFloat(c.extra)).ToString())
            << c.date << " + " << c.days;
    }
}

// A day count past the largest a date holds ends in the last year, without
// stepping through the days (a stepping loop meets the test's timeout).
TEST(AddDates, ASaturatedDayCountEndsInTheLastYear)
{
    EXPECT_EQ(addDates(t("2000,01,01,00,00,00"), t("0,00,99999999999,00,00,00")).section(QLatin1Char(','), 0, 0),
              "5881610");
}

TEST(MakeDateString, ShowsYearMonthDayAndTime)
{
    struct Case {
        const char *date;
        bool names;
        bool time;
        const char *expected;
    } const cases[] = {
        {"2005,03,07,14,05,09", false, true, "2005/03/07  14:05:09"},
        {"2005,03,07,14,05,09", true, false, "2005/Mar/07"},
        {"2005,3,7,14,5,9", true, true, "2005/Mar/07  14:05:09"},
        {"-12345,01,02,00,00,00", false, false, "-12,345/01/02"},
        {"1234567,12,31,23,59,59", true, true, "1,234,567/Dec/31  23:59:59"},
        {"2005,00,00,00,00,00", true, false, "2005/Jan/00"},
        {"2005,13,01,00,00,00", true, false, "2005/13/01"}, // no name past December
        {"2005,-1,01,00,00,00", true, false, "2005/-1/01"},
        {"2005,3", false, true, "2005/03/  ::"}, // missing fields are empty
        {"2005,03,07,14,05,09,77", false, true, "2005/03/07  14:05:09"}, // a seventh field is no part of the time
        {"", true, true, "/Jan/  ::"}, // month 0 is named as January
        // A month is read as a number is: blanks, a sign and what follows the digits.
        {"2005, 3,07,00,00,00", true, false, "2005/Mar/07"},
        {"2005,+3,07,00,00,00", true, false, "2005/Mar/07"},
        {"2005,3x,07,00,00,00", true, false, "2005/Mar/07"},
        {"2005,11.9,07,00,00,00", true, false, "2005/Nov/07"},
        {"2005,x,07,00,00,00", true, false, "2005/Jan/07"},
        {"2005,012,07,00,00,00", true, false, "2005/Dec/07"},
        {"2005,\xb3,07,00,00,00", true, false, "2005/Jan/07"}, // a superscript three is no number
        // Years grouped, signed or with a point as CommatheNumber shows them.
        {"-5,01,02,00,00,00", false, false, "-5/01/02"},
        {"12.5,01,02,00,00,00", false, false, "12.5/01/02"},
        {"99999,01,02,00,00,00", false, false, "99,999/01/02"},
        {"9999,1,2,3,4,5", false, true, "9999/01/02  3:04:05"},
        {",,,,,", false, true, "//  ::"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(makedatestring(t(c.date), c.names, c.time), t(c.expected)) << c.date;
}

TEST(CommatheNumber, GroupsFiveOrMoreIntegerCharacters)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1000", "1000"},     {"10000", "10,000"},         {"123456", "123,456"},
        {"1234567", "1,234,567"}, {"-1234", "-1234"},      {"-12345.75", "-12,345.75"},
        {"12345.6789", "12,345.6789"}, {"1.2.345678", "1,.2.,345,678"}, // two points: no fraction, every character grouped
        {"", ""},             {"abcde", "ab,cde"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(CommatheNumber(t(in)), t(out)) << in;
}

TEST(CheckDates, AcceptsOnlyRealInstants)
{
    const std::pair<const char *, bool> cases[] = {
        {"2000,02,29,00,00,00", true},
        {"1900,02,29,00,00,00", false},
        {"2001,02,29,00,00,00", false},
        {"-4,02,29,00,00,00", false}, // no leap day before year 0
        {"0,02,29,00,00,00", true},
        {",02,29,00,00,00", true},    // an empty year is year 0
        {"2000,02,30,00,00,00", false},
        {"2000,02,00,00,00,00", false},
        {"2005,04,31,00,00,00", false},
        {"2005,12,31,23,59,59", true},
        {"2005,12,31,24,00,00", false},
        {"2005,12,31,23,60,00", false},
        {"2005,12,31,23,59,60", false},
        {"2005,12,31,-1,00,00", false},
        {"-12345678901234567890,1,1,0,0,0", true},
        {"2005,00,10,00,00,00", false},
        {"2005,13,10,00,00,00", false},
        {"2005,99999999999,10,00,00,00", false},
        {"2005,-99999999999,10,00,00,00", false},
    };
    for (const auto &[date, valid] : cases)
        EXPECT_EQ(CheckDates(t(date)), valid) << date;
}

TEST(ZeroesToOnes, RepairsMonthAndDayZero)
{
    const std::pair<const char *, const char *> cases[] = {
        {"12,00,00,00,00,00", "12,01,01,00,00,00"},
        {"12,05,00,10,20,30", "12,05,01,10,20,30"},
        {"12,00,07,10,20,30", "12,01,07,10,20,30"},
        {"12,05,07,10,20,30", "12,05,07,10,20,30"},
        {"-3,,x,1,2,3", "-3,01,01,1,2,3"}, // empty and non-numbers count as 0
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(ZeroesToOnes(t(in)), t(out)) << in;
}
