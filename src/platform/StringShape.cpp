#include "platform/StringShape.h"

#include "platform/TextWidths.h"

#include <QPainter>

QFont StringShape::font() const
{
    return TextWidths::font(TextFont, TextSize, Bold, Italic, Underline);
}

void StringShape::drawShape(QPainter &painter) const
{
    if (Text.isEmpty() || Fill <= 0)
        return;
    painter.setFont(TextWidths::font(TextFont, TextSize, Bold, Italic, Underline));
    painter.setPen(fillWithOpacity());
    const double width = TextWidths::width(TextFont, TextSize, Bold, Italic, Underline, Text);
    painter.drawText(QPointF(-width / 2, 0), Text);
}
