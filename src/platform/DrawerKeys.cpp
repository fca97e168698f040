#include "platform/DrawerKeys.h"

#include "platform/Window.h"
#include "platform/WindowList.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace {

// The drawer that holds the keys, shown, with the host that widget is in;
// null when widget is not in that host.
Window *keyDrawerOver(const QObject *receiver)
{
    Window *drawer = WindowList::keyDrawer();
    if (!drawer || !drawer->drawerHost() || drawer->isClosed() || !drawer->isVisible() || !receiver->isWidgetType())
        return nullptr;
    return static_cast<const QWidget *>(receiver)->window() == drawer->hostWindow() ? drawer : nullptr;
}

bool isKeyEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

// The control of drawer that takes its keys.
QWidget *keyControlOf(Window *drawer)
{
    QWidget *control = drawer->focusWidget();
    return control && control->isVisible() && control->isEnabled() ? control : drawer;
}

bool inMenuBar(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const QMenuBar *>(w))
            return true;
    }
    return false;
}

} // namespace

QObject *DrawerKeys::receiverFor(QObject *receiver, const QEvent *event)
{
    if (!isKeyEvent(event->type()))
        return receiver;
    Window *drawer = keyDrawerOver(receiver);
    // Once the window system has granted the drawer its focus, its keys
    // arrive there by themselves, and a key sent to the host on purpose
    // is the host's.
    if (!drawer || QGuiApplication::focusWindow() == drawer->windowHandle())
        return receiver;
    return keyControlOf(drawer);
}

void DrawerKeys::noteEvent(QObject *receiver, const QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return;
    // The host's menus act on the host wherever the keys are: a click on
    // its bar leaves them in the drawer.
    if (Window *drawer = keyDrawerOver(receiver); drawer && !inMenuBar(static_cast<QWidget *>(receiver)))
        drawer->leaveKeys();
}

DrawerKeys::Return::Return()
{
    Window *drawer = WindowList::keyDrawer();
    if (drawer && drawer->isVisible() && !drawer->isClosed()) {
        m_drawer = drawer;
        m_field = drawer->focusWidget();
    } else {
        m_field = QApplication::focusWidget();
    }
}

DrawerKeys::Return::~Return()
{
    QWidget *field = m_field;
    const bool fieldShown = field && field->isVisible() && field->isEnabled();
    if (Window *drawer = m_drawer) {
        // The drawer takes the keys only where its host is still in front.
        if (drawer->isClosed() || !drawer->isVisible() || WindowList::active() != drawer->drawerHost())
            return;
        if (fieldShown && field->window() == drawer)
            field->setFocus();
        drawer->takeKeys();
        return;
    }
    auto *window = fieldShown ? qobject_cast<Window *>(field->window()) : nullptr;
    if (!window || window->isClosed() || window != WindowList::active() || QApplication::focusWidget() == field)
        return;
    field->setFocus();
    if (QApplication::activeWindow() != window)
        window->activateWindow();
}
