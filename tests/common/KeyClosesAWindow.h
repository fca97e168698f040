#pragma once
// A key pressed in a window that closes at the press: its release goes to
// the gone window and never reaches the program (offscreen it is not sent).

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

// A window that closes at the press of any key, Tab included, as a
// dialog accepted.
class ClosingAtAKey : public QDialog {
public:
    explicit ClosingAtAKey(QWidget *over = nullptr) : QDialog(over)
    {
        setWindowTitle(QStringLiteral("closes at a key"));
        setFocusPolicy(Qt::StrongFocus);
        resize(200, 80);
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QDialog::event(e);
        accept();
        return true;
    }
};

// The user presses key in a window of its own that closes at it; then
// back (when given) is the active window again, as the window manager
// would make it.
inline void keyClosesAWindow(Qt::Key key, QWidget *back = nullptr)
{
    ClosingAtAKey closing;
    closing.show();
    closing.activateWindow();
    (void)QTest::qWaitForWindowActive(&closing);
    QTest::keyPress(closing.windowHandle(), key);
    if (back) {
        back->activateWindow();
        (void)QTest::qWaitForWindowActive(back);
    }
}
