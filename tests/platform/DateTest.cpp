/*
 * Checks the Date class and the ParseDate function against a fixed present, so that results that
 * depend on today stay the same on every run. The fixture sets the clock before each test and
 * gives the system clock back afterwards. The tests cover formatting, counting in seconds, the
 * carrying of fields that are out of range, and the texts that ParseDate takes or refuses. Setters
 * carry an impossible day into the next month, whereas ParseDate refuses it and leaves its target
 * unchanged.
 */
#include "TestSupport.h"
#include "platform/Date.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Every test here runs in 2026-12-13 14:05:09, a Sunday.
class DateTest : public ::testing::Test {
protected:
    void SetUp() override { Date::setNowForTests(Date(2026, 12, 13, 14, 5, 9)); }
    // The fixed present is shared by the whole program, so it is taken back here; otherwise tests
    // that run later would still see it.
    void TearDown() override { Date::setNowForTests(std::nullopt); }
};

// A text and the fields it must give. Texts without a time, or with one that is not read, expect
// midnight.
struct ParseCase {
    const char *text;
    int year, month, day, hour, minute, second;
};

} // namespace

TEST_F(DateTest, NewDateIsThePresent)
{
    Date d;
    EXPECT_EQ(d.SQLDateTime(), "2026-12-13 14:05:09");
    EXPECT_EQ(d.LongDate(), "Sunday, December 13, 2026");
    EXPECT_EQ(d.ShortDate(), "12/13/2026");
    EXPECT_EQ(d.LongTime(), "2:05:09 PM");
    EXPECT_EQ(d.ShortTime(), "2:05 PM");
    EXPECT_EQ(d.SQLDate(), "2026-12-13");
    // Days of the week count from Sunday as 1. Day 347 of the year is the 334 days up to the end
    // of November in a common year plus 13.
    EXPECT_EQ(d.DayOfWeek(), 1);
    EXPECT_EQ(d.DayOfYear(), 347);
    Date::setNowForTests(std::nullopt);
    EXPECT_NE(Date().Year(), 0); // the system clock again
}

TEST_F(DateTest, TotalSecondsCountFrom1904)
{
    EXPECT_EQ(Date(1904, 1, 1).TotalSeconds(), 0);
    // One day of 86400 seconds and one second more. Moments before the start of 1904 count
    // downwards from zero, as the next check shows.
    EXPECT_EQ(Date(1904, 1, 2, 0, 0, 1).TotalSeconds(), 86401);
    EXPECT_EQ(Date(1903, 12, 31, 23, 59, 59).TotalSeconds(), -1);
    // 2001-01-01 is 35,430 days on (24 leap days of 1904..2000 included)
    EXPECT_EQ(Date(2001, 1, 1).TotalSeconds(), 35430LL * 86400);
    Date d(2000, 1, 1);
    // Sixty days from January 1 pass the 31 days of January and the 29 of February and reach March
    // 1; 3661 seconds are one hour, one minute and one second.
    d.SetTotalSeconds(d.TotalSeconds() + 60LL * 86400 + 3661);
    EXPECT_EQ(d.SQLDateTime(), "2000-03-01 01:01:01"); // 2000 is a leap year
}

TEST_F(DateTest, FieldsOutOfRangeCarry)
{
    // Each setter works on the result of the one before, so the order of these steps is part of
    // the expected values.
    Date d(2025, 1, 31, 12, 0, 0);
    d.SetMonth(2); // Feb 31 is March 3 in a common year
    EXPECT_EQ(d.SQLDate(), "2025-03-03");
    // Month 13 is January of the next year, and month 0 below is December of the year before. Day
    // 0 is the last day of the previous month, so December turns into November 30.
    d.SetMonth(13);
    EXPECT_EQ(d.SQLDate(), "2026-01-03");
    d.SetMonth(0);
    EXPECT_EQ(d.SQLDate(), "2025-12-03");
    d.SetDay(0);
    EXPECT_EQ(d.SQLDate(), "2025-11-30");
    // Hour 24 is midnight of the next day, and second -1 goes back over that same midnight.
    d.SetHour(24);
    EXPECT_EQ(d.SQLDateTime(), "2025-12-01 00:00:00");
    d.SetSecond(-1);
    EXPECT_EQ(d.SQLDateTime(), "2025-11-30 23:59:59");
    Date feb(1900, 2, 28); // not a leap year: Feb 29 of 1900 does not exist
    feb.SetDay(29);
    EXPECT_EQ(feb.LongDate(), "Thursday, March 1, 1900");
    // The constructor takes a small year as written, unlike ParseDate, which places one or two
    // digits in a recent century. Years are padded to four digits, with the minus sign in front.
    Date early(5, 6, 7, 0, 0, 0);
    EXPECT_EQ(early.SQLDate(), "0005-06-07");
    EXPECT_EQ(Date(-44, 3, 15).SQLDate(), "-0044-03-15");
    EXPECT_EQ(Date(-44, 3, 15).Year(), -44);
}

