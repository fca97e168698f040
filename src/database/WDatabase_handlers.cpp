// The controls' events bound to the window's handlers, and the controls'
// own opening steps, run once the whole design exists. The edit placard's
// fields and buttons are bound in WDatabase_editpanel.cpp, and the export
// and import placards' controls with the text export and import.

#include "database/WDatabase.h"

#include "platform/ImageWell.h"
#include "platform/ListBox.h"
#include "platform/Placard.h"

#include <QCursor>

void WDatabase::BindControlEvents()
{
    for (int i = 0; i < 2; ++i) {
        ListBox *pane = listbox1(i);
        pane->CellBackgroundPaint = [this, i](QPainter &g, const QRect &cell, int row, int column) {
            return listbox1_CellBackgroundPaint(i, g, cell, row, column);
        };
        pane->CellClick = [this, i](int row, int column, int x, int y) {
            return listbox1_CellClick(i, row, column, x, y);
        };
        pane->Change = [this, i] { listbox1_Change(i); };
        pane->SortColumn = [this, i](int column) { return listbox1_SortColumn(i, column); };
        pane->HeaderPressed = [this, i](int column) { return listbox1_HeaderPressed(i, column); };
        listbox1_Open(i);
    }
    ListBoxFC()->CellClick = [this](int row, int column, int x, int y) {
        return ListBoxFC_CellClick(row, column, x, y);
    };
    ListBoxFC()->SortColumn = [this](int column) { return ListBoxFC_SortColumn(column); };
    ListBoxFC_Open();

    ImageWell *bar = WindowSplit();
    bar->MouseDown = [this](int x, int y) { return WindowSplit_MouseDown(x, y); };
    bar->MouseDrag = [this](int x, int y) { WindowSplit_MouseDrag(x, y); };
    bar->MouseUp = [this](int x, int y) { WindowSplit_MouseUp(x, y); };
    bar->setCursor(Qt::SplitVCursor);

    // The two floating placards move by the pointer's travel on the screen.
    for (Placard *p : {PlacardEdit(), PlacardExport()}) {
        p->MouseEnter = [this, p] { placardEnter(p); };
        p->MouseDown = [this, p](int, int) { return placardDown(p, QCursor::pos().x(), QCursor::pos().y()); };
        p->MouseDrag = [this, p](int, int) { placardDrag(p, QCursor::pos().x(), QCursor::pos().y()); };
        p->MouseUp = [this, p](int, int) { placardUp(p, QCursor::pos().x(), QCursor::pos().y()); };
    }
    BindEditPanel();
    BindExportPanel();
    BindImportPanel();
    PlacardEdit_Open();
    PlacardExport_Open();
    PlacardImport_Open();
}
