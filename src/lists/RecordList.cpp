#include "lists/RecordList.h"

#include "app/App.h"
#include "app/AppResources.h"
#include "app/Menu.h"
#include "app/WindowPrefs.h"
#include "editors/EditorMenus.h"
#include "lists/ListKeys.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/DragItem.h"
#include "platform/RecordSet.h"
#include "platform/Keyboard.h"
#include "platform/ListBox.h"
#include "platform/ScreenPlacement.h"
#include "platform/TextArea.h"
#include "timeline/NewTimelineW.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <utility>

RecordList::RecordList(const Kind &kind) : m_kind(kind)
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void RecordList::Layout()
{
    setFrame(FrameDocument);
    setResizable(true);
    setMinimumContentSize(m_kind.minWidth, m_kind.minHeight);
    setMaximumContentSize(32000, 32000);
    setSize(m_kind.width, m_kind.height);
    setTitle(m_kind.noun);
}

void RecordList::CreateControls()
{
    m_StaticText1 = new QLabel(QStringLiteral("  Click and Drag to DeskTop to Save as Text File "));
    m_StaticText1->setTextFormat(Qt::PlainText);
    QFont small = m_StaticText1->font();
    small.setPointSize(10);
    m_StaticText1->setFont(small);
    placeControl(m_StaticText1, 0, 0, m_kind.spans ? 219 : 243, m_kind.spans ? 14 : 13);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    m_ListBox1 = new ListBox;
    m_ListBox1->setColumnCount(m_kind.columns);
    m_ListBox1->setColumnWidths(m_kind.widths);
    m_ListBox1->setHasHeading(true);
    m_ListBox1->setColumnsFitHeadings(true); // the headings read whole at the first size
    for (int c : m_kind.dateColumns)
        m_ListBox1->setColumnFitsCells(c, true); // dates read whole; the other columns share the rest
    for (int c : m_kind.dataColumns) {
        if (std::find(m_kind.dateColumns.begin(), m_kind.dateColumns.end(), c) == m_kind.dateColumns.end())
            m_ListBox1->setColumnShowsChars(c, ListBox::NameChars);
    }
    m_ListBox1->setMultipleSelection(true);
    m_ListBox1->setTextSize(12);
    placeControl(m_ListBox1, 0, 15, m_kind.width, m_kind.listHeight);
    registerControl(QStringLiteral("ListBox1"), m_ListBox1);

    // The detail text's buffer: never shown, 10 by 10 between uses.
    m_EditField1 = new TextArea;
    m_EditField1->setReadOnly(true);
    m_EditField1->setAcceptTabs(true);
    m_EditField1->setVisible(false);
    m_EditField1->setEnabled(false);
    placeControl(m_EditField1, m_kind.spans ? 230 : 210, m_kind.spans ? 59 : 70, 10, 10);
    registerControl(QStringLiteral("EditField1"), m_EditField1);

    m_ListBox1->HeaderPressed = [this](int c) { return ListBox1_HeaderPressed(c); };
    m_ListBox1->SortColumn = [this](int c) { return ListBox1_SortColumn(c); };
    m_ListBox1->CellClick = [this](int r, int c, int, int) { return ListBox1_CellClick(r, c); };
    m_ListBox1->Change = [this] { ListBox1_Change(); };
    m_ListBox1->CellBackgroundPaint = [this](QPainter &g, const QRect &cell, int r, int c) {
        return ListBox1_CellBackgroundPaint(g, cell, r, c);
    };
}

void RecordList::AddMenuHandlers()
{
    const std::pair<const char *, bool (RecordList::*)()> items[] = {
        {"EditCopy", &RecordList::_EditCopy_Action},
        {"FilePrint", &RecordList::_FilePrint_Action},
        {"ZORVHelpWindow", &RecordList::_ZORVHelpWindow_Action},
        {"OptionsAppearance", &RecordList::_OptionsAppearance_Action},
        {"OptionsExport", &RecordList::_OptionsExport_Action},
        {"OptionsEditRecord", &RecordList::_OptionsEditRecord_Action},
        {"ShowFrontTimeline", &RecordList::_ShowFrontTimeline_Action},
        {"MShowAll", &RecordList::_MShowAll_Action},
        {"OptionsDeleteRecord", &RecordList::_OptionsDeleteRecord_Action},
        {"OptionsCopyforTable", &RecordList::_OptionsCopyforTable_Action},
        {"OptionsshowGMTOffSet", &RecordList::_OptionsshowGMTOffSet_Action},
        {"OptionsListinFileTime", &RecordList::_OptionsListinFileTime_Action},
        {"OptionsCompareTZtimes", &RecordList::_OptionsCompareTZtimes_Action},
    };
    for (const auto &[name, handler] : items)
        addMenuHandler(QString::fromLatin1(name), [this, handler = handler] { return (this->*handler)(); });
}

