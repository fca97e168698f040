/*
 * Prints a document in blocks, keeping its place between calls as a paragraph, an offset into it
 * and a line of the layout made from that offset. DrawBlock lays out when there is no layout or
 * the width has changed, draws lines until one does not fit, and moves on to the next paragraph
 * after the last line. Each call reports its text to the graphics through blockPrinted, even when
 * nothing was printed or there is no painter.
 */
#include "platform/StyledTextPrinter.h"

#include "platform/PrinterGraphics.h"

#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

StyledTextPrinter::StyledTextPrinter(const QTextDocument &document, PrinterGraphics &g, double width)
    : m_document(document), m_graphics(g), m_width(width)
{
    m_block = m_document.begin();
}

StyledTextPrinter::~StyledTextPrinter() = default;

// The rest of the paragraph from m_offset, its runs of style moved along.
void StyledTextPrinter::layOut()
{
    const QString rest = m_block.text().mid(m_offset);
    QList<QTextLayout::FormatRange> formats;
    for (QTextLayout::FormatRange range : m_block.textFormats()) {
        // Ranges count from the paragraph's start, the layout from m_offset: with an offset of 10,
        // a run from 5 to 15 becomes 0 to 5, and one ending by 10 is dropped.
        const int start = std::max(range.start, m_offset), end = range.start + range.length;
        if (end <= start)
            continue;
        range.start = start - m_offset;
        range.length = end - start;
        formats.append(range);
    }
    m_layout = std::make_unique<QTextLayout>(rest, m_document.defaultFont(), m_graphics.layoutDevice());
    m_layout->setFormats(formats);
    QTextOption option = m_document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    double y = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::max(1.0, m_width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
    m_laidWidth = m_width;
    m_line = 0;
}

void StyledTextPrinter::nextParagraph()
{
    m_block = m_block.next();
    m_offset = 0;
    m_layout.reset();
}

bool StyledTextPrinter::DrawBlock(double x, double y, double height)
{
    if (Eof() || height < 0 || m_width < 0) {
        m_graphics.blockPrinted(x, y, height, m_width, QString());
        return false;
    }
    QPainter *painter = m_graphics.painter();
    if (painter) {
        painter->save();
        painter->setPen(Qt::black);
    }
    QString taken;
    double used = 0;
    bool printed = false;
    while (!Eof()) {
        if (!m_layout || m_laidWidth != m_width) {
            // textStart counts from the old offset, so it is added. With no line of this layout
            // printed yet, the offset already stands right.
            if (m_layout && m_line > 0 && m_line < m_layout->lineCount())
                m_offset += m_layout->lineAt(m_line).textStart();
            layOut();
        }
        if (m_line >= m_layout->lineCount()) { // an empty paragraph lays out no line in some fonts
            nextParagraph();
            continue;
        }
        const QTextLine line = m_layout->lineAt(m_line);
        const bool fits = used + line.height() <= height;
        if (!fits && (printed || !AlwaysOneLine))
            break;
        if (painter) {
            if (!fits)
                painter->setClipRect(QRectF(x, y, std::max(0.0, m_width), height), Qt::IntersectClip);
            // draw adds the line's own place in the layout, which is taken off here so that the
            // line lands right below those already in this block.
            line.draw(painter, QPointF(x, y + used - line.y()));
        }
        if (printed)
            taken += QLatin1Char('\n');
        QString text = m_layout->text().mid(line.textStart(), line.textLength());
        if (text.endsWith(QChar::LineSeparator)) // a line break within the paragraph
            text.chop(1);
        taken += text;
        used += line.height();
        printed = true;
        // Comes after the last use of line, since nextParagraph destroys the layout it belongs to.
        if (++m_line >= m_layout->lineCount())
            nextParagraph();
        // A line taken only because of AlwaysOneLine fills the block by itself.
        if (!fits)
            break;
    }
    if (painter)
        painter->restore();
    m_graphics.blockPrinted(x, y, height, m_width, taken);
    return printed;
}
