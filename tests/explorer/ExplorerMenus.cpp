// The explorer's menus: which item to choose, favouring those chosen least
// so far in the run, and the way to it through the bar and its submenus.

#include "Explorer.h"

#include "ExplorerInput.h"
#include "ExplorerLog.h"

#include "app/Menu.h"
#include "platform/ApplicationWindow.h"
#include "platform/MenuBar.h"
#include "platform/MenuDispatcher.h"
#include "platform/MenuItem.h"
#include "platform/MenuRenderer.h"
#include "platform/Window.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace {

// The count a submenu with nothing to choose in it stands at (all its
// items greyed, hidden or none): the walk never opens it.
constexpr qint64 nothingToChoose = 1000000;

QString textOf(const QAction *a)
{
    QString t = a->text();
    return t.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
}

// An item's name in the report: a user's names (categories, views, files)
// stand for their group.
QString levelName(const MenuItem *item)
{
    if (item->Index() >= 0 || item->LiteralText())
        return QLatin1Char('[') + item->Name() + QLatin1Char(']');
    const QString text = QString(item->Text()).remove(QLatin1Char('&')).trimmed();
    return text.isEmpty() ? QStringLiteral("(untitled menu)") : text;
}

QString itemPath(const MenuItem *item)
{
    QStringList path;
    for (; item && item->Parent(); item = item->Parent())
        path.prepend(levelName(item));
    return path.join(QStringLiteral(" > "));
}

bool choosable(const MenuItem *item)
{
    return !item->isSeparator() && item->effectivelyVisible() && item->effectivelyEnabled() && !item->Text().isEmpty();
}

// Whether a handler takes the item chosen in the menus of window's bar: the
// window's own, or the application's (the bare bar's window is no Window).
bool takenBy(const Window *window, const MenuItem *item)
{
    return (window && window->hasMenuHandler(item->Name())) || MenuDispatcher::hasAppMenuHandler(item->Name());
}

void leavesOf(MenuItem *container, std::vector<MenuItem *> &out)
{
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        if (item->isSeparator() || !item->Visible())
            continue;
        if (item->Count() > 0)
            leavesOf(item, out);
        else if (!item->Text().isEmpty())
            out.push_back(item);
    }
}

// The button a bar shows for the titles too wide for it; its menu lists them.
const QLatin1String extensionName("qt_menubar_ext_button");

QMenuBar *barAbove(QWidget *menu)
{
    for (QWidget *w = menu; w; w = w->parentWidget()) {
        if (auto *bar = qobject_cast<QMenuBar *>(w))
            return bar;
        if (!qobject_cast<QMenu *>(w) && w->objectName() != extensionName)
            return nullptr;
    }
    return nullptr;
}

// The bar's extension button when title lies under it or past the bar's end.
QToolButton *extensionFor(QMenuBar *bar, QAction *title)
{
    auto *button = bar->findChild<QToolButton *>(extensionName, Qt::FindDirectChildrenOnly);
    if (!button || !button->isVisible())
        return nullptr;
    const QRect at = bar->actionGeometry(title);
    return at.isEmpty() || at.right() >= button->geometry().left() ? button : nullptr;
}

