// The staging list: its rows as the reading fills them, and its events.

#include "import/Wical1.h"

#include "import/IcsValues.h"
#include "platform/Arrays.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"

#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <numeric>

namespace {

// n as text of at least width digits, zero-padded.
QString paddedCount(std::size_t n, int width)
{
    return QStringLiteral("%1").arg(qulonglong(n), width, 10, QLatin1Char('0'));
}

int digitsOf(std::size_t n)
{
    return int(QString::number(qulonglong(n)).size());
}

// Positions 0..n-1 ordered by key, equal keys in record order.
std::vector<std::size_t> orderBy(std::size_t n, const std::function<qint64(std::size_t)> &key)
{
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    return order;
}

} // namespace

void Wical1::iLB_Open()
{
    m_iLB->setHasHeading(true);
    m_iLB->setHeadings(QStringList{QStringLiteral("Name"), QStringLiteral("Start"), QStringLiteral("End"),
                                   QStringLiteral("TimeZone"), QStringLiteral("ZORV type"), QStringLiteral("Duration"),
                                   QStringLiteral("color"), QStringLiteral("Category")}
                           .join(QLatin1Char('\t')));
}

QString Wical1::zoneText(const icsRecord &r) const
{
    QString zone = r.timezone;
    if (const qsizetype blank = zone.indexOf(QLatin1Char(' ')); blank >= 0)
        zone.remove(blank, 1);
    if (zone.isEmpty() || r.tzArrayNumber < 1 || std::size_t(r.tzArrayNumber) >= icsTZs.size())
        return zone;
    return r.tzcode + QStringLiteral(" = ") + icsTZs[std::size_t(r.tzArrayNumber)].gmt_offset
           + (r.isdst ? QStringLiteral("+") : QString());
}

// One row per entry, added in one batch; then the start and duration ranks
// from the 64-bit seconds. Rank and key texts have as many digits as the
// entry count needs (at least five and four), so they sort as text.
void Wical1::fillListbox()
{
    const std::size_t n = icsRecords.size() - 1;
    const int rankWidth = std::max(5, digitsOf(n));
    const int keyWidth = std::max(4, digitsOf(n));
    const std::vector<std::size_t> byStart =
        orderBy(n, [this](std::size_t k) { return icsRecords[k + 1].startDate.TotalSeconds(); });
    const std::vector<std::size_t> byDuration = orderBy(n, [this](std::size_t k) { return icsRecords[k + 1].duration; });
    std::vector<QString> startRank(n), durationRank(n);
    for (std::size_t p = 0; p < n; ++p) {
        startRank[byStart[p]] = paddedCount(p, rankWidth);
        durationRank[byDuration[p]] = paddedCount(p, rankWidth);
    }
    std::vector<QStringList> rows;
    rows.reserve(n);
    for (std::size_t i = 1; i <= n; ++i) {
        const icsRecord &r = icsRecords[i];
        rows.push_back(QStringList{r.name, r.startDate.SQLDateTime(), r.endDate.SQLDateTime(), zoneText(r),
                                   r.duration <= eventCutOffDuration ? QStringLiteral("Event") : QStringLiteral("Span"),
                                   IcsValues::formatduration(r.duration), QString(), QStringLiteral("No Category"),
                                   QString::number(i), startRank[i - 1], durationRank[i - 1], paddedCount(i, keyWidth)});
    }
    m_iLB->AddRows(rows);
}

icsRecord *Wical1::recordOfRow(int row)
{
    if (row < 0 || row >= m_iLB->ListCount())
        return nullptr;
    const double n = Val(m_iLB->Cell(row, ColNumber));
    if (n < 1 || n >= double(icsRecords.size()))
        return nullptr;
    return &icsRecords[std::size_t(n)];
}

std::vector<int> Wical1::selectedRows() const
{
    return m_iLB->SelectedRows();
}

bool Wical1::iLB_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column)
{
    if (column != ColColor)
        return false;
    if (const icsRecord *r = recordOfRow(row))
        g.fillRect(cell.adjusted(1, 1, -2, -2), QColor(r->thecolor));
    return false;
}

bool Wical1::iLB_CellClick(int row, int column)
{
    Q_UNUSED(column);
    const icsRecord *r = recordOfRow(row);
    if (!r)
        return false;
    const QChar cr(u'\r');
    const QString text = QStringLiteral("Name:  ") + r->name + cr + QStringLiteral("Location: ") + r->location + cr + cr
                         + QStringLiteral("Description:") + cr + r->description;
    // The program's texts break lines with CR; the text area shows plain lines.
    m_EditField1->setText(QString(text).replace(cr, QLatin1Char('\n')));
    return false;
}

void Wical1::iLB_Change()
{
    const int count = m_iLB->SelCount();
    for (const int index : {int(PBspan), int(PBevent), int(PBcolor), int(PBapply)})
        PB(index)->setEnabled(count > 0);
    const QChar ellipsis(u'\u2026');
    if (count == 1) {
        m_StaticText1->setText(QStringLiteral("Make record a") + ellipsis);
        m_StaticText2->setText(QStringLiteral("color record") + ellipsis);
        m_StaticText3->setText(QStringLiteral("record category") + ellipsis);
    } else if (count > 1) {
        m_StaticText1->setText(QStringLiteral("Make records a") + ellipsis);
        m_StaticText2->setText(QStringLiteral("color records") + ellipsis);
        m_StaticText3->setText(QStringLiteral("records category") + ellipsis);
        m_EditField1->clear();
    }
    update();
}

// "TimeZone" orders by start and "Duration" by length, through their
// hidden rank columns, in the direction the pressed heading shows.
bool Wical1::iLB_SortColumn(int column)
{
    heldsortcolumn = column;
    const int key = column == ColZone ? ColStartRank : column == ColDuration ? ColDurationRank : -1;
    if (key < 0)
        return false;
    m_iLB->setColumnSortDirection(key, m_iLB->ColumnSortDirection(column));
    m_iLB->setSortedColumn(key);
    m_iLB->Sort();
    return true;
}
