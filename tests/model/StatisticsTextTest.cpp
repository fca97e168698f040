/*
 * Checks the nine-line summary text that getstatistics builds for a timeline window chosen by its
 * index in RecordsModule::w_timeline. The fixture owns two windows, puts their addresses in that
 * global list, and fills in the fields the summary is read from: end points, the two time scales,
 * the level count and the axis unit. Tests then change a field and compare either the whole text
 * or single lines split at the carriage returns. The time and date constants are set up before the
 * first call.
 */
#include "model/ParametersModule_statistics.h"

#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Exceptions.h"
#include "timeline/NewTimelineW.h"

#include <gtest/gtest.h>

using ParametersModule::getstatistics;

namespace {

class StatisticsText : public ::testing::Test {
protected:
    NewTimelineW main;
    NewTimelineW sub;

    void SetUp() override
    {
        ParametersModule::initTimeConstants();
        ParametersModule::resetDateConstants();
        // The list holds plain pointers to the fixture's own members, so TearDown has to replace
        // them before those members are destroyed.
        RecordsModule::w_timeline = {&main, &sub};
        sub.index = 1;
        setUp(main, "2000,01,01,00,00,00", "2010,06,15,12,30,00", ExtFloat(90061.5), ExtFloat(31536000), 3, 1);
    }
    void TearDown() override { RecordsModule::w_timeline.assign(1, nullptr); }

    static void setUp(NewTimelineW &w, const char *start, const char *end, const ExtFloat &perPixel,
                      const ExtFloat &perDegree, int levels, int unit)
    {
        w.W_tlstart = QString::fromLatin1(start);
        w.W_tlend = QString::fromLatin1(end);
        w.z1SecondsPerPixel = perPixel;
        w.z1secondsPerDegree = perDegree;
        w.levelstodraw = levels;
        w.z1lineEndPointsAtNearest = unit;
    }

    // The text has no carriage return after its last line, so nine lines split into exactly nine
    // entries, numbered 0 to 8.
    static QStringList lines(int n) { return getstatistics(n).split(QChar(13)); }
};

} // namespace

TEST_F(StatisticsText, NineLinesEndedByCarriageReturnsExceptTheLast)
{
    // The spacing is part of the expectation: two blanks before "seconds" on the degree line and a
    // trailing blank on the length and breakdown lines. As a worked value, 90061.5 is 86400 + 3600
    // + 60 + 1.5, hence 1 day, 1 hour, 1 minute and 1.5 seconds.
    const QString expected = QStringLiteral("First record start = 2000, Jan 01 @ 00:00:00\r"
                                            "Last record  end  = 2010, Jun 15 @ 12:30:00\r"
                                            "Length  =  10 years, 05 months, 14 days, 12 hours, 30 min., 00 sec. \r"
                                            "TimePerPixel = 90,061.5 seconds (rounded)\r"
                                            "TimePerPixel = 0 years, 0 months, 1 days, 1 hours, 1 min., 1.5 sec. \r"
                                            "TimePerDegree(circle) = 31,536,000  seconds (rounded)\r"
                                            "TimePerDegree = 1 years, 0 months, 0 days, 0 hours, 0 min., 0 sec. \r"
                                            "number of overlaping spans = 3\r"
                                            "Axis Hash Marks are in units of YEARS");
    EXPECT_EQ(getstatistics(0).toStdString(), expected.toStdString());
    EXPECT_FALSE(expected.contains(QChar(10)));
}

TEST_F(StatisticsText, ReadsTheWindowItIsAskedAbout)
{
    // The scales test both roundings: 0.0000004 vanishes at six decimals, while 0.3333333333
    // becomes 0.333333 on the rounded line and 0.333 in the breakdown. The end points lie one
    // second apart across a year change, so the length must not count a year.
    setUp(sub, "12345,12,31,23,59,59", "12346,01,01,00,00,00", ExtFloat(QStringLiteral("0.0000004")),
          ExtFloat(QStringLiteral("0.3333333333")), 0, 6);
    const QStringList l = lines(1);
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(l[0], "First record start = 12,345, Dec 31 @ 23:59:59");
    EXPECT_EQ(l[1], "Last record  end  = 12,346, Jan 01 @ 00:00:00");
    EXPECT_EQ(l[2], "Length  =  0 years, 00 months, 00 days, 00 hours, 00 min., 01 sec. ");
    EXPECT_EQ(l[3], "TimePerPixel = 0 seconds (rounded)");
    EXPECT_EQ(l[4], "TimePerPixel = 0 years, 0 months, 0 days, 0 hours, 0 min., 0 sec. ");
    EXPECT_EQ(l[5], "TimePerDegree(circle) = 0.333333  seconds (rounded)");
    EXPECT_EQ(l[6], "TimePerDegree = 0 years, 0 months, 0 days, 0 hours, 0 min., 0.333 sec. ");
    EXPECT_EQ(l[7], "number of overlaping spans = 0");
    EXPECT_EQ(l[8], "Axis Hash Marks are in units of SECONDS");
}

