/*
 * Passes Qt's valueChanged on to the ValueChanged handler; the value follows a drag from the
 * start.
 */
#include "platform/Slider.h"

#include "platform/ControlEvents.h"

Slider::Slider(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent)
{
    setTracking(true);
    connect(this, &QSlider::valueChanged, this, [this] { ControlEvents::raise(ValueChanged); });
}
