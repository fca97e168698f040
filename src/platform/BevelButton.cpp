/*
 * Draws a text-only tool button through a style sheet and passes its clicks to ControlEvents
 * together with the Action handler.
 */
#include "platform/BevelButton.h"

#include "platform/ControlEvents.h"

BevelButton::BevelButton(const QString &caption, QWidget *parent) : QToolButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setBevel(0);
    connect(this, &QToolButton::clicked, this, [this] { ControlEvents::raise(Action); });
}

void BevelButton::setBevel(int bevel)
{
    m_bevel = bevel;
    // Bevels 0 and 1 look the same, with a 1-pixel border; 2 and above get 2 pixels.
    const int border = bevel >= 2 ? 2 : 1;
    setStyleSheet(QStringLiteral("QToolButton { border: %1px outset #a0a0a0; background: #ececec; padding: 0px; }"
                                 "QToolButton:pressed { border-style: inset; }")
                      .arg(border));
}

void BevelButton::setTextSize(int points)
{
    ControlEvents::setTextSize(this, points);
}
