#include "platform/CurveShape.h"

#include <QPainter>

void CurveShape::drawShape(QPainter &painter) const
{
    if (!hasBorder())
        return;
    useBorderPen(painter);
    // The end is given in the same frame as the start; the painter's origin
    // is the start, so the end is relative to it (before scale and rotation).
    painter.drawLine(QPointF(0, 0), QPointF((X2 - X) / Scale, (Y2 - Y) / Scale));
}
