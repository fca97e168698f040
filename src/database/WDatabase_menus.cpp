// The database window's menu commands: the 37 items bound to its handlers,
// the enabling of those items before a menu opens, and the two help commands.

#include "database/WDatabase.h"

#include "editors/Wtimezone.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "app/Menu.h"
#include "app/WHelp.h"
#include "platform/ListBox.h"

#include <QPushButton>
#include <QTextEdit>

// Connects the window's menu items to its handler methods, decides which items can be chosen, and
// shows the help texts. The binding is by item name, while the enabling works on the item objects,
// so a command needs an entry in both places. Enabling and help both read the window's state:
// CurrentProcess tells the mode, and the flags for trash, files and categories tell what the lists
// hold. The enabling rules are worked out afresh from that state and the current selection at each
// call.
void WDatabase::AddMenuHandlers()
{
    // Pairs an item name with a member function that takes nothing and returns bool. Each name is
    // the handler's own name without the leading underscore and "_Action", in the same case.
    const std::vector<std::pair<const char *, bool (WDatabase::*)()>> handlers{
        {"ZORVHelpGeneral", &WDatabase::_ZORVHelpGeneral_Action},
        {"ZORVHelpWindow", &WDatabase::_ZORVHelpWindow_Action},
        {"databaseMedia", &WDatabase::_databaseMedia_Action},
        {"ZORVwindowsMediaList", &WDatabase::_ZORVwindowsMediaList_Action},
        {"DatabaseAddtoSubset", &WDatabase::_DatabaseAddtoSubset_Action},
        {"DatabaseShowSubset", &WDatabase::_DatabaseShowSubset_Action},
        {"DatabaseShowText", &WDatabase::_DatabaseShowText_Action},
        {"DatabaseTrashRecord", &WDatabase::_DatabaseTrashRecord_Action},
        {"DatabaseADDXtoDB", &WDatabase::_DatabaseADDXtoDB_Action},
        {"AddtoTimeLineIncludeMedia", &WDatabase::_AddtoTimeLineIncludeMedia_Action},
        {"AddtoTimeLineAddSelection", &WDatabase::_AddtoTimeLineAddSelection_Action},
        {"DatabaseDisplay", &WDatabase::_DatabaseDisplay_Action},
        {"DatabaseSHOWEDITABLES", &WDatabase::_DatabaseSHOWEDITABLES_Action},
        {"DatabaseExport", &WDatabase::_DatabaseExport_Action},
        {"DatabaseImport", &WDatabase::_DatabaseImport_Action},
        {"DatabaseShowALL", &WDatabase::_DatabaseShowALL_Action},
        {"TrashShow", &WDatabase::_TrashShow_Action},
        {"TrashMovetodb", &WDatabase::_TrashMovetodb_Action},
        {"TrashEmpty", &WDatabase::_TrashEmpty_Action},
        {"ControlCreatedb", &WDatabase::_ControlCreatedb_Action},
        {"ControlOpenusedb", &WDatabase::_ControlOpenusedb_Action},
        {"ControlClosedb", &WDatabase::_ControlClosedb_Action},
        {"ControlCompactdb", &WDatabase::_ControlCompactdb_Action},
        {"Controldbinfo", &WDatabase::_Controldbinfo_Action},
        {"FilesShow", &WDatabase::_FilesShow_Action},
        {"FilesStatus", &WDatabase::_FilesStatus_Action},
        {"FilesLaunch", &WDatabase::_FilesLaunch_Action},
        {"FilesDelete", &WDatabase::_FilesDelete_Action},
        {"CategoriesShow", &WDatabase::_CategoriesShow_Action},
        {"CategoriesDelete", &WDatabase::_CategoriesDelete_Action},
        {"CategoriesNew", &WDatabase::_CategoriesNew_Action},
        {"CategoriesMoveRecords", &WDatabase::_CategoriesMoveRecords_Action},
        {"CategoriesshowRecordsIn", &WDatabase::_CategoriesshowRecordsIn_Action},
        {"FilesShowRecordsin", &WDatabase::_FilesShowRecordsin_Action},
        {"DatabaseSpeak", &WDatabase::_DatabaseSpeak_Action},
        {"editfind", &WDatabase::_editfind_Action},
        {"DB_time_zoneMenu", &WDatabase::_DB_time_zoneMenu_Action},
    };
    // The member pointer is copied into the lambda because the table is local and gone when this
    // method returns. The lambda also keeps this, so it may only be called while the window
    // exists, and it passes the handler's result on unchanged.
    for (const auto &[name, handler] : handlers)
        addMenuHandler(QString::fromLatin1(name), [this, h = handler] { return (this->*h)(); });
}

namespace {

// A null item is passed over, so the rules below can hand in a looked-up item without a test of
// their own.
void enableDatabaseItem(MenuItem *item, bool on)
{
    if (item)
        item->setEnabled(on);
}

} // namespace

