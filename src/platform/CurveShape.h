#pragma once
// A straight line (order 0) from its position (X, Y) to (X2, Y2), drawn in
// the border colour, width and opacity.

#include "platform/Object2D.h"
#include "platform/ShapeArena.h"

#include <memory>

class CurveShape : public Object2D {
public:
    int Order = 0;
    double X2 = 0;
    double Y2 = 0;

    bool drawDirect(ImageBlit &target, double dx, double dy) const override;
    std::shared_ptr<Object2D> clone() const override { return std::make_shared<CurveShape>(*this); }
    std::shared_ptr<Object2D> cloneIn(ShapeArena &arena) const override { return arena.make<CurveShape>(*this); }

protected:
    void drawShape(QPainter &painter) const override;
};
