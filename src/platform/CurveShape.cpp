#include "platform/CurveShape.h"

#include "platform/ImageBlit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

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
    const std::optional<QPoint> shift = target.wholeShift();
    const double ends[] = {X + dx, Y + dy, X2 + dx, Y2 + dy};
    if (!shift || std::any_of(std::begin(ends), std::end(ends),
                              [](double v) { return v != std::floor(v) || std::abs(v) > 1e9; }))
        return false;
    const QPoint from = QPoint(int(ends[0]), int(ends[1])) + *shift, to = QPoint(int(ends[2]), int(ends[3])) + *shift;
    const QRect pixels = QRect(std::min(from.x(), to.x()), std::min(from.y(), to.y()),
                               std::max(1, std::abs(to.x() - from.x())), std::max(1, std::abs(to.y() - from.y())));
    target.fill(pixels, qPremultiply(borderWithOpacity().rgba()));
    return true;
}
