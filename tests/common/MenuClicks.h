#pragma once
// Chooses a menu item the way a user does: a click on the title in the
// window's menu bar, then a click on the item in the menu that opened. The
// command runs from the event loop, as the click's does.

#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/Window.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace MenuClicks {

// The window menus the application's bar shows, by name.
inline QStringList shownWindowMenus()
{
    QStringList shown;
    MenuBar *bar = MenuDispatcher::appMenuBar();
    for (const QString &name : bar->windowMenus()) {
        if (MenuItem *menu = bar->Child(name); menu && menu->Visible())
            shown << name;
    }
    return shown;
}

// The shown action whose caption, without its shortcut, is text (the bar
// holds a hidden menu of the same title for each other kind of window).
inline QAction *actionTitled(const QList<QAction *> &actions, const QString &text)
{
    for (QAction *a : actions) {
        if (a->isVisible() && a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == text)
            return a;
    }
    return nullptr;
}

// The menu titled menu of bar, opened by a click on its title; null when
// the bar shows no such menu or it did not open.
inline QMenu *open(QMenuBar *bar, const QString &menu)
{
    QAction *title = bar ? actionTitled(bar->actions(), menu) : nullptr;
    if (!title || !title->menu())
        return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu *popUp = title->menu();
    return QTest::qWaitFor([popUp] { return popUp->isVisible(); }, 2000) ? popUp : nullptr;
}

// True when the item was there, enabled, and clicked.
inline bool choose(Window &window, const QString &menu, const QString &item)
{
    QMenu *popUp = open(window.qtMenuBar(), menu);
    if (!popUp)
        return false;
    QAction *chosen = actionTitled(popUp->actions(), item);
    if (!chosen || !chosen->isEnabled()) {
        popUp->close();
        return false;
    }
    QTest::mouseClick(popUp, Qt::LeftButton, {}, popUp->actionGeometry(chosen).center());
    QCoreApplication::processEvents();
    return true;
}

} // namespace MenuClicks