TEST_F(StatisticsText, ScaleLinesRoundAndBreakIntoFixedUnits)
{
    // The breakdown uses fixed years of 365 days and months of 30: 34218061 is 31536000 + 2592000
    // + 86400 + 3600 + 60 + 1. Seconds are rounded after the split, so 59.9996 shows as 60 with no
    // carry into minutes. Values are strings because the largest has more digits than a double can
    // hold.
    const struct {
        const char *seconds;
        const char *rounded;
        const char *breakdown;
    } cases[] = {
        {"0.25", "0.25", "0 years, 0 months, 0 days, 0 hours, 0 min., 0.25 sec. "},
        {"0.1234567", "0.123457", "0 years, 0 months, 0 days, 0 hours, 0 min., 0.123 sec. "},
        {"59.9996", "59.9996", "0 years, 0 months, 0 days, 0 hours, 0 min., 60 sec. "},
        {"2592000", "2,592,000", "0 years, 1 months, 0 days, 0 hours, 0 min., 0 sec. "},
        {"34218061", "34,218,061", "1 years, 1 months, 1 days, 1 hours, 1 min., 1 sec. "},
        // a hundred thousand fixed years: only the years are grouped
        {"3153600000000", "3,153,600,000,000", "100,000 years, 0 months, 0 days, 0 hours, 0 min., 0 sec. "},
        {"31536000000000000000000001", "31,536,000,000,000,000,000,000,001",
         "1,000,000,000,000,000,000 years, 0 months, 0 days, 0 hours, 0 min., 1 sec. "},
    };
    for (const auto &c : cases) {
        main.z1SecondsPerPixel = ExtFloat(QString::fromLatin1(c.seconds));
        main.z1secondsPerDegree = ExtFloat(QString::fromLatin1(c.seconds));
        const QStringList l = lines(0);
        ASSERT_EQ(l.size(), 9);
        EXPECT_EQ(l[3].toStdString(), std::string("TimePerPixel = ") + c.rounded + " seconds (rounded)") << c.seconds;
        EXPECT_EQ(l[4].toStdString(), std::string("TimePerPixel = ") + c.breakdown) << c.seconds;
        EXPECT_EQ(l[5].toStdString(), std::string("TimePerDegree(circle) = ") + c.rounded + "  seconds (rounded)") << c.seconds;
        EXPECT_EQ(l[6].toStdString(), std::string("TimePerDegree = ") + c.breakdown) << c.seconds;
    }
}

TEST_F(StatisticsText, AxisLineNamesTheUnitOrEndsAtItsLabel)
{
    // Units 1 to 6 have names; 0 and 7 lie just outside, and for them the text must stop right
    // after "units of ".
    const char *names[] = {"", "YEARS", "MONTHS", "DAYS", "HOURS", "MINUTES", "SECONDS", ""};
    for (int unit = 0; unit <= 7; ++unit) {
        main.z1lineEndPointsAtNearest = unit;
        EXPECT_TRUE(getstatistics(0).endsWith(QStringLiteral("\rAxis Hash Marks are in units of ") + names[unit]))
            << unit;
    }
}

TEST_F(StatisticsText, BeforeYearZeroAndReversedRanges)
{
    setUp(main, "-12345,03,01,00,00,00", "2000,01,01,00,00,00", ExtFloat(1), ExtFloat(1), 1, 3);
    EXPECT_EQ(lines(0)[0], "First record start = -12,345, Mar 01 @ 00:00:00");

    // A range that ends before it starts shows a negative length.
    setUp(main, "2005,03,01,00,00,00", "2005,02,28,00,00,00", ExtFloat(1), ExtFloat(1), 1, 3);
    // From 1 March back to 28 February 2005 is one day, and the minus sign stands before the years
    // even though they are 0.
    EXPECT_EQ(lines(0)[2], "Length  =  -0 years, 00 months, 01 days, 00 hours, 00 min., 00 sec. ");
}

TEST_F(StatisticsText, MissingWindowFails)
{
    // The list has two entries, so index 2 is out of bounds, whereas an index within the list
    // whose entry is null raises the other exception.
    EXPECT_THROW(getstatistics(2), OutOfBoundsException);
    RecordsModule::w_timeline[1] = nullptr;
    EXPECT_THROW(getstatistics(1), NilObjectException);
}
