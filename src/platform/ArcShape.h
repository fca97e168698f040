#pragma once
// A piece of an oval placed by the oval's centre. The angles are radians
// measured from three o'clock, clockwise: StartAngle where the arc begins,
// ArcAngle how far it runs. The fill is the wedge, the border the curve.
//
// The angles are converted to the painter's once, in toPainterAngle.

#include "platform/Object2D.h"

#include <memory>

class ArcShape : public Object2D {
public:
    double Width = 0;
    double Height = 0;
    double StartAngle = 0;
    double ArcAngle = 0;

    // The angles as the painter takes them: sixteenths of a degree,
    // counter-clockwise.
    static int toPainterAngle(double radiansClockwise);

    std::shared_ptr<Object2D> clone() const override { return std::make_shared<ArcShape>(*this); }

protected:
    void drawShape(QPainter &painter) const override;
};
