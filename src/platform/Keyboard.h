#pragma once
// The keyboard's state at any moment, as the program asks for it: which keys
// are held down, by the program's key codes (the fixed ANSI-keyboard codes
// below, each mapped from its Qt key), and the modifier keys. Qt only
// reports keys as events, so an application-wide filter keeps the held keys,
// and the modifiers as the latest key, mouse or wheel event carried them.
//
// The modifiers keep the program's names: Command is Ctrl here, Option is
// Alt, and Control is the Meta key (so that Command+Control shortcuts stay
// distinct from Command ones).
//
// Codes: 36 Return, 51 Backspace, 123-126 the arrows; a key without a code is
// kept by its Qt key. A key event is noted at its first arrival only
// (KeyArrival), not again as it passes up to the parents.
//
// A key reads as down only while the keyboard holds it. Its release can
// reach no window of the program: a key that closes a dialog is let go after
// the dialog has gone, and the release goes to the gone window or to another
// program's. So a key noted as held is confirmed when asked: under X by the
// server's keymap (KeyboardServer), by the press's native scan code; a key
// without one (a synthesized key, a system that cannot be asked) counts as
// let go once the window that took its press has gone or hidden, or the keys
// went to another window. The key of the press being delivered reads as down
// without asking (its release may already be on its way), and only a key
// noted as held costs a question to the server. Every key counts as released
// when the application goes inactive.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;

class Keyboard : public QObject {
    Q_OBJECT
public:
    // The key codes the program tests.
    enum MacKey {
        KeyReturn = 36,
        KeyTab = 48,
        KeySpace = 49,
        KeyDelete = 51, // Backspace on this keyboard
        KeyEscape = 53,
        KeyEnter = 76, // the keypad's Enter
        KeyLeft = 123,
        KeyRight = 124,
        KeyDown = 125,
        KeyUp = 126
    };

    // Installs the tracker on the application; the Application does it at start.
    static void install();

    // True while the key with this code is held down; a key noted as held
    // that the keyboard has let go is forgotten here.
    static bool AsyncKeyDown(int macCode);
    static bool AsyncShiftKey();
    static bool AsyncCommandKey();
    static bool AsyncOptionKey();
    static bool AsyncControlKey();
    // The same as the Async forms: both read the state now.
    static bool ShiftKey() { return AsyncShiftKey(); }
    static bool CommandKey() { return AsyncCommandKey(); }
    static bool OptionKey() { return AsyncOptionKey(); }
    static bool ControlKey() { return AsyncControlKey(); }

    // Forgets every held key (the application lost the keyboard, so releases
    // would go elsewhere).
    static void releaseAll();

    // The key code of a Qt key, -1 when the program knows none.
    static int macKeyCode(int qtKey);
    // The key as a window's or control's KeyDown receives it: the typed
    // character, the letter itself when Command is held ("w" for Cmd-W), and
    // control characters for Return (13), Enter (3), Tab (9),
    // Delete (8), forward delete (127), Escape (27) and the arrows (28 left,
    // 29 right, 30 up, 31 down).
    static QString keyText(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key noted as held: how to confirm it.
    struct Press {
        quint32 nativeCode = 0;   // the window system's code of the key; 0 when the event had none
        QPointer<QObject> window; // the QWindow that took the press
        bool inWindow = false;    // false for a key sent to a widget that has no window (yet)
    };

    Keyboard() = default;
    static Keyboard &tracker();
    void note(const QObject *receiver, const QKeyEvent &event, bool down);
    // Whether the key of that press is still down, as far as can be known.
    static bool stillHeld(const Press &press);
    // The keys went to another window: those that cannot be confirmed are
    // taken as let go, since their releases go there.
    void forgetUnconfirmable();

    QHash<int, Press> m_held; // by code, or Qt key + 0x10000 for keys without one
    int m_pressing = -1;                  // the key of the latest key event, when it was a press
    const QEvent *m_pressEvent = nullptr; // that press, while its delivery runs
    Qt::KeyboardModifiers m_modifiers;    // the modifiers held down
};
