/*
 * Runs one list window in several roles: a picker whose chosen row goes to durationTaker, a zone
 * comparison that can be sorted and copied, and a list titled "bad records". The flag
 * iszonecompare and the window title select the role; handlers test them when an event arrives, so
 * both must be set before the user can act. A click passes the row through handOver, remembers its
 * list number and hides the window. Return later repeats the remembered choice by the same
 * handOver step.
 */
#include "model/testwindow.h"

#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/ListBox.h"
#include "platform/MenuBar.h"
#include "platform/TextHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>

namespace {

void setWidgetPointSize(QWidget *w, int size)
{
    QFont f = w->font();
    f.setPointSize(size);
    w->setFont(f);
}

// A number text without its leading zeros ("0000035" -> "35", "-000000002" -> "-2").
QString plainNumber(const QString &text)
{
    // Going through a 64-bit integer drops the padding but keeps the sign; a fraction would be
    // lost too.
    return QString::number(Int64(Val(text)));
}

} // namespace

testwindow::testwindow()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void testwindow::Layout()
{
    setTitle(layoutTitle);
    setFrame(FrameDocument);
    setResizable(true);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setSize(480, 320);
    setMenuBarVisible(true);
}

void testwindow::CreateControls()
{
    m_ListBox1 = new ListBox;
    m_ListBox1->setColumnCount(4);
    m_ListBox1->setHasHeading(true);
    m_ListBox1->setHeadings(QStringLiteral("name\tstart\tend or  duration\t"));
    m_ListBox1->setColumnsResizable(true);
    m_ListBox1->setGridLinesVertical(ListBox::GridThinDotted);
    m_ListBox1->setGridLinesHorizontal(ListBox::GridThinSolid);
    m_ListBox1->setTextFont(QStringLiteral("System"));
    m_ListBox1->setTextSize(12);
    placeControl(m_ListBox1, 0, 0, 480, 280);
    registerControl(QStringLiteral("ListBox1"), m_ListBox1);
    // The list calls back into this window, and the returned bool tells it whether the header
    // press has been dealt with.
    m_ListBox1->SortColumn = [this](int column) { return ListBox1_SortColumn(column); };
    m_ListBox1->CellClick = [this](int row, int column, int x, int y) { return ListBox1_CellClick(row, column, x, y); };

    m_PushButton1 = new QPushButton(QStringLiteral("close"));
    setWidgetPointSize(m_PushButton1, 12);
    placeControl(m_PushButton1, 379, 290, 69, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
    // The cancel button: Escape presses it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, m_PushButton1, &QPushButton::click);

    m_StaticText1 = new QLabel(QStringLiteral("click record to select or press return to select past selection."));
    setWidgetPointSize(m_StaticText1, 12);
    m_StaticText1->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    m_StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeControl(m_StaticText1, 16, 290, 358, 20);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    m_L2 = new ListBox;
    m_L2->setColumnCount(1);
    m_L2->setHasHeading(false);
    m_L2->setScrollBarHorizontal(false);
    // Lies wholly left of the window: its right edge is at -108 + 100 = -8.
    placeControl(m_L2, -108, -31, 100, 100);
    m_L2->setVisible(false);
    m_L2->setEnabled(false);
    registerControl(QStringLiteral("L2"), m_L2);

    setTabOrder(m_ListBox1->view(), m_PushButton1);
    ListBox1_Open();
}

void testwindow::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("Editcopy"), std::function<bool()>([this] { return _Editcopy_Action(); }));
}

bool testwindow::hasLayoutTitle() const
{
    return Title().compare(QLatin1String("bad records"), Qt::CaseInsensitive) == 0;
}

// ---- Handlers -----------------------------------------------------------------

void testwindow::ListBox1_Open()
{
    // -1 means nothing has been picked yet; additions and subtractions are remembered apart.
    TheAddListNumber = -1;
    theSubtractListNumber = -1;
}

// Returns true when the sort was done here and false to leave it to the list. A press on column 0
// gives false in both modes, and inNameOrder depends on that to get its names sorted.
bool testwindow::ListBox1_SortColumn(int column)
{
    ListBox &list = *m_ListBox1;
    if (iszonecompare) {
        if (column < 2)
            return false;
        // The date columns sort by the hidden time-order key in column 0.
        list.setSortedColumn(0);
        // The direction is read from the pressed column, so the key follows the order that
        // column's header shows.
        list.setColumnSortDirection(0, list.ColumnSortDirection(column));
        list.Sort();
        return true;
    }
    if (column != 1 || hasLayoutTitle())
        return false;
    // "duration" sorts by the hidden duration key in column 3, alternating
    // direction on every press, and shows the order on column 1.
    const int key = list.ColumnSortDirection(3);
    // If column 3 is ascending it turns descending; any other state, unsorted included, becomes
    // ascending. The first press on an unsorted list therefore gives ascending order and the
    // second descending.
    list.setColumnSortDirection(3, key == ListBox::SortAscending ? ListBox::SortDescending : ListBox::SortAscending);
    list.setHeadingIndex(3);
    // Column 1 has no direction while the heading moves back to it, and takes over column 3's
    // direction only afterwards. Its own text is not the sort key.
    list.setColumnSortDirection(1, ListBox::SortNone);
    list.setHeadingIndex(1);
    list.setColumnSortDirection(1, list.ColumnSortDirection(3));
    return true;
}

