// The document's zone: "save" in a drawer opened for it asks before a
// change and re-times every record; the re-timing itself (shifts, seconds,
// time orders, extent, timeline ranges, lists).

#include "../app/AppStartFixture.h"
#include "app/App.h"
#include "editors/TimeZoneHost.h"
#include "editors/Wtimezone.h"
#include "editors/timezoneCC.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "model/testwindow.h"
#include "platform/CheckBox.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"
#include "timeline/NewTimelineW.h"

#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace RecordsModule;
using ParametersModule::GetSeconds;

// An event editor reduced to its kind; whatever else the drawer asks comes from TimeZoneHost
// itself.
class EditorHost : public Window, public TimeZoneHost {
public:
    int zoneHostKind() const override { return 1; }
};

// Daylight time comes before the code in this argument list.
std::shared_ptr<ZORVtimezone> zoneOfHours(float hours, bool dst = false, const QString &code = {})
{
    auto z = std::make_shared<ZORVtimezone>();
    z->zone = hours;
    z->dst = dst;
    z->code = code;
    return z;
}

// Tests fill the record arrays by hand under one document zone, then re-time them either by
// calling UpdateFileTZ or by saving in a drawer, and compare the stored seconds with the unchanged
// date texts.
class TimeZoneRetime : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        resetToEmptyDocument();
        App::File_tz.reset();
        App::fname = QStringLiteral("doc");
        App::theFileIsChanged = false;
        ScriptedDialogs::clear();
    }
    void TearDown() override
    {
        resetToEmptyDocument();
        App::File_tz.reset();
        App::theFileIsChanged = false;
        // Emptying the document leaves the extent as it was, so both ends are cleared here by
        // hand.
        ParametersModule::TLStart.clear();
        ParametersModule::TLEnd.clear();
        ScriptedDialogs::clear();
        App::fname.clear();
        AppStartFixture::TearDown();
    }

    // Events and spans placed in the order given, their seconds shifted
    // against the document's zone as a loaded document has them.
    static int addEvent(const QString &date, std::shared_ptr<ZORVtimezone> zone = nullptr)
    {
        // Records count from 1. For spans, slot 0 of the order has a meaning of its own.
        const int i = ++Ecount;
        Estring[i] = date;
        // The record shares the caller's zone object, and shiftOf writes the shift into it, so two
        // records given one pointer also share one shift.
        E_tz[i] = zone;
        ESeconds[i] = GetSeconds(date) + ExtFloat(shiftOf(zone) * 3600.0);
        placeInOrder(Esorted, Ecount, ESeconds);
        return i;
    }
    static int addSpan(const QString &start, const QString &end, std::shared_ptr<ZORVtimezone> zone = nullptr)
    {
        const int i = ++Scount;
        // The start is at index 1 and the end at index 2; the first entry stays empty.
        Sstring[i] = {QString(), start, end};
        S_tz[i] = zone;
        Sseconds1[i] = GetSeconds(start) + ExtFloat(shiftOf(zone) * 3600.0);
        Sseconds2[i] = GetSeconds(end) + ExtFloat(shiftOf(zone) * 3600.0);
        // Spans are ordered by their start. Which one ends last is kept apart in slot 0 and looked
        // up once the new span's seconds are in place.
        placeInOrder(Ssorted, Scount, Sseconds1);
        Ssorted[0] = latestEndingSpan();
        return i;
    }
    static double shiftOf(const std::shared_ptr<ZORVtimezone> &zone)
    {
        // Without a zone on either side there is nothing to shift against; the record's zone, if
        // it has one, keeps the shift it had.
        if (!zone || !App::File_tz)
            return 0;
        // The hours are stored in the zone as well as returned, since the tests read them back
        // from the record.
        zone->shift = float(TZ_getOffset(App::File_tz, zone).ToDouble());
        return zone->shift;
    }
    // One step of an insertion sort: later records move up a slot until the new one fits. Equal
    // seconds do not move, so records of the same time stay in the order they were added, and the
    // walk ends at 1 to leave slot 0 alone.
    static void placeInOrder(std::vector<int> &order, int n, const std::vector<ExtFloat> &seconds)
    {
        int p = n;
        while (p > 1 && seconds[std::size_t(n)] < seconds[std::size_t(order[std::size_t(p - 1)])]) {
            order[std::size_t(p)] = order[std::size_t(p - 1)];
            --p;
        }
        order[std::size_t(p)] = n;
    }
    static NewTimelineW *addSubTimeline(const QString &start, const QString &end)
    {
        auto *sub = Window::Make<NewTimelineW>();
        sub->W_tlstart = start;
        sub->W_tlend = end;
        // Goes behind the main timeline, which is at index 0 and is treated differently when
        // ranges move.
        w_timeline.push_back(sub);
        return sub;
    }

    // The document zone's drawer at an editor, with oval index chosen
    // (or, for -1, the zone as opened).
    timezoneCC *openDocumentZone(int oval = -1)
    {
        // Each call makes a new host, and the member then points to the latest one.
        host = Window::Make<EditorHost>();
        host->Show();
        host->openTimeZoneDrawer(0);
        timezoneCC *p = host->TZW->tz;
        // Pressing the oval that is already held would clear the zone, so it is left alone.
        if (oval >= 0 && oval != p->heldindex)
            p->OVtz_MouseDown(oval, 8, 8);
        return p;
    }
    // The date text never takes in the shift, so stored seconds minus the text's seconds give the
    // shift in seconds.
    static ExtFloat moved(int event) { return ESeconds[std::size_t(event)] - GetSeconds(Estring[std::size_t(event)]); }

    EditorHost *host = nullptr;
};

