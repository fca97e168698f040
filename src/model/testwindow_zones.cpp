// The zone comparison: each event's or span's dates as its own zone reads
// them and as the document's zone reads them, side by side.

#include "model/testwindow.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_zones.h"
#include "model/ZORVtimezone.h"
#include "platform/Arrays.h"
#include "platform/ListBox.h"
#include "platform/TextHelpers.h"

#include <QLabel>

namespace {

using namespace RecordsModule;

QString zoneTag(const ZORVtimezone &zone)
{
    return QStringLiteral(" [TZ= ") + zone.zoneText() + QLatin1Char(']');
}

QString shown(const QString &date)
{
    return makedatestring(date, false, true);
}

// The date in the document's zone with the document's tag, or the marker of
// a record without a zone of its own.
QString inFileZone(const QString &date, const std::shared_ptr<ZORVtimezone> &zone, const QString &fileTag)
{
    return zone ? shown(TZ_shiftDate(date, zone->shift)) + fileTag : QStringLiteral("no rec zone");
}

} // namespace

void testwindow::compareZones(bool spans)
{
    // Read before anything changes, so a missing zone leaves the window as it was.
    const QString fileTag = zoneTag(deref(App::File_tz));
    m_StaticText1->setVisible(false);
    m_StaticText1->setEnabled(false);
    ListBox &list = *m_ListBox1;
    list.DeleteAllRows();
    iszonecompare = true;
    if (spans) {
        setTitle(QStringLiteral("Spans:  Record/File TimeZone Compare"));
        list.setColumnCount(6);
        list.setColumnWidths(QStringLiteral("0%, 20%, 20%, 20%, 20%, 20%"));
        list.setHasHeading(true);
        list.setHeadings(QStringLiteral("\tname\tR-start\tF-start\tR-end\tF-end"));
    } else {
        setTitle(QStringLiteral("Events:  Record/File TimeZone Compare"));
        list.setColumnCount(4);
        list.setColumnWidths(QStringLiteral("0%, 34%, 33%, 33%"));
        list.setHasHeading(true);
        list.setHeadings(QStringLiteral("\tname\tR-date\tF-date"));
    }
    fillZoneRows(spans, fileTag);
    Show();
}

void testwindow::fillZoneRows(bool spans, const QString &fileTag)
{
    ListBox &list = *m_ListBox1;
    const int count = spans ? Scount : Ecount;
    for (int i = 1; i <= count; ++i) {
        const int k = at(spans ? Ssorted : Esorted, i);
        const std::shared_ptr<ZORVtimezone> &zone = at(spans ? S_tz : E_tz, k);
        const QString recordTag = zone ? zoneTag(*zone) : QString();
        list.AddRow(Format(i, QStringLiteral("0000")));
        const int row = list.LastIndex();
        if (spans) {
            const std::array<QString, 3> &dates = at(Sstring, k);
            list.setCell(row, 1, at(Sname, k));
            list.setCell(row, 2, shown(dates[1]) + recordTag);
            list.setCell(row, 3, inFileZone(dates[1], zone, fileTag));
            list.setCell(row, 5, inFileZone(dates[2], zone, fileTag));
            list.setCell(row, 4, shown(dates[2]) + recordTag);
        } else {
            list.setCell(row, 1, at(Ename, k));
            list.setCell(row, 2, shown(at(Estring, k)) + recordTag);
            list.setCell(row, 3, inFileZone(at(Estring, k), zone, fileTag));
        }
    }
}
