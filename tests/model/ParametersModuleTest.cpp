/*
 * Checks the arithmetic between date texts of the form "year,month,day,hour,minute,second" and
 * counts of seconds, in both directions. Expected values come from hand-written tables, from a
 * small calendar kept in this file, and from comparing two ways of reading the same date:
 * getSecondsExact, which returns false for text it does not take, and getSecondsExtended.
 * GetSeconds is the entry the tables exercise. The random tests seed their generators with fixed
 * numbers. Several conversions also leave a code in App::theErrorMethod, and a count that cannot
 * be converted gives "error" and a message recorded by ScriptedDialogs.
 */
#include "app/App.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Exceptions.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace ParametersModule;

namespace {

// Builds the count from its decimal text, so an entry such as "63071999.6" is not rounded to a
// double on the way in.
ExtFloat num(const char *text)
{
    return ExtFloat(QString::fromLatin1(text));
}

// Turns a count into text for comparing, so a failed expectation prints the two counts as decimal
// digits.
std::string str(const ExtFloat &v)
{
    return v.ToString().toStdString();
}

} // namespace

TEST(TimeConstants, HoldTheUnitLengthsAndCalendarNumbers)
{
    // Both calls come before the first expectation because the constants are globals; the test
    // then does not depend on what an earlier test left in them.
    initTimeConstants();
    resetDateConstants();
    EXPECT_EQ(str(secondsPerHour), "3600");
    EXPECT_EQ(str(secondsPerDay), "86400");
    EXPECT_EQ(str(secondsPerYear), "31536000");
    // Four years hold one leap day: 4 * 31536000 + 86400 = 126230400.
    EXPECT_EQ(secondsper4years, ExtFloat(4) * secondsPerYear + secondsPerDay);
    EXPECT_EQ(str(secondsper4years), "126230400");
    EXPECT_EQ(str(secondspermonth), "2592000");
    // The units start at element 1 of the global lists, so element i is compared with entry i - 1
    // here. Elements 7 to 10 are not looked at.
    const char *lengths[] = {"31536000", "2592000", "86400", "3600", "60", "1"};
    const char *names[] = {"years", "months", "days", "hours", "min.", "sec."};
    ASSERT_EQ(secondsperconstant.size(), 11u);
    ASSERT_EQ(secondsperconstantstr.size(), 11u);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(str(secondsperconstant[i]), lengths[i - 1]) << i;
        EXPECT_EQ(secondsperconstantstr[i], QString::fromLatin1(names[i - 1])) << i;
    }
    EXPECT_TRUE(secondsperconstantstr[0].isEmpty());
    // The factor takes degrees to radians: 180 times it is pi, and 90 times it is half of pi.
    EXPECT_DOUBLE_EQ(RadToDeg * 180, M_PI);
    EXPECT_DOUBLE_EQ(90 * RadToDeg, M_PI / 2);
    EXPECT_EQ(str(zeroXF), "0");
    EXPECT_EQ(str(oneXF), "1");
    EXPECT_EQ(str(tenX), "10");

    // Days of a common year that lie before each month, indexed by month number: March is 31 + 28
    // = 59. Element 0 equals element 1, so a date with month 0 counts as if it were in January.
    // The leap day is not in this table.
    const int before[] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    ASSERT_EQ(daysOfMonths.size(), 13u);
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(daysOfMonths[m], ExtFloat(before[m])) << m;
    const std::pair<const ExtFloat *, const char *> small[] = {{&sixtyX, "60"},      {&three, "3"},
                                                               {&fourX, "4"},        {&twentythree, "23"},
                                                               {&fiftynine, "59"},   {&threesixfive, "365"},
                                                               {&y400hold, "400"}};
    for (const auto &[value, text] : small)
        EXPECT_EQ(str(*value), text);
}

TEST(TimeConstants, ResetEmptiesTheExtent)
{
    // The two texts are filled first, so the test shows that the reset empties them and not merely
    // that they began empty.
    TLStart = QStringLiteral("2000,01,01,00,00,00");
    TLEnd = QStringLiteral("2001,01,01,00,00,00");
    resetDateConstants();
    EXPECT_TRUE(TLStart.isEmpty());
    EXPECT_TRUE(TLEnd.isEmpty());
}

