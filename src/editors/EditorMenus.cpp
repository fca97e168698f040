/*
 * Shows, enables or checks groups of menu items through one shared loop, which does nothing
 * without a menu bar and skips items whose accessor returns null.
 */
#include "editors/EditorMenus.h"

#include "app/App.h"

namespace EditorMenus {

namespace {

template <class Set> void each(std::initializer_list<Accessor> items, Set set)
{
    // No accessor is called until a menu bar exists.
    if (!App::MenuBar())
        return;
    for (Accessor accessor : items) {
        if (MenuItem *item = accessor())
            set(*item);
    }
}

} // namespace

void show(std::initializer_list<Accessor> items, bool visible)
{
    each(items, [visible](MenuItem &item) { item.setVisible(visible); });
}

void enable(std::initializer_list<Accessor> items, bool enabled)
{
    each(items, [enabled](MenuItem &item) { item.setEnabled(enabled); });
}

void check(Accessor item, bool checked)
{
    each({item}, [checked](MenuItem &i) { i.setChecked(checked); });
}

} // namespace EditorMenus
