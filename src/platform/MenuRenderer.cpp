#include "platform/MenuRenderer.h"

#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/MenuOwnerWatch.h"
#include "platform/ShownName.h"
#include "platform/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace {

std::function<MenuItem *(MenuItem *)> &popUpHook()
{
    static std::function<MenuItem *(MenuItem *)> hook;
    return hook;
}

// "&" before a letter or digit marks the key letter ("&Copy", "Cu&t"); any
// other "&" is the character itself, as in names the user typed ("Tom & Jerry").
// A literal item's "&" is always the character ("R&D").
QString menuLabel(const QString &text, bool literal = false)
{
    if (literal) {
        QString label = text;
        return label.replace(QLatin1Char('&'), QStringLiteral("&&"));
    }
    QString label;
    label.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            const bool marker = i + 1 < text.size() && text.at(i + 1).isLetterOrNumber();
            const bool doubled = i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&');
            label += marker ? QStringLiteral("&") : QStringLiteral("&&");
            if (doubled)
                ++i;
            continue;
        }
        label += c;
    }
    return label;
}

// An item's text may be a name the user gave (a view, a category, a
// recent file): a long one is cut in the middle, so no item is wider than
// the screen. One ShownName serves a whole menu.
QString menuLabel(const MenuItem *item, const ShownName &names)
{
    return menuLabel(names.cut(item->Text()), item->LiteralText());
}

// The text an action shows (see MenuRenderer::actionText).
QString actionLabel(const MenuItem *item, const ShownName &names)
{
    const QKeySequence key = item->shortcutKey();
    if (key.isEmpty())
        return menuLabel(item, names);
    return menuLabel(item, names) + QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
}

// Names as a menu not yet at hand shows them.
ShownName menuNames()
{
    return ShownName(QApplication::font("QMenu"));
}

// A top menu with no title shows the program's name, as the application
// menu of the desktop the program was made for did; an empty one is hidden.
// Each top menu is reached from the keyboard: without a marked letter of
// its own, its first letter or digit is the one Alt takes.
QString topMenuTitle(const MenuItem *item)
{
    QString title = item->Text().isEmpty() ? QGuiApplication::applicationDisplayName()
                                           : menuLabel(item, ShownName(QApplication::font("QMenuBar")));
    if (!QKeySequence::mnemonic(title).isEmpty())
        return title;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title.at(i).isLetterOrNumber()) {
            title.insert(i, QLatin1Char('&'));
            break;
        }
    }
    return title;
}

// A submenu none of whose items can be chosen shows disabled: opened, it
// would offer only greyed items.
bool showsEnabled(const MenuItem *item)
{
    return item->Enabled() && (item->Count() == 0 || item->offersAChoice());
}

void applyState(QAction *action, const MenuItem *item)
{
    action->setVisible(item->Visible());
    action->setEnabled(showsEnabled(item));
    action->setCheckable(item->Checked());
    action->setChecked(item->Checked());
}

// The contextual menu: a one-time rendering, no live updates.
void fillOnce(QMenu *menu, MenuItem *container, QHash<QAction *, MenuItem *> &items)
{
    const ShownName names(menu->font());
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        QAction *action = nullptr;
        if (item->isSeparator()) {
            action = menu->addSeparator();
        } else if (item->Count() > 0) {
            QMenu *sub = menu->addMenu(menuLabel(item, names));
            fillOnce(sub, item, items);
            action = sub->menuAction();
        } else {
            action = menu->addAction(actionLabel(item, names));
            items.insert(action, item);
        }
        applyState(action, item);
    }
}

} // namespace

MenuRenderer::MenuRenderer(MenuItem *model, QMenuBar *bar) : QObject(bar), m_bar(bar)
{
    setModel(model);
    new MenuOwnerWatch(barWindow(), [this] { return closeMenus(); }, this);
}

QWidget *MenuRenderer::barWindow() const
{
    return m_bar ? m_bar->window() : nullptr;
}

bool MenuRenderer::closeMenus()
{
    bool closed = false;
    for (const QPointer<QMenu> &menu : std::as_const(m_menus)) {
        if (menu && menu->isVisible()) {
            menu->hide();
            closed = true;
        }
    }
    return closed;
}

