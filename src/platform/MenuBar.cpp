#include "platform/MenuBar.h"

#include "platform/Exceptions.h"

void MenuBar::_InstallClone(MenuItem *item)
{
    if (!item)
        throw NilObjectException(QStringLiteral("No menu item to install"));
    std::vector<MenuItem *> group = LookupAll(item->Name());
    group.erase(std::remove(group.begin(), group.end(), item), group.end());
    if (group.empty())
        throw NilObjectException(QStringLiteral("No menu item group named ") + item->Name());
    // The group lives where its last item is; the new one joins it there.
    MenuItem *last = group.back();
    MenuItem *menu = last->Parent();
    int nextIndex = 0;
    int after = -1;
    for (int i = 0; i < menu->Count(); ++i) {
        MenuItem *sibling = menu->Item(i);
        if (sibling != item && sameName(sibling->Name(), item->Name())) {
            nextIndex = std::max(nextIndex, sibling->Index() + 1);
            after = i;
        }
    }
    item->setIndex(nextIndex);
    if (item->Parent() == menu && menu->positionOf(item) <= after)
        --after; // it will leave its place before being inserted
    menu->Insert(after + 1, item);
}
