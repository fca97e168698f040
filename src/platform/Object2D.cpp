#include "platform/Object2D.h"

#include "platform/ShapeDrawing.h"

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

std::shared_ptr<Object2D> Object2D::cloneIn(ShapeArena &) const
{
    return clone();
}

bool Object2D::drawDirect(ImageBlit &, double, double) const
{
    return false;
}

void drawShapes(QPainter &painter, const std::vector<std::shared_ptr<Object2D>> &shapes)
{
    drawInOrder(painter, shapes.size(), [&](auto draw) {
        for (const auto &s : shapes)
            draw(*s, 0.0, 0.0);
    });
}

void drawShapes(QPainter &painter, const std::vector<PlacedShape> &shapes)
{
    drawInOrder(painter, shapes.size(), [&](auto draw) {
        for (const PlacedShape &p : shapes)
            draw(*p.shape, p.x, p.y);
    });
}

QColor Object2D::fillWithOpacity() const
{
    QColor c = FillColor;
    c.setAlpha(opacityToAlpha(Fill) * FillColor.alpha() / 255);
    return c;
}

QColor Object2D::borderWithOpacity() const
{
    QColor c = BorderColor;
    c.setAlpha(opacityToAlpha(Border) * BorderColor.alpha() / 255);
    return c;
}

void Object2D::useBorderPen(QPainter &painter) const
{
    if (!hasBorder()) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QPen pen(borderWithOpacity());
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
