/*
 * Paints an arc around the origin, the wedge first and the curve after it, so that the fill does
 * not cover the border.
 */
#include "platform/ArcShape.h"

#include <QPainter>

#include <cmath>
#include <numbers>

int ArcShape::toPainterAngle(double radiansClockwise)
{
    // The minus reverses the direction: a quarter turn, pi/2, becomes -90 * 16 = -1440.
    return int(std::lround(-radiansClockwise * 180.0 / std::numbers::pi * 16.0));
}

void ArcShape::drawShape(QPainter &painter) const
{
    const QRectF r(-Width / 2, -Height / 2, Width, Height);
    const int start = toPainterAngle(StartAngle);
    const int span = toPainterAngle(ArcAngle);
    if (Fill > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fillWithOpacity());
        painter.drawPie(r, start, span);
    }
    if (hasBorder()) {
        useBorderPen(painter);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(r, start, span);
    }
}
