/*
 * Draws an ellipse about the origin, border included within its size.
 */
#include "platform/OvalShape.h"

#include <QPainter>

void OvalShape::drawShape(QPainter &painter) const
{
    // The pen straddles the outline, so a BorderWidth of 4 insets by 2.
    const double in = hasBorder() ? BorderWidth / 2 : 0;
    const QRectF r = QRectF(-Width / 2, -Height / 2, Width, Height).adjusted(in, in, -in, -in);
    useBorderPen(painter);
    useFillBrush(painter);
    painter.drawEllipse(r);
}
