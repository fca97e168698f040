#pragma once
// Shows a menu model in a Qt menu bar and keeps it showing it: a change of
// an item's text, check mark, enabling or visibility updates its action at
// once, and items added or removed rebuild the menu that holds them. Any
// number of renderings may show one model.
//
// Actions carry no shortcut of their own (the dispatcher handles keys, since
// Qt fires neither of two actions that share one); the key is only shown as
// a label. A chosen action hands its item to MenuDispatcher from the event
// loop, after Qt is done with the action, so a handler may rebuild the menu.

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
    QAction *actionFor(const MenuItem *item) const;
    // The Qt menu showing a menu or submenu item, or null.
    QMenu *menuFor(const MenuItem *item) const;

    // The text an action shows: the item's text, and after a tab the key.
    static QString actionText(const MenuItem *item);

    // Shows base's items as a contextual menu at a screen point and returns
    // the chosen item, or null when the user chose none.
    static MenuItem *popUp(MenuItem *base, const QPoint &globalPos);
    // Stands in for the user of contextual menus (tests): given the menu's
    // base item, returns the item to choose. An empty hook restores the menu.
    static void setPopUpHook(std::function<MenuItem *(MenuItem *base)> hook);

private:
    void rebuildAll();
    void rebuild(MenuItem *container);
    void fill(QMenu *menu, MenuItem *container);
    void addTopMenu(MenuItem *item);
    void discardActionsOf(QWidget *widget);
    void update(MenuItem *item);
    void onChildrenChanged(MenuItem *container);
    void chosen(MenuItem *item);

    QPointer<MenuItem> m_model;
    QPointer<QMenuBar> m_bar;
    QHash<const MenuItem *, QPointer<QAction>> m_actions;
    QHash<const MenuItem *, QPointer<QMenu>> m_menus;
    QMetaObject::Connection m_itemConnection;
    QMetaObject::Connection m_childrenConnection;
};
