// Storing events from the event editor: the date string, the record with
// its zone and seconds, the time order, the four buttons, deleting with
// everything renumbered, and stepping through the events.

#include "EventEditorFixture.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule_prompts.h"
#include "picture/NewGraph.h"
#include "search/Wfind.h"
#include "timeline/NewTimelineW.h"

#include <functional>

using namespace RecordsModule;

namespace {

// Two ways to make an event meet here: addEvent from the base class goes straight to the store,
// while typeEvent only fills the widgets, so nothing is stored until record_Action or
// saveEdit_Action runs.
class EventEditorStore : public EventEditorFixture {
protected:
    // Everything a store can touch, to compare before and after.
    struct Snapshot {
        // Ecount is compared as well as the arrays, because the arrays can be longer than the
        // number of events in use. Comparing them whole also catches a write to a spare slot.
        int count;
        std::vector<QString> strings, names;
        std::vector<int> sorted;
        bool operator==(const Snapshot &) const = default;
    };
    static Snapshot snapshot()
    {
        // The order must match the members of Snapshot. Estring and Ename go into members of the
        // same type, so swapping them would still compile.
        return {Ecount, Estring, Ename, Esorted};
    }

    void typeEvent(const QString &date, const QString &name)
    {
        // Call this after Show or Edittheeventrecord, and set holdTZ after that where a zone
        // matters: showing the editor for a new event empties its zone.
        setDate(date);
        editor->EditField2()->setText(name);
        editor->EditField3()->setText("text of " + name);
    }
};

} // namespace

// ---- The date string and the record ------------------------------------------------------

TEST_F(EventEditorStore, TheDateStringDropsLeadingZerosAndSignsBcYears)
{
    // Each row gives the typed year, the era, the year field afterwards and the string built. The
    // minus sign belongs to the string alone: "0044" with BC leaves "44" in the field and gives
    // "-44,...". The eleven-digit year does not fit a 32-bit integer and must come through with no
    // digit changed.
    const struct {
        const char *year;
        bool bc;
        const char *field;
        const char *string;
    } cases[] = {
        {"0044", false, "44", "44,03,15,12,00,00"},
        {"0044", true, "44", "-44,03,15,12,00,00"},
        {"000", false, "0", "0,03,15,12,00,00"},
        {"", false, "0", "0,03,15,12,00,00"},
        {"99999999999", true, "99999999999", "-99999999999,03,15,12,00,00"},
    };
    // Month, day and time are set once; the loop changes only the year and the era.
    setDate("1,03,15,12,00,00");
    for (const auto &c : cases) {
        editor->datebox->EFyear()->setText(c.year);
        // Both buttons are set in every row, so no row depends on the era left by the row before
        // or on one button clearing the other.
        editor->datebox->RBad()->setValue(!c.bc);
        editor->datebox->RBbc()->setValue(c.bc);
        editor->BuildTimeString(true);
        EXPECT_EQ(editor->datebox->EFyear()->Text(), c.field) << c.year;
        EXPECT_EQ(editor->HoldEstring, c.string) << c.year << " bc " << c.bc;
    }
    // Year 0 is not before the common era, even with BC chosen.
    editor->datebox->EFyear()->setText("000");
    editor->datebox->RBad()->setValue(false);
    editor->datebox->RBbc()->setValue(true);
    editor->BuildTimeString(true);
    EXPECT_EQ(editor->HoldEstring, "0,03,15,12,00,00");
}

