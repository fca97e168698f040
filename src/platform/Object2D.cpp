#include "platform/Object2D.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

int opacityToAlpha(double opacity)
{
    return int(std::lround(std::clamp(opacity, 0.0, 100.0) * 2.55));
}

// Only the placement is undone afterwards: every shape sets the pen and
// brush it draws with, and whoever draws shapes keeps its own painter state
// around them (a whole save and restore for each of a timeline's hundreds
// of thousands of shapes costs more than drawing most of them).
void Object2D::draw(QPainter &painter, double dx, double dy) const
{
    const QTransform placement = painter.worldTransform();
    painter.translate(X + dx, Y + dy);
    if (Rotation != 0)
        painter.rotate(Rotation * 180.0 / std::numbers::pi);
    if (Scale != 1)
        painter.scale(Scale, Scale);
    drawShape(painter);
    painter.setWorldTransform(placement);
}

QColor Object2D::fillWithOpacity() const
{
    QColor c = FillColor;
    c.setAlpha(opacityToAlpha(Fill) * FillColor.alpha() / 255);
    return c;
}

void Object2D::useBorderPen(QPainter &painter) const
{
    if (!hasBorder()) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QColor c = BorderColor;
    c.setAlpha(opacityToAlpha(Border) * BorderColor.alpha() / 255);
    QPen pen(c);
    pen.setWidthF(BorderWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
}

void Object2D::useFillBrush(QPainter &painter) const
{
    if (Fill > 0)
        painter.setBrush(fillWithOpacity());
    else
        painter.setBrush(Qt::NoBrush);
}