MenuRenderer *rendererOf(QMenuBar *bar)
{
    return bar ? bar->findChild<MenuRenderer *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

MenuItem *containerOf(MenuRenderer *renderer, MenuItem *container, QMenu *menu)
{
    for (int i = 0; i < container->Count(); ++i) {
        MenuItem *item = container->Item(i);
        if (item->Count() == 0 && item->Parent() != renderer->model())
            continue;
        if (renderer->menuFor(item) == menu)
            return item;
        if (MenuItem *below = containerOf(renderer, item, menu))
            return below;
    }
    return nullptr;
}

// The application's bar, or the timeline picture's (shared by the picture,
// its text and the help windows), or a window's own.
QString barName(MenuRenderer *renderer, QMenuBar *bar)
{
    MenuItem *model = renderer->model();
    if (model == MenuDispatcher::appMenuBar())
        return QStringLiteral("bar");
    for (int i = 0; i < model->Count(); ++i) {
        if (model->Item(i)->Text() == QLatin1String("Pic Help"))
            return QStringLiteral("picture bar");
    }
    return Explorer::kindOf(bar->window()) + QStringLiteral(" bar");
}

// The menu on screen and the model items its actions show (none for a
// contextual menu).
struct MenuView {
    MenuRenderer *renderer = nullptr;
    QString bar;
    QHash<QAction *, MenuItem *> itemOf;
};

// Asking the renderer may rebuild a menu, so this comes before the
// menu's actions are read.
MenuView viewOf(QMenu *menu)
{
    MenuView view;
    QMenuBar *bar = barAbove(menu);
    view.renderer = rendererOf(bar);
    if (!view.renderer || !view.renderer->model())
        return view;
    view.bar = barName(view.renderer, bar);
    if (MenuItem *container = containerOf(view.renderer, view.renderer->model(), menu)) {
        for (int i = 0; i < container->Count(); ++i) {
            if (QAction *a = view.renderer->actionFor(container->Item(i)))
                view.itemOf.insert(a, container->Item(i));
        }
    }
    return view;
}

QString contextPath(QMenu *menu)
{
    QStringList path;
    for (QWidget *w = menu; auto *m = qobject_cast<QMenu *>(w); w = w->parentWidget()) {
        if (!m->title().isEmpty())
            path.prepend(QString(m->title()).remove(QLatin1Char('&')));
    }
    return path.join(QStringLiteral(" > "));
}

} // namespace

void Explorer::offerBar(MenuItem *model, const QString &bar)
{
    if (m_offered.contains(model))
        return;
    m_offered.insert(model, true);
    std::vector<MenuItem *> leaves;
    leavesOf(model, leaves);
    for (MenuItem *item : leaves)
        m_reach.offered(QStringLiteral("menu"), bar + QStringLiteral(": ") + itemPath(item));
}

QString Explorer::menuKey(QMenu *menu, QAction *action)
{
    const MenuView view = viewOf(menu);
    if (MenuItem *item = view.itemOf.value(action))
        return view.bar + QStringLiteral(": ") + itemPath(item);
    QString path = contextPath(menu);
    path += (path.isEmpty() ? QString() : QStringLiteral(" > ")) + textOf(action);
    return QStringLiteral("contextual menu of ") + m_contextOf + QStringLiteral(": ") + path;
}

qint64 Explorer::leastBelow(QMenu *menu, QAction *action)
{
    if (!action->menu())
        return m_reach.value(QStringLiteral("menu"), menuKey(menu, action));
    const MenuView view = viewOf(menu);
    if (MenuItem *item = view.itemOf.value(action)) {
        std::vector<MenuItem *> leaves;
        leavesOf(item, leaves);
        qint64 least = -1;
        for (MenuItem *leaf : leaves) {
            if (!choosable(leaf))
                continue;
            const qint64 n = m_reach.value(QStringLiteral("menu"), view.bar + QStringLiteral(": ") + itemPath(leaf));
            least = least < 0 ? n : std::min(least, n);
        }
        return least < 0 ? nothingToChoose : least;
    }
    qint64 least = -1;
    for (QAction *a : action->menu()->actions()) {
        if (a->isEnabled() && a->isVisible() && !a->isSeparator()) {
            const qint64 n = leastBelow(action->menu(), a);
            least = least < 0 ? n : std::min(least, n);
        }
    }
    return least < 0 ? nothingToChoose : least;
}

