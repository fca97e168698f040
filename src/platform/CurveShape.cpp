#include "platform/CurveShape.h"

#include "platform/ImageBlit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// The most rows of pixels a translucent line wider than a pixel is drawn
// over at once. The painter hands the rows of a longer one to its thread
// pool, a few at a time: at two pixels a point the clock's long
// translucent lines then cost several times their drawing in hand-overs.
constexpr int rowsAtOnce = 64;

// Draws the line from the painter's origin to end in bands of rows, each
// clipped to its rows, where the painter would hand its rows to threads.
// The painter clips such a line to each band before it places its pixels,
// so a pixel along its edge may fall one row or column off where the whole
// line puts it; nothing is drawn twice.
bool drawInBands(QPainter &painter, const QPointF &end)
{
    const QPen &pen = painter.pen();
    QPaintDevice *device = painter.device();
    const double ratio = device ? device->devicePixelRatio() : 1;
    if (ratio < 2 || pen.color().alpha() == 255 || pen.isCosmetic() || painter.testRenderHint(QPainter::Antialiasing))
        return false;
    const QTransform m = painter.deviceTransform();
    const QPointF from = m.map(QPointF(0, 0)), to = m.map(end);
    const double top = std::floor(std::min(from.y(), to.y())) - ratio * pen.widthF(),
                 bottom = std::ceil(std::max(from.y(), to.y())) + ratio * pen.widthF();
    if (!(bottom - top > rowsAtOnce && bottom - top < 1e6))
        return false;
    // Bands start on whole points, so each clip is whole rows of pixels; a
    // point of more rows than a band is a band of its own.
    const int step = int(ratio) * std::max(1, rowsAtOnce / int(ratio));
    const QTransform world = painter.worldTransform();
    for (double row = std::floor(top / ratio) * ratio; row < bottom; row += step) {
        painter.save();
        painter.resetTransform();
        painter.setClipRect(QRectF(-1e7, row / ratio, 2e7, step / ratio), Qt::IntersectClip);
        painter.setWorldTransform(world);
        painter.drawLine(QPointF(0, 0), end);
        painter.restore();
    }
    return true;
}

} // namespace

void CurveShape::drawShape(QPainter &painter) const
{
    if (!hasBorder())
        return;
    useBorderPen(painter);
    // The end is given in the same frame as the start; the painter's origin
    // is the start, so the end is relative to it (before scale and rotation).
    const QPointF end((X2 - X) / Scale, (Y2 - Y) / Scale);
    if (!drawInBands(painter, end))
        painter.drawLine(QPointF(0, 0), end);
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
    const double reach = 1e9 / ratio; // divided once: a timeline draws thousands of lines
    if (!shift || std::any_of(std::begin(ends), std::end(ends),
                              [reach](double v) { return v != std::floor(v) || std::abs(v) > reach; }))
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
