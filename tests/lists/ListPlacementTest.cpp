// The list windows of a document that carries their placements stay where
// and as large as they are through the activations the window system gives
// them, Save Edit in the event editor and the zone column: a list still
// standing where its placement put it is not placed again on top of
// itself, and the columns keep their widths while their cells stay the
// same. A place and size the user gives an open list go back to the
// stored placement at its next activation, as the program has always done.

#include "../search/SearchFixture.h"
#include "ListFixture.h"

#include "editors/Window1.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"

#include <QHeaderView>
#include <QPushButton>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTreeView>

namespace {

// Where a list window stands, its size and its columns' widths.
struct Shape {
    QRect geometry;
    std::vector<int> columns;

    bool operator==(const Shape &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Shape &s)
{
    out << s.geometry.x() << ',' << s.geometry.y() << ' ' << s.geometry.width() << 'x' << s.geometry.height()
        << ", columns";
    for (int w : s.columns)
        out << ' ' << w;
    return out;
}

Shape shapeOf(RecordList *w)
{
    Shape s{w->geometry(), {}};
    const QTreeView &view = *w->ListBox1()->view();
    for (int c = 0; c < w->ListBox1()->ColumnCount(); ++c)
        s.columns.push_back(view.isColumnHidden(c) ? 0 : view.columnWidth(c));
    return s;
}

// The moves and resizes a window goes through, even those it ends undone.
struct Changes : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        count += e->type() == QEvent::Move || e->type() == QEvent::Resize;
        return false;
    }
};

// The window system makes w the active window, as a click on it does;
// the moves and resizes that w goes through meanwhile.
int activate(Window *w)
{
    Changes changes;
    w->installEventFilter(&changes);
    w->activateWindow();
    QApplication::processEvents();
    QApplication::processEvents();
    w->removeEventFilter(&changes);
    return changes.count;
}

// The list drawn where it stands in the screen's top left, whatever other
// windows the screen shows above it.
void shoot(RecordList *w, const char *name)
{
    if (const QString shots = qEnvironmentVariable("ZORV_SHOTS"); !shots.isEmpty()) {
        const QRect at = w->geometry();
        QImage screen(at.right() + 20, at.bottom() + 20, QImage::Format_RGB32);
        screen.fill(Qt::darkGray);
        QPainter(&screen).drawPixmap(at.topLeft(), w->grab());
        screen.save(shots + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
}

class ListPlacement : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        // The document carries both lists' placements: 0, 0, 0, 0, which
        // the screen and the windows' smallest sizes make a place of.
        App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
        ASSERT_EQ(RecordsModule::Ecount, 40);
        ASSERT_TRUE(App::window3isnewfile && App::spanlistisnewfile);
    }

    void TearDown() override
    {
        SearchFixture::TearDown();
        App::window3isnewfile = false;
        App::spanlistisnewfile = false;
    }

    template <class List> static List *openList(bool (*command)())
    {
        command();
        QApplication::processEvents();
        List *w = List::Find();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
};

// Save Edit as the user presses it, on an event chosen in the list, and the
// list brought to the front again: the list stands where it stood, as wide
// and high, and its columns keep their widths.
TEST_F(ListPlacement, TheEventListStaysThroughSaveEdit)
{
    Window3 *events = openList<Window3>(&App::_WindowsEventList_Action);
    const Shape before = shapeOf(events);
    shoot(events, "events-before-save-edit");

    events->ListBox1()->setListIndex(2);
    events->ListBox1_Change();
    events->_OptionsEditRecord_Action();
    QApplication::processEvents();
    Window1 *editor = Window1::Find();
    ASSERT_TRUE(editor && editor->isVisible());
    QPushButton *save = nullptr;
    for (QPushButton *b : editor->findChildren<QPushButton *>())
        save = b->text() == QStringLiteral("Save Edit") ? b : save;
    ASSERT_TRUE(save && save->isVisible());
    QTest::mouseClick(save, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(activate(events), 0) << "the list moved or resized on its activation";
    EXPECT_EQ(shapeOf(events), before);
    activate(editor);
    EXPECT_EQ(activate(events), 0);
    EXPECT_EQ(shapeOf(events), before);
    shoot(events, "events-after-save-edit");
}

// Each list, and the event list with its zone column, brought to the front
// again and again: it neither moves nor resizes, not even for a moment; a
// place and size the user gives it go back, whole, to where it opened.
TEST_F(ListPlacement, ActivationsLeaveTheListsWhereAndAsLargeAsTheyAre)
{
    struct Case {
        const char *name;
        std::function<RecordList *()> open;
    };
    const Case cases[] = {
        {"Events", [] { return openList<Window3>(&App::_WindowsEventList_Action); }},
        {"Spans", [] { return openList<SpanList>(&App::_WindowsSpansList_Action); }},
        {"Events with the zone column", [] {
             Window3 *w = openList<Window3>(&App::_WindowsEventList_Action);
             w->_OptionsshowGMTOffSet_Action();
             QApplication::processEvents();
             EXPECT_EQ(w->ListBox1()->Heading(7), QStringLiteral("TZ-R"));
             return w;
         }},
    };
    NewTimelineW *timeline = RecordsModule::w_timeline[0];
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordList *w = c.open();
        const Shape opened = shapeOf(w);
        shoot(w, (std::string(c.name) + " opened").c_str());
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            activate(timeline);
            EXPECT_EQ(activate(w), 0) << "the list moved or resized on its activation";
            EXPECT_EQ(shapeOf(w), opened);
        }
        shoot(w, (std::string(c.name) + " activated").c_str());
        const QRect users = w->geometry().adjusted(40, 30, 120, 60);
        w->setGeometry(users);
        QApplication::processEvents();
        activate(timeline);
        activate(w);
        EXPECT_EQ(shapeOf(w), opened) << "the stored placement was not taken again";
        EXPECT_EQ(activate(w), 0) << "the list moved or resized again where it was placed";
        w->Close();
    }
}

} // namespace
