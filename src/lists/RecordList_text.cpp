// The detail text (Copy, Print and the drag-out) and the Copy for Table text.
// Lines end with CR alone, as the texts have always been written.

#include "lists/RecordList.h"

#include "platform/TextChars.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/Clipboard.h"
#include "platform/ListBox.h"
#include "platform/ParallelFor.h"
#include "platform/PrinterGraphics.h"
#include "platform/StyledTextPrinter.h"
#include "platform/TextArea.h"
#include "printing/PrintingModule.h"
#include "timeline/NewTimelineW.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <mutex>

namespace {

using TextChars::CR;
using TextChars::TAB;

// A stretch in the colour of the text before it goes on in the same run.
void startColour(RecordList::DetailText &d, int at, const Color &colour)
{
    if (d.colours.empty() || d.colours.back().second != colour)
        d.colours.emplace_back(at, colour);
}

} // namespace

// Gives the size in dots of the target rather than in points. While isprint is set, the size is
// scaled by the printer's resolution: 12 at 600 dpi becomes 12 * 600 / 72 = 100.
double RecordList::detailTextSize() const
{
    const double size = UseGraphSize ? graphSize() : double(m_ListBox1->TextSize());
    return isprint ? size * PrintingModule::theHRdpi / 72.0 : size;
}

// Builds the text and its colour runs together. A run stores only its start offset and lasts until
// the next run starts, so runs must be added in text order, each before the text it colours.
RecordList::DetailText RecordList::detailText() const
{
    DetailText d;
    d.font = UseGraphFont ? GraphicsModule::fontnames : m_ListBox1->TextFont();
    d.size = detailTextSize();
    // An empty choice means the whole list, top to bottom as now sorted; only a real selection
    // gets the "from " prefix.
    std::vector<int> rows = chosenRows();
    const bool selected = !rows.empty();
    if (!selected) {
        rows.resize(std::size_t(m_ListBox1->ListCount()));
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = int(i);
    }
    QString &t = d.text;
    t.reserve(int(rows.size()) * 80);
    if (selected)
        t += QStringLiteral("from ");
    t += App::fname + m_kind.titleSeparator + Title();
    // Windex is -1 when no timeline is chosen, and a slot in w_timeline can be null, so both are
    // ruled out before the name is read.
    if (subIsShowing && Windex >= 0 && Windex < int(RecordsModule::w_timeline.size()) &&
        RecordsModule::w_timeline[std::size_t(Windex)])
        t += QStringLiteral("  ") + RecordsModule::w_timeline[std::size_t(Windex)]->W_Name;
    t += CR;
    t += CR;
    // The run at offset 0 keeps the title black and leaves no text outside a run, even when
    // ExportUseColors is off.
    d.colours.emplace_back(0, Color(0, 0, 0));
    const QString zoneLabel = listInFiletime ? QStringLiteral("TZ-F = ") : QStringLiteral("TZ-R = ");
    int n = 0;
    for (int row : rows) {
        // row is a place in the sorted list and r the record shown there. cell and entryOf take
        // the row, colourOf and textOf the record; swapping them goes wrong as soon as the list is
        // sorted.
        const int r = recordOfRow(row);
        if (ExportUseColors)
            startColour(d, int(t.size()), colourOf(r));
        t += entryOf(row, ++n);
        // The zone column, when present, comes right after the kind's own columns, so its index
        // equals m_kind.columns.
        if (GMT_offset_showing && m_ListBox1->ColumnCount() > m_kind.columns)
            t += TAB + zoneLabel + cell(row, m_kind.columns);
        t += CR;
        if (EmbedTextInNames)
            t += TAB + textOf(r) + CR + CR;
    }
    // The texts follow as a second list, unless they were already embedded above. Counting
    // restarts over the same rows in the same order, so a number means the same row in both lists.
    if (AddTextToExport && !EmbedTextInNames) {
        t += CR;
        n = 0;
        for (int row : rows) {
            const int r = recordOfRow(row);
            if (ExportUseColors)
                startColour(d, int(t.size()), colourOf(r));
            t += QString::number(++n) + QStringLiteral(".") + TAB + cell(row, 1) + QStringLiteral(":") + CR + TAB +
                 textOf(r) + CR;
        }
    }
    return d;
}

