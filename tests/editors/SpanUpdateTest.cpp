// The span update window: the present as a record date string, moving the
// flagged spans' ends to it, the report of those that start later, and the
// order and extent afterwards.

#include "SpanEditorFixture.h"

#include "editors/Wupdate.h"
#include "model/ParametersModule_extent.h"
#include "platform/ListBox.h"
#include "timeline/NewTimelineW.h"

using namespace RecordsModule;

namespace {

// The instant that SetUp fixes as now, written as a record's date text, so a span's new end can be
// compared with it as a string.
const QString kPresent = "2009,03,05,07,04,09";

// Each test fills the record arrays, flags some spans and then either opens the window or runs the
// whole update; the fixed clock makes the new ends exact.
class SpanUpdate : public SpanEditorFixture {
protected:
    void SetUp() override
    {
        SpanEditorFixture::SetUp();
        // From here on Date() without arguments gives this moment, which the expected texts and
        // seconds rely on.
        Date::setNowForTests(Date(2009, 3, 5, 7, 4, 9));
    }

    // A flag is kept twice, as a number in the comma-separated string and as a key in the
    // dictionary: flag(2) appends ",2" and stores "2" with the value 2. Both have to be written
    // together.
    static void flag(int n)
    {
        D_updateString += "," + QString::number(n);
        D_update.SetValue(QString::number(n), n);
    }

    // "Update spans" from the File menu, then "Update".
    Wupdate *update()
    {
        // The window is looked up after the action, which brings it up. The returned pointer stays
        // usable after the update has hidden the window, as the zoned test needs.
        App::_FileUpdatespans_Action();
        Wupdate *w = Wupdate::Find();
        w->PushButton1()->click();
        return w;
    }

    // Joins the first two columns of a row, number and title, so span 2 titled s2 reads "2 s2".
    static QStringList rows(const ListBox *list)
    {
        QStringList r;
        for (int i = 0; i < list->ListCount(); ++i)
            r << list->Cell(i, 0) + " " + list->Cell(i, 1);
        return r;
    }
};

} // namespace

TEST_F(SpanUpdate, ThePresentIsARecordDateStringWithTwoDigitFields)
{
    EXPECT_EQ(Wupdate::presentString(Date()), kPresent);
    // A one-digit field gets a leading zero, but the year 12 is not widened to four digits.
    EXPECT_EQ(Wupdate::presentString(Date(12, 11, 10, 0, 0, 0)), "12,11,10,00,00,00");
}

TEST_F(SpanUpdate, OpeningListsTheFlaggedSpansUnderThePresent)
{
    addSpans(2);
    flag(2);
    App::_FileUpdatespans_Action();
    Wupdate *w = Wupdate::Find();
    ASSERT_TRUE(w && w->Visible());
    EXPECT_EQ(w->Title(), "Span Update");
    EXPECT_EQ(w->StaticText2()->Text(), Date().LongDate() + "\n" + Date().LongTime());
    EXPECT_TRUE(w->StaticText3()->Text().endsWith("\n(see your desktop's date and time settings)."));
    EXPECT_EQ(w->ListBox1()->Heading(1), "Spans to Update");
    EXPECT_EQ(rows(w->ListBox1()), QStringList({"2 s2"}));
}

