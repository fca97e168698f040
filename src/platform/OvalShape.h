#pragma once
// An oval placed by its centre, Width by Height.

#include "platform/Object2D.h"

class OvalShape : public Object2D {
public:
    double Width = 0;
    double Height = 0;

protected:
    void drawShape(QPainter &painter) const override;
};
