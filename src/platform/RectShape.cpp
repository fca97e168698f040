#include "platform/RectShape.h"

#include "platform/ImageBlit.h"

#include <QPainter>

#include <cmath>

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

// A filled rectangle without border, moved by whole pixels: the painter
// fills from each side rounded to the nearest pixel corner.
bool RectShape::drawDirect(ImageBlit &target, double dx, double dy) const
{
    if (hasBorder() || Rotation != 0 || Scale != 1 || Width < 0 || Height < 0)
        return false;
    if (Fill <= 0)
        return true;
    const std::optional<QPoint> moved = target.cornerOf(std::floor(X + dx), std::floor(Y + dy));
    if (!moved)
        return false;
    // Only the whole part moved to the image; the fraction stays with the sides.
    const double fx = X + dx - std::floor(X + dx), fy = Y + dy - std::floor(Y + dy);
    const auto corner = [](double v) { return int(std::floor(v + 0.5)); };
    const int left = corner(fx - Width / 2), top = corner(fy - Height / 2);
    const int right = corner(fx + Width / 2), bottom = corner(fy + Height / 2);
    target.fill(QRect(moved->x() + left, moved->y() + top, right - left, bottom - top),
                qPremultiply(fillWithOpacity().rgba()));
    return true;
}
