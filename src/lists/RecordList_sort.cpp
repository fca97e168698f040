// Heading presses, the second sort, clicks and selection, and the row bands.

#include "lists/RecordList.h"

#include "model/RecordsModule.h"
#include "platform/Keyboard.h"
#include "platform/ListBox.h"

#include <QPainter>
#include <QScopedValueRollback>

namespace {

int keyColumnOf(const RecordList::Kind &kind, int column)
{
    for (const auto &[heading, key] : kind.keyOf) {
        if (heading == column)
            return key;
    }
    return -1;
}

} // namespace

bool RecordList::ListBox1_HeaderPressed(int column)
{
    ListBox &list = *m_ListBox1;
    // The event list's category heading, and the span list's sorted column,
    // always go on to an ordinary sort.
    if (m_kind.spans ? column == list.SortedColumn() : column == 2)
        return false;
    if (!(secondSortKeyHeld() && enablesecondsort) || list.SortedColumn() < 0)
        return false;
    secondSort(column);
    return true;
}

void RecordList::secondSort(int column)
{
    ListBox &list = *m_ListBox1;
    if (list.SortedColumn() < 0)
        return;
    const int key = keyColumnOf(m_kind, column);
    const int scroll = list.ScrollPosition();
    list.SortWithinRuns(list.SortedColumn(), key >= 0 ? key : column, ListBox::SortAscending);
    list.setScrollPosition(scroll);
    computeBands();
    list.Refresh();
}

bool RecordList::ListBox1_SortColumn(int column)
{
    // The presses this makes from code sort as the list box does; they are
    // no new requests (the list raises none inside its own events, and a
    // caller outside them gets the same).
    if (m_inSortRequest)
        return false;
    const QScopedValueRollback<bool> inRequest(m_inSortRequest, true);
    ListBox &list = *m_ListBox1;
    list.setScrollPosition(0);
    const int key = keyColumnOf(m_kind, column);
    if (key >= 0) {
        // Time (or length) order through the key, always ascending; the key
        // column becomes the sorted one.
        list.setColumnSortDirection(key, ListBox::SortAscending);
        list.setColumnSortDirection(column, ListBox::SortAscending);
        list.setSortedColumn(key);
        list.Sort();
        computeBands();
        return true;
    }
    enablesecondsort = column == 2;
    // The list sorts itself after this returns; the bands follow it.
    list.setSortedColumn(column);
    list.Sort();
    computeBands();
    return true;
}

bool RecordList::ListBox1_CellClick(int row, int)
{
    AV = recordOfRow(row);
    if (m_ListBox1->Selected(row)) {
        m_ListBox1->setListIndex(-1);
    }
    return false;
}

void RecordList::ListBox1_Change()
{
    const int first = m_ListBox1->ListIndex();
    if (first >= 0)
        AV = recordOfRow(first);
}

// One pass from the top: a row takes the band of the row above when its
// sorted-column text is the same (letter case ignored), else the other band.
void RecordList::computeBands()
{
    ListBox &list = *m_ListBox1;
    const int n = list.ListCount();
    const int sorted = list.SortedColumn();
    m_bands.assign(std::size_t(n), 0);
    // Unsorted, whole rows are compared, and no two are alike: column 0
    // holds each row's own fill position. The bands alternate.
    if (sorted < 0) {
        for (int row = 0; row < n; ++row)
            m_bands[std::size_t(row)] = row % 2;
        return;
    }
    auto text = [&](int row) { return list.Cell(row, sorted); };
    int band = 0;
    QString previous;
    for (int row = 0; row < n; ++row) {
        QString current = text(row);
        if (row > 0 && QString::compare(previous, current, Qt::CaseInsensitive) != 0)
            band = 1 - band;
        m_bands[std::size_t(row)] = band;
        previous = std::move(current);
    }
}

int RecordList::bandOf(int row) const
{
    return row >= 0 && row < int(m_bands.size()) ? m_bands[std::size_t(row)] : 0;
}

bool RecordList::ListBox1_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int)
{
    if (row < 0 || row >= m_ListBox1->ListCount())
        return false;
    const int band = bandOf(row);
    RecordsModule::listboxcolorcount = band;
    g.fillRect(cell, RecordsModule::Listboxcolor.at(std::size_t(band)));
    if (!m_kind.spans && m_ListBox1->Cell(row, 4) == QLatin1String("R"))
        g.fillRect(cell, QColor(0, 255, 255));
    return false;
}
