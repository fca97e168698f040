#pragma once
// A figure of straight edges through points given relative to its position,
// closed from the last point back to the first, rotated about the position.

#include "platform/Object2D.h"

#include <memory>

#include <QPointF>
#include <vector>

class FigureShape : public Object2D {
public:
    void AddPoint(double x, double y) { m_points.emplace_back(x, y); }
    int Count() const { return int(m_points.size()); }
    const std::vector<QPointF> &points() const { return m_points; }

    std::shared_ptr<Object2D> clone() const override { return std::make_shared<FigureShape>(*this); }

protected:
    void drawShape(QPainter &painter) const override;

private:
    std::vector<QPointF> m_points;
};
