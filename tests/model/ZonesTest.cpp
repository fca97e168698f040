/*
 * Checks time zone values and the two functions that work with them: TZ_getOffset gives the hours
 * between two zones, and TZ_shiftDate moves a comma-separated date by a number of hours. The
 * tables put the boundaries next to each other: the date line, daylight saving, missing zones,
 * month ends, leap days and the step between years below and above 0. Years are carried as text of
 * any length, so no result may pass through a double. Zones are built afresh for each row, and no
 * state is shared between tests.
 */
#include "model/RecordsModule_zones.h"

#include "model/ZORVtimezone.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>

using RecordsModule::TZ_getOffset;
using RecordsModule::TZ_shiftDate;

namespace {

// Leaves shift at its default of 0; the offset is worked out from zone and dst alone.
std::shared_ptr<ZORVtimezone> zoneOf(float hours, bool dst = false)
{
    auto z = std::make_shared<ZORVtimezone>();
    z->zone = hours;
    z->dst = dst;
    return z;
}

// Wraps the hours in an optional so that a table row can also say "no zone" with nullopt, which
// make turns into a null pointer.
std::optional<std::pair<float, bool>> zone(float hours, bool dst = false)
{
    return std::make_pair(hours, dst);
}

std::shared_ptr<ZORVtimezone> make(const std::optional<std::pair<float, bool>> &z)
{
    return z ? zoneOf(z->first, z->second) : nullptr;
}

} // namespace

TEST(TimeZoneValue, NewZoneMarksNoPlaceAndShowsZero)
{
    const ZORVtimezone z;
    EXPECT_TRUE(z.code.isEmpty());
    EXPECT_TRUE(z.place.isEmpty());
    EXPECT_FALSE(z.dst);
    // -150 on both axes is the value a zone has before it is given a place on the map.
    EXPECT_EQ(z.mapX, -150);
    EXPECT_EQ(z.mapY, -150);
    EXPECT_EQ(z.zone, 0.0f);
    EXPECT_EQ(z.shift, 0.0f);
    EXPECT_EQ(z.zoneText(), "0");
}

TEST(TimeZoneValue, ZoneTextIsPlainHoursWithPlusForDaylightSaving)
{
    const struct {
        float zone;
        bool dst;
        const char *text;
    } cases[] = {
        {5.5f, true, "5.5+"}, {5.5f, false, "5.5"}, {-5, true, "-5+"}, {12, false, "12"},
        {-3.5f, false, "-3.5"}, {9.5f, false, "9.5"}, {-12, false, "-12"}, {-0.0f, false, "0"},
    };
    for (const auto &c : cases) {
        ZORVtimezone z;
        z.zone = c.zone;
        z.dst = c.dst;
        EXPECT_EQ(z.zoneText(), c.text) << c.zone << (c.dst ? " dst" : "");
    }
}

// The shift belongs to one record's relation to the document, so a copy starts again at 0 even
// though its source holds 6.
TEST(TimeZoneValue, CopyTakesEverythingButTheShift)
{
    ZORVtimezone z;
    z.code = QStringLiteral("-5 = R+");
    z.dst = true;
    z.mapX = 120;
    z.mapY = 80;
    z.place = QStringLiteral("Boston");
    z.zone = -5;
    z.shift = 6;
    const std::shared_ptr<ZORVtimezone> c = z.copy();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->code, z.code);
    EXPECT_TRUE(c->dst);
    EXPECT_EQ(c->mapX, 120);
    EXPECT_EQ(c->mapY, 80);
    EXPECT_EQ(c->place, z.place);
    EXPECT_EQ(c->zone, -5.0f);
    EXPECT_EQ(c->shift, 0.0f);
}

TEST(TimeZoneOffset, DocumentHoursMinusRecordHoursAcrossTheDateLine)
{
    // The first zone minus the second, with one hour added to a side that has daylight saving: 0
    // minus (-5 + 1) is 4. When exactly one side is at -12, 24 hours are corrected, and a missing
    // zone on either side gives 0.
    const struct {
        std::optional<std::pair<float, bool>> a, b;
        double offset;
    } cases[] = {
        {zone(1, true), zone(0), 2},
        {zone(0), zone(-5), 5},
        {zone(0), zone(-5, true), 4},
        {zone(5.5f), zone(0), 5.5},
        {zone(0), zone(9.5f), -9.5},
        {zone(6.5f), zone(5.5f, true), 0},
        {zone(0), zone(-12), -12},   // 12 minus 24
        {zone(-12), zone(0), 12},    // -12 plus 24
        {zone(12), zone(-12), 0},    // the same clock on both sides of the line
        {zone(-12), zone(12), 0},
        {zone(-12), zone(-12), 0},   // both at the line: no correction
        {zone(-12, true), zone(0), 13}, // the line is judged without the daylight hour
        {zone(-11, true), zone(0), -10},
        {std::nullopt, zone(3), 0},
        {zone(3), std::nullopt, 0},
        {std::nullopt, std::nullopt, 0},
    };
    for (const auto &c : cases) {
        const ExtFloat got = TZ_getOffset(make(c.a), make(c.b));
        EXPECT_EQ(got.ToDouble(), c.offset) << (c.a ? c.a->first : 99) << " vs " << (c.b ? c.b->first : 99);
    }
}

