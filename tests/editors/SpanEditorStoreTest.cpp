// Storing spans from the span editor: the record with its zone and seconds,
// the start order, the four buttons, the auto-update list, deleting with
// everything renumbered, and stepping through the spans.

#include "SpanEditorFixture.h"

#include "app/Menu.h"
#include "model/ParametersModule_extent.h"
#include "model/testwindow.h"
#include "picture/NewGraph.h"
#include "timeline/NewTimelineW.h"
#include "timeline/WSetEndPointsNew.h"

#include <functional>

using namespace RecordsModule;

namespace {

// Follows a span through its life in the editor: stored, ordered, edited, stepped through and
// deleted. Most tests stage spans with addSpan, which goes straight to MakeTheSpanRecord, and then
// press the real buttons through typeSpan or edit. Results are read from the parallel
// RecordsModule arrays, which are indexed from 1 by span number, and from Ssorted, whose slot 0
// holds the span with the greatest end while the start order begins at slot 1. The auto-update
// list exists twice, as the D_update keys and as D_updateString with its leading 0, and both must
// agree.
class SpanEditorStore : public SpanEditorFixture {
protected:
    // Fills the boxes and fields but stores nothing; the test still has to click a button. The
    // category and the auto-update box are left as they were.
    void typeSpan(const QString &start, const QString &end, const QString &name)
    {
        setDates(start, end);
        editor->EditField2()->setText(name);
        editor->EditField3()->setText("text of " + name);
    }

    // Opens span n in the editor.
    void edit(int n)
    {
        w_timeline[0]->systemActivated(); // the list it is chosen in is in front
        Editthespanrecord(n);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // would carry on with the editor in the wrong mode.
        ASSERT_TRUE(editor->ssaveedit()->isVisible());
    }

    static QStringList flaggedKeys()
    {
        QStringList keys;
        for (const QString &k : D_update.Keys())
            keys << k;
        return keys;
    }
};

} // namespace

// ---- The record -----------------------------------------------------------------------

TEST_F(SpanEditorStore, AZoneNeedsAStartFromTenAd)
{
    // Years 9 and 10 sit on either side of the limit. The same zone is offered each time, and a
    // start that is too early is still stored, only with a null zone.
    const struct {
        const char *start;
        bool zoned;
    } cases[] = {
        {"9,01,01,00,00,00", false},
        {"10,01,01,00,00,00", true},
        {"-2000,01,01,00,00,00", false},
        {"2001,01,01,00,00,00", true},
    };
    for (const auto &c : cases) {
        const int n = addSpan(c.start, "3000,01,01,00,00,00", "z", zone(3, "Z3"));
        EXPECT_EQ(bool(S_tz[std::size_t(n)]), c.zoned) << c.start;
    }
    // The start being stored decides, not what the editor's start box shows.
    editor->datebox1->EFyear()->setText("0");
    const int n = addSpan("2001,01,01,00,00,00", "2002,01,01,00,00,00", "db", zone(1));
    ASSERT_TRUE(S_tz[std::size_t(n)]);
    EXPECT_EQ(S_tz[std::size_t(n)]->zone, 1.0f);
}

TEST_F(SpanEditorStore, ADocumentZoneShiftsBothEnds)
{
    // The shift is the document's zone minus the span's: 0 - (-5) = 5 hours, which is 18000
    // seconds added to both ends. The June end gets the same shift as the January start.
    App::File_tz = zone(0, "doc");
    const QString start = "2000,01,01,00,00,00", end = "2000,06,01,00,00,00";
    const auto held = zone(-5, "EST");
    const int n = addSpan(start, end, "ny", held);
    ASSERT_TRUE(S_tz[std::size_t(n)]);
    // The record holds a zone object of its own, so the caller's keeps its values when the shift
    // is filled in.
    EXPECT_NE(S_tz[std::size_t(n)], held);
    EXPECT_EQ(S_tz[std::size_t(n)]->shift, 5.0f);
    EXPECT_EQ(Sseconds1[std::size_t(n)], ParametersModule::GetSeconds(start) + ExtFloat(18000));
    EXPECT_EQ(Sseconds2[std::size_t(n)], ParametersModule::GetSeconds(end) + ExtFloat(18000));

    App::File_tz.reset();
    const int m = addSpan(start, end, "plain", zone(-5, "EST"));
    // With no document zone there is nothing to convert to: the span keeps its zone, but the shift
    // is 0 and the seconds are those of the plain date.
    EXPECT_EQ(S_tz[std::size_t(m)]->shift, 0.0f);
    EXPECT_EQ(Sseconds1[std::size_t(m)], ParametersModule::GetSeconds(start));
}

