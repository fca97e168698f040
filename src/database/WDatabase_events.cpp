// The database window's activation, deactivation, moving, resizing and pointer.

#include "database/WDatabase.h"

#include "app/AppResources.h"
#include "app/Menu.h"
#include "model/GraphicsModule_media.h"
#include "model/RecordsModule.h"
#include "platform/Date.h"
#include "platform/ImageWell.h"
#include "platform/Keyboard.h"
#include "platform/ListBox.h"
#include "platform/MenuDispatcher.h"
#include "platform/Placard.h"
#include "platform/TextField.h"

void WDatabase::Event_Activate()
{
    if (hasMenus())
        showOwnMenu(true);
    EFname()->setLimitText(RecordsModule::NameTextLength);
    yearinshort = QString::number(Date().Year()).right(2).toInt();
    EFstartrecord()->setReadOnly(false);
    Efnumberofrecords()->setReadOnly(false);
    filecheck();
}

bool WDatabase::hasMenus()
{
    return MenuDispatcher::appMenuBar() != nullptr;
}

// The window's own menu shows; the other windows' "Options" menus hide.
void WDatabase::showOwnMenu(bool shown)
{
    if (!shown) {
        DatabaseMenu()->setVisible(false);
        return;
    }
    for (MenuItem *menu : {TimelineOptions(), MSpansCompair(), RecordOptions(), ListsMenu(), ZORVMedia()}) {
        if (menu)
            menu->setVisible(false);
    }
    DatabaseMenu()->setVisible(true);
}

// Speech goes on across the one deactivation the window itself caused.
void WDatabase::Event_Deactivate()
{
    if (!hasMenus())
        return;
    showOwnMenu(false);
    if (!DatabaseSpeak()->Checked())
        return;
    if (dbspeachflag)
        dbspeachflag = false;
    else
        GraphicsModule::stopspeakingit();
}

void WDatabase::Event_Resized()
{
    const int h = Height(), w = Width();
    ImageWell *split = WindowSplit();
    if (h - 50 < split->y())
        split->move(split->x(), h / 2);
    if (SplitWindow) {
        SplitDo();
    } else {
        for (ListBox *list : m_listbox1)
            list->resize(w, h);
    }
    ListBox2()->resize(w, h - PlacardImport()->height());
    for (ListBox *list : {listbox1(0), listbox1(1), ListBox2()})
        list->Refresh();
}

// The time-zone window hangs on the window as a drawer: it follows a move.
void WDatabase::Event_Moved()
{
    followHostMove();
}

// Option held over the panes of all or editable records, after a sort that
// allows it: the second-sort pointer says a heading press sorts each run.
void WDatabase::applyPointer()
{
    const bool secondSort = Keyboard::OptionKey() && enablesecondsort && (CurrentProcess == 0 || CurrentProcess == 1);
    if (secondSort) {
        if (auto cursor = subsortcursor()) {
            setCursor(*cursor);
            return;
        }
    }
    setCursor(Qt::ArrowCursor);
}

void WDatabase::Event_MouseEnter()
{
    applyPointer();
}

void WDatabase::Event_MouseMove(int, int)
{
    applyPointer();
}

void WDatabase::Event_MouseExit()
{
    setCursor(Qt::ArrowCursor);
}
