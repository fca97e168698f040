// The zone column ("show GMT OffSet") and the document-zone dates ("List in
// FileTime"). Rows are found by their record-index column, so both work on
// the list in whatever order it is sorted.

#include "lists/RecordList.h"

#include "app/App.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/ListBox.h"
#include "platform/ParallelFor.h"

namespace {

QString zoneTextOr(const ZORVtimezone *tz)
{
    return tz ? tz->zoneText() : QStringLiteral("?");
}

// Zone texts in a run of rows: records mostly share a few zones, so the text
// of the last zone seen serves again while the next has the same hours and
// daylight saving (all the text depends on).
class ZoneTexts {
public:
    const QString &of(const ZORVtimezone *tz)
    {
        if (!tz)
            return m_none;
        if (!m_known || tz->zone != m_zone || tz->dst != m_dst) {
            m_text = tz->zoneText();
            m_zone = tz->zone;
            m_dst = tz->dst;
            m_known = true;
        }
        return m_text;
    }

private:
    const QString m_none = zoneTextOr(nullptr);
    QString m_text;
    float m_zone = 0;
    bool m_dst = false;
    bool m_known = false;
};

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
    const int n = list.ListCount();
    // Each core writes texts of its own: one text shared by every row would
    // have all of them counting its references on one spot.
    std::vector<QString> zones(static_cast<std::size_t>(n));
    if (listInFiletime) {
        zones.assign(std::size_t(n), zoneTextOr(App::File_tz.get()));
    } else {
        parallelChunks(n, [&](int begin, int end) {
            ZoneTexts texts;
            for (int row = begin; row < end; ++row)
                zones[std::size_t(row)] = texts.of(zoneOf(recordOfRow(row)));
        });
    }
    for (int row = 0; row < n; ++row)
        list.setCell(row, zoneColumn, zones[std::size_t(row)]);
    list.Refresh();
}

// Record time, or the document's zone for a record whose zone differs from
// the document's in its hours; empty when the row's date cells stay as they are.
std::vector<QString> RecordList::dateTexts(int row, bool fileTime) const
{
    const int r = recordOfRow(row);
    const ZORVtimezone *tz = zoneOf(r);
    const bool shift = fileTime && tz && App::File_tz && tz->zone != App::File_tz->zone;
    if (fileTime && !shift)
        return {};
    std::vector<QString> texts = datesOf(r);
    for (QString &date : texts)
        date = RecordsModule::makedatestring(shift ? RecordsModule::TZ_shiftDate(date, tz->shift) : date,
                                             ListUseMonths, CBtimeValue);
    return texts;
}

// Both ways end with the zone column brought up to date, so no row keeps a
// record-zone text under a "TZ-F" heading. The rows' texts are worked out
// on every core (they only read the document and the list), then set.
void RecordList::UpdatelistFileTime()
{
    ListBox &list = *m_ListBox1;
    if (GMT_offset_showing)
        list.setHeadings(zoneHeadings());
    const int n = list.ListCount();
    const std::vector<int> &columns = m_kind.dateColumns;
    std::vector<std::vector<QString>> texts(static_cast<std::size_t>(n));
    parallelChunks(n, [&](int begin, int end) {
        for (int row = begin; row < end; ++row)
            texts[std::size_t(row)] = dateTexts(row, listInFiletime);
    });
    for (int row = 0; row < n; ++row) {
        const std::vector<QString> &dates = texts[std::size_t(row)];
        for (std::size_t i = 0; i < dates.size() && i < columns.size(); ++i)
            list.setCell(row, columns[i], dates[i]);
    }
    UpdatelistGMToffset();
}
