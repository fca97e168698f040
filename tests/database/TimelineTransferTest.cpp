// The open timeline into the database ("Add File to db", "Update File in
// db", "Add Memory to db"), the record chooser, and database records back
// into the open timeline ("Add Selection", "Include Media").

#include "DatabaseWindowFixture.h"
#include "database/DBEditRecs.h"
#include "model/RecordsModule_menus.h"
#include "model/ZORVtimezone.h"
#include "platform/FolderItem.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/TextField.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace RecordsModule;

// Moves records between the open timeline and the database in both directions. The timeline lives
// in global arrays such as Ename and Sname: a test fills them, usually with makeTrip, calls a menu
// action on w, and reads the tables back with sql; the other way round it selects list rows and
// reads the arrays. The record chooser is modal, so its answer has to be hooked in before the
// action that opens it. Because the arrays and the App fields outlive a test, SetUp and TearDown
// both put them back to an empty, file-less state.
class TimelineTransfer : public DatabaseWindowFixture {
protected:
    void SetUp() override
    {
        DatabaseWindowFixture::SetUp();
        resetToEmptyDocument();
        App::f.reset();
        App::databasefilecode = 0;
        App::databaseHasFile = false;
        App::databaseNotSavedName.clear();
        App::theFileIsChanged = false;
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override
    {
        // Cleared before anything else, because a hook can hold references to locals of the
        // finished test and would answer any window shown later.
        Window::setModalHook(nullptr);
        resetToEmptyDocument();
        App::f.reset();
        App::databasefilecode = 0;
        App::databaseHasFile = false;
        DatabaseWindowFixture::TearDown();
    }

    // The same code gives an equal zone each time, so a test can pack a second one and compare it
    // with the text that was stored.
    static std::shared_ptr<ZORVtimezone> zone(const QString &code)
    {
        auto tz = std::make_shared<ZORVtimezone>();
        tz->code = code;
        tz->zone = 1;
        tz->place = "Rome";
        return tz;
    }

    // trip.zorv: events Dawn, Harbour (two media), Zoned (a zone) and the
    // span Trip; without the first event when dropFirst.
    void makeTrip(bool dropFirst = false)
    {
        resetToEmptyDocument();
        // Category 1 is Travel for events and spans alike; index 0 stands for no category.
        ECategoryCount = ScategoryCount = 1;
        Ecategorys[1] = SCategorys[1] = "Travel";
        struct E {
            const char *name, *date;
            int category;
            bool media, zoned;
        } events[] = {{"Dawn", "2001,03,04,05,06,07", 1, false, false},
                      {"Harbour", "2001,03,05,10,00,00", 0, true, false},
                      {"Zoned", "2005,01,01,12,00,00", 1, false, true}};
        for (const E &e : events) {
            if (dropFirst && QLatin1String(e.name) == QLatin1String("Dawn"))
                continue;
            // Slots count from 1, so Dawn is 1, Harbour 2 and Zoned 3. With dropFirst, Harbour
            // moves to 1 and Zoned to 2, and Harbour's media key changes from E2 to E1 with it.
            const auto j = std::size_t(++Ecount);
            Ename[j] = e.name;
            Estring[j] = e.date;
            Etext[j] = QString(e.name) + " text";
            Ecategory[j] = e.category;
            Ecolor[j] = RGB(10, 20, 30);
            E_tz[j] = e.zoned ? zone("CET") : nullptr;
            if (e.media) {
                // Media hangs on the event's slot number. The string names the files, and each
                // file's location is kept under the event key, the kind letter and the file name
                // together, as in E2ppic.jpg.
                const QString key = "E" + QString::number(j);
                MediaDic.SetValue(key, "01,01,00,00;p\tpic.jpg\t\ts\tsong.aif");
                getfileinfodic.SetValue(key + "ppic.jpg", "/m/pic.jpg");
                getfileinfodic.SetValue(key + "ssong.aif", "/m/song.aif");
            }
        }
        Scount = 1;
        Sname[1] = "Trip";
        // Slot 0 stays empty: the start is at 1 and the end at 2.
        Sstring[1] = {QString(), "2001,03,04,00,00,00", "2001,03,10,18,30,00"};
        Stext[1] = "Trip text";
        Scategory[1] = 1;
        Scolor[1] = RGB(1, 2, 3);
        QFile file(dir.filePath("trip.zorv"));
        // Opening for writing is enough to create the file. Its content stays empty, as the
        // records come from the arrays and the file only has to exist.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        App::f = std::make_shared<FolderItem>(file.fileName());
        App::databasefilecode = 1;
    }

    // Answers the record chooser with name (or cancels it when name is null).
    void answerChooser(const char *name)
    {
        // The hook stays in place until the next call replaces it, and it keeps the bare pointer,
        // so name must live that long; a string literal does.
        Window::setModalHook([name](Window *win) {
            auto *chooser = dynamic_cast<DBEditRecs *>(win);
            if (!chooser)
                return;
            chooser->systemActivated();
            if (!name) {
                // Button 1 cancels the chooser and button 0 accepts what was typed.
                chooser->PushButton1(1)->click();
                return;
            }
            chooser->EditField1()->setText(name);
            chooser->PushButton1(0)->click();
        });
    }

    QString item() const { return DatabaseADDXtoDB()->Text(); }
    void selectAll(int pane = 0)
    {
        for (int r = 0; r < w->listbox1(pane)->ListCount(); ++r)
            w->listbox1(pane)->setSelected(r, true);
    }

    QTemporaryDir dir;
};

TEST_F(TimelineTransfer, TheItemSaysWhichWayTheCommandWorks)
{
    // With code 1 the file flag decides between adding and updating. With code 0 the events
    // decide: two events give "Add Memory to db" even though the flag is set, and none give "no
    // data".
    const struct {
        int code;
        bool hasFile;
        int events;
        const char *text;
    } cases[] = {{1, false, 0, "Add File to db"},
                 {1, true, 0, "Update File in db"},
                 {0, true, 2, "Add Memory to db"},
                 {0, false, 0, "no data"}};
    for (const auto &c : cases) {
        App::databasefilecode = c.code;
        App::databaseHasFile = c.hasFile;
        Ecount = c.events;
        w->filecheck();
        EXPECT_EQ(item(), c.text) << c.code << c.hasFile;
    }
}

TEST_F(TimelineTransfer, AddFileStoresEveryRecordWithItsMediaAndTheFile)
{
    makeTrip();
    w->filecheck();
    w->_DatabaseADDXtoDB_Action();
    // Ids run through the events first and the spans after them, so with three events the span
    // Trip gets 4.
    EXPECT_EQ(sql("select group_concat(id || ':' || name || ':' || recordtype, ',') from "
                  "(select * from zorv_records order by id)"),
              "1:Dawn:event,2:Harbour:event,3:Zoned:event,4:Trip:span");
    // The timeline's "2001,03,04,05,06,07" is split into a date and a time column. An event has
    // null in both end columns, a record without a zone has null there, and RGB(10, 20, 30) is
    // kept as the text 10,20,30.
    EXPECT_EQ(sql("select date1, time1, date2 is null, time2 is null, timezone is null, color, filename, category "
                  "from zorv_records where id = 1"),
              "2001/03/04|05:06:07|1|1|1|10,20,30|trip.zorv|Travel");
    EXPECT_EQ(sql("select date2, time2, description from zorv_records where id = 4"), "2001/03/10|18:30:00|Trip text");
    EXPECT_EQ(sql("select timezone from zorv_records where id = 3"), App::pack_tz(*zone("CET")));
    EXPECT_EQ(sql("select ZORVtime from zorv_records where id = 1"), w->timeKeyOf("2001/03/04", "05:06:07"));
    // One mediadic row stands for the whole record and carries its id, here 2 for Harbour, while
    // mediacontent has a row for each file, numbered from 1.
    EXPECT_EQ(sql("select count(*), min(id) from mediadic"), "1|2");
    EXPECT_EQ(sql("select group_concat(m_id || '=' || mediapath, ',') from (select * from mediacontent order by m_id)"),
              "1=/m/pic.jpg,2=/m/song.aif");
    EXPECT_EQ(sql("select count(*), filepath from zorv_files"), "1|" + App::f->AbsolutePath());
    EXPECT_EQ(sql("select group_concat(name, ',') from zorv_categories where name in ('Travel', 'No Category')"),
              "Travel,No Category");
    // Dawn, Zoned and Trip all use Travel, yet it is stored once.
    EXPECT_EQ(sql("select count(*) from zorv_categories where name = 'Travel'"), "1");
    // The count is the last id given out, from which new records go on numbering.
    EXPECT_EQ(sql("select count from prefs"), "4");
    EXPECT_EQ(item(), "Update File in db");
    EXPECT_EQ(w->listbox1(0)->ListCount(), 4);
}

TEST_F(TimelineTransfer, AnUpdateReusesTheRemovedIdsAndLeavesOtherPathsAlone)
{
    makeTrip();
    w->_DatabaseADDXtoDB_Action();
    // The same name under another path is another document.
    RecordsModule::db->SQLExecute("insert into zorv_records (id, name, filename, filepath) values (9, 'other', "
                                  "'trip.zorv', '/elsewhere/trip.zorv')");
    RecordsModule::db->Commit();
    // The second version lacks Dawn. Its three records take 1, 2 and 3 from the four freed ids, 4
    // stays unused, and the count remains 4.
    makeTrip(true);
    App::databaseHasFile = true;
    w->filecheck();
    ASSERT_EQ(item(), "Update File in db");
    w->_DatabaseADDXtoDB_Action();
    EXPECT_EQ(sql("select group_concat(id || ':' || name, ',') from (select * from zorv_records order by id)"),
              "1:Harbour,2:Zoned,3:Trip,9:other");
    EXPECT_EQ(sql("select count from prefs"), "4");
    // Harbour's media follows it from id 2 to id 1, and nothing is left under the old id.
    EXPECT_EQ(sql("select group_concat(id, ',') from mediadic"), "1");
    EXPECT_EQ(sql("select count(*) from mediacontent where id = 1"), "2");
    EXPECT_EQ(sql("select count(*) from zorv_files"), "1");
}

TEST_F(TimelineTransfer, AFailedInsertLeavesTheDatabaseAsItWas)
{
    makeTrip();
    // The refusal falls on the third of four ids, so the run breaks off partway and there is
    // earlier work to undo.
    ASSERT_TRUE(RecordsModule::db->SQLExecute(
        "create trigger refuse before insert on zorv_records when new.id = 3 begin select raise(abort, 'refused'); end"));
    // Committed now, or undoing the failed transfer would take the trigger away as well.
    RecordsModule::db->Commit();
    // Compared with its own earlier value, because the table may hold categories before the
    // transfer.
    const QString categories = sql("select count(*) from zorv_categories");
    w->filecheck();
    // Older messages go, so the one checked below can only come from this run.
    ScriptedDialogs::clear();
    w->_DatabaseADDXtoDB_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "refused");
    EXPECT_EQ(sql("select count(*) from zorv_records"), "0");
    EXPECT_EQ(sql("select count(*) from mediadic") + sql("select count(*) from zorv_files"), "00");
    EXPECT_EQ(sql("select count from prefs"), "0");
    EXPECT_EQ(sql("select count(*) from zorv_categories"), categories);
    // The values in memory have to go back together with the tables; otherwise the menu item would
    // offer an update of a file that was not stored.
    EXPECT_EQ(DatabaseEcount, 0);
    EXPECT_FALSE(App::databaseHasFile);
    EXPECT_EQ(item(), "Add File to db");
}