void MenuRenderer::setModel(MenuItem *model)
{
    if (m_model == model && m_model)
        return;
    disconnect(m_itemConnection);
    disconnect(m_childrenConnection);
    m_model = model;
    if (m_model) {
        m_itemConnection = connect(m_model, &MenuItem::itemChanged, this, &MenuRenderer::update);
        m_childrenConnection = connect(m_model, &MenuItem::childrenChanged, this, &MenuRenderer::onChildrenChanged);
    }
    rebuildAll();
}

QAction *MenuRenderer::actionFor(const MenuItem *item)
{
    rebuildMarked();
    refreshSubmenuStates();
    return m_actions.value(item);
}

QMenu *MenuRenderer::menuFor(const MenuItem *item)
{
    rebuildMarked();
    refreshSubmenuStates();
    return m_menus.value(item);
}

// An item's change may grey or ungrey the submenus that hold it. They are
// brought up to date once, however many of their items changed (a refresh
// sets thousands): before a menu shows or is asked for, else from the
// event loop.
void MenuRenderer::noteSubmenuStates(MenuItem *from)
{
    for (MenuItem *p = from; p && p != m_model && p->Parent() != m_model; p = p->Parent())
        m_staleSubmenus.insert(p, p);
    if (m_staleSubmenus.isEmpty() || m_submenuRefreshQueued)
        return;
    m_submenuRefreshQueued = true;
    QMetaObject::invokeMethod(this, [this] { refreshSubmenuStates(); }, Qt::QueuedConnection);
}

void MenuRenderer::refreshSubmenuStates()
{
    m_submenuRefreshQueued = false;
    const auto stale = std::exchange(m_staleSubmenus, {});
    for (const QPointer<MenuItem> &submenu : stale) {
        if (QAction *action = submenu ? m_actions.value(submenu) : nullptr)
            action->setEnabled(showsEnabled(submenu));
    }
}

QString MenuRenderer::actionText(const MenuItem *item)
{
    return actionLabel(item, menuNames());
}

void MenuRenderer::discardActionsOf(QWidget *widget)
{
    const QList<QAction *> actions = widget->actions();
    for (QAction *action : actions) {
        widget->removeAction(action);
        const MenuItem *item = m_itemOf.take(action);
        if (item && m_actions.value(item) == action)
            m_actions.remove(item);
        if (QMenu *sub = action->menu()) {
            if (item && m_menus.value(item) == sub) {
                m_menus.remove(item);
                m_marked.remove(item);
            }
            discardActionsOf(sub);
            // Later: it may be the menu on screen whose showing asked for this.
            sub->deleteLater();
        } else if (action->parent() == widget) {
            delete action;
        }
    }
}

void MenuRenderer::rebuildAll()
{
    if (!m_bar)
        return;
    m_marked.clear();
    discardActionsOf(m_bar);
    m_actions.clear();
    m_menus.clear();
    m_itemOf.clear();
    if (!m_model)
        return;
    for (int i = 0; i < m_model->Count(); ++i)
        addTopMenu(m_model->Item(i));
}

void MenuRenderer::watchShowing(QMenu *menu, MenuItem *container)
{
    const bool top = container->Parent() == m_model;
    QPointer<MenuItem> guard(container);
    connect(menu, &QMenu::aboutToShow, this, [this, top, guard] {
        if (top && m_model)
            MenuDispatcher::runEnablingFor(m_model, qobject_cast<Window *>(barWindow()));
        if (guard)
            rebuildMarked(guard);
        refreshSubmenuStates();
    });
}

void MenuRenderer::addTopMenu(MenuItem *item)
{
    auto *menu = new QMenu(topMenuTitle(item), m_bar);
    m_bar->addMenu(menu);
    watchShowing(menu, item);
    m_menus.insert(item, menu);
    m_actions.insert(item, menu->menuAction());
    m_itemOf.insert(menu->menuAction(), item);
    m_marked.insert(item, item); // filled when it first shows
    update(item);
}

