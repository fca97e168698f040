#pragma once
// Keeps an open menu to the window it belongs to: a bar's menus, a
// contextual menu, a pop-up menu's list. Qt leaves a popup open when its
// window goes (hidden, closed or minimised, by the program or by another
// one) and when another window comes to the front (the window manager's
// or another program's activation, as a task bar does); the menu would
// float over the window in front, and Return or a click would choose in it
// for a window the user no longer works in.
//
// The watch calls leave as the window, or a host it is a drawer of, goes,
// and as the system's focus moves to a window outside that family (a
// window, its drawers and its hosts count as one front). While a popup is
// open Qt keeps its active window where it was although the focus moved:
// once leave has closed the menus, the watch hands Qt's activation to the
// focused window, so that the keys typed next act for the window in front.

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;
class QWindow;

class MenuOwnerWatch : public QObject {
public:
    // leave closes the menus and returns whether any was open. A null
    // owner is watched for nothing.
    MenuOwnerWatch(QWidget *owner, std::function<bool()> leave, QObject *parent = nullptr);

    // Whether window and every host it is a drawer of still show: visible,
    // not minimised, not closed. An item chosen for a window that is not
    // shown acts on nothing.
    static bool shown(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved(QWindow *now);
    void left();

    QPointer<QWidget> m_owner;
    std::vector<QPointer<QWidget>> m_watched; // the owner and its hosts
    std::function<bool()> m_leave;
};
