// The Found list: what choosing a row shows, sorting and the second sort,
// the row bands, the contextual menu and "Stop".

#include "search/Wfind.h"

#include "app/App.h"
#include "database/WDatabase.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_prompts.h"
#include "platform/Database.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/ProgressWheel.h"
#include "platform/RecordSet.h"
#include "platform/TextHelpers.h"
#include "search/FoundRows.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

QString displayDate(const QString &recordDate)
{
    return RecordsModule::makedatestring(recordDate, true, true);
}

} // namespace

void Wfind::ListBox1_Open()
{
    // The narrow columns are at least as wide as their headings (and the
    // heading's sort mark), in any font; the sequence numbers (a minus sign
    // and five digits) as wide as they are. Names and files share the rest,
    // and show at least their first characters where the list is wide enough.
    const QFontMetrics metrics(m_ListBox1->font());
    const auto fit = [&metrics](const char *heading, int width) {
        return QString::number(std::max(width, metrics.horizontalAdvance(QLatin1String(heading)) + 26));
    };
    m_ListBox1->setColumnWidths(QStringLiteral("*,50%,") + fit("F", 20) + QLatin1Char(',') + fit("R", 20)
                                + QLatin1Char(',') + fit("count", 50) + QStringLiteral(",25%,0*,0*,0*,0*"));
    m_ListBox1->setHeadings(QStringLiteral("#\tName\tF\tR\tcount\tFile"));
    m_ListBox1->setColumnsFitHeadings(true);
    m_ListBox1->setColumnFitsCells(CellSequence, true);
    for (int c : {CellName, CellFile})
        m_ListBox1->setColumnShowsChars(c, ListBox::NameChars);
    m_ListBox1->setColumnsResizable(true);
    m_ListBox1->setGridLinesHorizontal(ListBox::GridNone);
    m_ListBox1->setGridLinesVertical(ListBox::GridNone);
    m_ListBox1->setToolTip(QStringLiteral("Right-click record for options"));
}

// A row of the open timeline names its record by index: when the document
// was replaced since the search, or the index is past the counts, the
// search runs again (after this handler) and the row is not used.
bool Wfind::memoryRowValid(int row)
{
    const bool sameDocument = m_ListBox1->RowTag(row).toULongLong() == RecordsModule::documentGeneration;
    const qint64 k = FoundRows::wholeNumber(m_ListBox1->Cell(row, CellIndex)).value_or(0);
    const bool span = m_ListBox1->Cell(row, CellKind) == QLatin1String("S");
    const int count = span ? RecordsModule::Scount : RecordsModule::Ecount;
    if (sameDocument && k >= 1 && k <= count)
        return true;
    QPointer<Wfind> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && !self->Running())
            self->wakeup(true);
    });
    return false;
}

// The database record of a row, when the database is connected and the
// cell holds a whole number; the id is bound as an integer.
std::shared_ptr<RecordSet> Wfind::databaseRecord(const QString &idCell)
{
    const std::optional<qint64> id = FoundRows::wholeNumber(idCell);
    if (!id || !App::weareconnected || !RecordsModule::db || !RecordsModule::db->IsConnected())
        return nullptr;
    std::shared_ptr<RecordSet> rs = RecordsModule::db->SQLSelect(
        QStringLiteral("SELECT id, name, description, date1, time1, date2, time2 FROM zorv_records WHERE id = ?"),
        {QVariant::fromValue(*id)});
    if (rs)
        rs->MoveFirst();
    return rs;
}

// The date label for a row: one line for an event, start and end for a span.
QString Wfind::rowDates(int row)
{
    const QString source = m_ListBox1->Cell(row, CellSource);
    const bool event = m_ListBox1->Cell(row, CellKind) == QLatin1String("E");
    if (source == QLatin1String("M")) {
        const auto k = std::size_t(FoundRows::wholeNumber(m_ListBox1->Cell(row, CellIndex)).value_or(0));
        if (event)
            return displayDate(RecordsModule::Estring.at(k));
        const auto &s = RecordsModule::Sstring.at(k);
        return displayDate(s[1]) + QLatin1Char('\r') + displayDate(s[2]);
    }
    if (source == QLatin1String("D")) {
        const std::shared_ptr<RecordSet> rs = databaseRecord(m_ListBox1->Cell(row, CellIndex));
        if (!rs || rs->EOF_())
            return {};
        const auto field = [&rs](const char *name) { return rs->Field(QLatin1String(name)).StringValue(); };
        QString text = field("date1") + QLatin1Char(' ') + field("time1");
        if (!event)
            text += QLatin1Char('\r') + field("date2") + QLatin1Char(' ') + field("time2");
        rs->Close();
        return text;
    }
    const QString line = m_ListBox1->Cell(row, CellLine);
    QString text = displayDate(NthField(line, QStringLiteral(";"), 1));
    if (!event)
        text += QLatin1Char('\r') + displayDate(NthField(line, QStringLiteral(";"), 2));
    return text;
}

