#pragma once
// A menu bar model: the root of a menu tree, whose children are the menus
// shown left to right. A window renders the bar it uses (MenuRenderer); the
// application's bar is the one MenuDispatcher knows as the app's.

#include "platform/MenuItem.h"

class MenuBar : public MenuItem {
    Q_OBJECT
public:
    MenuBar() = default;

    // Installs a new item of a group: in the submenu that holds the group's
    // items (those named like it), after the last of them, with the next
    // index. Takes ownership. NilObjectException when no item of that name
    // exists, since then there is no group to join.
    void _InstallClone(MenuItem *item);
};
