/*
 * Draws a raised or sunken panel and turns Qt's mouse events into control events. The answer to a
 * press is kept in m_pressTaken and decides whether the moves and the release that follow are
 * raised or ignored.
 */
#include "platform/Placard.h"

#include "platform/ControlEvents.h"

#include <QMouseEvent>

Placard::Placard(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void Placard::setValue(bool pressed)
{
    m_pressed = pressed;
    setFrameShadow(pressed ? QFrame::Sunken : QFrame::Raised);
}

void Placard::addControl(QWidget *control, int left, int top, int width, int height)
{
    control->setParent(this);
    // Qt places a child relative to its parent, so the placard's own corner is subtracted: with
    // the placard at 100, a left of 130 becomes 30.
    control->setGeometry(left - x(), top - y(), width, height);
    control->show();
}

void Placard::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_pressTaken = ControlEvents::raise(MouseDown, p.x(), p.y());
    if (!m_pressTaken)
        event->ignore();
}

void Placard::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressTaken) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    ControlEvents::raise(MouseDrag, p.x(), p.y());
}

void Placard::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressTaken) {
        event->ignore();
        return;
    }
    m_pressTaken = false;
    const QPoint p = event->position().toPoint();
    ControlEvents::raise(MouseUp, p.x(), p.y());
}

void Placard::enterEvent(QEnterEvent *event)
{
    ControlEvents::raise(MouseEnter);
    QFrame::enterEvent(event);
}
