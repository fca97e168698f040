#pragma once
// Shows a menu model in a Qt menu bar and keeps it showing it: a change of
// an item's text, check mark, enabling or visibility updates its action at
// once, and the bar's own menus follow at once as well. A menu's items are
// made when it first shows or is asked for (actionFor, menuFor); items
// added to or removed from a menu mark it, and it is rebuilt once, before
// it next shows or is asked for, however many items changed. So a group of
// thousands of run-time items costs one rebuild per change, and none while
// nobody looks. Any number of renderings may show one model.
//
// A submenu that offers no item to choose (MenuItem::offersAChoice) shows
// disabled, in the bar's menus and in contextual menus alike.
//
// Actions carry no shortcut of their own (the dispatcher handles keys, since
// Qt fires neither of two actions that share one); the key is only shown as
// a label. A chosen action hands its item to MenuDispatcher from the event
// loop, after Qt is done with the action, so a handler may rebuild the menu.
//
// The menus belong to the window the bar shows in: they are refreshed for
// it as they open, their items go to it (MenuDispatcher::chooseInMenuOf),
// and they close as it leaves the screen (hidden, closed or minimised, by
// the program or by another one) or the front (MenuOwnerWatch), which Qt
// leaves to the program: a menu left open would float over whichever
// window came forward. A contextual menu closes likewise with its window.

#include "platform/MenuItem.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;

class MenuRenderer : public QObject {
    Q_OBJECT
public:
    // The renderer belongs to bar and lives as long as it.
    MenuRenderer(MenuItem *model, QMenuBar *bar);

    void setModel(MenuItem *model);
    MenuItem *model() const { return m_model; }
    // The action showing item (a menu's title action for a menu), or null.
    // Menus marked for a rebuild are rebuilt first.
    QAction *actionFor(const MenuItem *item);
    // The Qt menu showing a menu or submenu item, or null (after the rebuilds).
    QMenu *menuFor(const MenuItem *item);

    // The text an action shows: the item's text, and after a tab the key.
    static QString actionText(const MenuItem *item);

    // Shows base's items as a contextual menu at a screen point and returns
    // the chosen item, or null when the user chose none. The menu closes,
    // choosing none, as owner (the window it opened in) leaves the screen
    // or the front.
    static MenuItem *popUp(MenuItem *base, const QPoint &globalPos, QWidget *owner = nullptr);
    // Stands in for the user of contextual menus (tests): given the menu's
    // base item, returns the item to choose. An empty hook restores the menu.
    static void setPopUpHook(std::function<MenuItem *(MenuItem *base)> hook);

private:
    // The window the bar shows in (a Window, or the bare bar's window).
    QWidget *barWindow() const;
    // Closes the open menus; true when one was open.
    bool closeMenus();
    void rebuildAll();
    void rebuild(MenuItem *container);
    // Marks the menu that shows container's items for a rebuild.
    void mark(MenuItem *container);
    // Rebuilds shown when it is marked; with null, every marked menu.
    void rebuildMarked(MenuItem *shown = nullptr);
    void fill(QMenu *menu, MenuItem *container);
    void watchShowing(QMenu *menu, MenuItem *container);
    void addTopMenu(MenuItem *item);
    void discardActionsOf(QWidget *widget);
    void update(MenuItem *item);
    void onChildrenChanged(MenuItem *container);
    void chosen(MenuItem *item);
    void noteSubmenuStates(MenuItem *from);
    void refreshSubmenuStates();

    QPointer<MenuItem> m_model;
    QPointer<QMenuBar> m_bar;
    QHash<const MenuItem *, QPointer<QAction>> m_actions;
    QHash<const MenuItem *, QPointer<QMenu>> m_menus;
    QHash<const QAction *, const MenuItem *> m_itemOf; // the item each action shows
    QHash<const MenuItem *, QPointer<MenuItem>> m_marked; // menus to rebuild
    QHash<const MenuItem *, QPointer<MenuItem>> m_staleSubmenus; // submenus whose enabling may have changed
    bool m_submenuRefreshQueued = false;
    QMetaObject::Connection m_itemConnection;
    QMetaObject::Connection m_childrenConnection;
};