// Later rules override earlier ones for the same item, in this order.
void WDatabase::Event_EnableMenuItems()
{
    // Without menus there are no items to set, and the state below need not be read.
    if (!hasMenus())
        return;
    // Only the pane that shows counts: a pane out of sight holds no
    // selection a command could act on.
    const int visiblePane = this->visiblePane();
    // At most one of the two counts is above zero: with pane 1 showing and three rows selected in
    // it, sel0 is 0 and sel1 is 3, whatever pane 0 still has selected.
    const int sel0 = visiblePane == 0 ? listbox1(0)->SelCount() : 0;
    const int sel1 = visiblePane == 1 ? listbox1(1)->SelCount() : 0;
    // This list serves both categories and files, so the count means nothing by itself; the rules
    // below always pair it with the flag for what is showing.
    const int selFC = ListBoxFC()->SelCount();
    enableDatabaseItem(DatabaseSpeak(), true);
    enableDatabaseItem(EditFind(), true);
    // Redo walks a timeline's history; this window keeps none.
    enableDatabaseItem(EditRedo(), false);

    enableDatabaseItem(CategoriesNew(), CategoriesShowing);
    enableDatabaseItem(CategoriesDelete(), CategoriesShowing && selFC > 0);
    // Moving and showing records need a selected category and are off while the trash shows;
    // deleting a category, above, does not look at the trash.
    enableDatabaseItem(CategoriesMoveRecords(), CategoriesShowing && selFC > 0 && !trashshowing);
    enableDatabaseItem(CategoriesshowRecordsIn(), CategoriesShowing && selFC > 0 && !trashshowing);

    enableDatabaseItem(FilesStatus(), filesshowing);
    enableDatabaseItem(FilesLaunch(), filesshowing && selFC == 1);
    enableDatabaseItem(FilesShowRecordsin(), filesshowing && selFC == 1);
    // Beyond the single selected file, the status display has to be showing before a file can be
    // deleted.
    enableDatabaseItem(FilesDelete(), filesshowing && selFC == 1 && FileStatusIsShowing);

    for (MenuItem *item : {CategoriesShow(), FilesShow(), TrashShow(), ControlCreatedb(), ControlOpenusedb(),
                           ControlClosedb(), ControlCompactdb(), Controldbinfo()})
        enableDatabaseItem(item, true);
    // Asks for the count of pane 1 alone, so a selection in pane 0 does not enable the trash
    // commands.
    enableDatabaseItem(TrashMovetodb(), trashshowing && sel1 > 0);
    enableDatabaseItem(TrashEmpty(), trashshowing && sel1 > 0);
    enableDatabaseItem(DatabaseImport(), true);
    enableDatabaseItem(DatabaseShowALL(), true);
    enableDatabaseItem(DatabaseExport(), CurrentProcess < 2);
    // Needs exactly one selected row in the pane that shows; two or more turn it off.
    enableDatabaseItem(DB_time_zoneMenu(), CurrentProcess < 2 && (sel0 == 1 || sel1 == 1));
    // Also open in mode 4, the one with the export help, where the export command itself is off.
    enableDatabaseItem(DatabaseSHOWEDITABLES(), CurrentProcess < 2 || CurrentProcess == 4);
    enableDatabaseItem(AddtoTimeLineIncludeMedia(), true);
    enableDatabaseItem(DatabaseDisplay(), true);
    // The item's caption doubles as its state: while it reads "no data" the command is off, so
    // that text must stay the same wherever it is set.
    enableDatabaseItem(DatabaseADDXtoDB(), DatabaseADDXtoDB()->Text() != QLatin1String("no data"));

    // The selection commands act on the pane that shows (the subset and
    // the editable records are in pane 1); trashed records are neither
    // collected nor added to a timeline.
    const int selected = sel0 + sel1;
    // Since one count is zero, the sum is simply the selection of the visible pane. Showing text,
    // below, uses the same sum but stays possible in the trash.
    for (MenuItem *item : {AddtoTimeLineAddSelection(), DatabaseAddtoSubset(), DatabaseTrashRecord()})
        enableDatabaseItem(item, selected > 0 && !trashshowing);
    enableDatabaseItem(DatabaseShowText(), selected > 0);
    enableDatabaseItem(DatabaseShowSubset(), true);

    if (App::databaseexists) {
        // The button's caption is what tells the two uses of the edit panel apart. The design
        // starts it as "Save", so this item stays off until the caption has become "Update";
        // translating or rewording the caption would break the rule.
        enableDatabaseItem(databaseMedia(), CurrentProcess == 1 && PBsavedbedit()->text() == QLatin1String("Update"));
        if (CurrentProcess == 1 && sel0 > 0)
            enableDatabaseItem(ZORVwindowsMediaList(), true);
    }
    enableDatabaseItem(ZORVHelpGeneral(), true);
    enableDatabaseItem(ZORVHelpWindow(), true);
}

// ---- Help ----------------------------------------------------------------------

void WDatabase::showHelp(const QString &title, const QString &text)
{
    WHelp::ShowText(title, text);
}

bool WDatabase::_ZORVHelpGeneral_Action()
{
    showHelp(QStringLiteral("General Help: database"), Hdbgeneral());
    return true;
}

// The help of the window's mode; the time-zone help while that window shows.
bool WDatabase::_ZORVHelpWindow_Action()
{
    // The pointer is tested first because the time-zone window may not exist. While it is visible
    // its help takes the place of the mode's help, whatever the mode is.
    if (TZW && TZW->isVisible()) {
        showHelp(QStringLiteral("TimeZoneHelp"), Htimezones());
        return true;
    }
    // The numbers are the window's modes, as the titles show: 4 is export, 5 import. A mode
    // without a case opens no help, yet the method still returns true, just as when help was
    // shown.
    switch (CurrentProcess) {
    case 0: showHelp(QStringLiteral("Records Help: database"), Hdbrecords()); break;
    case 1: showHelp(QStringLiteral("Edit Help: database"), Hdbedit()); break;
    case 2: showHelp(QStringLiteral("Files Help: database"), Hdbfiles()); break;
    case 20: showHelp(QStringLiteral("Display Help: database"), Hdbdisplay()); break;
    case 4: showHelp(QStringLiteral("Export Help: database"), Hdbexport()); break;
    case 5: showHelp(QStringLiteral("Import Help: database"), Hbimport()); break;
    case 8: showHelp(QStringLiteral("db Control Help: database"), Hdbcontrol()); break;
    default: break; // subset and categories have no help of their own
    }
    return true;
}
