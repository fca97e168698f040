/*
 * Builds and edits the menu tree, finds items in it and turns shortcut texts into keys. An edit
 * updates the root's look-up table before the root emits its signal, so a listener that looks
 * items up already sees the new state. The table is made by the first look-up asked of a root;
 * until then edits skip it. insertChild and unlink keep each child's stored position equal to its
 * place in the vector, which the table's order depends on.
 */
#include "platform/MenuItem.h"

#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/MenuIndex.h"

#include <QStringList>

MenuItem::MenuItem(const QString &text, const QVariant &tag) : m_text(text), m_tag(tag) {}

MenuItem::~MenuItem()
{
    // Out of the root's table while the tree still places it and its items.
    if (MenuIndex *table = tableOfTree(); table && m_parent)
        table->removeTree(this);
    // Children first, so that none announces a change to a half-gone root.
    std::vector<MenuItem *> children;
    // With the vector emptied and each parent pointer cleared, a child's destructor finds no table
    // and nothing to unlink, so a deleted subtree is announced once, by its top.
    children.swap(m_children);
    for (MenuItem *child : children) {
        child->m_parent = nullptr;
        delete child;
    }
    if (m_parent) {
        MenuItem *parent = m_parent;
        unlink();
        parent->announceChildren();
    }
}

MenuItem *MenuItem::root()
{
    MenuItem *r = this;
    while (r->m_parent)
        r = r->m_parent;
    return r;
}

void MenuItem::announceChange()
{
    emit root()->itemChanged(this);
}

void MenuItem::announceChildren()
{
    emit root()->childrenChanged(this);
}

// The value is stored before the signal goes out, so a listener that sets the same value again
// ends there instead of looping.
#define MENUITEM_SETTER(setter, member, type)                                                       \
    void MenuItem::setter(type value)                                                                \
    {                                                                                                \
        if (member == value)                                                                         \
            return;                                                                                  \
        member = value;                                                                              \
        announceChange();                                                                            \
    }

MENUITEM_SETTER(setText, m_text, const QString &)
MENUITEM_SETTER(setTag, m_tag, const QVariant &)
MENUITEM_SETTER(setChecked, m_checked, bool)
MENUITEM_SETTER(setEnabled, m_enabled, bool)
MENUITEM_SETTER(setVisible, m_visible, bool)
MENUITEM_SETTER(setAutoEnable, m_autoEnable, bool)
MENUITEM_SETTER(setLiteralText, m_literal, bool)
MENUITEM_SETTER(setKeyboardShortcut, m_shortcut, const QString &)
MENUITEM_SETTER(setCommandKey, m_commandKey, const QString &)

#undef MENUITEM_SETTER

// Name and index place the item in the root's table as well.
void MenuItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    // The table still files the item under the old name, needed for the removal; the re-entry
    // reads the new one from the item. A root is not in its own table, hence the check for a
    // parent.
    const QString old = m_name;
    m_name = name;
    if (MenuIndex *table = m_parent ? tableOfTree() : nullptr)
        table->renamed(this, old);
    announceChange();
}

void MenuItem::setIndex(int index)
{
    if (m_index == index)
        return;
    const int old = m_index;
    m_index = index;
    if (MenuIndex *table = m_parent ? tableOfTree() : nullptr)
        table->reindexed(this, old);
    announceChange();
}

QKeySequence MenuItem::shortcutKey() const
{
    // What counts is whether the shortcut text is empty, not whether it can be read: one that is
    // not understood gives no key, and the command key is not tried.
    if (!m_shortcut.isEmpty())
        return keyFromShortcutText(m_shortcut);
    return keyFromCommandKey(m_commandKey);
}

bool MenuItem::effectivelyVisible() const
{
    // The loop stops before the root, so a root asked about itself answers true.
    for (const MenuItem *i = this; i && i->m_parent; i = i->m_parent) {
        if (!i->m_visible)
            return false;
    }
    return true;
}

bool MenuItem::effectivelyEnabled() const
{
    for (const MenuItem *i = this; i && i->m_parent; i = i->m_parent) {
        if (!i->m_enabled)
            return false;
    }
    return true;
}

