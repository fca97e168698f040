// The records panes: filling them from the database, their columns, the
// colour cell, what a press and a change of selection do by mode, sorting by
// a heading (the dates and times by the hidden time key) and the second sort.

#include "database/WDatabase.h"

#include "editors/Wtimezone.h"

#include "app/App.h"
#include "app/WindowClass.h"
#include "model/GraphicsModule_media.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/ListBox.h"
#include "platform/RecordSet.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"

#include <QDir>
#include <QFontMetrics>
#include <QStyle>
#include <QTreeView>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kColumns = 12;
constexpr int kKeyColumn = 8;  // the sortable time key
constexpr int kIdColumn = 9;

// The record columns a pane shows, in the order the rows are read.
const QString kPaneColumns =
    QStringLiteral("name, date1, time1, date2, time2, category, filename, filepath, ZORVtime, id, color");

bool isDateOrTimeColumn(int column)
{
    return column >= 1 && column <= 4;
}

// One pane row from a result row of kPaneColumns.
QStringList paneRow(RecordSet &rs)
{
    QStringList cells;
    cells.reserve(kColumns);
    for (int i = 1; i <= 7; ++i)
        cells << rs.IdxField(i).StringValue();
    const QString path = rs.IdxField(8).StringValue();
    cells << (path.isEmpty() ? QStringLiteral("db") : QStringLiteral("FF"));
    cells << rs.IdxField(9).StringValue();
    cells << QString::number(rs.IdxField(10).Value().toLongLong());
    cells << rs.IdxField(11).StringValue() << path;
    return cells;
}

} // namespace

std::vector<int> WDatabase::selectedRows(int pane) const
{
    return listbox1(pane)->SelectedRows();
}

int WDatabase::visiblePane() const
{
    // Shown in the window, whether or not the window itself is on screen.
    if (!listbox1(0)->isHidden())
        return 0;
    return !listbox1(1)->isHidden() ? 1 : -1;
}

void WDatabase::dropHiddenSelections()
{
    for (int pane : {0, 1}) {
        ListBox *list = listbox1(pane);
        if (list->isHidden() && list->SelCount() > 0)
            list->setListIndex(-1);
    }
}

void WDatabase::showError()
{
    Dialogs::MsgBox(RecordsModule::db->ErrorMessage(), this);
}

// Names travel as bound parameters; the rows go into the pane in one batch.
void WDatabase::ShowRecords(int kind)
{
    if (!RecordsModule::db)
        return;
    int pane = 0;
    QString sql = QStringLiteral("select ") + kPaneColumns + QStringLiteral(" from zorv_records");
    QVariantList params;
    QString onlyPath;
    const bool ofFile = kind == 2;
    if (kind == 0) {
        SubsetShowing = false;
    } else if (kind == 6) {
        pane = 1;
        sql = QStringLiteral("select ") + kPaneColumns + QStringLiteral(" from deleted_R");
        trashshowing = true;
        SubsetShowing = false;
    } else if (kind == 2 || kind == 9) {
        ListBox *side = ListBoxFC();
        if (therow < 0 || therow >= side->ListCount())
            return;
        sql += kind == 2 ? QStringLiteral(" where filename = ?") : QStringLiteral(" where category = ?");
        params << side->Cell(therow, 0);
        if (ofFile)
            onlyPath = QDir::cleanPath(side->Cell(therow, 1));
    }
    // Date order (the keys compare as text in the order of their instants),
    // so a record back from the trash takes its place rather than the end.
    sql += QStringLiteral(" order by ZORVtime, rowid");
    auto rs = RecordsModule::db->SQLSelect(sql, params);
    if (!rs) {
        showError();
        return;
    }
    ListBox *list = listbox1(pane);
    const bool wasEmpty = list->ListCount() == 0;
    list->DeleteAllRows();
    list->Refresh();
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(rs->RecordCount()));
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        QStringList cells = paneRow(*rs);
        if (ofFile && QDir::cleanPath(cells[11]) != onlyPath)
            continue;
        rows.push_back(std::move(cells));
    }
    rs->Close();
    list->AddRows(rows);
    // The first records of an empty window widen it as its opening would.
    if (wasEmpty && list->ListCount() > 0 && pane == 0)
        widenToRead(list);
}

// ---- The panes' events ---------------------------------------------------------------

void WDatabase::listbox1_Open(int index)
{
    ListBox *list = listbox1(index);
    list->DeleteAllRows();
    list->setColumnCount(kColumns);
    list->setHeadings(QStringLiteral("name\tdate1\ttime1\tdate2\ttime2\tcategory\tfile\tis\tZORVtime\tDB id"));
    const int align[] = {ListBox::AlignLeft,  ListBox::AlignRight, ListBox::AlignCenter, ListBox::AlignRight,
                         ListBox::AlignCenter, ListBox::AlignLeft, ListBox::AlignLeft,  ListBox::AlignCenter,
                         ListBox::AlignRight, ListBox::AlignRight};
    for (int c = 0; c < 10; ++c)
        list->setColumnAlignment(c, align[c]);
    setPaneWidths(*list);
    // Headings, dates and times whole and the first characters of names,
    // categories and file names (the window opens wide enough for them);
    // where the screen is narrower the list scrolls sideways.
    list->setColumnsFitHeadings(true);
    for (int c : {1, 2, 3, 4})
        list->setColumnShowsChars(c, ListBox::WholeCells);
    for (int c : {0, 5, 6})
        list->setColumnShowsChars(c, ListBox::NameChars);
    list->setColumnsScrollWhenNarrow(true);
    list->setGeometry(0, 0, Width(), Height());
}