TEST(TimeZoneShift, MovesTheDateByWholeAndHalfHoursWithCarries)
{
    // Any fraction other than a half is dropped, while ".05" counts as a half: 22:00 plus 5.05
    // becomes 03:30. With 40 hours, 10 + 40 = 50 leaves 02:00 after two day steps, and June 30
    // becomes July 2.
    const struct {
        const char *date;
        float hours;
        const char *shifted;
    } cases[] = {
        {"2005,03,07,14,05,09", 5.5f, "2005,03,07,19,35,09"},
        {"2005,03,07,14,05,09", -5.5f, "2005,03,07,08,35,09"},
        {"2005,3,7,14,5,9", 0, "2005,3,7,14,5,9"}, // no shift: not even reformatted
        {"2005,3,7,14,5,9", 1, "2005,03,07,15,05,09"},
        {"2005,12,31,23,30,00", 1, "2006,01,01,00,30,00"},
        {"2006,01,01,00,30,00", -1, "2005,12,31,23,30,00"},
        {"2004,02,28,23,00,00", 2, "2004,02,29,01,00,00"},
        {"2004,02,29,23,00,00", 2, "2004,03,01,01,00,00"},
        {"2005,02,28,23,00,00", 2, "2005,03,01,01,00,00"},
        {"2004,03,01,00,30,00", -1, "2004,02,29,23,30,00"},
        {"2005,03,01,00,30,00", -1, "2005,02,28,23,30,00"},
        {"2004,02,01,00,30,00", -1, "2004,01,31,23,30,00"},
        {"2005,04,30,22,00,00", 3.25f, "2005,05,01,01,00,00"},   // a quarter hour adds nothing
        {"2005,04,30,22,00,00", 3.75f, "2005,05,01,01,00,00"},
        {"2005,04,30,22,00,00", 5.05f, "2005,05,01,03,30,00"},   // ".05" reads as a half hour
        {"2005,04,30,23,45,00", 0.5f, "2005,05,01,00,15,00"},    // minutes carry into the day
        {"2005,05,01,00,15,00", -0.5f, "2005,04,30,23,45,00"},
        {"2005,06,30,10,00,00", 40, "2005,07,02,02,00,00"},      // two day steps
        {"2005,07,02,02,00,00", -40, "2005,06,30,10,00,00"},
        {"-44,03,01,00,30,00", -1, "-44,02,28,23,30,00"},         // no leap day before year 0
        {"-1,12,31,23,00,00", 2, "0,01,01,01,00,00"},
        {"0,01,01,01,00,00", -2, "-1,12,31,23,00,00"},
        {"2000,02,28,20,00,00", 9.5f, "2000,02,29,05,30,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TZ_shiftDate(QString::fromLatin1(c.date), c.hours), c.shifted) << c.date << " by " << c.hours;
}

TEST(TimeZoneShift, YearsBeyondDoublePrecisionKeepEveryDigit)
{
    // 2^53 + 1 and a 30-digit year: a double would round both.
    EXPECT_EQ(TZ_shiftDate(QStringLiteral("9007199254740993,06,15,12,00,00"), 1), "9007199254740993,06,15,13,00,00");
    // The carry has to run through the whole date: 23 plus 2 hours passes midnight, the month and
    // the year, and raises the last digit of the year from 0 to 1.
    EXPECT_EQ(TZ_shiftDate(QStringLiteral("123456789012345678901234567890,12,31,23,00,00"), 2),
              "123456789012345678901234567891,01,01,01,00,00");
    // Going back from a negative year makes its digits grow, from 993 to 994 at the end.
    EXPECT_EQ(TZ_shiftDate(QStringLiteral("-9007199254740993,01,01,00,00,00"), -1),
              "-9007199254740994,12,31,23,00,00");
}

TEST(TimeZoneShift, MonthOutsideTheYearIsAnOutOfBoundsFailure)
{
    // Both shifts cross midnight, 23 plus 2 and 0 minus 1, so the day changes in a month that does
    // not exist.
    EXPECT_THROW(TZ_shiftDate(QStringLiteral("2005,13,31,23,00,00"), 2), OutOfBoundsException);
    EXPECT_THROW(TZ_shiftDate(QStringLiteral("2005,00,01,00,00,00"), -1), OutOfBoundsException);
}