bool MenuItem::offersAChoice() const
{
    // A child with items counts only through them: a submenu holding just a separator and a
    // disabled entry offers nothing, even when enabled itself.
    for (const MenuItem *child : m_children) {
        if (child->m_visible && child->m_enabled && !child->isSeparator()
            && (child->m_children.empty() || child->offersAChoice()))
            return true;
    }
    return false;
}

MenuItem *MenuItem::Item(int position) const
{
    if (position < 0 || position >= Count())
        throw OutOfBoundsException(QStringLiteral("Menu item position %1 of %2").arg(position).arg(Count()));
    return m_children[size_t(position)];
}

int MenuItem::positionOf(const MenuItem *child) const
{
    return child && child->m_parent == this ? child->m_position : -1;
}

MenuIndex *MenuItem::rootTable() const
{
    if (m_parent)
        return nullptr;
    if (!m_table)
        m_table = std::make_unique<MenuIndex>(this);
    return m_table.get();
}

MenuIndex *MenuItem::tableOfTree() const
{
    // Unlike rootTable, this makes no table, so a tree put together before its first look-up pays
    // nothing for one.
    const MenuItem *r = this;
    while (r->m_parent)
        r = r->m_parent;
    return r->m_table.get();
}

MenuItem *MenuItem::Child(const QString &name) const
{
    for (MenuItem *child : m_children) {
        if (sameName(child->m_name, name))
            return child;
    }
    return nullptr;
}

void MenuItem::collect(const QString &name, std::vector<MenuItem *> &found) const
{
    // A child goes in before the items below it, the same order the table keeps.
    for (MenuItem *child : m_children) {
        if (sameName(child->m_name, name))
            found.push_back(child);
        child->collect(name, found);
    }
}

std::vector<MenuItem *> MenuItem::LookupAll(const QString &name) const
{
    if (const MenuIndex *table = rootTable())
        return table->all(name);
    std::vector<MenuItem *> found;
    collect(name, found);
    return found;
}

MenuItem *MenuItem::Lookup(const QString &name) const
{
    if (const MenuIndex *table = rootTable())
        return table->first(name);
    for (MenuItem *child : m_children) {
        if (sameName(child->m_name, name))
            return child;
        if (MenuItem *below = child->Lookup(name))
            return below;
    }
    return nullptr;
}

MenuItem *MenuItem::Lookup(const QString &name, int index) const
{
    if (const MenuIndex *table = rootTable())
        return table->first(name, index);
    for (MenuItem *item : LookupAll(name)) {
        if (item->m_index == index)
            return item;
    }
    return nullptr;
}

void MenuItem::detachFromParent()
{
    if (!m_parent)
        return;
    // The table finds items by their place in the tree, so they go out before unlink takes that
    // place away. The caller makes the announcement.
    if (MenuIndex *table = tableOfTree())
        table->removeTree(this);
    unlink();
}

void MenuItem::unlink()
{
    auto &siblings = m_parent->m_children;
    const size_t at = size_t(m_position);
    siblings.erase(siblings.begin() + std::ptrdiff_t(at));
    // Siblings behind the gap move up: with the child at 2 of five gone, those at 3 and 4 become 2
    // and 3.
    m_parent->renumberFrom(at);
    m_parent = nullptr;
    m_position = -1;
}

// The places from position on, after a child came or went there: a group
// growing or shrinking at the end of its menu renumbers nothing before it.
void MenuItem::renumberFrom(size_t position)
{
    for (size_t i = position; i < m_children.size(); ++i)
        m_children[i]->m_position = int(i);
}

void MenuItem::insertChild(int position, MenuItem *item)
{
    if (!item)
        throw NilObjectException(QStringLiteral("No menu item to add"));
    // Walking up catches both this item and any menu above it; a cycle would keep walks to the
    // root from ending. Nothing has changed yet, so a refused item stays where it was.
    for (const MenuItem *a = this; a; a = a->m_parent) {
        if (a == item)
            throw RuntimeException(QStringLiteral("A menu cannot hold itself"));
    }
    if (MenuItem *old = item->m_parent) {
        item->detachFromParent();
        // A move within one menu is announced once, at the end.
        if (old != this)
            old->announceChildren();
    }
    item->m_table.reset(); // it is no longer the root of a tree
    // Detaching may have shortened this very menu: appending the first of three children arrives
    // with position 3, but two remain, so it becomes 2.
    position = std::clamp(position, 0, Count());
    m_children.insert(m_children.begin() + position, item);
    item->m_parent = this;
    // Positions must be right before addTree, which sorts by them. Siblings already in the table
    // keep their order among themselves, so their entries stay valid.
    renumberFrom(size_t(position));
    if (MenuIndex *table = tableOfTree())
        table->addTree(item);
    announceChildren();
}

