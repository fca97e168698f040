// The window's modes: what each one shows (the visible pane or list, the
// placard, the title, the menu marks) and the commands that switch them.
// Every switch remembers the old mode in lastprocess, stores the new one in
// CurrentProcess and lets ProcessCheck bring the window in line.

#include "database/WDatabase.h"

#include "database/ControlShowing.h"

#include "editors/Wtimezone.h"

#include "app/Menu.h"
#include "platform/Dialogs.h"
#include "platform/ImageWell.h"
#include "platform/ListBox.h"
#include "platform/Placard.h"
#include "platform/WaitCursor.h"

namespace {

// A null item is skipped, so callers pass the menu accessors' results straight in without testing
// them.
void check(MenuItem *item, bool on)
{
    if (item)
        item->setChecked(on);
}

void setText(MenuItem *item, const QString &text)
{
    if (item)
        item->setText(text);
}

} // namespace

// The common steps come first and take away what the former mode left. The case for CurrentProcess
// then sets title, marks and lists, and so has the last word. Callers set CurrentProcess and
// lastprocess beforehand, because enterSideView reads both.
void WDatabase::ProcessCheck()
{
    const bool menus = hasMenus();
    if (TZW && TZW->isVisible())
        TZW->Close();
    if (Window *text = recordTextWindow(); text && text->isVisible())
        text->Close();
    // The split outlives a change of mode as long as the files or the categories are switched on.
    // The modes that need the whole window (1, 4, 5 and 8) undo it themselves below.
    if (!filesshowing && !CategoriesShowing)
        WindowUnSplit();
    // Only the clearing happens here. The mark is set in checkPlacards, when the mode is 8.
    if (CurrentProcess != 8 && menus)
        check(DatabaseTrash(), false);
    if (CurrentProcess != 5)
        showControl(ListBox2(), false);

    switch (CurrentProcess) {
    case -1:
        EditisOpened = trashshowing = false;
        checkPlacards();
        if (menus) {
            check(DatabaseShowSubset(), true);
            check(DatabaseShowALL(), false);
            check(DatabaseSHOWEDITABLES(), false);
            setText(DatabaseAddtoSubset(), QStringLiteral("- From Subset"));
        }
        setTitle(QStringLiteral("db: Showing Records' SubSet"));
        showListbox1_2();
        break;
    case 0:
        checkPlacards();
        if (menus) {
            check(DatabaseShowALL(), true);
            check(DatabaseShowSubset(), false);
            check(DatabaseSHOWEDITABLES(), false);
            setText(DatabaseAddtoSubset(), QStringLiteral("+ to Subset"));
        }
        setTitle(QStringLiteral("db: Showing ALL Records"));
        showControl(listbox1(1), false);
        showControl(listbox1(0), true);
        break;
    case 1:
        SubsetShowing = trashshowing = false;
        checkPlacards();
        WindowUnSplit();
        setTitle(QStringLiteral("db: Editable Records"));
        showListbox1_2();
        break;
    case 2:
    case 9:
        enterSideView(CurrentProcess);
        break;
    case 4:
        checkPlacards();
        WindowUnSplit();
        setTitle(QStringLiteral("db: Export Records"));
        break;
    case 5:
        WindowUnSplit();
        setTitle(QStringLiteral("db: Import Records"));
        showControl(listbox1(0), false);
        showControl(listbox1(1), false);
        showControl(ListBox2(), true);
        checkPlacards();
        break;
    case 8:
        WindowUnSplit();
        SubsetShowing = false;
        trashshowing = true;
        // With this flag down, the next doshoweditables fills pane 1 afresh instead of taking its
        // rows for the editable ones.
        EditisOpened = false;
        showListbox1_2();
        checkPlacards();
        setTitle(QStringLiteral("db: Showing Trash"));
        break;
    default:
        break; // the display dialog's mode has only the common steps
    }
    // Runs after the switch, once the case has settled which lists are visible.
    dropHiddenSelections();
}

// Files (2) and categories (9) split the window with ListBoxFC on top; the
// other of the two is switched off when it was the mode before.
void WDatabase::enterSideView(int mode)
{
    const bool files = mode == 2;
    // The mode number alone is not enough. When the matching flag is off, the title, split and
    // lists stay as the common steps left them.
    if (!(files ? filesshowing : CategoriesShowing))
        return;
    setTitle(files ? QStringLiteral("db: Files") : QStringLiteral("db: Categories"));
    SplitWindow = true;
    if (hasMenus())
        check(files ? DatabaseFiles() : DatabaseCategories(), true);
    WindowSplit()->setEnabled(true);
    ListBoxFC()->setEnabled(true);
    checkPlacards();
    SplitDo();
    // Going from categories to files, lastprocess is 9 and the mode is 2, so CategoriesShowing
    // drops and its menu item reads "Show" again.
    if (lastprocess == (files ? 9 : 2)) {
        (files ? CategoriesShowing : filesshowing) = false;
        if (hasMenus())
            setText(files ? CategoriesShow() : FilesShow(), QStringLiteral("Show"));
    }
    showControl(ListBoxFC(), true);
    showControl(WindowSplit(), true);
}

