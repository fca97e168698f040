/*
 * Keeps one button on per parent without Qt's help: clicks and code both end in setValue, which
 * turns the siblings off and then raises Action. Key and focus events go to ControlEvents as well
 * as to Qt.
 */
#include "platform/RadioButton.h"

#include "platform/ControlEvents.h"
#include "platform/Keyboard.h"

#include <QKeyEvent>

RadioButton::RadioButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    // The group is kept here, not by Qt, which refuses to turn the one
    // selected button off from code.
    setAutoExclusive(false);
}

void RadioButton::setValue(bool on)
{
    if (on == isChecked())
        return;
    // Checked before the siblings are switched off, so their Action handlers already find this
    // button on. Their setValue(false) calls never reach the loop, which ends the recursion.
    setChecked(on);
    if (on && parentWidget()) {
        for (RadioButton *other : parentWidget()->findChildren<RadioButton *>(Qt::FindDirectChildrenOnly)) {
            if (other != this)
                other->setValue(false);
        }
    }
    ControlEvents::raise(Action);
}

void RadioButton::setTextSize(int points)
{
    ControlEvents::setTextSize(this, points);
}

void RadioButton::nextCheckState()
{
    setValue(true);
}

void RadioButton::keyPressEvent(QKeyEvent *event)
{
    if (ControlEvents::raise(KeyDown, Keyboard::keyText(*event)))
        return;
    QRadioButton::keyPressEvent(event);
}

void RadioButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    ControlEvents::raise(GotFocus);
}

void RadioButton::focusOutEvent(QFocusEvent *event)
{
    QRadioButton::focusOutEvent(event);
    ControlEvents::raise(LostFocus);
}
