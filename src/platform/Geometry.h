#pragma once
// The value holders for a point and a rectangle that the program passes
// between windows and routines.

#include <QPointF>
#include <QRectF>

struct Point {
    double x = 0;
    double y = 0;
    Point() = default;
    Point(double x_, double y_) : x(x_), y(y_) {}
    QPointF toQPointF() const { return {x, y}; }
    bool operator==(const Point &) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    Rect() = default;
    Rect(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    QRectF toQRectF() const { return QRectF(left, top, width(), height()); }
    bool operator==(const Rect &) const = default;
};
