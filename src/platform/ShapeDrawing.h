#pragma once
// Many shapes drawn in order, straight into the painter's pixels wherever
// a shape can, through the painter else. Fewer than drawnStraightFrom
// shapes are not worth looking at the painter's state for: all go through
// it.
//
// Picture::drawInto, Group2D, a picture's waiting shapes and LineList all draw
// through drawInOrder. Straight (Object2D::drawDirect into ImageBlit) go names
// upright or turned a quarter within 250 million pixels of the picture (the
// blit counts in ints; farther, or placed at no number, the painter cuts
// them), lines a point wide across or down between point corners, and
// borderless boxes. Anything else goes through the painter in order; a
// translucent line wider than a pixel and over 64 rows long (the clock's lines
// at scale 2) is drawn in bands of 64 rows (CurveShape.cpp), since the
// painter's hand-overs to its thread pool cost several times the drawing.

#include "platform/ImageBlit.h"
#include "platform/Object2D.h"

#include <cstddef>
#include <optional>

inline constexpr std::size_t drawnStraightFrom = 32;

// each(draw) calls draw(shape, dx, dy) for each of count shapes, in order.
template <class Each> void drawInOrder(QPainter &painter, std::size_t count, Each each)
{
    std::optional<ImageBlit> target;
    if (count >= drawnStraightFrom)
        target = ImageBlit::of(painter);
    each([&](const Object2D &shape, double dx, double dy) {
        if (!target || !shape.drawDirect(*target, dx, dy))
            shape.draw(painter, dx, dy);
    });
}
