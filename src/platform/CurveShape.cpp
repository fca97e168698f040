#include "platform/CurveShape.h"

#include "platform/ImageBlit.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

void CurveShape::drawShape(QPainter &painter) const
{
    if (!hasBorder())
        return;
    useBorderPen(painter);
    // The end is given in the same frame as the start; the painter's origin
    // is the start, so the end is relative to it (before scale and rotation).
    painter.drawLine(QPointF(0, 0), QPointF((X2 - X) / Scale, (Y2 - Y) / Scale));
}

// A one-pixel line across or down the image between pixel corners, as the
// painter draws it: the pixels from the lower end up to, not including,
// the higher; a line of no length is one pixel.
bool CurveShape::drawDirect(ImageBlit &target, double dx, double dy) const
{
    if (!hasBorder())
        return true;
    if (Rotation != 0 || Scale != 1 || BorderWidth != 1 || (X != X2 && Y != Y2))
        return false;
    const std::optional<QPoint> from = target.cornerOf(X + dx, Y + dy), to = target.cornerOf(X2 + dx, Y2 + dy);
    if (!from || !to)
        return false;
    const QRect pixels = QRect(std::min(from->x(), to->x()), std::min(from->y(), to->y()),
                               std::max(1, std::abs(to->x() - from->x())), std::max(1, std::abs(to->y() - from->y())));
    target.fill(pixels, qPremultiply(borderWithOpacity().rgba()));
    return true;
}