// ---- Life -------------------------------------------------------------------------------

const WindowPrefs::Columns &RecordList::placementColumns() const
{
    return m_kind.spans ? WindowPrefs::SpanList : WindowPrefs::EventList;
}

// The row's placement: top, left, width and height as a rectangle; none
// while the row holds none for this list.
std::optional<QRect> RecordList::storedPlacement() const
{
    if (!RecordsModule::tempisopened || !placementFlag())
        return std::nullopt;
    const std::shared_ptr<RecordSet> row = WindowPrefs::selectRow();
    if (!row)
        return std::nullopt;
    std::optional<QRect> stored;
    if (!row->EOF_()) {
        const WindowPrefs::Columns &c = placementColumns();
        auto value = [&row](const char *column) { return int(row->Field(QString::fromLatin1(column)).IntegerValue()); };
        stored = QRect(value(c.left), value(c.top), value(c.width), value(c.height));
    }
    row->Close();
    return stored;
}

// Where the last placement left the window, give or take its frame: the
// window system may shift a window it shows by its frame's width and its
// title bar, and that is no move of the user's.
bool RecordList::standsWherePlaced() const
{
    const QRect now = geometry();
    const QRect frame = frameGeometry();
    return now.size() == m_placedAt.size() && std::abs(now.x() - m_placedAt.x()) <= now.x() - frame.x() &&
           std::abs(now.y() - m_placedAt.y()) <= now.y() - frame.y();
}

// The row's placement is taken at the opening and at every activation, so
// a move or resize by the user while the list is open is undone when it
// next comes to the front. A list that still stands where the same row put
// it (and the widening after) is left alone: placing it again would move a
// shown window by whatever its frame was taken for then and now (the
// window system places a shown window by its frame, one not yet shown as
// it sees fit), and size it down to the stored size and up again to the
// readable one, at every activation.
bool RecordList::applyStoredPlacement()
{
    const std::optional<QRect> stored = storedPlacement();
    if (!stored)
        return false;
    if (stored == m_placedFrom && standsWherePlaced()) {
        m_placedAt = geometry();
        return false;
    }
    if (!WindowPrefs::applyPlacement(*this, placementColumns(), placementFlag()))
        return false;
    m_placedFrom = stored;
    m_placedAt = geometry();
    m_givenSize = m_openedSize = QSize(Width(), Height());
    return true;
}

// The list opens wide enough to read its rows: headings and dates whole,
// the first characters of names; as far as the screen allows. The size it
// was given stays the one the document keeps until the user changes it.
void RecordList::widenToRead()
{
    if (QSize(Width(), Height()) != m_openedSize)
        m_givenSize = QSize(Width(), Height());
    widenOnScreen(*this, Width() + m_ListBox1->ReadableWidth() - m_ListBox1->width());
    m_openedSize = QSize(Width(), Height());
    if (m_placedFrom)
        m_placedAt = geometry();
}

QSize RecordList::sizeToStore() const
{
    const QSize now(Width(), Height());
    return now == m_openedSize ? m_givenSize : now;
}

void RecordList::Event_Open()
{
    CBtimeValue = true;
    ListUseMonths = true;
    applyStoredPlacement();
    m_widenAtFill = true;
    m_ListBox1->setHeadings(m_kind.headings);
    m_ListBox1->DeleteAllRows();
    m_ListBox1->setColumnsResizable(true);
    for (int c : m_kind.dateColumns)
        m_ListBox1->setColumnAlignment(c, ListBox::AlignRight);
    if (m_kind.spans)
        m_ListBox1->setColumnAlignment(5, ListBox::AlignRight);
    setTitle(m_kind.noun);
}

