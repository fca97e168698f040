/*
 * Builds a window around a rendered menu bar and lets the visibility of the document windows drive
 * it. The constructor does not show it: that is left to refresh(), run by the listener registered
 * with Window. A close request is turned into the quit command and never closes the window itself.
 */
#include "platform/ApplicationWindow.h"

#include "platform/Application.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuRenderer.h"
#include "platform/Window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The quit item of a menu tree, or null.
QuitMenuItem *findQuitItem(MenuItem *container)
{
    if (!container)
        return nullptr;
    // Searches depth first, so the first quit item in menu order wins, however deeply it is
    // nested.
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        if (auto *quit = dynamic_cast<QuitMenuItem *>(item))
            return quit;
        if (QuitMenuItem *below = findQuitItem(item))
            return below;
    }
    return nullptr;
}

} // namespace

ApplicationWindow::ApplicationWindow(const QString &title, MenuBar *bar) : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_qtMenuBar = new QMenuBar(this);
    m_renderer = new MenuRenderer(bar, m_qtMenuBar);
    layout->setMenuBar(m_qtMenuBar);
    layout->addStretch();
    resize(480, m_qtMenuBar->sizeHint().height() + 8);
    Window::setVisibilityListener([this] { refresh(); });
}

ApplicationWindow::~ApplicationWindow()
{
    // The listener holds this object's pointer and must not outlive it.
    Window::setVisibilityListener(nullptr);
}

void ApplicationWindow::refresh()
{
    const bool wanted = !Window::documentWindowVisible();
    // Without a change nothing is done, so repeated notices do not raise the window or take the
    // activation again.
    if (wanted == isVisible())
        return;
    if (wanted) {
        show();
        raise();
        activateWindow();
    } else {
        hide();
    }
}

void ApplicationWindow::closeEvent(QCloseEvent *event)
{
    // The window stays; the quit command decides (its handler may refuse).
    event->ignore();
    if (QuitMenuItem *quit = findQuitItem(MenuDispatcher::appMenuBar()))
        MenuDispatcher::choose(quit);
    else
        Application::Quit();
}
