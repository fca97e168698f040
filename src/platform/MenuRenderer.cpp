#include "platform/MenuRenderer.h"

#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

std::function<MenuItem *(MenuItem *)> &popUpHook()
{
    static std::function<MenuItem *(MenuItem *)> hook;
    return hook;
}

// "&" before a letter or digit marks the key letter ("&Copy", "Cu&t"); any
// other "&" is the character itself, as in names the user typed ("Tom & Jerry").
QString menuLabel(const QString &text)
{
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

// A top menu with no title shows the program's name, as the application
// menu of the desktop the program was made for did; an empty one is hidden.
QString topMenuTitle(const MenuItem *item)
{
    return item->Text().isEmpty() ? QGuiApplication::applicationDisplayName() : menuLabel(item->Text());
}

void applyState(QAction *action, const MenuItem *item)
{
    action->setVisible(item->Visible());
    action->setEnabled(item->Enabled());
    action->setCheckable(item->Checked());
    action->setChecked(item->Checked());
}

// The contextual menu: a one-time rendering, no live updates.
void fillOnce(QMenu *menu, MenuItem *container, QHash<QAction *, MenuItem *> &items)
{
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        QAction *action = nullptr;
        if (item->isSeparator()) {
            action = menu->addSeparator();
        } else if (item->Count() > 0) {
            QMenu *sub = menu->addMenu(menuLabel(item->Text()));
            fillOnce(sub, item, items);
            action = sub->menuAction();
        } else {
            action = menu->addAction(MenuRenderer::actionText(item));
            items.insert(action, item);
        }
        applyState(action, item);
    }
}

} // namespace

MenuRenderer::MenuRenderer(MenuItem *model, QMenuBar *bar) : QObject(bar), m_bar(bar)
{
    setModel(model);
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

QAction *MenuRenderer::actionFor(const MenuItem *item) const
{
    return m_actions.value(item);
}

QMenu *MenuRenderer::menuFor(const MenuItem *item) const
{
    return m_menus.value(item);
}

QString MenuRenderer::actionText(const MenuItem *item)
{
    const QKeySequence key = item->shortcutKey();
    if (key.isEmpty())
        return menuLabel(item->Text());
    return menuLabel(item->Text()) + QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
}

void MenuRenderer::discardActionsOf(QWidget *widget)
{
    // Deleted later: the action being triggered may be among them.
    const QList<QAction *> actions = widget->actions();
    for (QAction *action : actions) {
        widget->removeAction(action);
        if (QMenu *sub = action->menu()) {
            discardActionsOf(sub);
            sub->deleteLater();
        }
        action->deleteLater();
    }
    for (auto it = m_actions.begin(); it != m_actions.end();) {
        if (!it.value() || actions.contains(it.value().data()))
            it = m_actions.erase(it);
        else
            ++it;
    }
    for (auto it = m_menus.begin(); it != m_menus.end();) {
        if (!it.value() || actions.contains(it.value()->menuAction()))
            it = m_menus.erase(it);
        else
            ++it;
    }
}

void MenuRenderer::rebuildAll()
{
    if (!m_bar)
        return;
    discardActionsOf(m_bar);
    m_actions.clear();
    m_menus.clear();
    if (!m_model)
        return;
    for (int i = 0; i < m_model->Count(); ++i)
        addTopMenu(m_model->Item(i));
}

void MenuRenderer::addTopMenu(MenuItem *item)
{
    auto *menu = new QMenu(topMenuTitle(item), m_bar);
    m_bar->addMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this] {
        if (m_model)
            MenuDispatcher::runEnabling(m_model);
    });
    m_menus.insert(item, menu);
    m_actions.insert(item, menu->menuAction());
    fill(menu, item);
    update(item);
}

void MenuRenderer::fill(QMenu *menu, MenuItem *container)
{
    discardActionsOf(menu);
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        QAction *action = nullptr;
        if (item->isSeparator()) {
            action = menu->addSeparator();
        } else if (item->Count() > 0) {
            QMenu *sub = menu->addMenu(menuLabel(item->Text()));
            m_menus.insert(item, sub);
            fill(sub, item);
            action = sub->menuAction();
        } else {
            action = menu->addAction(actionText(item));
            QPointer<MenuItem> guard(item);
            connect(action, &QAction::triggered, this, [this, guard] {
                // From the event loop: the handler may rebuild this very menu.
                QMetaObject::invokeMethod(
                    this, [this, guard] { if (guard) chosen(guard); }, Qt::QueuedConnection);
            });
        }
        m_actions.insert(item, action);
        applyState(action, item);
    }
}

void MenuRenderer::chosen(MenuItem *item)
{
    QPointer<MenuItem> guard(item);
    MenuDispatcher::choose(item);
    if (guard)
        update(guard); // Qt toggled a checkable action by itself
}

void MenuRenderer::update(MenuItem *item)
{
    QAction *action = actionFor(item);
    if (!action)
        return;
    const bool top = item->Parent() == m_model;
    const bool renderedAsMenu = m_menus.contains(item);
    const bool wantsMenu = top || item->Count() > 0;
    if (action->isSeparator() != item->isSeparator() || (renderedAsMenu != wantsMenu)) {
        if (item->Parent())
            rebuild(item->Parent());
        return;
    }
    if (top) {
        action->setText(topMenuTitle(item));
        action->setVisible(item->Visible() && (!item->Text().isEmpty() || item->Count() > 0));
        action->setEnabled(item->Enabled());
        return;
    }
    if (!item->isSeparator())
        action->setText(renderedAsMenu ? menuLabel(item->Text()) : actionText(item));
    applyState(action, item);
}

void MenuRenderer::rebuild(MenuItem *container)
{
    if (!container || container == m_model) {
        rebuildAll();
        return;
    }
    QMenu *menu = menuFor(container);
    const bool top = container->Parent() == m_model;
    if (!menu || (!top && container->Count() == 0)) {
        // It turns from an entry into a submenu or back: its menu changes.
        rebuild(container->Parent());
        return;
    }
    fill(menu, container);
    update(container);
}

void MenuRenderer::onChildrenChanged(MenuItem *container)
{
    rebuild(container);
}

MenuItem *MenuRenderer::popUp(MenuItem *base, const QPoint &globalPos)
{
    if (!base)
        return nullptr;
    if (popUpHook())
        return popUpHook()(base);
    QMenu menu;
    QHash<QAction *, MenuItem *> items;
    fillOnce(&menu, base, items);
    QAction *picked = menu.exec(globalPos);
    return picked ? items.value(picked) : nullptr;
}

void MenuRenderer::setPopUpHook(std::function<MenuItem *(MenuItem *)> hook)
{
    popUpHook() = std::move(hook);
}