bool Explorer::followTarget(QMenu *menu, const std::vector<QAction *> &items)
{
    if (m_target.empty())
        return false;
    QMenuBar *bar = barAbove(menu);
    MenuRenderer *renderer = rendererOf(bar);
    QAction *next = nullptr;
    // The extension's menu holds the title itself.
    if (QAction *title = renderer && m_target.front() ? renderer->actionFor(m_target.front()) : nullptr;
        title && m_target.size() > 1 && std::find(items.begin(), items.end(), title) != items.end())
        next = title;
    for (std::size_t i = 0; renderer && i + 1 < m_target.size(); ++i) {
        if (m_target[i] && m_target[i + 1] && renderer->menuFor(m_target[i]) == menu)
            next = renderer->actionFor(m_target[i + 1]);
    }
    if (!next) {
        // Another menu than the one the aim goes through.
        m_target.clear();
        return false;
    }
    const bool last = m_target.back() && renderer->actionFor(m_target.back()) == next;
    if (std::find(items.begin(), items.end(), next) == items.end()) {
        // The item was chosen among those the bar's own window enables, and
        // its menus are refreshed for that window: a greyed step on the way
        // is a walk aimed by another window's states.
        const QString aim = m_target.back() ? itemPath(m_target.back()) : QStringLiteral("(gone)");
        ExplorerLog::note(QStringLiteral("the menu walk lost its aim: ") + aim);
        std::fprintf(stderr, "explorer: the menu walk lost its aim: %s of %s, greyed at '%s'\n", qPrintable(aim),
                     qPrintable(describe(bar ? bar->window() : nullptr)), qPrintable(textOf(next)));
        m_target.clear();
        return false;
    }
    if (last)
        m_target.clear();
    chooseAction(menu, next);
    return true;
}

void Explorer::chooseAction(QMenu *menu, QAction *a)
{
    if (a->menu()) {
        // Resting on a submenu's item opens it.
        log(QStringLiteral("open submenu '") + textOf(a) + QLatin1Char('\''));
        menu->setActiveAction(a);
        return;
    }
    const QString key = menuKey(menu, a);
    m_reach.count(QStringLiteral("menu"), key);
    // Its command is queued from the action's signal: a choice that does
    // not trigger it reached nothing, whatever the count says.
    bool triggered = false;
    const QMetaObject::Connection watch = connect(a, &QAction::triggered, this, [&triggered] { triggered = true; });
    const QRect at = menu->actionGeometry(a);
    if (menu->rect().contains(at)) {
        log(QStringLiteral("choose menu item ") + key);
        ExplorerInput::click(menu, at.center(), Qt::LeftButton, m_heldInMenus);
    } else {
        // Past the end of a menu taller than the screen: the menu scrolls
        // to it as its arrow keys do, and Return takes it.
        log(QStringLiteral("choose menu item ") + key + QStringLiteral(" (scrolled to, Return)"));
        menu->setActiveAction(a);
        ExplorerInput::key(menu, Qt::Key_Return, m_heldInMenus, QStringLiteral("\r"));
    }
    disconnect(watch);
    if (!triggered) {
        ExplorerLog::note(QStringLiteral("the chosen item did not act: ") + key);
        std::fprintf(stderr, "explorer: a chosen menu item did not act: %s\n", qPrintable(key));
        m_reach.count(QStringLiteral("menu item chosen that did not act"), key);
    }
}

// The program hands each such item over as it is chosen, whichever way.
void Explorer::deadCommand(const MenuItem *item)
{
    const MenuItem *root = item;
    while (root->Parent())
        root = root->Parent();
    QString key;
    if (root == MenuDispatcher::appMenuBar())
        key = QStringLiteral("bar: ") + itemPath(item);
    else if (qobject_cast<const MenuBar *>(root))
        key = QStringLiteral("a window's own bar: ") + itemPath(item);
    else
        key = QStringLiteral("contextual menu of ") + m_contextOf + QStringLiteral(": ") + itemPath(item);
    ExplorerLog::note(QStringLiteral("the chosen item found no command: ") + key);
    std::fprintf(stderr, "explorer: a chosen menu item did not act, no command takes it: %s\n", qPrintable(key));
    m_reach.count(QStringLiteral("menu item chosen that found no command"), key);
}

