#include "platform/RectShape.h"

#include <QPainter>

void RectShape::drawShape(QPainter &painter) const
{
    const QRectF r(-Width / 2, -Height / 2, Width, Height);
    if (Fill > 0)
        painter.fillRect(r, fillWithOpacity());
    if (hasBorder()) {
        useBorderPen(painter);
        painter.setBrush(Qt::NoBrush);
        const double in = BorderWidth / 2;
        painter.drawRect(r.adjusted(in, in, -in, -in));
    }
}
