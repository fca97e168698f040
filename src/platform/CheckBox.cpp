/*
 * Raises Action from Qt's toggled signal, so setting the value the box already has raises nothing.
 */
#include "platform/CheckBox.h"

#include "platform/ControlEvents.h"

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { ControlEvents::raise(Action); });
}

void CheckBox::setTextSize(int points)
{
    ControlEvents::setTextSize(this, points);
}