TEST_F(EventEditorStore, AZoneNeedsAYearFromTenAd)
{
    // The limit lies between 9 and 10. The sign counts too: -2000 is far from zero but still below
    // ten, so its zone is dropped.
    const struct {
        const char *date;
        bool zoned;
    } cases[] = {
        {"9,01,01,00,00,00", false},
        {"10,01,01,00,00,00", true},
        {"-2000,01,01,00,00,00", false},
        {"2001,01,01,00,00,00", true},
    };
    for (const auto &c : cases) {
        const int n = addEvent(c.date, "z", zone(3, "Z3"));
        EXPECT_EQ(bool(E_tz[std::size_t(n)]), c.zoned) << c.date;
    }
    // The year stored decides, not what the editor's own date box shows.
    editor->datebox->EFyear()->setText("0");
    // The 0 in the date box would fail the limit, but addEvent hands MakeRecord the date through
    // HoldEstring, whose year is 2001, so the zone is kept.
    const int n = addEvent("2001,01,01,00,00,00", "db", zone(1));
    ASSERT_TRUE(E_tz[std::size_t(n)]);
    EXPECT_EQ(E_tz[std::size_t(n)]->zone, 1.0f);
}

TEST_F(EventEditorStore, ADocumentZoneShiftsTheEventsSeconds)
{
    // The document zone has to be set before the event is added, since the shift is worked out as
    // the record is made. Here it is 1 - (-5) = 6 hours, and 6 * 3600 = 21600 seconds are added to
    // the plain time.
    App::File_tz = zone(1, "doc");
    const int n = addEvent("2000,01,01,00,00,00", "ny", zone(-5, "EST"));
    EXPECT_EQ(E_tz[std::size_t(n)]->shift, 6.0f);
    EXPECT_EQ(ESeconds[std::size_t(n)], ParametersModule::GetSeconds("2000,01,01,00,00,00") + ExtFloat(21600));
    EXPECT_NE(E_tz[std::size_t(n)], nullptr);

    App::File_tz.reset();
    const int m = addEvent("2000,01,01,00,00,00", "plain", zone(-5, "EST"));
    // The event still has a zone of its own, but without a document zone there is nothing to shift
    // towards, so its seconds equal those of the bare date string.
    EXPECT_EQ(E_tz[std::size_t(m)]->shift, 0.0f);
    EXPECT_EQ(ESeconds[std::size_t(m)], ParametersModule::GetSeconds("2000,01,01,00,00,00"));
}

TEST_F(EventEditorStore, TheTimeOrderPutsTheNewerOfEqualEventsFirst)
{
    addEvent("2000,01,01,00,00,00", "a");
    EXPECT_EQ(sortedEvents(), std::vector<int>({1}));
    EXPECT_FALSE(w_timeline[0]->z1ParametersHaveChanged); // a single record flags nothing
    addEvent("1990,01,01,00,00,00", "b");
    addEvent("2000,01,01,00,00,00", "c");
    addEvent("2010,01,01,00,00,00", "d");
    // Event 2 (1990) comes first and event 4 (2010) last. Events 1 and 3 share a date, and 3 was
    // stored later, so it goes ahead of 1.
    EXPECT_EQ(sortedEvents(), std::vector<int>({2, 3, 1, 4}));
    EXPECT_TRUE(w_timeline[0]->z1ParametersHaveChanged);
    EXPECT_EQ(Ename[1], "a");
    // addEvent passes an empty text, which is stored as this placeholder; an empty name becomes
    // "NoName" in the same way.
    EXPECT_EQ(Etext[1], "NoText");
    editor->thename.clear();
    const int n = addEvent("2020,01,01,00,00,00", "");
    EXPECT_EQ(Ename[std::size_t(n)], "NoName");
}

// ---- Record, Save Edit, Done, cancel ---------------------------------------------------

TEST_F(EventEditorStore, RecordStoresTheTypedEventAndClearsNameAndText)
{
    editor->Show();
    typeEvent("1969,07,20,20,17,40", "Moon");
    // A click also tests that the button is connected to its action; many tests below call the
    // action directly.
    editor->record()->click();
    ASSERT_EQ(Ecount, 1);
    EXPECT_EQ(Estring[1], "1969,07,20,20,17,40");
    EXPECT_EQ(Ename[1], "Moon");
    EXPECT_EQ(Etext[1], "text of Moon");
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_EQ(editor->EditField2()->Text(), "");
    EXPECT_EQ(editor->EditField3()->Text(), "");
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(shownDate(), "1969 AD 7/20 20:17:40"); // the next event starts from the same date
}

