#pragma once
// The base of the filled shape controls (Rectangle, Oval): a fill colour,
// a border colour and a border width (0 draws no border). The fill is the
// shape's data as much as its look: windows read it back. A press on the
// shape raises MouseDown (x, y in the shape's coordinates).

#include <QColor>
#include <QWidget>
#include <functional>

class QPainter;

class ShapeControl : public QWidget {
    Q_OBJECT
public:
    explicit ShapeControl(QWidget *parent = nullptr);

    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    QColor BorderColor() const { return m_border; }
    void setBorderColor(const QColor &color);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);

    // True when the handler took the press.
    std::function<bool(int x, int y)> MouseDown;

protected:
    // Draws the shape into the area inside the border's half width.
    virtual void drawShape(QPainter &painter, const QRectF &area) const = 0;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_fill{Qt::white};
    QColor m_border{Qt::black};
    int m_borderWidth = 1;
};

class Rectangle : public ShapeControl {
    Q_OBJECT
public:
    using ShapeControl::ShapeControl;

protected:
    void drawShape(QPainter &painter, const QRectF &area) const override;
};

class Oval : public ShapeControl {
    Q_OBJECT
public:
    using ShapeControl::ShapeControl;

protected:
    void drawShape(QPainter &painter, const QRectF &area) const override;
};