TEST_F(DateTest, TwelveHourClock)
{
    // Hour 0 is written as 12 AM and hour 12 as 12 PM; neither shows a zero.
    EXPECT_EQ(Date(2026, 1, 1, 0, 5, 0).LongTime(), "12:05:00 AM");
    EXPECT_EQ(Date(2026, 1, 1, 12, 0, 0).LongTime(), "12:00:00 PM");
    EXPECT_EQ(Date(2026, 1, 1, 23, 59, 59).ShortTime(), "11:59 PM");
}

TEST_F(DateTest, ParseAcceptedForms)
{
    // Short years depend on the fixed present: 26 gives 2026, but 27 would lie ahead and becomes
    // 1927. "Mar 15 44 BC " gives 1944 because the letters after the year are not read.
    const ParseCase cases[] = {
        {"12/25/2008", 2008, 12, 25, 0, 0, 0},
        {"12-25-2008", 2008, 12, 25, 0, 0, 0},
        {"  12.25.2008", 2008, 12, 25, 0, 0, 0},
        {"2008-12-25", 2008, 12, 25, 0, 0, 0},
        {"2008/2/5", 2008, 2, 5, 0, 0, 0},
        {"123/4/5", 123, 4, 5, 0, 0, 0},
        {"Dec 25, 2008", 2008, 12, 25, 0, 0, 0},
        {"dec. 25 2008", 2008, 12, 25, 0, 0, 0},
        {"December 25 2008", 2008, 12, 25, 0, 0, 0},
        {"Sept 3rd, 1901", 1901, 9, 3, 0, 0, 0},
        {"25 Dec 2008", 2008, 12, 25, 0, 0, 0},
        {"25-DEC-2008", 2008, 12, 25, 0, 0, 0},
        {" 14 Jul 1789 ", 1789, 7, 14, 0, 0, 0},
        {"Sunday, December 13, 2026", 2026, 12, 13, 0, 0, 0},
        {"Jul 4", 2026, 7, 4, 0, 0, 0},
        // years of three or more digits as written
        {"Mar 15 800", 800, 3, 15, 0, 0, 0},
        {"1/2/123456789", 123456789, 1, 2, 0, 0, 0},
        // one or two digits: never after the present year (2026)
        {"3/4/08", 2008, 3, 4, 0, 0, 0},
        {"3/4/26", 2026, 3, 4, 0, 0, 0},
        {"3/4/27", 1927, 3, 4, 0, 0, 0},
        {"3/4/48", 1948, 3, 4, 0, 0, 0},
        {"Mar 4 8", 2008, 3, 4, 0, 0, 0},
        {"5/6/7", 2007, 5, 6, 0, 0, 0},
        {"Mar 15 44 BC ", 1944, 3, 15, 0, 0, 0},
        // times
        {"12/25/2008 10:30", 2008, 12, 25, 10, 30, 0},
        {"12/25/2008 10:30:15", 2008, 12, 25, 10, 30, 15},
        {"12/25/2008 10:30 PM", 2008, 12, 25, 22, 30, 0},
        {"12/25/2008 10:30p", 2008, 12, 25, 22, 30, 0},
        {"12/25/2008 12:05 a.m.", 2008, 12, 25, 0, 5, 0},
        {"12/25/2008 12:05 pm", 2008, 12, 25, 12, 5, 0},
        {"Dec 25 10:30", 2026, 12, 25, 10, 30, 0},
        {"06/05/1944 6:30 ", 1944, 6, 5, 6, 30, 0},
        // a time out of range is not read; the date stands
        {"12/30/1999 25:00", 1999, 12, 30, 0, 0, 0},
        {"12/30/1999 13:00 PM", 1999, 12, 30, 0, 0, 0},
        {"12/30/1999 10:75", 1999, 12, 30, 0, 0, 0},
        // anything after the date is left alone
        {" 5 May 1998 noon ", 1998, 5, 5, 0, 0, 0},
        {"2/29/2000", 2000, 2, 29, 0, 0, 0},
    };
    for (const auto &c : cases) {
        // Starts from a date that no case expects, so a parse that returned true without setting
        // the date would show.
        Date d(1, 1, 1);
        ASSERT_TRUE(ParseDate(QString::fromUtf8(c.text), d)) << c.text;
        EXPECT_EQ(d.SQLDateTime(), Date(c.year, c.month, c.day, c.hour, c.minute, c.second).SQLDateTime())
            << c.text;
    }
}

