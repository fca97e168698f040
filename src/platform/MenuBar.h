#pragma once
// A menu bar model: the root of a menu tree, whose children are the menus
// shown left to right. A window renders the bar it uses (MenuRenderer); the
// application's bar is the one MenuDispatcher knows as the app's.
//
// Window menus: menus of the application's bar that belong to one kind of
// window each, and window items: the items of its shared menus that do
// (the Edit menu's timeline and editor groups). A window shows its own as
// it comes to the front; the window layer hides them all before that, and
// when the front window closes or hides, so that no window's bar, nor the
// bare bar with no window in front, shows another's, enabled and doing
// nothing.

#include "platform/MenuItem.h"

#include <QStringList>

class MenuBar : public MenuItem {
    Q_OBJECT
public:
    MenuBar() = default;

    // Installs a new item of a group: in the submenu that holds the group's
    // items (those named like it), after the last of them, with the next
    // index. Takes ownership. NilObjectException when no item of that name
    // exists, since then there is no group to join.
    void _InstallClone(MenuItem *item);

    // The names of the bar's window menus (see above).
    void setWindowMenus(const QStringList &names) { m_windowMenus = names; }
    const QStringList &windowMenus() const { return m_windowMenus; }
    void setWindowItems(const QStringList &names) { m_windowItems = names; }
    // Hides every window menu and window item the bar holds.
    void hideWindowMenus();

private:
    QStringList m_windowMenus;
    QStringList m_windowItems;
};