TEST_F(SpanEditorStore, TheStartOrderPutsTheNewerOfEqualStartsFirstAndKeepsTheLatestEnd)
{
    addSpan("2000,01,01,00,00,00", "2005,01,01,00,00,00", "a");
    EXPECT_EQ(sortedSpans(), std::vector<int>({1}));
    EXPECT_EQ(Ssorted[0], 1);
    EXPECT_FALSE(w_timeline[0]->z1ParametersHaveChanged); // a single record flags nothing
    addSpan("1990,01,01,00,00,00", "2005,01,01,00,00,00", "b");
    addSpan("2000,01,01,00,00,00", "2001,01,01,00,00,00", "c");
    addSpan("2010,01,01,00,00,00", "2011,01,01,00,00,00", "d");
    addSpan("1990,01,01,00,00,00", "1991,01,01,00,00,00", "");
    // Spans 5 and 2 both start in 1990 and spans 3 and 1 both in 2000; in each pair the later
    // stored one comes first.
    EXPECT_EQ(sortedSpans(), std::vector<int>({5, 2, 3, 1, 4}));
    // Span 4 ends in 2011, later than the others, so slot 0 names it.
    EXPECT_EQ(Ssorted[0], 4);
    EXPECT_TRUE(w_timeline[0]->z1ParametersHaveChanged);
    // An empty name or text is replaced by a fixed word when the record is made.
    EXPECT_EQ(Sname[5], "No Name");
    EXPECT_EQ(Stext[1], "NoText");
    EXPECT_EQ(scolorinv[1], getinvertcolor(Color(1, 2, 3)));
    // Equal greatest ends: the higher index.
    addSpan("2009,01,01,00,00,00", "2011,01,01,00,00,00", "e");
    EXPECT_EQ(Ssorted[0], 6);
}

// ---- record, save Edit, make timeline, cancel ------------------------------------------

TEST_F(SpanEditorStore, RecordChecksTheYearsAndTheOrderOfTheEnds)
{
    editor->Show();
    // The ends are equal on purpose. Once the year is back, the order check must refuse them too,
    // since a span needs an end later than its start.
    typeSpan("2000,01,01,00,00,00", "2000,01,01,00,00,00", "same");
    editor->datebox2->EFyear()->setText("");
    editor->srecord()->click();
    editor->datebox2->EFyear()->setText("2000");
    editor->srecord()->click();
    // The list holds the messages in order, so this also shows that the missing year stopped the
    // first click before the order check could add its own message.
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"No year.", "Hi <= Lo"}));
    EXPECT_EQ(Scount, 0);
    EXPECT_FALSE(App::theFileIsChanged);

    // One second is enough to make the end later, and the same click now stores the span.
    editor->datebox2->TC1()->setSeconds(1);
    editor->srecord()->click();
    ASSERT_EQ(Scount, 1);
    EXPECT_EQ(Sstring[1][1], "2000,01,01,00,00,00");
    EXPECT_EQ(Sstring[1][2], "2000,01,01,00,00,01");
    EXPECT_EQ(Sname[1], "same");
    EXPECT_EQ(Stext[1], "text of same");
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_EQ(editor->EditField2()->Text(), "");
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(shown(editor->datebox2), "2000 AD 1/1 0:0:1"); // the next span starts from the same dates
}

