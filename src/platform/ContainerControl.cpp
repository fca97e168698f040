/*
 * Embeds the container in a window, places controls inside it and fits their captions again
 * whenever a layout is requested.
 */
#include "platform/ContainerControl.h"

#include "platform/Application.h"
#include "platform/CaptionFit.h"
#include "platform/Window.h"

#include <QEvent>

ContainerControl::ContainerControl(QWidget *parent) : QWidget(parent) {}

void ContainerControl::EmbedWithin(Window *window, int left, int top, int width, int height)
{
    if (!window)
        return;
    window->placeControl(this, left, top, width < 0 ? this->width() : width, height < 0 ? this->height() : height);
    if (!m_opened) {
        // Set before the handler runs, so embedding again from within Event_Open does not raise it
        // twice.
        m_opened = true;
        Application::guarded([this] { Event_Open(); });
    }
}

void ContainerControl::placeControl(QWidget *control, int left, int top, int width, int height)
{
    control->setParent(this);
    control->setGeometry(left, top, width, height);
    // Comes after setGeometry, because the fit takes the present place as its starting point.
    CaptionFit::fit(control);
    control->show();
}

bool ContainerControl::event(QEvent *e)
{
    if (e->type() == QEvent::LayoutRequest)
        CaptionFit::fitAll(this);
    return QWidget::event(e);
}
