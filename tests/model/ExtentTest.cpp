/*
 * These tests fill the global record arrays by hand, call FindGlobalEndpoints and read back what
 * it leaves in TLStart and TLEnd. It takes the earliest start and the latest end over events and
 * spans, shifted by the zone of the record that supplies each. No records, or an extent of a
 * single instant, gives false and a message; otherwise it returns true, rebuilds the end order in
 * SLUB and flags the main window if an end moved. Since the arrays outlive a test, the fixture
 * empties them both before and after.
 */
#include "model/ParametersModule_extent.h"

#include "app/App.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/ScriptedDialogs.h"
#include "timeline/NewTimelineW.h"

#include <gtest/gtest.h>

#include <functional>

using namespace RecordsModule;
using ParametersModule::FindGlobalEndpoints;
using ParametersModule::TLEnd;
using ParametersModule::TLStart;

namespace {

// An empty document with a main timeline window; records are added in time
// order, the way the editors and the reader leave the store.
class Extent : public ::testing::Test {
protected:
    // Slot 0 of w_timeline points at this member, so the flag FindGlobalEndpoints sets can be read
    // here directly.
    NewTimelineW main;

    void SetUp() override
    {
        ParametersModule::initTimeConstants();
        ParametersModule::resetDateConstants();
        w_timeline.assign(1, &main);
        resetToEmptyDocument();
        TLStart.clear();
        TLEnd.clear();
    }
    void TearDown() override
    {
        // The pointer goes first: w_timeline outlives the fixture, and would otherwise keep the
        // address of a destroyed window.
        w_timeline.assign(1, nullptr);
        resetToEmptyDocument();
        TLStart.clear();
        TLEnd.clear();
    }

    // Appends an event; events must be added earliest first. `shift` gives
    // it a zone with that shift.
    static void addEvent(const QString &date, float shift = 0, bool zoned = false)
    {
        // The raised count is also the new record's index, so records are numbered from 1 and the
        // arrays must be resized before the slot is written.
        ++Ecount;
        EventsRedimension(Ecount);
        Estring[Ecount] = date;
        // The seconds carry the shift while the string stays unshifted. The shift is in hours: 5.5
        // adds 19,800 seconds.
        ESeconds[Ecount] = ParametersModule::GetSeconds(date) + ExtFloat(double(shift) * 3600);
        // Writing the record's own index is a correct sort order only because callers add events
        // by time, earliest first.
        Esorted[Ecount] = Ecount;
        // A shift without `zoned` moves the seconds alone; the tie test relies on this to tell
        // records apart.
        E_tz[Ecount] = zoned ? zoneWithShift(shift) : nullptr;
    }

    // Appends a span; spans must be added by start, earliest first.
    static void addSpan(const QString &start, const QString &end, float shift = 0, bool zoned = false)
    {
        ++Scount;
        SpansRedimension(Scount);
        Sstring[Scount][1] = start;
        // The second index picks the end of the span: 1 is the start, 2 the finish.
        Sstring[Scount][2] = end;
        Sseconds1[Scount] = ParametersModule::GetSeconds(start) + ExtFloat(double(shift) * 3600);
        Sseconds2[Scount] = ParametersModule::GetSeconds(end) + ExtFloat(double(shift) * 3600);
        Ssorted[Scount] = Scount;
        // Order by start does not tell which span ends last, so slot 0 keeps that one. It is
        // refreshed after the new span's seconds are in place, as that span may now end latest.
        Ssorted[0] = latestEndingSpan();
        S_tz[Scount] = zoned ? zoneWithShift(shift) : nullptr;
    }

    static std::shared_ptr<ZORVtimezone> zoneWithShift(float shift)
    {
        auto z = std::make_shared<ZORVtimezone>();
        z->shift = shift;
        return z;
    }
};

} // namespace

TEST_F(Extent, NoRecordsSaysNoDataAndChangesNothing)
{
    TLStart = QStringLiteral("1990,01,01,00,00,00"); // a deleted record's extent
    TLEnd = QStringLiteral("1995,01,01,00,00,00");
    // A marker value: if it survives, the end order was not rebuilt.
    SLUB[1] = 7;
    EXPECT_FALSE(FindGlobalEndpoints());
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{"No Data"});
    EXPECT_EQ(TLStart, "1990,01,01,00,00,00");
    EXPECT_EQ(TLEnd, "1995,01,01,00,00,00");
    EXPECT_EQ(SLUB[1], 7);
    EXPECT_FALSE(main.z1ParametersHaveChanged);
    EXPECT_EQ(App::theErrorMethod, "P3");
}

