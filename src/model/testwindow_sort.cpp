// The secondary sort of the list windows, with L2 as the buffer of one run.

#include "model/testwindow.h"

#include "platform/ListBox.h"

namespace {

bool samePrimary(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

void testwindow::SecondSort(ListBox &list, int primary, int secondary, bool ascending)
{
    iszonecompare = false;
    const int columns = list.ColumnCount();
    const int rows = list.ListCount();
    // Nothing to order, or no column to order by: the caller's list has no
    // sorted column yet, or the pressed heading is not one of its columns.
    if (rows < 2 || primary < 0 || primary >= columns || secondary < 0 || secondary >= columns) {
        Close();
        return;
    }
    const int top = list.ScrollPosition();

    ListBox &buffer = *m_L2;
    buffer.setColumnCount(columns);
    buffer.setHasHeading(true);
    buffer.setGeometry(list.geometry());
    buffer.setEnabled(true);
    buffer.setFont(list.font());
    buffer.setScrollBarVertical(true);
    buffer.setColumnSortDirection(secondary, ascending ? ListBox::SortAscending : ListBox::SortDescending);
    buffer.setSortedColumn(secondary);

    auto copyRow = [&](int row) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << list.Cell(row, c);
        buffer.AddRow(cells);
    };
    // Sorts the buffer and writes it over the run's rows; a run of one row
    // cannot change.
    auto writeBack = [&](int first) {
        if (buffer.ListCount() > 1) {
            buffer.Sort();
            for (int k = 0; k < buffer.ListCount(); ++k)
                for (int c = 0; c < columns; ++c)
                    list.setCell(first + k, c, buffer.Cell(k, c));
        }
        buffer.DeleteAllRows();
    };

    QString runValue = list.Cell(0, primary);
    int runStart = 0;
    copyRow(0);
    for (int j = 1; j < rows; ++j) {
        if (!samePrimary(list.Cell(j, primary), runValue)) {
            writeBack(runStart);
            runValue = list.Cell(j, primary);
            runStart = j;
        }
        copyRow(j);
    }
    writeBack(runStart);

    list.setScrollPosition(top);
    list.Refresh();
    Close();
}
