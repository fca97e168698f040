#pragma once
// A rectangle placed by its centre: a 20 x 10 rectangle at (50, 50) covers
// x 40 to 59 and y 45 to 54. The border is drawn inside the rectangle.

#include "platform/Object2D.h"
#include "platform/ShapeArena.h"

#include <memory>

class RectShape : public Object2D {
public:
    double Width = 0;
    double Height = 0;

    bool drawDirect(ImageBlit &target, double dx, double dy) const override;
    std::shared_ptr<Object2D> clone() const override { return std::make_shared<RectShape>(*this); }
    std::shared_ptr<Object2D> cloneIn(ShapeArena &arena) const override { return arena.make<RectShape>(*this); }

protected:
    void drawShape(QPainter &painter) const override;
};
