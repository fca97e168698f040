// Graph Span as a user reaches it: the span list opened with Ctrl+K, one
// row clicked, then Options > Graph Span or its shortcut typed to the list.
// It opens a sub-timeline window framed on the span as the timelines place
// it, named for the span, shown with its settings sheet and listed among
// the timelines; with ten timeline windows open it says so and opens none.
// Also under Xvfb and openbox (ctest app_xcb_windows).

#include "SampleWindowsFixture.h"
#include "MenuClicks.h"
#include "app/Menu.h"
#include "lists/SpanList.h"
#include "model/RecordsModule_menus.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/CheckBox.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/ScriptedDialogs.h"
#include "timeline/WSetEndPointsNew.h"

#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

using namespace RecordsModule;

namespace {

// What the settings sheet showed, and over which window.
struct SheetSeen {
    NewTimelineW *over = nullptr;
    QString start, end, name;
    bool offersNewWindow = true;
    int shown = 0;
};

class GraphSpan : public SampleWindowsFixture {
protected:
    void SetUp() override
    {
        SampleWindowsFixture::SetUp();
        ASSERT_GT(Scount, 2) << "the sample document has spans";
        // The sheet is confirmed as it opened ("set"), as a user who only
        // wanted the span's timeline does.
        Window::setModalHook([this](Window *modal) {
            auto *sheet = dynamic_cast<WSetEndPointsNew *>(modal);
            ASSERT_NE(sheet, nullptr);
            ++seen.shown;
            seen.over = dynamic_cast<NewTimelineW *>(sheet->owner());
            seen.start = sheet->holdsstring1;
            seen.end = sheet->holdsstring2;
            seen.name = sheet->editfieldname->Text();
            seen.offersNewWindow = sheet->Cbnewwindow->isEnabled();
            sheet->PushButton1_Action();
        });
    }

    // The timeline in front: ZORV Windows > main (Ctrl+A) typed to the
    // window in front, or a click into the timeline when none is; asked
    // again while the window manager is still picking a window after one
    // closed.
    bool mainInFront()
    {
        int polls = 0;
        return QTest::qWaitFor(
            [this, &polls] {
                Window *front = Window::ActiveWindow();
                if (front == main)
                    return true;
                if (polls++ % 50 == 0) {
                    if (front)
                        press(front, Qt::Key_A);
                    else
                        userActivates(main);
                }
                return false;
            },
            10000);
    }

    // Ctrl+K from the timeline, then a click on the row that shows span s.
    SpanList *listWithSpanClicked(int s)
    {
        if (!mainInFront())
            return failed("the timeline is not active");
        press(main, Qt::Key_K);
        SpanList *list = SpanList::Find();
        if (!list || !becomesActive(list))
            return failed("Ctrl+K made no active span list");
        ListBox &box = *list->ListBox1();
        int row = 0;
        while (row < box.ListCount() && list->recordOfRow(row) != s)
            ++row;
        if (row == box.ListCount())
            return failed("no row shows the span");
        QTreeView &view = *box.view();
        view.scrollTo(view.model()->index(row, 1));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(row, 1)).center());
        if (box.SelCount() != 1 || !box.Selected(row))
            return failed("the click did not select the row alone");
        return list;
    }

    static SpanList *failed(const char *why)
    {
        ADD_FAILURE() << why;
        return nullptr;
    }

    // What the window list of the timelines shows, item by item.
    static QStringList timelineItems()
    {
        QStringList items;
        for (int i = 0; i < ZORVtimelines()->Count(); ++i)
            items << ZORVwShow(i)->Text();
        return items;
    }

    SheetSeen seen;
};

struct Way {
    const char *name;
    std::function<void(SpanList &)> choose;
};

const Way ways[] = {
    {"menu", [](SpanList &list) { EXPECT_TRUE(MenuClicks::choose(list, QStringLiteral("Options"), QStringLiteral("Graph Span"))); }},
    {"shortcut",
     [](SpanList &list) { QTest::keyClick(list.windowHandle(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier); }},
};

} // namespace

TEST_F(GraphSpan, OpensTheSpansSubTimelineFromTheMenuAndItsShortcut)
{
    // The second case: the document and the span carry zones, and the
    // timelines place the span an hour and a half later than it is written.
    const struct {
        const char *name;
        int span;
        float shift;
    } cases[] = {{"plain", 2, 0.0f}, {"zoned", 3, 1.5f}};
    for (const Way &way : ways) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.name);
            if (c.shift != 0.0f) {
                App::File_tz = std::make_shared<ZORVtimezone>();
                S_tz[std::size_t(c.span)] = std::make_shared<ZORVtimezone>();
                S_tz[std::size_t(c.span)]->shift = c.shift;
            }
            const QString start = TZ_shiftDate(Sstring[std::size_t(c.span)][1], c.shift);
            const QString end = TZ_shiftDate(Sstring[std::size_t(c.span)][2], c.shift);
            ASSERT_EQ(c.shift != 0.0f, start != Sstring[std::size_t(c.span)][1]);
            seen = {};

            SpanList *list = listWithSpanClicked(c.span);
            ASSERT_TRUE(list);
            way.choose(*list);
            ASSERT_TRUE(QTest::qWaitFor([] { return w_timeline.size() == 2; }, 5000))
                << "Graph Span opened no window";
            NewTimelineW *sub = w_timeline[1];
            EXPECT_EQ(seen.shown, 1) << "its settings sheet opened once";
            EXPECT_EQ(seen.over, sub);
            EXPECT_EQ(seen.start, start);
            EXPECT_EQ(seen.end, end);
            EXPECT_EQ(seen.name, Sname[std::size_t(c.span)]);
            EXPECT_FALSE(seen.offersNewWindow) << "no new window offered from a new window";
            EXPECT_EQ(sub->W_tlstart, start);
            EXPECT_EQ(sub->W_tlend, end);
            EXPECT_EQ(sub->Title(), Sname[std::size_t(c.span)]);
            EXPECT_EQ(sub->index, 1);
            EXPECT_TRUE(QTest::qWaitFor([sub] { return sub->isVisible(); }, 5000));
            EXPECT_EQ(timelineItems(), (QStringList{QStringLiteral("main"), QStringLiteral("sub 1")}));
            EXPECT_EQ(ZORVwShow(1)->CommandKey(), QStringLiteral("OPTION-1"));
            EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
            keepScreen(QStringLiteral("graph-span-") + QLatin1String(way.name) + u'-' + QLatin1String(c.name));

            sub->Close();
            list->Close();
            App::File_tz.reset();
            S_tz[std::size_t(c.span)].reset();
        }
    }
}

TEST_F(GraphSpan, TenTimelineWindowsAreTheLimit)
{
    for (int n = 1; n <= 9; ++n)
        loadsubtimeline(1);
    ASSERT_EQ(w_timeline.size(), 10u);
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        ScriptedDialogs::clear();
        seen = {};
        SpanList *list = listWithSpanClicked(2);
        ASSERT_TRUE(list);
        way.choose(*list);
        EXPECT_TRUE(QTest::qWaitFor([] { return !ScriptedDialogs::messages().isEmpty(); }, 5000));
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{QStringLiteral("Max = 9 open timeline Windows.")});
        EXPECT_EQ(w_timeline.size(), 10u);
        EXPECT_EQ(seen.shown, 0);
        list->Close();
    }
}