TEST_F(SpanEditorStore, TheFiftyFirstSpanGrowsTheArrays)
{
    // Fills the arrays exactly: addSpan enlarges them only when the next index would not fit, so
    // they still end at 50 here.
    addSpans(50);
    EXPECT_EQ(ubound(Sstring), 50);
    testwindow::Instance()->TheAddListNumber = 4;
    typeSpan("3000,01,01,00,00,00", "3001,01,01,00,00,00", "51st");
    // The button is used because addSpan would have enlarged the arrays itself. Storing span 51
    // has to add 25 slots to every parallel array, of which two are checked.
    editor->srecord()->click();
    ASSERT_EQ(Scount, 51);
    EXPECT_EQ(ubound(Sstring), 75);
    EXPECT_EQ(ubound(Sseconds2), 75);
    EXPECT_EQ(Sname[51], "51st");
    // Recording also drops the list number set above back to -1.
    EXPECT_EQ(testwindow::Instance()->TheAddListNumber, -1);
}

TEST_F(SpanEditorStore, RecordAndSaveEditKeepTheAutoUpdateList)
{
    addSpans(2);
    editor->Show();
    editor->CBupdate()->setValue(true);
    typeSpan("3000,01,01,00,00,00", "3001,01,01,00,00,00", "third");
    editor->srecord()->click();
    EXPECT_EQ(D_updateString, "0,3");
    EXPECT_EQ(flaggedKeys(), QStringList({"3"}));
    // The box is cleared after recording, so the next new span is not flagged by accident.
    EXPECT_FALSE(editor->CBupdate()->Value());

    // Brings the count from 3 to 7, so that span 7 exists for the steps below. Key 3 is still in
    // D_update from the recording, and only 7 has to be added.
    addSpans(4);
    D_updateString = "0,3,7";
    D_update.SetValue("7", 7);
    edit(3);
    EXPECT_TRUE(editor->CBupdate()->Value());
    // Clearing the box and saving takes 3 out of both forms of the list and leaves 7 alone.
    editor->CBupdate()->setValue(false);
    editor->ssaveedit()->click();
    EXPECT_EQ(D_updateString, "0,7");
    EXPECT_EQ(flaggedKeys(), QStringList({"7"}));

    D_updateString = "0,3";
    D_update.Clear();
    D_update.SetValue("3", 3);
    edit(7);
    editor->CBupdate()->setValue(true);
    editor->ssaveedit()->click();
    EXPECT_EQ(D_updateString, "0,3,7");
    EXPECT_TRUE(editor->CBupdate()->Value()); // the box shows the flag as it stands
    editor->ssaveedit()->click();
    EXPECT_EQ(D_updateString, "0,3,7"); // a second save keeps it
}

TEST_F(SpanEditorStore, SaveEditRewritesTheSpanAndItsPlaceInTheOrder)
{
    addSpans(3);
    const std::shared_ptr<NewGraph> picture = NewGraph::Make();
    w_LinePics.assign(1, picture);
    edit(3);
    // Moving span 3 before the others changes its place but not its number: the start order
    // becomes 3, 1, 2. Its old end in 1004 is gone, so span 2, ending in 1003, is now the latest.
    setDates("900,01,01,00,00,00", "950,01,01,00,00,00");
    editor->EditField2()->setText("moved");
    editor->ssaveedit()->click();
    EXPECT_EQ(Scount, 3);
    EXPECT_EQ(sortedSpans(), std::vector<int>({3, 1, 2}));
    EXPECT_EQ(Ssorted[0], 2);
    EXPECT_EQ(Sname[3], "moved");
    // The timeline's start is worked out again from the spans, and the picture is marked as well.
    EXPECT_EQ(ParametersModule::TLStart, "900,01,01,00,00,00");
    EXPECT_TRUE(picture->my911);
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_TRUE(editor->Visible());
    // The picture list outlives the test, so the entry is taken out again.
    w_LinePics.assign(1, nullptr);
}

TEST_F(SpanEditorStore, MakeTimelineShowsOnlyTheExtentsOwnMessage)
{
    editor->Show();
    editor->sdone()->click();
    // The whole list is compared, so a second message from the editor itself would fail the test.
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"No Data"}));
    EXPECT_FALSE(editor->Visible());
}

