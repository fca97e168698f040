#include "platform/GroupBox.h"

#include "platform/CaptionFit.h"
#include "platform/ControlEvents.h"

#include <QEvent>

GroupBox::GroupBox(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

void GroupBox::setTextSize(int points)
{
    ControlEvents::setTextSize(this, points);
}

void GroupBox::placeInside(QWidget *control, int left, int top, int width, int height)
{
    control->setParent(this);
    control->setGeometry(left - x(), top - y(), width, height);
    CaptionFit::fit(control);
    control->show();
}

bool GroupBox::event(QEvent *e)
{
    if (e->type() == QEvent::LayoutRequest)
        CaptionFit::fitAll(this);
    return QGroupBox::event(e);
}