TEST_F(EventEditorStore, RecordWithoutAYearSaysSo)
{
    editor->Show();
    // BuildTimeString would turn an empty year into 0, so a missing year has to be noticed before
    // the field is rewritten.
    editor->datebox->EFyear()->setText("");
    editor->record_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "No year!");
    EXPECT_EQ(Ecount, 0);
    // Edit mode is entered without choosing an event, so Save Edit must refuse before it touches
    // any record.
    editor->setEditMode();
    editor->saveEdit_Action();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"No year!", "No year!"}));
}

TEST_F(EventEditorStore, TheDuplicateQuestionComesOnlyForTheSameZone)
{
    addEvent("2000,01,01,10,00,00", "plain");
    addEvent("2000,01,01,11,00,00", "zoned", zone(-5, "EST"));
    editor->Show();

    // Same string as an event without a zone: stored without a question.
    typeEvent("2000,01,01,10,00,00", "second plain");
    editor->record_Action();
    EXPECT_EQ(Ecount, 3);
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    // The new event 3 equals event 1 in time and is newer, so it leads the order.
    EXPECT_EQ(sortedEvents().front(), 3);

    // Same string and zone hours: Yes stores nothing, No stores.
    typeEvent("2000,01,01,11,00,00", "dup");
    // Only the hours match the stored zone, not the code, and the question must still come. The
    // zone is set after Show, which would have cleared it.
    editor->holdTZ = zone(-5, "other code");
    const Snapshot before = snapshot();
    ScriptedDialogs::answerYes(true);
    editor->record_Action();
    EXPECT_TRUE(snapshot() == before);
    EXPECT_TRUE(ScriptedDialogs::lastMessage().startsWith("Duplicate date&time is zoned\r"));
    typeEvent("2000,01,01,11,00,00", "dup");
    editor->holdTZ = zone(-5);
    ScriptedDialogs::answerYes(false);
    editor->record_Action();
    EXPECT_EQ(Ecount, 4);
}

// The duplicate question left open while File > New is chosen in another
// window: the editor closes with the old document, and the "No" (store
// anyway) given afterwards stores nothing into the new one.
TEST_F(EventEditorStore, ADuplicateQuestionOutlivedByItsDocumentStoresNothing)
{
    const struct {
        const char *button;
        std::function<void(Window1 &)> press;
    } buttons[] = {
        {"record", [](Window1 &w) { w.record_Action(); }},
        {"save", [](Window1 &w) { w.saveEdit_Action(); }},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.button);
        // The editor of the previous round was closed by File > New, so each round has to fetch
        // the instance again.
        editor = Window1::Instance();
        addEvent("2000,01,01,11,00,00", "zoned", zone(-5));
        // Save needs an event to edit that is not the duplicate itself; in the record round this
        // one is just another stored event.
        const int other = addEvent("2001,01,01,00,00,00", "other", zone(-5));
        if (std::string(b.button) == "save")
            Edittheeventrecord(other);
        editor->Show();
        typeEvent("2000,01,01,11,00,00", "dup");
        editor->holdTZ = zone(-5);
        // Adding events may have marked the document as changed, so the flag is lowered here to
        // make the check after the press mean something.
        App::theFileIsChanged = false;
        // The callback runs while the question is open and the No is given after it, so the action
        // resumes with its document already replaced.
        ScriptedDialogs::whileOpen([] { App::_FileNew_Action(); });
        ScriptedDialogs::answerYes(false);
        b.press(*editor);
        EXPECT_TRUE(ScriptedDialogs::messages().value(0).startsWith("Duplicate date&time is zoned\r"))
            << ScriptedDialogs::messages().join(" | ").toStdString();
        EXPECT_TRUE(editor->isClosed());
        EXPECT_EQ(Ecount, 0) << "the old editor's record reached the new document";
        EXPECT_FALSE(App::theFileIsChanged);
        // The closed editor is still read by the checks above, so pending deletions run only now.
        // They are sent explicitly because no event loop is running to deliver them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Without this, messages().value(0) in the next round would find the question of this one.
        ScriptedDialogs::clear();
    }
}