void RecordList::Event_Activate()
{
    if (m_kind.spans)
        App::theErrorWindow = QString::fromLatin1(m_kind.activateCode);
    if (App::MenuBar()) {
        ShowOnlyWindowMenu(QStringLiteral("ListsMenu"));
        RecordsModule::closeeditmenus();
    }
    App::theErrorWindow = QString::fromLatin1(m_kind.activateCode);
    const bool placed = applyStoredPlacement();
    retitle();
    const int kept = m_ListBox1->ListIndex();
    subIsShowing = Windex >= 0;
    fillthelist(Windex);
    if (std::exchange(m_widenAtFill, false) || placed)
        widenToRead();
    if (MessageFrom) {
        selectRecordRow(AV);
        MessageFrom = false;
    } else {
        restoreSelection(kept);
    }
    update();
}

void RecordList::retitle()
{
    if (Windex > int(RecordsModule::w_timeline.size()) - 1 || (Windex >= 0 && !RecordsModule::w_timeline[std::size_t(Windex)]))
        Windex = -1;
    setTitle(Windex < 0 ? QStringLiteral("File ") + m_kind.noun
                        : RecordsModule::w_timeline[std::size_t(Windex)]->W_Name + u' ' + m_kind.noun);
}

void RecordList::Event_Deactivate()
{
    if (App::MenuBar())
        EditorMenus::show({&ListsMenu}, false);
}

bool RecordList::Event_Close()
{
    WindowPrefs::storePlacement(*this, placementColumns(), placementFlag(), sizeToStore());
    return false;
}

void RecordList::Event_Resized()
{
    if (!m_ListBox1)
        return; // sized while being made
    if (m_kind.resizeCode)
        App::theErrorWindow = QString::fromLatin1(m_kind.resizeCode);
    m_ListBox1->setGeometry(m_ListBox1->x(), m_ListBox1->y(), Width(), std::max(0, Height() - 15 - m_kind.bottomGap));
    m_ListBox1->update();
}

// The request names a place in the document's time order; the row showing
// that record is selected, wherever the rows stand, and none when no row does.
void RecordList::selectRecordRow(int positionInTimeOrder)
{
    m_ListBox1->setListIndex(-1);
    const std::vector<int> &order = timeOrder();
    const int p = positionInTimeOrder + 1;
    if (p < 1 || p > recordCount() || p >= int(order.size()))
        return;
    const int record = order[std::size_t(p)];
    for (int row = 0; row < m_ListBox1->ListCount(); ++row) {
        if (recordOfRow(row) == record) {
            m_ListBox1->setListIndex(row);
            scrollNear(row);
            break;
        }
    }
    m_ListBox1->Refresh();
}

void RecordList::restoreSelection(int kept)
{
    if (kept < 0 || kept >= m_ListBox1->ListCount()) {
        m_ListBox1->setListIndex(-1);
        return;
    }
    m_ListBox1->setListIndex(kept);
    scrollNear(kept);
}

// The row stands fourth from the top (or the list is at its top).
void RecordList::scrollNear(int row)
{
    m_ListBox1->setScrollPosition(std::max(0, row - 3));
}

// ---- Rows ----------------------------------------------------------------------------------

// Show activates only a window that is not in front yet: one that is
// lists again for the new request as its activation would.
void RecordList::showFor(int windowIndex)
{
    Windex = windowIndex;
    const bool inFront = Window::ActiveWindow() == this;
    Show();
    if (inFront)
        Event_Activate();
    update();
}

void RecordList::fillthelist(int windowIndex)
{
    m_ListBox1->DeleteAllRows();
    const NewTimelineW *w = nullptr;
    if (windowIndex >= 0) {
        if (windowIndex < int(RecordsModule::w_timeline.size()))
            w = RecordsModule::w_timeline[std::size_t(windowIndex)];
        if (!w)
            return;
        if (!m_kind.windowFillTitle.isEmpty())
            setTitle(m_kind.windowFillTitle);
        App::theErrorWindow = QString::fromLatin1(m_kind.windowFillCode);
    }
    const std::vector<int> &order = w ? windowOrder(*w) : timeOrder();
    const int available = int(order.size()) - 1;
    const int count = std::clamp(w ? (order.empty() ? 0 : order[0]) : recordCount(), 0, std::max(0, available));
    const int width = ListKeys::positionWidth(count);
    // Room for the zone column from the start: showing it later adds a
    // cell to every row without moving any row's cells.
    m_ListBox1->AddRows(std::max(0, count), [&](int p, std::vector<QString> &cells) {
        cells.reserve(std::size_t(m_kind.columns) + 1);
        rowCells(order[std::size_t(p + 1)], p, width, cells);
    });
    if (count > 0)
        RowCount = count;
    if (!w)
        afterDocumentFill();
    if (listInFiletime)
        UpdatelistFileTime();
    else if (GMT_offset_showing)
        UpdatelistGMToffset();
    computeBands();
}

