#include "platform/Application.h"

#include "platform/DrawerKeys.h"
#include "platform/EventDelivery.h"
#include "platform/FocusHandover.h"
#include "platform/KeyArrival.h"
#include "platform/Keyboard.h"
#include "platform/MenuDispatcher.h"
#include "platform/MoviePlayer.h"
#include "platform/QuestionScope.h"
#include "platform/Window.h"

#include <QDebug>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The application window stands in for the menu bar when no window is
    // open, and only the quit command ends the program.
    setQuitOnLastWindowClosed(false);
    MoviePlayer::chooseBackend();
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

namespace {

// The readable name of a thrown type ("std::length_error").
QString typeName(const std::type_info *type)
{
    if (!type)
        return QStringLiteral("unknown exception");
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> readable(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                    std::free);
    return QString::fromLatin1(status == 0 && readable ? readable.get() : type->name());
}

void reportOrAbort(const RuntimeException &e)
{
    if (!Application::reportUnhandled(e))
        std::abort();
}

} // namespace

void Application::guarded(const std::function<void()> &f)
{
    // Every exception is caught here: one that crossed Qt's event loop would
    // end the process and lose the user's unsaved work.
    try {
        f();
    } catch (const RuntimeException &e) {
        reportOrAbort(e);
    } catch (const std::bad_alloc &) {
        reportOrAbort(OutOfMemoryException());
    } catch (const std::exception &e) {
        reportOrAbort(ForeignException(typeName(&typeid(e)), QString::fromLocal8Bit(e.what())));
    } catch (...) {
        reportOrAbort(ForeignException(typeName(abi::__cxa_current_exception_type()), QString()));
    }
}

namespace {

// The user's presses, clicks and keys: what starts a window's own code.
bool startsWindowCode(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

} // namespace

bool Application::notify(QObject *receiver, QEvent *event)
{
    // A key the window system still sends to a drawer's host, while the
    // drawer holds the keys, is the drawer's.
    receiver = DrawerKeys::receiverFor(receiver, event);
    DrawerKeys::noteEvent(receiver, event);
    // The key filters tell where a key arrives first by this mark.
    const KeyArrival::Delivery delivery(receiver, event);
    // A window's code started by the user (a button's action, a key) may
    // wait in a nested loop over another window (a sheet shown modally
    // there, a question over it) while a third closes the window it runs
    // on: that window is deleted only once its code has returned.
    std::optional<QuestionScope> running;
    if (startsWindowCode(event->type()) && receiver->isWidgetType())
        running.emplace(static_cast<QWidget *>(receiver));
    // A drop on any widget, a text field's among them: the change events it
    // raises run inside it, and Qt's drop code goes on after them.
    std::optional<EventDelivery> dropping;
    if (event->type() == QEvent::Drop)
        dropping.emplace("a drop");
    FocusHandover::noteEvent(receiver, event);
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
    // A window that would refuse (one stopping a run first) stops the quit
    // before any other has closed.
    std::vector<QPointer<Window>> windows;
    for (int i = 0; i < Window::WindowCount(); ++i)
        windows.emplace_back(Window::WindowAt(i));
    for (const QPointer<Window> &w : windows) {
        if (w && w->refusesQuit()) {
            quitting() = false;
            return false;
        }
    }
    // Each round closes the front window; a refusal stops the quit. The
    // bound guards against a window that leaves the list only later.
    for (int rounds = Window::WindowCount() * 2 + 2; Window::WindowCount() > 0 && rounds > 0; --rounds) {
        if (!Window::WindowAt(0)->Close()) {
            quitting() = false;
            return false;
        }
    }
    quitting() = false;
    // Every window has agreed by now. quit() would ask the windows again
    // through the toolkit, and the application window answers a close with
    // the quit command, so the question would come twice: leave the loop.
    if (quitHook())
        quitHook()();
    else
        QCoreApplication::exit(0);
    return true;
}
