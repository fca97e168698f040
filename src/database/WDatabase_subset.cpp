// The subset of records the user collects ("+ to Subset", "- From Subset",
// "Show Subset"), the search dialog and the time-zone drawer of the
// selected record. The commands act on exactly the selected rows.

#include "database/WDatabase.h"

#include "app/Menu.h"
#include "editors/Wtimezone.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/WaitCursor.h"
#include "search/WSearch.h"

bool WDatabase::_DatabaseAddtoSubset_Action()
{
    const bool adding = !hasMenus()
                        || DatabaseAddtoSubset()->Text().compare(QLatin1String("+ to SubSet"), Qt::CaseInsensitive) == 0;
    // Both directions work on the pane the user sees: the subset itself in
    // subset mode, the editable records in pane 1.
    const int shown = visiblePane() < 0 ? 0 : visiblePane();
    if (adding) {
        const ListBox *pane = listbox1(shown);
        for (int row : selectedRows(shown)) {
            const QString id = pane->Cell(row, 9);
            if (!Subset.HasKey(id))
                Subset.SetValue(id, QStringLiteral("OK"));
        }
        return false;
    }
    ListBox *pane = listbox1(shown);
    const std::vector<int> rows = selectedRows(shown);
    for (int row : rows) {
        const QString id = pane->Cell(row, 9);
        if (Subset.HasKey(id))
            Subset.Remove(id);
    }
    pane->RemoveRows(rows);
    if (Subset.Count() == 0)
        ShowRecords(0);
    return false;
}

// A subset already built in pane 1 is shown again as it is.
bool WDatabase::_DatabaseShowSubset_Action()
{
    WaitCursor wait;
    lastprocess = CurrentProcess;
    if (SubsetShowing) {
        CurrentProcess = -1;
        ProcessCheck();
        return true;
    }
    const ListBox *all = listbox1(0);
    ListBox *subset = listbox1(1);
    subset->DeleteAllRows();
    subset->AddRows(rowsOfPane0([&](int row) { return Subset.HasKey(all->Cell(row, 9)); }));
    SubsetShowing = true;
    CurrentProcess = -1;
    ProcessCheck();
    return false;
}

// A search dialog of its own, as a sheet over this window; its search
// button comes back through searchdo.
bool WDatabase::_editfind_Action()
{
    Window::Make<WSearch>()->ShowModalWithin(this);
    return false;
}

bool WDatabase::_DB_time_zoneMenu_Action()
{
    showtimezone();
    return true;
}