bool testwindow::ListBox1_CellClick(int row, int column, int x, int y)
{
    Q_UNUSED(column);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (iszonecompare)
        return false;
    const ListBox &list = *m_ListBox1;
    // The list number comes from the row's own cell, not from its position, so it stays right
    // after the list has been sorted.
    const int listNumber = Int32(Val(list.Cell(row, 2)));
    const QString key = list.Cell(row, 3);
    const QStringList fields = key.split(QLatin1Char(','));
    QString duration = key;
    // Only the first and third parts are padded numbers: "0000035,4,-000000002" becomes "35,4,-2".
    // A key with fewer than three parts is handed over as it stands.
    if (fields.size() >= 3) {
        QStringList plain = fields;
        plain[0] = plainNumber(fields[0]);
        plain[2] = plainNumber(fields[2]);
        duration = plain.join(QLatin1Char(','));
    }
    handOver(listNumber, duration);
    remember(listNumber);
    Hide();
    return false;
}

bool testwindow::Event_KeyDown(const QString &key)
{
    Q_UNUSED(key);
    // Looks at the state of the Return key itself; the key text passed in plays no part.
    if (!Keyboard::AsyncKeyDown(Keyboard::KeyReturn) || iszonecompare)
        return false;
    ListBox &list = *m_ListBox1;
    list.setHeadingIndex(2); // back to list-number order: row n - 1 holds list number n
    // Must follow the reordering above, because the number is used as a row position: list number
    // 3 is read from row 2.
    const int n = rememberedListNumber();
    if (n < 0) {
        Dialogs::MsgBox(isAddTitle() ? QStringLiteral("No previous addition recorded.")
                                     : QStringLiteral("No previous subtraction recorded."));
        return false;
    }
    handOver(Int32(Val(list.Cell(n - 1, 2))), list.Cell(n - 1, 3));
    Hide();
    return false;
}

void testwindow::PushButton1_Action()
{
    // -1 tells the taker that the picker was dismissed without a choice. A comparison or a "bad
    // records" list has no choice to cancel and leaves the taker alone.
    if (!hasLayoutTitle() && !iszonecompare && durationTaker)
        durationTaker->durationpic = -1;
    // Hiding keeps the window and its remembered numbers for the next use; a new window would
    // start again at -1.
    if (iszonecompare)
        Close();
    else
        Hide();
}

bool testwindow::_Editcopy_Action()
{
    Clipboard clip;
    clip.setText(copyText());
    clip.Close();
    return true;
}

void testwindow::Event_EnableMenuItems()
{
    if (!iszonecompare)
        return;
    // Either the menu bar or the item may be absent, so both are tested before use.
    if (MenuBar *bar = menuBar()) {
        if (MenuItem *copy = bar->Lookup(QStringLiteral("EditCopy")))
            copy->setEnabled(m_ListBox1->ListCount() > 0);
    }
}

void testwindow::Event_Resized()
{
    if (!m_ListBox1) // a resize while the window is still being made
        return;
    const int h = Height();
    // The lowest 40 pixels are kept for the button and the label: at a height of 320 the list gets
    // 280 and they sit at 290, as first laid out.
    placeControl(m_ListBox1, 0, 0, Width(), h - 40);
    placeControl(m_PushButton1, 379, h - 30, 69, 20);
    placeControl(m_StaticText1, 16, h - 30, 358, 20);
}

// ---- Helpers ------------------------------------------------------------------

QString testwindow::copyText() const
{
    const ListBox &list = *m_ListBox1;
    QString text;
    for (int r = 0; r < list.ListCount(); ++r) {
        // Starts at 1 because column 0 holds the hidden sort key in a comparison. Every copied
        // cell is followed by a tab, the last one included, so a row of four columns gives three
        // cells and three tabs before the carriage return.
        for (int c = 1; c < list.ColumnCount(); ++c)
            text += list.Cell(r, c) + QLatin1Char('\t');
        text += QChar(13);
    }
    return text;
}

int testwindow::rememberedListNumber() const
{
    const int n = isAddTitle() ? TheAddListNumber : theSubtractListNumber;
    // The list may have been refilled with fewer rows since the choice was made; a number beyond
    // its end counts as none, which keeps row n - 1 inside the list.
    return n >= 1 && n <= m_ListBox1->ListCount() ? n : -1;
}

void testwindow::remember(int listNumber)
{
    (isAddTitle() ? TheAddListNumber : theSubtractListNumber) = listNumber;
}

// Without a taker the choice is dropped silently, and the callers still hide the window.
void testwindow::handOver(int durationpic, const QString &durationtime)
{
    if (!durationTaker)
        return;
    durationTaker->durationpic = durationpic;
    durationTaker->durationtime = durationtime;
}
