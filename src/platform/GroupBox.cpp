/*
 * Places controls by subtracting the box's own position, and refits captions through CaptionFit on
 * placement and at each layout request.
 */
#include "platform/GroupBox.h"

#include "platform/CaptionFit.h"
#include "platform/ControlEvents.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>

GroupBox::GroupBox(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

void GroupBox::setTextSize(int points)
{
    ControlEvents::setTextSize(this, points);
}

void GroupBox::placeInside(QWidget *control, int left, int top, int width, int height)
{
    control->setParent(this);
    // With the box at (100, 50), a control given (120, 80) lands at (20, 30) inside it.
    control->setGeometry(left - x(), top - y(), width, height);
    CaptionFit::fit(control);
    // Changing the parent hides a widget, so it must be shown again.
    control->show();
}

void GroupBox::fitCaption()
{
    // Room the style leaves the title: the box less a frame margin on each side.
    const int room = width() - 16;
    QFont f = font();
    int pixels = QFontInfo(f).pixelSize();
    // A font already at the minimum or smaller is left alone.
    while (pixels > CaptionFit::MinimumPixelSize && QFontMetrics(f).horizontalAdvance(title()) > room) {
        f.setPixelSize(--pixels);
    }
    setFont(f);
}

bool GroupBox::event(QEvent *e)
{
    if (e->type() == QEvent::LayoutRequest)
        CaptionFit::fitAll(this);
    return QGroupBox::event(e);
}
