/*
 * Builds the media list window, answers its list, key and menu events, and keeps its placement
 * between openings. The constructor lays out the window, creates the controls and then registers
 * the help item. The cells themselves carry the state: the kind and status texts of a row decide
 * both its background and which buttons are enabled, so a change to those texts changes behaviour
 * here. Selection flows from the list through ListBox1_Change to the buttons, whose actions run
 * inside Application::guarded. Opening and closing use the same set of preference columns, so what
 * is stored is what is read back.
 */
#include "media/WmediaList.h"

#include "platform/TextHelpers.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "app/WHelp.h"
#include "app/WindowPrefs.h"
#include "database/WDatabase.h"
#include "media/MediaControls.h"
#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/Keyboard.h"
#include "platform/ListBox.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/RecordSet.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {
// Both limits serve twice: as the window's minimum content size and as the test in Event_Open for
// whether a stored size is usable.
constexpr int kMinWidth = 500;
constexpr int kMinHeight = 250;

} // namespace

WmediaList::WmediaList()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void WmediaList::Layout()
{
    setTitle(QStringLiteral("Media List"));
    setFrame(FrameDocument);
    setResizable(true);
    setMinimumContentSize(kMinWidth, kMinHeight);
    setMaximumContentSize(32000, 32000);
    setSize(650, 400);
    setMenuBarVisible(true);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window on the usable part of the screen. With an area of 1440 by 900 at the
        // origin, center() is (719, 449), so the window moves to (394, 249).
        move(area.center() - QPoint(650 / 2, 400 / 2));
    }
}

void WmediaList::CreateControls()
{
    m_ListBox1 = new ListBox;
    m_ListBox1->setColumnCount(9);
    // Nine widths for nine columns. The zeros hide the key and the entry number, which code can
    // still read from the cells; the seven visible shares add up to 100%.
    m_ListBox1->setColumnWidths(QStringLiteral("0,20%,5%,20%,5%,35%,5%,10%,0"));
    m_ListBox1->setGridLinesHorizontal(ListBox::GridThinSolid);
    m_ListBox1->setGridLinesVertical(ListBox::GridThinDotted);
    m_ListBox1->setColumnsResizable(true);
    // Headings, kinds, states and sizes whole, and the first characters of
    // names and paths: the window opens wide enough to read them.
    m_ListBox1->setColumnsFitHeadings(true);
    // These are the columns ColRecordType, ColKind, ColStatus and ColSize; the next loop covers
    // ColRecord, ColName and ColPath. The numbers must follow the Column enum if it is reordered.
    for (int c : {2, 4, 6, 7})
        m_ListBox1->setColumnShowsChars(c, ListBox::WholeCells);
    for (int c : {1, 3, 5})
        m_ListBox1->setColumnShowsChars(c, ListBox::NameChars);
    // Leaves 50 above for the buttons and 10 below: 400 - 60 = 340, the same margin Event_Resized
    // keeps.
    placeControl(m_ListBox1, 0, 50, 650, 340);
    registerControl(QStringLiteral("ListBox1"), m_ListBox1);
    m_ListBox1->CellBackgroundPaint = [this](QPainter &g, const QRect &cell, int row, int column) {
        return ListBox1_CellBackgroundPaint(g, cell, row, column);
    };
    m_ListBox1->CellClick = [this](int row, int column, int, int) { return ListBox1_CellClick(row, column); };
    m_ListBox1->Change = [this] { ListBox1_Change(); };
    ListBox1_Open();

    MediaControls::LabelStyle status;
    status.color = QColor(0, 128, 0);
    m_STallfilesfound = MediaControls::label(*this, QStringLiteral("STallfilesfound"), -1,
                                             QStringLiteral("ALL Files OK"), 10, 13, 111, 25, status);
    struct Button {
        // Points at the member itself, so the loop can store each new button in its own field.
        QPushButton **control;
        const char *name;
        const char *caption;
        int left, top, width;
        void (WmediaList::*action)();
        bool enabled;
    };
    // Delete, Launch and "i" start disabled because no row is selected yet; ListBox1_Change
    // enables them.
    const Button buttons[] = {
        {&m_PBfindFiles, "PBfindFiles", "FindFiles", 420, 15, 75, &WmediaList::PBfindFiles_Action, true},
        {&m_PBdelete, "PBdelete", "Delete", 133, 15, 69, &WmediaList::PBdelete_Action, false},
        {&m_PBMakeFiles, "PBMakeFiles", "Put All Files in Folder...", 217, 15, 190, &WmediaList::PBMakeFiles_Action,
         true},
        {&m_PBlaunch, "PBlaunch", "Launch", 509, 15, 69, &WmediaList::PBlaunch_Action, false},
        {&m_PBfileinfo, "PBfileinfo", "i", 590, 16, 30, &WmediaList::PBfileinfo_Action, false},
    };
    for (const Button &b : buttons) {
        QPushButton *pb = MediaControls::button(*this, QLatin1String(b.name), -1, QLatin1String(b.caption), b.left,
                                                b.top, b.width, 20);
        pb->setEnabled(b.enabled);
        // Copied out of the table because the table is gone when this function returns, while the
        // lambda runs at each later click.
        const auto action = b.action;
        connect(pb, &QPushButton::clicked, this, [this, action] { Application::guarded([this, action] { (this->*action)(); }); });
        *b.control = pb;
    }
}

