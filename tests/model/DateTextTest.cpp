/*
 * Pins down how free text becomes a date: ParseForeignMonths rewrites the text in place,
 * ParseEndFill trims it, ParseDate reads it, and parseYear recovers the year as the text writes
 * it. R_quick is a separate path for short numeric entries. These functions lean on global
 * matchers and flags, so the fixture builds fresh matchers before each test and restores the two
 * parsing flags around it. The present is fixed too, because the century of a two-digit year
 * depends on it.
 */
#include "TestSupport.h"
#include "app/App.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dateText.h"

#include <gtest/gtest.h>

#include <climits>

using namespace RecordsModule;

namespace {

// The date matchers as start-up leaves them, in a present of 2026.
class DateText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The year matters to the expected values: in 2026 the text 3/4/26 means 2026 but 3/4/27
        // means 1927. Moving this date shifts that boundary.
        Date::setNowForTests(Date(2026, 12, 13, 14, 5, 9));
        // The objects must exist before InitializeR_months runs, since it throws
        // NilObjectException when it meets an empty slot.
        for (int i = 0; i <= 12; ++i) {
            R_months[i] = std::make_shared<RegEx>();
            R_english[i] = std::make_shared<RegEx>();
        }
        for (auto *m : {&rx, &r_xs, &rxMON, &R_X, &r_x1, &rchop, &Rquick, &rquickT})
            *m = std::make_shared<RegEx>();
        InitializeR_months();
        QStringList dates;
        // One alternative per year length from 1 to 11 digits. All but the longest demand a blank
        // after the year, so a shorter alternative cannot stop inside a longer number. The
        // 11-digit one has no such end, which is why 1/2/123456789012 still counts as a date and
        // its year ends up at INT_MAX.
        for (int k = 1; k <= 11; ++k)
            dates << R"(\d\d?[/]\d\d?[/][ ]*)" + QString(R"(\d)").repeated(k) + (k < 11 ? " " : "");
        Rquick->SearchPattern = dates.join('|');
        // The second colon and the seconds are optional, but the closing blank is part of the
        // match.
        rquickT->SearchPattern = R"((\d\d?[:]\d\d?[:]?\d{0,2}) )";
        parse_checkForeign = true;
        parse_abbSeting = true;
    }
    void TearDown() override
    {
        // The clock override and both flags are global and would otherwise carry over into tests
        // that do not use this fixture.
        Date::setNowForTests(std::nullopt);
        parse_checkForeign = true;
        parse_abbSeting = true;
    }
};

struct NormaliseCase {
    const char *text;
    bool foreign;
    // Goes into parse_abbSeting. When false, numeric dates are read day first and rewritten month
    // first with slashes, so 05-06-1944 turns into 06/05/1944.
    bool monthFirst;
    const char *expected;
};

struct YearCase {
    const char *year;
    const char *text;
    const char *expected;
    bool bc;
    // Expected is_abbrev: true where the year was taken from a numeric date with a two-digit year,
    // such as 3/4/08, and false for Mar 4 08.
    bool abbrev;
};

struct QuickCase {
    // Order of the date fields: m for month first, d for day first, y or Y for year first. Any
    // other letter in the table reads no date.
    const char *order;
    const char *text;
    int year, month, day, hour, minute, second;
    bool bc, dateFound, timeFound;
};

// No row expects -7 as a parsed value, so finding it afterwards shows that the call left that
// argument alone.
constexpr int kUntouched = -7;

} // namespace

