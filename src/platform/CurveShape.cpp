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

// A line a point wide across or down the image between point corners, as
// the painter draws it: the pixels from the lower end up to, not
// including, the higher, as many across as the image has pixels a point,
// centred on the line, the middle one (of an odd number) below or right of
// it. At one pixel a point the painter draws a line of no length as one
// pixel, at more as none.
bool CurveShape::drawDirect(ImageBlit &target, double dx, double dy) const
{
    if (!hasBorder())
        return true;
    if (Rotation != 0 || Scale != 1 || BorderWidth != 1 || (X != X2 && Y != Y2))
        return false;
    const std::optional<QPoint> shift = target.wholeShift();
    const int ratio = target.ratio();
    const double ends[] = {X + dx, Y + dy, X2 + dx, Y2 + dy};
    if (!shift || std::any_of(std::begin(ends), std::end(ends), [ratio](double v) {
            return v != std::floor(v) || std::abs(v) > 1e9 / ratio;
        }))
        return false;
    const QPoint from = QPoint(int(ends[0]), int(ends[1])) * ratio + *shift;
    const QPoint to = QPoint(int(ends[2]), int(ends[3])) * ratio + *shift;
    if (from == to && ratio > 1)
        return true;
    const int across = ratio / 2; // the pixels before the line's own row or column
    const QRect pixels = X == X2 ? QRect(from.x() - across, std::min(from.y(), to.y()), ratio,
                                         std::max(1, std::abs(to.y() - from.y())))
                                 : QRect(std::min(from.x(), to.x()), from.y() - across,
                                         std::max(1, std::abs(to.x() - from.x())), ratio);
    target.fill(pixels, qPremultiply(borderWithOpacity().rgba()));
    return true;
}
