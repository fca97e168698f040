// The lists' menu enabling and their record commands.

#include "ListFixture.h"
#include "OpenAndDraw.h"
#include "app/Startup.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule_batchDelete.h"
#include "platform/Clipboard.h"
#include "platform/MenuDispatcher.h"
#include "platform/Picture.h"

#include <QPushButton>
#include <QTest>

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

    // Ten events, and the list of the main timeline window "main" (e3 and
    // e4 only), opened by that window's own command.
    static Window3 *openMainsEvents()
    {
        tenEvents();
        NewTimelineW *main = w_timeline[0];
        main->W_Name = QStringLiteral("main");
        main->ebycat = {2, 4, 5};
        main->QWidget::show(); // visible, without the activation that would rebuild its lists
        EXPECT_TRUE(main->menuHandler(QStringLiteral("WindowsEventList"))(0)) << "the timeline window's own command";
        Window3 *w = Window3::Find();
        w->systemActivated();
        return w;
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
    Window::Make<Window>()->Show();
    w->systemActivated();
    EXPECT_EQ(column(w, 1), (QStringList{"s1", "s10"})) << "the timeline's spans left, at the next fill";
}

TEST_F(ListCommands, ShowFrontTimelineAndShowAllSwitchTheSource)
{
    Window3 *w = openMainsEvents();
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

// The application's commands and their enabling, bound as at start-up for
// as long as it lives.
struct AppCommands {
    AppCommands()
    {
        App::Constructor();
        Startup::_ApplicationAddMenuHandlers();
    }
    ~AppCommands()
    {
        MenuDispatcher::clearAppMenuHandlers();
        MenuDispatcher::setAppEnableMenuItems(nullptr);
    }
};

// EventsEditList typed while a timeline window's list is itself in front
// lists the whole document, as it does from any other window, and Copy
// then copies every event under the document's title.
TEST_F(ListCommands, TheListCommandTypedInTheListItselfListsTheWholeDocument)
{
    const AppCommands commands;
    Window3 *w = openMainsEvents();
    ASSERT_TRUE(w->Visible());
    EXPECT_EQ(w->Title(), QStringLiteral("main Events"));
    QTest::keyClick(w->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Clipboard().Text().startsWith(QStringLiteral("x.zorv:  main Events  main\n"))) << Clipboard().Text().left(40).toStdString();

    QTest::keyClick(w->windowHandle(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(w->Title(), QStringLiteral("File Events"));
    EXPECT_FALSE(w->subIsShowing);
    EXPECT_EQ(w->ListBox1()->ListCount(), 10);
    QTest::keyClick(w->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = Clipboard().Text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("x.zorv:  File Events\n"))) << copied.left(40).toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("e0")) && copied.contains(QStringLiteral("e9")));
}

// A record deleted in its editor, reached from a list through Options > Edit
// Record, leaves the open list at once: its row goes, the others keep their
// places and reach their records, and the list's next fill (its activation)
// shows the records left, whether it lists the whole document or the
// timeline window it was opened from.
TEST_F(ListCommands, AnOpenListFollowsADeleteMadeInTheEditor)
{
    const QStringList names{"Kickoff", "Design review", "Build", "Launch"};
    struct Case {
        const char *what;
        bool spans, fromTimeline;
    };
    for (const Case c : {Case{"events, the timeline's list", false, true}, Case{"events, the whole document", false, false},
                         Case{"spans, the timeline's list", true, true}, Case{"spans, the whole document", true, false}}) {
        SCOPED_TRACE(c.what);
        EditorTest::closeAllWindows();
        RecordsModule::w_timeline.assign(1, Window::Make<NewTimelineW>());
        RecordsModule::resetToEmptyDocument();
        GraphicsModule::TextBuffer = Picture::Make(20, 300, 2); // as a new document has it
        std::vector<Ev> events;
        std::vector<Sp> spans;
        for (int i = 0; i < names.size(); ++i) {
            events.push_back({names[i], QStringLiteral("2026,0%1,10,00,00,00").arg(i + 1)});
            spans.push_back({names[i], QStringLiteral("2026,0%1,10,00,00,00").arg(i + 1),
                             QStringLiteral("2026,0%1,20,00,00,00").arg(i + 1)});
        }
        setEvents(events);
        setSpans(spans);
        ParametersModule::FindGlobalEndpoints();
        NewTimelineW *main = w_timeline[0];
        OpenAndDraw::draw(*main);
        main->systemActivated();

        // Ctrl+L (Ctrl+K for spans) in the timeline window, or the list of the whole document.
        if (c.fromTimeline)
            ASSERT_TRUE(MenuDispatcher::choose(c.spans ? WindowsSpansList() : WindowsEventList()));
        else if (c.spans)
            App::_WindowsSpansList_Action();
        else
            App::_WindowsEventList_Action();
        RecordList *list = c.spans ? static_cast<RecordList *>(SpanList::Find()) : Window3::Find();
        ASSERT_TRUE(list);
        list->systemActivated();
        ASSERT_EQ(list->Windex, c.fromTimeline ? 0 : -1);
        ASSERT_EQ(column(list, 1), names);

        // The row of "Design review" clicked, then Options > Edit Record.
        QTreeView *view = list->ListBox1()->view();
        const QRect cell = view->visualRect(view->model()->index(1, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_EQ(list->ListBox1()->SelCount(), 1);
        ASSERT_TRUE(MenuDispatcher::choose(OptionsEditRecord()));
        QPushButton *remove = nullptr;
        if (c.spans) {
            Window2 *editor = Window2::Find();
            ASSERT_TRUE(editor);
            editor->systemActivated();
            remove = editor->sdelete();
        } else {
            Window1 *editor = Window1::Find();
            ASSERT_TRUE(editor);
            editor->systemActivated();
            remove = editor->delete_();
        }
        ASSERT_TRUE(remove->isVisible() && remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        ASSERT_EQ(c.spans ? Scount : Ecount, 3);

        const QStringList left{"Kickoff", "Build", "Launch"};
        for (const char *when : {"at once", "after the list's next fill"}) {
            SCOPED_TRACE(when);
            EXPECT_EQ(column(list, 1), left);
            for (int row = 0; row < list->ListBox1()->ListCount(); ++row)
                EXPECT_EQ((c.spans ? Sname : Ename)[std::size_t(list->recordOfRow(row))], list->ListBox1()->Cell(row, 1))
                    << "row " << row;
            list->systemActivated();
        }
    }
}

} // namespace