TEST_F(TimeZoneRetime, EachRecordShiftsByTheHoursFromItsZoneToTheDocuments)
{
    struct Case {
        std::shared_ptr<ZORVtimezone> document, record;
        float shift;
    };
    // The shift is document minus record, less one hour if the record has daylight time: 1 - (-5)
    // - 1 is 5. It wraps by whole days, so 12 comes out as -12 and -24 as 0. With no document zone
    // it is 0.
    const Case cases[] = {
        {zoneOfHours(1), zoneOfHours(-5, true), 5},
        {zoneOfHours(0), zoneOfHours(-12), -12},
        {zoneOfHours(-12), zoneOfHours(12), 0},
        {nullptr, zoneOfHours(3), 0},
        {zoneOfHours(5.5f), zoneOfHours(0), 5.5f},
    };
    for (const Case &c : cases) {
        resetToEmptyDocument();
        // With no document zone the records are added unshifted, so the shift found later is the
        // work of the re-timing alone.
        App::File_tz.reset();
        const int zoned = addEvent("2000,06,01,12,00,00", c.record);
        const int plain = addEvent("2000,06,01,13,00,00");
        // The copy gives the span a zone of its own, so that its shift and the event's are set
        // separately.
        const int span = addSpan("2000,01,01,00,00,00", "2000,02,01,00,00,00", c.record->copy());
        App::File_tz = c.document;
        timezoneCC::UpdateFileTZ(c.document);
        EXPECT_EQ(E_tz[zoned]->shift, c.shift);
        EXPECT_EQ(moved(zoned), ExtFloat(c.shift * 3600.0));
        EXPECT_EQ(moved(plain), ExtFloat(0));
        EXPECT_FALSE(E_tz[plain]);
        EXPECT_EQ(Sseconds1[span] - GetSeconds(Sstring[span][1]), ExtFloat(c.shift * 3600.0));
        EXPECT_EQ(Sseconds2[span] - GetSeconds(Sstring[span][2]), ExtFloat(c.shift * 3600.0));
    }
}

TEST_F(TimeZoneRetime, TheTimeOrdersAndTheExtentFollowTheNewSeconds)
{
    // Event b has the document's own zone and so no shift: it stands at 10:00, after a at 08:00.
    App::File_tz = zoneOfHours(5);
    const int b = addEvent("2000,01,01,10,00,00", zoneOfHours(5));
    const int a = addEvent("2000,01,01,08,00,00");
    ASSERT_EQ(Esorted[1], a);
    // Oval 12 is hour 0, which gives b a shift of -5 hours. It moves to 05:00, ahead of a, which
    // has no zone and stays.
    timezoneCC *p = openDocumentZone(12);
    // The answer has to be waiting before the click, because the question is asked and answered
    // within it.
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    p->PushButton1()->click();
    EXPECT_EQ(Esorted[1], b);
    EXPECT_EQ(Esorted[2], a);
    // The extent is written in the document's time, so it begins at 05:00 and not at the 10:00 in
    // b's text.
    EXPECT_EQ(ParametersModule::TLStart, "2000,01,01,05,00,00");
    EXPECT_EQ(ParametersModule::TLEnd, "2000,01,01,08,00,00");
    EXPECT_EQ(w_timeline[0]->W_tlstart, "2000,01,01,05,00,00");
    EXPECT_EQ(w_timeline[0]->Title(), "main: doc");
}