void MenuRenderer::fill(QMenu *menu, MenuItem *container)
{
    discardActionsOf(menu);
    m_marked.remove(container);
    const ShownName names(menu->font());
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        QAction *action = nullptr;
        if (item->isSeparator()) {
            action = menu->addSeparator();
        } else if (item->Count() > 0) {
            QMenu *sub = menu->addMenu(menuLabel(item, names));
            m_menus.insert(item, sub);
            watchShowing(sub, item);
            m_marked.insert(item, item); // filled when it first shows
            action = sub->menuAction();
        } else {
            action = menu->addAction(actionLabel(item, names));
            QPointer<MenuItem> guard(item);
            connect(action, &QAction::triggered, this, [this, guard] {
                // From the event loop: the handler may rebuild this very menu.
                QMetaObject::invokeMethod(
                    this, [this, guard] { if (guard) chosen(guard); }, Qt::QueuedConnection);
            });
        }
        m_actions.insert(item, action);
        m_itemOf.insert(action, item);
        applyState(action, item);
    }
}

void MenuRenderer::chosen(MenuItem *item)
{
    QPointer<MenuItem> guard(item);
    // The command may wait in a nested loop while its window is closed and
    // deleted, and this rendering with it.
    QPointer<MenuRenderer> self(this);
    MenuDispatcher::chooseInMenuOf(item, barWindow());
    if (guard && self)
        update(guard); // Qt toggled a checkable action by itself
}

void MenuRenderer::update(MenuItem *item)
{
    QAction *action = m_actions.value(item);
    if (!action)
        return;
    const bool top = item->Parent() == m_model;
    const bool renderedAsMenu = m_menus.contains(item);
    const bool wantsMenu = top || item->Count() > 0;
    if (action->isSeparator() != item->isSeparator() || (renderedAsMenu != wantsMenu)) {
        mark(item->Parent()); // its menu shows it differently now
        return;
    }
    if (top) {
        action->setText(topMenuTitle(item));
        action->setVisible(item->Visible() && (!item->Text().isEmpty() || item->Count() > 0));
        action->setEnabled(item->Enabled());
        return;
    }
    if (!item->isSeparator())
        action->setText(renderedAsMenu ? menuLabel(item, menuNames()) : actionText(item));
    applyState(action, item);
    noteSubmenuStates(item->Parent());
}

void MenuRenderer::rebuild(MenuItem *container)
{
    if (!container || container == m_model) {
        rebuildAll();
        return;
    }
    QMenu *menu = m_menus.value(container);
    const bool top = container->Parent() == m_model;
    if (!menu || (!top && container->Count() == 0)) {
        // It turns from an entry into a submenu or back: its menu changes.
        rebuild(container->Parent());
        return;
    }
    fill(menu, container);
    update(container);
}

void MenuRenderer::mark(MenuItem *container)
{
    for (MenuItem *c = container; c && c != m_model; c = c->Parent()) {
        const bool top = c->Parent() == m_model;
        if (m_menus.contains(c) && (top || c->Count() > 0)) {
            m_marked.insert(c, c);
            return;
        }
        // Not shown as a menu (yet, or any more): the menu above shows it anew.
    }
    rebuildAll();
}

void MenuRenderer::rebuildMarked(MenuItem *shown)
{
    if (shown) {
        if (m_marked.remove(shown))
            rebuild(shown);
        return;
    }
    // Filling a menu marks its submenus: go on until every level is made.
    while (!m_marked.isEmpty()) {
        const auto next = m_marked.begin();
        const QPointer<MenuItem> container = next.value();
        m_marked.erase(next);
        if (container)
            rebuild(container);
    }
}

void MenuRenderer::onChildrenChanged(MenuItem *container)
{
    if (!container || container == m_model) {
        rebuildAll(); // the bar's menus show at once
        return;
    }
    mark(container);
    noteSubmenuStates(container);
    if (container->Parent() == m_model)
        update(container); // an untitled menu shows once it holds items
}

MenuItem *MenuRenderer::popUp(MenuItem *base, const QPoint &globalPos, QWidget *owner)
{
    if (!base)
        return nullptr;
    if (popUpHook())
        return popUpHook()(base);
    QMenu menu;
    QHash<QAction *, MenuItem *> items;
    fillOnce(&menu, base, items);
    bool left = false;
    const MenuOwnerWatch watch(owner, [&menu, &left] {
        left = menu.isVisible();
        menu.hide();
        return left;
    });
    QAction *picked = menu.exec(globalPos);
    return picked && !left ? items.value(picked) : nullptr;
}

void MenuRenderer::setPopUpHook(std::function<MenuItem *(MenuItem *)> hook)
{
    popUpHook() = std::move(hook);
}