TEST(GetSeconds, CountsFromTheDayBeforeYearZero)
{
    // The day number is counted whole, so 1 January of year 0 is one day, 86400, and day 0 is 0.
    // Years before 0 are counted back from their own end: the last second of year -1 is 0, and its
    // first is 1 - 365 * 86400 = -31535999. A time of day adds on top: 12:30:45 is 45045 seconds,
    // which takes 63885715200 to 63885760245.
    const std::pair<const char *, const char *> cases[] = {
        {"0,01,01,00,00,00", "86400"},
        {"-1,12,31,23,59,59", "0"},
        {"-1,01,01,00,00,00", "-31535999"},
        {"-2,12,31,23,59,59", "-31536000"},
        {"0,00,00,00,00,00", "0"}, // month 0 counts like January, day 0 is the day before the first
        {"0,01,00,00,00,00", "0"},
        {"-0,01,01,00,00,00", "86400"},
        {"2024,06,15,12,30,45", "63885760245"},
        {"2004,02,29,00,00,00", "63245318400"},
        {"2004,03,01,00,00,00", "63245404800"},
        {"1900,02,28,00,00,00", "59963328000"},
        {"1900,03,01,00,00,00", "59963414400"}, // 1900 has no leap day
        {"2003,12,31,00,00,00", "63240134400"},
        {"2004,01,01,00,00,00", "63240220800"},
        {"2004,12,31,00,00,00", "63271756800"},
        {"2005,01,01,00,00,00", "63271843200"},
        {"1999,12,30,00,00,00", "63113817600"},
        {"1999,12,31,00,00,00", "63113904000"},
        {"2000,01,01,00,00,00", "63113990400"},
        // one-digit fields, leading zeros, missing fields
        {"2024,6,15,12,30,45", "63885760245"},
        {"002024,06,015,12,30,045", "63885760245"},
        {"2024,06,15", "63885715200"},
        {"", "0"},
        // fractions of a day, hour, minute and second
        {"0,01,01,00,00,30.5", "86430.5"},
        {"0,01,01.5,00,00,00", "129600"},
        {"0,01,01,00,01.5,00", "86490"},
    };
    for (const auto &[date, seconds] : cases)
        EXPECT_EQ(str(GetSeconds(QString::fromLatin1(date))), seconds) << date;
}

TEST(GetSeconds, FieldsBeyondTheirRangesRunOn)
{
    // Surplus days, hours, minutes and seconds carry into the next field by plain addition. Day 31
    // of February 2003 is three days past the 28th and so equals 3 March; 90 seconds equal one
    // minute and 30 seconds.
    const std::pair<const char *, const char *> same[] = {
        {"2003,02,31,00,00,00", "2003,03,03,00,00,00"},
        {"2003,03,01,24,00,00", "2003,03,02,00,00,00"},
        {"2003,03,01,00,60,00", "2003,03,01,01,00,00"},
        {"2003,03,01,00,00,90", "2003,03,01,00,01,30"},
    };
    for (const auto &[a, b] : same)
        EXPECT_EQ(GetSeconds(QString::fromLatin1(a)), GetSeconds(QString::fromLatin1(b))) << a;
    // A full Gregorian cycle has 400 * 365 + 97 = 146097 days, and 146097 * 86400 = 12622780800.
    EXPECT_EQ(str(GetSeconds(QStringLiteral("400,01,01,00,00,00")) - GetSeconds(QStringLiteral("0,01,01,00,00,00"))),
              "12622780800");
}

TEST(GetSeconds, RefusesAMonthOutsideTheYear)
{
    // The month picks an entry of a table of days, so unlike the other fields it cannot run on.
    // The entry of eleven digits is too large for a 32-bit integer and must be refused too, not
    // cut down to some valid month.
    for (const char *date : {"2000,13,01,00,00,00", "2000,-1,01,00,00,00", "2000,99999999999,01,00,00,00",
                             "2000,123,01,00,00,00"})
        EXPECT_THROW(GetSeconds(QString::fromLatin1(date)), OutOfBoundsException) << date;
}