TEST_F(DateTest, ParseRefusals)
{
    // Impossible days such as February 30 are refused, not carried. So are mixed separators, as in
    // "12/25-2008", a numeric date without a year, text in front of the date, and a day with too
    // many digits.
    const char *refused[] = {
        "",           "   ",         "1789",        "14.7.1789",  "13/1/2008", "2/30/2008",
        "2/29/1900",  "0/5/2008",    "5/0/2008",    "12/25",      "12/25-2008", "Le 14 juillet",
        " 14 J",      "Ma 4 2008",   "C 12 1900",   "x 12/25/2008", "Dec 25 12345678901",
        "2008-12-250",
    };
    for (const char *text : refused) {
        // Every field has a value of its own here, time included, so any partial change by a
        // refused parse shows below.
        Date d(1999, 9, 9, 9, 9, 9);
        EXPECT_FALSE(ParseDate(QString::fromUtf8(text), d)) << text;
        EXPECT_EQ(d.SQLDateTime(), "1999-09-09 09:09:09") << text;
    }
}

TEST_F(DateTest, EqualDaysGiveEqualLongDates)
{
    // The two texts name the same day in different forms. The long date leaves the time out and is
    // equal; the seconds differ by the 10:30 of the second text.
    Date a, b;
    ASSERT_TRUE(ParseDate("3/4/08", a));
    ASSERT_TRUE(ParseDate(" Mar 4 2008 10:30 ", b));
    EXPECT_EQ(a.LongDate(), b.LongDate());
    EXPECT_NE(a.TotalSeconds(), b.TotalSeconds());
}

TEST(DateLongYear, YearsBeyondThirtyTwoBitsAreKeptAndClampedAtTheRange)
{
    // The second group of numbers is the expected date. A year beyond the range is brought back to
    // kMaxYear while its month and day stay.
    const struct { long long year; int month, day; long long year2; int month2, day2; } cases[] = {
        {0, 2, 29, 0, 2, 29},                         // year 0 is a leap year
        {12'000'000, 3, 15, 12'000'000, 3, 15},
        {99'999'999'999LL, 2, 29, 99'999'999'999LL, 3, 1}, // not a leap year: the day carries
        {-44, 3, 15, -44, 3, 15},
        {Date::kMaxYear + 5, 6, 1, Date::kMaxYear, 6, 1},
    };
    for (const auto &c : cases) {
        const Date d(c.year, c.month, c.day);
        EXPECT_EQ(d.LongYear(), c.year2) << c.year;
        EXPECT_EQ(d.Month(), c.month2) << c.year;
        EXPECT_EQ(d.Day(), c.day2) << c.year;
    }
    Date d(2000, 1, 1);
    d.SetYear(20'000'000'000LL);
    EXPECT_EQ(d.LongYear(), 20'000'000'000LL);
    // LongYear keeps the full value; Year returns an int and stops at the largest one.
    EXPECT_EQ(d.Year(), INT_MAX);
}