// Loads the text into m_EditField1 for the caller to print or copy; the caller then empties it
// with cleardetailtext. Without a device, the area's own resolution is used.
RecordList::DetailText RecordList::filldetailtext(QPaintDevice *device)
{
    DetailText d = detailText();
    TextArea &area = *m_EditField1;
    area.resize(300, 200);
    QTextDocument *doc = area.document();
    doc->clear();
    QFont font = area.font();
    if (!d.font.isEmpty() && d.font.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
        font.setFamily(d.font);
    // Turns dots back into points for the device: 100 dots at 600 dpi give 12 points, and 12 dots
    // at 96 dpi give 9.
    if (d.size > 0)
        font.setPointSizeF(d.size * 72.0 / (device ? device->logicalDpiY() : area.logicalDpiY()));
    doc->setDefaultFont(font);
    // Text reaches the area as plain text in runs of one colour each.
    QTextCursor cursor(doc);
    for (std::size_t i = 0; i < d.colours.size(); ++i) {
        const int from = d.colours[i].first;
        const int to = i + 1 < d.colours.size() ? d.colours[i + 1].first : int(d.text.size());
        QTextCharFormat format;
        format.setForeground(d.colours[i].second);
        cursor.insertText(d.text.mid(from, to - from), format);
    }
    area.selectAll();
    return d;
}

int RecordList::printDetailText(PrinterGraphics &printer)
{
    using namespace PrintingModule;
    // detailTextSize reads isprint, so the flag must be on during the fill, and off again before
    // any later fill for the screen.
    isprint = true;
    filldetailtext(printer.layoutDevice());
    isprint = false;
    // The width leaves one inch free on each side: 5100 dots at 600 dpi leave 3900 for the text.
    StyledTextPrinter text(*m_EditField1->document(), printer, theWidth - 2 * theHRdpi);
    text.AlwaysOneLine = true;
    int pages = 1;
    // A new page is started only while text remains, so no blank page follows the last one. The
    // count starts at 1 because the first page is already open.
    while (text.DrawBlock(theHRdpi, theVRdpi, theHeight - theVRdpi) && !text.Eof()) {
        printer.NextPage();
        ++pages;
    }
    cleardetailtext();
    return pages;
}

void RecordList::cleardetailtext()
{
    m_EditField1->clear();
    m_EditField1->resize(10, 10);
}

// The rows' lines are written on every core, each run of rows into a piece
// of its own, and the pieces joined in list order.
QString RecordList::copyForTableText() const
{
    // With nothing chosen the result is empty; unlike detailText, this does not fall back to the
    // whole list.
    const std::vector<int> rows = chosenRows();
    std::mutex made;
    std::vector<std::pair<int, QString>> pieces; // (first row's place, the run's lines)
    parallelChunks(int(rows.size()), [&](int begin, int end) {
        QString lines;
        lines.reserve(qsizetype(end - begin) * 80);
        for (int k = begin; k < end; ++k) {
            const int row = rows[std::size_t(k)];
            for (std::size_t i = 0; i < m_kind.dataColumns.size(); ++i) {
                if (i > 0)
                    lines += TAB;
                lines += cell(row, m_kind.dataColumns[i]);
            }
            lines += CR;
        }
        // Only the hand-over is locked; the lines are built beforehand without waiting on other
        // threads.
        const std::lock_guard lock(made);
        pieces.emplace_back(begin, std::move(lines));
    });
    // Pieces arrive in the order the threads finish, say 500, 0, 1000; sorting by first place
    // restores list order.
    std::sort(pieces.begin(), pieces.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    if (pieces.size() == 1)
        return std::move(pieces.front().second);
    qsizetype size = 0;
    for (const auto &piece : pieces)
        size += piece.second.size();
    QString text;
    text.reserve(size);
    for (auto &piece : pieces) {
        text += piece.second;
        piece.second = QString(); // each piece goes once it is copied
    }
    return text;
}

bool RecordList::_OptionsCopyforTable_Action()
{
    Clipboard c;
    c.setText(copyForTableText());
    c.Close();
    return false;
}

bool RecordList::_EditCopy_Action()
{
    App::theErrorWindow = QString::fromLatin1(m_kind.copyCode);
    // The plain form gets this platform's line ends on the clipboard; the
    // styled form carries the font, size and colours.
    const DetailText d = filldetailtext();
    // The HTML is read from the area's document, so the area may be cleared only after setHTML.
    Clipboard c;
    c.setText(d.text);
    c.setHTML(m_EditField1->document()->toHtml());
    c.Close();
    cleardetailtext();
    return true;
}