TEST_F(TimelineTransfer, AVanishedDocumentFileStops)
{
    makeTrip();
    // App::f still points at the path; only the file on disk is gone.
    QFile::remove(App::f->AbsolutePath());
    w->_DatabaseADDXtoDB_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "File not found.");
    EXPECT_EQ(sql("select count(*) from zorv_records"), "0");
}

TEST_F(TimelineTransfer, MemoryModeAddsOnlyTheNewRecordsUnderTheChosenName)
{
    makeTrip();
    // The arrays keep their records; without a file and with code 0 they count as memory.
    App::f.reset();
    App::databasefilecode = 0;
    answerChooser(nullptr);
    w->_DatabaseADDXtoDB_Action();
    EXPECT_EQ(sql("select count(*) from zorv_records"), "0") << "cancelled";

    answerChooser("notes");
    w->_DatabaseADDXtoDB_Action();
    // The chosen name takes the place of the file name and the path stays empty, which is why the
    // joined text ends in a bar.
    EXPECT_EQ(sql("select count(*), filename, filepath from zorv_records"), "4|notes|");
    EXPECT_EQ(sql("select count(*), filepath from zorv_files where filename = 'notes'"), "1|");
    // Events only: the fourth record is the span.
    EXPECT_EQ(DatabaseEcount, 3);

    // One more event; the second run adds it alone and keeps the first ones.
    Ename[4] = "Late";
    Estring[4] = "2010,01,01,00,00,00";
    // The four stored records are recognised, so the total becomes 5 and not 9, and Late takes id
    // 5, the next after the count.
    Ecount = 4;
    answerChooser("notes");
    w->_DatabaseADDXtoDB_Action();
    EXPECT_EQ(sql("select count(*) from zorv_records"), "5");
    EXPECT_EQ(sql("select id from zorv_records where name = 'Late'"), "5");
    EXPECT_EQ(sql("select count(*) from zorv_files where filename = 'notes'"), "1");
}

