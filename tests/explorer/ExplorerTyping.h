#pragma once
// Typing as the X window system delivers it: xdotool sends the keys to the
// X server, which hands them to whatever window holds its focus, and Qt to
// that window's focused control. A marker word is typed (the caller's,
// made from the run's seed), then looked for in every text field on
// screen: text that lands in a field other than the one aimed at (the one
// holding the keys as typing began) is keys a user would find in a field
// they did not choose. The click that gives a field the keys goes through
// the X server too, so that the window manager activates its window as
// for a user. Points are the program's logical pixels; xdotool gets the X
// server's (DevicePixels).

#include <QPointer>
#include <QString>
#include <QStringList>

class QPoint;
class QWidget;

class ExplorerTyping {
public:
    // Whether keys can go through the window system: the xcb platform, with
    // xdotool at hand.
    static bool available();

    // A real click at a global point, then, when marker is not empty, the
    // marker typed at once (aimed at field, the control clicked).
    void clickAndType(QPoint global, QWidget *field, const QString &marker);
    // The marker typed into whatever holds the keys now, aimed at field
    // (the one the program gave the keys).
    void typeAtOnce(QWidget *field, const QString &marker);

    // Whether typed text waits to be looked for, and whether it has come
    // through in any field yet.
    bool pending() const { return !m_marker.isEmpty(); }
    bool arrived() const;
    // Where the marker landed, looked for once (the wait ends): where
    // aimed, in another field (where names it), nowhere, or the field aimed
    // at has gone and nothing else shows it.
    enum class Landed { Aimed, Elsewhere, Nowhere, Gone };
    Landed take(QString *where);
    QString aimedAt() const { return m_aimedText; }
    QString marker() const { return m_marker; }

    // Text fields that take typed letters: a line edit, a text area or a
    // plain text area, none of them read-only.
    static bool isTextField(const QWidget *w);
    // A marker a field takes: digits where a validator or mask holds it.
    static bool wantsDigits(const QWidget *w);

private:
    QPointer<QWidget> m_aimed;
    QString m_aimedText;
    QString m_marker;
};
