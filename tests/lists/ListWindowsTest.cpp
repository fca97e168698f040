// Opening, activation, placement and closing of both lists; sorting,
// clicks and the row bands.

#include "ListFixture.h"
#include "app/WindowPrefs.h"
#include "editors/EditorTestSupport.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTreeView>

using namespace ListTest;
using namespace RecordsModule;

namespace {

class ListWindows : public Fixture {
protected:
    static QColor paintedColour(RecordList *w, int row, int column)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        QPainter g(&image);
        w->ListBox1_CellBackgroundPaint(g, QRect(0, 0, 4, 4), row, column);
        g.end();
        return image.pixelColor(1, 1);
    }
};

TEST_F(ListWindows, FirstOpeningsTakeTheirSizesAndAClosedListReopensWhereItWas)
{
    ASSERT_TRUE(RecordsModule::tempisopened = App::createtemp());
    Window3 *events = openEvents();
    EXPECT_EQ(events->Width(), 500);
    EXPECT_EQ(events->Height(), 350);
    SpanList *spans = openSpans();
    EXPECT_EQ(spans->Width(), 650);
    EXPECT_EQ(spans->Height(), 380);
    EXPECT_EQ(spans->Title(), QStringLiteral("File Spans"));

    events->setLeft(120);
    events->setSize(560, 400);
    EditorTest::typeKey(events, Qt::Key_W, QStringLiteral("w"), Qt::ControlModifier);
    EXPECT_EQ(Window3::Find(), nullptr);
    EXPECT_TRUE(App::window3isnewfile);
    events = openEvents();
    EXPECT_EQ(events->Left(), 120);
    EXPECT_EQ(events->Width(), 560);
    EXPECT_EQ(events->Height(), 400);
}

// At the size a list first opens with, a screenful of rows and the vertical
// scroll bar, every heading reads whole over its column and the columns
// fit the list's width.
TEST_F(ListWindows, BothListsHeadingsFitTheirColumnsAtTheFirstSize)
{
    std::vector<Ev> events;
    std::vector<Sp> spans;
    for (int i = 0; i < 60; ++i) {
        events.push_back({QStringLiteral("e%1").arg(i), QStringLiteral("%1,01,01,00,00,00").arg(1900 + i)});
        spans.push_back({QStringLiteral("s%1").arg(i), QStringLiteral("%1,01,01,00,00,00").arg(1900 + i),
                         QStringLiteral("%1,06,01,12,30,00").arg(1960 + i)});
    }
    setEvents(events);
    setSpans(spans);
    RecordList *lists[] = {openEvents(), openSpans()};
    for (RecordList *w : lists) {
        SCOPED_TRACE(w->Title().toStdString());
        w->Show();
        QCoreApplication::processEvents();
        const QTreeView &view = *w->ListBox1()->view();
        ASSERT_TRUE(view.verticalScrollBar()->isVisible()) << "the fixture fills more than a screen";
        // Before and after a sort, whose mark takes room in every heading.
        for (bool sorted : {false, true}) {
            SCOPED_TRACE(sorted ? "sorted" : "as opened");
            if (sorted) {
                w->ListBox1()->PressHeader(1);
                QCoreApplication::processEvents();
                ASSERT_TRUE(view.header()->isSortIndicatorShown());
            }
            // Dates read whole first; every heading reads whole wherever the
            // dates leave the room for it (in a wide font they may not).
            const auto isDate = [&](int c) { return c == 3 || (c == 4 && w == lists[1]); };
            int needed = 0;
            for (int c = 0; c < w->ListBox1()->ColumnCount(); ++c) {
                if (!view.isColumnHidden(c))
                    needed += isDate(c) ? view.columnWidth(c) : view.header()->sectionSizeHint(c);
            }
            const bool room = needed <= view.viewport()->width();
            for (int c = 0; c < w->ListBox1()->ColumnCount(); ++c) {
                if (view.isColumnHidden(c))
                    continue;
                if (isDate(c) || room) {
                    EXPECT_GE(view.columnWidth(c), view.header()->sectionSizeHint(c))
                        << "the heading is cut: " << w->ListBox1()->Heading(c).toStdString();
                }
                if (isDate(c)) {
                    EXPECT_GE(view.columnWidth(c), static_cast<const QAbstractItemView &>(view).sizeHintForColumn(c))
                        << "dates cut in column " << c;
                }
            }
            EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << "the columns are wider than the list";
        }
        if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
            w->grab().save(shots + QStringLiteral("/list-first-size-") + QString::number(int(w->ListBox1()->ColumnCount()))
                           + QStringLiteral(".png"));
    }
}