void WDatabase::checkPlacards()
{
    const bool menus = hasMenus();
    // A working copy: the trash is treated as mode 0 below, while CurrentProcess itself stays 8.
    int m = CurrentProcess;
    if (m == 8) {
        if (menus) {
            check(DatabaseSHOWEDITABLES(), false);
            check(DatabaseTrash(), true);
        }
        m = 0;
    }
    // Modes -1, 0 and, through the copy, 8 have no placard. The early return also keeps the marks
    // for all records and subset, which ProcessCheck handles for -1 and 0, from being cleared
    // below.
    if (m == -1 || m == 0) {
        for (QWidget *p : {PlacardEdit(), PlacardExport(), PlacardImport()}) {
            p->setVisible(false);
            p->setEnabled(false);
        }
        ImportIsOpened = ExportisOpen = EditisOpened = false;
        return;
    }
    if (menus) {
        check(DatabaseShowALL(), false);
        check(DatabaseShowSubset(), false);
        if (m == 1) {
            check(DatabaseSHOWEDITABLES(), true);
            check(DatabaseTrash(), false);
        }
    }
    // Each placard is compared with its own mode, so at most one is visible. In modes 2 and 9 all
    // three disappear.
    PlacardEdit()->setVisible(m == 1);
    PlacardEdit()->setEnabled(m == 1);
    PlacardExport()->setVisible(m == 4);
    PlacardExport()->setEnabled(m == 4);
    PlacardImport()->setVisible(m == 5);
    PlacardImport()->setEnabled(m == 5);
    // The three flags are derived from the mode here, so they follow CurrentProcess whatever a
    // command stored in them before.
    ImportIsOpened = m == 5;
    ExportisOpen = m == 4;
    EditisOpened = m == 1;
    for (QWidget *p : {PlacardEdit(), PlacardExport(), PlacardImport()})
        p->update();
}

// ---- The mode commands -------------------------------------------------------------

bool WDatabase::_DatabaseShowALL_Action()
{
    doshowall();
    return false;
}

bool WDatabase::_DatabaseSHOWEDITABLES_Action()
{
    doshoweditables();
    return false;
}

bool WDatabase::_DatabaseExport_Action()
{
    // A toggle that swaps the two modes. Started from mode 1 it gives CurrentProcess 4 and
    // lastprocess 1; called again it gives 1 and 4.
    if (ExportisOpen) {
        ExportisOpen = false;
        CurrentProcess = lastprocess;
        lastprocess = 4;
    } else {
        EditisOpened = false;
        ExportisOpen = true;
        lastprocess = CurrentProcess;
        CurrentProcess = 4;
    }
    ProcessCheck();
    return false;
}

bool WDatabase::_DatabaseImport_Action()
{
    // Read before ProcessCheck, since this command never sets ImportIsOpened itself: checkPlacards
    // does, from the new mode.
    const bool leaving = ImportIsOpened;
    if (hasMenus())
        check(DatabaseImport(), !leaving);
    if (leaving) {
        CurrentProcess = lastprocess;
        lastprocess = 5;
    } else {
        EditisOpened = false;
        lastprocess = CurrentProcess;
        CurrentProcess = 5;
    }
    ProcessCheck();
    return false;
}

// The display options apply at once when the dialog closes, and the window
// goes back to the mode it had.
bool WDatabase::_DatabaseDisplay_Action()
{
    lastprocess = CurrentProcess;
    // Mode 20 lasts only while the dialog is handled. Coming from 0, CurrentProcess ends as 0
    // again and lastprocess as 20.
    CurrentProcess = 20;
    showListsDisplay();
    ChangeDisplay();
    CurrentProcess = lastprocess;
    lastprocess = 20;
    return false;
}

void WDatabase::doshowall()
{
    // In mode 0 the rows are not loaded again, but ProcessCheck still runs and puts title, marks
    // and panes right.
    if (CurrentProcess != 0) {
        {
            WaitCursor wait;
            listbox1(0)->DeleteAllRows();
            ShowRecords(0);
        }
        lastprocess = CurrentProcess;
        CurrentProcess = 0;
    }
    ProcessCheck();
}

// Pane 1 gets the rows of pane 0 that live only in the database ("db").
void WDatabase::doshoweditables()
{
    // Pane 1 is refilled only when the editable records are not open yet; otherwise its present
    // rows are kept.
    if (!EditisOpened) {
        WaitCursor wait;
        refillEditables();
        theedittext.clear();
        SubsetShowing = false;
    }
    lastprocess = CurrentProcess;
    CurrentProcess = 1;
    ProcessCheck();
}

namespace {

// Column 9 holds the id as text. The first match wins when ids repeat, and -1 means no such row,
// as for an empty pane.
int rowWithId(const ListBox *pane, const QString &id)
{
    for (int r = 0; r < pane->ListCount(); ++r) {
        if (pane->Cell(r, 9) == id)
            return r;
    }
    return -1;
}

void selectAtTop(ListBox *pane, int row)
{
    pane->setListIndex(row);
    pane->setScrollPosition(row);
    pane->Refresh();
}

} // namespace

// Shows the record with that id: all records are listed afresh first, and
// the found row decides between all records and the editable ones.
void WDatabase::SearchRecordShow(const QString &id)
{
    // Pane 0 is filled whatever the mode, so the search covers all records even while another list
    // is showing.
    ShowRecords(0);
    ListBox *all = listbox1(0);
    const int row = rowWithId(all, id);
    // A miss leaves the mode as it was and only clears the selection of pane 0.
    if (row < 0) {
        Dialogs::MsgBox(QStringLiteral("Record not found."), this);
        all->setListIndex(-1);
        Show();
        return;
    }
    if (all->Cell(row, 7) != QLatin1String("db")) {
        if (CurrentProcess != 0) { // pane 0 holds all records already
            lastprocess = CurrentProcess;
            CurrentProcess = 0;
        }
        ProcessCheck();
        // The row is looked up again, so the selection does not rely on an index taken before
        // ProcessCheck ran.
        selectAtTop(all, rowWithId(all, id));
    } else {
        // Lowering the flag forces doshoweditables to refill pane 1 from the rows just listed;
        // with the old rows the record might be absent.
        EditisOpened = false;
        doshoweditables();
        ListBox *editable = listbox1(1);
        if (const int r = rowWithId(editable, id); r >= 0)
            selectAtTop(editable, r);
    }
    Show();
}
