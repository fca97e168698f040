/*
 * Lets the user edit a list's font, size, grid and date settings on a sheet and writes them to the
 * owner window on OK. The constructor builds the controls and then fills the popups, which must
 * have rows before an activation can select in them. Each activation casts owner() to choose the
 * layout and load the values; OK casts again to pick the matching write. The grid styles wait in
 * gridHint and gridVint, because a check box cannot hold more than two states; the other choices
 * are read straight from the controls.
 */
#include "lists/WListsDisplay.h"

#include "database/WDatabase.h"
#include "dialogs/SheetControls.h"
#include "lists/RecordList.h"
#include "model/ParametersModule.h"
#include "platform/CheckBox.h"
#include "platform/FontList.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"

#include <QPushButton>

#include <algorithm>
#include <iterator>

// The popups are filled last because their Open methods use the controls CreateControls makes.
WListsDisplay::WListsDisplay()
{
    setFrame(FrameSheet);
    setResizable(false);
    setSize(293, 176);
    CreateControls();
    PopupMenu1_Open();
    PopupMenu2_Open();
}

void WListsDisplay::CreateControls()
{
    SheetControls c(this);
    StaticText1 = {c.label("StaticText1", QStringLiteral("Font"), 20, 7, 100, 20, Label::AlignCenter, 0, 0),
                   c.label("StaticText1", QStringLiteral("Size"), 148, 7, 100, 20, Label::AlignCenter, 0, 1),
                   c.label("StaticText1", QStringLiteral("Grid Lines"), 169, 60, 100, 20, Label::AlignLeft, 0, 2)};
    PopupMenu1 = c.popup("PopupMenu1", 13, 28, 139, 20);
    PopupMenu2 = c.popup("PopupMenu2", 173, 28, 58, 20);
    CBtime = c.checkBox("CBtime", QStringLiteral("Show Time"), 18, 66, 100, 20);
    CBmonthNumbers = c.checkBox("CBmonthNumbers", QStringLiteral("Show Month Numbers"), 18, 87, 114, 39);
    CBgridH = c.checkBox("CBgridH", QStringLiteral("Horizontal"), 185, 81, 100, 20);
    CBgridV = c.checkBox("CBgridV", QStringLiteral("Vertical"), 185, 105, 100, 20);
    PushButton1 = {
        c.okButton("PushButton1", QStringLiteral("OK"), 173, 136, 80, 20, [this] { PushButton1_Action(0); }, 0),
        c.cancelButton("PushButton1", QStringLiteral("Cancel"), 61, 138, 80, 20, [this] { PushButton1_Action(1); }, 1)};
    // Lies over the area of the two date boxes, so only one set may show at a time;
    // showDatabaseLayout sees to that.
    CBdbtext = c.checkBox("CBdbtext", QStringLiteral("Use For Text Window"), 8, 81, 149, 20);
    // Only the grid boxes need an action while the sheet is open, to keep the pending styles up to
    // date.
    CBgridH->Action = [this] { CBgridH_Action(); };
    CBgridV->Action = [this] { CBgridV_Action(); };
    // Each call puts its second control right after its first, so the calls form one chain and
    // must stay in this order.
    setTabOrder(PopupMenu1, PopupMenu2);
    setTabOrder(PopupMenu2, CBtime);
    setTabOrder(CBtime, CBmonthNumbers);
    setTabOrder(CBmonthNumbers, CBgridH);
    setTabOrder(CBgridH, CBgridV);
    setTabOrder(CBgridV, PushButton1[0]);
    setTabOrder(PushButton1[0], PushButton1[1]);
    setTabOrder(PushButton1[1], CBdbtext);
}

// The installed fonts, the system font selected.
void WListsDisplay::PopupMenu1_Open()
{
    PopupMenu1->DeleteAllRows();
    PopupMenu1->AddRows(FontList::Families());
    // The index found in FontList is used as a row number, which holds only while the popup has
    // the same families in the same order.
    if (const int row = FontList::lastIndexOf(ParametersModule::system_font); row >= 0)
        PopupMenu1->setListIndex(row);
}

void WListsDisplay::PopupMenu2_Open()
{
    PopupMenu2->DeleteAllRows();
    // Rows follow the order of sizes, since selectFontAndSize uses a position in that array as the
    // row.
    for (int s : sizes)
        PopupMenu2->AddRow(QString::number(s));
    // Row 1 is size 12, the choice until an activation finds another.
    PopupMenu2->setListIndex(1);
}

// A user's click settles on style 3 or 1. While showGridStyles sets the box nothing is stored, or
// a loaded style 2 could turn into 3.
void WListsDisplay::CBgridH_Action()
{
    if (!m_loading)
        gridHint = CBgridH->Value() ? 3 : 1;
}