TEST(GetSeconds, LongYearsStayExact)
{
    // These counts have 28 digits, far more than a double or a 64-bit integer can carry. The first
    // is 10^20 / 400 cycles of 12622780800 seconds plus the one day at the start; the second
    // differs from it by a single second, which must not be lost.
    const std::pair<const char *, const char *> cases[] = {
        {"100000000000000000000,01,01,00,00,00", "3155695200000000000000086400"},
        {"100000000000000000000,01,01,00,00,01", "3155695200000000000000086401"},
        {"-100000000000000000000,12,31,23,59,59", "-3153599999999999999968464000"},
    };
    for (const auto &[date, seconds] : cases)
        EXPECT_EQ(str(GetSeconds(QString::fromLatin1(date))), seconds) << date;
}

namespace {

// A calendar written out independently of the program: Gregorian from year 0
// on, 365-day years before it.
struct CalendarDay {
    long long year;
    int month;
    int day;
};

bool gregorianLeap(long long y)
{
    // The test for y >= 0 is needed because -4 % 4 is also 0 in C++, which would make year -4 a
    // leap year.
    return y >= 0 && y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int monthLength(long long y, int m)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && gregorianLeap(y) ? 29 : lengths[m - 1];
}

CalendarDay nextDay(CalendarDay d)
{
    if (d.day < monthLength(d.year, d.month))
        return {d.year, d.month, d.day + 1};
    if (d.month < 12)
        return {d.year, d.month + 1, 1};
    // Year 0 exists in this calendar, so 31 December of year -1 is followed by 1 January of year
    // 0.
    return {d.year + 1, 1, 1};
}

QString dateText(const CalendarDay &d, int hour, int minute, int second)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(d.year)
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

// Years spread over +-10^15, with many at and around century and 400-year
// boundaries and near year 0, where leap-day counting goes wrong first.
long long randomYear(std::mt19937_64 &rng)
{
    // At 10^15 years the seconds pass 3 * 10^22, beyond a 64-bit integer, so these draws also
    // exercise the wide arithmetic.
    std::uniform_int_distribution<long long> anyYear(-1'000'000'000'000'000LL, 1'000'000'000'000'000LL);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> offset(-2, 2);
    switch (kind(rng)) {
    case 0:
        return anyYear(rng);
    case 1:
        // Integer division cuts toward zero to a multiple of 400, and the offset then moves up to
        // two years to either side: 1999 gives 1600, then 1598 to 1602.
        return anyYear(rng) / 400 * 400 + offset(rng);
    case 2:
        return anyYear(rng) / 100 * 100 + offset(rng);
    default:
        return std::uniform_int_distribution<long long>(-2000, 2500)(rng);
    }
}

CalendarDay randomDay(std::mt19937_64 &rng)
{
    // The year is drawn first, since the length of February depends on it.
    const long long year = randomYear(rng);
    // Month ends, and the end of February, are where a day count can slip.
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
    case 0:
        return {year, 12, 31};
    case 1:
        return {year, 2, monthLength(year, 2)};
    // Draws 2 and 3 both land here, so about half of the days are ordinary ones. The month must be
    // known before the day, which is drawn from 1 to that month's length and therefore is a real
    // date.
    default: {
        const int month = std::uniform_int_distribution<int>(1, 12)(rng);
        return {year, month, std::uniform_int_distribution<int>(1, monthLength(year, month))(rng)};
    }
    }
}

} // namespace