void Explorer::actOnMenu(QMenu *menu)
{
    viewOf(menu); // the menu's pending rebuild, before its actions are read
    std::vector<QAction *> items;
    for (QAction *a : menu->actions()) {
        if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !menu->actionGeometry(a).isEmpty())
            items.push_back(a);
    }
    if (followTarget(menu, items))
        return;
    // A submenu the walk opened shows something to choose: one whose items
    // are all greyed is never gone into (below).
    if (items.empty() && qobject_cast<QMenu *>(menu->parentWidget())) {
        const QString path = contextPath(menu);
        ExplorerLog::note(QStringLiteral("a submenu with nothing to choose was opened: ") + path);
        std::fprintf(stderr, "explorer: the menu walk opened a submenu with nothing to choose: %s\n", qPrintable(path));
    }
    // The quit is chosen by quitProgram only, now and then; a submenu with
    // nothing enabled in it is no way to anything.
    const MenuView view = viewOf(menu);
    std::erase_if(items, [&](QAction *a) {
        return qobject_cast<QuitMenuItem *>(view.itemOf.value(a)) || textOf(a).startsWith(QStringLiteral("Quit"))
               || (a->menu() && leastBelow(menu, a) == nothingToChoose);
    });
    if (items.empty() || chance(5)) {
        log(QStringLiteral("Escape in menu ") + describe(menu));
        ExplorerInput::key(menu, Qt::Key_Escape);
        return;
    }
    chooseAction(menu, items[favourLeast(items, [&](QAction *a) { return leastBelow(menu, a); }, m_rng)]);
}

// The quit item of the bar window shows, the application's when it shows
// none of its own.
MenuItem *Explorer::quitOfBar(QWidget *window, MenuItem *appQuit)
{
    const auto bars = visibleIn<QMenuBar>(window);
    MenuRenderer *renderer = bars.empty() ? nullptr : rendererOf(bars.front());
    if (!renderer || !renderer->model() || renderer->model() == MenuDispatcher::appMenuBar())
        return appQuit;
    std::vector<MenuItem *> leaves;
    leavesOf(renderer->model(), leaves);
    for (MenuItem *item : leaves) {
        if (qobject_cast<QuitMenuItem *>(item) || item->Text().startsWith(QStringLiteral("Quit")))
            return item;
    }
    return appQuit;
}

