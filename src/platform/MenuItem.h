#pragma once
// One item of a menu model: a menu bar's menu, a submenu title, an entry or
// a separator (text "-"). Items form a tree that owns its items; every
// rendering of the tree (a window's menu bar, a contextual menu) is made from
// it, and a change of any property is announced by the root of the tree, so
// that every rendering shows it at once.
//
// Items are found by name without regard to letter case. Several items may
// share a name and differ by Index (a group of run-time items).
//
// Items of the indexed groups (categories, views, notes, recent files,
// windows, media) are LiteralText: their texts are names the user chose, so an
// "&" shows as typed and never marks a key letter.

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class MenuIndex;

class MenuItem : public QObject {
    Q_OBJECT
public:
    explicit MenuItem(const QString &text = QString(), const QVariant &tag = QVariant());
    ~MenuItem() override;

    MenuItem(const MenuItem &) = delete;
    MenuItem &operator=(const MenuItem &) = delete;

    // Properties. A setter announces a change only when the value changes.
    const QString &Name() const { return m_name; }
    void setName(const QString &name);
    const QString &Text() const { return m_text; }
    void setText(const QString &text);
    int Index() const { return m_index; } // -1: not one of a group
    void setIndex(int index);
    const QVariant &Tag() const { return m_tag; }
    void setTag(const QVariant &tag);
    bool Checked() const { return m_checked; }
    void setChecked(bool checked);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void Enable() { setEnabled(true); }
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    // Enabled at every menu refresh without code when true.
    bool AutoEnable() const { return m_autoEnable; }
    void setAutoEnable(bool autoEnable);
    // The text shows exactly as it is: "&" marks no key letter. For texts
    // the user chose (category, view, note and file names).
    bool LiteralText() const { return m_literal; }
    void setLiteralText(bool literal);
    // "Cmd+S", "Cmd+Shift+Z", "Cmd+Option+E"; empty for none.
    const QString &KeyboardShortcut() const { return m_shortcut; }
    void setKeyboardShortcut(const QString &shortcut);
    // The run-time form of a key: a bare digit ("2") or "OPTION-" and a key.
    const QString &CommandKey() const { return m_commandKey; }
    void setCommandKey(const QString &commandKey);

    bool isSeparator() const { return m_text == QLatin1String("-"); }
    // The key that chooses this item: its KeyboardShortcut, else its
    // CommandKey; empty when it has neither.
    QKeySequence shortcutKey() const;
    // Visible and enabled here and in every menu above it (the bar excluded).
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;
    // A submenu offers a choice while one of its shown entries is enabled,
    // or one of its shown, enabled submenus offers one. Rendered, a submenu
    // that offers none shows disabled, whatever its own enabling.
    bool offersAChoice() const;

    // The tree.
    MenuItem *Parent() const { return m_parent; }
    MenuItem *root();
    int Count() const { return int(m_children.size()); }
    // The child at a position; OutOfBoundsException outside 0..Count()-1.
    MenuItem *Item(int position) const;
    int positionOf(const MenuItem *child) const; // -1 when not a child
    // The direct child of that name, or null.
    MenuItem *Child(const QString &name) const;
    // The first item of that name anywhere below, depth first, or null.
    // Asked of the root of a tree, these answer from the root's look-up
    // table, so a group of thousands of items costs no walk.
    MenuItem *Lookup(const QString &name) const;
    // The item below with that name and that index, or null.
    MenuItem *Lookup(const QString &name, int index) const;
    // Every item below with that name, depth first.
    std::vector<MenuItem *> LookupAll(const QString &name) const;

    // Takes ownership of item (which leaves any menu it was in) and adds it last.
    void Append(MenuItem *item);
    // Takes ownership of item and places it at position (0..Count()).
    void Insert(int position, MenuItem *item);
    // Removes and deletes the child at a position.
    void Remove(int position);
    // Removes and deletes a child.
    void Remove(MenuItem *child);
    // Takes this item out of its menu and deletes it. References to it must
    // not be used afterwards (hold a QPointer to find out).
    void Close();

    // The item's own action, run when no handler took the command; true when
    // it acted. Plain items have none, and say so in HasAction.
    virtual bool Event_Action() { return false; }
    virtual bool HasAction() const { return false; }

    // Shortcut texts read as keys: Cmd is Ctrl, Option is Alt, Control is
    // Meta, Shift is Shift; a key name as Qt knows it ("S", "[", "F5",
    // "Delete"). Empty when the text is empty or not understood.
    static QKeySequence keyFromShortcutText(const QString &text);
    // Command keys: "OPTION-3" is Cmd+Option+3, a bare "2" is Cmd+2.
    static QKeySequence keyFromCommandKey(const QString &text);

    static bool sameName(const QString &a, const QString &b)
    {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }

signals:
    // Emitted by the root of the tree when a property of item changed.
    void itemChanged(MenuItem *item);
    // Emitted by the root when the children of container changed.
    void childrenChanged(MenuItem *container);

protected:
    // The look-up table of this tree (made on first use), or null when this
    // item is not the root.
    MenuIndex *rootTable() const;

private:
    void announceChange();
    void announceChildren();
    void detachFromParent();
    void unlink();
    void renumberFrom(size_t position);
    MenuIndex *tableOfTree() const; // the root's table when it has one
    void insertChild(int position, MenuItem *item);
    void collect(const QString &name, std::vector<MenuItem *> &found) const;

    QString m_name;
    QString m_text;
    int m_index = -1;
    QVariant m_tag;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_autoEnable = true;
    bool m_literal = false;
    QString m_shortcut;
    QString m_commandKey;
    MenuItem *m_parent = nullptr;        // the menu holding this item
    int m_position = -1;                 // its place among m_parent's children
    std::vector<MenuItem *> m_children;  // owned
    mutable std::unique_ptr<MenuIndex> m_table; // a root's look-up table, made on first use
};

// The quit item: when no handler took the command, it quits the application.
class QuitMenuItem : public MenuItem {
    Q_OBJECT
public:
    using MenuItem::MenuItem;
    bool Event_Action() override;
    bool HasAction() const override { return true; }
};