void Wfind::ListBox1_Change()
{
    if (m_ListBox1->SelCount() < 1) {
        m_StaticText1->hide();
        m_StaticText1->setEnabled(false);
        m_PBTEXT->hide();
        m_PBTEXT->setEnabled(false);
        m_PBTEXT->update();
        return;
    }
    const int row = m_ListBox1->ListIndex();
    m_PBTEXT->show();
    m_PBTEXT->setEnabled(true);
    if (m_ListBox1->Cell(row, CellSource) == QLatin1String("M") && !memoryRowValid(row))
        return;
    m_StaticText1->setText(rowDates(row));
    m_StaticText1->show();
    m_StaticText1->setEnabled(true);
    m_PBTEXT->update();
}

// Clicking the sorted heading reverses it; after any sort, Alt- or
// Shift-click on another heading orders the rows within each run of equal
// values of the sorted column instead.
bool Wfind::ListBox1_HeaderPressed(int column)
{
    const int sorted = m_ListBox1->SortedColumn();
    if (column == sorted)
        return false;
    if ((Keyboard::AsyncOptionKey() || Keyboard::AsyncShiftKey()) && enablesecondsort && sorted >= 0) {
        m_ListBox1->SortWithinRuns(sorted, column, ListBox::SortAscending);
        m_bandsValid = 0;
        m_ListBox1->Refresh();
        return true;
    }
    return false;
}

bool Wfind::ListBox1_SortColumn(int)
{
    if (m_ListBox1->ListCount() > 0)
        m_ListBox1->setScrollPosition(0);
    enablesecondsort = true;
    m_bandsValid = 0;
    return false;
}

// Bands change where the sorted column's text changes, so each run of equal
// values shares a colour. They are worked out in one pass up to the row
// asked for, and again from the top after a sort; row 0 takes the toggle
// the lists share.
int Wfind::rowBand(int row)
{
    const int sorted = m_ListBox1->SortedColumn();
    if (m_bands.size() < std::size_t(m_ListBox1->ListCount()))
        m_bands.resize(std::size_t(m_ListBox1->ListCount()));
    for (int r = m_bandsValid; r <= row; ++r) {
        if (r == 0) {
            m_bands[0] = (unsigned char)(RecordsModule::listboxcolorcount & 1);
            continue;
        }
        const bool equal =
            sorted >= 0 && m_ListBox1->Cell(r - 1, sorted).compare(m_ListBox1->Cell(r, sorted), Qt::CaseInsensitive) == 0;
        m_bands[std::size_t(r)] = equal ? m_bands[std::size_t(r - 1)] : (unsigned char)(1 - m_bands[std::size_t(r - 1)]);
    }
    m_bandsValid = std::max(m_bandsValid, row + 1);
    return m_bands[std::size_t(row)];
}

bool Wfind::ListBox1_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int)
{
    if (row < 0 || row >= m_ListBox1->ListCount())
        return false;
    const int band = rowBand(row);
    RecordsModule::listboxcolorcount = band;
    g.fillRect(cell, RecordsModule::Listboxcolor.at(std::size_t(band)));
    return false;
}

bool Wfind::ListBox1_ConstructContextualMenu(MenuItem *base, int, int)
{
    const int row = m_ListBox1->ListIndex();
    if (row < 0)
        return false;
    const QString source = m_ListBox1->Cell(row, CellSource);
    const char *item = source == QLatin1String("M")   ? "Edit Record"
                       : source == QLatin1String("D") ? "Show Record"
                                                      : "Add to Memory";
    base->Append(new MenuItem(QLatin1String(item)));
    return true;
}

bool Wfind::ListBox1_ContextualMenuAction(MenuItem *hitItem)
{
    const int row = m_ListBox1->ListIndex();
    if (!hitItem || row < 0)
        return true;
    const QString item = hitItem->Text();
    if (item == QLatin1String("Edit Record")) {
        if (!memoryRowValid(row))
            return true;
        const int k = int(FoundRows::wholeNumber(m_ListBox1->Cell(row, CellIndex)).value_or(0));
        if (m_ListBox1->Cell(row, CellKind) == QLatin1String("E"))
            RecordsModule::Edittheeventrecord(k);
        else
            RecordsModule::Editthespanrecord(k);
    } else if (item == QLatin1String("Show Record")) {
        const std::optional<qint64> id = FoundRows::wholeNumber(m_ListBox1->Cell(row, CellIndex));
        if (App::weareconnected && id)
            WDatabase::Instance()->SearchRecordShow(QString::number(*id));
    } else if (item == QLatin1String("Add to Memory")) {
        AddtoMemory();
    }
    return true;
}

// A double click does what the row's contextual menu offers: edit a record
// of the open timeline, show a database record, or take a record from a
// document on disk.
void Wfind::ListBox1_DoubleClick(int row)
{
    if (row < 0 || row >= m_ListBox1->ListCount())
        return;
    m_ListBox1->setListIndex(row);
    MenuItem base(QString{});
    if (ListBox1_ConstructContextualMenu(&base, 0, 0) && base.Count() > 0)
        ListBox1_ContextualMenuAction(base.Item(0));
}

bool Wfind::ListBox1_MouseDown(int, int)
{
    return false;
}

void Wfind::PushButton1_Action()
{
    StopSearch = true;
    for (QWidget *w : {static_cast<QWidget *>(m_ProgressWheel1), static_cast<QWidget *>(m_PushButton1)}) {
        w->hide();
        w->setEnabled(false);
        w->update();
    }
}