TEST_F(Extent, OneEventIsAOnePointExtentAtItsShiftedDate)
{
    // Left over from two events, one of which was deleted: never kept.
    TLStart = QStringLiteral("1990,01,01,00,00,00");
    TLEnd = QStringLiteral("1995,01,01,00,00,00");
    // 23:00 plus two hours passes midnight, so the shift must carry through day, month and year to
    // 01:00 on 1 January 1996.
    addEvent(QStringLiteral("1995,12,31,23,00,00"), 2, true);
    // False does not mean untouched here: unlike the case with no records, both ends are
    // overwritten with the single date.
    EXPECT_FALSE(FindGlobalEndpoints());
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{"All events on one Point"});
    EXPECT_EQ(TLStart, "1996,01,01,01,00,00");
    EXPECT_EQ(TLEnd, "1996,01,01,01,00,00");
    EXPECT_FALSE(main.z1ParametersHaveChanged);
}

TEST_F(Extent, OneEventRightAfterAResetIsAOnePointExtent)
{
    // The same outcome is expected when both ends were empty before the call, so it does not
    // depend on a previous extent.
    addEvent(QStringLiteral("2001,02,03,04,05,06"));
    EXPECT_FALSE(FindGlobalEndpoints());
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{"All events on one Point"});
    EXPECT_EQ(TLStart, "2001,02,03,04,05,06");
    EXPECT_EQ(TLEnd, "2001,02,03,04,05,06");
}

TEST_F(Extent, RecordsAtOneInstantAreOnePoint)
{
    const struct {
        const char *name;
        std::function<void()> fill;
    } cases[] = {
        {"two events with the same date",
         [] {
             addEvent(QStringLiteral("2000,01,01,00,00,00"));
             addEvent(QStringLiteral("2000,01,01,00,00,00"));
         }},
        {"two events that their zones bring together",
         [] {
             // 10:00 with a shift of two hours equals 12:00 without one. The strings differ, so
             // only a comparison of shifted times finds one instant.
             addEvent(QStringLiteral("2000,01,01,10,00,00"), 2, true);
             addEvent(QStringLiteral("2000,01,01,12,00,00"));
         }},
        {"one span that starts where it ends",
         [] { addSpan(QStringLiteral("2000,01,01,00,00,00"), QStringLiteral("2000,01,01,00,00,00")); }},
    };
    for (const auto &c : cases) {
        // The framework runs SetUp once per test, not per row, so it is called again to remove the
        // previous row's records.
        SetUp();
        // Messages accumulate within a test; without this the second row would find two where
        // exactly one is expected.
        ScriptedDialogs::clear();
        // No row has more than two records, so 9 cannot be a real entry of the end order.
        SLUB[1] = 9;
        c.fill();
        EXPECT_FALSE(FindGlobalEndpoints()) << c.name;
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{"All events on one Point"}) << c.name;
        EXPECT_EQ(TLStart, TLEnd) << c.name;
        EXPECT_EQ(SLUB[1], 9) << c.name << ": the end order is left alone";
        EXPECT_FALSE(main.z1ParametersHaveChanged) << c.name;
    }
}

TEST_F(Extent, EventsOnlyRunFromTheEarliestToTheLatest)
{
    addEvent(QStringLiteral("1066,10,14,09,00,00"));
    addEvent(QStringLiteral("1492,10,12,00,00,00"));
    addEvent(QStringLiteral("1969,07,20,20,17,00"));
    EXPECT_TRUE(FindGlobalEndpoints());
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_EQ(TLStart, "1066,10,14,09,00,00");
    EXPECT_EQ(TLEnd, "1969,07,20,20,17,00");
    EXPECT_TRUE(main.z1ParametersHaveChanged);
}

TEST_F(Extent, SpansOnlyTakeTheEarliestStartAndTheLatestEnd)
{
    // The latest end belongs to the first span, not to the last by start.
    addSpan(QStringLiteral("2000,01,01,00,00,00"), QStringLiteral("2010,01,01,00,00,00"), -5, true);
    addSpan(QStringLiteral("2001,01,01,00,00,00"), QStringLiteral("2002,01,01,00,00,00"));
    EXPECT_TRUE(FindGlobalEndpoints());
    EXPECT_EQ(TLStart, "1999,12,31,19,00,00");
    EXPECT_EQ(TLEnd, "2009,12,31,19,00,00");
    // SLUB lists spans by their end, earliest first: span 2 ends in 2002, span 1 at the close of
    // 2009.
    EXPECT_EQ(SLUB[1], 2) << "end order rebuilt";
    EXPECT_EQ(SLUB[2], 1);
}

