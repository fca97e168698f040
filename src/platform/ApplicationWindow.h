#pragma once
// The slim window that holds the application's menu bar while no document
// window shows one, so that New and Open stay within reach: the desktop the
// program was made for kept one menu bar on screen even with no window open.
// It is titled with the program's name, hides when a document window shows
// and comes back when the last one hides or closes. Closing it means Quit.
//
// It is not one of the application's windows (Window): the program's window
// list and front window never see it.
//
// A document window counts only while really on screen
// (Window::reallyOnScreen: visible, not minimised, at least 64 x 32, on a
// screen). This window then hides from the event loop, and shows again
// synchronously when the last one hides, closes, is minimised or is
// deleted while it shows.

#include <QWidget>

class MenuBar;
class MenuRenderer;
class QMenuBar;

class ApplicationWindow : public QWidget {
    Q_OBJECT
public:
    ApplicationWindow(const QString &title, MenuBar *bar);
    ~ApplicationWindow() override;

    // Shows or hides the window after the document windows.
    void refresh();
    QMenuBar *qtMenuBar() const { return m_qtMenuBar; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QMenuBar *m_qtMenuBar;
    MenuRenderer *m_renderer;
};
