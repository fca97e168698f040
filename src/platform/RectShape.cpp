/*
 * Draws a rectangle either through QPainter, in coordinates centred on the shape, or by filling
 * image pixels directly when the shape is plain enough. drawDirect returns false before it touches
 * the target when it can't do the job, and true when nothing is left to draw, as with no fill.
 */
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
        // The pen straddles its path, so a border 4 wide is drawn 2 further in.
        const double in = BorderWidth / 2;
        painter.drawRect(r.adjusted(in, in, -in, -in));
    }
}

// A filled rectangle without border, moved by whole pixels: the painter
// fills from each side, in the image's pixels, rounded to the nearest
// pixel corner.
bool RectShape::drawDirect(ImageBlit &target, double dx, double dy) const
{
    if (hasBorder() || Rotation != 0 || Scale != 1 || Width < 0 || Height < 0)
        return false;
    if (Fill <= 0)
        return true;
    const std::optional<QPoint> shift = target.wholeShift();
    const double ratio = target.ratio();
    if (!shift || std::abs(X + dx) > 1e9 / ratio || std::abs(Y + dy) > 1e9 / ratio)
        return false;
    // Rounds half up: at ratio 1, a centre of 50 and Width 5 give edges 47.5 and 52.5, thus pixels
    // 48 to 53.
    const auto corner = [ratio](double v) { return int(std::floor(v * ratio + 0.5)); };
    const int left = corner(X + dx - Width / 2), top = corner(Y + dy - Height / 2);
    const int right = corner(X + dx + Width / 2), bottom = corner(Y + dy + Height / 2);
    target.fill(QRect(left, top, right - left, bottom - top).translated(*shift),
                qPremultiply(fillWithOpacity().rgba()));
    return true;
}
