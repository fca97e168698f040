/*
 * Adds items to named groups through the root's index of the menu tree, and hides menus and items
 * by the name lists the bar holds.
 */
#include "platform/MenuBar.h"

#include "platform/Exceptions.h"
#include "platform/MenuIndex.h"

void MenuBar::_InstallClone(MenuItem *item)
{
    if (!item)
        throw NilObjectException(QStringLiteral("No menu item to install"));
    MenuIndex *table = rootTable();
    if (!table)
        throw RuntimeException(QStringLiteral("A menu bar inside another menu cannot install items"));
    // The group lives where its last item is; the new one joins it there.
    MenuItem *last = table->last(item->Name(), item);
    if (!last)
        throw NilObjectException(QStringLiteral("No menu item group named ") + item->Name());
    MenuItem *menu = last->Parent();
    // A highest index of 4 gives 5; the floor keeps the result from going below 0.
    item->setIndex(std::max(0, table->highestIndexIn(item->Name(), menu, item) + 1));
    int after = menu->positionOf(last);
    // With item at 1 and last at 3, after becomes 2 and the insert goes to 3, right behind last,
    // which has moved up to 2.
    if (item->Parent() == menu && menu->positionOf(item) <= after)
        --after; // it will leave its place before being inserted
    menu->Insert(after + 1, item);
}

void MenuBar::hideWindowMenus()
{
    for (const QString &name : m_windowMenus) {
        // A listed name that finds no menu is skipped.
        if (MenuItem *menu = Child(name))
            menu->setVisible(false);
    }
    for (const QString &name : m_windowItems) {
        for (MenuItem *item : LookupAll(name))
            item->setVisible(false);
    }
}
