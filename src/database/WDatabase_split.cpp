// The list area's two layouts (the records panes alone, or split under the
// list of files or categories by a bar the user drags), the switch between
// the two records panes, and the floating placards the user drags about.

#include "database/WDatabase.h"

#include "app/Menu.h"
#include "platform/ImageWell.h"
#include "platform/ListBox.h"
#include "platform/Placard.h"

#include <QCursor>

namespace {

constexpr int kBarHeight = 15;
constexpr int kGap = 5;          // between ListBoxFC and the bar
constexpr int kPaneGap = 20;     // from the bar's top to the panes
constexpr int kBottomFree = 15;  // left free below the panes
constexpr int kBarHighest = 150; // the bar's top stays below this ...
constexpr int kBarLowest = 110;  // ... and more than this above the bottom
constexpr int kEdge = 16;        // a dropped placard keeps this far from the right and bottom
constexpr int kTopEdge = 10;     // and this far from the top

void redraw(QWidget *w)
{
    w->update();
}

} // namespace

// Lays the split view out from the bar's top T: ListBoxFC above it, the
// panes from T + 20 down to 15 pixels above the bottom.
void WDatabase::SplitDo()
{
    const int t = WindowSplit()->y(), w = Width(), h = Height();
    for (ListBox *pane : m_listbox1) {
        const int top = t + kPaneGap;
        pane->setGeometry(0, top, w, h - top - kBottomFree);
        redraw(pane);
    }
    WindowSplit()->resize(w, kBarHeight);
    ListBoxFC()->setGeometry(0, 0, w, t - kGap);
    redraw(ListBoxFC());
    redraw(WindowSplit());
}

void WDatabase::WindowUnSplit()
{
    SplitWindow = false;
    for (QWidget *c : {static_cast<QWidget *>(WindowSplit()), static_cast<QWidget *>(ListBoxFC())}) {
        c->setEnabled(false);
        c->setVisible(false);
    }
    for (ListBox *pane : m_listbox1) {
        pane->setGeometry(pane->x(), 0, pane->width(), Height());
        redraw(pane);
    }
    if (hasMenus()) {
        DatabaseFiles()->setChecked(false);
        DatabaseCategories()->setChecked(false);
        FilesShow()->setText(QStringLiteral("Show"));
        CategoriesShow()->setText(QStringLiteral("Show"));
    }
    filesshowing = CategoriesShowing = false;
    gotstatus = false;
}

void WDatabase::showListbox1_2()
{
    listbox1(0)->setVisible(false);
    listbox1(0)->setEnabled(false);
    listbox1(1)->setVisible(true);
    listbox1(1)->setEnabled(true);
    redraw(listbox1(0));
    redraw(listbox1(1));
}

void WDatabase::copy1to2(int row)
{
    const ListBox *from = listbox1(0);
    QStringList cells;
    for (int c = 0; c < 12; ++c)
        cells << from->Cell(row, c);
    listbox1(1)->AddRow(cells);
}

// ---- The split bar -------------------------------------------------------------------

bool WDatabase::WindowSplit_MouseDown(int, int)
{
    return true;
}

// The bar follows the pointer within its limits; the lists move at release.
void WDatabase::WindowSplit_MouseDrag(int, int y)
{
    ImageWell *bar = WindowSplit();
    const int top = bar->y() + y;
    if (top > kBarHighest && top < Height() - kBarLowest) {
        bar->move(bar->x(), top);
        redraw(bar);
    }
}

void WDatabase::WindowSplit_MouseUp(int, int)
{
    SplitDo();
}

// ---- The placards ------------------------------------------------------------------

void WDatabase::PlacardEdit_Open()
{
    PlacardEdit()->move(0, 20);
}

void WDatabase::PlacardExport_Open()
{
    PlacardExport()->move(0, 20);
}

void WDatabase::PlacardImport_Open()
{
    PlacardImport()->move(0, 0);
}

void WDatabase::placardEnter(Placard *placard)
{
    placard->setCursor(Qt::PointingHandCursor);
}

bool WDatabase::placardDown(Placard *placard, int globalX, int globalY)
{
    placard->setValue(true);
    MouseX = globalX;
    MouseY = globalY;
    PlacardX = placard->x();
    PlacardY = placard->y();
    return true;
}

// No bounds while the button is held: the placard may leave the window.
void WDatabase::placardDrag(Placard *placard, int globalX, int globalY)
{
    placard->move(PlacardX + globalX - MouseX, PlacardY + globalY - MouseY);
    redraw(placard);
}

// Dropped, the placard is pulled back: 0 from the left, 10 from the top,
// 16 from the right and the bottom (right over left, bottom over top).
void WDatabase::placardUp(Placard *placard, int globalX, int globalY)
{
    int left = PlacardX + globalX - MouseX;
    int top = PlacardY + globalY - MouseY;
    left = std::max(left, 0);
    if (left + placard->width() > Width() - kEdge)
        left = Width() - placard->width() - kEdge;
    top = std::max(top, kTopEdge);
    if (top + placard->height() > Height() - kEdge)
        top = Height() - placard->height() - kEdge;
    placard->move(left, top);
    update();
    placard->setValue(false);
}