TEST_F(TimeZoneRetime, SpansAreResortedAndTheLatestEndingSpanFound)
{
    App::File_tz = zoneOfHours(0);
    const int early = addSpan("2000,01,01,10,00,00", "2000,01,01,11,00,00");
    const int zoned = addSpan("2000,01,01,12,00,00", "2000,01,01,13,00,00", zoneOfHours(0));
    const int late = addSpan("2000,01,01,11,30,00", "2000,01,01,12,30,00");
    ASSERT_EQ(Ssorted[0], zoned);
    App::File_tz = zoneOfHours(-3); // the zoned span moves three hours earlier
    timezoneCC::UpdateFileTZ(App::File_tz);
    // The zoned span now runs from 09:00 to 10:00, early from 10:00 to 11:00 and late from 11:30
    // to 12:30. The first span to start is no longer the last to end.
    EXPECT_EQ((std::vector<int>{Ssorted[1], Ssorted[2], Ssorted[3]}), (std::vector<int>{zoned, early, late}));
    EXPECT_EQ(Ssorted[0], late);
    EXPECT_EQ(ParametersModule::TLStart, "2000,01,01,09,00,00");
}

TEST_F(TimeZoneRetime, AOneSpanDocumentsExtentFollowsTheZone)
{
    App::File_tz = zoneOfHours(0);
    addSpan("2000,01,01,10,00,00", "2000,01,01,20,00,00", zoneOfHours(0));
    // Adding a span by hand does not work out the extent, so the old one is put in for the
    // re-timing to replace.
    ParametersModule::TLStart = "2000,01,01,10,00,00";
    ParametersModule::TLEnd = "2000,01,01,20,00,00";
    App::File_tz = zoneOfHours(2);
    timezoneCC::UpdateFileTZ(App::File_tz);
    // A single span is enough for an extent, having a start and an end: 2 - 0 moves both by two
    // hours.
    EXPECT_EQ(ParametersModule::TLStart, "2000,01,01,12,00,00");
    EXPECT_EQ(ParametersModule::TLEnd, "2000,01,01,22,00,00");

    // A single event has no extent: nothing is recomputed.
    resetToEmptyDocument();
    // The extent still shows the span's values afterwards, although the event's own shift is
    // worked out as 2 - 0.
    addEvent("2000,01,01,10,00,00", zoneOfHours(0));
    timezoneCC::UpdateFileTZ(App::File_tz);
    EXPECT_EQ(ParametersModule::TLStart, "2000,01,01,12,00,00");
    EXPECT_EQ(E_tz[1]->shift, 2.0f);
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}

TEST_F(TimeZoneRetime, SubTimelinesMoveTheirRangesByTheHoursToTheHeldZone)
{
    // Zone 0 to 5.5 before the new zone is stored carries into the new year.
    App::File_tz = zoneOfHours(0);
    addEvent("1999,12,31,00,00,00");
    addEvent("2000,01,02,00,00,00");
    NewTimelineW *sub = addSubTimeline("1999,12,31,22,00,00", "2000,01,01,02,00,00");
    // The document still has zone 0 during this call, and the range moves by the difference to the
    // zone handed in. Had 5.5 been stored first, the difference would be 0 and the range would
    // stay. 22:00 plus 5:30 is 03:30 on the next day.
    timezoneCC::UpdateFileTZ(zoneOfHours(5.5f));
    EXPECT_EQ(sub->W_tlstart, "2000,01,01,03,30,00");
    EXPECT_EQ(sub->W_tlend, "2000,01,01,07,30,00");
    // A timeline holds its range as text and as seconds, and both have to move together.
    EXPECT_EQ(sub->thelow, GetSeconds(sub->W_tlstart));
    EXPECT_EQ(sub->thehigh, GetSeconds(sub->W_tlend));
    EXPECT_TRUE(sub->z1ParametersHaveChanged);
    EXPECT_EQ(w_timeline[0]->W_tlstart, "1999,12,31,00,00,00"); // the main one takes the extent
}

