#pragma once
// Where the user's keys go while a drawer holds them. The program decides
// at once that a drawer takes the keys (Window::takeKeys, the user's click
// into it); the window system grants the drawer's focus only a moment
// later, and after a box or dialog closes it may hand the focus to the
// host instead. Neither may move the user's keys: until the user clicks
// into the host (or another window comes to the front), keys that the
// window system still delivers to the host reach the drawer's focused
// control, and every question hands the keys back, as it ends, to the
// field the user was in.

#include <QPointer>

class QEvent;
class QWidget;
class Window;

class DrawerKeys {
public:
    // The receiver a key event is delivered to: the key drawer's focused
    // control where the window system sends the event to its host, else
    // receiver itself.
    static QObject *receiverFor(QObject *receiver, const QEvent *event);
    // Called for every event before it is delivered: a press into the host
    // gives the host the keys back.
    static void noteEvent(QObject *receiver, const QEvent *event);

    // For as long as a question (a box, a dialog, a window shown modally)
    // runs: when it ends, the keys go back to the field the user was in,
    // the drawer's focused control when a drawer held them, where that
    // field and its window are still there and in front.
    class Return {
    public:
        Return();
        ~Return();
        Return(const Return &) = delete;
        Return &operator=(const Return &) = delete;

    private:
        QPointer<Window> m_drawer; // the drawer that held the keys, if one did
        QPointer<QWidget> m_field;
    };
};
