#include "platform/Application.h"

#include "platform/Keyboard.h"
#include "platform/MenuDispatcher.h"
#include "platform/Window.h"

#include <QDebug>
#include <cstdlib>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The application window stands in for the menu bar when no window is
    // open, and only the quit command ends the program.
    setQuitOnLastWindowClosed(false);
    Keyboard::install();
    MenuDispatcher::install();
}

Application::UnhandledHandler &Application::handler()
{
    static UnhandledHandler h;
    return h;
}

void Application::setUnhandledExceptionHandler(UnhandledHandler h)
{
    handler() = std::move(h);
}

bool Application::reportUnhandled(const RuntimeException &e)
{
    if (handler() && handler()(e))
        return true;
    qCritical().noquote() << "Unhandled" << e.kindName() << e.Message();
    return false;
}

void Application::guarded(const std::function<void()> &f)
{
    try {
        f();
    } catch (const RuntimeException &e) {
        if (!reportUnhandled(e))
            std::abort();
    } catch (const std::bad_alloc &) {
        if (!reportUnhandled(OutOfMemoryException()))
            std::abort();
    }
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

bool &Application::quitting()
{
    static bool q = false;
    return q;
}

std::function<void()> &Application::quitHook()
{
    static std::function<void()> hook;
    return hook;
}

bool Application::isQuitting()
{
    return quitting();
}

void Application::setQuitHook(std::function<void()> hook)
{
    quitHook() = std::move(hook);
}

bool Application::Quit()
{
    quitting() = true;
    // Each round closes the front window; a refusal stops the quit. The
    // bound guards against a window that leaves the list only later.
    for (int rounds = Window::WindowCount() * 2 + 2; Window::WindowCount() > 0 && rounds > 0; --rounds) {
        if (!Window::WindowAt(0)->Close()) {
            quitting() = false;
            return false;
        }
    }
    quitting() = false;
    if (quitHook())
        quitHook()();
    else
        QCoreApplication::quit();
    return true;
}
