// The application's window commands: the timeline window list, new
// sub-timelines, stacking, hiding and bringing to front, closing the front
// window, saved views, and the drawing and page settings.

#include "app/App.h"

#include "app/Menu.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "model/ParametersModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "printing/PrintingModule.h"
#include "timeline/NewTimelineW.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

bool documentIsEmpty()
{
    return RecordsModule::Ecount == 0 && RecordsModule::Scount == 0;
}

// The timeline windows in list order; a list never has gaps beyond the
// main window's place.
std::vector<NewTimelineW *> timelineWindows()
{
    std::vector<NewTimelineW *> windows;
    for (NewTimelineW *w : RecordsModule::w_timeline)
        if (w)
            windows.push_back(w);
    return windows;
}

void place(NewTimelineW &w, int top, int left)
{
    w.setTop(top);
    w.setLeft(left);
    w.Show();
}

// A window manager may confirm the moves later: those are not the user's.
void settleMoves()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The stack's offsets from the first window's place, one step per window.
constexpr int kStackDown = 25, kStackRight = 10;

// The windows still stand where "Stack Them" put them. A window manager that
// confirms the stack's moves only later makes them look like the user's, so
// the flags alone cannot tell; the remembered places must then stay.
bool standStacked(const std::vector<NewTimelineW *> &windows)
{
    const int top = windows[0]->wtimelinetop, left = windows[0]->wtimelineleft;
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (windows[i]->Top() != top + kStackDown * int(i) || windows[i]->Left() != left + kStackRight * int(i))
            return false;
    return true;
}

} // namespace

// Backmost first, so each visible window keeps its place in the order. A
// window's activation code may let another window close one still to come.
bool App::_ZORVwindowsBATF_Action()
{
    std::vector<QPointer<Window>> visible;
    for (int i = Window::WindowCount() - 1; i >= 0; --i)
        if (Window *w = Window::WindowAt(i); w && w->Visible())
            visible.emplace_back(w);
    for (const QPointer<Window> &w : visible)
        if (w && !w->isClosed())
            w->Show();
    return false;
}

bool App::_ZORVwindowsHA_Action()
{
    for (int i = Window::WindowCount() - 1; i >= 0; --i)
        if (Window *w = Window::WindowAt(i))
            w->Hide();
    return false;
}

bool App::_pageSetupprinterresolution_Action()
{
    PrintingModule::P_resolutionHigh = true;
    PrintingModule::getpagesetup();
    return false;
}

bool App::_pageSetupscreenresolution_Action()
{
    PrintingModule::P_resolutionHigh = false;
    PrintingModule::getpagesetup();
    return false;
}

bool App::_ZORVwShow_Action(int index)
{
    if (documentIsEmpty()) {
        Dialogs::MsgBox(QStringLiteral("NO DATA"));
        return false;
    }
    if (NewTimelineW *w = at(RecordsModule::w_timeline, index)) {
        w->AAAAdoNothing = false; // chosen from the menu: shown even at its first activation
        w->Show();
    }
    return false;
}

bool App::_ZORVwindowsNewTimeline_Action()
{
    if (documentIsEmpty()) {
        Dialogs::MsgBox(QStringLiteral("NO DATA"));
        return false;
    }
    if (RecordsModule::timelineWindowsFull()) {
        Dialogs::MsgBox(QStringLiteral("Max = 9 timeline windows."));
        return false;
    }
    NewTimelineW *w = RecordsModule::appendSubTimeline();
    w->Wakemeup(ParametersModule::TLStart, ParametersModule::TLEnd, false,
                QStringLiteral("sub: ") + QString::number(w->index));
    return false;
}

// The main timeline window is only ever hidden. A front window out of sight
// (minimised, or hidden already) is out of the user's reach: the key the
// user types at the bare bar that stands in for it closes nothing.
bool App::_WFrontclose_Action()
{
    Window *front = Window::WindowAt(0);
    if (!front || !front->isVisible() || front->isMinimized())
        return false;
    if (front == at(RecordsModule::w_timeline, 0))
        front->Hide();
    else
        front->Close();
    return false;
}

// "Show View in Me" is the front timeline window's: it applied the view.
bool App::_wview_Action(int index)
{
    const QString mode = deref(WindowViewShowView()).Text();
    const int view = deref(Wview(index)).Tag().toInt();
    if (mode == QLatin1String("Show View"))
        RecordsModule::abcDoView(view, true);
    else if (mode == QLatin1String("Delete View"))
        RecordsModule::ABCdeleteView(view);
    return false;
}

bool App::_showtimelinesstackThem_Action()
{
    const std::vector<NewTimelineW *> windows = timelineWindows();
    if (windows.empty())
        return false;
    if (isreversed || isstacked || standStacked(windows)) {
        isreversed = false;
    } else {
        for (NewTimelineW *w : windows) {
            w->wtimelinetop = w->Top();
            w->wtimelineleft = w->Left();
        }
    }
    int top = windows[0]->wtimelinetop, left = windows[0]->wtimelineleft;
    place(*windows[0], top, left);
    for (std::size_t i = 1; i < windows.size(); ++i)
        place(*windows[i], top += kStackDown, left += kStackRight);
    settleMoves();
    isstacked = true;
    return false;
}

bool App::_showtimelinesstackReverse_Action()
{
    const std::vector<NewTimelineW *> windows = timelineWindows();
    std::vector<std::pair<int, int>> places;
    for (NewTimelineW *w : windows)
        places.emplace_back(w->Top(), w->Left());
    for (std::size_t j = 0; j < windows.size(); ++j)
        place(*windows[windows.size() - 1 - j], places[j].first, places[j].second);
    settleMoves();
    isreversed = true;
    return false;
}

bool App::_showtimelinesUnStack_Action()
{
    for (NewTimelineW *w : timelineWindows())
        place(*w, w->wtimelinetop, w->wtimelineleft);
    settleMoves();
    return false;
}

// The item's caption follows at the next enabling pass. A 24-bit screen
// already shows millions of colours, so its first switch goes to thousands
// rather than to the 32 bits that look and read the same.
bool App::_FileColorDepth_Action()
{
    int &depth = GraphicsModule::thecolordepth;
    depth = depth >= 24 ? 16 : 32;
    for (NewTimelineW *w : timelineWindows()) {
        w->z1ParametersHaveChanged = true;
        w->SetUpTimeline();
        w->repaint();
    }
    return false;
}
