// The database window's activation, deactivation and resizing.

#include "database/WDatabase.h"

#include "app/Menu.h"
#include "model/GraphicsModule_media.h"
#include "model/RecordsModule.h"
#include "platform/Date.h"
#include "platform/ImageWell.h"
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

// Stand-in until the split view is built.
void WDatabase::SplitDo() {}