void WListsDisplay::CBgridV_Action()
{
    if (!m_loading)
        gridVint = CBgridV->Value() ? 3 : 1;
}

// ---- Loading ----------------------------------------------------------------------------

void WListsDisplay::showDatabaseLayout(bool database)
{
    // Shown and enabled change together, so a hidden box cannot be used either.
    CBdbtext->setVisible(database);
    CBdbtext->setEnabled(database);
    CBtime->setVisible(!database);
    CBtime->setEnabled(!database);
    CBmonthNumbers->setVisible(!database);
    CBmonthNumbers->setEnabled(!database);
}

// The event list and the span list keep these settings alike (RecordList).
void WListsDisplay::Event_Activate()
{
    // Put back first, as the sheet may last have been laid out for a database window; that branch
    // switches it again.
    showDatabaseLayout(false);
    if (auto *list = dynamic_cast<RecordList *>(owner())) {
        gridHint = list->ListBox1()->GridLinesHorizontal();
        gridVint = list->ListBox1()->GridLinesVertical();
        CBtime->setValue(list->CBtimeValue);
        // Inverted: the box asks for numbers, the setting for month names. The write for lists
        // inverts it back.
        CBmonthNumbers->setValue(!list->ListUseMonths);
        selectFontAndSize(list->ListBox1()->TextFont(), list->ListBox1()->TextSize());
    } else if (auto *db = dynamic_cast<WDatabase *>(owner())) {
        showDatabaseLayout(true);
        CBdbtext->setValue(db->FontForTextBox);
        gridHint = db->thegridH;
        gridVint = db->thegridV;
        selectFontAndSize(db->thetextfont, db->thetextsize);
    } else {
        // No setting is loaded from such an owner: size 0 matches no row, and the pending grid
        // styles keep their values.
        selectFontAndSize(QString(), 0);
    }
    showGridStyles();
}

// A font or size no row shows leaves that popup as it was.
void WListsDisplay::selectFontAndSize(const QString &font, int size)
{
    for (int row = 0; row < PopupMenu1->ListCount(); ++row) {
        // Case is ignored, so a stored name that differs only in capitals still finds its row.
        if (PopupMenu1->List(row).compare(font, Qt::CaseInsensitive) == 0) {
            PopupMenu1->setListIndex(row);
            break;
        }
    }
    const auto found = std::find(std::begin(sizes), std::end(sizes), size);
    // The distance from the start of the array is the row: size 14 is at position 2, so row 2 is
    // selected.
    if (found != std::end(sizes))
        PopupMenu2->setListIndex(int(found - std::begin(sizes)));
}

void WListsDisplay::showGridStyles()
{
    // The flag must cover both setValue calls. Every style but 1 shows as checked, so a style 2
    // looks checked and still goes back as 2.
    m_loading = true;
    CBgridH->setValue(gridHint != 1);
    CBgridV->setValue(gridVint != 1);
    m_loading = false;
}

// ---- OK and cancel ----------------------------------------------------------------------

void WListsDisplay::PushButton1_Action(int index)
{
    // Any index but 0 goes straight to Close, leaving the owner's settings as they were.
    if (index == 0) {
        if (auto *list = dynamic_cast<RecordList *>(owner()))
            write(*list);
        else if (auto *db = dynamic_cast<WDatabase *>(owner()))
            write(*db);
    }
    Close();
}

// With no font row (no installed font matched) the list keeps its font.
void WListsDisplay::write(RecordList &list) const
{
    ListBox &box = *list.ListBox1();
    if (PopupMenu1->ListIndex() >= 0)
        box.setTextFont(PopupMenu1->Text());
    // The row texts were made from sizes, so toInt gets a plain number. With no row selected the
    // text size stays.
    if (PopupMenu2->ListIndex() >= 0)
        box.setTextSize(PopupMenu2->Text().toInt());
    box.setGridLinesHorizontal(gridHint);
    box.setGridLinesVertical(gridVint);
    // SpanList::rowCells reads these two settings when it makes the date texts, so they take
    // effect as rows are built.
    list.CBtimeValue = CBtime->Value();
    list.ListUseMonths = !CBmonthNumbers->Value();
    box.Refresh();
}

// Stored only: the records list takes them at its next ChangeDisplay.
void WListsDisplay::write(WDatabase &db) const
{
    db.FontForTextBox = CBdbtext->Value();
    // As for the lists, a popup without a selected row leaves the stored value alone.
    if (PopupMenu1->ListIndex() >= 0)
        db.thetextfont = PopupMenu1->Text();
    if (PopupMenu2->ListIndex() >= 0)
        db.thetextsize = PopupMenu2->Text().toInt();
    db.thegridH = gridHint;
    db.thegridV = gridVint;
}
