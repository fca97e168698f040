#pragma once
// The document and windows the list tests work on: an empty document with
// its main timeline window and the application's menu bar; helpers that add
// events and spans in time order, open a list, select rows and hold
// modifier keys.

#include "TestSupport.h"
#include "app/App.h"
#include "editors/EditorTestSupport.h"
#include "app/Menu.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "model/ZORVtimezone.h"
#include "platform/Elision.h"
#include "platform/ListBox.h"
#include "timeline/NewTimelineW.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace ListTest {

// The characters of each name a list window opens wide enough to show.
constexpr int kNameChars = 20;

// What the view draws of a cell's text in a column width pixels wide (its
// present width by default): the text, or its start cut with "…", as the
// view cuts it.
inline QString drawnText(const ListBox &list, int row, int column, int width = -1)
{
    const QTreeView &view = *list.view();
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return Elision::shown(list.font(), list.Cell(row, column),
                          (width < 0 ? view.columnWidth(column) : width) - 2 * margin);
}

// Whether a column width pixels wide shows the first kNameChars characters
// of each of its cells.
inline bool namesRead(const ListBox &list, int column, int width = -1)
{
    for (int row = 0; row < list.ListCount(); ++row) {
        if (!drawnText(list, row, column, width).startsWith(list.Cell(row, column).left(kNameChars)))
            return false;
    }
    return true;
}

struct Ev {
    QString name;
    QString date; // record date string
    int category = 0;
};

struct Sp {
    QString name;
    QString start, end;
    int category = 0;
};

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Menu::ReleaseInstance();
        App::setMenuBar(Menu::Instance());
        RecordsModule::w_timeline.assign(1, Window::Make<NewTimelineW>());
        RecordsModule::resetToEmptyDocument();
        App::theFileIsChanged = false;
        App::fname = QStringLiteral("x.zorv");
        App::File_tz.reset();
        holdModifiers(Qt::NoModifier);
    }

    void TearDown() override
    {
        holdModifiers(Qt::NoModifier);
        EditorTest::closeAllWindows();
        if (RecordsModule::tempisopened)
            App::Event_Close();
        App::window3isnewfile = false;
        App::spanlistisnewfile = false;
        App::File_tz.reset();
        RecordsModule::w_timeline.assign(1, nullptr);
        App::setMenuBar(nullptr);
        Menu::ReleaseInstance();
    }

    // Events in index order; Esorted is the stable time order.
    static void setEvents(const std::vector<Ev> &events)
    {
        using namespace RecordsModule;
        Ecount = int(events.size());
        EventsRedimension(Ecount);
        for (int i = 1; i <= Ecount; ++i) {
            const Ev &e = events[std::size_t(i - 1)];
            Ename[std::size_t(i)] = e.name;
            Estring[std::size_t(i)] = e.date;
            ESeconds[std::size_t(i)] = ParametersModule::GetSeconds(e.date);
            Ecategory[std::size_t(i)] = e.category;
            Etext[std::size_t(i)] = e.name + QStringLiteral(" text");
            E_tz[std::size_t(i)].reset();
        }
        std::vector<int> order(static_cast<std::size_t>(Ecount));
        std::iota(order.begin(), order.end(), 1);
        std::stable_sort(order.begin(), order.end(), [](int a, int b) { return ESeconds[std::size_t(a)] < ESeconds[std::size_t(b)]; });
        std::copy(order.begin(), order.end(), Esorted.begin() + 1);
    }

    // Spans in index order; Ssorted as given (1-based record indices), else by start.
    static void setSpans(const std::vector<Sp> &spans, std::vector<int> order = {})
    {
        using namespace RecordsModule;
        Scount = int(spans.size());
        SpansRedimension(Scount);
        for (int i = 1; i <= Scount; ++i) {
            const Sp &s = spans[std::size_t(i - 1)];
            Sname[std::size_t(i)] = s.name;
            Sstring[std::size_t(i)] = {QString(), s.start, s.end};
            Sseconds1[std::size_t(i)] = ParametersModule::GetSeconds(s.start);
            Sseconds2[std::size_t(i)] = ParametersModule::GetSeconds(s.end);
            Scategory[std::size_t(i)] = s.category;
            Stext[std::size_t(i)] = s.name + QStringLiteral(" text");
            S_tz[std::size_t(i)].reset();
        }
        if (order.empty()) {
            order.resize(std::size_t(Scount));
            std::iota(order.begin(), order.end(), 1);
            std::stable_sort(order.begin(), order.end(),
                             [](int a, int b) { return Sseconds1[std::size_t(a)] < Sseconds1[std::size_t(b)]; });
        }
        std::copy(order.begin(), order.end(), Ssorted.begin() + 1);
        Ssorted[0] = latestEndingSpan();
    }

    static void setEventCategories(const QStringList &names)
    {
        using namespace RecordsModule;
        ECategoryCount = int(names.size());
        for (int i = 0; i < names.size(); ++i)
            Ecategorys[std::size_t(i + 1)] = names[i];
    }

    static std::shared_ptr<ZORVtimezone> zone(float hours, bool dst = false, float shift = 0)
    {
        auto tz = std::make_shared<ZORVtimezone>();
        tz->zone = hours;
        tz->dst = dst;
        tz->shift = shift;
        return tz;
    }

    // The application's command, then the activation a window manager would give.
    static Window3 *openEvents()
    {
        App::_WindowsEventList_Action();
        Window3 *w = Window3::Find();
        w->systemActivated();
        return w;
    }

    static SpanList *openSpans()
    {
        App::_WindowsSpansList_Action();
        SpanList *w = SpanList::Find();
        w->systemActivated();
        return w;
    }

    static QStringList column(const RecordList *w, int c)
    {
        QStringList cells;
        for (int r = 0; r < w->ListBox1()->ListCount(); ++r)
            cells << w->ListBox1()->Cell(r, c);
        return cells;
    }

    static void select(RecordList *w, std::initializer_list<int> rows)
    {
        w->ListBox1()->setListIndex(-1);
        for (int r : rows)
            w->ListBox1()->setSelected(r, true);
    }

    // The key tracker takes the modifiers from the next input event.
    static void holdModifiers(Qt::KeyboardModifiers modifiers)
    {
        QWidget target;
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          modifiers);
        QApplication::sendEvent(&target, &click);
    }
};

} // namespace ListTest