QString RecordList::cell(int row, int column) const
{
    return m_ListBox1->Cell(row, column);
}

int RecordList::recordOfRow(int row) const
{
    return cell(row, m_kind.recordColumn).toInt();
}

std::vector<int> RecordList::chosenRows() const
{
    return m_ListBox1->SelectedRows();
}

// Only the deleted rows go: the others keep their texts and places until
// the next fill, and their record indices follow the records down (the
// store's deletion tells this list as it tells every other window), so a
// command on them before that fill still reaches the record each shows.
void RecordList::deletetherecords()
{
    const std::vector<int> rows = chosenRows();
    std::vector<int> records;
    for (int row : rows) {
        const int r = recordOfRow(row);
        if (r >= 1 && r <= recordCount())
            records.push_back(r);
    }
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    m_ListBox1->RemoveRows(rows);
    if (!records.empty())
        deleteRecords(records);
    App::theFileIsChanged = true;
    AV = 0;
    computeBands();
}

void RecordList::followDeletion(const std::vector<int> &newIndex)
{
    std::vector<int> gone;
    for (int row = 0; row < m_ListBox1->ListCount(); ++row) {
        const int r = recordOfRow(row);
        const int to = r >= 1 && r < int(newIndex.size()) ? newIndex[std::size_t(r)] : 0;
        if (to == 0)
            gone.push_back(row);
        else if (to != r)
            m_ListBox1->setCell(row, m_kind.recordColumn, QString::number(to));
    }
    m_ListBox1->RemoveRows(gone);
    // A timeline's request names a place in time order, not a record.
    if (!MessageFrom && AV >= 1 && AV < int(newIndex.size()))
        AV = newIndex[std::size_t(AV)];
    computeBands();
}

// ---- Menus, keys and pointer -----------------------------------------------------------------

void RecordList::Event_EnableMenuItems()
{
    if (!App::MenuBar())
        return;
    using EditorMenus::check;
    using EditorMenus::enable;
    const bool zone = bool(App::File_tz);
    enable({&OptionsListinFileTime, &OptionsshowGMTOffSet, &OptionsCompareTZtimes}, zone);
    check(&OptionsListinFileTime, listInFiletime);
    check(&OptionsshowGMTOffSet, GMT_offset_showing);
    enable({&EditCopy, &FilePrint, &ZORVHelpWindow, &OptionsAppearance, &OptionsExport}, true);
    const int selected = m_ListBox1->SelCount();
    enable({&OptionsCopyforTable, &OptionsDeleteRecord}, selected > 0);
    // With no row selected there is no record to edit either.
    enable({&OptionsEditRecord}, selected == 1);
    enable({&ShowFrontTimeline, &MShowAll}, true);
    check(&ShowFrontTimeline, subIsShowing);
    check(&MShowAll, !subIsShowing);
    enableOwnMenus();
}

bool RecordList::Event_KeyDown(const QString &key)
{
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        Close();
        return closeKeyResult();
    }
    return false;
}

bool RecordList::Event_MouseDown(int x, int y)
{
    App::theErrorWindow = QString::fromLatin1(m_kind.mouseDownCode);
    showDrag(x, y);
    return false;
}

// The detail text as plain UTF-8 text and as a text file.
void RecordList::showDrag(int x, int y)
{
    DragItem drag(this, x, y, 30, 30);
    drag.setText(filldetailtext().text, m_kind.noun + QStringLiteral(".txt"));
    drag.Drag();
    cleardetailtext();
}

// Alt is often taken by the window manager for moving windows, so
// Ctrl+Shift serves as well.
bool RecordList::secondSortKeyHeld() const
{
    return Keyboard::OptionKey() || (Keyboard::CommandKey() && Keyboard::ShiftKey());
}

void RecordList::updateCursor()
{
    if (secondSortKeyHeld() && enablesecondsort) {
        if (auto cursor = subsortcursor()) {
            setCursor(*cursor);
            return;
        }
    }
    setCursor(Qt::ArrowCursor);
}

void RecordList::Event_MouseEnter()
{
    updateCursor();
}

void RecordList::Event_MouseMove(int, int)
{
    updateCursor();
}

void RecordList::Event_MouseExit()
{
    setCursor(Qt::ArrowCursor);
}
