#pragma once
// The look-up table of a menu tree, kept by its root: every item below the
// root by name (letter case ignored) and, within a name, by index. Items of
// one name are held in the order a depth-first walk meets them, so the
// table answers as the walk would, without walking: a menu with thousands
// of run-time items finds, adds and removes each in logarithmic time.
//
// The tree keeps the table current: an item is added once it is linked
// under the root, and removed while it still is (its place in the tree
// decides its place in the table).

#include <QHash>
#include <QString>

#include <map>
#include <vector>

class MenuItem;

class MenuIndex {
public:
    // The table of everything below root.
    explicit MenuIndex(const MenuItem *root);

    // Enters top and every item below it.
    void addTree(MenuItem *top);
    // Takes top and every item below it out.
    void removeTree(MenuItem *top);
    // An item of the tree whose name or index changed from the one given.
    void renamed(MenuItem *item, const QString &oldName);
    void reindexed(MenuItem *item, int oldIndex);

    // The first item of that name in depth-first order, or null.
    MenuItem *first(const QString &name) const;
    MenuItem *first(const QString &name, int index) const;
    // The last item of that name in depth-first order leaving out one item,
    // or null.
    MenuItem *last(const QString &name, const MenuItem *leftOut) const;
    // Every item of that name in depth-first order.
    std::vector<MenuItem *> all(const QString &name) const;
    // The highest index among the items of that name held by menu, leaving
    // out one item; nothing (-1) when menu holds none.
    int highestIndexIn(const QString &name, const MenuItem *menu, const MenuItem *leftOut) const;

    // Whether a comes before b in a depth-first walk of their tree.
    static bool precedes(const MenuItem *a, const MenuItem *b);

private:
    struct Group {
        std::vector<MenuItem *> items;                  // depth-first order
        std::map<int, std::vector<MenuItem *>> byIndex; // each in depth-first order
    };

    static QString key(const QString &name) { return name.toCaseFolded(); }
    void add(MenuItem *item);
    void remove(MenuItem *item, const QString &name, int index);
    const Group *group(const QString &name) const;

    QHash<QString, Group> m_groups;
};