void MenuItem::Append(MenuItem *item)
{
    insertChild(Count(), item);
}

void MenuItem::Insert(int position, MenuItem *item)
{
    if (position < 0 || position > Count())
        throw OutOfBoundsException(QStringLiteral("Menu item position %1 of %2").arg(position).arg(Count()));
    insertChild(position, item);
}

void MenuItem::Remove(int position)
{
    delete Item(position); // the destructor takes it out and announces it
}

void MenuItem::Remove(MenuItem *child)
{
    if (child && child->m_parent == this)
        delete child;
}

void MenuItem::Close()
{
    delete this;
}

// "Cmd+Option+E": modifier words and the key, joined by "+". The key may be
// "+" itself ("Cmd++").
QKeySequence MenuItem::keyFromShortcutText(const QString &text)
{
    QString rest = text.trimmed();
    if (rest.isEmpty())
        return {};
    QString keyName;
    // A key that is itself a plus is looked for first, since cutting at the last plus would leave
    // its name empty. Cmd++ gives the key + and the word Cmd.
    if (rest.endsWith(QLatin1String("++")) || rest == QLatin1String("+")) {
        keyName = QStringLiteral("+");
        rest.chop(rest == QLatin1String("+") ? 1 : 2);
    } else {
        const int plus = rest.lastIndexOf(QLatin1Char('+'));
        keyName = rest.mid(plus + 1).trimmed();
        rest = plus >= 0 ? rest.left(plus) : QString();
    }
    Qt::KeyboardModifiers modifiers;
    const QStringList words = rest.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    for (const QString &raw : words) {
        const QString word = raw.trimmed().toLower();
        if (word == QLatin1String("cmd") || word == QLatin1String("command"))
            modifiers |= Qt::ControlModifier;
        else if (word == QLatin1String("option") || word == QLatin1String("alt"))
            modifiers |= Qt::AltModifier;
        else if (word == QLatin1String("control") || word == QLatin1String("ctrl"))
            modifiers |= Qt::MetaModifier;
        else if (word == QLatin1String("shift"))
            modifiers |= Qt::ShiftModifier;
        else
            return {};
    }
    // Just one key without modifiers of its own will do; a text ending in a single plus after a
    // word, such as Cmd+, has an empty key name and gives no key.
    const QKeySequence key = QKeySequence::fromString(keyName, QKeySequence::PortableText);
    if (key.count() != 1 || key[0].keyboardModifiers() != Qt::NoModifier)
        return {};
    return QKeySequence(QKeyCombination(modifiers, key[0].key()));
}

QKeySequence MenuItem::keyFromCommandKey(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // A bare key goes with Command; words before "-" are the modifiers in
    // its place ("OPTION-1" is Option+1, the sub-windows' keys).
    QStringList parts = t.split(QLatin1Char('-'));
    // OPTION-1 becomes OPTION+1, which is Alt+1, and a bare 2 becomes Cmd+2. OPTION-- splits into
    // OPTION and two empty parts: the last is read as the minus key, the other dropped.
    QString keyName = parts.takeLast();
    if (keyName.isEmpty() && t.endsWith(QLatin1Char('-'))) // "OPTION--"
        keyName = QStringLiteral("-");
    parts.removeAll(QString());
    const QString words = parts.isEmpty() ? QStringLiteral("Cmd") : parts.join(QLatin1Char('+'));
    return keyFromShortcutText(words + QLatin1Char('+') + keyName);
}

bool QuitMenuItem::Event_Action()
{
    // Once Quit returns, the command counts as taken.
    Application::Quit();
    return true;
}