// A date column is at least as wide as the widest date it lists, at the
// size a list opens with and wider; the other columns share what is left
// by their proportions, except that none gets less than its heading whole
// and the first characters of its names need (a column held at that need
// is the only one off its proportion); a wide window shows whole names.
TEST_F(ListWindows, DatesReadWholeAndTheOtherColumnsShareTheRest)
{
    // Records as a history document has them (long names, five centuries).
    setEventCategories({"Science", "Politics"});
    setEvents({{"Printing press in Mainz", "1450,03,01,00,00,00", 2},
               {"Columbus reaches the Caribbean", "1492,10,12,00,00,00", 2},
               {"Encyclopedie volume one", "1751,06,01,00,00,00", 1},
               {"Storming of the Bastille", "1789,07,14,00,00,00", 2},
               {"First television broadcast", "1936,11,02,00,00,00", 1}});
    setSpans({{"Renaissance", "1450,01,01,00,00,00", "1600,01,01,00,00,00"},
              {"Second Industrial Revolution", "1870,01,01,00,00,00", "1914,01,01,00,00,00"},
              {"Scientific Revolution", "1543,01,01,00,00,00", "1687,01,01,00,00,00"},
              {"Cold War begins", "1947,01,01,00,00,00", "1950,01,01,00,00,00"}});
    struct Case {
        RecordList *list;
        std::vector<int> dates;
        std::vector<std::pair<int, int>> shares; // column, its percentage
    };
    const Case cases[] = {
        {openEvents(), {3}, {{1, 38}, {2, 25}}},
        {openSpans(), {3, 4}, {{1, 20}, {2, 13}, {5, 21}}},
    };
    for (const Case &c : cases) {
        RecordList *w = c.list;
        const QSize opened = w->size();
        for (int width : {opened.width(), 1200}) {
            SCOPED_TRACE(w->Title().toStdString() + " at width " + std::to_string(width));
            w->setSize(width, opened.height());
            w->Show();
            QCoreApplication::processEvents();
            const QTreeView &view = *w->ListBox1()->view();
            const QAbstractItemView &items = view;
            for (int d : c.dates)
                EXPECT_GE(view.columnWidth(d), items.sizeHintForColumn(d)) << "dates cut in column " << d;
            // The columns on their proportion have the fewest pixels per
            // share; a column with more is held at its need: two pixels
            // less would cut its heading or one of its names.
            double perShare = 1e9;
            for (const auto &[column, share] : c.shares)
                perShare = std::min(perShare, view.columnWidth(column) / double(share));
            for (const auto &[column, share] : c.shares) {
                const int at = view.columnWidth(column);
                EXPECT_GE(at, view.header()->sectionSizeHint(column)) << "heading cut in column " << column;
                EXPECT_TRUE(namesRead(*w->ListBox1(), column)) << "names cut in column " << column;
                if (at > perShare * share + 1.0) {
                    EXPECT_TRUE(at - 2 < view.header()->sectionSizeHint(column) || !namesRead(*w->ListBox1(), column, at - 2))
                        << "column " << column << " is off its proportion (" << at << " for " << perShare * share
                        << ") with nothing to read in the extra room";
                }
            }
            if (width > opened.width()) {
                EXPECT_GE(view.columnWidth(1), items.sizeHintForColumn(1)) << "names cut in a wide window";
            }
            EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << "the columns are wider than the list";
            if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty())
                w->grab().save(shots + QStringLiteral("/centuries-") + w->kind().noun + QString::number(width)
                               + QStringLiteral(".png"));
        }
    }
}

TEST_F(ListWindows, CommandWClosesBothListsWithTheirOwnAnswers)
{
    Window3 *events = openEvents();
    SpanList *spans = openSpans();
    holdModifiers(Qt::ControlModifier);
    EXPECT_FALSE(events->Event_KeyDown(QStringLiteral("x")));
    EXPECT_NE(Window3::Find(), nullptr);
    EXPECT_FALSE(spans->Event_KeyDown(QStringLiteral("W")));
    EXPECT_EQ(SpanList::Find(), nullptr);
    EXPECT_TRUE(events->Event_KeyDown(QStringLiteral("w")));
    EXPECT_EQ(Window3::Find(), nullptr);
    holdModifiers(Qt::NoModifier);
    events = openEvents();
    EXPECT_FALSE(events->Event_KeyDown(QStringLiteral("w"))) << "w alone does nothing";
    EXPECT_NE(Window3::Find(), nullptr);
}

TEST_F(ListWindows, AListOfAClosedTimelineWindowFallsBackToTheWholeDocument)
{
    setEvents({{"A", "2010,01,01,00,00,00"}, {"B", "2011,01,01,00,00,00"}});
    Window3 *w = Window3::Instance();
    w->Windex = 3; // a sub-timeline window that has closed since
    w->Show();
    w->systemActivated();
    EXPECT_EQ(w->Title(), QStringLiteral("File Events"));
    EXPECT_EQ(w->Windex, -1);
    EXPECT_FALSE(w->subIsShowing);
    EXPECT_EQ(column(w, 1), (QStringList{"A", "B"}));
}

