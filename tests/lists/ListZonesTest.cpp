// The zone column and the document-zone dates of both lists.

#include "ListFixture.h"
#include "platform/MenuDispatcher.h"

#include <QHeaderView>

using namespace ListTest;
using namespace RecordsModule;

namespace {

class ListZones : public Fixture {};

TEST_F(ListZones, ZoneColumnShowsEachRecordsZoneAndGoesAgain)
{
    // Zones are set before openEvents(), because the zone column is read from E_tz and File_tz.
    // E_tz counts from 1 like the events: A gets -5, C gets 5.5 with the flag that shows as "+",
    // and B keeps no zone, which shows as "?".
    App::File_tz = zone(1);
    setEvents({{"A", "2010,01,01,00,00,00"}, {"B", "2011,01,01,00,00,00"}, {"C", "2012,01,01,00,00,00"}});
    E_tz[1] = zone(-5);
    E_tz[3] = zone(5.5f, true);
    Window3 *w = openEvents();
    w->ListBox1()->PressHeader(1);
    w->ListBox1()->setColumnSortDirection(1, ListBox::SortDescending);
    // Descending by name puts event 3 in row 0, so a column filled by row number instead of by
    // event would read "-5" first.
    w->ListBox1_SortColumn(1); // C, B, A: the rows find their events by index
    EXPECT_TRUE(w->_OptionsshowGMTOffSet_Action());
    ListBox &list = *w->ListBox1();
    EXPECT_EQ(list.ColumnCount(), 8);
    // The visible shares add up to 100 with the column (34 + 21 + 33 + 12) and again without it
    // below (38 + 25 + 37). Columns with 0% stay hidden.
    EXPECT_EQ(list.ColumnWidths(), QStringLiteral("0%,34%,21%,33%,0%,0%, 0%,  12%"));
    EXPECT_EQ(list.Heading(7), QStringLiteral("TZ-R"));
    EXPECT_EQ(column(w, 7), (QStringList{"5.5+", "?", "-5"}));

    // In file time every row names the document's zone, also after a refill.
    EXPECT_TRUE(w->_OptionsListinFileTime_Action());
    EXPECT_EQ(list.Heading(7), QStringLiteral("TZ-F"));
    EXPECT_EQ(column(w, 7), (QStringList{"1", "1", "1"}));

    // Choosing the item a second time takes the column away while file time is still on, and the
    // other columns get their former widths back.
    EXPECT_TRUE(w->_OptionsshowGMTOffSet_Action());
    EXPECT_EQ(list.ColumnCount(), 7);
    EXPECT_EQ(list.ColumnWidths(), QStringLiteral("0%,38%,25%,37%,0%,0%, 0%"));
    EXPECT_EQ(list.Heading(3), QStringLiteral("date & time"));
}

// Shown from the menu, the zone column takes room of its own: the window
// widens so that every heading stays whole and every name shows its first
// 20 characters.
TEST_F(ListZones, TheZoneColumnLeavesHeadingsAndNamesReadable)
{
    App::File_tz = zone(-5);
    setEvents({{"Call with New York office", "2024,06,13,15,00,00"},
               {"Conference days in Berlin", "2024,06,12,00,00,00"}});
    E_tz[1] = zone(0);
    Window3 *w = openEvents();
    // The check below compares real pixel widths, so the window has to be shown and its events
    // processed before and after the menu choice.
    w->Show();
    QCoreApplication::processEvents();
    w->runEnableMenuItems();
    MenuDispatcher::choose(OptionsshowGMTOffSet());
    QCoreApplication::processEvents();
    const ListBox &list = *w->ListBox1();
    ASSERT_EQ(list.Heading(7), QStringLiteral("TZ-R"));
    const QTreeView &view = *list.view();
    for (int c = 0; c < list.ColumnCount(); ++c) {
        if (!view.isColumnHidden(c)) {
            EXPECT_GE(view.columnWidth(c), view.header()->sectionSizeHint(c)) << "heading cut: " << list.Heading(c).toStdString();
        }
    }
    EXPECT_TRUE(namesRead(list, 1));
    EXPECT_TRUE(namesRead(list, 2));
}

// Neighbouring rows whose zones agree in some fields but not all keep their own texts.
TEST_F(ListZones, NeighbouringZonesDifferingOnlyInDaylightSavingShowTheirOwnTexts)
{
    App::File_tz = zone(1);
    setEvents({{"A", "2010,01,01,00,00,00"}, {"B", "2011,01,01,00,00,00"}, {"C", "2012,01,01,00,00,00"},
               {"D", "2013,01,01,00,00,00"}, {"E", "2014,01,01,00,00,00"}});
    // Event 1 differs from 2 by the flag alone, 3 repeats 2, 4 has no zone, and 5 equals 2 again
    // after that gap. A text wrongly carried over from the row above shows up as a wrong cell.
    E_tz[1] = zone(5.5f, true);
    E_tz[2] = zone(5.5f);
    E_tz[3] = E_tz[2];
    E_tz[5] = zone(5.5f);
    Window3 *w = openEvents();
    w->_OptionsshowGMTOffSet_Action();
    EXPECT_EQ(column(w, 7), (QStringList{"5.5+", "5.5", "5.5", "?", "5.5"}));
}

TEST_F(ListZones, FileTimeShiftsZonedRecordsAndSurvivesARefill)
{
    App::File_tz = zone(1);
    setEvents({{"A", "2010,01,01,03,00,00"}, {"B", "2010,06,01,03,00,00"}, {"C", "2010,07,01,03,00,00"}});
    // The third figure is the shift in hours from the record's zone to the document's: 1 - 8 = -7.
    // It moves 03:00 on January 1 to 20:00 on the day before, across the year's end. Event 3 has
    // no zone and keeps its time.
    E_tz[1] = zone(8, false, -7);
    E_tz[2] = zone(1, true, -1); // the document's hours: not shifted
    Window3 *w = openEvents();
    w->_OptionsshowGMTOffSet_Action();
    w->_OptionsListinFileTime_Action();
    EXPECT_EQ(column(w, 3), (QStringList{"2009/Dec/31  20:00:00", "2010/Jun/01  03:00:00", "2010/Jul/01  03:00:00"}));

    // Another window comes to the front and the list is then activated again, which refills it.
    // Shifted dates, heading and zone texts must all be there afterwards.
    Window::Make<Window>()->Show();
    w->systemActivated();
    EXPECT_EQ(w->ListBox1()->Cell(0, 3), QStringLiteral("2009/Dec/31  20:00:00"));
    EXPECT_EQ(w->ListBox1()->Heading(7), QStringLiteral("TZ-F"));
    EXPECT_EQ(column(w, 7), (QStringList{"1", "1", "1"}));

    // Leaving file time brings back each record's own date and zone, so the shift must not have
    // been written into the stored dates.
    w->_OptionsListinFileTime_Action();
    EXPECT_EQ(w->ListBox1()->Cell(0, 3), QStringLiteral("2010/Jan/01  03:00:00"));
    EXPECT_EQ(column(w, 7), (QStringList{"8", "1+", "?"}));
}

TEST_F(ListZones, SpanListShiftsStartAndEndAndHasElevenColumnsWithTheZone)
{
    App::File_tz = zone(0);
    setSpans({{"A", "2010,01,01,03,00,00", "2010,01,02,03,00,00"}});
    // Both ends move by the same 7 hours, so the span keeps its length of one day.
    S_tz[1] = zone(7, false, -7);
    SpanList *w = openSpans();
    w->_OptionsshowGMTOffSet_Action();
    EXPECT_EQ(w->ListBox1()->ColumnCount(), 11);
    EXPECT_EQ(w->ListBox1()->ColumnWidths(), QStringLiteral("0%,18%,11%,21%,21%,19%,0%,0%, 0%, 0%, 10%"));
    EXPECT_EQ(w->ListBox1()->Cell(0, 10), QStringLiteral("7"));
    w->_OptionsListinFileTime_Action();
    EXPECT_EQ(w->ListBox1()->Cell(0, 3), QStringLiteral("2009/Dec/31  20:00:00"));
    EXPECT_EQ(w->ListBox1()->Cell(0, 4), QStringLiteral("2010/Jan/01  20:00:00"));
    EXPECT_EQ(w->ListBox1()->Cell(0, 10), QStringLiteral("0"));
}

} // namespace
