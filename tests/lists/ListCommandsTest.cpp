// The lists' menu enabling and their record commands.

#include "ListFixture.h"
#include "model/RecordsModule_batchDelete.h"
#include "platform/MenuDispatcher.h"

using namespace ListTest;
using namespace RecordsModule;

namespace {

class ListCommands : public Fixture {
protected:
    static void tenEvents()
    {
        std::vector<Ev> events;
        for (int i = 0; i < 10; ++i)
            events.push_back({QStringLiteral("e%1").arg(i), QStringLiteral("%1,01,01,00,00,00").arg(2000 + i)});
        setEvents(events);
    }
};

TEST_F(ListCommands, EnablingFollowsTheSelectionAndTheDocumentsZone)
{
    tenEvents();
    Window3 *w = openEvents();
    struct Case {
        std::initializer_list<int> rows;
        bool edit, tableAndDelete;
    };
    for (const Case &c : {Case{{3}, true, true}, Case{{3, 4}, false, true}, Case{{}, false, false}}) {
        select(w, c.rows);
        w->runEnableMenuItems();
        EXPECT_EQ(OptionsEditRecord()->Enabled(), c.edit) << c.rows.size();
        EXPECT_EQ(OptionsCopyforTable()->Enabled(), c.tableAndDelete) << c.rows.size();
        EXPECT_EQ(OptionsDeleteRecord()->Enabled(), c.tableAndDelete) << c.rows.size();
    }
    EXPECT_FALSE(OptionsGraphSpan()->Visible());
    EXPECT_FALSE(OptionsListinFileTime()->Enabled());
    EXPECT_TRUE(MShowAll()->Checked());

    App::File_tz = zone(2);
    SpanList *s = openSpans();
    s->GMT_offset_showing = true;
    s->runEnableMenuItems();
    EXPECT_TRUE(OptionsGraphSpan()->Visible());
    EXPECT_TRUE(OptionsshowGMTOffSet()->Enabled());
    EXPECT_TRUE(OptionsshowGMTOffSet()->Checked());
}

// Delete Record from the menu takes out only the rows it deleted: the
// others keep their texts and order until the next fill, and each still
// reaches the record it shows, now renumbered.
TEST_F(ListCommands, DeleteRecordTakesOutOnlyTheDeletedRows)
{
    tenEvents();
    Window3 *w = openEvents();
    w->ListBox1()->PressHeader(1);
    w->ListBox1()->setColumnSortDirection(1, ListBox::SortDescending);
    w->ListBox1_SortColumn(1); // e9 .. e0: row r shows event 10 - r
    const QStringList dates = column(w, 3);
    select(w, {2, 4, 6}); // events 8, 6, 4: e7, e5, e3
    MenuDispatcher::choose(OptionsDeleteRecord());
    EXPECT_EQ(Ecount, 7);
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_EQ(column(w, 1), (QStringList{"e9", "e8", "e6", "e4", "e2", "e1", "e0"}));
    EXPECT_EQ(column(w, 3), (QStringList{dates[0], dates[1], dates[3], dates[5], dates[7], dates[8], dates[9]}));
    for (int row = 0; row < w->ListBox1()->ListCount(); ++row)
        EXPECT_EQ(Ename[std::size_t(w->recordOfRow(row))], w->ListBox1()->Cell(row, 1)) << "row " << row;
    EXPECT_EQ(w->ListBox1()->SelCount(), 0);

    // A second deletion before the next fill reaches the records the rows show.
    select(w, {0, 6}); // e9, e0
    MenuDispatcher::choose(OptionsDeleteRecord());
    QStringList names;
    for (int i = 1; i <= Ecount; ++i)
        names << Ename[std::size_t(i)];
    EXPECT_EQ(names, (QStringList{"e1", "e2", "e4", "e6", "e8"}));
    EXPECT_EQ(column(w, 1), (QStringList{"e8", "e6", "e4", "e2", "e1"}));
}

TEST_F(ListCommands, SpanRowsDeleteTheSpansTheyShowThroughTheTimelinesList)
{
    std::vector<Sp> spans;
    for (int i = 1; i <= 10; ++i)
        spans.push_back({QStringLiteral("s%1").arg(i), QStringLiteral("%1,01,01,00,00,00").arg(2000 + i),
                         QStringLiteral("%1,06,01,00,00,00").arg(2000 + i)});
    setSpans(spans);
    w_timeline[0]->sbycat = {5, 1, 7, 3, 9, 10};
    w_timeline[0]->W_Name = QStringLiteral("main");
    SpanList *w = SpanList::Instance();
    w->Windex = 0;
    w->Show();
    w->systemActivated();
    EXPECT_EQ(w->Title(), QStringLiteral("main Spans")) << "titled after its timeline, as the event list is";
    select(w, {1, 2, 3}); // spans 7, 3, 9
    MenuDispatcher::choose(OptionsDeleteRecord());
    EXPECT_EQ(Scount, 7);
    QStringList names;
    for (int i = 1; i <= Scount; ++i)
        names << Sname[std::size_t(i)];
    EXPECT_EQ(names, (QStringList{"s1", "s2", "s4", "s5", "s6", "s8", "s10"}));
    EXPECT_EQ(column(w, 1), (QStringList{"s1", "s10"})) << "the rows left keep their order";
    for (int row = 0; row < w->ListBox1()->ListCount(); ++row)
        EXPECT_EQ(Sname[std::size_t(w->recordOfRow(row))], w->ListBox1()->Cell(row, 1)) << "row " << row;
}

TEST_F(ListCommands, ShowFrontTimelineAndShowAllSwitchTheSource)
{
    tenEvents();
    NewTimelineW *main = w_timeline[0];
    main->W_Name = QStringLiteral("main");
    main->ebycat = {2, 4, 5};
    main->QWidget::show(); // visible, without the activation that would rebuild its lists
    EXPECT_TRUE(main->menuHandler(QStringLiteral("WindowsEventList"))(0)) << "the timeline window's own command";
    Window3 *w = Window3::Find();
    w->systemActivated();
    EXPECT_EQ(w->Windex, 0);
    EXPECT_TRUE(w->subIsShowing);
    EXPECT_EQ(w->Title(), QStringLiteral("main Events"));
    EXPECT_EQ(column(w, 1), (QStringList{"e3", "e4"}));

    w->_MShowAll_Action();
    Window::Make<Window>()->Show();
    w->systemActivated();
    EXPECT_EQ(w->Windex, -1);
    EXPECT_EQ(w->Title(), QStringLiteral("File Events"));
    EXPECT_EQ(w->ListBox1()->ListCount(), 10);

    w->_ShowFrontTimeline_Action();
    EXPECT_EQ(w->Windex, 0);
    EXPECT_EQ(column(w, 1), (QStringList{"e3", "e4"}));
}

} // namespace