// A main timeline window made at start-up or by a reset hides at its first
// activation; the user's first asking for it must still show it.
TEST_F(SpanEditorStore, TheMainTimelineShowsTheFirstTimeTheUserAsksForIt)
{
    addSpans(2);
    const struct {
        const char *way;
        std::function<void(Window2 *)> ask;
    } ways[] = {
        {"make timeline, then set", [](Window2 *e) {
             // Presses the button of the end points sheet as a user would; any other modal window
             // is left alone because the cast gives null.
             Window::setModalHook([](Window *modal) {
                 if (auto *sheet = dynamic_cast<WSetEndPointsNew *>(modal))
                     sheet->PushButton1_Action();
             });
             e->Show();
             e->sdone()->click();
         }},
        {"the window menu", [](Window2 *) { App::_ZORVwShow_Action(0); }},
    };
    for (const auto &w : ways) {
        NewTimelineW *main = w_timeline[0];
        main->Hide();
        // Puts the window back into its start-up state before each way of asking, since the first
        // way has already shown it.
        main->AAAAdoNothing = true;
        w.ask(editor);
        EXPECT_TRUE(main->Visible()) << w.way;
        // Being visible is not enough: the window must also have taken over the current start of
        // the timeline.
        EXPECT_EQ(main->W_tlstart, ParametersModule::TLStart) << w.way;
    }
}

TEST_F(SpanEditorStore, CancelStoresNothingAndReturnsToNewSpanMode)
{
    addSpans(2);
    edit(2);
    // Ticking the box flags nothing until a save, so cancelling must leave the list at its bare 0.
    editor->CBupdate()->setValue(true);
    editor->scancel()->click();
    EXPECT_EQ(Scount, 2);
    EXPECT_EQ(D_updateString, "0");
    EXPECT_FALSE(editor->Visible());
    EXPECT_FALSE(editor->CBupdate()->Value());
    EXPECT_TRUE(editor->srecord()->isEnabled());
    EXPECT_FALSE(editor->ssaveedit()->isEnabled());
}

// ---- Deleting --------------------------------------------------------------------------

