#pragma once
// Many shapes drawn in order, straight into the painter's pixels wherever
// a shape can, through the painter else. Fewer than drawnStraightFrom
// shapes are not worth looking at the painter's state for: all go through
// it.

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