TEST_F(Extent, TiesBetweenEventsAndSpansGoToTheEvent)
{
    // The span's seconds equal the events' while its strings do not, so the
    // strings tell which record won.
    addEvent(QStringLiteral("2000,01,01,12,00,00"));
    addEvent(QStringLiteral("2005,01,01,12,00,00"));
    // Shift 2 without a zone makes 10:00 count as 12:00 in seconds only. Had the span won, its
    // stored 10:00 would show in the result.
    addSpan(QStringLiteral("2000,01,01,10,00,00"), QStringLiteral("2005,01,01,10,00,00"), 2);
    EXPECT_TRUE(FindGlobalEndpoints());
    EXPECT_EQ(TLStart, "2000,01,01,12,00,00");
    EXPECT_EQ(TLEnd, "2005,01,01,12,00,00");
}

TEST_F(Extent, MixedRecordsTakeWhicheverReachesFurther)
{
    addSpan(QStringLiteral("1990,01,01,00,00,00"), QStringLiteral("1999,01,01,00,00,00"));
    addEvent(QStringLiteral("1995,01,01,00,00,00"));
    addEvent(QStringLiteral("2003,01,01,00,00,00"));
    EXPECT_TRUE(FindGlobalEndpoints());
    EXPECT_EQ(TLStart, "1990,01,01,00,00,00");
    EXPECT_EQ(TLEnd, "2003,01,01,00,00,00");

    // Starting in 1996, this span still follows the first one in start order. Its 2008 end passes
    // the 2003 event, so the latest end moves from an event to a span.
    addSpan(QStringLiteral("1996,01,01,00,00,00"), QStringLiteral("2008,01,01,00,00,00"));
    EXPECT_TRUE(FindGlobalEndpoints());
    EXPECT_EQ(TLStart, "1990,01,01,00,00,00");
    EXPECT_EQ(TLEnd, "2008,01,01,00,00,00");
}

TEST_F(Extent, EachEndIsShiftedByItsOwnRecordsZone)
{
    // The earliest event is zoned with a shift that carries into the year;
    // the latest-ending span has no zone and stays as stored.
    addEvent(QStringLiteral("1999,12,31,22,30,00"), 5.5f, true);
    addSpan(QStringLiteral("2000,06,01,00,00,00"), QStringLiteral("2001,02,28,23,00,00"));
    EXPECT_TRUE(FindGlobalEndpoints());
    // 22:30 plus 5 hours 30 minutes is 04:00 the next day, which here is also the next year.
    EXPECT_EQ(TLStart, "2000,01,01,04,00,00");
    EXPECT_EQ(TLEnd, "2001,02,28,23,00,00");
}

TEST_F(Extent, MainWindowIsFlaggedOnlyWhenAnEndMoves)
{
    addEvent(QStringLiteral("2000,01,01,00,00,00"));
    addEvent(QStringLiteral("2001,01,01,00,00,00"));
    ASSERT_TRUE(FindGlobalEndpoints());
    // The first call moved the ends away from empty and set the flag; it is cleared by hand so
    // that the next call's effect can be seen.
    main.z1ParametersHaveChanged = false;

    SLUB[1] = 5;
    EXPECT_TRUE(FindGlobalEndpoints()) << "an unchanged extent still succeeds";
    EXPECT_FALSE(main.z1ParametersHaveChanged);
    // With no spans stored, the rebuilt order holds 0 in slot 1, replacing the planted 5.
    EXPECT_EQ(SLUB[1], 0) << "the end order is rebuilt all the same";

    // Only the latest end moves this time, which is enough to set the flag.
    addEvent(QStringLiteral("2002,01,01,00,00,00"));
    EXPECT_TRUE(FindGlobalEndpoints());
    EXPECT_EQ(TLStart, "2000,01,01,00,00,00");
    EXPECT_EQ(TLEnd, "2002,01,01,00,00,00");
    EXPECT_TRUE(main.z1ParametersHaveChanged);
}

TEST_F(Extent, WithoutAMainWindowTheExtentIsStillComputed)
{
    // With a null slot there is no window to flag, but the result and both ends must not depend on
    // that.
    w_timeline.assign(1, nullptr);
    addEvent(QStringLiteral("2000,01,01,00,00,00"));
    addEvent(QStringLiteral("2001,01,01,00,00,00"));
    EXPECT_TRUE(FindGlobalEndpoints());
    EXPECT_EQ(TLEnd, "2001,01,01,00,00,00");
}