TEST_F(TimelineTransfer, TheFileChooserListsNamesWithoutAPath)
{
    RecordsModule::db->SQLExecute("insert into zorv_files values ('a', ''), ('b', '/p/b.zorv')");
    RecordsModule::db->Commit();
    const struct {
        const char *typed;
        // "A" finds the listed "a" whatever the letter case. "b" is in the table but belongs to a
        // path, so as a name without one it is still new.
        bool isNew;
    } cases[] = {{"A", false}, {"b", true}, {"c", true}};
    for (const auto &c : cases) {
        QStringList listed;
        // The hook runs inside getdbfielname, while listed is still alive, and the next round
        // replaces it.
        Window::setModalHook([&](Window *win) {
            auto *chooser = dynamic_cast<DBEditRecs *>(win);
            chooser->systemActivated();
            for (int r = 0; r < chooser->ListBox1()->ListCount(); ++r)
                listed << chooser->ListBox1()->Cell(r, 0);
            chooser->EditField1()->setText(c.typed);
            chooser->PushButton1(0)->click();
        });
        w->getdbfielname(QString());
        EXPECT_EQ(listed, QStringList{"a"});
        EXPECT_EQ(w->itisanewdbtextfile, c.isNew) << c.typed;
        EXPECT_EQ(w->efdbfile()->text(), c.typed);
        EXPECT_EQ(App::databaseNotSavedName, c.typed);
        EXPECT_FALSE(w->ismessagecancel);
    }
    // An empty name is refused and the chooser stays open.
    Window::setModalHook([](Window *win) {
        auto *chooser = dynamic_cast<DBEditRecs *>(win);
        chooser->systemActivated();
        chooser->EditField1()->setText("");
        chooser->PushButton1(0)->click();
        EXPECT_FALSE(chooser->isClosed());
        // The refusal leaves the chooser open, so it has to be cancelled here for the modal call
        // to return.
        chooser->PushButton1(1)->click();
    });
    w->getdbfielname(QString());
    EXPECT_TRUE(ScriptedDialogs::messages().contains("need a name"));
    EXPECT_TRUE(w->ismessagecancel);
    EXPECT_EQ(App::databaseNotSavedName, "");
    EXPECT_EQ(w->efdbfile()->text(), "c") << "a cancel leaves the label";
}

