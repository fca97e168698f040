// The reset to an empty document: every command that replaces the open
// document runs it after its own questions and before anything is read.
#include "app/App.h"

#include "app/WindowClass.h"
#include "editors/Window1.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "model/testwindow.h"
#include "picture/NewGraph.h"
#include "platform/Picture.h"
#include "platform/QuestionScope.h"
#include "platform/Arrays.h"
#include "timeline/NewTimelineW.h"

#include <QPointer>

namespace {

// The picture windows still listed, last first; each takes its text window
// with it. A picture window above position 0 leaves the list as it closes.
void closePictureWindows()
{
    auto &pics = RecordsModule::w_LinePics;
    for (long long i = ubound(pics); i >= 0; --i) {
        if (i > ubound(pics) || !pics[static_cast<std::size_t>(i)])
            continue;
        const std::shared_ptr<NewGraph> pic = pics[static_cast<std::size_t>(i)];
        if (Window *text = pic->mytextW) {
            pic->mytextW = nullptr;
            text->Close();
        }
        pic->Close();
    }
}

void remakeCalendarConstants()
{
    using namespace ParametersModule;
    resetDateConstants();
    secPer400Year = y400hold * secondsPerYear + ExtFloat(97) * secondsPerDay;
}

// A window that a reset leaves open: the iCalendar import window, so that an
// import can reset the document from inside it, and a window running a
// command that resets the document on its way (its "keptThroughReset").
bool keptByReset(const Window *w)
{
    return windowClassName(w) == QLatin1String("Wical1") || w->property("keptThroughReset").toBool();
}

// From the second reset of a run on, the other windows go: the main timeline
// window hides, every other window is asked to close (the main windows that
// earlier resets replaced refuse and hide).
void closeOtherWindows()
{
    if (!App::LoopTheWindows) {
        App::LoopTheWindows = true;
        return;
    }
    std::vector<QPointer<Window>> windows;
    for (int i = 0; i < Window::WindowCount(); ++i)
        windows.emplace_back(Window::WindowAt(i));
    Window *main = RecordsModule::w_timeline.empty() ? nullptr : RecordsModule::w_timeline[0];
    for (const QPointer<Window> &w : windows) {
        if (!w || w->isClosed() || keptByReset(w))
            continue;
        if (w == main)
            w->Hide();
        else
            w->Close();
    }
}

// The new main timeline window, in its start-up state. The window it
// replaces goes once control is back in the event loop: kept hidden, it held
// the old document's pictures and drawn shapes for the rest of the run, and
// every New or Open added another.
void replaceMainTimelineWindow()
{
    QPointer<NewTimelineW> replaced = RecordsModule::w_timeline.empty() ? nullptr : RecordsModule::w_timeline[0];
    NewTimelineW *w = NewTimelineW::MakeMain();
    if (replaced && replaced != w)
        replaced->deleteLater();
    w->clockeventflag = false;
    w->stampsClear();
    w->dumpselections();
    w->z1isALine = true;
    w->showLineViewOnly();
}

// The zones of the previous document go with it: a document without zones
// (File > New, or an older format) must not be shifted by them.
void clearZones()
{
    App::File_tz.reset();
    for (auto &tz : RecordsModule::E_tz)
        tz.reset();
    for (auto &tz : RecordsModule::S_tz)
        tz.reset();
}

void resetListAndEditorWindows()
{
    testwindow::Instance()->TheAddListNumber = -1;
    testwindow::Instance()->theSubtractListNumber = -1;
    Window1::Instance()->messagefrom = QStringLiteral("no body");
    // Only lists that are open are reset: a list made here would keep its
    // default frame and, closed at the next save, write it over the
    // placement the next document brings.
    for (RecordList *list : {static_cast<RecordList *>(Window3::Find()), static_cast<RecordList *>(SpanList::Find())}) {
        if (!list)
            continue;
        list->Windex = -1;
        list->MessageFrom = false;
    }
}

void resetDocumentState()
{
    App::databaseNotSavedName.clear();
    App::iSiTaMediaCopy = false;
    App::thefileissaved = false;
    App::fabsolutepath.clear();
    App::fname.clear();
    App::theFileIsChanged = false;
    App::databasefilecode = 0;
}

} // namespace

// Runs without questions (its callers ask them first) and without messages:
// a failure half-way leaves the steps before it done and goes to the caller.
void App::initializeAll()
{
    // A question still open in another window was about the document that
    // goes now: its answer reads as cancelled.
    QuestionScope::documentReplaced();
    deref(at(RecordsModule::w_timeline, 0)).stampDeSelect();
    theerrorapp = QStringLiteral("A14");
    closePictureWindows();
    remakeCalendarConstants();
    closeOtherWindows();
    replaceMainTimelineWindow();
    // The menus are counted by the lists the store is about to empty.
    RecordsModule::EraseNoteList();
    GraphicsModule::TextBuffer = Picture::Make(20, 300, 2);
    RecordsModule::EraseCategoryListMenu();
    RecordsModule::resetToEmptyDocument();
    GraphicsModule::p = Point(0, 0);
    RecordsModule::ecategorymax = 20;
    RecordsModule::scategorymax = 20;
    clearZones();
    resetListAndEditorWindows();
    resetDocumentState();
    RecordsModule::wviewLOAD();
}
