#include "app/App.h"

#include "app/AboutZOR.h"
#include "app/AppResources.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "database/WDatabase.h"
#include "dialogs/Wglobalsettings.h"
#include "editors/TimeZoneHost.h"
#include "editors/Wcategories.h"
#include "editors/Window1.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "media/WmediaList.h"
#include "model/GraphicsModule_media.h"
#include "platform/Arrays.h"
#include "platform/MenuItem.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/WaitCursor.h"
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

bool App::_AppleAbout_Action()
{
    AboutZOR::Instance()->ShowModal();
    return false;
}

// The category list window of either kind; a window of the other kind
// turns into this one.
static bool showCategoryList(bool events)
{
    Wcategories *w = Wcategories::Instance();
    w->IsEvents = events;
    w->Show();
    return false;
}

// The settings window; "Records..." shows its "Records" page, "global
// settings..." the page the last of the two openers chose.
bool App::_globalsettings_Action()
{
    Wglobalsettings::Instance()->Show();
    return false;
}

bool App::_FileRecords_Action()
{
    Wglobalsettings::ShowPage(true);
    return false;
}

bool App::_EventCategoriesEditList_Action() { return showCategoryList(true); }
bool App::_SpanCategoriesEditList_Action() { return showCategoryList(false); }

// The editor's own activation does the rest (category, zone, menus).
bool App::_newevent_Action()
{
    Window1 *editor = Window1::Instance();
    editor->setNewEventMode();
    editor->EditField2()->setText(QString());
    editor->EditField3()->setText(QString());
    editor->Show();
    editor->repaint();
    return false;
}

// ---- The record lists ------------------------------------------------------

// The whole document's list (a timeline window in front lists its own records).
bool App::_WindowsEventList_Action()
{
    Window3::Instance()->showFor(-1);
    return false;
}

bool App::_WindowsSpansList_Action()
{
    SpanList::Instance()->showFor(-1);
    return false;
}

// ---- Help, speech, the media list, the document's zone, the database --------

bool App::_ZORVHelpGeneral_Action()
{
    WHelp::ShowText(QStringLiteral("General Help"), thehelptext());
    return false;
}

bool App::_MversionReadme_Action()
{
    WHelp::ShowText(QStringLiteral("Version Read Me"), ZORVversionreadme());
    return true;
}

// The item's check mark is the setting; turning it off silences a record
// being spoken.
bool App::_Musespeech_Action()
{
    MenuItem &item = deref(Musespeech());
    if (item.Checked()) {
        item.setChecked(false);
        GraphicsModule::stopspeakingit();
    } else {
        item.setChecked(true);
    }
    return false;
}

bool App::_ZORVwindowsMediaList_Action()
{
    WmediaList *list = WmediaList::Instance();
    list->setTitle(QStringLiteral("Media List for ") + fname);
    {
        WaitCursor wait;
        list->setmeup();
    }
    list->Show();
    return false;
}
// The document's zone opens in a drawer at the front editor (the event or
// span editor); any other front window gets nothing.
bool App::_Filetimezone_Action()
{
    auto *host = dynamic_cast<TimeZoneHost *>(Window::WindowAt(0));
    if (host && (host->zoneHostKind() == 1 || host->zoneHostKind() == 2))
        host->openTimeZoneDrawer(0);
    return true;
}

// The database window; one that closed itself while opening (no database
// made) is not shown.
bool App::_ZORVdatabase_Action()
{
    WDatabase *w = WDatabase::Instance();
    if (!w->isClosed())
        w->Show();
    return false;
}