// A bar's item is chosen first, the least chosen favoured, among those its
// window enables (each bar's menus are enabled for the window that shows
// it, whichever window is in front); its menus are opened towards it, one
// step each.
void Explorer::openMenuOfBar(QWidget *window)
{
    const auto bars = visibleIn<QMenuBar>(window);
    MenuRenderer *renderer = bars.empty() ? nullptr : rendererOf(bars.front());
    if (!renderer || !renderer->model()) {
        pressButton(window);
        return;
    }
    QMenuBar *bar = bars.front();
    const QString name = barName(renderer, bar);
    offerBar(renderer->model(), name);
    // What the menus will show: the refresh their opening runs for the
    // bar's window (none for the bare bar's, which belongs to no window),
    // not the states the last refresh of another window left.
    Window *owner = qobject_cast<Window *>(window);
    const QPointer<QWidget> guard(window);
    MenuDispatcher::runEnablingFor(renderer->model(), owner);
    if (!guard)
        return;
    // quitProgram or a closer has just aimed at an item of this bar; one
    // the bar shows greyed is not aimed at.
    const bool quitting = m_quitAt == m_acted && !m_target.empty() && m_target.back()
                          && m_target.back()->Text().startsWith(QStringLiteral("Quit"))
                          && m_target.front()->root() == renderer->model();
    bool aimed = quitting
                 || (m_aimed && !m_target.empty() && m_target.front() && m_target.front()->root() == renderer->model());
    m_aimed = false;
    if (aimed && (!m_target.back() || !choosable(m_target.back()))) {
        ExplorerLog::note(QStringLiteral("the item aimed at is greyed in this bar: ") + name + QStringLiteral(": ")
                          + (m_target.back() ? itemPath(m_target.back()) : QStringLiteral("(gone)")));
        aimed = false;
    }
    m_heldInMenus = Qt::NoModifier;
    if (!aimed) {
        // Now and then Alt or Shift is held as the pointer comes to the bar,
        // as a user does for the items whose caption follows them (Delete
        // View, Show View in Me). It also clears what a shortcut's keys left.
        m_heldInMenus = chance(12) ? Qt::AltModifier : chance(6) ? Qt::ShiftModifier : Qt::NoModifier;
        ExplorerInput::moveTo(bar, bar->rect().center(), m_heldInMenus);
        // With every document window hidden or closed, the application's
        // slim bar shows: its items that only a document window takes
        // (Options > Media) do nothing there.
        const bool slim = !MenuDispatcher::frontWindow() && qobject_cast<ApplicationWindow *>(window);
        std::vector<MenuItem *> leaves;
        leavesOf(renderer->model(), leaves);
        std::erase_if(leaves, [](MenuItem *item) {
            return !choosable(item) || qobject_cast<QuitMenuItem *>(item) || item->Text().startsWith(QStringLiteral("Quit"));
        });
        ++m_barsEnabled;
        for (MenuItem *item : leaves) {
            const QString key = name + QStringLiteral(": ") + itemPath(item);
            m_enabledSeen.insert(key);
            ++m_timesEnabled[key];
            m_reach.offered(QStringLiteral("menu"), key); // menus shown by one window only
        }
        // A user soon learns what a window leaves undone: mostly an item
        // its handlers take is chosen, so that an item another window left
        // enabled (Options > Media over the settings) does not use up the
        // choices it gets where it acts.
        if (chance(90)) {
            std::vector<MenuItem *> taken = leaves;
            std::erase_if(taken, [owner](MenuItem *item) { return !takenBy(owner, item); });
            if (!taken.empty())
                leaves = std::move(taken);
        }
        // A user who finds every window hidden mostly brings them back.
        if (slim && chance(50)) {
            MenuItem *back = ZORVwindowsBATF();
            if (std::find(leaves.begin(), leaves.end(), back) != leaves.end())
                leaves = {back};
        }
        if (leaves.empty()) {
            pressButton(window);
            return;
        }
        // The least chosen favoured, each count weighed by how often the
        // item is enabled when a bar opens: an item only a rare state
        // enables (Options > Media over a record, the media viewer's own
        // menu over a picture) gets its turn while that state lasts.
        const auto chosen = [&](MenuItem *item) {
            const QString key = name + QStringLiteral(": ") + itemPath(item);
            const double share = double(m_timesEnabled.value(key)) / double(m_barsEnabled);
            return double(m_reach.value(QStringLiteral("menu"), key)) * std::min(1.0, share);
        };
        MenuItem *leaf = leaves[favourLeast(leaves, chosen, m_rng)];
        m_target.clear();
        for (MenuItem *i = leaf; i && i != renderer->model(); i = i->Parent())
            m_target.insert(m_target.begin(), i);
    }
    QAction *title = m_target.empty() ? nullptr : renderer->actionFor(m_target.front());
    // A narrow window's bar lists the titles that do not fit in its
    // extension's menu: the way to them goes through its button.
    if (QToolButton *extension = title ? extensionFor(bar, title) : nullptr) {
        log(QStringLiteral("open the bar's extension of ") + describe(window) + QStringLiteral(" towards ")
            + itemPath(m_target.back()));
        ExplorerInput::click(extension, extension->rect().center(), Qt::LeftButton, m_heldInMenus);
        return;
    }
    if (!title || bar->actionGeometry(title).isEmpty()) {
        m_target.clear();
        pressButton(window);
        return;
    }
    const QString held = m_heldInMenus == Qt::AltModifier     ? QStringLiteral(" with Alt held")
                         : m_heldInMenus == Qt::ShiftModifier ? QStringLiteral(" with Shift held")
                                                              : QString();
    log(QStringLiteral("open menu '") + textOf(title) + QStringLiteral("' of ") + describe(window) + held
        + QStringLiteral(" towards ") + itemPath(m_target.back()));
    ExplorerInput::click(bar, bar->actionGeometry(title).center(), Qt::LeftButton, m_heldInMenus);
}