TEST_F(TimelineTransfer, AddSelectionBringsRecordsBackWithZoneCategoryAndMedia)
{
    makeTrip();
    w->_DatabaseADDXtoDB_Action();
    // Emptied so that whatever the arrays hold below came out of the database. App::f goes too,
    // because rows of the open document's own file are refused.
    resetToEmptyDocument();
    App::f.reset();
    ASSERT_TRUE(AddtoTimeLineIncludeMedia()->Checked());
    selectAll();
    w->_AddtoTimeLineAddSelection_Action();
    ASSERT_EQ(Ecount, 3);
    ASSERT_EQ(Scount, 1);
    EXPECT_EQ(Ename[1], "Dawn");
    EXPECT_EQ(Estring[1], "2001,03,04,05,06,07");
    EXPECT_EQ(Etext[2], "Harbour text");
    EXPECT_EQ(Ecolor[1], RGB(10, 20, 30));
    ASSERT_TRUE(E_tz[3]);
    EXPECT_EQ(E_tz[3]->code, "CET");
    EXPECT_FALSE(E_tz[1]);
    EXPECT_EQ(Sstring[1][2], "2001,03,10,18,30,00");
    EXPECT_EQ(ECategoryCount, 1);
    // Looked up by way of the index, since a category's number is local to the document and only
    // its name is stored.
    EXPECT_EQ(Ecategorys[Ecategory[1]], "Travel");
    EXPECT_EQ(EcategoryColor[1], RGB(30, 30, 30));
    EXPECT_EQ(Ecategory[2], 0) << "No Category";
    // The key is built from the event's slot in this timeline. Trip precedes Harbour in the
    // date-ordered list but is counted among the spans, so Harbour is still event 2.
    EXPECT_EQ(MediaDic.Lookup("E2", ""), "01,01,00,00;p\tpic.jpg\t\ts\tsong.aif");
    EXPECT_EQ(getfileinfodic.Lookup("E2ssong.aif", ""), "/m/song.aif");
    EXPECT_TRUE(App::theFileIsChanged);

    // The same rows again add nothing.
    w->_AddtoTimeLineAddSelection_Action();
    EXPECT_EQ(Ecount + Scount, 4);
}

