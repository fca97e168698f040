#include "platform/StringShape.h"

#include "platform/Graphics.h"

#include <QFontMetricsF>
#include <QPainter>

QFont StringShape::font() const
{
    return Graphics::makeFont(TextFont, TextSize, Bold, Italic, Underline);
}

void StringShape::drawShape(QPainter &painter) const
{
    if (Text.isEmpty() || Fill <= 0)
        return;
    const QFont f = font();
    painter.setFont(f);
    painter.setPen(fillWithOpacity());
    const double width = QFontMetricsF(f).horizontalAdvance(Text);
    painter.drawText(QPointF(-width / 2, 0), Text);
}
