// The import's date and time readers: each case names the texts given and
// the date or time text (or the message) the user then sees in the rows list.

#include "database/ImportDateParser.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Feeds texts to ImportDateParser and compares both its success flag and the text it hands back,
// which is either the normalised value or the message for the user. Dates go through readDate,
// which sets up a new parser for each case, checks the flag itself and returns the text for the
// test to compare. Times call the static doTime directly, which needs no parser object. Messages
// are compared exactly, spaces included.
struct DateCase {
    const char *year, *month, *day;
    const char *tag;
    bool fill;
    const char *expected; // the date text, or the message
    bool ok;
};

// Filled by position in the tests: {true} sets only dash, and {false, true, 1} means a two-digit
// year with twoDigit 1.
struct Options {
    bool dash = false, shortYear = false;
    int twoDigit = 0;
};

// yearinshort is the last short year that falls in the 2000s when twoDigit is 0: with 9, "09"
// becomes 2009 and "10" becomes 1910.
QString readDate(const DateCase &c, const Options &o = {}, int yearinshort = 9)
{
    ImportDateParser p;
    p.dashSeparator = o.dash;
    p.shortYear = o.shortYear;
    p.twoDigit = o.twoDigit;
    p.yearinshort = yearinshort;
    QString result;
    const bool ok = p.dodate(QString::fromUtf8(c.year), QString::fromUtf8(c.month), QString::fromUtf8(c.day),
                             QString::fromUtf8(c.tag), c.fill, result);
    // Only the flag is checked here; c.expected is left to the caller, so a caller that compares
    // the text itself may leave that field empty.
    EXPECT_EQ(ok, c.ok) << c.year << "/" << c.month << "/" << c.day;
    return result;
}

} // namespace

TEST(ImportDateParser, DatesAndTheirMessages)
{
    // The length of month and day is judged before their characters: "Jan" and "012" have three
    // and fail on length, while "1x" gets as far as the text check. Month and day are padded to
    // two digits, but the year keeps its own form, as "0098" and "-44" show. Eleven year digits
    // pass and twelve do not. With fill on, an empty month and day both become 01.
    const DateCase cases[] = {
        {"2000", "2", "29", "", false, "2000/02/29", true},
        {"1900", "2", "29", "", false, "day too high", false},
        {"2001", "02", "29", "", false, "day too high", false},
        {"500B.C.", "3", "1", "B.C.", false, "-500/03/01", true},
        {"500 b.c.", "3", "1", "B.C.", false, "-500/03/01", true},
        {"2000B.C.", "2", "29", "B.C.", false, "day too high", false}, // a BC February has 28 days
        {"500BxCx", "3", "1", "B.C.", false, "bad year text", false},  // the tag is no pattern: "." is a dot
        {"-44", "3", "15", "", false, "-44/03/15", true},
        {"", "3", "15", "", false, "bad data length", false},
        {"1998", "012", "1", "", false, "bad data length", false},
        {"1998", "Jan", "1", "", false, "bad data length", false},
        {"1998", " 7", "1", "", false, "1998/07/01", true},
        {"19a8", "1", "1", "", false, "bad year text", false},
        {"1998", "1x", "1", "", false, "bad month text", false},
        {"1998", "1", "x", "", false, "bad day text", false},
        {"BC", "1", "1", "BC", false, "bad year text", false}, // nothing left of the year
        {"1998", "", "1", "", false, "no  month", false},
        {"1998", "", "", "", true, "1998/01/01", true},
        {"1998", "1", "", "", false, "no day", false},
        {"1998", "13", "1", "", false, "invalid date", false},
        {"1998", "1", "0", "", false, "invalid date", false},
        {"1998", "4", "31", "", false, "day too high", false},
        {"12345678901", "1", "1", "", false, "12345678901/01/01", true},
        {"123456789012", "1", "1", "", false, "year too long", false},
        {"0098", "1", "1", "", false, "0098/01/01", true},
    };
    for (const DateCase &c : cases)
        EXPECT_EQ(readDate(c), QString::fromUtf8(c.expected)) << c.year << "/" << c.month << "/" << c.day;
    // A year longer than 64 bits still gets its leap-year test before the length is refused.
    EXPECT_EQ(readDate({"400000000000000000000000", "2", "29", "", false, "year too long", false}),
              QStringLiteral("year too long"));
    // The last two digits, 01, are not divisible by 4, so 29 February is refused before the length
    // is looked at. The year above ends in zeros and is divisible by 400, so it passes the day
    // check and fails on length instead.
    EXPECT_EQ(readDate({"400000000000000000000001", "2", "29", "", false, "day too high", false}),
              QStringLiteral("day too high"));
}