TEST_F(SpanUpdate, SpansStartingBeforeThePresentEndThereTheOthersAreReported)
{
    // The two starts lie one second apart around the boundary: 07:04:08 is before the present and
    // is updated, 07:04:09 equals it and counts as starting later.
    const int before = addSpan("2009,03,05,07,04,08", "2020,01,01,00,00,00", "before");
    const int at = addSpan(kPresent, "2020,01,01,00,00,00", "at");
    flag(before);
    flag(at);
    Wupdate *w = update();
    EXPECT_EQ(Sstring[std::size_t(before)][2], kPresent);
    EXPECT_EQ(Sseconds2[std::size_t(before)], ParametersModule::GetSeconds(kPresent));
    EXPECT_EQ(Sstring[std::size_t(at)][2], "2020,01,01,00,00,00");
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(w->PushButton1()->isHidden());
    EXPECT_EQ(w->PushButton2()->text(), "OK");
    EXPECT_EQ(w->ListBox1()->Heading(1), "Spans Not Updated");
    EXPECT_EQ(rows(w->ListBox1()), QStringList({"2 at"}));
    EXPECT_TRUE(w->StaticText3()->Text().startsWith("These span records' start date occur after the Updated end date\n"));
    EXPECT_TRUE(w_timeline[0]->z1ParametersHaveChanged);
    // The latest end moved earlier: the order's latest span and the extent follow.
    EXPECT_EQ(Ssorted[0], at);
    EXPECT_EQ(ParametersModule::TLEnd, "2020,01,01,00,00,00");
}

TEST_F(SpanUpdate, AZonedSpansNewEndCarriesItsShift)
{
    App::File_tz = zone(0, "doc");
    const int n = addSpan("2000,01,01,00,00,00", "2001,01,01,00,00,00", "zoned", zone(-5, "EST"));
    flag(n);
    Wupdate *w = update();
    EXPECT_EQ(Sstring[std::size_t(n)][2], kPresent);
    // The text holds the present as it is; the shift goes into the seconds alone: 0 - (-5) is 5
    // hours, or 18000 seconds.
    EXPECT_EQ(Sseconds2[std::size_t(n)], ParametersModule::GetSeconds(kPresent) + ExtFloat(18000));
    EXPECT_FALSE(w->Visible()); // every flagged span changed
}

TEST_F(SpanUpdate, ShorteningTheLatestSpanMovesTheLatestEnd)
{
    const int later = addSpan("2000,01,01,00,00,00", "2100,01,01,00,00,00", "long");
    addSpan("2001,01,01,00,00,00", "2050,01,01,00,00,00", "other");
    // Slot 0 names the span that ends last, whatever its start. Once span 1 ends in 2009, span 2
    // with its end in 2050 takes the slot.
    ASSERT_EQ(Ssorted[0], later);
    flag(later);
    update();
    EXPECT_EQ(Ssorted[0], 2);
    EXPECT_EQ(ParametersModule::TLEnd, "2050,01,01,00,00,00");
}

TEST_F(SpanUpdate, FlagsNamingNoSpanAreDropped)
{
    addSpans(1);
    // Written by hand so that the string holds a 0 and a number without a span. Only 999 is
    // dropped, from string and dictionary alike; span 1 keeps its flag after being updated.
    D_updateString = "0,999,1";
    D_update.SetValue("999", 999);
    D_update.SetValue("1", 1);
    App::_FileUpdatespans_Action();
    EXPECT_EQ(rows(Wupdate::Find()->ListBox1()), QStringList({"1 s1"}));
    Wupdate::Find()->PushButton1()->click();
    EXPECT_EQ(Sstring[1][2], kPresent);
    EXPECT_EQ(D_updateString, "0,1");
    EXPECT_FALSE(D_update.HasKey("999"));
}

TEST_F(SpanUpdate, AnUpdateThatChangesNothingLeavesTheDocumentUnchanged)
{
    // The start in 2010 lies after the fixed present of 2009, so the only flagged span is refused
    // and the document must not be marked as changed.
    const int n = addSpan("2010,01,01,00,00,00", "2011,01,01,00,00,00", "future");
    flag(n);
    Wupdate *w = update();
    EXPECT_FALSE(App::theFileIsChanged);
    EXPECT_EQ(Sstring[std::size_t(n)][2], "2011,01,01,00,00,00");
    // After a run this button reads "OK" and closes the window. The first button was hidden by the
    // run, so the next opening has to bring it back and restore the "cancel" caption.
    w->PushButton2()->click();
    EXPECT_FALSE(w->Visible());
    // The next opening is ready again.
    App::_FileUpdatespans_Action();
    EXPECT_FALSE(w->PushButton1()->isHidden());
    EXPECT_EQ(w->PushButton2()->text(), "cancel");
}
