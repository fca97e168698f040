#include "platform/Line.h"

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
    const int w = std::max(1, BorderWidth);
    setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + w, std::abs(y2 - y1) + w);
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(BorderColor);
    pen.setWidth(std::max(1, BorderWidth));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const QPoint origin(std::min(m_x1, m_x2), std::min(m_y1, m_y2));
    p.drawLine(QPoint(m_x1, m_y1) - origin, QPoint(m_x2, m_y2) - origin);
}