TEST(GetSeconds, ConsecutiveDaysAreOneDayApart)
{
    // The fixed seed makes a failure repeat with the same standard library. The generator's
    // numbers are fixed by the C++ standard, but the distributions may turn them into other dates
    // elsewhere.
    std::mt19937_64 rng(20240615);
    std::uniform_int_distribution<int> hour(0, 23), sixty(0, 59);
    for (int i = 0; i < 20000; ++i) {
        const CalendarDay today = randomDay(rng);
        const CalendarDay tomorrow = nextDay(today);
        // Across this border the same time of day is not 86400 seconds apart: midnight gives
        // -86399 on the one day and 86400 on the next, a step of 172799. The next test pins these
        // values down.
        if (today.year == -1 && tomorrow.year == 0)
            continue; // the zero point sits between these two days
        const int h = hour(rng), m = sixty(rng), s = sixty(rng);
        const QString a = dateText(today, h, m, s);
        const QString b = dateText(tomorrow, h, m, s);
        // Both readers are checked for the step by themselves. A shared mistake about leap days
        // would not show if they were only compared with each other.
        ExtFloat exactA, exactB;
        ASSERT_TRUE(getSecondsExact(a, exactA)) << a.toStdString();
        ASSERT_TRUE(getSecondsExact(b, exactB)) << b.toStdString();
        ASSERT_EQ(str(exactB - exactA), "86400") << a.toStdString() << " -> " << b.toStdString();
        ASSERT_EQ(str(getSecondsExtended(b) - getSecondsExtended(a)), "86400")
            << a.toStdString() << " -> " << b.toStdString();
    }
}

TEST(GetSeconds, YearZeroBeginsOneDayAfterTheZeroPoint)
{
    EXPECT_EQ(str(GetSeconds(QStringLiteral("-1,12,31,00,00,00"))), "-86399");
    EXPECT_EQ(str(GetSeconds(QStringLiteral("-1,12,31,23,59,59"))), "0");
    EXPECT_EQ(str(GetSeconds(QStringLiteral("0,01,01,00,00,00"))), "86400");
}

TEST(GetSeconds, ExactAndExtendedWaysAgree)
{
    std::mt19937_64 rng(7);
    // Days up to 40 and times up to 70 go past their fields on purpose, so the carrying is
    // compared as well. Month 0 is included, but 13 is not, because the exact way does not take
    // it. A year of 20 digits needs about 92 binary digits of seconds, which still leaves both
    // ways without rounding.
    std::uniform_int_distribution<int> digits(1, 20), digit(0, 9), month(0, 12), day(0, 40), small(0, 70);
    for (int i = 0; i < 20000; ++i) {
        QString year = rng() % 2 ? QStringLiteral("-") : QString();
        for (int n = digits(rng); n > 0; --n)
            year += QChar(u'0' + digit(rng));
        // The fields after the month are not padded, so texts with one-digit and two-digit fields
        // are mixed.
        const QString date = QStringLiteral("%1,%2,%3,%4,%5,%6")
                                 .arg(year)
                                 .arg(month(rng), 2, 10, QLatin1Char('0'))
                                 .arg(day(rng))
                                 .arg(small(rng))
                                 .arg(small(rng))
                                 .arg(small(rng));
        ExtFloat exact;
        ASSERT_TRUE(getSecondsExact(date, exact)) << date.toStdString();
        ASSERT_EQ(str(exact), str(getSecondsExtended(date))) << date.toStdString();
    }
}

// The usual form "YYYY,MM,DD,HH,MM,SS" is read on a way of its own; with a
// year of five digits the same date takes the general one.
TEST(GetSeconds, TheUsualFormCountsAsAnyOther)
{
    std::mt19937_64 rng(19);
    std::uniform_int_distribution<int> year(0, 9999), month(0, 12), day(0, 31), hour(0, 23), sixty(0, 59);
    for (int i = 0; i < 20000; ++i) {
        // The first three rounds force the years 0, 4000 and 8000, which are leap years at
        // multiples of 400 and would seldom be drawn.
        const QString date = QStringLiteral("%1,%2,%3,%4,%5,%6")
                                 .arg(i < 3 ? i * 4000 : year(rng), 4, 10, QLatin1Char('0'))
                                 .arg(month(rng), 2, 10, QLatin1Char('0'))
                                 .arg(day(rng), 2, 10, QLatin1Char('0'))
                                 .arg(hour(rng), 2, 10, QLatin1Char('0'))
                                 .arg(sixty(rng), 2, 10, QLatin1Char('0'))
                                 .arg(sixty(rng), 2, 10, QLatin1Char('0'));
        ExtFloat usual, general;
        ASSERT_TRUE(getSecondsExact(date, usual)) << date.toStdString();
        // The extra zero leaves the value of the year unchanged but makes the text one character
        // longer, which steers it away from the usual form.
        ASSERT_TRUE(getSecondsExact(u'0' + date, general)) << date.toStdString();
        ASSERT_EQ(str(usual), str(general)) << date.toStdString();
        ASSERT_EQ(str(usual), str(getSecondsExtended(date))) << date.toStdString();
    }
    // Of the same length but not of the form: left to the general way.
    ExtFloat seconds;
    for (const char *odd : {"2000,13,01,00,00,00", "2000;01,01,00,00,00", "2000,01,01,00,00,0x"})
        EXPECT_FALSE(getSecondsExact(QString::fromLatin1(odd), seconds)) << odd;
    // This text also has 19 characters, but a minus sign stands where the first digit would be.
    // The exact way must still take it, so the usual form has to be told by its characters and not
    // by its length alone.
    ASSERT_TRUE(getSecondsExact(QStringLiteral("-200,01,01,00,00,00"), seconds));
    EXPECT_EQ(str(seconds), str(getSecondsExtended(QStringLiteral("-200,01,01,00,00,00"))));
}

