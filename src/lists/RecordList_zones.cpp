// The zone column ("show GMT OffSet") and the document-zone dates ("List in
// FileTime"). Rows are found by their record-index column, so both work on
// the list in whatever order it is sorted.

#include "lists/RecordList.h"

#include "app/App.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/ListBox.h"

namespace {

QString zoneTextOr(const std::shared_ptr<ZORVtimezone> &tz)
{
    return tz ? tz->zoneText() : QStringLiteral("?");
}

} // namespace

QString RecordList::zoneHeadings() const
{
    QStringList fields = m_kind.headings.split(u'\t');
    while (fields.size() < m_kind.columns)
        fields << QString();
    fields << (listInFiletime ? QStringLiteral("TZ-F") : QStringLiteral("TZ-R"));
    return fields.join(u'\t');
}

void RecordList::UpdatelistGMToffset()
{
    ListBox &list = *m_ListBox1;
    if (!GMT_offset_showing) {
        list.setColumnCount(m_kind.columns);
        list.setColumnWidths(m_kind.widths);
        list.setHeadings(m_kind.headings);
        list.Refresh();
        return;
    }
    const int zoneColumn = m_kind.columns;
    list.setColumnCount(zoneColumn + 1);
    list.setColumnAlignment(zoneColumn, ListBox::AlignCenter);
    list.setColumnWidths(m_kind.zoneWidths);
    list.setHeadings(zoneHeadings());
    const QString fileZone = zoneTextOr(App::File_tz);
    for (int row = 0; row < list.ListCount(); ++row)
        list.setCell(row, zoneColumn, listInFiletime ? fileZone : zoneTextOr(zoneOf(recordOfRow(row))));
    list.Refresh();
}

// Record time, or the document's zone for a record whose zone differs from
// the document's in its hours.
void RecordList::setDateCells(int row, bool fileTime)
{
    const int r = recordOfRow(row);
    const std::vector<QString> dates = datesOf(r);
    const auto tz = zoneOf(r);
    const bool shift = fileTime && tz && App::File_tz && tz->zone != App::File_tz->zone;
    if (fileTime && !shift)
        return;
    for (std::size_t i = 0; i < dates.size() && i < m_kind.dateColumns.size(); ++i) {
        const QString date = shift ? RecordsModule::TZ_shiftDate(dates[i], tz->shift) : dates[i];
        m_ListBox1->setCell(row, m_kind.dateColumns[i], RecordsModule::makedatestring(date, ListUseMonths, CBtimeValue));
    }
}

// Both ways end with the zone column brought up to date, so no row keeps a
// record-zone text under a "TZ-F" heading.
void RecordList::UpdatelistFileTime()
{
    if (GMT_offset_showing)
        m_ListBox1->setHeadings(zoneHeadings());
    for (int row = 0; row < m_ListBox1->ListCount(); ++row)
        setDateCells(row, listInFiletime);
    UpdatelistGMToffset();
}
