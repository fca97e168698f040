#include "platform/Placard.h"

#include "platform/Application.h"

#include <QMouseEvent>

Placard::Placard(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void Placard::addControl(QWidget *control, int left, int top, int width, int height)
{
    control->setParent(this);
    control->setGeometry(left - x(), top - y(), width, height);
    control->show();
}

void Placard::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    bool taken = false;
    if (MouseDown)
        Application::guarded([&] { taken = MouseDown(p.x(), p.y()); });
    if (!taken)
        event->ignore();
}