TEST(GetSeconds, ExactWayRoundsOnlyOnceBeyondThePrecision)
{
    // A 25-digit year needs 105 binary digits of seconds: the exact way gives
    // the true count rounded once, the extended way stays within a few units
    // of the last place.
    const QString date = QStringLiteral("1234567890123456789012345,01,01,00,00,00");
    ExtFloat exact;
    ASSERT_TRUE(getSecondsExact(date, exact));
    // The true count is held as a whole number first and becomes an ExtFloat in one conversion, so
    // it is rounded exactly once, as the exact way promises.
    const ExtFloat truth(ExtInteger(QStringLiteral("38959199649367199964936698688000")));
    EXPECT_TRUE(exact == truth) << str(exact - truth);
    const ExtFloat off = getSecondsExtended(date) - truth;
    EXPECT_TRUE(Abs(off) <= ExtFloat(16)) << str(off);
}

TEST(GetSeconds, ExactWayLeavesFractionsAndOddTextToTheExtendedWay)
{
    ExtFloat seconds;
    // False means only that the exact way does not take the text. The caller then has to use the
    // other way: the two expectations below get the ordinary count for a leading space and a month
    // of three digits, while month 13 ends in an exception from GetSeconds.
    for (const char *date : {"0,01,01,00,00,30.5", " 2000,01,01,00,00,00", "2000,01,01,00,00,1e3", "-,01,01,00,00,00",
                             "+2000,01,01,00,00,00", "2000,001,01,00,00,00", "2000,13,01,00,00,00"})
        EXPECT_FALSE(getSecondsExact(QString::fromLatin1(date), seconds)) << date;
    EXPECT_EQ(str(GetSeconds(QStringLiteral(" 2000,01,01,00,00,00"))), "63113990400");
    EXPECT_EQ(str(GetSeconds(QStringLiteral("2000,001,01,00,00,00"))), "63113990400");
}

TEST(LeapYears, GregorianFromYearZeroNoneBefore)
{
    // Year 0 is a leap year, but -4 and -400 are not. The long years lie beyond 64 bits: 10^20
    // divides by 400, while 10^20 + 100 leaves a remainder of 100 and is a common century year.
    const std::pair<const char *, bool> cases[] = {
        {"0", true},     {"4", true},     {"400", true},   {"2000", true},  {"2024", true},
        {"1900", false}, {"2001", false}, {"2100", false}, {"-4", false},   {"-400", false},
        {"100000000000000000000", true},  {"100000000000000000100", false}, {"100000000000000000004", true},
    };
    for (const auto &[year, leap] : cases) {
        // The rule is implemented twice, for whole numbers and for ExtFloat, and the two must give
        // the same answers.
        EXPECT_EQ(RecordsModule::IsItLeapYear(ExtInteger(QString::fromLatin1(year))), leap) << year;
        EXPECT_EQ(RecordsModule::isitleapyear(ExtFloat(QString::fromLatin1(year))), leap) << year;
    }
}

