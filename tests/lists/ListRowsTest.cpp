// The rows of both lists: cells, hidden keys and their text order.

#include "ListFixture.h"
#include "common/ShapeKeyTexts.h"
#include "lists/ListKeys.h"
#include "platform/ListColumnFit.h"

using namespace ListTest;
using namespace RecordsModule;

namespace {

// Checks that the hidden key columns sort as text in the order of the numbers behind them, and
// that rows show what the records hold. The plain tests call the key and length functions
// directly. The fixture tests set categories and records first, then open or activate a list and
// read its cells back. Records count from 1 and rows from 0, and a column of record numbers ties a
// row to its record whatever the sort.
class ListRows : public Fixture {};

TEST(ListKeys, KeysGiveNumericOrderAsText)
{
    // The width follows the highest row index, not the row count, and is at least four digits:
    // 10000 rows end at 9999 and keep four, 10001 rows end at 10000 and need five.
    EXPECT_EQ(ListKeys::positionKey(7, ListKeys::positionWidth(12)), QStringLiteral("0007"));
    EXPECT_EQ(ListKeys::positionKey(7, ListKeys::positionWidth(10001)), QStringLiteral("00007"));
    EXPECT_EQ(ListKeys::positionKey(9999, ListKeys::positionWidth(10000)), QStringLiteral("9999"));
    EXPECT_EQ(ListKeys::endKey(QStringLiteral("500")), QString(32, u'0') + QStringLiteral("500"));
    EXPECT_EQ(ListKeys::lengthKey(QStringLiteral("2,03,04,05,06,07")),
              QString(19, u'0') + QStringLiteral("2") + QStringLiteral("0304050607"));

    // Ascending values must give ascending texts, negatives included.
    const QStringList ends{"-62135596800", "-62135596000", "-200", "-100", "0", "100", "500", "62135596800"};
    // Plain number texts would fail here: "-100" sorts before "-200", because the digit 1 comes
    // before 2.
    for (int i = 1; i < ends.size(); ++i)
        EXPECT_LT(ListKeys::endKey(ends[i - 1]), ListKeys::endKey(ends[i])) << ends[i].toStdString();
    // The sign covers the whole length, so minus two years and a month comes before minus two
    // years and a second: below zero the smaller fields must sort backwards too.
    const QStringList lengths{"-12,00,00,00,00,00", "-2,01,00,00,00,00", "-2,00,00,00,00,01", "0,00,00,00,00,00",
                              "0,00,31,00,00,00", "0,01,00,00,00,00", "12,00,00,00,00,00"};
    for (int i = 1; i < lengths.size(); ++i)
        EXPECT_LT(ListKeys::lengthKey(lengths[i - 1]), ListKeys::lengthKey(lengths[i])) << lengths[i].toStdString();
    for (const QString &e : ends)
        EXPECT_EQ(ListKeys::endKey(e).size(), 35);
}

TEST(ListKeys, LengthTextStopsAtTheSmallestFieldThatCounts)
{
    // Zero fields are dropped from the small end: 15 minutes without seconds stop at "02:15", a
    // bare hour gets an "h", and years alone, zero included, get a "Y". Seconds that count bring
    // all the larger fields back, as in the last case.
    const std::pair<const char *, const char *> cases[] = {
        {"2,03,04,05,06,07", "2/03/04.05:06:07"}, {"0,00,00,02,15,00", "0/00/00.02:15"},
        {"0,00,00,01,00,00", "0/00/00.01h"},      {"0,01,03,00,00,00", "0/01/03"},
        {"3,02,00,00,00,00", "3/02"},             {"12,00,00,00,00,00", "12Y"},
        {"0,00,00,00,00,00", "0Y"},               {"-1,00,00,00,00,30", "-1/00/00.00:00:30"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(SpanList::getduration(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST_F(ListRows, EventRowsCarryDateTextsMarkersAndKeys)
{
    setEventCategories({"Work"});
    setEvents({{"D", "2011,01,01,00,00,00"},
               {"A", "2010,03,05,09,07,02", 1},
               {"B", "2010,03,05,09,07,02"},
               {"C", "2010,03,05,09,07,02"},
               {"E", "12000,01,01,00,00,00"}});
    Window3 *w = openEvents();
    EXPECT_EQ(w->Title(), QStringLiteral("File Events"));
    EXPECT_EQ(column(w, 1), (QStringList{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(column(w, 4), (QStringList{"R", "R", "R", "B", "B"}));
    EXPECT_EQ(w->ListBox1()->Cell(0, 3), QStringLiteral("2010/Mar/05  09:07:02"));
    EXPECT_EQ(w->ListBox1()->Cell(0, 2), QStringLiteral("Work"));
    EXPECT_EQ(w->ListBox1()->Cell(4, 3), QStringLiteral("12,000/Jan/01  00:00:00"));
    EXPECT_EQ(column(w, 5), (QStringList{"0000", "0001", "0002", "0003", "0004"}));
    // Record numbers follow the order of entry above: D was entered first but stands in row 3, so
    // that row holds "1".
    EXPECT_EQ(column(w, 6), (QStringList{"2", "3", "4", "1", "5"}));
    EXPECT_EQ(w->RowCount, 5);
}

TEST_F(ListRows, EventsOfOneTimelineWindowCarryNoEqualSecondsMarker)
{
    setEvents({{"A", "2010,01,01,00,00,00"}, {"B", "2010,01,01,00,00,00"}, {"C", "2012,01,01,00,00,00"}});
    NewTimelineW *main = w_timeline[0];
    main->W_Name = QStringLiteral("main");
    // The first number is the count, the rest are record numbers in row order: record 2 (B) above
    // record 1 (A), with C left out. A and B share their second, yet both must show "B", not "R".
    main->ebycat = {2, 2, 1};
    Window3 *w = Window3::Instance();
    w->Windex = 0;
    w->Show();
    w->systemActivated();
    EXPECT_EQ(w->Title(), QStringLiteral("main Events"));
    EXPECT_TRUE(w->subIsShowing);
    EXPECT_EQ(column(w, 1), (QStringList{"B", "A"}));
    EXPECT_EQ(column(w, 4), (QStringList{"B", "B"}));
}

TEST_F(ListRows, TenThousandAndOneEventsSortInTimeOrderUnderTheDateHeading)
{
    std::vector<Ev> events;
    for (int i = 0; i < 10001; ++i)
        events.push_back({QStringLiteral("e%1").arg(i), QStringLiteral("%1,01,01,00,00,00").arg(1000 + i)});
    setEvents(events);
    Window3 *w = openEvents();
    EXPECT_EQ(w->ListBox1()->Cell(7, 0), QStringLiteral("7"));
    EXPECT_EQ(w->ListBox1()->Cell(7, 5), QStringLiteral("00007"));
    w->ListBox1()->PressHeader(1); // by name: "e10000" lands among the "e1..."
    // The fifth digit matters for this sort: unpadded, position 10000 would land between "1000"
    // and "1001".
    w->ListBox1_SortColumn(3);
    const QStringList ids = column(w, 6);
    for (int r = 0; r < ids.size(); ++r)
        ASSERT_EQ(ids[r].toInt(), r + 1) << "row " << r;
}

TEST_F(ListRows, SpanRowsMapThroughTheStartOrderAndCarryTheirKeys)
{
    // The trailing list is the start order: row 0 shows record 2, the earliest start, row 1 record
    // 1 and row 2 record 3.
    setSpans({{"A", "2010,01,01,00,00,00", "2010,01,01,00,08,20"},
              {"B", "2000,01,01,00,00,00", "2002,04,05,06,07,08"},
              {"C", "2012,01,01,00,00,00", "2012,01,01,00,00,00"}},
             {2, 1, 3});
    SpanList *w = openSpans();
    EXPECT_EQ(w->Title(), QStringLiteral("File Spans"));
    EXPECT_EQ(column(w, 9), (QStringList{"2", "1", "3"}));
    EXPECT_EQ(column(w, 6), (QStringList{"0000", "0001", "0002"}));
    EXPECT_EQ(column(w, 5), (QStringList{"2/03/04.06:07:08", "0/00/00.00:08:20", "0Y"}));
    EXPECT_EQ(w->ListBox1()->Cell(0, 4), QStringLiteral("2002/Apr/05  06:07:08"));
    EXPECT_EQ(w->ListBox1()->Cell(0, 8), QString(19, u'0') + QStringLiteral("2") + QStringLiteral("0304060708"));
    EXPECT_EQ(w->ListBox1()->Cell(0, 7), ListKeys::endKey(Sseconds2[1 + 1].ToString()));
}

TEST_F(ListRows, EndsBeforeTheYearZeroSortInTimeOrder)
{
    setSpans({{"late", "-100,01,01,00,00,00", "-100,06,01,00,00,00"},
              {"early", "-2000,01,01,00,00,00", "-1998,01,01,00,00,00"},
              {"modern", "1,01,01,00,00,00", "2,01,01,00,00,00"},
              {"middle", "-600,01,01,00,00,00", "-500,01,01,00,00,00"}});
    SpanList *w = openSpans();
    // As text, "-100" would sort before "-2000", so a press on the end date's heading has to sort
    // by hidden column 7, the end key.
    w->ListBox1_SortColumn(4);
    EXPECT_EQ(column(w, 1), (QStringList{"early", "middle", "late", "modern"}));
    EXPECT_EQ(w->ListBox1()->SortedColumn(), 7);
    // The lengths are 5 months, 1, 2 and 100 years; by the text shown, "100Y" would come before
    // "1Y".
    w->ListBox1_SortColumn(5);
    EXPECT_EQ(column(w, 1), (QStringList{"late", "modern", "early", "middle"}));
}

} // namespace

// Two names whose shape keys meet (twenty "i", and sixteen ideographs and
// "iiii") open the Events list each shown whole, the wider one included.
TEST_F(ListRows, EventNamesWhoseShapeKeysMeetOpenWhole)
{
    const QString thin(kNameChars, u'i');
    const QString wide = TestSupport::meetingKey(thin, 1, 0);
    ASSERT_EQ(wide.size(), thin.size());
    // If the two keys did not meet, the rest would pass without testing anything, so this is
    // asserted first.
    ASSERT_EQ(ListColumnFit::shapeHash(thin, 0), ListColumnFit::shapeHash(wide, 0));
    // Each name takes the first row once, since a result kept under the shared key could spoil
    // whichever name comes second.
    for (bool thinFirst : {true, false}) {
        SCOPED_TRACE(thinFirst);
        setEvents({{thinFirst ? thin : wide, QStringLiteral("2001,01,01,00,00,00"), 1},
                   {thinFirst ? wide : thin, QStringLiteral("2002,01,01,00,00,00"), 1}});
        Window3 *w = openEvents();
        QCoreApplication::processEvents();
        const ListBox &list = *w->ListBox1();
        ASSERT_EQ(list.ListCount(), 2);
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(drawnText(list, row, 1), list.Cell(row, 1)) << "row " << row;
        w->Close();
        QCoreApplication::processEvents();
    }
}
