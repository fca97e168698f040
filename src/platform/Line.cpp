/*
 * setEnds() turns the ends into a frame in the parent's coordinates, and painting works the same
 * corner out again to draw inside it. A BorderWidth changed later therefore needs setEnds() again.
 */
#include "platform/Line.h"

#include "platform/ControlEvents.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

Line::Line(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // A thick stroke spreads to both sides of its ends.
    const int w = std::max(1, BorderWidth);
    // Ends (10, 20) and (50, 20) at width 3 give a frame at (9, 19) of 43 by 3.
    setGeometry(std::min(x1, x2) - w / 2, std::min(y1, y2) - w / 2, std::abs(x2 - x1) + w, std::abs(y2 - y1) + w);
    update();
}

void Line::setMouseDown(std::function<bool(int, int)> handler)
{
    m_mouseDown = std::move(handler);
    // An empty handler makes presses pass through again.
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_mouseDown);
}

void Line::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (!ControlEvents::raise(m_mouseDown, p.x(), p.y()))
        QWidget::mousePressEvent(event);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(BorderColor);
    pen.setWidth(std::max(1, BorderWidth));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const int half = std::max(1, BorderWidth) / 2;
    // In that example the line runs from (1, 1) to (41, 1) within the frame.
    const QPoint origin(std::min(m_x1, m_x2) - half, std::min(m_y1, m_y2) - half);
    p.drawLine(QPoint(m_x1, m_y1) - origin, QPoint(m_x2, m_y2) - origin);
}