TEST_F(ListWindows, ATimelineRequestSelectsTheRowOfItsRecordWhereverItStands)
{
    setEvents({{"A", "2010,01,01,00,00,00"}, {"B", "2011,01,01,00,00,00"}, {"C", "2012,01,01,00,00,00"}});
    w_timeline[0]->ebycat = {2, 3, 1}; // the window lists C and A only
    Window3 *w = Window3::Instance();
    w->Windex = 0;
    w->MessageFrom = true;
    w->AV = 0; // A: first in the document's time order, second row here
    w->Show();
    w->systemActivated();
    EXPECT_EQ(w->ListBox1()->SelectedRows(), std::vector<int>{1});
    EXPECT_FALSE(w->MessageFrom);

    w->MessageFrom = true;
    w->AV = 1; // B: not listed by the window
    Window::Make<Window>()->Show();
    w->systemActivated();
    EXPECT_EQ(w->ListBox1()->SelCount(), 0);

    // A kept row beyond a shorter list selects nothing.
    select(w, {1});
    w_timeline[0]->ebycat = {1, 3};
    Window::Make<Window>()->Show();
    w->systemActivated();
    EXPECT_EQ(w->ListBox1()->SelCount(), 0);
}

TEST_F(ListWindows, DateHeadingStaysAscendingAndCategoryThenAltOnNameSortsWithinCategories)
{
    setEventCategories({"Work", "Home"});
    setEvents({{"b", "2010,01,01,00,00,00", 1},
               {"Z", "2011,01,01,00,00,00", 2},
               {"a", "2012,01,01,00,00,00", 1},
               {"c", "2013,01,01,00,00,00", 2},
               {"A", "2014,01,01,00,00,00", 1}});
    Window3 *w = openEvents();
    ListBox &list = *w->ListBox1();
    list.PressHeader(1);
    for (int press = 0; press < 2; ++press) {
        EXPECT_FALSE(w->ListBox1_HeaderPressed(3));
        w->ListBox1_SortColumn(3);
        EXPECT_EQ(column(w, 1), (QStringList{"b", "Z", "a", "c", "A"})) << "press " << press;
    }
    EXPECT_EQ(list.SortedColumn(), 5);

    w->ListBox1_SortColumn(2);
    EXPECT_TRUE(w->enablesecondsort);
    EXPECT_EQ(column(w, 2), (QStringList{"Home", "Home", "Work", "Work", "Work"}));
    for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        w->ListBox1_SortColumn(2);
        holdModifiers(held);
        EXPECT_TRUE(w->ListBox1_HeaderPressed(1));
        holdModifiers(Qt::NoModifier);
        EXPECT_EQ(column(w, 1), (QStringList{"c", "Z", "a", "A", "b"}));
        EXPECT_EQ(list.SortedColumn(), 2);
    }
    // Bands follow the category groups; the first row is light cyan.
    EXPECT_EQ(paintedColour(w, 0, 1), QColor(200, 255, 255));
    EXPECT_EQ(paintedColour(w, 1, 3), QColor(200, 255, 255));
    EXPECT_EQ(paintedColour(w, 2, 1), QColor(255, 200, 255));
    EXPECT_EQ(paintedColour(w, 4, 2), QColor(255, 200, 255));

    // After a name sort an Alt press is an ordinary sort.
    w->ListBox1_SortColumn(1);
    EXPECT_FALSE(w->enablesecondsort);
    holdModifiers(Qt::AltModifier);
    EXPECT_FALSE(w->ListBox1_HeaderPressed(3));
}

TEST_F(ListWindows, RowsOfEqualSecondsAreCyanInEveryCellAndClicksFindTheirRecord)
{
    setEvents({{"A", "2010,01,01,00,00,00"}, {"B", "2010,01,01,00,00,00"}, {"C", "2012,01,01,00,00,00"}});
    Window3 *w = openEvents();
    w->ListBox1()->PressHeader(1);
    w->ListBox1()->setColumnSortDirection(1, ListBox::SortDescending);
    w->ListBox1_SortColumn(1); // C, B, A
    EXPECT_EQ(paintedColour(w, 0, 1), QColor(200, 255, 255));
    for (int c : {1, 2, 3})
        EXPECT_EQ(paintedColour(w, 1, c), QColor(0, 255, 255)) << c;
    EXPECT_EQ(paintedColour(w, 2, 1), QColor(0, 255, 255));
    w->ListBox1_CellClick(0, 2);
    EXPECT_EQ(w->AV, 3);
    select(w, {2});
    EXPECT_EQ(w->AV, 1);
}

} // namespace