TEST(DateFieldText, TwoDigitFormsOfPopupsAndTimes)
{
    // Only a text of exactly one character gets a zero in front. "-5" has two characters and stays
    // as it is, as does an empty text.
    const std::pair<const char *, const char *> zeros[] = {{"7", "07"}, {"", ""}, {"12", "12"}, {"-5", "-5"},
                                                           {"0", "00"}, {"123", "123"}};
    for (const auto &[in, out] : zeros)
        EXPECT_EQ(RecordsModule::addzero(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;

    // The argument is an index from 0, so the text is one higher: index 8 gives "09". Index -1
    // gives "00", the month or day that a date text uses for none.
    const std::pair<int, const char *> monthOrDay[] = {{-1, "00"}, {0, "01"}, {8, "09"}, {11, "12"}, {30, "31"}};
    for (const auto &[index, text] : monthOrDay)
        EXPECT_EQ(GetMonthOrDay(index), QString::fromLatin1(text)) << index;
    EXPECT_EQ(App::theErrorMethod, "P5");

    // Here the argument is the value itself, so 5 gives "05" without the step of one that months
    // and days need; -1 and 0 both give "00".
    const std::pair<int, const char *> times[] = {{-1, "00"}, {0, "00"}, {5, "05"}, {23, "23"}, {59, "59"}};
    for (const auto &[value, text] : times)
        EXPECT_EQ(GetTime(value), QString::fromLatin1(text)) << value;
    EXPECT_EQ(App::theErrorMethod, "P9");
}

TEST(SecondsToDateString, GivesWholeYearsMonthsAndDaysCountedFromZero)
{
    // The fields tell how many whole years, months and days have passed, so they start at 0 and
    // not at 1: 3456000 seconds are 40 days, one month of 31 and 9 days. Years go in blocks of
    // 1461 days. For 63885760245 that is 739418 days, or 506 blocks (2024 years) and 152 days,
    // exactly five months of a leap year. Negative counts are taken down to the whole day below,
    // so -1 is the last second of its day.
    const std::pair<const char *, const char *> cases[] = {
        {"0", "0,00,00,00,00,00"},
        {"100", "0,00,00,00,01,40"},
        {"86400", "0,00,01,00,00,00"},
        {"3456000", "0,01,09,00,00,00"},
        {"2678399", "0,00,30,23,59,59"},
        {"2678400", "0,01,00,00,00,00"},
        {"28857600", "0,10,29,00,00,00"}, // year 0 is a leap year
        {"31535999", "0,11,29,23,59,59"},
        {"31536000", "1,00,00,00,00,00"},
        {"31622400", "1,00,01,00,00,00"},
        {"126144000", "4,00,00,00,00,00"},
        {"126230400", "4,00,00,00,00,00"}, // the block's 1,461st day reads as day 0 of the next
        {"126230399", "4,00,00,23,59,59"},
        {"63885760245", "2024,05,00,12,30,45"},
        {"-1", "0,00,00,23,59,59"},
        {"-86400", "0,00,00,00,00,00"},
        {"-86401", "-1,11,30,23,59,59"},
        // the last fraction of a second of a month or a year stays in it
        {"2678399.7", "0,00,30,23,59,59"},
        {"63071999.6", "1,11,30,23,59,59"},
        {"31535999.6", "0,11,29,23,59,59"},
        {"5097599.5", "0,01,27,23,59,59"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(SecondsToDateString(num(seconds)), QString::fromLatin1(text)) << seconds;
    // A third has no finite decimal form, so this count is built by division. It lies just past
    // 730 days, two years of 365, and the fraction must not disturb the fields.
    EXPECT_EQ(SecondsToDateString(ExtFloat(63072000) + ExtFloat(1) / ExtFloat(3)), "2,00,00,00,00,00");
    EXPECT_EQ(App::theErrorMethod, "P10");
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST(SecondsToDateString, WholeSecondsWithinTheFirstMonthConvertBack)
{
    // The way back holds only up to 2678399, the last second of the 31st day. One second more
    // gives "0,01,00,00,00,00", and GetSeconds reads month 1 as January and returns 0.
    for (long long s : {0LL, 1LL, 59LL, 86399LL, 86400LL, 1000000LL, 2678399LL})
        EXPECT_EQ(GetSeconds(SecondsToDateString(ExtFloat(s))), ExtFloat(s)) << s;
    EXPECT_EQ(SecondsToDateString(GetSeconds(QStringLiteral("0,01,01,00,00,00"))), "0,00,01,00,00,00");
}

TEST(SecondsToDateString, AnInfiniteCountIsLostWithAMessage)
{
    // The quotient is infinite, so no date can be given; the caller gets the text "error" instead
    // of an exception.
    EXPECT_EQ(SecondsToDateString(ExtFloat(1) / ExtFloat(0)), "error");
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "oops!  Lost that click, try again.");
}

// GetSeconds read backwards: every real date of every era (leap days, the
// ends of years, years of any length) comes back as it was, and any count
// of seconds, on either side of year 0, lands on the date at or before it.
TEST(DateOfSeconds, ReadsGetSecondsBackEverywhere)
{
    const char *const dates[] = {
        "2026,01,01,00,00,00", "2000,02,29,23,59,59", "1900,03,01,00,00,00", "0,01,01,00,00,00",
        "0,02,29,12,00,00",    "0,12,31,23,59,59",    "-1,12,31,23,59,59",   "-1,01,01,00,00,00",
        "-5,03,01,00,00,00",   "-400,02,28,06,30,00", "99999999999999999999,12,31,23,59,59",
        "-99999999999999999999,01,01,00,00,00",
    };
    for (const char *date : dates)
        EXPECT_EQ(DateOfSeconds(GetSeconds(QString::fromLatin1(date))), QString::fromLatin1(date));
    // Counts from 1 to 86399 fall between the last second of year -1 (0) and the start of year 0
    // (86400). They are written as day 0 of January.
    EXPECT_EQ(DateOfSeconds(ExtFloat(3600)), "0,01,00,01,00,00") << "the day before 1 January of year 0";

    std::mt19937_64 rng(11);
    std::uniform_int_distribution<long long> span(-4000000000000LL, 4000000000000LL);
    for (int i = 0; i < 20000; ++i) {
        // Two draws out of three are stretched by 1000003, from about 127000 years to more than
        // 10^11. The added half second gives every count a fraction that has to be cut off.
        const ExtFloat seconds = ExtFloat(span(rng)) * ExtFloat(i % 3 == 0 ? 1 : 1000003) + ExtFloat(0.5);
        const QString date = DateOfSeconds(seconds);
        // Day 0 of January in year 0 is let through separately, since it is a valid answer here
        // without being a day of the calendar.
        ASSERT_TRUE(RecordsModule::CheckDates(date) || date.startsWith(QLatin1String("0,01,00,"))) << date.toStdString();
        // Floor rounds toward the earlier second on both sides of zero: -0.5 must come back as -1,
        // not 0.
        ASSERT_EQ(str(GetSeconds(date)), str(Floor(seconds))) << date.toStdString();
    }
}

TEST(DateOfSeconds, ANumberThatIsNoCountIsLostWithAMessage)
{
    EXPECT_EQ(DateOfSeconds(ExtFloat(-1) / ExtFloat(0)), "error");
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "oops!  Lost that click, try again.");
}

TEST(DaysForDate, DayOfYearAndDaysLeft)
{
    // The result is the day of the year, a comma and the days left. For 1 March 2000 that is 31 +
    // 29 + 1 = 61 and 366 - 61 = 305; in 1900 it is 60 and 365 - 60 = 305. Year -4 counts as a
    // common year. Month 13 gives 365 + 1 = 366 and so -1 days left.
    const std::pair<const char *, const char *> cases[] = {
        {"2000,03,01", "61,305"},          {"2001,01,01", "1,364"},  {"2001,12,31", "365,0"},
        {"2000,02,29", "60,306"},          {"2000,12,31", "366,0"},  {"1900,03,01", "60,305"},
        {"-4,03,01,00,00,00", "60,305"},   {"0,00,00", "0,366"},
        {"2001,13,01", "366,-1"}, // a month past December counts the whole year before it
    };
    for (const auto &[date, text] : cases)
        EXPECT_EQ(getdaysfordate(QString::fromLatin1(date)), QString::fromLatin1(text)) << date;
}
