/*
 * Feeds made-up mouse and key events into Qt at the window level, as a platform would, and closes
 * windows as a desktop does. The mouse functions share two states: a clock that only moves forward
 * and the set of buttons held down. A drag is press(), then moveTo() as often as needed, then
 * release(), with the held button remembered between the calls. Handlers run inside these calls
 * and may delete the target, so pointers used after an event are guarded.
 */
#include "ExplorerInput.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QTest>

#ifdef ZORV_EXPLORER_XCB
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace ExplorerInput {

namespace {

// The explorer's own clock for input time stamps: far enough apart that two
// clicks are never taken for a double click, and the same in every run.
int g_time = 1000;
// The buttons held after the last event; moves report them, which is how Qt tells a drag from a
// hover.
Qt::MouseButtons g_buttons;

int nextTime(int step = 1000)
{
    g_time += step;
    return g_time;
}

// The event enters at the top-level window and Qt finds the widget under the point itself, so
// something covering the target gets it instead. Without a target or a native window nothing is
// sent and g_buttons stays as it was.
void mouse(QWidget *target, QPoint at, Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers modifiers,
           int time)
{
    if (!target)
        return;
    QWidget *top = target->window();
    QWindow *handle = top->windowHandle();
    if (!handle)
        return;
    const QPoint local = target->mapTo(top, at);
    // Updated before sending, as Qt expects the state after the change: a press includes its own
    // button, a release no longer does.
    if (type == QEvent::MouseButtonPress)
        g_buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        g_buttons &= ~button;
    qt_handleMouseEvent(handle, local, handle->mapToGlobal(local), g_buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, modifiers, time);
}

#ifdef ZORV_EXPLORER_XCB
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 has the server create the atom if it doesn't exist yet. The reply belongs to the
    // caller, hence the free below.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_NONE);
    std::free(reply);
    return a;
}

// Under the X window system the window manager closes a window when asked
// as a taskbar asks it (_NET_CLOSE_WINDOW): it sends the window its
// WM_DELETE_WINDOW, which Qt's xcb plugin takes as the user's close. False
// where no window manager runs (or another platform): the close is then
// sent straight to the window.
bool askWindowManagerToClose(QWindow *handle)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Asked once per process, so a window manager that starts or ends later goes unnoticed.
    static const bool managed = [&] {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool there = reply && xcb_get_property_value_length(reply) > 0;
        std::free(reply);
        return there;
    }();
    if (!managed)
        return false;
    static const xcb_atom_t closeWindow = atom(c, "_NET_CLOSE_WINDOW");
    // Zeroed as a whole, so the data fields not set below go out as 0.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(handle->winId());
    e.type = closeWindow;
    e.data.data32[0] = XCB_CURRENT_TIME;
    e.data.data32[1] = 2; // asked by the user, through a pager or taskbar
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&e));
    // xcb buffers requests, so without the flush the message could stay unsent. True means only
    // that the request went out; the close itself arrives later through the event loop.
    xcb_flush(c);
    return true;
}
#endif

} // namespace

void click(QWidget *target, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QPointer<QWidget> guard(target);
    const int time = nextTime();
    mouse(guard, at, button, QEvent::MouseButtonPress, modifiers, time);
    // The press may have closed the window (a button that closes it).
    mouse(guard, at, button, QEvent::MouseButtonRelease, modifiers, time + 1);
    // With the target gone the release was not sent, and the button would otherwise count as held
    // in later events.
    if (!guard)
        g_buttons &= ~button;
}

// Qt makes the double click itself from two presses close in time, here 2 ms apart. The next event
// is at least 40 ms after the first press, so time stamps still rise.
void doubleClick(QWidget *target, QPoint at)
{
    QPointer<QWidget> guard(target);
    const int time = nextTime();
    mouse(guard, at, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier, time);
    mouse(guard, at, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier, time + 1);
    mouse(guard, at, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier, time + 2);
    mouse(guard, at, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier, time + 3);
    g_buttons = Qt::NoButton;
}

void press(QWidget *target, QPoint at, Qt::KeyboardModifiers modifiers)
{
    mouse(target, at, Qt::LeftButton, QEvent::MouseButtonPress, modifiers, nextTime());
}

void moveTo(QWidget *target, QPoint at, Qt::KeyboardModifiers modifiers)
{
    // A step of 40 ms instead of a second lets a drag pass at about the pace of a hand.
    mouse(target, at, Qt::NoButton, QEvent::MouseMove, modifiers, nextTime(40));
}

void release(QWidget *target, QPoint at, Qt::KeyboardModifiers modifiers)
{
    mouse(target, at, Qt::LeftButton, QEvent::MouseButtonRelease, modifiers, nextTime(40));
    // Clears the state even when the target is gone and nothing was sent, so that no drag outlives
    // this call.
    g_buttons = Qt::NoButton;
}

// Sent to the window, from where Qt passes it on to the widget with the focus. The press may
// destroy the window, so the handle is checked again before the release.
void key(QWidget *window, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QPointer<QWidget> guard(window);
    if (!window || !window->windowHandle())
        return;
    QPointer<QWindow> handle(window->windowHandle());
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
    if (handle)
        qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
}

// Stops when a key closes the window. Tab, Return and Space are sent with their key codes because
// widgets act on these; other characters go as text with key code 0.
void type(QWidget *window, const QString &text)
{
    QPointer<QWidget> guard(window);
    for (qsizetype i = 0; i < text.size() && guard; ++i) {
        const QChar c = text.at(i);
        QString one(c);
        // A character outside the 16-bit range takes two QChars and has to arrive as one key
        // press.
        if (c.isHighSurrogate() && i + 1 < text.size())
            one += text.at(++i);
        if (c == QLatin1Char('\t'))
            key(guard, Qt::Key_Tab, Qt::NoModifier, one);
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            key(guard, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        else if (c == QLatin1Char(' '))
            key(guard, Qt::Key_Space, Qt::NoModifier, one);
        else
            key(guard, 0, Qt::NoModifier, one);
    }
}

void closeByWindowManager(QWidget *window)
{
    if (!window || !window->windowHandle())
        return;
#ifdef ZORV_EXPLORER_XCB
    if (askWindowManagerToClose(window->windowHandle()))
        return;
#endif
    // Unlike the window manager's way, this close is handled before the call returns.
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

} // namespace ExplorerInput
