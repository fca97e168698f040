/*
 * Draws a sunken rule, choosing its direction again at each resize; a square is horizontal.
 */
#include "platform/Separator.h"

Separator::Separator(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

void Separator::resizeEvent(QResizeEvent *event)
{
    setFrameShape(width() >= height() ? QFrame::HLine : QFrame::VLine);
    QFrame::resizeEvent(event);
}