// The "is" column shows "db" or "FF" whole in the list's font: every cell
// is one of the two, so none need be measured.
void WDatabase::setPaneWidths(ListBox &list)
{
    const QTreeView &view = *list.view();
    const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    const QFontMetricsF m(list.font());
    const double widest = std::max(m.horizontalAdvance(QStringLiteral("db")), m.horizontalAdvance(QStringLiteral("FF")));
    const int is = std::max(25, margins + int(std::ceil(widest)) + 1);
    list.setColumnWidths(QStringLiteral("18%,18%,8%,18%,8%,18%,8%,%1,0,0, 10, 0%").arg(is));
}

// Column 10 shows the record's colour ("r,g,b") as a swatch.
bool WDatabase::listbox1_CellBackgroundPaint(int index, QPainter &g, const QRect &cell, int row, int column)
{
    if (column != 10 || row > listbox1(index)->ListCount() - 1)
        return false;
    const QString rgb = listbox1(index)->Cell(row, column);
    const auto part = [&](int n) { return std::clamp(int(Val(NthField(rgb, QStringLiteral(","), n))), 0, 255); };
    g.fillRect(QRect(cell.x() + 1, cell.y() + 1, cell.width() - 3, cell.height() - 3), QColor(part(1), part(2), part(3)));
    return false;
}

// A press on a selected row clears the selection instead of keeping it.
bool WDatabase::listbox1_CellClick(int index, int row, int, int, int)
{
    ListBox *list = listbox1(index);
    if (!list->Selected(row))
        return false;
    list->setListIndex(-1);
    list->Refresh();
    if (Window *text = recordTextWindow())
        text->Hide();
    if (CurrentProcess == 1)
        newRecordState();
    return true;
}

void WDatabase::listbox1_Change(int index)
{
    ListBox *list = listbox1(index);
    if (medialistisopened) {
        for (int i = 0; i < WindowCount(); ++i) {
            if (windowClassName(WindowAt(i)) == QLatin1String("WmediaList")) {
                WindowAt(i)->Close();
                break;
            }
        }
        medialistisopened = false;
    }
    const int count = list->SelCount();
    if (count == 0) {
        GraphicsModule::stopspeakingit();
        if (TZW && TZW->isVisible()) {
            TZW->Close();
            TZW = nullptr;
        }
        if (CurrentProcess == 1)
            newRecordState();
        if (Window *text = recordTextWindow(); text && text->isVisible())
            text->Hide();
    } else if (count == 1 && CurrentProcess < 1) {
        const int row = list->ListIndex();
        showthetext0(row, index);
        auto rs = RecordsModule::db->SQLSelect(QStringLiteral("select * from zorv_records where id = ?"),
                                               {list->Cell(row, kIdColumn).toLongLong()});
        if (!rs) {
            showError();
            return;
        }
        rs->MoveFirst();
        if (!rs->EOF_())
            holdTZ = storedZone(rs->Field(QStringLiteral("timezone")).StringValue());
        rs->Close();
    } else if (count == 1 && CurrentProcess == 1) {
        if (Window *text = recordTextWindow())
            text->Close();
        edittherecord(list->ListIndex());
    }
    if (count >= 1)
        reopenVisibleTimeZoneDrawer(3);
}

// The dates and times order the rows by the time key of column 8, whose
// direction flips at each press; the pressed heading shows it.
bool WDatabase::listbox1_SortColumn(int index, int column)
{
    ListBox *list = listbox1(index);
    if (isDateOrTimeColumn(column)) {
        const int dir = list->ColumnSortDirection(kKeyColumn) == ListBox::SortAscending ? ListBox::SortDescending
                                                                                      : ListBox::SortAscending;
        list->setColumnSortDirection(kKeyColumn, dir);
        list->setSortedColumn(kKeyColumn);
        list->Sort();
        list->setColumnSortDirection(column, dir);
        return true;
    }
    if (column == 0 || (column >= 5 && column <= 7))
        enablesecondsort = true;
    else if (column >= 8)
        enablesecondsort = false;
    return false;
}

// With Option (or Shift) held, a press on another heading orders each run
// of the sorted column by that heading instead of sorting by it.
bool WDatabase::listbox1_HeaderPressed(int index, int column)
{
    ListBox *list = listbox1(index);
    if (column == list->SortedColumn())
        return false;
    if ((Keyboard::OptionKey() || Keyboard::ShiftKey()) && enablesecondsort && list->SortedColumn() >= 0) {
        SecondSort(index, list->SortedColumn(), isDateOrTimeColumn(column) ? kKeyColumn : column, true);
        return true;
    }
    return false;
}

// Each run of rows with equal primary text (letter case ignored) is sorted
// in place by the secondary column, stably, in one change of the pane.
void WDatabase::SecondSort(int pane, int primary, int secondary, bool ascending)
{
    ListBox *list = listbox1(pane);
    if (list->ListCount() < 2)
        return;
    const int scroll = list->ScrollPosition();
    list->SortWithinRuns(primary, secondary, ascending ? ListBox::SortAscending : ListBox::SortDescending);
    list->setScrollPosition(scroll);
    list->Refresh();
}