TEST(ImportDateParser, SeparatorDashRefusesTheMinusSign)
{
    // The same date is accepted in the first test, where dash is off. With "-" as separator a
    // leading minus cannot be told from one.
    EXPECT_EQ(readDate({"-44", "3", "15", "", false, "- bc sign for - sep", false}, {true}),
              QStringLiteral("- bc sign for - sep"));
}

TEST(ImportDateParser, TwoDigitYears)
{
    // twoDigit 0 splits the years between 19yy and 20yy, while 1 puts "98" in 2098. A single digit
    // counts as a short year too, so "7" is 2007.
    const struct {
        const char *year;
        int twoDigit;
        const char *expected;
        bool ok;
    } cases[] = {
        {"98", 0, "1998/01/01", true}, {"10", 0, "1910/01/01", true}, {"09", 0, "2009/01/01", true},
        {"7", 0, "2007/01/01", true},  {"98", 1, "2098/01/01", true}, {"1998", 0, " > 2 digits", false},
        {"-44", 0, "bc in 2 digit year", false}, // a BC mark cannot be kept in a 19yy/20yy year
    };
    for (const auto &c : cases) {
        EXPECT_EQ(readDate({c.year, "1", "1", "", false, "", c.ok}, {false, true, c.twoDigit}),
                  QString::fromLatin1(c.expected))
            << c.year;
    }
    // 29 February of "00" is 2000, a leap year.
    EXPECT_EQ(readDate({"00", "2", "29", "", false, "", true}, {false, true, 0}), QStringLiteral("2000/02/29"));
}

TEST(ImportDateParser, TimesOnEachClock)
{
    // Clock 0 counts 0 to 23 and ignores an am or pm marker, so "10:30 pm" stays 10:30. Clock 1 is
    // the 12-hour clock where 12 stands for hour 0: "12:00" alone gives 00:00 and "12:30 pm" gives
    // 0 + 12, so 12:30. Clock 2 has no hour 12 and refuses "12:00 am". The message for clock 1 has
    // two spaces after "h:", the others one. The eleven-digit hour is more than 32 bits hold and
    // must still be refused as too high.
    const struct {
        const char *time;
        int clock;
        const char *expected;
        bool ok;
    } cases[] = {
        {"12:00 am", 1, "00:00:00", true},  {"12:30 pm", 1, "12:30:00", true}, {"1:05 p.m.", 1, "13:05:00", true},
        {"0:15 pm", 1, "12:15:00", true},   {"13:00", 1, "h:  too high", false}, {"12:00", 1, "00:00:00", true},
        {"11:59 pm", 2, "23:59:00", true},  {"12:00 am", 2, "h: too high", false},
        {"23:59:59", 0, "23:59:59", true},  {"24:00", 0, "h: too high", false}, {"10:60", 0, "m:s too high", false},
        {"7", 0, "07:00:00", true},         {"10:30 pm", 0, "10:30:00", true},  {"10:30pm", 0, "10:30:00", true},
        {"-5:00", 0, "invalid time", false}, {"10:-1", 0, "invalid time", false},
        {"99999999999:00", 0, "h: too high", false},
    };
    for (const auto &c : cases) {
        // doTime overwrites its argument with the time or the message, so each case needs its own
        // copy.
        QString t = QString::fromLatin1(c.time);
        EXPECT_EQ(ImportDateParser::doTime(t, c.clock), c.ok) << c.time;
        EXPECT_EQ(t, QString::fromLatin1(c.expected)) << c.time << " clock " << c.clock;
    }
}
