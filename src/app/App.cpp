#include "app/App.h"

#include "app/Menu.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"

#include <QPointer>

namespace {

// The application's menu bar (the bar itself belongs to its maker, Menu).
QPointer<MenuBar> &appMenuBar()
{
    static QPointer<MenuBar> bar;
    return bar;
}

} // namespace

void App::Constructor()
{
    MenuDispatcher::setAppEnableMenuItems(&App::Event_EnableMenuItems);
}

MenuBar *App::MenuBar()
{
    return appMenuBar();
}

void App::setMenuBar(::MenuBar *bar)
{
    appMenuBar() = bar;
    MenuDispatcher::setAppMenuBar(bar);
}

void App::Event_OpenDocument(const QString &path)
{
    Q_UNUSED(path);
}

bool App::Event_UnhandledException(const RuntimeException &e)
{
    Dialogs::MsgBox(e.kindName() + QStringLiteral(": ") + e.Message());
    return true;
}

bool App::_FileQuit_Action()
{
    // Nothing to save yet: the quit goes on to the quit item's own action.
    return false;
}

// ---- Menu commands still to be written: each does nothing yet ---------------

bool App::_FileSaveAs_Action() { return false; }
bool App::_FileOpen_Action() { return false; }
bool App::_newevent_Action() { return false; }
bool App::_WindowsEventList_Action() { return false; }
bool App::_FileNew_Action() { return false; }
bool App::_WindowsSpansList_Action() { return false; }
bool App::_newinterval_Action() { return false; }
bool App::_AppleAbout_Action() { return false; }
bool App::_EventCategoriesEditList_Action() { return false; }
bool App::_SpanCategoriesEditList_Action() { return false; }
bool App::_FileSave_Action() { return false; }
bool App::_ZORVHelpGeneral_Action() { return false; }
bool App::_globalsettings_Action() { return false; }
bool App::_Musespeech_Action() { return false; }
bool App::_Filemerge_Action() { return false; }
bool App::_FileUpdatespans_Action() { return false; }
bool App::_Fileimporticalfile_Action() { return false; }
bool App::_Revert_Action() { return false; }
bool App::_ZORVwindowsMediaList_Action() { return false; }
bool App::_ZORVdatabase_Action() { return false; }
bool App::_ZORVwindowsBATF_Action() { return false; }
bool App::_ZORVwindowsHA_Action() { return false; }
bool App::_pageSetupprinterresolution_Action() { return false; }
bool App::_pageSetupscreenresolution_Action() { return false; }
bool App::_ZORVwShow_Action(int index) { Q_UNUSED(index); return false; }
bool App::_ZORVwindowsNewTimeline_Action() { return false; }
bool App::_WFrontclose_Action() { return false; }
bool App::_wview_Action(int index) { Q_UNUSED(index); return false; }
bool App::_showtimelinesstackThem_Action() { return false; }
bool App::_showtimelinesstackReverse_Action() { return false; }
bool App::_showtimelinesUnStack_Action() { return false; }
bool App::_FileDrawCircles_Action() { return false; }
bool App::_FileColorDepth_Action() { return false; }
bool App::_FileRecords_Action() { return false; }
bool App::_OpenRecentFiles_Action(int index) { Q_UNUSED(index); return false; }
bool App::_Filetimezone_Action() { return false; }
bool App::_MversionReadme_Action() { return false; }