TEST_F(TimeZoneRetime, ADocumentZoneChangeAsksThenRetimesTwiceAndMarksTheDocument)
{
    App::File_tz = zoneOfHours(1, false, "A");
    // Under zone 1 this event starts out with a shift of 5 hours: 1 - (-5), less one for daylight
    // time.
    const int e = addEvent("2000,01,01,10,00,00", zoneOfHours(-5, true));
    addEvent("2000,01,01,11,00,00");
    NewTimelineW *sub = addSubTimeline("2000,01,01,10,00,00", "2000,01,01,20,00,00");
    // Shown so that its absence at the end proves that the re-timing closed it.
    testwindow::Instance()->Show();
    timezoneCC *p = openDocumentZone(15); // +3
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    p->PushButton1()->click();

    // Two runs of the re-timing, but a single question.
    ASSERT_EQ(ScriptedDialogs::shown().size(), 1);
    const ShownDialog &asked = ScriptedDialogs::shown().front();
    EXPECT_EQ(asked.message, "File time zone has changed");
    EXPECT_EQ(asked.explanation, "Calculations must be done to update file. ");
    EXPECT_EQ(asked.buttons, (QStringList{"do", "Cancel"}));
    EXPECT_EQ(asked.icon, MessageDialog::Note);
    // The first run moved the range by the two hours, the second by none.
    EXPECT_EQ(sub->W_tlstart, "2000,01,01,12,00,00");
    EXPECT_EQ(sub->W_tlend, "2000,01,01,22,00,00");
    ASSERT_TRUE(App::File_tz);
    EXPECT_EQ(App::File_tz->zone, 3.0f);
    EXPECT_EQ(App::File_tz->code, "+3 = C");
    // Now 3 - (-5) - 1. Each run works the shift out anew from the date text, so the second does
    // not add to the first.
    EXPECT_EQ(E_tz[e]->shift, 7.0f);
    EXPECT_EQ(moved(e), ExtFloat(7 * 3600.0));
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_FALSE(host->TZW);
    EXPECT_FALSE(testwindow::Find());
}

TEST_F(TimeZoneRetime, CancellingTheQuestionChangesNothing)
{
    // The document has no zone yet, so the event's -5 has no effect and its seconds match its
    // text.
    const int e = addEvent("2000,01,01,10,00,00", zoneOfHours(-5));
    NewTimelineW *sub = addSubTimeline("2000,01,01,10,00,00", "2000,01,01,20,00,00");
    timezoneCC *p = openDocumentZone(13);
    ScriptedDialogs::answerCancel();
    p->PushButton1()->click();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList{"File time zone has changed"});
    EXPECT_FALSE(App::File_tz);
    EXPECT_EQ(moved(e), ExtFloat(0));
    EXPECT_EQ(sub->W_tlstart, "2000,01,01,10,00,00");
    EXPECT_FALSE(App::theFileIsChanged);
    // After a cancelled question the drawer stays open with the chosen +1 still held, ready for
    // another try.
    ASSERT_TRUE(host->TZW);
    EXPECT_TRUE(host->TZW->Visible());
    EXPECT_EQ(p->holdTZ->zone, 1.0f);
}

TEST_F(TimeZoneRetime, TheSameHoursWithAnotherCodeAskNothingAndRunOnce)
{
    App::File_tz = zoneOfHours(1, true, "A");
    addEvent("2000,01,01,10,00,00", zoneOfHours(0));
    addEvent("2000,01,01,11,00,00");
    NewTimelineW *sub = addSubTimeline("2000,01,01,10,00,00", "2000,01,01,20,00,00");
    testwindow::Instance()->Show();
    timezoneCC *p = openDocumentZone();
    // Only the code differs, and the tab is dropped on saving. The hours stay at 1, so no question
    // is asked.
    p->EFcode()->setText("CET\t");
    p->PushButton1()->click();
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    EXPECT_FALSE(testwindow::Find()) << "the re-timing ran and closed the list";
    EXPECT_EQ(App::File_tz->code, "CET"); // never a "+" for the document
    EXPECT_TRUE(App::File_tz->dst);
    // The re-timing ran, but the hours from the old zone to the new one are 0.
    EXPECT_EQ(sub->W_tlstart, "2000,01,01,10,00,00");
    // A new code alone is enough to mark the document as changed.
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_FALSE(host->TZW);

    // Saved again unchanged: nothing to mark.
    App::theFileIsChanged = false;
    openDocumentZone()->PushButton1()->click();
    EXPECT_FALSE(App::theFileIsChanged);
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST_F(TimeZoneRetime, RemovingTheDocumentZoneAsksAndZeroesEveryShift)
{
    App::File_tz = zoneOfHours(2);
    const int e = addEvent("2000,01,01,10,00,00", zoneOfHours(0));
    ASSERT_EQ(moved(e), ExtFloat(2 * 3600.0));
    timezoneCC *p = openDocumentZone();
    // Pressed directly because openDocumentZone skips an oval that is already held; 2 + 12 is 14.
    p->OVtz_MouseDown(14, 8, 8); // the held oval: no zone
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    p->PushButton1()->click();
    EXPECT_FALSE(App::File_tz);
    // With no document zone the shift falls from 2 to 0, and the seconds return to those of the
    // date text.
    EXPECT_EQ(E_tz[e]->shift, 0.0f);
    EXPECT_EQ(moved(e), ExtFloat(0));
}

} // namespace