TEST_F(EventEditorStore, SaveEditAnsweredYesThenCancelLeavesTheStoreAsItWas)
{
    addEvent("2000,01,01,00,00,00", "a");
    const int b = addEvent("2001,01,01,00,00,00", "b");
    Edittheeventrecord(b);
    setDate("2000,01,01,00,00,00");
    editor->EditField2()->setText("renamed");
    // Taken after the typing, so the comparison covers just what Save Edit and cancel do to the
    // store.
    const Snapshot before = snapshot();
    ScriptedDialogs::answerYes(true);
    editor->saveEdit_Action();
    editor->cancel_Action();
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(editor->Visible());
    EXPECT_TRUE(editor->record()->isEnabled() && !editor->saveEdit()->isEnabled());
    EXPECT_EQ(editor->EditField2()->Text(), "renamed"); // the fields keep their contents
}

TEST_F(EventEditorStore, SaveEditMovesTheEventInTheTimeOrderAndFlagsPictures)
{
    // The local pointer shares ownership with w_LinePics, so the flag can be read after the save
    // whatever happens to the list.
    const std::shared_ptr<NewGraph> picture = NewGraph::Make();
    w_LinePics.assign(1, picture);
    addEvent("2000,01,01,00,00,00", "a");
    const int b = addEvent("2001,01,01,00,00,00", "b");
    addEvent("2002,01,01,00,00,00", "c");
    Edittheeventrecord(b);
    setDate("2003,01,01,00,00,00");
    editor->saveEdit_Action();
    EXPECT_EQ(Estring[std::size_t(b)], "2003,01,01,00,00,00");
    // Event b keeps its number 2 and only its place in Esorted moves, from between 1 and 3 to the
    // end.
    EXPECT_EQ(sortedEvents(), std::vector<int>({1, 3, 2}));
    EXPECT_EQ(Esorted.size(), Estring.size());
    EXPECT_TRUE(picture->my911);
    EXPECT_TRUE(editor->saveEdit()->isEnabled()); // still editing the same event

    // Unchanged date: no question about the event itself.
    editor->saveEdit_Action();
    // A search that did not leave out the edited event would find its own date here and ask.
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST_F(EventEditorStore, SaveEditKeepsTheZoneThroughActivationsAndAColourPick)
{
    const int n = addEvent("2000,01,01,00,00,00", "z", zone(-5, "EST"));
    Edittheeventrecord(n);
    // Activation empties the zone of a new event, and must not do so while a stored one is edited.
    // The second call stands for the activation after the colour dialog closes.
    reactivate();
    ScriptedDialogs::answerColor(Color(7, 7, 7));
    editor->Rectangle1_MouseDown(1, 1);
    reactivate();
    EXPECT_EQ(editor->STtz()->Text(), "EST");
    editor->saveEdit_Action();
    ASSERT_TRUE(E_tz[std::size_t(n)]);
    EXPECT_EQ(E_tz[std::size_t(n)]->code, "EST");

    // A new event still starts without a zone.
    editor->cancel_Action();
    // A zone is planted while the editor is hidden, so its absence after Show proves that Show
    // cleared it.
    editor->holdTZ = zone(2);
    editor->Show();
    EXPECT_FALSE(editor->holdTZ);
    EXPECT_EQ(editor->STtz()->Text(), "?");
}

TEST_F(EventEditorStore, SaveEditDuringTheMergeLeavesItsListAlone)
{
    addEvent("2000,01,01,00,00,00", "a");
    const int b = addEvent("2000,01,01,00,00,00", "b");
    // The first entry is the number of duplicates and the event numbers follow: two duplicates,
    // events 1 and 2. dupcount is the position in that list.
    App::dupevents = {2, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    App::dupcount = 1;
    Edittheeventrecord(b);
    editor->isthisamerge = true;
    setDate("2000,01,02,00,00,00");
    editor->saveEdit_Action();
    EXPECT_EQ(App::dupevents, std::vector<int>({2, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Estring[std::size_t(b)], "2000,01,02,00,00,00");
    editor->isthisamerge = false;
}

TEST_F(EventEditorStore, DoneWakesTheMainWindowOrLeavesTheExtentRoutinesMessageAlone)
{
    editor->Show();
    editor->done_Action();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"No Data"}));
    EXPECT_FALSE(editor->Visible());
    EXPECT_TRUE(TimelineOptions()->Visible());
    EXPECT_FALSE(RecordOptions()->Visible());

    ScriptedDialogs::clear();
    App::fname = "doc";
    addEvent("2000,01,01,00,00,00");
    addEvent("2001,01,01,00,00,00");
    editor->Show();
    // Set before done_Action, because the sheet opens inside that call and has to be closed for it
    // to return.
    Window::setModalHook([](Window *sheet) { sheet->Close(); }); // the window settings the wake-up offers
    editor->done_Action();
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    EXPECT_EQ(w_timeline[0]->Title(), "main: doc");
}

// ---- Deleting ----------------------------------------------------------------------------

TEST_F(EventEditorStore, DeletingRenumbersTheLaterEventsAndTheirMedia)
{
    // The names carry the original numbers, so "E4" found at index 3 shows that the event moved
    // down by one.
    for (int i = 1; i <= 5; ++i)
        addEvent(QStringLiteral("200%1,01,01,00,00,00").arg(i), QStringLiteral("E%1").arg(i));
    // Media is keyed by "E" and the event number; the file path by that key, the type letter and
    // the file name, as in "E2pb.jpg". Both dictionaries must be renumbered together or a picture
    // loses its path.
    MediaDic.SetValue("E2", "01,00,00,00;p\tb.jpg");
    getfileinfodic.SetValue("E2pb.jpg", "/b.jpg");
    MediaDic.SetValue("E3", "01,00,00,00;p\tgone.jpg");
    getfileinfodic.SetValue("E3pgone.jpg", "/gone.jpg");
    // Two pictures parted by a double tab, of which only the first has a path entry, so
    // renumbering has to cope with a missing one.
    MediaDic.SetValue("E4", "02,00,00,00;p\ta.jpg\t\tp\tnopath.jpg");
    getfileinfodic.SetValue("E4pa.jpg", "/a.jpg");
    // Same number under another prefix: deleting an event must leave this key alone.
    MediaDic.SetValue("S4", "01,00,00,00;p\tspan.jpg");
    const std::size_t sizes = Estring.size();

    editor->DeleteTheRecord(3);
    EXPECT_EQ(Ecount, 4);
    EXPECT_EQ(Ename[3], "E4");
    EXPECT_EQ(Ename[4], "E5");
    EXPECT_EQ(MediaDic.Value("E3"), "02,00,00,00;p\ta.jpg\t\tp\tnopath.jpg");
    EXPECT_FALSE(MediaDic.HasKey("E4"));
    EXPECT_EQ(getfileinfodic.Value("E3pa.jpg"), "/a.jpg");
    EXPECT_FALSE(getfileinfodic.HasKey("E4pa.jpg"));
    EXPECT_FALSE(getfileinfodic.HasKey("E3pgone.jpg"));
    EXPECT_EQ(getfileinfodic.Value("E2pb.jpg"), "/b.jpg");
    EXPECT_TRUE(MediaDic.HasKey("S4"));
    // The arrays keep their length: later events move down one slot and the last slot is blanked.
    EXPECT_EQ(Estring.size(), sizes);
    EXPECT_EQ(ESeconds.size(), sizes);
    EXPECT_EQ(E_tz.size(), sizes);
    EXPECT_EQ(Estring.back(), "");
    EXPECT_EQ(Ecolor.back(), Color(0, 0, 0));
}

TEST_F(EventEditorStore, DeletingFromTheListKeepsTheOthersInTimeOrder)
{
    const char *dates[] = {"2003", "2001", "2005", "2002", "2004"};
    for (const char *year : dates)
        addEvent(QString::fromLatin1(year) + ",01,01,00,00,00", QString::fromLatin1(year));
    editor->DeleteTheRecord(4);
    // Numbers shift between the two calls. Removing 4 (2002) turns 2004 from event 5 into 4;
    // removing 2 (2001) then leaves 2003, 2005, 2004 as events 1 to 3, which in time order is 1,
    // 3, 2.
    editor->DeleteTheRecord(2);
    ASSERT_EQ(Ecount, 3);
    EXPECT_EQ(std::vector<QString>({Ename[1], Ename[2], Ename[3]}), std::vector<QString>({"2003", "2005", "2004"}));
    EXPECT_EQ(sortedEvents(), std::vector<int>({1, 3, 2}));
}

TEST_F(EventEditorStore, DeletingCountsDownTheEventsInTheDatabase)
{
    const struct {
        int deleted;
        // With DatabaseEcount at 4, events 1 to 4 are counted and event 5 is not. Deleting 4 or 1
        // therefore leaves 3, while deleting 5 leaves 4.
        int left;
    } cases[] = {{4, 3}, {5, 4}, {1, 3}};
    for (const auto &c : cases) {
        // Numbering starts again at 1, so the deleted numbers mean the same in every round.
        Ecount = 0;
        for (int i = 1; i <= 5; ++i)
            addEvent(QStringLiteral("200%1,01,01,00,00,00").arg(i));
        DatabaseEcount = 4;
        editor->DeleteTheRecord(c.deleted);
        EXPECT_EQ(DatabaseEcount, c.left) << c.deleted;
    }
}

TEST_F(EventEditorStore, DeletingRenumbersTheEditedEventAndTheMergeWalk)
{
    for (int i = 1; i <= 5; ++i)
        addEvent(QStringLiteral("200%1,01,01,00,00,00").arg(i));
    Edittheeventrecord(4);
    // Three duplicates, events 2, 4 and 5, with the walk at position 2, event 4. Deleting event 2
    // drops its entry, lowers 4 and 5 to 3 and 4, and moves the position back to 1, which is still
    // the edited event.
    App::dupevents = {3, 2, 4, 5, 0, 0, 0, 0, 0, 0, 0};
    App::dupcount = 2;
    editor->DeleteTheRecord(2);
    EXPECT_EQ(TheRecordToEdit, 3);
    EXPECT_EQ(App::dupevents, std::vector<int>({2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(App::dupcount, 1); // still on the same event
    EXPECT_TRUE(editor->Visible());

    // The edited event itself: the editor leaves edit mode and hides.
    editor->DeleteTheRecord(3);
    EXPECT_FALSE(editor->Visible());
    EXPECT_TRUE(editor->record()->isEnabled());
    EXPECT_FALSE(editor->delete_()->isEnabled());
}

TEST_F(EventEditorStore, DeletingAnEndEventFindsTheExtentAgain)
{
    App::File_tz = zone(1);
    addEvent("2000,01,01,00,00,00");
    addEvent("2001,01,01,00,00,00");
    addEvent("2002,01,01,00,00,00", "zoned end", zone(-5));
    ParametersModule::FindGlobalEndpoints();
    // The event's midnight is shifted by 1 - (-5) = 6 hours into the document zone, so the extent
    // ends at 06:00.
    EXPECT_EQ(ParametersModule::TLEnd, "2002,01,01,06,00,00");
    editor->DeleteTheRecord(3);
    EXPECT_EQ(ParametersModule::TLEnd, "2001,01,01,00,00,00");

    // An event inside the extent changes nothing and shows nothing.
    addEvent("2000,06,01,00,00,00");
    ScriptedDialogs::clear();
    // The event just added took the freed number 3. It lies between the two ends, so removing it
    // must not move them.
    editor->DeleteTheRecord(3);
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    EXPECT_EQ(ParametersModule::TLStart, "2000,01,01,00,00,00");
}

TEST_F(EventEditorStore, TheDeleteButtonFlagsTheOtherWindowsAndHidesTheEditor)
{
    const std::shared_ptr<NewGraph> picture = NewGraph::Make();
    w_LinePics.assign(1, picture);
    Wfind *found = Wfind::Instance();
    addEvent("2000,01,01,00,00,00");
    const int n = addEvent("2001,01,01,00,00,00");
    // Adding a second event can raise this flag, so it is lowered to show that the delete button
    // raises it.
    w_timeline[0]->z1ParametersHaveChanged = false;
    Edittheeventrecord(n);
    editor->delete_()->click();
    EXPECT_EQ(Ecount, 1);
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_TRUE(picture->my911);
    EXPECT_TRUE(w_timeline[0]->z1ParametersHaveChanged);
    EXPECT_TRUE(found->eventschanged);
    EXPECT_FALSE(editor->Visible());
    // The editor is hidden by now, so isVisible would be false for both buttons. isVisibleTo asks
    // whether each would show if the editor did.
    EXPECT_TRUE(editor->record()->isVisibleTo(editor) && !editor->saveEdit()->isVisibleTo(editor));
}

// ---- Stepping ----------------------------------------------------------------------------

TEST_F(EventEditorStore, NextAndPreviousFollowTheTimeOrderAndWrap)
{
    addEvent("2002,01,01,00,00,00", "one", zone(2, "Z2"));
    addEvent("2000,01,01,00,00,00", "two");
    addEvent("2000,06,01,00,00,00", "three");
    addEvent("2001,01,01,00,00,00", "four");
    const int five = addEvent("2000,03,01,00,00,00", "five");
    // The order now holds number 5, above Ecount, so stepping works only if it follows places in
    // Esorted rather than event numbers. Next goes 5, 1, then wraps to 2; Previous wraps back to
    // 1, then 5.
    Ecount = 3; // keep the order 2, 5, 1 of events 1, 2 and 5
    Esorted[1] = 2;
    Esorted[2] = 5;
    Esorted[3] = 1;
    Edittheeventrecord(five);
    editor->_RecordOptionsNextRecord_Action();
    EXPECT_EQ(TheRecordToEdit, 1);
    EXPECT_EQ(editor->Title(), "event record: one");
    EXPECT_EQ(editor->EditField2()->Text(), "one");
    EXPECT_EQ(shownDate(), "2002 AD 1/1 0:0:0");
    ASSERT_TRUE(editor->holdTZ);
    // The editor must hold its own copy of the zone, or changing it there would alter the stored
    // event before any save.
    EXPECT_NE(editor->holdTZ, E_tz[1]);
    EXPECT_EQ(editor->STtz()->Text(), "Z2");
    editor->_RecordOptionsNextRecord_Action();
    EXPECT_EQ(TheRecordToEdit, 2);
    // Event 2 has no zone, so the one held for event 1 must be dropped on the step, not carried
    // over.
    EXPECT_FALSE(editor->holdTZ);
    EXPECT_EQ(editor->STtz()->Text(), "?");
    editor->_RecordOptionsPreviousRecord_Action();
    EXPECT_EQ(TheRecordToEdit, 1);
    editor->_RecordOptionsPreviousRecord_Action();
    EXPECT_EQ(TheRecordToEdit, 5);
    EXPECT_TRUE(editor->saveEdit()->isEnabled());
}
