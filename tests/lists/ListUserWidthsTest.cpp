// Column widths the user set through the headings of the list windows stay
// while the window is open: through the refill of every activation, record
// edits, sorts and the database window's modes.

#include "ListFixture.h"
#include "common/HeadingDrag.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "platform/MenuDispatcher.h"

using namespace ListTest;
using namespace RecordsModule;
using TestSupport::dragHeadingEdge;

namespace {

class ListUserWidths : public Fixture {
protected:
    // The list shown, and the user's drag of its name column (1) by dx.
    static int narrowName(RecordList *w, int dx)
    {
        w->Show();
        QCoreApplication::processEvents();
        ListBox &list = *w->ListBox1();
        const int before = list.view()->columnWidth(1);
        dragHeadingEdge(list, 1, dx);
        EXPECT_EQ(list.view()->columnWidth(1), before + dx) << "the drag did not reach the heading";
        return before + dx;
    }

    static void editFirstRow(RecordList *w)
    {
        select(w, {0});
        w->runEnableMenuItems();
        MenuDispatcher::choose(OptionsEditRecord());
    }

    // The list comes to the front again, as after the editor.
    static int nameWidthAfterActivation(RecordList *w)
    {
        w->systemActivated();
        QCoreApplication::processEvents();
        return w->ListBox1()->ColumnWidthActual(1);
    }
};

TEST_F(ListUserWidths, TheEventsListKeepsANameWidthThroughSaveEditAndACancelledEvent)
{
    setEvents({{"Berlin Wall falls", "1989,11,09,00,00,00"}, {"Moon landing", "1969,07,20,20,17,40"}});
    Window3 *w = openEvents();
    const int narrowed = narrowName(w, -45);
    editFirstRow(w);
    Window1 *editor = Window1::Find();
    ASSERT_NE(editor, nullptr);
    editor->saveEdit()->click();
    EXPECT_EQ(nameWidthAfterActivation(w), narrowed) << "after Save Edit";

    editor = Window1::Instance();
    editor->setNewEventMode();
    editor->Close();
    EXPECT_EQ(nameWidthAfterActivation(w), narrowed) << "after a cancelled new event";
    w->ListBox1_SortColumn(3);
    EXPECT_EQ(nameWidthAfterActivation(w), narrowed) << "after a sort";
}

TEST_F(ListUserWidths, TheSpansListKeepsANameWidthThroughSaveEdit)
{
    setSpans({{"Hundred Years War", "1337,05,24,00,00,00", "1453,10,19,00,00,00"},
              {"Renaissance", "1400,01,01,00,00,00", "1600,01,01,00,00,00"}});
    SpanList *w = openSpans();
    const int narrowed = narrowName(w, -40);
    editFirstRow(w);
    Window2 *editor = Window2::Find();
    ASSERT_NE(editor, nullptr);
    editor->ssaveedit()->click();
    EXPECT_EQ(nameWidthAfterActivation(w), narrowed);
}

} // namespace