TEST_F(SpanEditorStore, DeletingASpanRenumbersEverythingAboveIt)
{
    addSpans(5);
    const QString pictures = "01,00,00,00;p\tpic.jpg";
    // The media key is S and the span number; the file key adds the p and the file name from the
    // media text. Span 3's entries must vanish and span 4's must move to 3, in both dictionaries.
    MediaDic.SetValue("S3", "01,00,00,00;p\tgone.jpg");
    getfileinfodic.SetValue("S3pgone.jpg", "/gone.jpg");
    MediaDic.SetValue("S4", pictures);
    getfileinfodic.SetValue("S4ppic.jpg", "/pic.jpg");
    MediaDic.SetValue("E4", pictures);
    // The list is out of order on purpose. Deleting span 3 turns 5 into 4, leaves 2 as it is, and
    // the result comes back in rising order as 0,2,4.
    D_updateString = "0,5,2";
    D_update.SetValue("5", 5);
    D_update.SetValue("2", 2);
    const auto length = Sname.size();

    editor->deletethespan(3);
    EXPECT_EQ(Scount, 4);
    EXPECT_EQ(sortedSpans(), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(Sname[3], "s4");
    // Slot 4 now holds the former span 5, which starts in 1005 and ends in 1006, hence the new
    // timeline end.
    EXPECT_EQ(Sstring[4][1], "1005,01,01,00,00,00");
    EXPECT_EQ(MediaDic.Lookup("S3", ""), pictures);
    EXPECT_EQ(getfileinfodic.Lookup("S3ppic.jpg", ""), "/pic.jpg");
    EXPECT_FALSE(MediaDic.HasKey("S4") || getfileinfodic.HasKey("S4ppic.jpg") || getfileinfodic.HasKey("S3pgone.jpg"));
    EXPECT_TRUE(MediaDic.HasKey("E4")); // events keep theirs
    EXPECT_EQ(D_updateString, "0,2,4");
    EXPECT_EQ(flaggedKeys(), QStringList({"2", "4"}));
    EXPECT_EQ(Ssorted[0], 4);
    EXPECT_EQ(ParametersModule::TLEnd, "1006,01,01,00,00,00");
    // The arrays keep their length, with a default tail.
    EXPECT_EQ(Sname.size(), length);
    EXPECT_EQ(Sname.back(), "");
    EXPECT_EQ(Scolor.back(), Color(0, 0, 0));
    EXPECT_EQ(Sseconds2.back(), ExtFloat(0));
    EXPECT_FALSE(S_tz.back());
}

TEST_F(SpanEditorStore, DeletingLowersTheDatabaseCountForItsOwnSpansOnly)
{
    // With three database spans, deleting number 3 or 1 lowers the count to 2, while number 4 lies
    // above them and leaves it at 3.
    const struct {
        int deleted;
        int count;
    } cases[] = {{3, 2}, {4, 3}, {1, 2}};
    for (const auto &c : cases) {
        // Tops the spans up to five: all five on the first pass, one on each later pass.
        addSpans(5 - Scount);
        DatabaseScount = 3;
        editor->deletethespan(c.deleted);
        EXPECT_EQ(DatabaseScount, c.count) << c.deleted;
    }
}

TEST_F(SpanEditorStore, TheEditorFollowsItsSpanWhenOthersAreDeleted)
{
    addSpans(5);
    edit(5);
    editor->deletethespan(2);
    // Span 5 slides down to 4 and the editor's number follows, so a later save would still reach
    // the same record.
    EXPECT_EQ(editor->therecordtoedit, 4);
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(Sname[4], "s5");
    // Now the span being edited goes itself, so the editor hides and returns to new span mode.
    editor->deletethespan(4);
    EXPECT_FALSE(editor->Visible());
    EXPECT_TRUE(editor->srecord()->isEnabled());
    editor->deletethespan(9); // no such span: nothing happens
    EXPECT_EQ(Scount, 3);
}

TEST_F(SpanEditorStore, TheDeleteButtonDeletesTheSpanShownAndHidesTheEditor)
{
    addSpans(2);
    edit(1);
    editor->sdelete()->click();
    EXPECT_EQ(Scount, 1);
    // The former span 2 has moved down into slot 1.
    EXPECT_EQ(Sname[1], "s2");
    EXPECT_FALSE(editor->Visible());
    EXPECT_TRUE(editor->srecord()->isVisible() || editor->srecord()->isEnabled());
    EXPECT_FALSE(editor->sdelete()->isEnabled());
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_FALSE(Editcalendar()->Visible());
}

// ---- Stepping --------------------------------------------------------------------------

TEST_F(SpanEditorStore, NextAndPreviousFollowTheStartOrderAndWrap)
{
    addSpan("2003,01,01,00,00,00", "2004,01,01,00,00,00", "one");
    addSpan("2001,01,01,00,00,00", "2004,01,01,00,00,00", "two", zone(2, "TWO"), 1);
    addSpan("2002,01,01,00,00,00", "2004,01,01,00,00,00", "three");
    ASSERT_EQ(sortedSpans(), std::vector<int>({2, 3, 1}));
    D_updateString = "0,2";
    D_update.SetValue("2", 2);
    edit(1);
    editor->EditField2()->setText("typed, not saved");

    // By start the order is 2, 3, 1. Span 1 is last, so next wraps to 2; previous from 2 wraps
    // back to 1, and previous again gives 3.
    editor->_RecordOptionsNextRecord_Action();
    EXPECT_EQ(editor->therecordtoedit, 2);
    EXPECT_EQ(editor->Title(), "span record:  two");
    EXPECT_EQ(editor->EditField2()->Text(), "two");
    EXPECT_EQ(shown(editor->datebox1), "2001 AD 1/1 0:0:0");
    EXPECT_EQ(editor->STtz()->Text(), "TWO");
    EXPECT_TRUE(editor->CBupdate()->Value());
    // Stepping away drops the typed name instead of saving it.
    EXPECT_EQ(Sname[1], "one");

    editor->_RecordOptionsPreviousRecord_Action();
    EXPECT_EQ(editor->therecordtoedit, 1);
    // Span 1 has no zone, so the one held for span 2 must be cleared, or a save would give it to
    // the wrong span.
    EXPECT_EQ(editor->STtz()->Text(), "?");
    EXPECT_FALSE(editor->holdTZ);
    EXPECT_FALSE(editor->CBupdate()->Value());
    editor->_RecordOptionsPreviousRecord_Action();
    EXPECT_EQ(editor->therecordtoedit, 3);
    EXPECT_TRUE(editor->ssaveedit()->isVisible()); // the mode stays
}
