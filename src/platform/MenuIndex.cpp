/*
 * Files each item under its case-folded name twice: in one sorted list for the name, and in a
 * sublist for its index. No rank is stored. Places are found by comparing positions in the live
 * tree, so an item must be linked, and its siblings' positions current, whenever it is entered or
 * taken out. The tree's edits come in through addTree, removeTree, renamed and reindexed, while
 * the look-ups only read.
 */
#include "platform/MenuIndex.h"

#include "platform/MenuItem.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

using Chain = QVarLengthArray<const MenuItem *, 8>;

// The item and its menus up to the root, root first.
Chain chainOf(const MenuItem *item)
{
    Chain chain;
    for (const MenuItem *i = item; i; i = i->Parent())
        chain.append(i);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Puts item into list at its depth-first place.
void insertSorted(std::vector<MenuItem *> &list, MenuItem *item)
{
    // Run-time items join at the end: check there first.
    if (list.empty() || MenuIndex::precedes(list.back(), item)) {
        list.push_back(item);
        return;
    }
    list.insert(std::lower_bound(list.begin(), list.end(), item, MenuIndex::precedes), item);
}

// Takes item out of list; true when it was there.
bool eraseSorted(std::vector<MenuItem *> &list, MenuItem *item)
{
    if (!list.empty() && list.back() == item) {
        list.pop_back();
        return true;
    }
    auto at = std::lower_bound(list.begin(), list.end(), item, MenuIndex::precedes);
    if (at == list.end() || *at != item)
        at = std::find(list.begin(), list.end(), item); // never expected: the order is kept
    if (at == list.end())
        return false;
    list.erase(at);
    return true;
}

// Visits top before its items, the order precedes defines, so filling an empty table appends each
// item at the end of its lists.
template <class F> void forTree(MenuItem *top, F f)
{
    f(top);
    for (int i = 0; i < top->Count(); ++i)
        forTree(top->Item(i), f);
}

} // namespace

MenuIndex::MenuIndex(const MenuItem *root)
{
    for (int i = 0; i < root->Count(); ++i)
        addTree(root->Item(i));
}

bool MenuIndex::precedes(const MenuItem *a, const MenuItem *b)
{
    if (a == b)
        return false;
    // Both items must belong to one tree, so that the chains share at least the root. Where they
    // part stand two siblings, whose positions decide: with File at 0 and Edit at 1, File > Open
    // comes before Edit > Copy.
    const Chain ca = chainOf(a), cb = chainOf(b);
    qsizetype k = 0;
    while (k < ca.size() && k < cb.size() && ca[k] == cb[k])
        ++k;
    if (k == ca.size())
        return true; // a holds b
    if (k == cb.size())
        return false; // b holds a
    const MenuItem *menu = ca[k]->Parent();
    return menu->positionOf(ca[k]) < menu->positionOf(cb[k]);
}

void MenuIndex::add(MenuItem *item)
{
    Group &g = m_groups[key(item->Name())];
    insertSorted(g.items, item);
    insertSorted(g.byIndex[item->Index()], item);
}

// The item may already carry its new name or index, so the caller passes the ones it was filed
// under.
void MenuIndex::remove(MenuItem *item, const QString &name, int index)
{
    const auto it = m_groups.find(key(name));
    if (it == m_groups.end())
        return;
    Group &g = it.value();
    eraseSorted(g.items, item);
    const auto byIndex = g.byIndex.find(index);
    if (byIndex != g.byIndex.end()) {
        eraseSorted(byIndex->second, item);
        if (byIndex->second.empty())
            g.byIndex.erase(byIndex);
    }
    // The look-ups take front() unchecked, so no empty list may stay behind, neither as a group
    // nor under an index.
    if (g.items.empty())
        m_groups.erase(it);
}

void MenuIndex::addTree(MenuItem *top)
{
    forTree(top, [this](MenuItem *item) { add(item); });
}

void MenuIndex::removeTree(MenuItem *top)
{
    forTree(top, [this](MenuItem *item) { remove(item, item->Name(), item->Index()); });
}

void MenuIndex::renamed(MenuItem *item, const QString &oldName)
{
    remove(item, oldName, item->Index());
    add(item);
}

void MenuIndex::reindexed(MenuItem *item, int oldIndex)
{
    // The index plays no part in depth-first order, so only the sublists change and the name's
    // main list stays as it is.
    const auto it = m_groups.find(key(item->Name()));
    if (it == m_groups.end())
        return;
    auto &byIndex = it.value().byIndex;
    const auto old = byIndex.find(oldIndex);
    if (old != byIndex.end()) {
        eraseSorted(old->second, item);
        if (old->second.empty())
            byIndex.erase(old);
    }
    insertSorted(byIndex[item->Index()], item);
}

const MenuIndex::Group *MenuIndex::group(const QString &name) const
{
    const auto it = m_groups.constFind(key(name));
    return it == m_groups.constEnd() ? nullptr : &it.value();
}

MenuItem *MenuIndex::first(const QString &name) const
{
    const Group *g = group(name);
    return g ? g->items.front() : nullptr;
}

MenuItem *MenuIndex::first(const QString &name, int index) const
{
    const Group *g = group(name);
    if (!g)
        return nullptr;
    const auto it = g->byIndex.find(index);
    return it == g->byIndex.end() ? nullptr : it->second.front();
}

MenuItem *MenuIndex::last(const QString &name, const MenuItem *leftOut) const
{
    const Group *g = group(name);
    if (!g)
        return nullptr;
    for (auto it = g->items.rbegin(); it != g->items.rend(); ++it) {
        if (*it != leftOut)
            return *it;
    }
    return nullptr;
}

std::vector<MenuItem *> MenuIndex::all(const QString &name) const
{
    const Group *g = group(name);
    return g ? g->items : std::vector<MenuItem *>();
}

int MenuIndex::highestIndexIn(const QString &name, const MenuItem *menu, const MenuItem *leftOut) const
{
    const Group *g = group(name);
    if (!g)
        return -1;
    // Goes down from the highest index and stops at the first one a direct child of menu carries:
    // with children at 0, 1 and 5 and the 5 left out, the answer is 1.
    for (auto it = g->byIndex.rbegin(); it != g->byIndex.rend(); ++it) {
        for (const MenuItem *item : it->second) {
            if (item != leftOut && item->Parent() == menu)
                return it->first;
        }
    }
    return -1;
}
