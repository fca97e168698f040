#include "platform/Application.h"

#include <QDebug>
#include <cstdlib>

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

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
