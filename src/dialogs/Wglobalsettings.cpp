// The window as a whole: its menu commands (help, undo), its keys, and the
// placement it stores when it closes.

#include "dialogs/Wglobalsettings.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "app/WHelp.h"
#include "app/WindowPrefs.h"
#include "platform/CheckBox.h"
#include "platform/DefaultButtons.h"
#include "platform/Keyboard.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/TabPanel.h"

#include <QPushButton>
#include <QTextEdit>

bool Wglobalsettings::newStampsFramed()
{
    return Instance()->CBdrawtthebox()->Value();
}

void Wglobalsettings::ShowPage(bool records)
{
    Wglobalsettings *w = Instance();
    w->isRecords = records;
    w->Show();
    w->TabPanel1()->setValue(records ? RecordsPage : GraphicsPage);
}

void Wglobalsettings::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("ZORVHelpWindow"), std::function<bool()>([this] { return _ZORVHelpWindow_Action(); }));
    addMenuHandler(QStringLiteral("EditUndo"), std::function<bool()>([this] { return _EditUndo_Action(); }));
}

void Wglobalsettings::Event_EnableMenuItems()
{
    if (MenuBar *bar = MenuDispatcher::appMenuBar()) {
        for (const char *name : {"ZORVHelpWindow", "EditUndo"})
            if (MenuItem *item = bar->Lookup(QString::fromLatin1(name)))
                item->Enable();
    }
}

// Cmd-W is "cancel" on either page. Cmd-Return is "Apply and Done" while
// that button shows, and only it: the default button "Apply" is not pressed
// as well. Without Command, Return presses the default button of the page
// in front, and Escape closes the window as its close box does, on either
// page: the "Records" page has no cancel button.
bool Wglobalsettings::Event_KeyDown(const QString &key)
{
    if (!Keyboard::CommandKey()) {
        if (key == QString(QChar(27))) {
            Close();
            return true;
        }
        return DefaultButtons::pressFor(surface(), key);
    }
    if (key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        PushButton2_Action();
        return true;
    }
    if (Keyboard::AsyncKeyDown(Keyboard::KeyReturn) && PushButton4()->isVisibleTo(surface())) {
        PushButton4_Action();
        return true;
    }
    return false;
}

bool Wglobalsettings::_ZORVHelpWindow_Action()
{
    WHelp *help = WHelp::Instance();
    help->setTitle(QStringLiteral("Global Settings Help"));
    help->EditField1()->setPlainText(Hglobalsettings());
    help->Show();
    return false;
}

// The held values go back into the controls; nothing is applied.
bool Wglobalsettings::_EditUndo_Action()
{
    restoreHeldValues();
    return false;
}

// The flag that makes the next window open at this place is set only when
// the place was really stored.
bool Wglobalsettings::Event_Close()
{
    bool stored = App::wglobalsettingsisnewfile;
    if (WindowPrefs::storePlacement(*this, WindowPrefs::GlobalSettings, stored))
        App::wglobalsettingsisnewfile = true;
    return false;
}