TEST_F(TimelineTransfer, AddSelectionTakesExactlyTheSelectedRows)
{
    addRows({{"a"}, {"b"}, {"c", "", "", "", "span"}, {"d"}, {"e", "Work", "", "", "span", "2001/02/03"}});
    AddtoTimeLineIncludeMedia()->setChecked(false);
    // Rows count from 0, so these are b, c and e. The gap at d shows that single rows are taken
    // and not a range.
    w->listbox1(0)->setSelected(1, true);
    w->listbox1(0)->setSelected(2, true);
    w->listbox1(0)->setSelected(4, true);
    w->_AddtoTimeLineAddSelection_Action();
    ASSERT_EQ(Ecount, 2) << "a row without an end is an event whatever its stored type";
    // c is stored as a span but has no end date and arrives as an event; e has one and becomes the
    // span.
    EXPECT_EQ(Ename[1], "b");
    EXPECT_EQ(Ename[2], "c");
    ASSERT_EQ(Scount, 1);
    EXPECT_EQ(Sname[1], "e");
    EXPECT_EQ(Sstring[1][2], "2001,02,03,13,00,00");
    EXPECT_EQ(SCategorys[Scategory[1]], "Work");
    EXPECT_EQ(MediaDic.Count(), 0);
}

TEST_F(TimelineTransfer, AddSelectionRefusesOwnFileRowsAndPassesOverVanishedOnes)
{
    makeTrip();
    w->_DatabaseADDXtoDB_Action();
    resetToEmptyDocument();
    // A single row of the open document's own file: the message, nothing added, nothing changed.
    w->listbox1(0)->setSelected(0, true);
    // App::f is still set from makeTrip, so the row's file is the open document.
    w->_AddtoTimeLineAddSelection_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "record belongs to file, can not add");
    EXPECT_EQ(Ecount, 0);
    EXPECT_FALSE(App::theFileIsChanged);

    // Another document: a row removed since the list was filled is passed over,
    // and can be added once it is back.
    App::f.reset();
    const QString selectedId = w->listbox1(0)->Cell(0, 9); // the list is in date order, not in id order
    // Deleted behind the window's back: the list still shows the row and its id, but the lookup
    // finds nothing.
    RecordsModule::db->SQLExecute("delete from zorv_records where id = ?", {selectedId});
    RecordsModule::db->Commit();
    w->_AddtoTimeLineAddSelection_Action();
    EXPECT_EQ(Ecount, 0);
    // No note is kept of the vanished row, so it does not count as already added.
    EXPECT_EQ(dbRecDic.Count(), 0);
}

TEST_F(TimelineTransfer, IncludeMediaToggles)
{
    MenuItem *option = AddtoTimeLineIncludeMedia();
    ASSERT_TRUE(option->Checked());
    w->_AddtoTimeLineIncludeMedia_Action();
    EXPECT_FALSE(option->Checked());
    w->_AddtoTimeLineIncludeMedia_Action();
    EXPECT_TRUE(option->Checked());
}

TEST_F(TimelineTransfer, MediaStringsCountAndNameTheirEntries)
{
    const QString media = "01,01,00,00;p\ta.jpg\t\ts\tb.aif";
    EXPECT_EQ(WDatabase::dbCountMedia(media), 2);
    EXPECT_EQ(WDatabase::dbCountMedia("01,00,00,00;p\ta.jpg"), 1);
    EXPECT_EQ(WDatabase::dbCountMedia("00,00,00,00;"), 0);
    // Entries count from 1. The second is kind s with the name b.aif, so its key is E3, s and
    // b.aif joined.
    EXPECT_EQ(WDatabase::getmediapathKey(media, "E3", 2), "E3sb.aif");
    getfileinfodic.SetValue("E3pa.jpg", "/x/a.jpg");
    // Only the first entry has a location stored; the second gives an empty text.
    EXPECT_EQ(WDatabase::getmediapath("E3", media, 1), "/x/a.jpg");
    EXPECT_EQ(WDatabase::getmediapath("E3", media, 2), "") << "no stored location";
}

} // namespace