TEST_F(DateText, NormalisedTextsWithTheirBlanks)
{
    const NormaliseCase cases[] = {
        {"Le 14 juillet 1789", true, true, " 14 Jul 1789 "},
        // without foreign names "juillet" is a word like any other, and the
        // day between two removed words goes with them
        {"Le 14 juillet 1789", false, true, " 1789 "},
        {"July 4th, 1776", true, true, "Jul 4 1776 "},
        {"March 15, 44 B.C.", true, true, "Mar 15 44 BC "},
        {"Sunday,\tMarch\n3rd 1901", true, true, " Mar 3 1901 "},
        {"Today is the 5th of May 1998 at noon", true, true, " 5 May 1998 noon "},
        {"1 janvier 2000 AD", true, true, "1 Jan 2000 AD "},
        {"1 AD 2000", true, true, "1 2000 "},
        {"C 12 1900", true, true, "C 12 1900 "},
        {"", true, true, " "},
        // letter case is ignored for accented letters too
        {"14 FÉVRIER 1900", true, true, "14 Feb 1900 "},
        {"3 märz 1850", true, true, "3 Mar 1850 "},
        {"Kesäkuu 5 1990", true, true, "Jun 5 1990 "},
        {"14 FÉVRIER 1900", false, true, "14 1900 "},
        // a word that starts like a month but runs on goes
        {"5 Marching 1900", true, true, "5 1900 "},
        // day first: day and month of a numeric date change places
        {"14.7.1789", true, false, " 7/14/1789 "},
        {"05-06-1944 at 6:30", true, false, " 06/05/1944 6:30 "},
        {"14.7.1789", true, true, "14.7.1789 "},
        {"05-06-1944 at 6:30", true, true, "05-06-1944 6:30 "},
        {"Dec 25, 2008 10:30 PM went on", true, true, "Dec 25 2008 10:30Pm on "},
    };
    for (const auto &c : cases) {
        parse_checkForeign = c.foreign;
        parse_abbSeting = c.monthFirst;
        // Decoded as UTF-8 because the table holds accented month names; read as Latin-1, each
        // accented letter would become two characters and the name would no longer match.
        QString text = QString::fromUtf8(c.text);
        ParseForeignMonths(text);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST_F(DateText, NormalisedTextReachesTheDateParser)
{
    // The half of the day stays with its time, in any of its spellings.
    const std::pair<const char *, const char *> cases[] = {
        {"Le 14 juillet 1789", "1789-07-14 00:00:00"},
        {"the meeting on Dec 25, 2008 10:30 PM went on", "2008-12-25 22:30:00"},
        {"4 July 1776 12:30 a.m. in Philadelphia", "1776-07-04 00:30:00"},
        {"July 4, 1776 3:15:20pm", "1776-07-04 15:15:20"},
        {"July 4, 1776 3:15 P.M.", "1776-07-04 15:15:00"},
        {"July 4, 1776 3:15 amazing", "1776-07-04 03:15:00"},
    };
    for (const auto &[given, expected] : cases) {
        QString text = QString::fromUtf8(given);
        ParseForeignMonths(text);
        Date d;
        // Stops the whole test on failure, since the comparison below needs a date that was really
        // parsed. The half of the day is applied here: 10:30 PM gives 22:30 and 12:30 a.m. gives
        // 00:30.
        ASSERT_TRUE(ParseDate(ParseEndFill(text), d)) << given;
        EXPECT_EQ(d.SQLDateTime(), expected) << given;
    }
}

TEST_F(DateText, MissingMatcherIsANilObject)
{
    // Empties the July slot only. The next SetUp creates all matchers anew, so the gap does not
    // reach other tests.
    R_months[7].reset();
    EXPECT_THROW(InitializeR_months(), NilObjectException);
    QString text = "July 4";
    EXPECT_THROW(ParseForeignMonths(text), NilObjectException);
}

TEST_F(DateText, EndFillCutsAfterTheDate)
{
    // The length of the words before the date matters. "Dec" ends at character 27 and its year
    // survives as 800, while "Oct" ends at character 29 and AD 1066 is dropped, so rewording a row
    // can change its result.
    const std::pair<const char *, const char *> cases[] = {
        {"Coronation of a king 25 Dec AD 800 in Rome", "Coronation of a king 25 Dec 800"},
        {"Hastings was fought on 14 Oct AD 1066 by two armies", "Hastings was fought on 14 Oct"},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaa 12345 BC x y z", "aaaaaaaaaaaaaaaaaaaaaaaaaaa 12345 BC"},
        {"short text AD here", "short text AD here"},
        // an extension that runs to the end keeps its " AD "
        {"a long line of words about AD 1066", "a long line of words about AD 1066"},
        {"a long line of words about A.D. 1066 and so on", "a long line of words about 1066"},
        {"", ""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(ParseEndFill(text), expected) << text;
}

TEST_F(DateText, YearAsTheTextWritesIt)
{
    const YearCase cases[] = {
        {"1789", " 14 Jul 1789 ", "1789", false, false},
        {"2008", "3/4/08 ", "2008", false, true},
        {"1948", "3/4/48 ", "1948", false, true},
        {"2048", "3/4/48 ", "1948", false, true},
        {"2026", "3/4/26 ", "2026", false, true},
        {"1927", "3/4/27 ", "1927", false, true},
        {"2008", "3.4.08 ", "2008", false, true},
        {"2008", "Mar 4 08 ", "08", false, false},
        {"2008", "Mar 4 8 ", "08", false, false},
        {"1944", "Mar 15 44 BC ", "44", true, false},
        {"1944", "Mar 15 44bc ", "44", true, false},
        {"1944", "Mar 15 44 Bc ", "44", true, false},
        {"800", "Dec 25 800 ", "800", false, false},
        // a BC marker must follow a number, with at most one blank between
        {"1944", "Mar 15 44  BC ", "44", false, false},
        // the numeric date must give the parsed day on its own
        {"2008", "Mar 4 2008 3/5/08 ", "2008", false, false},
        {"123456", "Mar 4 7 ", "", false, false},
    };
    for (const auto &c : cases) {
        Date reference;
        ASSERT_TRUE(ParseDate(c.text, reference)) << c.text;
        // Both flags start out wrong on purpose, which proves that parseYear writes them on every
        // call, even when it returns an empty text.
        parseR_bcFlag = !c.bc;
        is_abbrev = !c.abbrev;
        // Cleared after ParseDate and before parseYear, so the last check sees only what parseYear
        // leaves there.
        App::theErrorWindow.clear();
        EXPECT_EQ(parseYear(c.year, c.text, reference), c.expected) << c.text;
        EXPECT_EQ(parseR_bcFlag, c.bc) << c.text;
        EXPECT_EQ(is_abbrev, c.abbrev) << c.text;
        EXPECT_EQ(App::theErrorWindow, "1m");
    }
}

TEST_F(DateText, YearPivotMovesWithThePresent)
{
    // Replaces the present set by SetUp. With 2050 as the present, 48 is no longer in the future
    // and stays 2048, whereas the table above expects 1948 for the same text.
    Date::setNowForTests(Date(2050, 1, 1));
    Date reference;
    ASSERT_TRUE(ParseDate("3/4/48 ", reference));
    EXPECT_EQ(reference.Year(), 2048);
    EXPECT_EQ(parseYear("2048", "3/4/48 ", reference), "2048");
}

// The match ignores case, accepts dots and is not bound to whole words: "Road AD 5" loses the end
// of "Road" and keeps its AD. Blanks around the removed letters stay.
TEST_F(DateText, FirstAdGoes)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1200 A.D.", "1200 "},
        {"ad 1200", " 1200"},
        {"Road AD 5", "Ro AD 5"},
        {"1200 BC", "1200 BC"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseendsfill1(text), expected) << text;
}

TEST_F(DateText, QuickEntry)
{
    const int U = kUntouched;
    // Years are taken literally, so 76 stays 76, and a zero day or month becomes 1. An hour of 25
    // is still written to the output while timeFound turns false, so the flag has to be consulted
    // before the time is used; 24:00 is accepted.
    const QuickCase cases[] = {
        {"m", "12/25/2008", 2008, 12, 25, U, U, U, false, true, false},
        {"m", "12-25-2008 10:30pm", 2008, 12, 25, 22, 30, 0, false, true, true},
        {"m", "3.4.44b", 44, 3, 4, U, U, U, true, true, false},
        {"m", "12/30/1999 12:05a", 1999, 12, 30, 0, 5, 0, false, true, true},
        {"m", "12/30/1999 12:05p", 1999, 12, 30, 12, 5, 0, false, true, true},
        {"m", "12/30/1999 25:00", 1999, 12, 30, 25, 0, 0, false, true, false},
        {"y", "2001/2/3 24:00", 2001, 2, 3, 24, 0, 0, false, true, true},
        {"y", "76/7/4", 76, 7, 4, U, U, U, false, true, false},
        {"y", "99999999999/7/4", INT_MAX, 7, 4, U, U, U, false, true, false},
        // a year of twelve digits is no year-first date
        {"y", "123456789012/7/4", U, U, U, U, U, U, true, false, false},
        {"Y", "99/12/31 23:59:59", 99, 12, 31, 23, 59, 59, false, true, true},
        {"d", "0/0/1999", 1999, 1, 1, U, U, U, false, true, false},
        {"d", "5/6/7", 7, 6, 5, U, U, U, false, true, false},
        // no date: year, month, day and bc keep what the caller put there
        {"m", "10:30", U, U, U, 10, 30, 0, true, false, true},
        {"m", "12/25/2008 7;30p", 2008, 12, 25, 19, 30, 0, false, true, true},
        {"m", "12/25/ 2008", 2008, 12, 25, U, U, U, false, true, false},
        {"m", "1/2/1234567890", 1234567890, 1, 2, U, U, U, false, true, false},
        {"m", "1/2/123456789012", INT_MAX, 1, 2, U, U, U, false, true, false},
        // an unknown order reads no date
        {"x", "12/25/2008", U, U, U, U, U, U, true, false, false},
        {"m", "nothing", U, U, U, U, U, U, true, false, false},
    };
    for (const auto &c : cases) {
        int year = U, month = U, day = U, hour = U, minute = U, second = U;
        // All start true, so a false result must come from the call. In rows without a date, bc
        // keeps this true, which says nothing about the text.
        bool bc = true, dateFound = true, timeFound = true;
        R_quick(c.order, c.text, year, month, day, hour, minute, second, bc, dateFound, timeFound);
        EXPECT_EQ(std::vector<int>({year, month, day, hour, minute, second}),
                  std::vector<int>({c.year, c.month, c.day, c.hour, c.minute, c.second}))
            << c.order << " " << c.text;
        EXPECT_EQ(std::vector<bool>({bc, dateFound, timeFound}), std::vector<bool>({c.bc, c.dateFound, c.timeFound}))
            << c.order << " " << c.text;
    }
    // Looks at the shared matchers after the calls; SetUp assigns only their patterns and leaves
    // this option alone.
    EXPECT_FALSE(Rquick->Options.Greedy);
    EXPECT_FALSE(rquickT->Options.Greedy);
}
