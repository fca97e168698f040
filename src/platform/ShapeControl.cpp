/*
 * Paints a filled shape over the whole widget and reports presses on it. paintEvent sets up the
 * brush and the pen, then leaves the outline to the subclass's drawShape; each setter only stores
 * its value and asks for a repaint.
 */
#include "platform/ShapeControl.h"

#include "platform/ControlEvents.h"

#include <QMouseEvent>
#include <QPainter>

ShapeControl::ShapeControl(QWidget *parent) : QWidget(parent) {}

void ShapeControl::setFillColor(const QColor &color)
{
    m_fill = color;
    update();
}

void ShapeControl::setBorderColor(const QColor &color)
{
    m_border = color;
    update();
}

void ShapeControl::setBorderWidth(int width)
{
    m_borderWidth = std::max(0, width);
    update();
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_fill);
    if (m_borderWidth > 0)
        painter.setPen(QPen(m_border, m_borderWidth));
    else
        painter.setPen(Qt::NoPen);
    // The pen is centred on the outline, so half its width must fit inside the widget: a border of
    // 3 insets the area by 1.5 on each side.
    const qreal inset = m_borderWidth / 2.0;
    drawShape(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void ShapeControl::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (!ControlEvents::raise(MouseDown, at.x(), at.y()))
        QWidget::mousePressEvent(event);
}

void Rectangle::drawShape(QPainter &painter, const QRectF &area) const
{
    painter.drawRect(area);
}

void Oval::drawShape(QPainter &painter, const QRectF &area) const
{
    painter.drawEllipse(area);
}
