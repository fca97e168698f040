#include "platform/MenuOwnerWatch.h"

#include "platform/Window.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The window a drawer belongs to, through drawers of drawers; the window
// itself when it is none.
const QWidget *frontOf(const QWidget *window)
{
    const auto *w = qobject_cast<const Window *>(window);
    return w ? w->hostWindow() : window;
}

bool isPopup(const QWindow *window)
{
    return window->type() == Qt::Popup || window->type() == Qt::ToolTip;
}

// A pop-up menu's list may hold the system's focus itself: as it unmaps,
// the system hands the focus back to the window it opened over, after the
// window in front took it. When the next move of the focus goes there,
// before the user's next press or key and within a moment, the window in
// front asks for the focus again.
class FocusReclaim : public QObject {
public:
    FocusReclaim(QWidget *front, const QWidget *left) : QObject(front), m_front(front), m_left(left)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &FocusReclaim::moved);
        qApp->installEventFilter(this);
        QTimer::singleShot(revertMs, this, &QObject::deleteLater);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::KeyPress)
            deleteLater(); // the user's own choice from here on
        return false;
    }

private:
    void moved(QWindow *now)
    {
        deleteLater();
        const QWidget *focused = Window::widgetOf(now);
        if (focused && m_left && frontOf(focused) == m_left && m_front->isVisible())
            m_front->activateWindow();
    }

    // How long the window system may take to hand back the focus of an
    // unmapped list; far below a user's next move.
    static constexpr int revertMs = 500;
    QWidget *m_front;
    QPointer<const QWidget> m_left;
};

} // namespace

MenuOwnerWatch::MenuOwnerWatch(QWidget *owner, std::function<bool()> leave, QObject *parent)
    : QObject(parent), m_owner(owner), m_leave(std::move(leave))
{
    if (!owner)
        return;
    m_watched.emplace_back(owner);
    for (auto *w = qobject_cast<Window *>(owner); w && w->drawerHost(); w = w->drawerHost())
        m_watched.emplace_back(w->drawerHost());
    for (const QPointer<QWidget> &w : m_watched) {
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, &MenuOwnerWatch::left);
    }
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MenuOwnerWatch::focusMoved);
}

bool MenuOwnerWatch::shown(const QWidget *window)
{
    if (!window)
        return false;
    for (const QWidget *w = window; w;) {
        const auto *asWindow = qobject_cast<const Window *>(w);
        if (!w->isVisible() || w->isMinimized() || (asWindow && asWindow->isClosed()))
            return false;
        w = asWindow ? asWindow->drawerHost() : nullptr;
    }
    return true;
}

bool MenuOwnerWatch::eventFilter(QObject *watched, QEvent *event)
{
    const bool hidden = event->type() == QEvent::Hide;
    const bool minimised = event->type() == QEvent::WindowStateChange && static_cast<QWidget *>(watched)->isMinimized();
    if (hidden || minimised)
        left();
    return false;
}

void MenuOwnerWatch::focusMoved(QWindow *now)
{
    // Focus leaving for another program's window is left to the system
    // (Qt reports it late, and no key of the program's goes there); a
    // popup taking it is the menu's own, or its submenu's.
    if (!now || isPopup(now) || !m_owner)
        return;
    const QWidget *focused = Window::widgetOf(now);
    if (focused && frontOf(focused) == frontOf(m_owner))
        return;
    left();
}

void MenuOwnerWatch::left()
{
    if (!m_leave || !m_leave() || QApplication::activePopupWidget())
        return;
    // Qt skipped the activation while the popup was open: the window the
    // system focused is activated now, before any key typed into it.
    QWidget *focused = Window::widgetOf(QGuiApplication::focusWindow());
    if (!focused || !focused->isVisible() || focused == QApplication::activeWindow())
        return;
    QApplication::setActiveWindow(focused);
    new FocusReclaim(focused, frontOf(m_owner));
}
