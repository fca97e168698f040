#include "platform/StyledTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

StyledTextPrinter::StyledTextPrinter(const QTextDocument &document, QPaintDevice *device, double width)
    : m_document(document.clone())
{
    m_document->documentLayout()->setPaintDevice(device);
    m_document->setDocumentMargin(0);
    m_document->setTextWidth(width);
    QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QRectF line = lines->lineAt(i).rect();
            m_lines.push_back({box.top() + line.top(), box.top() + line.bottom()});
        }
    }
}

StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::TextLeft() const
{
    return m_next < m_lines.size();
}

bool StyledTextPrinter::DrawBlock(QPainter &painter, double x, double y, double height)
{
    if (!TextLeft())
        return false;
    const double top = m_lines[m_next].top;
    std::size_t end = m_next;
    while (end < m_lines.size() && m_lines[end].bottom - top <= height)
        ++end;
    const bool clipped = end == m_next; // a line taller than the block: drawn cut, so the page advances
    if (clipped)
        ++end;
    const double bottom = clipped ? top + std::max(0.0, height) : m_lines[end - 1].bottom;
    painter.save();
    painter.translate(x, y - top);
    m_document->drawContents(&painter, QRectF(0, top, m_document->textWidth(), bottom - top));
    painter.restore();
    m_next = end;
    return TextLeft();
}