void WmediaList::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("ZORVHelpWindow"), std::function<bool()>([this] { return _ZORVHelpWindow_Action(); }));
}

// ---- The list's events ---------------------------------------------------------

void WmediaList::ListBox1_Open()
{
    m_ListBox1->setHasHeading(true);
    // Tab-separated, one heading per column from 0. The first is empty for the hidden key column,
    // and the hidden last column gets none.
    m_ListBox1->setHeadings(QStringList{QString(), QStringLiteral("Record Name"), QStringLiteral("R="),
                                        QStringLiteral("Media Name"), QStringLiteral("M="), QStringLiteral("File Path"),
                                        QStringLiteral("Status"), QStringLiteral("Size(MB)")}
                                .join(QLatin1Char('\t')));
}

// A missing file shows yellow behind its path and status.
bool WmediaList::ListBox1_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column)
{
    if (row < 0 || row >= m_ListBox1->ListCount())
        return false;
    // Reads the status text at each paint, so a row turns yellow or back as soon as it is redrawn
    // after its status changes.
    if ((column == ColPath || column == ColStatus) && sameText(m_ListBox1->Cell(row, ColStatus), "Nil"))
        g.fillRect(cell, QColor(220, 218, 37));
    return false;
}

// Only remembers where the click fell; the buttons' state comes from the list's own selection
// through selectedRow().
bool WmediaList::ListBox1_CellClick(int row, int column)
{
    theselected = row;
    theselectedcolumn = column;
    return false;
}

// Delete needs just a selected row, while Launch and "i" need a found file. A "w" row or a "Nil"
// row therefore enables Delete alone.
void WmediaList::ListBox1_Change()
{
    const int row = selectedRow();
    m_PBdelete->setEnabled(row >= 0);
    const bool file = row >= 0 && isFoundFileRow(row);
    m_PBlaunch->setEnabled(file);
    m_PBfileinfo->setEnabled(file);
}

int WmediaList::selectedRow() const
{
    const int row = m_ListBox1->ListIndex();
    // An index outside the rows gives -1, so callers need to test only for row >= 0 before reading
    // cells.
    return row >= 0 && row < m_ListBox1->ListCount() ? row : -1;
}

bool WmediaList::isFoundFileRow(int row) const
{
    // Expects a valid row; ListBox1_Change tests that before calling.
    return !sameText(m_ListBox1->Cell(row, ColKind), "w") && !sameText(m_ListBox1->Cell(row, ColStatus), "Nil");
}

// ---- The window's events ----------------------------------------------------------

// A stored placement is applied only when its size is one the window can
// have: a row never written holds zeros.
void WmediaList::Event_Open()
{
    // On each early return the window keeps the size and centred position that Layout gave it.
    if (!RecordsModule::tempisopened || !App::wmediaListisnewfile)
        return;
    const std::shared_ptr<RecordSet> row = WindowPrefs::selectRow();
    if (!row || row->EOF_())
        return;
    const WindowPrefs::Columns &c = WindowPrefs::MediaList;
    // Both sizes must reach the minimum: a stored 650 by 240 is rejected because 240 is below 250,
    // while exactly 500 by 250 passes.
    const bool usable = row->Field(QLatin1String(c.width)).IntegerValue() >= kMinWidth
                        && row->Field(QLatin1String(c.height)).IntegerValue() >= kMinHeight;
    // The row was read only for this check; applyPlacement gets the column names, not the row, so
    // it can be closed first.
    row->Close();
    if (usable)
        WindowPrefs::applyPlacement(*this, c, App::wmediaListisnewfile);
}

bool WmediaList::Event_Close()
{
    // The database window no longer has its records listed here.
    if (App::weareconnected)
        if (WDatabase *database = WDatabase::Find())
            database->medialistisopened = false;
    WindowPrefs::storePlacement(*this, WindowPrefs::MediaList, App::wmediaListisnewfile);
    return false;
}

void WmediaList::Event_Resized()
{
    // The list is null until CreateControls has run, and Layout sets the window's size before
    // that, hence the test.
    if (m_ListBox1)
        m_ListBox1->resize(Width(), Height() - 60);
}

bool WmediaList::Event_KeyDown(const QString &key)
{
    // The comparison ignores case, so Command-W also works with Shift or Caps Lock. True is
    // returned only for this key.
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        Close();
        return true;
    }
    return false;
}

void WmediaList::Event_EnableMenuItems()
{
    if (MenuBar *bar = MenuDispatcher::appMenuBar())
        if (MenuItem *item = bar->Lookup(QStringLiteral("ZORVHelpWindow")))
            item->Enable();
}

bool WmediaList::_ZORVHelpWindow_Action()
{
    WHelp *help = WHelp::Instance();
    // The get-media window fills this same help window with its own title and text, so both are
    // set again at each call before it is shown.
    help->setTitle(QStringLiteral("Media List Window Help"));
    help->EditField1()->setPlainText(Hmedialist());
    help->Show();
    return false;
}
