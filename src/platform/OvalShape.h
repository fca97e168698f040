#pragma once
// An oval placed by its centre, Width by Height.

#include "platform/Object2D.h"

#include <memory>

class OvalShape : public Object2D {
public:
    double Width = 0;
    double Height = 0;

    std::shared_ptr<Object2D> clone() const override { return std::make_shared<OvalShape>(*this); }

protected:
    void drawShape(QPainter &painter) const override;
};
